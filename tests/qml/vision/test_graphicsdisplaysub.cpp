// The overlay that every display carries: the zoom animation (under a
// stepped animation clock), flicking by the scroll bars' nudges, the scroll
// bars themselves, the table that follows the machine and the window's
// frame signal.
#include "tests/qml/vision/visionqmlscene.h"

#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/machine-control/machines/machine.h"
#include "common/svg/svgdoc.h"
#include "tests/support/eventually.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Animation time that moves only when the test says so.
class SteppedAnimationDriver : public QAnimationDriver
{
public:
    void step(int ms)
    {
        m_elapsed += ms;
        advance();
    }
    qint64 elapsed() const override { return m_elapsed; }
    // A new animation joins the clock through queued calls: let them run.
    // An animation left running by an earlier test keeps the clock going, and
    // the time it last ran by the wall clock would fall to the new animation
    // at its first step: a tick that does not move the clock takes it first.
    void settle()
    {
        advance();
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }

protected:
    void start() override
    {
        m_elapsed = 0;
        QAnimationDriver::start();
    }

private:
    qint64 m_elapsed = 0;
};

struct Display
{
    std::unique_ptr<QObject> item;
    QObject *overlay = nullptr;
    GraphicsDisplayInfo *info = nullptr;

    QPointF center() const { return item->property("visibleAreaCenter").toPointF(); }
    QRectF visibleArea() const { return item->property("visibleArea").toRectF(); }
    double scale() const { return info->sceneScale(); }
    bool animating() const { return overlay->property("zoomAnimating").toBool(); }
    void animateToZoom(const QVariant &scale, const QVariant &center, const QVariant &timeMs) const
    {
        EXPECT_TRUE(QMetaObject::invokeMethod(item.get(), "animateToZoom", Q_ARG(QVariant, scale),
                                              Q_ARG(QVariant, center), Q_ARG(QVariant, timeMs)));
    }
    QObject *child(const char *name) const { return item->findChild<QObject *>(name); }
};

Display makeDisplay(VisionQmlScene &scene)
{
    Display d;
    QString errors;
    d.item.reset(scene.createFromData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
GraphicsDisplayJob { width: 600; height: 400 }
)",
                                      &errors));
    EXPECT_TRUE(d.item) << errors.toStdString();
    if (d.item) {
        d.overlay = d.child("displayOverlay");
        d.info = d.item->property("info").value<GraphicsDisplayInfo *>();
    }
    EXPECT_TRUE(d.overlay && d.info);
    return d;
}

void expectNear(const QPointF &actual, const QPointF &expected, double tolerance)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

} // namespace

// An animation to where the display already is does nothing; when scale and
// centre both change, the centre moves first and the scale follows, each over
// the whole time; a new animation stops the running one where it is.
TEST(GraphicsDisplaySub, ZoomAnimationMovesTheCentreFirstThenTheScale)
{
    VisionQmlScene scene;
    SteppedAnimationDriver clock;
    clock.install();
    Display d = makeDisplay(scene);
    ASSERT_TRUE(d.item && d.overlay && d.info);
    const double s0 = d.scale();
    const QPointF c0 = d.center();
    ASSERT_GT(s0, 0.0);

    d.animateToZoom(s0 + 0.0005, QVariant(c0 + QPointF(0.0005, -0.0005)), 500);
    EXPECT_FALSE(d.animating());
    d.animateToZoom(QVariant(), QVariant(), QVariant()); // no targets: both stay
    EXPECT_FALSE(d.animating());
    EXPECT_DOUBLE_EQ(d.scale(), s0);
    expectNear(d.center(), c0, 1e-9);

    // Percent of the natural size on this screen, at the document's resolution.
    QVariant scaleFor150;
    QMetaObject::invokeMethod(d.item.get(), "zoomPercentToScale", Q_RETURN_ARG(QVariant, scaleFor150),
                              Q_ARG(QVariant, 150), Q_ARG(QVariant, 300));
    EXPECT_NEAR(scaleFor150.toDouble(), 1.5 * scene.qmlManager()->property("screenDPI").toDouble() / 300, 1e-12);

    const double s1 = s0 * 2;
    const QPointF c1 = c0 + QPointF(100, 50);
    d.animateToZoom(s1, QVariant(c1), 400);
    ASSERT_TRUE(d.animating());
    clock.settle();
    clock.step(200);                   // half of the centre's time: half way (ease in and out)
    EXPECT_DOUBLE_EQ(d.scale(), s0);
    expectNear(d.center(), c0 + QPointF(50, 25), 3.0);
    clock.step(200); // the centre has arrived, the scale has not moved
    expectNear(d.center(), c1, 0.5);
    EXPECT_NEAR(d.scale(), s0, s0 * 1e-3);
    clock.step(200); // half of the scale's time, about the new centre
    EXPECT_NEAR(d.scale(), (s0 + s1) / 2, s0 * 0.05);
    expectNear(d.center(), c1, 0.5);
    clock.step(300);
    EXPECT_FALSE(d.animating());
    EXPECT_NEAR(d.scale(), s1, 1e-9);
    expectNear(d.center(), c1, 0.5);

    // Only the centre: no missing time means 500 ms. Half way, a scale-only
    // animation takes over: the centre stays where it was stopped and the
    // scale runs alone (the default time: 500 ms).
    d.animateToZoom(QVariant(), QVariant(c0), QVariant());
    clock.settle();
    clock.step(250);
    const QPointF stopped = d.center();
    expectNear(stopped, (c0 + c1) / 2, 3.0);
    EXPECT_DOUBLE_EQ(d.scale(), s1);
    d.animateToZoom(s0, QVariant(), QVariant());
    clock.settle();
    clock.step(250);
    EXPECT_NEAR(d.scale(), (s0 + s1) / 2, s0 * 0.05);
    clock.step(300);
    EXPECT_FALSE(d.animating());
    EXPECT_NEAR(d.scale(), s0, 1e-9);
    expectNear(d.center(), stopped, 0.5);
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}

