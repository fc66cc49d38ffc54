#pragma once

#include <QList>
#include <QObject>
#include <QPointF>

class Sorvek;

// Prepares print jobs; the job manager wires its registration-mark hunt
// requests to the two vision stacks.
class PrintingHelper : public QObject
{
    Q_OBJECT

public:
    static PrintingHelper *inst();

signals:
    void huntForCirclesProtoVision(int jobId, const QList<QPointF> &inputPoints, const QList<QPointF> &initialGuesses,
                                   double xResolution, double yResolution, double targetRadius);
    void huntForCirclesSorvekVision(Sorvek *machine, int jobId, const QList<QPointF> &targets,
                                    const QList<QPointF> &pointsToCompare, double resolution, double jobResolution,
                                    double targetRadius);

private:
    PrintingHelper() = default;
};
