// A material test grid made the way the operator makes one, on the road's
// running programs: the job list's group opened, its "Generate" clicked, the
// grid designed in the test-grid dialog of the dialog frame and saved, the
// new job printed with the list's Quick Print to the road's machine. What
// the machine gets, decoded from the print file, is every cell of the
// grid's drawing cut once, where the drawing has it, with the speed and the
// power of its own column and row.
#include "printfiledecoder.h"
#include "roadshared.h"
#include "roadsteps.h"

#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/dialogtypes.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "job-manager/mainwindowjm.h"

#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QXmlStreamReader>
#include <QWheelEvent>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

using namespace RoadSteps;

namespace RoadSteps {

// The visible item of that name below `from`, once it stands still.
QQuickItem *shownBelow(QQuickItem *from, const QString &name)
{
    QQuickItem *found = nullptr;
    std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (found)
                return;
            if (child->objectName() == name && child->isVisible() && child->isEnabled() && child->width() > 0)
                found = child;
            search(child);
        }
    };
    (void)QTest::qWaitFor(
        [&] {
            if (from)
                search(from);
            return found != nullptr;
        },
        10000);
    return found ? RoadShared::standingStill(found) : nullptr;
}

// The item brought into its scroll area's view by the wheel over the area,
// as the operator scrolls to a row below the dialog's fold.
bool scrolledTo(JobManagerOperator &op, QQuickItem *item, QQuickItem *area)
{
    if (!area) {
        area = item->parentItem();
        while (area && !area->inherits("QQuickFlickable"))
            area = area->parentItem();
    }
    if (!area)
        return true;
    for (int i = 0; i < 40; ++i) {
        // A wheel turn moves the area on for a while: it is judged, and the
        // item clicked, once the area has come to rest.
        if (!QTest::qWaitFor([&] { return !area->property("moving").toBool(); }, 5000))
            return false;
        const QRectF shown = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
        const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (shown.contains(at))
            return RoadShared::standingStill(item) != nullptr;
        // Over the area's left edge, where its rows' titles stand: a wheel
        // over a slider moves the slider, not the area.
        const QPointF over(shown.left() + 4, shown.center().y());
        QWheelEvent event(over, op.window->view()->mapToGlobal(over.toPoint()), QPoint(0, 0),
                          QPoint(0, at.top() > shown.top() ? -120 : 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        static ulong stamp = 500000;
        stamp += 200;
        event.setTimestamp(stamp);
        QCoreApplication::sendEvent(op.window->view(), &event);
        QTest::qWait(50);
    }
    return false;
}

// A number typed into a field of the dialog as the operator types it: a
// click in it, everything there selected and replaced, Tab to leave it.
::testing::AssertionResult typeInto(JobManagerOperator &op, QQuickItem *dialog, const QString &name, const QString &text)
{
    QQuickItem *row = shownBelow(dialog, name);
    if (!row)
        return ::testing::AssertionFailure() << "no " << name.toStdString();
    QQuickItem *input = row->inherits("QQuickTextInput") ? row : textInputIn(row);
    if (!input)
        return ::testing::AssertionFailure() << name.toStdString() << " has no field";
    if (!scrolledTo(op, input))
        return ::testing::AssertionFailure() << name.toStdString() << " cannot be scrolled to";
    const ::testing::AssertionResult typed = typeIntoField(op, row, input, text);
    if (!typed)
        op.shot(QStringLiteral("test-grid-not-typed-") + name);
    return typed ? typed : ::testing::AssertionFailure() << name.toStdString() << ": " << typed.message();
}

// An entry of a drop-down of the dialog chosen as the operator chooses it:
// the box clicked, then the entry of that text in its list.
::testing::AssertionResult choose(JobManagerOperator &op, QQuickItem *dialog, const QString &name, const QString &text)
{
    QQuickItem *box = shownBelow(dialog, name);
    if (!box)
        return ::testing::AssertionFailure() << "no " << name.toStdString();
    if (!scrolledTo(op, box))
        return ::testing::AssertionFailure() << name.toStdString() << " cannot be scrolled to";
    if (box->property("currentText").toString() == text)
        return ::testing::AssertionSuccess();
    // A framed selector holds its drop-down in its "combo", and a row's
    // framed selector holds one more "combo" inside; the drop-down is what
    // the operator clicks (a titled row's middle can be its title).
    QQuickItem *combo = box->property("combo").value<QQuickItem *>();
    while (combo && combo->property("combo").value<QQuickItem *>())
        combo = combo->property("combo").value<QQuickItem *>();
    op.d.click(combo ? combo : box);
    QObject *popup = (combo ? combo : box)->property("popup").value<QObject *>();
    QQuickItem *list = popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr;
    QQuickItem *entry = nullptr;
    std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (!entry && child->inherits("QQuickAbstractButton") && child->isVisible() && child->width() > 0) {
                // An entry shows its "text", or a text item of its own.
                QString shown = child->property("text").toString();
                if (QQuickItem *content = shown.isEmpty() ? child->property("contentItem").value<QQuickItem *>() : nullptr)
                    shown = content->property("text").toString();
                if (shown == text)
                    entry = child;
            }
            search(child);
        }
    };
    if (!list || !QTest::qWaitFor(
                     [&] {
                         search(list);
                         return entry && popup->property("opened").toBool();
                     },
                     10000))
        return ::testing::AssertionFailure() << name.toStdString() << " offers no \"" << text.toStdString() << "\"";
    op.d.click(RoadShared::standingStill(entry));
    if (!QTest::qWaitFor([&] { return box->property("currentText").toString() == text; }, 5000))
        return ::testing::AssertionFailure() << name.toStdString() << " shows \""
                                             << box->property("currentText").toString().toStdString() << "\"";
    return ::testing::AssertionSuccess();
}

