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
#include "common/gui/qml-resources/qmlinteractions/unithandler.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "common/machine-control/machinelist/machines.h"
#include "job-manager/mainwindowjm.h"

#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"
#include "tests/support/rawlistener.h"
#include "tests/support/keysinwindow.h"

#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QXmlStreamReader>
#include <QWheelEvent>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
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
        // Judged where the window draws it: a row just added or shown is
        // placed by its layout only before the next frame (and the page may
        // then bring it into view itself).
        if (!RoadShared::standingStill(item))
            return false;
        const QRectF shown = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
        const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (shown.contains(at))
            return true;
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

namespace {
QString describedItem(const QQuickItem *item)
{
    if (!item)
        return QStringLiteral("nothing");
    return QString::fromLatin1(item->metaObject()->className()) + QLatin1Char(' ')
           + (item->objectName().isEmpty() ? QStringLiteral("(unnamed)") : item->objectName());
}
// The items drawn at that point of the scene, from the window down to the
// topmost one there.
QString itemsAt(QQuickWindow *window, const QPointF &point)
{
    QStringList chain;
    QQuickItem *item = window->contentItem();
    while (item) {
        chain << describedItem(item);
        const QPointF local = item->mapFromScene(point);
        item = item->childAt(local.x(), local.y());
    }
    return chain.join(QStringLiteral(" > "));
}
} // namespace

::testing::AssertionResult clickedIntoFocus(JobManagerOperator &op, const std::function<QQuickItem *()> &field)
{
    QString missed;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QPointer<QQuickItem> item(field());
        if (!item)
            return ::testing::AssertionFailure() << "the field is not shown " << missed.toStdString();
        op.d.click(RoadShared::standingStill(item));
        if (QTest::qWaitFor([&] { return item && item->hasActiveFocus(); }, attempt == 0 ? 3000 : 5000))
            return ::testing::AssertionSuccess();
        QQuickWindow *window = op.window->view();
        missed += QStringLiteral("[a click gave no focus: the field %1; the focus with %2; drawn there: %3] ")
                      .arg(!item ? QStringLiteral("was let go")
                                 : QStringLiteral("%1 at %2,%3").arg(item->isVisible() ? "shown" : "hidden")
                                       .arg(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).x())
                                       .arg(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).y()),
                           describedItem(window->activeFocusItem()),
                           item ? itemsAt(window, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)))
                                : QStringLiteral("-"));
        std::cerr << missed.toStdString() << std::endl;
    }
    return ::testing::AssertionFailure() << "takes no focus " << missed.toStdString();
}

// A number typed into a field of the dialog as the operator types it: a
// click in it, everything there selected and replaced, Tab to leave it.
::testing::AssertionResult typeInto(JobManagerOperator &op, QQuickItem *dialog, const QString &name, const QString &text)
{
    QQuickItem *row = shownBelow(dialog, name);
    if (!row)
        return ::testing::AssertionFailure() << "no " << name.toStdString();
    // A titled row of a value (a constant setting's) shows it in its input.
    if (!row->property("text").isValid())
        if (QQuickItem *inner = row->property("input").value<QQuickItem *>())
            row = inner;
    QQuickItem *input = row->inherits("QQuickTextInput") ? row : textInputIn(row);
    if (!input)
        return ::testing::AssertionFailure() << name.toStdString() << " has no field";
    if (!scrolledTo(op, input))
        return ::testing::AssertionFailure() << name.toStdString() << " cannot be scrolled to";
    if (text.isEmpty()) {
        // Emptied: everything there selected and deleted.
        op.d.click(RoadShared::standingStill(input));
        if (!QTest::qWaitFor([&] { return input->hasActiveFocus(); }, 5000))
            return ::testing::AssertionFailure() << name.toStdString() << " takes no focus";
        KeysInWindow::keyClick(op.window->view(), Qt::Key_A, Qt::ControlModifier);
        KeysInWindow::keyClick(op.window->view(), Qt::Key_Delete);
        KeysInWindow::keyClick(op.window->view(), Qt::Key_Tab);
        if (!QTest::qWaitFor([&] { return input->property("text").toString().isEmpty(); }, 5000))
            return ::testing::AssertionFailure() << name.toStdString() << " is not emptied";
        return ::testing::AssertionSuccess();
    }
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
    QQuickItem *entry = nullptr;
    if (!popup || !QTest::qWaitFor([&] { return (entry = popupEntry(popup, text)) && popup->property("opened").toBool(); },
                                   10000))
        return ::testing::AssertionFailure() << name.toStdString() << " offers no \"" << text.toStdString() << "\"";
    op.d.click(RoadShared::standingStill(entry));
    if (!QTest::qWaitFor([&] { return box->property("currentText").toString() == text; }, 5000))
        return ::testing::AssertionFailure() << name.toStdString() << " shows \""
                                             << box->property("currentText").toString().toStdString() << "\"";
    return ::testing::AssertionSuccess();
}

// The drawing's width and height in inches (a job's drawing is as large as
// the machine's table).
QSizeF drawingInches(const QByteArray &svg)
{
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            const QString w = xml.attributes().value(QLatin1String("width")).toString();
            const QString h = xml.attributes().value(QLatin1String("height")).toString();
            if (!w.endsWith(QLatin1String("in")) || !h.endsWith(QLatin1String("in")))
                return {};
            return QSizeF(w.chopped(2).toDouble(), h.chopped(2).toDouble());
        }
    return {};
}

