/*
 * Estimates job time from trapezoidal speed profiles, with rates and limits taken from
 * MorivRpcMachine. Raster lines arrive one by one; a line's sweep is charged only when the next
 * line or finishRaster() shows where it ends, so finishRaster() has to follow the last line.
 * Vector paths become a list of travel and cut segments, whose end speeds are lowered by backward
 * passes before each segment is timed. Raster times go into the running total through addTime(),
 * while vector times are only returned, starting from the current head position without moving it.
 */
#include "common/printing/time-estimation/morivrpcestimator.h"

#include "common/machine-control/rpc/morivrpcmachine.h"
#include "common/utilities/common/mathutil.h"
#include "common/utilities/point/pointcomparison.h"
#include "common/utilities/vector/beziertools.h"

#include <QDebug>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// Seconds. A ramp or cruise shorter than this is merged into a neighbouring phase instead of being
// timed alone.
constexpr double kShortestPhase = 0.00125;
// Seconds moved from one phase to the next where a profile is split. It has to stay below
// kShortestPhase, or the phase that gives it up could end with a negative length.
constexpr double kPhaseShift = 0.00025;

Machine::MachineType mt(int type)
{
    return static_cast<Machine::MachineType>(type);
}
RotaryTypes::Rotary_Types rt(int rotary)
{
    return static_cast<RotaryTypes::Rotary_Types>(rotary);
}
double finiteOrZero(double t)
{
    // A phase whose start and end speeds are both 0 divides by zero; it counts as 0 s so that
    // infinity or NaN never reaches the sum.
    return std::isfinite(t) ? t : 0.0;
}
} // namespace

MorivRpcEstimator::MorivRpcEstimator()
{
    // The virtual calls made by reset() already reach this class's overrides, because the
    // constructor body runs after the base is built.
    reset();
}

void MorivRpcEstimator::resetMotion()
{
    m_hasPreviousLine = false;
    m_previousForward = false;
    m_previousLineStart = QPointF(0, 0);
    m_previousTravel = 0;
    m_totalTime = 0;
    m_timeStarted = false;
}

void MorivRpcEstimator::updateEffectiveVectorSpeed()
{
    // The floor applies to the factor that scales acceleration, not to the cutting speed: at a
    // speed of 0.1 a cut runs at 10% of maximum speed but with 25% of the acceleration.
    m_effectiveVectorSpeed = std::max(m_vectorSpeed, 0.25);
}

void MorivRpcEstimator::addTime(double seconds)
{
    // The first time added after resetMotion() carries a one-off 2 s. The base call sets
    // m_timeStarted, so the test must come before it.
    if (!m_timeStarted)
        m_totalTime += 2.0;
    MachineEstimator::addTime(seconds);
}

// ---- hooks into the motion profiles ------------------------------------------

double MorivRpcEstimator::overscanLength(int rotary) const
{
    return MorivRpcMachine::profileLengthUnit(rotary);
}

double MorivRpcEstimator::rasterAxisSpeed(int type, bool grey, int rotary, int laser) const
{
    return MorivRpcMachine::motionProfileAxisRate(mt(type), grey, rt(rotary), laser);
}

double MorivRpcEstimator::rasterAcceleration(int type, bool grey, int rotary) const
{
    return MorivRpcMachine::motionProfileRate(mt(type), grey, rt(rotary));
}

double MorivRpcEstimator::curveSpeedFloor(int type, int rotary) const
{
    return MorivRpcMachine::speedPerPercent(mt(type), rt(rotary));
}

double MorivRpcEstimator::maximumSpeed(int type, int rotary, int laser) const
{
    return MorivRpcMachine::maxSpeedForLaser(mt(type), rt(rotary), laser);
}

double MorivRpcEstimator::acceleration(int type, int rotary) const
{
    return MorivRpcMachine::motionProfileLimit(mt(type), rt(rotary));
}

// ---- moves ---------------------------------------------------------------------

