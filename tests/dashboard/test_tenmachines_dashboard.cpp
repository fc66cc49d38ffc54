// Ten machines of a shop printed to at once by the real dashboard program,
// each a TCP listener of the test on a loopback address of its own at the
// machines' port: LPD machines and raw ones, steady, slow, one resetting a
// print in the middle of its data file, one away and then back, two
// stalling a large print while the operator asks for more, moves the one
// machine to another address and removes the other, and switches the
// current machine between the bursts, while jobs come in by lp through a
// private CUPS scheduler. What each listener took is decoded and held
// against the prints asked for it, the machines' histories in the job
// database and what the operator was told.
#include "tests/dashboard/dashboardprogram.h"
#include "tests/dashboard/lpjobs.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/loopbacklistener.h"
#include "tests/support/shopmachine.h"

#include <QRegularExpression>
#include <QTransform>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using DashboardProgram::sql;

// How a machine of the shop takes its connections.
enum class Manner {
    Take,       // every print, as it comes
    Slow,       // every print, a small piece at a time
    ResetFirst, // resets its first connection in the middle of the data, takes the rest
    StallFirst, // reads nothing of its first print's data until let go, then takes it; takes the rest
};

// A machine at the port 515 of one loopback address. Each connection is
// served on a thread of its own, so a stalled one neither hides nor holds
// up those that come after it; the prints taken whole are kept in the order
// they ended.
class TenMachine
{
public:
    TenMachine(const char *address, bool lpd, Manner manner)
        : m_address(address), m_lpd(lpd), m_manner(manner)
    {
    }
    ~TenMachine()
    {
        letGo();
        goAway();
        for (std::thread &t : m_served)
            t.join();
    }
    bool comeBack()
    {
        std::uint16_t port = 515;
        // A small window: a stalled print keeps its sender waiting.
        m_fd = listenOnLoopbackAddress(m_address, &port, 16, m_manner == Manner::StallFirst ? 65536 : 0);
        if (m_fd < 0)
            return false;
        m_accepting = std::thread([this] {
            for (int c; (c = acceptConnection(m_fd)) >= 0;) {
                const int index = m_connections++;
                std::lock_guard<std::mutex> lock(m_lock);
                m_served.emplace_back([this, c, index] { serve(c, index); });
            }
        });
        return true;
    }
    // Listens no more (switched off); the prints taken stay.
    void goAway()
    {
        if (m_fd >= 0)
            ::shutdown(m_fd, SHUT_RDWR);
        if (m_accepting.joinable())
            m_accepting.join();
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    void letGo()
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_held = false;
        }
        m_wake.notify_all();
    }
    // The stalled print is being held: its data began to come.
    bool stalling() const { return m_stalling; }
    int connections() const { return m_connections; }
    std::vector<std::string> taken()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_taken;
    }
    const char *address() const { return m_address; }

