/*
 * Runs the converter program on a spooled print job and hands on the SVG it writes to standard
 * output. start takes one of five permits shared by the whole process, prepares a temporary folder
 * and launches the program; the end of the process leads to finishSvgProcess, which turns status
 * and output into messages and signals. The permit is held from start until the job ends,
 * whichever way that is. killProcess and the destructor set m_cancelled before stopping the
 * program, so that its end is not reported as an error.
 */
#include "dashboard/gsmanager.h"

#include "common/messages/messagedialog.h"
#include "common/utilities/common/appdatafile.h"
#include "common/utilities/common/file_utils.h"
#include "common/utilities/common/threadawaredeletion.h"
#include "dashboard/ghostscript/converterlimits.h"
#include "dashboard/printerdata.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <unistd.h>


namespace {

// Guards folderOverride, which may be set in one thread while a conversion in another reads it.
QMutex folderLock;
QString folderOverride;

// How long a converter asked to stop is given before it is ended outright.
constexpr int kStopGraceMilliseconds = 3000;

QString discarding()
{
    return GSManager::tr("Discarding the job now.");
}

// The converter's reason as the operator is shown it: from its start,
// where the error is named, up to 1000 bytes.
QString shownReason(const QByteArray &reason)
{
    // A reason of 1000 bytes is shown whole; one of 1001 is cut to the first 1000 and gets an
    // ellipsis.
    constexpr int kMost = 1000;
    if (reason.size() <= kMost)
        return QString::fromLocal8Bit(reason);
    return QString::fromLocal8Bit(reason.left(kMost)) + QChar(0x2026);
}

} // namespace

// The process pointer stays empty until start, which is why killProcess and the destructor test it
// first.
GSManager::GSManager(const QString &jobId, const QString &spoolFile, QObject *parent)
    : QObject(parent), m_process(nullptr, &deleteWhenItsThreadAllows), m_jobId(jobId), m_spoolFile(spoolFile)
{
}

// Blocks while the converter is stopped: up to 3 seconds after the request and 5 more after the
// kill.
GSManager::~GSManager()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        // Set before the waiting, which can deliver the finished signal straight into
        // finishSvgProcess; that then takes the cancelled way.
        m_cancelled = true;
        // Asked first, so that it ends its own child and removes its files.
        m_process->terminate();
        if (!m_process->waitForFinished(kStopGraceMilliseconds)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    // The folder goes after the process was stopped, as a running converter could still be writing
    // there. The permit comes back here if no earlier step returned it.
    m_workFolder.reset();
    releasePermit();
}

// The folder set by setGhostscriptFolder, or else the ghostscript folder beside the application.
// The string is copied while the lock is held.
QString GSManager::ghostscriptFolder()
{
    QMutexLocker lock(&folderLock);
    if (!folderOverride.isEmpty())
        return folderOverride;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/ghostscript/");
}

QString GSManager::ghostscriptProgram()
{
    return QDir(ghostscriptFolder()).filePath(QStringLiteral("gswin64c"));
}

// An empty folder brings back the default. A converter already running is not affected, as start
// reads the path once.
void GSManager::setGhostscriptFolder(const QString &folder)
{
    QMutexLocker lock(&folderLock);
    folderOverride = folder;
}

// At most five conversions run at once in this process. The object is made at the first call,
// which C++ guarantees to happen once even with several threads.
QSemaphore &GSManager::conversionSemaphore()
{
    static QSemaphore semaphore(5);
    return semaphore;
}

// May be called repeatedly: the flag is cleared with the first release. Without it, a job's end
// followed by the destructor would release twice and let more than five conversions run.
void GSManager::releasePermit()
{
    if (m_permitHeld) {
        m_permitHeld = false;
        conversionSemaphore().release();
    }
}

