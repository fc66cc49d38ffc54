#include "common/printing/time-estimation/timeestimator.h"

#include "common/database/processes/qmlstructureprocess.h"
#include "common/machine-control/rpc/morivrpcmachine.h"
#include "common/printing/printgeneration.h"
#include "common/printing/printjobsettings.h"
#include "common/printing/printmachineinfo.h"
#include "common/printing/time-estimation/morivrpcestimator.h"
#include "common/utilities/vector/beziertools.h"

#include <QDebug>

namespace PG = PrintGeneration;

TimeEstimator::TimeEstimator(int machineType, bool estimateAll, bool reportTimes)
    : m_machineEstimator(createMachineEstimator(machineType)), m_estimateAll(estimateAll),
      m_reportTimes(reportTimes), m_machineType(machineType)
{
}

TimeEstimator::~TimeEstimator() = default;

bool TimeEstimator::estimatesFor(int machineType)
{
    const auto type = static_cast<Machine::MachineType>(machineType);
    const int series = int(Machine::driverFromType(type));
    // A model without a motion profile has its speeds and accelerations all
    // 0: an estimate of it would be days for a minute's work.
    return (series == 5 || series == 6 || series == 7 || series == 9 || series == 10)
           && MorivRpcMachine::hasMotionProfile(type);
}

std::unique_ptr<MachineEstimator> TimeEstimator::createMachineEstimator(int machineType)
{
    if (estimatesFor(machineType))
        return std::make_unique<MorivRpcEstimator>();
    return nullptr;
}

int TimeEstimator::repeatCount(const SettingsMap &processMap)
{
    const int passes = PG::settingValue(processMap, "passes", "1").toInt();
    if (passes <= 0)
        return 0;
    if (PG::settingValue(processMap, "processType", "0").toInt() == 2 &&
        PG::settingValue(processMap, "optimizeVectorPasses", "1").toInt() != 0)
        return 1;
    return passes;
}

bool TimeEstimator::estimateTime(const ProcessPtr &process) const
{
    if (!m_machineEstimator)
        return false;
    if (m_estimateAll)
        return true;
    const auto it = m_estimateFlags.find(process.get());
    if (it != m_estimateFlags.end())
        return it->second;
    qCritical() << "Unsure whether or not to get time estimation for process:" << process.get();
    return true;
}

double TimeEstimator::timeForProcess(const ProcessPtr &process) const
{
    const auto it = m_processTimes.find(process.get());
    return it == m_processTimes.end() ? 0.0 : it->second;
}

void TimeEstimator::addTimeToProcess(const ProcessPtr &process, double seconds)
{
    m_processTimes[process.get()] += seconds;
}

void TimeEstimator::closeProcess(const ProcessPtr &process)
{
    const double time = m_currentTime;
    m_currentTime = 0;
    if (!process)
        return;
    addTimeToProcess(process, time * repeatCount(process->settingsMap()));
}

void TimeEstimator::beginPage(const PrintJobSettings &job, const PrintMachineInfo &machine, int pageIndex, int)
{
    // Every page is estimated on its own: times never carry over.
    m_processTimes.clear();
    m_currentTime = 0;
    if (m_machineEstimator)
        m_machineEstimator->reset();
    if (!m_estimateAll) {
        m_estimateFlags.clear();
        for (const auto &process : job.processes)
            if (process)
                m_estimateFlags[process.get()] = !process->hasValidTimeEstimation(pageIndex, machine.machineId);
    }
}

void TimeEstimator::beginRasterProcess(const SettingsMap &jobMap, const SettingsMap &processMap, bool, int type,
                                       const LaserPairList &, const QString &, bool, bool, int)
{
    m_currentTime = 0;
    if (!m_machineEstimator)
        return;
    const double speed = PG::speedSetting("rasterSpeed", processMap, type, -1, -1.0, 0);
    const double resolution = PG::resolutionValue(jobMap, processMap, type);
    m_machineEstimator->setRasterParameters(speed / 100.0, resolution, PG::engraveUnidirectional(processMap, type));
    m_machineEstimator->resetMotion();
}

