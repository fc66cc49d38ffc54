// A job open in the job edit dialog of the real window while another program
// (sqlite3's statements as its stand-in, with the dashboard's notice of a
// job told over the real link) moves it to another folder or group, renames
// it, changes its processes or removes it; the operator then ends the edit
// by Save, by Quick Print or by Cancel answered Save (or keeps a copy by
// Save As). Where the job is filed
// and what it holds is read with SQL; what it prints is decoded from what
// the machine (a listener of the test on 127.0.0.1) got through the
// dashboard's end of the link.
#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/dialogtypes.h"
#include "common/messages/messagedialog.h"
#include "common/qmlmodels/listmanager.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/librarytestsupport.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QDateTime>
#include <QProcess>
#include <QQmlContext>
#include <QScopeGuard>
#include <QSqlQuery>

#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace LibraryTest;

class JobChangedElsewhere : public EditThenPrint
{
protected:
    void TearDown() override
    {
        driver().closeAll();
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    }
};

void sqlite(const QString &statement)
{
    QSqlQuery query(DBMain::inst().database());
    EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
}

// A second folder of jobs, and a group of the test's folder.
struct OtherPlaces {
    int folder = -1;
    int group = -1;
};

const OtherPlaces &otherPlaces()
{
    static const OtherPlaces places = [] {
        OtherPlaces p;
        DBMain &db = DBMain::inst();
        p.group = addRow(db.table(QStringLiteral("JobSubfolders")), {{"Name", "Offcuts"}});
        sqlite(QStringLiteral("UPDATE JobFolders SET Subfolders = '%1' WHERE ID = %2")
                   .arg(Table::intListToXmlString({p.group}))
                   .arg(sceneFolder()));
        const int elsewhereGroup = addRow(db.table(QStringLiteral("JobSubfolders")), {{"Name", "Shelf"}});
        p.folder = addRow(db.table(QStringLiteral("JobFolders")),
                          {{"Name", "Elsewhere"}, {"Subfolders", Table::intListToXmlString({elsewhereGroup})}});
        ListManager::inst()->populateAllFolders();
        return p;
    }();
    return places;
}

int jobIdOf(const QString &name)
{
    return storedValue(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name)).toInt();
}

QString filingOf(int jobId)
{
    return storedValue(QStringLiteral("SELECT FolderID || '/' || SubFolderID FROM Jobs WHERE ID = %1").arg(jobId));
}

QString processesOf(int jobId)
{
    return storedValue(
        QStringLiteral("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID WHERE j.ID = %1")
            .arg(jobId));
}

// The folder and group the job list shows the job in ("" when it is not
// listed), as folder/group.
QString listedFilingOf(int jobId)
{
    QmlJobModel *list = jobs();
    const int row = list->indexOfRow(jobId, false);
    if (row < 0)
        return QString();
    const int folder = ListManager::inst()->jobFolderModel()->currentItem()->get(QStringLiteral("ID")).toInt();
    return QStringLiteral("%1/%2").arg(folder).arg(list->dataAtIndex(row, "SubFolderID").toInt());
}

// What the job edit dialog's folder boxes read, as folder/group.
QString shownFiling()
{
    QQmlContext *context = window().view()->rootContext();
    QObject *folders = qvariant_cast<QObject *>(context->contextProperty("foldersDropdown"));
    QObject *groups = qvariant_cast<QObject *>(context->contextProperty("subfoldersDropdown"));
    return folders && groups ? QStringLiteral("%1/%2")
                                   .arg(folders->property("currentId").toInt())
                                   .arg(groups->property("currentId").toInt())
                             : QString();
}

// The dashboard's notice of a job told to the job manager, and once it has
// been taken (a notice of a job that is not stored is told after it, and
// the job manager takes them in turn).
void tellTheJobManager(int jobId)
{
    LogCapture log;
    program().dashboard->write(QStringLiteral("2"), QVariantList{jobId});
    program().dashboard->write(QStringLiteral("2"), QVariantList{987654});
    ASSERT_EVENTUALLY(log.contains(QStringLiteral("987654")), 10000) << "the notices were not taken";
}

enum class End { Save, QuickPrint, CancelAnsweredSave };

const char *nameOf(End end)
{
    return end == End::Save ? "Save" : end == End::QuickPrint ? "Quick Print" : "Cancel answered Save";
}

// The edit ended as the operator ends it: the file the machine got for a
// Quick Print (else empty).
QByteArray endTheEdit(EditAndPrint &m, End end)
{
    switch (end) {
    case End::Save: {
        Config::inst().setAutoCloseAfterSaveJM(false);
        const int saves = m.saved->count();
        click(areaButton("saveButton"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return m.saved->count() > saves; }, 10000)) << "the job was not saved";
        return QByteArray();
    }
    case End::QuickPrint:
        previewPage(m);
        return m.quickPrint();
    case End::CancelAnsweredSave: {
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Save);
        const auto answerOk = qScopeGuard([] { MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok); });
        QQuickItem *cancel = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return (cancel = driver().areaButton(false, QStringLiteral("cancelButton"))) != nullptr; }, 10000));
        if (cancel)
            driver().click(cancel);
        EXPECT_TRUE(QTest::qWaitFor([] { return primaryDialog() == nullptr; }, 15000)) << "the dialog stays open";
        return QByteArray();
    }
    }
    return QByteArray();
}

