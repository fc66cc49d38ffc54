// Settings brought in from the library and library items saved in the job
// manager, as the operator does it in the real window: "Load Job Settings
// Item" searched within a folder, an import taken back with Ctrl+Z, a set of
// one process imported, and a material or set saved after another program
// moved it to another folder. What the job prints is decoded from what the
// machine (a listener of the test on 127.0.0.1) got through the dashboard's
// end of the link; what is stored is read with SQL.
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/processtypes.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobsettingsmodel.h"
#include "common/qmlmodels/qmlmaterialfoldermodel.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/librarytestsupport.h"
#include "tests/support/eventually.h"

#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>

#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace LibraryTest;

class LibraryImport : public EditThenPrint
{
protected:
    void TearDown() override
    {
        driver().closeAll();
    }
};

// A set of job settings stored in that folder and group.
int addSet(const QString &name, int folder, int group, const QString &processes, const QString &globals = QString())
{
    const int id = addRow(DBMain::inst().settingsTable(), {{"Name", name},
                                                           {"FolderID", folder},
                                                           {"SubFolderID", group},
                                                           {"GlobalSettings", globals},
                                                           {"ProcessSettings", processes}});
    ListManager::inst()->refreshJobSettingsLibrary();
    return id;
}

// One engraving of the values given, for the parts its query takes.
QString oneEngraving(const QString &values, const QString &query)
{
    return QStringLiteral("<list><process processName=\"Set engraving\" processType=\"1\" passes=\"1\" %1>%2</process></list>")
        .arg(values, query);
}

QString copiesShown(EditAndPrint &m)
{
    QQuickItem *advanced = named("advancedOptions", m.dialog);
    return advanced ? advanced->property("copies").toString() : QString();
}

} // namespace

// "Load Job Settings Item": the operator clicks the folder of the set they
// want and types into the search: the folder stays chosen (the search went
// back to the first folder and listed its sets instead), the set of that
// folder is offered and not the one of that name elsewhere, and imported it
// gives the job its values, which the machine gets.
TEST_F(LibraryImport, ASearchKeepsTheChosenFolder)
{
    const auto [folder, group] = settingsFolder();
    addSet(QStringLiteral("Oak uncategorized"), 0, 0,
           oneEngraving(QStringLiteral("rasterSpeed=\"20\" rasterPower=\"20\" rasterFreq=\"20\""),
                        QStringLiteral("<query><container><all/></container></query>")));
    addSet(QStringLiteral("Oak presets"), folder, group,
           oneEngraving(QStringLiteral("rasterSpeed=\"44\" rasterPower=\"61\" rasterFreq=\"35\""),
                        QStringLiteral("<query><container><all/></container></query>")));
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Searched job"), engravedAndCutDrawing(), blackEngravedRedCut()));
    ASSERT_NO_FATAL_FAILURE(openSettingsImport(m, QStringLiteral("Oak presets")));
    QmlMaterialFolderModel *folders = ListManager::inst()->jobSettingsLibraryFolderModel();
    ASSERT_EVENTUALLY(folders->currentId() == folder, 5000) << "the folder clicked is not chosen";
    ASSERT_EVENTUALLY(visibleWith(secondaryArea(), "importRow", "name", QStringLiteral("Oak presets")) != nullptr, 10000);

    QQuickItem *search = named("importSearch", secondaryArea());
    ASSERT_TRUE(search);
    const auto clearSearch = qScopeGuard([] { ListManager::inst()->jobSettingsLibraryModel()->setSearchText(QString()); });
    driver().click(search);
    for (const QChar c : QStringLiteral("Oak"))
        QTest::keyClick(view(), c.toLatin1());
    ASSERT_EVENTUALLY(ListManager::inst()->jobSettingsLibraryModel()->searchText() == QLatin1String("Oak"), 5000);
    EXPECT_EQ(folders->currentId(), folder) << "the search chose another folder";
    ASSERT_NO_FATAL_FAILURE(pick(ListManager::inst()->jobSettingsLibraryModel(), QStringLiteral("Oak presets")));
    EXPECT_EQ(visibleWith(secondaryArea(), "importRow", "name", QStringLiteral("Oak uncategorized")), nullptr)
        << "a set of another folder is offered";
    ASSERT_NO_FATAL_FAILURE(clickImport());
    EXPECT_EQ(processesShown(m), "Set engraving 61");
    previewPage(m);
    const Received got = received(m.quickPrint());
    EXPECT_EQ(text(got.engraved), text(PassValues{44, 61, 35}));
}

