/*
 * Holds the tables of setting keys for a job, a process and a hatch; each row joins a value type
 * and a key with a function that computes the default text for a machine type. A caller finds a
 * row by its key, gets the default through defaultText, and turns a text into a typed value with
 * convertSettingText. The default functions above the tables decide by the driver number of the
 * machine type, mostly through the helpers galvo and rpcSeries. installSettingsTableKeys passes
 * the job and process keys on to SettingsTable.
 */
#include "common/print-generation/settingkeys.h"

#include "common/database/settingstable.h"

#include <QCoreApplication>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int series(Machine::MachineType type)
{
    return int(Machine::driverFromType(type));
}

// Series 4 and 8. Their processes start as hatching instead of engraving, and with speed and power
// at 100 instead of 50.
bool galvo(Machine::MachineType type)
{
    const int s = series(type);
    return s == 4 || s == 8;
}

// Series 5 to 10, both ends included. Series 8 therefore passes this test and galvo as well, so
// the two must not be treated as alternatives.
bool rpcSeries(Machine::MachineType type)
{
    const int s = series(type);
    return s >= 5 && s <= 10;
}

QString number(double v)
{
    return QString::number(v, 'g', 6);
}

// The machine type is ignored here; the parameter only gives the function the signature that the
// table rows expect. The same goes for the other functions with unnamed parameters.
QString zero(Machine::MachineType)
{
    return QStringLiteral("0");
}
QString one(Machine::MachineType)
{
    return QStringLiteral("1");
}
QString resolution(Machine::MachineType t)
{
    return QString::number(Machine::defaultResolution(t));
}
QString rotaryDiameter(Machine::MachineType t)
{
    return number(Machine::maxRotaryDiameter(t));
}
QString stampShoulder(Machine::MachineType)
{
    return QStringLiteral("0.02");
}
QString emptyText(Machine::MachineType)
{
    return QString();
}

QString pEmpty(Machine::MachineType, ProcessTypes::Type)
{
    return QString();
}
QString pZero(Machine::MachineType, ProcessTypes::Type)
{
    return QStringLiteral("0");
}
QString pOne(Machine::MachineType, ProcessTypes::Type)
{
    return QStringLiteral("1");
}
QString pProcessType(Machine::MachineType t, ProcessTypes::Type)
{
    return QString::number(galvo(t) ? int(ProcessTypes::Type::ProcessHatching) : int(ProcessTypes::Type::ProcessEngrave));
}
QString pSpeedPower(Machine::MachineType t, ProcessTypes::Type)
{
    return number(galvo(t) ? 100 : 50);
}
QString pFrequency(Machine::MachineType t, ProcessTypes::Type)
{
    // Tested before the series, so this one type gets 9 whatever series it belongs to.
    if (t == Machine::QUORVI_V3_24)
        return number(9);
    if (galvo(t))
        return number(1);
    if (Machine::typeAcceptsDecimalFrequency(t))
        return number(50);
    return number(50.4);
}
QString pPulse(Machine::MachineType t, ProcessTypes::Type)
{
    // Only series 8 starts with 10; series 4 gets 0 although galvo covers both.
    return QString::number(series(t) == 8 ? 10 : 0);
}
QString pAirAssist(Machine::MachineType t, ProcessTypes::Type p)
{
    // The process type decides first: an engraving starts without air assist on every machine, and
    // other processes start with it only in series 5 to 10.
    if (p == ProcessTypes::Type::ProcessEngrave)
        return QStringLiteral("0");
    return rpcSeries(t) ? QStringLiteral("1") : QStringLiteral("0");
}
QString pVectorSort(Machine::MachineType t, ProcessTypes::Type)
{
    // The numbers are those of EngineWords::vectorSorting, where 1 is inside_out and 2 is
    // optimize.
    return QString::number(rpcSeries(t) ? 1 : 2);
}
QString pResolution(Machine::MachineType t, ProcessTypes::Type)
{
    return QString::number(Machine::defaultResolution(t));
}
QString pHatches(Machine::MachineType, ProcessTypes::Type)
{
    // A list element without entries, with the same root name that hatchListXmlFromJson writes, so
    // the default is well-formed XML and not an empty text.
    return QStringLiteral("<list></list>");
}

