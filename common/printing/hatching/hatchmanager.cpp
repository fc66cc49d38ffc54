/*
 * Turns the hatch list of a process into pattern workers and runs them in list order, passing
 * their lines to the outputs. initialize parses the list and starts the first enabled pattern;
 * each doWork call gives the current pattern one step, and advance closes it and opens the next
 * when it is done. m_patternIndex is the shared state: the accessors read the pattern it points
 * at, so it has to be set before startPattern and left unchanged until endPattern has finished. An
 * index equal to the list size means that no pattern is left.
 */
#include "common/printing/hatching/hatchmanager.h"

#include "common/database/processes/qmlstructureprocess.h"
#include "common/printing/hatching/hatchbidirectional.h"
#include "common/printing/hatching/hatchconnected.h"
#include "common/printing/hatching/hatchoutline.h"
#include "common/printing/hatching/hatchunidirectional.h"
#include "common/printing/printgeneration.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/debugging/printdebugger.h"

namespace PG = PrintGeneration;

HatchManager::HatchManager(DataWorker *parent, const QRectF &pageRect, ProcessPtr process,
                           const BezierTools::Path &areaPath, const QPointF &baseResolution)
    : DataWorker(parent, 1), m_pageRect(pageRect), m_process(std::move(process)), m_areaPath(areaPath),
      m_baseResolution(baseResolution)
{
}

HatchManager::~HatchManager() = default;

// Range check shared by the accessors: outside a running pattern it logs the message and returns
// null, and each accessor then falls back to a neutral value such as 0 or HatchNone.
const HatchPattern *HatchManager::current(const char *message) const
{
    if (m_patternIndex < 0 || m_patternIndex >= int(m_patterns.size()) || !m_patterns[size_t(m_patternIndex)]) {
        qCritical() << message << m_patternIndex << m_patterns.size();
        return nullptr;
    }
    return m_patterns[size_t(m_patternIndex)].get();
}

double HatchManager::angle() const
{
    const auto *p = current("Attempted to get angle of invalid hatch pattern:");
    return p ? p->angle : 0.0;
}
bool HatchManager::enabled() const
{
    const auto *p = current("Attempted to get enabled of invalid hatch pattern:");
    return p ? p->enabled : false;
}
double HatchManager::frequency() const
{
    const auto *p = current("Attempted to get frequency of invalid hatch pattern:");
    return p ? p->frequency : 0.0;
}
int HatchManager::passes() const
{
    const auto *p = current("Attempted to get passes of invalid hatch pattern:");
    return p ? p->passes : 0;
}
// Returns a copy, which endPattern repeats and reorders without touching the pattern's own chunks.
// The fallback is one chunk of two empty paths, not an empty list.
std::vector<QPainterPathTools::PathChunk> HatchManager::pattern() const
{
    const auto *p = current("Attempted to get pattern path of invalid hatch pattern:");
    return p ? p->chunks : std::vector<QPainterPathTools::PathChunk>{{QPainterPath(), QPainterPath()}};
}
double HatchManager::power() const
{
    const auto *p = current("Attempted to get power of invalid hatch pattern:");
    return p ? p->power : 0.0;
}
double HatchManager::spacing() const
{
    const auto *p = current("Attempted to get spacing of invalid hatch pattern:");
    return p ? p->spacing : 0.0;
}
double HatchManager::speed() const
{
    const auto *p = current("Attempted to get speed of invalid hatch pattern:");
    return p ? p->speed : 0.0;
}
HatchingTypes::Hatch_Types HatchManager::type() const
{
    const auto *p = current("Attempted to get type of invalid hatch pattern:");
    return p ? static_cast<HatchingTypes::Hatch_Types>(p->type) : HatchingTypes::HatchNone;
}
int HatchManager::waveform() const
{
    const auto *p = current("Attempted to get waveform of invalid hatch pattern:");
    return p ? p->waveform : 0;
}

