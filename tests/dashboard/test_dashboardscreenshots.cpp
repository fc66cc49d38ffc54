// The dashboard's windows in real windows (under Xvfb when it is there):
// the main window, the program settings window on three of its pages and
// the troubleshooting page, saved as test artefacts in the build folder
// (test-artifacts/dashboard).
#include "tests/dashboard/dashboardwindowstestsupport.h"

#include "common/gui/ui_overrides/zquickview.h"
#include "dashboard/mainwindowdashboard.h"
#include "job-manager/troubleshooting/troubleshooter.h"
#include "tests/support/eventually.h"

#include <QDir>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using DashboardWindowsTest::windows;

namespace {

QString artefactDir()
{
    const QString dir = qEnvironmentVariable("TALVEX_BINARY_DIR") + "/test-artifacts/dashboard";
    QDir().mkpath(dir);
    return dir;
}

// Saves what the window shows; the image must not be one flat colour.
void save(QQuickWindow *window, const QString &name)
{
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 5000)) << name.toStdString();
    QTest::qWait(300); // let the page fade in and the scene graph render it
    const QImage image = window->grabWindow();
    ASSERT_FALSE(image.isNull()) << name.toStdString();
    const QRgb first = image.pixel(0, 0);
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; y += 7)
        for (int x = 0; x < image.width() && !varied; x += 7)
            varied = image.pixel(x, y) != first;
    EXPECT_TRUE(varied) << name.toStdString() << " is blank";
    EXPECT_TRUE(image.save(artefactDir() + "/" + name + ".png")) << name.toStdString();
}

QObject *child(QObject *parent, const char *name)
{
    return parent ? parent->findChild<QObject *>(QString::fromLatin1(name)) : nullptr;
}

} // namespace

TEST(DashboardScreenshots, MainWindow)
{
    DashboardWindows &w = windows();
    w.showNormal();
    w.mainWindow()->resize(900, 700);
    ASSERT_EVENTUALLY(w.windowIsVisible(), 5000);
    save(w.mainWindow()->view(), "01-main-window");
}

TEST(DashboardScreenshots, MainWindowWithTheIncomingJobDialog)
{
    DashboardWindows &w = windows();
    DashboardWindowsTest::FakeIncomingJobs intake;
    intake.set(1, true, true);
    QQmlContext *context = w.engine()->rootContext();
    context->setContextProperty("new_job_handler", &intake);
    w.noNewJobs();
    QQuickItem *root = w.rootItem();
    ASSERT_EVENTUALLY(child(root, "incomingStateText"), 3000);
    save(w.mainWindow()->view(), "09-main-window-incoming-job");
    NewJobHandlerQml::inst().registerContextProperty(context);
    w.hide();
}

TEST(DashboardScreenshots, ProgramSettingsPages)
{
    DashboardWindows &w = windows();
    w.setJobManagerVersion("2.2.18.0");
    w.setGhostscriptVersion("10.00.0");
    w.showProgramSettingsWindow();
    auto *window = qobject_cast<QQuickWindow *>(w.programSettingsObject());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_GE(window->width(), 500);
    QObject *dialog = child(window, "programSettingsDialog");
    save(window, "02-settings-display");
    dialog->setProperty("currentSettingsTab", 1);
    save(window, "03-settings-dashboard");
    dialog->setProperty("currentSettingsTab", -2);
    save(window, "04-settings-advanced");
    dialog->setProperty("currentSettingsTab", -1);
    save(window, "05-settings-about");
    dialog->setProperty("currentSettingsTab", 0);
    w.hideProgramSettingsWindow();
}

TEST(DashboardScreenshots, TroubleshootingPage)
{
    DashboardWindows &w = windows();
    auto *page = qobject_cast<QQuickWindow *>(w.troubleshootingDialog());
    ASSERT_TRUE(page);
    QMetaObject::invokeMethod(page, "open", Q_ARG(QVariant, QVariant()));
    child(page, "emailRow")->setProperty("text", "not an address");
    save(page, "06-troubleshooting-form");
    emit Troubleshooter::inst().packageCreated("12.5 MB");
    save(page, "07-troubleshooting-ready");
    QMetaObject::invokeMethod(page, "close");
    QMetaObject::invokeMethod(page, "open", Q_ARG(QVariant, QVariant("Talvex Job Manager")));
    save(page, "08-troubleshooting-crash");
    QMetaObject::invokeMethod(page, "close");
}