private:
    static void ack(int c) { (void)!::write(c, "", 1); }
    // Reads a third of the data (1 KiB at most) and resets the connection,
    // as a machine that loses its network does.
    static void resetInData(int c, size_t size)
    {
        std::string part;
        (void)ShopMachine::readExactly(c, part, std::min<size_t>(size / 3, 1024));
        const linger reset{1, 0};
        ::setsockopt(c, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        ::close(c);
    }
    void stall()
    {
        m_stalling = true;
        std::unique_lock<std::mutex> lock(m_lock);
        m_wake.wait_for(lock, std::chrono::seconds(60), [this] { return !m_held; });
    }
    // The `size` bytes of the data, as the manner reads them; false when the
    // connection ended before all of them came.
    bool readData(int c, int index, std::string &data, size_t size)
    {
        if (index == 0 && m_manner == Manner::StallFirst)
            stall();
        const size_t step = m_manner == Manner::Slow ? 1024 : 65536;
        for (size_t left = size; left > 0;) {
            const size_t n = std::min(step, left);
            if (!ShopMachine::readExactly(c, data, n))
                return false;
            left -= n;
            if (m_manner == Manner::Slow)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    void serve(int c, int index)
    {
        std::string data;
        bool whole = false;
        if (m_lpd) {
            std::string line, control;
            bool ok = ShopMachine::readLine(c, line) && line.rfind("\x02", 0) == 0;
            if (ok)
                ack(c);
            ok = ok && ShopMachine::readLine(c, line) && line.rfind("\x02", 0) == 0;
            const size_t controlSize = ok ? std::stoul(line.substr(1)) : 0;
            if (ok)
                ack(c);
            ok = ok && ShopMachine::readExactly(c, control, controlSize + 1);
            if (ok)
                ack(c);
            ok = ok && ShopMachine::readLine(c, line) && line.rfind("\x03", 0) == 0;
            const size_t dataSize = ok ? std::stoul(line.substr(1)) : 0;
            if (ok)
                ack(c);
            if (ok && index == 0 && m_manner == Manner::ResetFirst) {
                resetInData(c, dataSize);
                return;
            }
            ok = ok && readData(c, index, data, dataSize);
            if (ok)
                ack(c);
            whole = ok;
            std::string rest;
            while (ShopMachine::readExactly(c, rest, 1))
                rest.clear();
        } else {
            if (index == 0 && m_manner == Manner::ResetFirst) {
                resetInData(c, 3 * 1024);
                return;
            }
            // Raw: whole once the sender ends the connection in order (not
            // by a reset, nor by falling silent).
            (void)readData(c, index, data, size_t(-1) >> 1);
            char b;
            whole = !data.empty() && ::recv(c, &b, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
        }
        ::close(c);
        if (whole) {
            std::lock_guard<std::mutex> lock(m_lock);
            m_taken.push_back(std::move(data));
        }
    }

    const char *m_address;
    bool m_lpd;
    Manner m_manner;
    int m_fd = -1;
    std::atomic<int> m_connections{0};
    std::atomic<bool> m_stalling{false};
    bool m_held = true;
    std::thread m_accepting;
    std::vector<std::thread> m_served;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::vector<std::string> m_taken;
};

// The job name of a print file a machine took, decoded, or "(cut short)"
// for one without its end; a ready file of the test by its own name.
QString nameOf(const std::string &data, const std::map<QString, QByteArray> &files, QStringList *problems)
{
    for (const auto &[name, bytes] : files)
        if (data == bytes.toStdString())
            return name;
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(data));
    const QStringList line = d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL JOB NAME=")));
    const QString name = line.isEmpty() ? QStringLiteral("(no name)") : line.front().mid(14);
    if (!d.problems.isEmpty() || d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL EOJ"))).size() != 1
        || d.strokes.empty())
        *problems << name + QStringLiteral(": ") + d.problems.join(QStringLiteral("; "));
    return name;
}

// The texts of the error message boxes in the dashboard's log.
QStringList errorsTold(const QByteArray &log)
{
    QStringList told;
    const QRegularExpression box(QStringLiteral("Error message recieved:(.*?)(?=\n\\(|\nMessage answered|$)"),
                                 QRegularExpression::DotMatchesEverythingOption);
    for (auto it = box.globalMatch(QString::fromLocal8Bit(log)); it.hasNext();)
        told << it.next().captured(1).simplified();
    return told;
}

class TenMachines : public LpJobs::LpJobsTest
{
protected:
    TenMachines() : LpJobsTest(QStringLiteral("tenmachines"), QStringLiteral("TenShop")) {}
};

// The ten addresses of this test.
const char *const kAddress[] = {"127.0.0.169", "127.0.0.170", "127.0.0.175", "127.0.0.176", "127.0.0.190",
                                "127.0.0.211", "127.0.0.212", "127.0.0.219", "127.0.0.220", "127.0.0.221"};

} // namespace

// Seven machines get a burst of prints each, four rounds of one print each,
// the current machine switched between the rounds: an LPD and a raw machine
// that take everything, a slow raw one and a slow LPD one, an LPD machine
// that resets its first print in the middle of the data file, a raw one that
// is away for the first two rounds and back for the last two, and another
// LPD one. Meanwhile two machines stall a large ready print each, with
// prints waiting behind it: the one is moved to the tenth address, the other
// removed from the machine list, both saved and told to the dashboard as the
// job manager does while their large prints still stall. Every machine
// takes exactly its own prints, whole, once, in the order asked, the steady
// ones all of theirs while the stalled prints still hold; nothing reaches
// the old address after the move, the moved machine's waiting prints go to
// its new one, the removed machine's are told not sent. Every print is
// either taken and in its machine's history once, never told, or taken
// nowhere, in no history and told once by its name; the jobs that came in by
// lp are stored once each.
TEST_F(TenMachines, EachMachineTakesItsOwnPrintsWholeOnceInOrderWhileOthersFailMoveOrGo)
{
    constexpr int kMoved = 7, kRemoved = 8, kNewAddress = 9, kAway = 4;
    const bool lpd[] = {true, false, false, true, false, true, true, false, true, false};
    const Manner manner[] = {Manner::Take, Manner::Take,       Manner::Slow,       Manner::ResetFirst, Manner::Take,
                             Manner::Slow, Manner::Take,       Manner::StallFirst, Manner::StallFirst, Manner::Take};
    std::vector<std::unique_ptr<TenMachine>> listener;
    for (int m = 0; m < 10; ++m) {
        listener.push_back(std::make_unique<TenMachine>(kAddress[m], lpd[m], manner[m]));
        if (m != kAway && !listener.back()->comeBack())
            GTEST_SKIP() << "cannot listen on " << kAddress[m] << " at the machines' port 515";
    }
    std::vector<int> machine;
    for (int m = 0; m < 9; ++m) {
        const QString name = QStringLiteral("Ten shop %1").arg(m);
        // LPD machines of an older series, raw ones small galvos.
        machine.push_back(lpd[m] ? DashboardProgram::addMachine(name, 2, QString::fromLatin1(kAddress[m]))
                                 : DashboardProgram::addGalvo(QString::fromLatin1(kAddress[m])));
        ASSERT_GT(machine.back(), 0);
        if (!lpd[m])
            sql(QStringLiteral("UPDATE Machines SET Name = '%1' WHERE ID = %2").arg(name).arg(machine.back()));
    }
    DashboardProgram::JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(19);

    // What each machine was asked for, in order; the ready files by name.
    std::vector<QStringList> asked(10);
    std::map<QString, QByteArray> files;
    std::map<QString, int> jobIds;
    const auto store = [&](const QString &name, int index) {
        const int id = DashboardProgram::storeGalvoJob(name, 4, QPointF(0.25 + 0.25 * (index % 10), 0.5 + 0.5 * (index / 10)));
        jobIds[name] = id;
        return id;
    };
    const auto askPrint = [&](int m, const QString &name) {
        asked[size_t(m)] << name;
        jm.send(8, {jobIds.at(name), machine[size_t(m)], QVariant::fromValue(QTransform())});
    };
    // A job's print asked for is read at once: the link's answer 12 names it.
    const auto readAlready = [&](const QString &name) {
        for (const QVariantList &read : jm.all(12))
            if (!read.isEmpty() && read.first().toInt() == jobIds.at(name))
                return true;
        return false;
    };
    constexpr int kRounds = 4;
    constexpr int kSteady = 7;
    for (int r = 0; r < kRounds; ++r)
        for (int m = 0; m < kSteady; ++m)
            ASSERT_GT(store(QStringLiteral("Ten m%1 r%2").arg(m).arg(r), r * kSteady + m), 0);
    for (const int m : {kMoved, kRemoved})
        for (int i = 1; i <= 3; ++i)
            ASSERT_GT(store(QStringLiteral("Ten m%1 waits %2").arg(m).arg(i), 30 + i), 0);

    // The two large ready prints stall at their machines.
    for (const int m : {kMoved, kRemoved}) {
        const QString name = QStringLiteral("big%1").arg(m);
        QByteArray bytes = "@PJL JOB NAME=\"" + name.toLatin1() + "\"\n";
        while (bytes.size() < 6 * 1024 * 1024)
            bytes += name.toLatin1() + ' ' + QByteArray::number(bytes.size()) + '\n';
        files[name] = bytes;
        asked[size_t(m)] << name;
        jm.send(10, {machine[size_t(m)], writeFile(name + QStringLiteral(".prn"), bytes)});
    }
    ASSERT_EVENTUALLY(listener[kMoved]->stalling() && listener[kRemoved]->stalling(), 60000)
        << output().right(4000).toStdString();
    for (const int m : {kMoved, kRemoved})
        for (int i = 1; i <= 2; ++i)
            askPrint(m, QStringLiteral("Ten m%1 waits %2").arg(m).arg(i));

    // Jobs coming in by lp meanwhile.
    QStringList lpTitles;
    const auto lpJob = [&](int n) {
        const QByteArray title = "Ten came in " + QByteArray::number(n);
        lpTitles << QString::fromLatin1(title);
        const int job = lp({writeFile(QStringLiteral("in%1.ps").arg(n), LpJobs::pagesOfLines({1 + n % 3}, title))});
        EXPECT_GT(job, 0) << lastLp.toStdString();
    };

    for (int r = 0; r < kRounds; ++r) {
        // The operator picks another machine in the list between the rounds.
        jm.send(6, {r % 2});
        lpJob(r);
        for (int m = 0; m < kSteady; ++m)
            askPrint(m, QStringLiteral("Ten m%1 r%2").arg(m).arg(r));
        if (r == 1) {
            // Both prints to the machine that is away are told before it
            // comes back.
            ASSERT_EVENTUALLY(errorsTold(output()).filter(QStringLiteral("\"Ten m%1 r1\"").arg(kAway)).size() == 1, 120000)
                << output().right(4000).toStdString();
            ASSERT_TRUE(listener[kAway]->comeBack());
            // The job manager saves the one stalled machine's new address
            // and removes the other, and tells the dashboard; a print asked
            // for the moved machine after that.
            sql(QStringLiteral("UPDATE Machines SET IPAddress = '%1' WHERE ID = %2")
                    .arg(QString::fromLatin1(kAddress[kNewAddress]))
                    .arg(machine[kMoved]));
            sql(QStringLiteral("DELETE FROM Machines WHERE ID = %1").arg(machine[kRemoved]));
            jm.send(19);
            askPrint(kMoved, QStringLiteral("Ten m%1 waits 3").arg(kMoved));
            ASSERT_EVENTUALLY(readAlready(QStringLiteral("Ten m%1 waits 3").arg(kMoved)), 60000);
        }
    }

    // The steady machines take all of theirs while the two large prints
    // still stall.
    const auto takenNames = [&](int m, QStringList *problems) {
        QStringList names;
        for (const std::string &data : listener[size_t(m)]->taken())
            names << nameOf(data, files, problems);
        return names;
    };
    QStringList problems;
    for (const int m : {0, 1, 2, 5, 6})
        ASSERT_EVENTUALLY(takenNames(m, &problems).size() >= kRounds, 120000)
            << kAddress[m] << ": " << takenNames(m, &problems).join(", ").toStdString() << "\n"
            << output().right(4000).toStdString();
    EXPECT_TRUE(listener[kMoved]->stalling() && listener[kRemoved]->stalling());
    EXPECT_TRUE(listener[kMoved]->taken().empty() && listener[kRemoved]->taken().empty())
        << "a stalled print ended before the others had theirs";
    listener[kMoved]->letGo();
    listener[kRemoved]->letGo();

    // Every print has ended: the queue is empty, the lp jobs are stored.
    ASSERT_EVENTUALLY(jm.printQueueCount() == 0 && takenNames(kNewAddress, &problems).size() >= 3, 180000)
        << output().right(6000).toStdString();
    for (const QString &title : qAsConst(lpTitles))
        ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM OddStored WHERE Name = '%1'").arg(title)).toInt() >= 1,
                          120000)
            << title.toStdString();
    QTest::qWait(2000); // a print arriving late or twice would come now

    // The moved machine's waiting prints went to its new address, in order.
    asked[kNewAddress] = asked[kMoved].mid(1);
    asked[kMoved] = asked[kMoved].mid(0, 1);
    problems.clear();
    std::vector<QStringList> took(10);
    for (int m = 0; m < 10; ++m)
        took[size_t(m)] = takenNames(m, &problems);
    for (int m = 0; m < 10; ++m)
        std::cout << "[figures] " << kAddress[m] << ": " << listener[size_t(m)]->connections() << " connections, took "
                  << took[size_t(m)].join(", ").toStdString() << std::endl;
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    EXPECT_EQ(listener[kMoved]->connections(), 1) << "a print went to the machine's old address after the move";
    const QStringList told = errorsTold(output());
    const auto historyOf = [&](int m) {
        return sql(QStringLiteral("SELECT IFNULL(JobHistory, '') FROM Machines WHERE ID = %1").arg(machine[size_t(m)]));
    };
    // Which prints may fail: those to a machine that resets or is away, and
    // the removed machine's waiting ones.
    const std::set<QString> mustFail = {QStringLiteral("Ten m3 r0"), QStringLiteral("Ten m4 r0"),
                                        QStringLiteral("Ten m4 r1"), QStringLiteral("Ten m8 waits 1"),
                                        QStringLiteral("Ten m8 waits 2")};
    for (int m = 0; m < 10; ++m) {
        SCOPED_TRACE(kAddress[m]);
        QStringList expected;
        for (const QString &name : qAsConst(asked[size_t(m)]))
            if (!mustFail.count(name))
                expected << name;
        EXPECT_EQ(took[size_t(m)], expected) << "taken: " << took[size_t(m)].join(", ").toStdString();
        const int owner = m == kNewAddress ? kMoved : m;
        const QString history = owner == kRemoved ? QString() : historyOf(owner);
        for (const QString &name : qAsConst(asked[size_t(m)])) {
            SCOPED_TRACE(name.toStdString());
            if (files.count(name))
                continue;
            const int tellings = told.filter(QStringLiteral("\"%1\"").arg(name)).size();
            if (mustFail.count(name)) {
                EXPECT_EQ(tellings, 1) << told.join('\n').toStdString();
                EXPECT_EQ(sql(QStringLiteral("SELECT IFNULL(SettingsHistory, '') FROM Jobs WHERE ID = %1").arg(jobIds.at(name))),
                          QString())
                    << "recorded as printed";
            } else {
                EXPECT_EQ(tellings, 0) << told.join('\n').toStdString();
            }
            if (owner != kRemoved)
                EXPECT_EQ(history.count(QStringLiteral("\"%1\"").arg(name)), mustFail.count(name) ? 0 : 1)
                    << history.toStdString();
        }
    }
    // No print of one machine reached another.
    for (int m = 0; m < 10; ++m)
        for (const QString &name : qAsConst(took[size_t(m)]))
            EXPECT_TRUE(asked[size_t(m)].contains(name)) << name.toStdString() << " at " << kAddress[m];
    for (const QString &title : qAsConst(lpTitles))
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM OddStored WHERE Name = '%1'").arg(title)).toInt(), 1)
            << title.toStdString();
    EXPECT_EQ(dashboard.state(), QProcess::Running);
}