// Builds the worker for one list entry. m_isolateShapes and m_outlinePresent are handed over here,
// so initialize has to settle both before it creates the first pattern.
std::unique_ptr<HatchPattern> HatchManager::createPattern(const QXmlStreamAttributes &attributes)
{
    const double r = Machine::maximumAcceptedResolution(m_machineInfo.type());
    const QPointF resolution(r, r);
    std::unique_ptr<HatchPattern> pattern;
    switch (HatchPattern::patternKind(attributes)) {
    case 0:
        pattern = std::make_unique<HatchOutline>(this, attributes, m_areaPath, m_baseResolution, resolution,
                                                 m_isolateShapes, m_outlinePresent);
        break;
    case 1:
        pattern = std::make_unique<HatchConnected>(this, attributes, m_areaPath, m_baseResolution, resolution,
                                                   m_isolateShapes, m_outlinePresent);
        break;
    case 2:
        pattern = std::make_unique<HatchBidirectional>(this, attributes, m_areaPath, m_baseResolution, resolution,
                                                       m_isolateShapes, m_outlinePresent);
        break;
    case 3:
        pattern = std::make_unique<HatchUnidirectional>(this, attributes, m_areaPath, m_baseResolution, resolution,
                                                        m_isolateShapes, m_outlinePresent);
        break;
    // patternKind returns only 0 to 3, so this is just a fallback; initialize erases a null entry,
    // which advance would otherwise dereference.
    default:
        return nullptr;
    }
    // Its lines are hatched at the angle and spacing its header tells the
    // machine, the ones the pattern's fields show.
    pattern->angle = PG::limitHatchAngle(pattern->angle);
    pattern->spacing = PG::limitHatchSpacing(pattern->spacing, m_machineInfo.machineType);
    return pattern;
}

bool HatchManager::initialize()
{
    const SettingsMap processMap = m_process ? m_process->settingsMap() : SettingsMap();
    const QString list = PG::settingValue(processMap, "hatches", "<list></list>");
    // A first pass over the whole list, because a pattern needs to know about an outline entry
    // even when that entry comes after it. The entry counts whether or not it is enabled. Without
    // a "hatches" setting the default list yields no patterns and doWork is finished at once.
    for (const QString &style : HatchPattern::getParsedHatchXml<QString>(
             list, [](const QXmlStreamAttributes &a) {
                 bool found = false;
                 for (const auto &x : a)
                     found = found || x.name().compare(QLatin1String("style"), Qt::CaseInsensitive) == 0;
                 return found ? HatchPattern::attribute(a, "style") : QString();
             }))
        if (!style.isEmpty() && style.toInt() == 0)
            m_outlinePresent = true;
    m_isolateShapes = PG::settingValue(processMap, "isolateHatchShapes", "0").toInt() != 0;
    m_patterns = HatchPattern::getParsedHatchXml<std::unique_ptr<HatchPattern>>(
        list, [this](const QXmlStreamAttributes &a) { return createPattern(a); });
    m_patterns.erase(std::remove(m_patterns.begin(), m_patterns.end(), nullptr), m_patterns.end());
    // The index is still -1, so this starts the first enabled pattern without ending one. It must
    // follow the erase, which shifts the indexes.
    advance();
    if (m_debugger) {
        const double res = PG::resolutionValue(m_jobSettings.settings, processMap, m_machineInfo.machineType);
        m_debugger->beginHatching(QPointF(res, res), m_process ? m_process->processName() : QString());
        m_debugger->writeHatchPath(m_areaPath);
    }
    return true;
}

// Closes the current pattern, skips disabled ones and opens the next. With the second of three
// patterns disabled, the index runs -1, 0, 2, 3, and 3 is the finished state.
void HatchManager::advance()
{
    if (m_patternIndex >= 0 && m_patternIndex < int(m_patterns.size()))
        endPattern();
    ++m_patternIndex;
    while (m_patternIndex < int(m_patterns.size()) && !m_patterns[size_t(m_patternIndex)]->enabled)
        ++m_patternIndex;
    if (m_patternIndex < int(m_patterns.size()))
        startPattern();
    else
        m_patternIndex = int(m_patterns.size());
}

void HatchManager::startPattern()
{
    const SettingsMap processMap = m_process ? m_process->settingsMap() : SettingsMap();
    const int laser = PG::laserType(processMap, m_machineInfo.forcedLaserType);
    // The accessors in this call all read the pattern at m_patternIndex, with angle and spacing
    // already limited by createPattern.
    for (const auto &output : m_outputs)
        output->setHatchParameters(m_machineInfo.machineType, m_machineInfo.installedLasers, m_jobSettings.settings,
                                   m_patternIndex, int(type()), laser, spacing(), angle(), passes(), speed(), power(),
                                   frequency(), waveform());
}

