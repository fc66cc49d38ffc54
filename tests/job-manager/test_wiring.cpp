// What the job manager's start-up plugs into the shared libraries: the
// machine list behind the application base, the job database and settings
// behind the drawing model, and the udev monitor behind the machine list.
#include "common/database/config.h"
#include "common/database/configurationtable.h"
#include "common/database/databasenames.h"
#include "common/database/dbmain.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/database/threadconnection.h"
#include "common/machine-control/hid/usbdevicemonitor.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/svg/nodes/snode.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparserthread.h"
#include "common/svg/svgservices.h"
#include "common/machine-control/machines/machinerpclink.h"
#include "common/machinelistaccess.h"
#include "job-manager/nativeeventfilter.h"
#include "common/svgservicehooks.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Collects the critical messages logged while it lives.
class CriticalLog
{
public:
    CriticalLog()
    {
        sink() = &m_lines;
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type == QtCriticalMsg && sink())
                sink()->append(message);
        });
    }
    ~CriticalLog()
    {
        qInstallMessageHandler(m_previous);
        sink() = nullptr;
    }
    QStringList take()
    {
        const QStringList lines = m_lines;
        m_lines.clear();
        return lines;
    }

private:
    static QStringList *&sink()
    {
        static QStringList *lines = nullptr;
        return lines;
    }
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// Stores the program's configuration row before the configuration is read
// for the first time.
class ConfigurationRow : public ::testing::Environment
{
public:
    void SetUp() override
    {
        DatabaseManager store(DatabaseNames::configDatabasePath());
        const auto table =
            DatabaseManager::makeTable<ConfigurationTable>(store.database(), QStringLiteral("Configuration"));
        QSqlQuery query(store.database());
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO Configuration (HairlineThreshold) VALUES (0.25)")));
    }
};
const auto *configurationRow = ::testing::AddGlobalTestEnvironment(new ConfigurationRow);

int countNodes(SNode *node, int type)
{
    int count = node->getType() == type ? 1 : 0;
    for (SNode *child : node->childList())
        count += countNodes(child, type);
    return count;
}

QByteArray drawing(const QByteArray &content)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10in\" height=\"10in\" viewBox=\"0 0 720 720\">"
           + content + "</svg>";
}

int insertJobData(DatabaseManager &database, const QByteArray &current, const QByteArray &original)
{
    QSqlQuery query(ThreadConnection::forCurrentThread(database.database()));
    EXPECT_TRUE(query.prepare(QStringLiteral("INSERT INTO JobData (JobData, OriginalJobData) VALUES (?, ?)")));
    query.addBindValue(QString::fromUtf8(current));
    query.addBindValue(QString::fromUtf8(original));
    EXPECT_TRUE(query.exec());
    return query.lastInsertId().toInt();
}

}

// The empty default machine (id -1) has no RPC connection by design: it is
// never switched on, and asking about it (as every machine selection does)
// logs no fault. Listed machines are switched off together and the current
// one on again; the print processes see the current machine's model.
TEST(JobManagerWiring, MachineAccessSwitchesTheListedMachines)
{
    const QTalvexApplication::MachineAccess access = MachineListAccess::create();
    CriticalLog log;
    Machines &machines = Machines::inst();

    EXPECT_FALSE(access.currentRpcEnabled());
    EXPECT_FALSE(access.currentRpcEnabled());
    EXPECT_TRUE(log.take().isEmpty());
    access.enableCurrentRpc();
    access.disableAllRpc();
    EXPECT_TRUE(log.take().isEmpty());

    for (int id : {5, 6}) {
        // A loopback address nothing listens on: a switched-on link fails to connect.
        const EntryStructure row(QList<EntryColumn>{
            EntryColumn(QStringLiteral("ID"), QStringLiteral("INTEGER"), id),
            EntryColumn(QStringLiteral("Type"), QStringLiteral("NUM"), int(Machine::SORVEK_VANTA_24)),
            EntryColumn(QStringLiteral("Name"), QStringLiteral("TEXT"), QStringLiteral("Machine %1").arg(id)),
            EntryColumn(QStringLiteral("IPAddress"), QStringLiteral("TEXT"), QStringLiteral("127.0.0.213"))});
        machines.appendMachine(machines.createMachine(row));
    }
    const QList<std::shared_ptr<Machine>> listed = machines.allMachines();
    ASSERT_EQ(listed.size(), 2);
    ASSERT_TRUE(listed.at(0)->rpcManager() && listed.at(1)->rpcManager());
    machines.setCurrentIndex(1, false, false);
    EXPECT_TRUE(access.currentIsRpcCameraMachine());
    // The print processes take their defaults for the current model.
    MachineListAccess::install();
    EXPECT_EQ(QmlStructureProcess::currentMachineType(), int(Machine::SORVEK_VANTA_24));

    listed.at(0)->rpcManager()->setActive(true);
    EXPECT_FALSE(access.currentRpcEnabled());
    access.disableAllRpc();
    access.enableCurrentRpc();
    EXPECT_FALSE(listed.at(0)->rpcManager()->isActive());
    EXPECT_TRUE(listed.at(1)->rpcManager()->isActive());
    EXPECT_TRUE(access.currentRpcEnabled());
    access.disableAllRpc();
    EXPECT_FALSE(access.currentRpcEnabled());
    EXPECT_TRUE(log.take().isEmpty());
}