QString hName(Machine::MachineType)
{
    // The %1 stays in the returned default, as nothing here fills it in. The translation is looked
    // up at each call and so follows the current language.
    return QCoreApplication::translate("SettingKeys", "Hatching %1");
}
QString hSpeed(Machine::MachineType t)
{
    // Serves both the speed and the power row of the hatch table, so a change here affects both.
    return pSpeedPower(t, ProcessTypes::Type::ProcessHatching);
}
QString hFrequency(Machine::MachineType t)
{
    return pFrequency(t, ProcessTypes::Type::ProcessHatching);
}
QString hPulse(Machine::MachineType t)
{
    return pPulse(t, ProcessTypes::Type::ProcessHatching);
}
QString hSpacing(Machine::MachineType t)
{
    // Tests series 4 alone and not galvo: series 8 gets 0.001 like the other machines.
    return number(series(t) == 4 ? 0.002 : 0.001);
}
QString hStyle(Machine::MachineType)
{
    return QStringLiteral("2");
}

template <typename Info>
Info lookup(const std::vector<Info> &table, const QString &key)
{
    // Searches from the top with an exact comparison, so the first of two equal keys would win.
    for (const Info &i : table) {
        if (i.key == key)
            return i;
    }
    // An unknown key is not reported as an error: the caller gets a default-constructed row.
    return Info();
}

} // namespace

const std::vector<SettingKeyInfo> &jobSettingKeys()
{
    // The order of the rows is also the order in which installSettingsTableKeys hands over the
    // keys.
    static const std::vector<SettingKeyInfo> table = {
        {Integer, "rasterType", zero},
        {Boolean, "rasterOrder", zero},
        {Dimension, "width", zero},
        {Dimension, "height", zero},
        {Dimension, "leftOffset", zero},
        {Dimension, "topOffset", zero},
        {Integer, "copies", one},
        {Boolean, "autoFocus", zero},
        {Integer, "autoFocusType", zero},
        {Integer, "rasterResolution", resolution},
        {Boolean, "vectorSpeedComp", zero},
        {Boolean, "vectorPowerComp", one},
        {Integer, "centerEngraving", zero},
        {Dimension, "centerOffsetX", zero},
        {Dimension, "centerOffsetY", zero},
        {Dimension, "registrationSize", zero},
        {Boolean, "rotaryEnable", zero},
        {Integer, "rotaryType", zero},
        {Dimension, "rotaryDiameter", rotaryDiameter},
        {Boolean, "vectorGrid", zero},
        {Boolean, "allowHighContrast", one},
        {Dimension, "stampShoulder", stampShoulder},
        {Dimension, "stampWidening", zero},
        {Integer, "stampFence", zero},
        {Dimension, "stampFenceMargins", zero},
        {Text, "stampProfile", emptyText},
    };
    return table;
}

const std::vector<ProcessSettingKeyInfo> &processSettingKeys()
{
    // A key can stand in the job table too, with another type: rasterOrder is Boolean there and
    // Integer here, and rasterResolution is Integer there and Dimension here. Take the type from
    // the table that belongs to the setting.
    static const std::vector<ProcessSettingKeyInfo> table = {
        {Text, "processName", pEmpty},
        {Integer, "processType", pProcessType},
        {Text, "thumbnails", pEmpty},
        {Text, "timeEstimation", pEmpty},
        {Integer, "passes", pOne},
        {Boolean, "optimizeVectorPasses", pOne},
        {Real, "rasterSpeed", pSpeedPower},
        {Real, "rasterPower", pSpeedPower},
        {Real, "rasterFreq", pFrequency},
        {Integer, "rasterPulse", pPulse},
        {Real, "vectorSpeed", pSpeedPower},
        {Boolean, "vectorAllowBezier", pOne},
        {Real, "vectorPower", pSpeedPower},
        {Real, "vectorFreq", pFrequency},
        {Integer, "vectorPulse", pPulse},
        {Integer, "laserType", pZero},
        {Boolean, "airAssist", pAirAssist, true},
        {Integer, "vectorSort", pVectorSort},
        {Integer, "rasterOrder", pZero},
        {Depth, "materialThickness", pZero},
        {Depth, "offsetFocus", pZero},
        {Boolean, "registration", pZero},
        {Dimension, "rasterResolution", pResolution},
        {Boolean, "engraveUnidirectional", pZero},
        {Boolean, "engraveHighQuality", pZero},
        {Integer, "dithering", pOne},
        {Text, "transform", pEmpty},
        {Text, "hatches", pHatches},
        {Boolean, "isolateHatchShapes", pOne},
        {Boolean, "optimizeHatching", pOne},
    };
    return table;
}

