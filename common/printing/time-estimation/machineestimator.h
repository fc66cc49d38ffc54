#pragma once

#include "common/utilities/vector/path.h"

#include <QPainterPath>
#include <QPointF>

#include <vector>

// The kinematic model of a machine family: the motion state shared by all
// models. Lengths in mm, speeds in mm/s, accelerations in mm/s², times in s.
class MachineEstimator
{
public:
    MachineEstimator() = default;
    virtual ~MachineEstimator() = default;

    virtual void resetMotion() = 0;
    // position and row length in dots of the raster resolution.
    virtual void addRasterLine(const QPointF &position, const std::vector<unsigned char> &row, bool forward,
                               int machineType, bool grey, int rotary, int laser) = 0;
    virtual void finishRaster(int machineType, bool grey, int rotary, int laser) = 0;
    // Seconds for a path in vector units; leaves the head and totalTime alone.
    virtual double vectorPathTime(const BezierTools::Path &path, int machineType, int rotary, int laser) = 0;
    // The same for a painter path, as the path would be converted.
    virtual double vectorPathTime(const QPainterPath &path, int machineType, int rotary, int laser) = 0;
    virtual void updateEffectiveVectorSpeed() { m_effectiveVectorSpeed = 1.0; }
    virtual void addTime(double seconds)
    {
        m_totalTime += seconds;
        m_timeStarted = true;
    }

    void reset();
    void setRasterParameters(double speedFraction, double resolution, bool unidirectional);
    void setVectorParameters(double speedFraction, double unitsPerInch);
    void setVectorSpeed(double speedFraction);
    void setVectorResolution(double unitsPerInch) { m_vectorUnitsPerInch = unitsPerInch; }
    void useRasterResolutionForVectors() { m_vectorUnitsPerInch = m_rasterResolution; }
    double totalTime() const { return m_totalTime; }
    QPointF headPosition() const { return m_headPosition; }

protected:
    double m_rasterSpeed = 0;
    double m_rasterResolution = 0;
    bool m_unidirectional = false;
    double m_vectorSpeed = 0;
    double m_effectiveVectorSpeed = 1.0;
    double m_vectorUnitsPerInch = 0;
    bool m_hasPreviousLine = false;
    bool m_previousForward = false;
    QPointF m_previousLineStart;
    double m_previousTravel = 0;
    double m_totalTime = 0;
    bool m_timeStarted = false;
    QPointF m_headPosition;
};
