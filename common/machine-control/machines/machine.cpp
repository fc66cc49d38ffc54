/*
 * Answers what a machine model can do and keeps the row of one particular machine. The static
 * methods look a model up in models() or compare its driver number, with a fallback for a model
 * that is unknown. An instance reads its row under m_mutex through rowValue(), and the setters
 * here emit signal_updated, which refreshes the installed laser lists. The link to the machine is
 * created by initRpcManager(), which also asks for its thread to be started; endRpcManager() stops
 * it, and the destructor does so before letting it go.
 */
#include "common/machine-control/machines/machine.h"

#include <QCoreApplication>
#include <QDebug>

#include <atomic>

#include <algorithm>
#include <cmath>

#include "common/database/database_table.h"
#include "common/database/machinetable.h"
#include "common/utilities/debugging/debugsettings.h"
#include "common/machine-control/machines/machinemotionprofile.h"
#include "common/database/config.h"
#include "common/machine-control/machines/machinerpclink.h"
#include "common/utilities/common/mathutil.h"
#include "common/utilities/common/threadstartwait.h"

const QString Machine::KeyName = QStringLiteral("Name");
const QString Machine::KeyPrintingType = QStringLiteral("PrintingType");
const QString Machine::KeyIPAddress = QStringLiteral("IPAddress");
const QString Machine::KeyPrinterName = QStringLiteral("PrinterName");
const QString Machine::KeySerialNumber = QStringLiteral("SerialNumber");
const QString Machine::KeyType = QStringLiteral("Type");
const QString Machine::KeyTableSize = QStringLiteral("TableSize");
// This column holds the whole list of sources as pair-list text; the numbered columns below hold
// type and power of one source each.
const QString Machine::KeyLaserType = QStringLiteral("LaserType");
const QString Machine::KeyLaserType1 = QStringLiteral("LaserType_1");
const QString Machine::KeyLaserPower1 = QStringLiteral("LaserPower_1");
const QString Machine::KeyLaserType2 = QStringLiteral("LaserType_2");
const QString Machine::KeyLaserPower2 = QStringLiteral("LaserPower_2");
const QString Machine::KeyCameraEnabled = QStringLiteral("CameraEnabled");
const QString Machine::KeyDefaultJobSettingsId = QStringLiteral("DefaultPrintSettings_JobSettingsId");
const QString Machine::KeyID = QStringLiteral("ID");
const QString Machine::KeyIPAddressAlternative = QStringLiteral("IPAddressAlternative");
const QString Machine::KeyConnectStatus = QStringLiteral("connect_status");

