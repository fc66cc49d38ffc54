// The vision status widgets, camera dialogs, preview tab and registration
// guide loaded offscreen with the real vision facades (against the fake
// camera system where a connection is needed).
#include "tests/qml/vision/visionqmlscene.h"

#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/vision/vision-system/visionsystemqml.h"
#include "tests/common/vision/fakecamerasystem.h"
#include "tests/common/vision/jpegregion.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Enumeration values of the two widgets (their order in the files).
enum Icon { INoError, INoErrorHdPlus, INoErrorHdPlusPending, INotConnected, ITrying, IError, ILoading, IUncalibrated,
            ICanReconnect };
// The two lists number the same condition differently because the indicator has no HD+ states: not
// connected is 3 in Icon and 1 in Indicator, while the reconnect state is 8 in both. Compare each
// widget only with its own list; reordering an enumeration in either QML file means reordering it
// here.
enum Indicator { DNoError, DNotConnected, DTrying, DError, DLoading, DUncalibrated, DUsbNotConnected, DUsbBusy,
                 DCanReconnect };

// The root owns the whole QML tree, and the two raw pointers lead into it, so they hold only while
// the root lives. They stay null when loading failed, which is why callers assert on the root
// before they read a state.
struct Widgets
{
    std::unique_ptr<QObject> root;
    QObject *icon = nullptr;
    QObject *indicator = nullptr;
    // The state is read by property name. An unknown name yields an invalid variant, which
    // converts to 0 and so looks like INoError; keep the name in step with the QML.
    int iconState() const { return icon->property("visionState").toInt(); }
    int indicatorState() const { return indicator->property("visionState").toInt(); }
};

// Makes both widgets side by side in one scene with the same dashboard flag, so that a test can
// compare how they judge the same machine. The flag is written into the QML source as a literal,
// so it holds from creation on and is not changed afterwards.
Widgets makeWidgets(VisionQmlScene &scene, bool inDashboard)
{
    // The raw literal ends just before each flag value and a new one starts after it. The first
    // piece is wrapped in a QByteArray so that the plus signs join strings; two bare literals
    // cannot be added.
    const QByteArray qml = QByteArray(R"(
import QtQuick 2.15
Item {
    property alias icon: icon
    property alias indicator: indicator
    VisionStatusIcon { id: icon; isInDashboard: )") + (inDashboard ? "true" : "false") + R"( }
    VisionStatusIndicator { id: indicator; isInDashboard: )" + (inDashboard ? "true" : "false") + R"( }
}
)";
    Widgets w;
    QString errors;
    w.root.reset(scene.createFromData(qml, &errors));
    // ASSERT_TRUE returns without a value and cannot be used in a function that returns Widgets,
    // so the failure is only recorded here and the caller has to stop the test.
    EXPECT_TRUE(w.root) << errors.toStdString();
    if (w.root) {
        w.icon = w.root->property("icon").value<QObject *>();
        w.indicator = w.root->property("indicator").value<QObject *>();
    }
    return w;
}

// The name becomes the last part of the test's name, where googletest accepts only letters, digits
// and underscores and wants each one unique. The address is what gets loaded.
struct QmlFile
{
    const char *name;
    const char *url;
};

class VisionQmlFiles : public ::testing::TestWithParam<QmlFile>
{
};

} // namespace

TEST_P(VisionQmlFiles, LoadsWithoutScriptErrors)
{
    // The scene is declared before the object, so it is destroyed after it: the QML object goes
    // while its engine and the facades it is bound to still exist.
    VisionQmlScene scene;
    QString errors;
    std::unique_ptr<QObject> object(scene.create(QUrl(GetParam().url), &errors));
    ASSERT_TRUE(object) << errors.toStdString();
    // No window lays the item out, so it gets a size by hand; bindings that depend on width and
    // height then work with real numbers. A root that is not a QQuickItem skips this.
    if (auto *item = qobject_cast<QQuickItem *>(object.get()))
        item->setSize(QSizeF(900, 600));
    QTest::qWait(100); // let timers and deferred bindings run
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Vision, VisionQmlFiles,
    ::testing::Values(QmlFile{"VisionStatusIcon", "qrc:/vision/VisionStatusIcon.qml"},
                      QmlFile{"VisionStatusIndicator", "qrc:/vision/VisionStatusIndicator.qml"},
                      QmlFile{"GraphicsDisplayVision", "qrc:/vision/GraphicsDisplayVision.qml"},
                      QmlFile{"HuntingDialog", "qrc:/vision/HuntingDialog.qml"},
                      QmlFile{"VideoViewDialog", "qrc:/vision/VideoViewDialog.qml"},
                      QmlFile{"CamInstructions", "qrc:/vision/CamInstructions.qml"},
                      QmlFile{"PreviewTab", "qrc:/vision/PreviewTab.qml"}),
    [](const auto &info) { return std::string(info.param.name); });

// The status of machines whose camera system is not connected.
struct StatusRow
{
    const char *name;
    // The three flags and the driver go to setMachine in this order. As they are given by
    // position, swapping two flags still compiles and quietly tests another machine.
    bool camEnabled, rpc, older;
    int driver;
    bool inDashboard;
    // Expected states, the first from Icon and the second from Indicator. They are plain integers
    // because the same condition can have a different number in each list.
    int icon, indicator;
    bool indicatorVisible;
};

