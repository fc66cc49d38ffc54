/*
 * Pins what the static functions of Machine report for each machine model: texts, sizes,
 * resolutions, focus and speed limits, lasers and capabilities. Most tests walk a table written
 * out here, cast its integers to the model enum and compare the answers, so the expected values
 * never come from the code under test. Two kinds of state outlive a single call and must be put
 * back: the working directory, which DebugIni changes while its object lives, and the
 * motion-profile provider, which the rotary speed test installs and clears. Model numbers, series
 * numbers and driver numbers are separate scales, and the tables mix them, so check which one a
 * column holds before editing it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QMetaEnum>
#include <QFile>
#include <QTemporaryDir>

#include "common/machine-control/machines/machine.h"
#include "common/machine-control/machines/machinemotionprofile.h"

using M = Machine;
using T = Machine::MachineType;
using R = RotaryTypes::Rotary_Types;
constexpr auto HatchConnected = HatchingTypes::HatchConnected;

namespace {

// Turns each laser into type, symbol and an optional "o", keeping the order of the list, so a
// comparison fails on a changed order as well as on a changed entry. Type 1 with symbol 75, marked
// obsolete, gives "175o". The lasers are only read here and not deleted.
QStringList symbols(const QList<Laser *> &lasers)
{
    QStringList out;
    for (Laser *l : lasers)
        out << QString("%1%2%3").arg(l->type()).arg(l->symbolName()).arg(l->isObsolete() ? "o" : "");
    return out;
}

// One expected row per model number. Series and driver are kept apart because they can differ:
// model 1 has series 1 but driver 0, while in the other rows the two are equal.
struct ModelRow
{
    int value;
    const char *text;
    int series;
    int driver;
    // Must not be empty, and the default size must come first, because ModelTable takes first() as
    // the expected default. Model 24 lists 4x4 before 6x6, so 4x4 is its default.
    QList<QSizeF> sizes;
    int dpi;
    // Only the file name; the test puts "qrc:/machines/" in front of it.
    const char *image;
};

// The model table, value by value.
const QList<ModelRow> modelRows{
    {0, "Sorvek 32", 0, 0, {QSizeF(32, 20)}, 600, "Sorvek32.png"},
    {1, "Quorvi Sorvek 32", 1, 0, {QSizeF(32, 20)}, 600, "SorvekQuorvi.png"},
    {2, "Sorvek 40", 0, 0, {QSizeF(40, 28)}, 600, "Sorvek40.png"},
    {3, "Tiko 18", 2, 2, {QSizeF(18, 12)}, 600, "Tiko18.png"},
    {4, "Tiko 24", 2, 2, {QSizeF(24, 12)}, 600, "Tiko24.png"},
    {5, "Quorvi 24", 1, 1, {QSizeF(24, 12)}, 600, "Quorvi.png"},
    {6, "Naxil 24", 2, 2, {QSizeF(24, 18)}, 600, "Naxil.png"},
    {7, "Pazu 16", 3, 3, {QSizeF(16, 12)}, 500, "Pazu16.png"},
    {8, "Pazu 24", 3, 3, {QSizeF(24, 12)}, 500, "Pazu24.png"},
    {9, "Orvath 36BRIX", 2, 2, {QSizeF(36, 24)}, 600, "OrvathBrix36.png"},
    {10, "Sorvek R7 32", 0, 0, {QSizeF(32, 20)}, 600, "Sorvek32.png"},
    {11, "Sorvek R7 40", 0, 0, {QSizeF(40, 28)}, 600, "Sorvek40.png"},
    {12, "K5 24", 4, 4, {QSizeF(24, 24)}, 1000, "Galvo24.png"},
    {13, "Sorvek Vanta 48", 5, 5, {QSizeF(48, 36)}, 500, "SorvekVanta48.png"},
    {14, "Sorvek Vanta 32", 5, 5, {QSizeF(32, 20)}, 500, "SorvekVanta32.png"},
    {15, "Quorvi V3 24", 1, 1, {QSizeF(24, 12)}, 600, "QuorviV3.png"},
    {16, "Sorvek Kelto 12", 6, 6, {QSizeF(24, 12)}, 500, "SorvekKelto12.png"},
    {17, "Sorvek Kelto 24", 6, 6, {QSizeF(24, 24)}, 500, "SorvekKelto24.png"},
    {18, "Sorvek Vanta 24", 5, 5, {QSizeF(24, 24)}, 500, "SorvekVanta24.png"},
    {19, "Sorvek Vanta 36", 5, 5, {QSizeF(36, 24)}, 500, "SorvekVanta36.png"},
    {20, "Sorvek Kelto 36", 6, 6, {QSizeF(36, 24)}, 500, "SorvekKelto36.png"},
    {21, "Sorvek Dumo 12", 7, 7, {QSizeF(24, 12)}, 500, "SorvekDumo12.png"},
    {22, "Sorvek Dumo 24", 7, 7, {QSizeF(24, 24)}, 500, "SorvekDumo24TT.png"},
    {23, "Sorvek Dumo 36", 7, 7, {QSizeF(36, 24)}, 500, "SorvekDumo36.png"},
    {24, "Sorvek Galvo K700", 8, 8, {QSizeF(4, 4), QSizeF(6, 6)}, 500, "SorvekGalvoK700.png"},
    {25, "Sorvek Lirra 12", 10, 10, {QSizeF(24, 12)}, 500, "UnknownMachine.png"},
    {26, "Sorvek Tarvo 12", 9, 9, {QSizeF(24, 12)}, 500, "SorvekTarvo12.png"},
    {27, "Sorvek Tarvo 24", 9, 9, {QSizeF(24, 24)}, 500, "SorvekTarvo24.png"},
    {28, "Sorvek Tarvo 36", 9, 9, {QSizeF(36, 24)}, 500, "SorvekTarvo36.png"},
};

// Runs a test body with a "debug.ini" of the given content in the working directory.
class DebugIni
{
public:
    // Once the constructor returns, the file is complete on disk: the local QFile is closed, and
    // so flushed, when it goes out of scope. Keep the object in a named variable, since a
    // temporary would restore the directory before the checks run.
    explicit DebugIni(const QByteArray &content)
    {
        // Has to be read before setCurrent(), or the destructor would return to the temporary
        // directory instead of the caller's.
        m_old = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        // The relative name resolves against the directory set just above, so the file lands in
        // the temporary directory and not beside the test binary.
        QFile f("debug.ini");
        f.open(QIODevice::WriteOnly);
        f.write(content);
    }
    // The destructor body runs before the members are destroyed, so the process has left the
    // temporary directory by the time QTemporaryDir removes it. Some platforms refuse to delete a
    // current directory.
    ~DebugIni() { QDir::setCurrent(m_old); }

private:
    QTemporaryDir m_dir;
    QString m_old;
};

} // namespace

// Guards both the numbers and the declaration order of the enumerators. The two differ:
// SORVEK_32_R7 is declared fourth but has the value 10. The two expected lists run in parallel, so
// a new model needs an entry at the same position in both.
TEST(MachineModels, EnumeratorOrderAndValuesAreStable)
{
    const QMetaEnum types = QMetaEnum::fromType<Machine::MachineType>();
    const QStringList expectedKeys{
        "INVALID_MACHINE", "SORVEK_32", "SORVEK_32_QUORVI", "SORVEK_32_R7", "SORVEK_40_R7", "SORVEK_40", "TIKO_18",
        "TIKO_24", "QUORVI_24", "QUORVI_V3_24", "NAXIL_24", "BRIX_36", "PAZU_16", "PAZU_24", "GALVO_24",
        "SORVEK_GALVO_K700", "SORVEK_VANTA_48", "SORVEK_VANTA_32", "SORVEK_VANTA_24", "SORVEK_VANTA_36",
        "SORVEK_KELTO_24_12", "SORVEK_KELTO_24_24", "SORVEK_KELTO_36_24", "SORVEK_DUMO_24_12", "SORVEK_DUMO_24_24",
        "SORVEK_DUMO_36_24", "SORVEK_TARVO_12", "SORVEK_TARVO_24", "SORVEK_TARVO_36", "SORVEK_LIRRA_12"};
    const QList<int> expectedValues{-1, 0, 1, 10, 11, 2, 3, 4, 5, 15, 6, 9, 7, 8, 12, 24, 13, 14, 18, 19,
                                    16, 17, 20, 21, 22, 23, 26, 27, 28, 25};
    // An assertion rather than an expectation, because the loop below indexes the expected lists
    // by key number and would run past their end if the enum had grown.
    ASSERT_EQ(types.keyCount(), expectedKeys.size());
    for (int i = 0; i < types.keyCount(); ++i) {
        EXPECT_EQ(QString(types.key(i)), expectedKeys[i]);
        EXPECT_EQ(types.value(i), expectedValues[i]) << types.key(i);
    }
    const QMetaEnum series = QMetaEnum::fromType<Machine::MachineSeries>();
    ASSERT_EQ(series.keyCount(), 12);
    // The series run without gaps from -1 to 10 in declaration order, so key 0 has the value -1
    // and key 11 the value 10.
    for (int i = 0; i < series.keyCount(); ++i)
        EXPECT_EQ(series.value(i), i - 1);
}

TEST(MachineModels, ModelTable)
{
    for (const ModelRow &row : modelRows) {
        const T t = static_cast<T>(row.value);
        // Adds the model text to the failure messages of this pass, as the checks themselves don't
        // say which row they belong to.
        SCOPED_TRACE(row.text);
        EXPECT_EQ(M::typeTextFromType(t), row.text);
        EXPECT_EQ(M::seriesFromType(t), row.series);
        EXPECT_EQ(M::driverFromType(t), row.driver);
        EXPECT_EQ(M::tableSizeOptionsFromType(t), row.sizes);
        EXPECT_EQ(M::defaultTableSizeFromType(t), row.sizes.first());
        EXPECT_EQ(M::defaultResolution(t), row.dpi);
        EXPECT_EQ(M::imageFromType(t), QString("qrc:/machines/") + row.image);
    }
}

// Covers the invalid enumerator itself (-1), the first number after the last model (29) and two
// values further out. The functions must answer with defaults for these rather than fail.
TEST(MachineModels, InvalidModelsGiveNeutralValues)
{
    for (int value : {-1, 29, 100, -7}) {
        const T t = static_cast<T>(value);
        EXPECT_EQ(M::seriesFromType(t), M::NONE);
        EXPECT_EQ(M::driverFromType(t), M::NONE);
        // The same placeholder image is also the expected one for the valid model 25, so the image
        // alone doesn't tell that a model is invalid.
        EXPECT_EQ(M::imageFromType(t), "qrc:/machines/UnknownMachine.png");
        EXPECT_TRUE(M::typeTextFromType(t).isEmpty());
        EXPECT_TRUE(M::tableSizeOptionsFromType(t).isEmpty());
        EXPECT_EQ(M::defaultTableSizeFromType(t), QSizeF(0, 0));
        // Resolutions use -1 for "no value", whereas focus limits and the rotary diameter use 0.
        EXPECT_EQ(M::defaultResolution(t), -1);
        EXPECT_TRUE(M::standardResolutions(t).isEmpty());
        EXPECT_EQ(M::minimumAcceptedResolution(t), -1);
        EXPECT_EQ(M::maximumAcceptedResolution(t), -1);
        EXPECT_EQ(M::maxTableFocus(t, QSizeF(10, 10), false), 0);
        EXPECT_EQ(M::minTableFocus(t), 0);
        EXPECT_EQ(M::maxMaterialOffset(t), 3);
        // The material offsets keep ordinary limits, 3 and -0.5, for an invalid model. The minimum
        // offset therefore doesn't follow the minimum focus here, which is 0.
        EXPECT_EQ(M::minMaterialOffset(t), -0.5);
        EXPECT_FALSE(M::supports3JawRotary(t));
        EXPECT_EQ(M::maxRotaryDiameter(t), 0);
        EXPECT_TRUE(M::supportedCO2Lasers(t).isEmpty());
        EXPECT_TRUE(M::supportedFiberLasers(t).isEmpty());
    }
    // 11 is the first number after the last series.
    EXPECT_TRUE(M::seriesTextFromSeries(static_cast<M::MachineSeries>(11)).isEmpty());
    EXPECT_TRUE(M::seriesTextFromSeries(M::NONE).isEmpty());
}

TEST(MachineModels, SeriesTexts)
{
    // The position in this list is the series number. Tarvo (9) comes before Lirra (10) here,
    // although Lirra has the lower model number.
    const QStringList texts{"Sorvek", "Quorvi", "Orvath", "Pazu", "K5", "Sorvek Vanta", "Sorvek Kelto",
                            "Sorvek Dumo", "Sorvek Galvo", "Sorvek Tarvo", "Sorvek Lirra"};
    for (int s = 0; s <= 10; ++s)
        EXPECT_EQ(M::seriesTextFromSeries(static_cast<M::MachineSeries>(s)), texts[s]);
    // The series text follows the series and not the driver: model 1 is driven as a Sorvek but is
    // shown as "Quorvi".
    EXPECT_EQ(M::seriesTextFromType(M::SORVEK_32_QUORVI), "Quorvi");
}

TEST(MachineModels, FocusOffsetsAndRotaryPerModel)
{
    // Columns: model number, highest and lowest table focus, highest material offset, rim-style
    // rotary, 3-jaw rotary, largest rotary diameter. The diameter is 0 exactly in the rows without
    // a 3-jaw rotary.
    struct Row { int v; double maxF; double minF; double maxOff; bool rim; bool jaw; double dia; };
    const QList<Row> rows{
        {0, 10, -0.5, 3, true, true, 7}, {1, 10, -0.5, 3, true, true, 7}, {2, 10, -0.5, 3, true, true, 7},
        {3, 0, 0, 3, false, false, 0}, {4, 0, 0, 3, false, false, 0}, {5, 0.5, -0.5, 0.1, false, false, 0},
        {6, 0, 0, 3, false, false, 0}, {7, 0.5, -0.5, 0.1, false, false, 0}, {8, 0.5, -0.5, 0.1, false, false, 0},
        {9, 0, 0, 3, false, false, 0}, {10, 10, -0.5, 3, true, true, 7}, {11, 10, -0.5, 3, true, true, 7},
        {12, 15, -0.5, 3, false, false, 0}, {13, 12.25, -0.5, 3, true, true, 7}, {14, 9, -0.5, 3, true, true, 7},
        {15, 0.5, -0.5, 0.1, false, false, 0}, {16, 7, -0.45, 3, true, true, 7}, {17, 10, -0.45, 3, true, true, 7},
        {18, 9, -0.5, 3, true, true, 7}, {19, 9, -0.5, 3, true, true, 7}, {20, 10, -0.45, 3, true, true, 7},
        {21, 7, -0.45, 3, true, true, 7}, {22, 10, -0.45, 3, true, true, 7}, {23, 10, -0.45, 3, true, true, 7},
        {24, 10, -0.5, 3, false, true, 6}, {25, 7, -0.45, 3, true, true, 7}, {26, 7, -0.45, 3, true, true, 7},
        {27, 7, -0.45, 3, true, true, 7}, {28, 7, -0.45, 3, true, true, 7},
    };
    for (const Row &r : rows) {
        const T t = static_cast<T>(r.v);
        SCOPED_TRACE(r.v);
        // Focus can depend on the table size, so the column holds the value for the default size.
        // For model 24 that is 4x4, which gives 10.
        EXPECT_DOUBLE_EQ(M::maxTableFocus(t, M::defaultTableSizeFromType(t), false), r.maxF);
        EXPECT_DOUBLE_EQ(M::minTableFocus(t), r.minF);
        EXPECT_DOUBLE_EQ(M::maxMaterialOffset(t), r.maxOff);
        // The lowest material offset is expected to equal the lowest focus, but not to go below
        // -0.5. Model 16 gives max(-0.45, -0.5) = -0.45, and model 3 gives max(0, -0.5) = 0.
        EXPECT_DOUBLE_EQ(M::minMaterialOffset(t), std::max(r.minF, -0.5));
        EXPECT_EQ(M::supportsRimStyleRotary(t), r.rim);
        EXPECT_EQ(M::supports3JawRotary(t), r.jaw);
        EXPECT_DOUBLE_EQ(M::maxRotaryDiameter(t), r.dia);
    }
    // Table-top and field-size dependent focus.
    EXPECT_EQ(M::maxTableFocus(M::SORVEK_DUMO_24_24, QSizeF(24, 24), true), 7);
    // With the last argument true the limit falls from the 10 in the table above to 7. The 24x12
    // model below has 7 either way.
    EXPECT_EQ(M::maxTableFocus(M::SORVEK_DUMO_36_24, QSizeF(36, 24), true), 7);
    EXPECT_EQ(M::maxTableFocus(M::SORVEK_DUMO_24_12, QSizeF(24, 12), true), 7);
    EXPECT_EQ(M::maxTableFocus(M::SORVEK_DUMO_24_12, QSizeF(24, 12), false), 7);
    // The larger field has the smaller focus range: 6 for 6x6 against 10 for 4x4.
    EXPECT_EQ(M::maxTableFocus(M::SORVEK_GALVO_K700, QSizeF(6, 6), false), 6);
    EXPECT_EQ(M::maxTableFocus(M::SORVEK_GALVO_K700, QSizeF(4, 4), false), 10);
}

// Obsolete lasers stay in the lists and are only marked, so dropping one from a model fails here.
TEST(MachineModels, LaserListsPerModel)
{
    // type number, symbol, "o" for obsolete
    const QStringList co2Sorvek{"130", "140", "150", "160", "175o", "180", "1120"};
    const QStringList fiberQuorvi{"210", "220", "230", "250"};
    // Model number to a pair of lists, CO2 first and fiber second. Type numbers start the strings:
    // 1 in the CO2 lists, 2 or 3 in the fiber lists. "330*JPT_" is thus type 3 with the symbol
    // "30*JPT_".
    const QMap<int, QPair<QStringList, QStringList>> expected{
        {0, {co2Sorvek, {}}},
        {1, {{}, fiberQuorvi}},
        {2, {co2Sorvek, {}}},
        {3, {{"130", "140"}, {}}},
        {4, {{"130", "140", "150", "160"}, {}}},
        {5, {{}, fiberQuorvi}},
        {6, {{"130", "140", "150", "160", "175o", "180"}, {}}},
        {7, {{"130", "140"}, {}}},
        {8, {{"130", "140", "150", "160"}, {}}},
        {9, {co2Sorvek, {}}},
        {10, {co2Sorvek, fiberQuorvi}},
        {11, {co2Sorvek, fiberQuorvi}},
        {12, {{}, {"230", "250", "330*", "350*"}}},
        {13, {{"150o", "160o", "175o", "180", "1100", "1120", "1200"}, {"360*JPT_", "230o", "250o"}}},
        {14, {{"150", "160", "175o", "180", "1120"}, {"230", "250"}}},
        {15, {{}, {"230"}}},
        {16, {{"130o", "140o", "150", "160"}, {"330*JPT_", "230o"}}},
        {17, {{"130o", "140o", "150", "160", "180o"}, {}}},
        {18, {{"150o", "160", "180", "1100"}, {"230o", "250o", "330*JPT_", "360*JPT_"}}},
        {19, {{"150o", "160", "180", "1100", "1120", "1200"}, {"230o", "250o", "330*JPT_", "360*JPT_"}}},
        {20, {{"150o", "160", "180", "1100"}, {}}},
        {21, {{"130", "140"}, {}}},
        {22, {{"140"}, {}}},
        {23, {{"140", "150"}, {}}},
        {24, {{}, {"330*JPT", "360*JPT", "330*JPT_", "360*JPT_", "3100*JPT", "230o"}}},
        {25, {{"130", "140"}, {}}},
        {26, {{"130", "140", "160"}, {"330*JPT_"}}},
        {27, {{"140", "160", "180"}, {"360*JPT_"}}},
        {28, {{"140", "160", "180"}, {}}},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const T t = static_cast<T>(it.key());
        EXPECT_EQ(symbols(M::supportedCO2Lasers(t)), it.value().first) << it.key();
        EXPECT_EQ(symbols(M::supportedFiberLasers(t)), it.value().second) << it.key();
        // Holds for models 26 and 27 only while the debug switch is off, so the working directory
        // of the test run must not contain a debug.ini that enables blue lasers.
        EXPECT_TRUE(M::supportedBlueLasers(t).isEmpty()) << it.key();
    }
}

TEST(MachineModels, BlueLasersOnlyForTwoTarvoModelsWithTheDebugSwitch)
{
    // Must live until the last check; the switch is found through the working directory, which
    // this object sets.
    DebugIni ini("enable_blue_lasers=true\n");
    EXPECT_EQ(symbols(M::supportedBlueLasers(M::SORVEK_TARVO_12)), QStringList{"440"});
    EXPECT_EQ(symbols(M::supportedBlueLasers(M::SORVEK_TARVO_24)), QStringList{"440"});
    // The switch alone isn't enough: the third Tarvo model has no blue laser even when it is on.
    EXPECT_TRUE(M::supportedBlueLasers(M::SORVEK_TARVO_36).isEmpty());
    EXPECT_TRUE(M::supportedBlueLasers(M::SORVEK_DUMO_24_12).isEmpty());
}

TEST(MachineModels, CapabilityPredicatesByDriver)
{
    // One representative model per driver and the expectations per driver -1..10.
    const QList<int> model{-1, 0, 5, 3, 7, 12, 13, 16, 21, 24, 26, 25};
    // Each list needs one entry per position of the model list; 1 means the predicate must be
    // true.
    const QMap<QString, QList<int>> truth{
        // drivers:                 -1 0  1  2  3  4  5  6  7  8  9  10
        {"acceptsNonStandard", {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}},
        {"unidirectional", {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}},
        {"decimalSpeed", {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}},
        {"decimalFrequency", {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}},
        {"decimalPower", {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}},
        {"decimalVectorPoints", {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}},
        {"autoFocusPlunger", {0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1}},
        {"alwaysFocusOffset", {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}},
        {"canGetLogs", {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}},
        {"hatching", {0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0}},
        {"zeroHatch", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"centerOrigin", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"rim", {0, 1, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1}},
        {"3jaw", {0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}},
        {"isSorvek", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"isQuorvi", {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"isOrvath", {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"isPazu", {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"isK5", {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"isGalvo", {0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0}},
        {"isSorvekVanta", {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
        {"isSorvekKelto", {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {"isSorvekDumo", {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"isSorvekGalvo", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"isSorvekTarvo", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"isSorvekLirra", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"isSorvekRpcMachine", {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}},
    };
    // The keys must match those of the truth table. A key found only there would yield an empty
    // std::function, which throws when called; a key found only here would never be run.
    const QMap<QString, std::function<bool(T)>> fns{
        {"acceptsNonStandard", M::acceptsNonStandardResolutions},
        {"unidirectional", M::allowsUnidirectionalEngraving},
        {"decimalSpeed", M::typeAcceptsDecimalSpeed},
        {"decimalFrequency", M::typeAcceptsDecimalFrequency},
        {"decimalPower", M::typeAcceptsDecimalPower},
        {"decimalVectorPoints", M::typeAcceptsDecimalVectorPoints},
        {"autoFocusPlunger", M::typeAcceptsAutoFocusPlunger},
        {"alwaysFocusOffset", M::typeAlwaysAcceptsFocusOffset},
        {"canGetLogs", M::typeCanGetLogs},
        {"hatching", M::supportsHatchingProcesses},
        {"zeroHatch", M::unlimitedSpeedForZeroHatch},
        {"centerOrigin", M::typeHasCenterOrigin},
        {"rim", M::supportsRimStyleRotary},
        {"3jaw", M::supports3JawRotary},
        {"isSorvek", [](T t) { return M::isSorvek(t); }},
        {"isQuorvi", [](T t) { return M::isQuorvi(t); }},
        {"isOrvath", [](T t) { return M::isOrvath(t); }},
        {"isPazu", [](T t) { return M::isPazu(t); }},
        {"isK5", [](T t) { return M::isK5(t); }},
        {"isGalvo", [](T t) { return M::isGalvo(t); }},
        {"isSorvekVanta", [](T t) { return M::isSorvekVanta(t); }},
        {"isSorvekKelto", [](T t) { return M::isSorvekKelto(t); }},
        {"isSorvekDumo", [](T t) { return M::isSorvekDumo(t); }},
        {"isSorvekGalvo", [](T t) { return M::isSorvekGalvo(t); }},
        {"isSorvekTarvo", [](T t) { return M::isSorvekTarvo(t); }},
        {"isSorvekLirra", [](T t) { return M::isSorvekLirra(t); }},
        {"isSorvekRpcMachine", [](T t) { return M::isSorvekRpcMachine(t); }},
    };
    for (auto it = truth.begin(); it != truth.end(); ++it) {
        for (int i = 0; i < model.size(); ++i)
            EXPECT_EQ(fns[it.key()](static_cast<T>(model[i])), it.value()[i] == 1)
                << it.key().toStdString() << " driver " << i - 1;
    }
    // Model-specific predicates.
    for (int v = -1; v <= 28; ++v) {
        // These predicates can't be checked by driver, since models that share one differ: 13 and
        // 18 both have driver 5, but only 18 counts as a new Vanta.
        const T t = static_cast<T>(v);
        // Having both CO2 and fiber lasers doesn't make a model dual source: models 16, 26 and 27
        // list both kinds and are expected to be false.
        EXPECT_EQ(M::typeAllowsDualSource(t), QList<int>({10, 11, 13, 14, 18, 19}).contains(v)) << v;
        EXPECT_EQ(M::isNewSorvekVanta(t), v == 18 || v == 19) << v;
        EXPECT_EQ(M::supportsEngraveProcesses(t), v != 12) << v;
        // An empty laser list gives model 15 its lower limit of 18. The other values, including
        // the invalid -1, give 100.
        EXPECT_EQ(M::maxFrequency(t, LaserPairList{}), v == 15 ? 18 : 100) << v;
    }
    // The fiber Sorvek is driven as a Sorvek.
    EXPECT_TRUE(M::isSorvek(M::SORVEK_32_QUORVI));
    // The predicates go by driver (0 for this model), not by series (1).
    EXPECT_FALSE(M::isQuorvi(M::SORVEK_32_QUORVI));
}

// Covers two kinds of model: those held to a fixed list of resolutions, and those that take other
// values within a range.
TEST(MachineModels, Resolutions)
{
    EXPECT_EQ(M::standardResolutions(M::SORVEK_32), QList<int>({75, 150, 200, 300, 400, 600, 1200}));
    EXPECT_EQ(M::standardResolutions(M::PAZU_16), QList<int>({100, 200, 250, 400, 500, 1000}));
    EXPECT_EQ(M::standardResolutions(M::GALVO_24), QList<int>({75, 150, 200, 300, 400, 500, 600, 1200}));
    EXPECT_EQ(M::minimumAcceptedResolution(M::SORVEK_32), 75);
    EXPECT_EQ(M::minimumAcceptedResolution(M::PAZU_16), 100);
    // For a model that accepts non-standard values, the limits are not the ends of its standard
    // list: that list runs from 75 to 1200, the range from 50 to 10000.
    EXPECT_EQ(M::minimumAcceptedResolution(M::GALVO_24), 50);
    EXPECT_EQ(M::maximumAcceptedResolution(M::SORVEK_32), 1200);
    EXPECT_EQ(M::maximumAcceptedResolution(M::PAZU_16), 1000);
    EXPECT_EQ(M::maximumAcceptedResolution(M::GALVO_24), 10000);
    // Taking non-standard values doesn't imply the high maximum; this model stops at 1200.
    EXPECT_EQ(M::maximumAcceptedResolution(M::SORVEK_TARVO_12), 1200);

    struct Case { T type; double in; double out; };
    // For fixed lists the nearest entry wins: 450 lies 50 from 400 and 150 from 600, so SORVEK_32
    // gives 400. On a tie the higher entry wins: PAZU_16 turns 450 into 500, but 449.5 into 400.
    // Values outside the range go to its nearer end, such as 20 to 50. 777 passes unchanged where
    // non-standard values are accepted, and 600.7 keeps its fraction even on a model with a fixed
    // list.
    const QList<Case> cases{
        {M::SORVEK_32, 450, 400},     {M::PAZU_16, 300, 250},        {M::PAZU_16, 450, 500},
        {M::PAZU_16, 449.5, 400},     {M::GALVO_24, 20000, 10000},   {M::SORVEK_VANTA_24, 20, 50},
        {M::SORVEK_32, 600.7, 600.7}, {M::SORVEK_VANTA_24, 777, 777}, {M::SORVEK_32, 5000, 1200},
        {M::SORVEK_32, 1, 75},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(M::nearestAcceptedResolution(c.type, c.in), c.out) << c.type << " " << c.in;
    EXPECT_TRUE(M::isAcceptedResolution(M::GALVO_24, 50));
    // One below the minimum, so the lower bound itself is accepted and the next integer down is
    // not.
    EXPECT_FALSE(M::isAcceptedResolution(M::GALVO_24, 49));
    // 500 lies between the limits 75 and 1200 but isn't in this model's list, so being in range is
    // not enough.
    EXPECT_FALSE(M::isAcceptedResolution(M::SORVEK_32, 500));
}

// The limit is a whole percentage that grows with the circumference, is rounded down and is capped
// at 100. The arguments are the model, the rotary type, the object diameter and the laser index.
TEST(MachineModels, RotarySpeedLimits)
{
    EXPECT_EQ(M::maxRotarySpeed(M::SORVEK_32, R::Rotary3Jaw, 1.0, 0), 100);     // 376 limited
    // The circumference is pi * 0.02 = 0.0628, and times 120 that is 7.539. The same factor gives
    // the 376 for diameter 1 above.
    EXPECT_EQ(M::maxRotarySpeed(M::SORVEK_32, R::Rotary3Jaw, 0.02, 0), 7);      // floor(7.539...)
    // Rounding down can reach 0: diameter 30 gives 78, so a hundredth of it gives less than 1.
    EXPECT_EQ(M::maxRotarySpeed(M::SORVEK_GALVO_K700, R::Rotary3Jaw, 0.3, 0), 0);
    EXPECT_EQ(M::maxRotarySpeed(M::SORVEK_GALVO_K700, R::Rotary3Jaw, 30, 0), 78);
    EXPECT_EQ(M::maxRotarySpeed(M::SORVEK_32, R::RotaryRim, 1.0, 0), 100);
    EXPECT_EQ(M::maxRotarySpeed(M::SORVEK_32, R::RotaryDisabled, 1.0, 0), 100);
    // A diameter of 0 means no limit (100) and not a standstill.
    EXPECT_EQ(M::maxRotarySpeed(M::SORVEK_32, R::Rotary3Jaw, 0.0, 0), 100);
    // This model supports no 3-jaw rotary, so the small diameter doesn't reduce the speed.
    EXPECT_EQ(M::maxRotarySpeed(M::PAZU_16, R::Rotary3Jaw, 0.02, 0), 100);

    // The networked machines divide their motion-profile speed (mm/s) by 25.4.
    MachineMotionProfile::setProvider([](T type, int rotary, int laser) {
        // Answers 254 just for this combination of model, rotary type and laser index and 0
        // otherwise, so the check below also shows that the three arguments arrive unchanged.
        return type == M::SORVEK_DUMO_24_12 && rotary == static_cast<int>(R::Rotary3Jaw) && laser == 1 ? 254.0 : 0.0;
    });
    // 254 / 25.4 gives 10 inches per second. The circumference is 0.314, so 0.314 * 100 / 10 =
    // 3.14, rounded down to 3.
    EXPECT_EQ(M::maxRotarySpeed(M::SORVEK_DUMO_24_12, R::Rotary3Jaw, 0.1, 1), 3); // floor(pi*0.1*100/10)
    // The provider is set through a static function and would stay in force for later tests. The
    // check above is an EXPECT, so this line is reached even when it fails.
    MachineMotionProfile::setProvider({});

    // Hatch exceptions on the galvo.
    EXPECT_EQ(M::canLimitRotarySpeedForHatch(M::SORVEK_GALVO_K700, HatchConnected, 0.05), 0);
    // 0 means the rotary limit must not be applied. The sign of the last argument doesn't matter:
    // 0.05 and -0.05 are both exempt, while 0.06 is limited again.
    EXPECT_EQ(M::canLimitRotarySpeedForHatch(M::SORVEK_GALVO_K700, HatchConnected, -0.05), 0);
    EXPECT_EQ(M::canLimitRotarySpeedForHatch(M::SORVEK_GALVO_K700, HatchConnected, 0.06), 1);
    EXPECT_EQ(M::canLimitRotarySpeedForHatch(M::SORVEK_GALVO_K700, HatchingTypes::HatchOutline, 0), 1);
    // The exemption belongs to the galvo model; the same connected hatch on SORVEK_32 stays
    // limited.
    EXPECT_EQ(M::canLimitRotarySpeedForHatch(M::SORVEK_32, HatchConnected, 0), 1);
    // Uses the diameter for which the plain limit is 0. The exempt hatch gets the full 100, and
    // the outline hatch on the next line falls back to that 0.
    EXPECT_EQ(M::maxRotarySpeedForHatch(M::SORVEK_GALVO_K700, R::Rotary3Jaw, 0.3, 0, HatchConnected, 0), 100);
    EXPECT_EQ(M::maxRotarySpeedForHatch(M::SORVEK_GALVO_K700, R::Rotary3Jaw, 0.3, 0, HatchingTypes::HatchOutline, 0), 0);
}

TEST(MachineModels, MaxFrequencyOfTheFiberQuorvi)
{
    // Each pair is a laser type and its symbol. On this model the fiber laser "50" raises the
    // limit from 18 to 34.
    EXPECT_EQ(M::maxFrequency(M::QUORVI_V3_24, LaserPairList{{"Fiber", "50"}}), 34);
    EXPECT_EQ(M::maxFrequency(M::QUORVI_V3_24, LaserPairList{{"Fiber", "30"}}), 18);
    // The symbol has to match in full: "50*" is a different laser from "50" and keeps the lower
    // limit.
    EXPECT_EQ(M::maxFrequency(M::QUORVI_V3_24, LaserPairList{{"Fiber", "50*"}}), 18);
    // A CO2 entry in front is passed over and doesn't hide the fiber laser.
    EXPECT_EQ(M::maxFrequency(M::QUORVI_V3_24, LaserPairList{{"CO2", "50"}, {"Fiber", "50"}}), 34);
    // A "50" behind another fiber laser doesn't raise the limit.
    EXPECT_EQ(M::maxFrequency(M::QUORVI_V3_24, LaserPairList{{"Fiber", "30"}, {"Fiber", "50"}}), 18);
    EXPECT_EQ(M::maxFrequency(M::QUORVI_24, LaserPairList{{"Fiber", "50"}}), 100);
    const QString text = M::writePairList({{"Fiber", "50"}});
    // The text form produced by writePairList() must give the same result as the list it was made
    // from.
    EXPECT_EQ(M::maxFrequency(M::QUORVI_V3_24, text), 34);
}

// Each block has its own DebugIni, so one directory is left before the next is entered. The three
// blocks expect different answers within one process, so a setting must not be kept from an
// earlier read.
TEST(MachineModels, PlungerLocationAndDebugOverride)
{
    {
        DebugIni ini("");
        // Without an override, the model with an autofocus plunger has a margin of 0.75; the two
        // models below have no plunger and give 0.
        EXPECT_EQ(M::minimumPlungerLocation(M::SORVEK_DUMO_24_12), 0.75);
        EXPECT_EQ(M::minimumPlungerLocation(M::SORVEK_GALVO_K700), 0);
        EXPECT_EQ(M::minimumPlungerLocation(M::SORVEK_32), 0);
    }
    {
        DebugIni ini("plunger_margins_override=-1\n");
        // A negative override switches the margin off, giving 0 and not -1.
        EXPECT_EQ(M::minimumPlungerLocation(M::SORVEK_DUMO_24_12), 0);
        EXPECT_EQ(M::minimumPlungerLocation(M::SORVEK_32), 0);
    }
    {
        DebugIni ini("plunger_margins_override=0.5\n");
        // An override that isn't negative is used as the margin itself.
        EXPECT_EQ(M::minimumPlungerLocation(M::SORVEK_TARVO_24), 0.5);
    }
}

TEST(MachineModels, TableSizeTextsAndOrigins)
{
    const QString k700 = M::getTableSizeStringForDatabase(QSizeF(4, 4));
    // The exact text matters because it is the stored form; whole numbers are written without a
    // decimal point.
    EXPECT_EQ(k700, "<list><element val=\"4\"/><element val=\"4\"/></list>");
    // Fractions must survive writing and reading back.
    EXPECT_EQ(M::getTableSizeFromString(M::getTableSizeStringForDatabase(QSizeF(12.5, 0.1))), QSizeF(12.5, 0.1));
    const QSizeF fallback(1, 2);
    // Text that is empty, isn't a list, has a single element or breaks off inside the second
    // element must give the caller's fallback, not a half-read size.
    for (const QString &bad : {QString(), QString("garbage"), QString("<list><element val=\"4\"/></list>"),
                               QString("<list><element val=\"1\"/><element val=\"2\"/><element val=\"3\"/></list>"),
                               QString("<list><element val=\"1\"/><element val")})
        EXPECT_EQ(M::getTableSizeFromString(bad, fallback), fallback) << bad.toStdString();

    // The galvo has its origin in the middle of the field, so 4x4 gives (2, 2); the other model
    // starts at the corner.
    EXPECT_EQ(M::originInInches(M::SORVEK_GALVO_K700, QSizeF(4, 4)), QPointF(2, 2));
    EXPECT_EQ(M::originInInches(M::SORVEK_32, QSizeF(32, 20)), QPointF(0, 0));
    DebugIni ini("origin_offset_x=1.5\norigin_offset_y=-1\n");
    // The origin is subtracted from the configured offset: the centre of 6x6 is (3, 3), so 1.5 - 3
    // = -1.5 and -1 - 3 = -4. With the origin at (0, 0), as below, the offset remains as
    // configured.
    EXPECT_EQ(M::totalOriginOffsetInInches(M::SORVEK_GALVO_K700, QSizeF(6, 6)), QPointF(-1.5, -4));
    EXPECT_EQ(M::totalOriginOffsetInInches(M::SORVEK_32, QSizeF(6, 6)), QPointF(1.5, -1));
}