namespace {

// Indices into the laser table.
enum LaserIndex {
    // Each enumerator must equal the position of its source in Laser::table(), as lasersAt() uses
    // it as an unchecked index. Counting from 0, CO2_75_OBS is 9, FIBER_10 is 15 and BLUE_40 is
    // 30, the last entry. _OBS marks the entries flagged obsolete.
    L_NONE = 0,
    CO2_30, CO2_30_OBS, CO2_40, CO2_40_OBS, CO2_50, CO2_50_OBS, CO2_60, CO2_60_OBS, CO2_75_OBS, CO2_80,
    CO2_80_OBS, CO2_100, CO2_120, CO2_200,
    FIBER_10, FIBER_20, FIBER_30, FIBER_30_OBS, FIBER_50, FIBER_50_OBS,
    WAVE_30, WAVE_50,
    JPT_30, JPT_30_OBS, JPT_EXT_30, JPT_60, JPT_60_OBS, JPT_EXT_60, JPT_100,
    BLUE_40,
};

// Fixed data of one model. The series gives the family text, the driver decides which rules apply;
// they differ for Quorvi Sorvek 32 alone, which is named a Quorvi but handled as a Sorvek. co2 and
// fiber hold LaserIndex values, and an empty list means that the model has no source of that kind.
struct ModelInfo
{
    const char *text;
    Machine::MachineSeries series;
    Machine::MachineSeries driver;
    QList<QSizeF> tableSizes;
    const char *image;
    double maxFocus;
    double minFocus;
    QList<int> co2;
    QList<int> fiber;
};

using S = Machine::MachineSeries;

// models() copies these lists while building its table, so it must not be called before the
// globals of this file are initialised, for instance from a global constructor elsewhere.
const QList<int> co2Sorvek{CO2_30, CO2_40, CO2_50, CO2_60, CO2_75_OBS, CO2_80, CO2_120};
const QList<int> fiberQuorvi{FIBER_10, FIBER_20, FIBER_30, FIBER_50};

// One entry per model value 0..28.
const std::array<ModelInfo, 29> &models()
{
    // The position of an entry is the model value, which is also what the Type column stores. New
    // entries therefore go at the end; one inserted earlier would turn stored machines into other
    // models. The array size and the bound in modelInfo() have to grow with it.
    static const std::array<ModelInfo, 29> table{{
        /* 0 */ {"Sorvek 32", S::SORVEK, S::SORVEK, {QSizeF(32, 20)}, "Sorvek32.png", 10, -0.5, co2Sorvek, {}},
        /* 1 */ {"Quorvi Sorvek 32", S::QUORVI, S::SORVEK, {QSizeF(32, 20)}, "SorvekQuorvi.png", 10, -0.5, {},
                 fiberQuorvi},
        /* 2 */ {"Sorvek 40", S::SORVEK, S::SORVEK, {QSizeF(40, 28)}, "Sorvek40.png", 10, -0.5, co2Sorvek, {}},
        /* 3 */ {"Tiko 18", S::ORVATH, S::ORVATH, {QSizeF(18, 12)}, "Tiko18.png", 0, 0, {CO2_30, CO2_40}, {}},
        /* 4 */ {"Tiko 24", S::ORVATH, S::ORVATH, {QSizeF(24, 12)}, "Tiko24.png", 0, 0,
                 {CO2_30, CO2_40, CO2_50, CO2_60}, {}},
        /* 5 */ {"Quorvi 24", S::QUORVI, S::QUORVI, {QSizeF(24, 12)}, "Quorvi.png", 0.5, -0.5, {}, fiberQuorvi},
        /* 6 */ {"Naxil 24", S::ORVATH, S::ORVATH, {QSizeF(24, 18)}, "Naxil.png", 0, 0,
                 {CO2_30, CO2_40, CO2_50, CO2_60, CO2_75_OBS, CO2_80}, {}},
        /* 7 */ {"Pazu 16", S::PAZU, S::PAZU, {QSizeF(16, 12)}, "Pazu16.png", 0.5, -0.5, {CO2_30, CO2_40}, {}},
        /* 8 */ {"Pazu 24", S::PAZU, S::PAZU, {QSizeF(24, 12)}, "Pazu24.png", 0.5, -0.5,
                 {CO2_30, CO2_40, CO2_50, CO2_60}, {}},
        /* 9 */ {"Orvath 36BRIX", S::ORVATH, S::ORVATH, {QSizeF(36, 24)}, "OrvathBrix36.png", 0, 0, co2Sorvek, {}},
        /* 10 */ {"Sorvek R7 32", S::SORVEK, S::SORVEK, {QSizeF(32, 20)}, "Sorvek32.png", 10, -0.5, co2Sorvek,
                  fiberQuorvi},
        /* 11 */ {"Sorvek R7 40", S::SORVEK, S::SORVEK, {QSizeF(40, 28)}, "Sorvek40.png", 10, -0.5, co2Sorvek,
                  fiberQuorvi},
        /* 12 */ {"K5 24", S::GALVO, S::GALVO, {QSizeF(24, 24)}, "Galvo24.png", 15, -0.5, {},
                  {FIBER_30, FIBER_50, WAVE_30, WAVE_50}},
        /* 13 */ {"Sorvek Vanta 48", S::SORVEK_VANTA, S::SORVEK_VANTA, {QSizeF(48, 36)}, "SorvekVanta48.png", 12.25,
                  -0.5, {CO2_50_OBS, CO2_60_OBS, CO2_75_OBS, CO2_80, CO2_100, CO2_120, CO2_200},
                  {JPT_EXT_60, FIBER_30_OBS, FIBER_50_OBS}},
        /* 14 */ {"Sorvek Vanta 32", S::SORVEK_VANTA, S::SORVEK_VANTA, {QSizeF(32, 20)}, "SorvekVanta32.png", 9,
                  -0.5, {CO2_50, CO2_60, CO2_75_OBS, CO2_80, CO2_120}, {FIBER_30, FIBER_50}},
        /* 15 */ {"Quorvi V3 24", S::QUORVI, S::QUORVI, {QSizeF(24, 12)}, "QuorviV3.png", 0.5, -0.5, {}, {FIBER_30}},
        /* 16 */ {"Sorvek Kelto 12", S::SORVEK_KELTO, S::SORVEK_KELTO, {QSizeF(24, 12)}, "SorvekKelto12.png", 7,
                  -0.45, {CO2_30_OBS, CO2_40_OBS, CO2_50, CO2_60}, {JPT_EXT_30, FIBER_30_OBS}},
        /* 17 */ {"Sorvek Kelto 24", S::SORVEK_KELTO, S::SORVEK_KELTO, {QSizeF(24, 24)}, "SorvekKelto24.png", 10,
                  -0.45, {CO2_30_OBS, CO2_40_OBS, CO2_50, CO2_60, CO2_80_OBS}, {}},
        /* 18 */ {"Sorvek Vanta 24", S::SORVEK_VANTA, S::SORVEK_VANTA, {QSizeF(24, 24)}, "SorvekVanta24.png", 9,
                  -0.5, {CO2_50_OBS, CO2_60, CO2_80, CO2_100}, {FIBER_30_OBS, FIBER_50_OBS, JPT_EXT_30, JPT_EXT_60}},
        /* 19 */ {"Sorvek Vanta 36", S::SORVEK_VANTA, S::SORVEK_VANTA, {QSizeF(36, 24)}, "SorvekVanta36.png", 9,
                  -0.5, {CO2_50_OBS, CO2_60, CO2_80, CO2_100, CO2_120, CO2_200},
                  {FIBER_30_OBS, FIBER_50_OBS, JPT_EXT_30, JPT_EXT_60}},
        /* 20 */ {"Sorvek Kelto 36", S::SORVEK_KELTO, S::SORVEK_KELTO, {QSizeF(36, 24)}, "SorvekKelto36.png", 10,
                  -0.45, {CO2_50_OBS, CO2_60, CO2_80, CO2_100}, {}},
        /* 21 */ {"Sorvek Dumo 12", S::SORVEK_DUMO, S::SORVEK_DUMO, {QSizeF(24, 12)}, "SorvekDumo12.png", 7, -0.45,
                  {CO2_30, CO2_40}, {}},
        /* 22 */ {"Sorvek Dumo 24", S::SORVEK_DUMO, S::SORVEK_DUMO, {QSizeF(24, 24)}, "SorvekDumo24TT.png", 10,
                  -0.45, {CO2_40}, {}},
        /* 23 */ {"Sorvek Dumo 36", S::SORVEK_DUMO, S::SORVEK_DUMO, {QSizeF(36, 24)}, "SorvekDumo36.png", 10,
                  -0.45, {CO2_40, CO2_50}, {}},
        /* 24 */ {"Sorvek Galvo K700", S::SORVEK_GALVO, S::SORVEK_GALVO, {QSizeF(4, 4), QSizeF(6, 6)},
                  "SorvekGalvoK700.png", 10, -0.5, {},
                  {JPT_30, JPT_60, JPT_EXT_30, JPT_EXT_60, JPT_100, FIBER_30_OBS}},
        /* 25 */ {"Sorvek Lirra 12", S::SORVEK_LIRRA, S::SORVEK_LIRRA, {QSizeF(24, 12)}, "UnknownMachine.png", 7,
                  -0.45, {CO2_30, CO2_40}, {}},
        /* 26 */ {"Sorvek Tarvo 12", S::SORVEK_TARVO, S::SORVEK_TARVO, {QSizeF(24, 12)}, "SorvekTarvo12.png", 7,
                  -0.45, {CO2_30, CO2_40, CO2_60}, {JPT_EXT_30}},
        /* 27 */ {"Sorvek Tarvo 24", S::SORVEK_TARVO, S::SORVEK_TARVO, {QSizeF(24, 24)}, "SorvekTarvo24.png", 7,
                  -0.45, {CO2_40, CO2_60, CO2_80}, {JPT_EXT_60}},
        /* 28 */ {"Sorvek Tarvo 36", S::SORVEK_TARVO, S::SORVEK_TARVO, {QSizeF(36, 24)}, "SorvekTarvo36.png", 7,
                  -0.45, {CO2_40, CO2_60, CO2_80}, {}},
    }};
    return table;
}

const ModelInfo *modelInfo(Machine::MachineType type)
{
    const int value = static_cast<int>(type);
    // The value may come from a stored row and be -1 or a number not known here, so it is checked
    // before it becomes an index. Callers must handle the null result.
    if (value < 0 || value > 28)
        return nullptr;
    return &models()[static_cast<size_t>(value)];
}

int driverOf(Machine::MachineType type)
{
    return static_cast<int>(Machine::driverFromType(type));
}

bool driverIn(Machine::MachineType type, int low, int high)
{
    const int d = driverOf(type);
    return d >= low && d <= high;
}

// Drivers of the networked machines that have an autofocus plunger.
bool plungerDriver(Machine::MachineType type)
{
    const int d = driverOf(type);
    return d == 5 || d == 6 || d == 7 || d == 9 || d == 10;
}

// Hands out borrowed pointers in the order of the indices. The static table keeps the objects
// alive, so callers must not delete them.
QList<Laser *> lasersAt(const QList<int> &indices)
{
    QList<Laser *> result;
    const auto &table = Laser::table();
    for (int index : indices)
        result.append(table[static_cast<size_t>(index)].get());
    return result;
}

} // namespace