int MorivRpcEstimator::profileTypeFor(double a, double v, double vs, double ve, double d)
{
    if (d <= 0 || MathUtil::fuzzyLessOrEqual(d, 0))
        return NoMove;
    // The speed change possible in 0.25 ms; speeds closer than this count as equal.
    const double tol = a * 0.00025;
    // Distance needed to ramp from vs up to v and from v down to ve. With a = 1000, v = 100 and
    // both ends at rest it is 5 + 5 = 10 mm; only a longer move has room to cruise.
    const double n = (v * v - vs * vs) / (2 * a) + (v * v - ve * ve) / (2 * a);
    if (d > n) {
        // Tested first, since a move at v throughout would also match the two one-ramp cases
        // below.
        if (std::abs(vs - v) <= tol && std::abs(vs - ve) <= tol)
            return Constant;
        const double tol2 = std::abs(v) * tol + 1e-7;
        if (std::abs(vs - v) <= tol2)
            return CruiseDecelerate;
        if (std::abs(ve - v) <= tol2)
            return AccelerateCruise;
        return Full;
    }
    // What remains after the unavoidable change from vs to ve, halved: one half to speed up beyond
    // the faster end, the other to slow down again.
    const double h = (d - std::abs(ve * ve - vs * vs) / (2 * a)) * 0.5;
    // No room for a peak, so the whole distance is one ramp; equal speeds fall to Decelerate.
    if (h <= 0 || std::abs(h) <= tol * 0.00025 * 0.5)
        return ve > vs ? Accelerate : Decelerate;
    return AccelerateDecelerate;
}

