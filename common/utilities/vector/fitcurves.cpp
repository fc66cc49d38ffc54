/*
 * Fits one cubic to a whole run of points and splits the run where the fit is worst, until a part
 * passes or is down to two points. FitPoints drops repeats, puts the first point in the chain and
 * calls FitRun, which sets parameters by chord length, solves for the handle lengths, measures the
 * error and then appends three points or calls itself on both halves, left before right. The
 * halves share the split point and the tangent estimated there. No state is kept between calls;
 * the chain passed along grows in place.
 */
#include "common/utilities/vector/fitcurves.h"

#include "common/utilities/point/pointcomparison.h"
#include "common/utilities/vector/bezier.h"

#include <QDebug>
#include <QLineF>
#include <QPainterPath>

#include <cmath>
#include <memory>

namespace {
double dot(const QPointF &a, const QPointF &b) { return a.x() * b.x() + a.y() * b.y(); }

bool finite(const QPointF &p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

bool finite(const QVector<QPointF> &points)
{
    for (const QPointF &p : points)
        if (!finite(p))
            return false;
    return true;
}

// Unit vector along v; when v has no length the chord direction is used, and
// a zero vector when that has none either.
QPointF unitOr(const QPointF &v, const QPointF &chord)
{
    QPointF d = PointComparison::normalized(v);
    if (finite(d))
        return d;
    d = PointComparison::normalized(chord);
    return finite(d) ? d : QPointF(0, 0);
}

// Handles at one and two thirds of the chord make the cubic trace the straight line at even speed:
// from (0, 0) to (9, 0) they are (3, 0) and (6, 0).
QVector<QPointF> straightCubic(const QPointF &p0, const QPointF &p3)
{
    return {p0, p0 + (p3 - p0) / 3, p0 + (p3 - p0) * 2 / 3, p3};
}
} // namespace

double FitCurves::Bernstein0(double t) { return (1 - t) * (1 - t) * (1 - t); }
double FitCurves::Bernstein1(double t) { return 3 * t * (1 - t) * (1 - t); }
double FitCurves::Bernstein2(double t) { return 3 * t * t * (1 - t); }
double FitCurves::Bernstein3(double t) { return t * t * t; }

QVector<QPointF> FitCurves::FitPoints(const QVector<QPointF> &input, double tolerance)
{
    // Repeated points carry no direction and would divide by zero in the
    // parameters and tangents: they are dropped before fitting.
    QVector<QPointF> points;
    points.reserve(input.size());
    for (const QPointF &p : input)
        if (points.isEmpty() || PointComparison::distanceSquared(points.last(), p) > 0)
            points.append(p);
    if (points.isEmpty())
        return {};
    // One distinct point still becomes a whole cubic; the tangent estimates below need a neighbour
    // to read.
    if (points.size() == 1)
        return {points[0], points[0], points[0], points[0]};
    const int last = points.size() - 1;
    QVector<QPointF> chain{points[0]};
    FitRun(points, 0, last, EstimateStartTangent(points, 0), EstimateEndTangent(points, last), tolerance, chain);
    return chain;
}

// The chain must already end with points[first], because append leaves out the start of each
// cubic. t1 points into the run from its start, t2 back into it from its end; either may be zero,
// and the chord then replaces it.
void FitCurves::FitRun(const QVector<QPointF> &points, int first, int last, QPointF t1, QPointF t2, double tolerance,
                       QVector<QPointF> &chain)
{
    const QPointF chord = points[last] - points[first];
    t1 = unitOr(t1, chord);
    t2 = unitOr(t2, -chord);
    // A NaN makes these comparisons false, so a failed calculation counts as a bad fit. The error
    // must be strictly below the tolerance: with a tolerance of 0 every run is split down to
    // pairs.
    auto accepted = [&](const QVector<QPointF> &bezier, double error) {
        return finite(bezier) && tolerance > error && ComputeLengthRatio(points, first, last, bezier) < 1.05;
    };
    auto append = [&chain](const QVector<QPointF> &bezier) { chain << bezier[1] << bezier[2] << bezier[3]; };
    if (last - first == 1) {
        const QVector<double> u = ChordLengthParameters(points, first, last);
        const QVector<QPointF> bezier = TangentBezier(points[first], points[last], t1, t2);
        int split = 0;
        const double error = ComputeMaxError(points, first, last, bezier, u, split);
        if (accepted(bezier, error)) {
            append(bezier);
            return;
        }
        // A pair cannot be split, so a straight cubic through both points ends the recursion
        // whatever the tolerance.
        append(straightCubic(points[first], points[last]));
        return;
    }
    const QVector<double> u = ChordLengthParameters(points, first, last);
    const QVector<QPointF> bezier = LeastSquaresBezier(points, first, last, u, t1, t2);
    int split = 0;
    const double error = ComputeMaxError(points, first, last, bezier, u, split);
    if (accepted(bezier, error)) {
        append(bezier);
        return;
    }
    // With three or more points split lies strictly between first and last, so both halves are
    // shorter and the recursion ends. tc points towards the earlier points: it serves the left
    // half as end tangent and, negated, the right half as start tangent.
    const QPointF tc = EstimateCenterTangent(points, split);
    FitRun(points, first, split, t1, tc, tolerance, chain);
    FitRun(points, split, last, -tc, t2, tolerance, chain);
}

QVector<double> FitCurves::ChordLengthParameters(const QVector<QPointF> &points, int first, int last)
{
    const int n = last - first;
    QVector<double> u(n + 1, 0.0);
    for (int k = 1; k <= n; ++k)
        u[k] = u[k - 1] + PointComparison::distance(points[first + k], points[first + k - 1]);
    // Each u[k] becomes the share of the length covered up to point k: steps of 1 and 3 give 0,
    // 0.25 and 1. Without any length the parameters are spaced evenly, which avoids a division by
    // zero.
    const double total = u[n];
    for (int k = 1; k <= n; ++k)
        u[k] = total > 0 ? u[k] / total : double(k) / n;
    return u;
}

// With the ends and tangent directions fixed, only the two handle lengths are unknown. The loop
// sums the 2 by 2 normal equations for them, r being what is left of a point after the part that
// the ends alone determine.
QVector<QPointF> FitCurves::LeastSquaresBezier(const QVector<QPointF> &points, int first, int last,
                                               const QVector<double> &u, const QPointF &t1, const QPointF &t2)
{
    const int n = last - first;
    const QPointF p0 = points[first], p3 = points[last];
    double c11 = 0, c12 = 0, c22 = 0, x1 = 0, x2 = 0;
    for (int i = 0; i <= n; ++i) {
        const QPointF a1 = t1 * Bernstein1(u[i]);
        const QPointF a2 = t2 * Bernstein2(u[i]);
        c11 += dot(a1, a1);
        c12 += dot(a1, a2);
        c22 += dot(a2, a2);
        const QPointF r = points[first + i]
            - (p0 * (Bernstein0(u[i]) + Bernstein1(u[i])) + p3 * (Bernstein2(u[i]) + Bernstein3(u[i])));
        x1 += dot(a1, r);
        x2 += dot(a2, r);
    }
    const double det = c11 * c22 - c12 * c12;
    double alpha1 = 0, alpha2 = 0;
    if (det != 0) {
        alpha1 = (x1 * c22 - x2 * c12) / det;
        alpha2 = (c11 * x2 - c12 * x1) / det;
    }
    const double chord = PointComparison::distance(p0, p3);
    const double eps = 1e-6 * chord;
    // A negative handle would point out of the run and a tiny one gives the curve no firm
    // direction, so both become a third of the chord. A zero det also ends here when the chord has
    // length, as both alphas stay 0.
    if (alpha1 < eps || alpha2 < eps)
        return {p0, p0 + t1 * chord / 3, p3 + t2 * chord / 3, p3};
    return {p0, p0 + t1 * alpha1, p3 + t2 * alpha2, p3};
}

QVector<QPointF> FitCurves::TangentBezier(const QPointF &p0, const QPointF &p3, const QPointF &t1, const QPointF &t2)
{
    const double d = PointComparison::distance(p0, p3) / 3;
    return {p0, p0 + t1 * d, p3 + t2 * d, p3};
}

double FitCurves::ComputeMaxError(const QVector<QPointF> &points, const int first, const int last,
                                  const QVector<QPointF> &bezier, const QVector<double> &u, int &split)
{
    split = (first + last + 1) / 2;
    if (bezier.size() != 4) {
        qCritical() << "FitCurves::ComputeMaxError failed due to incorrect bezier format";
        return 0;
    }
    if (points.isEmpty()) {
        qCritical() << "FitCurves::ComputeMaxError failed due to empty point list";
        return 0;
    }
    if (first == last) {
        qCritical() << "FitCurves::ComputeMaxError failed due to invalid index range";
        return 0;
    }
    const BezierTools::Bezier curve(bezier[0], bezier[1], bezier[2], bezier[3], false);
    double worst = 0;
    for (int i = first + 1; i <= last && i < points.size(); ++i) {
        std::unique_ptr<BezierTools::PathSegment> piece(curve.subSegment(u[i - 1 - first], u[i - first]));
        const auto *b = static_cast<const BezierTools::Bezier *>(piece.get());
        const double e1 = PointComparison::distanceSquared(points[i - 1], b->start());
        const double e2 = PointComparison::distanceSquared(points[i], b->end());
        const QLineF chordLine(b->start(), b->end());
        const double c1 = PointComparison::distanceToSegmentSquared(b->control1(), chordLine);
        const double c2 = PointComparison::distanceToSegmentSquared(b->control2(), chordLine);
        // A cubic strays from its chord by at most 3/4 of the larger handle distance, since 3t(1 -
        // t) peaks at 0.75. The values are squared, hence 0.5625: handles 4 away give 9, which is
        // 3 after the root.
        const double error = std::max(std::max(e1, e2), 0.5625 * std::max(c1, c2));
        if (error >= worst) {
            worst = error;
            // The worst span runs from i - 1 to i. Its start becomes the split, except in the
            // first span, where that would be first itself and leave the run whole. On a tie the
            // later span wins.
            split = i == first + 1 ? i : i - 1;
        }
    }
    return std::sqrt(worst);
}

double FitCurves::ComputeLengthRatio(const QVector<QPointF> &points, const int first, const int last,
                                     const QVector<QPointF> &bezier)
{
    if (bezier.size() != 4) {
        qWarning() << "Bezier curve not formatted correctly:" << bezier;
        return 9999;
    }
    double polyline = 0;
    for (int i = first; i < last; ++i)
        polyline += PointComparison::distance(points[i + 1], points[i]);
    QPainterPath path(bezier[0]);
    path.cubicTo(bezier[1], bezier[2], bezier[3]);
    double r = path.length() / polyline;
    // Folded to 1 or more, so that a curve that is too short counts like one that is too long: 0.8
    // becomes 1.25.
    if (r < 0)
        r = -r;
    return r < 1 ? 1 / r : r;
}

QPointF FitCurves::EstimateStartTangent(const QVector<QPointF> &points, int index)
{
    return PointComparison::normalized(points[index + 1] - points[index]);
}

QPointF FitCurves::EstimateEndTangent(const QVector<QPointF> &points, int index)
{
    return PointComparison::normalized(points[index - 1] - points[index]);
}

QPointF FitCurves::EstimateCenterTangent(const QVector<QPointF> &points, int index)
{
    // Half the vector from the next point to the previous one. Where those two coincide, as at the
    // tip of a hairpin, the zero result makes FitRun use the chord of each half, and the join may
    // be a corner.
    const QPointF v = ((points[index - 1] - points[index]) + (points[index] - points[index + 1])) / 2;
    if (PointComparison::length(v) == 0)
        return QPointF(0, 0);
    return PointComparison::normalized(v);
}

QPointF FitCurves::EvaluateBezier(int degree, const QVector<QPointF> &controls, double t)
{
    // De Casteljau's scheme on a copy of the controls. j must ascend, because v[j + 1] has to hold
    // the previous round's value when v[j] is written.
    QVector<QPointF> v = controls.mid(0, degree + 1);
    for (int i = 1; i <= degree; ++i)
        for (int j = 0; j <= degree - i; ++j)
            v[j] = (1 - t) * v[j] + t * v[j + 1];
    return v[0];
}

// One Newton step towards the t where the line from p to the curve is perpendicular to the curve.
// q1 and q2 are the controls of its first and second derivatives.
double FitCurves::RefineParameter(const QVector<QPointF> &q, const QPointF &p, double t)
{
    const QPointF qt = EvaluateBezier(3, q, t);
    QVector<QPointF> q1(3), q2(2);
    for (int k = 0; k < 3; ++k)
        q1[k] = 3 * (q[k + 1] - q[k]);
    for (int k = 0; k < 2; ++k)
        q2[k] = 2 * (q1[k + 1] - q1[k]);
    const QPointF q1t = EvaluateBezier(2, q1, t);
    const QPointF q2t = EvaluateBezier(1, q2, t);
    const double numerator = dot(qt - p, q1t);
    const double denominator = dot(q1t, q1t) + dot(qt - p, q2t);
    if (denominator == 0)
        return t;
    return t - numerator / denominator;
}

QVector<double> FitCurves::RefineParameters(const QVector<QPointF> &points, int first, int last,
                                            const QVector<double> &u, const QVector<QPointF> &bezier)
{
    QVector<double> out(last - first + 1);
    for (int i = first; i <= last; ++i)
        out[i - first] = RefineParameter(bezier, points[i], u[i - first]);
    return out;
}
