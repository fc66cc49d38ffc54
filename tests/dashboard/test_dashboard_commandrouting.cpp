// The dashboard's command routing in the application object, over the real
// per-user sockets: commands of clients that leave at once, each acted on
// exactly once; the tray menu after the window was shown by a command; a
// request to open the job manager once the run has ended.
#include "tests/dashboard/dashboardapptestsupport.h"
#include "tests/dashboard/standinjobmanager.h"

#include "common/machine-control/machinelist/machines.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/networking/socket.h"
#include "tests/support/serverhammer.h"

#include <QAction>
#include <QEventLoop>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <sys/socket.h>
#include <thread>

using namespace DashboardAppTest;

namespace {

QByteArray socketPath(const char *baseName)
{
    return QFile::encodeName(
        LocalSocketPath::fullPath(QTalvexApplication::perUserServerName(QLatin1String(baseName))));
}

} // namespace

// Forty clients on the single-instance name, one after the other, each
// sending one whole command (22, bring the job manager to the front) and
// closing at once, as a program that hands a request over and leaves does;
// the dashboard takes the first ones in and is then busy for a moment while
// the others come and go. Each command reaches the job manager's link once
// as its command 22: the answer to one client, told to every client of the
// name, reached others that had already left, and the dashboard threw away,
// unread, the commands they had sent. A client that comes afterwards is
// served.
TEST(DashboardCommandRouting, CommandsOfClientsThatLeaveAtOnceAreEachTakenOnce)
{
    Peer jobManager("TalvexDriver");
    ASSERT_TRUE(jobManager.isConnected());
    const QByteArray path = socketPath("TalvexDashboardService");
    const QByteArray command = Socket::buildFrame(QStringLiteral("22"), Socket::serializeArguments({QVariant(0)}));
    // Fewer than the connections the name's queue holds while it is not
    // served.
    constexpr int kClients = 40;
    int sent = 0;
    std::thread clients([&] {
        for (int i = 0; i < kClients; ++i) {
            const int fd = ServerHammer::connectTo(path);
            if (fd < 0)
                continue;
            if (::send(fd, command.constData(), size_t(command.size()), MSG_NOSIGNAL) == command.size())
                ++sent;
            ::close(fd);
        }
    });
    QCoreApplication::processEvents();
    // Busy (reading a job, say) while the others come and go.
    QThread::msleep(20);
    clients.join();
    ASSERT_EQ(sent, kClients);
    // Then the dashboard's event loop turns as it does in the program, taking
    // each event as it comes, until every command has reached the link or the
    // bound has passed.
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (jobManager.count(22) >= kClients)
            loop.quit();
    });
    look.start(5);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(jobManager.count(22), kClients) << "commands taken";

    // One more, from a client that stays for its answer: every command before
    // it was taken (the burst's clients have all gone) and none twice.
    Peer last("TalvexDashboardService");
    ASSERT_TRUE(last.isConnected());
    const int before = jobManager.count(22);
    last.send(22, {0});
    ASSERT_EVENTUALLY(jobManager.count(22) > before, 10000);
    ASSERT_EVENTUALLY(last.count(28) >= 1, 10000);
    EXPECT_EQ(jobManager.count(22), kClients + 1);
}

// The window shown by a second dashboard's request (and by its bring to
// front) while hidden from the tray: the tray offers to hide it, not to show
// it again.
TEST(DashboardCommandRouting, TrayMenuFollowsTheWindowShownByASecondDashboard)
{
    DashboardWindows &w = windows();
    for (int code : {25, 23}) {
        SCOPED_TRACE(code);
        w.hideAction()->trigger();
        ASSERT_FALSE(w.windowIsVisible());
        ASSERT_TRUE(w.showAction()->isVisible());
        Peer second("TalvexDashboardService");
        ASSERT_TRUE(second.isConnected());
        second.send(code, {0});
        ASSERT_EVENTUALLY(w.windowIsVisible(), 10000);
        EXPECT_TRUE(w.hideAction()->isVisible());
        EXPECT_FALSE(w.showAction()->isVisible());
    }
}