double MorivRpcEstimator::timeForVectorProfile(int type, double a, double v, double vs, double ve, double d)
{
    if (d < 0) {
        qCritical() << "Attempted to calculate time for invalid move";
        return 0;
    }
    v = std::max(v, 0.1);
    const double tau = kShortestPhase;
    const double eps = kPhaseShift;
    // Called only with Accelerate, Decelerate and Constant, so the recursion is one level deep.
    // Those cases ignore maxSpeed and use just the end speeds and the distance.
    auto T = [a](int kind, double maxSpeed, double s, double e, double distance) {
        return timeForVectorProfile(kind, a, maxSpeed, s, e, distance);
    };
    switch (type) {
    case Accelerate:
    case Decelerate:
        // Under constant acceleration the mean speed is the average of the two end speeds.
        return finiteOrZero(std::abs(d / ((vs + ve) * 0.5)));
    case Constant:
        return finiteOrZero(std::abs(d / vs));
    case AccelerateCruise: {
        const double tA = (ve - vs) / a;
        const double dA = (a / 2 * tA + vs) * tA;
        const double tC = (d - dA) / ve;
        if (tA < tau || tC < tau)
            return T(Accelerate, ve, vs, ve, d);
        // The ramp takes over a little of the cruise distance; the two parts still add up to d.
        const double d1 = dA + ve * eps;
        return T(Accelerate, ve, vs, ve, d1) + T(Constant, ve, ve, ve, d - d1);
    }
    case CruiseDecelerate: {
        const double tD = (vs - ve) / a;
        const double dD = (vs - a / 2 * tD) * tD;
        const double tC = (d - dD) / v;
        if (tD < tau || tC < tau)
            return T(Decelerate, v, vs, ve, d);
        const double c = d - dD - v * eps;
        return T(Decelerate, v, v, ve, d - c) + T(Constant, v, vs, v, c);
    }
    case AccelerateDecelerate: {
        const double vH = vs > ve ? vs : ve;
        // Peak speed reached from the faster end over the spare half distance. With a = 1000, d =
        // 4 and both ends at rest, the half is 2 mm and vP = sqrt(4000), about 63.2 mm/s, giving
        // about 0.126 s in total.
        const double vP = std::sqrt(2 * a * ((d - std::abs(ve * ve - vs * vs) / (2 * a)) * 0.5) + vH * vH);
        const double tA = (vP - vs) / a;
        const double tD = (vP - ve) / a;
        if (tA < tau || tD < tau)
            return T(vs > ve ? Decelerate : Accelerate, std::max(vs, ve), vs, ve, d);
        // The acceleration stops slightly before the peak and the deceleration covers the rest, so
        // the distances still sum to d.
        const double t1 = tA - eps;
        const double d1 = (a / 2 * t1 + vs) * t1;
        return T(Decelerate, vP, vP, ve, d - d1) + T(Accelerate, vP, vs, vP, d1);
    }
    case Full: {
        const double tA = (v - vs) / a;
        const double dA = (a / 2 * tA + vs) * tA;
        const double tD = (v - ve) / a;
        const double dD = (v - a / 2 * tD) * tD;
        const double c = d - dA - dD;
        const double tC = c / v;
        const bool sA = tA < tau;
        const bool sC = tC < tau;
        const bool sD = tD < tau;
        // True when the start and end speeds are equal up to rounding.
        const bool q = std::abs(ve - vs) <= 2.220446049250313e-16 * std::abs(ve + vs) * 4 ||
                       std::abs(ve - vs) < 2.2250738585072014e-308;
        // With a = 1000, v = 100, d = 20 and both ends at rest, dA = dD = 5 and c = 10: 0.1 +
        // 0.09975 + 0.1005 = 0.30025 s.
        auto full = [&] {
            return T(Accelerate, v, vs, v, dA) + T(Constant, v, v, v, c - v * eps) +
                   T(Decelerate, v, v, ve, dD + v * eps);
        };
        // Folds the cruise into the deceleration.
        auto w = [&] { return T(Decelerate, v, v, ve, d - dA) + T(Accelerate, v, vs, v, dA); };
        // Folds the cruise into the acceleration, for when that ramp is too short to stand alone.
        auto z = [&] { return T(Decelerate, v, v, ve, dD + v * eps) + T(Accelerate, v, vs, v, d - dD - v * eps); };
        auto y = [&] { return tC + tA < tau ? T(Decelerate, v, vs, ve, d) : z(); };
        if (!sA && !sC && !sD)
            return full();
        if (!sA && (sC != sD))
            return w();
        if (!sA && sC && sD)
            return tC + tD < tau ? T(Accelerate, ve, vs, ve, d) : w();
        if (sA && !sC && !sD)
            return z();
        if (sA && sC && !sD)
            return y();
        // sA and sD
        if (!q)
            return T(vs > ve ? Decelerate : Accelerate, std::max(vs, ve), vs, ve, d);
        // With equal end speeds a single ramp would average to that same speed, which is 0 from
        // rest to rest, so the move goes through v in two ramps unless acceleration and cruise
        // together are too short.
        return !sC ? z() : y();
    }
    default:
        return 0;
    }
}

double MorivRpcEstimator::timeForMove(double a, double v, double vs, double ve, double d)
{
    // Written as a negation so that NaN takes this branch too.
    if (!(a > 0) || !std::isfinite(a)) // no acceleration limit known: constant speed
        return d > 0 ? d / std::max(v, 0.1) : 0.0;
    return timeForVectorProfile(profileTypeFor(a, v, vs, ve, d), a, v, vs, ve, d);
}

double MorivRpcEstimator::rasterSweepTime(double a, double v, double d)
{
    if (!(a > 0))
        return d > 0 ? d / std::max(v, 0.1) : 0.0;
    // Limits the cruise speed so that both ramps together, cruise² / a, use at most 80% of the
    // distance. With a = 1000, d = 100 and v = 1000 the cruise is about 283 mm/s: 80 mm of ramps,
    // 20 mm of cruise, about 0.64 s.
    double cruise = std::min(v, std::sqrt(d * 0.8 * a));
    cruise = std::max(cruise, 0.1);
    const double f = cruise / a;
    // Reached only when the 0.1 floor has raised the speed beyond what the distance allows; d = 0
    // ends here and gives 0 s.
    if (a * f * f > d)
        return 2 * std::sqrt(d / a);
    return (d - a * f * f) / cruise + 2 * f;
}

// ---- raster ----------------------------------------------------------------------