struct MoveCase {
    const char *name;
    bool toOtherFolder; // else into a group of its own folder
};

} // namespace

// The job open in its dialog is moved by another program, to another folder
// or into a group of its folder, and the job manager told; the operator
// raises the engraving's power and ends by Save, Quick Print or Cancel
// answered Save without choosing a folder. The job stays where it was moved
// (it was put back where the dialog had opened it), with the raised power,
// and a Quick Print engraves with that power.
TEST_F(JobChangedElsewhere, AJobMovedByAnotherProgramStaysWhereItWasMoved)
{
    const OtherPlaces &places = otherPlaces();
    const std::vector<MoveCase> moves{{"to another folder", true}, {"into a group", false}};
    for (const MoveCase &move : moves)
        for (const End end : {End::Save, End::QuickPrint, End::CancelAnsweredSave}) {
            SCOPED_TRACE(std::string(move.name) + ", " + nameOf(end));
            EditAndPrint m;
            const QString name = QStringLiteral("Moved %1 %2").arg(QLatin1String(move.name)).arg(int(end));
            ASSERT_NO_FATAL_FAILURE(m.open(name, engravedAndCutDrawing(), blackEngravedRedCut()));
            const int id = jobIdOf(name);
            ASSERT_GT(id, 0);
            const QString movedTo = move.toOtherFolder ? QStringLiteral("%1/0").arg(places.folder)
                                                       : QStringLiteral("%1/%2").arg(sceneFolder()).arg(places.group);
            sqlite(QStringLiteral("UPDATE Jobs SET FolderID = %1, SubFolderID = %2 WHERE ID = %3")
                       .arg(movedTo.section('/', 0, 0), movedTo.section('/', 1, 1))
                       .arg(id));
            ASSERT_NO_FATAL_FAILURE(tellTheJobManager(id));
            double raised = 0;
            ASSERT_NO_FATAL_FAILURE(raiseFirstProcessPower(m, 40, 60, raised));
            const QByteArray file = endTheEdit(m, end);
            QVariant unsaved;
            const QString power = QStringLiteral("rasterPower=\"%1\"").arg(raised);
            ASSERT_EVENTUALLY(processesOf(id).contains(power), 10000) << processesOf(id).toStdString();
            EXPECT_EQ(filingOf(id).toStdString(), movedTo.toStdString())
                << "the job was put back where the dialog was opened";
            // The dialog left open shows where the job is filed, and holds
            // nothing unsaved.
            if (end != End::CancelAnsweredSave) {
                EXPECT_EQ(shownFiling().toStdString(), movedTo.toStdString()) << "the folder boxes read";
                EXPECT_FALSE(QMetaObject::invokeMethod(m.dialog, "hasUnsavedChanges", Q_RETURN_ARG(QVariant, unsaved))
                             && unsaved.toBool())
                    << "the save left unsaved changes";
            }
            // The job list shows the job where it is filed.
            const QString listed = listedFilingOf(id);
            EXPECT_TRUE(listed.isEmpty() || listed == movedTo) << "listed as " << listed.toStdString();
            if (end == End::QuickPrint) {
                EXPECT_EQ(text(received(file).engraved), text(PassValues{50, raised, 50}));
            }
        }
}

// A folder the operator chooses in the dialog wins over the other program's
// move: the job is filed where the operator filed it.
TEST_F(JobChangedElsewhere, AFolderTheOperatorChoosesWinsOverTheMove)
{
    const OtherPlaces &places = otherPlaces();
    EditAndPrint m;
    const QString name = QStringLiteral("Moved, then filed by the operator");
    ASSERT_NO_FATAL_FAILURE(m.open(name, engravedAndCutDrawing(), blackEngravedRedCut()));
    const int id = jobIdOf(name);
    sqlite(QStringLiteral("UPDATE Jobs SET FolderID = %1, SubFolderID = %2 WHERE ID = %3")
               .arg(sceneFolder())
               .arg(places.group)
               .arg(id));
    ASSERT_NO_FATAL_FAILURE(tellTheJobManager(id));
    QObject *folders = qvariant_cast<QObject *>(window().view()->rootContext()->contextProperty("foldersDropdown"));
    QQuickItem *combo = named("folderCombo", m.dialog);
    ASSERT_TRUE(folders && combo);
    bool offered = false;
    for (int i = 0; i < folders->property("count").toInt() && !offered; ++i) {
        folders->setProperty("currentIndex", i);
        if ((offered = folders->property("currentId").toInt() == places.folder))
            QMetaObject::invokeMethod(combo, "itemSelected", Q_ARG(QVariant, i));
    }
    ASSERT_TRUE(offered) << "the dialog does not offer the folder";
    endTheEdit(m, End::Save);
    EXPECT_EQ(filingOf(id).toStdString(), QStringLiteral("%1/0").arg(places.folder).toStdString());
}

