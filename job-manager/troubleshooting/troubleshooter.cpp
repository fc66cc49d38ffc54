/*
 * Collects what goes into a troubleshooting package, has a worker thread build it and takes the
 * result to the diagnostics server. Other code registers files, patterns and folders;
 * createPackage writes the notes and hands copies or references of these lists to a ZipperThread.
 * When the package is ready, its path is kept as the pending one and the server is tested, and
 * proceedWithUpload sends it later as a separate step. Outcomes are passed on as signals for the
 * page, and a new package cancels zippers still at work. Apart from that, the crash reports of
 * both programs are checked and marked as confirmed by renaming them.
 */
#include "troubleshooter.h"

#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "common/messages/messagedialog.h"
#include "common/utilities/common/file_utils.h"
#include "common/utilities/common/threadstartwait.h"
#include "loguploader.h"
#include "zipperthread.h"

#include <QCoreApplication>
#include <QDebug>
#include <algorithm>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QQmlContext>
#include <QRegularExpression>
#include <QUrl>

namespace {

// How long the end of the program waits for a package being made to stop.
// Asked to stop, a zipper ends the step under way at once; only a machine
// still being connected to holds it, for that connection's time-out.
constexpr unsigned long zipperEndWaitMs = 6000;

const QString packageExtension = QStringLiteral("talhelp");
const QString dumpPattern = QStringLiteral("*.dmp");

QStringList dumpFiles(const QString &folder)
{
    return QDir(folder).entryList({dumpPattern}, QDir::Files | QDir::NoDotAndDotDot);
}

// A leading "_" is the only mark of a confirmed report: "crash-1-2.dmp" counts as unconfirmed,
// "_crash-1-2.dmp" does not. A folder that does not exist lists no files and so gives false.
bool hasUnconfirmedDumps(const QString &folder)
{
    const QStringList dumps = dumpFiles(folder);
    return std::any_of(dumps.cbegin(), dumps.cend(),
                       [](const QString &name) { return !name.startsWith(QLatin1Char('_')); });
}

void confirmDumps(const QString &folder)
{
    QDir dir(folder);
    // The names are listed once before the first rename, so renamed files are not met again. A
    // file that cannot be renamed is logged and stays unconfirmed, so the next check finds it
    // again.
    for (const QString &name : dumpFiles(folder)) {
        if (name.startsWith(QLatin1Char('_')))
            continue;
        if (!dir.rename(name, QLatin1Char('_') + name))
            qCritical() << "Unable to rename file for confirmation.";
    }
}

}

Troubleshooter &Troubleshooter::inst()
{
    static Troubleshooter instance;
    return instance;
}

void Troubleshooter::registerToQml(QQmlContext *context)
{
    context->setContextProperty(QStringLiteral("troubleshooter"), &inst());
}

// The order matters: checkForUnconfirmedDumpFiles takes the first folder as the dashboard's and
// the second as the job manager's. The paths must match the ones GoogleCrashpad builds from the
// name of the running executable, so renaming an executable means changing them here as well.
QStringList Troubleshooter::crashReportFolders()
{
    return {FileUtil::appDataDirectory(QStringLiteral("crashpad/TalvexDashboard/reports")).absolutePath(),
            FileUtil::appDataDirectory(QStringLiteral("crashpad/TalvexJobManager/reports")).absolutePath()};
}

Troubleshooter::Troubleshooter()
    : m_logUploader(new LogUploader(), [](LogUploader *uploader) { uploader->deleteLater(); })
{
    // Stopping the zippers at the end of the event loop needs an application object at the time of
    // the first inst() call. Without one, only the destructor stops them.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &Troubleshooter::stopZippers);
    m_packageFolder = FileUtil::appDataDirectory(QStringLiteral("troubleshooting")).absolutePath();
    m_packageFolder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The folder is kept with forward slashes and one at its end, so that a file name can be
    // appended directly.
    if (!m_packageFolder.endsWith(QLatin1Char('/')))
        m_packageFolder += QLatin1Char('/');
    FileUtil::ensurePathExists(m_packageFolder);

    // Start and progress of an upload are passed on unchanged. The connection test and the end of
    // an upload carry a bool, which the handlers turn into separate signals for success and
    // failure.
    connect(m_logUploader.get(), &LogUploader::internetConnectionStateUpdated, this,
            &Troubleshooter::handleConnectionTest);
    connect(m_logUploader.get(), &LogUploader::uploadStarted, this, &Troubleshooter::uploadStarted);
    connect(m_logUploader.get(), &LogUploader::uploadProgressUpdated, this, &Troubleshooter::uploadProgressUpdated);
    connect(m_logUploader.get(), &LogUploader::uploadFinished, this, &Troubleshooter::handleUploadFinished);
}

