// Entry point of the job manager.
#include "common/commandlineparser.h"
#include "common/database/config.h"
#include "common/database/copynote.h"
#include "common/database/databasenames.h"
#include "common/messages/startfailuremessage.h"
#include "common/messages/messagedialog.h"
#include "common/project-version/version.h"
#include "common/utilities/common/startdescriptorwait.h"
#include "common/utilities/common/terminationsignals.h"
#include "common/utilities/logging/applicationlog.h"
#include "common/gui/qml-resources/qmlinteractions/qmltranslator.h"
#include "common/zglobal.h"
#include "job-manager/troubleshooting/googlecrashpad.h"
#include "job-manager/jobmanagerapplication.h"
#include "job-manager/mainwindowjm.h"
#include "job-manager/nativeeventfilter.h"
#include "job-manager/singleinstancelock.h"
#include "job-manager/startupregistrations.h"

#include <QDebug>
#include <QFileInfo>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const int kRestartCode = -123456789;
const char *const kMutexName = "TalvexJobManagerID";

QString rule()
{
    return QString(60, QLatin1Char('-'));
}

void logEnd(int result)
{
    qDebug().noquote() << "";
    qDebug().noquote() << rule();
    qDebug().noquote() << "End Program" << result;
    qDebug().noquote() << rule();
}

}

