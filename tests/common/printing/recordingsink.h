/*
 * Stands in for a real print output: the methods that report write a short text into one shared
 * list in call order, so a test can compare a whole job with a list of strings. Raster lines go
 * into a list of their own with position, bytes and direction, and vector paths are kept beside
 * their entry in the text list. Most arguments are dropped, so a test sees the sequence and a few
 * chosen values, not the settings passed along.
 */
#pragma once

#include "common/printing/printoutput.h"

#include <QStringList>

// A print output that records the calls it gets, for tests of the workers.
class RecordingSink : public PrintOutput
{
public:
    struct Line
    {
        double x;
        double y;
        std::vector<unsigned char> bytes;
        bool forward;
    };

    void endJob() override { calls << "endJob"; }
    void beginPage(const PrintJobSettings &, const PrintMachineInfo &, int page, int) override
    {
        calls << QString("beginPage %1").arg(page);
    }
    void nextPage() override { calls << "nextPage"; }
    void endPage(const PrintJobSettings &, const PrintMachineInfo &, const QRectF &, const QPointF &) override
    {
        calls << "endPage";
    }
    void beginRaster(const PrintJobSettings &, const PrintMachineInfo &, const QRectF &, const QPointF &) override
    {
        calls << "beginRaster";
    }
    void beginRasterProcess(const SettingsMap &, const SettingsMap &, bool, int, const LaserPairList &,
                            const QString &, bool skipped, bool first, int number) override
    {
        // Flags are appended only when set: process 2, skipped and first, gives
        // "beginRasterProcess 2 skipped first", and with neither flag just "beginRasterProcess 2".
        calls << QString("beginRasterProcess %1%2%3").arg(number).arg(skipped ? " skipped" : "").arg(first ? " first" : "");
    }
    void addRasterLine(const PrintJobSettings &, const PrintMachineInfo &, double x, double y,
                       const std::vector<unsigned char> &bytes, bool forward, const ProcessPtr &) override
    {
        // Stores a copy of the bytes, so the entry stays valid when the caller reuses its buffer.
        // Nothing is added to calls, which therefore does not show between which calls a line
        // came.
        lines.push_back({x, y, bytes, forward});
    }
    void endRasterProcess(const PrintJobSettings &, const PrintMachineInfo &, const ProcessPtr &, int) override
    {
        calls << "endRasterProcess";
    }
    void endRaster(const PrintJobSettings &, const PrintMachineInfo &, const QRectF &, const QPointF &) override
    {
        calls << "endRaster";
    }
    void beginVectors(const PrintJobSettings &, const PrintMachineInfo &) override { calls << "beginVectors"; }
    // Leaves no trace, so pen changes do not disturb a comparison of calls.
    void setVectorPen(const SettingsMap &, const SettingsMap &, int, const LaserPairList &) override {}
    void beginVectorProcess(const SettingsMap &, const SettingsMap &, bool, int, const QString &,
                            const LaserPairList &, const QPointF &, const QSizeF &, bool skipped, bool first,
                            int number) override
    {
        calls << QString("beginVectorProcess %1%2%3").arg(number).arg(skipped ? " skipped" : "").arg(first ? " first" : "");
    }
    void setVectorScale(const QPointF &, const QSizeF &, int) override { calls << "setVectorScale"; }
    void setHatchParameters(int, const LaserPairList &, const SettingsMap &, int index, int type, int, double,
                            double, int, double, double, double, int) override
    {
        calls << QString("setHatchParameters %1 %2").arg(index).arg(type);
    }
    void addVectorSegments(const PrintMachineInfo &, const BezierTools::Path &, const ProcessPtr &, int,
                           int) override
    {
    }
    void addVectorPath(const PrintMachineInfo &, const QPainterPath &path, const ProcessPtr &, int, int) override
    {
        calls << "addVectorPath";
        // Grows in step with the "addVectorPath" entries: the n-th such entry belongs to the n-th
        // path.
        paths << path;
    }
    void endVectorProcess(const ProcessPtr &, int, int) override { calls << "endVectorProcess"; }

    QStringList calls;
    std::vector<Line> lines;
    QList<QPainterPath> paths;
};