void Troubleshooter::registerFile(const QString &fileName)
{
    qDebug() << "Register file for troubleshooting:" << fileName;
    // Registering the same path twice keeps one entry. The unregister methods rely on this, as
    // they remove a single entry, and createPackage does too, as it registers its notes file for
    // each package.
    if (!m_registeredFiles.contains(fileName))
        m_registeredFiles.append(fileName);
}

void Troubleshooter::registerAppDataFile(const QString &fileName, const QString &folderName)
{
    // The full path is what gets registered, so the entry can also be removed with unregisterFile
    // and that path.
    registerFile(FileUtil::appDataFilePath(fileName, folderName));
}

void Troubleshooter::registerFilePattern(const QString &fileNamePattern, const QString &directory)
{
    qDebug() << "Register file pattern for troubleshooting:" << fileNamePattern << directory;
    // Pattern and folder together form the entry: the same pattern may be registered for several
    // folders, and each has to be unregistered with its own folder.
    const QPair<QString, QString> pattern(fileNamePattern, directory);
    if (!m_registeredFilePatterns.contains(pattern))
        m_registeredFilePatterns.append(pattern);
}

void Troubleshooter::registerDirectory(const QString &directoryName)
{
    qDebug() << "Register directory for troubleshooting:" << directoryName;
    if (!m_registeredDirectories.contains(directoryName))
        m_registeredDirectories.append(directoryName);
}

void Troubleshooter::registerAppDataDirectory(const QString &directoryName)
{
    registerDirectory(FileUtil::appDataDirectory(directoryName).absolutePath());
}

void Troubleshooter::unregisterFile(const QString &fileName)
{
    qDebug() << "Unregister file for troubleshooting:" << fileName;
    // Entries are compared as text, so the path must be spelled as it was when registered. An
    // unknown path changes nothing.
    m_registeredFiles.removeOne(fileName);
}

void Troubleshooter::unregisterAppDataFile(const QString &fileName, const QString &folderName)
{
    unregisterFile(FileUtil::appDataFilePath(fileName, folderName));
}

void Troubleshooter::unregisterFilePattern(const QString &fileNamePattern, const QString &directory)
{
    qDebug() << "Unregister file pattern for troubleshooting:" << fileNamePattern << directory;
    m_registeredFilePatterns.removeOne(QPair<QString, QString>(fileNamePattern, directory));
}

void Troubleshooter::unregisterDirectory(const QString &directoryName)
{
    qDebug() << "Unregister directory for troubleshooting:" << directoryName;
    m_registeredDirectories.removeOne(directoryName);
}

void Troubleshooter::unregisterAppDataDirectory(const QString &directoryName)
{
    unregisterDirectory(FileUtil::appDataDirectory(directoryName).absolutePath());
}

void Troubleshooter::cancelPackageCreation()
{
    // Reaches each zipper that createPackage has connected to this signal. It only asks them to
    // stop and does not wait; stopZippers is the one that waits.
    emit cancelPreviousZippers();
}

QString Troubleshooter::emailShorthand(const QString &email, bool emailIsValid)
{
    QString shorthand = email.isEmpty() ? QStringLiteral("no-email") : QStringLiteral("invalid-email");
    // The pattern wants exactly one "@" with text on both sides and yields the part before it. A
    // text that is called valid but does not match keeps the replacement chosen above. The result
    // later serves as the id of the upload.
    if (emailIsValid) {
        static const QRegularExpression address(QStringLiteral("^([^@]+)@([^@]+)$"));
        const QRegularExpressionMatch match = address.match(email);
        if (match.hasMatch())
            shorthand = match.captured(1);
    }
    return shorthand;
}

