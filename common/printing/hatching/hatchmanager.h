/*
 * Declares the worker that steps through a process's hatch patterns, together with accessors for
 * the one now running.
 */
#pragma once

#include "common/hatchingtypes.h"
#include "common/printing/workers/dataworker.h"
#include "common/utilities/vector/path.h"
#include "common/utilities/vector/qpainterpathtools.h"

#include <QRectF>
#include <QXmlStreamAttributes>

class HatchPattern;

// Runs the enabled hatch patterns of one hatch process over its filled areas,
// one after the other, telling every output each pattern's parameters before
// it runs and its lines after.
class HatchManager : public DataWorker
{
    Q_DECLARE_TR_FUNCTIONS(HatchManager)

public:
    HatchManager(DataWorker *parent, const QRectF &pageRect, ProcessPtr process, const BezierTools::Path &areaPath,
                 const QPointF &baseResolution);
    // Defined in the source file, where HatchPattern is complete; the unique_ptr elements of
    // m_patterns can't be destroyed with the forward declaration alone.
    ~HatchManager() override;

    // These describe the pattern at m_patternIndex and log a critical message when there is none.
    double angle() const;
    bool enabled() const;
    double frequency() const;
    int passes() const;
    std::vector<QPainterPathTools::PathChunk> pattern() const;
    double power() const;
    double spacing() const;
    double speed() const;
    HatchingTypes::Hatch_Types type() const;
    int waveform() const;

    double progress() override;
    QString progressText() override;
    // Includes disabled patterns, but not before initialize has filled the list.
    int patternCount() const { return int(m_patterns.size()); }

protected:
    bool initialize() override;
    bool doWork() override;
    void finish() override;

private:
    const HatchPattern *current(const char *message) const;
    std::unique_ptr<HatchPattern> createPattern(const QXmlStreamAttributes &attributes);
    void advance();
    void startPattern();
    void endPattern();

    QRectF m_pageRect;
    ProcessPtr m_process;
    BezierTools::Path m_areaPath;
    QPointF m_baseResolution;
    bool m_isolateShapes = false;
    // -1 before the first advance, the size of m_patterns after the last pattern.
    int m_patternIndex = -1;
    // Set when any list entry has style 0, before the patterns are created.
    bool m_outlinePresent = false;
    std::vector<std::unique_ptr<HatchPattern>> m_patterns;
};
