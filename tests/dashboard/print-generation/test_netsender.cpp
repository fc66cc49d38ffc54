// Stored jobs printed to networked machines of the newer series (raw data)
// that misbehave after they took the connection: one takes nothing at all,
// one reads a part and stops, one reads the whole print and keeps the
// connection open, one reads slowly, one takes the connection only after a
// while, beside one that works. The machines are listeners of the test on
// loopback addresses of their own; what each took is decoded. A print counts
// as sent only once the machine has read all of it (it ended the connection
// after our end); every other is told once, naming its job and its machine,
// and is not recorded; none reaches a machine twice.
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/printingmanager.h"

#include "common/database/dbmain.h"
#include "common/database/machinetable.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/qmlmodels/qmlmodel.h"

#include "tests/road/printfiledecoder.h"
#include "tests/support/eventually.h"
#include "tests/support/listedmachine.h"
#include "tests/support/mannermachine.h"
#include "tests/support/shopmachine.h"
#include "tests/support/storedprintjob.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// A job of one 2 x 1 inch page whose one vector process cuts a rectangle
// `width` px wide, for the machine `machineId`.
int storeCut(const QString &name, int machineId, Machine::MachineType type, int width)
{
    const std::shared_ptr<Machine> machine = Machines::inst().machineFromId(machineId);
    if (!machine)
        return -1;
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"192\" height=\"96\" viewBox=\"0 0 192 "
                           "96\"><pageSet><page x=\"0\" y=\"0\"><rect id=\"r1\" x=\"10\" y=\"10\" width=\""
                           + QByteArray::number(width)
                           + "\" height=\"24\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/></page></pageSet>"
                             "</svg>";
    return storePrintJob(name, type, machine->currentTableSize(), svg,
                         QStringLiteral("<list><process processName=\"V\" processType=\"2\" passes=\"1\" "
                                        "vectorSpeed=\"50\"><objects><processPage page=\"0\"><object id=\"r1\"/>"
                                        "</processPage></objects></process></list>"),
                         {});
}

QString jobHistoryOf(int machineId)
{
    const auto machines = DBMain::inst().machineTable();
    return machines->selectFirst(QStringLiteral("ID"), machineId, WHERE_EQUAL)
               ? machines->get(QStringLiteral("JobHistory")).toString()
               : QString();
}

// The last message of every print-queue row before it finished, by job name.
class LastMessages
{
public:
    explicit LastMessages(PrintingManager &manager) : m_model(manager.printQueueModel())
    {
        QObject::connect(m_model, &QAbstractItemModel::dataChanged, &m_context,
                         [this](const QModelIndex &from, const QModelIndex &) {
                             const int i = from.row();
                             if (m_model->dataAtIndex(i, "Finished").toBool())
                                 return;
                             const QString message = m_model->dataAtIndex(i, "Message").toString();
                             if (!message.isEmpty())
                                 last[m_model->dataAtIndex(i, "Name").toString()] = message;
                         });
    }
    std::map<QString, QString> last;

private:
    QmlModel *m_model;
    QObject m_context;
};

// How a misbehaving machine treats a connection once it has taken it.
enum class Manner {
    // Reads nothing until it is woken.
    TakesNothing,
    // Reads the first kilobyte, then nothing until it is woken.
    ReadsAPartAndStops,
    // Reads the whole print up to its end, then keeps the connection open
    // until it is woken (its firmware ends connections only when told to).
    ReadsAllAndKeepsItOpen,
    // Reads a kilobyte a second up to the end and ends the connection.
    ReadsSlowly,
};