// Job settings imported into a job after the operator split nothing and
// merged nothing (no step before) and after a step of their own (the cut's
// parts moved into the engraving): Ctrl+Z takes back the import alone (the
// processes and the copies the set brought), the machine gets the job as it
// was before the import; Ctrl+Shift+Z gives the imported settings again.
TEST_F(LibraryImport, AnImportIsOneUndoStep)
{
    const auto [folder, group] = settingsFolder();
    addSet(QStringLiteral("Undone set"), folder, group,
           oneEngraving(QStringLiteral("rasterSpeed=\"44\" rasterPower=\"61\" rasterFreq=\"35\""),
                        QStringLiteral("<query><container><all/></container></query>")),
           Table::stringMapToXmlString({{"copies", "3"}}));
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Undone import"), engravedAndCutDrawing(), blackEngravedRedCut()));
    const std::string before = processesShown(m);
    ASSERT_EQ(before, "E 40, V 70");
    ASSERT_FALSE(UndoRedoManager::inst().allowUndo());

    ASSERT_NO_FATAL_FAILURE(importSettings(m, QStringLiteral("Undone set")));
    ASSERT_EQ(processesShown(m), "Set engraving 61");
    ASSERT_EQ(copiesShown(m).toStdString(), "3");
    ASSERT_TRUE(UndoRedoManager::inst().allowUndo()) << "the import is no step to take back";

    m.key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EVENTUALLY(processesShown(m) == before, 5000) << processesShown(m);
    EXPECT_EQ(copiesShown(m).toStdString(), "1") << "the copies the set brought stay";
    EXPECT_FALSE(UndoRedoManager::inst().allowUndo());
    {
        SCOPED_TRACE("the import undone");
        expectPrintedAsOpened(m);
    }

    m.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EVENTUALLY(processesShown(m) == "Set engraving 61", 5000) << processesShown(m);
    EXPECT_EQ(copiesShown(m).toStdString(), "3");
    {
        SCOPED_TRACE("the import redone");
        previewPage(m);
        const Received got = received(m.quickPrint());
        EXPECT_EQ(text(got.engraved), text(PassValues{44, 61, 35}));
        EXPECT_EQ(text(got.cut), "none");
    }

    // After a step of the operator's own (the engraved part nudged), the
    // import is taken back alone: the step before it stays.
    m.undoAll();
    ASSERT_EQ(processesShown(m), before);
    ASSERT_NO_FATAL_FAILURE(m.choose({1.5, 1.25}));
    m.nudge(Qt::Key_Right, 4);
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    ASSERT_TRUE(UndoRedoManager::inst().allowUndo());
    const QString nudged = UndoRedoManager::inst().undoText();
    ASSERT_NO_FATAL_FAILURE(importSettings(m, QStringLiteral("Undone set")));
    ASSERT_EQ(processesShown(m), "Set engraving 61");
    m.key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EVENTUALLY(processesShown(m) == before, 5000) << processesShown(m);
    EXPECT_TRUE(UndoRedoManager::inst().allowUndo());
    EXPECT_EQ(UndoRedoManager::inst().undoText().toStdString(), nudged.toStdString()) << "the nudge was taken back too";
}

