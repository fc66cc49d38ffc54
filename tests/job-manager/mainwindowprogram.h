#pragma once

// The job manager's main window built for real over the test's private
// databases, with a dashboard command server of the test's own on the
// "TalvexDriver" socket: one window for the whole test program.
#include "common/database/config.h"
#include "common/database/configurationtable.h"
#include "common/database/databasenames.h"
#include "common/database/dbmain.h"
#include "common/database/jobdatatable.h"
#include "common/database/jobtable.h"
#include "common/database/machinetable.h"
#include "common/database/settingstable.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machinelist/mdnsinfomodel.h"
#include "common/machine-control/mdns/mdnsclient.h"
#include "common/machinelistaccess.h"
#include "common/messages/messagedialog.h"
#include "common/printing/pipelinehooks.h"
#include "common/qtalvexapplication.h"
#include "common/svgservicehooks.h"
#include "common/utilities/networking/localserver.h"
#include "common/zglobal.h"
#include "job-manager/mainwindowjm.h"
#include "job-manager/startupregistrations.h"
#include "job-manager/talvexsplash.h"
#include "tests/support/logcapture.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

#include <sys/socket.h>

namespace {

// Whether the test serves the dashboard's command socket itself, or the
// window links to a dashboard program the test started; set before the
// program is made.
inline bool &programServesTheDashboardLink()
{
    static bool serves = true;
    return serves;
}

// One window for the whole program, as one pass of the job manager's loop.
struct Program
{
    std::unique_ptr<LocalServer> dashboard;
    std::unique_ptr<LogCapture> constructionLog;
    std::unique_ptr<TalvexSplash> splash;
    std::unique_ptr<MainWindowJM> window;
    QStringList splashMessages;
    int jobId = -1;
    int jobDataId = -1;
    int settingsId = -1;
};

Program *g_program = nullptr;

// The process list of the library's job ("<list/>": the machine's default
// processes); a test that needs the job row's summaries sets it before the
// program is made.
inline QString &fixtureProcessSettings()
{
    static QString xml = QStringLiteral("<list/>");
    return xml;
}

// The window goes before the application object: its destruction stops its
// threads and lets go of the scene while events can still be delivered.
class ProgramTeardown : public ::testing::Environment
{
public:
    void TearDown() override
    {
        if (!g_program)
            return;
        QPointer<QThread> printing = g_program->window->printThread();
        QPointer<QThread> serial = g_program->window->serialLinkThread();
        g_program->window.reset();
        EXPECT_TRUE(!printing || printing->isFinished());
        EXPECT_TRUE(!serial || serial->isFinished());
        g_program->dashboard.reset();
        delete g_program;
        g_program = nullptr;
        MainWindowJM::setMdnsModelFactory({});
    }
};
const auto *programTeardown = ::testing::AddGlobalTestEnvironment(new ProgramTeardown);

inline int addRow(const std::shared_ptr<Table> &table, const QList<QPair<QString, QVariant>> &values)
{
    EntryStructure row = table->structure();
    row.setAllNull();
    for (const auto &value : values)
        row.set(value.first, value.second);
    return table->add(row, false);
}

inline Program &program()
{
    if (g_program)
        return *g_program;
    g_program = new Program;
    Program &p = *g_program;
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    {
        // The program settings row, before the settings are read first.
        DatabaseManager store(DatabaseNames::configDatabasePath());
        const auto table =
            DatabaseManager::makeTable<ConfigurationTable>(store.database(), QStringLiteral("Configuration"));
        QSqlQuery query(store.database());
        query.exec(QStringLiteral("INSERT INTO Configuration (HairlineThreshold) VALUES (0.25)"));
    }
    // What the application object installs for the shared libraries.
    ZGlobal::installLibraryHooks();
    MachineListAccess::install();
    SvgServiceHooks::install();
    PipelineHooks::install();
    ZGlobal::registerQmlTypes();
    ZGlobal::registerMetaTypes();
    ZGlobal::registerQmlVisualTypes();
    StartupRegistrations::registerVisionMetaTypes();

    // A job with its drawing and settings in the library.
    DBMain &db = DBMain::inst();
    p.settingsId = addRow(db.settingsTable(), {{"Name", "Coaster"},
                                               {"GlobalSettings", Table::stringMapToXmlString({{"autoFocus", "1"}})},
                                               {"ProcessSettings", fixtureProcessSettings()}});
    p.jobDataId = addRow(db.jobDataTable(), {{"JobData", QByteArray("<svg/>")}, {"OriginalJobData", QByteArray()}});
    p.jobId = addRow(db.jobTable(), {{"Name", "Coaster"},
                                     {"FolderID", 0},
                                     {"SubFolderID", 0},
                                     {"SettingsID", p.settingsId},
                                     {"JobDataID", p.jobDataId}});

    if (programServesTheDashboardLink()) {
        p.dashboard =
            std::make_unique<LocalServer>(QTalvexApplication::perUserServerName(QStringLiteral("TalvexDriver")));
        p.dashboard->startServer();
    }
    // mDNS answers are not part of these tests: a list that does not search.
    MainWindowJM::setMdnsModelFactory(
        [] { return std::make_shared<MdnsInfoModel>(std::make_unique<MdnsClient>(), false); });

    p.splash = std::make_unique<TalvexSplash>(QPixmap(16, 16));
    p.constructionLog = std::make_unique<LogCapture>();
    p.window = std::make_unique<MainWindowJM>(false, Version(QStringLiteral("2.2.15.2")), p.splash.get());
    return p;
}

inline MainWindowJM &window()
{
    return *program().window;
}

inline QObject *contextObject(const char *name)
{
    return window().view()->rootContext()->contextProperty(QLatin1String(name)).value<QObject *>();
}

inline QQuickItem *root()
{
    return window().view()->rootObject();
}

// The library's job given the drawing of the test fixtures, so that its
// editor shows it and its dialogs have processes to show; true once stored.
inline bool giveTheJobItsDrawing()
{
    QFile drawing(qEnvironmentVariable("TALVEX_SOURCE_DIR") + "/tests/common/gui/fixtures/drawing.svg");
    if (!drawing.open(QIODevice::ReadOnly))
        return false;
    const auto data = DBMain::inst().jobDataTable();
    if (!data->selectFirst(QStringLiteral("ID"), program().jobDataId, WHERE_EQUAL))
        return false;
    data->set(QStringLiteral("JobData"), drawing.readAll());
    return data->saveEntry();
}

// The sqlite3 tool's answer on the job database file, trimmed.
inline QString stored(const QString &sql)
{
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"), {DBMain::inst().path(), sql});
    EXPECT_TRUE(tool.waitForFinished(60000));
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The name of a job as its row stands in the job database.
inline QString storedName(int jobId)
{
    QSqlQuery query(DBMain::inst().database());
    query.prepare(QStringLiteral("SELECT Name FROM Jobs WHERE ID = ?"));
    query.addBindValue(jobId);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

// A further job of the library with an empty drawing and the machine's
// default processes; its id.
inline int addLibraryJob(const QString &name)
{
    DBMain &db = DBMain::inst();
    const int settingsId = addRow(db.settingsTable(), {{"Name", name}, {"ProcessSettings", "<list/>"}});
    const int dataId = addRow(db.jobDataTable(), {{"JobData", QByteArray("<svg/>")}, {"OriginalJobData", QByteArray()}});
    return addRow(db.jobTable(), {{"Name", name},
                                  {"FolderID", 0},
                                  {"SubFolderID", 0},
                                  {"SettingsID", settingsId},
                                  {"JobDataID", dataId}});
}

// The shop's laser (a galvo at 127.0.0.1) added to the machine list and
// chosen, as the operator does before printing.
inline void addShopLaser()
{
    addRow(DBMain::inst().machineTable(), {{"Name", "Shop laser"}, {"Type", 4}, {"IPAddress", "127.0.0.1"}});
    window().updateMachineList();
    Machines::inst().setCurrentIndex(0, true, false);
}

// The first start's notice closed and the shop's laser chosen: its id, or -1
// when no machine is current.
inline int shopLaserChosen()
{
    emit window().signal_cancelCurrentDialog();
    addShopLaser();
    const auto machine = Machines::inst().currentMachine();
    return machine ? machine->get("ID").toInt() : -1;
}

// The commands of `code` the test's dashboard server has taken, of those
// `commands` (a spy on its signal_commandReady) saw.
inline int commandsTaken(const QSignalSpy &commands, const char *code)
{
    int n = 0;
    for (const QList<QVariant> &c : commands)
        n += c.at(1).toString() == QLatin1String(code);
    return n;
}

// What the log holds as the operator was shown it (the log quotes the
// messages, their quotes escaped).
inline QString shownInTheLog(const LogCapture &log)
{
    return log.lines().join(QLatin1Char('\n')).replace(QStringLiteral("\\\""), QStringLiteral("\""));
}

// The test's dashboard server cuts its end of the window's link, as a
// dashboard that goes does: what the operator was shown as the program
// ends on the lost link with the link error's code 1; empty when it does
// not.
inline QString shownAsTheDashboardLinkIsCut(const QSignalSpy &commands)
{
    if (commands.isEmpty())
        return {};
    const int descriptor = commands.last().at(0).toString().section(QLatin1Char('.'), 0, 0).toInt();
    LogCapture log;
    int exitCode = 0;
    if (descriptor <= 2 || ::shutdown(descriptor, SHUT_RDWR) != 0
        || !QTest::qWaitFor([&] { return window().exitIsPending(&exitCode); }, 30000) || exitCode != 1)
        return {};
    return shownInTheLog(log);
}

} // namespace
