// The dashboard's main window as the operator sees it once the application
// object runs it (under Xvfb when it is there): a job printed through CUPS
// in the incoming-job dialog, then another machine chosen by the job
// manager. Saved as test artefacts in the build folder
// (test-artifacts/dashboard).
#include "tests/dashboard/dashboardapptestsupport.h"

#include "common/gui/ui_overrides/zquickview.h"
#include "common/machine-control/machinelist/machines.h"
#include "dashboard/mainwindowdashboard.h"
#include "tests/support/artefactdir.h"

#include <QDir>
#include <QQuickWindow>
#include <QTest>

using namespace DashboardAppTest;

namespace {

// The share of sampled pixels that differ from the colour of the top left
// corner: a window that shows only its header stays low.
double variedShare(const QImage &image)
{
    const QRgb first = image.pixel(image.width() / 2, image.height() - 5);
    int varied = 0, all = 0;
    for (int y = 60; y < image.height(); y += 5)
        for (int x = 0; x < image.width(); x += 5, ++all)
            varied += image.pixel(x, y) != first;
    return all ? double(varied) / all : 0.0;
}

void save(const QString &name)
{
    QQuickWindow *view = windows().mainWindow()->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view, 5000)) << name.toStdString();
    QTest::qWait(1500); // let the dialog fade in and its preview render
    const QImage image = view->grabWindow();
    ASSERT_FALSE(image.isNull()) << name.toStdString();
    // Below the header the dialog's content fills the window.
    EXPECT_GT(variedShare(image), 0.05) << name.toStdString() << " shows no content";
    EXPECT_TRUE(image.save(testArtefactDir(QStringLiteral("dashboard")) + "/" + name + ".png")) << name.toStdString();
}

} // namespace

TEST(DashboardAppScreenshots, IncomingJobInTheMainWindow)
{
    printThroughCups(QStringLiteral("Coaster lid"));
    ASSERT_EVENTUALLY(incomingJobs()->count() == 1, 180000);
    ASSERT_EVENTUALLY(primaryDialog() == DialogTypes::DialogEditNewJob, 10000);
    ASSERT_TRUE(windows().windowIsVisible());
    windows().mainWindow()->resize(1100, 800);
    save("10-main-window-incoming-job");
}

TEST(DashboardAppScreenshots, MachineChosenByTheJobManager)
{
    Peer jobManager("TalvexDriver");
    ASSERT_TRUE(jobManager.isConnected());
    jobManager.send(6, {1});
    ASSERT_EVENTUALLY(Machines::inst().currentIndex() == 1, 10000);
    save("11-main-window-second-machine");
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