namespace {

// The left edge of a decoded print's strokes, in inches (two places): the
// page of a job, each page's rectangle standing further right.
QString strokeLeft(const PrintFileDecoder::Decoded &d)
{
    double left = 1e9;
    for (const QPolygonF &stroke : d.strokes)
        left = std::min(left, stroke.boundingRect().left());
    return QString::number(left, 'f', 2);
}

// A galvo job of `pages` pages, a rectangle on each, each page its own
// print file.
int storePagesJob(const QString &name, int pages)
{
    QString svgPages, processPages;
    for (int p = 0; p < pages; ++p) {
        svgPages += QStringLiteral("<page x=\"0\" y=\"0\"><rect id=\"p%1\" x=\"%2\" y=\"48\" width=\"48\" height=\"24\" "
                                   "fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/></page>")
                        .arg(p)
                        .arg(24 + 24 * p);
        processPages += QStringLiteral("<processPage page=\"%1\"><object id=\"p%1\"/></processPage>").arg(p);
    }
    return DashboardProgram::storeGalvoJob(
        name, 4,
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"384\" height=\"384\" viewBox=\"0 0 384 "
                       "384\"><pageSet>%1</pageSet></svg>")
            .arg(svgPages),
        QStringLiteral("<list><process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\"><objects>%1"
                       "</objects></process></list>")
            .arg(processPages));
}

} // namespace