// A material imported into a job's engraving, after no step and after a
// step of the operator's own (the engraved part nudged): Ctrl+Z on the
// preview takes back the import alone (it left no step: Undo took back the
// step before it, or nothing), the machine gets the job as it was before
// the import; Ctrl+Shift+Z gives the material's values again.
TEST_F(LibraryImport, AMaterialImportIsOneUndoStep)
{
    addMaterial(QStringLiteral("Undone birch"),
                QStringLiteral("<process processType=\"1\" rasterSpeed=\"27\" rasterPower=\"63\" rasterFreq=\"35\"/>"));
    const PassValues asStored{50, 40, 50}, imported{27, 63, 35}, cut{30, 70, 50};
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Undone material"), engravedAndCutDrawing(), blackEngravedRedCut()));
    const std::string before = processesShown(m);
    ASSERT_EQ(before, "E 40, V 70");
    ASSERT_FALSE(UndoRedoManager::inst().allowUndo());

    ASSERT_NO_FATAL_FAILURE(importMaterial(m, 0, QStringLiteral("Undone birch")));
    ASSERT_EQ(processesShown(m), "Undone birch 63, V 70");
    ASSERT_TRUE(UndoRedoManager::inst().allowUndo()) << "the import is no step to take back";
    previewPage(m);
    m.key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EVENTUALLY(processesShown(m) == before, 5000) << processesShown(m);
    EXPECT_FALSE(UndoRedoManager::inst().allowUndo());
    {
        SCOPED_TRACE("the import undone");
        const QByteArray file = m.quickPrint();
        const Received got = received(file);
        EXPECT_EQ(text(got.engraved), text(asStored));
        EXPECT_EQ(text(got.cut), text(cut));
        expectPrinted(file, engravedAndCutParts(), 1.5 / m.pixel + 0.03);
    }
    m.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EVENTUALLY(processesShown(m) == "Undone birch 63, V 70", 5000) << processesShown(m);
    {
        SCOPED_TRACE("the import redone");
        previewPage(m);
        const Received got = received(m.quickPrint());
        EXPECT_EQ(text(got.engraved), text(imported));
        EXPECT_EQ(text(got.cut), text(cut));
    }

    // After a step of the operator's own the import is taken back alone:
    // the step before it stays, and so does the part where it was nudged.
    m.undoAll();
    ASSERT_EQ(processesShown(m), before);
    ASSERT_NO_FATAL_FAILURE(m.choose({1.5, 1.25}));
    m.nudge(Qt::Key_Right, 4);
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    const QString nudged = UndoRedoManager::inst().undoText();
    ASSERT_FALSE(nudged.isEmpty());
    ASSERT_NO_FATAL_FAILURE(importMaterial(m, 0, QStringLiteral("Undone birch")));
    ASSERT_EQ(processesShown(m), "Undone birch 63, V 70");
    previewPage(m);
    m.key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EVENTUALLY(processesShown(m) == before, 5000) << processesShown(m);
    EXPECT_EQ(UndoRedoManager::inst().undoText().toStdString(), nudged.toStdString()) << "the nudge was taken back too";
    {
        SCOPED_TRACE("the import undone after a nudge");
        const Received got = received(m.quickPrint());
        EXPECT_EQ(text(got.engraved), text(asStored));
        EXPECT_EQ(text(got.cut), text(cut));
    }
}

