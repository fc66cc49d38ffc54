// Test grids of every size and range the test-grid dialog takes, made the
// way the operator makes them in the job manager's scene: the dialog opened
// in the dialog frame, its choices clicked and its values typed, Save; the
// job opened in the job edit dialog and printed with its Quick Print to a
// listener of the test on 127.0.0.1 (an LPD queue for the older series), and
// the print file decoded cell by cell. Each cell's values are worked out
// here from the range typed: the first value in the first column (row), the
// last in the last, evenly between.
#include "common/print-generation/settingsengine.h"
#include "common/qmlmodels/listmanager.h"
#include "tests/common/database/databasetestutil.h"
#include "tests/job-manager/testgridtestsupport.h"
#include "tests/support/artefactdir.h"
#include "tests/support/logcapture.h"

#include <QJSValue>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace TestGridDialog;

constexpr double kCell = 0.25, kGap = 0.05; // the dialog's cell size and spacing, inches

// The value of position `i` of `count` on a range typed from `from` to `to`.
double along(double from, double to, int i, int count)
{
    return count < 2 ? from : from + (to - from) * i / (count - 1);
}

// A vector grid: the machine, the setting laid across and the one down, as
// typed, and the name typed (empty: the dialog names it).
struct RangeGrid {
    const char *name;
    Machine::MachineType type;
    const char *laser; // the machine's one source
    bool lpd;          // an older series, printed through an LPD queue
    const char *across, *xFrom, *xTo;
    int columns;
    const char *down, *yFrom, *yTo;
    int rows;
    const char *jobName; // UTF-8
    bool topLeft = false; // the Output Position: Top-Left, else Center
    const char *source = "30"; // the source's power (and kind) as the machine list holds it
    int cycles = 1;
};

std::ostream &operator<<(std::ostream &out, const RangeGrid &grid) { return out << grid.name; }

class TestGridRanges : public EditThenPrint, public ::testing::WithParamInterface<RangeGrid>
{
};

// The decoded pen's value of a setting of the dialog ("Speed", "Power",
// "Frequency", "Wave").
double penValue(const PrintFileDecoder::Pen &pen, const QString &setting)
{
    if (setting == QLatin1String("Speed"))
        return pen.speed;
    if (setting == QLatin1String("Power"))
        return pen.power;
    if (setting == QLatin1String("Wave"))
        return pen.waveform;
    return pen.frequency;
}

// The cell (column, row) of a grid of `columns` by `rows` cells from
// `origin` (inches) whose box, widened by `slack`, holds `at`; (-1, -1)
// when none does. A point of the gap goes to the cell half a gap away.
std::pair<int, int> cellAt(const QPointF &at, const QPointF &origin, int columns, int rows, double slack)
{
    const int column = int(std::floor((at.x() - origin.x() + kGap / 2) / (kCell + kGap)));
    const int row = int(std::floor((at.y() - origin.y() + kGap / 2) / (kCell + kGap)));
    const QRectF cell = QRectF(origin.x() + column * (kCell + kGap), origin.y() + row * (kCell + kGap), kCell, kCell)
                            .adjusted(-slack, -slack, slack, slack);
    if (column < 0 || column >= columns || row < 0 || row >= rows || !cell.contains(at))
        return {-1, -1};
    return {column, row};
}

// Each dot of the raster rows with ink, at its middle (inches, at its
// row's resolution), with its share of full power.
void forEachDot(const std::vector<PrintFileDecoder::RasterRow> &rows,
                const std::function<void(const PrintFileDecoder::RasterRow &, const QPointF &, double)> &dot)
{
    for (const PrintFileDecoder::RasterRow &r : rows) {
        const double dpi = r.resolution;
        for (int byte = 0; byte < r.bits.size(); ++byte) {
            const auto bits = static_cast<unsigned char>(r.bits[byte]);
            for (int bit = 0; bit < (r.grey ? 1 : 8); ++bit) {
                if (r.grey ? bits == 0 : !(bits & (0x80 >> bit)))
                    continue;
                dot(r, QPointF((r.x + (r.grey ? byte : byte * 8 + bit) + 0.5) / dpi, (r.y + 0.5) / dpi), r.grey ? bits / 255.0 : 1.0);
            }
        }
    }
}

// The scene's machine made one of that type with that one source (the
// bench laser as it is for its own CO2 source), the job list showing the
// test's folder, and the test-grid dialog opened.
void openOn(EditAndPrint &m, std::optional<MachineBench> &bench, Machine::MachineType type, const char *laser, const char *source,
            bool lpd, QQuickItem *&dialog)
{
    if (type != Machine::SORVEK_VANTA_24 || QLatin1String(laser) != QLatin1String("CO2"))
        bench.emplace(m, type, LaserPairList{{QLatin1String(laser), QLatin1String(source)}}, lpd);
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), sceneFolder(), true);
    dialog = openTheTestGridDialog();
    ASSERT_TRUE(dialog);
}

} // namespace