void MorivRpcEstimator::addRasterLine(const QPointF &position, const std::vector<unsigned char> &row, bool forward,
                                      int type, bool grey, int rotary, int laser)
{
    if (!(m_rasterResolution > 0))
        return;
    // A grey row holds one dot per byte, otherwise eight: 75 bytes at 600 dots per inch are 25.4
    // mm in mono and 3.175 mm in grey.
    const double length = double(row.size()) * (grey ? 1 : 8) / m_rasterResolution * 25.4;
    const double overscan = overscanLength(rotary);
    const double travel = length + 2 * overscan;
    const double px = position.x() / m_rasterResolution * 25.4;
    const double py = position.y() / m_rasterResolution * 25.4;
    // A backward line starts at its right end, past the overscan, and runs left.
    const QPointF start = forward ? QPointF(px - overscan, py) : QPointF(px - overscan + travel, py);
    // The first line costs only the move from the head to its start; a later one pays for the
    // sweep of the line before it. The stored previous line must therefore not be updated until
    // this is computed.
    const double time = m_hasPreviousLine
                            ? timeFromPreviousLine(start, type, grey, rotary, laser)
                            : timeForMove(acceleration(type, rotary), maximumSpeed(type, rotary, laser), 0, 0,
                                          PointComparison::distance(m_headPosition, start));
    addTime(time);
    m_previousLineStart = start;
    m_previousForward = forward;
    m_hasPreviousLine = true;
    // Signed, so that start plus travel gives the far end in either direction.
    m_previousTravel = forward ? travel : -travel;
    m_headPosition = QPointF(start.x() + m_previousTravel, start.y());
}

double MorivRpcEstimator::timeFromPreviousLine(const QPointF &start, int type, bool grey, int rotary,
                                               int laser) const
{
    const double xe = m_previousLineStart.x() + m_previousTravel;
    // The head runs on to the new start if that lies beyond the previous end, seen in the
    // direction of travel. After a forward line from 0 to 100, a next start at 120 makes the sweep
    // 120 mm, while one at 80 leaves it at 100.
    const double turn = m_previousForward ? std::max(start.x(), xe) : std::min(start.x(), xe);
    const double aR = rasterAcceleration(type, grey, rotary);
    const double vR = rasterAxisSpeed(type, grey, rotary, laser);
    const double sweep = rasterSweepTime(aR, vR * m_rasterSpeed, std::abs(m_previousLineStart.x() - turn));
    const double step = timeForMove(acceleration(type, rotary), maximumSpeed(type, rotary, laser), 0, 0,
                                    std::abs(start.y() - m_previousLineStart.y()));
    double time = step + sweep + 0.004;
    // With one-way engraving the head also returns to the new start, at the full axis speed rather
    // than the job's raster speed.
    if (m_unidirectional)
        time += rasterSweepTime(aR, vR, std::abs(start.x() - turn)) + 0.004;
    return time;
}

void MorivRpcEstimator::finishRaster(int type, bool grey, int rotary, int laser)
{
    if (!m_hasPreviousLine)
        return;
    addTime(rasterSweepTime(rasterAcceleration(type, grey, rotary),
                            rasterAxisSpeed(type, grey, rotary, laser) * m_rasterSpeed, std::abs(m_previousTravel)) +
            0.002);
}

// ---- vectors -----------------------------------------------------------------------

