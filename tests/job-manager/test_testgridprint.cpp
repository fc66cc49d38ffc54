// A material test grid the way the operator makes and prints one in the job
// manager's scene (the bench laser, made a model of each family): the
// test-grid dialog opened in the dialog frame, its choices clicked and its
// values typed, Save; the job it made opened in the job edit dialog and
// printed with its Quick Print through the dashboard to a listener of the
// test on 127.0.0.1 (an LPD queue for the older series), and the print file
// decoded cell by cell.
#include "common/dialogtypes.h"
#include "common/print-generation/settingsgenerator.h"
#include "common/qmlmodels/listmanager.h"
#include "tests/common/database/databasetestutil.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/testgridtestsupport.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/defaultlocale.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/logcapture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>
#include <functional>
#include <ostream>
#include <map>
#include <optional>
#include <vector>

namespace {

// The cell (column, row) of a grid of three quarter-inch cells across and two
// down, a twentieth apart from `origin` (inches), that holds the stroke's box
// (within a fiftieth); (-1, -1) when none does.
std::pair<int, int> gridCellOf(const QRectF &box, const QPointF &origin)
{
    const int column = int(std::floor((box.center().x() - origin.x()) / 0.3));
    const int row = int(std::floor((box.center().y() - origin.y()) / 0.3));
    const QRectF cell(origin.x() + column * 0.3, origin.y() + row * 0.3, 0.25, 0.25);
    if (column >= 0 && column < 3 && row >= 0 && row < 2 && cell.adjusted(-0.02, -0.02, 0.02, 0.02).contains(box))
        return {column, row};
    return {-1, -1};
}

} // namespace

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace TestGridDialog;

} // namespace

namespace {

// A grid of a machine of one family: the bench laser made that model, the
// setting laid across, and what each cell is to be cut with.
struct FamilyGrid {
    const char *name;
    Machine::MachineType type;
    const char *autoFocus; // the selector's control: the drop-down of plunger machines, or the switch
    const char *across, *from, *to;
    std::function<PrintFileDecoder::Pen(int column, int row)> asked;
};

std::ostream &operator<<(std::ostream &out, const FamilyGrid &grid) { return out << grid.name; }

class TestGridOfAFamily : public EditThenPrint, public ::testing::WithParamInterface<FamilyGrid>
{
};

// Cut with that focus, power and speed.
PrintFileDecoder::Pen cutWith(double focus, double power, double speed)
{
    PrintFileDecoder::Pen pen;
    pen.focus = focus;
    pen.power = power;
    pen.speed = speed;
    return pen;
}

} // namespace

// A vector grid with auto focus on the material's thickness on a machine of
// each family, the row's setting across (three values) and two powers (20
// to 60) down, centred on the table: every cell is cut inside itself,
// focused as its family focuses on its thickness, with its own power and
// speed, and so again once the job is opened again. (The job came with
// auto focus off, or was not made at all: the machine got no cell's
// thickness.)
TEST_P(TestGridOfAFamily, EachCellIsCutWithItsFocusPowerAndSpeed)
{
    const FamilyGrid &c = GetParam();
    EditAndPrint m;
    ASSERT_NE(m.machine.port, 0);
    // A model of an older series takes its prints through an LPD queue.
    std::optional<OlderBench> older;
    if (c.type != Machine::SORVEK_VANTA_24)
        older.emplace(m, c.type, LaserPairList{{"CO2", "30"}});
    // The job list shows the test's folder, where the grid is made for.
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), sceneFolder(), true);
    QMetaObject::invokeMethod(root(), "showPrimaryDialog", Q_ARG(QVariant, int(DialogTypes::DialogGenerateSettings)),
                              Q_ARG(QVariant, QVariant()));
    ASSERT_EVENTUALLY(primaryDialog() != nullptr, 5000);
    QQuickItem *dialog = settledOnScreen(primaryDialog());
    ASSERT_TRUE(dialog);
    m.name = QStringLiteral("%1 test grid").arg(QLatin1String(c.name));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "folderBox", QStringLiteral("Edits")));
    ASSERT_NO_FATAL_FAILURE(typeValue(dialog, "nameField", m.name));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "processBox", QStringLiteral("Vector")));
    if (QLatin1String(c.autoFocus) == QLatin1String("autoFocusDropdown")) {
        ASSERT_NO_FATAL_FAILURE(choose(dialog, c.autoFocus, QStringLiteral("Thickness")));
    } else {
        QQuickItem *toggle = named(c.autoFocus, dialog);
        ASSERT_TRUE(toggle && toggle->isVisible()) << c.autoFocus;
        click(inView(toggle));
    }
    ASSERT_EVENTUALLY(dialog->property("thicknessAutofocus").toBool(), 5000) << "auto focus is not on the thickness";
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "xBox", QLatin1String(c.across)));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "yBox", QStringLiteral("Power")));
    const std::vector<std::pair<const char *, const char *>> typed{{"columnsField", "3"}, {"rowsField", "2"}, {"xMin", c.from},
                                                                   {"xMax", c.to},        {"yMin", "20"},     {"yMax", "60"}};
    for (const auto &[field, text] : typed)
        ASSERT_NO_FATAL_FAILURE(typeValue(dialog, field, QLatin1String(text)));
    QQuickItem *save = areaButton("saveButton");
    ASSERT_TRUE(save);
    ASSERT_EVENTUALLY(save->isEnabled(), 5000) << "Save cannot be clicked";
    QSignalSpy made(&SettingsGenerator::inst(), &SettingsGenerator::settingsGenerationSucceeded);
    click(save);
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 10000) << "the dialog stays after Save";
    ASSERT_EVENTUALLY(!made.isEmpty(), 30000) << "no job of the grid was stored";
    // The main window shows the new job in the job list once it is stored;
    // it is chosen there once the list has read its rows again.
    const int jobId = made.at(0).at(0).toInt();
    ASSERT_EQ(storedJob(m.name), jobId);
    ASSERT_EVENTUALLY(jobs() && [&] {
        for (int i = 0; i < jobs()->count(); ++i)
            if (!jobs()->isFolderRow(i) && jobs()->dataAtIndex(i, "ID").toInt() == jobId)
                return true;
        return false;
    }(), 10000) << "the new job is not listed";

    // Cells of a quarter inch, a twentieth apart, centred on the machine's table.
    const auto machine = Machines::inst().currentMachine();
    ASSERT_TRUE(machine);
    const QSizeF table = machine->currentTableSize();
    const QPointF origin((table.width() - (3 * 0.25 + 2 * 0.05)) / 2, (table.height() - (2 * 0.25 + 0.05)) / 2);
    const auto expectEachCell = [&](const PrintFileDecoder::Decoded &decoded) {
        EXPECT_TRUE(decoded.problems.isEmpty()) << decoded.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(decoded.strokes.size(), decoded.pens.size());
        std::map<std::pair<int, int>, int> cut;
        for (size_t i = 0; i < decoded.strokes.size(); ++i) {
            const QRectF box = decoded.strokes[i].boundingRect();
            const auto [column, row] = gridCellOf(box, origin);
            ASSERT_GE(column, 0) << "a stroke outside every cell, at " << box.x() << ", " << box.y() << " ("
                                 << box.width() << " x " << box.height() << " inches)";
            ++cut[{column, row}];
            const PrintFileDecoder::Pen &pen = decoded.pens[i], want = c.asked(column, row);
            EXPECT_TRUE(pen.focus == want.focus && pen.power == want.power && pen.speed == want.speed)
                << "cell " << column << "-" << row << " cut focused on " << pen.focus << " with power " << pen.power
                << " and speed " << pen.speed << "; asked " << want.focus << ", " << want.power << " and " << want.speed;
        }
        EXPECT_EQ(cut.size(), 6u) << "cells not cut";
    };
    ASSERT_NO_FATAL_FAILURE(m.openAgain());
    const PrintFileDecoder::Decoded first = PrintFileDecoder::decode(m.quickPrint());
    {
        SCOPED_TRACE("as generated");
        ASSERT_NO_FATAL_FAILURE(expectEachCell(first));
    }
    // Closed and opened again from the job list: the same cells, cut the same.
    closeTheDialog();
    ASSERT_NO_FATAL_FAILURE(m.openAgain());
    const PrintFileDecoder::Decoded again = PrintFileDecoder::decode(m.quickPrint());
    {
        SCOPED_TRACE("opened again");
        ASSERT_NO_FATAL_FAILURE(expectEachCell(again));
    }
    EXPECT_EQ(first.strokes, again.strokes) << "the cells are cut elsewhere once the job is opened again";
}