// The grid designed with its ranges (rising, falling or one value), sizes
// from one cell to the widest the dialog takes, and its name, saved and
// printed: the job is stored under the name shown, and the machine gets
// every cell in its place and size, cut round as many times as its cycles,
// with the values of its column and row and the constants shown.
TEST_P(TestGridRanges, EachCellIsCutWithTheValuesOfItsColumnAndRow)
{
    const RangeGrid &c = GetParam();
    EditAndPrint m;
    std::optional<MachineBench> bench;
    QQuickItem *dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openOn(m, bench, c.type, c.laser, c.source, c.lpd, dialog));
    const QString across = QLatin1String(c.across), down = QLatin1String(c.down);
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "folderBox", QStringLiteral("Edits")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "processBox", QStringLiteral("Vector")));
    if (c.topLeft)
        ASSERT_NO_FATAL_FAILURE(choose(dialog, "positionBox", QStringLiteral("Top-Left")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "xBox", across));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "yBox", down));
    const std::vector<std::pair<const char *, QString>> typed{
        {"columnsField", QString::number(c.columns)}, {"rowsField", QString::number(c.rows)},
        {"xMin", QLatin1String(c.xFrom)},             {"xMax", QLatin1String(c.xTo)},
        {"yMin", QLatin1String(c.yFrom)},             {"yMax", QLatin1String(c.yTo)},
        {"cyclesField", QString::number(c.cycles)}};
    ASSERT_NO_FATAL_FAILURE(typeAll(dialog, typed));
    const QString jobName = QString::fromUtf8(c.jobName);
    if (!jobName.isEmpty())
        ASSERT_NO_FATAL_FAILURE(pasteValue(dialog, "nameField", jobName));
    m.name = jobName.isEmpty() ? QStringLiteral("Generated X: %1 (%2-%3) / Y: %4 (%5-%6)")
                                     .arg(across, QLatin1String(c.xFrom), QLatin1String(c.xTo), down, QLatin1String(c.yFrom),
                                          QLatin1String(c.yTo))
                               : jobName;
    // The preview shows every cell.
    const int cells = c.columns * c.rows;
    ASSERT_EVENTUALLY(dialog->property("previewSvg").toString().count(QLatin1String("<path ")) == cells, 10000)
        << "the preview shows " << dialog->property("previewSvg").toString().count(QLatin1String("<path ")) << " cells of "
        << cells;
    // The settings held constant, as their rows show them (the legacy
    // family sends its frequencies in hertz).
    std::map<QString, double> constants;
    const std::map<QString, const char *> rowOf{{"Speed", "remaining_0"}, {"Power", "remaining_1"}, {"Frequency", "remaining_2"}};
    for (const auto &[setting, rowName] : rowOf) {
        QQuickItem *row = named(rowName, dialog);
        if (setting == across || setting == down || !row || !row->isVisible()
            || (setting == QLatin1String("Frequency") && SettingsEngine::generatorType(c.type) == 3))
            continue;
        QQuickItem *field = textFieldIn(row);
        ASSERT_TRUE(field) << rowName;
        constants[setting] = field->property("text").toString().toDouble();
    }
    ASSERT_TRUE(!constants.empty() || SettingsEngine::generatorType(c.type) == 3) << "no setting held constant is shown";
    // The field the grid is centred on: the table, or the one chosen on a K5.
    const QSizeF table = dialog->property("chosenFieldSize").toSizeF();
    ASSERT_FALSE(table.isEmpty());
    PrintFileDecoder::Decoded decoded;
    ASSERT_NO_FATAL_FAILURE(saveAndPrint(m, decoded));
    EXPECT_GT(storedJob(m.name), 0) << "no job named " << m.name.toStdString();

    // Cells of a quarter inch, a twentieth apart, centred on the field (or
    // one spacing in from its top left).
    const QPointF origin = c.topLeft ? QPointF(kGap, kGap)
                                     : QPointF((table.width() - (c.columns * kCell + (c.columns - 1) * kGap)) / 2,
                                               (table.height() - (c.rows * kCell + (c.rows - 1) * kGap)) / 2);
    // The times each cell's outline is cut round (a machine's passes of a
    // cell may follow one another in one stroke).
    std::map<std::pair<int, int>, double> laps;
    for (size_t i = 0; i < decoded.strokes.size(); ++i) {
        const QPolygonF &stroke = decoded.strokes[i];
        const QRectF box = stroke.boundingRect();
        if (box.width() < 0.1 && box.height() < 0.1)
            continue; // a dot without power where the file ends, no cell
        const int column = int(std::floor((box.center().x() - origin.x()) / (kCell + kGap)));
        const int row = int(std::floor((box.center().y() - origin.y()) / (kCell + kGap)));
        const QRectF cell(origin.x() + column * (kCell + kGap), origin.y() + row * (kCell + kGap), kCell, kCell);
        ASSERT_TRUE(column >= 0 && column < c.columns && row >= 0 && row < c.rows
                    && std::abs(box.left() - cell.left()) < 0.02 && std::abs(box.right() - cell.right()) < 0.02
                    && std::abs(box.top() - cell.top()) < 0.02 && std::abs(box.bottom() - cell.bottom()) < 0.02)
            << "a stroke of no cell, at " << box.x() << ", " << box.y() << " (" << box.width() << " x " << box.height()
            << " inches)";
        double length = 0;
        for (int k = 1; k < stroke.size(); ++k)
            length += QLineF(stroke[k - 1], stroke[k]).length();
        laps[{column, row}] += length / (4 * kCell);
        const double x = along(QString::fromLatin1(c.xFrom).toDouble(), QString::fromLatin1(c.xTo).toDouble(), column, c.columns);
        const double y = along(QString::fromLatin1(c.yFrom).toDouble(), QString::fromLatin1(c.yTo).toDouble(), row, c.rows);
        const double gotX = penValue(decoded.pens[i], across), gotY = penValue(decoded.pens[i], down);
        EXPECT_TRUE(std::abs(gotX - x) < 0.01 && std::abs(gotY - y) < 0.01)
            << "cell " << column << "-" << row << " cut with " << c.across << " " << gotX << " and " << c.down << " " << gotY
            << "; asked " << x << " and " << y;
        for (const auto &[setting, value] : constants)
            EXPECT_NEAR(penValue(decoded.pens[i], setting), value, 0.01)
                << "cell " << column << "-" << row << " cut with another " << setting.toStdString();
    }
    EXPECT_EQ(int(laps.size()), cells) << "cells not cut";
    for (const auto &[cell, times] : laps)
        EXPECT_NEAR(times, c.cycles, 0.05) << "cell " << cell.first << "-" << cell.second << " cut round " << times << " times";
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, TestGridRanges,
    ::testing::Values(
        RangeGrid{"FallingBothWays", Machine::SORVEK_VANTA_24, "CO2", false, "Speed", "90", "10", 3, "Power", "60", "20", 2,
                  "Falling grid"},
        RangeGrid{"OneValueAcross", Machine::SORVEK_VANTA_24, "CO2", false, "Speed", "40", "40", 3, "Power", "20", "80", 3,
                  "Even speeds"},
        RangeGrid{"OneCell", Machine::SORVEK_VANTA_24, "CO2", false, "Speed", "10", "90", 1, "Power", "20", "60", 1, ""},
        RangeGrid{"WidestRow", Machine::SORVEK_VANTA_24, "CO2", false, "Speed", "4", "100", 25, "Power", "50", "50", 1,
                  "Widest"},
        RangeGrid{"TallestColumn", Machine::SORVEK_VANTA_24, "CO2", false, "Power", "4", "100", 1, "Speed", "100", "4", 25,
                  "Tallest"},
        RangeGrid{"Largest", Machine::SORVEK_VANTA_24, "CO2", false, "Speed", "4", "100", 25, "Power", "100", "4", 25,
                  "Largest"},
        RangeGrid{"SmallestDecimals", Machine::SORVEK_VANTA_24, "CO2", false, "Speed", "0.01", "100", 5, "Power", "0", "0.5", 2,
                  "Smallest"},
        RangeGrid{"UnicodeName", Machine::SORVEK_VANTA_24, "CO2", false, "Speed", "10", "90", 3, "Power", "20", "60", 2,
                  "\xd0\xa1\xd0\xb5\xd1\x82\xd0\xba\xd0\xb0 \xe6\xb8\xac\xe8\xa9\xa6 \xf0\x9f\x94\xa5 \"\xc3\xa9\" <&>"},
        RangeGrid{"FiberFrequencies", Machine::SORVEK_VANTA_24, "Fiber", false, "Frequency", "100", "10", 4, "Power", "20", "60",
                  2, "Fiber frequencies"},
        RangeGrid{"SorvekFalling", Machine::SORVEK_32_R7, "CO2", true, "Speed", "90", "10", 3, "Power", "100", "0", 3,
                  "Sorvek falling"},
        RangeGrid{"LegacyFalling", Machine::TIKO_24, "CO2", true, "Power", "90", "10", 3, "Speed", "60", "20", 2,
                  "Legacy falling"},
        RangeGrid{"K5Falling", Machine::GALVO_24, "Fiber", false, "Speed", "90", "10", 3, "Power", "60", "20", 2,
                  "K5 falling"},
        RangeGrid{"TopLeft", Machine::SORVEK_VANTA_24, "CO2", false, "Speed", "10", "90", 3, "Power", "20", "60", 2, "At the top left",
                  true},
        RangeGrid{"SorvekTopLeft", Machine::SORVEK_32_R7, "CO2", true, "Speed", "10", "90", 3, "Power", "20", "60", 2,
                  "Sorvek at the top left", true},
        RangeGrid{"K5TopLeft", Machine::GALVO_24, "Fiber", false, "Speed", "10", "90", 3, "Power", "20", "60", 2,
                  "K5 at the top left", true},
        RangeGrid{"Waveforms", Machine::SORVEK_VANTA_24, "Fiber", false, "Wave", "0", "15", 4, "Power", "20", "60", 2,
                  "Waveforms", false, "30*JPT"},
        RangeGrid{"K5Waveforms", Machine::GALVO_24, "Fiber", false, "Power", "20", "60", 2, "Wave", "15", "3", 5,
                  "K5 waveforms", false, "30*JPT"},
        RangeGrid{"NewestCycles", Machine::SORVEK_VANTA_24, "CO2", false, "Speed", "10", "90", 3, "Power", "20", "60", 2,
                  "Three cycles", false, "30", 3},
        RangeGrid{"SorvekCycles", Machine::SORVEK_32_R7, "CO2", true, "Speed", "10", "90", 3, "Power", "20", "60", 2,
                  "Sorvek cycles", false, "30", 3},
        RangeGrid{"LegacyCycles", Machine::TIKO_24, "CO2", true, "Speed", "10", "90", 3, "Power", "20", "60", 2,
                  "Legacy cycles", false, "30", 2},
        RangeGrid{"K5Cycles", Machine::GALVO_24, "Fiber", false, "Speed", "10", "90", 3, "Power", "20", "60", 2, "K5 cycles",
                  false, "30", 4}),
    [](const ::testing::TestParamInfo<RangeGrid> &info) { return std::string(info.param.name); });