// The operator opens the job manager from the tray menu, and its program
// cannot be started: its file is missing (a broken install), or it cannot be
// run. Before, this was only logged and the click seemed to do nothing; the
// operator is now told, with the program and the reason.
TEST(DashboardCommandRouting, AJobManagerThatCannotBeStartedIsToldToTheOperator)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("TalvexJobManager"));
    const QString unrunnable = dir.filePath(QStringLiteral("not-a-program"));
    {
        QFile file(unrunnable);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexit 0\n");
        file.close();
        ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    }
    const auto programAsBefore = qScopeGuard([] { QmlWindowApplication::setJobManagerProgram(QString()); });
    for (const QString &program : {missing, unrunnable}) {
        SCOPED_TRACE(program.toStdString());
        QmlWindowApplication::setJobManagerProgram(program);
        LogCapture log;
        windows().openJobManagerAction()->trigger();
        ASSERT_EVENTUALLY(log.contains(QStringLiteral("Message answered automatically:")), 10000)
            << "the operator is not told";
        const QString told = log.lines().filter(QStringLiteral("Message answered automatically:")).join('\n');
        EXPECT_TRUE(told.contains(QStringLiteral("The Job Manager could not be started."))) << told.toStdString();
        EXPECT_TRUE(told.contains(program)) << told.toStdString();
    }
}

// The job manager removes a machine listed above the one chosen in the
// dashboard and tells of it (its command 19): the dashboard reads its list
// again and keeps that machine chosen, the one its incoming jobs print on,
// not the machine that moved up into its place.
TEST(DashboardCommandRouting, TheChosenMachineStaysChosenWhenTheJobManagerRemovesOneAboveIt)
{
    Machines &machines = Machines::inst();
    sql(QStringLiteral("INSERT INTO Machines(Name, Type, IPAddress, PrintingType, SortID) VALUES "
                       "('Garage Brix', 9, '127.0.0.1', 0, 3);"));
    const int first = sql(QStringLiteral("SELECT MIN(ID) FROM Machines")).toInt();
    const int chosen = sql(QStringLiteral("SELECT ID FROM Machines WHERE Name = 'Studio Brix'")).toInt();
    const int last = sql(QStringLiteral("SELECT ID FROM Machines WHERE Name = 'Garage Brix'")).toInt();
    Peer jobManager("TalvexDriver");
    ASSERT_TRUE(jobManager.isConnected());
    jobManager.send(19);
    ASSERT_EVENTUALLY(machines.indexOfItemWithId(last) >= 0, 10000) << "the list was not read again";
    machines.setCurrentIndex(machines.indexOfItemWithId(chosen), true, false);
    ASSERT_EQ(machines.currentId(), chosen);

    sql(QStringLiteral("DELETE FROM Machines WHERE ID = %1").arg(first));
    jobManager.send(19);
    ASSERT_EVENTUALLY(machines.indexOfItemWithId(first) < 0, 10000) << "the list was not read again";
    EXPECT_EQ(machines.currentId(), chosen) << "now chosen: " << machines.currentId() << " (the last is " << last << ")";
}

// A second dashboard's request to open the job manager that arrives once
// the run has ended (the event loop left, the job manager closed, as main()
// ends a run) starts no job manager: it would come up to a dashboard that is
// going away.
TEST(DashboardCommandRouting, NoJobManagerIsStartedOnceTheRunHasEnded)
{
    StandIn standIn;
    Peer second("TalvexDashboardService");
    ASSERT_TRUE(second.isConnected());
    QTimer::singleShot(0, &app(), [] { app().quitProgram(); });
    ASSERT_EQ(app().exec(), 0);
    app().markRunEnded();
    ASSERT_TRUE(app().closeJobManager());
    LogCapture log;
    second.send(24, {QStringList{QStringLiteral("--start")}});
    // What the ending dashboard still handles (it turns its event loop while
    // the job manager ends, and delivers what was posted as it goes).
    ASSERT_EVENTUALLY(log.contains(QStringLiteral("Opening the job manager:"))
                          || log.contains(QStringLiteral("the job manager is not opened")),
                      10000);
    EXPECT_FALSE(standIn.running());
    EXPECT_FALSE(app().jobManagerOpened());
    EXPECT_EQ(second.count(26), 0);
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