// A machine of that manner. Once woken it reads on (the rest of what it
// holds); it keeps a print only when all of it arrived and the connection
// then ended in order.
class MisbehavingMachine
{
public:
    MisbehavingMachine(const char *address, std::uint16_t port, Manner manner)
        : m_machine(address, port, [this, manner](int c, int, std::string &kept) { return serve(c, manner, kept); })
    {
    }
    ~MisbehavingMachine() { wake(); }
    std::uint16_t port() const { return m_machine.port(); }
    int connections() const { return m_machine.connections(); }
    std::vector<ShopMachine::Job> jobs() { return m_machine.jobs(); }
    // The bytes it had read before it was woken.
    std::size_t readBeforeWaking() const { return m_readBeforeWaking; }
    void wake() { m_woken = true; }

private:
    bool serve(int c, Manner manner, std::string &kept)
    {
        char buf[65536];
        const auto readSome = [&](std::size_t most) -> ssize_t {
            for (;;) {
                const ssize_t r = ::read(c, buf, std::min(most, sizeof buf));
                if (r < 0 && errno == EINTR)
                    continue;
                if (r > 0)
                    kept.append(buf, std::size_t(r));
                return r;
            }
        };
        ssize_t r = 1;
        if (manner == Manner::ReadsSlowly) {
            while ((r = readSome(1024)) > 0)
                std::this_thread::sleep_for(std::chrono::seconds(1));
            ::close(c);
            return r == 0;
        }
        if (manner == Manner::ReadsAPartAndStops)
            while (kept.size() < 1024 && (r = readSome(1024 - kept.size())) > 0) {
            }
        if (manner == Manner::ReadsAllAndKeepsItOpen)
            while ((r = readSome(sizeof buf)) > 0) {
            }
        m_readBeforeWaking = kept.size();
        for (int i = 0; !m_woken && i < 12000; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        while (r > 0)
            r = readSome(sizeof buf);
        ::close(c);
        return r == 0;
    }

    std::atomic<bool> m_woken{false};
    std::atomic<std::size_t> m_readBeforeWaking{0};
    MannerMachine m_machine;
};

class NetSender : public ::testing::Test
{
protected:
    void TearDown() override { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); }
};

} // namespace