class VisionStatusRows : public ::testing::TestWithParam<StatusRow>
{
};

// The machine is set before the widgets are made and the states are read without running the event
// loop, so the widgets must arrive at the right state during creation alone.
TEST_P(VisionStatusRows, StateOfTheWidgets)
{
    const StatusRow &row = GetParam();
    VisionQmlScene scene;
    scene.setMachine(row.camEnabled, row.rpc, row.older, row.driver);
    Widgets w = makeWidgets(scene, row.inDashboard);
    ASSERT_TRUE(w.root);
    EXPECT_EQ(w.iconState(), row.icon);
    EXPECT_EQ(w.indicatorState(), row.indicator);
    EXPECT_EQ(w.indicator->property("visible").toBool(), row.indicatorVisible);
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}

// The no-error state also stands for "nothing to report": a disabled camera gives state 0 in both
// widgets and hides the indicator. The two older-family rows describe the same machine and differ
// only in the dashboard flag, which turns not connected (3 and 1) into 0 and 0.
INSTANTIATE_TEST_SUITE_P(
    Vision, VisionStatusRows,
    ::testing::Values(
        StatusRow{"CameraDisabled", false, true, false, 5, false, INoError, DNoError, false},
        StatusRow{"RpcNotConnected", true, true, false, 5, false, INotConnected, DNotConnected, true},
        StatusRow{"OlderFamilyNotConnected", true, false, true, 0, false, INotConnected, DNotConnected, true},
        StatusRow{"OlderFamilyInDashboard", true, false, true, 0, true, INoError, DNoError, false},
        StatusRow{"NoCameraFamily", true, false, false, 3, false, INotConnected, DNotConnected, true}),
    [](const auto &info) { return std::string(info.param.name); });

// One pair of widgets lives through a connection, a forced disconnect and a change to the older
// family, so each expected state must come from the widgets following their sources. The phases
// build on each other and cannot be reordered.
TEST(VisionStatus, FollowsTheVisionSystemAndTheUsbLink)
{
    VisionQmlScene scene;
    Widgets w = makeWidgets(scene, false);
    ASSERT_TRUE(w.root);

    // A camera system with tile previews (the firmware-integrated provider).
    FakeCameraSystem fake({"tiles=1"});
    ASSERT_TRUE(fake.started());
    // The ports have to be known before connectToMachine is called, or the connection would not be
    // made to the fake.
    scene.system()->setCameraSystemPorts(fake.managerPort(), fake.transportPort());
    scene.target()->setActive(VisionGlobal::VisibleAndActive);
    scene.target()->connectToMachine(Machine::SORVEK_VANTA_24, "127.0.0.1", 0, 0, 24, 12);
    ASSERT_EVENTUALLY(scene.target()->isConnected(), 20000);
    // The target being connected does not mean that the icon has caught up, so the icon's state
    // gets a wait of its own. The reads below are made once and rely on that wait.
    ASSERT_EVENTUALLY_EQ(w.iconState(), int(INoError), 5000);
    EXPECT_EQ(w.icon->property("source").toUrl().toString(), "qrc:/images/camera-icon-outline-white-green-dot.svg");
    EXPECT_TRUE(w.icon->property("canStream").toBool());
    EXPECT_FALSE(w.indicator->property("visible").toBool());
    EXPECT_EQ(w.icon->property("messageString").toString(), "The vision system is operating successfully.");

    // Another user took the camera system: reconnect offered, even with errors.
    scene.system()->forceDisconnect();
    // Only the icon is waited for. The indicator is read right after it, so both widgets have to
    // change in the same turn of the event loop.
    ASSERT_EVENTUALLY_EQ(w.iconState(), int(ICanReconnect), 10000);
    EXPECT_EQ(w.indicatorState(), int(DCanReconnect));
    EXPECT_TRUE(w.indicator->property("isWarning").toBool());
    EXPECT_EQ(w.indicator->property("image").toUrl().toString(), "qrc:/images/camera-icon-arrow-yellow.svg");
    EXPECT_EQ(w.icon->property("opacity").toDouble(), 0.6);
    EXPECT_EQ(w.icon->property("messageString").toString(), "Someone else is currently connected to the vision system.");

    // The older family: USB states only once the camera is connected.
    scene.setMachine(true, false, true, 0);
    // The reconnect offer of the phase before must not survive the change of family: the indicator
    // drops from 8 to 1 at once, without a wait.
    EXPECT_EQ(w.indicatorState(), int(DNotConnected));
    scene.sorvek()->setProperty("isConnected", true);
    // The checks run in order of precedence: first the camera's own connection, then the USB link,
    // then whether that link is busy. With the camera connected and no link reported yet, the
    // state moves from 1 to 6.
    EXPECT_EQ(w.indicatorState(), int(DUsbNotConnected));
    EXPECT_FALSE(w.indicator->property("isWarning").toBool());
    EXPECT_TRUE(w.indicator->property("visionErrorString").toString().contains("Sorvek R7"));
    scene.machine()->setProperty("usbConnected", true);
    // Both properties are set before the state is read, because busy is expected only on a link
    // that exists. Clearing busy then leaves connected and idle, which is no error.
    scene.machine()->setProperty("usbBusy", true);
    EXPECT_EQ(w.indicatorState(), int(DUsbBusy));
    scene.machine()->setProperty("usbBusy", false);
    EXPECT_EQ(w.indicatorState(), int(DNoError));
    EXPECT_EQ(w.iconState(), int(INoError)); // the icon has no USB states
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}