// The drawing's user units per inch: its view box over its width in inches
// (a job's drawing is as wide as the machine's table).
double unitsPerInch(const QByteArray &svg)
{
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            const QString width = xml.attributes().value(QLatin1String("width")).toString();
            const QStringList box = xml.attributes().value(QLatin1String("viewBox")).toString().split(QLatin1Char(' '));
            if (!width.endsWith(QLatin1String("in")) || box.size() != 4)
                return 0;
            return box[2].toDouble() / width.chopped(2).toDouble();
        }
    return 0;
}

// The visible item of that name below `from` whose "text" (or, for a group
// row, "name") is `text`, once it stands still.
QQuickItem *shownWithText(QQuickItem *from, const QString &name, const QString &text)
{
    QQuickItem *found = nullptr;
    std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (found)
                return;
            const QVariant shown = child->property("text").isValid() ? child->property("text") : child->property("name");
            if (child->objectName() == name && shown.toString() == text && child->isVisible() && child->width() > 0)
                found = child;
            search(child);
        }
    };
    (void)QTest::qWaitFor(
        [&] {
            search(from);
            return found != nullptr;
        },
        10000);
    return found ? RoadShared::standingStill(found) : nullptr;
}

// The job list's tab clicked; the scene's root.
QQuickItem *jobListShown(JobManagerOperator &op)
{
    QQuickItem *root = jobManager()->view()->rootObject();
    if (QQuickItem *tab = findItem(root, QStringLiteral("tabArea_1")))
        op.d.click(RoadShared::standingStill(tab));
    return root;
}

std::string storedPlace(int jobId)
{
    return RoadShared::sql(QStringLiteral("SELECT FolderID || ',' || SubFolderID FROM Jobs WHERE ID = %1").arg(jobId)).toStdString();
}

// A folder of the job list with one subfolder, as the folder column and the
// group's "Add" store them; false when either is not stored.
bool addJobFolder(const QString &name, const QString &subfolderName, int *folderId, int *subfolderId)
{
    const auto folders = DBMain::inst().table(QStringLiteral("JobFolders"));
    const auto subfolders = DBMain::inst().table(QStringLiteral("JobSubfolders"));
    if (!folders || !subfolders)
        return false;
    EntryStructure row = subfolders->unpackStructure();
    row.setAllNull();
    row.set(QStringLiteral("Name"), subfolderName);
    if (subfolders->add(row, false) <= 0)
        return false;
    *subfolderId = subfolders->getInsertID();
    row = folders->unpackStructure();
    row.setAllNull();
    row.set(QStringLiteral("Name"), name);
    row.set(QStringLiteral("Subfolders"), Table::intListToXmlString({*subfolderId}));
    if (folders->add(row, false) <= 0)
        return false;
    *folderId = folders->getInsertID();
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    return true;
}

} // namespace RoadSteps