// The job open in its dialog removed by another program (its job, settings
// and drawing rows, or its job row alone), and the job manager told; the
// operator raises the engraving's power and ends by Save, Quick Print or
// Cancel answered Save. No job of that name or number comes back, neither
// do its settings and drawing (those left are left as they were), nothing
// is printed, and the operator is told that the job could not be saved.
TEST_F(JobChangedElsewhere, AJobRemovedByAnotherProgramIsNotBroughtBack)
{
    for (const bool rowAlone : {false, true})
        for (const End end : {End::Save, End::QuickPrint, End::CancelAnsweredSave}) {
            SCOPED_TRACE(std::string(rowAlone ? "the job's row alone, " : "its rows, ") + nameOf(end));
            EditAndPrint m;
            const QString name = QStringLiteral("Removed meanwhile %1 %2").arg(int(end)).arg(rowAlone);
            ASSERT_NO_FATAL_FAILURE(m.open(name, engravedAndCutDrawing(), blackEngravedRedCut()));
            const int id = jobIdOf(name);
            ASSERT_GT(id, 0);
            const QString settings = storedValue(QStringLiteral("SELECT SettingsID FROM Jobs WHERE ID = %1").arg(id));
            const QString drawing = storedValue(QStringLiteral("SELECT JobDataID FROM Jobs WHERE ID = %1").arg(id));
            const QString settingsSql =
                QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID = %1").arg(settings);
            const QString drawingSql = QStringLiteral("SELECT JobData FROM JobData WHERE ID = %1").arg(drawing);
            const QString storedSettings = storedValue(settingsSql), storedDrawing = storedValue(drawingSql);
            sqlite(QStringLiteral("DELETE FROM Jobs WHERE ID = %1").arg(id));
            if (!rowAlone) {
                sqlite(QStringLiteral("DELETE FROM Settings WHERE ID = %1").arg(settings));
                sqlite(QStringLiteral("DELETE FROM JobData WHERE ID = %1").arg(drawing));
            }
            ASSERT_NO_FATAL_FAILURE(tellTheJobManager(id));
            double raised = 0;
            ASSERT_NO_FATAL_FAILURE(raiseFirstProcessPower(m, 40, 60, raised));
            LogCapture log;
            const size_t files = m.received().size();
            const int prints = m.printed->count();
            if (end == End::QuickPrint) {
                previewPage(m);
                QQuickItem *button = named("quickPrintButton", m.dialog);
                ASSERT_TRUE(button);
                ASSERT_EVENTUALLY(button->isVisible() && button->isEnabled(), 10000);
                click(button);
            } else if (end == End::Save) {
                click(areaButton("saveButton"));
            } else {
                endTheEdit(m, end);
            }
            ASSERT_EVENTUALLY(log.contains(QStringLiteral("could not be saved")), 10000) << "the operator was not told";
            const QString jobRows =
                QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE ID = %1 OR Name = '%2'").arg(id).arg(name);
            EXPECT_EQ(storedValue(jobRows).toInt(), 0)
                << "the removed job came back";
            EXPECT_EQ(storedValue(settingsSql).toStdString(), (rowAlone ? storedSettings : QString()).toStdString())
                << "its settings";
            EXPECT_EQ(storedValue(drawingSql).toStdString(), (rowAlone ? storedDrawing : QString()).toStdString())
                << "its drawing";
            // (A print is asked for only once the save is reported made.)
            EXPECT_EQ(m.printed->count(), prints) << "a print was asked for";
            EXPECT_EQ(m.received().size(), files) << "the machine got a print";
        }
}

// The job's processes changed by another program while the dialog shows
// them, and the job manager told: Quick Print without a change of the
// operator's engraves and cuts with the values the dialog shows (the job is
// saved as shown before it prints).
TEST_F(JobChangedElsewhere, AJobWhoseProcessesAnotherProgramChanged)
{
    EditAndPrint m;
    const QString name = QStringLiteral("Processes changed meanwhile");
    ASSERT_NO_FATAL_FAILURE(m.open(name, engravedAndCutDrawing(), blackEngravedRedCut()));
    const int id = jobIdOf(name);
    sqlite(QStringLiteral("UPDATE Settings SET ProcessSettings = '%1' "
                          "WHERE ID = (SELECT SettingsID FROM Jobs WHERE ID = %2)")
               .arg(blackEngravedRedCut(QStringLiteral("rasterSpeed=\"20\" rasterPower=\"90\" rasterFreq=\"20\"")))
               .arg(id));
    ASSERT_NO_FATAL_FAILURE(tellTheJobManager(id));
    expectPrintedAsShown(m, PassValues{50, 40, 50}, PassValues{30, 70, 50});
}