INSTANTIATE_TEST_SUITE_P(
    Families, TestGridOfAFamily,
    ::testing::Values(
        // Thicknesses of 0 to half an inch across, focused on as typed
        // (thousandths of an inch), at the machine's default speed.
        FamilyGrid{"Newest", Machine::SORVEK_VANTA_24, "autoFocusDropdown", "Thickness", "0", "0.5",
                   [](int column, int row) { return cutWith(250 * column, 20 + 40 * row, 50); }},
        FamilyGrid{"Sorvek", Machine::SORVEK_32_R7, "autoFocusToggle", "Thickness", "0", "0.5",
                   [](int column, int row) { return cutWith(250 * column, 20 + 40 * row, 50); }},
        // A legacy model focuses on its own (its table has no travel to
        // give): speeds of 10 to 90 across.
        FamilyGrid{"Legacy", Machine::TIKO_24, "autoFocusToggle", "Speed", "10", "90",
                   [](int column, int row) { return cutWith(1, 20 + 40 * row, 10 + 40 * column); }}),
    [](const ::testing::TestParamInfo<FamilyGrid> &info) { return std::string(info.param.name); });

// A constant value typed past the limit its row offers (the material's
// thickness past the table's travel, with auto focus on the thickness):
// Save cannot be clicked, as for an axis's value past its limit; typed
// within the travel, it can. (Save made the grid, and the machine was sent
// to focus where it cannot travel.)
TEST_F(EditThenPrint, ATestGridConstantPastItsLimitCannotBeSaved)
{
    QMetaObject::invokeMethod(root(), "showPrimaryDialog", Q_ARG(QVariant, int(DialogTypes::DialogGenerateSettings)),
                              Q_ARG(QVariant, QVariant()));
    ASSERT_EVENTUALLY(primaryDialog() != nullptr, 5000);
    QQuickItem *dialog = settledOnScreen(primaryDialog());
    ASSERT_TRUE(dialog);
    ASSERT_NO_FATAL_FAILURE(typeValue(dialog, "nameField", QStringLiteral("Too thick grid")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "processBox", QStringLiteral("Vector")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "autoFocusDropdown", QStringLiteral("Thickness")));
    const double travel = dialog->property("maxFocus").toDouble();
    ASSERT_GT(travel, 0);
    QQuickItem *save = areaButton("saveButton");
    ASSERT_TRUE(save);
    ASSERT_NO_FATAL_FAILURE(typeValue(dialog, "remaining_4", QString::number(travel + 0.5)));
    EXPECT_FALSE(save->isEnabled()) << "Save offered for a thickness past the travel of " << travel << " inches";
    ASSERT_NO_FATAL_FAILURE(typeValue(dialog, "remaining_4", QString::number(travel / 2)));
    EXPECT_TRUE(save->isEnabled()) << "Save not offered for a thickness within the travel";
}

