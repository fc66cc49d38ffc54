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