namespace {

QString nameOfJob(int jobId)
{
    return storedValue(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(jobId));
}

// A column of the job's row changed by another program, and the job
// manager told.
void changeElsewhere(int jobId, const char *column, const QString &value)
{
    QSqlQuery query(DBMain::inst().database());
    query.prepare(QStringLiteral("UPDATE Jobs SET %1 = ? WHERE ID = ?").arg(QLatin1String(column)));
    query.addBindValue(value);
    query.addBindValue(jobId);
    ASSERT_TRUE(query.exec());
    ASSERT_NO_FATAL_FAILURE(tellTheJobManager(jobId));
}

// The job renamed by another program, and the job manager told.
void renameElsewhere(int jobId, const QString &name)
{
    ASSERT_NO_FATAL_FAILURE(changeElsewhere(jobId, "Name", name));
}

QString shownName(QQuickItem *dialog)
{
    QQuickItem *field = named("nameField", dialog);
    return field ? field->property("text").toString() : QString();
}

} // namespace

// The job open in its dialog renamed by another program, and the job
// manager told; the operator raises the engraving's power and ends by Save,
// Quick Print or Cancel answered Save without touching the name. The job
// keeps the name the other program gave it (it was written back with the
// name the dialog had opened it with), with the raised power; the dialog
// left open reads that name and holds nothing unsaved, and the job list
// lists it under it.
TEST_F(JobChangedElsewhere, AJobRenamedByAnotherProgramKeepsItsNewName)
{
    for (const End end : {End::Save, End::QuickPrint, End::CancelAnsweredSave}) {
        SCOPED_TRACE(nameOf(end));
        EditAndPrint m;
        const QString name = QStringLiteral("Named here %1").arg(int(end));
        const QString renamed = QStringLiteral("Renamed elsewhere %1").arg(int(end));
        ASSERT_NO_FATAL_FAILURE(m.open(name, engravedAndCutDrawing(), blackEngravedRedCut()));
        const int id = jobIdOf(name);
        ASSERT_GT(id, 0);
        ASSERT_NO_FATAL_FAILURE(renameElsewhere(id, renamed));
        double raised = 0;
        ASSERT_NO_FATAL_FAILURE(raiseFirstProcessPower(m, 40, 60, raised));
        const QByteArray file = endTheEdit(m, end);
        const QString power = QStringLiteral("rasterPower=\"%1\"").arg(raised);
        ASSERT_EVENTUALLY(processesOf(id).contains(power), 10000) << processesOf(id).toStdString();
        EXPECT_EQ(nameOfJob(id).toStdString(), renamed.toStdString()) << "the other program's name was overwritten";
        if (end != End::CancelAnsweredSave) {
            EXPECT_EQ(shownName(m.dialog).toStdString(), renamed.toStdString()) << "the name field reads";
            QVariant unsaved;
            EXPECT_FALSE(QMetaObject::invokeMethod(m.dialog, "hasUnsavedChanges", Q_RETURN_ARG(QVariant, unsaved))
                         && unsaved.toBool())
                << "the save left unsaved changes";
        }
        QmlJobModel *list = jobs();
        const int row = list->indexOfRow(id, false);
        if (row >= 0)
            EXPECT_EQ(list->dataAtIndex(row, "Name").toString().toStdString(), renamed.toStdString())
                << "the job list's name";
        if (end == End::QuickPrint) {
            EXPECT_EQ(text(received(file).engraved), text(PassValues{50, raised, 50}));
        }
    }
}

// A name the operator typed in the dialog wins over the other program's,
// by Save, and after it a second Save without a new rename keeps it; a
// rename that comes after that save is kept by the next one.
TEST_F(JobChangedElsewhere, ANameTheOperatorTypedWinsOverTheRename)
{
    EditAndPrint m;
    const QString name = QStringLiteral("Typed over a rename");
    ASSERT_NO_FATAL_FAILURE(m.open(name, engravedAndCutDrawing(), blackEngravedRedCut()));
    const int id = jobIdOf(name);
    ASSERT_NO_FATAL_FAILURE(renameElsewhere(id, QStringLiteral("Renamed before the typing")));
    QQuickItem *field = named("nameField", m.dialog);
    ASSERT_TRUE(field);
    const QString typed = QStringLiteral("Typed by the operator");
    field->setProperty("text", typed);
    endTheEdit(m, End::Save);
    EXPECT_EQ(nameOfJob(id).toStdString(), typed.toStdString());
    EXPECT_EQ(shownName(m.dialog).toStdString(), typed.toStdString());
    ASSERT_NO_FATAL_FAILURE(renameElsewhere(id, QStringLiteral("Renamed after the save")));
    double raised = 0;
    ASSERT_NO_FATAL_FAILURE(raiseFirstProcessPower(m, 40, 60, raised));
    endTheEdit(m, End::Save);
    EXPECT_EQ(nameOfJob(id).toStdString(), "Renamed after the save");
}