// Without the older family's controller (the dashboard) the views work on.
TEST(VisionStatus, NoControllerOfTheOlderFamily)
{
    VisionQmlScene scene;
    // The controller is taken away before any QML is loaded, so bindings are evaluated without it
    // from the start instead of losing it later.
    scene.removeSorvekVision();
    scene.setMachine(true, false, true, 0);
    Widgets w = makeWidgets(scene, false);
    ASSERT_TRUE(w.root);
    EXPECT_EQ(w.iconState(), int(INotConnected));
    EXPECT_EQ(w.indicatorState(), int(DNotConnected));
    QString errors;
    std::unique_ptr<QObject> display(scene.create(QUrl("qrc:/vision/GraphicsDisplayVision.qml"), &errors));
    ASSERT_TRUE(display) << errors.toStdString();
    // The call itself returns nothing to check. A handler that reached for the absent controller
    // would raise a script error, and the check on the next line would show it.
    QMetaObject::invokeMethod(display.get(), "requestNearestCircle", Q_ARG(QPointF, QPointF(1, 1)), Q_ARG(QImage, QImage()));
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}

TEST(VisionStatus, NearestCircleGoesToTheOlderFamilysController)
{
    VisionQmlScene scene;
    QString errors;
    std::unique_ptr<QObject> display(scene.create(QUrl("qrc:/vision/GraphicsDisplayVision.qml"), &errors));
    ASSERT_TRUE(display) << errors.toStdString();
    QMetaObject::invokeMethod(display.get(), "requestNearestCircle", Q_ARG(QPointF, QPointF(1, 1)), Q_ARG(QImage, QImage()));
    // The controller object of the scene counts the requests it gets. No machine is chosen in this
    // test, so the request has to arrive with the scene's default one.
    EXPECT_EQ(scene.sorvek()->property("nearRequests").toInt(), 1);
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}

TEST(VisionStatus, NewErrorMessagesShowOneAfterTheOther)
{
    VisionQmlScene scene;
    Widgets w = makeWidgets(scene, false);
    ASSERT_TRUE(w.root);
    // The queue is found by its object name inside the icon, so renaming it in the QML stops the
    // test here.
    QObject *queue = w.icon->findChild<QObject *>("errorMessages");
    ASSERT_TRUE(queue);
    // A signal declared in QML has no C++ member to point to, so the spy is given its signature as
    // text. A QML string parameter appears there as QString.
    QSignalSpy shown(queue, SIGNAL(shown(QString)));
    emit scene.target()->newErrorMessageEncountered("first");
    emit scene.target()->newErrorMessageEncountered("second");
    // The first message may show during the emit or a moment later. wait() reports only emissions
    // that come after it is called, so the count is looked at first. Had both messages shown at
    // once, the count would be 2, the wait would run out and the test would fail.
    ASSERT_TRUE(shown.count() == 1 || shown.wait(1000)); // the first at once
    EXPECT_EQ(queue->property("current").toString(), "first");
    ASSERT_TRUE(shown.wait(5000));
    EXPECT_EQ(shown.at(1).at(0).toString(), "second");
    // A tick with an empty queue hides the message.
    ASSERT_EVENTUALLY(queue->property("current").toString().isEmpty(), 5000);
}

namespace {

// The root owns the guide and both displays; the other pointers lead into that tree and end with
// it. Tests act on the displays through their info objects and watch how the guide reacts.
struct Guide
{
    std::unique_ptr<QObject> root;
    QObject *guide = nullptr;
    GraphicsDisplayInfo *jobInfo = nullptr;
    GraphicsDisplayInfo *camInfo = nullptr;
    int step() const { return guide->property("currentStep").toInt(); }
    // For methods without arguments. The result of the invocation is dropped, so a name the guide
    // does not have shows up only as a failed expectation further on.
    void call(const char *method)
    {
        QMetaObject::invokeMethod(guide, method);
    }
};

// Builds the guide together with the two displays it is pointed at: marks chosen on either display
// reach the guide through those QML properties, without help from the test.
Guide makeGuide(VisionQmlScene &scene)
{
    Guide g;
    QString errors;
    g.root.reset(scene.createFromData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
Item {
    width: 900; height: 600
    property alias guide: guide
    property alias job: job
    property alias cam: cam
    GraphicsDisplayJob { id: job; width: 400; height: 300 }
    GraphicsDisplayVision { id: cam; x: 450; width: 400; height: 300 }
    CamInstructions { id: guide; y: 320; width: 400; height: 200; jobDisplayPointer: job; camDisplayPointer: cam }
}
)",
                                      &errors));
    EXPECT_TRUE(g.root) << errors.toStdString();
    // Without this return the lines below would read properties through a null root. The caller
    // finds the null root and stops.
    if (!g.root)
        return g;
    g.guide = g.root->property("guide").value<QObject *>();
    g.jobInfo = g.root->property("job").value<QObject *>()->property("info").value<GraphicsDisplayInfo *>();
    g.camInfo = g.root->property("cam").value<QObject *>()->property("info").value<GraphicsDisplayInfo *>();
    return g;
}

} // namespace