// A nudge arrow flicks the view on its axis, in its direction, and the flick
// dies away: 300 px/s falling to 0 over 250 ms moves about 50 view pixels.
TEST(GraphicsDisplaySub, NudgesFlickTheViewOnTheirAxisAndStop)
{
    VisionQmlScene scene;
    Display d = makeDisplay(scene);
    ASSERT_TRUE(d.item && d.overlay && d.info);
    QObject *vertical = d.child("verticalScrollBar");
    QObject *horizontal = d.child("horizontalScrollBar");
    ASSERT_TRUE(vertical && horizontal);
    const double scale = d.scale();

    struct Nudge
    {
        QObject *bar;
        const char *signal;
        QPointF direction;
    };
    for (const Nudge &n : {Nudge{vertical, "nudgeMore", {0, 1}}, Nudge{vertical, "nudgeLess", {0, -1}},
                           Nudge{horizontal, "nudgeMore", {1, 0}}, Nudge{horizontal, "nudgeLess", {-1, 0}}}) {
        SCOPED_TRACE(std::string(n.bar->objectName().toStdString()) + " " + n.signal);
        const QPointF before = d.info->sceneTopLeft();
        ASSERT_TRUE(QMetaObject::invokeMethod(n.bar, n.signal));
        EXPECT_DOUBLE_EQ(d.overlay->property(n.direction.x() != 0 ? "flickSpeedX" : "flickSpeedY").toDouble(),
                         300 * (n.direction.x() + n.direction.y()));
        ASSERT_TRUE(d.overlay->property("flicking").toBool());
        ASSERT_EVENTUALLY(!d.overlay->property("flicking").toBool(), 5000);
        const QPointF moved = (d.info->sceneTopLeft() - before) * scale; // in view pixels
        const double along = moved.x() * n.direction.x() + moved.y() * n.direction.y();
        EXPECT_GT(along, 0.5);
        EXPECT_LT(along, 100.0);
        EXPECT_NEAR(moved.x() * n.direction.y() + moved.y() * n.direction.x(), 0.0, 1e-9); // the other axis stays
        EXPECT_EQ(d.overlay->property("flickSpeedX").toDouble(), 0.0);
        EXPECT_EQ(d.overlay->property("flickSpeedY").toDouble(), 0.0);
    }
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}