namespace {

// The job list shown with the "Uncategorized Jobs" folder clicked in the
// folder column (where the jobs printed into the suite arrive); the group of
// its own jobs, or null.
QQuickItem *uncategorizedGroup(JobManagerOperator &op)
{
    QQuickItem *root = jobListShown(op);
    if (QQuickItem *folder = shownWithText(root, QStringLiteral("folderName"), QStringLiteral("Uncategorized Jobs")))
        op.d.click(folder);
    if (!QTest::qWaitFor([] { return ListManager::inst()->jobFolderModel()->currentId() == 0; }, 5000))
        return nullptr;
    return shownWithText(root, QStringLiteral("groupRow"), QStringLiteral("Uncategorized Jobs"));
}

// The group row (as `findGroup` finds it) opened by a click on its bar, its
// "Generate" clicked, and the test-grid dialog shown in the dialog frame;
// the dialog's area. A list read again meanwhile replaces its rows: the
// group is then found again.
::testing::AssertionResult openTheGenerator(JobManagerOperator &op, const std::function<QQuickItem *()> &findGroup,
                                            QQuickItem **dialog)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QPointer<QQuickItem> group(findGroup());
        if (!group)
            return ::testing::AssertionFailure() << "the job list shows no such group";
        if (!group->property("isSelected").toBool())
            op.d.click(group);
        if (!QTest::qWaitFor([&] { return !group || group->property("isSelected").toBool(); }, 5000))
            return ::testing::AssertionFailure() << "the group does not open";
        QQuickItem *generate = group ? shownBelow(group, QStringLiteral("generateSettings")) : nullptr;
        if (!group)
            continue;
        if (!generate || !QTest::qWaitFor([&] { return generate->property("opacity").toDouble() == 1.0; }, 5000))
            return ::testing::AssertionFailure() << "the group offers no Generate";
        op.d.click(generate);
        if (!QTest::qWaitFor(
                [&] { return op.d.shownType(false) == DialogTypes::DialogGenerateSettings && op.d.area(false)->isVisible(); },
                10000))
            return ::testing::AssertionFailure() << "Generate shows no test-grid dialog";
        *dialog = op.d.area(false);
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the group is replaced again and again";
}

// A grid of three speeds (10 to 90) across and two powers (20 to 60) down,
// of that process type, designed in the dialog under that name and saved;
// the new job's id once it is stored.
::testing::AssertionResult designAndSave(JobManagerOperator &op, QQuickItem *dialog, const QString &name, int *jobId,
                                         const char *process = "Vector")
{
    const struct {
        const char *field, *text;
        bool typed;
    } steps[] = {{"nameField", nullptr, true},     {"processBox", process, false}, {"xBox", "Speed", false},
                 {"yBox", "Power", false},         {"columnsField", "3", true},     {"rowsField", "2", true},
                 {"xMin", "10", true},             {"xMax", "90", true},            {"yMin", "20", true},
                 {"yMax", "60", true}};
    for (const auto &step : steps) {
        const QString text = step.text ? QString::fromLatin1(step.text) : name;
        const ::testing::AssertionResult done = step.typed ? typeInto(op, dialog, QLatin1String(step.field), text)
                                                           : choose(op, dialog, QLatin1String(step.field), text);
        if (!done)
            return done;
    }
    op.shot(QStringLiteral("test-grid-designed"));
    QQuickItem *save = op.d.areaButton(false, QStringLiteral("saveButton"));
    if (!save || !QTest::qWaitFor([&] { return save->isEnabled(); }, 5000))
        return ::testing::AssertionFailure() << "Save cannot be clicked";
    op.d.click(save);
    if (!QTest::qWaitFor([&] { return op.d.shownType(false) == DialogTypes::DialogNone; }, 10000))
        return ::testing::AssertionFailure() << "the dialog stays after Save";
    const QString query = QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name);
    if (!QTest::qWaitFor([&] { return (*jobId = RoadShared::sql(query).toInt()) > 0; }, 30000))
        return ::testing::AssertionFailure() << "no job \"" << name.toStdString() << "\" was stored";
    return ::testing::AssertionSuccess();
}