namespace {

// A hatch grid on the galvo: the pattern's setting laid across and the one
// down, as typed ("Spacing" in inches, "Angle" in degrees, "Passes").
struct HatchGrid {
    const char *name;
    const char *hatchType; // as the Hatch Type drop-down shows it
    const char *across, *xFrom, *xTo;
    int columns;
    const char *down, *yFrom, *yTo;
    int rows;
    Machine::MachineType type = Machine::SORVEK_GALVO_K700; // the galvo counts from its field's middle
};

std::ostream &operator<<(std::ostream &out, const HatchGrid &grid) { return out << grid.name; }

class TestGridHatches : public EditThenPrint, public ::testing::WithParamInterface<HatchGrid>
{
};

// A cell's pattern: spacing (inches), angle (degrees) and passes.
struct CellPattern {
    double spacing = 0, angle = 0;
    int passes = 1;
};

// The index of the axis entry of that text the dialog offers, or -1.
int indexOfEntry(QQuickItem *dialog, const char *text)
{
    const QVariantList entries = dialog->property("xEntries").value<QJSValue>().toVariant().toList();
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].toMap().value(QStringLiteral("text")).toString() == QLatin1String(text))
            return i;
    return -1;
}

// The text of a value row or field of the dialog, read as a number.
double shownNumber(QQuickItem *dialog, const char *name)
{
    QQuickItem *field = textFieldIn(named(name, dialog));
    EXPECT_TRUE(field) << name;
    return field ? field->property("text").toString().toDouble() : 0;
}

} // namespace

