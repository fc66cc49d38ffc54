// Four machines of the shop printed to at once, each with a burst of prints
// asked from the job library and from the list of incoming jobs, one job to
// two machines at once: an LPD machine that takes everything; a raw one that
// goes away in the middle of its burst, comes back at its address and port
// and then drops a print part way; an LPD machine that takes every data file
// and never answers it; and an LPD one that answers some data files with
// garbage or with an answer without end. What each machine kept is decoded:
// every print asked ends either sent, whole once at its own machine, at no
// other and in its machine's history once, or told not sent by its name and
// its machine, reaching no machine whole and no history; never both, never
// neither.
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/dashboard/print-generation/shopprints.h"

#include "tests/support/eventually.h"
#include "tests/support/mannermachine.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace ShopPrints;

namespace {

// What an LPD machine does once it has the whole data file.
enum class AfterData {
    Take,    // answers with the zero byte and keeps the job
    Silent,  // never answers, keeps the job, reads on until the sender ends
    Garbage, // answers with bytes that are no answer, keeps nothing
    Endless, // answers with a refusal and text without end, keeps nothing
};

bool send(int c, const std::string &bytes)
{
    return ::send(c, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
}

// One LPD job on the connection, every step before the data file answered,
// the data file then as `after` says; true with the data file in `data` when
// the machine keeps the job. Closes c.
bool serveLpd(int c, AfterData after, std::string &data)
{
    const std::string zero(1, '\0');
    std::string line, control;
    bool ok = ShopMachine::readLine(c, line) && line.rfind("\x02", 0) == 0 && send(c, zero);
    ok = ok && ShopMachine::readLine(c, line) && line.rfind("\x02", 0) == 0;
    const size_t controlSize = ok ? std::stoul(line.substr(1)) : 0;
    ok = ok && send(c, zero) && ShopMachine::readExactly(c, control, controlSize + 1) && send(c, zero);
    ok = ok && ShopMachine::readLine(c, line) && line.rfind("\x03", 0) == 0;
    const size_t dataSize = ok ? std::stoul(line.substr(1)) : 0;
    ok = ok && send(c, zero) && ShopMachine::readExactly(c, data, dataSize);
    if (ok) {
        switch (after) {
        case AfterData::Take:
            ok = send(c, zero);
            break;
        case AfterData::Silent:
            break;
        case AfterData::Garbage:
            send(c, std::string("\x13\x37\xff\xfe\x02 ~~\x1b[2J", 12));
            ok = false;
            break;
        case AfterData::Endless:
            // Until the sender has had enough of it and ends the connection.
            send(c, "\x01");
            for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
                 std::chrono::steady_clock::now() < until && send(c, "lpd: spooler status line without end; ");) {
            }
            ok = false;
            break;
        }
    }
    // The sender ends the connection.
    for (std::string rest; ShopMachine::readExactly(c, rest, 1); rest.clear()) {
    }
    ::close(c);
    return ok;
}

struct ComeAndGo : ::testing::Test {
    void TearDown() override { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); }
};

} // namespace