// Walks the guide through its steps: 0 for the first mark, 1 for the second, 2 to confirm and 3 to
// wait, with one step back from 2 to 1 on the way. Each block starts from the step and the marks
// that the one before left behind.
TEST(CamInstructions, GuidesThroughTheTwoMarksToTheHunt)
{
    VisionQmlScene scene;
    Guide g = makeGuide(scene);
    ASSERT_TRUE(g.root);
    // The marks must be in place before reset, which selects one of them. There are three,
    // although the guide needs two, so that skipping still finds another one. At 72 units per inch
    // they lie at (1, 1), (5, 1) and (1, 4) inches.
    g.jobInfo->setRegistrationMarks({QPointF(72, 72), QPointF(360, 72), QPointF(72, 288)});
    g.call("reset");
    EXPECT_EQ(g.step(), 0);
    EXPECT_EQ(g.guide->property("currentTitle").toString(), "Registration Mark 1");
    EXPECT_TRUE(g.jobInfo->hasSelectedRegistrationMark());
    EXPECT_FALSE(g.guide->property("allowNext").toBool());
    EXPECT_FALSE(g.guide->property("allowBack").toBool());
    EXPECT_TRUE(g.guide->property("allowSkip").toBool());

    // No camera mark yet: only a log line.
    {
        // The capture lives only in this block, so the later log check cannot be met by a message
        // from here.
        LogCapture log;
        g.call("nextStep");
        EXPECT_TRUE(log.contains("Valid registration mark not selected. Cannot proceed."));
        EXPECT_EQ(g.step(), 0);
    }

    // A camera mark taken on the camera display advances at once.
    auto pickOnCamera = [&](QPointF p) {
        // The list is replaced by a single mark, so index 0 is always the point just given.
        // Choosing it is what makes the guide advance; no nextStep call is needed.
        g.camInfo->setRegistrationMarks({p});
        g.camInfo->setSelectedRegistrationMark(0);
    };
    // Taken before the camera mark is picked, because advancing moves the job display on to its
    // next mark. The hunt at the end must still report this value as job1.
    const QPointF jobMark1 = g.jobInfo->selectedRegistrationMarkInInches();
    pickOnCamera(QPointF(100, 100));
    EXPECT_EQ(g.step(), 1);
    EXPECT_EQ(g.guide->property("currentTitle").toString(), "Registration Mark 2");
    // Advancing files the chosen mark on both displays. The two lists grow together, one entry
    // each after the first step, so that camera and job marks stay paired.
    EXPECT_EQ(g.camInfo->previousRegistrationMarks().size(), 1u);
    EXPECT_EQ(g.jobInfo->previousRegistrationMarks().size(), 1u);
    EXPECT_TRUE(g.guide->property("allowBack").toBool());

    // In step 2 the job display choosing mark 1 again changes nothing.
    {
        LogCapture log;
        g.jobInfo->setSelectedRegistrationMark(0);
        EXPECT_TRUE(log.contains("asked for the same registration mark twice in a row"));
    }
    // Moves the job display on to another mark before the camera's second one is taken. The final
    // check that job2 differs from job1 covers this.
    g.call("skipFiducial");
    pickOnCamera(QPointF(300, 120));
    EXPECT_EQ(g.step(), 2);
    EXPECT_EQ(g.guide->property("currentTitle").toString(), "Confirm & Print");
    EXPECT_TRUE(g.guide->property("allowNext").toBool());
    EXPECT_FALSE(g.guide->property("allowSkip").toBool());

    // Back to step 2 (its mark is to be chosen again) and forward again.
    g.call("previousStep");
    EXPECT_EQ(g.step(), 1);
    // Stepping back drops the second camera mark and keeps the first, so one entry is left and
    // Next stays locked until a new mark is picked.
    EXPECT_EQ(g.camInfo->previousRegistrationMarks().size(), 1u);
    EXPECT_FALSE(g.guide->property("allowNext").toBool());
    pickOnCamera(QPointF(310, 130));
    EXPECT_EQ(g.step(), 2);

    // The spies are made only now, so their counts of 1 belong to the confirming step alone and
    // nothing from the earlier steps is counted.
    QSignalSpy disable(g.guide, SIGNAL(requestDisableVisionUpdates()));
    QSignalSpy save(g.guide, SIGNAL(requestJobSave()));
    g.call("nextStep");
    EXPECT_EQ(g.step(), 3);
    EXPECT_EQ(disable.count(), 1);
    EXPECT_EQ(save.count(), 1);
    EXPECT_EQ(g.guide->property("currentTitle").toString(), "Please Wait...");

    // The hunt gets both pairs of marks.
    QMetaObject::invokeMethod(g.guide, "huntForTransformedRegistrationMarks", Q_ARG(QVariant, 42));
    // The scene's printing object keeps the arguments of the last hunt in a map, so they can be
    // checked by name after the call.
    const QVariantMap hunt = scene.printing()->property("lastHunt").toMap();
    EXPECT_EQ(hunt.value("jobId").toInt(), 42);
    EXPECT_EQ(hunt.value("size").toDouble(), 0.0);
    const QPointF cam1 = hunt.value("cam1").toPointF();
    const QPointF job1 = hunt.value("job1").toPointF();
    EXPECT_NE(cam1, QPointF(-1, -1));
    EXPECT_EQ(job1, jobMark1);
    EXPECT_NE(hunt.value("job2").toPointF(), job1);
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}