// A hatch grid whose spacing, angle or passes vary across and down, the
// others at the constants the dialog shows: the machine gets each cell's
// pattern (its header's spacing, angle and passes), and the cell is hatched
// inside itself with lines along its angle, its spacing apart, each pass
// covering it once.
TEST_P(TestGridHatches, EachCellIsHatchedWithItsPattern)
{
    const HatchGrid &c = GetParam();
    const GalvoBench galvo(c.type);
    EditAndPrint m;
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), sceneFolder(), true);
    QQuickItem *dialog = openTheTestGridDialog();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->property("unitMultiply").toDouble(), 1) << "lengths are meant to be shown in inches";
    m.name = QStringLiteral("Hatch grid %1").arg(QLatin1String(c.name));
    ASSERT_NO_FATAL_FAILURE(beginGrid(dialog, m.name, QStringLiteral("Hatch")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "hatchBox", QLatin1String(c.hatchType)));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "xBox", QLatin1String(c.across)));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "yBox", QLatin1String(c.down)));
    const std::vector<std::pair<const char *, QString>> typed{
        {"columnsField", QString::number(c.columns)}, {"rowsField", QString::number(c.rows)},
        {"xMin", QLatin1String(c.xFrom)},             {"xMax", QLatin1String(c.xTo)},
        {"yMin", QLatin1String(c.yFrom)},             {"yMax", QLatin1String(c.yTo)}};
    ASSERT_NO_FATAL_FAILURE(typeAll(dialog, typed));
    // The pattern of each cell: the constants as their rows show them, the
    // setting across and down as typed.
    CellPattern constant;
    const std::map<QString, const char *> rows{{"Spacing", "remaining_8"}, {"Angle", "remaining_9"}, {"Passes", "remaining_10"}};
    for (const auto &[setting, row] : rows) {
        if (setting == QLatin1String(c.across) || setting == QLatin1String(c.down))
            continue;
        const double shown = shownNumber(dialog, row);
        if (setting == QLatin1String("Spacing"))
            constant.spacing = shown;
        else if (setting == QLatin1String("Angle"))
            constant.angle = shown;
        else
            constant.passes = int(shown);
    }
    const auto patternOf = [&](int column, int row) {
        CellPattern p = constant;
        const auto set = [&p](const QString &setting, double v) {
            if (setting == QLatin1String("Spacing"))
                p.spacing = v;
            else if (setting == QLatin1String("Angle"))
                p.angle = v;
            else
                p.passes = int(std::lround(v));
        };
        set(QLatin1String(c.across), along(QString::fromLatin1(c.xFrom).toDouble(), QString::fromLatin1(c.xTo).toDouble(), column,
                                           c.columns));
        set(QLatin1String(c.down),
            along(QString::fromLatin1(c.yFrom).toDouble(), QString::fromLatin1(c.yTo).toDouble(), row, c.rows));
        return p;
    };
    const QSizeF field = dialog->property("chosenFieldSize").toSizeF();
    PrintFileDecoder::Decoded decoded;
    ASSERT_NO_FATAL_FAILURE(saveAndPrint(m, decoded));

    // Each pattern's header as the machine reads it (its kind passed over),
    // one per cell.
    const std::multiset<std::string> headers = PrintFileDecoder::patternHeaders(decoded, {"HS", "HA", "HP"}, {"HT"});
    std::multiset<std::string> wanted;
    for (int column = 0; column < c.columns; ++column)
        for (int row = 0; row < c.rows; ++row) {
            const CellPattern p = patternOf(column, row);
            wanted.insert(QStringLiteral("pattern HS%1 HA%2 HP%3")
                              .arg(QString::number(p.spacing, 'g', 6), QString::number(p.angle, 'g', 6))
                              .arg(p.passes)
                              .toStdString());
        }
    EXPECT_EQ(headers, wanted) << "the cells' patterns";

    // The lines of each cell, centred on the field (the galvo's middle is
    // its origin).
    const bool fromTheMiddle = c.type == Machine::SORVEK_GALVO_K700;
    const QPointF origin((fromTheMiddle ? 0 : field.width()) / 2 - (c.columns * kCell + (c.columns - 1) * kGap) / 2,
                         (fromTheMiddle ? 0 : field.height()) / 2 - (c.rows * kCell + (c.rows - 1) * kGap) / 2);
    std::map<std::pair<int, int>, std::vector<QLineF>> lines;
    int stray = 0;
    for (const QPolygonF &stroke : decoded.strokes)
        for (int i = 1; i < stroke.size(); ++i) {
            const QLineF line(stroke[i - 1], stroke[i]);
            // The cell whose box, widened by half the gap, holds its middle.
            const int column = int(std::floor((line.center().x() - origin.x() + kGap / 2) / (kCell + kGap)));
            const int row = int(std::floor((line.center().y() - origin.y() + kGap / 2) / (kCell + kGap)));
            const QRectF cell = QRectF(origin.x() + column * (kCell + kGap), origin.y() + row * (kCell + kGap), kCell, kCell)
                                    .adjusted(-0.01, -0.01, 0.01, 0.01);
            if (column < 0 || column >= c.columns || row < 0 || row >= c.rows || !cell.contains(line.p1())
                || !cell.contains(line.p2())) {
                if (stray++ == 0)
                    ADD_FAILURE() << "a line from " << line.x1() << ", " << line.y1() << " to " << line.x2() << ", " << line.y2()
                                  << " (cell " << column << "-" << row << ")";
            }
            else
                lines[{column, row}].push_back(line);
        }
    EXPECT_EQ(stray, 0) << "lines outside every cell";
    EXPECT_EQ(int(lines.size()), c.columns * c.rows) << "cells not hatched";
    for (const auto &[cell, cellLines] : lines) {
        const CellPattern p = patternOf(cell.first, cell.second);
        SCOPED_TRACE(QStringLiteral("cell %1-%2: spacing %3, angle %4, passes %5")
                         .arg(cell.first)
                         .arg(cell.second)
                         .arg(p.spacing)
                         .arg(p.angle)
                         .arg(p.passes)
                         .toStdString());
        const double a = p.angle * M_PI / 180;
        const QPointF along(std::cos(a), -std::sin(a)), across(std::sin(a), std::cos(a));
        int offAngle = 0;
        double length = 0;
        std::vector<double> offsets;
        for (const QLineF &l : cellLines) {
            length += l.length();
            if (l.length() > 2 * p.spacing) {
                offAngle += std::abs(QPointF::dotProduct(l.p2() - l.p1(), across)) > l.length() * std::sin(M_PI / 180);
                offsets.push_back(QPointF::dotProduct(l.center(), across));
            }
        }
        EXPECT_EQ(offAngle, 0) << "lines off the cell's angle, of " << cellLines.size();
        const double cover = length * p.spacing / (kCell * kCell) / p.passes;
        EXPECT_GT(cover, 0.9) << "the cell is not hatched whole by each pass";
        EXPECT_LT(cover, 1.1) << "the cell is hatched more often than its passes";
        // The distinct lines and the gaps between them.
        double median = 0;
        ASSERT_GT(hatchLineGaps(offsets, p.spacing, median).size(), 3u) << "too few lines";
        EXPECT_NEAR(median, p.spacing, p.spacing * 0.05) << "lines at another spacing";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, TestGridHatches,
    ::testing::Values(HatchGrid{"SpacingsByAngles", "Sweep", "Spacing", "0.004", "0.012", 3, "Angle", "0", "90", 2},
                      HatchGrid{"AnglesFallingByPasses", "S-Sweep", "Angle", "90", "-45", 4, "Passes", "1", "3", 3},
                      HatchGrid{"PassesBySpacings", "Uni-Directional", "Passes", "3", "1", 2, "Spacing", "0.01", "0.005", 2},
                      HatchGrid{"K5SpacingsByAngles", "Sweep", "Spacing", "0.004", "0.012", 3, "Angle", "0", "90", 2, Machine::GALVO_24},
                      HatchGrid{"K5PassesByAngles", "S-Sweep", "Passes", "1", "3", 3, "Angle", "45", "-45", 2, Machine::GALVO_24}),
    [](const ::testing::TestParamInfo<HatchGrid> &info) { return std::string(info.param.name); });

namespace {

// An engrave grid: the machine, the setting laid across and the one down,
// as typed.
struct EngraveGrid {
    const char *name;
    Machine::MachineType type;
    bool lpd;
    const char *across, *xFrom, *xTo;
    int columns;
    const char *down, *yFrom, *yTo;
    int rows;
    const char *laser = "CO2"; // the machine's one source
    const char *source = "30"; // its power (and kind) as the machine list holds it
};

std::ostream &operator<<(std::ostream &out, const EngraveGrid &grid) { return out << grid.name; }

class TestGridEngraves : public EditThenPrint, public ::testing::WithParamInterface<EngraveGrid>
{
};

} // namespace