// A material imported into a job's engraving and taken back with Ctrl+Z
// leaves the job as it was opened: Cancel closes the dialog without asking
// about unsaved changes. Undone and redone, the import is a change again,
// and Cancel asks about it (answered Discard, the stored processes are the
// job's own either way).
TEST_F(LibraryImport, AMaterialImportTakenBackLeavesNothingToAskAboutAtCancel)
{
    addMaterial(QStringLiteral("Taken back birch"),
                QStringLiteral("<process processType=\"1\" rasterSpeed=\"27\" rasterPower=\"63\" rasterFreq=\"35\"/>"));
    const QString processesSql = QStringLiteral("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON "
                                                "s.ID = j.SettingsID WHERE j.Name = 'Taken back material'");
    const struct {
        const char *name;
        bool redone;
        int asked;
    } cases[] = {{"the import undone", false, 0}, {"the import undone and redone", true, 1}};
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Taken back material"), engravedAndCutDrawing(), blackEngravedRedCut()));
    const QString stored = storedValue(processesSql);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (!m.dialog) {
            ASSERT_NO_FATAL_FAILURE(m.openAgain());
        }
        const std::string before = processesShown(m);
        ASSERT_NO_FATAL_FAILURE(importMaterial(m, 0, QStringLiteral("Taken back birch")));
        ASSERT_EQ(processesShown(m), "Taken back birch 63, V 70");
        previewPage(m);
        m.key(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EVENTUALLY(processesShown(m) == before, 5000) << processesShown(m);
        if (c.redone) {
            m.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            ASSERT_EVENTUALLY(processesShown(m) == "Taken back birch 63, V 70", 5000) << processesShown(m);
        }
        LogCapture log;
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
        const auto restoreAnswer = qScopeGuard([] { MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok); });
        QQuickItem *cancel = nullptr;
        ASSERT_EVENTUALLY((cancel = driver().areaButton(false, QStringLiteral("cancelButton"))) != nullptr, 10000);
        driver().click(cancel);
        ASSERT_EVENTUALLY(primaryDialog() == nullptr, 10000) << "the dialog stayed";
        EXPECT_EQ(log.count(QStringLiteral("Unsaved Changes")), c.asked);
        EXPECT_EQ(storedValue(processesSql).toStdString(), stored.toStdString());
    }
}

namespace {

struct OneProcessCase {
    const char *name;
    const char *query;
};

} // namespace

// A set of a single engraving imported into a job of a black and a red
// part, where its query takes none of them (it has none, it names pasted
// parts of another job, or a colour the job does not have): the job has
// that one process, holding both parts (it kept the set's process empty and
// gave both to a new process of default values, so the set's values were
// never printed), and the machine engraves both with the set's values.
TEST_F(LibraryImport, ASetOfOneProcessTakesTheWholeJob)
{
    const auto [folder, group] = settingsFolder();
    const std::vector<OneProcessCase> cases{
        {"no query", ""},
        {"pasted parts", "<query><container><pasted/></container></query>"},
        {"a colour the job lacks", nullptr},
    };
    for (const OneProcessCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString setName = QStringLiteral("One process, ") + QString::fromLatin1(c.name);
        const QString query = c.query ? QString::fromLatin1(c.query) : colourQuery(Qt::blue);
        addSet(setName, folder, group,
               oneEngraving(QStringLiteral("rasterSpeed=\"44\" rasterPower=\"61\" rasterFreq=\"35\""), query));
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Takes ") + setName, engravedAndCutDrawing(), blackEngravedRedCut()));
        ASSERT_NO_FATAL_FAILURE(importSettings(m, setName));
        EXPECT_EQ(processesShown(m), "Set engraving 61");
        previewPage(m);
        const Received got = received(m.quickPrint());
        EXPECT_EQ(text(got.engraved), text(PassValues{44, 61, 35}));
        EXPECT_EQ(text(got.cut), "none");
    }
}

namespace {

// A second folder of that purpose: of job settings, or of the scene
// machine's materials.
int otherFolder(bool forJobSettings)
{
    static const int sets = addRow(DBMain::inst().table(QStringLiteral("MaterialFolders")),
                                   {{"Name", "Acrylic presets"}, {"ForJobSettings", 1}, {"MachineID", ""}});
    static const int materials =
        addRow(DBMain::inst().table(QStringLiteral("MaterialFolders")),
               {{"Name", "Offcuts"}, {"ForJobSettings", 0}, {"MachineID", benchMachineId()}});
    return forJobSettings ? sets : materials;
}

void sqlite(const QString &statement)
{
    QSqlQuery query(DBMain::inst().database());
    EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
}

// The open edit dialog's Save clicked, and the item of that id stored with
// its engraving's power raised to `raised`.
void saveWithPower(int id, double raised)
{
    QQuickItem *save = nullptr;
    ASSERT_EVENTUALLY((save = driver().areaButton(false, QStringLiteral("saveButton"))) != nullptr, 5000);
    driver().click(save);
    const QString sql = QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID=%1").arg(id);
    ASSERT_EVENTUALLY(storedValue(sql).contains(QStringLiteral("rasterPower=\"%1\"").arg(raised)), 10000)
        << storedValue(sql).toStdString();
}

} // namespace

