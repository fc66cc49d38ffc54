// The application base, with a real application object of its own.
#include "tests/support/logcapture.h"
#include "common/database/config.h"
#include "common/messages/messagedialog.h"
#include "common/qtalvexapplication.h"
#include "common/talvexmainwindow.h"
#include "common/utilities/common/file_utils.h"
#include "common/vision/vision-system/visionsystemqml.h"
#include "common/vision/vision-system/visiontargetqml.h"
#include "tests/support/commalocale.h"
#include "tests/support/testenvironment.h"

#include "common/svg/graphics/rectnode.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"

#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace {

// The application object the tests run in, with machine selection reduced to nothing.
class TestApplication : public QTalvexApplication
{
public:
    using QTalvexApplication::QTalvexApplication;
    void selectMachine() override {}
};

TestApplication *app()
{
    // The cast is unchecked and holds because main() makes a TestApplication before it runs the
    // tests.
    return static_cast<TestApplication *>(QCoreApplication::instance());
}

// Reads back what the application logged when main() made it. The folder name must match the one
// main() passes to the constructor.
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
    // All log files of the folder are joined first, so a line may stand in any of them.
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

// Set by main() when the application was made under a locale whose
// decimal sign is a comma, as on a German shop's system.
bool underCommaLocale = false;

// On a system whose locale writes 4,5 the operator still sees 4,5, but the
// numbers that C code reads and writes (the drawings' lengths, the print
// settings, the libraries we call) keep their decimal point: a drawing
// 4.5 inches wide read as 4, its parts at whole inches.
TEST(QTalvexApplication, NumbersKeepTheirDecimalPointUnderAnOperatorsLocaleWithADecimalComma)
{
    if (!underCommaLocale)
        GTEST_SKIP() << "no locale with a decimal comma could be made on this machine";
    // Two separate settings are compared: QLocale follows the operator's language, while strtod
    // and snprintf go by the C library's numeric locale, which has to stay with the point.
    EXPECT_EQ(QLocale().toString(4.5), QStringLiteral("4,5")) << "the operator's texts follow the operator's locale";
    EXPECT_EQ(std::strtod("4.5", nullptr), 4.5);
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", 0.25);
    EXPECT_STREQ(text, "0.25");

    auto doc = std::make_shared<SvgDoc>();
    SvgParser(doc).parse(QByteArrayLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4.5in\" height=\"2.25in\" viewBox=\"0 0 324 162\">"
        "<rect id=\"r\" x=\"36.5\" y=\"18.25\" width=\"72.5\" height=\"36.75\"/></svg>"));
    // 96 units an inch.
    EXPECT_EQ(doc->getSize(), QSizeF(432, 216));
    // The rectangle keeps its viewBox units, of which there are 324 / 4.5 = 72 to an inch, while
    // the size above is in units of 96. A missing node or one of another type gives null, caught
    // by the assertion before it is used.
    const auto *rect = dynamic_cast<const RectNode *>(doc->nodeForId(QStringLiteral("r")));
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->getRect(), QRectF(36.5, 18.25, 72.5, 36.75));
}

TEST(QTalvexApplication, PerUserServerNameIsBaseAndLoginName)
{
    const struct passwd *entry = ::getpwuid(::geteuid());
    ASSERT_TRUE(entry);
    // Copied at once, because getpwuid may reuse its buffer on the next call.
    const QString login = QString::fromLocal8Bit(entry->pw_name);
    EXPECT_EQ(QTalvexApplication::windowsUserName(), login);
    EXPECT_EQ(QTalvexApplication::userName(), login);
    const QString name = QTalvexApplication::perUserServerName("TalvexDriver");
    EXPECT_EQ(name, "TalvexDriver" + login);
    // Guards against a terminating zero from a system call's buffer ending up inside the name.
    EXPECT_FALSE(name.contains(QChar(0)));
}

// The expected sizes are 6 narrower and 40 lower than the size chosen: 1000 x 700 gives 994 x 660,
// and 800 x 600 gives 794 x 560.
TEST(TalvexMainWindow, MinimumSizeFollowsTheSmallestScreen)
{
    const QSize fallback(800, 600), preferred(1000, 700);
    // The preferred size is chosen only if every screen is at least that large in both directions.
    // 1024 x 600 is too low and 999 x 2000 too narrow, so one such screen brings the fallback,
    // while exactly 1000 x 700 is enough. An empty list also takes the fallback.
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
    // The preferred 400 x 300 less 6 and 40.
    EXPECT_EQ(window.minimumSize(), QSize(394, 260)); // the headless screen is larger than 400 x 300
}