// The job chosen in the job list and printed with the list's Quick Print:
// the print file the machine got and the job's drawing (its cells in
// points), both kept as test artefacts under that name.
::testing::AssertionResult printedFromTheList(JobManagerOperator &op, int jobId, const QString &name, const QString &keepAs,
                                              QByteArray *file, std::map<QString, QRectF> *cells)
{
    const QByteArray drawing = savedDrawing(jobId);
    const double perInch = unitsPerInch(drawing);
    if (perInch <= 0)
        return ::testing::AssertionFailure() << "a drawing of no size: " << drawing.left(300).toStdString();
    static const QRegularExpression cellId(QStringLiteral("\\bid=\"([0-9]+-[0-9]+)\""));
    for (auto it = cellId.globalMatch(QString::fromUtf8(drawing)); it.hasNext();) {
        const QString id = it.next().captured(1);
        const QRectF inUnits = drawingBounds(drawing, {id});
        const double k = 72.0 / perInch;
        (*cells)[id] = QRectF(inUnits.topLeft() * k, inUnits.bottomRight() * k);
    }
    QQuickItem *quickPrint = nullptr;
    ::testing::AssertionResult chosen = listQuickPrintFor(op, ListManager::inst()->jobsModel(), jobId, &quickPrint);
    if (!chosen)
        return chosen << "; stored in folder and group " << storedPlace(jobId);
    op.shot(keepAs + QStringLiteral("-listed"));
    const size_t sent = RoadShared::received().size();
    const int logged = RoadShared::dashboardOutput().size();
    op.d.click(RoadShared::standingStill(quickPrint));
    const std::vector<QByteArray> files = printOf(name, sent, logged);
    if (files.size() != 1)
        return ::testing::AssertionFailure() << "the machine got " << files.size() << " prints of the grid";
    *file = files.front();
    for (const auto &[suffix, data] : {std::pair{"prn", *file}, std::pair{"svg", drawing}}) {
        QFile keep(testArtefactDir(QStringLiteral("road")) + QLatin1Char('/') + keepAs + QLatin1Char('.') + QLatin1String(suffix));
        if (keep.open(QIODevice::WriteOnly))
            keep.write(data);
    }
    return ::testing::AssertionSuccess();
}

