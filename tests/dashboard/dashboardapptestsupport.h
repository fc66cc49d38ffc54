#pragma once

// The dashboard's application object in the test process, set up as its
// main() sets up a first instance (databases, scene, intake, printing and
// the per-user servers, in main's order) over two machines, in the test's
// private folders. A test program that uses it has no other main():
//
//     int main(int argc, char **argv) { return DashboardAppTest::run(argc, argv); }
#include "common/database/config.h"
#include "common/database/databasenames.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/dialogtypes.h"
#include "common/messages/messagedialog.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/utilities/networking/localsocketworker.h"
#include "common/zglobal.h"
#include "dashboard/dashboardwindows.h"
#include "dashboard/gsmanager.h"
#include "dashboard/qmlwindow.h"
#include "tests/support/commandpeer.h"
#include "tests/support/eventually.h"
#include "tests/support/failurerecap.h"
#include "tests/support/logcapture.h"
#include "tests/support/tablerows.h"
#include "tests/support/testenvironment.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace DashboardAppTest {

inline QString binary(const QString &relative)
{
    return qEnvironmentVariable("TALVEX_BINARY_DIR") + QLatin1Char('/') + relative;
}

inline QString sql(const QString &query)
{
    // On its standard input: a stored drawing can be longer than an
    // argument may be.
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {DatabaseNames::jobDatabasePath()});
    p.write(query.toUtf8() + '\n');
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// A job of the library stored for the machine (last saved for its model and
// table), of that drawing and those processes; its ID, or -1.
inline int storeJobFor(const Machine &machine, const QString &name, const QByteArray &svg, const QString &processes)
{
    const int data = addRow(QStringLiteral("JobData"),
                            {{QStringLiteral("JobData"), svg}, {QStringLiteral("OriginalJobData"), QByteArray("")}});
    const int settings = addRow(QStringLiteral("Settings"), {{QStringLiteral("Name"), QString("")},
                                                             {QStringLiteral("ProcessSettings"), processes},
                                                             {QStringLiteral("GlobalSettings"), QString()}});
    return addRow(QStringLiteral("Jobs"),
                  {{QStringLiteral("Name"), name},
                   {QStringLiteral("SettingsID"), settings},
                   {QStringLiteral("JobDataID"), data},
                   {QStringLiteral("MachineTypeAtLastSave"), int(machine.type())},
                   {QStringLiteral("TableSizeAtLastSave"),
                    Machines::getTableSizeStringForDatabase(machine.currentTableSize())},
                   {QStringLiteral("Version"), QStringLiteral("3.0.0.0")},
                   {QStringLiteral("DeleteAfterPrint"), 0}});
}

inline QmlWindowApplication &app()
{
    return *static_cast<QmlWindowApplication *>(QCoreApplication::instance());
}

inline DashboardWindows &windows()
{
    return *app().windows();
}

inline QQuickItem *root()
{
    return windows().rootItem();
}

inline int primaryDialog()
{
    return root() ? root()->property("primaryDialog").toInt() : -1;
}

inline QmlJobModel *incomingJobs()
{
    return ListManager::inst()->jobsModel();
}

// Hands PostScript titled `title` to the suite's CUPS backend, run as CUPS
// runs it, for this user's dashboard.
inline void printPostScriptThroughCups(const QByteArray &postScript, const QString &title)
{
    // Every print is a job of its own for the scheduler.
    static int nextJob = 12;
    QProcess backend;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
    backend.setProcessEnvironment(env);
    backend.start(binary(QStringLiteral("dashboard/cups-backend/talvex")),
                  {QString::number(nextJob++), QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name), title,
                   QStringLiteral("1"), QString()});
    ASSERT_TRUE(backend.waitForStarted(10000));
    backend.write(postScript);
    backend.closeWriteChannel();
    // The backend is a child process: keep the dashboard's event loop turning.
    ASSERT_EVENTUALLY(backend.state() == QProcess::NotRunning, 60000);
    ASSERT_EQ(backend.exitCode(), 0) << backend.readAllStandardError().toStdString();
}

// Prints PostScript made by groff (a manual page, titled `title`) through
// the suite's CUPS backend, run as CUPS runs it, to this user's dashboard.
inline void printThroughCups(const QString &title)
{
    QProcess groff;
    groff.start(QStringLiteral("groff"), {QStringLiteral("-Tps"), QStringLiteral("-man"),
                                          qEnvironmentVariable("TALVEX_SOURCE_DIR")
                                              + QStringLiteral("/tests/dashboard/fixtures/talvex-test.1")});
    ASSERT_TRUE(groff.waitForFinished(60000));
    QByteArray ps = groff.readAllStandardOutput();
    ps.replace("%%Creator:", "%%Title: " + title.toUtf8() + "\n%%Creator:");
    printPostScriptThroughCups(ps, title);
}