// Save As of a job another program renamed while its dialog was open: the
// list's header names the job by its new name, Save As offers a copy of
// that name, and the copy is stored under the name typed in Save As, with its history's one
// "Saved As New" entry naming a settings row stored with the copy's
// processes, which the copy's History page lists; the job it was made from
// keeps the other program's name.
TEST_F(JobChangedElsewhere, SaveAsOfARenamedJobLeavesTheRenameAlone)
{
    EditAndPrint m;
    const QString name = QStringLiteral("Copied after a rename");
    ASSERT_NO_FATAL_FAILURE(m.open(name, engravedAndCutDrawing(), blackEngravedRedCut()));
    const int id = jobIdOf(name);
    const QString renamed = QStringLiteral("Renamed before the copy");
    ASSERT_NO_FATAL_FAILURE(renameElsewhere(id, renamed));
    EXPECT_EQ(jobs()->currentItemName().toStdString(), renamed.toStdString()) << "the list's header";
    QQuickItem *header = named("itemText");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->property("text").toString().toStdString(), renamed.toStdString());
    double raised = 0;
    ASSERT_NO_FATAL_FAILURE(raiseFirstProcessPower(m, 40, 60, raised));
    QQuickItem *nameRow = nullptr, *saveCopy = nullptr;
    ASSERT_NO_FATAL_FAILURE(openJobSaveAs(&nameRow, &saveCopy));
    EXPECT_EQ(nameRow->property("text").toString().toStdString(), (renamed + QStringLiteral(" - Copy")).toStdString());
    EXPECT_FALSE(driver().screenshot(QStringLiteral("job-changed-elsewhere"), QStringLiteral("save-as-of-a-renamed-job"))
                     .isEmpty());
    const QString copy = QStringLiteral("The copy");
    nameRow->setProperty("text", copy);
    driver().click(saveCopy);
    const int copyId = [&] {
        int found = 0;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (found = jobIdOf(copy)) > 0; }, 15000)) << "the copy was not stored";
        return found;
    }();
    ASSERT_GT(copyId, 0);
    EXPECT_EQ(nameOfJob(id).toStdString(), renamed.toStdString()) << "the job the copy was made from";
    const QString history = storedValue(QStringLiteral("SELECT SettingsHistory FROM Jobs WHERE ID = %1").arg(copyId));
    const QList<QPair<QString, QString>> pairs = Table::xmlStringToStringPairList(history);
    ASSERT_EQ(pairs.size(), 1) << history.toStdString();
    EXPECT_EQ(pairs.front().first.toStdString(), "-2");
    const QString power = QStringLiteral("rasterPower=\"%1\"").arg(raised);
    EXPECT_TRUE(storedValue(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID = %1").arg(pairs.front().second))
                    .contains(power))
        << "the saved-as-new settings row";
    EXPECT_TRUE(processesOf(copyId).contains(power)) << processesOf(copyId).toStdString();
    // The copy opened: its History page lists that entry alone, as saved as
    // new, with the processes it was saved with.
    closeTheDialog();
    m.name = copy;
    ASSERT_NO_FATAL_FAILURE(m.openAgain());
    m.dialog->setProperty("currentEditTab", 4);
    QQuickItem *row = nullptr;
    ASSERT_EVENTUALLY((row = named("historyRow0", m.dialog)) && row->isVisible(), 10000) << "no history is listed";
    EXPECT_EQ(row->property("pName").toString().toStdString(), "Saved As New");
    EXPECT_TRUE(row->property("pProcessInfo").toString().contains(power));
    EXPECT_FALSE(named("historyRow1", m.dialog)) << "more than one entry is listed";
    m.dialog->setProperty("currentEditTab", 0);
}

namespace {

// The job's notes changed by another program, and the job manager told.
void changeNotesElsewhere(int jobId, const QString &notes)
{
    ASSERT_NO_FATAL_FAILURE(changeElsewhere(jobId, "Notes", notes));
}

QString notesOfJob(int jobId)
{
    return storedValue(QStringLiteral("SELECT Notes FROM Jobs WHERE ID = %1").arg(jobId));
}

QString shownNotes(QQuickItem *dialog)
{
    QQuickItem *editor = named("notesEdit", dialog);
    return editor ? editor->property("editableText").toString() : QString();
}

// The dialog's Notes tab clicked.
void showNotesTab(EditAndPrint &m)
{
    QQuickItem *tab = named("editTab5", m.dialog);
    ASSERT_TRUE(tab);
    click(tab);
    QQuickItem *editor = named("notesEdit", m.dialog);
    ASSERT_EVENTUALLY(editor && editor->isVisible(), 5000) << "the Notes tab is not shown";
}

bool hasUnsavedChanges(EditAndPrint &m)
{
    QVariant unsaved;
    return QMetaObject::invokeMethod(m.dialog, "hasUnsavedChanges", Q_RETURN_ARG(QVariant, unsaved)) && unsaved.toBool();
}

} // namespace

