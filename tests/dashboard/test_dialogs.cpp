// The dashboard's scene in its main window, built as the program builds it:
// every value of the dialog-type enumeration opened through the scene's
// dialog frame (a visible dialog appears, its Cancel or Close closes it, no
// QML warning is logged, every text shown has room at the window's default
// size, the window's own buttons stay under the dialog on top; screenshots
// under test-artifacts/dialogs), and the new-job dialogs' update request
// reaching the dashboard once.
#include "tests/dashboard/dashboardwindowstestsupport.h"

#include "common/dialogtypes.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "dashboard/mainwindowdashboard.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"
#include "tests/support/textfit.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

using DashboardWindowsTest::windows;

namespace {

QObject *frame()
{
    return windows().rootItem()->findChild<QObject *>(QStringLiteral("dialogFrame"));
}

DialogFrameDriver &driver()
{
    static std::unique_ptr<DialogFrameDriver> instance;
    if (instance)
        return *instance;
    DashboardWindows &w = windows();
    // The dashboard's default size: its minimum on a screen that has room.
    w.showNormal();
    w.mainWindow()->resize(894, 710);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.windowIsVisible(); }, 5000));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.mainWindow()->view(), 5000));
    instance = std::make_unique<DialogFrameDriver>(w.mainWindow()->view(), w.rootItem(), frame());
    // What the scene opened at its start is closed.
    instance->closeAll();
    return *instance;
}

class DashboardDialogs : public ::testing::TestWithParam<DialogCase>
{
};

} // namespace

TEST_P(DashboardDialogs, OpensThroughTheFrameShowsADialogAndClosesWithoutWarnings)
{
    DialogFrameDriver &d = driver();
    const DialogCase c = GetParam();
    d.closeAll();
    LogCapture log;
    if (!c.hasFile) {
        QMetaObject::invokeMethod(windows().rootItem(), "showPrimaryDialog", Q_ARG(QVariant, c.type),
                                  Q_ARG(QVariant, QVariant()));
        ASSERT_EVENTUALLY(log.contains(QStringLiteral("No dialog file for dialog type")), 3000);
        EXPECT_EQ(d.shownType(false), DialogTypes::DialogNone);
        return;
    }
    QString why;
    QQuickItem *dialog = d.open(c, &why);
    ASSERT_TRUE(dialog) << why.toStdString();
    QQuickItem *area = d.area(c.secondary);
    // Measured at the size the frame settles at, not while it grows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !area->property("settling").toBool(); }, 3000));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_GE(area->width(), 150);
    EXPECT_GE(area->height(), 100);
    // Every button shown leads somewhere.
    EXPECT_TRUE(d.deadButtons(c, dialog).isEmpty()) << d.deadButtons(c, dialog).join(", ").toStdString();
    EXPECT_EQ(dialog->property("frameX").toInt(), int(area->x()));
    const QString shot =
        d.screenshot(QStringLiteral("dialogs"), QStringLiteral("dashboard-%1").arg(QString::fromStdString(dialogCaseName(c))));
    EXPECT_FALSE(shot.isEmpty());
    EXPECT_EQ(windows().mainWindow()->view()->size(), QSize(894, 710));
    QStringList open;
    const QStringList unfit = textFitLines(area, QString::fromStdString(dialogCaseName(c)), &open);
    if (!open.isEmpty())
        std::cout << "known, not mended yet:\n" << open.join("\n").toStdString() << std::endl;
    EXPECT_TRUE(unfit.isEmpty()) << unfit.size() << " texts without room:\n" << unfit.join("\n").toStdString();
    // The window's own buttons (white icons in the header) belong to the
    // layer of the primary dialog: a dialog on top covers them.
    if (c.secondary) {
        QQuickItem *controls = findItem(windows().rootItem(), QStringLiteral("windowControls"));
        ASSERT_TRUE(controls);
        const QImage image(shot);
        const QRect where = controls->mapRectToScene(QRectF(0, 0, controls->width(), controls->height())).toAlignedRect()
                                & image.rect();
        int white = 0;
        for (int y = where.top(); y <= where.bottom(); ++y)
            for (int x = where.left(); x <= where.right(); ++x)
                white += qRed(image.pixel(x, y)) > 230 && qGreen(image.pixel(x, y)) > 230 && qBlue(image.pixel(x, y)) > 230;
        EXPECT_EQ(white, 0) << "the window's buttons show over the dialog on top";
    }
    QString how;
    EXPECT_TRUE(d.close(c.secondary, &how)) << how.toStdString();
    d.closeAll();
    const QStringList problems = qmlProblems(log.lines());
    EXPECT_TRUE(problems.isEmpty()) << "closed by " << how.toStdString() << "\n" << problems.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryType, DashboardDialogs, ::testing::ValuesIn(dialogCases()),
                         [](const ::testing::TestParamInfo<DialogCase> &info) { return dialogCaseName(info.param); });

// The empty-list, incoming-job and new-job dialogs ask the dashboard for an
// update through the frame once per request, not once per connection made.
TEST(DashboardDialogFrame, UpdateRequestsOfTheNewJobDialogsReachTheSceneOnce)
{
    DialogFrameDriver &d = driver();
    QQuickItem *root = windows().rootItem();
    for (int type : {int(DialogTypes::DialogEmptyJobList), int(DialogTypes::DialogIncomingJob),
                     int(DialogTypes::DialogEditNewJob)}) {
        d.closeAll();
        DialogCase c;
        c.type = type;
        QString why;
        QQuickItem *dialog = d.open(c, &why);
        ASSERT_TRUE(dialog) << type << ": " << why.toStdString();
        QSignalSpy updates(root, SIGNAL(requestUpdateJob()));
        QMetaObject::invokeMethod(dialog, "requestUpdate");
        EXPECT_EQ(updates.count(), 1) << type;
    }
    d.closeAll();
}

// In the dashboard the new-job dialog's camera page raises the window's
// camera signals.
TEST(DashboardDialogFrame, CameraServiceButtonsRaiseTheWindowsSignals)
{
    DialogFrameDriver &d = driver();
    d.closeAll();
    QQuickItem *root = windows().rootItem();
    DialogCase c;
    c.type = DialogTypes::DialogEditNewJob;
    QString why;
    QQuickItem *dialog = d.open(c, &why);
    ASSERT_TRUE(dialog) << why.toStdString();
    dialog->setProperty("currentEditTab", 3);
    QSignalSpy averaging(root, SIGNAL(noAverage()));
    QQuickItem *button = findItem(dialog, QStringLiteral("cameraService_noAverage"));
    ASSERT_TRUE(button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->isVisible() && button->isEnabled(); }, 3000));
    d.click(button);
    EXPECT_EQ(averaging.count(), 1);
    d.closeAll();
}
