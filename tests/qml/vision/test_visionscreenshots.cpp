// The vision views in a real window (run under Xvfb): the status widgets in
// the states of the vision system, the hunting and video dialogs over a
// camera picture, and the preview tab of a camera job with its guide. The
// screenshots are kept as test artefacts (test-artifacts/vision).
#include "tests/qml/vision/visionqmlscene.h"

#include "common/gui/ui_overrides/graphicsdisplay.h"
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "tests/common/vision/fakecamerasystem.h"
#include "tests/support/eventually.h"
#include "tests/support/artefactdir.h"

#include <QDir>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

bool save(QQuickWindow &window, const QString &name)
{
    QTest::qWait(100); // let the scene graph render the last change
    const QImage image = window.grabWindow();
    return !image.isNull() && image.save(testArtefactDir(QStringLiteral("vision")) + "/" + name + ".png");
}

// What an overhead camera sees of a 24 x 12 inch table at 20 pixels per
// inch: a board with printed artwork and four registration marks.
QImage tablePicture()
{
    QImage image(480, 240, QImage::Format_RGB32);
    image.fill(QColor(196, 170, 128));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 235));
    p.drawRect(QRectF(60, 40, 240, 160)); // the printed sheet
    p.setBrush(QColor(40, 90, 170));
    p.drawEllipse(QRectF(130, 80, 100, 80)); // its artwork
    p.setBrush(Qt::black);
    for (const QPointF &c : {QPointF(80, 60), QPointF(280, 60), QPointF(80, 180), QPointF(280, 180)})
        p.drawEllipse(c, 5, 5);
    return image;
}

const char *windowQml = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/subcomponents"
Window {
    width: %1
    height: %2
    visible: true
    color: "#e8e8e8"
    property alias content: holder
    Item {
        id: rootItem
        objectName: "testWindowObject"
        anchors.fill: parent
        property var toolTipObj: tips
        property var backgroundItem: rootItem
        Item { id: holder; anchors.fill: parent }
        ToolTipObject { id: tips }
    }
}
)";

struct Shot
{
    std::unique_ptr<QObject> window;
    QQuickItem *content = nullptr;
    QQuickWindow *quickWindow() const { return qobject_cast<QQuickWindow *>(window.get()); }
};

Shot openWindow(VisionQmlScene &scene, int width, int height)
{
    Shot s;
    QString errors;
    s.window.reset(scene.createFromData(QString(windowQml).arg(width).arg(height).toUtf8(), &errors));
    EXPECT_TRUE(s.window) << errors.toStdString();
    if (s.window) {
        s.content = s.window->property("content").value<QQuickItem *>();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(s.quickWindow()));
    }
    return s;
}

// Creates the QML file at url inside the window's content item (destroy it
// before the window).
std::unique_ptr<QQuickItem> place(VisionQmlScene &scene, Shot &shot, const char *url)
{
    QString errors;
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(scene.create(QUrl(url), &errors)));
    EXPECT_TRUE(item) << errors.toStdString();
    if (item)
        item->setParentItem(shot.content);
    return item;
}

} // namespace