TEST_F(ComeAndGo, FourMachinesInABurstOneGoingAndComingBackEndEachPrintSentWholeOnceOrTold)
{
    std::vector<Destination> shop{{QStringLiteral("Steady LPD"), Machine::SORVEK_32, QStringLiteral("127.0.0.247")},
                                  {QStringLiteral("Coming and going"), Machine::SORVEK_VANTA_32,
                                   QStringLiteral("127.0.0.248")},
                                  {QStringLiteral("Silent LPD"), Machine::PAZU_24, QStringLiteral("127.0.0.249")},
                                  {QStringLiteral("Babbling LPD"), Machine::SORVEK_32, QStringLiteral("127.0.0.250")}};
    enum { kSteady, kGoing, kSilent, kBabbling };
    ASSERT_TRUE(DataTransmitter::usesLpd(shop[kSteady].type) && DataTransmitter::usesLpd(shop[kSilent].type)
                && DataTransmitter::usesLpd(shop[kBabbling].type));
    ASSERT_FALSE(DataTransmitter::usesLpd(shop[kGoing].type));

    // What each machine kept, by its place in the shop; the machine that
    // goes keeps its jobs across its absence.
    std::vector<std::vector<std::string>> kept(shop.size());
    std::mutex keptLock;
    const auto keep = [&](size_t m, std::string data) {
        std::lock_guard<std::mutex> lock(keptLock);
        kept[m].push_back(std::move(data));
    };
    const auto lpdMachine = [&](size_t m, std::function<AfterData(int)> manner) {
        return [&, m, manner](int c, int index, std::string &) {
            std::string data;
            if (serveLpd(c, manner(index), data))
                keep(m, std::move(data));
            return false;
        };
    };
    // Once back, the raw machine drops its first print part way (a reset
    // after a few hundred bytes), then takes every one whole.
    const auto rawMachine = [&](bool back) {
        return [&, back](int c, int index, std::string &) {
            if (back && index == 0) {
                readSlowly(c, 200, std::chrono::milliseconds(0), 200);
                resetConnection(c);
                return false;
            }
            std::string data;
            if (readWholeSlowly(c, 65536, std::chrono::milliseconds(0), data))
                keep(kGoing, std::move(data));
            return false;
        };
    };
    std::unique_ptr<MannerMachine> machines[4];
    std::uint16_t port = 0;
    for (int attempt = 0; attempt < 10 && !machines[kBabbling]; ++attempt) {
        std::fill(std::begin(machines), std::end(machines), nullptr);
        machines[kSteady] = std::make_unique<MannerMachine>("127.0.0.247", 0, lpdMachine(kSteady, [](int) {
                                                                return AfterData::Take;
                                                            }));
        port = machines[kSteady]->port();
        if (port == 0)
            continue;
        machines[kGoing] = std::make_unique<MannerMachine>("127.0.0.248", port, rawMachine(false));
        machines[kSilent] = std::make_unique<MannerMachine>("127.0.0.249", port, lpdMachine(kSilent, [](int) {
                                                                return AfterData::Silent;
                                                            }));
        machines[kBabbling] = std::make_unique<MannerMachine>(
            "127.0.0.250", port, lpdMachine(kBabbling, [](int index) {
                return index % 4 == 1 ? AfterData::Garbage : index % 4 == 2 ? AfterData::Endless : AfterData::Take;
            }));
        if (machines[kGoing]->port() != port || machines[kSilent]->port() != port
            || machines[kBabbling]->port() != port)
            machines[kBabbling].reset();
    }
    ASSERT_TRUE(machines[kBabbling]) << "cannot listen on 127.0.0.247-250 at one port";

    DataTransmitter::Timing timing;
    timing.port = port;
    timing.connectTimeoutMs = 5000;
    // The silent machine's prints count as sent once this is over.
    timing.finalAckTimeoutMs = 1500;
    // The babbling machine is heard out for as long as both take.
    timing.chunkTimeoutMs = 3000;
    timing.closeGraceMs = 10000;
    DataTransmitter::setDefaultTiming(timing);
    for (Destination &d : shop) {
        d.id = addMachine(d);
        ASSERT_GT(d.id, 0) << d.name.toStdString();
    }

    // Prints of the library and of the incoming jobs in turn, each job of a
    // name of its own (its cut as wide as its number says).
    struct Print {
        QString job;
        size_t machine;
        int jobId = -1;
    };
    std::vector<Print> prints;
    int width = 20;
    const auto ask = [&](const QString &job, size_t machine) {
        const bool incoming = prints.size() % 2 == 1;
        Print p{job, machine};
        p.jobId = storeJob(job, shop[machine], width++, 1, 1, false,
                           incoming ? QStringLiteral("NewJobs") : QStringLiteral("Jobs"));
        prints.push_back(p);
        return std::make_pair(p.jobId, incoming ? QStringLiteral("NewJobs") : QStringLiteral("Jobs"));
    };

    PrintingManager manager;
    Rows rows(manager);
    QStringList told;
    QObject::connect(&manager, &PrintingManager::signal_error, &manager, [&](QString, QString text) { told << text; });

    // The burst: six prints to each machine, interleaved, and one job to the
    // steady and the silent machine at once.
    constexpr int kPerMachine = 6;
    const int both = storeJob(QStringLiteral("Both"), shop[kSteady], 15, 1, 1, false);
    ASSERT_GT(both, 0);
    for (int i = 0; i < kPerMachine * 4; ++i) {
        const size_t m = size_t(i % 4);
        const auto [jobId, table] = ask(QStringLiteral("M%1 P%2").arg(m).arg(i / 4), m);
        ASSERT_GT(jobId, 0);
        manager.printJob(jobId, shop[m].id, QTransform(), table);
        if (i == 9) {
            manager.printJob(both, shop[kSteady].id);
            manager.printJob(both, shop[kSilent].id);
        }
    }
    // The raw machine goes once it has taken its first connection (when that
    // has ended), and comes back at its address and port once two of the
    // prints waiting for it were told not sent.
    ASSERT_EVENTUALLY(machines[kGoing]->connections() >= 1, 60000);
    machines[kGoing].reset();
    const auto toldForTheGoing = [&] {
        return told.filter(QStringLiteral("Could not connect to the specified IP Address: 127.0.0.248")).size();
    };
    ASSERT_EVENTUALLY(toldForTheGoing() >= 2, 60000) << told.join('\n').toStdString();
    machines[kGoing] = std::make_unique<MannerMachine>("127.0.0.248", port, rawMachine(true));
    ASSERT_EQ(machines[kGoing]->port(), port) << "cannot listen on 127.0.0.248 again";
    // Rows are listed by queued calls: every print asked has its row, ended.
    const auto ended = [&](size_t count) {
        return rows.rows.size() == count && manager.printQueueModelCount() == 0
               && std::all_of(rows.rows.begin(), rows.rows.end(), [](const auto &r) { return r.second.finishes > 0; });
    };
    ASSERT_EVENTUALLY(ended(prints.size() + 2), 120000) << manager.printQueueModelCount() << " rows";
    // Then another round to each, the one back among them.
    for (size_t m = 0; m < shop.size(); ++m)
        for (int i = 0; i < 2; ++i) {
            const auto [jobId, table] = ask(QStringLiteral("M%1 Q%2").arg(m).arg(i), m);
            ASSERT_GT(jobId, 0);
            manager.printJob(jobId, shop[m].id, QTransform(), table);
        }
    ASSERT_EVENTUALLY(ended(prints.size() + 2), 120000) << manager.printQueueModelCount() << " rows";
    QTest::qWait(500); // a print arriving late or twice would come now
    for (auto &machine : machines)
        machine.reset();
    prints.push_back({QStringLiteral("Both"), kSteady, both});
    prints.push_back({QStringLiteral("Both"), kSilent, both});

    // What every machine kept, by job name: only whole prints.
    std::vector<std::map<QString, int>> got(shop.size());
    for (size_t m = 0; m < shop.size(); ++m)
        for (const std::string &data : kept[m]) {
            const Arrived a = arrived({data, std::string()});
            EXPECT_TRUE(a.whole) << shop[m].name.toStdString() << " kept " << a.name.toStdString() << ": "
                                 << a.problems.join('\n').toStdString();
            ++got[m][a.name];
        }
    std::vector<int> sentTo(shop.size());
    for (const Print &p : prints) {
        const Destination &d = shop[p.machine];
        SCOPED_TRACE((p.job + QStringLiteral(" to ") + d.name).toStdString());
        std::vector<const Rows::Row *> mine;
        for (const auto &[id, row] : rows.rows)
            if (row.name == p.job && row.machine == d.name)
                mine.push_back(&row);
        ASSERT_EQ(mine.size(), 1u) << "rows of the print";
        const Rows::Row &row = *mine.front();
        // (A finished row is seen again as the rows around it go.)
        EXPECT_GE(row.finishes, 1) << row.messages.join(QStringLiteral(" | ")).toStdString();
        const QString last = row.messages.value(row.messages.size() - 1);
        const bool sent = last == QLatin1String("Finished sending print file.");
        const QString named = QStringLiteral("\"%1\"").arg(p.job);
        const QStringList toldOfIt = told.filter(named).filter(d.address);
        const QString history = jobHistoryOf(d.id);
        for (size_t other = 0; other < shop.size(); ++other)
            if (other != p.machine && !(p.job == QLatin1String("Both") && (other == kSteady || other == kSilent)))
                EXPECT_EQ(got[other].count(p.job), 0u) << "reached " << shop[other].name.toStdString();
        if (sent) {
            ++sentTo[p.machine];
            EXPECT_EQ(got[p.machine][p.job], 1) << "times kept by its machine";
            EXPECT_TRUE(toldOfIt.isEmpty()) << "sent and told: " << toldOfIt.join('\n').toStdString();
            EXPECT_EQ(history.count(named), 1) << history.toStdString();
        } else {
            EXPECT_EQ(last.toStdString(), "An error occured.") << row.messages.join(QStringLiteral(" | ")).toStdString();
            EXPECT_EQ(got[p.machine][p.job], 0) << "kept by its machine, yet told not sent";
            EXPECT_EQ(toldOfIt.size(), 1) << told.join('\n').toStdString();
            EXPECT_EQ(history.count(named), 0) << history.toStdString();
        }
    }
    // Each machine as its manner has it: the steady and the silent one got
    // all of theirs, the babbling one those it did not answer with garbage
    // (each of those told in its words, bounded), the one that came back all
    // after its drop.
    EXPECT_EQ(sentTo[kSteady], kPerMachine + 2 + 1);
    EXPECT_EQ(sentTo[kSilent], kPerMachine + 2 + 1);
    EXPECT_EQ(sentTo[kBabbling], kPerMachine + 2 - 4);
    EXPECT_EQ(told.filter(QStringLiteral("spooler status line without end")).size(), 2)
        << told.join('\n').toStdString();
    for (const QString &text : told)
        EXPECT_LT(text.size(), 2000) << text.left(300).toStdString();
    EXPECT_EQ(told.filter(QStringLiteral("after it had received the print file")).size(), 4)
        << told.join('\n').toStdString();
    // Of the raw machine's: the first, those after its absence but one.
    EXPECT_GE(sentTo[kGoing], 1 + 2 - 1);
    EXPECT_GE(told.filter(QStringLiteral("The machine ended the connection before it had all of the print.")).size(), 1)
        << told.join('\n').toStdString();
}

