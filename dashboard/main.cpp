// Entry point of the dashboard, the suite's resident program.
#include "common/commandlineparser.h"
#include "common/messages/startfailuremessage.h"
#include "common/project-version/version.h"
#include "common/utilities/common/heaprelease.h"
#include "common/utilities/common/startdescriptorwait.h"
#include "common/utilities/common/terminationsignals.h"
#include "common/utilities/logging/applicationlog.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/zglobal.h"
#include "dashboard/qmlwindow.h"
#include "job-manager/troubleshooting/googlecrashpad.h"

#include <QCommandLineOption>
#include <QDebug>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <csignal>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

const int kRestartCode = -123456789;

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

} // namespace

int main(int argc, char *argv[])
{
    // Before any thread allocates: the memory of each finished job goes back
    // to the system (see HeapRelease).
    HeapRelease::limitPools();
    // Everything logged goes to the console too, which may be a pipe whose
    // reader has gone (a launcher that ended, a pager closed early): a line
    // written there must not end the program. Sockets are written without
    // the signal already; a broken console is only not written to.
    std::signal(SIGPIPE, SIG_IGN);
    // A file written past the size the process may write (a limit set for
    // it, as on a full disk) fails that write, which each writer reports
    // (a print job is then not taken, its sender keeps it); it does not end
    // the program with the jobs it holds.
    std::signal(SIGXFSZ, SIG_IGN);
    // SIGTERM and SIGINT are caught from here on: one that comes while the
    // program starts (a logout, a restart asked for at once) ends it as its
    // own quit does once the event loop runs, instead of killing it in the
    // middle of its start.
    TerminationSignals::catchEarly();
    Version fromVersion;
    QmlWindowApplication::setupLogging();
    qDebug().noquote() << rule();
    qDebug().noquote() << "Start Program:" << QStringLiteral("TalvexDashboard");
    qDebug().noquote() << "Build Version:" << ProjectVersion::buildVersionString();
    qDebug().noquote() << rule();
    qDebug().noquote() << "";

    // Each step of the start below takes descriptors (libraries, threads
    // with their event loops' wakeups, files, servers): short of them (a
    // limit lowered from outside) it waits for them instead of ending.
    StartDescriptorWait::setProgramName(QStringLiteral("Dashboard"));
    StartDescriptorWait::setEndsOnSignal(true);
    if (!StartDescriptorWait::step(QStringLiteral("the crash reporter"))) {
        logEnd(0);
        return 0;
    }
    if (!GoogleCrashpad::inst().start()) {
        qCritical() << "Failed to start crash detection system.";
        StartFailureMessage::show(
            argc, argv,
            StartFailureMessage::crashReporterNotStarted(GoogleCrashpad::inst().failedFolder(), QStringLiteral("Dashboard")));
        return -1;
    }

    ZGlobal::registerQmlTypes();
    ZGlobal::registerMetaTypes();
    ZGlobal::installThriftOutputFunction();
    ZGlobal::installLibraryHooks();

    auto parser = std::make_unique<CommandLineParser>(QStringLiteral("Talvex Dashboard"), true,
                                                      QStringLiteral("options.txt"));
    const QCommandLineOption advanced({QStringLiteral("a"), QStringLiteral("advanced")},
                                      QStringLiteral("Open the Dashboard in advanced mode"));
    const QCommandLineOption openJm({QStringLiteral("j"), QStringLiteral("jm"), QStringLiteral("open-jm")},
                                    QStringLiteral("Open the job manager"));
    const QCommandLineOption openJmAdvanced({QStringLiteral("jm-advanced"), QStringLiteral("open-jm-advanced")},
                                            QStringLiteral("Open the Job Manager in advanced mode"));
    const QCommandLineOption ignoreHighDpi(QStringLiteral("ignore-high-dpi"),
                                           QStringLiteral("Do not adjust for high-dpi displays"));
    const QCommandLineOption hide(QStringLiteral("hide"), QStringLiteral("Open and hide dashboard"));
    const QCommandLineOption hideBetaTag(QStringLiteral("hide-beta-tag"), QStringLiteral("Hide the beta tag"));
    const QCommandLineOption fromVersionOption(
        QStringLiteral("from-version"), QStringLiteral("The program was updated from the specified previous version."),
        QStringLiteral("previous-version"));
    const QCommandLineOption ignoreOpenGL(QStringLiteral("ignore-opengl"), QStringLiteral("Ignore OpenGL Check"));
    for (const auto *o : {&advanced, &openJm, &openJmAdvanced, &ignoreHighDpi, &hide})
        parser->addOption(*o);
    if (!ProjectVersion::isReleaseBuild())
        parser->addOption(hideBetaTag);
    parser->addOption(fromVersionOption);
    parser->addOption(ignoreOpenGL);

    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromUtf8(argv[i]);
        if (!argument.startsWith(QLatin1String("-qmljsdebugger")))
            arguments << argument;
    }
    parser->process(arguments);

    // Every server of the dashboard is a socket file in the user's runtime
    // folder: where none can be made (the folder is a file, cannot be
    // written, or its path is too long for a socket's address), the
    // dashboard would run on without the job manager, the printer driver or
    // a second start ever reaching it.
    const QString instancePath =
        LocalSocketPath::fullPath(QTalvexApplication::perUserServerName(QStringLiteral("TalvexDashboardService")));
    const QString noServer = LocalSocketPath::whyNoServerCanListen(instancePath);
    if (!noServer.isEmpty()) {
        qCritical().noquote() << "No local server can listen:" << noServer;
        StartFailureMessage::show(argc, argv,
                                  StartFailureMessage::noLocalConnections(QFileInfo(instancePath).absolutePath(),
                                                                          QStringLiteral("Dashboard")));
        return -1;
    }

    bool openJobManager = parser->isSet(openJm);
    bool openJobManagerAdvanced = parser->isSet(openJmAdvanced);
    const bool hidden = parser->isSet(hide);
    const bool ignoringOpenGL = parser->isSet(ignoreOpenGL);
    if (!ProjectVersion::isReleaseBuild())
        ProjectVersion::setHideBetaTag(parser->isSet(hideBetaTag));
    if (parser->isSet(fromVersionOption) && !parser->value(fromVersionOption).isEmpty())
        fromVersion = Version(parser->value(fromVersionOption));
    if (!parser->isSet(ignoreHighDpi))
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);

    auto shouldOpenJobManager = [&] {
        return openJobManager || openJobManagerAdvanced
               || (fromVersion != Version() && fromVersion < Version(ProjectVersion::programVersionString()));
    };

    if (!StartDescriptorWait::step(QStringLiteral("the application"))) {
        logEnd(0);
        return 0;
    }
    auto app = std::make_unique<QmlWindowApplication>(argc, argv);
    auto terminationSignals = std::make_unique<TerminationSignals>();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    app->setupInstance();
    qDebug().noquote() << "Build Time:   " << ProjectVersion::buildDateTimeString();
    qDebug().noquote() << "Build Version:" << ProjectVersion::buildVersionString();

    int result = 0;
    bool reopen = false;
    if (app->secondInstance()) {
        bool forwarded = true;
        if (shouldOpenJobManager()) {
            app->forwardOpenJobManager(
                QmlWindowApplication::jobManagerArguments(openJobManagerAdvanced, ignoringOpenGL, fromVersion));
            openJobManager = openJobManagerAdvanced = false;
            fromVersion = Version();
        } else if (hidden) {
            app->showErrorMessage(QObject::tr("Dashboard Error"),
                                  QObject::tr("An instance of the %1 is already running. Close out of the existing "
                                              "instance and then try again.")
                                      .arg(QStringLiteral("Dashboard")));
            forwarded = false;
        } else {
            app->forwardOpenDashboard();
        }
        QTimer::singleShot(5000, app.get(), &QCoreApplication::quit);
        app->exec();
        if (forwarded && !app->firstAnswered())
            app->tellNotAnswered();
        result = 0;
    } else if (QTalvexApplication::checkOpenGLSupport(ignoringOpenGL) || ignoringOpenGL) {
        const bool databasesOpen = StartDescriptorWait::step(QStringLiteral("the databases"));
        const DatabaseUpdateResult databases = databasesOpen ? app->setupDatabaseManager() : DatabaseUpdateResult{};
        const Version programVersion(ProjectVersion::programVersionString());
        if (databases.previousVersion != programVersion && databases.previousVersion != Version(0, 0, 0, 0)
            && databases.previousVersion != Version())
            fromVersion = databases.previousVersion;
        if (databasesOpen && databases.quit) {
            result = databases.exitCode;
        } else {
            app->setAdvancedMode(parser->isSet(advanced));
            app->setupUnits();
            const std::pair<QString, std::function<void()>> steps[] = {
                {QStringLiteral("the windows"), [&] { app->setupQML(parser->isSet(advanced)); }},
                {QStringLiteral("the new-job handler"), [&] { app->setupNewJobHandler(); }},
                {QStringLiteral("printing"), [&] { app->setupPrinting(); }},
                {QStringLiteral("the print data server"), [&] { app->setupPrintDataServer(); }},
                {QStringLiteral("the local server"), [&] { app->setupLocalServer(); }},
                {QStringLiteral("the process data server"),
                 [&] {
                     app->setupProcessDataServer();
                     app->setupLibrary();
                 }},
            };
            bool started = databasesOpen;
            for (const auto &step : steps) {
                started = started && StartDescriptorWait::step(step.first);
                if (started)
                    step.second();
            }
            if (started && shouldOpenJobManager()) {
                QTimer::singleShot(1000, app.get(), [&] {
                    app->openJobManager(QmlWindowApplication::jobManagerArguments(openJobManagerAdvanced,
                                                                                  ignoringOpenGL, fromVersion));
                    openJobManager = openJobManagerAdvanced = false;
                    fromVersion = Version();
                });
            }
            // Also when started hidden: a second start asked for the window
            // while this one still updated its database.
            if (started && (!hidden || app->showAsked()))
                app->showNormal();
            if (started && !terminationSignals->requested())
                started = StartDescriptorWait::step(QStringLiteral("the event loop"));
            result = !started || terminationSignals->requested() ? 0 : app->exec();
            app->markRunEnded();
            reopen = app->jobManagerOpened();
            // The job manager is ended while the servers still take its links:
            // one it is still making (it may have just started) would otherwise
            // be cut, and it would tell the operator that the dashboard is gone.
            const bool jobManagerClosed = app->closeJobManager();
            app->deconstruct();
            if (!app->restoreLocation().isEmpty())
                app->restoreDatabaseFromLocation(app->restoreLocation(), jobManagerClosed);
        }
    }

    if (result == kRestartCode) {
        QStringList rest = QCoreApplication::arguments().mid(1);
        if (reopen || fromVersion != Version()) {
            const QString from = QStringLiteral("--from-version");
            if (fromVersion != Version()
                && std::none_of(rest.begin(), rest.end(), [&](const QString &a) { return a.startsWith(from); }))
                rest << from << fromVersion.toString();
            if (!rest.contains(QStringLiteral("--open-jm")))
                rest << QStringLiteral("--open-jm");
        }
        app->closeConnections();
        const bool started = QProcess::startDetached(QCoreApplication::applicationFilePath(), rest);
        qDebug() << "Detached process started:" << started;
    }
    logEnd(result);

    if (!app->workersEnded()) {
        // A worker thread is still busy (a long conversion step, the store of
        // a large job): what it uses is not destroyed under it. The taken jobs
        // were kept for the next start; the converter ends with the program.
        ApplicationLog::shutdown();
        std::fflush(nullptr);
        std::_Exit(result);
    }
    terminationSignals.reset();
    app.reset();
    parser.reset();
    return result;
}
