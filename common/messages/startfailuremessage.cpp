/*
 * Logs why a start failed and shows the reason in a critical message box, making a temporary
 * application object when none exists yet. The other functions only build translated texts and
 * neither log nor show them.
 */
#include "common/messages/startfailuremessage.h"

#include "common/messages/messagedialog.h"

#include <QApplication>
#include <QDebug>
#include <QDir>

#include <memory>

void StartFailureMessage::show(int &argc, char **argv, const QString &text)
{
    // Logged before any application or dialog is made, so the reason is recorded even if the
    // message box cannot appear.
    qCritical().noquote() << "The program cannot start:" << text;
    // Filled only when this call makes the application, which then ends when show returns; an
    // existing instance is left alone.
    std::unique_ptr<QApplication> application;
    if (!QCoreApplication::instance())
        application = std::make_unique<QApplication>(argc, argv);
    MessageDialog::showPlainMessageBox(QMessageBox::Critical, QObject::tr("Program Error"), text, QMessageBox::Ok,
                                       QMessageBox::Ok, true);
}

QString StartFailureMessage::folderNotWritable(const QString &folder, const QString &program)
{
    return QObject::tr("The folder %1 cannot be written, so the %2 cannot start.")
        .arg(QDir::toNativeSeparators(folder), program);
}

QString StartFailureMessage::noLocalConnections(const QString &folder, const QString &program)
{
    return QObject::tr("The local connections of the %1 cannot be made in the folder %2, so the %1 cannot start.")
        .arg(program, QDir::toNativeSeparators(folder));
}

QString StartFailureMessage::tooFewFiles(int limit, const QString &program)
{
    // The first arg fills both places of %1 with the program, which leaves %2 for the limit.
    return QObject::tr("The %1 may have only %2 files open at a time, too few to start. Raise this limit (ulimit -n) "
                       "and start the %1 again.")
        .arg(program)
        .arg(limit);
}

QString StartFailureMessage::crashReporterNotStarted(const QString &failedFolder, const QString &program)
{
    if (!failedFolder.isEmpty())
        return folderNotWritable(failedFolder, program);
    return QObject::tr("The crash detection system of the %1 does not start, so the %1 cannot start.").arg(program);
}