namespace {

// The rows of the job database's three tables that a grid's job takes, read
// from the file by sqlite3: "jobs,drawings,settings".
QString rowCounts()
{
    return DbTest::sqlite(DBMain::inst().path(), QStringLiteral("SELECT (SELECT count(*) FROM Jobs) || ',' || (SELECT count(*) FROM "
                                                                "JobData) || ',' || (SELECT count(*) FROM Settings)"));
}

// A vector grid of three speeds (10 to 90) across and two powers (20 to 60)
// down designed in the dialog under that name, as the operator designs it.
void designSpeedsAndPowers(QQuickItem *dialog, const QString &name)
{
    ASSERT_NO_FATAL_FAILURE(typeValue(dialog, "nameField", name));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "processBox", QStringLiteral("Vector")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "xBox", QStringLiteral("Speed")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "yBox", QStringLiteral("Power")));
    const std::vector<std::pair<const char *, const char *>> typed{
        {"columnsField", "3"}, {"rowsField", "2"}, {"xMin", "10"}, {"xMax", "90"}, {"yMin", "20"}, {"yMax", "60"}};
    for (const auto &[field, text] : typed)
        ASSERT_NO_FATAL_FAILURE(typeValue(dialog, field, QLatin1String(text)));
}

// A grid of three speeds (10 to 90) across and two powers (20 to 60) down,
// centred on the table, as the machine got it: every cell cut, each with its
// own speed and power; `laps` the times each cell's outline is cut round (a
// machine's passes of a cell follow one another in one stroke).
void expectSpeedsAndPowers(const PrintFileDecoder::Decoded &decoded, std::map<std::pair<int, int>, double> &laps)
{
    const QSizeF table = Machines::inst().currentMachine()->currentTableSize();
    const QPointF origin((table.width() - (3 * 0.25 + 2 * 0.05)) / 2, (table.height() - (2 * 0.25 + 0.05)) / 2);
    for (size_t i = 0; i < decoded.strokes.size(); ++i) {
        const QPolygonF &stroke = decoded.strokes[i];
        const QRectF box = stroke.boundingRect();
        if (box.width() < 0.1 && box.height() < 0.1)
            continue; // a dot without power where the file ends, no cell
        const auto [column, row] = gridCellOf(box, origin);
        ASSERT_GE(column, 0) << "a stroke outside every cell, at " << box.x() << ", " << box.y() << " (" << box.width()
                             << " x " << box.height() << " inches)";
        double length = 0;
        for (int k = 1; k < stroke.size(); ++k)
            length += QLineF(stroke[k - 1], stroke[k]).length();
        laps[{column, row}] += length / (2 * (box.width() + box.height()));
        const PrintFileDecoder::Pen &pen = decoded.pens[i];
        EXPECT_TRUE(pen.speed == 10 + 40 * column && pen.power == 20 + 40 * row)
            << "cell " << column << "-" << row << " cut with speed " << pen.speed << " and power " << pen.power;
    }
    EXPECT_EQ(laps.size(), 6u) << "cells not cut";
}

} // namespace

// A grid whose Cycles hold no number of cycles (0, or the field emptied):
// Save cannot be clicked, as for a grid of no columns; with a number of
// cycles again, it can. (Save was offered, the dialog closed and the grid
// was refused: "0 is less than the minimum of 1".)
TEST_F(EditThenPrint, ATestGridOfNoCyclesCannotBeSaved)
{
    QQuickItem *dialog = openTheTestGridDialog();
    ASSERT_TRUE(dialog);
    ASSERT_NO_FATAL_FAILURE(designSpeedsAndPowers(dialog, QStringLiteral("Grid of no cycles")));
    QQuickItem *save = areaButton("saveButton");
    ASSERT_TRUE(save);
    ASSERT_EVENTUALLY(save->isEnabled(), 5000) << "Save cannot be clicked";
    for (const char *none : {"0", ""}) {
        ASSERT_NO_FATAL_FAILURE(typeValue(dialog, "cyclesField", QLatin1String(none)));
        EXPECT_FALSE(save->isEnabled()) << "Save offered for cycles of \"" << none << "\"";
        ASSERT_NO_FATAL_FAILURE(typeValue(dialog, "cyclesField", QStringLiteral("3")));
        EXPECT_TRUE(save->isEnabled()) << "Save not offered for 3 cycles";
    }
}