// A print of three pages (each page a print file of its own, sent one after
// the other) to each of two LPD machines whose first page they hold without
// an answer: the one machine is moved to another address, the other removed
// from the machine list, saved and told to the dashboard as the job manager
// does, and only then do they answer. No page goes to the old address after
// the move: the moved machine gets its other pages at its new address, in
// order; the removed machine gets no further page, and the operator is told
// that its first page reached it and the rest did not. Neither print is
// recorded printed whole where it was not.
TEST_F(TenMachines, PagesAfterTheMachineMovedOrWentAreNotSentToItsOldAddress)
{
    constexpr int kMoved = 7, kRemoved = 8, kNewAddress = 9;
    std::map<int, std::unique_ptr<TenMachine>> listener;
    for (const int m : {kMoved, kRemoved, kNewAddress}) {
        listener[m] = std::make_unique<TenMachine>(kAddress[m], true, m == kNewAddress ? Manner::Take : Manner::StallFirst);
        if (!listener[m]->comeBack())
            GTEST_SKIP() << "cannot listen on " << kAddress[m] << " at the machines' port 515";
    }
    std::map<int, int> machine;
    std::map<int, int> job;
    for (const int m : {kMoved, kRemoved}) {
        machine[m] = DashboardProgram::addMachine(QStringLiteral("Paged %1").arg(m), 2, QString::fromLatin1(kAddress[m]));
        job[m] = storePagesJob(QStringLiteral("Pages m%1").arg(m), 3);
        ASSERT_GT(machine[m], 0);
        ASSERT_GT(job[m], 0);
    }
    DashboardProgram::JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(19);
    for (const int m : {kMoved, kRemoved})
        jm.send(8, {job[m], machine[m], QVariant::fromValue(QTransform())});
    ASSERT_EVENTUALLY(listener[kMoved]->stalling() && listener[kRemoved]->stalling(), 60000)
        << output().right(4000).toStdString();
    sql(QStringLiteral("UPDATE Machines SET IPAddress = '%1' WHERE ID = %2")
            .arg(QString::fromLatin1(kAddress[kNewAddress]))
            .arg(machine[kMoved]));
    sql(QStringLiteral("DELETE FROM Machines WHERE ID = %1").arg(machine[kRemoved]));
    jm.send(19);
    // A print asked after the list was read again, read at once (answered
    // 12 with its job): the move is taken by then.
    const int after = storePagesJob(QStringLiteral("Pages after"), 1);
    jm.send(8, {after, machine[kMoved], QVariant::fromValue(QTransform())});
    ASSERT_EVENTUALLY(jm.last(12) && !jm.last(12)->isEmpty() && jm.last(12)->first().toInt() == after, 60000)
        << output().right(4000).toStdString();
    listener[kMoved]->letGo();
    listener[kRemoved]->letGo();
    ASSERT_EVENTUALLY(jm.printQueueCount() == 0, 120000) << output().right(6000).toStdString();
    QTest::qWait(2000); // a page arriving late would come now

    std::map<int, QStringList> took;
    QStringList problems;
    for (const int m : {kMoved, kRemoved, kNewAddress})
        for (const std::string &data : listener[m]->taken()) {
            const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(data));
            took[m] << QStringLiteral("%1+%2").arg(nameOf(data, {}, &problems)).arg(strokeLeft(d));
        }
    for (const auto &[m, names] : took)
        std::cout << "[figures] " << kAddress[m] << ": " << listener[m]->connections() << " connections, took "
                  << names.join(", ").toStdString() << std::endl;
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    EXPECT_EQ(listener[kMoved]->connections(), 1) << "a page went to the machine's old address after the move";
    EXPECT_EQ(listener[kRemoved]->connections(), 1) << "a page went to the machine after it was removed";
    // Its first page at the old address, the other two and the print asked
    // after the move at the new one, in order; the removed machine's first
    // page alone.
    EXPECT_EQ(took[kMoved], QStringList{QStringLiteral("Pages m7 p1+0.25")});
    EXPECT_EQ(took[kNewAddress], (QStringList{QStringLiteral("Pages m7 p2+0.50"), QStringLiteral("Pages m7 p3+0.75"),
                                              QStringLiteral("Pages after+0.25")}));
    EXPECT_EQ(took[kRemoved], QStringList{QStringLiteral("Pages m8 p1+0.25")});
    EXPECT_TRUE(sql(QStringLiteral("SELECT IFNULL(JobHistory, '') FROM Machines WHERE ID = %1").arg(machine[kMoved]))
                    .contains(QStringLiteral("\"Pages m7\"")));
    const QStringList told = errorsTold(output());
    const QStringList ofRemoved = told.filter(QStringLiteral("\"Pages m%1\"").arg(kRemoved));
    ASSERT_EQ(ofRemoved.size(), 1) << told.join('\n').toStdString();
    // Its first page reached it: the print is not told as not sent.
    EXPECT_TRUE(ofRemoved.front().contains(QStringLiteral("page 1 of 3 reached the machine, the rest did not")))
        << ofRemoved.front().toStdString();
    EXPECT_EQ(told.filter(QStringLiteral("\"Pages m%1\"").arg(kMoved)).size(), 0) << told.join('\n').toStdString();
    EXPECT_EQ(sql(QStringLiteral("SELECT IFNULL(SettingsHistory, '') FROM Jobs WHERE ID = %1").arg(job[kRemoved])),
              QString())
        << "recorded as printed";
}