TEST(VisionDialogs, HuntingCancelAbortsAndVideoFollowsTheDialogType)
{
    VisionQmlScene scene;
    QString errors;
    std::unique_ptr<QObject> hunting(scene.create(QUrl("qrc:/vision/HuntingDialog.qml"), &errors));
    ASSERT_TRUE(hunting) << errors.toStdString();
    EXPECT_EQ(hunting->property("title").toString(), "Hunting Routine");
    QSignalSpy abort(scene.qmlManager(), SIGNAL(signal_abortCameraProcesses()));
    QMetaObject::invokeMethod(hunting.get(), "cancel");
    EXPECT_EQ(abort.count(), 1);

    std::unique_ptr<QObject> video(scene.create(QUrl("qrc:/vision/VideoViewDialog.qml"), &errors));
    ASSERT_TRUE(video) << errors.toStdString();
    EXPECT_TRUE(video->property("showOverheadVideo").toBool());
    EXPECT_EQ(video->property("title").toString(), "Overhead Camera");
    // The dialog already exists when the type changes. The new title therefore shows that it is
    // bound to the main view's property and not read once at creation.
    scene.mainView()->setProperty("secondaryDialog", 24);
    EXPECT_EQ(video->property("title").toString(), "Lens Carriage Camera");
    QSignalSpy restore(scene.previewManager(), SIGNAL(signal_requestFocusRestore()));
    QMetaObject::invokeMethod(video.get(), "cancel");
    EXPECT_EQ(restore.count(), 1);
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}

TEST(PreviewTab, FinalisesTheFirstLoadAndStartsTheOverheadPreviewForACameraJob)
{
    VisionQmlScene scene;
    QString errors;
    std::unique_ptr<QObject> tab(scene.create(QUrl("qrc:/vision/PreviewTab.qml"), &errors));
    ASSERT_TRUE(tab) << errors.toStdString();
    qobject_cast<QQuickItem *>(tab.get())->setSize(QSizeF(1000, 700));
    auto *job = tab->findChild<QQuickItem *>("jobDisplay");
    ASSERT_TRUE(job);
    // Both spies listen before the first load. The same drawing is loaded twice: the first load
    // must report svgFinalized and the second jobHasBeenReverted, with the count of the first
    // still at 1.
    QSignalSpy finalised(tab.get(), SIGNAL(svgFinalized(bool)));
    QSignalSpy reverted(tab.get(), SIGNAL(jobHasBeenReverted()));
    // The address with its double slash can stand in a raw string here, because this file declares
    // no Q_OBJECT class that moc would have to read.
    const QString svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4in" height="3in" viewBox="0 0 288 216">
<rect x="10" y="10" width="100" height="80" fill="none" stroke="#f00"/></svg>)";
    QMetaObject::invokeMethod(job, "loadSvgFromString", Q_ARG(QString, svg), Q_ARG(bool, true));
    ASSERT_TRUE(finalised.wait(10000));
    EXPECT_TRUE(tab->property("svgLoaded").toBool());
    QMetaObject::invokeMethod(job, "loadSvgFromString", Q_ARG(QString, svg), Q_ARG(bool, true));
    ASSERT_TRUE(reverted.wait(10000));
    EXPECT_EQ(finalised.count(), 1);

    QSignalSpy overhead(scene.previewManager(), SIGNAL(signal_startOverheadPreview()));
    tab->setProperty("hasRegistrationMarks", true);
    // Read straight after the property was set: the tab asks for the overhead preview within the
    // change itself, not in a later turn of the event loop.
    EXPECT_EQ(overhead.count(), 1);
    EXPECT_TRUE(tab->property("camdisplayIsMainFocus").toBool());
    EXPECT_EQ(tab->property("instructionType").toInt(), 0); // StepSelectMark1
    // Once the guide confirmed the marks the tab leaves the vision system's state alone.
    QObject *connections = tab->findChild<QObject *>("displayConnections");
    ASSERT_TRUE(connections);
    EXPECT_TRUE(connections->property("enableVisionUpdates").toBool());
    // Emits the guide's signal directly, in place of walking through all its steps. What is tested
    // is only that the tab passes it on to the display connections.
    QMetaObject::invokeMethod(tab->findChild<QObject *>("camInstructions"), "requestDisableVisionUpdates");
    EXPECT_FALSE(connections->property("enableVisionUpdates").toBool());
    tab->setProperty("hasRegistrationMarks", false);
    EXPECT_EQ(tab->property("instructionType").toInt(), -1); // StepNone
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}

