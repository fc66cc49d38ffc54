/*
 * Holds the tables of global, process and hatch settings. A row joins a value kind and a name with
 * a function that returns the default as text for a machine type, so one table serves all
 * machines. The lookups at the end copy a row out by name, and the caller then runs its function.
 * Most machine-dependent defaults go through the helpers at the top, which sort a machine type
 * into its series. Four hatch defaults are read from the process table, so changing the vector
 * defaults there changes new hatches too.
 */
#include "common/zglobalsettings.h"

#include "common/machine-control/machines/machine.h"
#include "common/processtypes.h"

#include <QCoreApplication>

namespace ZGlobal {

namespace {

Machine::MachineType model(int machineType)
{
    return static_cast<Machine::MachineType>(machineType);
}

// Returned as int so that callers can compare it with single series and with a range of them.
int series(int machineType)
{
    return static_cast<int>(Machine::driverFromType(model(machineType)));
}

bool galvoSeries(int machineType)
{
    const int s = series(machineType);
    return s == Machine::GALVO || s == Machine::SORVEK_GALVO;
}

// Tests a range of enumerators, both ends included. It depends on their order in Machine: a series
// inserted between the two ends joins the family without a change here.
bool rpcFamily(int machineType)
{
    const int s = series(machineType);
    return s >= Machine::SORVEK_VANTA && s <= Machine::SORVEK_LIRRA;
}

// Gives six significant digits without trailing zeros: 0.02 becomes "0.02" and 12.0 becomes "12".
// From a million upwards the text switches to exponent form.
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// Converts the text once and returns a function that ignores the machine type. The text is read as
// Latin-1, so other characters do not survive.
std::function<QString(int)> fixed(const char *text)
{
    const QString value = QString::fromLatin1(text);
    return [value](int) { return value; };
}

std::function<QString(int, int)> fixedProcess(const char *text)
{
    const QString value = QString::fromLatin1(text);
    return [value](int, int) { return value; };
}

QString resolution(int m)
{
    return QString::number(Machine::defaultResolution(model(m)));
}

QString galvoOr50(int m)
{
    return galvoSeries(m) ? QStringLiteral("100") : QStringLiteral("50");
}

QString frequency(int m)
{
    // This single model is tested before its series, so its value wins over the rules below.
    if (m == Machine::QUORVI_V3_24)
        return QStringLiteral("9");
    if (galvoSeries(m))
        return QStringLiteral("1");
    if (Machine::typeAcceptsDecimalFrequency(model(m)))
        return QStringLiteral("50");
    return QStringLiteral("50.4");
}

// Only SORVEK_GALVO gets "10"; GALVO gets "0" like the remaining series, so galvoSeries cannot be
// used here.
QString pulse(int m)
{
    return series(m) == Machine::SORVEK_GALVO ? QStringLiteral("10") : QStringLiteral("0");
}

// An unknown name yields a row with no function, and the check turns that into an empty string
// instead of a call to an empty std::function.
QString processDefault(const QString &name, int m, int processType)
{
    const ProcessSetting row = processSetting(name);
    return row.defaultValue ? row.defaultValue(m, processType) : QString();
}

const int kHatching = static_cast<int>(ProcessTypes::Type::ProcessHatching);

}

// Also supplies the default of the processType row, so a new process on a galvo machine starts as
// hatching and on others as engraving.
int defaultProcessType(int machineType)
{
    return galvoSeries(machineType) ? static_cast<int>(ProcessTypes::Type::ProcessHatching)
                                    : static_cast<int>(ProcessTypes::Type::ProcessEngrave);
}

// The table is built on the first call and then shared, so the reference stays valid until the
// program ends. Names need to be unique only within one table: rasterResolution, for example, is
// also a process setting.
const std::vector<GlobalSetting> &globalSettings()
{
    static const std::vector<GlobalSetting> table = {
        {Integer, QStringLiteral("rasterType"), fixed("0")},
        {Flag, QStringLiteral("rasterOrder"), fixed("0")},
        {ScaledNumber, QStringLiteral("width"), fixed("0")},
        {ScaledNumber, QStringLiteral("height"), fixed("0")},
        {ScaledNumber, QStringLiteral("leftOffset"), fixed("0")},
        {ScaledNumber, QStringLiteral("topOffset"), fixed("0")},
        {Integer, QStringLiteral("copies"), fixed("1")},
        {Flag, QStringLiteral("autoFocus"), fixed("0")},
        {Integer, QStringLiteral("autoFocusType"), fixed("0")},
        {Integer, QStringLiteral("rasterResolution"), resolution},
        {Flag, QStringLiteral("vectorSpeedComp"), fixed("0")},
        {Flag, QStringLiteral("vectorPowerComp"), fixed("1")},
        {Integer, QStringLiteral("centerEngraving"), fixed("0")},
        {ScaledNumber, QStringLiteral("centerOffsetX"), fixed("0")},
        {ScaledNumber, QStringLiteral("centerOffsetY"), fixed("0")},
        {ScaledNumber, QStringLiteral("registrationSize"), fixed("0")},
        {Flag, QStringLiteral("rotaryEnable"), fixed("0")},
        {Integer, QStringLiteral("rotaryType"), fixed("0")},
        {ScaledNumber, QStringLiteral("rotaryDiameter"),
         [](int m) { return number(Machine::maxRotaryDiameter(model(m))); }},
        {Flag, QStringLiteral("vectorGrid"), fixed("0")},
        {Flag, QStringLiteral("allowHighContrast"), fixed("1")},
        {ScaledNumber, QStringLiteral("stampShoulder"), [](int) { return number(0.02); }},
        {ScaledNumber, QStringLiteral("stampWidening"), fixed("0")},
        {Integer, QStringLiteral("stampFence"), fixed("0")},
        {ScaledNumber, QStringLiteral("stampFenceMargins"), fixed("0")},
        {Text, QStringLiteral("stampProfile"), fixed("")},
    };
    return table;
}

// The functions take a process type as second argument, but airAssist is the one row that reads it
// and the one whose last field is true.
const std::vector<ProcessSetting> &processSettings()
{
    static const std::vector<ProcessSetting> table = {
        {Text, QStringLiteral("processName"), fixedProcess(""), false},
        {Integer, QStringLiteral("processType"), [](int m, int) { return QString::number(defaultProcessType(m)); }, false},
        {Text, QStringLiteral("thumbnails"), fixedProcess(""), false},
        {Text, QStringLiteral("timeEstimation"), fixedProcess(""), false},
        {Integer, QStringLiteral("passes"), fixedProcess("1"), false},
        {Flag, QStringLiteral("optimizeVectorPasses"), fixedProcess("1"), false},
        {Number, QStringLiteral("rasterSpeed"), [](int m, int) { return galvoOr50(m); }, false},
        {Number, QStringLiteral("rasterPower"), [](int m, int) { return galvoOr50(m); }, false},
        {Number, QStringLiteral("rasterFreq"), [](int m, int) { return frequency(m); }, false},
        {Integer, QStringLiteral("rasterPulse"), [](int m, int) { return pulse(m); }, false},
        {Number, QStringLiteral("vectorSpeed"), [](int m, int) { return galvoOr50(m); }, false},
        {Flag, QStringLiteral("vectorAllowBezier"), fixedProcess("1"), false},
        {Number, QStringLiteral("vectorPower"), [](int m, int) { return galvoOr50(m); }, false},
        {Number, QStringLiteral("vectorFreq"), [](int m, int) { return frequency(m); }, false},
        {Integer, QStringLiteral("vectorPulse"), [](int m, int) { return pulse(m); }, false},
        {Integer, QStringLiteral("laserType"), fixedProcess("0"), false},
        {Flag, QStringLiteral("airAssist"),
         [](int m, int p) {
             // Engraving gets "0" on every machine. For other process types the machine decides:
             // "1" in the RPC family and "0" elsewhere.
             if (p == static_cast<int>(ProcessTypes::Type::ProcessEngrave))
                 return QStringLiteral("0");
             return rpcFamily(m) ? QStringLiteral("1") : QStringLiteral("0");
         },
         true},
        {Integer, QStringLiteral("vectorSort"), [](int m, int) { return rpcFamily(m) ? QStringLiteral("1") : QStringLiteral("2"); },
         false},
        {Integer, QStringLiteral("rasterOrder"), fixedProcess("0"), false},
        {ScaledThousandths, QStringLiteral("materialThickness"), fixedProcess("0"), false},
        {ScaledThousandths, QStringLiteral("offsetFocus"), fixedProcess("0"), false},
        {Flag, QStringLiteral("registration"), fixedProcess("0"), false},
        {ScaledNumber, QStringLiteral("rasterResolution"), [](int m, int) { return resolution(m); }, false},
        {Flag, QStringLiteral("engraveUnidirectional"), fixedProcess("0"), false},
        {Flag, QStringLiteral("engraveHighQuality"), fixedProcess("0"), false},
        {Integer, QStringLiteral("dithering"), fixedProcess("1"), false},
        {Text, QStringLiteral("transform"), fixedProcess(""), false},
        {Text, QStringLiteral("hatches"), fixedProcess("<list></list>"), false},
        {Flag, QStringLiteral("isolateHatchShapes"), fixedProcess("1"), false},
        {Flag, QStringLiteral("optimizeHatching"), fixedProcess("1"), false},
    };
    return table;
}

const std::vector<HatchSetting> &hatchSettings()
{
    // The name is translated on each call, so it follows the translator installed at that time,
    // and its %1 is left for the caller to fill. Speed, power, frequency and pulse ask the process
    // table: on a galvo machine, speed looks up vectorSpeed and returns "100", on others "50".
    static const std::vector<HatchSetting> table = {
        {Text, QStringLiteral("name"), [](int) { return QCoreApplication::translate("QObject", "Hatching %1"); }},
        {Flag, QStringLiteral("hatchEnabled"), fixed("1")},
        {Number, QStringLiteral("speed"), [](int m) { return processDefault(QStringLiteral("vectorSpeed"), m, kHatching); }},
        {Number, QStringLiteral("power"), [](int m) { return processDefault(QStringLiteral("vectorPower"), m, kHatching); }},
        {Number, QStringLiteral("frequency"), [](int m) { return processDefault(QStringLiteral("vectorFreq"), m, kHatching); }},
        {Integer, QStringLiteral("pulse"), [](int m) { return processDefault(QStringLiteral("vectorPulse"), m, kHatching); }},
        {ScaledNumber, QStringLiteral("spacing"),
         [](int m) { return series(m) == Machine::GALVO ? QStringLiteral("0.002") : QStringLiteral("0.001"); }},
        {Number, QStringLiteral("angle"), fixed("0")},
        {Integer, QStringLiteral("passes"), fixed("1")},
        {Integer, QStringLiteral("style"), fixed("2")},
    };
    return table;
}

namespace {

// Searches from the top with a case-sensitive comparison and returns a copy, so changing the
// result leaves the table alone. An unknown name gives a default-constructed row with an empty
// name and no function; callers must check for that before they ask for the default.
template<typename Row>
Row findRow(const std::vector<Row> &table, const QString &name)
{
    for (const Row &row : table) {
        if (row.name == name)
            return row;
    }
    return Row();
}

}

GlobalSetting globalSetting(const QString &name)
{
    return findRow(globalSettings(), name);
}

ProcessSetting processSetting(const QString &name)
{
    return findRow(processSettings(), name);
}

HatchSetting hatchSetting(const QString &name)
{
    return findRow(hatchSettings(), name);
}

}
