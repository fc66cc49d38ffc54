// Machines edited between the pages of their prints, and machines that
// misbehave between pages, printed to by the real dashboard program while
// jobs come in by lp through a private CUPS scheduler. Each machine is a TCP
// listener of the test on a loopback address of its own at the machines'
// port that serves every connection (one page of a print each) on a thread
// of its own, as its manner for that connection asks; what it took is
// decoded and held against the prints asked for it, the job database's
// records of them and what the operator was told.
#include "tests/dashboard/dashboardprogram.h"
#include "tests/dashboard/lpjobs.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/loopbacklistener.h"
#include "tests/support/shopmachine.h"

#include <QRegularExpression>
#include <QTransform>

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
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

// How a machine takes one connection.
enum class Way {
    Take,      // the whole page at once, then ends the connection as the
               // sender ends it
    TakeAndGo, // as Take, an LPD machine ending the connection itself at
               // once after its answer to the data file
    Hold,      // as Take once the test lets the connection go (LPD: after the
               // data file's announcement; raw: before reading anything)
    NeverRead, // takes the connection and reads nothing, until the test ends
    Slow,      // the whole page at 200 KB/s
    TurnAway,  // ends the connection at once, unread
};

// A machine at the port 515 of one loopback address; `way` gives the manner
// of its connection `index` (from 0).
class PagedMachine
{
public:
    PagedMachine(const char *address, bool lpd, std::function<Way(int)> way)
        : m_address(address), m_lpd(lpd), m_way(std::move(way))
    {
        std::uint16_t port = 515;
        m_fd = listenOnLoopbackAddress(address, &port, 16);
        if (m_fd < 0)
            return;
        m_accepting = std::thread([this] {
            for (int c; (c = acceptConnection(m_fd)) >= 0;) {
                const int index = m_connections++;
                std::lock_guard<std::mutex> lock(m_lock);
                m_served.emplace_back([this, c, index] { serve(c, index); });
            }
        });
    }
    ~PagedMachine()
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_ending = true;
            m_permits += 1000;
        }
        m_wake.notify_all();
        if (m_fd >= 0)
            ::shutdown(m_fd, SHUT_RDWR);
        if (m_accepting.joinable())
            m_accepting.join();
        for (std::thread &t : m_served)
            t.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool listening() const { return m_fd >= 0; }
    const char *address() const { return m_address; }
    int connections() const { return m_connections; }
    // Connections that came to their hold so far (let go or not).
    int held() const { return m_held; }
    // Lets the next held connection go on.
    void letGo()
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            ++m_permits;
        }
        m_wake.notify_all();
    }
    // The pages taken whole, in the order they ended.
    std::vector<std::string> taken()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_taken;
    }

private:
    static void ack(int c) { (void)!::write(c, "", 1); }
    void hold()
    {
        ++m_held;
        std::unique_lock<std::mutex> lock(m_lock);
        m_wake.wait_for(lock, std::chrono::seconds(90), [this] { return m_permits > 0; });
        if (m_permits > 0)
            --m_permits;
    }
    void untilTheEnd(int c)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_wake.wait_for(lock, std::chrono::seconds(150), [this] { return m_ending; });
        lock.unlock();
        ::close(c);
    }
    // `size` bytes (or up to the sender's end for raw) as the way reads them.
    static bool readData(int c, Way way, std::string &data, size_t size)
    {
        const size_t step = way == Way::Slow ? 20 * 1024 : 65536;
        for (size_t left = size; left > 0;) {
            const size_t n = std::min(step, left);
            char buf[65536];
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 30000) <= 0)
                return false;
            const ssize_t r = ::read(c, buf, n);
            if (r <= 0)
                return r == 0 && size == (size_t(-1) >> 1);
            data.append(buf, size_t(r));
            left -= size_t(r);
            if (way == Way::Slow)
                std::this_thread::sleep_for(std::chrono::milliseconds(100 * r / step));
        }
        return true;
    }
    void serve(int c, int index)
    {
        const Way way = m_way(index);
        if (way == Way::TurnAway) {
            ::close(c);
            return;
        }
        if (way == Way::NeverRead) {
            untilTheEnd(c);
            return;
        }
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
            if (ok && way == Way::Hold)
                hold();
            ok = ok && readData(c, way, data, dataSize);
            if (ok)
                ack(c);
            whole = ok;
            std::string rest;
            while (way != Way::TakeAndGo && ShopMachine::readExactly(c, rest, 1))
                rest.clear();
        } else {
            if (way == Way::Hold)
                hold();
            // Whole once the sender ends the connection in order.
            whole = readData(c, way, data, size_t(-1) >> 1) && !data.empty();
        }
        ::close(c);
        if (whole) {
            std::lock_guard<std::mutex> lock(m_lock);
            m_taken.push_back(std::move(data));
        }
    }

    const char *m_address;
    bool m_lpd;
    std::function<Way(int)> m_way;
    int m_fd = -1;
    std::atomic<int> m_connections{0};
    std::atomic<int> m_held{0};
    int m_permits = 0;
    bool m_ending = false;
    std::thread m_accepting;
    std::vector<std::thread> m_served;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::vector<std::string> m_taken;
};