// ---------------------------------------------------------------------------
// Series, driver, texts, pictures

Machine::MachineSeries Machine::seriesFromType(Machine::MachineType type)
{
    const ModelInfo *info = modelInfo(type);
    return info ? info->series : NONE;
}

Machine::MachineSeries Machine::driverFromType(Machine::MachineType type)
{
    const ModelInfo *info = modelInfo(type);
    return info ? info->driver : NONE;
}

QString Machine::imageFromType(Machine::MachineType type)
{
    const ModelInfo *info = modelInfo(type);
    return QStringLiteral("qrc:/machines/") + QString::fromLatin1(info ? info->image : "UnknownMachine.png");
}

QString Machine::typeTextFromType(Machine::MachineType type)
{
    const ModelInfo *info = modelInfo(type);
    if (!info) {
        qWarning() << "Attempted to get machine type text for unknown type:" << static_cast<int>(type);
        return QString();
    }
    return QString::fromLatin1(info->text);
}

QString Machine::seriesTextFromType(Machine::MachineType type)
{
    return seriesTextFromSeries(seriesFromType(type));
}

QString Machine::seriesTextFromSeries(Machine::MachineSeries series)
{
    switch (series) {
    case SORVEK: return QStringLiteral("Sorvek");
    case QUORVI: return QStringLiteral("Quorvi");
    case ORVATH: return QStringLiteral("Orvath");
    case PAZU: return QStringLiteral("Pazu");
    case GALVO: return QStringLiteral("K5");
    case SORVEK_VANTA: return QStringLiteral("Sorvek Vanta");
    case SORVEK_KELTO: return QStringLiteral("Sorvek Kelto");
    case SORVEK_DUMO: return QStringLiteral("Sorvek Dumo");
    case SORVEK_GALVO: return QStringLiteral("Sorvek Galvo");
    case SORVEK_TARVO: return QStringLiteral("Sorvek Tarvo");
    case SORVEK_LIRRA: return QStringLiteral("Sorvek Lirra");
    default: break;
    }
    qWarning() << "Attempted to get machine series text for unknown series:" << static_cast<int>(series);
    return QString();
}

// ---------------------------------------------------------------------------
// Resolutions

int Machine::defaultResolution(Machine::MachineType type)
{
    const int d = driverOf(type);
    if (d >= 0 && d <= 2)
        return 600;
    if (d == 4)
        return 1000;
    if (d == 3 || (d >= 5 && d <= 10))
        return 500;
    // Reached for a driver outside 0 to 10; callers have to treat -1 as no resolution.
    qCritical() << "Cannot get resolution of machine type:" << static_cast<int>(type);
    return -1;
}

QList<int> Machine::standardResolutions(Machine::MachineType type)
{
    const int d = driverOf(type);
    if (d >= 0 && d <= 2)
        return {75, 150, 200, 300, 400, 600, 1200};
    if (d == 3)
        return {100, 200, 250, 400, 500, 1000};
    // The default of driver 4, which is 1000, is not in this list; it is accepted as a
    // non-standard value instead.
    if (d >= 4 && d <= 10)
        return {75, 150, 200, 300, 400, 500, 600, 1200};
    return {};
}

bool Machine::acceptsNonStandardResolutions(Machine::MachineType type)
{
    return driverIn(type, 4, 10);
}

bool Machine::allowsUnidirectionalEngraving(Machine::MachineType type)
{
    return driverIn(type, 5, 10);
}