// A vector grid centred on a galvo of two field sizes (4 and 6 inches
// square) set to each of them in turn: the grid's job is as large as the
// field the machine has, and every cell is cut once, inside itself, round
// the middle of that field (the origin of a galvo), with its own power and
// speed. (Set to its larger field, the galvo's grid was made for the
// smaller one: a job of 4 inches square, every cell cut an inch up and to
// the left of where it was asked for.)
TEST_F(EditThenPrint, ATestGridIsCentredOnTheFieldTheGalvoHas)
{
    const GalvoBench galvo;
    EditAndPrint m;
    const QString path = DBMain::inst().path();
    const QString was = DbTest::sqlite(path, "SELECT TableSize FROM Machines WHERE Name = 'Bench laser'");
    const auto setField = [](const QString &text) {
        QSqlQuery update(DBMain::inst().database());
        update.prepare(QStringLiteral("UPDATE Machines SET TableSize = ? WHERE Name = 'Bench laser'"));
        update.addBindValue(text);
        EXPECT_TRUE(update.exec()) << update.lastError().text().toStdString();
        window().updateMachineList();
        Machines::inst().setCurrentIndex(0, true, false);
    };
    auto restore = qScopeGuard([&] {
        closeTheDialog();
        setField(was);
    });
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), sceneFolder(), true);
    for (const double side : {4.0, 6.0}) {
        SCOPED_TRACE(QStringLiteral("field of %1 inches").arg(side).toStdString());
        closeTheDialog();
        setField(Machine::getTableSizeStringForDatabase(QSizeF(side, side)));
        ASSERT_EQ(Machines::inst().currentMachine()->currentTableSize(), QSizeF(side, side));
        QQuickItem *dialog = openTheTestGridDialog();
        ASSERT_TRUE(dialog);
        m.name = QStringLiteral("Galvo grid on %1 inches").arg(side);
        ASSERT_NO_FATAL_FAILURE(designSpeedsAndPowers(dialog, m.name));
        QSignalSpy made(&SettingsGenerator::inst(), &SettingsGenerator::settingsGenerationSucceeded);
        click(areaButton("saveButton"));
        ASSERT_EVENTUALLY(!made.isEmpty(), 30000) << "no job of the grid was stored";
        const QString size = DbTest::sqlite(
            path, QStringLiteral("SELECT substr(CAST(JobData AS TEXT), 1, 400) FROM JobData WHERE ID = (SELECT JobDataID FROM Jobs WHERE ID = %1)")
                      .arg(made.at(0).at(0).toInt()));
        EXPECT_TRUE(size.contains(QStringLiteral("width=\"%1in\"").arg(side)) && size.contains(QStringLiteral("height=\"%1in\"").arg(side)))
            << "the grid's job is not as large as the field: " << size.left(200).toStdString();

        ASSERT_NO_FATAL_FAILURE(m.openAgain());
        const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(m.quickPrint());
        EXPECT_TRUE(decoded.problems.isEmpty()) << decoded.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(decoded.strokes.size(), decoded.pens.size());
        // Three cells of a quarter inch, a twentieth apart, across; two down;
        // the grid's middle on the field's.
        const QPointF origin(-(3 * 0.25 + 2 * 0.05) / 2, -(2 * 0.25 + 0.05) / 2);
        std::map<std::pair<int, int>, int> cut;
        for (size_t i = 0; i < decoded.strokes.size(); ++i) {
            const QRectF box = decoded.strokes[i].boundingRect();
            const auto [column, row] = gridCellOf(box, origin);
            ASSERT_GE(column, 0) << "a stroke outside every cell, at " << box.x() << ", " << box.y() << " ("
                                 << box.width() << " x " << box.height() << " inches)";
            ++cut[{column, row}];
            EXPECT_TRUE(decoded.pens[i].power == 20 + 40 * row && decoded.pens[i].speed == 10 + 40 * column)
                << "cell " << column << "-" << row << " cut with power " << decoded.pens[i].power << " and speed " << decoded.pens[i].speed;
        }
        EXPECT_EQ(cut.size(), 6u) << "cells not cut";
        for (const auto &[cell, strokes] : cut)
            EXPECT_EQ(strokes, 1) << "cell " << cell.first << "-" << cell.second << " cut " << strokes << " times";
    }
}

// A grid saved in the dialog whose job row the database refuses after its
// drawing and settings were stored (the disk filled up between them): the
// operator is told the grid was not saved, and the file holds none of the
// grid's rows, as before the Save. (Its drawing and settings stayed in the
// file for good, named by no job.)
TEST_F(EditThenPrint, ATestGridTheDatabaseTakesOnlyInPartIsToldAndLeavesNoRows)
{
    EditAndPrint m;
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), sceneFolder(), true);
    const QString path = DBMain::inst().path();
    const QString name = QStringLiteral("Grid of a full disk");
    DbTest::sqlite(path, QStringLiteral("CREATE TRIGGER refuse_grid BEFORE INSERT ON Jobs WHEN NEW.Name = '%1' "
                                        "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")
                             .arg(name));
    auto dropTrigger = qScopeGuard([&] { DbTest::sqlite(path, "DROP TRIGGER IF EXISTS refuse_grid"); });
    const QString before = rowCounts();
    QQuickItem *dialog = openTheTestGridDialog();
    ASSERT_TRUE(dialog);
    ASSERT_NO_FATAL_FAILURE(designSpeedsAndPowers(dialog, name));
    LogCapture log;
    QSignalSpy notStored(&SettingsGenerator::inst(), &SettingsGenerator::settingsGenerationNotStored);
    click(areaButton("saveButton"));
    ASSERT_EVENTUALLY(!notStored.isEmpty(), 30000) << "no word of the grid that was not stored";
    ASSERT_EVENTUALLY(log.contains(QStringLiteral("The test grid could not be saved to the database")), 10000)
        << "the operator is not told: " << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(rowCounts(), before) << "rows of the grid are left in the database (jobs, drawings, settings)";
}

