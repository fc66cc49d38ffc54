// A second process for the local-socket tests: connects to the server named
// on its command line, sends three commands, and when told to quit (28)
// answers with print finished (13) and ends with 0. Ends with 3 when
// nothing happens for ten seconds, with 2 when the link breaks.
#include "common/utilities/common/socketcommandhandler.h"
#include "common/utilities/networking/localsocketworker.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <QTransform>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 1;
    const QString serverName = QString::fromLocal8Bit(argv[1]);

    LocalSocketWorker worker;
    SocketCommandHandler handler;
    QObject::connect(&worker, &LocalSocketWorker::signal_commandReady, &handler,
                     &SocketCommandHandler::handleCommand);
    QObject::connect(&worker, &LocalSocketWorker::signal_connected, [&] {
        worker.write("2", QVariant(5));
        worker.write("8", QVariantList{12, 3, QVariant::fromValue(QTransform::fromScale(2, 3))});
        worker.write("24", QVariant(QStringList{"start"}));
    });
    QObject::connect(&handler, &SocketCommandHandler::signal_requestQuit, [&] {
        worker.write("13", QVariant(99));
        QTimer::singleShot(300, [] { QCoreApplication::exit(0); });
    });
    QObject::connect(&worker, &LocalSocketWorker::signal_showErrorAndQuit,
                     [](QString, QString, int) { QCoreApplication::exit(2); });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(3); });

    worker.connectToServer(serverName, 0, 0);
    return app.exec();
}