// An engrave grid of speeds, powers or resolutions: every dot the machine
// gets lies in a cell, each cell is engraved whole, and every raster row of
// a cell is sent with the values (and at the resolution) of its column and
// row.
TEST_P(TestGridEngraves, EachCellIsEngravedWholeWithItsValues)
{
    const EngraveGrid &c = GetParam();
    EditAndPrint m;
    std::optional<MachineBench> bench;
    QQuickItem *dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openOn(m, bench, c.type, c.laser, c.source, c.lpd, dialog));
    m.name = QStringLiteral("Engrave grid %1").arg(QLatin1String(c.name));
    ASSERT_NO_FATAL_FAILURE(beginGrid(dialog, m.name, QStringLiteral("Engrave")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "xBox", QLatin1String(c.across)));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "yBox", QLatin1String(c.down)));
    const std::vector<std::pair<const char *, QString>> typed{
        {"columnsField", QString::number(c.columns)}, {"rowsField", QString::number(c.rows)},
        {"xMin", QLatin1String(c.xFrom)},             {"xMax", QLatin1String(c.xTo)},
        {"yMin", QLatin1String(c.yFrom)},             {"yMax", QLatin1String(c.yTo)}};
    ASSERT_NO_FATAL_FAILURE(typeAll(dialog, typed));
    const QSizeF table = dialog->property("chosenFieldSize").toSizeF();
    PrintFileDecoder::Decoded decoded;
    ASSERT_NO_FATAL_FAILURE(saveAndPrint(m, decoded));
    const QPointF origin((table.width() - (c.columns * kCell + (c.columns - 1) * kGap)) / 2,
                         (table.height() - (c.rows * kCell + (c.rows - 1) * kGap)) / 2);
    // A cell's dots, counted in those of the cell whole at its rows' resolution.
    std::map<std::pair<int, int>, double> dots;
    qint64 stray = 0;
    int offValues = 0;
    // The cells each row engraves, with the row's resolution.
    std::map<const PrintFileDecoder::RasterRow *, std::set<std::pair<int, int>>> cellsOfRow;
    forEachDot(decoded.rows, [&](const PrintFileDecoder::RasterRow &r, const QPointF &at, double) {
        const double dpi = r.resolution;
        const auto cell = cellAt(at, origin, c.columns, c.rows, 2 / dpi);
        if (cell.first < 0) {
            if (stray++ == 0)
                ADD_FAILURE() << "a dot at " << at.x() << ", " << at.y() << " inches";
            return;
        }
        dots[cell] += 1 / (kCell * kCell * dpi * dpi);
        cellsOfRow[&r].insert(cell);
    });
    for (const auto &[r, cells] : cellsOfRow)
        for (const auto &[column, row] : cells) {
            const double x = along(QString::fromLatin1(c.xFrom).toDouble(), QString::fromLatin1(c.xTo).toDouble(), column, c.columns);
            const double y = along(QString::fromLatin1(c.yFrom).toDouble(), QString::fromLatin1(c.yTo).toDouble(), row, c.rows);
            const auto valueOf = [&, r = r](const char *setting) {
                return QLatin1String(setting) == QLatin1String("Resolution") ? double(r->resolution)
                                                                             : penValue(r->pen, QLatin1String(setting));
            };
            const double gotX = valueOf(c.across), gotY = valueOf(c.down);
            if (!(std::abs(gotX - x) < 0.01 && std::abs(gotY - y) < 0.01) && offValues++ < 5)
                ADD_FAILURE() << "a row of cell " << column << "-" << row << " engraved with " << c.across << " " << gotX << " and "
                              << c.down << " " << gotY << "; asked " << x << " and " << y;
        }
    EXPECT_EQ(stray, 0) << "dots outside every cell";
    EXPECT_EQ(offValues, 0) << "rows engraved with other values than their cell's";
    EXPECT_EQ(int(dots.size()), c.columns * c.rows) << "cells not engraved";
    for (const auto &[cell, share] : dots)
        EXPECT_NEAR(share, 1.0, 0.05) << "cell " << cell.first << "-" << cell.second << " engraved in part";
}

INSTANTIATE_TEST_SUITE_P(
    Engraves, TestGridEngraves,
    ::testing::Values(EngraveGrid{"Newest", Machine::SORVEK_VANTA_24, false, "Speed", "90", "10", 3, "Power", "20", "60", 2},
                      EngraveGrid{"Sorvek", Machine::SORVEK_32_R7, true, "Power", "10", "90", 3, "Speed", "60", "20", 2},
                      EngraveGrid{"Legacy", Machine::TIKO_24, true, "Speed", "10", "90", 3, "Power", "20", "60", 2},
                      EngraveGrid{"NewestResolutions", Machine::SORVEK_VANTA_24, false, "Resolution", "100", "500", 3, "Power", "20",
                                  "60", 2},
                      EngraveGrid{"NewestResolutionsFalling", Machine::SORVEK_VANTA_24, false, "Speed", "20", "60", 2, "Resolution",
                                  "1000", "250", 4},
                      EngraveGrid{"FiberFrequencies", Machine::SORVEK_VANTA_24, false, "Frequency", "1.5", "99.99", 3, "Speed",
                                  "0.01", "100", 2, "Fiber"},
                      EngraveGrid{"QuorviFiberFrequencies", Machine::QUORVI_24, true, "Frequency", "10", "90", 3, "Power", "0", "100",
                                  2, "Fiber"},
                      EngraveGrid{"FiberWaveforms", Machine::SORVEK_VANTA_24, false, "Wave", "15", "0", 4, "Frequency", "20", "60", 2,
                                  "Fiber", "30*JPT"}),
    [](const ::testing::TestParamInfo<EngraveGrid> &info) { return std::string(info.param.name); });