// Must be called in the thread that is to own the process, since the QProcess is created here. It
// can block, first for a permit and then up to 30 seconds for the launch. When it returns after a
// successful launch, the permit stays held for finishSvgProcess to release.
void GSManager::start()
{
    m_process.reset(new QProcess);
    // Direct connections run the handlers in the thread that emits, the one that works with the
    // process, and not in the thread of this object. The handlers read from the process, so they
    // belong there.
    connect(m_process.get(), &QProcess::errorOccurred, this, &GSManager::handleSvgProcessError,
            Qt::DirectConnection);
    connect(m_process.get(), qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &GSManager::finishSvgProcess, Qt::DirectConnection);

    // A test keeps the conversion busy at its start, as a long step does.
    if (const int seconds = qEnvironmentVariableIntValue("TALVEX_CONVERTER_BUSY_AT_START"); seconds > 0) {
        qInfo() << "The conversion is held at its start for" << seconds << "s";
        QThread::sleep(unsigned(seconds));
    }
    // Waits without a time limit. From here on, each way out has to give the permit back.
    conversionSemaphore().acquire();
    m_permitHeld = true;

    const QString program = ghostscriptProgram();
    // Nothing was launched in this case, so no finished signal will come; the job is ended and the
    // permit released right here.
    if (!QFileInfo::exists(program)) {
        qCritical() << "GS exe missing:" << program << QFileInfo(program).absolutePath();
        emit signal_error(QStringLiteral("Dashboard Error"),
                          tr("The %1 executable could not be found.").arg(QStringLiteral("Ghostscript"))
                              + QStringLiteral("\n\n")
                              + tr("Run %1 in the %2 install directory.")
                                    .arg(QStringLiteral("installer_ghostscript.exe"), QStringLiteral("Talvex Dashboard")));
        releasePermit();
        emit signal_terminateJob(m_jobId);
        return;
    }

    // Standard output carries the drawing and standard error the reason for a failure. Merged,
    // messages would end up inside the SVG.
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    // The converter makes its files in a folder of this run's own, in the
    // spool folder: one that a killed program leaves there goes at the
    // next start.
    const QDir spool = FileUtil::appDataDirectory(PrinterData::spoolFolderName());
    // QTemporaryDir does not create missing parent folders, so the spool folder has to exist
    // first.
    spool.mkpath(QStringLiteral("."));
    m_workFolder = std::make_unique<QTemporaryDir>(spool.absoluteFilePath(QStringLiteral("converter-XXXXXX")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The converter ends (and removes its files) when the thread that runs it
    // ends, the dashboard included, however that ends.
    environment.insert(QStringLiteral("TALVEX_CONVERTER_STARTER"), QString::number(QCoreApplication::applicationPid()));
    // The kernel's id of the calling thread, which is the one that starts the converter.
    environment.insert(QStringLiteral("TALVEX_CONVERTER_STARTER_THREAD"), QString::number(::gettid()));
    if (m_workFolder->isValid()) {
        environment.insert(QStringLiteral("TMPDIR"), m_workFolder->path());
    } else {
        // Not fatal: the converter then runs with the TMPDIR it inherits, if there is one.
        qWarning() << "No temporary folder for the converter:" << m_workFolder->errorString();
        m_workFolder.reset();
    }
    // Takes effect at launch, so it has to come before start of the process.
    m_process->setProcessEnvironment(environment);
    // The output file "-" sends the drawing to standard output, which finishSvgProcess collects;
    // the stdout switch keeps what the document itself prints from mixing with it.
    QStringList arguments{QStringLiteral("-q"), QStringLiteral("-dQUIET"), QStringLiteral("-dNOPAUSE"),
                          QStringLiteral("-dBATCH"), QStringLiteral("-dNOCACHE"), QStringLiteral("-dSAFER"),
                          QStringLiteral("-r1200"), QStringLiteral("-sDEVICE=svg"), QStringLiteral("-sOutputFile=-"),
                          QStringLiteral("-sstdout=nul")};
    if (m_documentCopies)
        arguments << QStringLiteral("-dDoNumCopies");
    // The number is passed from 2 up: with document copies on, 3 printer copies add -dNumCopies=3
    // while 1 adds nothing.
    if (m_documentCopies && m_printerCopies > 1)
        arguments << QStringLiteral("-dNumCopies=%1").arg(m_printerCopies);
    m_process->start(program, arguments + QStringList{QStringLiteral("-f"), m_spoolFile}, QIODevice::ReadWrite);
    if (m_process->waitForStarted(30000))
        return;

    // QProcess sends no finished signal for a program that failed to start, so the folder, the
    // permit and the job are dealt with here.
    m_process->kill();
    m_workFolder.reset();
    emit signal_error(QStringLiteral("Dashboard Error"),
                      tr("Could not launch the file parser.") + QLatin1Char('\n') + discarding());
    releasePermit();
    emit signal_terminateJob(m_jobId);
}

// Sorts the end of a run: cancelled or crashed first, then the statuses that came without any
// output, then output with or without an error. Output counts for more than the status: a failed
// run that wrote something is still stored. Each way out releases the permit and sends
// signal_terminateJob or signal_finished.
void GSManager::finishSvgProcess(int exitCode, QProcess::ExitStatus exitStatus)
{
    // Whatever the converter left in its folder goes with it.
    m_workFolder.reset();
    // A cancelled converter ends either way: asked to stop (with the status
    // of a failed run) or ended outright.
    if (exitStatus == QProcess::CrashExit || m_cancelled) {
        // No message for the operator here: handleSvgProcessError has already told of a crash, and
        // a cancelled run needs none.
        if (m_cancelled)
            qDebug() << "GS process canceled";
        else
            qCritical() << "GS process failed";
        emit signal_terminateJob(m_jobId);
        releasePermit();
        return;
    }

    // The process has ended, so nothing can be added while this empties the buffer.
    QByteArray data;
    while (m_process->bytesAvailable() > 0)
        data += m_process->readAllStandardOutput();
    // The converter's reason goes to the log whenever it did not succeed.
    const QByteArray reason = m_process->readAllStandardError().trimmed();
    if (exitCode != 0)
        qWarning().noquote() << QStringLiteral("Converter ended with status %1:").arg(exitCode)
                             << QString::fromLocal8Bit(reason);

    if (data.isEmpty() && exitCode == ConverterLimits::kNoRoomExitCode) {
        // The reason is text from the converter and may hold characters such as < or &, so it is
        // escaped before it goes into the HTML list.
        emit signal_error(QStringLiteral("Dashboard Error"),
                          tr("The job could not be converted.")
                              + MessageDialog::htmlUnorderedList({shownReason(reason).toHtmlEscaped()})
                              + QLatin1Char('\n') + tr("The job is kept and taken in again as soon as there is room for it."));
        // Sent before signal_terminateJob, so that a receiver knows the job is to be kept when it
        // hears of its end. No other status sends it.
        emit signal_keepJob(m_jobId);
        emit signal_terminateJob(m_jobId);
        releasePermit();
        return;
    }
    if (data.isEmpty() && exitCode == ConverterLimits::kTooLargeExitCode) {
        // Rounded up to whole megabytes: 1048576 bytes give 1, one byte more gives 2.
        const qint64 megabytes = (ConverterLimits::outputLimitBytes() + 1024 * 1024 - 1) / (1024 * 1024);
        emit signal_error(QStringLiteral("Dashboard Error"),
                          tr("The job is too large: its drawing would take more than %1 MB.").arg(megabytes)
                              + QLatin1Char('\n') + discarding());
        emit signal_terminateJob(m_jobId);
        releasePermit();
        return;
    }
    // Not the size of the drawing but the memory one of its pages takes to
    // draw: the converter's reason tells how much that was.
    if (data.isEmpty() && exitCode == ConverterLimits::kTooLargeForMemoryExitCode) {
        emit signal_error(QStringLiteral("Dashboard Error"),
                          tr("The job is too large: drawing a page of it would take more memory than the conversion "
                             "may use.")
                              + MessageDialog::htmlUnorderedList({shownReason(reason).toHtmlEscaped()})
                              + QLatin1Char('\n') + discarding());
        emit signal_terminateJob(m_jobId);
        releasePermit();
        return;
    }
    if (data.isEmpty() && exitCode == ConverterLimits::kTimeLimitExitCode) {
        emit signal_error(QStringLiteral("Dashboard Error"),
                          tr("The job took longer than the converter's time limit of %1 seconds and was stopped.")
                                  .arg(ConverterLimits::timeLimitSeconds())
                              + QLatin1Char('\n') + discarding());
        emit signal_terminateJob(m_jobId);
        releasePermit();
        return;
    }
    // The single arg call fills both places of %1 with the same number.
    if (data.isEmpty() && exitCode == ConverterLimits::kTooManyCopiesExitCode) {
        emit signal_error(QStringLiteral("Dashboard Error"),
                          tr("The document asks the printer for more than %1 copies of a page; a job is taken with at "
                             "most %1 copies.")
                                  .arg(ConverterLimits::kMostCopies)
                              + MessageDialog::htmlUnorderedList({shownReason(reason).toHtmlEscaped()})
                              + QLatin1Char('\n') + discarding());
        emit signal_terminateJob(m_jobId);
        releasePermit();
        return;
    }
    if (data.isEmpty() && exitCode == ConverterLimits::kNotPostScriptExitCode) {
        emit signal_error(QStringLiteral("Dashboard Error"),
                          tr("The print data is not PostScript.") + QLatin1Char('\n') + discarding());
        emit signal_terminateJob(m_jobId);
        releasePermit();
        return;
    }
    // Has to stay behind the statuses with a message of their own, as it takes whatever other
    // failure left no output, a cut-off document without pages included.
    if (data.isEmpty() && exitCode != 0) {
        emit signal_error(QStringLiteral("Dashboard Error"),
                          tr("The job could not be converted.")
                              + MessageDialog::htmlUnorderedList({shownReason(reason).toHtmlEscaped()})
                              + QLatin1Char('\n') + discarding());
        emit signal_terminateJob(m_jobId);
        releasePermit();
        return;
    }
    // The converter reported success but wrote nothing, which leaves no drawing to store.
    if (data.isEmpty()) {
        emit signal_error(QStringLiteral("Dashboard Error"), tr("Job data is empty!") + QLatin1Char('\n') + discarding());
        emit signal_terminateJob(m_jobId);
        releasePermit();
        return;
    }

    // A document that stopped with an error after some of its pages, or
    // that stops before the end it announces (cut off on its way), is
    // stored with the pages made; the operator hears which job it is and
    // that the rest of it may be missing.
    if (exitCode != 0) {
        const bool cutOff = exitCode == ConverterLimits::kCutOffExitCode;
        // Escaped because the title goes into the same text as the HTML list below.
        const QString name = m_jobTitle.toHtmlEscaped();
        QString told;
        // Cut off or failed, with a title or without, makes four cases. Each is a full sentence of
        // its own, so that a translation need not be pieced together.
        if (cutOff && name.isEmpty())
            told = tr("The document ends before the end it announces: it was cut off on its way. The pages it holds "
                      "were kept; the rest of it may be missing.");
        else if (cutOff)
            told = tr("The document \"%1\" ends before the end it announces: it was cut off on its way. The pages it "
                      "holds were kept; the rest of it may be missing.")
                       .arg(name);
        else if (name.isEmpty())
            told = tr("The document ended with an error after some of its pages. The pages made before the "
                      "error were kept; the rest of it may be missing.");
        else
            told = tr("The document \"%1\" ended with an error after some of its pages. The pages made before the "
                      "error were kept; the rest of it may be missing.")
                       .arg(name);
        // A warning and not an error: the run goes on below, and the pages made are delivered as
        // for a complete document.
        emit signal_warning(QStringLiteral("Dashboard Error"),
                            told + MessageDialog::htmlUnorderedList({shownReason(reason).toHtmlEscaped()}));
    }
    // The drawing goes out before signal_finished closes the job.
    emit signal_svgReady(m_jobId, data);
    AppDataFile copy(QStringLiteral("job.ps"), QString());
    // QFile::copy does not overwrite, so the job.ps of the job before is removed first. The file
    // thus holds the print data of the latest job that gave a drawing.
    if (copy.exists())
        copy.remove();
    // QFile::copy does not create folders either. Whether the copy succeeds has no bearing on the
    // job.
    FileUtil::ensurePathExists(QFileInfo(copy).absolutePath());
    QFile::copy(m_spoolFile, copy.fileName());
    // Released before the signal, so that a receiver that begins another conversion finds this
    // permit free.
    releasePermit();
    emit signal_finished(m_jobId);
}

// Reports to the operator and nothing more. The job's end and the permit are left to
// finishSvgProcess, which follows a crash, or to start when the launch failed.
void GSManager::handleSvgProcessError(QProcess::ProcessError error)
{
    // A process that was killed shows up as crashed, so a stop that was asked for would otherwise
    // be reported as an error.
    if (m_cancelled)
        return;
    if (error == QProcess::UnknownError) {
        // The converter is still at work, so its end will be judged when it comes.
        if (m_process->state() != QProcess::NotRunning)
            return;
        qDebug() << "Svg process stopped running:" << m_process->error();
        qDebug() << m_process->readAllStandardError();
        emit signal_error(QStringLiteral("Dashboard Error"),
                          tr("An unknown error occured with the job parser.") + QLatin1Char('\n') + discarding());
        return;
    }
    qDebug() << "Svg error:" << m_process->error();
    emit signal_error(QStringLiteral("Dashboard Error"),
                      tr("The job parser encountered an error!")
                          + MessageDialog::htmlUnorderedList({m_process->errorString()}) + QLatin1Char('\n')
                          + discarding());
}

// Returns at once: the converter is asked to stop, and finishSvgProcess runs when it has ended.
// Before start there is no process and the call does nothing.
void GSManager::killProcess()
{
    if (!m_process)
        return;
    // Set ahead of the request to stop, so that both handlers find it whenever the end arrives.
    m_cancelled = true;
    if (m_process->state() == QProcess::NotRunning)
        return;
    // Asked to stop, the converter ends its child and removes its files; one
    // that does not answer is ended outright.
    m_process->terminate();
    QProcess *process = m_process.get();
    // The process is the timer's context: if it is deleted within the 3 seconds, the timer does
    // not fire and the captured pointer is not used. The function captures the process and not
    // this object, so it does not depend on the manager still being there.
    QTimer::singleShot(kStopGraceMilliseconds, process, [process] {
        if (process->state() != QProcess::NotRunning)
            process->kill();
    });
}