// A fixed lower end where free values are allowed, otherwise the smallest listed value: 75 for
// drivers 0 to 2 and 100 for driver 3. -1 means that no rule is known, here and in the maximum
// below.
double Machine::minimumAcceptedResolution(Machine::MachineType type)
{
    if (driverIn(type, 4, 10))
        return 50;
    QList<int> list = standardResolutions(type);
    if (list.isEmpty())
        return -1;
    std::sort(list.begin(), list.end());
    return list.first();
}

double Machine::maximumAcceptedResolution(Machine::MachineType type)
{
    const int d = driverOf(type);
    if (d == 4)
        return 10000;
    if (d >= 5 && d <= 10)
        return 1200;
    QList<int> list = standardResolutions(type);
    if (list.isEmpty())
        return -1;
    std::sort(list.begin(), list.end());
    return list.last();
}

// A range test with both ends included where free values are allowed, a list test elsewhere: 333
// passes for driver 5 but not for driver 0, whose list goes from 300 to 400.
bool Machine::isAcceptedResolution(Machine::MachineType type, int resolution)
{
    if (acceptsNonStandardResolutions(type))
        return minimumAcceptedResolution(type) <= resolution && resolution <= maximumAcceptedResolution(type);
    return standardResolutions(type).contains(resolution);
}