QByteArray Troubleshooter::notesText(const QString &email, const QString &buildDate, const QString &dashboardVersion,
                                     const QString &jobManagerVersion, const QString &ghostscriptVersion,
                                     const QString &notes)
{
    QString text = QStringLiteral("From: ") + email + QStringLiteral("\n\n") + QStringLiteral("Build Date: ")
                   + buildDate + QStringLiteral("\n") + QStringLiteral("Dashboard: ") + dashboardVersion
                   + QStringLiteral("\n") + QStringLiteral("Job Manager: ") + jobManagerVersion
                   + QStringLiteral("\n") + QStringLiteral("Ghostscript: ") + ghostscriptVersion;
    if (!notes.isEmpty())
        text += QStringLiteral("\n\n") + notes;
    return text.toUtf8();
}

void Troubleshooter::createPackage(const QString &email, bool emailIsValid, const QString &buildDate,
                                   const QString &dashboardVersion, const QString &jobManagerVersion,
                                   const QString &ghostscriptVersion, const QString &notes, bool isCrashReport)
{
    // Forgets the previous package before anything else. A connection test still under way for it
    // then finds no pending path, and handleConnectionTest drops its result.
    m_pendingPackagePath.clear();
    m_pendingEmailShorthand.clear();
    m_pendingIsCrashReport = false;

    if (!emailIsValid) {
        const MessageDialogResultInfo answer = MessageDialog::inst()->showSynchronousMessage(
            QMessageBox::Question, tr("Invalid Email Detected"),
            tr("We were unable to validate this email address, do you want to change it?")
                + QStringLiteral("\n\n") + email,
            false, QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes);
        // The question is whether to change the address, so only "No" goes on with it as it is.
        // Any other answer ends here, before the old packages are removed and before the page is
        // told that a package is being made.
        if (answer.button != QDialogButtonBox::No)
            return;
    }

    emit creatingPackage();
    removeOldPackages();
    // The folder may have gone since the start (the user's data folder
    // cleaned up): the package is made in it anew.
    FileUtil::ensurePathExists(m_packageFolder);
    const QString shorthand = emailShorthand(email, emailIsValid);

    QFile notesFile(FileUtil::appDataFilePath(QStringLiteral("notes.txt")));
    FileUtil::ensurePathExists(QFileInfo(notesFile).absolutePath());
    bool notesWritten = false;
    if (notesFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const QByteArray text = notesText(email, buildDate, dashboardVersion, jobManagerVersion, ghostscriptVersion, notes);
        // A short write is caught by comparing the counts. The flush is part of the test because
        // QFile buffers: a full disk may show only when the buffer goes out.
        notesWritten = notesFile.write(text) == text.size() && notesFile.flush();
    }
    if (notesWritten) {
        notesFile.close();
        // Registered before the zipper is made below, since the lists are given to its
        // constructor.
        registerFile(notesFile.fileName());
    } else {
        // Not a cut notes file (the disk full), nor the notes of an earlier
        // package, goes in this one.
        const QString error = notesFile.errorString();
        // The error text was read beforehand because closing the file resets it.
        if (notesFile.isOpen()) {
            notesFile.close();
            notesFile.remove();
        }
        unregisterFile(notesFile.fileName());
        // The operator is only informed here; the package is still made, without the notes.
        MessageDialog::inst()->showSynchronousMessage(
            QMessageBox::Critical, tr("Troubleshooting Report"),
            tr("Could not add notes to the troubleshooting package.") + QStringLiteral("<ul>")
                + MessageDialog::htmlListItem(error) + QStringLiteral("</ul>"),
            false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    }

    const QString machineAddress = m_gatherMachineLogs ? currentMachineAddress() : QString();
    // Has to come before the new zipper is connected to the cancel signal below, or this call
    // would cancel the new package as well.
    cancelPackageCreation();

    // Being a child of this object is what lets stopZippers find the thread.
    auto *zipper = new ZipperThread(m_packageFolder, shorthand, machineAddress, isCrashReport, m_gatherAdvancedLogs,
                                    m_registeredFiles, m_registeredFilePatterns, m_registeredDirectories, this);
    // The zipper is the context of the connection, so the connection ends with it and a later
    // cancel does not reach a deleted object.
    connect(this, &Troubleshooter::cancelPreviousZippers, zipper, [zipper] { zipper->cancel(); });
    connect(zipper, &ZipperThread::packageReady, this, &Troubleshooter::handlePackageSuccess);
    connect(zipper, &ZipperThread::packageFailed, this, &Troubleshooter::handlePackageFail);
    // Covers a zipper that has run. One that was never started does not emit finished and is
    // deleted by the second cancel handler below.
    connect(zipper, &QThread::finished, zipper, &QObject::deleteLater);
    // Short of file descriptors the zipper's thread waits to start (a thread
    // that finds none ends the program): the package is made once it can
    // start, and the operator hears why it takes so long. One given up for a
    // newer package meanwhile never starts.
    const QPointer<ZipperThread> waiting(zipper);
    ThreadStartWait::Request start;
    start.what = QStringLiteral("the troubleshooting package");
    // The thread's own, the package being written and a file read into it.
    start.descriptors = ThreadStartWait::kForAThread + 2;
    // A zipper cancelled while it still waits to start is deleted here. A running one is left
    // alone, because it deletes itself when it finishes, and deleting a running QThread ends the
    // program.
    connect(this, &Troubleshooter::cancelPreviousZippers, zipper, [zipper] {
        if (!zipper->isRunning() && !zipper->isFinished())
            zipper->deleteLater();
    });
    // The guarded pointer becomes null once the waiting zipper has been deleted, which is how a
    // request learns that its package is no longer wanted.
    start.wanted = [waiting] { return !waiting.isNull(); };
    start.start = [waiting] { ThreadStartWait::startThread(waiting); };
    start.stillShort = [] {
        MessageDialog::inst()->showMessage(
            QMessageBox::Warning, tr("Troubleshooting Report"),
            tr("The troubleshooting package cannot be made yet: the system is short of resources. It is made as soon "
               "as it can be."));
        return true;
    };
    ThreadStartWait::start(this, std::move(start));
}

Troubleshooter::~Troubleshooter()
{
    // Usually the zippers have already been stopped when the event loop ended. Running again is
    // harmless: the wait on a thread that has finished, or was never started, returns at once.
    stopZippers();
}

// The program ends while a package is being made: its thread ends the step
// under way and is waited for, while the program's libraries still work
// (the event loop's end) and in any case before it is destroyed, since
// destroying it running ends the program with a crash. One that does not
// stop in time (a machine that does not answer) is left to end with the
// process.
void Troubleshooter::stopZippers()
{
    emit cancelPreviousZippers();
    // The signal above asks all of them to stop before the first wait, so they wind down at the
    // same time. The waits follow one another, though, and each may take its full 6000 ms.
    for (ZipperThread *zipper : findChildren<ZipperThread *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (zipper->wait(zipperEndWaitMs))
            continue;
        qCritical() << "The troubleshooting package did not stop at the end of the program";
        // Without a parent the thread is not deleted along with this object's children, so it is
        // not destroyed while it runs.
        zipper->setParent(nullptr);
    }
}

QString Troubleshooter::currentMachineAddress() const
{
    const std::shared_ptr<Machine> machine = Machines::inst().currentMachine();
    // An empty address stands both for no current machine and for a type that cannot give logs;
    // createPackage also passes an empty one when machine logs are switched off.
    if (!machine || !Machine::typeCanGetLogs(machine->machineType()))
        return QString();
    return machine->ipAddress();
}

void Troubleshooter::removeOldPackages()
{
    FileUtil::removeFilesMatchingPattern(m_packageFolder, {QStringLiteral("*.") + packageExtension});
}

void Troubleshooter::proceedWithUpload()
{
    // Needs the pending path that handlePackageSuccess has set. The returned code only tells that
    // the request was posted; the outcome arrives later in handleUploadFinished.
    const QString code = m_logUploader->uploadFile(
        m_pendingPackagePath, m_pendingEmailShorthand, LogUploaderCommon::SoftwareSuite,
        m_pendingIsCrashReport ? LogUploaderCommon::Crash : LogUploaderCommon::UserInitiated);
    // Nothing was sent (the package could not be read): the page hands it
    // over by hand instead of waiting for an upload that never starts.
    if (code.isEmpty())
        emit uploadFailed();
}

void Troubleshooter::showManualUploadDialog()
{
    QString folder = QFileInfo(m_pendingPackagePath).absolutePath();
    // The folder is opened, not the package itself. The closing slash marks the address as that of
    // a folder.
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QUrl url = QUrl::fromLocalFile(folder);
    const QString location = url.toString();
    if (QDesktopServices::openUrl(url)) {
        qDebug() << "Opened troubleshooting location:" << location;
        return;
    }
    qCritical() << "Unable to open file:" << location;
    // Without a file browser to show it, the operator is told where the
    // help file lies, to send it by hand.
    MessageDialog::inst()->showMessage(
        QMessageBox::Warning, tr("Troubleshooting Report"),
        tr("The folder of the help file could not be opened. The help file is here:") + QStringLiteral("\n\n")
            + QDir::toNativeSeparators(m_pendingPackagePath),
        false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

void Troubleshooter::cancelPackageUpload()
{
    // Ends the connection test as well as the upload. Aborting a transfer under way finishes it
    // with an error, so the page hears uploadFailed after a cancel too.
    m_logUploader->cancel();
}

void Troubleshooter::checkForUnconfirmedDumpFiles()
{
    const QStringList folders = crashReportFolders();
    // Both folders are read even if the first already has a report, so that the log shows the
    // state of each.
    const bool dashboard = hasUnconfirmedDumps(folders.at(0));
    const bool jobManager = hasUnconfirmedDumps(folders.at(1));
    if (!dashboard && !jobManager)
        return;
    qDebug() << "Unconfirmed dump files found:" << dashboard << jobManager;
    // The argument is true when the dashboard has unconfirmed reports, also if the job manager has
    // some as well; false means that only the job manager has them.
    emit requestShowTroubleshootingCrashDialog(dashboard);
}

void Troubleshooter::confirmAllDumpFiles()
{
    for (const QString &folder : crashReportFolders())
        confirmDumps(folder);
}

void Troubleshooter::handlePackageSuccess(const QString &fileName, const QString &emailShorthand, bool isCrashReport)
{
    const QFileInfo info(fileName);
    // Removes files in the package's folder that carry a further ending after its extension: for
    // "a.talhelp" the pattern is "*.talhelp.*", which matches "a.talhelp.x" but not the package.
    FileUtil::removeFilesMatchingPattern(info.absolutePath(),
                                         {QStringLiteral("*.") + info.suffix() + QStringLiteral(".*")});
    // The pending values must be in place before the connection test below. Without a server the
    // uploader answers inside the call, and handleConnectionTest discards an answer that finds no
    // pending path.
    m_pendingPackagePath = info.absoluteFilePath();
    m_pendingEmailShorthand = emailShorthand;
    m_pendingIsCrashReport = isCrashReport;

    // The size is in whole units, rounded down: a package of 3500000 bytes is announced as "3 MB".
    const auto size = LogUploaderCommon::fileSize(m_pendingPackagePath);
    emit packageCreated(QString::number(size.first) + QLatin1Char(' ') + size.second);
    // Emitted before the test starts, since the result may come at once and would otherwise reach
    // the page first.
    emit uploadConnectionBeingChecked();
    m_logUploader->checkInternetConnection();
}

void Troubleshooter::handlePackageFail()
{
    // The pending path is left as createPackage emptied it, so the failed attempt does not bring
    // back the previous package.
    emit packageFailed();
}

void Troubleshooter::handleConnectionTest(bool isConnected)
{
    // The path is empty when a new package was begun while the test was still running; its result
    // then concerns a package that has been removed.
    if (m_pendingPackagePath.isEmpty()) {
        qCritical() << "The connection was tested, but there is not a pending help file to upload:" << isConnected;
        return;
    }
    // A server that answers does not start the upload: the signal only reports it, and
    // proceedWithUpload has to be called to send the package.
    if (isConnected)
        emit uploadConnectionSucceeded();
    else
        emit uploadFailed();
}

void Troubleshooter::handleUploadFinished(bool success)
{
    qDebug() << "Upload finished:" << success;
    // The failure signal is the same one as for an unreachable server or an unreadable package, so
    // a receiver cannot tell these cases apart by it.
    if (success)
        emit uploadSucceeded();
    else
        emit uploadFailed();
}