TEST(QTalvexApplication, OpenGLCheckShowsAMessageOnlyWhenNotIgnored)
{
    MessageDialog::inst(true);
    // Lets a message be answered without an operator and leaves a line in the log, by which the
    // test can tell whether one was shown.
    MessageDialog::setAutoAnswer(true);
    {
        // The block ends this capture before the second begins, so the lines of the two calls stay
        // apart.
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
    // Holds with or without OpenGL on the test machine: a message is expected exactly when support
    // is lacking.
    EXPECT_EQ(shown.isEmpty(), supported);
    if (!supported) {
        EXPECT_TRUE(shown.first().contains("OpenGL Incompatibility"));
    }
    // The automatic answer is shared by the whole program, so it is switched off again for the
    // tests that follow.
    MessageDialog::setAutoAnswer(false);
}

// Throws from its event handler, either a std::exception or a plain int; a handler for
// std::exception does not catch the int, so the two reach different paths.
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
    // The statement runs in a child process, and the text is a pattern that must match what the
    // child writes to its error output before it dies.
    EXPECT_DEATH(
        {
            Thrower thrower(true);
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&thrower, &event);
        },
        "boom in handler");
    // An int carries no message, so the output is expected to name the receiver instead; that is
    // why this object is given a name.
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
    // Captured by reference, so changing it later alters the answer of the access functions
    // already installed.
    bool rpcCamera = false;
    QTalvexApplication::MachineAccess access;
    access.currentIsRpcCameraMachine = [&] { return rpcCamera; };
    QTalvexApplication::setMachineAccess(access);
    VisionTargetQml &target = *app()->visionTarget();

    // Starts from a known state, so the check after the activation shows that nothing moved while
    // the machine has no RPC camera.
    target.setActive(VisionGlobal::Hidden);
    app()->mainWindowActivated();
    EXPECT_EQ(target.active(), VisionGlobal::Hidden);

    rpcCamera = true;
    // A precondition of the steps below, which expect the target to become visible.
    ASSERT_FALSE(Config::inst().camerasDisabled());
    app()->mainWindowDeactivated();
    EXPECT_EQ(target.active(), VisionGlobal::VisibleAndInactive);
    app()->mainWindowActivated();
    EXPECT_EQ(target.active(), VisionGlobal::VisibleAndActive);
    app()->mainWindowHidden();
    EXPECT_EQ(target.active(), VisionGlobal::Hidden);
    // Removes the functions that refer to this test's local variables before those go out of
    // scope.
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

    // With the connection enabled neither function may be called.
    app()->selectMachine_ResetRpcConneciton();
    EXPECT_TRUE(calls.isEmpty());
    enabled = false;
    app()->selectMachine_ResetRpcConneciton();
    // The order counts too: all connections are dropped before the current one is enabled.
    EXPECT_EQ(calls, (QStringList{"disable all", "enable current"}));
    // The installed functions hold references to `calls` and `enabled`, so they must not outlive
    // this test.
    QTalvexApplication::setMachineAccess({});
}

}

// The order matters: folders and locale are settled first, then the application is made, since it
// reads both while it starts, and the tests run last.
int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // A death test's child is this program run again, and dies: it keeps the
    // private folders of its parent, which removes them.
    bool deathTestChild = false;
    // Looks at the arguments before InitGoogleTest, which removes the flags it recognises from
    // argv.
    for (int i = 1; i < argc; ++i)
        deathTestChild = deathTestChild || std::string(argv[i]).rfind("--gtest_internal_run_death_test", 0) == 0;
    if (!deathTestChild)
        TestEnvironment::isolate();
    // The application takes the locale of the system it runs on, here one
    // with a decimal comma (the death tests' children inherit it).
    const std::string comma = deathTestChild ? std::string(std::getenv("LANG") ? std::getenv("LANG") : "")
                                             : CommaLocale::make();
    // LC_ALL and LC_NUMERIC take precedence over LANG, so they are cleared for the comma locale to
    // apply to numbers.
    if (!comma.empty()) {
        ::setenv("LANG", comma.c_str(), 1);
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_NUMERIC");
        underCommaLocale = true;
    }
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    // Lives on main's stack and so outlasts all the tests, which reach it through app(). The
    // threadsafe style set above makes each death test's child run main() anew and build an
    // application of its own.
    TestApplication application(argc, argv, "test-app-logs", "test-app-crash");
    return RUN_ALL_TESTS();
}