// A material open in its edit dialog, moved meanwhile by another program to
// another folder (and the job manager told): the operator raises its power
// and saves without choosing a folder. The material stays in the folder it
// was moved to, with the raised power (the save put it back into the folder
// the dialog was opened with).
TEST_F(LibraryImport, AMaterialMovedByAnotherProgramStaysWhereItWasMoved)
{
    const int id = addMaterial(QStringLiteral("Moved maple"),
                               QStringLiteral("<process processType=\"1\" rasterSpeed=\"33\" rasterPower=\"47\" rasterFreq=\"25\"/>"));
    const int moved = otherFolder(false);
    double raised = 0;
    ASSERT_NO_FATAL_FAILURE(raisePowerInTheTab(QStringLiteral("Moved maple"), ProcessTypes::Type::ProcessEngrave, 47, 60,
                                               raised, [&] {
                                                   sqlite(QStringLiteral("UPDATE Settings SET FolderID=%1 WHERE ID=%2")
                                                              .arg(moved)
                                                              .arg(id));
                                                   program().dashboard->write(QStringLiteral("21"), QVariantList{id});
                                               }));
    EXPECT_EQ(storedValue(QStringLiteral("SELECT FolderID FROM Settings WHERE ID=%1").arg(id)).toInt(), moved)
        << "the material was put back into the folder the dialog showed";
}

// A set of job settings open in its edit dialog, moved meanwhile by another
// program to another folder (and the job manager told): the operator raises
// its engraving's power and saves without choosing a folder. The set stays
// in the folder it was moved to, with the raised power.
TEST_F(LibraryImport, ASetMovedByAnotherProgramStaysWhereItWasMoved)
{
    const auto [folder, group] = settingsFolder();
    const int moved = otherFolder(true);
    const int id = addSet(QStringLiteral("Moved set"), folder, group, blackEngravedRedCut());
    EditAndPrint set;
    ASSERT_NO_FATAL_FAILURE(openSetFromTheTab(set, folder, group, id));
    sqlite(QStringLiteral("UPDATE Settings SET FolderID=%1, SubFolderID=0 WHERE ID=%2").arg(moved).arg(id));
    program().dashboard->write(QStringLiteral("3"), QVariantList{id});
    double raised = 0;
    ASSERT_NO_FATAL_FAILURE(raiseFirstProcessPower(set, 40, 60, raised));
    ASSERT_NO_FATAL_FAILURE(saveWithPower(id, raised));
    EXPECT_EQ(storedValue(QStringLiteral("SELECT FolderID FROM Settings WHERE ID=%1").arg(id)).toInt(), moved)
        << "the set was put back into the folder the dialog showed";
    EXPECT_EQ(storedValue(QStringLiteral("SELECT SubFolderID FROM Settings WHERE ID=%1").arg(id)).toInt(), 0);
}

