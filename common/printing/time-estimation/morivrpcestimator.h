#pragma once

#include "common/printing/time-estimation/machineestimator.h"
#include "common/printing/time-estimation/motionsegment.h"

#include <functional>

// The motion model of the newer controller machines: raster sweeps with
// overscan, line-to-line steps, and vector moves with acceleration-limited
// speed profiles, curvature limits and junction speeds.
class MorivRpcEstimator : public MachineEstimator
{
public:
    enum PROFILE_TYPE {
        NoMove = 1,
        Accelerate = 2,
        Constant = 3,
        Decelerate = 4,
        AccelerateCruise = 5,
        CruiseDecelerate = 6,
        AccelerateDecelerate = 7,
        Full = 8,
    };

    MorivRpcEstimator();

    void resetMotion() override;
    void addRasterLine(const QPointF &position, const std::vector<unsigned char> &row, bool forward, int machineType,
                       bool grey, int rotary, int laser) override;
    void finishRaster(int machineType, bool grey, int rotary, int laser) override;
    double vectorPathTime(const BezierTools::Path &path, int machineType, int rotary, int laser) override;
    // Reads the path's sections one at a time, as they are converted, so a
    // cut path is never held whole in the converted form.
    double vectorPathTime(const QPainterPath &path, int machineType, int rotary, int laser) override;
    void updateEffectiveVectorSpeed() override;
    void addTime(double seconds) override;

    static int profileTypeFor(double a, double v, double vs, double ve, double d);
    static double timeForVectorProfile(int type, double a, double v, double vs, double ve, double d);
    static double timeForMove(double a, double v, double vs, double ve, double d);
    static double rasterSweepTime(double a, double v, double d);
    // Raises the end speeds of segments [first, last] in one backward pass.
    static void limitJunctionSpeeds(std::vector<MotionSegment> &segments, size_t first, size_t last);

protected:
    virtual double overscanLength(int rotary) const;
    virtual double rasterAxisSpeed(int type, bool grey, int rotary, int laser) const;
    virtual double rasterAcceleration(int type, bool grey, int rotary) const;
    virtual double curveSpeedFloor(int type, int rotary) const;
    virtual double maximumSpeed(int type, int rotary, int laser) const;
    virtual double acceleration(int type, int rotary) const;

private:
    double timeFromPreviousLine(const QPointF &start, int type, bool grey, int rotary, int laser) const;
    // Hands each section to the given reader, closed sections first, each in
    // the order the path lists them.
    using SectionFeed = std::function<void(const std::function<void(const BezierTools::PathSection &)> &)>;
    double timeOfSections(const SectionFeed &feed, size_t moveCount, int type, int rotary, int laser) const;
    std::vector<MotionSegment> motionSegmentsFor(const SectionFeed &feed, size_t moveCount, double scale,
                                                 QPointF position, double vV, double aV, int type, int rotary,
                                                 int laser) const;
};