void HatchManager::endPattern()
{
    const SettingsMap processMap = m_process ? m_process->settingsMap() : SettingsMap();
    const int machineType = m_machineInfo.machineType;
    const double r = Machine::maximumAcceptedResolution(m_machineInfo.type());
    const QSizeF pageSize = PG::extentInInches(m_document, m_pageRect);
    // The outputs get the scale before the path, which is mapped to the same r further down; the
    // two have to agree.
    for (const auto &output : m_outputs)
        output->setVectorScale(QPointF(r, r), pageSize, machineType);
    std::vector<QPainterPathTools::PathChunk> chunks = pattern();
    // Kept apart because inserting a vector's own range into itself is not allowed: growth would
    // invalidate the iterators. With 3 passes the loop adds two copies to the first; 1 or less
    // leaves the single set.
    const std::vector<QPainterPathTools::PathChunk> once = chunks;
    for (int i = 1; i < passes(); ++i)
        chunks.insert(chunks.end(), once.begin(), once.end());
    // On unless the setting is 0. The ordering works on the repeated chunks, so passes are ordered
    // together, starting from the origin. It is given the stop flag so that it can end early.
    if (PG::settingValue(processMap, "optimizeHatching", "1").toInt() != 0) {
        qDebug() << "Ordering hatch lines:" << chunks.size();
        chunks = QPainterPathTools::orderChunksOptimized(chunks, QPointF(0, 0), stopFlag());
    }
    // The order of a hatch of many shapes can take long: given up part way,
    // so is the print.
    if (stopRequested()) {
        qWarning() << "Hatch ordering given up, the print is stopped";
        abortProcessing(QString());
        return;
    }
    QPainterPath path;
    // Only the generated lines are joined; the shape area each chunk also carries is not sent.
    for (const auto &chunk : chunks)
        path.addPath(chunk.path);
    path = QPainterPathTools::removeDuplicatePoints(path);
    // Written before the scaling below, so the debug output stays in document user units.
    if (m_debugger) {
        const HatchPattern *p = m_patterns[size_t(m_patternIndex)].get();
        m_debugger->writeHatch(path, p->name, p->type, p->spacing, p->angle, p->passes);
    }
    // Maps user units to the output scale: with r 1000 and scaleX 100 the factor is 10, and x = 2
    // becomes 20. The test keeps a zero scale out of the division; the path then goes out
    // unscaled.
    if (m_document && m_document->scaleX() > 0 && m_document->scaleY() > 0)
        path = QTransform::fromScale(r / m_document->scaleX(), r / m_document->scaleY()).map(path);
    const int laser = PG::laserType(processMap, m_machineInfo.forcedLaserType);
    const int rotary = int(PG::rotaryType(m_jobSettings.settings, machineType));
    for (const auto &output : m_outputs)
        output->addVectorPath(m_machineInfo, path, m_process, rotary, laser);
}

// Returns true only when no pattern is left. The call that completes the last pattern still
// returns false, and the next one finds the index at the end.
bool HatchManager::doWork()
{
    if (m_patternIndex < 0 || m_patternIndex >= int(m_patterns.size()) || !m_patterns[size_t(m_patternIndex)])
        return true;
    if (m_patterns[size_t(m_patternIndex)]->process())
        advance();
    return false;
}

void HatchManager::finish()
{
    if (m_debugger)
        m_debugger->endHatching();
}

// Counts finished patterns plus the share of the current one: at index 1 of 4, half done, (1 +
// 0.5) / 4 = 0.375. Disabled patterns are part of the total, so skipping one makes the value jump.
double HatchManager::progress()
{
    if (m_patterns.empty() || m_patternIndex < 0 || m_patternIndex >= int(m_patterns.size()))
        return 1;
    return (m_patternIndex + m_patterns[size_t(m_patternIndex)]->progress()) / double(m_patterns.size());
}

// The number is the position in the whole list: if the first of three patterns is disabled, the
// text begins with 2 of 3.
QString HatchManager::progressText()
{
    if (!m_patterns.empty() && m_patternIndex >= 0 && m_patternIndex < int(m_patterns.size()))
        return joinProgressText(
            tr("Generating hatch pattern %1 of %2.").arg(m_patternIndex + 1).arg(m_patterns.size()),
            m_patterns[size_t(m_patternIndex)]->progressText());
    return tr("Finalizing hatch patterns.");
}