// An engrave grid of the dithering kinds across and a gray ramp down (the
// Columns taken from the kinds): each of the six kinds' column is engraved
// in its own cells, each cell the lighter the lighter its gray (for the
// kinds that spread a gray over their dots, as dark as its gray), and
// nothing outside them.
TEST_F(EditThenPrint, AGridOfDitheringKindsEngravesEachGrayOfEachKind)
{
    EditAndPrint m;
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), sceneFolder(), true);
    QQuickItem *dialog = openTheTestGridDialog();
    ASSERT_TRUE(dialog);
    m.name = QStringLiteral("Dithering grid");
    ASSERT_NO_FATAL_FAILURE(beginGrid(dialog, m.name, QStringLiteral("Engrave")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "xBox", QStringLiteral("Dithering")));
    ASSERT_TRUE(dialog->property("yGray").toBool());
    EXPECT_FALSE(named("columnsField", dialog)->isEnabled()) << "Columns can be typed into for a gray ramp";
    constexpr int columns = 6, rows = 4;
    ASSERT_NO_FATAL_FAILURE(typeValue(dialog, "rowsField", QString::number(rows)));
    ASSERT_EVENTUALLY(dialog->property("previewSvg").toString().count(QLatin1String("<path ")) == columns * rows, 10000)
        << "the preview shows " << dialog->property("previewSvg").toString().count(QLatin1String("<path ")) << " cells";
    const QSizeF table = dialog->property("chosenFieldSize").toSizeF();
    PrintFileDecoder::Decoded decoded;
    ASSERT_NO_FATAL_FAILURE(saveAndPrint(m, decoded));
    ASSERT_GT(decoded.resolution, 0);
    const double dpi = decoded.resolution;
    const QPointF origin((table.width() - (columns * kCell + (columns - 1) * kGap)) / 2,
                         (table.height() - (rows * kCell + (rows - 1) * kGap)) / 2);
    std::map<std::pair<int, int>, double> ink;
    qint64 stray = 0;
    forEachDot(decoded.rows, [&](const PrintFileDecoder::RasterRow &, const QPointF &at, double share) {
        const auto cell = cellAt(at, origin, columns, rows, 2 / dpi);
        if (cell.first < 0) {
            if (stray++ == 0)
                ADD_FAILURE() << "a dot at " << at.x() << ", " << at.y() << " inches";
            return;
        }
        ink[cell] += share;
    });
    EXPECT_EQ(stray, 0) << "dots outside every cell";
    const double whole = kCell * kCell * dpi * dpi;
    // The kinds in their order across: standard, Floyd-Steinberg, Jarvis,
    // Stucki, Bayer, brighten; the gray of row r is (r + 1) / (rows + 1).
    for (int column = 0; column < columns; ++column) {
        double above = 2;
        for (int row = 0; row < rows; ++row) {
            const double density = ink[std::make_pair(column, row)] / whole, gray = (row + 1.0) / (rows + 1);
            EXPECT_LE(density, above + 0.02) << "cell " << column << "-" << row << " darker than the one above it";
            above = density;
            if (column >= 1 && column <= 4)
                EXPECT_NEAR(density, 1 - gray, 0.08) << "cell " << column << "-" << row << " of gray " << gray;
        }
        EXPECT_GT(ink[std::make_pair(column, 0)], 0) << "column " << column << " not engraved";
    }
}

// A vector grid designed in millimetres, the operator's unit: cells of 8 mm
// 3 mm apart, thicknesses of 0 to 10 mm across (auto focus on the
// thickness) and powers down. The machine gets the cells at the size and
// place typed, each focused on its column's thickness with its row's power.
TEST_F(EditThenPrint, AGridTypedInMillimetresIsCutAtTheLengthsTyped)
{
    EditAndPrint m;
    const OperatorUnit unit(2);
    ASSERT_NEAR(unit.multiply(), 25.4, 1e-9);
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), sceneFolder(), true);
    QQuickItem *dialog = openTheTestGridDialog();
    ASSERT_TRUE(dialog);
    m.name = QStringLiteral("Grid in millimetres");
    ASSERT_NO_FATAL_FAILURE(beginGrid(dialog, m.name, QStringLiteral("Vector")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "autoFocusDropdown", QStringLiteral("Thickness")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "xBox", QStringLiteral("Thickness")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "yBox", QStringLiteral("Power")));
    constexpr int columns = 3, rows = 2;
    const std::vector<std::pair<const char *, QString>> typed{
        {"sizeField", "8"}, {"spacingField", "3"}, {"columnsField", "3"}, {"rowsField", "2"},
        {"xMin", "0"},      {"xMax", "10"},        {"yMin", "20"},        {"yMax", "60"}};
    ASSERT_NO_FATAL_FAILURE(typeAll(dialog, typed));
    const QSizeF table = dialog->property("chosenFieldSize").toSizeF();
    PrintFileDecoder::Decoded decoded;
    ASSERT_NO_FATAL_FAILURE(saveAndPrint(m, decoded));
    const double size = 8 / 25.4, gap = 3 / 25.4;
    const QPointF origin((table.width() - (columns * size + (columns - 1) * gap)) / 2,
                         (table.height() - (rows * size + (rows - 1) * gap)) / 2);
    std::map<std::pair<int, int>, int> cut;
    for (size_t i = 0; i < decoded.strokes.size(); ++i) {
        const QRectF box = decoded.strokes[i].boundingRect();
        if (box.width() < 0.1 && box.height() < 0.1)
            continue; // a dot without power where the file ends, no cell
        const int column = int(std::floor((box.center().x() - origin.x()) / (size + gap)));
        const int row = int(std::floor((box.center().y() - origin.y()) / (size + gap)));
        const QRectF cell(origin.x() + column * (size + gap), origin.y() + row * (size + gap), size, size);
        ASSERT_TRUE(column >= 0 && column < columns && row >= 0 && row < rows
                    && std::abs(box.left() - cell.left()) < 0.02 && std::abs(box.right() - cell.right()) < 0.02
                    && std::abs(box.top() - cell.top()) < 0.02 && std::abs(box.bottom() - cell.bottom()) < 0.02)
            << "a stroke of no cell, at " << box.x() << ", " << box.y() << " (" << box.width() << " x " << box.height()
            << " inches)";
        ++cut[{column, row}];
        const double focus = 5.0 * column / 25.4 * 1000; // thousandths of an inch
        EXPECT_TRUE(std::abs(decoded.pens[i].focus - focus) <= 1 && decoded.pens[i].power == 20 + 40 * row)
            << "cell " << column << "-" << row << " focused on " << decoded.pens[i].focus << " with power "
            << decoded.pens[i].power << "; asked " << focus << " and " << 20 + 40 * row;
    }
    EXPECT_EQ(int(cut.size()), columns * rows) << "cells not cut";
}