// Every cell of a vector grid of three speeds (10 to 90) across and two
// powers (20 to 60) down cut once by the print file, where the drawing has
// it (`cells`, points) moved by `shift` (points), with its column's speed and
// its row's power, and nothing else cut.
void expectEveryCellCut(const QByteArray &file, std::map<QString, QRectF> cells, const QPointF &shift)
{
    const QList<double> speeds{10, 50, 90}, powers{20, 60};
    ASSERT_EQ(cells.size(), size_t(speeds.size() * powers.size()));
    for (auto &entry : cells)
        entry.second.translate(shift);
    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(file);
    EXPECT_TRUE(decoded.problems.isEmpty()) << decoded.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(decoded.strokes.size(), decoded.pens.size());

    // Each cell of the drawing: the strokes that cut its outline, and the
    // laser values they were cut with.
    std::vector<bool> used(decoded.strokes.size(), false);
    for (int column = 0; column < speeds.size(); ++column) {
        for (int row = 0; row < powers.size(); ++row) {
            const QString id = QStringLiteral("%1-%2").arg(column).arg(row);
            SCOPED_TRACE("cell " + id.toStdString());
            ASSERT_TRUE(cells.count(id)) << "the drawing has no cell " << id.toStdString();
            const QRectF cell = cells[id];
            QRectF cut;
            int strokes = 0;
            for (size_t i = 0; i < decoded.strokes.size(); ++i) {
                const QRectF box(decoded.strokes[i].boundingRect().topLeft() * 72.0,
                                 decoded.strokes[i].boundingRect().bottomRight() * 72.0);
                if (!cell.adjusted(-1, -1, 1, 1).contains(box))
                    continue;
                EXPECT_FALSE(used[i]) << "a stroke cuts two cells";
                used[i] = true;
                ++strokes;
                cut = cut.isNull() ? box : cut.united(box);
                EXPECT_EQ(decoded.pens[i].speed, speeds[column]) << "speed";
                EXPECT_EQ(decoded.pens[i].power, powers[row]) << "power";
            }
            ASSERT_GT(strokes, 0) << "the cell is not cut; the drawing has it at " << inches(cell);
            expectSameBox("cell", cut, cell, 0.5);
        }
    }
    for (size_t i = 0; i < used.size(); ++i)
        EXPECT_TRUE(used[i]) << "a stroke outside every cell at "
                             << inches(QRectF(decoded.strokes[i].boundingRect().topLeft() * 72.0,
                                              decoded.strokes[i].boundingRect().bottomRight() * 72.0));
}

#define ASSERT_GRID_ROAD_READY()                                                                                   \
    ASSERT_TRUE(RoadShared::setupError().isEmpty()) << RoadShared::setupError().toStdString();                     \
    ASSERT_EQ(RoadShared::dashboard().state(), QProcess::Running)                                                  \
        << "the dashboard ended: " << RoadShared::dashboardOutput().right(3000).toStdString();                     \
    ASSERT_GT(shopLaserId(), 0) << "no machine printing through the raw queue was added";                         \
    ASSERT_TRUE(makeCurrentMachine(shopLaserId()))

} // namespace

// A vector grid of three speeds across and two powers down, made in the
// test-grid dialog from the group of the job list's folder: the job it
// makes is listed there, and its Quick Print cuts each of the six cells
// once, where the job's drawing has it, with its column's speed and its
// row's power.
TEST(MaterialGridRoad, AGridMadeInTheTestGridDialogIsCutCellByCellWithEachCellsSettings)
{
    ASSERT_GRID_ROAD_READY();
    JobManagerOperator op;
    op.d.closeAll();
    QmlJobModel *jobs = ListManager::inst()->jobsModel();
    ASSERT_TRUE(jobs);
    QQuickItem *dialog = nullptr;
    ASSERT_TRUE(openTheGenerator(op, [&] { return uncategorizedGroup(op); }, &dialog));
    const QString name = QStringLiteral("Birch test grid");
    int jobId = 0;
    ASSERT_TRUE(designAndSave(op, dialog, name, &jobId));

    QByteArray file;
    std::map<QString, QRectF> cells;
    ASSERT_TRUE(printedFromTheList(op, jobId, name, QStringLiteral("test-grid"), &file, &cells));
    ASSERT_NO_FATAL_FAILURE(expectEveryCellCut(file, cells, QPointF()));
    op.d.closeAll();
}