// A print of three pages whose first page an LPD machine holds without an
// answer while the machine is moved to another address; the pages left are
// handed on there and wait behind another machine's large print that it
// holds. Before their turn the machine is removed from the machine list, or
// changed to another model (saved and told to the dashboard as the job
// manager does), or nothing listens at the new address; or it is moved once
// more as they wait there, and removed while they wait at the third
// address. The first page is
// at the old address alone, no page of the print reaches the new one, the
// print is not recorded as printed, and the operator is told once that its
// first page reached the machine and the rest did not (never that the print
// was not sent, which would have it printed whole again).
TEST_F(TenMachines, PagesLeftRefusedAtTheMachinesNewAddressTellWhichPagesReachedIt)
{
    enum class Change { Removed, OtherModel, NobodyThere };
    struct Case {
        const char *name;
        Change change;
        const char *from, *to;
        const char *told;
        // Moved once more while its pages left wait at `to`, to where they
        // wait again (behind another large print) until the change.
        const char *then = nullptr;
    };
    const Case cases[] = {
        {"removed", Change::Removed, "127.0.133.1", "127.0.133.2",
         "was removed from the machine list while the print was being sent: page 1 of 3 reached the machine, the "
         "rest did not."},
        {"model", Change::OtherModel, "127.0.133.3", "127.0.133.4",
         "was changed to another model while the print \"Moved model\" was being sent: page 1 of 3 reached the "
         "machine, the rest did not."},
        {"gone", Change::NobodyThere, "127.0.133.5", "127.0.133.6",
         "Not all of page 2 of 3 of the print \"Moved gone\" was sent to"},
        {"twice", Change::Removed, "127.0.133.15", "127.0.133.16",
         "was removed from the machine list while the print was being sent: page 1 of 3 reached the machine, the "
         "rest did not.",
         "127.0.133.17"},
    };
    // Probes, to learn that the dashboard has read the machine list again.
    TenMachine steady("127.0.133.7", true, Manner::Take);
    if (!steady.comeBack())
        GTEST_SKIP() << "cannot listen on 127.0.133.7 at the machines' port 515";
    std::map<std::string, std::unique_ptr<TenMachine>> listener;
    for (const Case &c : cases)
        for (const char *address : {c.from, c.to, c.then})
            if (address && (address == c.from || c.change != Change::NobodyThere)) {
                listener[address] = std::make_unique<TenMachine>(address, true, Manner::StallFirst);
                if (!listener[address]->comeBack())
                    GTEST_SKIP() << "cannot listen on " << address << " at the machines' port 515";
            }
    const int probeMachine = DashboardProgram::addMachine(QStringLiteral("Probe"), 2, QStringLiteral("127.0.133.7"));
    std::map<std::string, int> moved, job;
    std::map<std::string, QByteArray> big;
    std::map<std::string, std::pair<int, std::string>> holder; // machine, the name of its large print
    for (const Case &c : cases) {
        moved[c.name] = DashboardProgram::addMachine(QStringLiteral("Moved %1").arg(c.name), 2, QString::fromLatin1(c.from));
        job[c.name] = storePagesJob(QStringLiteral("Moved %1").arg(c.name), 3);
        ASSERT_GT(moved[c.name], 0);
        ASSERT_GT(job[c.name], 0);
        if (c.change == Change::NobodyThere)
            continue;
        for (const char *address : {c.to, c.then}) {
            if (!address)
                continue;
            const std::string name = std::string("held ") + address;
            const int id = DashboardProgram::addMachine(QString::fromStdString("Holder " + name), 2,
                                                        QString::fromLatin1(address));
            ASSERT_GT(id, 0);
            holder[address] = {id, name};
            QByteArray &bytes = big[name];
            bytes = "@PJL JOB NAME=\"" + QByteArray::fromStdString(name) + "\"\n";
            while (bytes.size() < 4 * 1024 * 1024)
                bytes += QByteArray::fromStdString(name) + ' ' + QByteArray::number(bytes.size()) + '\n';
        }
    }
    DashboardProgram::JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(19);
    int probes = 0;
    const auto listRead = [&] {
        jm.send(19);
        const int probe = storePagesJob(QStringLiteral("Probe %1").arg(++probes), 1);
        jm.send(8, {probe, probeMachine, QVariant::fromValue(QTransform())});
        ASSERT_EVENTUALLY(jm.last(12) && !jm.last(12)->isEmpty() && jm.last(12)->first().toInt() == probe, 60000)
            << output().right(4000).toStdString();
    };
    // The new addresses are busy with a large print each; the moved
    // machines hold their first page.
    for (const auto &[address, held] : holder)
        jm.send(10, {held.first, writeFile(QString::fromStdString(held.second + ".prn"), big.at(held.second))});
    for (const Case &c : cases)
        jm.send(8, {job[c.name], moved[c.name], QVariant::fromValue(QTransform())});
    for (const auto &[address, machine] : listener)
        ASSERT_EVENTUALLY(machine->stalling(), 60000) << address << "\n" << output().right(4000).toStdString();
    for (const Case &c : cases)
        sql(QStringLiteral("UPDATE Machines SET IPAddress = '%1' WHERE ID = %2").arg(QString::fromLatin1(c.to)).arg(moved[c.name]));
    listRead();
    if (HasFatalFailure())
        return;
    // The first pages go; the pages left are handed on to the new addresses.
    for (const Case &c : cases)
        listener[c.from]->letGo();
    const auto handedOn = [&] { return output().count("waited: sent there"); };
    ASSERT_EVENTUALLY(handedOn() >= 4, 60000) << output().right(4000).toStdString();
    // Moved again: its pages left go on to wait at the third address.
    for (const Case &c : cases)
        if (c.then)
            sql(QStringLiteral("UPDATE Machines SET IPAddress = '%1' WHERE ID = %2")
                    .arg(QString::fromLatin1(c.then))
                    .arg(moved[c.name]));
    listRead();
    if (HasFatalFailure())
        return;
    for (const Case &c : cases)
        if (c.then)
            listener[c.to]->letGo();
    ASSERT_EVENTUALLY(handedOn() >= 5, 60000) << output().right(4000).toStdString();
    // Before their turn there the machines change.
    for (const Case &c : cases) {
        if (c.change == Change::Removed)
            sql(QStringLiteral("DELETE FROM Machines WHERE ID = %1").arg(moved[c.name]));
        else if (c.change == Change::OtherModel)
            sql(QStringLiteral("UPDATE Machines SET Type = 0 WHERE ID = %1").arg(moved[c.name]));
    }
    listRead();
    if (HasFatalFailure())
        return;
    for (const Case &c : cases)
        if (c.change != Change::NobodyThere)
            listener[c.then ? c.then : c.to]->letGo();
    ASSERT_EVENTUALLY(jm.printQueueCount() == 0 && steady.taken().size() == 3, 120000)
        << output().right(6000).toStdString();

    const QStringList told = errorsTold(output());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList problems, tookOld;
        for (const std::string &data : listener[c.from]->taken())
            tookOld << nameOf(data, {}, &problems);
        EXPECT_EQ(tookOld, QStringList{QStringLiteral("Moved %1 p1").arg(c.name)});
        if (c.change != Change::NobodyThere)
            for (const char *address : {c.to, c.then}) {
                if (!address)
                    continue;
                const std::string &name = holder.at(address).second;
                QStringList took;
                for (const std::string &data : listener[address]->taken())
                    took << nameOf(data, {{QString::fromStdString(name), big.at(name)}}, &problems);
                EXPECT_EQ(took, QStringList{QString::fromStdString(name)}) << address;
            }
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        const QStringList ofIt = told.filter(QStringLiteral("\"Moved %1\"").arg(c.name));
        ASSERT_EQ(ofIt.size(), 1) << told.join('\n').toStdString();
        EXPECT_TRUE(ofIt.front().contains(QString::fromLatin1(c.told))) << ofIt.front().toStdString();
        EXPECT_FALSE(ofIt.front().contains(QStringLiteral("was not sent."))) << ofIt.front().toStdString();
        EXPECT_EQ(sql(QStringLiteral("SELECT IFNULL(SettingsHistory, '') FROM Jobs WHERE ID = %1").arg(job[c.name])),
                  QString())
            << "recorded as printed";
        if (c.change != Change::Removed)
            EXPECT_FALSE(sql(QStringLiteral("SELECT IFNULL(JobHistory, '') FROM Machines WHERE ID = %1").arg(moved[c.name]))
                             .contains(QStringLiteral("\"Moved %1\"").arg(c.name)));
    }
    EXPECT_EQ(dashboard.state(), QProcess::Running);
}

