/*
 * Declares a curve fitter made of static functions, so no object is needed to use it. FitPoints is
 * the way in for a raw list of points, and FitRun does the recursive work with the help of the
 * others. Ranges include both first and last, and parameters count from the start of the range, so
 * point i belongs to u[i - first].
 */
#pragma once

#include <QObject>
#include <QPointF>
#include <QVector>

// Fits runs of points with chains of cubic Béziers within a tolerance.
// A chain is the first point followed by three points per cubic.
class FitCurves : public QObject
{
    Q_OBJECT
public:
    static QVector<QPointF> FitPoints(const QVector<QPointF> &points, double tolerance);
    static void FitRun(const QVector<QPointF> &points, int first, int last, QPointF startTangent, QPointF endTangent,
                       double tolerance, QVector<QPointF> &chain);
    static QVector<double> ChordLengthParameters(const QVector<QPointF> &points, int first, int last);
    static QVector<QPointF> LeastSquaresBezier(const QVector<QPointF> &points, int first, int last,
                                               const QVector<double> &u, const QPointF &t1, const QPointF &t2);
    static QVector<QPointF> TangentBezier(const QPointF &p0, const QPointF &p3, const QPointF &t1, const QPointF &t2);
    // Returns a distance, not its square, and sets split to an index that cuts a run of more than
    // two points in two.
    static double ComputeMaxError(const QVector<QPointF> &points, const int first, const int last,
                                  const QVector<QPointF> &bezier, const QVector<double> &u, int &split);
    static double ComputeLengthRatio(const QVector<QPointF> &points, const int first, const int last,
                                     const QVector<QPointF> &bezier);
    static QPointF EstimateStartTangent(const QVector<QPointF> &points, int index);
    // Points back into the run, so the end handle is the end point plus a positive multiple of
    // this tangent.
    static QPointF EstimateEndTangent(const QVector<QPointF> &points, int index);
    static QPointF EstimateCenterTangent(const QVector<QPointF> &points, int index);
    static double Bernstein0(double t);
    static double Bernstein1(double t);
    static double Bernstein2(double t);
    static double Bernstein3(double t);
    static QPointF EvaluateBezier(int degree, const QVector<QPointF> &controls, double t);
    static double RefineParameter(const QVector<QPointF> &bezier, const QPointF &point, double t);
    static QVector<double> RefineParameters(const QVector<QPointF> &points, int first, int last,
                                            const QVector<double> &u, const QVector<QPointF> &bezier);
};