// A page a machine took, decoded: its job name, the left edge of its
// strokes (inches, two places) and the speeds its pens ask for, or a ready
// file of the test by its own name.
struct Page {
    QString name;
    QString left;
    std::set<double> speeds;
};
Page pageOf(const std::string &data, const std::map<QString, QByteArray> &files, QStringList *problems)
{
    for (const auto &[name, bytes] : files)
        if (data == bytes.toStdString())
            return {name, QString(), {}};
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(data));
    const QStringList line = d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL JOB NAME=")));
    Page page{line.isEmpty() ? QStringLiteral("(no name)") : line.front().mid(14), QString(), {}};
    page.name.remove(QLatin1Char('"'));
    if (!d.problems.isEmpty() || d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL EOJ"))).size() != 1
        || d.strokes.empty())
        *problems << page.name + QStringLiteral(": ") + d.problems.join(QStringLiteral("; "));
    double left = 1e9;
    for (const QPolygonF &stroke : d.strokes)
        left = std::min(left, stroke.boundingRect().left());
    page.left = QString::number(left, 'f', 2);
    for (const PrintFileDecoder::Pen &pen : d.pens)
        page.speeds.insert(pen.speed);
    return page;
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

// A galvo job of `pages` pages, a rectangle on each (page p's further right
// by p quarters of an inch), each page its own print file; its one vector
// process at the speed 50.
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

class MachineEdits : public LpJobs::LpJobsTest
{
protected:
    MachineEdits() : LpJobsTest(QStringLiteral("machineedits"), QStringLiteral("EditShop")) {}

    // Bursts of lp jobs of several pages, with copies, into the scheduler's
    // queue while the machines print: two senders of three jobs each.
    void startLpBursts()
    {
        for (int s = 0; s < 2; ++s) {
            QByteArray script;
            for (int j = 0; j < 3; ++j) {
                const int n = 3 * s + j;
                const QString title = QStringLiteral("Edit came in %1").arg(n);
                lpTitles << title;
                script += LpSenders::lpLine(
                    n, {QStringLiteral("-d"), queues.first(), QStringLiteral("-n"), QString::number(1 + n % 2)},
                    title,
                    writeFile(QStringLiteral("in%1.ps").arg(n), LpJobs::pagesOfLines({1 + n % 3, 2, 1}, title.toUtf8())));
            }
            LpSenders::startSender(senders, script);
        }
    }
    // Every lp job completed by the scheduler and stored once.
    void expectLpJobsStoredOnce()
    {
        std::map<int, int> cupsJob;
        ASSERT_NO_FATAL_FAILURE(
            LpSenders::collectJobNumbers(senders, [&](int n, int job) { cupsJob[n] = job; }));
        ASSERT_EQ(cupsJob.size(), size_t(lpTitles.size()));
        for (const auto &[n, job] : cupsJob)
            ASSERT_EVENTUALLY(jobState(job) == IPP_JSTATE_COMPLETED, 180000) << jobLogText(job).toStdString();
        for (const QString &title : qAsConst(lpTitles))
            EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM OddStored WHERE Name = '%1'").arg(title)), QStringLiteral("1"))
                << title.toStdString();
    }