// The bars span the area in which items may lie; dragging a handle to either
// end shows that end; each bar pads the display by its thickness.
TEST(GraphicsDisplaySub, ScrollBarsSpanTheItemBoundsAndPadTheDisplay)
{
    VisionQmlScene scene;
    Display d = makeDisplay(scene);
    ASSERT_TRUE(d.item && d.overlay && d.info);
    QObject *vertical = d.child("verticalScrollBar");
    QObject *horizontal = d.child("horizontalScrollBar");
    ASSERT_TRUE(vertical && horizontal);
    EXPECT_EQ(d.item->property("rightPadding").toDouble(), 17.0);
    EXPECT_EQ(d.item->property("bottomPadding").toDouble(), 17.0);
    const QRectF bounds = d.info->itemBounds();
    EXPECT_NEAR(vertical->property("sizeRatio").toDouble(), d.visibleArea().height() / bounds.height(), 1e-9);
    EXPECT_NEAR(horizontal->property("sizeRatio").toDouble(), d.visibleArea().width() / bounds.width(), 1e-9);

    QMetaObject::invokeMethod(vertical, "scrollbarMoved", Q_ARG(qreal, 1.0));
    EXPECT_NEAR(d.visibleArea().bottom(), bounds.bottom(), 1e-6);
    EXPECT_NEAR(vertical->property("posRatio").toDouble(), 1.0, 1e-9);
    QMetaObject::invokeMethod(vertical, "scrollbarMoved", Q_ARG(qreal, 0.0));
    EXPECT_NEAR(d.visibleArea().top(), bounds.top(), 1e-6);
    EXPECT_NEAR(vertical->property("posRatio").toDouble(), 0.0, 1e-9);
    QMetaObject::invokeMethod(horizontal, "scrollbarMoved", Q_ARG(qreal, 0.25));
    EXPECT_NEAR(horizontal->property("posRatio").toDouble(), 0.25, 1e-9);
    EXPECT_NEAR(d.visibleArea().left(), bounds.left() + 0.25 * (bounds.width() - d.visibleArea().width()), 1e-6);

    d.item->setProperty("showScrollBars", false);
    EXPECT_FALSE(qobject_cast<QQuickItem *>(vertical)->isVisible());
    EXPECT_EQ(d.item->property("rightPadding").toDouble(), 0.0);
    EXPECT_EQ(d.item->property("bottomPadding").toDouble(), 0.0);
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}

// The table follows the active machine; a temporary table size wins while it
// is set, and the machine's current table comes back when it is cleared.
TEST(GraphicsDisplaySub, TableFollowsTheMachineUnlessATemporaryTableIsSet)
{
    VisionQmlScene scene;
    Display d = makeDisplay(scene);
    ASSERT_TRUE(d.item && d.overlay && d.info);
    const auto table = [&] {
        const QRectF r = d.info->machineTableRect();
        return QSizeF(r.width() / 72, r.height() / 72);
    };
    EXPECT_EQ(table(), QSizeF(24, 12));
    scene.machine()->setProperty("currentTableSize", QSizeF(36, 24));
    QMetaObject::invokeMethod(scene.machineList(), "currentMachineUpdated");
    EXPECT_EQ(table(), QSizeF(36, 24));

    d.item->setProperty("tempTableSize", QSizeF(10, 8));
    EXPECT_EQ(table(), QSizeF(36, 24)); // not yet in use
    d.item->setProperty("useTempTableSize", true);
    EXPECT_EQ(table(), QSizeF(10, 8));
    d.item->setProperty("tempTableSize", QSizeF(12, 9));
    EXPECT_EQ(table(), QSizeF(12, 9));
    scene.machine()->setProperty("currentTableSize", QSizeF(48, 24));
    QMetaObject::invokeMethod(scene.machineList(), "currentMachineUpdated");
    EXPECT_EQ(table(), QSizeF(12, 9));
    d.item->setProperty("useTempTableSize", false);
    EXPECT_EQ(table(), QSizeF(48, 24));
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}

