/*
 * Turns the values of a material test grid into a JSON request and uses it in three ways: for
 * preview artwork, for a check that tells why a grid would be refused, and for starting the
 * generation of a job. All three go through buildRequest, so they describe the same grid to the
 * engine. Lengths arrive in inches and are converted to millimetres as the request is written,
 * while the check against the machine's table stays in inches. Generation itself is done by a
 * starter function that must be installed beforehand; it is the one piece of changeable state held
 * here.
 */
#include "common/print-generation/settingsgenerator.h"

#include "common/database/config.h"
#include "common/origincorners.h"
#include "common/print-generation/enginekeymappings.h"
#include "common/print-generation/enginerefusaltext.h"
#include "common/print-generation/settingkeys.h"
#include "common/print-generation/settingsengine.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlContext>

#include <atomic>

namespace {

constexpr double kMmPerInch = 25.4;

// Null until a starter is installed. It is atomic so that installing and reading may happen on
// different threads.
std::atomic<SettingsGenerationStarter> g_starter{nullptr};

// Decides which settings are converted from inches to millimetres. Axis ranges and constant values
// both ask here, so a setting has the same unit whether it is varied or fixed.
bool isLength(SettingsGenerator::VaryType vary)
{
    return vary == SettingsGenerator::VaryType::Thickness || vary == SettingsGenerator::VaryType::HatchSpacing;
}

// The request's key of a setting. The families other than the newest take
// the material's thickness, which their auto focus works from, as each
// process's focus: under the key "thickness" they would ignore it, and then
// refuse every grid made with auto focus on for lacking it.
QString requestKey(SettingsGenerator::VaryType vary, int generator)
{
    if (vary == SettingsGenerator::VaryType::Thickness && generator != 0)
        return QStringLiteral("focus");
    return SettingsGenerator::varyTypeString(vary);
}

} // namespace

void installSettingsGenerationStarter(SettingsGenerationStarter starter) { g_starter = starter; }

SettingsGenerator &SettingsGenerator::inst()
{
    static SettingsGenerator instance;
    return instance;
}

// The context does not take ownership of the generator, which must therefore outlive its use from
// QML.
void SettingsGenerator::registerToQml(QObject *generator, QQmlContext *context)
{
    context->setContextProperty(QStringLiteral("settings_gen"), generator);
}

QString SettingsGenerator::varyTypeString(VaryType vary)
{
    // Indexed by the enumerator's number, so the order must follow VaryType. A new enumerator
    // needs a key here and a higher upper bound in the test below.
    static const char *const keys[] = {"speed",     "power",    "frequency",     "resolution",  "thickness",   "dithering",
                                       "gray_value", "waveform", "hatch_spacing", "hatch_angle", "hatch_passes"};
    const int v = static_cast<int>(vary);
    if (v < 0 || v > 10) {
        qWarning() << "Invalid vary type in settings generator";
        return QStringLiteral("speed");
    }
    return QString::fromLatin1(keys[v]);
}

QString SettingsGenerator::processTypeString(ProcessTypes::Type processType)
{
    switch (processType) {
    case ProcessTypes::Type::ProcessEngrave: return QStringLiteral("engrave");
    case ProcessTypes::Type::ProcessVector: return QStringLiteral("vector");
    case ProcessTypes::Type::ProcessHatching: return QStringLiteral("hatch");
    default:
        qWarning() << "Invalid process type in settings generator";
        return QStringLiteral("engrave");
    }
}