void TimeEstimator::addRasterLine(const PrintJobSettings &job, const PrintMachineInfo &machine, double x, double y,
                                  const std::vector<unsigned char> &line, bool forward, const ProcessPtr &process)
{
    if (line.empty() || !estimateTime(process))
        return;
    const bool grey = PG::isStampOr3D(job.settings, machine.machineType);
    const int rotary = int(PG::rotaryType(job.settings, machine.machineType));
    const int laser = PG::laserType(process ? process->settingsMap() : SettingsMap(), machine.forcedLaserType);
    m_machineEstimator->addRasterLine(QPointF(x, y), line, forward, machine.machineType, grey, rotary, laser);
}

void TimeEstimator::endRasterProcess(const PrintJobSettings &job, const PrintMachineInfo &machine,
                                     const ProcessPtr &process, int pageIndex)
{
    if (!estimateTime(process)) {
        m_currentTime = 0;
        return;
    }
    const bool grey = PG::isStampOr3D(job.settings, machine.machineType);
    const int rotary = int(PG::rotaryType(job.settings, machine.machineType));
    const int laser = PG::laserType(process ? process->settingsMap() : SettingsMap(), machine.forcedLaserType);
    m_machineEstimator->finishRaster(machine.machineType, grey, rotary, laser);
    m_currentTime += m_machineEstimator->totalTime();
    m_machineEstimator->resetMotion();
    closeProcess(process);
    if (m_reportTimes && process)
        process->timeEstimationReceived(pageIndex, machine.machineId, timeForProcess(process));
}

void TimeEstimator::setVectorPen(const SettingsMap &jobMap, const SettingsMap &processMap, int type,
                                 const LaserPairList &lasers)
{
    if (!m_machineEstimator)
        return;
    const int laser = PG::laserType(processMap, Machine::forcedLaserTypeFromList(lasers));
    const double speed = PG::vectorSpeed(jobMap, processMap, type, laser);
    m_machineEstimator->setVectorParameters(
        speed / 100.0, Machine::maximumAcceptedResolution(static_cast<Machine::MachineType>(type)));
}

void TimeEstimator::beginVectorProcess(const SettingsMap &jobMap, const SettingsMap &processMap, bool, int type,
                                       const QString &, const LaserPairList &lasers, const QPointF &resolution,
                                       const QSizeF &pageExtent, bool, bool, int)
{
    m_currentTime = 0;
    setVectorScale(resolution, pageExtent, type);
    setVectorPen(jobMap, processMap, type, lasers);
}

void TimeEstimator::setVectorScale(const QPointF &resolution, const QSizeF &, int type)
{
    if (!m_machineEstimator)
        return;
    m_machineEstimator->setVectorResolution(resolution.x());
    if (int(Machine::driverFromType(static_cast<Machine::MachineType>(type))) <= 3)
        m_machineEstimator->useRasterResolutionForVectors();
}

void TimeEstimator::setHatchParameters(int type, const LaserPairList &, const SettingsMap &settings, int, int, int laserType,
                                       double, double, int, double speed, double, double, int)
{
    const SettingsMap hatchProcess{{"processType", "4"}};
    const double defaultSpeed = PG::processDefault("vectorSpeed", hatchProcess, type).toDouble();
    const double clamped =
        PG::limitSpeed(speed, defaultSpeed, type, int(PG::rotaryType(settings, type)),
                       PG::settingValue(settings, "rotaryDiameter", "0").toDouble(), laserType);
    if (m_machineEstimator)
        m_machineEstimator->setVectorSpeed(clamped / 100.0);
}

void TimeEstimator::addVectorSegments(const PrintMachineInfo &machine, const BezierTools::Path &path,
                                      const ProcessPtr &process, int rotaryType, int laserType)
{
    if (!estimateTime(process))
        return;
    m_currentTime += m_machineEstimator->vectorPathTime(path, machine.machineType, rotaryType, laserType);
}

void TimeEstimator::addVectorPath(const PrintMachineInfo &machine, const QPainterPath &path,
                                  const ProcessPtr &process, int rotaryType, int laserType)
{
    if (!estimateTime(process))
        return;
    m_currentTime += m_machineEstimator->vectorPathTime(path, machine.machineType, rotaryType, laserType);
}

void TimeEstimator::endVectorProcess(const ProcessPtr &process, int pageIndex, int machineId)
{
    if (!estimateTime(process)) {
        m_currentTime = 0;
        return;
    }
    closeProcess(process);
    if (m_reportTimes && process)
        process->timeEstimationReceived(pageIndex, machineId, timeForProcess(process));
}