// One print to each of five raw machines at once: the one that works and
// the one that reads a kilobyte a second get their prints whole, recorded.
// The one that takes nothing, the one that reads a part and stops, and the
// one that reads all of it and keeps the connection open look the same from
// here (their side acknowledged every byte, and no more is known): each is
// told once, naming job and machine, that the machine did not confirm the
// print and may still print it, and none is recorded. What they hold they
// may still read (nothing sent after the end of the data takes it back), but
// each at most once.
TEST_F(NetSender, ARawMachineThatTakesTheConnectionButNotThePrintIsNotToldSent)
{
    auto good = std::make_unique<ShopMachine>("127.0.0.151", 0, false);
    ASSERT_NE(good->port(), 0) << "cannot listen on 127.0.0.151";
    const std::uint16_t port = good->port();
    MisbehavingMachine nothing("127.0.0.152", port, Manner::TakesNothing);
    MisbehavingMachine part("127.0.0.153", port, Manner::ReadsAPartAndStops);
    MisbehavingMachine keepsOpen("127.0.0.154", port, Manner::ReadsAllAndKeepsItOpen);
    MisbehavingMachine slow("127.0.0.155", port, Manner::ReadsSlowly);
    if (nothing.port() == 0 || part.port() == 0 || keepsOpen.port() == 0 || slow.port() == 0)
        GTEST_SKIP() << "port " << port << " is taken on one of 127.0.0.152 to .155";

    DataTransmitter::Timing timing;
    timing.port = port;
    timing.connectTimeoutMs = 5000;
    // Longer than the slow machine takes to read a print of a few
    // kilobytes; the page of a machine that takes none of it is told after
    // this much.
    timing.closeGraceMs = 15000;
    DataTransmitter::setDefaultTiming(timing);

    struct Bench {
        QString name;
        Machine::MachineType type;
        QString address;
        bool takesIt;
        int id = -1;
        int job = -1;
    };
    std::vector<Bench> shop{{QStringLiteral("Vanta works"), Machine::SORVEK_VANTA_24, QStringLiteral("127.0.0.151"), true},
                            {QStringLiteral("Vanta takes nothing"), Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.152"), false},
                            {QStringLiteral("Kelto reads a part"), Machine::SORVEK_KELTO_24_12, QStringLiteral("127.0.0.153"), false},
                            {QStringLiteral("Galvo keeps it open"), Machine::GALVO_24, QStringLiteral("127.0.0.154"), false},
                            {QStringLiteral("Tarvo reads slowly"), Machine::SORVEK_TARVO_24, QStringLiteral("127.0.0.155"), true}};
    for (size_t i = 0; i < shop.size(); ++i) {
        Bench &b = shop[i];
        b.id = addListedMachine({b.name, b.type, b.address});
        ASSERT_GT(b.id, 0) << b.name.toStdString();
        b.job = storeCut(QStringLiteral("Cut %1").arg(i + 1), b.id, b.type, 30 + 10 * int(i));
        ASSERT_GT(b.job, 0) << b.name.toStdString();
    }

    PrintingManager manager;
    LastMessages rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    std::map<QString, bool> ended;
    QObject::connect(&manager, &PrintingManager::printEnded, &manager,
                     [&ended](QString, QString jobName, QString, bool sent) { ended[jobName] = sent; });
    for (const Bench &b : shop)
        manager.printJob(b.job, b.id);
    ASSERT_EVENTUALLY(ended.size() == shop.size(), 120000) << ended.size() << " of " << shop.size() << " ended";
    // Only now may the machines that held back read on.
    nothing.wake();
    part.wake();
    keepsOpen.wake();
    ASSERT_TRUE(good->waitForJobs(1, std::chrono::seconds(30)));
    QTest::qWait(1000); // a print sent twice would come now

    EXPECT_EQ(nothing.readBeforeWaking(), 0u);
    EXPECT_EQ(part.readBeforeWaking(), 1024u);
    EXPECT_GT(keepsOpen.readBeforeWaking(), 1024u);
    QStringList told;
    for (const QList<QVariant> &e : errors)
        told << e.value(1).toString();
    for (size_t i = 0; i < shop.size(); ++i) {
        const Bench &b = shop[i];
        SCOPED_TRACE(b.name.toStdString() + ", told: " + told.join(QStringLiteral(" | ")).toStdString());
        const QString job = QStringLiteral("Cut %1").arg(i + 1);
        ASSERT_TRUE(ended.count(job));
        EXPECT_EQ(ended[job], b.takesIt);
        EXPECT_EQ(rows.last[job].toStdString(), b.takesIt ? "Finished sending print file." : "An error occured.");
        const QStringList mine = told.filter(QStringLiteral("\"%1\"").arg(job));
        EXPECT_EQ(mine.size(), b.takesIt ? 0 : 1);
        if (!b.takesIt && !mine.isEmpty()) {
            EXPECT_TRUE(mine.front().startsWith(
                QStringLiteral("Not all of the print \"%1\" was sent to \"%2\" (%3).\n\n").arg(job, b.name, b.address)))
                << mine.front().toStdString();
            EXPECT_TRUE(mine.front().endsWith(QStringLiteral("did not end the connection within 15 s. It may still "
                                                             "print it: check at the machine before printing the job "
                                                             "again.")))
                << mine.front().toStdString();
        }
        EXPECT_EQ(jobHistoryOf(b.id).count(QStringLiteral("\"%1\"").arg(job)), b.takesIt ? 1 : 0);
    }
    // What each machine kept whole: the good one its own cut. The others
    // hold the whole print and its end at their side of the connection, which
    // nothing sent later can take back: each that reads on gets it once, as
    // the operator was told it may.
    const auto goodJobs = good->jobs();
    ASSERT_EQ(goodJobs.size(), 1u);
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(goodJobs[0].data));
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join('\n').toStdString();
    ASSERT_EQ(d.strokes.size(), 1u);
    EXPECT_NEAR(d.strokes[0].boundingRect().width(), 30 / 96.0, 0.01);
    ASSERT_EVENTUALLY(nothing.connections() == 1 && part.connections() == 1 && keepsOpen.connections() == 1, 30000);
    EXPECT_LE(nothing.jobs().size(), 1u);
    EXPECT_LE(part.jobs().size(), 1u);
    EXPECT_EQ(keepsOpen.jobs().size(), 1u);
    const auto slowJobs = slow.jobs();
    ASSERT_EQ(slowJobs.size(), 1u);
    EXPECT_TRUE(PrintFileDecoder::decode(QByteArray::fromStdString(slowJobs[0].data)).problems.isEmpty());
    EXPECT_EQ(nothing.connections(), 1);
    EXPECT_EQ(part.connections(), 1);
    EXPECT_EQ(keepsOpen.connections(), 1);
    EXPECT_EQ(slow.connections(), 1);
}