// A button of the Database page of the program-settings window, by its
// object name.
inline QObject *databasePageButton(const char *name)
{
    QObject *page = windows().programSettingsObject();
    QObject *dialog = page ? page->findChild<QObject *>(QStringLiteral("programSettingsDialog")) : nullptr;
    return dialog ? dialog->findChild<QObject *>(QString::fromLatin1(name)) : nullptr;
}

// A click on the button handled in the event loop, `asClicked` run just
// before it. The event loop's exit code: the restart's when the click
// restarted the program (told on `log`), else 1 once the click was handled.
// Messages are answered automatically again afterwards.
inline int clickInTheEventLoop(QObject *button, const LogCapture &log, const std::function<void()> &asClicked = {})
{
    QTimer::singleShot(0, button, [&] {
        if (asClicked)
            asClicked();
        QMetaObject::invokeMethod(button, "clicked");
        if (log.lines().filter(QStringLiteral("Message answered automatically:"))
                .filter(QStringLiteral("Reboot Notification"))
                .isEmpty())
            QCoreApplication::exit(1);
    });
    const int code = app().exec();
    MessageDialog::setAutoAnswer(true);
    return code;
}

// The operator's click on a button of the Database page, handled in the
// event loop with every question answered `answer`; `asClicked` runs just
// before the click. The event loop's exit code: the restart's when the step
// restarted the program (told on `log`), else 1 once the click was handled.
inline int clickDatabasePageButton(const char *name, QDialogButtonBox::StandardButton answer, const LogCapture &log,
                                   const std::function<void()> &asClicked = {})
{
    windows().showProgramSettingsWindow();
    QObject *button = databasePageButton(name);
    if (!button) {
        ADD_FAILURE() << "no button " << name << " on the Database page";
        return 0;
    }
    MessageDialog::setAutoAnswer(true, answer);
    return clickInTheEventLoop(button, log, asClicked);
}

// Free pages in the job database, left by another program.
inline void leaveFreePages(int kilobytes)
{
    sql(QStringLiteral("CREATE TABLE Filler(x BLOB); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n "
                       "WHERE i < %1) INSERT INTO Filler SELECT randomblob(1000) FROM n; DROP TABLE Filler;")
            .arg(kilobytes));
}

// A client of one of the dashboard's per-user servers, by its base name.
class Peer : public CommandPeer
{
public:
    explicit Peer(const char *baseName) : CommandPeer(QTalvexApplication::perUserServerName(QLatin1String(baseName))) {}
};

// main()'s set-up of a first instance, without the event loop; false (and
// why, on standard error) when it could not be done.
inline bool setUpFirstInstance()
{
    QmlWindowApplication &a = app();
    a.setupInstance();
    if (a.secondInstance()) {
        std::fprintf(stderr, "Another dashboard of this user answers in the test's folders\n");
        return false;
    }
    MessageDialog::setAutoAnswer(true);
    GSManager::setGhostscriptFolder(binary(QStringLiteral("dashboard/ghostscript/")));
    if (a.setupDatabaseManager().quit) {
        std::fprintf(stderr, "The database set-up asked to quit\n");
        return false;
    }
    // Two machines on this host (the dashboard never reaches them here).
    sql(QStringLiteral("INSERT INTO Machines(Name, Type, IPAddress, PrintingType, SortID) VALUES "
                       "('Workshop Quorvi', 5, '127.0.0.1', 0, 1), ('Studio Brix', 9, '127.0.0.1', 0, 2);"));
    // The first one was chosen in an earlier run.
    Config::inst().setMachineId(sql(QStringLiteral("SELECT MIN(ID) FROM Machines")).toInt());
    a.setAdvancedMode(false);
    a.setupUnits();
    a.setupQML(false);
    a.setupNewJobHandler();
    a.setupPrinting();
    a.setupPrintDataServer();
    a.setupLocalServer();
    a.setupProcessDataServer();
    return a.windows() && a.windows()->rootItem();
}

// As run below; `beforeSetUp` runs once the application object exists,
// before the first instance is set up (the program settings it reads then).
inline int run(int argc, char **argv, const std::function<void()> &beforeSetUp);

inline int run(int argc, char **argv)
{
    return run(argc, argv, {});
}

inline int run(int argc, char **argv, const std::function<void()> &beforeSetUp)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("QT_QUICK_BACKEND", "software", 0);
    TestEnvironment::isolate();
    ZGlobal::registerQmlTypes();
    ZGlobal::registerMetaTypes();
    ZGlobal::installThriftOutputFunction();
    ZGlobal::installLibraryHooks();
    int result = 1;
    {
        QmlWindowApplication application(argc, argv);
        QGuiApplication::setQuitOnLastWindowClosed(false);
        ::testing::InitGoogleMock(&argc, argv);
        ::testing::UnitTest::GetInstance()->listeners().Append(new FailureRecap);
        if (beforeSetUp)
            beforeSetUp();
        if (setUpFirstInstance())
            result = RUN_ALL_TESTS();
        application.deconstruct();
        application.closeJobManager();
    }
    return result;
}

} // namespace DashboardAppTest