// The drawing's user units per inch: its view box over its width in inches.
double unitsPerInch(const QByteArray &svg)
{
    const QSizeF size = drawingInches(svg);
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            const QStringList box = xml.attributes().value(QLatin1String("viewBox")).toString().split(QLatin1Char(' '));
            return box.size() == 4 && size.width() > 0 ? box[2].toDouble() / size.width() : 0;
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

// One input of the test-grid dialog set as the operator sets it: a field
// typed into, or (`typed` false) an entry of a drop-down chosen.
struct DialogInput {
    QString field, text;
    bool typed;
};

// The inputs set in the dialog, in order.
::testing::AssertionResult designed(JobManagerOperator &op, QQuickItem *dialog, const std::vector<DialogInput> &inputs)
{
    for (const DialogInput &input : inputs) {
        const ::testing::AssertionResult done =
            input.typed ? typeInto(op, dialog, input.field, input.text) : choose(op, dialog, input.field, input.text);
        if (!done)
            return done;
    }
    return ::testing::AssertionSuccess();
}

// Save clicked and the dialog closed; the id of the job of that name once
// it is stored.
::testing::AssertionResult savedAsJob(JobManagerOperator &op, const QString &name, int *jobId)
{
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

// A grid of three speeds (10 to 90) across and two powers (20 to 60) down,
// of that process type, designed in the dialog under that name and saved;
// the new job's id once it is stored.
::testing::AssertionResult designAndSave(JobManagerOperator &op, QQuickItem *dialog, const QString &name, int *jobId,
                                         const char *process = "Vector")
{
    const ::testing::AssertionResult done =
        designed(op, dialog,
                 {{QStringLiteral("nameField"), name, true},          {QStringLiteral("processBox"), QLatin1String(process), false},
                  {QStringLiteral("xBox"), QStringLiteral("Speed"), false}, {QStringLiteral("yBox"), QStringLiteral("Power"), false},
                  {QStringLiteral("columnsField"), QStringLiteral("3"), true}, {QStringLiteral("rowsField"), QStringLiteral("2"), true},
                  {QStringLiteral("xMin"), QStringLiteral("10"), true},     {QStringLiteral("xMax"), QStringLiteral("90"), true},
                  {QStringLiteral("yMin"), QStringLiteral("20"), true},     {QStringLiteral("yMax"), QStringLiteral("60"), true}});
    return done ? savedAsJob(op, name, jobId) : done;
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

namespace {

// A vector grid as the operator asks for it in the dialog: what is typed
// (in the operator's unit, with the locale's decimal character) and the
// numbers that typing means, from which the test works out each cell.
struct AskedGrid {
    const char *name;
    const char *xSetting, *ySetting; // "Speed" or "Power"
    int columns, rows;
    const char *xMin, *xMax, *yMin, *yMax;
    const char *size, *spacing; // typed; null keeps the dialog's own
    int unit; // 0 inches, 2 millimetres (the unit handler's types)
    bool decimalComma; // the program's locale writes numbers with a comma
    double xFrom, xTo, yFrom, yTo;
    double sizeInches, spacingInches;
    bool topLeft = false; // output position Top-Left, one spacing in from the table's corner; else centred
};

std::ostream &operator<<(std::ostream &out, const AskedGrid &grid) { return out << grid.name; }

// The value of the cell at `index` of `count` along a range from `from` to
// `to` on a machine that takes whole percentages: the steps between the
// ends fall on the whole number below, the ends are the ends asked for.
double wholePercentAt(double from, double to, int index, int count)
{
    if (count == 1 || index == 0)
        return from;
    if (index == count - 1)
        return to;
    return std::trunc(from + index * (to - from) / (count - 1));
}

// A row's name as a test's name: its hyphens as underscores.
template<typename Row>
std::string rowName(const ::testing::TestParamInfo<Row> &info)
{
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

class MaterialGridValuesRoad : public ::testing::TestWithParam<AskedGrid>
{
};

} // namespace

// A vector grid designed in the dialog with the counts, ranges, sizes,
// units and decimal character of the row, saved and printed from the job
// list: the machine cuts every cell once, centred on its table at the place
// and of the size asked for, with its column's and its row's values worked
// out here from what was typed, and nothing outside its table. The same
// grid made again is cut the same.
TEST_P(MaterialGridValuesRoad, EachCellIsCutWhereAndAsLargeAsAskedWithItsValues)
{
    ASSERT_GRID_ROAD_READY();
    const AskedGrid &asked = GetParam();
    const QLocale locale;
    auto restoreLocale = qScopeGuard([&] { QLocale::setDefault(locale); });
    if (asked.decimalComma)
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const int unit = UnitHandler::inst().unitType();
    auto restoreUnit = qScopeGuard([&] { UnitHandler::inst().setUnit(unit); });
    UnitHandler::inst().setUnit(asked.unit);

    JobManagerOperator op;
    std::vector<PrintFileDecoder::Decoded> prints;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first grid" : "the same grid again");
        op.d.closeAll();
        QQuickItem *dialog = nullptr;
        ASSERT_TRUE(openTheGenerator(op, [&] { return uncategorizedGroup(op); }, &dialog));
        const QString name = QStringLiteral("%1 grid %2").arg(QLatin1String(asked.name)).arg(round + 1);
        if (asked.decimalComma) {
            // The dialog's own lengths are shown as the operator types them.
            QQuickItem *size = shownBelow(dialog, QStringLiteral("sizeField"));
            QQuickItem *spacing = shownBelow(dialog, QStringLiteral("spacingField"));
            ASSERT_TRUE(size && spacing);
            EXPECT_EQ(size->property("text").toString().toStdString(), asked.unit == 2 ? "6,35" : "0,25");
            EXPECT_EQ(spacing->property("text").toString().toStdString(), asked.unit == 2 ? "1,27" : "0,05");
        }
        std::vector<DialogInput> inputs{{QStringLiteral("nameField"), name, true},
                                        {QStringLiteral("processBox"), QStringLiteral("Vector"), false},
                                        {QStringLiteral("xBox"), QLatin1String(asked.xSetting), false},
                                        {QStringLiteral("yBox"), QLatin1String(asked.ySetting), false},
                                        {QStringLiteral("columnsField"), QString::number(asked.columns), true},
                                        {QStringLiteral("rowsField"), QString::number(asked.rows), true},
                                        {QStringLiteral("xMin"), QLatin1String(asked.xMin), true},
                                        {QStringLiteral("xMax"), QLatin1String(asked.xMax), true},
                                        {QStringLiteral("yMin"), QLatin1String(asked.yMin), true},
                                        {QStringLiteral("yMax"), QLatin1String(asked.yMax), true}};
        if (asked.size)
            inputs.push_back({QStringLiteral("sizeField"), QLatin1String(asked.size), true});
        if (asked.spacing)
            inputs.push_back({QStringLiteral("spacingField"), QLatin1String(asked.spacing), true});
        if (asked.topLeft)
            inputs.push_back({QStringLiteral("positionBox"), QStringLiteral("Top-Left"), false});
        ASSERT_TRUE(designed(op, dialog, inputs));
        int jobId = 0;
        ASSERT_TRUE(savedAsJob(op, name, &jobId));
        QByteArray file;
        std::map<QString, QRectF> drawn;
        ASSERT_TRUE(printedFromTheList(op, jobId, name, QStringLiteral("test-grid-") + QLatin1String(asked.name), &file, &drawn));
        const QSizeF table = drawingInches(savedDrawing(jobId));
        ASSERT_GT(table.width(), 0);
        prints.push_back(PrintFileDecoder::decode(file));
        const PrintFileDecoder::Decoded &decoded = prints.back();
        EXPECT_TRUE(decoded.problems.isEmpty()) << decoded.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(decoded.strokes.size(), decoded.pens.size());

        // Where each cell is asked to be, in points: the grid centred on the
        // table (or one spacing in from its corner), cells of the size asked
        // for, the spacing between them.
        const double s = asked.sizeInches, g = asked.spacingInches;
        const QPointF origin = asked.topLeft ? QPointF(g, g)
                                             : QPointF((table.width() - (asked.columns * s + (asked.columns - 1) * g)) / 2,
                                                       (table.height() - (asked.rows * s + (asked.rows - 1) * g)) / 2);
        std::vector<bool> used(decoded.strokes.size(), false);
        const QRectF bed(0, 0, table.width() * 72, table.height() * 72);
        int wrong = 0;
        for (int column = 0; column < asked.columns && wrong < 10; ++column) {
            for (int row = 0; row < asked.rows && wrong < 10; ++row) {
                SCOPED_TRACE(QStringLiteral("cell %1-%2").arg(column).arg(row).toStdString());
                const QRectF cell(72 * (origin.x() + column * (s + g)), 72 * (origin.y() + row * (s + g)), 72 * s, 72 * s);
                const double x = wholePercentAt(asked.xFrom, asked.xTo, column, asked.columns);
                const double y = wholePercentAt(asked.yFrom, asked.yTo, row, asked.rows);
                const bool xIsSpeed = QLatin1String(asked.xSetting) == QLatin1String("Speed");
                const double speed = xIsSpeed ? x : y, power = xIsSpeed ? y : x;
                QRectF cut;
                int strokes = 0;
                for (size_t i = 0; i < decoded.strokes.size(); ++i) {
                    const QRectF box(decoded.strokes[i].boundingRect().topLeft() * 72.0,
                                     decoded.strokes[i].boundingRect().bottomRight() * 72.0);
                    if (used[i] || !cell.adjusted(-1, -1, 1, 1).contains(box))
                        continue;
                    used[i] = true;
                    ++strokes;
                    cut = cut.isNull() ? box : cut.united(box);
                    if (decoded.pens[i].speed != speed || decoded.pens[i].power != power) {
                        ++wrong;
                        ADD_FAILURE() << "cut with speed " << decoded.pens[i].speed << " and power " << decoded.pens[i].power
                                      << ", asked " << speed << " and " << power;
                    }
                }
                if (strokes == 0) {
                    ++wrong;
                    ADD_FAILURE() << "no cut at " << inches(cell) << "; the drawing has the cell at "
                                  << inches(drawn[QStringLiteral("%1-%2").arg(column).arg(row)]);
                    continue;
                }
                if (!sameRect(cut, cell, 0.5)) {
                    ++wrong;
                    expectSameBox("cell", cut, cell, 0.5);
                }
            }
        }
        ASSERT_EQ(wrong, 0);
        for (size_t i = 0; i < used.size(); ++i) {
            const QRectF box(decoded.strokes[i].boundingRect().topLeft() * 72.0, decoded.strokes[i].boundingRect().bottomRight() * 72.0);
            EXPECT_TRUE(used[i]) << "a stroke outside every cell at " << inches(box);
            EXPECT_TRUE(bed.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box)) << "a stroke outside the table at " << inches(box);
        }
    }
    ASSERT_EQ(prints.size(), 2u);
    EXPECT_EQ(prints[0].strokes, prints[1].strokes) << "the same grid is cut elsewhere the second time";
    ASSERT_EQ(prints[0].pens.size(), prints[1].pens.size());
    for (size_t i = 0; i < prints[0].pens.size(); ++i)
        EXPECT_TRUE(prints[0].pens[i].speed == prints[1].pens[i].speed && prints[0].pens[i].power == prints[1].pens[i].power)
            << "stroke " << i << " is cut with other values the second time";
    op.d.closeAll();
}

INSTANTIATE_TEST_SUITE_P(
    Grids, MaterialGridValuesRoad,
    ::testing::Values(
        // Steps that do not divide the range; one row takes its first value.
        AskedGrid{"uneven-steps-one-row", "Speed", "Power", 4, 1, "10", "95", "35", "80", nullptr, nullptr, 0, false, 10, 95, 35, 80,
                  0.25, 0.05},
        // One column; a range that falls, from the machine's top speed and
        // power to its lowest.
        AskedGrid{"one-column-falling", "Power", "Speed", 1, 3, "100", "1", "100", "1", "0.4", "0.1", 0, false, 100, 1, 100, 1,
                  0.4, 0.1},
        // The largest grid the dialog allows, over the machine's whole range.
        AskedGrid{"largest", "Speed", "Power", 25, 25, "1", "100", "0", "100", "0.1", "0.02", 0, false, 1, 100, 0, 100, 0.1, 0.02},
        // Lengths typed in millimetres.
        AskedGrid{"millimetres", "Speed", "Power", 3, 2, "5", "100", "100", "5", "10", "2.5", 2, false, 5, 100, 100, 5,
                  10 / 25.4, 2.5 / 25.4},
        // A locale that writes decimal commas, in inches and in millimetres.
        AskedGrid{"decimal-comma", "Speed", "Power", 3, 2, "20", "80", "10", "90", "0,3", "0,1", 0, true, 20, 80, 10, 90, 0.3, 0.1},
        AskedGrid{"decimal-comma-millimetres", "Power", "Speed", 2, 3, "15", "75", "60", "30", "7,5", "1,5", 2, true, 15, 75, 60, 30,
                  7.5 / 25.4, 1.5 / 25.4},
        // Placed at the table's top left corner.
        AskedGrid{"top-left", "Speed", "Power", 2, 2, "30", "70", "40", "80", "0.5", "0.2", 0, false, 30, 70, 40, 80, 0.5, 0.2, true}),
    rowName<AskedGrid>);

namespace {

// Inputs the dialog cannot make a grid of, typed over a grid of three
// speeds across and two powers down.
struct UnmakeableGrid {
    const char *name;
    const char *field, *text;
    const char *otherField = nullptr, *otherText = nullptr; // a second input, where one is needed
    int unit = 0; // the operator's length unit (the unit handler's types: 0 inches, 2 millimetres)
    const char *why = nullptr; // what the operator is told beside "No test grid was made", where it matters
};

std::ostream &operator<<(std::ostream &out, const UnmakeableGrid &grid) { return out << grid.name; }

class UnmakeableGridRoad : public ::testing::TestWithParam<UnmakeableGrid>
{
};

} // namespace

// A value left empty or typed past its limits: Save cannot be clicked, or
// the operator is told that no test grid was made. Never does the dialog
// close as if the grid were on its way while no job, or a job of other
// values than those typed, is stored.
TEST_P(UnmakeableGridRoad, IsRefusedOrReportedNeverStoredOtherwise)
{
    ASSERT_GRID_ROAD_READY();
    const UnmakeableGrid &asked = GetParam();
    const int unit = UnitHandler::inst().unitType();
    auto restoreUnit = qScopeGuard([&] { UnitHandler::inst().setUnit(unit); });
    UnitHandler::inst().setUnit(asked.unit);
    JobManagerOperator op;
    op.d.closeAll();
    QQuickItem *dialog = nullptr;
    ASSERT_TRUE(openTheGenerator(op, [&] { return uncategorizedGroup(op); }, &dialog));
    const QString name = QStringLiteral("Unmakeable grid %1").arg(QLatin1String(asked.name));
    ASSERT_TRUE(designed(op, dialog,
                         {{QStringLiteral("nameField"), name, true},
                          {QStringLiteral("processBox"), QStringLiteral("Vector"), false},
                          {QStringLiteral("xBox"), QStringLiteral("Speed"), false},
                          {QStringLiteral("yBox"), QStringLiteral("Power"), false},
                          {QStringLiteral("columnsField"), QStringLiteral("3"), true},
                          {QStringLiteral("rowsField"), QStringLiteral("2"), true},
                          {QStringLiteral("xMin"), QStringLiteral("10"), true},
                          {QStringLiteral("xMax"), QStringLiteral("90"), true},
                          {QStringLiteral("yMin"), QStringLiteral("20"), true},
                          {QStringLiteral("yMax"), QStringLiteral("60"), true},
                          {QLatin1String(asked.field), QLatin1String(asked.text), true}}));
    if (asked.otherField)
        ASSERT_TRUE(designed(op, dialog, {{QLatin1String(asked.otherField), QLatin1String(asked.otherText), true}}));
    op.shot(QStringLiteral("test-grid-unmakeable-") + QLatin1String(asked.name));
    QQuickItem *save = findItem(op.d.area(false), QStringLiteral("saveButton"));
    ASSERT_TRUE(save && save->isVisible());
    const QString stored = QStringLiteral("SELECT count(*) FROM Jobs WHERE Name = '%1'").arg(name);
    LogCapture log;
    const bool enabled = save->isEnabled();
    op.d.click(save);
    if (!enabled) {
        // Held, and told why where the values are typed.
        if (asked.why) {
            QQuickItem *told = findItem(dialog, QStringLiteral("refusalLabel"));
            ASSERT_TRUE(told);
            EXPECT_TRUE(told->isVisible() && told->property("text").toString().contains(QLatin1String(asked.why)))
                << "told otherwise: " << told->property("text").toString().toStdString();
        }
        // Clicked, Save does nothing: the dialog stays with what was typed.
        EXPECT_EQ(op.d.shownType(false), DialogTypes::DialogGenerateSettings);
        EXPECT_EQ(RoadShared::sql(stored), QStringLiteral("0"));
        op.d.closeAll();
        return;
    }
    const QString told = QStringLiteral("No test grid was made");
    ASSERT_EVENTUALLY(log.contains(told), 30000)
        << "Save closed the dialog without a word; the log: " << log.lines().join(QLatin1Char('\n')).toStdString();
    if (asked.why)
        EXPECT_TRUE(log.contains(QLatin1String(asked.why))) << "told otherwise: " << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(RoadShared::sql(stored), QStringLiteral("0"));
    op.d.closeAll();
}

INSTANTIATE_TEST_SUITE_P(Inputs, UnmakeableGridRoad,
                         ::testing::Values(UnmakeableGrid{"no-element-size", "sizeField", ""},
                                           UnmakeableGrid{"zero-element-size", "sizeField", "0"},
                                           UnmakeableGrid{"no-spacing", "spacingField", ""},
                                           UnmakeableGrid{"no-first-speed", "xMin", ""},
                                           UnmakeableGrid{"no-cycles", "cyclesField", ""},
                                           UnmakeableGrid{"no-constant-frequency", "remaining_2", ""},
                                           UnmakeableGrid{"speed-past-the-top", "xMax", "150"},
                                           UnmakeableGrid{"power-past-the-top", "yMax", "999"},
                                           UnmakeableGrid{"grid-larger-than-the-table", "sizeField", "5", "columnsField", "10"},
                                           // Typed in millimetres, told in millimetres: ten cells of 127 mm
                                           // and nine gaps of 1.27 mm across, two cells and a gap down.
                                           UnmakeableGrid{"grid-larger-than-the-table-in-millimetres", "sizeField", "127",
                                                          "columnsField", "10", 2,
                                                          "The grid is 1281.43 x 255.27 mm; the machine's table is"}),
                         rowName<UnmakeableGrid>);

namespace {

// The cells of a grid's stored drawing, in points, by their "column-row" ids.
std::map<QString, QRectF> drawnCells(const QByteArray &drawing)
{
    std::map<QString, QRectF> cells;
    const double perInch = unitsPerInch(drawing);
    if (perInch <= 0)
        return cells;
    static const QRegularExpression cellId(QStringLiteral("\\bid=\"([0-9]+-[0-9]+)\""));
    for (auto it = cellId.globalMatch(QString::fromUtf8(drawing)); it.hasNext();) {
        const QString id = it.next().captured(1);
        const QRectF inUnits = drawingBounds(drawing, {id});
        const double k = 72.0 / perInch;
        cells[id] = QRectF(inUnits.topLeft() * k, inUnits.bottomRight() * k);
    }
    return cells;
}

// The job chosen in the job list and its Quick Print clicked, without
// waiting for what the machine gets.
::testing::AssertionResult quickPrintFromTheList(JobManagerOperator &op, int jobId)
{
    QQuickItem *quickPrint = nullptr;
    // The job just generated is chosen in the list as it comes: another job
    // chosen meanwhile is chosen again.
    ::testing::AssertionResult chosen = ::testing::AssertionFailure();
    for (int attempt = 0; attempt < 3 && !chosen; ++attempt)
        chosen = listQuickPrintFor(op, ListManager::inst()->jobsModel(), jobId, &quickPrint);
    if (!chosen)
        return chosen;
    op.d.click(RoadShared::standingStill(quickPrint));
    return ::testing::AssertionSuccess();
}

void keepArtefact(const QString &name, const QByteArray &data)
{
    QFile keep(testArtefactDir(QStringLiteral("road")) + QLatin1Char('/') + name);
    if (keep.open(QIODevice::WriteOnly))
        keep.write(data);
}

// The box lies within `outer` (a hatch line's box has no height, which
// QRectF::contains takes for no box at all).
bool within(const QRectF &outer, const QRectF &box)
{
    return box.left() >= outer.left() && box.right() <= outer.right() && box.top() >= outer.top() && box.bottom() <= outer.bottom();
}

// The laser values a cell of a grid is asked to get, worked out from what
// was typed; a frequency of -1 is not looked at.
using AskedPen = std::function<PrintFileDecoder::Pen(int column, int row)>;

// The file's strokes against the grid's cells (`cells`, points, as the
// drawing has them): every stroke lies inside one cell and inside `field`
// (points), and has that cell's values; every cell is marked over its whole
// box.
void expectEveryCellMarkedWithItsValues(const QByteArray &file, const std::map<QString, QRectF> &cells, int columns, int rows,
                                        const AskedPen &asked, const QRectF &field, double coverTolerance)
{
    ASSERT_EQ(cells.size(), size_t(columns * rows)) << "the drawing's cells";
    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(file);
    EXPECT_TRUE(decoded.problems.isEmpty()) << decoded.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(decoded.strokes.size(), decoded.pens.size());
    ASSERT_FALSE(decoded.strokes.empty()) << "nothing is marked";
    std::vector<bool> used(decoded.strokes.size(), false);
    int wrong = 0;
    for (int column = 0; column < columns && wrong < 10; ++column) {
        for (int row = 0; row < rows && wrong < 10; ++row) {
            const QString id = QStringLiteral("%1-%2").arg(column).arg(row);
            SCOPED_TRACE("cell " + id.toStdString());
            const auto at = cells.find(id);
            ASSERT_TRUE(at != cells.end()) << "the drawing has no cell " << id.toStdString();
            const QRectF cell = at->second;
            const PrintFileDecoder::Pen pen = asked(column, row);
            QRectF marked;
            for (size_t i = 0; i < decoded.strokes.size(); ++i) {
                const QRectF box(decoded.strokes[i].boundingRect().topLeft() * 72.0,
                                 decoded.strokes[i].boundingRect().bottomRight() * 72.0);
                if (used[i] || !within(cell.adjusted(-1, -1, 1, 1), box))
                    continue;
                used[i] = true;
                marked = marked.isNull() ? box : marked.united(box);
                const PrintFileDecoder::Pen &got = decoded.pens[i];
                if (got.speed != pen.speed || got.power != pen.power || (pen.frequency >= 0 && got.frequency != pen.frequency)) {
                    ++wrong;
                    ADD_FAILURE() << "marked with speed " << got.speed << ", power " << got.power << ", frequency "
                                  << got.frequency << "; asked " << pen.speed << ", " << pen.power << ", " << pen.frequency;
                    break;
                }
            }
            if (marked.isNull()) {
                ++wrong;
                ADD_FAILURE() << "the cell at " << inches(cell) << " is not marked";
                continue;
            }
            if (!sameRect(marked, cell, coverTolerance)) {
                ++wrong;
                expectSameBox("marked", marked, cell, coverTolerance);
            }
        }
    }
    ASSERT_EQ(wrong, 0);
    for (size_t i = 0; i < used.size(); ++i) {
        const QRectF box(decoded.strokes[i].boundingRect().topLeft() * 72.0, decoded.strokes[i].boundingRect().bottomRight() * 72.0);
        EXPECT_TRUE(used[i]) << "a stroke outside every cell at " << inches(box);
        EXPECT_TRUE(within(field.adjusted(-0.5, -0.5, 0.5, 0.5), box)) << "a stroke outside the field at " << inches(box);
    }
}

// Where the cells of a centred grid are asked to be, in points: `columns`
// by `rows` cells of `size` inches, `gap` inches apart, centred in a field
// of `field` inches.
std::map<QString, QRectF> centredCells(const QSizeF &field, int columns, int rows, double size, double gap)
{
    std::map<QString, QRectF> cells;
    const QPointF origin((field.width() - (columns * size + (columns - 1) * gap)) / 2,
                         (field.height() - (rows * size + (rows - 1) * gap)) / 2);
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            cells[QStringLiteral("%1-%2").arg(column).arg(row)] =
                QRectF(72 * (origin.x() + column * (size + gap)), 72 * (origin.y() + row * (size + gap)), 72 * size, 72 * size);
    return cells;
}

// A galvo of the K5 series beside the shop's laser, printing straight to
// its address (its print port listened on by the test), as the machine tab
// stores one with a fiber laser; known to both programs and made the
// current machine. Its id, 0 when it cannot be made.
int k5GalvoAt(const char *address)
{
    const QString lasers = Table::stringPairListToXmlString({{QStringLiteral("Fiber"), QStringLiteral("30*JPT")}});
    const int id = RoadShared::sql(
                       QStringLiteral("CREATE TEMP TABLE galvo AS SELECT * FROM Machines WHERE ID = %1; "
                                      "UPDATE galvo SET ID = NULL, Name = 'Grid galvo', PrintingType = 0, IPAddress = '%2', "
                                      "PrinterName = '', SerialNumber = '', Type = %3, TableSize = '', LaserType = '%4', "
                                      "JobHistory = '', CameraEnabled = 0, DefaultPrintSettings_Global = '', "
                                      "DefaultPrintSettings_Process = '', DefaultPrintSettings_JobSettingsId = -1; "
                                      "INSERT INTO Machines SELECT * FROM galvo; SELECT MAX(ID) FROM Machines;")
                           .arg(shopLaserId())
                           .arg(QLatin1String(address))
                           .arg(int(Machine::GALVO_24))
                           .arg(lasers))
                       .toInt();
    if (id <= shopLaserId())
        return 0;
    const int logged = RoadShared::dashboardOutput().size();
    jobManager()->updateMachineList();
    jobManager()->updateDashboardMachines();
    (void)QTest::qWaitFor([&] { return RoadShared::dashboardOutput().size() > logged; }, 20000);
    QTest::qWait(2000); // the dashboard reads its machine list again
    return id;
}

// A hatched grid on the K5 galvo: the field size chosen in the dialog, the
// frequency varied across and the power down, the speed held.
struct FieldCase {
    const char *name;
    const char *field; // the option chosen
    QSizeF inches;
};

std::ostream &operator<<(std::ostream &out, const FieldCase &c) { return out << c.name; }

class MaterialGridGalvoRoad : public ::testing::TestWithParam<FieldCase>
{
};

} // namespace

// A hatched grid designed in the dialog for a K5 galvo, of three
// frequencies (20 to 80) across and two powers (30 to 90) down at a speed
// of 40, on the field size chosen, saved and printed from the job list to
// the galvo, while a grid of the shop's laser of another series goes to
// that laser at the same time: the galvo marks every cell, centred in the
// chosen field, with its column's frequency and its row's power at the
// speed typed; the shop's laser cuts its own grid's cells with their own
// values.
TEST_P(MaterialGridGalvoRoad, EachCellIsHatchedInTheChosenFieldWithItsValuesBesideAGridOfAnotherSeries)
{
    ASSERT_GRID_ROAD_READY();
    const FieldCase &c = GetParam();
    const char *address = "127.0.0.88"; // this test's own
    RawListener galvoPort(address, 515);
    if (galvoPort.port == 0)
        GTEST_SKIP() << "cannot listen on " << address << " at the print port 515";
    const int galvo = k5GalvoAt(address);
    ASSERT_GT(galvo, 0) << "no galvo machine stored";
    // The road's other tests find the shop's laser alone, and current.
    auto shopAlone = qScopeGuard([galvo] {
        makeCurrentMachine(shopLaserId());
        RoadShared::sql(QStringLiteral("DELETE FROM Machines WHERE ID = %1").arg(galvo));
        jobManager()->updateMachineList();
        jobManager()->updateDashboardMachines();
        makeCurrentMachine(shopLaserId());
    });

    JobManagerOperator op;
    // The shop laser's grid first, with the shop laser current.
    op.d.closeAll();
    QQuickItem *dialog = nullptr;
    ASSERT_TRUE(openTheGenerator(op, [&] { return uncategorizedGroup(op); }, &dialog));
    const QString shopName = QStringLiteral("Beside the galvo %1").arg(QLatin1String(c.name));
    int shopJob = 0;
    ASSERT_TRUE(designAndSave(op, dialog, shopName, &shopJob));

    ASSERT_TRUE(makeCurrentMachine(galvo));
    ASSERT_TRUE(Machines::inst().currentMachine() && Machines::inst().currentMachine()->isK5());
    op.d.closeAll();
    ASSERT_TRUE(openTheGenerator(op, [&] { return uncategorizedGroup(op); }, &dialog));
    const QString name = QStringLiteral("Galvo hatch grid %1").arg(QLatin1String(c.name));
    ASSERT_TRUE(designed(op, dialog,
                         {{QStringLiteral("nameField"), name, true},
                          {QStringLiteral("processBox"), QStringLiteral("Hatch"), false},
                          {QStringLiteral("fieldBox"), QLatin1String(c.field), false},
                          {QStringLiteral("xBox"), QStringLiteral("Frequency"), false},
                          {QStringLiteral("yBox"), QStringLiteral("Power"), false},
                          {QStringLiteral("columnsField"), QStringLiteral("3"), true},
                          {QStringLiteral("rowsField"), QStringLiteral("2"), true},
                          {QStringLiteral("xMin"), QStringLiteral("20"), true},
                          {QStringLiteral("xMax"), QStringLiteral("80"), true},
                          {QStringLiteral("yMin"), QStringLiteral("30"), true},
                          {QStringLiteral("yMax"), QStringLiteral("90"), true},
                          {QStringLiteral("remaining_0"), QStringLiteral("40"), true}}));
    int galvoJob = 0;
    ASSERT_TRUE(savedAsJob(op, name, &galvoJob));
    const QByteArray galvoDrawing = savedDrawing(galvoJob);
    EXPECT_EQ(drawingInches(galvoDrawing), c.inches) << "the grid's drawing is not the field chosen";
    const std::map<QString, QRectF> galvoCells = drawnCells(galvoDrawing);
    // The drawing has the cells where they are asked to be.
    const std::map<QString, QRectF> asked = centredCells(c.inches, 3, 2, 0.25, 0.05);
    for (const auto &[id, cell] : asked) {
        SCOPED_TRACE("drawn cell " + id.toStdString());
        ASSERT_TRUE(galvoCells.count(id));
        expectSameBox("drawn", galvoCells.at(id), cell, 0.5);
    }

    // Both grids printed at once: the galvo's with the galvo current, the
    // shop laser's right after it with the shop laser current.
    const size_t shopBefore = RoadShared::received().size();
    const int logged = RoadShared::dashboardOutput().size();
    const size_t galvoBefore = galvoPort.received().size();
    ASSERT_TRUE(quickPrintFromTheList(op, galvoJob));
    ASSERT_TRUE(makeCurrentMachine(shopLaserId()));
    ASSERT_TRUE(quickPrintFromTheList(op, shopJob));
    const std::vector<QByteArray> shopFiles = printOf(shopName, shopBefore, logged);
    ASSERT_TRUE(QTest::qWaitFor([&] { return galvoPort.received().size() > galvoBefore; }, 120000))
        << "the galvo got no print; the dashboard: " << RoadShared::dashboardOutput().mid(logged).right(3000).toStdString();
    ASSERT_EQ(shopFiles.size(), 1u) << "the shop laser got " << shopFiles.size() << " prints";
    const QByteArray galvoFile = QByteArray::fromStdString(galvoPort.received()[galvoBefore]);
    keepArtefact(QStringLiteral("test-grid-galvo-%1.prn").arg(QLatin1String(c.name)), galvoFile);
    keepArtefact(QStringLiteral("test-grid-galvo-%1.svg").arg(QLatin1String(c.name)), galvoDrawing);
    keepArtefact(QStringLiteral("test-grid-beside-galvo-%1.prn").arg(QLatin1String(c.name)), shopFiles.front());

    {
        SCOPED_TRACE("the galvo's grid");
        const QList<double> frequencies{20, 50, 80}, powers{30, 90};
        ASSERT_NO_FATAL_FAILURE(expectEveryCellMarkedWithItsValues(
            galvoFile, asked, 3, 2,
            [&](int column, int row) {
                PrintFileDecoder::Pen pen;
                pen.speed = 40;
                pen.power = powers[row];
                pen.frequency = frequencies[column];
                return pen;
            },
            QRectF(0, 0, 72 * c.inches.width(), 72 * c.inches.height()), 1.5));
    }
    {
        SCOPED_TRACE("the shop laser's grid");
        ASSERT_NO_FATAL_FAILURE(expectEveryCellCut(shopFiles.front(), drawnCells(savedDrawing(shopJob)), QPointF()));
    }
    op.d.closeAll();
}

INSTANTIATE_TEST_SUITE_P(Fields, MaterialGridGalvoRoad,
                         ::testing::Values(FieldCase{"small", "Small", QSizeF(4, 4)}, FieldCase{"medium", "Medium", QSizeF(16, 16)},
                                           FieldCase{"large", "Large", QSizeF(24, 24)}),
                         rowName<FieldCase>);

// Two grids printed from the job list one right after the other to the
// shop's laser, the second sent while the first is on its way: the laser
// gets each once, whole, in the order asked, each cell cut with its own
// grid's column and row values.
TEST(MaterialGridRoad, AGridSentWhileAnotherPrintGoesToTheMachineKeepsEachCellsValues)
{
    ASSERT_GRID_ROAD_READY();
    JobManagerOperator op;
    op.d.closeAll();
    QQuickItem *dialog = nullptr;
    // The first a grid of the largest counts, long on its way.
    ASSERT_TRUE(openTheGenerator(op, [&] { return uncategorizedGroup(op); }, &dialog));
    const QString first = QStringLiteral("Long grid on its way");
    ASSERT_TRUE(designed(op, dialog,
                         {{QStringLiteral("nameField"), first, true},
                          {QStringLiteral("processBox"), QStringLiteral("Vector"), false},
                          {QStringLiteral("xBox"), QStringLiteral("Power"), false},
                          {QStringLiteral("yBox"), QStringLiteral("Speed"), false},
                          {QStringLiteral("columnsField"), QStringLiteral("25"), true},
                          {QStringLiteral("rowsField"), QStringLiteral("25"), true},
                          {QStringLiteral("xMin"), QStringLiteral("4"), true},
                          {QStringLiteral("xMax"), QStringLiteral("100"), true},
                          {QStringLiteral("yMin"), QStringLiteral("76"), true},
                          {QStringLiteral("yMax"), QStringLiteral("4"), true},
                          {QStringLiteral("sizeField"), QStringLiteral("0.2"), true},
                          {QStringLiteral("spacingField"), QStringLiteral("0.05"), true}}));
    int firstJob = 0;
    ASSERT_TRUE(savedAsJob(op, first, &firstJob));
    op.d.closeAll();
    ASSERT_TRUE(openTheGenerator(op, [&] { return uncategorizedGroup(op); }, &dialog));
    const QString second = QStringLiteral("Grid sent meanwhile");
    int secondJob = 0;
    ASSERT_TRUE(designAndSave(op, dialog, second, &secondJob));

    const size_t before = RoadShared::received().size();
    const int logged = RoadShared::dashboardOutput().size();
    ASSERT_TRUE(quickPrintFromTheList(op, firstJob));
    ASSERT_TRUE(quickPrintFromTheList(op, secondJob));
    const std::vector<QByteArray> files = printOf(second, before, logged, 2);
    ASSERT_EQ(files.size(), 2u) << "the machine got " << files.size() << " prints of the two grids";
    keepArtefact(QStringLiteral("test-grid-long.prn"), files[0]);
    keepArtefact(QStringLiteral("test-grid-meanwhile.prn"), files[1]);
    const auto jobName = [](const QByteArray &file) {
        const QStringList names =
            PrintFileDecoder::decode(file).pjl.filter(QRegularExpression(QStringLiteral("^@PJL JOB NAME=")));
        return names.isEmpty() ? QString() : names.front();
    };
    EXPECT_TRUE(jobName(files[0]).contains(first)) << jobName(files[0]).toStdString();
    EXPECT_TRUE(jobName(files[1]).contains(second)) << jobName(files[1]).toStdString();
    {
        SCOPED_TRACE("the long grid");
        // 25 powers from 4 to 100 (steps of 4) across, 25 speeds from 76 down
        // to 4 (steps of 3) down.
        const QByteArray drawing = savedDrawing(firstJob);
        const QSizeF table = drawingInches(drawing);
        ASSERT_NO_FATAL_FAILURE(expectEveryCellMarkedWithItsValues(
            files[0], centredCells(table, 25, 25, 0.2, 0.05), 25, 25,
            [](int column, int row) {
                PrintFileDecoder::Pen pen;
                pen.power = 4 + 4 * column;
                pen.speed = 76 - 3 * row;
                return pen;
            },
            QRectF(0, 0, 72 * table.width(), 72 * table.height()), 0.5));
    }
    {
        SCOPED_TRACE("the grid sent meanwhile");
        ASSERT_NO_FATAL_FAILURE(expectEveryCellCut(files[1], drawnCells(savedDrawing(secondJob)), QPointF()));
    }
    op.d.closeAll();
}

// An engraved grid of the dithering kinds across and a grey ramp down, as
// the dialog makes it when Dithering is chosen for X: six columns (every
// kind but None) of four rows, each cell engraved inside itself at the
// speed and power typed, and the rows of each column getting darker or
// lighter step by step with the ramp (a threshold may leave the light end
// blank, never the whole column).
TEST(MaterialGridRoad, ADitheringGridEngravesEachKindOverTheGreyRampAtTheValuesTyped)
{
    ASSERT_GRID_ROAD_READY();
    JobManagerOperator op;
    op.d.closeAll();
    QQuickItem *dialog = nullptr;
    ASSERT_TRUE(openTheGenerator(op, [&] { return uncategorizedGroup(op); }, &dialog));
    const QString name = QStringLiteral("Dithering grid");
    ASSERT_TRUE(designed(op, dialog,
                         {{QStringLiteral("nameField"), name, true},
                          {QStringLiteral("processBox"), QStringLiteral("Engrave"), false},
                          {QStringLiteral("xBox"), QStringLiteral("Dithering"), false},
                          {QStringLiteral("rowsField"), QStringLiteral("4"), true},
                          {QStringLiteral("sizeField"), QStringLiteral("0.5"), true},
                          {QStringLiteral("remaining_0"), QStringLiteral("60"), true},
                          {QStringLiteral("remaining_1"), QStringLiteral("35"), true}}));
    EXPECT_FALSE(shownBelow(dialog, QStringLiteral("yMin"))) << "a Y range offered beside the grey ramp";
    int jobId = 0;
    ASSERT_TRUE(savedAsJob(op, name, &jobId));
    QByteArray file;
    std::map<QString, QRectF> cells;
    ASSERT_TRUE(printedFromTheList(op, jobId, name, QStringLiteral("test-grid-dithering"), &file, &cells));
    const QSizeF table = drawingInches(savedDrawing(jobId));
    // Six kinds across, four grey steps down, cells of half an inch.
    const std::map<QString, QRectF> asked = centredCells(table, 6, 4, 0.5, 0.05);
    ASSERT_EQ(cells.size(), asked.size()) << "the drawing's cells";

    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(file);
    EXPECT_TRUE(decoded.problems.isEmpty()) << decoded.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(decoded.resolution, 0);
    const double dot = 72.0 / decoded.resolution;
    struct Engraved {
        QRectF box;
        qint64 dots = 0;
    };
    std::map<QString, Engraved> engraved;
    int outside = 0, wrongValues = 0;
    for (const PrintFileDecoder::RasterRow &row : decoded.rows) {
        for (int i = 0; i < row.bits.size() * 8; ++i) {
            if (!(uchar(row.bits[i / 8]) & (0x80 >> (i % 8))))
                continue;
            const QPointF at((row.x + i + 0.5) * dot, (row.y + 0.5) * dot);
            QString in;
            for (const auto &[id, cell] : asked)
                if (cell.adjusted(-1.5, -1.5, 1.5, 1.5).contains(at))
                    in = id;
            if (in.isEmpty()) {
                ++outside;
                continue;
            }
            Engraved &e = engraved[in];
            e.box = e.box.isNull() ? QRectF(at, QSizeF(dot, dot)) : e.box.united(QRectF(at, QSizeF(dot, dot)));
            ++e.dots;
            if ((row.pen.speed != 60 || row.pen.power != 35) && wrongValues++ < 5)
                ADD_FAILURE() << "a row in cell " << in.toStdString() << " engraved with speed " << row.pen.speed
                              << " and power " << row.pen.power << ", asked 60 and 35";
        }
    }
    EXPECT_EQ(outside, 0) << "dots outside every cell";
    EXPECT_EQ(wrongValues, 0);
    for (int column = 0; column < 6; ++column) {
        std::vector<qint64> ramp;
        for (int row = 0; row < 4; ++row) {
            const QString id = QStringLiteral("%1-%2").arg(column).arg(row);
            SCOPED_TRACE("cell " + id.toStdString());
            ASSERT_TRUE(cells.count(id)) << "the drawing has no cell " << id.toStdString();
            expectSameBox("drawn", cells[id], asked.at(id), 0.5);
            const Engraved &e = engraved[id];
            ramp.push_back(e.dots);
            if (e.dots > 0)
                EXPECT_TRUE(asked.at(id).adjusted(-1.5, -1.5, 1.5, 1.5).contains(e.box)) << inches(e.box);
        }
        const bool darker = std::is_sorted(ramp.begin(), ramp.end());
        const bool lighter = std::is_sorted(ramp.rbegin(), ramp.rend());
        EXPECT_TRUE((darker || lighter) && ramp.front() != ramp.back())
            << "column " << column << " does not follow the grey ramp: " << ::testing::PrintToString(ramp);
    }
}