// Three machines (two LPD, one raw) with three prints each queued, the first
// of each held by its machine without a word, when the dashboard ends: by
// logout's SIGTERM, its machines letting go as its end waits for the prints
// on their way, or killed. Started again, it gets one more print for each
// machine. Every print reached its machine whole once or not at all; the
// job database records exactly those that did (the job's print history and
// the machine's), but for those a killed run had sent and could not record,
// which the run started again names to the operator as not recorded;
// nothing of the old queue arrives after the start again, and each print of
// the run ended by SIGTERM that reached no machine is named to the operator.
TEST_F(TenMachines, PrintsQueuedForSeveralMachinesAsTheDashboardEndsAreTakenOnceAndRecordedAsTaken)
{
    const struct {
        const char *name;
        int signal;
    } rounds[] = {{"term", SIGTERM}, {"kill", SIGKILL}};
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(rounds[r].name);
        const QString round = QString::fromLatin1(rounds[r].name);
        std::vector<std::unique_ptr<TenMachine>> listener;
        std::vector<std::string> address;
        std::vector<int> machine;
        std::map<QString, int> jobIds;
        std::map<QString, int> ownerOf;
        for (int m = 0; m < 3; ++m) {
            address.push_back("127.0.133." + std::to_string(8 + 3 * r + m));
            const bool lpd = m != 1;
            listener.push_back(std::make_unique<TenMachine>(address.back().c_str(), lpd, Manner::StallFirst));
            if (!listener.back()->comeBack())
                GTEST_SKIP() << "cannot listen on " << address.back() << " at the machines' port 515";
            const QString name = QStringLiteral("End %1 %2").arg(round).arg(m);
            machine.push_back(lpd ? DashboardProgram::addMachine(name, 2, QString::fromStdString(address.back()))
                                  : DashboardProgram::addGalvo(QString::fromStdString(address.back())));
            ASSERT_GT(machine.back(), 0);
            if (!lpd)
                sql(QStringLiteral("UPDATE Machines SET Name = '%1' WHERE ID = %2").arg(name).arg(machine.back()));
        }
        const auto store = [&](const QString &name, int m, int index) {
            const int id = DashboardProgram::storeGalvoJob(name, 4, QPointF(0.25 + 0.5 * index, 0.5 + 0.5 * m));
            jobIds[name] = id;
            ownerOf[name] = m;
            return id;
        };
        const auto queuedName = [&](int m, int i) { return QStringLiteral("End %1 m%2 q%3").arg(round).arg(m).arg(i); };
        const auto afterName = [&](int m) { return QStringLiteral("End %1 m%2 after").arg(round).arg(m); };
        for (int m = 0; m < 3; ++m) {
            for (int i = 0; i < 3; ++i)
                ASSERT_GT(store(queuedName(m, i), m, i), 0);
            ASSERT_GT(store(afterName(m), m, 3), 0);
        }
        {
            DashboardProgram::JobManagerLink jm;
            ASSERT_TRUE(jm.isConnected());
            jm.send(19);
            for (int m = 0; m < 3; ++m)
                jm.send(8, {jobIds.at(queuedName(m, 0)), machine[size_t(m)], QVariant::fromValue(QTransform())});
            for (int m = 0; m < 3; ++m)
                ASSERT_EVENTUALLY(listener[size_t(m)]->stalling(), 60000) << output().right(4000).toStdString();
            for (int m = 0; m < 3; ++m)
                for (int i = 1; i < 3; ++i)
                    jm.send(8, {jobIds.at(queuedName(m, i)), machine[size_t(m)], QVariant::fromValue(QTransform())});
            // All nine read (each answered 12 with its job).
            const auto allRead = [&] {
                std::set<int> read;
                for (const QVariantList &answer : jm.all(12))
                    if (!answer.isEmpty())
                        read.insert(answer.first().toInt());
                for (int m = 0; m < 3; ++m)
                    for (int i = 0; i < 3; ++i)
                        if (!read.count(jobIds.at(queuedName(m, i))))
                            return false;
                return true;
            };
            ASSERT_EVENTUALLY(allRead(), 60000) << output().right(4000).toStdString();
        }
        const qint64 before = output().size();
        ASSERT_EQ(::kill(pid_t(pid()), rounds[r].signal), 0);
        if (rounds[r].signal == SIGTERM)
            ASSERT_EVENTUALLY(output().mid(before).contains("The program ends once the prints on their way are sent"),
                              60000)
                << output().mid(before).toStdString();
        for (auto &l : listener)
            l->letGo();
        ASSERT_TRUE(dashboard.waitForFinished(120000)) << output().mid(before).toStdString();
        const QByteArray endedRun = output();

        ASSERT_NO_FATAL_FAILURE(startDashboard());
        {
            DashboardProgram::JobManagerLink jm;
            ASSERT_TRUE(jm.isConnected());
            jm.send(19);
            for (int m = 0; m < 3; ++m)
                jm.send(8, {jobIds.at(afterName(m)), machine[size_t(m)], QVariant::fromValue(QTransform())});
            const auto tookAfter = [&](int m) {
                QStringList problems;
                for (const std::string &data : listener[size_t(m)]->taken())
                    if (nameOf(data, {}, &problems) == afterName(m))
                        return true;
                return false;
            };
            for (int m = 0; m < 3; ++m)
                ASSERT_EVENTUALLY(tookAfter(m), 120000) << output().right(4000).toStdString();
            ASSERT_EVENTUALLY(jm.printQueueCount() == 0, 60000);
        }
        QTest::qWait(2000); // a print of the old queue arriving late would come now
        const QByteArray startedRun = output().mid(endedRun.size());

        for (int m = 0; m < 3; ++m) {
            SCOPED_TRACE(address[size_t(m)]);
            QStringList problems, took;
            for (const std::string &data : listener[size_t(m)]->taken())
                took << nameOf(data, {}, &problems);
            std::cout << "[figures] " << rounds[r].name << " " << address[size_t(m)] << ": took "
                      << took.join(", ").toStdString() << std::endl;
            EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
            // Taken in the order asked, the print of the new run last.
            QStringList inOrder;
            for (int i = 0; i < 3; ++i)
                if (took.contains(queuedName(m, i)))
                    inOrder << queuedName(m, i);
            EXPECT_EQ(took, inOrder + QStringList{afterName(m)});
            const QString history =
                sql(QStringLiteral("SELECT IFNULL(JobHistory, '') FROM Machines WHERE ID = %1").arg(machine[size_t(m)]));
            for (int i = 0; i <= 3; ++i) {
                const QString name = i < 3 ? queuedName(m, i) : afterName(m);
                SCOPED_TRACE(name.toStdString());
                const int taken = int(took.count(name));
                // A killed run could not record the print its machine had
                // taken while it waited for the machine to confirm it: the
                // run started again tells the operator so, by its name.
                const bool toldNotRecorded =
                    rounds[r].signal == SIGKILL && i < 3
                    && startedRun.contains("Print Not Recorded")
                    && startedRun.contains("\"" + name.toUtf8() + "\" (End " + round.toUtf8());
                const int recorded = taken == 1 && toldNotRecorded ? 0 : taken;
                EXPECT_EQ(history.count(QStringLiteral("\"%1\"").arg(name)), recorded) << history.toStdString();
                EXPECT_EQ(sql(QStringLiteral("SELECT IFNULL(SettingsHistory, '') FROM Jobs WHERE ID = %1")
                                  .arg(jobIds.at(name)))
                              .isEmpty(),
                          recorded == 0);
                if (i < 3 && taken == 0)
                    EXPECT_TRUE(rounds[r].signal == SIGKILL || endedRun.contains("\"" + name.toUtf8() + "\""))
                        << "not named to the operator";
            }
        }
        EXPECT_EQ(dashboard.state(), QProcess::Running);
    }
}