int main(int argc, char *argv[])
{
    // 1. Version query: nothing else has run yet.
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "-v") == 0 || std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s\n", ProjectVersion::buildVersionString().toLocal8Bit().constData());
            return 0;
        }
    }

    // Its console is the dashboard's, which may be a pipe whose reader has
    // gone: a line logged there must not end the job manager.
    std::signal(SIGPIPE, SIG_IGN);
    // SIGTERM and SIGINT are caught from here on: one that comes while the
    // start waits (for file descriptors, below) ends the start there, as
    // the program's own end does; no editor can be open yet that would ask
    // first. Once the event loop runs, the window answers them.
    TerminationSignals::catchEarly();

    // 2.-3. Logging first, so every later step is logged.
    JobManagerApplication::initializeLogging();
    qDebug().noquote() << rule();
    qDebug().noquote() << "Start Program:" << QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    qDebug().noquote() << "Build Version:" << ProjectVersion::buildVersionString();
    qDebug().noquote() << rule();
    qDebug().noquote() << "";

    // 4. Crash reporter.
    StartDescriptorWait::setProgramName(QStringLiteral("Job Manager"));
    StartDescriptorWait::setEndsOnSignal(true);
    if (!StartDescriptorWait::step(QStringLiteral("the crash reporter"))) {
        logEnd(0);
        return 0;
    }
    if (!GoogleCrashpad::inst().start()) {
        qCritical() << "Failed to start crash detection system.";
        StartFailureMessage::show(
            argc, argv,
            StartFailureMessage::crashReporterNotStarted(GoogleCrashpad::inst().failedFolder(), QStringLiteral("Job Manager")));
        return -1;
    }

    // 5. Parser and options.
    auto parser = std::make_unique<CommandLineParser>(QStringLiteral("Talvex Job Manager"), false,
                                                      QStringLiteral("options_jm.txt"));
    const QCommandLineOption startOption(QStringLiteral("start"), QStringLiteral("Force start the job manager"));
    const QCommandLineOption advancedOption(QStringLiteral("advanced"),
                                            QStringLiteral("Force start the job manager in advanced mode"));
    const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Print out the version"));
    const QCommandLineOption fromVersionOption(
        QStringLiteral("from-version"), QStringLiteral("The program was updated from the specified previous version."),
        QStringLiteral("previous-version"));
    const QCommandLineOption ignoreHighDpiOption(QStringLiteral("ignore-high-dpi"),
                                                 QStringLiteral("Do not adjust for high-dpi displays"));
    const QCommandLineOption ignoreOpenGLOption(QStringLiteral("ignore-opengl"), QStringLiteral("Ignore OpenGL Check"));
    const QCommandLineOption hideBetaTagOption(QStringLiteral("hide-beta-tag"), QStringLiteral("Hide the beta tag"));
    parser->addOption(startOption);
    parser->addOption(advancedOption);
    parser->addOption(versionOption);
    parser->addOption(fromVersionOption);
    parser->addOption(ignoreHighDpiOption);
    parser->addOption(ignoreOpenGLOption);
    if (!ProjectVersion::isReleaseBuild())
        parser->addOption(hideBetaTagOption);

    // 6. Arguments without the QML debugger's port setting.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromUtf8(argv[i]);
        if (i > 0 && argument.startsWith(QLatin1String("-qmljsdebugger")))
            continue;
        arguments << argument;
    }
    parser->process(arguments);

    // 7.
    if (!ProjectVersion::isReleaseBuild())
        ProjectVersion::setHideBetaTag(parser->isSet(hideBetaTagOption));

    // 8. One instance per user: a second copy ends silently.
    SingleInstanceLock instanceLock(QString::fromLatin1(kMutexName));
    if (!instanceLock.tryAcquire()) {
        if (!instanceLock.openFailed())
            return 0;
        // Nobody holds the lock: the program cannot keep a second copy out.
        StartFailureMessage::show(argc, argv,
                                  StartFailureMessage::folderNotWritable(QFileInfo(instanceLock.path()).absolutePath(),
                                                                         QStringLiteral("Job Manager")));
        return -1;
    }

    // 9.
    if (!parser->isSet(ignoreHighDpiOption))
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);

    // 10. The platform and the main event loop are made here: short of
    // descriptors (a limit lowered from outside) the start waits for them
    // instead of ending, and so it does before each later step.
    if (!StartDescriptorWait::step(QStringLiteral("the application"))) {
        logEnd(0);
        return 0;
    }
    auto app = std::make_unique<JobManagerApplication>(argc, argv);
    // SIGTERM and SIGINT end the program like the window's close: an open
    // editor with unsaved changes asks first.
    auto terminationSignals = std::make_unique<TerminationSignals>();
    app->watchEndRequests(*terminationSignals);
    ApplicationLog::programLog().setCrashHandlingEnabled(true);
    QCoreApplication::setAttribute(Qt::AA_NativeWindows);

    // 11.
    qDebug().noquote() << "Build Time:   " << ProjectVersion::buildDateTimeString();
    qDebug().noquote() << "Build Version:" << ProjectVersion::buildVersionString();

    // 12.
    const bool started = parser->isSet(startOption) || parser->isSet(advancedOption);
    const bool advanced = started && parser->isSet(advancedOption);
    Version previousVersion;
    if (parser->isSet(fromVersionOption) && !parser->value(fromVersionOption).isEmpty())
        previousVersion = Version(parser->value(fromVersionOption));

    // 13.
    ZGlobal::registerQmlTypes();
    ZGlobal::registerMetaTypes();
    ZGlobal::registerQmlVisualTypes();
    ZGlobal::installThriftOutputFunction();
    ZGlobal::installLibraryHooks();
    StartupRegistrations::registerIntSetMetaType();
    StartupRegistrations::registerVisionMetaTypes();

    int result = 0;
    // A restore of the job database chosen in the dashboard replaces the
    // file at the end of the dashboard's run, with everything stored into
    // it meanwhile: a job manager started by hand (or by another program)
    // must not work on it before then.
    const bool restorePending = started && CopyNote::restoreOf(DatabaseNames::jobDatabasePath()).underWayElsewhere();
    // What is told before the main window exists is told in the operator's
    // language, read from the stored settings without opening them.
    std::unique_ptr<QmlTranslator> startTranslator;
    if (restorePending || !started) {
        startTranslator = std::make_unique<QmlTranslator>();
        startTranslator->changeLanguage(Config::storedLanguage(DatabaseNames::configDatabasePath()));
    }
    if (restorePending) {
        qWarning() << "A restore of the database is pending: the job manager does not start";
        MessageDialog::showPlainMessageBox(
            QMessageBox::Warning, QObject::tr("Job Manager"),
            QObject::tr("The Job Manager cannot be opened while the database is being restored. It opens once the "
                        "program has restarted."),
            QMessageBox::Ok, QMessageBox::Ok, true);
        result = 1;
    } else if (!started) {
        // 14.
        qDebug() << "Cannot start the program without the --start command or the --advanced command.";
        MessageDialog::showPlainMessageBox(
            QMessageBox::Critical, QObject::tr("Program Error"),
            QObject::tr("The %1 can only be started through the %2.")
                .arg(QStringLiteral("Job Manager"), QStringLiteral("Dashboard")),
            QMessageBox::Ok, QMessageBox::Ok, true);
    } else {
        // 15.
        const bool openGLSupported = QTalvexApplication::checkOpenGLSupport(parser->isSet(ignoreOpenGLOption));
        if (openGLSupported || parser->isSet(ignoreOpenGLOption)) {
            // 16.
            do {
                // A step of the start ended by a signal (here or inside the
                // window's own steps) takes the start no further: what it
                // made so far is ended as after a run of the loop.
                bool goOn = StartDescriptorWait::step(QStringLiteral("the database thread"));
                if (goOn)
                    app->startDatabaseThread();
                goOn = goOn && StartDescriptorWait::step(QStringLiteral("the main window"));
                if (goOn)
                    app->createMainWindow(advanced, previousVersion);
                goOn = goOn && StartDescriptorWait::step(QStringLiteral("the vision system"));
                std::unique_ptr<NativeEventFilter> filter;
                if (goOn) {
                    app->createSorvekVision(advanced);
                    app->connectMachineSignals();
                    filter = std::make_unique<NativeEventFilter>();
                    app->installNativeEventFilter(filter.get());
                }
                // A signal that came while the window was built ends the
                // program without entering the loop, and so does an end the
                // window was asked for before the loop ran.
                int pendingExit = 0;
                if (!goOn || terminationSignals->requested())
                    result = 0;
                else if (app->mainWindow() && app->mainWindow()->exitIsPending(&pendingExit))
                    result = pendingExit;
                else if (!StartDescriptorWait::step(QStringLiteral("the event loop")))
                    result = 0;
                else
                    result = app->exec();
                app->shutdown();
                if (filter)
                    app->removeNativeEventFilter(filter.get());
            } while (result == kRestartCode && !terminationSignals->requested() && !StartDescriptorWait::ended());
            JobManagerApplication::closeDatabases();
            instanceLock.release();

            // 17.
            logEnd(result);
        }
    }

    // 18.
    startTranslator.reset();
    terminationSignals.reset();
    app.reset();
    parser.reset();
    return result;
}
