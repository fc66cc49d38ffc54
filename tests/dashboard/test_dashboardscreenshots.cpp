// The dashboard's windows in real windows (under Xvfb when it is there):
// the main window, the program settings window on three of its pages and
// the troubleshooting page, saved as test artefacts in the build folder
// (test-artifacts/dashboard).
#include "tests/dashboard/dashboardwindowstestsupport.h"

#include "common/gui/ui_overrides/zquickview.h"
#include "common/qmlmodels/qmlmodel.h"
#include "dashboard/mainwindowdashboard.h"
#include "dashboard/print-generation/printingmanager.h"
#include "job-manager/troubleshooting/troubleshooter.h"
#include "tests/support/eventually.h"
#include "tests/support/artefactdir.h"
#include "tests/support/textfit.h"

#include <QDir>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <QQuickItem>
#include <QScreen>

#include <gtest/gtest.h>

using DashboardWindowsTest::windows;

namespace {

// Saves what the window shows; the image must not be one flat colour.
void save(QQuickWindow *window, const QString &name)
{
    // A fatal check in this helper only leaves the helper. The calling test goes on with its next
    // line, so one window that cannot be saved does not stop the screenshots after it.
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 5000)) << name.toStdString();
    QTest::qWait(300); // let the page fade in and the scene graph render it
    const QImage image = window->grabWindow();
    ASSERT_FALSE(image.isNull()) << name.toStdString();
    // The top left pixel is the reference. Every seventh pixel in both directions is compared with
    // it until one differs: at 894 x 710 that is at most 128 x 102 samples. One differing sample
    // is enough, so this tells a blank window from a drawn one and says nothing about what was
    // drawn.
    const QRgb first = image.pixel(0, 0);
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; y += 7)
        for (int x = 0; x < image.width() && !varied; x += 7)
            varied = image.pixel(x, y) != first;
    EXPECT_TRUE(varied) << name.toStdString() << " is blank";
    EXPECT_TRUE(image.save(testArtefactDir(QStringLiteral("dashboard")) + "/" + name + ".png")) << name.toStdString();
}

// Searches the whole object tree below the parent, not just its direct children. A null parent
// gives null, and so does an unknown name, so a renamed QML object shows up at the caller.
QObject *child(QObject *parent, const char *name)
{
    return parent ? parent->findChild<QObject *>(QString::fromLatin1(name)) : nullptr;
}

} // namespace

TEST(DashboardScreenshots, MainWindow)
{
    DashboardWindows &w = windows();
    // At its default size every text of the window has room.
    w.showNormal();
    w.mainWindow()->resize(894, 710);
    ASSERT_EVENTUALLY(w.windowIsVisible(), 5000);
    save(w.mainWindow()->view(), "01-main-window");
    // The resize was asked of the main window, while the picture comes from its view. This checks
    // that the size arrived there, since the text check below means little at another size.
    EXPECT_EQ(w.mainWindow()->view()->size(), QSize(894, 710));
    QStringList open;
    const QStringList unfit = textFitLines(w.rootItem(), QStringLiteral("main-window"), &open);
    EXPECT_TRUE(unfit.isEmpty()) << unfit.size() << " texts without room:\n" << unfit.join("\n").toStdString();
}

TEST(DashboardScreenshots, MainWindowWithTheIncomingJobDialog)
{
    DashboardWindows &w = windows();
    DashboardWindowsTest::FakeIncomingJobs intake;
    // State 1, cancelling allowed, a job incoming.
    intake.set(1, true, true);
    QQmlContext *context = w.engine()->rootContext();
    context->setContextProperty("new_job_handler", &intake);
    // Makes the main view choose its dialog again. It reads the replaced new_job_handler, finds a
    // job incoming and shows the incoming-job dialog in place of the empty job list.
    w.noNewJobs();
    QQuickItem *root = w.rootItem();
    ASSERT_EVENTUALLY(child(root, "incomingStateText"), 3000);
    save(w.mainWindow()->view(), "09-main-window-incoming-job");
    // The fake lives on this test's stack while the root context belongs to the shared engine, so
    // the real facade has to be back before the test ends.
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
    // Pages are chosen by number, the last two counted with negative ones: 0 is display, 1
    // dashboard, -2 advanced and -1 about.
    dialog->setProperty("currentSettingsTab", 1);
    save(window, "03-settings-dashboard");
    dialog->setProperty("currentSettingsTab", -2);
    save(window, "04-settings-advanced");
    dialog->setProperty("currentSettingsTab", -1);
    save(window, "05-settings-about");
    // The window is hidden and not rebuilt, so the page chosen here would still be open the next
    // time it is shown.
    dialog->setProperty("currentSettingsTab", 0);
    w.hideProgramSettingsWindow();
}