std::vector<MotionSegment> MorivRpcEstimator::motionSegmentsFor(const SectionFeed &feed, size_t moveCount,
                                                                double scale, QPointF position, double vV, double aV,
                                                                int type, int rotary, int laser) const
{
    const double aT = acceleration(type, rotary);
    const double vT = maximumSpeed(type, rotary, laser);
    const double vMin = curveSpeedFloor(type, rotary);
    const QTransform toMachine = QTransform::fromScale(scale, scale);
    // Room is taken once (a cut sheet has hundreds of thousands of moves),
    // and each segment is brought to the machine's units on its own, so the
    // path is never held a second time at the other scale.
    std::vector<MotionSegment> segments;
    segments.reserve(moveCount);
    feed([&](const BezierTools::PathSection &section) {
        if (section.segments.empty())
            return;
        const size_t travelIndex = segments.size();
        // Placeholder for the travel to this section. It is filled in once the first segment has
        // been scaled and its start is known, and is found by index because growing the vector may
        // move it.
        segments.emplace_back();
        for (const BezierTools::PathSegment *source : section.segments) {
            const std::unique_ptr<BezierTools::PathSegment> segment(source->clone());
            segment->transform(toMachine);
            if (segments.size() == travelIndex + 1) {
                MotionSegment &move = segments[travelIndex];
                const QPointF start = segment->start();
                move.startDirection = move.endDirection = start - position;
                move.travel = true;
                move.length = PointComparison::distance(position, start);
                move.maxSpeed = vT;
                move.acceleration = aT;
            }
            MotionSegment s;
            s.startDirection = segment->startTangent();
            s.endDirection = segment->endTangent();
            // Curve length is approximated by summing the chords of the flattened segment.
            const QVector<QPointF> points = segment->flattenedPoints(0.5, true, 10);
            for (int i = 1; i < points.size(); ++i)
                s.length += PointComparison::distance(points[i - 1], points[i]);
            // Curvature is sampled at the two ends only; the tighter end or the job's cutting
            // speed sets the limit.
            s.maxSpeed = std::min({BezierTools::speedLimitForCurvature(BezierTools::curvatureAt(*segment, 0), aV, vMin),
                                   BezierTools::speedLimitForCurvature(BezierTools::curvatureAt(*segment, 1), aV, vMin),
                                   vV});
            s.acceleration = aV;
            segments.push_back(s);
            // The next section's travel starts from here.
            position = segment->end();
        }
    });
    return segments;
}

// Walks backward from last, setting the speed at which each segment hands over to the next. The
// end speeds of first and last themselves are not written. The indices are signed because q drops
// to first - 1 after the final step.
void MorivRpcEstimator::limitJunctionSpeeds(std::vector<MotionSegment> &segments, size_t first, size_t last)
{
    if (last >= segments.size() || last < first || last - first + 1 < 3)
        return;
    const long count = long(last - first + 1);
    long s = long(last);
    long r = s - 1;
    long q = r - 1;
    for (long step = 0; step < count - 2; ++step) {
        MotionSegment &rs = segments[r];
        const MotionSegment &ss = segments[s];
        double cosine = 1;
        const double lr = PointComparison::length(rs.endDirection);
        const double ls = PointComparison::length(ss.startDirection);
        // Without two usable directions the cosine stays 1; a zero-length successor still forces a
        // stop through entry below.
        if (ss.length != 0 && lr > 0 && ls > 0) {
            const double dot = ss.startDirection.x() * rs.endDirection.x() + ss.startDirection.y() * rs.endDirection.y();
            cosine = std::clamp(dot / (lr * ls), -1.0, 1.0);
        }
        double junction;
        // Nearly straight joints keep full speed, and turns of about 90 degrees or more require a
        // stop.
        if (1 - cosine < 0.001)
            junction = rs.maxSpeed;
        else if (cosine < 0.001)
            junction = 0;
        else {
            // Falls with the square of the remaining angle: a 45 degree turn leaves k = pi/4 and a
            // quarter of maxSpeed, a 30 degree turn 4/9.
            const double k = M_PI / 2 - std::acos(cosine);
            junction = rs.maxSpeed * (4 / (M_PI * M_PI)) * k * k;
        }
        // Highest speed from which the following segment can still brake to its own end speed.
        // With an acceleration of 1000, 5 mm of length and an end at rest, that is 100 mm/s.
        const double entry = MathUtil::isFuzzyZero(ss.length)
                                 ? 0
                                 : std::min(std::sqrt(2 * rs.acceleration * ss.length + ss.endSpeed * ss.endSpeed),
                                            ss.maxSpeed);
        // Highest speed this segment can gain from the end speed of the one before it.
        const double reachable = MathUtil::isFuzzyZero(rs.length)
                                     ? 0
                                     : std::sqrt(2 * rs.acceleration * rs.length +
                                                 segments[q].endSpeed * segments[q].endSpeed);
        // The head stops between travelling and cutting, whatever the angle.
        const double wanted =
            (rs.travel && !ss.travel) ? 0 : std::min({junction, entry, rs.maxSpeed, reachable});
        // An unchanged end speed leaves the braking limit of the earlier segments unchanged, so
        // the walk can end here. This keeps the repeated calls with a growing last short.
        if (std::abs(rs.endSpeed - wanted) < 0.0001)
            break;
        rs.endSpeed = wanted;
        s = r;
        r = q;
        --q;
    }
}