// The artwork follows a change of machine only once the document is there:
// switching machines before the drawing has loaded reloads the table at once
// and asks the display to move the pages (from the machine of the last save
// to the new one) when the drawing arrives.
TEST(GraphicsDisplaySub, ArtworkIsMovedForTheNewMachineOnceTheDocumentIsLoaded)
{
    VisionQmlScene scene;
    QString errors;
    std::unique_ptr<QObject> display(scene.createFromData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
GraphicsDisplayJob { width: 600; height: 400; autoAdjustArtworkPosition: true }
)",
                                                          &errors));
    ASSERT_TRUE(display) << errors.toStdString();
    auto *info = display->property("info").value<GraphicsDisplayInfo *>();
    QObject *overlay = display->findChild<QObject *>("displayOverlay");
    ASSERT_TRUE(info && overlay);
    // The new machine has its origin in the table's centre: when the move
    // runs, the display takes the new table with that origin (the machine
    // object of the scene reports a corner origin, so only the move sets it).
    QMetaObject::invokeMethod(display.get(), "loadDisplayMachineInfo", Q_ARG(QVariant, 3),
                              Q_ARG(QVariant, QSizeF(24, 12)));
    const int centreMachine = int(Machine::SORVEK_GALVO_K700);
    ASSERT_TRUE(Machine::typeHasCenterOrigin(Machine::SORVEK_GALVO_K700));
    ASSERT_FALSE(Machine::typeHasCenterOrigin(Machine::MachineType(3)));
    scene.machine()->setProperty("type", centreMachine);
    scene.machine()->setProperty("currentTableSize", QSizeF(10, 10));
    QMetaObject::invokeMethod(scene.machineList(), "currentMachineUpdated");
    EXPECT_EQ(info->machineTableRect().size(), QSizeF(720, 720)); // the table follows at once
    EXPECT_EQ(info->machineTableOrigin(), QPointF(0, 0));
    EXPECT_EQ(overlay->property("_previousMachineType").toInt(), 3);

    // (No raw string here: moc reads the slashes of the name space as a comment.)
    const QString svg = "<svg xmlns=\"http:/" "/www.w3.org/2000/svg\" width=\"4in\" height=\"3in\" viewBox=\"0 0 288 216\">"
                        "<rect x=\"10\" y=\"10\" width=\"100\" height=\"80\" fill=\"none\" stroke=\"#f00\"/></svg>";
    QMetaObject::invokeMethod(display.get(), "loadSvgFromString", Q_ARG(QString, svg), Q_ARG(bool, true));
    ASSERT_EVENTUALLY(info->svgDocIsLoaded(), 10000);
    ASSERT_TRUE(info->svgDoc());
    // 72 user units per inch: the 10 x 10 in table's centre is (360, 360).
    ASSERT_EVENTUALLY(info->machineTableOrigin() == QPointF(360, 360), 10000);
    EXPECT_EQ(overlay->property("_previousMachineType").toInt(), centreMachine);
    EXPECT_EQ(overlay->property("_previousTableSize").toSizeF(), QSizeF(10, 10));

    // With a temporary table the machine no longer moves anything.
    display->setProperty("tempTableSize", QSizeF(5, 5));
    display->setProperty("useTempTableSize", true);
    scene.machine()->setProperty("type", 9);
    QMetaObject::invokeMethod(scene.machineList(), "currentMachineUpdated");
    EXPECT_EQ(info->machineTableRect().size(), QSizeF(360, 360));
    EXPECT_EQ(info->machineTableOrigin(), QPointF(0, 0));
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}

namespace {

// A window root that counts what is connected to its frame signal.
class FrameSource : public QObject
{
    Q_OBJECT
public:
    int connected = 0;

signals:
    void qmlFrameRendered();

protected:
    void connectNotify(const QMetaMethod &signal) override
    {
        if (signal == QMetaMethod::fromSignal(&FrameSource::qmlFrameRendered))
            ++connected;
    }
    void disconnectNotify(const QMetaMethod &signal) override
    {
        if (signal == QMetaMethod::fromSignal(&FrameSource::qmlFrameRendered))
            --connected;
    }
};

} // namespace

// The displays of a connections loader repaint in step with the window's
// frames while the loader lives.
TEST(GraphicsDisplayConnections, DisplaysFollowTheWindowsFramesWhileTheLoaderLives)
{
    VisionQmlScene scene;
    FrameSource window;
    QQmlContext context(scene.engine().rootContext());
    context.setContextProperty("mainView", &window);
    QQmlComponent component(&scene.engine());
    component.setData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
Item {
    width: 600; height: 400
    GraphicsDisplayJob { id: one; width: 300; height: 400 }
    GraphicsDisplayJob { id: two; x: 300; width: 300; height: 400 }
    GraphicsDisplayConnections { displays: [one, two] }
}
)",
                      QUrl("qrc:/vision/test.qml"));
    std::unique_ptr<QObject> root(component.create(&context));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    EXPECT_EQ(window.connected, 2);
    emit window.qmlFrameRendered();
    root.reset();
    EXPECT_EQ(window.connected, 0);
    EXPECT_TRUE(scene.scriptErrors().isEmpty()) << scene.scriptErrors().join("\n").toStdString();
}

#include "test_graphicsdisplaysub.moc"