// An LPD machine that talks all through the data file (a status line now and
// then) and, once it has all of it, goes on talking without end and never
// answers it: the print is told not sent in the machine's own last words,
// within the time-outs, and the next print to it, answered, arrives whole.
TEST_F(ComeAndGo, AnLpdMachineThatTalksWithoutEndAfterTheDataIsToldInItsWords)
{
    Destination talker{QStringLiteral("Talking LPD"), Machine::SORVEK_32, QStringLiteral("127.0.0.250")};
    std::vector<std::string> kept;
    std::mutex keptLock;
    MannerMachine machine("127.0.0.250", 0, [&](int c, int index, std::string &) {
        const std::string zero(1, '\0');
        std::string line, control, data;
        bool ok = ShopMachine::readLine(c, line) && send(c, zero) && ShopMachine::readLine(c, line);
        const size_t controlSize = ok ? std::stoul(line.substr(1)) : 0;
        ok = ok && send(c, zero) && ShopMachine::readExactly(c, control, controlSize + 1) && send(c, zero);
        ok = ok && ShopMachine::readLine(c, line);
        const size_t dataSize = ok ? std::stoul(line.substr(1)) : 0;
        ok = ok && send(c, zero);
        // A status line every kilobyte of the data file.
        while (ok && data.size() < dataSize) {
            ok = ShopMachine::readExactly(c, data, std::min<size_t>(1024, dataSize - data.size()))
                 && send(c, "STATUS: receiving\n");
        }
        if (ok && index == 0) {
            // Talks on until the sender ends the connection.
            for (int i = 0; i < 2000 && send(c, "STATUS: busy printing\n"); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ok = false;
        } else if (ok) {
            ok = send(c, zero);
        }
        for (std::string rest; ShopMachine::readExactly(c, rest, 1); rest.clear()) {
        }
        ::close(c);
        if (ok) {
            std::lock_guard<std::mutex> lock(keptLock);
            kept.push_back(data);
        }
        return false;
    });
    ASSERT_NE(machine.port(), 0) << "cannot listen on 127.0.0.250";
    DataTransmitter::Timing timing;
    timing.port = machine.port();
    timing.connectTimeoutMs = 5000;
    timing.finalAckTimeoutMs = 1000;
    timing.chunkTimeoutMs = 3000;
    DataTransmitter::setDefaultTiming(timing);
    talker.id = addMachine(talker);
    ASSERT_GT(talker.id, 0);
    const int first = storeJob(QStringLiteral("Talked over"), talker, 40, 1, 1, false);
    const int second = storeJob(QStringLiteral("Answered"), talker, 60, 1, 1, false, QStringLiteral("NewJobs"));
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);

    PrintingManager manager;
    Rows rows(manager);
    QStringList told;
    QObject::connect(&manager, &PrintingManager::signal_error, &manager, [&](QString, QString text) { told << text; });
    QElapsedTimer clock;
    clock.start();
    manager.printJob(first, talker.id);
    manager.printJob(second, talker.id, QTransform(), QStringLiteral("NewJobs"));
    const auto ended = [&] {
        return rows.rows.size() == 2 && manager.printQueueModelCount() == 0
               && std::all_of(rows.rows.begin(), rows.rows.end(), [](const auto &r) { return r.second.finishes > 0; });
    };
    ASSERT_EVENTUALLY(ended(), 60000) << manager.printQueueModelCount() << " rows";
    EXPECT_LT(clock.elapsed(), 30000) << "the talking held the machine's line";

    ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
    EXPECT_TRUE(told.front().contains(QStringLiteral("Not all of the print \"Talked over\" was sent to \"Talking LPD\" "
                                                     "(127.0.0.250).")))
        << told.front().toStdString();
    EXPECT_TRUE(told.front().contains(
        QStringLiteral("The machine refused the print. It answered \"STATUS: busy printing\" after it had received "
                       "the print file.")))
        << told.front().toStdString();
    std::lock_guard<std::mutex> lock(keptLock);
    ASSERT_EQ(kept.size(), 1u);
    const Arrived a = arrived({kept.front(), std::string()});
    EXPECT_EQ(a.name.toStdString(), "Answered");
    EXPECT_TRUE(a.whole) << a.problems.join('\n').toStdString();
    for (const auto &[id, row] : rows.rows)
        EXPECT_EQ(row.messages.value(row.messages.size() - 1).toStdString(),
                  row.name == QLatin1String("Answered") ? "Finished sending print file." : "An error occured.")
            << row.name.toStdString();
}