TEST(VisionScreenshots, StatusWidgets)
{
    VisionQmlScene scene;
    Shot shot = openWindow(scene, 460, 320);
    ASSERT_TRUE(shot.window);
    QString errors;
    std::unique_ptr<QObject> widgets(scene.createFromData(R"(
import QtQuick 2.15
Row {
    spacing: 20
    property alias icon: icon
    property alias indicator: indicator
    Rectangle {
        width: 60; height: 60; color: colors.talvexBlue
        VisionStatusIcon { id: icon; anchors.centerIn: parent }
    }
    VisionStatusIndicator { id: indicator }
}
)",
                                                          &errors));
    ASSERT_TRUE(widgets) << errors.toStdString();
    auto *row = qobject_cast<QQuickItem *>(widgets.get());
    row->setParentItem(shot.content);
    row->setPosition(QPointF(20, 20));
    QObject *indicator = widgets->property("indicator").value<QObject *>();

    // Not connected: red dot and the red badge with its notification.
    indicator->property("summoner").value<QObject *>()->setProperty("forceShow", true);
    ASSERT_TRUE(save(*shot.quickWindow(), "status-01-not-connected"));
    // Someone else holds the camera system: the reconnect badge and its button.
    scene.system()->setNextState(VisionGlobal::ForcedDisconnect, VisionGlobal::TryConnect, false);
    ASSERT_EVENTUALLY_EQ(indicator->property("visionState").toInt(), 8, 10000);
    EXPECT_EQ(widgets->property("icon").value<QObject *>()->property("visionState").toInt(), 8);
    QObject *summoner = indicator->property("summoner").value<QObject *>();
    summoner->setProperty("forceShow", false); // shown again: now with the reconnect button
    QTest::qWait(300);
    summoner->setProperty("forceShow", true);
    ASSERT_TRUE(save(*shot.quickWindow(), "status-02-can-reconnect"));
    // The older family connected but without its USB link.
    scene.setMachine(true, false, true, 0);
    scene.sorvek()->setProperty("isConnected", true);
    ASSERT_TRUE(save(*shot.quickWindow(), "status-03-usb-not-connected"));
    // A camera-disabled machine: the green dot and no badge.
    scene.setMachine(false, true, false, 5);
    indicator->property("summoner").value<QObject *>()->setProperty("forceShow", false);
    ASSERT_TRUE(save(*shot.quickWindow(), "status-04-camera-disabled"));
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}

namespace {

struct DialogShot
{
    const char *name;
    const char *url;
    int width, height;
    bool advanced;
};

class VisionDialogScreenshots : public ::testing::TestWithParam<DialogShot>
{
};

} // namespace

// A dialog over the camera picture of the table.
TEST_P(VisionDialogScreenshots, OverTheTablePicture)
{
    const DialogShot &row = GetParam();
    VisionQmlScene scene;
    scene.qmlManager()->setProperty("advancedMode", row.advanced);
    Shot shot = openWindow(scene, row.width, row.height);
    ASSERT_TRUE(shot.window);
    std::unique_ptr<QQuickItem> dialog = place(scene, shot, row.url);
    ASSERT_TRUE(dialog);
    auto *display = dialog->findChild<GraphicsDisplay *>();
    ASSERT_TRUE(display);
    display->setBackgroundImageAndTable(tablePicture(), 20);
    display->zoomToNominal();
    ASSERT_TRUE(save(*shot.quickWindow(), row.name));
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Vision, VisionDialogScreenshots,
    ::testing::Values(DialogShot{"hunting_dialog", "qrc:/vision/HuntingDialog.qml", 550, 550, false},
                      DialogShot{"video_dialog_overhead_advanced", "qrc:/vision/VideoViewDialog.qml", 900, 560, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(VisionScreenshots, PreviewTabOfACameraJob)
{
    VisionQmlScene scene;
    Shot shot = openWindow(scene, 1100, 720);
    ASSERT_TRUE(shot.window);
    std::unique_ptr<QQuickItem> tab = place(scene, shot, "qrc:/vision/PreviewTab.qml");
    ASSERT_TRUE(tab);
    tab->setSize(QSizeF(1100, 720));
    auto *job = tab->findChild<GraphicsDisplay *>("jobDisplay");
    auto *cam = tab->findChild<GraphicsDisplay *>("camDisplay");
    ASSERT_TRUE(job && cam);
    job->loadTableSize(QSizeF(24, 12), QPointF(0, 0));
    job->loadSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="12in" height="8in" viewBox="0 0 864 576">
<rect x="0" y="0" width="864" height="576" fill="none" stroke="#000" stroke-width="1"/>
<ellipse cx="432" cy="288" rx="180" ry="144" fill="none" stroke="#f00" stroke-width="2"/>
<circle cx="72" cy="72" r="9"/><circle cx="792" cy="72" r="9"/><circle cx="72" cy="504" r="9"/><circle cx="792" cy="504" r="9"/>
</svg>)",
                 QTransform());
    ASSERT_TRUE(QTest::qWaitFor([&] { return job->svgLoaded(); }, 10000));
    job->displayInfo()->setRegistrationMarks({QPointF(72, 72), QPointF(792, 72), QPointF(72, 504), QPointF(792, 504)});
    tab->setProperty("hasRegistrationMarks", true);
    cam->setBackgroundImageAndTable(tablePicture(), 20);
    QObject *guide = tab->findChild<QObject *>("camInstructions");
    ASSERT_TRUE(guide);
    QMetaObject::invokeMethod(guide, "reset");
    QTest::qWait(100);
    ASSERT_TRUE(save(*shot.quickWindow(), "preview-tab-camera-job-step1"));
    // The camera display as the small one: the job preview restored.
    tab->setProperty("shrinkPreview", false);
    ASSERT_TRUE(save(*shot.quickWindow(), "preview-tab-camera-job-restored"));
    // No machine selected: the error column.
    tab->setProperty("hasRegistrationMarks", false);
    scene.machineList()->setProperty("currentIndex", -1);
    ASSERT_TRUE(save(*shot.quickWindow(), "preview-tab-no-machine"));
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}

// The editor's job display with the live camera picture under the drawing:
// the picture comes from the vision target through the display connections,
// the tool panel beside it shows the camera section with its status icon.
TEST(VisionScreenshots, EditorWithTheCameraLayer)
{
    VisionQmlScene scene;
    Shot shot = openWindow(scene, 1000, 560);
    ASSERT_TRUE(shot.window);
    QString errors;
    std::unique_ptr<QQuickItem> editor(qobject_cast<QQuickItem *>(scene.createFromData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
Item {
    width: 1000; height: 560
    property alias display: display
    property alias tools: tools
    PreviewToolItem { id: tools; x: 5; y: 5; height: parent.height - 10; jobDisplayPointer: display; showVideoChecked: true }
    GraphicsDisplayJob { id: display; objectName: "editorDisplay"; x: tools.width + 10; y: 5
                         width: parent.width - x - 5; height: parent.height - 10 }
    GraphicsDisplayConnections { displays: [display]; enableVisionFeed: tools.showVideoChecked }
}
)",
                                                                                        &errors)));
    ASSERT_TRUE(editor) << errors.toStdString();
    editor->setParentItem(shot.content);
    auto *display = editor->findChild<GraphicsDisplay *>("editorDisplay");
    ASSERT_TRUE(display);
    display->loadSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="12in" height="8in" viewBox="0 0 864 576">