    // Two machines edited between the pages of their prints, and two that
    // swap their addresses between pages (see below).
    void editedBetweenPages(DashboardProgram::JobManagerLink &jm);
    void swappedBetweenPages(DashboardProgram::JobManagerLink &jm);

    std::vector<std::unique_ptr<ChildProcess>> senders;
    QStringList lpTitles;
};

} // namespace

// Ten machines busy at once, LPD and raw ones, with prints queued for each
// while lp bursts come in: two read a large page (20 MB) slowly, at 200 KB/s;
// two take their first connection and never read it; two turn away the
// connection of a print's second page once; four take everything at once
// (the LPD ones ending every other connection themselves after the page). Meanwhile four more machines
// are edited between the pages of their prints (below). The slow pages
// arrive whole, not cut by a time-out that measures the whole page; the
// unread prints and the turned-away pages are told, once each, and the
// prints after them arrive; the steady machines get all of theirs while the
// slow pages are still on their way: no print waits behind another
// machine's stall.
TEST_F(MachineEdits, MachinesEditedOrMisbehavingBetweenPagesHoldUpNoOtherAndEndEachPageWholeOnceOrTold)
{
    enum Kind { SlowLpd, SlowRaw, NeverLpd, NeverRaw, TurnLpd, TurnRaw, Steady };
    struct Shop {
        const char *name;
        const char *address;
        bool lpd;
        Kind kind;
    };
    const Shop shop[] = {
        {"Slow lpd", "127.0.143.5", true, SlowLpd},     {"Slow raw", "127.0.143.6", false, SlowRaw},
        {"Never lpd", "127.0.143.7", true, NeverLpd},   {"Never raw", "127.0.143.8", false, NeverRaw},
        {"Turn lpd", "127.0.143.9", true, TurnLpd},     {"Turn raw", "127.0.143.10", false, TurnRaw},
        {"Steady lpd 1", "127.0.143.11", true, Steady}, {"Steady raw 1", "127.0.143.12", false, Steady},
        {"Steady lpd 2", "127.0.143.13", true, Steady}, {"Steady raw 2", "127.0.143.14", false, Steady},
    };
    std::vector<std::unique_ptr<PagedMachine>> listener;
    std::vector<int> machine;
    for (const Shop &s : shop) {
        const Kind kind = s.kind;
        listener.push_back(std::make_unique<PagedMachine>(s.address, s.lpd, [kind](int index) {
            switch (kind) {
            case SlowLpd:
            case SlowRaw:
                return index == 0 ? Way::Slow : Way::Take;
            case NeverLpd:
            case NeverRaw:
                return index == 0 ? Way::NeverRead : Way::Take;
            case TurnLpd:
            case TurnRaw:
                return index == 1 ? Way::TurnAway : Way::Take;
            case Steady:
                break;
            }
            return index % 2 ? Way::TakeAndGo : Way::Take;
        }));
        if (!listener.back()->listening())
            GTEST_SKIP() << "cannot listen on " << s.address << " at the machines' port 515";
        machine.push_back(s.lpd ? DashboardProgram::addMachine(QLatin1String(s.name), 2, QLatin1String(s.address))
                                : DashboardProgram::addGalvo(QLatin1String(s.address)));
        ASSERT_GT(machine.back(), 0);
        if (!s.lpd)
            sql(QStringLiteral("UPDATE Machines SET Name = '%1' WHERE ID = %2").arg(QLatin1String(s.name)).arg(machine.back()));
    }
    // The large pages: ready print files of 20 MB.
    std::map<QString, QByteArray> files;
    const auto large = [&](const QString &name) {
        QByteArray bytes = "@PJL JOB NAME=\"" + name.toLatin1() + "\"\n";
        while (bytes.size() < 20 * 1024 * 1024)
            bytes += name.toLatin1() + ' ' + QByteArray::number(bytes.size()) + '\n';
        files[name] = bytes;
        return writeFile(name + QStringLiteral(".prn"), bytes);
    };
    std::vector<QStringList> asked(std::size(shop));
    std::map<QString, int> job;
    DashboardProgram::JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(19);
    const auto print = [&](size_t m, const QString &name, int pages) {
        job[name] = storePagesJob(name, pages);
        ASSERT_GT(job[name], 0);
        for (int p = 1; p <= pages; ++p)
            asked[m] << QStringLiteral("%1 p%2").arg(name).arg(p);
        jm.send(8, {job[name], machine[m], QVariant::fromValue(QTransform())});
    };
    startLpBursts();
    for (size_t m = 0; m < std::size(shop); ++m) {
        const QString name = QLatin1String(shop[m].name);
        switch (shop[m].kind) {
        case SlowLpd:
        case SlowRaw:
        case NeverRaw: {
            const QString file = large(name);
            asked[m] << name;
            jm.send(10, {machine[m], file});
            ASSERT_NO_FATAL_FAILURE(print(m, name + QStringLiteral(" after"), 2));
            break;
        }
        case NeverLpd:
        case TurnLpd:
        case TurnRaw:
            ASSERT_NO_FATAL_FAILURE(print(m, name + QStringLiteral(" first"), 3));
            ASSERT_NO_FATAL_FAILURE(print(m, name + QStringLiteral(" after"), 2));
            break;
        case Steady:
            for (int i = 1; i <= 3; ++i)
                ASSERT_NO_FATAL_FAILURE(print(m, name + QStringLiteral(" %1").arg(i), 2));
            break;
        }
    }
    // Meanwhile other machines are edited between the pages of theirs.
    ASSERT_NO_FATAL_FAILURE(editedBetweenPages(jm));
    ASSERT_NO_FATAL_FAILURE(swappedBetweenPages(jm));
    QStringList problems;
    const auto took = [&](size_t m) {
        QStringList names;
        for (const std::string &data : listener[m]->taken())
            names << pageOf(data, files, &problems).name;
        return names;
    };
    // Everything but the slow pages (and the prints behind them) has ended
    // while those are still on their way.
    const std::set<QString> mustFail = {QStringLiteral("Never lpd first p1"), QStringLiteral("Never lpd first p2"),
                                        QStringLiteral("Never lpd first p3"), QStringLiteral("Never raw"),
                                        QStringLiteral("Turn lpd first p2"),  QStringLiteral("Turn lpd first p3"),
                                        QStringLiteral("Turn raw first p2"),  QStringLiteral("Turn raw first p3")};
    const auto expected = [&](size_t m) {
        QStringList names;
        for (const QString &name : qAsConst(asked[m]))
            if (!mustFail.count(name))
                names << name;
        return names;
    };
    for (size_t m = 2; m < std::size(shop); ++m)
        ASSERT_EVENTUALLY(took(m) == expected(m), 120000)
            << shop[m].name << ": " << took(m).join(", ").toStdString() << "\n" << output().right(4000).toStdString();
    EXPECT_TRUE(listener[0]->taken().empty() && listener[1]->taken().empty())
        << "the slow pages ended before the others' prints: no stall was under way";
    ASSERT_EVENTUALLY(jm.printQueueCount() == 0, 240000) << output().right(6000).toStdString();
    ASSERT_NO_FATAL_FAILURE(expectLpJobsStoredOnce());
    QTest::qWait(1000); // a page arriving late or twice would come now

    const QStringList told = errorsTold(output());
    std::cout << "[figures] told:\n" << told.join('\n').toStdString() << std::endl;
    for (size_t m = 0; m < std::size(shop); ++m) {
        SCOPED_TRACE(shop[m].name);
        std::cout << "[figures] " << shop[m].address << ": " << listener[m]->connections() << " connections, took "
                  << took(m).join(", ").toStdString() << std::endl;
        EXPECT_EQ(took(m), expected(m));
        const QString history =
            sql(QStringLiteral("SELECT IFNULL(JobHistory, '') FROM Machines WHERE ID = %1").arg(machine[m]));
        for (const auto &[name, id] : job) {
            if (!name.startsWith(QLatin1String(shop[m].name) + QLatin1Char(' ')))
                continue;
            SCOPED_TRACE(name.toStdString());
            const bool failed = mustFail.count(name + QStringLiteral(" p1")) || mustFail.count(name + QStringLiteral(" p2"));
            EXPECT_EQ(told.filter(QStringLiteral("\"%1\"").arg(name)).size(), failed ? 1 : 0) << told.join('\n').toStdString();
            EXPECT_EQ(history.count(QStringLiteral("\"%1\"").arg(name)), failed ? 0 : 1) << history.toStdString();
            EXPECT_EQ(sql(QStringLiteral("SELECT IFNULL(SettingsHistory, '') FROM Jobs WHERE ID = %1").arg(id)).isEmpty(),
                      failed);
        }
    }
    // The unread large page told once, by its machine.
    EXPECT_EQ(told.filter(QStringLiteral("Never raw")).size(), 1) << told.join('\n').toStdString();
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    EXPECT_EQ(dashboard.state(), QProcess::Running);
}