// "Generate" of a subfolder of a folder of the shop's own: the dialog offers
// that folder and subfolder, and the job lands there, listed in that group.
TEST(MaterialGridRoad, AGridGeneratedFromASubfolderIsStoredAndListedInIt)
{
    ASSERT_GRID_ROAD_READY();
    // The folder and its subfolder, as the folder column and the group's
    // "Add" store them.
    int folder = 0, subfolder = 0;
    ASSERT_TRUE(addJobFolder(QStringLiteral("Wood"), QStringLiteral("Birch"), &folder, &subfolder));
    ListManager *lists = ListManager::inst();

    JobManagerOperator op;
    op.d.closeAll();
    QQuickItem *root = jobListShown(op);
    QQuickItem *wood = shownWithText(root, QStringLiteral("folderName"), QStringLiteral("Wood"));
    ASSERT_TRUE(wood) << "the folder list shows no Wood";
    op.d.click(wood);
    ASSERT_EVENTUALLY(lists->jobFolderModel()->currentId() == folder, 5000);
    QQuickItem *dialog = nullptr;
    ASSERT_TRUE(openTheGenerator(
        op, [&] { return shownWithText(root, QStringLiteral("groupRow"), QStringLiteral("Birch")); }, &dialog));
    EXPECT_EQ(shownBelow(dialog, QStringLiteral("folderBox"))->property("currentText").toString().toStdString(), "Wood");
    EXPECT_EQ(shownBelow(dialog, QStringLiteral("subfolderBox"))->property("currentText").toString().toStdString(), "Birch");
    int jobId = 0;
    ASSERT_TRUE(designAndSave(op, dialog, QStringLiteral("Birch grid in Wood"), &jobId));
    EXPECT_EQ(storedPlace(jobId), QStringLiteral("%1,%2").arg(folder).arg(subfolder).toStdString());
    QmlJobModel *jobs = lists->jobsModel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return listedRow(jobs, jobId) >= 0; }, 20000))
        << "not listed; stored in folder and group " << storedPlace(jobId) << ", the list shows folder "
        << lists->jobFolderModel()->currentId();
    EXPECT_EQ(jobs->dataAtIndex(listedRow(jobs, jobId), "SubFolderID").toInt(), subfolder);
    op.shot(QStringLiteral("test-grid-in-subfolder"));
}

// An engraved grid of the same speeds and powers: each cell's rows engraved
// once, where the drawing has the cell, in a pass with its column's speed and
// its row's power.
TEST(MaterialGridRoad, AnEngravedGridEngravesEachCellWithItsOwnSettings)
{
    ASSERT_GRID_ROAD_READY();
    JobManagerOperator op;
    op.d.closeAll();
    QQuickItem *dialog = nullptr;
    ASSERT_TRUE(openTheGenerator(op, [&] { return uncategorizedGroup(op); }, &dialog));
    const QString name = QStringLiteral("Engraved test grid");
    int jobId = 0;
    ASSERT_TRUE(designAndSave(op, dialog, name, &jobId, "Engrave"));
    QByteArray file;
    std::map<QString, QRectF> cells;
    ASSERT_TRUE(printedFromTheList(op, jobId, name, QStringLiteral("test-grid-engraved"), &file, &cells));
    ASSERT_EQ(cells.size(), 6u);
    const QList<double> speeds{10, 50, 90}, powers{20, 60};

    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(file);
    EXPECT_TRUE(decoded.problems.isEmpty()) << decoded.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(decoded.resolution, 0);
    const double dot = 72.0 / decoded.resolution;
    // Each row with ink: the span of its set dots, in points, given to the
    // cell it lies in.
    struct Engraved {
        QRectF box;
        std::map<int, int> timesAt; // row (dots) -> times engraved
    };
    std::map<QString, Engraved> engraved;
    int outside = 0;
    for (const PrintFileDecoder::RasterRow &row : decoded.rows) {
        int first = -1, last = -1;
        for (int i = 0; i < row.bits.size() * 8; ++i)
            if (uchar(row.bits[i / 8]) & (0x80 >> (i % 8))) {
                first = first < 0 ? i : first;
                last = i;
            }
        if (first < 0)
            continue;
        const QRectF span((row.x + first) * dot, row.y * dot, (last - first + 1) * dot, dot);
        QString in;
        for (const auto &[id, cell] : cells)
            if (cell.adjusted(-1.5, -1.5, 1.5, 1.5).contains(span))
                in = id;
        if (in.isEmpty()) {
            ++outside;
            continue;
        }
        const int column = in.section(QLatin1Char('-'), 0, 0).toInt(), gridRow = in.section(QLatin1Char('-'), 1).toInt();
        EXPECT_EQ(row.pen.speed, speeds.value(column)) << "speed of the row at " << row.y << " in cell " << in.toStdString();
        EXPECT_EQ(row.pen.power, powers.value(gridRow)) << "power of the row at " << row.y << " in cell " << in.toStdString();
        Engraved &e = engraved[in];
        e.box = e.box.isNull() ? span : e.box.united(span);
        ++e.timesAt[row.y];
    }
    EXPECT_EQ(outside, 0) << "rows with ink outside every cell";
    for (const auto &[id, cell] : cells) {
        SCOPED_TRACE("cell " + id.toStdString());
        ASSERT_TRUE(engraved.count(id)) << "the cell is not engraved; the drawing has it at " << inches(cell);
        expectSameBox("engraved", engraved[id].box, cell, 1.5);
        for (const auto &[y, times] : engraved[id].timesAt)
            ASSERT_EQ(times, 1) << "the row at " << y << " is engraved " << times << " times";
    }
}