// The job open in its dialog renamed and its notes rewritten by another
// program, and the job manager told: the dialog's name field and Notes tab
// show the new name and notes at once (they showed the old ones until the
// Save), and the job holds nothing unsaved for it. Saved after the
// operator raises a power, the job keeps the other program's name and
// notes; notes the other program emptied stay empty.
TEST_F(JobChangedElsewhere, AJobChangedByAnotherProgramShowsItsNewNameAndNotes)
{
    EditAndPrint m;
    const QString name = QStringLiteral("Shown before the rename");
    ASSERT_NO_FATAL_FAILURE(m.open(name, engravedAndCutDrawing(), blackEngravedRedCut()));
    const int id = jobIdOf(name);
    ASSERT_GT(id, 0);
    ASSERT_FALSE(hasUnsavedChanges(m));
    const QString renamed = QStringLiteral("Renamed while shown");
    const QString notes = QStringLiteral("Mask the face before cutting");
    ASSERT_NO_FATAL_FAILURE(renameElsewhere(id, renamed));
    ASSERT_NO_FATAL_FAILURE(changeNotesElsewhere(id, notes));
    ASSERT_EVENTUALLY(shownName(m.dialog) == renamed, 5000) << "the name field reads " << shownName(m.dialog).toStdString();
    ASSERT_EVENTUALLY(shownNotes(m.dialog) == notes, 5000) << "the notes read " << shownNotes(m.dialog).toStdString();
    EXPECT_FALSE(hasUnsavedChanges(m)) << "the other program's change counts as the operator's";
    EXPECT_FALSE(driver().screenshot(QStringLiteral("job-changed-elsewhere"), QStringLiteral("renamed-under-the-dialog"))
                     .isEmpty());
    ASSERT_NO_FATAL_FAILURE(showNotesTab(m));
    EXPECT_FALSE(driver().screenshot(QStringLiteral("job-changed-elsewhere"), QStringLiteral("notes-changed-under-the-dialog"))
                     .isEmpty());
    m.dialog->setProperty("currentEditTab", 0);

    double raised = 0;
    ASSERT_NO_FATAL_FAILURE(raiseFirstProcessPower(m, 40, 60, raised));
    endTheEdit(m, End::Save);
    ASSERT_EVENTUALLY(processesOf(id).contains(QStringLiteral("rasterPower=\"%1\"").arg(raised)), 10000);
    EXPECT_EQ(nameOfJob(id).toStdString(), renamed.toStdString());
    EXPECT_EQ(notesOfJob(id).toStdString(), notes.toStdString());

    // Emptied elsewhere after that save: the notes show empty, and a save
    // keeps them so.
    ASSERT_NO_FATAL_FAILURE(changeNotesElsewhere(id, QString()));
    ASSERT_EVENTUALLY(shownNotes(m.dialog).isEmpty(), 5000) << shownNotes(m.dialog).toStdString();
    ASSERT_NO_FATAL_FAILURE(raiseFirstProcessPower(m, raised, raised + 10, raised));
    endTheEdit(m, End::Save);
    ASSERT_EVENTUALLY(processesOf(id).contains(QStringLiteral("rasterPower=\"%1\"").arg(raised)), 10000);
    EXPECT_EQ(notesOfJob(id).toStdString(), "");
    EXPECT_EQ(nameOfJob(id).toStdString(), renamed.toStdString());
}