<ellipse cx="432" cy="288" rx="180" ry="144" fill="none" stroke="#f00" stroke-width="3"/>
<rect x="300" y="200" width="264" height="176" fill="none" stroke="#00f" stroke-width="3"/>
</svg>)",
                     QTransform::fromTranslate(72 * 2.5, 72 * 1.5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return display->svgLoaded(); }, 10000));
    display->zoomToNominal();
    // The camera system of the machine, connected.
    FakeCameraSystem fake({"tiles=1"});
    ASSERT_TRUE(fake.started());
    scene.system()->setCameraSystemPorts(fake.managerPort(), fake.transportPort());
    scene.target()->setActive(VisionGlobal::VisibleAndActive);
    scene.target()->connectToMachine(Machine::SORVEK_VANTA_24, "127.0.0.1", 0, 0, 24, 12);
    // The display connections asked for the overhead stream.
    ASSERT_EVENTUALLY(scene.target()->currentVisionState() == VisionGlobal::StreamOverhead, 20000);
    // The clearing of the entry into Idle reaches the display first.
    QCoreApplication::sendPostedEvents();
    // A camera frame as the vision system hands it to its target.
    emit scene.target()->visionSystemSendImage(tablePicture(), 20.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !display->displayInfo()->backgroundImage().isNull(); }, 5000));
    ASSERT_TRUE(save(*shot.quickWindow(), "editor-camera-layer"));
    EXPECT_FALSE(display->displayInfo()->backgroundImage().isNull());
    // A forced disconnect: the panel offers to reconnect.
    scene.system()->forceDisconnect();
    QQuickItem *reconnect = editor->findChild<QQuickItem *>("reconnectButton");
    ASSERT_TRUE(reconnect);
    ASSERT_EVENTUALLY(reconnect->isVisible(), 10000);
    ASSERT_TRUE(save(*shot.quickWindow(), "editor-camera-reconnect"));
    editor.reset();
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}