// The grid's job opened in the job edit dialog, everything moved across the
// table and Quick Print clicked there: the machine cuts each cell where the
// editor moved it, still with its own column's speed and row's power.
TEST(MaterialGridRoad, AGridMovedInTheEditorIsCutWhereItWasMovedWithEachCellsSettings)
{
    ASSERT_GRID_ROAD_READY();
    JobManagerOperator op;
    op.d.closeAll();
    QQuickItem *dialog = nullptr;
    ASSERT_TRUE(openTheGenerator(op, [&] { return uncategorizedGroup(op); }, &dialog));
    const QString name = QStringLiteral("Moved test grid");
    int jobId = 0;
    ASSERT_TRUE(designAndSave(op, dialog, name, &jobId));
    QByteArray stored;
    std::map<QString, QRectF> cells;
    // The cells as generated (the print from the list also checks them).
    ASSERT_TRUE(printedFromTheList(op, jobId, name, QStringLiteral("test-grid-before-move"), &stored, &cells));

    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QRectF before;
    ASSERT_TRUE(moveAllAcross(op, editor, 6.0, &before));
    const QPointF shift((6.0 - before.center().x()) * 72.0, 0);
    ASSERT_GT(std::abs(shift.x()), 72.0) << "the grid hardly moved";
    op.shot(QStringLiteral("test-grid-moved"));
    const size_t sent = RoadShared::received().size();
    const int logged = RoadShared::dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const std::vector<QByteArray> files = printOf(name, sent, logged);
    ASSERT_EQ(files.size(), 1u) << "the machine got no print of the moved grid";
    QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/test-grid-moved.prn"));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(files.front());
    ASSERT_NO_FATAL_FAILURE(expectEveryCellCut(files.front(), cells, shift));
    op.d.closeAll();
}

// A grid saved while the other program holds the job database for writing
// past the busy time-out: the dialog has closed and no job can come, so the
// operator is told the grid was not saved, and no job of it is stored.
TEST(MaterialGridRoad, AGridTheHeldDatabaseCannotTakeIsReportedAndNotStored)
{
    ASSERT_GRID_ROAD_READY();
    JobManagerOperator op;
    op.d.closeAll();
    QQuickItem *dialog = nullptr;
    ASSERT_TRUE(openTheGenerator(op, [&] { return uncategorizedGroup(op); }, &dialog));
    QProcess holder;
    ASSERT_TRUE(RoadShared::holdTheJobDatabase(holder));
    auto release = qScopeGuard([&] { RoadShared::releaseTheJobDatabase(holder); });
    LogCapture log;
    int jobId = 0;
    const ::testing::AssertionResult saved = designAndSave(op, dialog, QStringLiteral("Held test grid"), &jobId);
    EXPECT_FALSE(saved) << "stored as job " << jobId << " while the database was held";
    ASSERT_EVENTUALLY(log.contains(QStringLiteral("The test grid could not be saved to the database as a job.")), 60000)
        << "not told: " << log.lines().join(QLatin1Char('\n')).toStdString();
    op.shot(QStringLiteral("test-grid-not-stored"));
    release.dismiss();
    ASSERT_TRUE(RoadShared::releaseTheJobDatabase(holder));
    EXPECT_EQ(RoadShared::sql(QStringLiteral("SELECT count(*) FROM Jobs WHERE Name = 'Held test grid'")), QStringLiteral("0"));
    op.d.closeAll();
}