// A name and notes the operator typed stay in the dialog over another
// program's rename and notes, and Save stores them; a field the operator
// left alone follows the other program's change.
TEST_F(JobChangedElsewhere, WhatTheOperatorTypedStaysOverAChangeElsewhere)
{
    struct Case {
        const char *name;
        bool typeName, typeNotes;
    };
    const std::vector<Case> cases{{"the name typed", true, false}, {"the notes typed", false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditAndPrint m;
        const QString name = QStringLiteral("Typed over, %1").arg(QLatin1String(c.name));
        ASSERT_NO_FATAL_FAILURE(m.open(name, engravedAndCutDrawing(), blackEngravedRedCut()));
        const int id = jobIdOf(name);
        ASSERT_GT(id, 0);
        const QString typedName = QStringLiteral("Typed name %1").arg(int(c.typeName));
        const QString typedNotes = QStringLiteral("typed notes");
        if (c.typeName) {
            ASSERT_NO_FATAL_FAILURE(typeOver(m.dialog, "nameField", typedName));
            ASSERT_EQ(shownName(m.dialog).toStdString(), typedName.toStdString());
        }
        if (c.typeNotes) {
            ASSERT_NO_FATAL_FAILURE(showNotesTab(m));
            ASSERT_NO_FATAL_FAILURE(typeOver(m.dialog, "notesEdit", typedNotes));
            ASSERT_EQ(shownNotes(m.dialog).toStdString(), typedNotes.toStdString());
            m.dialog->setProperty("currentEditTab", 0);
        }
        const QString renamed = QStringLiteral("Renamed elsewhere, %1").arg(QLatin1String(c.name));
        const QString notes = QStringLiteral("Notes written elsewhere");
        ASSERT_NO_FATAL_FAILURE(renameElsewhere(id, renamed));
        ASSERT_NO_FATAL_FAILURE(changeNotesElsewhere(id, notes));
        const QString wantName = c.typeName ? typedName : renamed;
        const QString wantNotes = c.typeNotes ? typedNotes : notes;
        ASSERT_EVENTUALLY(shownName(m.dialog) == wantName && shownNotes(m.dialog) == wantNotes, 5000)
            << shownName(m.dialog).toStdString() << " / " << shownNotes(m.dialog).toStdString();
        EXPECT_TRUE(hasUnsavedChanges(m)) << "what was typed no longer counts as unsaved";
        endTheEdit(m, End::Save);
        ASSERT_EVENTUALLY(nameOfJob(id) == wantName && notesOfJob(id) == wantNotes, 10000)
            << nameOfJob(id).toStdString() << " / " << notesOfJob(id).toStdString();
        EXPECT_EQ(shownName(m.dialog).toStdString(), wantName.toStdString());
        EXPECT_EQ(shownNotes(m.dialog).toStdString(), wantNotes.toStdString());
        EXPECT_FALSE(hasUnsavedChanges(m));
        driver().closeAll();
    }
}

// The job printed by Quick Print with its dialog left open (the dashboard
// records the print and tells the job manager so), and then by another
// program (its print date stored with SQL, and the job manager told): the
// dialog's "Printed" date is the one stored each time (it stayed as it was
// when the job was opened).
TEST_F(JobChangedElsewhere, APrintedJobShowsWhenItWasPrinted)
{
    EditAndPrint m;
    const QString name = QStringLiteral("Printed while shown");
    ASSERT_NO_FATAL_FAILURE(m.open(name, engravedAndCutDrawing(), blackEngravedRedCut()));
    const int id = jobIdOf(name);
    ASSERT_GT(id, 0);
    QQuickItem *label = named("printedLabel", m.dialog);
    ASSERT_TRUE(label);
    ASSERT_EQ(label->property("text").toString().toStdString(), "Printed: ");
    previewPage(m);
    m.quickPrint();
    const QString sql = QStringLiteral("SELECT Printed FROM Jobs WHERE ID = %1").arg(id);
    ASSERT_EVENTUALLY(storedValue(sql).toInt() > 0, 10000) << "the print was not recorded";
    // The dashboard's notice that it recorded a print.
    program().dashboard->write(QStringLiteral("20"), QVariantList{});
    const QString printedAt = jobs()->dateFromInt(storedValue(sql).toInt());
    ASSERT_EVENTUALLY(label->property("text").toString() == QStringLiteral("Printed: ") + printedAt, 10000)
        << label->property("text").toString().toStdString();
    const int earlier = 86400 * 365 * 30;
    sqlite(QStringLiteral("UPDATE Jobs SET Printed = %1 WHERE ID = %2").arg(earlier).arg(id));
    ASSERT_NO_FATAL_FAILURE(tellTheJobManager(id));
    ASSERT_EVENTUALLY(label->property("text").toString() == QStringLiteral("Printed: ") + jobs()->dateFromInt(earlier), 10000)
        << label->property("text").toString().toStdString();
}

namespace {

// The dashboard recording a print of the job as the job manager saves it, in
// sqlite3 as its stand-in: in one write transaction the job's settings row
// becomes the print's record (dated), the job goes on with a copy of it,
// and its history and print date name the print. The transaction is held a
// few seconds (well within the busy time-out), so that a save started
// meanwhile reads the job as it was and waits for the write lock.
class PrintRecordedElsewhere
{
public:
    PrintRecordedElsewhere(int jobId, int machineId, qint64 printedAt, int holdSeconds)
    {
        const QString old = storedValue(QStringLiteral("SELECT SettingsID FROM Jobs WHERE ID = %1").arg(jobId));
        QStringList columns;
        QSqlQuery info(DBMain::inst().database());
        EXPECT_TRUE(info.exec(QStringLiteral("PRAGMA table_info(Settings)")));
        while (info.next())
            if (info.value(1).toString() != QLatin1String("ID") && info.value(1).toString() != QLatin1String("SortID"))
                columns << info.value(1).toString();
        auto history = Table::xmlStringToStringPairList(
            storedValue(QStringLiteral("SELECT SettingsHistory FROM Jobs WHERE ID = %1").arg(jobId)));
        history.append({QString::number(machineId), old});
        m_history = Table::stringPairListToXmlString(history);
        m_printedSettings = old.toInt();
        const QString list = columns.join(QStringLiteral(", "));
        m_peer.start(QStringLiteral("sqlite3"), {DBMain::inst().path()});
        if (!m_peer.waitForStarted(10000))
            return;
        m_peer.write(QStringLiteral(".bail on\n.timeout 30000\nBEGIN IMMEDIATE;\n"
                                    "UPDATE Settings SET PrintDate = %1 WHERE ID = %2;\n"
                                    "INSERT INTO Settings (%3) SELECT %3 FROM Settings WHERE ID = %2;\n"
                                    "UPDATE Settings SET SortID = ID WHERE ID = last_insert_rowid();\n"
                                    "UPDATE Jobs SET Printed = %1, SettingsHistory = '%4', "
                                    "SettingsID = (SELECT max(ID) FROM Settings) WHERE ID = %5;\n"
                                    "SELECT 'held';\n.shell sleep %6\nCOMMIT;\nSELECT 'recorded';\n")
                         .arg(printedAt)
                         .arg(old, list, m_history)
                         .arg(jobId)
                         .arg(holdSeconds)
                         .toUtf8());
        m_peer.closeWriteChannel();
        m_held = waitFor("held", 10000);
    }
    ~PrintRecordedElsewhere() { m_peer.waitForFinished(30000); }

    bool held() const { return m_held; }
    // True once the record is committed.
    bool recorded() { return waitFor("recorded", 30000) && m_peer.readAllStandardError().isEmpty(); }
    const QString &history() const { return m_history; }
    int printedSettings() const { return m_printedSettings; }

private:
    bool waitFor(const QByteArray &word, int ms)
    {
        return QTest::qWaitFor(
            [&] {
                m_answer += m_peer.readAllStandardOutput();
                return m_answer.contains(word);
            },
            ms);
    }
    QProcess m_peer;
    QByteArray m_answer;
    QString m_history;
    int m_printedSettings = -1;
    bool m_held = false;
};

} // namespace

// The operator raises a process's power and clicks Save while the dashboard
// records a print of the same job (its transaction holds the write lock
// when the save begins). The save waits for the record and then is stored
// on top of it: the print stays in the job's history with its date, its
// record keeps the values printed, and the job goes on with the raised
// power in the settings the print left it.
TEST_F(JobChangedElsewhere, ASaveWhileAPrintIsRecordedKeepsThePrintsRecord)
{
    EditAndPrint m;
    const QString name = QStringLiteral("Saved as its print is recorded");
    ASSERT_NO_FATAL_FAILURE(m.open(name, engravedAndCutDrawing(), blackEngravedRedCut()));
    const int id = jobIdOf(name);
    ASSERT_GT(id, 0);
    const QString printedProcesses = processesOf(id);
    double raised = 0;
    ASSERT_NO_FATAL_FAILURE(raiseFirstProcessPower(m, 40, 60, raised));
    const QString power = QStringLiteral("rasterPower=\"%1\"").arg(raised);
    const qint64 printedAt = QDateTime::currentSecsSinceEpoch() - 60;
    PrintRecordedElsewhere print(id, 1, printedAt, 3);
    ASSERT_TRUE(print.held()) << "the stand-in did not take the database";
    ASSERT_NO_FATAL_FAILURE(endTheEdit(m, End::Save));
    ASSERT_TRUE(print.recorded()) << "the print was not recorded";
    ASSERT_EVENTUALLY(processesOf(id).contains(power), 10000) << processesOf(id).toStdString();
    const auto stored = [id](const char *column) {
        return storedValue(QStringLiteral("SELECT %1 FROM Jobs WHERE ID = %2").arg(QLatin1String(column)).arg(id));
    };
    EXPECT_EQ(stored("SettingsHistory").toStdString(), print.history().toStdString())
        << "the print's entry of the history";
    EXPECT_EQ(stored("Printed").toLongLong(), printedAt) << "the print date";
    EXPECT_NE(stored("SettingsID").toInt(), print.printedSettings())
        << "the job went on in the print's record";
    EXPECT_EQ(storedValue(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID = %1").arg(print.printedSettings()))
                  .toStdString(),
              printedProcesses.toStdString())
        << "the print's record took the edit";
}

// A job whose print history is damaged part way in its stored text, opened
// in its dialog: the History page lists the entries read before the damage
// and the operator is told that prints may be missing from it.
TEST_F(JobChangedElsewhere, AJobHistoryDamagedPartWayIsListedAsReadAndTold)
{
    EditAndPrint m;
    const QString name = QStringLiteral("History damaged elsewhere");
    ASSERT_NO_FATAL_FAILURE(m.open(name, engravedAndCutDrawing(), blackEngravedRedCut()));
    const int id = jobIdOf(name);
    ASSERT_GT(id, 0);
    closeTheDialog();
    // Three entries of the job's own settings row, the last cut in two.
    const QPair<QString, QString> entry{
        QStringLiteral("-2"), storedValue(QStringLiteral("SELECT SettingsID FROM Jobs WHERE ID = %1").arg(id))};
    QString damaged = Table::stringPairListToXmlString({entry, entry, entry});
    damaged.insert(damaged.lastIndexOf(QStringLiteral("<element")) + 9, QStringLiteral("<<&"));
    QSqlQuery query(DBMain::inst().database());
    query.prepare(QStringLiteral("UPDATE Jobs SET SettingsHistory = ? WHERE ID = ?"));
    query.addBindValue(damaged);
    query.addBindValue(id);
    ASSERT_TRUE(query.exec());
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(m.openAgain());
    m.dialog->setProperty("currentEditTab", 4);
    QQuickItem *row = nullptr;
    ASSERT_EVENTUALLY((row = named("historyRow1", m.dialog)) && row->isVisible(), 10000) << "the read part is not listed";
    EXPECT_FALSE(named("historyRow2", m.dialog)) << "more than was read is listed";
    EXPECT_TRUE(log.contains("The print history of the job could not be read whole")) << log.lines().join("\n").toStdString();
    m.dialog->setProperty("currentEditTab", 0);
    EXPECT_EQ(storedValue(QStringLiteral("SELECT SettingsHistory FROM Jobs WHERE ID = %1").arg(id)), damaged);
}
