// The application base, with a real application object of its own.
#include "tests/support/logcapture.h"
#include "common/database/config.h"
#include "common/messages/messagedialog.h"
#include "common/qtalvexapplication.h"
#include "common/talvexmainwindow.h"
#include "common/utilities/common/file_utils.h"
#include "common/vision/vision-system/visionsystemqml.h"
#include "common/vision/vision-system/visiontargetqml.h"
#include "tests/support/testenvironment.h"

#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace {

class TestApplication : public QTalvexApplication
{
public:
    using QTalvexApplication::QTalvexApplication;
    void selectMachine() override {}
};

TestApplication *app()
{
    return static_cast<TestApplication *>(QCoreApplication::instance());
}

TEST(QTalvexApplication, OrganisationVersionAndStartLinesInTheProgramLog)
{
    EXPECT_EQ(QCoreApplication::organizationName(), "Talvex Laser");
    EXPECT_EQ(QCoreApplication::applicationVersion(), "2.2.18.0");
    EXPECT_FALSE(QCoreApplication::organizationDomain().isEmpty());

    QString log;
    QDirIterator it(FileUtil::appDataDirectory("test-app-logs").absolutePath(), {"*.log"}, QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        log += QString::fromUtf8(file.readAll());
    }
    for (const char *line : {"Application file path:", "Application arguments:", "Application version:",
                             "Application PID:", "Platform:", "User:"})
        EXPECT_TRUE(log.contains(line)) << line;
}

TEST(QTalvexApplicationDeathTest, TheVisionSystemsThreadEndsWithTheApplication)
{
    // In a child of its own: the application is ended there, and the child
    // leaves before main() would end it again.
    EXPECT_EXIT(
        {
            const std::shared_ptr<VisionSystemQml> vision = app()->visionSystem();
            app()->~TestApplication();
            std::_Exit(vision->currentVisionState() == VisionGlobal::Quit ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(QTalvexApplication, PerUserServerNameIsBaseAndLoginName)
{
    const struct passwd *entry = ::getpwuid(::geteuid());
    ASSERT_TRUE(entry);
    const QString login = QString::fromLocal8Bit(entry->pw_name);
    EXPECT_EQ(QTalvexApplication::windowsUserName(), login);
    EXPECT_EQ(QTalvexApplication::userName(), login);
    const QString name = QTalvexApplication::perUserServerName("TalvexDriver");
    EXPECT_EQ(name, "TalvexDriver" + login);
    EXPECT_FALSE(name.contains(QChar(0)));
}

TEST(TalvexMainWindow, MinimumSizeFollowsTheSmallestScreen)
{
    const QSize fallback(800, 600), preferred(1000, 700);
    struct Case { QList<QSize> screens; QSize expected; } cases[] = {
        {{QSize(1920, 1080), QSize(1280, 720)}, QSize(994, 660)},
        {{QSize(1024, 600)}, QSize(794, 560)},
        {{QSize(1920, 1080), QSize(999, 2000)}, QSize(794, 560)},
        {{QSize(1000, 700)}, QSize(994, 660)},
        {{}, QSize(794, 560)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TalvexMainWindow::screenLimitedMinimumSize(c.screens, fallback, preferred), c.expected);

    TalvexMainWindow window;
    TalvexMainWindow::applyScreenLimitedMinimumSize(&window, QSize(300, 200), QSize(400, 300));
    EXPECT_EQ(window.minimumSize(), QSize(394, 260)); // the headless screen is larger than 400 x 300
}

TEST(QTalvexApplication, OpenGLCheckShowsAMessageOnlyWhenNotIgnored)
{
    MessageDialog::inst(true);
    MessageDialog::setAutoAnswer(true);
    {
        LogCapture log;
        const bool supported = QTalvexApplication::checkOpenGLSupport(true);
        EXPECT_TRUE(QTalvexApplication::openGLCheckIgnored());
        EXPECT_EQ(QTalvexApplication::openGLSupported(), supported);
        EXPECT_TRUE(log.lines().filter("Message answered automatically:").isEmpty());
        EXPECT_FALSE(log.lines().filter("OpenGL Flags:").isEmpty());
    }
    LogCapture log;
    const bool supported = QTalvexApplication::checkOpenGLSupport(false);
    EXPECT_FALSE(QTalvexApplication::openGLCheckIgnored());
    const QStringList shown = log.lines().filter("Message answered automatically:");
    EXPECT_EQ(shown.isEmpty(), supported);
    if (!supported) {
        EXPECT_TRUE(shown.first().contains("OpenGL Incompatibility"));
    }
    MessageDialog::setAutoAnswer(false);
}

class Thrower : public QObject
{
public:
    explicit Thrower(bool standard) : m_standard(standard) {}
    bool event(QEvent *) override
    {
        if (m_standard)
            throw std::runtime_error("boom in handler");
        throw 42;
    }

private:
    bool m_standard;
};

TEST(QTalvexApplicationDeathTest, ExceptionInAnEventHandlerIsFatal)
{
    EXPECT_DEATH(
        {
            Thrower thrower(true);
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&thrower, &event);
        },
        "boom in handler");
    EXPECT_DEATH(
        {
            Thrower thrower(false);
            thrower.setObjectName("thrower");
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&thrower, &event);
        },
        "Error <unknown> sending event .* to object thrower");
}

TEST(QTalvexApplication, WindowActivationReachesTheVisionTargetOnlyForRpcCameraMachines)
{
    bool rpcCamera = false;
    QTalvexApplication::MachineAccess access;
    access.currentIsRpcCameraMachine = [&] { return rpcCamera; };
    QTalvexApplication::setMachineAccess(access);
    VisionTargetQml &target = *app()->visionTarget();

    target.setActive(VisionGlobal::Hidden);
    app()->mainWindowActivated();
    EXPECT_EQ(target.active(), VisionGlobal::Hidden);

    rpcCamera = true;
    ASSERT_FALSE(Config::inst().camerasDisabled());
    app()->mainWindowDeactivated();
    EXPECT_EQ(target.active(), VisionGlobal::VisibleAndInactive);
    app()->mainWindowActivated();
    EXPECT_EQ(target.active(), VisionGlobal::VisibleAndActive);
    app()->mainWindowHidden();
    EXPECT_EQ(target.active(), VisionGlobal::Hidden);
    QTalvexApplication::setMachineAccess({});
}

TEST(QTalvexApplication, RpcResetLeavesAnEnabledConnectionAlone)
{
    QStringList calls;
    bool enabled = true;
    QTalvexApplication::MachineAccess access;
    access.currentRpcEnabled = [&] { return enabled; };
    access.disableAllRpc = [&] { calls << "disable all"; };
    access.enableCurrentRpc = [&] { calls << "enable current"; };
    QTalvexApplication::setMachineAccess(access);

    app()->selectMachine_ResetRpcConneciton();
    EXPECT_TRUE(calls.isEmpty());
    enabled = false;
    app()->selectMachine_ResetRpcConneciton();
    EXPECT_EQ(calls, (QStringList{"disable all", "enable current"}));
    QTalvexApplication::setMachineAccess({});
}

}

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // A death test's child is this program run again, and dies: it keeps the
    // private folders of its parent, which removes them.
    bool deathTestChild = false;
    for (int i = 1; i < argc; ++i)
        deathTestChild = deathTestChild || std::string(argv[i]).rfind("--gtest_internal_run_death_test", 0) == 0;
    if (!deathTestChild)
        TestEnvironment::isolate();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    TestApplication application(argc, argv, "test-app-logs", "test-app-crash");
    return RUN_ALL_TESTS();
}