// Two machines, an LPD one and a raw galvo, each holding every page of the
// prints sent to it until the test lets it go, get a print of three pages
// each while lp bursts come in. Between the pages the operator edits them
// in the machine settings (saved and told to the dashboard as the job
// manager does): the LPD machine is renamed and given other default print
// settings, moved to another listener and back, and changed to another
// model; the galvo is removed from the machine list and added again at the
// same address, and printed to again. Every page reaches exactly one
// listener once, carrying the speed its job was printed with, or is told not
// sent; a print whose pages left were refused is told once which pages
// reached the machine; the records agree with what the listeners took.
void MachineEdits::editedBetweenPages(DashboardProgram::JobManagerLink &jm)
{
    const auto hold = [](int) { return Way::Hold; };
    PagedMachine first("127.0.143.1", true, hold), second("127.0.143.2", true, hold), galvo("127.0.143.3", false, hold),
        probe("127.0.143.4", true, [](int) { return Way::Take; });
    for (const PagedMachine *m : {&first, &second, &galvo, &probe})
        if (!m->listening())
            GTEST_SKIP() << "cannot listen on " << m->address() << " at the machines' port 515";
    // The galvo first: added again after the others, it is listed anew
    // (another ID), not taken for the machine it was.
    int galvoMachine = DashboardProgram::addGalvo(QStringLiteral("127.0.143.3"));
    const int lpdMachine = DashboardProgram::addMachine(QStringLiteral("Edited lpd"), 2, QStringLiteral("127.0.143.1"));
    const int probeMachine = DashboardProgram::addMachine(QStringLiteral("Edit probe"), 2, QStringLiteral("127.0.143.4"));
    ASSERT_GT(lpdMachine, 0);
    ASSERT_GT(probeMachine, 0);
    ASSERT_GT(galvoMachine, 0);
    std::map<QString, int> job;
    for (const char *name : {"Edit a1", "Edit a2", "Edit b1", "Edit b2"}) {
        job[QLatin1String(name)] = storePagesJob(QLatin1String(name), 3);
        ASSERT_GT(job[QLatin1String(name)], 0);
    }
    // Other default print settings of the machine: another speed.
    const int otherDefaults = sql(QStringLiteral("INSERT INTO Settings(Name, ProcessSettings, GlobalSettings) VALUES "
                                                 "('Other defaults', '<list><process processName=\"V\" processType=\"2\" "
                                                 "passes=\"1\" vectorSpeed=\"10\"/></list>', ''); SELECT MAX(ID) FROM Settings;"))
                                  .toInt();
    jm.send(19); // the machines added, told as the job manager does
    int probes = 0;
    // The machine list saved is read by the dashboard: a print asked after
    // it is told read (answered 12 with its job).
    const auto listRead = [&] {
        jm.send(19);
        const int p = storePagesJob(QStringLiteral("Edit probe %1").arg(++probes), 1);
        jm.send(8, {p, probeMachine, QVariant::fromValue(QTransform())});
        ASSERT_EVENTUALLY(jm.last(12) && !jm.last(12)->isEmpty() && jm.last(12)->first().toInt() == p, 60000)
            << output().right(4000).toStdString();
    };
    const auto print = [&](const char *name, int machine) {
        jm.send(8, {job.at(QLatin1String(name)), machine, QVariant::fromValue(QTransform())});
    };
    const auto heldAt = [&](PagedMachine &m, int count) {
        ASSERT_EVENTUALLY(m.held() == count, 60000) << m.address() << "\n" << output().right(4000).toStdString();
    };
    print("Edit a1", lpdMachine);
    print("Edit b1", galvoMachine);
    ASSERT_NO_FATAL_FAILURE(heldAt(first, 1));
    ASSERT_NO_FATAL_FAILURE(heldAt(galvo, 1));
    // Page 1 held at each: the LPD machine renamed, other defaults; the
    // galvo removed and added again at its address.
    sql(QStringLiteral("UPDATE Machines SET Name = 'Edited lpd renamed', DefaultPrintSettings_JobSettingsId = %1 "
                       "WHERE ID = %2")
            .arg(otherDefaults)
            .arg(lpdMachine));
    sql(QStringLiteral("DELETE FROM Machines WHERE ID = %1").arg(galvoMachine));
    const int removedGalvo = galvoMachine;
    galvoMachine = DashboardProgram::addGalvo(QStringLiteral("127.0.143.3"));
    ASSERT_GT(galvoMachine, removedGalvo);
    ASSERT_NO_FATAL_FAILURE(listRead());
    first.letGo();
    galvo.letGo();
    // Page 2 held at the LPD machine: moved to the second listener.
    ASSERT_NO_FATAL_FAILURE(heldAt(first, 2));
    sql(QStringLiteral("UPDATE Machines SET IPAddress = '127.0.143.2' WHERE ID = %1").arg(lpdMachine));
    ASSERT_NO_FATAL_FAILURE(listRead());
    first.letGo();
    // Page 3 held there: moved back; the next prints asked.
    ASSERT_NO_FATAL_FAILURE(heldAt(second, 1));
    sql(QStringLiteral("UPDATE Machines SET IPAddress = '127.0.143.1' WHERE ID = %1").arg(lpdMachine));
    ASSERT_NO_FATAL_FAILURE(listRead());
    print("Edit a2", lpdMachine);
    print("Edit b2", galvoMachine);
    second.letGo();
    // The second print's page 1 held at the first listener: another model.
    ASSERT_NO_FATAL_FAILURE(heldAt(first, 3));
    sql(QStringLiteral("UPDATE Machines SET Type = 0 WHERE ID = %1").arg(lpdMachine));
    ASSERT_NO_FATAL_FAILURE(listRead());
    first.letGo();
    for (int p = 2; p <= 4; ++p) {
        ASSERT_NO_FATAL_FAILURE(heldAt(galvo, p));
        galvo.letGo();
    }
    const auto toldOf = [&](const char *name) {
        return errorsTold(output()).filter(QStringLiteral("\"%1\"").arg(QLatin1String(name))).size();
    };
    ASSERT_EVENTUALLY(first.taken().size() == 3 && second.taken().size() == 1 && galvo.taken().size() == 4
                          && toldOf("Edit a2") > 0 && toldOf("Edit b1") > 0,
                      120000)
        << output().right(6000).toStdString();
    QTest::qWait(1000); // a page arriving late or twice would come now

    QStringList problems;
    std::set<std::set<double>> speeds;
    const auto took = [&](PagedMachine &m) {
        QStringList pages;
        for (const std::string &data : m.taken()) {
            const Page page = pageOf(data, {}, &problems);
            pages << QStringLiteral("%1+%2").arg(page.name, page.left);
            speeds.insert(page.speeds);
        }
        std::cout << "[figures] " << m.address() << ": " << m.connections() << " connections, took "
                  << pages.join(", ").toStdString() << std::endl;
        return pages;
    };
    EXPECT_EQ(took(first), (QStringList{QStringLiteral("Edit a1 p1+0.25"), QStringLiteral("Edit a1 p2+0.50"),
                                        QStringLiteral("Edit a2 p1+0.25")}));
    EXPECT_EQ(took(second), QStringList{QStringLiteral("Edit a1 p3+0.75")});
    // (The galvo's origin is the middle of its field of 4 inches.)
    EXPECT_EQ(took(galvo), (QStringList{QStringLiteral("Edit b1 p1+-1.75"), QStringLiteral("Edit b2 p1+-1.75"),
                                        QStringLiteral("Edit b2 p2+-1.50"), QStringLiteral("Edit b2 p3+-1.25")}));
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    // Every page with the one speed of its job, whatever the machine's
    // defaults became.
    ASSERT_EQ(speeds.size(), 1u);
    EXPECT_EQ(speeds.begin()->size(), 1u);
    EXPECT_EQ(first.connections(), 3);
    EXPECT_EQ(second.connections(), 1);
    EXPECT_EQ(galvo.connections(), 4);

    // Told once each which of their pages reached the machine; the others
    // never told.
    const QStringList told = errorsTold(output());
    const struct {
        const char *name;
        const char *told; // nullptr: never told
    } tellings[] = {
        {"Edit a1", nullptr},
        {"Edit a2", "The machine \"Edited lpd renamed\" was changed to another model while the print \"Edit a2\" was being sent: page 1 of 3 reached "
                    "the machine, the rest did not."},
        {"Edit b1", "was removed from the machine list while the print was being sent: page 1 of 3 reached the "
                    "machine, the rest did not."},
        {"Edit b2", nullptr},
    };
    for (const auto &t : tellings) {
        SCOPED_TRACE(t.name);
        const QStringList ofIt = told.filter(QStringLiteral("\"%1\"").arg(QLatin1String(t.name)));
        ASSERT_EQ(ofIt.size(), t.told ? 1 : 0) << told.join('\n').toStdString();
        if (t.told) {
            EXPECT_TRUE(ofIt.front().contains(QLatin1String(t.told))) << ofIt.front().toStdString();
        }
        // Recorded printed exactly where all of its pages were taken.
        const bool whole = !t.told;
        EXPECT_EQ(sql(QStringLiteral("SELECT IFNULL(SettingsHistory, '') FROM Jobs WHERE ID = %1")
                          .arg(job.at(QLatin1String(t.name))))
                      .isEmpty(),
                  !whole);
    }
    const auto history = [&](int machine) {
        return sql(QStringLiteral("SELECT IFNULL(JobHistory, '') FROM Machines WHERE ID = %1").arg(machine));
    };
    EXPECT_EQ(history(lpdMachine).count(QStringLiteral("\"Edit a1\"")), 1) << history(lpdMachine).toStdString();
    EXPECT_EQ(history(lpdMachine).count(QStringLiteral("\"Edit a2\"")), 0) << history(lpdMachine).toStdString();
    EXPECT_EQ(history(galvoMachine).count(QStringLiteral("\"Edit b2\"")), 1) << history(galvoMachine).toStdString();
    EXPECT_EQ(history(galvoMachine).count(QStringLiteral("\"Edit b1\"")), 0) << history(galvoMachine).toStdString();
}