namespace {

// A region of a fullW x fullH overhead picture filled with one RGB colour.
std::string jpegRegionHex(cv::Rect rect, int fullW, int fullH, cv::Vec3b rgb)
{
    // The leading colons pick the global helper; a plain call would find only this function, which
    // has other parameters. OpenCV stores colours as blue, green, red, so RGB (230, 20, 20) is
    // passed as (20, 20, 230), and a matrix takes its height before its width.
    return ::jpegRegionHex(cv::Mat(rect.height, rect.width, CV_8UC3, cv::Scalar(rgb[2], rgb[1], rgb[0])), rect, fullW,
                         fullH);
}

bool nearColour(const QColor &a, const QColor &b)
{
    // JPEG is lossy, so each channel may be off by up to 8: a red of 230 passes from 222 to 238.
    // Transparency is not compared.
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 && std::abs(a.blue() - b.blue()) <= 8;
}

// Shared by the tests that need a display joined to its connections. The aliases on the root are
// how the C++ side gets at both objects.
const char *connectedDisplays = R"(
import QtQuick 2.15
import QmlPreviewTypes 1.0
import "qrc:/subcomponents"
Item {
    width: 600; height: 400
    property alias display: display
    property alias connections: connections
    GraphicsDisplayJob { id: display; anchors.fill: parent }
    GraphicsDisplayConnections { id: connections; displays: [display] }
}
)";

// Only starts the connection and returns at once; whoever calls it has to wait for the target or
// for the fake's log. The ports come first, as the connection uses them.
void connectToFake(VisionQmlScene &scene, const FakeCameraSystem &fake)
{
    scene.system()->setCameraSystemPorts(fake.managerPort(), fake.transportPort());
    scene.target()->setActive(VisionGlobal::VisibleAndActive);
    scene.target()->connectToMachine(Machine::SORVEK_VANTA_24, "127.0.0.1", 0, 0, 24, 12);
}

} // namespace

// The whole road of one preview: the camera system sends a JPEG region over
// the image transport, the preview provider composes it, the vision system
// hands it to the target, and the connections put it under the display.
TEST(GraphicsDisplayConnections, AFrameOfTheCameraSystemReachesTheDisplay)
{
    VisionQmlScene scene;
    FakeCameraSystem fake({"tiles=1"});
    ASSERT_TRUE(fake.started());
    // Listens before the QML is created, since the preview is started while the connections object
    // is being completed.
    QSignalSpy started(scene.previewManager(), SIGNAL(signal_startPreview()));
    QString errors;
    std::unique_ptr<QObject> root(scene.createFromData(connectedDisplays, &errors));
    ASSERT_TRUE(root) << errors.toStdString();
    EXPECT_EQ(started.count(), 1);
    QObject *connections = root->property("connections").value<QObject *>();
    auto *info = root->property("display").value<QObject *>()->property("info").value<GraphicsDisplayInfo *>();
    ASSERT_TRUE(connections && info);
    // The overhead stream was asked for at completion; it starts once connected.
    EXPECT_EQ(scene.target()->desiredState(), VisionGlobal::WantStreamOverhead);
    connectToFake(scene, fake);
    ASSERT_TRUE(fake.waitFor("CALL startPreviewStream", std::chrono::seconds(30)));

    const QColor red(230, 20, 20);
    // The camera system streams: a frame that comes before the stream's start
    // has reached the preview provider is not yet its own and is passed over,
    // so the region is sent again, as the next frame would be, until one shows.
    const std::string frame = "image 30 " + jpegRegionHex({32, 16, 32, 16}, 96, 48, {230, 20, 20});
    bool shown = false;
    // Up to 30 tries of one second each. qWaitFor keeps the event loop running, without which the
    // frame could not travel to the display, and returns as soon as there is a picture.
    for (int i = 0; i < 30 && !shown; ++i) {
        ASSERT_TRUE(fake.command(frame));
        shown = QTest::qWaitFor([&] { return !info->backgroundImage().isNull(); }, 1000);
    }
    ASSERT_TRUE(shown) << "no frame reached the display";
    const QImage picture = info->backgroundImage();
    // The picture has the full 96 x 48 size although only a 32 x 16 region was sent. The region
    // covers x 32 to 63 and y 16 to 31, so (48, 24) is its middle and (80, 40) lies outside it.
    ASSERT_EQ(picture.size(), QSize(96, 48));
    EXPECT_TRUE(nearColour(picture.pixelColor(48, 24), red)) << picture.pixelColor(48, 24).name().toStdString();
    EXPECT_TRUE(nearColour(picture.pixelColor(80, 40), Qt::white)); // outside the region

    // Switching the feed off idles the camera and clears the picture.
    connections->setProperty("enableVisionFeed", false);
    // The desired state is only the request and changes at once, as does the cleared picture. The
    // stop call reaches the fake later and has to be waited for.
    EXPECT_EQ(scene.target()->desiredState(), VisionGlobal::WantIdle);
    EXPECT_TRUE(info->backgroundImage().isNull());
    ASSERT_TRUE(fake.waitFor("CALL stopPreviewStream"));
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}