// Describes one varied setting as an object with its axis and either a range or a list. For
// example, a thickness from 0.125 to 0.25 inches over 5 cells becomes start 3.175, end 6.35 and
// num_steps 4.
QJsonValue SettingsGenerator::axisValue(VaryAxis axis, VaryType vary, const QVariant &min, const QVariant &max, int count)
{
    QJsonObject o;
    o.insert(QStringLiteral("axis"), axis == VaryAxis::AxisX ? QStringLiteral("x") : QStringLiteral("y"));
    // Dithering kinds are words and have no range between them, so they are listed, and min, max
    // and count are ignored.
    if (vary == VaryType::Dithering) {
        QJsonArray words;
        const auto &map = EngineWords::dithering();
        // The map's first entry is left out of the list. The map must not be empty, since
        // std::next may not step past its end.
        for (auto it = std::next(map.begin()); it != map.end(); ++it)
            words.append(it->second);
        o.insert(QStringLiteral("values"), words);
        return o;
    }
    const double factor = isLength(vary) ? kMmPerInch : 1.0;
    o.insert(QStringLiteral("start"), min.toDouble() * factor);
    o.insert(QStringLiteral("end"), max.toDouble() * factor);
    // Counts the intervals between cells, one fewer than the cells themselves.
    o.insert(QStringLiteral("num_steps"), count - 1);
    return o;
}

QJsonValue SettingsGenerator::constantValue(VaryType vary, const QVariant &value)
{
    if (isLength(vary))
        return value.toDouble() * kMmPerInch;
    if (vary == VaryType::Dithering)
        return valueOr(EngineWords::dithering(), value.toInt(), QString());
    return value.toDouble();
}

// Assembles the request in the form the machine's engine family expects: first the job-wide keys,
// then the fixed settings, the two axes, the sizes and the keys of the process type. Inserting a
// key that is already present replaces its value, so the order of the inserts matters. varyX and
// varyY must differ, as one key can hold only one axis.
QJsonDocument SettingsGenerator::buildRequest(Machine::MachineType machineType, const QString &jobName, bool autoFocusOn,
                                              int autoFocusType, ProcessTypes::Type processType, int cycles,
                                              double globalResolution, bool vectorGrid, bool unidirectional,
                                              HatchingTypes::Hatch_Types hatchType, int laserType, VaryType varyX,
                                              const QVariant &minX, const QVariant &maxX, VaryType varyY, const QVariant &minY,
                                              const QVariant &maxY, const QVariant &remainingSettings, double elementSizeX,
                                              double elementSizeY, double gridSpacingX, double gridSpacingY, int gridCountX,
                                              int gridCountY)
{
    // Maps the number of a VaryType, written as text, to its value. Anything that is not a map
    // becomes an empty one and adds no fixed settings.
    const QVariantMap remaining = remainingSettings.toMap();
    const int generator = SettingsEngine::generatorType(machineType);
    QJsonObject o;
    o.insert("job_name", jobName);
    // Family 0 takes autofocus as a word that includes its kind; the others take a plain on or
    // off. Families 2 and 3 also need the engraving direction and resolution whatever the process
    // type, and family 1 gets neither here.
    if (generator != 0) {
        o.insert("autofocus", autoFocusOn);
        if (generator == 2 || generator == 3) {
            o.insert("engrave_direction", SettingsEngine::engraveDirectionName(0));
            o.insert("engrave_resolution", globalResolution);
        }
        if (generator == 2) {
            o.insert("vector_grid", vectorGrid);
            o.insert("vector_speed_half", false);
            o.insert("vector_power_comp", true);
        }
    } else {
        o.insert("autofocus", SettingsEngine::autofocusName(autoFocusOn, autoFocusType));
    }
    o.insert("cycles", cycles);
    o.insert("laser_type", SettingsEngine::laserTypeName(laserType));
    for (auto it = remaining.begin(); it != remaining.end(); ++it) {
        const int key = it.key().toInt();
        // A varied setting is described by its axis below, so its fixed value is dropped.
        if (key == static_cast<int>(varyX) || key == static_cast<int>(varyY))
            continue;
        // The thickness is sent as a fixed value only when autofocus is on and works from it (type
        // 0). With the plunger, or with autofocus off, it is left out.
        if (key == static_cast<int>(VaryType::Thickness) && !(autoFocusOn && autoFocusType == 0))
            continue;
        // An outline hatch is sent without a fixed spacing or angle, while its passes still go in.
        if ((key == static_cast<int>(VaryType::HatchSpacing) || key == static_cast<int>(VaryType::HatchAngle)) &&
            processType == ProcessTypes::Type::ProcessHatching && hatchType == HatchingTypes::HatchOutline)
            continue;
        const auto vary = static_cast<VaryType>(key);
        o.insert(requestKey(vary, generator), constantValue(vary, it.value()));
    }
    o.insert(requestKey(varyX, generator), axisValue(VaryAxis::AxisX, varyX, minX, maxX, gridCountX));
    o.insert(requestKey(varyY, generator), axisValue(VaryAxis::AxisY, varyY, minY, maxY, gridCountY));
    o.insert("process_type", processTypeString(processType));
    o.insert("size_x", elementSizeX * kMmPerInch);
    o.insert("size_y", elementSizeY * kMmPerInch);
    o.insert("spacing_x", gridSpacingX * kMmPerInch);
    o.insert("spacing_y", gridSpacingY * kMmPerInch);
    o.insert("grid_margins", 0);
    switch (processType) {
    case ProcessTypes::Type::ProcessEngrave:
        o.insert("unidirectional", unidirectional);
        o.insert("precision_sync", false);
        // Family 3 already has its direction from the job-wide keys. Families 0 and 1 receive it
        // only here, for engraving; for family 2 this writes the same value again.
        if (generator != 3)
            o.insert("engrave_direction", SettingsEngine::engraveDirectionName(0));
        break;
    case ProcessTypes::Type::ProcessVector:
        o.insert("vector_sorting", SettingsEngine::vectorSortingName(1));
        o.insert("beziers", true);
        break;
    case ProcessTypes::Type::ProcessHatching:
        o.insert("hatch_type", SettingsEngine::hatchPatternName(hatchType));
        break;
    default: break;
    }
    return QJsonDocument(o);
}