// Two LPD machines, each holding the first page of a print of three pages,
// swap their addresses (saved and told to the dashboard as the job manager
// does) before they answer: each machine's pages left go to its new
// address, the other machine's listener, once each and in order, while the
// other machine's pages left leave that address for its own new one.
void MachineEdits::swappedBetweenPages(DashboardProgram::JobManagerLink &jm)
{
    const auto firstHeld = [](int index) { return index == 0 ? Way::Hold : Way::Take; };
    PagedMachine x("127.0.143.15", true, firstHeld), y("127.0.143.16", true, firstHeld),
        probe("127.0.143.17", true, [](int) { return Way::Take; });
    for (const PagedMachine *m : {&x, &y, &probe})
        if (!m->listening())
            GTEST_SKIP() << "cannot listen on " << m->address() << " at the machines' port 515";
    const int a = DashboardProgram::addMachine(QStringLiteral("Swap a"), 2, QStringLiteral("127.0.143.15"));
    const int b = DashboardProgram::addMachine(QStringLiteral("Swap b"), 2, QStringLiteral("127.0.143.16"));
    const int probeMachine = DashboardProgram::addMachine(QStringLiteral("Swap probe"), 2, QStringLiteral("127.0.143.17"));
    const int jobA = storePagesJob(QStringLiteral("Swap ja"), 3), jobB = storePagesJob(QStringLiteral("Swap jb"), 3);
    for (const int id : {a, b, probeMachine, jobA, jobB})
        ASSERT_GT(id, 0);
    jm.send(19);
    jm.send(8, {jobA, a, QVariant::fromValue(QTransform())});
    jm.send(8, {jobB, b, QVariant::fromValue(QTransform())});
    ASSERT_EVENTUALLY(x.held() == 1 && y.held() == 1, 60000) << output().right(4000).toStdString();
    sql(QStringLiteral("BEGIN; UPDATE Machines SET IPAddress = '127.0.143.16' WHERE ID = %1; "
                       "UPDATE Machines SET IPAddress = '127.0.143.15' WHERE ID = %2; COMMIT;")
            .arg(a)
            .arg(b));
    jm.send(19);
    const int p = storePagesJob(QStringLiteral("Swap probe"), 1);
    jm.send(8, {p, probeMachine, QVariant::fromValue(QTransform())});
    ASSERT_EVENTUALLY(jm.last(12) && !jm.last(12)->isEmpty() && jm.last(12)->first().toInt() == p, 60000)
        << output().right(4000).toStdString();
    x.letGo();
    y.letGo();
    ASSERT_EVENTUALLY(x.taken().size() + y.taken().size() >= 6, 120000)
        << output().right(6000).toStdString();
    QTest::qWait(1000); // a page arriving late or twice would come now

    QStringList problems;
    const auto took = [&](PagedMachine &m) {
        QStringList pages;
        for (const std::string &data : m.taken()) {
            const Page page = pageOf(data, {}, &problems);
            pages << QStringLiteral("%1+%2").arg(page.name, page.left);
        }
        std::cout << "[figures] " << m.address() << ": " << m.connections() << " connections, took "
                  << pages.join(", ").toStdString() << std::endl;
        return pages;
    };
    EXPECT_EQ(took(x), (QStringList{QStringLiteral("Swap ja p1+0.25"), QStringLiteral("Swap jb p2+0.50"),
                                    QStringLiteral("Swap jb p3+0.75")}));
    EXPECT_EQ(took(y), (QStringList{QStringLiteral("Swap jb p1+0.25"), QStringLiteral("Swap ja p2+0.50"),
                                    QStringLiteral("Swap ja p3+0.75")}));
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    EXPECT_EQ(x.connections(), 3);
    EXPECT_EQ(y.connections(), 3);
    const QStringList told = errorsTold(output());
    EXPECT_TRUE(told.filter(QStringLiteral("Swap")).isEmpty()) << told.join('\n').toStdString();
    for (const auto &[machine, name] : {std::pair{a, "Swap ja"}, std::pair{b, "Swap jb"}}) {
        const QString history =
            sql(QStringLiteral("SELECT IFNULL(JobHistory, '') FROM Machines WHERE ID = %1").arg(machine));
        EXPECT_EQ(history.count(QStringLiteral("\"%1\"").arg(QLatin1String(name))), 1) << history.toStdString();
    }
}