// A material, or a set of job settings, open in its edit dialog, renamed
// and its notes rewritten meanwhile by another program (and the job
// manager told): the dialog's name field and notes show the new name and
// notes (they showed the old ones until the save); the operator raises its
// power and saves without touching them. It keeps the name and notes the
// other program gave it, with the raised power (the save wrote back the
// name the dialog had opened it with). A name the operator typed before
// the rename stays in the field and is the one saved.
TEST_F(LibraryImport, AMaterialOrSetRenamedByAnotherProgramKeepsItsNewName)
{
    struct Case {
        const char *name;
        bool isSet, typeName;
    };
    const std::vector<Case> cases{
        {"a material", false, false}, {"a set of job settings", true, false}, {"a material, its name typed", false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QStringLiteral("Named here, %1").arg(QLatin1String(c.name));
        const QString renamed = QStringLiteral("Renamed elsewhere, %1").arg(QLatin1String(c.name));
        const QString typed = QStringLiteral("Typed here");
        const QString notes = QStringLiteral("Notes written elsewhere");
        const auto changeElsewhere = [&](int id) {
            QSqlQuery query(DBMain::inst().database());
            query.prepare(QStringLiteral("UPDATE Settings SET Name = ?, Notes = ? WHERE ID = ?"));
            query.addBindValue(renamed);
            query.addBindValue(notes);
            query.addBindValue(id);
            ASSERT_TRUE(query.exec());
            program().dashboard->write(c.isSet ? QStringLiteral("3") : QStringLiteral("21"), QVariantList{id});
        };
        int id = -1;
        double raised = 0;
        EditAndPrint set;
        QQuickItem *editor = nullptr;
        QQuickItem *values = nullptr;
        if (c.isSet) {
            const auto [folder, group] = settingsFolder();
            id = addSet(name, folder, group, blackEngravedRedCut());
            ASSERT_NO_FATAL_FAILURE(openSetFromTheTab(set, folder, group, id));
            editor = set.dialog;
        } else {
            id = addMaterial(name, QStringLiteral("<process processType=\"1\" rasterSpeed=\"33\" rasterPower=\"47\" "
                                                  "rasterFreq=\"25\"/>"));
            editor = editMaterial(name);
        }
        ASSERT_TRUE(editor);
        QQuickItem *nameField = named(c.isSet ? "nameField" : "nameRow", editor);
        QQuickItem *notesEdit = named("notesEdit", editor);
        ASSERT_TRUE(nameField && notesEdit);
        if (c.typeName) {
            ASSERT_NO_FATAL_FAILURE(typeOver(editor, "nameRow", typed));
            ASSERT_EQ(nameField->property("text").toString().toStdString(), typed.toStdString());
        }
        ASSERT_NO_FATAL_FAILURE(changeElsewhere(id));
        const QString wantName = c.typeName ? typed : renamed;
        ASSERT_EVENTUALLY(notesEdit->property("editableText").toString() == notes, 10000)
            << "the notes read " << notesEdit->property("editableText").toString().toStdString();
        EXPECT_EQ(nameField->property("text").toString().toStdString(), wantName.toStdString()) << "the name field";
        if (!c.typeName)
            EXPECT_FALSE(driver()
                             .screenshot(QStringLiteral("library-changed-elsewhere"),
                                         QStringLiteral("renamed-under-the-dialog-%1").arg(c.isSet ? "set" : "material"))
                             .isEmpty());
        if (c.isSet) {
            ASSERT_NO_FATAL_FAILURE(raiseFirstProcessPower(set, 40, 60, raised));
        } else {
            ASSERT_TRUE(values = named("processPage", editor));
            ASSERT_EVENTUALLY(shownIn(values).power == 47, 5000) << text(shownIn(values));
            raised = slideUp(values, "Power", 60);
            ASSERT_GE(raised, 60);
        }
        ASSERT_NO_FATAL_FAILURE(saveWithPower(id, raised));
        EXPECT_EQ(storedValue(QStringLiteral("SELECT Name FROM Settings WHERE ID=%1").arg(id)).toStdString(),
                  wantName.toStdString())
            << "the other program's name was overwritten";
        EXPECT_EQ(storedValue(QStringLiteral("SELECT Notes FROM Settings WHERE ID=%1").arg(id)).toStdString(),
                  notes.toStdString())
            << "the other program's notes were overwritten";
        driver().closeAll();
    }
}