// Looks the setting up in the key tables and reads its default text as a number. Nothing is
// converted here: lengths keep the table's unit, and buildRequest does the scaling later. A key
// without a default gives "", which reads as 0.
double SettingsGenerator::defaultValueForVaryType(VaryType vary, Machine::MachineType machineType, ProcessTypes::Type processType)
{
    // The raster keys serve every process type; the type is passed on to the default function,
    // which can answer differently for each.
    auto process = [&](const char *key) { return defaultText(processSettingKey(QString::fromLatin1(key)), machineType, processType).toDouble(); };
    auto hatch = [&](const char *key) { return defaultText(hatchSettingKey(QString::fromLatin1(key)), machineType).toDouble(); };
    switch (vary) {
    case VaryType::Speed: return process("rasterSpeed");
    case VaryType::Power: return process("rasterPower");
    case VaryType::Freq: return process("rasterFreq");
    case VaryType::Resolution: return process("rasterResolution");
    case VaryType::Thickness: return process("materialThickness");
    case VaryType::Dithering: return 0;
    case VaryType::Waveform: return process("rasterPulse");
    case VaryType::HatchSpacing: return hatch("spacing");
    case VaryType::HatchAngle: return hatch("angle");
    case VaryType::HatchPasses: return hatch("passes");
    // Types without a case of their own, GrayValue among them, end up here and get the default
    // speed.
    default:
        qWarning() << "Invalid vary type in settings generator, cannot get default value:" << vary;
        return process("rasterSpeed");
    }
}

QString SettingsGenerator::getArtwork(Machine::MachineType machineType, const QString &jobName, bool autoFocusOn, int autoFocusType,
                                      ProcessTypes::Type processType, int cycles, double globalResolution, bool vectorGrid,
                                      bool unidirectional, HatchingTypes::Hatch_Types hatchType, int laserType, VaryType varyX,
                                      const QVariant &minX, const QVariant &maxX, VaryType varyY, const QVariant &minY,
                                      const QVariant &maxY, const QVariant &remainingSettings, double elementSizeX,
                                      double elementSizeY, double gridSpacingX, double gridSpacingY, int gridCountX, int gridCountY)
{
    const QJsonDocument request = buildRequest(machineType, jobName, autoFocusOn, autoFocusType, processType, cycles, globalResolution,
                                               vectorGrid, unidirectional, hatchType, laserType, varyX, minX, maxX, varyY, minY, maxY,
                                               remainingSettings, elementSizeX, elementSizeY, gridSpacingX, gridSpacingY, gridCountX,
                                               gridCountY);
    const SettingsEngine::Result result = SettingsEngine::generateArtwork(QString::fromUtf8(request.toJson()), machineType);
    // A failure is only logged. The caller receives whatever data came with it, which is empty
    // when the library could not be opened.
    if (!result.success)
        qCritical() << "Error getting settings generator artwork:" << result.error;
    return result.data;
}