double Machine::nearestAcceptedResolution(Machine::MachineType type, double resolution)
{
    if (isAcceptedResolution(type, static_cast<int>(resolution)))
        return resolution;
    // What gets here lies outside the range, so clamping moves it to the nearer end: 20 becomes
    // 50.
    if (acceptsNonStandardResolutions(type))
        return MathUtil::fuzzyClamp(resolution, minimumAcceptedResolution(type), maximumAcceptedResolution(type));
    QList<int> list = standardResolutions(type);
    if (list.isEmpty())
        return resolution; // no model rule to apply: hand the value back
    std::sort(list.begin(), list.end());
    // The distances are kept as they are: a resolution far below or above
    // the list (a damaged value) has its nearest at the end it lies beyond.
    int best = list.first();
    double bestDistance = std::fabs(best - resolution);
    for (int candidate : list) {
        const double distance = std::fabs(candidate - resolution);
        // The comparison lets a tie go to the later, larger value: for driver 0, 250 is 50 away
        // from both 200 and 300 and ends as 300.
        if (distance <= bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

// ---------------------------------------------------------------------------
// Focus, offsets, rotary, frequency

double Machine::minTableFocus(Machine::MachineType type)
{
    const ModelInfo *info = modelInfo(type);
    return info ? info->minFocus : 0.0;
}

double Machine::maxTableFocus(Machine::MachineType type, QSizeF tableSize, bool isTableTop)
{
    const ModelInfo *info = modelInfo(type);
    if (!info)
        return 0.0;
    // With a table top these two models end at 7 instead of the 10 in their entries.
    if ((type == SORVEK_DUMO_24_24 || type == SORVEK_DUMO_36_24) && isTableTop)
        return 7.0;
    // The field size decides here: 6 by 6 gives 6, every other size, 4 by 4 included, gives 10.
    // The fuzzy comparison absorbs rounding in the size.
    if (type == SORVEK_GALVO_K700)
        return (qFuzzyCompare(tableSize.width(), 6.0) && qFuzzyCompare(tableSize.height(), 6.0)) ? 6.0 : 10.0;
    return info->maxFocus;
}

double Machine::minMaterialOffset(Machine::MachineType type)
{
    if (!modelInfo(type))
        return -0.5;
    // The focus range of the model can only narrow the offset: -0.45 stays -0.45 and 0 stays 0,
    // but nothing goes below -0.5.
    return std::max(minTableFocus(type), -0.5);
}

double Machine::maxMaterialOffset(Machine::MachineType type)
{
    const int d = driverOf(type);
    return (d == 1 || d == 3) ? 0.1 : 3.0;
}

// Upper speed for a 3-jaw rotary, where 100 means no limit. The limit grows with the diameter as
// floor(k * pi * diameter * 100 / v) and is capped at 100. Driver 8 with a diameter of 2 gives
// 3.1416 * 2 * 100 / 120 = 5.2, so 5; driver 0 with a diameter of 0.2 gives 75.
int Machine::maxRotarySpeed(Machine::MachineType type, RotaryTypes::Rotary_Types rotaryType, double rotaryDiameter,
                            int laserType)
{
    if (rotaryType != RotaryTypes::Rotary_Types::Rotary3Jaw || std::isnan(rotaryDiameter) ||
        MathUtil::fuzzyLessOrEqual(rotaryDiameter, 0.0))
        return 100;
    double k = 0;
    double v = 0;
    const int d = driverOf(type);
    if (d == 0) {
        k = 12;
        v = 10;
    } else if (plungerDriver(type)) {
        k = 1;
        v = MachineMotionProfile::maxSpeedForLaser(type, static_cast<int>(rotaryType), laserType) / 25.4;
    } else if (d == 8) {
        k = 1;
        v = 120;
    } else {
        return 100;
    }
    // Written as a negation so that NaN is caught along with zero and negative values before the
    // division.
    if (!(v > 0))
        return 100; // no motion profile known: no limit to apply
    const double limit = std::floor(k * M_PI * rotaryDiameter * 100.0 / v);
    return limit >= 100.0 ? 100 : static_cast<int>(limit);
}

// Answers 0 only for driver 8 with a hatch other than an outline whose angle is within 0.05 of
// zero on either side; maxRotarySpeedForHatch() then skips the limit and returns 100.
int Machine::canLimitRotarySpeedForHatch(Machine::MachineType type, HatchingTypes::Hatch_Types hatchType, double angle)
{
    if (driverOf(type) == 8 && std::fabs(angle) <= 0.05 && hatchType != HatchingTypes::HatchOutline)
        return 0;
    return 1;
}

int Machine::maxRotarySpeedForHatch(Machine::MachineType type, RotaryTypes::Rotary_Types rotaryType,
                                    double rotaryDiameter, int laserType, HatchingTypes::Hatch_Types hatchType,
                                    double angle)
{
    if (canLimitRotarySpeedForHatch(type, hatchType, angle) == 1)
        return maxRotarySpeed(type, rotaryType, rotaryDiameter, laserType);
    return 100;
}

int Machine::maxFrequency(Machine::MachineType type, const QString &laserListText)
{
    return maxFrequency(type, laserListFromText(laserListText));
}

int Machine::maxFrequency(Machine::MachineType type, const LaserPairList &laserList)
{
    if (type != QUORVI_V3_24)
        return 100;
    for (const LaserPair &pair : laserList) {
        // The first fiber source decides and later ones are not looked at. A power of 50 gives 34;
        // another number, a text that is no plain number such as 50*, or no fiber source at all
        // gives 18.
        if (!pair.first.contains(QLatin1String("Fiber")))
            continue;
        bool ok = false;
        const int power = pair.second.toInt(&ok, 10);
        if (ok && power == 50)
            return 34;
        break;
    }
    return static_cast<int>(std::floor(18.47058823529412));
}

double Machine::minimumPlungerLocation(Machine::MachineType type)
{
    if (!plungerDriver(type))
        return 0.0;
    // A debug override replaces the built-in value entirely, and a negative one counts as 0.
    if (DebugSettings().hasPlungerMarginsOverride()) {
        const double value = DebugSettings().plungerMarginsOverride();
        return value > 0 ? value : 0.0;
    }
    return 0.75;
}

bool Machine::supportsRimStyleRotary(Machine::MachineType type)
{
    const int d = driverOf(type);
    return d == 0 || d == 5 || d == 6 || d == 7 || d == 9 || d == 10;
}

bool Machine::supports3JawRotary(Machine::MachineType type)
{
    const int d = driverOf(type);
    return d == 0 || (d >= 5 && d <= 10);
}

double Machine::maxRotaryDiameter(Machine::MachineType type)
{
    if (!supports3JawRotary(type))
        return 0.0;
    return driverOf(type) == 8 ? 6.0 : 7.0;
}

// ---------------------------------------------------------------------------
// Capability predicates

bool Machine::typeAcceptsDecimalSpeed(Machine::MachineType type) { return driverIn(type, 4, 10); }
bool Machine::typeAcceptsDecimalFrequency(Machine::MachineType type) { return driverIn(type, 4, 10); }
// Decimal powers and vector points start at driver 5, whereas decimal speeds and frequencies start
// at driver 4.
bool Machine::typeAcceptsDecimalPower(Machine::MachineType type) { return driverIn(type, 5, 10); }
bool Machine::typeAcceptsDecimalVectorPoints(Machine::MachineType type) { return driverIn(type, 5, 10); }
bool Machine::typeAcceptsAutoFocusPlunger(Machine::MachineType type) { return plungerDriver(type); }
bool Machine::typeAlwaysAcceptsFocusOffset(Machine::MachineType type) { return driverIn(type, 5, 10); }
bool Machine::typeCanGetLogs(Machine::MachineType type) { return driverIn(type, 5, 10); }

// Goes by model, not by driver, and not by the laser lists either: Sorvek Kelto 12 has both CO2
// and fiber sources in models() but is not among these.
bool Machine::typeAllowsDualSource(Machine::MachineType type)
{
    switch (type) {
    case SORVEK_32_R7:
    case SORVEK_40_R7:
    case SORVEK_VANTA_48:
    case SORVEK_VANTA_32:
    case SORVEK_VANTA_24:
    case SORVEK_VANTA_36:
        return true;
    default:
        return false;
    }
}

bool Machine::supportsEngraveProcesses(Machine::MachineType type) { return type != GALVO_24; }

bool Machine::supportsHatchingProcesses(Machine::MachineType type)
{
    const int d = driverOf(type);
    return d == 4 || d == 8;
}

bool Machine::unlimitedSpeedForZeroHatch(Machine::MachineType type) { return driverOf(type) == 8; }
bool Machine::typeHasCenterOrigin(Machine::MachineType type) { return driverOf(type) == 8; }

// ---------------------------------------------------------------------------
// Model predicates

bool Machine::isSorvek(Machine::MachineType type) { return driverOf(type) == SORVEK; }
// Like its neighbours this asks for the driver, so it is false for Quorvi Sorvek 32, although the
// series text of that model is Quorvi; isSorvek() is true for it.
bool Machine::isQuorvi(Machine::MachineType type) { return driverOf(type) == QUORVI; }
bool Machine::isOrvath(Machine::MachineType type) { return driverOf(type) == ORVATH; }
bool Machine::isPazu(Machine::MachineType type) { return driverOf(type) == PAZU; }
bool Machine::isK5(Machine::MachineType type) { return driverOf(type) == GALVO; }
bool Machine::isGalvo(Machine::MachineType type) { return driverOf(type) == GALVO || driverOf(type) == SORVEK_GALVO; }
bool Machine::isSorvekVanta(Machine::MachineType type) { return driverOf(type) == SORVEK_VANTA; }
bool Machine::isNewSorvekVanta(Machine::MachineType type) { return type == SORVEK_VANTA_24 || type == SORVEK_VANTA_36; }
bool Machine::isSorvekKelto(Machine::MachineType type) { return driverOf(type) == SORVEK_KELTO; }
bool Machine::isSorvekDumo(Machine::MachineType type) { return driverOf(type) == SORVEK_DUMO; }
bool Machine::isSorvekGalvo(Machine::MachineType type) { return driverOf(type) == SORVEK_GALVO; }
bool Machine::isSorvekTarvo(Machine::MachineType type) { return driverOf(type) == SORVEK_TARVO; }
bool Machine::isSorvekLirra(Machine::MachineType type) { return driverOf(type) == SORVEK_LIRRA; }
bool Machine::isSorvekRpcMachine(Machine::MachineType type) { return driverIn(type, 5, 10); }

// ---------------------------------------------------------------------------
// Table sizes and origins

QList<QSizeF> Machine::tableSizeOptionsFromType(Machine::MachineType type)
{
    const ModelInfo *info = modelInfo(type);
    if (!info) {
        qWarning() << "Cannot get table size options of invalid machine type:" << static_cast<int>(type);
        return {};
    }
    return info->tableSizes;
}

QSizeF Machine::defaultTableSizeFromType(Machine::MachineType type)
{
    const QList<QSizeF> options = tableSizeOptionsFromType(type);
    if (options.isEmpty()) {
        qWarning() << "Cannot get default table size of invalid machine type:" << static_cast<int>(type);
        return QSizeF(0, 0);
    }
    // The order in models() matters: of the two sizes of Sorvek Galvo K700 the first, 4 by 4, is
    // the default.
    return options.first();
}

QSizeF Machine::getTableSizeFromString(const QString &tableSizeString, QSizeF defaultSize)
{
    // A text that does not begin as XML, an empty one included, or that does not hold exactly two
    // numbers gives the default size.
    if (!tableSizeString.startsWith(QLatin1Char('<')))
        return defaultSize;
    const QList<qreal> values = Table::xmlStringToRealList(tableSizeString);
    if (values.size() != 2)
        return defaultSize;
    return QSizeF(values[0], values[1]);
}

QString Machine::getTableSizeStringForDatabase(QSizeF tableSize)
{
    return Table::realListToXmlString({tableSize.width(), tableSize.height()});
}

QSizeF Machine::getTableSizeForItem(const QmlStructure *item, QSizeF defaultSize)
{
    if (!item)
        return defaultSize;
    return getTableSizeFromString(item->get(KeyTableSize).toString(), defaultSize);
}

QPointF Machine::originInInches(Machine::MachineType type, QSizeF tableSize)
{
    // A centre origin lies half a table from the corner: 4 by 4 gives (2, 2), which
    // totalOriginOffsetInInches() subtracts from the debug offset.
    if (typeHasCenterOrigin(type))
        return QPointF(tableSize.width() / 2.0, tableSize.height() / 2.0);
    return QPointF(0, 0);
}

QPointF Machine::totalOriginOffsetInInches(Machine::MachineType type, QSizeF tableSize)
{
    return DebugSettings().originOffset() - originInInches(type, tableSize);
}

// ---------------------------------------------------------------------------
// Laser sources

std::shared_ptr<Laser> Machine::laserFromSymbol(const QString &symbol)
{
    // Entry 0 is the answer for a symbol that is not found, so the search starts at 1. Symbols are
    // not unique: 30 belongs to CO2 and fiber sources alike, and the CO2 entry wins because it
    // comes first. laserFromTypeAndSymbol() tells them apart.
    const auto &table = Laser::table();
    for (size_t i = 1; i < table.size(); ++i) {
        if (table[i]->symbolName() == symbol)
            return table[i];
    }
    return table[0];
}

std::shared_ptr<Laser> Machine::laserFromTypeAndSymbol(const QString &laserType, const QString &symbol)
{
    const auto &table = Laser::table();
    // Fiber with 30*JPT asks for the waveform type and finds entry 23, Fiber with 30 finds entry
    // 17. A type text that is not recognised becomes TYPE_NONE, which no entry from 1 on has, so
    // the empty source is returned.
    const Laser::LaserType wanted = laserTypeFromText(laserType, symbol);
    for (size_t i = 1; i < table.size(); ++i) {
        if (table[i]->type() == wanted && table[i]->symbolName() == symbol)
            return table[i];
    }
    return table[0];
}

QList<Laser *> Machine::supportedCO2Lasers(Machine::MachineType type)
{
    const ModelInfo *info = modelInfo(type);
    return info ? lasersAt(info->co2) : QList<Laser *>();
}

QList<Laser *> Machine::supportedFiberLasers(Machine::MachineType type)
{
    const ModelInfo *info = modelInfo(type);
    return info ? lasersAt(info->fiber) : QList<Laser *>();
}

QList<Laser *> Machine::supportedBlueLasers(Machine::MachineType type)
{
    // Blue sources are not part of models(), as they depend on a debug setting as well as on the
    // model.
    if (type != SORVEK_TARVO_12 && type != SORVEK_TARVO_24)
        return {};
    if (!DebugSettings().enableBlueLasers())
        return {};
    return lasersAt({BLUE_40});
}

Laser::LaserType Machine::laserTypeFromText(const QString &laserType, const QString &laserPower)
{
    if (laserType == QLatin1String("CO2"))
        return Laser::TYPE_CO2;
    if (laserType == QLatin1String("Fiber")) {
        // A waveform source is known from its power text alone: by the star in its symbol, as in
        // 30*, or by the word Waveform in the current language.
        if (laserPower.contains(QLatin1Char('*'))
            || laserPower.contains(QCoreApplication::translate("Machine", "Waveform")))
            return Laser::TYPE_FIBER_WAVEFORM;
        return Laser::TYPE_FIBER;
    }
    return Laser::TYPE_NONE;
}

LaserPairList Machine::readPairList(const QString &pairListText)
{
    return Table::xmlStringToStringPairList(pairListText);
}

QString Machine::writePairList(const LaserPairList &pairList)
{
    return Table::stringPairListToXmlString(pairList);
}

LaserPairList Machine::laserListFromText(const QString &pairListText)
{
    LaserPairList pairs = readPairList(pairListText);
    // Walks backwards so that removeAt() does not shift entries still to be visited. CO2 60
    // together with Fiber 0 leaves only CO2 60.
    for (int i = pairs.size() - 1; i >= 0; --i) {
        const LaserPair &pair = pairs[i];
        if (pair.first.isEmpty() || pair.second.isEmpty() || pair.second == QLatin1String("0"))
            pairs.removeAt(i);
    }
    return pairs;
}

QString Machine::forcedLaserTypeFromText(const QString &pairListText)
{
    return forcedLaserTypeFromList(laserListFromText(pairListText));
}

QString Machine::forcedLaserTypeFromList(const LaserPairList &pairList)
{
    // A type is forced only when exactly one source is left; with none or several the answer is
    // empty. The result is text, 1 for fiber and 0 for another type.
    if (pairList.size() != 1)
        return QString();
    return pairList.first().first == QLatin1String("Fiber") ? QStringLiteral("1") : QStringLiteral("0");
}

// ---------------------------------------------------------------------------
// The machine row

EntryStructure Machine::defaultMachineRow()
{
    return MachineTable::columnStructure();
}

// An empty row makes a machine from the default columns; a filled one is taken as it is, without
// adding columns that it lacks.
Machine::Machine(const EntryStructure &row) : QmlStructure(row.isEmpty() ? defaultMachineRow() : row)
{
    if (row.isEmpty()) {
        // The lock ends before the laser lists are read, because rowValue() takes the same
        // non-recursive mutex and would block forever.
        std::lock_guard<std::mutex> lock(m_mutex);
        entry.setToDefaults();
    }
    connect(this, &Machine::signal_updated, this, &Machine::getInstalledLasers);
    getInstalledLasers();
    emit signal_updated();
}

Machine::Machine() : QmlStructure(EntryStructure())
{
    connect(this, &Machine::signal_updated, this, &Machine::getInstalledLasers);
    // The row starts without columns, so checkForColumnAndMaybeAdd() has to supply Type and logs
    // that it was missing. The connection is made first so that the signal sent by setType() is
    // already handled.
    setType(INVALID_MACHINE);
}

Machine::~Machine()
{
    // The thread has to be finished before the link is let go, as a QThread must not be destroyed
    // while it runs.
    endRpcManager();
    m_rpcManager.reset();
}

void Machine::endRpcManager()
{
    // Set first, so that a start request still waiting is turned down by its wanted check. The
    // link object is kept, which leaves rpcCapabilities() able to ask it, and the destructor calls
    // this again.
    m_rpcManagerEnded = true;
    if (m_rpcManager) {
        m_rpcManager->prepareToQuit();
        m_rpcManager->wait();
    }
}

// The getters below read the row through this: it copies the value while holding the lock, so it
// must not be called with m_mutex already held. The fallback replaces a missing column only, not
// an empty value in an existing one.
QVariant Machine::rowValue(const QString &key, const QVariant &fallback) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const EntryColumn *column = entry.column(key);
    return column ? column->value : fallback;
}

QString Machine::name() const { return rowValue(KeyName).toString(); }
int Machine::printingType() const { return rowValue(KeyPrintingType).toInt(); }
QString Machine::ipAddress() const { return rowValue(KeyIPAddress).toString(); }
QString Machine::printerName() const { return rowValue(KeyPrinterName).toString(); }
QString Machine::serialNumber() const { return rowValue(KeySerialNumber).toString(); }
int Machine::defaultJobSettingsId() const { return rowValue(KeyDefaultJobSettingsId, -1).toInt(); }
QString Machine::laserListText() const { return rowValue(KeyLaserType).toString(); }
QString Machine::laserType1() const { return rowValue(KeyLaserType1).toString(); }
QString Machine::laserPower1() const { return rowValue(KeyLaserPower1).toString(); }
QString Machine::laserType2() const { return rowValue(KeyLaserType2).toString(); }
QString Machine::laserPower2() const { return rowValue(KeyLaserPower2).toString(); }

int Machine::type() const
{
    bool ok = false;
    // A value that is no number gives -1 as well, which modelInfo() rejects as unknown.
    const int value = rowValue(KeyType, -1).toInt(&ok);
    return ok ? value : -1;
}

QSizeF Machine::currentTableSize() const
{
    const QSizeF fallback = defaultTableSize();
    return getTableSizeFromString(rowValue(KeyTableSize).toString(), fallback);
}

QString Machine::currentTableSizeString() const
{
    return getTableSizeStringForDatabase(currentTableSize());
}

bool Machine::anyLaserOfKind(const QString &kind) const
{
    // Type and power must be set in the same slot; a type without a power counts as not installed.
    return (laserType1().contains(kind) && !laserPower1().isEmpty())
           || (laserType2().contains(kind) && !laserPower2().isEmpty());
}

bool Machine::anyLaserWaveform() const
{
    const QString waveform = QCoreApplication::translate("Machine", "Waveform");
    const QString p1 = laserPower1();
    const QString p2 = laserPower2();
    return p1.contains(QLatin1Char('*')) || p1.contains(waveform) || p2.contains(QLatin1Char('*'))
           || p2.contains(waveform);
}

int Machine::maxWaveform() const
{
    // 0 when there is no waveform source. Otherwise the larger value of the two slots, where a
    // source without waveforms counts as -1: CO2 60 beside Fiber 30*JPT gives max(-1, 15) = 15.
    if (!anyLaserWaveform())
        return 0;
    const int first = laserFromTypeAndSymbol(laserType1(), laserPower1())->maxWaveformPulse();
    const int second = laserFromTypeAndSymbol(laserType2(), laserPower2())->maxWaveformPulse();
    return std::max(first, second);
}

bool Machine::camEnabled() const
{
    if (Config::inst().camerasDisabled())
        return false;
    return rowValue(KeyCameraEnabled, false).toBool();
}

MachineRpcCapabilities Machine::baseDefaultCapabilities() const
{
    return MachineRpcCapabilities::defaults(isSorvek() || isOrvath());
}

MachineRpcCapabilities Machine::rpcCapabilities() const
{
    if (m_rpcManager)
        return m_rpcManager->capabilities();
    qCritical() << "Can not get machine capabilities: null pointerter.";
    return baseDefaultCapabilities();
}

void Machine::updateRpcIpAddress()
{
    if (!m_rpcManager) {
        qCritical() << "Can not set communication ip address: null pointer.";
        return;
    }
    m_rpcManager->setIpAddress(ipAddress());
}

void Machine::setCurrentTableSizeIndex(int tableSizeIndex)
{
    const QList<QSizeF> options = tableSizeOptionsFromType(machineType());
    const QSizeF chosen = (tableSizeIndex >= 0 && tableSizeIndex < options.size()) ? options[tableSizeIndex]
                                                                                    : defaultTableSize();
    const QSizeF current = currentTableSize();
    // Nothing is written and no signal is sent when the size stays the same, so a handler that
    // sets the size again does not run in circles.
    if (qFuzzyCompare(chosen.width(), current.width()) && qFuzzyCompare(chosen.height(), current.height()))
        return;
    checkForColumnAndMaybeAdd(KeyTableSize);
    set(KeyTableSize, getTableSizeStringForDatabase(chosen));
    emit signal_updated();
}

std::shared_ptr<MachineRpcLink> Machine::createRpcManager()
{
    // Subclasses override this to supply their own link. With deleteLater() the object is
    // destroyed from the event loop and not on the spot, even if the last reference is dropped
    // inside one of its own signals.
    return std::shared_ptr<MachineRpcLink>(
        new MachineRpcLink(false, false, rowValue(KeyIPAddress).toString(), baseDefaultCapabilities()),
        [](MachineRpcLink *link) { link->deleteLater(); });
}

// Meant for a finished object: from a constructor of this class createRpcManager() would not reach
// a subclass's override. A link from an earlier call is stopped and waited for before it is
// replaced.
void Machine::initRpcManager()
{
    if (m_rpcManager) {
        m_rpcManager->prepareToQuit();
        m_rpcManager->wait();
    }
    m_rpcManager = createRpcManager();
    // An override may return null; the machine then has no link, and updateRpcIpAddress() and
    // rpcCapabilities() log that.
    if (!m_rpcManager) {
        qCritical() << "Null communications manager created";
        return;
    }
    connect(m_rpcManager.get(), &MachineRpcLink::capabilitiesChanged, this, &Machine::rpcCapabilitiesChanged);
    // The ID is read when the signal arrives, not when it is connected, so a row saved in the
    // meantime reports its current ID; -1 means that the row has no such column.
    connect(m_rpcManager.get(), &MachineRpcLink::fieldSizeChanged, this, [this](QSizeF fieldSize) {
        emit fieldSizeChangedFromRpc(rowValue(KeyID, -1).toInt(), fieldSize);
    });
    // The list is made anew when the other program tells of a change: short
    // of file descriptors then, the link's thread waits to start (a thread
    // that finds none ends the program) and the machine is reached once it
    // runs. A link made anew meanwhile replaces this one.
    const std::weak_ptr<MachineRpcLink> link = m_rpcManager;
    // The callbacks hold the link by weak pointer, so a waiting request does not keep a replaced
    // link alive.
    ThreadStartWait::Request start;
    start.what = QStringLiteral("the link of machine %1").arg(name());
    // Its wakeup and one to spare, its connection to the machine and the
    // look at the network interfaces that the connection makes.
    start.descriptors = ThreadStartWait::kForAThread + 2;
    start.wanted = [this, link] {
        const auto l = link.lock();
        // Turns down a start that has lost its purpose: the link is gone or replaced,
        // endRpcManager() was called, or the thread is running or has already run.
        return l && l == m_rpcManager && !m_rpcManagerEnded && !l->isRunning() && !l->isFinished();
    };
    start.start = [link] {
        if (const auto l = link.lock())
            ThreadStartWait::startThread(l.get());
    };
    start.stillShort = [] { return true; };
    ThreadStartWait::start(this, std::move(start));
}

// Stores the number only; table size and lasers in the row are not adapted here to what the new
// model offers.
void Machine::setType(Machine::MachineType type)
{
    checkForColumnAndMaybeAdd(KeyType);
    set(KeyType, static_cast<int>(type));
    emit signal_updated();
}

// Rebuilds both lists from the row, with the same position in each belonging to one source. It
// runs on signal_updated and so must not emit that signal itself. Unlike laserListFromText() it
// keeps pairs with an empty or 0 power, so positions match the stored list.
void Machine::getInstalledLasers()
{
    m_laserTypes.clear();
    m_laserPowers.clear();
    if (!has(KeyLaserType))
        return;
    for (const LaserPair &pair : readPairList(laserListText())) {
        m_laserTypes.append(pair.first);
        m_laserPowers.append(pair.second);
    }
}

// Leaves the row alone if it has the column, otherwise appends the column from the default row
// with its default value. A name unknown there too is only logged, so the column can still be
// missing afterwards.
void Machine::checkForColumnAndMaybeAdd(const QString &colName)
{
    {
        // Held for the test only; the default row is built without the lock, which is taken again
        // for the append.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (entry.has(colName))
            return;
    }
    qCritical() << "Improper machine structure. Has no column named" << colName;
    const EntryStructure defaults = defaultMachineRow();
    const EntryColumn *column = defaults.column(colName);
    if (!column) {
        qCritical() << "Default machine structure has no column named" << colName << "either";
        return;
    }
    EntryColumn copy = *column;
    copy.value = copy.defaultValue();
    std::lock_guard<std::mutex> lock(m_mutex);
    entry.append(copy);
}

namespace {
// One switch for all machines, on at the start; atomic so that one thread can read it while
// another sets it.
std::atomic<bool> g_usbLinksEnabled{true};
}

void Machine::setUsbLinksEnabled(bool enabled)
{
    g_usbLinksEnabled = enabled;
}

bool Machine::usbLinksEnabled()
{
    return g_usbLinksEnabled.load();
}
