/*
 * Checks the time model and the worker base against figures worked out by hand. FixedEstimator
 * replaces the machine's limits with constants, so expected seconds can be written with
 * timeForMove and sweep, which are themselves checked against plain numbers. The raster tests call
 * setRasterParameters, resetMotion and addRasterLine in that order, with finishRaster last where
 * used, because time builds up in the estimator across the calls. ScriptedWorker logs the hooks
 * that process() runs, which shows the phases of a DataWorker and where each call returns.
 */
#include "common/printing/time-estimation/morivrpcestimator.h"
#include "common/printing/time-estimation/timeestimator.h"
#include "common/printing/workers/dataworker.h"
#include "common/utilities/vector/beziertools.h"

#include <QPainterPath>
#include <QTransform>

#include <cmath>

#include <gtest/gtest.h>

namespace {
// The motion model with fixed limits: 1000 mm/s² everywhere, 100 mm/s at full speed.
class FixedEstimator : public MorivRpcEstimator
{
protected:
    // Millimetres added at each end of a raster row: 6.35 for rotary 1 and 25.4 for other values,
    // so the tests can tell which one was used.
    double overscanLength(int rotary) const override { return rotary == 1 ? 6.35 : 25.4; }
    double rasterAxisSpeed(int, bool, int, int) const override { return 100; }
    double rasterAcceleration(int, bool, int) const override { return 1000; }
    double curveSpeedFloor(int, int) const override { return 1; }
    double maximumSpeed(int, int, int) const override { return 100; }
    double acceleration(int, int) const override { return 1000; }
};

double sweep(double a, double v, double d)
{
    return MorivRpcEstimator::rasterSweepTime(a, v, d);
}
} // namespace

struct MoveCase
{
    const char *name;
    double a, v, vs, ve, d;
    double expected;
};

class Moves : public ::testing::TestWithParam<MoveCase>
{
};