// Which request reaches which vision system, by machine family and feed type;
// the older family's pictures go under the display too.
TEST(GraphicsDisplayConnections, RequestsFollowTheMachineFamilyAndTheFeedType)
{
    // No camera system is connected in this test. It checks what is asked of the target, which
    // changes at once, so nothing here needs a wait.
    VisionQmlScene scene;
    QString errors;
    std::unique_ptr<QObject> root(scene.createFromData(connectedDisplays, &errors));
    ASSERT_TRUE(root) << errors.toStdString();
    QObject *connections = root->property("connections").value<QObject *>();
    auto *info = root->property("display").value<QObject *>()->property("info").value<GraphicsDisplayInfo *>();
    EXPECT_EQ(scene.target()->desiredState(), VisionGlobal::WantStreamOverhead);

    connections->setProperty("videoFeedType", 3); // VideoLens
    EXPECT_EQ(scene.target()->desiredState(), VisionGlobal::WantStreamCarriage);
    {
        // No high-resolution stream without a connected camera system: overhead instead.
        LogCapture log;
        // The feed was on the carriage camera just before, so ending on the overhead stream shows
        // a real fallback and not a state that was left over.
        connections->setProperty("videoFeedType", 2); // VideoHighRes
        EXPECT_TRUE(log.contains("Cannot switch to high res video."));
        EXPECT_EQ(scene.target()->desiredState(), VisionGlobal::WantStreamOverhead);
    }
    // Hiding the feed idles the target whatever the feed type is. Type 1, set after the feed is
    // shown again, is the overhead camera.
    connections->setProperty("showVisionFeed", false);
    EXPECT_EQ(scene.target()->desiredState(), VisionGlobal::WantIdle);
    connections->setProperty("showVisionFeed", true);
    connections->setProperty("videoFeedType", 1);
    EXPECT_EQ(scene.target()->desiredState(), VisionGlobal::WantStreamOverhead);

    // The older family: the target idles, the controller streams and its
    // pictures become the display's background.
    scene.setMachine(true, false, true, 0);
    connections->setProperty("videoFeedType", 3);
    EXPECT_EQ(scene.target()->desiredState(), VisionGlobal::WantIdle);
    EXPECT_EQ(scene.sorvek()->property("streamingMode").toString(), "carriage");
    // This picture is handed over uncompressed, so its colour can be compared exactly, unlike the
    // JPEG frames of the camera system.
    QImage door(40, 20, QImage::Format_RGB32);
    door.fill(QColor(0, 0, 200));
    QMetaObject::invokeMethod(scene.sorvek(), "doorImageReady", Q_ARG(QVariant, QVariant(door)), Q_ARG(double, 10.0));
    ASSERT_FALSE(info->backgroundImage().isNull());
    EXPECT_EQ(info->backgroundImage().pixelColor(5, 5), QColor(0, 0, 200));

    // The operator's own stop shows no notice; any other reason does.
    QSignalSpy notices(connections, SIGNAL(receivedHdPlusCancellationReason(QString)));
    scene.setMachine(true, true, false, 5);
    // Three stops give two notices. The operator's own leaves no entry, so index 0 belongs to the
    // table motion and index 1 to the value 42, which has no text of its own and is shown with the
    // message sent along.
    emit scene.target()->visionSystemStoppedHighResolutionStreaming(VisionGlobal::UserRequestedCancel, "");
    emit scene.target()->visionSystemStoppedHighResolutionStreaming(VisionGlobal::TableMotion, "");
    emit scene.target()->visionSystemStoppedHighResolutionStreaming(VisionGlobal::VisionHighResCancelReason(42), "odd");
    ASSERT_EQ(notices.count(), 2);
    EXPECT_EQ(notices.at(0).at(0).toString(), "HD+ stopped because the table was moved.");
    EXPECT_EQ(notices.at(1).at(0).toString(), "HD+ stopped for an unknown reason: odd");

    // Destroying the connections ends the preview.
    QSignalSpy cancelled(scene.previewManager(), SIGNAL(signal_cancelPreview()));
    // The connections and info pointers end with the root and must not be used below. The spy goes
    // on working because the preview manager belongs to the scene.
    root.reset();
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}

namespace {

// The preview tool panel made in the scene.
void makePreviewTools(VisionQmlScene &scene, std::unique_ptr<QObject> &tools)
{
    QString errors;
    tools.reset(scene.createFromData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
PreviewToolItem { height: 500 }
)",
                                     &errors));
    // The helper returns void and fills a parameter because ASSERT_TRUE needs a void function. It
    // leaves only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the
    // test as well.
    ASSERT_TRUE(tools) << errors.toStdString();
}

// The scene linked to the fake camera system, the panel's status showing no error.
void linkToFake(VisionQmlScene &scene, const FakeCameraSystem &fake, QObject *icon)
{
    connectToFake(scene, fake);
    ASSERT_EVENTUALLY(scene.target()->isConnected(), 20000);
    // The connection alone is not enough: the buttons are checked right after this helper returns,
    // so the panel's status has to have settled too.
    ASSERT_EVENTUALLY_EQ(icon->property("visionState").toInt(), int(INoError), 5000);
}

} // namespace