namespace {

// How a machine ends its first print (or takes it, talking); the next one it
// takes whole.
enum class FirstPrint {
    // Reads a third of the data, ends its side of the connection and then
    // drops it with the rest unread (its job given up as it ended).
    EndsThenDrops,
    // Answers the control file with an error and a line of text.
    RefusesTheControlFile,
    // Refuses the receive-job command: busy with another job.
    RefusesTheQueue,
    // Takes it, with a line of status talk before or after its every answer
    // ahead of the data file.
    TalksBeforeTheData,
    // Reads all of the data file but its last bytes and drops the connection.
    ResetsAtTheVeryEnd,
    // Reads the data file a few bytes at a time for a while, then the rest
    // at once, and takes it.
    ReadsSlowlyThenFast,
    // Reads all of the data file and closes without an answer, keeping it.
    ClosesWithoutAnAnswer,
    // Answers every step before the data file, then reads none of it (the
    // print larger than its window) until the sender ends the connection.
    NeverReadsTheData,
};

struct FirstPrintCase {
    const char *name;
    Machine::MachineType type;
    FirstPrint manner;
    // The machine's address, one of its own per case.
    const char *address;
    // What the operator is told of the first print, after its name and
    // machine; null when the first print is taken whole too.
    const char *told;
    // How long after its end a machine that ends then drops drops.
    int dropAfterMs = 20;
};

// Reads `count` bytes, or fewer when the sender goes.
bool readSome(int c, std::string &into, size_t count)
{
    return ShopMachine::readExactly(c, into, count);
}

// Ends the connection as a machine that gives its job up part way does:
// its own side first, then, a moment later, the rest of what came dropped
// unread (the end it sent first hides the reset from the sender's reads).
void endThenDrop(int c, int afterMs)
{
    ::shutdown(c, SHUT_WR);
    std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
    resetConnection(c);
}

// One connection of the machine: the first as its manner says, every later
// one taken whole (LPD answered with the zero byte). True with the print
// file in `data` when the machine keeps it.
bool serveFirstPrint(int c, int index, bool lpd, FirstPrint manner, int dropAfterMs, std::string &data)
{
    const bool first = index == 0;
    const std::string zero(1, '\0');
    if (!lpd) {
        if (first) {
            std::string part;
            readSome(c, part, 300);
            endThenDrop(c, dropAfterMs);
            return false;
        }
        return readWholeSlowly(c, 65536, std::chrono::milliseconds(0), data);
    }
    std::string line, control;
    const bool talks = manner == FirstPrint::TalksBeforeTheData;
    // Talk and answer in two parts, as a machine that prints its status
    // line and then answers.
    const auto talkThenAck = [&](const char *status) {
        bool sent = send(c, status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return sent && send(c, zero);
    };
    bool ok = ShopMachine::readLine(c, line) && line.rfind("\x02", 0) == 0;
    if (ok && talks) {
        ok = talkThenAck("STATUS: idle\n") && ShopMachine::readLine(c, line) && line.rfind("\x02", 0) == 0;
        const size_t controlSize = ok ? std::stoul(line.substr(1)) : 0;
        ok = ok && send(c, std::string(1, '\0') + "STATUS: receiving job\n")
             && ShopMachine::readExactly(c, control, controlSize + 1) && send(c, zero)
             && ShopMachine::readLine(c, line) && line.rfind("\x03", 0) == 0;
        const size_t dataSize = ok ? std::stoul(line.substr(1)) : 0;
        ok = ok && talkThenAck("STATUS: ready for data\n") && ShopMachine::readExactly(c, data, dataSize)
             && send(c, zero);
        for (std::string rest; ShopMachine::readExactly(c, rest, 1); rest.clear()) {
        }
        ::close(c);
        return ok;
    }
    if (ok && first && manner == FirstPrint::RefusesTheQueue) {
        send(c, "\x01lpd: TalQueue: busy with another job\n");
        ok = false;
    }
    ok = ok && send(c, zero) && ShopMachine::readLine(c, line) && line.rfind("\x02", 0) == 0;
    const size_t controlSize = ok ? std::stoul(line.substr(1)) : 0;
    ok = ok && send(c, zero) && ShopMachine::readExactly(c, control, controlSize + 1);
    if (ok && first && manner == FirstPrint::RefusesTheControlFile) {
        send(c, "\x01lpd: malformed control file\n");
        ok = false;
    }
    ok = ok && send(c, zero) && ShopMachine::readLine(c, line) && line.rfind("\x03", 0) == 0;
    const size_t dataSize = ok ? std::stoul(line.substr(1)) : 0;
    ok = ok && send(c, zero);
    if (ok && first && manner == FirstPrint::EndsThenDrops) {
        readSome(c, data, dataSize / 3);
        endThenDrop(c, dropAfterMs);
        return false;
    }
    if (ok && first && manner == FirstPrint::NeverReadsTheData) {
        pollfd p{c, POLLRDHUP, 0};
        (void)::poll(&p, 1, 30000);
        ::close(c);
        return false;
    }
    if (ok && first && manner == FirstPrint::ResetsAtTheVeryEnd) {
        readSome(c, data, dataSize - 16);
        resetConnection(c);
        return false;
    }
    if (ok && first && manner == FirstPrint::ReadsSlowlyThenFast) {
        // A few bytes every tenth of a second, for a second and a half.
        for (int i = 0; ok && i < 15; ++i) {
            ok = readSome(c, data, 4);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    if (ok && first && manner == FirstPrint::ClosesWithoutAnAnswer) {
        ok = ShopMachine::readExactly(c, data, dataSize);
        ::close(c);
        return ok;
    }
    ok = ok && ShopMachine::readExactly(c, data, dataSize - data.size()) && send(c, zero);
    for (std::string rest; ShopMachine::readExactly(c, rest, 1); rest.clear()) {
    }
    ::close(c);
    return ok;
}

// The smallest receive buffer the system gives (it raises this to it): a
// window of a few kilobytes, less than a print file, so that part of the
// print is still outstanding on the sender's side as the raw machine ends
// (the LPD one has all of it on its side, unread).
constexpr int kSmallestWindow = 1;

class FirstPrintEnds : public ::testing::TestWithParam<FirstPrintCase> {
    void TearDown() override { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); }
};

} // namespace

// A machine that ends its first print part way, or refuses it at a step
// before the data, and takes the next: the first is told not sent by its
// name, its machine and why, is not in the machine's history and its job's
// print record stays as it was; the next arrives whole, once, and is
// recorded. The machine kept only whole print files.
// One that only talks before its answers takes both, each recorded once,
// and nothing is told.
TEST_P(FirstPrintEnds, TheFirstIsToldNotSentAndUnrecordedAndTheNextArrivesWhole)
{
    const FirstPrintCase &c = GetParam();
    const bool lpd = DataTransmitter::usesLpd(c.type);
    const QString address = QString::fromLatin1(c.address);
    Destination d{QString::fromLatin1(c.name), c.type, address};
    std::vector<std::string> kept;
    std::mutex keptLock;
    MannerMachine machine(c.address, 0, [&](int conn, int index, std::string &) {
        std::string data;
        if (serveFirstPrint(conn, index, lpd, c.manner, c.dropAfterMs, data)) {
            std::lock_guard<std::mutex> lock(keptLock);
            kept.push_back(data);
        }
        return false;
    }, (c.manner == FirstPrint::EndsThenDrops && !lpd) || c.manner == FirstPrint::ReadsSlowlyThenFast
               || c.manner == FirstPrint::NeverReadsTheData
           ? kSmallestWindow
           : 65536);
    ASSERT_NE(machine.port(), 0) << "cannot listen on " << c.address;
    DataTransmitter::Timing timing;
    timing.port = machine.port();
    timing.connectTimeoutMs = 5000;
    timing.chunkTimeoutMs = 3000;
    timing.finalAckTimeoutMs = 3000;
    timing.closeGraceMs = 5000;
    DataTransmitter::setDefaultTiming(timing);
    d.id = addMachine(d);
    ASSERT_GT(d.id, 0);
    const int first = storeJob(QStringLiteral("First"), d, 40, 1, 1, false);
    const int next = storeJob(QStringLiteral("Next"), d, 60, 1, 1, false, QStringLiteral("NewJobs"));
    ASSERT_GT(first, 0);
    ASSERT_GT(next, 0);
    const QString recordBefore = jobColumn(first, "Printed") + '|' + jobColumn(first, "SettingsHistory");

    PrintingManager manager;
    Rows rows(manager);
    QStringList told;
    QObject::connect(&manager, &PrintingManager::signal_error, &manager, [&](QString, QString text) { told << text; });
    manager.printJob(first, d.id);
    manager.printJob(next, d.id, QTransform(), QStringLiteral("NewJobs"));
    const auto ended = [&] {
        return rows.rows.size() == 2 && manager.printQueueModelCount() == 0
               && std::all_of(rows.rows.begin(), rows.rows.end(), [](const auto &r) { return r.second.finishes > 0; });
    };
    ASSERT_EVENTUALLY(ended(), 60000) << manager.printQueueModelCount() << " rows";

    const bool firstSent = c.told == nullptr;
    if (firstSent) {
        EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
    } else {
        ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
        EXPECT_TRUE(told.front().startsWith(QStringLiteral("Not all of the print \"First\" was sent to \"%1\" (%2).\n\n")
                                                .arg(d.name, address)
                                            + QString::fromLatin1(c.told)))
            << told.front().toStdString();
    }
    for (const auto &[id, row] : rows.rows)
        EXPECT_EQ(row.messages.value(row.messages.size() - 1).toStdString(),
                  firstSent || row.name == QLatin1String("Next") ? "Finished sending print file." : "An error occured.")
            << row.name.toStdString() << ": " << row.messages.join(QStringLiteral(" | ")).toStdString();
    {
        std::lock_guard<std::mutex> lock(keptLock);
        QStringList names;
        for (const std::string &file : kept) {
            const Arrived a = arrived({file, std::string()});
            names << a.name;
            EXPECT_TRUE(a.whole) << a.name.toStdString() << ": " << a.problems.join('\n').toStdString();
        }
        EXPECT_EQ(names.join(QStringLiteral(", ")).toStdString(), firstSent ? "First, Next" : "Next");
    }
    // The print record: of the prints taken only.
    ASSERT_EVENTUALLY(jobHistoryOf(d.id).contains(QStringLiteral("\"Next\"")), 10000) << jobHistoryOf(d.id).toStdString();
    EXPECT_EQ(jobHistoryOf(d.id).count(QStringLiteral("\"First\"")), firstSent ? 1 : 0) << jobHistoryOf(d.id).toStdString();
    if (firstSent)
        EXPECT_NE(jobColumn(first, "Printed"), QString());
    else
        EXPECT_EQ((jobColumn(first, "Printed") + '|' + jobColumn(first, "SettingsHistory")).toStdString(),
                  recordBefore.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Manners, FirstPrintEnds,
    ::testing::Values(
        FirstPrintCase{"LpdEndsThenDropsInTheData", Machine::SORVEK_32, FirstPrint::EndsThenDrops, "127.0.0.51",
                       "The machine ended the connection before it had all of the print."},
        // Its drop comes long after its end, within the wait for its answer.
        FirstPrintCase{"LpdEndsThenDropsLateInTheData", Machine::PAZU_16, FirstPrint::EndsThenDrops, "127.0.0.70",
                       "The machine ended the connection before it had all of the print.", 1200},
        FirstPrintCase{"RawEndsThenDropsInTheData", Machine::SORVEK_VANTA_32, FirstPrint::EndsThenDrops, "127.0.0.52",
                       "The machine ended the connection before it had all of the print."},
        FirstPrintCase{"LpdRefusesTheControlFile", Machine::PAZU_24, FirstPrint::RefusesTheControlFile, "127.0.0.53",
                       "The machine refused the print. It answered \"lpd: malformed control file\" to the name and "
                       "description of the print job."},
        FirstPrintCase{"LpdRefusesTheQueue", Machine::QUORVI_24, FirstPrint::RefusesTheQueue, "127.0.0.54",
                       "The machine refused the print. It answered \"lpd: TalQueue: busy with another job\" when "
                       "asked to take a new print job"},
        FirstPrintCase{"LpdTalksBeforeTheData", Machine::SORVEK_40, FirstPrint::TalksBeforeTheData, "127.0.0.53",
                       nullptr},
        FirstPrintCase{"LpdResetsAtTheVeryEndOfTheData", Machine::TIKO_24, FirstPrint::ResetsAtTheVeryEnd,
                       "127.0.0.75", "The machine ended the connection before it had all of the print."},
        // While it reads slowly its window stays shut: the sending waits,
        // within the time a chunk has.
        FirstPrintCase{"LpdReadsSlowlyThenFast", Machine::NAXIL_24, FirstPrint::ReadsSlowlyThenFast, "127.0.0.75",
                       nullptr},
        FirstPrintCase{"LpdNeverReadsTheData", Machine::SORVEK_32_R7, FirstPrint::NeverReadsTheData, "127.0.0.81",
                       "The machine stopped taking the data of the print."},
        FirstPrintCase{"LpdClosesWithoutAnAnswer", Machine::BRIX_36, FirstPrint::ClosesWithoutAnAnswer, "127.0.0.81",
                       nullptr}),
    [](const ::testing::TestParamInfo<FirstPrintCase> &i) { return std::string(i.param.name); });