namespace {

// A vector grid of frequencies across on a model of the legacy family: what
// is typed, and the frequencies (hertz) its machine is to be sent.
struct LegacyFrequencies {
    const char *name;
    Machine::MachineType type;
    const char *laser;
    const char *from, *to;
    const char *columns[3]; // the frequency each column is made for, as a job keeps it
    double hertz[3];
};

// What the machine gets for a job of the operator's own cut at these
// frequencies, as a job keeps them: a square cut for each, an inch apart
// across, each by a vector process of its own, printed with Quick Print;
// the hertz of each square, in order.
void printedForAJobOf(EditAndPrint &m, const QString &name, const std::vector<QString> &frequencies,
                      std::vector<double> &hertz)
{
    QByteArray drawing;
    QString processes = QStringLiteral("<list>");
    for (size_t i = 0; i < frequencies.size(); ++i) {
        const QByteArray id = "square" + QByteArray::number(qulonglong(i));
        drawing += rect(QRectF(1 + 2.0 * double(i), 1, 1, 1), id, "fill=\"none\" stroke=\"#ff0000\" stroke-width=\"0.1\"");
        processes += QStringLiteral("<process processName=\"V%1\" processType=\"2\" passes=\"1\" vectorSpeed=\"30\" "
                                    "vectorPower=\"70\" vectorFreq=\"%2\"><objects><processPage page=\"0\"><object "
                                    "id=\"%3\"/></processPage></objects></process>")
                         .arg(i)
                         .arg(frequencies[i], QString::fromLatin1(id));
    }
    processes += QStringLiteral("</list>");
    ASSERT_NO_FATAL_FAILURE(m.open(name, page(drawing), processes));
    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(m.quickPrint());
    closeTheDialog();
    EXPECT_TRUE(decoded.problems.isEmpty()) << decoded.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(decoded.strokes.size(), decoded.pens.size());
    hertz.assign(frequencies.size(), -1);
    for (size_t i = 0; i < decoded.strokes.size(); ++i) {
        const QRectF box = decoded.strokes[i].boundingRect();
        if (box.width() < 0.1 && box.height() < 0.1)
            continue; // a dot without power where the file ends
        const int square = int(std::floor((box.center().x() - 1) / 2));
        ASSERT_TRUE(square >= 0 && size_t(square) < frequencies.size()) << "a stroke at " << box.x() << ", " << box.y();
        hertz[size_t(square)] = decoded.pens[i].frequency;
    }
    for (size_t i = 0; i < hertz.size(); ++i)
        EXPECT_GE(hertz[i], 0) << "the square cut at " << frequencies[i].toStdString() << " is not cut";
}

std::ostream &operator<<(std::ostream &out, const LegacyFrequencies &grid) { return out << grid.name; }

class TestGridOfFrequencies : public EditThenPrint, public ::testing::WithParamInterface<LegacyFrequencies>
{
};

} // namespace

// Three frequencies across and two powers (20 and 60) down on a model of
// the legacy family, made in the dialog and printed: each column is cut at
// its own frequency, the one a job of the operator's own at that frequency
// is cut at on the same machine, and each row with its power; so from the
// first frequency of the machine's range to the last. (The family answers a
// vector process's frequency with its unit, "55Hz", which was read as no
// number: every cell was stored with the frequency 0 and cut at the
// machine's own default, the frequencies typed and the constant one alike
// lost. A grid with a frequency below 10 was not made at all: "Value 1 is
// less than minimum 10".)
TEST_P(TestGridOfFrequencies, EachColumnIsCutAtItsOwnFrequency)
{
    const LegacyFrequencies &c = GetParam();
    EditAndPrint m;
    OlderBench older(m, c.type, LaserPairList{{QLatin1String(c.laser), "30"}});
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), sceneFolder(), true);
    QQuickItem *dialog = openTheTestGridDialog();
    ASSERT_TRUE(dialog);
    m.name = QStringLiteral("%1 frequency grid").arg(QLatin1String(c.name));
    ASSERT_NO_FATAL_FAILURE(typeValue(dialog, "nameField", m.name));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "processBox", QStringLiteral("Vector")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "xBox", QStringLiteral("Frequency")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "yBox", QStringLiteral("Power")));
    const std::vector<std::pair<const char *, const char *>> typed{{"columnsField", "3"}, {"rowsField", "2"}, {"xMin", c.from},
                                                                   {"xMax", c.to},        {"yMin", "20"},     {"yMax", "60"}};
    for (const auto &[field, text] : typed)
        ASSERT_NO_FATAL_FAILURE(typeValue(dialog, field, QLatin1String(text)));
    QSignalSpy made(&SettingsGenerator::inst(), &SettingsGenerator::settingsGenerationSucceeded);
    QSignalSpy failed(&SettingsGenerator::inst(), &SettingsGenerator::settingsGenerationFailed);
    click(areaButton("saveButton"));
    ASSERT_EVENTUALLY(!made.isEmpty() || !failed.isEmpty(), 30000) << "no job of the grid was stored";
    ASSERT_TRUE(failed.isEmpty()) << "not made: " << failed.at(0).at(0).toString().toStdString();

    ASSERT_NO_FATAL_FAILURE(m.openAgain());
    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(m.quickPrint());
    closeTheDialog();
    const QString grid = m.name;
    std::vector<double> ownJob;
    ASSERT_NO_FATAL_FAILURE(printedForAJobOf(m, grid + QStringLiteral(" by hand"),
                                             {QLatin1String(c.columns[0]), QLatin1String(c.columns[1]), QLatin1String(c.columns[2])},
                                             ownJob));
    EXPECT_TRUE(decoded.problems.isEmpty()) << decoded.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(decoded.strokes.size(), decoded.pens.size());
    const QSizeF table = Machines::inst().currentMachine()->currentTableSize();
    const QPointF origin((table.width() - (3 * 0.25 + 2 * 0.05)) / 2, (table.height() - (2 * 0.25 + 0.05)) / 2);
    std::map<std::pair<int, int>, int> cut;
    for (size_t i = 0; i < decoded.strokes.size(); ++i) {
        const QRectF box = decoded.strokes[i].boundingRect();
        if (box.width() < 0.1 && box.height() < 0.1)
            continue; // a dot without power where the file ends, no cell
        const int column = int(std::floor((box.center().x() - origin.x()) / 0.3));
        const int row = int(std::floor((box.center().y() - origin.y()) / 0.3));
        ASSERT_TRUE(column >= 0 && column < 3 && row >= 0 && row < 2)
            << "a stroke outside every cell, at " << box.x() << ", " << box.y();
        ++cut[{column, row}];
        const PrintFileDecoder::Pen &pen = decoded.pens[i];
        EXPECT_TRUE(pen.frequency == c.hertz[column] && pen.frequency == ownJob[size_t(column)] && pen.power == 20 + 40 * row)
            << "cell " << column << "-" << row << " cut at " << pen.frequency << " Hz with power " << pen.power << "; asked "
            << c.hertz[column] << " Hz and " << 20 + 40 * row << ", a job's own cut at " << c.columns[column] << " got "
            << ownJob[size_t(column)];
    }
    EXPECT_EQ(cut.size(), 6u) << "cells not cut";
}

