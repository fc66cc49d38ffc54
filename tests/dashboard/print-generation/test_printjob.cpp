// A stored job from the job database printed end to end: parsed, generated on
// the job queue thread and sent over raw TCP to a listener of the test.
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/jobqueue.h"
#include "dashboard/print-generation/pendingjob.h"
#include "dashboard/print-generation/printingmanager.h"

#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparserthread.h"
#include "common/utilities/common/file_utils.h"

#include "tests/support/eventually.h"
#include "tests/support/loopbacklistener.h"

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr Machine::MachineType kRawMachine = Machine::SORVEK_VANTA_32;
int kMachineId = -1; // the test machine's row id, set on first use

// Takes connections on 127.0.0.1 and keeps what each one delivered.
class RawListener
{
public:
    RawListener()
    {
        m_fd = listenOnLoopback(&port, 8);
        m_thread = std::thread([this] {
            for (;;) {
                const int c = ::accept(m_fd, nullptr, nullptr);
                if (c < 0)
                    return;
                const std::string got = readUntilClosed(c);
                std::lock_guard<std::mutex> lock(m_lock);
                m_received.push_back(got);
            }
        });
    }
    ~RawListener()
    {
        ::shutdown(m_fd, SHUT_RDWR);
        ::close(m_fd);
        m_thread.join();
    }
    std::vector<std::string> received()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_received;
    }

    quint16 port = 0;

private:
    int m_fd = -1;
    std::thread m_thread;
    std::mutex m_lock;
    std::vector<std::string> m_received;
};

// One 2 x 1 inch page with a rectangle that the one vector process cuts.
const QByteArray kJobSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"192\" height=\"96\" viewBox=\"0 0 192 96\">"
    "<pageSet><page x=\"0\" y=\"0\">"
    "<rect id=\"r1\" x=\"40\" y=\"10\" width=\"48\" height=\"24\" fill=\"none\" stroke=\"#000000\" "
    "stroke-width=\"1\"/>"
    "</page></pageSet></svg>";
const QString kProcesses = QStringLiteral(
    "<list><process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\">"
    "<objects><processPage><object id=\"r1\"/></processPage></objects></process></list>");

int addRow(const QString &tableName, const QList<QPair<QString, QVariant>> &values)
{
    const std::shared_ptr<Table> table = DBMain::inst().table(tableName);
    EntryStructure row = table->unpackStructure();
    row.setAllNull();
    for (const auto &value : values)
        row.set(value.first, value.second);
    return table->add(row, false) > 0 ? table->getInsertID() : -1;
}

bool rowExists(const QString &tableName, int id)
{
    return DBMain::inst().table(tableName)->selectFirst(QStringLiteral("ID"), id, WHERE_EQUAL);
}

struct StoredJob
{
    int jobId = -1;
    int settingsId = -1;
    int historyId = -1;
    int jobDataId = -1;
};

StoredJob storeJob(const QString &name, bool deleteAfterPrint)
{
    StoredJob job;
    job.jobDataId = addRow(QStringLiteral("JobData"), {{QStringLiteral("JobData"), kJobSvg},
                                                      {QStringLiteral("OriginalJobData"), QByteArray("")}});
    job.settingsId = addRow(QStringLiteral("Settings"), {{QStringLiteral("Name"), QString("")},
                                                        {QStringLiteral("ProcessSettings"), kProcesses},
                                                        {QStringLiteral("GlobalSettings"), QString("")}});
    job.historyId = addRow(QStringLiteral("Settings"), {{QStringLiteral("Name"), QString("older")},
                                                       {QStringLiteral("ProcessSettings"), kProcesses}});
    job.jobId = addRow(
        QStringLiteral("Jobs"),
        {{QStringLiteral("Name"), name},
         {QStringLiteral("SettingsID"), job.settingsId},
         {QStringLiteral("JobDataID"), job.jobDataId},
         {QStringLiteral("SettingsHistory"),
          Table::stringPairListToXmlString({{QStringLiteral("1"), QString::number(job.historyId)}})},
         {QStringLiteral("MachineTypeAtLastSave"), int(kRawMachine)},
         {QStringLiteral("TableSizeAtLastSave"), Machines::getTableSizeStringForDatabase(QSizeF(32, 20))},
         {QStringLiteral("Version"), QStringLiteral("3.0.0.0")},
         {QStringLiteral("DeleteAfterPrint"), deleteAfterPrint ? 1 : 0}});
    return job;
}

class PrintJobTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(DataTransmitter::usesLpd(kRawMachine));
        if (!Machines::inst().machineFromId(kMachineId)) {
            Machines &list = Machines::inst();
            if (!list.table())
                list.setTable(QStringLiteral("Machines"), QStringLiteral("Name"));
            auto item = list.defaultItem();
            item->set(Machine::KeyName, QStringLiteral("Bench laser"));
            item->set(Machine::KeyType, int(kRawMachine));
            item->set(Machine::KeyLaserType1, QStringLiteral("CO2"));
            item->set(Machine::KeyLaserPower1, QStringLiteral("40"));
            item->set(Machine::KeyPrintingType, 0);
            item->set(Machine::KeyIPAddress, QStringLiteral("127.0.0.1"));
            ASSERT_TRUE(list.requestDatabaseAddFromQml());
            kMachineId = list.activeMachine()->get(QStringLiteral("ID")).toInt();
        }
        ASSERT_TRUE(Machines::inst().machineFromId(kMachineId));
    }
    void TearDown() override { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); }

    static void sendTo(quint16 port)
    {
        DataTransmitter::Timing timing;
        timing.port = port;
        timing.connectTimeoutMs = 3000;
        DataTransmitter::setDefaultTiming(timing);
    }
};