// A forced disconnect offers "Reconnect" in the preview tool panel; pressing
// it takes the camera system back.
TEST(PreviewToolItem, ReconnectsAfterAForcedDisconnect)
{
    VisionQmlScene scene;
    FakeCameraSystem fake({"tiles=1"});
    ASSERT_TRUE(fake.started());
    std::unique_ptr<QObject> tools;
    ASSERT_NO_FATAL_FAILURE(makePreviewTools(scene, tools));
    auto *item = qobject_cast<QQuickItem *>(tools.get());
    QObject *icon = item->findChild<QObject *>("visionStatusIcon");
    QQuickItem *reconnect = item->findChild<QQuickItem *>("reconnectButton");
    QQuickItem *settings = item->findChild<QQuickItem *>("settingsButton");
    QQuickItem *play = item->findChild<QQuickItem *>("playButton");
    ASSERT_TRUE(icon && reconnect && settings && play);
    EXPECT_TRUE(item->findChild<QQuickItem *>("cameraSection")->isVisible());

    ASSERT_NO_FATAL_FAILURE(linkToFake(scene, fake, icon));
    EXPECT_FALSE(reconnect->isVisible());
    EXPECT_TRUE(settings->isVisible());
    EXPECT_TRUE(play->isEnabled());

    scene.system()->forceDisconnect();
    ASSERT_EVENTUALLY_EQ(icon->property("visionState").toInt(), int(ICanReconnect), 10000);
    EXPECT_TRUE(reconnect->isVisible());
    EXPECT_FALSE(settings->isVisible());
    EXPECT_FALSE(play->isEnabled());
    // Uses up the log entry of the first connection, so that the same wait after the click can be
    // met only by a second request.
    ASSERT_TRUE(fake.waitFor("CALL connect")); // the first connection

    // Emits the button's signal directly, with no window or mouse. It would go through for a
    // hidden button too, which is why visibility is checked before.
    QMetaObject::invokeMethod(reconnect, "clicked");
    ASSERT_EVENTUALLY(scene.target()->isConnected(), 20000);
    ASSERT_EVENTUALLY_EQ(icon->property("visionState").toInt(), int(INoError), 5000);
    EXPECT_TRUE(fake.waitFor("CALL connect")); // asked again
    EXPECT_FALSE(reconnect->isVisible());
    EXPECT_TRUE(play->isEnabled());
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}

// The "Enable artwork contrast" box of the vision controls sets the panel's
// contrast switch, and keeps showing that switch when it is set from outside
// afterwards (the job edit dialog sets it from each job it opens).
TEST(PreviewToolItem, ArtworkContrastBoxFollowsTheSwitchAfterAClick)
{
    VisionQmlScene scene;
    FakeCameraSystem fake({"tiles=1"});
    ASSERT_TRUE(fake.started());
    std::unique_ptr<QObject> tools;
    ASSERT_NO_FATAL_FAILURE(makePreviewTools(scene, tools));
    auto *item = qobject_cast<QQuickItem *>(tools.get());
    QObject *icon = item->findChild<QObject *>("visionStatusIcon");
    QQuickItem *settings = item->findChild<QQuickItem *>("settingsButton");
    QQuickItem *play = item->findChild<QQuickItem *>("playButton");
    QQuickItem *box = item->findChild<QQuickItem *>("highContrastBox");
    ASSERT_TRUE(icon && settings && play && box);
    ASSERT_NO_FATAL_FAILURE(linkToFake(scene, fake, icon));
    QMetaObject::invokeMethod(play, "clicked");
    QMetaObject::invokeMethod(settings, "clicked");
    // The click below is an emitted signal and would reach even a hidden or disabled box. This
    // check is what shows that an operator could get at it after the two presses above.
    ASSERT_TRUE(box->isVisible() && box->isEnabled());
    auto *area = box->property("mouseArea").value<QObject *>();
    ASSERT_TRUE(area);
    // The box's own mouse area reports the click (its handler reads no event).
    void *noEvent = nullptr;
    const auto clickBox = [&] {
        // The event's type is not available to this code, so Q_ARG cannot be used and the type is
        // named as text, which must match the signal's signature. The argument is the address of a
        // null pointer: the handler receives a null event. A failing assertion leaves only the
        // lambda.
        ASSERT_TRUE(QMetaObject::invokeMethod(area, "clicked", QGenericArgument("QQuickMouseEvent*", &noEvent)));
    };
    EXPECT_FALSE(box->property("checked").toBool());
    clickBox();
    EXPECT_TRUE(item->property("highContrastChecked").toBool());
    EXPECT_TRUE(box->property("checked").toBool());
    // The switch changes behind the box's back. If the first click had replaced the box's binding
    // with a fixed value, the box would still show true here. The second click then shows that
    // both directions work after that.
    item->setProperty("highContrastChecked", false);
    EXPECT_FALSE(box->property("checked").toBool());
    clickBox();
    EXPECT_TRUE(item->property("highContrastChecked").toBool());
    EXPECT_TRUE(box->property("checked").toBool());
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}

// Every display carries the machine's status row; the camera badge shows
// while the camera system has something to report.
TEST(GraphicsDisplaySub, StatusRowShowsTheCameraSystemBadge)
{
    VisionQmlScene scene;
    QString errors;
    std::unique_ptr<QObject> display(scene.createFromData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
GraphicsDisplayJob { width: 600; height: 400 }
)",
                                                          &errors));
    ASSERT_TRUE(display) << errors.toStdString();
    auto *row = display->findChild<QQuickItem *>("statusRow");
    auto *badge = display->findChild<QQuickItem *>("visionStatusIndicator");
    ASSERT_TRUE(row && badge);
    EXPECT_TRUE(badge->isVisible()); // a camera machine whose camera system is not connected
    scene.setMachine(false, true, false, 5);
    EXPECT_FALSE(badge->isVisible());
    // The camera machine comes back first, so the badge has something to report again. The row
    // then disappears because of the property alone and not for want of a message.
    scene.setMachine(true, true, false, 5);
    display->setProperty("hideMachineStatusErrors", true);
    EXPECT_FALSE(row->isVisible());
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}
