#pragma once

#include "common/database/config.h"
#include "common/database/databasenames.h"
#include "dashboard/dashboardwindows.h"
#include "dashboard/newjobhandlerqml.h"
#include "common/messages/messagedialog.h"
#include "common/zglobal.h"
#include "tests/common/database/databasetestutil.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

// The dashboard's windows as the program builds them, over a configuration
// file with its one row in the test's own application-data folder.
namespace DashboardWindowsTest {

inline void prepareConfiguration()
{
    const QString path = DatabaseNames::configDatabasePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        Config creator(path);
    }
    if (DbTest::sqlite(path, "SELECT COUNT(*) FROM Configuration;") == "0")
        DbTest::sqlite(path, "INSERT INTO Configuration (SortID, BackupFolder, DisableLineStitching, Language, "
                             "MachineID, UnitType, CountdownMessages, DefaultPrintSettingsType, HairlineThreshold, "
                             "HasShownHDPlusZoomNotification, CameraSystemDisabled, ProxySolutionEnabled) "
                             "VALUES (1, '', '0', 'English', -1, 0, '0', 3, '0.003', '0', '0', '0');");
}

// Stands in for the new-job handler's facade where a test sets the intake's
// state itself (the real handler changes it only while it converts a job).
class FakeIncomingJobs : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool allowGSCancel MEMBER allowGSCancel NOTIFY allowGSCancelChanged)
    Q_PROPERTY(bool hasIncomingJob MEMBER hasIncomingJob NOTIFY hasIncomingJobChanged)
    Q_PROPERTY(int state MEMBER state NOTIFY stateChanged)
public:
    bool allowGSCancel = false;
    bool hasIncomingJob = true;
    int state = 0;
    int cancels = 0;
    void set(int newState, bool cancel, bool incoming)
    {
        state = newState;
        allowGSCancel = cancel;
        hasIncomingJob = incoming;
        emit stateChanged();
        emit allowGSCancelChanged();
        emit hasIncomingJobChanged();
    }
signals:
    void allowGSCancelChanged();
    void hasIncomingJobChanged();
    void stateChanged();
public slots:
    void cancelGS() { ++cancels; }
};

inline std::unique_ptr<DashboardWindows> &instance()
{
    static std::unique_ptr<DashboardWindows> windows;
    return windows;
}

// Releases the windows while the application object still exists.
class WindowsEnvironment : public ::testing::Environment
{
public:
    void TearDown() override
    {
        if (instance())
            instance()->deconstruct();
        instance().reset();
    }
};

// One set of windows for the whole test program (the list models and the
// other singletons behind them are set up once per process).
inline DashboardWindows &windows()
{
    if (!instance()) {
        ::testing::AddGlobalTestEnvironment(new WindowsEnvironment);
        prepareConfiguration();
        MessageDialog::inst(true);
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::No);
        ZGlobal::registerQmlTypes();
        ZGlobal::registerMetaTypes();
        NewJobHandlerQml::inst().connectToHandler();
        auto w = std::make_unique<DashboardWindows>();
        w->setupTrayMenu();
        w->setupUnits();
        w->setupQML(false);
        instance() = std::move(w);
    }
    return *instance();
}

inline QObject *contextObject(const char *name)
{
    return windows().engine()->rootContext()->contextProperty(QString::fromLatin1(name)).value<QObject *>();
}

} // namespace DashboardWindowsTest