// The job of a print of three pages whose first page an LPD machine holds
// is saved with another speed (the job manager's save of the job's
// processes), and printed again. Every page of the first print goes with
// the speed it was asked with, every page of the second with the new one;
// each print's record in the job's print history holds the processes its
// pages were made with.
TEST_F(TenMachines, PagesOfAPrintKeepTheSpeedItWasAskedWithWhileTheJobIsSavedAnew)
{
    TenMachine held("127.0.133.14", true, Manner::StallFirst);
    if (!held.comeBack())
        GTEST_SKIP() << "cannot listen on 127.0.133.14 at the machines' port 515";
    const int machine = DashboardProgram::addMachine(QStringLiteral("Saved anew"), 2, QStringLiteral("127.0.133.14"));
    const int job = storePagesJob(QStringLiteral("Saved anew"), 3);
    ASSERT_GT(machine, 0);
    ASSERT_GT(job, 0);
    DashboardProgram::JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(19);
    jm.send(8, {job, machine, QVariant::fromValue(QTransform())});
    ASSERT_EVENTUALLY(held.stalling(), 60000) << output().right(4000).toStdString();
    sql(QStringLiteral("UPDATE Settings SET ProcessSettings = REPLACE(ProcessSettings, 'vectorSpeed=\"50\"', "
                       "'vectorSpeed=\"10\"') WHERE ID = (SELECT SettingsID FROM Jobs WHERE ID = %1)")
            .arg(job));
    jm.send(8, {job, machine, QVariant::fromValue(QTransform())});
    held.letGo();
    ASSERT_EVENTUALLY(held.taken().size() >= 6 && jm.printQueueCount() == 0, 120000)
        << output().right(4000).toStdString();
    QTest::qWait(1000); // a page arriving twice would come now

    QStringList problems, pages;
    std::vector<std::set<double>> speeds;
    for (const std::string &data : held.taken()) {
        const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(data));
        pages << QStringLiteral("%1+%2").arg(nameOf(data, {}, &problems)).arg(strokeLeft(d));
        std::set<double> speed;
        for (const PrintFileDecoder::Pen &pen : d.pens)
            speed.insert(pen.speed);
        speeds.push_back(speed);
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    const QStringList onePrint{QStringLiteral("Saved anew p1+0.25"), QStringLiteral("Saved anew p2+0.50"),
                               QStringLiteral("Saved anew p3+0.75")};
    ASSERT_EQ(pages, onePrint + onePrint);
    for (size_t p = 0; p < 6; ++p) {
        SCOPED_TRACE(pages[int(p)].toStdString());
        ASSERT_EQ(speeds[p].size(), 1u);
        EXPECT_EQ(speeds[p], speeds[p < 3 ? 0 : 3]);
    }
    EXPECT_NE(speeds[0], speeds[3]) << "the second print went with the speed of the first";
    // Each print's record: the processes its pages were made with, in order.
    const QString history = sql(QStringLiteral("SELECT IFNULL(SettingsHistory, '') FROM Jobs WHERE ID = %1").arg(job));
    QStringList recorded;
    for (auto it = QRegularExpression(QStringLiteral("val2=\"(\\d+)\"")).globalMatch(history); it.hasNext();)
        recorded << sql(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID = %1").arg(it.next().captured(1)));
    ASSERT_EQ(recorded.size(), 2) << history.toStdString();
    EXPECT_TRUE(recorded[0].contains(QStringLiteral("vectorSpeed=\"50\""))) << recorded[0].toStdString();
    EXPECT_TRUE(recorded[1].contains(QStringLiteral("vectorSpeed=\"10\""))) << recorded[1].toStdString();
}