std::shared_ptr<SvgDoc> parse(const QByteArray &svg)
{
    auto doc = std::make_shared<SvgDoc>();
    auto *parser = new SvgParserThread(doc, svg, QTransform());
    QSignalSpy finished(parser, &SvgParserThread::parsingFinished);
    parser->start();
    // The parser's thread can finish before the wait begins.
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 10000));
    parser->wait();
    delete parser;
    return doc;
}

} // namespace

TEST_F(PrintJobTest, StoredJobsAreSentOneByOneAndDeletedOnlyAfterSending)
{
    RawListener listener;
    sendTo(listener.port);
    const StoredJob kept = storeJob(QStringLiteral("Kept"), false);
    const StoredJob once = storeJob(QStringLiteral("Once"), true);
    ASSERT_GT(kept.jobId, 0);
    ASSERT_GT(once.jobId, 0);

    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    manager.printJob(kept.jobId, kMachineId);
    manager.printJob(once.jobId, kMachineId, QTransform(), QStringLiteral("Jobs"));

    ASSERT_EVENTUALLY(listener.received().size() == 2u, 60000);
    for (const std::string &data : listener.received()) {
        // A print file: a PJL job per page.
        EXPECT_EQ(data.rfind("\x1b%-12345X", 0), 0u);
        EXPECT_GT(data.size(), 100u);
    }
    ASSERT_EVENTUALLY(!rowExists(QStringLiteral("Jobs"), once.jobId), 10000);
    EXPECT_FALSE(rowExists(QStringLiteral("JobData"), once.jobDataId));
    EXPECT_FALSE(rowExists(QStringLiteral("Settings"), once.settingsId));
    EXPECT_FALSE(rowExists(QStringLiteral("Settings"), once.historyId));
    EXPECT_TRUE(rowExists(QStringLiteral("Jobs"), kept.jobId));
    EXPECT_TRUE(rowExists(QStringLiteral("JobData"), kept.jobDataId));
    EXPECT_EQ(errors.count(), 0);
    // The last print's pages are on disk.
    EXPECT_TRUE(FileUtil::appDataDirectory(QString()).exists(QStringLiteral("out0.prn")));
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 10000);
}

TEST_F(PrintJobTest, AJobWhoseSendingFailsIsKept)
{
    quint16 closedPort = 0;
    {
        RawListener gone;
        closedPort = gone.port;
    }
    sendTo(closedPort);
    const StoredJob job = storeJob(QStringLiteral("Unsent"), true);
    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    manager.printJob(job.jobId, kMachineId);
    ASSERT_EVENTUALLY(errors.count() > 0, 60000);
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 10000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(rowExists(QStringLiteral("Jobs"), job.jobId));
    EXPECT_TRUE(rowExists(QStringLiteral("JobData"), job.jobDataId));
    EXPECT_TRUE(rowExists(QStringLiteral("Settings"), job.settingsId));
}

TEST_F(PrintJobTest, ACancelledJobIsNeverGenerated)
{
    JobQueue queue;
    std::mutex finishedLock; // filled on the queue thread
    std::vector<QString> finished;
    auto finishedIds = [&] {
        std::lock_guard<std::mutex> lock(finishedLock);
        return finished;
    };
    QObject::connect(&queue, &JobQueue::signal_jobFinished, &queue,
                     [&](QString id, Machine::MachineType, bool, QString, std::vector<QByteArray>, QString) {
                         std::lock_guard<std::mutex> lock(finishedLock);
                         finished.push_back(id);
                     },
                     Qt::DirectConnection);
    QSignalSpy removed(&queue, &JobQueue::signal_removeFromUI);
    QSignalSpy messages(&queue, &JobQueue::signal_updateMessage);
    queue.start();

    auto makeJob = [](const QString &id) {
        return std::make_unique<PendingJob>(id, QStringLiteral("J"), parse(kJobSvg), QMap<QString, QString>(),
                                            QString(), kProcesses, kMachineId, kRawMachine, QSizeF(32, 20),
                                            MachineRpcCapabilities(), QList<QPair<QString, QString>>(), QString(),
                                            QTransform(), true, true, QStringLiteral("127.0.0.1"),
                                            QStringLiteral("3.0.0.0"), nullptr);
    };
    std::unique_ptr<PendingJob> cancelled = makeJob(QStringLiteral("cancelled"));
    std::unique_ptr<PendingJob> printed = makeJob(QStringLiteral("printed"));
    queue.cancelPrintJob(QStringLiteral("cancelled"));
    queue.queueNewJob(cancelled);
    queue.queueNewJob(printed);

    // The queue's thread reports the removal as it happens, maybe before
    // the test gets here.
    ASSERT_EVENTUALLY(removed.count() > 0, 30000);
    EXPECT_EQ(removed.at(0).at(0).toString(), QStringLiteral("cancelled"));
    ASSERT_EVENTUALLY(finishedIds().size() == 1u, 60000);
    EXPECT_EQ(finishedIds()[0], QStringLiteral("printed"));
    // The cancelled job never reported a step of its own.
    for (const auto &message : messages) {
        if (message.at(0).toString() == QLatin1String("cancelled")) {
            EXPECT_EQ(message.at(1).toString(), QStringLiteral("Job was aborted."));
        }
    }
    queue.prepareToQuit();
    ASSERT_TRUE(queue.wait(30000));
}

TEST(PendingJob, JobVersionsBefore2AreOld)
{
    EXPECT_TRUE(PendingJob::isOldJobVersion(QString()));
    EXPECT_TRUE(PendingJob::isOldJobVersion(QStringLiteral("1.9.9.9")));
    EXPECT_FALSE(PendingJob::isOldJobVersion(QStringLiteral("2.0.0.0")));
    EXPECT_FALSE(PendingJob::isOldJobVersion(QStringLiteral("2.0")));
}