TEST_P(Moves, Time)
{
    const MoveCase &c = GetParam();
    EXPECT_NEAR(MorivRpcEstimator::timeForMove(c.a, c.v, c.vs, c.ve, c.d), c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, Moves,
    ::testing::Values(MoveCase{"NoDistance", 100, 10, 0, 0, 0, 0},
                      MoveCase{"NegativeDistance", 100, 10, 0, 0, -1, 0},
                      // accelerate, cruise 98.9975 mm, brake: 0.1 + 9.89975 + 0.1005
                      MoveCase{"FullProfile", 100, 10, 0, 0, 100, 10.10025},
                      MoveCase{"ConstantSpeed", 100, 10, 10, 10, 100, 10},
                      // too short to reach 10 mm/s: accelerate then brake from the peak
                      MoveCase{"Triangle", 100, 10, 0, 0, 0.5,
                               [] {
                                   // Half of the 0.5 mm is 0.25, which gives a peak of sqrt(50) =
                                   // 7.07 mm/s, below the 10 allowed.
                                   const double vP = std::sqrt(2 * 100 * 0.25);
                                   const double t1 = vP / 100 - 0.00025;
                                   const double d1 = (50 * t1) * t1;
                                   // Both parts run at half the peak on average, so the split
                                   // cancels out: 0.5 / 3.536 = 0.1414 s.
                                   return (0.5 - d1) / (vP * 0.5) + d1 / (vP * 0.5);
                               }()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TimeEstimator, SweepTimes)
{
    // Each ramp takes 0.1 s and 5 mm, leaving 90 mm at 100 mm/s: 0.2 + 0.9 = 1.1 s.
    EXPECT_NEAR(sweep(1000, 100, 100), 1.1, 1e-12);
    // Ramps to 100 mm/s and back would need 10 mm, but the sweep has 1. The expected speed is the
    // one whose two ramps fill 0.8 mm, v * v / 1000 = 0.8; the other 0.2 mm is cruised.
    const double v = std::sqrt(800.0);
    EXPECT_NEAR(sweep(1000, 100, 1), (1 - 0.8) / v + 2 * v / 1000, 1e-12);
    EXPECT_EQ(MorivRpcEstimator::profileTypeFor(100, 10, 0, 0, 100), MorivRpcEstimator::Full);
    EXPECT_EQ(MorivRpcEstimator::profileTypeFor(100, 10, 10, 10, 100), MorivRpcEstimator::Constant);
}

TEST(TimeEstimator, OneRasterLine)
{
    FixedEstimator estimator;
    estimator.setRasterParameters(1.0, 254, false); // 10 dots per mm
    estimator.resetMotion();
    // 100 bytes = 800 dots = 80 mm, starting at dot (100, 100) = (10 mm, 10 mm).
    estimator.addRasterLine(QPointF(100, 100), std::vector<unsigned char>(100, 1), true, 14, false, -1, 0);
    // The row begins one overscan left of its first dot, at (-15.4, 10). The first move is
    // measured from the origin, where resetMotion leaves the head: about 18.36 mm.
    const QPointF start(10 - 25.4, 10);
    const double firstMove = MorivRpcEstimator::timeForMove(1000, 100, 0, 0, std::hypot(start.x(), start.y()));
    // The row's own sweep is not in the total yet; it is held back until the next row or
    // finishRaster. The 2.0 s is a fixed start-up.
    EXPECT_NEAR(estimator.totalTime(), 2.0 + firstMove, 1e-9);
    estimator.finishRaster(14, false, -1, 0);
    // 80 mm of dots plus 25.4 mm at both ends is 130.8 mm, a sweep of 0.2 + 1.208 = 1.408 s.
    EXPECT_NEAR(estimator.totalTime(), 2.0 + firstMove + sweep(1000, 100, 80 + 50.8) + 0.002, 1e-9);

    // A 3-jaw rotary shortens the overscan.
    FixedEstimator rotary;
    rotary.setRasterParameters(1.0, 254, false);
    rotary.resetMotion();
    rotary.addRasterLine(QPointF(100, 100), std::vector<unsigned char>(100, 1), true, 14, false, 1, 0);
    rotary.finishRaster(14, false, 1, 0);
    // Rotary 1 moves the start to x = 3.65 and cuts the sweep to 92.7 mm.
    const QPointF rotaryStart(10 - 6.35, 10);
    EXPECT_NEAR(rotary.totalTime(),
                2.0 + MorivRpcEstimator::timeForMove(1000, 100, 0, 0, std::hypot(rotaryStart.x(), rotaryStart.y())) +
                    sweep(1000, 100, 80 + 12.7) + 0.002,
                1e-9);
}

TEST(TimeEstimator, SecondLineAddsStepAndSweep)
{
    FixedEstimator estimator;
    estimator.setRasterParameters(0.5, 254, true);
    estimator.resetMotion();
    const std::vector<unsigned char> row(100, 1);
    estimator.addRasterLine(QPointF(100, 100), row, true, 14, false, -1, 0);
    // Taken before the second row, so that the difference below leaves out the start-up and the
    // first travel.
    const double afterFirst = estimator.totalTime();
    estimator.addRasterLine(QPointF(100, 101), row, true, 14, false, -1, 0);
    // Unidirectional: the previous sweep at half speed, the 0.1 mm step, the return at full speed.
    const double expected = sweep(1000, 50, 130.8) + MorivRpcEstimator::timeForMove(1000, 100, 0, 0, 0.1) +
                            sweep(1000, 100, 130.8) + 0.004 + 0.004;
    // The second row's own sweep is still pending here and must not appear in the difference.
    EXPECT_NEAR(estimator.totalTime() - afterFirst, expected, 1e-9);
}

TEST(TimeEstimator, VectorPaths)
{
    FixedEstimator estimator;
    estimator.setVectorParameters(1.0, 25.4); // units are millimetres
    // The time expected for this line is 0.1 s of acceleration over 5 mm, 89.975 mm of cruise in
    // 0.89975 s, 5.025 mm of braking in 0.1005 s and the 0.002 s switch: 1.09225 s.
    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(100, 0);
    // Travel of zero length, then 100 mm accelerating to 100 mm/s and back, and the switch to cutting.
    EXPECT_NEAR(estimator.vectorPathTime(BezierTools::fromPainterPath(line), 14, -1, 0),
                0.1 + (100 - 10 - 100 * 0.00025) / 100 + (5 + 100 * 0.00025) / 50 + 0.002, 1e-9);

    // A right angle stops the head; a straight continuation does not.
    QPainterPath corner;
    corner.moveTo(0, 0);
    corner.lineTo(50, 0);
    corner.lineTo(50, 50);
    QPainterPath straight;
    straight.moveTo(0, 0);
    straight.lineTo(50, 0);
    straight.lineTo(100, 0);
    const double cornerTime = estimator.vectorPathTime(BezierTools::fromPainterPath(corner), 14, -1, 0);
    const double straightTime = estimator.vectorPathTime(BezierTools::fromPainterPath(straight), 14, -1, 0);
    // Two separate 50 mm moves, each from rest to rest: 2 * 0.60025 s plus the small fixed delays.
    EXPECT_NEAR(cornerTime, 2 * MorivRpcEstimator::timeForMove(1000, 100, 0, 0, 50) + 0.002 + 0.00035, 1e-9);
    // Both paths are 100 mm long, so the difference comes from the stop at the corner.
    EXPECT_LT(straightTime, cornerTime);

    // Below 25 % speed the acceleration is scaled by 0.25.
    FixedEstimator slow;
    // A tenth of 100 mm/s is 10 mm/s, and 1000 * 0.25 gives the 250 used below.
    slow.setVectorParameters(0.1, 25.4);
    EXPECT_NEAR(slow.vectorPathTime(BezierTools::fromPainterPath(line), 14, -1, 0),
                MorivRpcEstimator::timeForMove(250, 10, 0, 0, 100) + 0.002, 1e-9);
}

// A cut path as the vector stage hands it over: open and closed subpaths
// mixed, curves, a stray move and a lone point, in machine units of 1000 per
// inch. The painter path is read a section at a time; it must cost what its
// converted form costs, and the same as the path drawn in millimetres.
TEST(TimeEstimator, PainterPathsCostWhatTheirConvertedFormCosts)
{
    QPainterPath units;
    units.moveTo(0, 0);
    units.lineTo(4000, 0); // open
    units.moveTo(5000, 5000);
    units.cubicTo(7000, 4000, 8000, 7000, 6000, 9000);
    units.lineTo(5000, 5000); // closed, with a curve
    units.moveTo(100, 100);   // a move that starts nothing
    units.moveTo(9000, 200);
    units.lineTo(9000, 200); // a point, dropped
    units.addEllipse(QRectF(1000, 6000, 2500, 1500));
    units.moveTo(2000, 2000);
    units.cubicTo(2500, 3000, 3500, 1000, 4000, 2000); // open curve
    units.addRect(QRectF(6000, 500, 800, 800));

    FixedEstimator estimator;
    estimator.setVectorParameters(0.6, 1000);
    const double fromPainter = estimator.vectorPathTime(units, 14, -1, 0);
    // Compared exactly, not within a tolerance: reading the painter path by sections has to give
    // the very same double as the converted path.
    EXPECT_EQ(fromPainter, estimator.vectorPathTime(BezierTools::fromPainterPath(units), 14, -1, 0));

    FixedEstimator inMillimetres;
    inMillimetres.setVectorParameters(0.6, 25.4);
    // 25.4 / 1000 turns machine units into millimetres, so the first line's 4000 units become
    // 101.6 mm.
    const QPainterPath mm = QTransform::fromScale(25.4 / 1000, 25.4 / 1000).map(units);
    // Scaling rounds the coordinates, so this comparison allows a relative error.
    EXPECT_NEAR(fromPainter, inMillimetres.vectorPathTime(mm, 14, -1, 0), 1e-9 * fromPainter);
    // Without this, two times of zero would satisfy the comparisons above.
    EXPECT_GT(fromPainter, 0);

}

TEST(TimeEstimator, ModelsOnlyForTheNewerControllers)
{
    EXPECT_TRUE(TimeEstimator::createMachineEstimator(Machine::SORVEK_VANTA_32));
    EXPECT_FALSE(TimeEstimator::createMachineEstimator(Machine::SORVEK_GALVO_K700));
    EXPECT_FALSE(TimeEstimator::createMachineEstimator(Machine::SORVEK_32));
    EXPECT_EQ(TimeEstimator::repeatCount({{"passes", "3"}, {"processType", "1"}}), 3);
    // A vector process counts once unless optimizeVectorPasses is "0"; a missing key acts as
    // switched on. The page worker then repeats the paths itself, and multiplying here as well
    // would count the passes twice.
    EXPECT_EQ(TimeEstimator::repeatCount({{"passes", "3"}, {"processType", "2"}}), 1);
    EXPECT_EQ(TimeEstimator::repeatCount({{"passes", "3"}, {"processType", "2"}, {"optimizeVectorPasses", "0"}}), 3);
    EXPECT_EQ(TimeEstimator::repeatCount({{"passes", "0"}, {"processType", "1"}}), 0);
    // Zero passes stay zero, and a negative count is raised to zero.
    EXPECT_EQ(TimeEstimator::repeatCount({{"passes", "-2"}, {"processType", "4"}}), 0);
}

// ---- the worker base ---------------------------------------------------------------

namespace {
// A DataWorker whose hooks write their names to log and whose results are set through public
// fields. It reports completion once calls reaches workUntil, so the default takes three steps.
class ScriptedWorker : public DataWorker
{
public:
    explicit ScriptedWorker(DataWorker *parent) : DataWorker(parent, 1) {}
    ScriptedWorker() : DataWorker(nullptr, 1) {}
    QStringList log;
    bool initResult = true;
    int workUntil = 3;
    bool yieldAt2 = false;
    bool finishThrows = false;
    int calls = 0;
    double progress() override { return 0; }
    QString progressText() override { return {}; }

protected:
    bool initialize() override
    {
        log << "initialize";
        return initResult;
    }
    void beforeWork() override { log << "before"; }
    bool doWork() override
    {
        ++calls;
        log << "work";
        // Asks for the yield from inside the second step, while the batch is still running.
        if (yieldAt2 && calls == 2)
            requestYield();
        return calls >= workUntil;
    }
    void afterWork() override { log << "after"; }
    void finish() override
    {
        log << "finish";
        if (finishThrows)
            throw std::runtime_error("boom");
    }
};
} // namespace

TEST(DataWorker, PhasesStepsAndYields)
{
    ScriptedWorker nothing;
    // When initialize returns false the worker is done at once: no work is run and finish is not
    // called.
    nothing.initResult = false;
    EXPECT_TRUE(nothing.process());
    EXPECT_EQ(nothing.log, QStringList{"initialize"});

    ScriptedWorker w;
    // Zero steps would never make progress, so the count is raised to 1.
    w.setStepsPerCall(0);
    EXPECT_EQ(w.stepsPerCall(), 1);
    w.setStepsPerCall(2);
    EXPECT_FALSE(w.process()); // initialize
    // beforeWork and afterWork enclose the batch of a call, not the single step, hence before,
    // work, work, after in the log.
    EXPECT_FALSE(w.process()); // two steps
    // The batch ends early when doWork returns true, but finish waits for a call of its own.
    EXPECT_FALSE(w.process()); // third step completes
    EXPECT_TRUE(w.process());  // finish
    // Calling a finished worker again returns true and adds nothing to the log.
    EXPECT_TRUE(w.process());
    EXPECT_EQ(w.log, (QStringList{"initialize", "before", "work", "work", "after", "before", "work", "after",
                                  "finish"}));

    ScriptedWorker yielding;
    yielding.setStepsPerCall(10);
    yielding.yieldAt2 = true;
    // Far beyond the batch of 10, so that the yield is what ends the call after two steps.
    yielding.workUntil = 100;
    // This first call just initializes; the steps run in the next one.
    yielding.process();
    EXPECT_FALSE(yielding.process());
    EXPECT_EQ(yielding.calls, 2);
}

TEST(DataWorker, ExceptionsAndAbortsReachTheRoot)
{
    ScriptedWorker root;
    root.setShowMessages(false);
    root.workUntil = 1;
    root.finishThrows = true;
    // The exception from finish must not leave processToEnd; it shows up as aborted() instead.
    root.processToEnd();
    EXPECT_TRUE(root.aborted());

    ScriptedWorker parent;
    parent.setShowMessages(false);
    ScriptedWorker child(&parent);
    // Aborting the child marks its parent as well, so the whole tree stops.
    child.abortProcessing(QString());
    EXPECT_TRUE(child.aborted());
    EXPECT_TRUE(parent.aborted());

    // The parts are joined by exactly one newline: one already at the end of the first is not
    // doubled, and an empty part adds none.
    EXPECT_EQ(DataWorker::joinProgressText("a", "b"), QString("a\nb"));
    EXPECT_EQ(DataWorker::joinProgressText("a\n", "b"), QString("a\nb"));
    EXPECT_EQ(DataWorker::joinProgressText("", "b"), QString("b"));
    EXPECT_EQ(DataWorker::joinProgressText("a", ""), QString("a"));
}