double MorivRpcEstimator::vectorPathTime(const BezierTools::Path &path, int type, int rotary, int laser)
{
    size_t moves = 0;
    // Closed sections go first here and in the feed below. The order affects the result, because
    // each travel is measured from the end of the previous section.
    for (const auto *sections : {&path.closedSections, &path.openSections})
        for (const BezierTools::PathSection &section : *sections)
            moves += section.segments.empty() ? 0 : 1 + section.segments.size();
    return timeOfSections(
        [&path](const auto &read) {
            for (const auto *sections : {&path.closedSections, &path.openSections})
                for (const BezierTools::PathSection &section : *sections)
                    read(section);
        },
        moves, type, rotary, laser);
}

double MorivRpcEstimator::vectorPathTime(const QPainterPath &path, int type, int rotary, int laser)
{
    // At most one move for each element that starts a subpath or a segment.
    size_t moves = 0;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        // A curve is one element followed by two data elements, so it counts once, and only if
        // both are present. A move, a line and a curve make five elements but three moves.
        const QPainterPath::ElementType kind = path.elementAt(i).type;
        if (kind != QPainterPath::CurveToDataElement && (kind != QPainterPath::CurveToElement || i + 2 < count))
            ++moves;
    }
    return timeOfSections(
        [&path](const auto &read) {
            // Open sections come after the closed ones; a cut path has few.
            std::vector<BezierTools::PathSection> open;
            // Closed sections are read as they arrive and only the open ones are held back, which
            // gives the same order as the overload for BezierTools::Path.
            BezierTools::forEachSection(path, [&](BezierTools::PathSection &&section, bool closed) {
                if (closed)
                    read(section);
                else
                    open.push_back(std::move(section));
            });
            for (const BezierTools::PathSection &section : open)
                read(section);
        },
        moves, type, rotary, laser);
}

double MorivRpcEstimator::timeOfSections(const SectionFeed &feed, size_t moveCount, int type, int rotary,
                                         int laser) const
{
    // Also keeps the scale below from dividing by zero.
    if (!(m_vectorUnitsPerInch > 0))
        return 0;
    const double aV = acceleration(type, rotary) * m_effectiveVectorSpeed;
    const double vV = maximumSpeed(type, rotary, laser) * m_vectorSpeed;
    const double scale = 25.4 / m_vectorUnitsPerInch;
    std::vector<MotionSegment> segments =
        motionSegmentsFor(feed, moveCount, scale, m_headPosition, vV, aV, type, rotary, laser);
    // Each pass treats segment i as the newest and corrects the speeds before it; fewer than three
    // segments have nothing to adjust.
    for (size_t i = 2; i < segments.size(); ++i)
        limitJunctionSpeeds(segments, 0, i);
    double time = 0;
    // The list begins with a travel from rest, so its first entry adds no switching time.
    bool previousTravel = true;
    double previousEnd = 0;
    for (const MotionSegment &s : segments) {
        time += timeForMove(s.acceleration, s.maxSpeed, previousEnd, s.endSpeed, s.length);
        // Each change between travel and cut adds 2 ms, each joint between two cuts 0.35 ms. A
        // travel followed by four cuts adds 0.002 + 3 * 0.00035 = 0.00305 s.
        if (previousTravel != s.travel)
            time += 0.002;
        else if (!s.travel)
            time += 0.00035;
        previousTravel = s.travel;
        previousEnd = s.endSpeed;
    }
    return time;
}