const std::vector<SettingKeyInfo> &hatchSettingKeys()
{
    // These keys are the attribute names that hatchListXmlFromJson gives each hatch element, so a
    // renamed key has to change in both places.
    static const std::vector<SettingKeyInfo> table = {
        {Text, "name", hName},
        {Boolean, "hatchEnabled", one},
        {Real, "speed", hSpeed},
        {Real, "power", hSpeed},
        {Real, "frequency", hFrequency},
        {Integer, "pulse", hPulse},
        {Dimension, "spacing", hSpacing},
        {Real, "angle", zero},
        {Integer, "passes", one},
        {Integer, "style", hStyle},
    };
    return table;
}

SettingKeyInfo jobSettingKey(const QString &key)
{
    return lookup(jobSettingKeys(), key);
}

ProcessSettingKeyInfo processSettingKey(const QString &key)
{
    return lookup(processSettingKeys(), key);
}

SettingKeyInfo hatchSettingKey(const QString &key)
{
    return lookup(hatchSettingKeys(), key);
}

QString defaultText(const SettingKeyInfo &info, Machine::MachineType type)
{
    // A row without a default function gives an empty text instead of a failed call.
    return info.defaultValue ? info.defaultValue(type) : QString();
}

QString defaultText(const ProcessSettingKeyInfo &info, Machine::MachineType type, ProcessTypes::Type processType)
{
    return info.defaultValue ? info.defaultValue(type, processType) : QString();
}

QVariant convertSettingText(int type, const QString &text)
{
    switch (type) {
    // Adding 0.5 and cutting off the fraction rounds a positive number to the nearest whole one:
    // "2.4" gives 2 and "2.5" gives 3.
    case Integer: {
        // A text of no number ("nan") counts as 0, as other texts of none
        // do; one beyond the range of an int as its end.
        const double value = text.toDouble() + 0.5;
        // This check must come before the clamp, which would let a NaN through, and converting a
        // NaN to int is undefined.
        if (std::isnan(value))
            return QVariant(0);
        // The clamp has to come before the cast, because converting a double outside the range of
        // int is undefined. "1e12" ends as the largest int.
        return QVariant(int(std::trunc(std::clamp(value, double(std::numeric_limits<int>::min()),
                                                  double(std::numeric_limits<int>::max())))));
    }
    case Real:
    case Dimension:
    case Depth:
        // A text that is no number gives 0.
        return QVariant(text.toDouble());
    case Boolean:
        // The value is held as an int and not as a bool: "1" gives 1, while "true" is no number
        // and gives 0.
        return QVariant(text.toInt(nullptr, 10));
    default:
        // Text rows, and any type without a case above, keep their text unchanged.
        return QVariant(text);
    }
}

void installSettingsTableKeys()
{
    // Both lists are read from the tables, so a new row reaches SettingsTable without a change
    // here. The hatch keys are not passed on.
    QStringList global;
    for (const SettingKeyInfo &info : jobSettingKeys())
        global << info.key;
    QStringList process;
    for (const ProcessSettingKeyInfo &info : processSettingKeys())
        process << info.key;
    SettingsTable::setSettingsKeys(global, process);
}
