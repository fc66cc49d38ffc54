#pragma once

#include "common/printing/printoutput.h"

#include <map>
#include <memory>

class MachineEstimator;

// A print output that writes nothing: it runs the machine's motion model over
// the generated data and keeps the seconds of every process of the current
// page. Passes scale a process's time linearly.
class TimeEstimator : public PrintOutput
{
public:
    TimeEstimator(int machineType, bool estimateAll, bool reportTimes);
    ~TimeEstimator() override;

    // Whether the run times of that kind of machine can be estimated: the
    // machines of the newer controller platform whose motion is known.
    static bool estimatesFor(int machineType);
    static std::unique_ptr<MachineEstimator> createMachineEstimator(int machineType);
    // How often the print data of a process runs: its passes, 0 for none; 1
    // for a vector process whose workers repeat the paths themselves.
    static int repeatCount(const SettingsMap &processMap);

    bool estimateTime(const ProcessPtr &process) const;
    double timeForProcess(const ProcessPtr &process) const;
    void addTimeToProcess(const ProcessPtr &process, double seconds);

    void endJob() override {}
    void beginPage(const PrintJobSettings &job, const PrintMachineInfo &machine, int pageIndex,
                   int pageCount) override;
    void nextPage() override {}
    void endPage(const PrintJobSettings &, const PrintMachineInfo &, const QRectF &, const QPointF &) override {}
    void beginRaster(const PrintJobSettings &, const PrintMachineInfo &, const QRectF &, const QPointF &) override {}
    void beginRasterProcess(const SettingsMap &jobMap, const SettingsMap &processMap, bool severalProcesses,
                            int machineType, const LaserPairList &lasers, const QString &laserOverride, bool skipped,
                            bool firstOfKind, int processNumber) override;
    void addRasterLine(const PrintJobSettings &job, const PrintMachineInfo &machine, double x, double y,
                       const std::vector<unsigned char> &line, bool forward, const ProcessPtr &process) override;
    void endRasterProcess(const PrintJobSettings &job, const PrintMachineInfo &machine, const ProcessPtr &process,
                          int pageIndex) override;
    void endRaster(const PrintJobSettings &, const PrintMachineInfo &, const QRectF &, const QPointF &) override {}
    void beginVectors(const PrintJobSettings &, const PrintMachineInfo &) override {}
    void setVectorPen(const SettingsMap &jobMap, const SettingsMap &processMap, int machineType,
                      const LaserPairList &lasers) override;
    void beginVectorProcess(const SettingsMap &jobMap, const SettingsMap &processMap, bool severalProcesses,
                            int machineType, const QString &laserOverride, const LaserPairList &lasers,
                            const QPointF &resolution, const QSizeF &pageExtent, bool skipped, bool firstOfKind,
                            int processNumber) override;
    void setVectorScale(const QPointF &resolution, const QSizeF &extent, int machineType) override;
    void setHatchParameters(int machineType, const LaserPairList &lasers, const SettingsMap &settings,
                            int hatchIndex, int hatchType, int laserType, double spacing, double angle, int passes,
                            double speed, double power, double frequency, int waveform) override;
    void addVectorSegments(const PrintMachineInfo &machine, const BezierTools::Path &path,
                           const ProcessPtr &process, int rotaryType, int laserType) override;
    void addVectorPath(const PrintMachineInfo &machine, const QPainterPath &path, const ProcessPtr &process,
                       int rotaryType, int laserType) override;
    void endVectorProcess(const ProcessPtr &process, int pageIndex, int machineId) override;

private:
    // Adds the time collected since the process began, times its repeat count.
    void closeProcess(const ProcessPtr &process);

    std::unique_ptr<MachineEstimator> m_machineEstimator;
    bool m_estimateAll;
    std::map<const QmlStructureProcess *, bool> m_estimateFlags;
    bool m_reportTimes;
    std::map<const QmlStructureProcess *, double> m_processTimes;
    double m_currentTime = 0;
    int m_machineType;
};