// Compares the grid's outer size with the table, counting one gap fewer than cells. Ten cells of
// 0.5 with gaps of 0.1 take 5.0 + 0.9 = 5.9 inches, or 6.0 when placed at the top left.
QString SettingsGenerator::tableRefusal(QSizeF fieldSize, int anchor, double elementSizeX, double elementSizeY,
                                        double gridSpacingX, double gridSpacingY, int gridCountX, int gridCountY, int unitType)
{
    const double w = gridCountX * elementSizeX + (gridCountX - 1) * gridSpacingX;
    const double h = gridCountY * elementSizeY + (gridCountY - 1) * gridSpacingY;
    // Placed at the top left, the grid begins one spacing in.
    const bool topLeft = anchor == static_cast<int>(OriginCorners::Origin_Corners::TopLeft);
    const double needX = w + (topLeft ? gridSpacingX : 0.0), needY = h + (topLeft ? gridSpacingY : 0.0);
    // Absorbs floating-point rounding, so that a grid exactly as large as the table is not
    // refused.
    constexpr double slack = 1e-6; // inches
    if (needX <= fieldSize.width() + slack && needY <= fieldSize.height() + slack)
        return QString();
    if (unitType != 1 && unitType != 2)
        return tr("The grid is %1 x %2 inches; the machine's table is %3 x %4 inches.")
            .arg(QString::number(needX, 'g', 6), QString::number(needY, 'g', 6), QString::number(fieldSize.width(), 'g', 6),
                 QString::number(fieldSize.height(), 'g', 6));
    // The operator works in centimetres or millimetres and typed the grid in
    // them: the lengths are told in the same unit, with its decimals.
    const bool millimetres = unitType == 2;
    const double perInch = millimetres ? 25.4 : 2.54;
    const int decimals = millimetres ? 2 : 3;
    // Fixed notation guarantees a decimal point, and the point stops the loop before it can strip
    // zeros of the whole part. In millimetres, 10 inches goes from "254.00" to "254." and then
    // "254"; 6 inches becomes "152.4".
    const auto shown = [&](double inches) {
        QString text = QString::number(inches * perInch, 'f', decimals);
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        return text;
    };
    // The unit is passed once and fills both places marked %3.
    return tr("The grid is %1 x %2 %3; the machine's table is %4 x %5 %3.")
        .arg(shown(needX), shown(needY), millimetres ? QStringLiteral("mm") : QStringLiteral("cm"), shown(fieldSize.width()),
             shown(fieldSize.height()));
}

