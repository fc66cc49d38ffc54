#include "common/gui/qml-resources/qmlinteractions/advancedactionthread.h"

#include "common/gui/qml-resources/qmlinteractions/machinearchivecheck.h"

#include "common/machine-control/rpc/client/machinerpcclient.h"
#include "common/messages/messagedialog.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QTransform>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("AdvancedActionThread", text);
}

const char *kScreenshotName = "ui_screenshot";

// Written aside and put in place whole: an earlier file under the name stays
// until the new one is complete. The flush is asked for on its own because
// the commit puts a file that was cut short in place all the same. Where
// nothing can be written aside (a folder that takes no new file) the write
// is refused: made straight into the earlier file, a write that fails midway
// would leave neither file whole.
bool writeWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError
        || !file.commit()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}
} // namespace

AdvancedActionThread::AdvancedActionThread(int m, const QUrl &url, const QString &ip, QObject *parent)
    : QThread(parent), mode(m), fileUrl(url), ipAddress(ip)
{
}

AdvancedActionThread::~AdvancedActionThread()
{
    // Never destroyed while running: the owner deletes it on finished; a
    // forced early deletion waits for the action's bounded network calls.
    if (isRunning()) {
        requestInterruption();
        wait();
    }
}

void AdvancedActionThread::warn(const QString &text)
{
    MessageDialog::inst()->showMessage(QMessageBox::Warning, tr("Warning"), text, false, QDialogButtonBox::Ok,
                                       QDialogButtonBox::Ok);
}

void AdvancedActionThread::succeed(const QString &text)
{
    MessageDialog::inst()->showMessage(QMessageBox::Information, tr("Success!"), text, false, QDialogButtonBox::Ok,
                                       QDialogButtonBox::Ok);
}

void AdvancedActionThread::run()
{
    client = std::make_shared<MachineRpcClient>("::", machinePort);
    if (client->connect(ipAddress.toStdString(), port, 0) != 0) {
        warn(tr("Unable to connect to currently selected machine. Please make sure that the machine is turned on."));
        return;
    }
    switch (mode) {
    case BackupConfig: backup(false); break;
    case RestoreConfig: restore(false); break;
    case BackupJobs: backup(true); break;
    case RestoreJobs: restore(true); break;
    case SaveScreen: saveScreen(); break;
    default: qCritical() << "Unable to perform handled action."; break;
    }
}

void AdvancedActionThread::backup(bool jobs)
{
    std::string data;
    const int result = jobs ? client->getJobsZip(data) : client->getConfig(data);
    if (result != 0) {
        qCritical() << (jobs ? "Thrift call failed. Unable to get saved jobs."
                             : "Thrift call failed. Unable to get configuration.");
        warn(tr("Unable to execute action on machine. The machine's firmware may require an update."));
        return;
    }
    // An answer that is not a whole archive (empty, cut short) could never
    // be restored: it is not kept as a backup.
    QString why;
    if (!MachineArchiveCheck::isWholeArchive(QByteArray::fromStdString(data), &why)) {
        qCritical() << (jobs ? "The machine's saved jobs are not a whole archive:"
                             : "The machine's configuration is not a whole archive:")
                    << why;
        warn(tr("Unable to execute action on machine. The machine's firmware may require an update."));
        return;
    }
    QString error;
    if (!writeWhole(fileUrl.toLocalFile(), QByteArray::fromStdString(data), &error)) {
        qCritical() << (jobs ? "Unable to save saved jobs data to " : "Unable to save config data to ") << fileUrl
                    << error;
        warn(tr("Unable to access selected file."));
        return;
    }
    succeed(jobs ? tr("The saved jobs have been backed up successfully.")
                 : tr("The configuration has been backed up successfully."));
}

void AdvancedActionThread::restore(bool jobs)
{
    QFile file(fileUrl.toLocalFile());
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical() << "Unable to read file " << fileUrl;
        warn(tr("Unable to access selected file."));
        return;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size() || file.error() != QFileDevice::NoError) {
        qCritical() << "Unable to read file " << fileUrl << file.errorString();
        warn(tr("Unable to access selected file."));
        return;
    }
    // The machine takes whatever it is given in place of what it has: a file
    // that is not a whole archive (empty, cut short, damaged, or another kind
    // of file) is refused before anything is sent.
    QString why;
    if (!MachineArchiveCheck::isWholeArchive(bytes, &why)) {
        qCritical() << "Not restored, the file is not a whole archive:" << fileUrl << why;
        warn(tr("The selected file is not a backup archive or it is damaged. Nothing was sent to the machine."));
        return;
    }
    const std::string data = bytes.toStdString();
    const int result = jobs ? client->setJobsZip(data) : client->setConfigZip(data);
    if (result != 0) {
        qCritical() << (jobs ? "Thrift call failed. Unable to update saved jobs."
                             : "Thrift call failed. Unable to update configuration.");
        warn(tr("Unable to execute action on machine. The machine's firmware may require an update."));
        return;
    }
    succeed(jobs ? tr("The saved jobs have been restored successfully.")
                 : tr("The configuration has been restored successfully. Please reboot the laser system."));
}

void AdvancedActionThread::saveScreen()
{
    if (client->saveScreenCapturePNG(kScreenshotName) != 0) {
        qCritical() << "Thrift call failed. Unable to save screenshot.";
        warn(tr("Unable to execute action on machine. The machine's firmware may require an update."));
        return;
    }
    std::string png;
    if (client->getScreenCapturePNG(png, kScreenshotName) != 0) {
        qCritical() << "Thrift call failed. Unable to get screenshot.";
        warn(tr("Unable to execute action on machine. The machine's firmware may require an update."));
        return;
    }
    QImage image = QImage::fromData(QByteArray::fromStdString(png));
    image = image.transformed(QTransform().rotate(90), Qt::FastTransformation);
    // Encoded first and written like a backup: a disk that takes only part
    // of the picture leaves an earlier one of the name whole.
    const QString path = fileUrl.toLocalFile();
    QByteArray encoded;
    QBuffer buffer(&encoded);
    QString error;
    if (!image.isNull() && buffer.open(QIODevice::WriteOnly)
        && image.save(&buffer, QFileInfo(path).suffix().toLatin1().constData())
        && writeWhole(path, encoded, &error)) {
        succeed(tr("The screenshot has been saved successfully."));
        return;
    }
    qCritical() << "Unable to save screen capture to png file " << fileUrl << error;
    warn(tr("Unable to access selected file."));
}