// A job-data row stored in the job database file is read by the parser
// thread through the hook: the drawing from "JobData", the backup from
// "OriginalJobData", or the original itself on request; a missing row aborts.
TEST(JobManagerWiring, ParserReadsJobDataRowsFromTheDatabaseFile)
{
    QTemporaryDir folder;
    DBMain database(folder.filePath(QStringLiteral("jobs.db3")));
    ASSERT_TRUE(database.isOpen());
    SvgServices::setJobDataLoader([&](int rowId, QByteArray &current, QByteArray &original) {
        return SvgServiceHooks::readJobDataRow(database, rowId, current, original);
    });
    const QByteArray current = drawing("<path d=\"M0 0 L10 10\"/><path d=\"M5 5 L20 0\"/>");
    const QByteArray original = drawing("<path d=\"M1 1 L2 2\"/>");
    insertJobData(database, drawing(""), drawing(""));
    const int id = insertJobData(database, current, original);

    struct Case {
        int rowId;
        bool useOriginal;
        bool found;
        int paths;
        QByteArray backup;
    } cases[] = {
        {id, false, true, 2, original},
        {id, true, true, 1, QByteArray()},
        {id + 1, false, false, 0, QByteArray()},
    };
    for (const Case &c : cases) {
        auto doc = std::make_shared<SvgDoc>();
        SvgParserThread thread(doc, c.rowId, c.useOriginal, QTransform());
        QSignalSpy finished(&thread, &SvgParserThread::parsingFinished);
        QSignalSpy aborted(&thread, &SvgParserThread::parsingAborted);
        thread.start();
        ASSERT_TRUE(thread.wait(10000));
        ASSERT_EQ(finished.count(), c.found ? 1 : 0) << c.rowId << c.useOriginal;
        EXPECT_EQ(aborted.count(), c.found ? 0 : 1);
        if (!c.found)
            continue;
        EXPECT_EQ(finished.at(0).at(1).toByteArray(), c.backup);
        EXPECT_EQ(countNodes(doc.get(), SNode::TypePath), c.paths);
    }
    SvgServices::setJobDataLoader(nullptr);
    ThreadConnection::removeClones(database.connectionName());
}

// The installed hooks answer from the program's own database and settings.
TEST(JobManagerWiring, InstalledHooksUseTheProgramDatabaseAndSettings)
{
    SvgServiceHooks::install();
    const int id = insertJobData(DBMain::inst(), drawing("<path d=\"M0 0 L1 1\"/>"), "original");
    QByteArray current, original;
    ASSERT_TRUE(SvgServices::loadJobData(id, current, original));
    EXPECT_EQ(current, drawing("<path d=\"M0 0 L1 1\"/>"));
    EXPECT_EQ(original, "original");
    EXPECT_FALSE(SvgServices::loadJobData(id + 100, current, original));
    ASSERT_TRUE(Config::inst().isValid());
    EXPECT_DOUBLE_EQ(SvgServices::hairlineThreshold(), 0.25);
    ASSERT_TRUE(Config::inst().setHairlineThreshold(0.5));
    EXPECT_DOUBLE_EQ(SvgServices::hairlineThreshold(), 0.5);
    SvgServices::setJobDataLoader(nullptr);
    SvgServices::setHairlineThreshold(nullptr);
}

// The filter of a pass owns the udev monitor: its four device signals reach
// the machine list's relays.
TEST(JobManagerWiring, DeviceEventsReachTheMachineList)
{
    Machines &machines = Machines::inst();
    QSignalSpy hidIn(&machines, &Machines::signal_hidDeviceConnected);
    QSignalSpy hidOut(&machines, &Machines::signal_hidDeviceDisconnected);
    QSignalSpy usbIn(&machines, &Machines::signal_usbDeviceConnected);
    QSignalSpy usbOut(&machines, &Machines::signal_usbDeviceDisconnected);
    {
        NativeEventFilter filter;
        UsbDeviceMonitor *monitor = filter.deviceMonitor();
        ASSERT_NE(monitor, nullptr);
        emit monitor->hidDeviceConnected(QStringLiteral("hid-a"));
        emit monitor->hidDeviceDisconnected(QStringLiteral("hid-b"));
        emit monitor->usbDeviceConnected(QStringLiteral("usb-c"));
        emit monitor->usbDeviceDisconnected(QStringLiteral("usb-d"));
    }
    ASSERT_EQ(hidIn.count(), 1);
    EXPECT_EQ(hidIn.at(0).at(0).toString(), QStringLiteral("hid-a"));
    ASSERT_EQ(hidOut.count(), 1);
    EXPECT_EQ(hidOut.at(0).at(0).toString(), QStringLiteral("hid-b"));
    ASSERT_EQ(usbIn.count(), 1);
    EXPECT_EQ(usbIn.at(0).at(0).toString(), QStringLiteral("usb-c"));
    ASSERT_EQ(usbOut.count(), 1);
    EXPECT_EQ(usbOut.at(0).at(0).toString(), QStringLiteral("usb-d"));
}