// A grid larger than the machine's table (25 columns of inch cells on a
// table 24 inches wide): the dialog tells the operator, while the values
// are typed, that it does not fit (its cells past the table's edge would be
// cut off the job, a grid of fewer cells than asked for), in the words the
// generation itself uses, and holds Save; clicked all the same, nothing is
// made and the dialog stays. Fewer columns, and Save is offered again.
TEST_F(EditThenPrint, AGridLargerThanTheTableIsToldWhileTypedAndNotStored)
{
    EditAndPrint m;
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), sceneFolder(), true);
    QQuickItem *dialog = openTheTestGridDialog();
    ASSERT_TRUE(dialog);
    const QSizeF table = dialog->property("chosenFieldSize").toSizeF();
    ASSERT_LT(table.width(), 25 + 24 * 0.05);
    const QString name = QStringLiteral("Grid past the table");
    ASSERT_NO_FATAL_FAILURE(beginGrid(dialog, name, QStringLiteral("Vector")));
    ASSERT_NO_FATAL_FAILURE(typeAll(dialog, {{"sizeField", "1"}, {"columnsField", "25"}, {"rowsField", "2"}}));
    QQuickItem *save = named("saveButton", named("primaryArea", qobject_cast<QQuickItem *>(frame())));
    QQuickItem *told = named("refusalLabel", dialog);
    ASSERT_TRUE(save && save->isVisible() && told);
    ASSERT_EVENTUALLY(told->isVisible(), 5000) << "the operator is not told the grid does not fit";
    const QString expected = QStringLiteral("The grid is 26.2 x 2.05 inches; the machine's table is %1 x %2 inches.")
                                 .arg(QString::number(table.width(), 'g', 6), QString::number(table.height(), 'g', 6));
    EXPECT_EQ(told->property("text").toString(), expected);
    EXPECT_FALSE(save->isEnabled()) << "Save offered on a grid past the table";
    QSignalSpy made(&SettingsGenerator::inst(), &SettingsGenerator::settingsGenerationSucceeded);
    QSignalSpy failed(&SettingsGenerator::inst(), &SettingsGenerator::settingsGenerationFailed);
    click(save);
    QMetaObject::invokeMethod(frame(), "saveCurrentProcess");
    QCoreApplication::processEvents();
    EXPECT_EQ(primaryDialog(), dialog) << "the dialog closed on a grid past the table";
    EXPECT_TRUE(made.isEmpty() && failed.isEmpty()) << "a grid past the table was handed on";
    EXPECT_EQ(storedJob(name), 0) << "a job of the grid is stored";

    ASSERT_NO_FATAL_FAILURE(typeAll(dialog, {{"columnsField", "20"}}));
    ASSERT_EVENTUALLY(areaButton("saveButton") == save, 5000) << told->property("text").toString().toStdString();
    EXPECT_FALSE(told->isVisible());
}

// Thicknesses laid across while auto focus is off, or on with the plunger:
// their fields take no values and Save is not offered, since no such grid
// is made (the machine focuses on no thickness of its own then, and the
// grid is refused once the dialog has closed); with auto focus on the
// thickness, the fields take values and Save is offered.
TEST_F(EditThenPrint, AGridOfThicknessesWantsAutoFocusOnTheThickness)
{
    QQuickItem *dialog = openTheTestGridDialog();
    ASSERT_TRUE(dialog);
    ASSERT_NO_FATAL_FAILURE(typeValue(dialog, "nameField", QStringLiteral("Thicknesses")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "processBox", QStringLiteral("Vector")));
    QQuickItem *save = areaButton("saveButton");
    ASSERT_TRUE(save);
    for (const char *axis : {"xBox", "yBox"}) {
        SCOPED_TRACE(axis);
        ASSERT_NO_FATAL_FAILURE(choose(dialog, "xBox", QStringLiteral("Speed")));
        ASSERT_NO_FATAL_FAILURE(choose(dialog, "yBox", QStringLiteral("Power")));
        ASSERT_NO_FATAL_FAILURE(choose(dialog, axis, QStringLiteral("Thickness")));
        const char *const fields[] = {axis == std::string("xBox") ? "xMin" : "yMin", axis == std::string("xBox") ? "xMax" : "yMax"};
        for (const char *focus : {"Off", "Plunger", "Thickness", "Off"}) {
            SCOPED_TRACE(focus);
            ASSERT_NO_FATAL_FAILURE(choose(dialog, "autoFocusDropdown", QLatin1String(focus)));
            const bool wanted = QLatin1String(focus) == QLatin1String("Thickness");
            for (const char *name : fields) {
                QQuickItem *field = textFieldIn(named(name, dialog));
                ASSERT_TRUE(field) << name;
                EXPECT_EQ(field->isEnabled(), wanted) << name;
            }
            EXPECT_EQ(save->isEnabled(), wanted) << "Save offered: " << save->isEnabled();
        }
        // What the operator sees: the thicknesses' fields greyed, Save too.
        inView(named(fields[0], dialog));
        EXPECT_TRUE(view()->grabWindow().save(testArtefactDir(QStringLiteral("test-grid")) +
                                              QStringLiteral("/thicknesses-without-auto-focus-%1.png").arg(QLatin1String(axis))));
    }
}

// The hatch grid the dialog offers on a galvo once Passes are laid across
// and Spacing down (their ranges as offered, ten columns and rows): the grid
// is made and stored with each cell's passes and spacing. Its cells ask for
// 1.7 million hatch lines in all, well within what a grid may ask for; it
// was refused as ten times the smallest spacing's lines by the most passes
// in every cell ("A hatch spacing of 0.0127 mm gives too many hatch lines").
TEST_F(EditThenPrint, TheOfferedGridOfPassesAndSpacingsIsMade)
{
    const GalvoBench galvo;
    EditAndPrint m;
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), sceneFolder(), true);
    QQuickItem *dialog = openTheTestGridDialog();
    ASSERT_TRUE(dialog);
    const QString name = QStringLiteral("Passes by spacings as offered");
    ASSERT_NO_FATAL_FAILURE(beginGrid(dialog, name, QStringLiteral("Hatch")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "xBox", QStringLiteral("Passes")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "yBox", QStringLiteral("Spacing")));
    std::vector<QString> offered;
    for (const char *field : {"xMin", "xMax", "yMin", "yMax", "columnsField", "rowsField"})
        offered.push_back(textFieldIn(named(field, dialog))->property("text").toString());
    ASSERT_EQ(QStringList(offered.begin(), offered.end()).join(QLatin1Char(' ')).toStdString(), "1 100 0.0005 0.002 10 10");
    QSignalSpy made(&SettingsGenerator::inst(), &SettingsGenerator::settingsGenerationSucceeded);
    QSignalSpy failed(&SettingsGenerator::inst(), &SettingsGenerator::settingsGenerationFailed);
    QQuickItem *save = areaButton("saveButton");
    ASSERT_TRUE(save && save->isEnabled());
    click(save);
    ASSERT_EVENTUALLY(!made.isEmpty() || !failed.isEmpty(), 60000) << "no word of the grid";
    ASSERT_TRUE(failed.isEmpty()) << "not made: " << failed.at(0).at(0).toString().toStdString();
    const int jobId = made.at(0).at(0).toInt();
    EXPECT_EQ(storedJob(name), jobId);
    // The cells' patterns as the job stores them (its settings row in the
    // file, read by sqlite3): the passes of each column by the spacing of
    // each row.
    QString processes = DbTest::sqlite(
        DBMain::inst().path(),
        QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID = (SELECT SettingsID FROM Jobs WHERE ID = %1)").arg(jobId));
    processes.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""));
    std::multiset<std::string> patterns, wanted;
    const QRegularExpression hatch(QStringLiteral("<hatch [^>]*passes=\"(\\d+)\"[^>]*spacing=\"([^\"]+)\""));
    for (auto it = hatch.globalMatch(processes); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        patterns.insert(QStringLiteral("%1 x %2").arg(match.captured(1), QString::number(match.captured(2).toDouble(), 'g', 4)).toStdString());
    }
    for (int column = 0; column < 10; ++column)
        for (int row = 0; row < 10; ++row)
            wanted.insert(QStringLiteral("%1 x %2")
                              .arg(int(1 + 11 * column))
                              .arg(QString::number(0.0005 + 0.0015 * row / 9, 'g', 4))
                              .toStdString());
    EXPECT_EQ(patterns, wanted) << "the cells' passes and spacings as stored";
}