INSTANTIATE_TEST_SUITE_P(
    Legacy, TestGridOfFrequencies,
    ::testing::Values(
        // A series whose frequencies run 1 to 100 over 10 to 5000 Hz, in whole tens.
        LegacyFrequencies{"Tiko", Machine::TIKO_24, "CO2", "10", "100", {"10", "55", "100"}, {460, 2730, 5000}},
        LegacyFrequencies{"TikoFromTheBottom", Machine::TIKO_18, "CO2", "1", "100", {"1", "50", "100"}, {10, 2480, 5000}},
        LegacyFrequencies{"Pazu", Machine::PAZU_16, "CO2", "1", "35", {"1", "18", "35"}, {10, 870, 1720}},
        // Fiber models that run their frequencies as they stand, up to 18 or 100.
        LegacyFrequencies{"Quorvi", Machine::QUORVI_V3_24, "Fiber", "10", "18", {"10", "14", "18"}, {10, 14, 18}},
        LegacyFrequencies{"QuorviFromTheBottom", Machine::QUORVI_V3_24, "Fiber", "1", "18", {"1", "9", "18"}, {1, 9, 18}},
        LegacyFrequencies{"Quorvi24", Machine::QUORVI_24, "Fiber", "1", "100", {"1", "50", "100"}, {1, 50, 100}}),
    [](const ::testing::TestParamInfo<LegacyFrequencies> &info) { return std::string(info.param.name); });

// A fiber model of the legacy family whose source runs frequencies up to
// 18: the grid's frequencies are offered up to there, and one typed past
// it, across or as the constant of a grid of other settings, cannot be
// saved. (The dialog offered frequencies up to 100: every cell past 18 was
// cut at 18, columns of a grid that differed in nothing.)
TEST_F(EditThenPrint, ATestGridFrequencyPastTheSourcesTopCannotBeSaved)
{
    EditAndPrint m;
    OlderBench older(m, Machine::QUORVI_V3_24, LaserPairList{{"Fiber", "30"}});
    const int top = Machine::maxFrequency(Machine::QUORVI_V3_24, LaserPairList{{"Fiber", "30"}});
    ASSERT_EQ(top, 18);
    QQuickItem *dialog = openTheTestGridDialog();
    ASSERT_TRUE(dialog);
    ASSERT_NO_FATAL_FAILURE(designSpeedsAndPowers(dialog, QStringLiteral("Too high frequencies")));
    QQuickItem *save = areaButton("saveButton");
    ASSERT_TRUE(save);
    ASSERT_EVENTUALLY(save->isEnabled(), 5000) << "Save cannot be clicked";
    // The constant frequency of a grid of speeds and powers.
    ASSERT_NO_FATAL_FAILURE(typeValue(dialog, "remaining_2", QString::number(top + 12)));
    EXPECT_FALSE(save->isEnabled()) << "Save offered for a frequency of " << top + 12;
    ASSERT_NO_FATAL_FAILURE(typeValue(dialog, "remaining_2", QString::number(top)));
    EXPECT_TRUE(save->isEnabled()) << "Save not offered for a frequency of " << top;
    // Frequencies across: they end where the source's end.
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "xBox", QStringLiteral("Frequency")));
    QQuickItem *last = textFieldIn(named("xMax", dialog));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->property("text").toString().toStdString(), std::to_string(top)) << "the frequencies offered end elsewhere";
    ASSERT_NO_FATAL_FAILURE(typeValue(dialog, "xMin", QStringLiteral("10")));
    ASSERT_NO_FATAL_FAILURE(typeValue(dialog, "xMax", QString::number(top + 12)));
    EXPECT_FALSE(save->isEnabled()) << "Save offered for frequencies up to " << top + 12;
}

