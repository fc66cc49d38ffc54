// Runs the discovered-machine list over the system's adapters until its
// first rebuild and prints each row as
// "address|name|port|type|laser 1|laser 2|serial|width|height". The machine
// list holds the serial numbers given after the two times (ms: quiet
// period and overall limit of a cycle).
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machinelist/mdnsinfomodel.h"
#include "common/machine-control/mdns/mdnsclient.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    auto client = std::make_unique<MdnsClient>();
    if (argc > 1)
        client->setQuietPeriod(std::chrono::milliseconds(std::atoi(argv[1])));
    if (argc > 2)
        client->setOverallLimit(std::chrono::milliseconds(std::atoi(argv[2])));
    for (int i = 3; i < argc; ++i) {
        EntryStructure row = Machines::inst().defaultItem()->entries();
        row.set(Machine::KeySerialNumber, QString::fromLocal8Bit(argv[i]));
        Machines::inst().appendMachine(Machines::inst().createMachine(row));
    }
    MdnsInfoModel model(std::move(client), false);
    // After the list's own rebuild (connected first) the rows are printed.
    QObject::connect(&model, &MdnsInfoModel::discoverProcessDone, &app, [&] {
        for (int row = 0; row < model.rowCount(); ++row) {
            const QSizeF field = model.getFieldSizeAt(row);
            std::printf("%s|%s|%d|%s|%s|%s|%s|%g|%g\n", qPrintable(model.getIpAddressAt(row)),
                        qPrintable(model.getMachineNameAt(row)), model.getPortAt(row),
                        qPrintable(model.getMachineTypeAt(row)), qPrintable(model.getLaserType1At(row)),
                        qPrintable(model.getLaserType2At(row)), qPrintable(model.getSerialNumberAt(row)),
                        field.width(), field.height());
        }
        std::fflush(stdout);
        app.quit();
    }, Qt::QueuedConnection);
    model.discoverMachines();
    QTimer::singleShot(30000, &app, [&] { app.exit(1); });
    return app.exec();
}