// An outline hatch grid on the galvo, passes across and powers down (the
// outline has no spacing nor angle to vary): each cell's pattern carries its
// passes and power, and each cell's outline is cut once a pass, on its edge.
TEST_F(EditThenPrint, AnOutlineGridCutsEachCellsOutlineOnceAPass)
{
    const GalvoBench galvo; // counted from the field's middle
    EditAndPrint m;
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), sceneFolder(), true);
    QQuickItem *dialog = openTheTestGridDialog();
    ASSERT_TRUE(dialog);
    m.name = QStringLiteral("Outline grid");
    ASSERT_NO_FATAL_FAILURE(beginGrid(dialog, m.name, QStringLiteral("Hatch")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "hatchBox", QStringLiteral("Outline")));
    for (const char *gone : {"Spacing", "Angle"})
        EXPECT_LT(indexOfEntry(dialog, gone), 0) << gone << " offered for an outline";
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "xBox", QStringLiteral("Passes")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "yBox", QStringLiteral("Power")));
    constexpr int columns = 3, rows = 2;
    const std::vector<std::pair<const char *, QString>> typed{
        {"columnsField", "3"}, {"rowsField", "2"}, {"xMin", "1"}, {"xMax", "3"}, {"yMin", "20"}, {"yMax", "60"}};
    ASSERT_NO_FATAL_FAILURE(typeAll(dialog, typed));
    PrintFileDecoder::Decoded decoded;
    ASSERT_NO_FATAL_FAILURE(saveAndPrint(m, decoded));
    // Each pattern's passes and power, as its header gives them.
    const std::multiset<std::string> headers =
        PrintFileDecoder::patternHeaders(decoded, {"HP", "YP"}, {"HT", "HS", "HA", "ZS", "YW", "XR"});
    std::multiset<std::string> wanted;
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            wanted.insert("pattern HP" + std::to_string(1 + column) + " YP" + std::to_string(20 + 40 * row));
    EXPECT_EQ(headers, wanted) << "the cells' patterns";
    const QPointF origin(-(columns * kCell + (columns - 1) * kGap) / 2, -(rows * kCell + (rows - 1) * kGap) / 2);
    std::map<std::pair<int, int>, double> length;
    int inside = 0;
    for (const QPolygonF &stroke : decoded.strokes)
        for (int i = 1; i < stroke.size(); ++i) {
            const QLineF line(stroke[i - 1], stroke[i]);
            const int column = int(std::floor((line.center().x() - origin.x() + kGap / 2) / (kCell + kGap)));
            const int row = int(std::floor((line.center().y() - origin.y() + kGap / 2) / (kCell + kGap)));
            const QRectF cell(origin.x() + column * (kCell + kGap), origin.y() + row * (kCell + kGap), kCell, kCell);
            ASSERT_TRUE(column >= 0 && column < columns && row >= 0 && row < rows
                        && cell.adjusted(-0.01, -0.01, 0.01, 0.01).contains(line.p1())
                        && cell.adjusted(-0.01, -0.01, 0.01, 0.01).contains(line.p2()))
                << "a line from " << line.x1() << ", " << line.y1() << " to " << line.x2() << ", " << line.y2();
            inside += cell.adjusted(0.01, 0.01, -0.01, -0.01).contains(line.center());
            length[{column, row}] += line.length();
        }
    EXPECT_EQ(inside, 0) << "lines inside the cells, off their outlines";
    EXPECT_EQ(int(length.size()), columns * rows) << "cells not cut";
    for (const auto &[cell, cut] : length)
        EXPECT_NEAR(cut / (4 * kCell), 1 + cell.first, 0.05) << "cell " << cell.first << "-" << cell.second << "'s outline";
}

// A vector grid on a machine of the Sorvek family with its Vector Grid
// switch clicked off, and left on: the machine gets the job's vector grid as
// the switch shows it, with the speed compensation off and the power
// compensation on that such a grid is made with.
TEST_F(EditThenPrint, TheVectorGridSwitchReachesTheMachine)
{
    EditAndPrint m;
    OlderBench older(m, Machine::SORVEK_32_R7, LaserPairList{{"CO2", "30"}});
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), sceneFolder(), true);
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "vector grid on" : "vector grid off");
        closeTheDialog();
        QQuickItem *dialog = openTheTestGridDialog();
        ASSERT_TRUE(dialog);
        m.name = on ? QStringLiteral("Sorvek grid with its vector grid") : QStringLiteral("Sorvek grid without its vector grid");
        ASSERT_NO_FATAL_FAILURE(beginGrid(dialog, m.name, QStringLiteral("Vector")));
        ASSERT_NO_FATAL_FAILURE(choose(dialog, "xBox", QStringLiteral("Speed")));
        ASSERT_NO_FATAL_FAILURE(choose(dialog, "yBox", QStringLiteral("Power")));
        ASSERT_NO_FATAL_FAILURE(typeAll(dialog, {{"columnsField", "2"}, {"rowsField", "2"}}));
        QQuickItem *toggle = named("vectorGridSwitch", dialog);
        ASSERT_TRUE(toggle && toggle->isVisible());
        if (toggle->property("checked").toBool() != on)
            click(inView(toggle));
        ASSERT_EVENTUALLY(toggle->property("checked").toBool() == on, 5000);
        PrintFileDecoder::Decoded decoded;
        ASSERT_NO_FATAL_FAILURE(saveAndPrint(m, decoded));
        EXPECT_EQ(PrintFileDecoder::valuesOf(decoded, "&yV"), std::vector<double>{on ? 1.0 : 0.0}) << "the job's vector grid";
        EXPECT_EQ(PrintFileDecoder::valuesOf(decoded, "XS"), std::vector<double>{0}) << "the speed compensation";
        EXPECT_EQ(PrintFileDecoder::valuesOf(decoded, "XP"), std::vector<double>{1}) << "the power compensation";
        EXPECT_EQ(decoded.strokes.size(), 4u) << "cells cut";
    }
}