// A grid of speeds across and powers down on the Quorvi V3's fiber, its
// frequency left at the constant the dialog offers: the grid is made, and
// every cell is cut at the frequency that a job of the operator's own at
// that frequency is cut at, with its own speed and power. (Every such grid
// was refused, "processes[0].spf.frequency: Value 9 is less than minimum
// 10": Save made nothing.)
TEST_F(EditThenPrint, AGridAtTheFrequencyOfferedIsMadeAndCutAtIt)
{
    EditAndPrint m;
    OlderBench older(m, Machine::QUORVI_V3_24, LaserPairList{{"Fiber", "30"}});
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), sceneFolder(), true);
    QQuickItem *dialog = openTheTestGridDialog();
    ASSERT_TRUE(dialog);
    m.name = QStringLiteral("Quorvi grid at the frequency offered");
    ASSERT_NO_FATAL_FAILURE(designSpeedsAndPowers(dialog, m.name));
    QQuickItem *constant = textFieldIn(named("remaining_2", dialog));
    ASSERT_TRUE(constant);
    const QString offered = constant->property("text").toString();
    EXPECT_EQ(offered.toStdString(), "9");
    QSignalSpy made(&SettingsGenerator::inst(), &SettingsGenerator::settingsGenerationSucceeded);
    QSignalSpy failed(&SettingsGenerator::inst(), &SettingsGenerator::settingsGenerationFailed);
    click(areaButton("saveButton"));
    ASSERT_EVENTUALLY(!made.isEmpty() || !failed.isEmpty(), 30000) << "no job of the grid was stored";
    ASSERT_TRUE(failed.isEmpty()) << "not made: " << failed.at(0).at(0).toString().toStdString();

    ASSERT_NO_FATAL_FAILURE(m.openAgain());
    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(m.quickPrint());
    closeTheDialog();
    std::vector<double> ownJob;
    ASSERT_NO_FATAL_FAILURE(printedForAJobOf(m, QStringLiteral("Quorvi job at the frequency offered"), {offered}, ownJob));
    EXPECT_TRUE(decoded.problems.isEmpty()) << decoded.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(decoded.strokes.size(), decoded.pens.size());
    const QSizeF table = Machines::inst().currentMachine()->currentTableSize();
    const QPointF origin((table.width() - (3 * 0.25 + 2 * 0.05)) / 2, (table.height() - (2 * 0.25 + 0.05)) / 2);
    std::map<std::pair<int, int>, int> cut;
    for (size_t i = 0; i < decoded.strokes.size(); ++i) {
        const QRectF box = decoded.strokes[i].boundingRect();
        if (box.width() < 0.1 && box.height() < 0.1)
            continue; // a dot without power where the file ends, no cell
        const auto [column, row] = gridCellOf(box, origin);
        ASSERT_GE(column, 0) << "a stroke outside every cell, at " << box.x() << ", " << box.y();
        ++cut[{column, row}];
        const PrintFileDecoder::Pen &pen = decoded.pens[i];
        EXPECT_TRUE(pen.frequency == ownJob[0] && pen.speed == 10 + 40 * column && pen.power == 20 + 40 * row)
            << "cell " << column << "-" << row << " cut at " << pen.frequency << " with speed " << pen.speed << " and power "
            << pen.power << "; a job's own cut at " << offered.toStdString() << " got " << ownJob[0];
    }
    EXPECT_EQ(cut.size(), 6u) << "cells not cut";
}

namespace {

// A grid of speeds across and powers down given in the digits of a locale:
// the texts of the columns, rows and cycles, of the first and last speed
// and power, typed or pasted.
struct LocaleGrid {
    const char *name;
    QLocale locale;
    bool pasted;
    const char *columns, *rows, *cycles, *speeds[2], *powers[2], *size, *spacing; // UTF-8
};

std::ostream &operator<<(std::ostream &out, const LocaleGrid &grid) { return out << grid.name; }

class TestGridInALocale : public EditThenPrint, public ::testing::WithParamInterface<LocaleGrid>
{
};

} // namespace

// Three columns of speeds 10 to 90, two rows of powers 20 to 60 and two
// cycles, given under an operator's locale in its own digits: the machine
// gets three columns and two rows, each cell cut twice with its own speed
// and power.
TEST_P(TestGridInALocale, TheGridIsPrintedAsGiven)
{
    const LocaleGrid &c = GetParam();
    EditAndPrint m;
    const DefaultLocale locale(c.locale);
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), sceneFolder(), true);
    QQuickItem *dialog = openTheTestGridDialog();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->property("unitMultiply").toDouble(), 1) << "lengths are meant to be shown in inches";
    m.name = QStringLiteral("%1 grid").arg(QLatin1String(c.name));
    ASSERT_NO_FATAL_FAILURE(typeValue(dialog, "nameField", m.name));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "processBox", QStringLiteral("Vector")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "xBox", QStringLiteral("Speed")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "yBox", QStringLiteral("Power")));
    const std::vector<std::pair<const char *, const char *>> given{
        {"columnsField", c.columns}, {"rowsField", c.rows},   {"cyclesField", c.cycles}, {"xMin", c.speeds[0]},
        {"xMax", c.speeds[1]},       {"yMin", c.powers[0]}, {"yMax", c.powers[1]},  {"sizeField", c.size},
        {"spacingField", c.spacing}};
    for (const auto &[field, text] : given) {
        if (c.pasted)
            ASSERT_NO_FATAL_FAILURE(pasteValue(dialog, field, QString::fromUtf8(text)));
        else
            ASSERT_NO_FATAL_FAILURE(typeValue(dialog, field, QString::fromUtf8(text)));
    }
    // The preview shows the grid's six cells.
    ASSERT_EVENTUALLY(dialog->property("previewSvg").toString().count(QLatin1String("<path ")) == 6, 10000)
        << "the preview shows " << dialog->property("previewSvg").toString().count(QLatin1String("<path ")) << " cells";
    PrintFileDecoder::Decoded decoded;
    ASSERT_NO_FATAL_FAILURE(saveAndPrint(m, decoded));
    std::map<std::pair<int, int>, double> laps;
    ASSERT_NO_FATAL_FAILURE(expectSpeedsAndPowers(decoded, laps));
    for (const auto &[cell, times] : laps)
        EXPECT_NEAR(times, 2, 0.05) << "cell " << cell.first << "-" << cell.second << " cut round " << times << " times";
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TestGridInALocale,
    ::testing::Values(
        LocaleGrid{"LatinDigits", QLocale::c(), false, "3", "2", "2", {"10", "90"}, {"20", "60"}, "0.25", "0.05"},
        LocaleGrid{"DecimalCommaPasted", DefaultLocale::german(), true, "3", "2", "2", {"10", "90"}, {"20", "60"}, "0,25",
                   "0,05"},
        LocaleGrid{"PersianDigitsTyped", DefaultLocale::persian(), false, "\u06f3", "\u06f2", "\u06f2",
                   {"\u06f1\u06f0", "\u06f9\u06f0"}, {"\u06f2\u06f0", "\u06f6\u06f0"}, "\u06f0\u066b\u06f2\u06f5",
                   "\u06f0\u066b\u06f0\u06f5"},
        LocaleGrid{"ArabicIndicDigitsPasted", QLocale(QLocale::Arabic, QLocale::Egypt), true, "\u0663", "\u0662", "\u0662",
                   {"\u0661\u0660", "\u0669\u0660"}, {"\u0662\u0660", "\u0666\u0660"}, "\u0660\u066b\u0662\u0665",
                   "\u0660\u066b\u0660\u0665"}),
    [](const ::testing::TestParamInfo<LocaleGrid> &info) { return std::string(info.param.name); });