TEST(DashboardScreenshots, TroubleshootingPage)
{
    DashboardWindows &w = windows();
    auto *page = qobject_cast<QQuickWindow *>(w.troubleshootingDialog());
    ASSERT_TRUE(page);
    // An empty variant opens the plain form. A program's name, as further down, opens the page as
    // a crash report.
    QMetaObject::invokeMethod(page, "open", Q_ARG(QVariant, QVariant()));
    child(page, "emailRow")->setProperty("text", "not an address");
    save(page, "06-troubleshooting-form");
    // The page follows the troubleshooter's signals alone, so emitting one brings up the ready
    // view without a package being made.
    emit Troubleshooter::inst().packageCreated("12.5 MB");
    save(page, "07-troubleshooting-ready");
    // Closing comes first because open leaves a page that is already visible as it is, and the
    // crash view would not appear.
    QMetaObject::invokeMethod(page, "close");
    QMetaObject::invokeMethod(page, "open", Q_ARG(QVariant, QVariant("Talvex Job Manager")));
    save(page, "08-troubleshooting-crash");
    QMetaObject::invokeMethod(page, "close");
}

TEST(DashboardScreenshots, PrintQueue)
{
    DashboardWindows &w = windows();
    w.showPrintQueueWindow();
    auto *window = qobject_cast<QQuickWindow *>(w.printQueueObject());
    ASSERT_TRUE(window);
    save(window, "10-print-queue-empty");
    // The empty window shows its text with a margin all round, in the middle
    // of its screen.
    auto *emptyText = window->findChild<QQuickItem *>(QStringLiteral("printQueueEmptyText"));
    ASSERT_TRUE(emptyText);
    EXPECT_GE(window->height(), emptyText->height() + 20);
    const QRect screen = window->screen()->geometry();
    // Integer halves need the tolerance: on a screen 1280 wide starting at 0, center().x() is 639
    // while the middle of a centred window comes out as 640.
    EXPECT_NEAR(window->x() + window->width() / 2, screen.center().x(), 2);
    EXPECT_GT(window->y(), screen.top());

    // Four prints in their states: one being sent, one generated with its
    // message open, one waiting and one finished (dimmed).
    PrintingManager &printing = PrintingManager::inst();
    // The ids returned here, not the job names, are what the later calls use to find their row.
    const QString sending = printing.getPrintId("Walnut coasters"), generating = printing.getPrintId("Anodized tag"),
                  waiting = printing.getPrintId("Acrylic sign with a rather long name that does not fit"),
                  done = printing.getPrintId("FirmwareUpload");
    printing.addQueueEntry(sending, 3, "Walnut coasters", "Bench laser");
    printing.addQueueEntry(generating, 4, "Anodized tag", "Galvo 24");
    printing.addQueueEntry(waiting, 5, "Acrylic sign with a rather long name that does not fit", "Bench laser");
    printing.addQueueEntry(done, -1, "FirmwareUpload", "Galvo 24");
    printing.updatePrintQueueMessage(sending, "Printing page 1 of 2\nSent 120 KB of 300 KB");
    printing.updatePrintQueueProgress(sending, 0.4);
    printing.showCancelButton(generating);
    printing.showCancelButton(waiting);
    printing.updatePrintQueueMessage(generating, "Generating page 1 of 1.\nVector process 2 of 3");
    printing.updatePrintQueueProgress(generating, 0.65);
    printing.updatePrintQueueProgress(done, 1.0);
    printing.updatePrintQueueMessage(done, "Finished sending print file.");
    // The row does not go at once: it is marked finished, dimmed and taken out a little later.
    // Removing it last, just before the picture, keeps it in the screenshot.
    printing.removePrintQueueItem(done);
    // Rows count from 0 in the order they were added, so 1 opens the message of "Anodized tag".
    // The -1 after the picture closes it again.
    printing.printQueueModel()->selectItem(1);
    // The window grows with its rows. Without this wait the picture could be taken at the height
    // of the empty window.
    ASSERT_EVENTUALLY(window->height() > 150, 3000);
    save(window, "11-print-queue");
    printing.printQueueModel()->selectItem(-1);
    w.hidePrintQueueWindow();
}