// A raw machine that gets to its connection only 20 s after it came, with the
// transmitters' usual time-outs: the print waits in the machine's side of
// the connection, the machine reads it once it gets to it and ends the
// connection, and only then is it told sent and recorded; it arrives whole,
// once.
TEST_F(NetSender, ARawMachineThatTakesTheConnectionLateGetsThePrintOnceAndIsToldSentThen)
{
    std::vector<ShopMachine::Job> arrived;
    int connections = 0;
    {
        // The system takes the connection in at once; the machine gets to
        // it 20 s after it began to wait, and reads it up to its end.
        QElapsedTimer clock;
        clock.start();
        MannerMachine late("127.0.0.156", 0, [&clock](int c, int, std::string &kept) {
            while (clock.elapsed() < 20000)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return readWholeSlowly(c, 65536, std::chrono::milliseconds(0), kept);
        });
        ASSERT_NE(late.port(), 0) << "cannot listen on 127.0.0.156";
        DataTransmitter::Timing timing;
        timing.port = late.port();
        DataTransmitter::setDefaultTiming(timing);
        const int id = addListedMachine({QStringLiteral("Vanta busy"), Machine::SORVEK_VANTA_36, QStringLiteral("127.0.0.156")});
        ASSERT_GT(id, 0);
        const int job = storeCut(QStringLiteral("Late cut"), id, Machine::SORVEK_VANTA_36, 44);
        ASSERT_GT(job, 0);

        PrintingManager manager;
        LastMessages rows(manager);
        QSignalSpy errors(&manager, &PrintingManager::signal_error);
        std::optional<bool> sent;
        qint64 endedAfterMs = -1;
        QObject::connect(&manager, &PrintingManager::printEnded, &manager, [&](QString, QString, QString, bool s) {
            sent = s;
            endedAfterMs = clock.elapsed();
        });
        manager.printJob(job, id);
        ASSERT_EVENTUALLY(sent.has_value(), 120000);
        EXPECT_TRUE(*sent);
        // Not before the machine got to the connection.
        EXPECT_GE(endedAfterMs, 19900);
        EXPECT_EQ(errors.count(), 0) << (errors.isEmpty() ? "" : errors[0][1].toString().toStdString());
        EXPECT_EQ(rows.last[QStringLiteral("Late cut")].toStdString(), "Finished sending print file.");
        EXPECT_EQ(jobHistoryOf(id).count(QStringLiteral("\"Late cut\"")), 1);
        QTest::qWait(500); // a print sent twice would come now
        connections = late.connections();
        arrived = late.jobs();
    }
    EXPECT_EQ(connections, 1);
    ASSERT_EQ(arrived.size(), 1u);
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(arrived[0].data));
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join('\n').toStdString();
    ASSERT_EQ(d.strokes.size(), 1u);
    EXPECT_NEAR(d.strokes[0].boundingRect().width(), 44 / 96.0, 0.01);
}
