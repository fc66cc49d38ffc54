// The job list's operations on jobs as the operator makes them in the real
// job manager window: a job copied with Save As and the copy edited leaves
// the job it was made from as it was; names of every kind typed into the
// edit dialog are stored and listed as typed. What is stored read with SQL.
#include "common/database/dbmain.h"
#include "common/dialogtypes.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/librarytestsupport.h"
#include "tests/support/eventually.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSqlQuery>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace LibraryTest;

using ListOps = EditThenPrint;

int jobIdOf(const QString &name)
{
    QSqlQuery query(DBMain::inst().database());
    query.prepare(QStringLiteral("SELECT ID FROM Jobs WHERE Name = ?"));
    query.addBindValue(name);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

// A job of the scene's drawing and processes stored under that name and
// opened in its edit dialog; its id.
void openStoredJob(EditAndPrint &m, const QString &name, int *id)
{
    ASSERT_NO_FATAL_FAILURE(m.open(name, engravedAndCutDrawing(), blackEngravedRedCut()));
    *id = jobIdOf(name);
    ASSERT_GT(*id, 0);
}

// All a job is made of as stored: its row, its settings row, its drawing.
QString wholeJob(int id)
{
    return storedValue(QStringLiteral("SELECT quote(j.Name) || quote(j.Notes) || quote(j.FolderID) || quote(j.SubFolderID) "
                                      "|| quote(j.SettingsID) || quote(j.JobDataID) || quote(j.SettingsHistory) || "
                                      "hex(j.DefaultThumbnail) || quote(s.ProcessSettings) || hex(d.JobData) || "
                                      "hex(d.OriginalJobData) FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID JOIN "
                                      "JobData d ON d.ID = j.JobDataID WHERE j.ID = %1")
                           .arg(id));
}

// The name field of the open edit dialog.
QQuickItem *nameField(EditAndPrint &m)
{
    QQuickItem *field = named("nameField", m.dialog);
    EXPECT_TRUE(field);
    return field;
}

// The name field clicked, all its text chosen and the text pasted over it
// from the clipboard with the keys.
void pasteInto(QQuickItem *field, const QString &text)
{
    const QString before = field->property("text").toString();
    QGuiApplication::clipboard()->setText(text);
    QQuickItem *input = field->property("field").value<QQuickItem *>();
    ASSERT_TRUE(input);
    ASSERT_EVENTUALLY((click(input), field->property("textFocus").toBool()), 5000)
        << "a click gives the name field no focus";
    QTest::keyClick(window().view(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window().view(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EVENTUALLY(field->property("text").toString() != before, 5000) << "nothing was pasted";
}

} // namespace

// A job copied with Save As, the copy opened from the list and its power
// and a part's place changed and saved: the job it was made from
// keeps its row, settings, drawing and thumbnail as they were, and the copy
// has a drawing and settings of its own.
TEST_F(ListOps, ACopyEditedLeavesTheJobItWasMadeFromAsItWas)
{
    const auto closeAll = qScopeGuard([] { driver().closeAll(); });
    EditAndPrint m;
    const QString name = QStringLiteral("Sign to copy");
    int id = 0;
    ASSERT_NO_FATAL_FAILURE(openStoredJob(m, name, &id));
    const QString original = wholeJob(id);
    ASSERT_FALSE(original.isEmpty());

    QQuickItem *nameRow = nullptr, *saveCopy = nullptr;
    ASSERT_NO_FATAL_FAILURE(openJobSaveAs(&nameRow, &saveCopy));
    const QString copy = QStringLiteral("Sign to copy - edited copy");
    nameRow->setProperty("text", copy);
    driver().click(saveCopy);
    int copyId = 0;
    ASSERT_EVENTUALLY((copyId = jobIdOf(copy)) > 0, 15000) << "the copy was not stored";
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 10000) << "Save As left the dialog open";
    EXPECT_EQ(wholeJob(id).toStdString(), original.toStdString()) << "Save As changed the job copied";

    m.name = copy;
    ASSERT_NO_FATAL_FAILURE(m.openAgain());
    EXPECT_EQ(nameField(m)->property("text").toString().toStdString(), copy.toStdString());
    QPointF by;
    ASSERT_NO_FATAL_FAILURE(m.chooseAndNudge({1.5, 1.25}, Qt::Key_Right, 12, &by));
    double raised = 0;
    ASSERT_NO_FATAL_FAILURE(raiseFirstProcessPower(m, 40, 60, raised));
    m.dialog->setProperty("currentEditTab", 0);
    ASSERT_NO_FATAL_FAILURE(m.save(false));
    const QString power = QStringLiteral("rasterPower=\"%1\"").arg(raised);
    ASSERT_EVENTUALLY(storedValue(QStringLiteral("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON s.ID = "
                                                 "j.SettingsID WHERE j.ID = %1")
                                      .arg(copyId))
                          .contains(power),
                      10000)
        << "the copy's power was not stored";
    closeTheDialog();

    EXPECT_EQ(wholeJob(id).toStdString(), original.toStdString()) << "the job copied changed with its copy";
    EXPECT_NE(storedValue(QStringLiteral("SELECT hex(JobData) FROM JobData WHERE ID = (SELECT JobDataID FROM Jobs "
                                         "WHERE ID = %1)")
                              .arg(copyId)),
              storedValue(QStringLiteral("SELECT hex(JobData) FROM JobData WHERE ID = (SELECT JobDataID FROM Jobs "
                                         "WHERE ID = %1)")
                              .arg(id)))
        << "the copy's moved part was not stored in its drawing";
    EXPECT_EQ(storedValue(QStringLiteral("SELECT count(DISTINCT JobDataID) || '/' || count(DISTINCT SettingsID) FROM Jobs "
                                         "WHERE ID IN (%1, %2)")
                              .arg(id)
                              .arg(copyId))
                  .toStdString(),
              "2/2")
        << "the copy shares a drawing or settings row with the job it was made from";
}

// Names the operator pastes into the edit dialog's name field (a clipboard
// may hold anything: quotes, a name of many lines, control characters, one
// much longer than the field) and saves: the field shows the name on one
// line, it is stored as the field shows it, the list shows that name (a
// name of several lines pushed the row's dates and run time over the next
// row), and the job's print names it on one line of its own.
TEST_F(ListOps, ANamePastedIntoTheDialogIsStoredListedAndPrintedAsShown)
{
    struct Row {
        const char *what;
        QString pasted;
    };
    const Row rows[] = {
        {"quotes", QStringLiteral("Sign \"Smith's\" 'shop'; DROP TABLE Jobs; --")},
        {"lines", QStringLiteral("First line\nSecond line\r\nthird")},
        {"controls", QStringLiteral("Tab\there, bell\x07, escape\x1b%-12345X@PJL EOJ, delete\x7f.")},
        {"long", QString(3000, QLatin1Char('W'))},
    };
    const auto closeAll = qScopeGuard([] { driver().closeAll(); });
    int turn = 0;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        EditAndPrint m;
        const QString name = QStringLiteral("Renamed by pasting %1").arg(++turn);
        int id = 0;
        ASSERT_NO_FATAL_FAILURE(openStoredJob(m, name, &id));
        QQuickItem *field = nameField(m);
        ASSERT_TRUE(field);
        ASSERT_NO_FATAL_FAILURE(pasteInto(field, r.pasted));
        // The name field is of one line: what a paste brings in on other
        // lines, and control characters, stand as spaces in it.
        QString flat = r.pasted;
        for (QChar &c : flat)
            if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
                c = QLatin1Char(' ');
        const QString shown = field->property("text").toString();
        EXPECT_EQ(shown.toStdString(), flat.toStdString()) << "the field took the pasted text other than on one line";
        ASSERT_NO_FATAL_FAILURE(m.save(false));
        const auto stored = [&] {
            return storedValue(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(id));
        };
        ASSERT_EVENTUALLY(stored() != name, 10000) << "the name was not stored";
        EXPECT_EQ(stored().toStdString(), shown.toStdString()) << "stored other than the field shows";
        EXPECT_EQ(jobs()->currentItemName().toStdString(), shown.toStdString()) << "the list's header";
        const int listed = jobs()->indexOfRow(id, false);
        ASSERT_GE(listed, 0);
        EXPECT_EQ(jobs()->dataAtIndex(listed, "Name").toString().toStdString(), shown.toStdString());

        // The row of the list the operator sees with the name: the name on
        // its first line, within the row's half left of its processes (a
        // long name pushed them out of the row).
        closeTheDialog();
        EXPECT_FALSE(driver().screenshot(QStringLiteral("listops"), QStringLiteral("renamed-%1").arg(r.what)).isEmpty());
        QList<QQuickItem *> names;
        visibleNamed(window().view()->contentItem(), QStringLiteral("itemName"), names);
        QQuickItem *listedName = nullptr;
        for (QQuickItem *item : names)
            if (item->property("text").toString() == shown)
                listedName = item;
        ASSERT_TRUE(listedName) << "no row of the list shows the name";
        QQuickItem *rowItem = listedName;
        while (rowItem && !rowItem->property("extraContents").isValid())
            rowItem = rowItem->parentItem();
        ASSERT_TRUE(rowItem);
        QList<QQuickItem *> areas;
        visibleNamed(rowItem, QStringLiteral("processesArea"), areas);
        ASSERT_EQ(areas.size(), 1);
        const QRectF nameBox = listedName->mapRectToItem(rowItem, listedName->boundingRect());
        const QRectF processes = areas.front()->mapRectToItem(rowItem, areas.front()->boundingRect());
        EXPECT_EQ(listedName->property("lineCount").toInt(), 1) << "the name is listed on several lines";
        EXPECT_LE(nameBox.right(), processes.left()) << "the name runs over the processes";
        EXPECT_GE(processes.width(), rowItem->width() / 3) << "the processes have no room left in the row";
        m.name = shown;
        ASSERT_NO_FATAL_FAILURE(m.openAgain());
        const QByteArray file = m.quickPrint();
        ASSERT_FALSE(file.isEmpty());
        const QByteArray key("@PJL JOB NAME=");
        const int at = file.indexOf(key);
        ASSERT_GE(at, 0);
        const int end = file.indexOf("\r\n", at);
        ASSERT_GT(end, at);
        const QString printedName = QString::fromUtf8(file.mid(at + key.size(), end - at - key.size()));
        for (const QChar c : printedName)
            EXPECT_FALSE(c.category() == QChar::Other_Control) << "a control character in the job name line";
        EXPECT_EQ(printedName.toStdString(), shown.trimmed().toStdString());
        EXPECT_EQ(file.count(key), 1) << "the name made a job line of its own";
    }
}

// A name of blanks alone is no name: Save cannot be clicked, as with the
// field emptied, and the job keeps its stored name (it was stored blank and
// listed as a row without a name).
TEST_F(ListOps, ANameOfBlanksCannotBeSaved)
{
    const auto closeAll = qScopeGuard([] { driver().closeAll(); });
    EditAndPrint m;
    const QString name = QStringLiteral("Named by blanks");
    int id = 0;
    ASSERT_NO_FATAL_FAILURE(openStoredJob(m, name, &id));
    QQuickItem *field = nameField(m);
    ASSERT_TRUE(field);
    ASSERT_NO_FATAL_FAILURE(pasteInto(field, QStringLiteral(" \t  ")));
    QQuickItem *save = named("saveButton", named("primaryArea", qobject_cast<QQuickItem *>(frame())));
    ASSERT_TRUE(save);
    ASSERT_EVENTUALLY(!save->isEnabled(), 5000) << "Save can be clicked with a name of blanks";
    const int saves = m.saved->count();
    click(save);
    EXPECT_FALSE(m.saved->wait(1000) || m.saved->count() > saves) << "the blank name was saved";
    EXPECT_EQ(storedValue(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(id)).toStdString(),
              name.toStdString());
}