// A grid designed while the other program's machine list changes (the job
// manager reads its list again, and the same machine is active again): the
// ranges and the constant typed stay in their fields, and the machine gets
// the grid as typed, every cell cut with its own speed and power. (Each
// range and constant went back to its default with the list: the grid was
// made of speeds and powers of 1 to 100.)
TEST_F(EditThenPrint, ATestGridKeepsWhatWasTypedWhenTheMachineListIsReadAgain)
{
    EditAndPrint m;
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), sceneFolder(), true);
    QQuickItem *dialog = openTheTestGridDialog();
    ASSERT_TRUE(dialog);
    m.name = QStringLiteral("Grid over a machine list read again");
    ASSERT_NO_FATAL_FAILURE(designSpeedsAndPowers(dialog, m.name));
    ASSERT_NO_FATAL_FAILURE(typeValue(dialog, "remaining_2", QStringLiteral("33")));
    const auto shown = [&] {
        QStringList texts;
        for (const char *name : {"xMin", "xMax", "yMin", "yMax", "remaining_2", "columnsField", "rowsField"})
            texts << textFieldIn(named(name, dialog))->property("text").toString();
        return texts.join(QLatin1Char(' ')).toStdString();
    };
    ASSERT_EQ(shown(), "10 90 20 60 33 3 2");
    const int machineId = Machines::inst().currentId();
    window().updateMachineList();
    ASSERT_EQ(Machines::inst().currentId(), machineId);
    ASSERT_EVENTUALLY(dialog->property("xEntry").isValid() && named("xBox", dialog)->property("currentText") == QStringLiteral("Speed")
                          && named("yBox", dialog)->property("currentText") == QStringLiteral("Power"),
                      5000);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), "10 90 20 60 33 3 2") << "the values typed are not shown any more";

    PrintFileDecoder::Decoded decoded;
    ASSERT_NO_FATAL_FAILURE(saveAndPrint(m, decoded));
    std::map<std::pair<int, int>, double> laps;
    ASSERT_NO_FATAL_FAILURE(expectSpeedsAndPowers(decoded, laps));
}

namespace {

// A machine whose drop-downs of the test-grid dialog offer a choice, and
// the choice made: the drop-down, the entry chosen, and what the dialog
// then hands on (its property and the value).
struct MachineChoice {
    const char *name;
    Machine::MachineType type;
    LaserPairList lasers;
    const char *process, *box, *entry, *property;
    QVariant handedOn;
};

std::ostream &operator<<(std::ostream &out, const MachineChoice &choice) { return out << choice.name; }

class TestGridChoiceOverAMachineList : public EditThenPrint, public ::testing::WithParamInterface<MachineChoice>
{
};

} // namespace

// The laser of a machine of two sources, the field of a K5, chosen in the
// dialog while the other program's machine list changes (read again, the
// same machine active): the choice stays shown and is the one the grid is
// made for. (Each went back to the list's first entry, or Medium: a grid
// for the CO2 laser, or centred on another field.)
TEST_P(TestGridChoiceOverAMachineList, TheChoiceStays)
{
    const MachineChoice &c = GetParam();
    EditAndPrint m;
    GalvoBench::make(c.type, c.lasers);
    auto restore = qScopeGuard([] {
        closeTheDialog();
        GalvoBench::make(Machine::SORVEK_VANTA_24, {{"CO2", "30"}});
    });
    QQuickItem *dialog = openTheTestGridDialog();
    ASSERT_TRUE(dialog);
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "processBox", QLatin1String(c.process)));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, c.box, QLatin1String(c.entry)));
    const auto handedOn = [&] {
        QString text;
        QDebug(&text) << dialog->property(c.property);
        return text.toStdString();
    };
    ASSERT_TRUE(dialog->property(c.property) == c.handedOn) << c.property << " is " << handedOn();
    window().updateMachineList();
    QCoreApplication::processEvents();
    EXPECT_EQ(named(c.box, dialog)->property("currentText").toString().toStdString(), c.entry);
    EXPECT_TRUE(dialog->property(c.property) == c.handedOn) << c.property << " is " << handedOn();
}

INSTANTIATE_TEST_SUITE_P(
    Choices, TestGridChoiceOverAMachineList,
    ::testing::Values(MachineChoice{"FiberOfTwoSources", Machine::SORVEK_KELTO_24_24, {{"CO2", "40"}, {"Fiber", "30*JPT"}}, "Engrave",
                                    "laserBox", "Fiber", "laserSelection", 1},
                      MachineChoice{"LargeFieldOfAK5", Machine::GALVO_24, {{"Fiber", "30*JPT"}}, "Vector", "fieldBox", "Large",
                                    "chosenFieldSize", QSizeF(24, 24)}),
    [](const ::testing::TestParamInfo<MachineChoice> &info) { return std::string(info.param.name); });