// Asks the engine for the complete settings and keeps only whether that worked, so the answer
// comes from the same checks as a real generation. It costs a full engine run, except when the
// table test already refuses the grid.
QString SettingsGenerator::refusal(Machine::MachineType machineType, QSizeF fieldSize, int anchor, const QVariantList &grid)
{
    // The values are read by position: 0 to 9 are the job and process options, 10 to 12 the X
    // axis, 13 to 15 the Y axis, 16 the fixed settings, and 17 to 22 the sizes, gaps and counts. A
    // change to getArtwork's arguments must be repeated in this count and in the indices below.
    if (grid.size() != 23) {
        qWarning() << "Test-grid check asked with" << grid.size() << "values";
        return QStringLiteral("The test grid is incomplete.");
    }
    const auto &g = grid;
    // The table first, as the generation checks it first: a grid past it is
    // refused whatever the engine makes of it.
    const QString unfit = tableRefusal(fieldSize, anchor, g[17].toDouble(), g[18].toDouble(), g[19].toDouble(),
                                       g[20].toDouble(), g[21].toInt(), g[22].toInt(), Config::inst().unitType());
    if (!unfit.isEmpty())
        return unfit;
    const QJsonDocument request =
        buildRequest(machineType, g[0].toString(), g[1].toBool(), g[2].toInt(), static_cast<ProcessTypes::Type>(g[3].toInt()),
                     g[4].toInt(), g[5].toDouble(), g[6].toBool(), g[7].toBool(), static_cast<HatchingTypes::Hatch_Types>(g[8].toInt()),
                     g[9].toInt(), static_cast<VaryType>(g[10].toInt()), g[11], g[12], static_cast<VaryType>(g[13].toInt()), g[14],
                     g[15], g[16], g[17].toDouble(), g[18].toDouble(), g[19].toDouble(), g[20].toDouble(), g[21].toInt(),
                     g[22].toInt());
    const SettingsEngine::Result result = SettingsEngine::generate(QString::fromUtf8(request.toJson()), machineType);
    // A library that could not be opened also counts as a refusal, and its load error takes the
    // same path through the translation.
    return result.success ? QString() : EngineRefusalText::translated(result.error);
}

// Builds the request and hands it to the installed starter together with the placement on the
// table. Neither tableRefusal nor the engine's generate function is called here, and no signal is
// emitted from this slot.
void SettingsGenerator::generate(Machine::MachineType machineType, QSizeF fieldSize, const QString &jobName, bool autoFocusOn,
                                 int autoFocusType, int folderId, int subfolderId, int anchor, ProcessTypes::Type processType,
                                 int cycles, double globalResolution, bool vectorGrid, bool unidirectional,
                                 HatchingTypes::Hatch_Types hatchType, int laserType, VaryType varyX, const QVariant &minX,
                                 const QVariant &maxX, VaryType varyY, const QVariant &minY, const QVariant &maxY,
                                 const QVariant &remainingSettings, double elementSizeX, double elementSizeY, double gridSpacingX,
                                 double gridSpacingY, int gridCountX, int gridCountY)
{
    const QJsonDocument request = buildRequest(machineType, jobName, autoFocusOn, autoFocusType, processType, cycles, globalResolution,
                                               vectorGrid, unidirectional, hatchType, laserType, varyX, minX, maxX, varyY, minY, maxY,
                                               remainingSettings, elementSizeX, elementSizeY, gridSpacingX, gridSpacingY, gridCountX,
                                               gridCountY);
    // Read once into a local, so the pointer that is tested is also the one that is called, even
    // if another is installed meanwhile.
    const SettingsGenerationStarter starter = g_starter.load();
    if (!starter) {
        qWarning() << "Test-grid generation is not available in this program.";
        return;
    }
    // An axis of listed values (the dithering kinds) has one cell per value
    // whatever count the dialog's field holds: the grid is placed on the
    // table, and checked against it, with the cells the engine draws.
    const auto cellsAlong = [&](const char *axis, int count) {
        // Looks for the setting that lies on the wanted axis, using requestKey because the
        // thickness may be stored as "focus". If that setting holds a list, its length is the
        // number of cells; a range has no "values" and falls through to the given count.
        for (const VaryType vary : {varyX, varyY}) {
            const QJsonObject value =
                request.object().value(requestKey(vary, SettingsEngine::generatorType(machineType))).toObject();
            if (value.value(QStringLiteral("axis")).toString() == QLatin1String(axis)
                && value.value(QStringLiteral("values")).isArray())
                return int(value.value(QStringLiteral("values")).toArray().size());
        }
        return count;
    };
    // Sizes and gaps are passed on in inches, unlike those inside the request, which are already
    // in millimetres.
    starter(this, machineType, fieldSize, folderId, subfolderId, anchor, request, processType, elementSizeX, elementSizeY,
            gridSpacingX, gridSpacingY, cellsAlong("x", gridCountX), cellsAlong("y", gridCountY));
}
