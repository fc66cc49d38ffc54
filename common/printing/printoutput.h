#pragma once

#include "common/machine-control/machines/machine.h"
#include "common/utilities/vector/path.h"

#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

class QmlStructureProcess;
struct PrintJobSettings;
struct PrintMachineInfo;

using SettingsMap = QMap<QString, QString>;
using ProcessPtr = std::shared_ptr<QmlStructureProcess>;

// The sink of everything the print worker tree generates: the print file or
// a running time estimate. Workers call every operation on every sink of
// their list, in list order; a sink produces nothing for a skipped process.
class PrintOutput
{
public:
    virtual ~PrintOutput() = default;

    // After the last page of a job.
    virtual void endJob() = 0;
    // First thing for every printed page; pageCount counts ignored pages too.
    virtual void beginPage(const PrintJobSettings &job, const PrintMachineInfo &machine, int pageIndex,
                           int pageCount) = 0;
    // Before every printed page but the first.
    virtual void nextPage() = 0;
    virtual void endPage(const PrintJobSettings &job, const PrintMachineInfo &machine, const QRectF &pageRect,
                         const QPointF &documentScale) = 0;
    virtual void beginRaster(const PrintJobSettings &job, const PrintMachineInfo &machine, const QRectF &pageRect,
                             const QPointF &documentScale) = 0;
    virtual void beginRasterProcess(const SettingsMap &jobMap, const SettingsMap &processMap, bool severalProcesses,
                                    int machineType, const LaserPairList &lasers, const QString &laserOverride,
                                    bool skipped, bool firstOfKind, int processNumber) = 0;
    // x and y in device pixels; the bytes as the engrave line worker packs them.
    virtual void addRasterLine(const PrintJobSettings &job, const PrintMachineInfo &machine, double x, double y,
                               const std::vector<unsigned char> &line, bool forward, const ProcessPtr &process) = 0;
    virtual void endRasterProcess(const PrintJobSettings &job, const PrintMachineInfo &machine,
                                  const ProcessPtr &process, int pageIndex) = 0;
    virtual void endRaster(const PrintJobSettings &job, const PrintMachineInfo &machine, const QRectF &pageRect,
                           const QPointF &documentScale) = 0;
    virtual void beginVectors(const PrintJobSettings &job, const PrintMachineInfo &machine) = 0;
    virtual void setVectorPen(const SettingsMap &jobMap, const SettingsMap &processMap, int machineType,
                              const LaserPairList &lasers) = 0;
    // Note the order of laser override and laser list, the reverse of beginRasterProcess.
    virtual void beginVectorProcess(const SettingsMap &jobMap, const SettingsMap &processMap, bool severalProcesses,
                                    int machineType, const QString &laserOverride, const LaserPairList &lasers,
                                    const QPointF &resolution, const QSizeF &pageExtent, bool skipped,
                                    bool firstOfKind, int processNumber) = 0;
    virtual void setVectorScale(const QPointF &resolution, const QSizeF &extent, int machineType) = 0;
    virtual void setHatchParameters(int machineType, const LaserPairList &lasers, const SettingsMap &settings,
                                    int hatchIndex, int hatchType, int laserType, double spacing, double angle,
                                    int passes, double speed, double power, double frequency, int waveform) = 0;
    virtual void addVectorSegments(const PrintMachineInfo &machine, const BezierTools::Path &path,
                                   const ProcessPtr &process, int rotaryType, int laserType) = 0;
    // The path in device units.
    virtual void addVectorPath(const PrintMachineInfo &machine, const QPainterPath &path, const ProcessPtr &process,
                               int rotaryType, int laserType) = 0;
    virtual void endVectorProcess(const ProcessPtr &process, int pageIndex, int machineId) = 0;
};

using PrintOutputList = std::vector<std::shared_ptr<PrintOutput>>;
