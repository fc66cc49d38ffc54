#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/dialogtypes.h"
#include "common/modeltypes.h"
#include "common/processtypes.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/listmodelhooks.h"
#include "common/database/settingstable.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/qmlmodels/qmlmaterialmodel.h"
#include "common/sorttypes.h"
#include "common/qmlmodels/xmlmodelhatching.h"
#include "common/qmlmodels/xmlmodelreadonly.h"
#include "tests/common/qmlmodels/librarysupport.h"
#include "tests/qml/jobmaterialtab/visibleitems.h"
#include "common/print-generation/settingkeys.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>
#include <QElapsedTimer>
#include <QJSValue>

#include <functional>

#include <gtest/gtest.h>

using namespace LibraryTest;

namespace {

// Takes the place of the machine list under the context name "machs". Both supports flags are
// false, so a tab that offers process kinds is left with vector alone, and the name "Bench Laser"
// comes back as the first part of the crumb trail.
const char *fakeMachines = R"(
import QtQuick 2.15
QtObject {
    property QtObject activeMachine: QtObject {
        property int id: 1
        property string name: "Bench Laser"
        property bool supportsEngraveProcesses: false
        property bool supportsHatchingProcesses: false
        property int defaultJobSettingsId: -1
        property bool allowsTimeEstimation: true
    }
}
)";

// Takes the place of the main view. Dialog requests are not opened but noted in shown, and the
// tests emit qmlEscapePressed_Other themselves to act as the Escape key. The object lives as long
// as the suite and shown is never emptied, so a test that counts its entries depends on what ran
// before it in the same process.
const char *fakeMainView = R"(
import QtQuick 2.15
QtObject {
    property int primaryDialog: 0
    property int secondaryDialog: 0
    property var shown: []
    signal qmlEscapePressed_Other()
    signal qmlTabChanged()
    signal qmlSavePressed()
    function showPrimaryDialog(dialog, argument) { shown.push(dialog) }
}
)";

// Engine, context objects and window are static and built once for the suite; only the loaded view
// belongs to a single test. Model state reached through ListManager also outlives a test, so a
// test that sets a search text or a hook puts it back at its end.
class QmlLibraryTabs : public ::testing::Test
{
protected:
    // The engine comes first because make() compiles with it, and both context properties are in
    // place before any test loads a view, whose bindings look up machs and mainView by name.
    static void SetUpTestSuite()
    {
        engine = new QQmlEngine;
        initializeLibraryModels(engine);
        machines = make(fakeMachines);
        mainView = make(fakeMainView);
        engine->rootContext()->setContextProperty("machs", machines);
        engine->rootContext()->setContextProperty("mainView", mainView);
        window = new QQuickWindow;
        window->resize(1200, 900);
        window->show();
    }

    // Builds an object from inline QML. The empty URL gives the text no base path, so it can only
    // import modules, not neighbouring files. Failure is reported with EXPECT, since ASSERT cannot
    // be used in a function that returns a value, and null is returned.
    static QObject *make(const char *qml)
    {
        QQmlComponent component(engine);
        component.setData(qml, QUrl());
        QObject *object = component.create();
        EXPECT_TRUE(object) << component.errorString().toStdString();
        return object;
    }

    // The window is shared, so the view has to leave it before the next test loads its own;
    // otherwise rows of two tests would lie in the same scene. After a failed load view is null
    // and the delete does nothing.
    void TearDown() override
    {
        delete view;
        view = nullptr;
    }

    // Creates the root item of a resource file and hangs it in the shared window. Returns null
    // when creation fails or the root is not a visual item, which is why callers wrap the call in
    // ASSERT_TRUE.
    QQuickItem *load(const QString &file)
    {
        QQmlComponent component(engine, QUrl("qrc:/" + file));
        QObject *object = component.create();
        EXPECT_TRUE(object) << file.toStdString() << ": " << component.errorString().toStdString();
        view = qobject_cast<QQuickItem *>(object);
        if (view) {
            // Sets the visual parent only. The QObject ownership stays with the fixture, and
            // TearDown deletes the item.
            view->setParentItem(window->contentItem());
            view->setSize(QSizeF(1200, 900));
        }
        return view;
    }

    // The delegates of one kind with a given name, as the views show them.
    QList<QQuickItem *> rows(const char *objectName)
    {
        // Starts from the current view, so a null view gives an empty list. The order is that of
        // the visual tree, parents before children, which need not be the order on screen.
        QList<QQuickItem *> found;
        collectVisible(view, QString::fromLatin1(objectName), found);
        return found;
    }


    // Null means that nothing of this name is shown, whether it was never created or is merely
    // hidden. The tests use that to check that a control is absent.
    QQuickItem *named(const char *objectName)
    {
        const QList<QQuickItem *> found = rows(objectName);
        return found.isEmpty() ? nullptr : found.first();
    }

    // Collects one property of each shown delegate as text, with pending events handled first so
    // that fresh delegates count. Sorting makes the result independent of the order in which
    // delegates were created, so expected lists are written alphabetically.
    QStringList shownNames(const char *objectName, const char *property = "name")
    {
        QCoreApplication::processEvents();
        QStringList names;
        for (QQuickItem *item : rows(objectName))
            names << item->property(property).toString();
        names.sort();
        return names;
    }

    // Finds one delegate by kind and by its name property. Callers ask again after each change
    // instead of keeping the pointer, as a model update may replace the delegates.
    QQuickItem *row(const char *objectName, const QString &name)
    {
        for (QQuickItem *item : rows(objectName)) {
            if (item->property("name").toString() == name)
                return item;
        }
        return nullptr;
    }

    ListManager *lists() { return ListManager::inst(); }
    QmlJobModel *jobs() { return lists()->jobsModel(); }

    static QQmlEngine *engine;
    static QObject *machines;
    static QObject *mainView;
    static QQuickWindow *window;
    QQuickItem *view = nullptr;
};

QQmlEngine *QmlLibraryTabs::engine = nullptr;
QObject *QmlLibraryTabs::machines = nullptr;
QObject *QmlLibraryTabs::mainView = nullptr;
QQuickWindow *QmlLibraryTabs::window = nullptr;

// Waits for the views to catch up (delegates are made on the event loop).
bool settles(const std::function<bool()> &condition)
{
    // The condition is tried before the clock is read, so one that already holds returns without
    // waiting. Otherwise events run in slices of 10 ms until it holds or 10 seconds have passed.
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 10000)
            return false;
        QTest::qWait(10);
    }
    return true;
}

} // namespace

// Walks the job tab through one session: open a group, select and deselect, reorder by dropping,
// then step back with Escape. Later steps build on the state left by the earlier ones, so their
// order matters.
TEST_F(QmlLibraryTabs, JobTabShowsFoldersGroupsAndJobsAndFollowsTheOperator)
{
    const QString folderName = unique("Coasters");
    const int folder = addFolder(folderName);
    const int sub = addSubfolder(folder, "Round");
    addJob("loose", folder, 0);
    addJob("first", folder, sub);
    addJob("second", folder, sub);
    addJob("third", folder, sub);
    ASSERT_TRUE(load("jobmaterialtab/JobTab.qml"));
    // Makes the new folder the current one. This follows the load, so the view sees the change as
    // it would when the operator picks a folder.
    lists()->populateJobFolderList(lists()->jobFolderModel(), folder, true);
    ASSERT_TRUE(settles([&] { return !rows("groupRow").isEmpty(); }));
    EXPECT_TRUE(shownNames("folderRow", "folderId").join(',').contains(QString::number(folder)));
    // The folder heads a group of its own for jobs added with subfolder 0, beside one group for
    // each subfolder.
    EXPECT_EQ(shownNames("groupRow"), (QStringList{folderName, "Round"}));

    // Only the folder's own group is open at first, so the three jobs in "Round" are not listed
    // yet.
    EXPECT_EQ(shownNames("itemRow"), QStringList{"loose"});

    // A click on a group header opens it: its jobs are listed.
    QMetaObject::invokeMethod(row("groupRow", "Round"), "clicked");
    // The expected list no longer holds "loose": opening one group closes the one that was open.
    EXPECT_TRUE(settles([&] { return shownNames("itemRow") == QStringList{"first", "second", "third"}; }))
        << shownNames("itemRow").join(',').toStdString();

    // A click selects a job, a second click deselects it.
    QMetaObject::invokeMethod(row("itemRow", "second"), "clicked");
    EXPECT_EQ(jobs()->currentItemName(), "second");
    QQuickItem *crumbs = named("crumbTrail");
    ASSERT_TRUE(crumbs);
    EXPECT_EQ(crumbs->property("text").toString(), "Bench Laser > " + folderName + " > Round > second");
    QMetaObject::invokeMethod(row("itemRow", "second"), "clicked");
    EXPECT_EQ(jobs()->currentItemName(), "");

    // Dropping "third" on the upper half of "first" puts it before it.
    QQuickItem *third = row("itemRow", "third");
    // Both rows are fetched just before the drop. The final true in the call stands for the upper
    // half of the target, hence "insert before". The QML function has untyped parameters, so
    // arguments and result travel as QVariant.
    QQuickItem *first = row("itemRow", "first");
    QVariant accepted;
    QMetaObject::invokeMethod(first, "acceptDrop", Q_RETURN_ARG(QVariant, accepted),
                              Q_ARG(QVariant, QVariant::fromValue<QObject *>(third)), Q_ARG(QVariant, true));
    EXPECT_TRUE(accepted.toBool());
    // The stored order is what counts here. SortID is cast to a number because as text "10" would
    // sort before "2", and the inner query sorts before the names are joined.
    EXPECT_EQ(sqlite(QString("SELECT group_concat(Name) FROM (SELECT Name FROM Jobs WHERE SubFolderID=%1 "
                             "ORDER BY CAST(SortID AS INTEGER))")
                         .arg(sub)),
              "third,first,second");

    // Escape deselects the job, a second Escape closes the group.
    QMetaObject::invokeMethod(row("itemRow", "first"), "doubleClicked");
    EXPECT_EQ(jobs()->currentItemName(), "first");
    EXPECT_EQ(mainView->property("shown").toList().size(), 1); // the edit dialog
    QMetaObject::invokeMethod(mainView, "qmlEscapePressed_Other");
    EXPECT_EQ(jobs()->currentItemId(), -1);
    EXPECT_EQ(jobs()->currentSubfolderName(), "Round");
    QMetaObject::invokeMethod(mainView, "qmlEscapePressed_Other");
    EXPECT_EQ(jobs()->currentSubfolderId(), -1);
}

// Checks that edits typed in the view end up in the tables: a folder rename through the selector,
// and a new subfolder through the list.
TEST_F(QmlLibraryTabs, FolderColumnAndSubfolderEditorWriteToTheDatabase)
{
    const int folder = addFolder(unique("Plaques"));
    ASSERT_TRUE(load("jobmaterialtab/JobTab.qml"));
    lists()->populateJobFolderList(lists()->jobFolderModel(), folder, true);
    QQuickItem *selector = named("folderSelector");
    ASSERT_TRUE(selector);
    // With false the edit applies to the folder already selected, as the query by its ID confirms
    // afterwards. Text is set between startEdit and accept, the order an operator would follow.
    QMetaObject::invokeMethod(selector, "startEdit", Q_ARG(QVariant, false));
    selector->setProperty("editText", "Renamed plaques");
    QVariant ok;
    QMetaObject::invokeMethod(selector, "accept", Q_RETURN_ARG(QVariant, ok));
    EXPECT_TRUE(ok.toBool());
    EXPECT_EQ(sqlite(QString("SELECT Name FROM JobFolders WHERE ID=%1").arg(folder)), "Renamed plaques");

    QQuickItem *list = named("listView");
    ASSERT_TRUE(list);
    EXPECT_TRUE(named("subfolderActions"));
    // The input is looked up only after this flag is set, since named() returns null for anything
    // that is not shown.
    list->setProperty("addingSubfolder", true);
    named("subfolderInput")->setProperty("text", "Oak");
    QMetaObject::invokeMethod(list, "acceptSubfolder", Q_RETURN_ARG(QVariant, ok));
    EXPECT_TRUE(ok.toBool());
    // Counts over the whole table without a folder filter, so no other test sharing the database
    // may add a subfolder called "Oak".
    EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM JobSubfolders WHERE Name='Oak'")), 1);
    EXPECT_TRUE(settles([&] { return shownNames("groupRow").contains("Oak"); }));

    // Special rows never move; with a search the list does not drag.
    lists()->populateJobFolderList(lists()->jobFolderModel(), -1, true);
    // Folder -1 selects a special row rather than a stored folder, and such a row has no place in
    // the order to move from.
    EXPECT_FALSE(selector->property("canMoveUp").toBool());
    jobs()->setSearchText("zzz");
    EXPECT_FALSE(list->property("enableDragging").toBool());
    // The search text lives in the shared job model, so leaving it set would filter the lists of
    // the tests that follow.
    jobs()->setSearchText(QString());
}

TEST_F(QmlLibraryTabs, MaterialTabOffersOnlyVectorWhenTheMachineHasNothingElse)
{
    ASSERT_TRUE(load("jobmaterialtab/MaterialTab.qml"));
    EXPECT_EQ(view->property("selectedTab").toInt(), 2);
    EXPECT_EQ(lists()->materialsModel()->materialListType(), ProcessTypes::Type::ProcessVector);
    EXPECT_FALSE(named("materialTypeTab0")); // not shown
    EXPECT_FALSE(named("materialTypeTab1"));
    EXPECT_TRUE(named("materialTypeTab2"));
}

// Machine tile and folder selector share the place with the machine selector: while
// selectingMachine is true both are hidden, and Escape brings them back.
TEST_F(QmlLibraryTabs, TheMachineTileOpensTheSelectorUntilEscape)
{
    ASSERT_TRUE(load("jobmaterialtab/JobSettingsTab.qml"));
    QQuickItem *tile = named("machineTile");
    ASSERT_TRUE(tile);
    EXPECT_TRUE(named("folderSelector"));
    // The state sits on an inner object that the root exposes as tab, so the flag is set there and
    // not on the view.
    QObject *tab = view->property("tab").value<QObject *>();
    ASSERT_TRUE(tab);
    tab->setProperty("selectingMachine", true);
    EXPECT_FALSE(named("machineTile"));
    EXPECT_FALSE(named("folderSelector"));
    QMetaObject::invokeMethod(mainView, "qmlEscapePressed_Other");
    EXPECT_FALSE(tab->property("selectingMachine").toBool());
    EXPECT_TRUE(named("folderSelector"));
}

// A job's row shows one summary for each process in its stored settings, and a hatching process
// also shows how many hatches it holds.
TEST_F(QmlLibraryTabs, JobRowsSummariseTheirProcesses)
{
    const int folder = addFolder(unique("Summaries"));
    const int job = addJob("two processes", folder, 0);
    // Written before the view is loaded, so the model reads the finished XML. The hatch list is
    // itself XML inside an attribute and is therefore escaped once more; it holds two hatch
    // elements, which later read as "2 hatches". The subquery finds the settings row that belongs
    // to the job.
    sqlite(QString("UPDATE Settings SET ProcessSettings='<list><process processName=\"Cut\" processType=\"2\" "
                   "vectorSpeed=\"20\"/><process processName=\"Fill\" processType=\"4\" hatches=\"&lt;list&gt;"
                   "&lt;hatch name=&quot;a&quot;/&gt;&lt;hatch name=&quot;b&quot;/&gt;&lt;/list&gt;\"/></list>' "
                   "WHERE ID=(SELECT SettingsID FROM Jobs WHERE ID=%1)")
               .arg(job));
    ASSERT_TRUE(load("jobmaterialtab/JobTab.qml"));
    lists()->populateJobFolderList(lists()->jobFolderModel(), folder, true);
    // The folder holds a single job, so the two summaries can only be its two processes.
    ASSERT_TRUE(settles([&] { return rows("processSummary").size() == 2; }));
    QStringList names;
    for (QQuickItem *summary : rows("processSummary"))
        names << summary->property("processName").toString();
    names.sort();
    EXPECT_EQ(names, (QStringList{"Cut", "Fill"}));
    ASSERT_TRUE(settles([&] { return !rows("hatchCount").isEmpty(); }));
    EXPECT_EQ(rows("hatchCount").first()->property("text").toString(), "2 hatches");
}

// The material import dialog lists the machine's materials of the shown
// process kind; a double click imports the row through the edit dialog's
// importer.
TEST_F(QmlLibraryTabs, MaterialImportOffersTheMachinesMaterialsAndImportsTheChosenOne)
{
    ListModelHooks::setCurrentMachineIdSource([] { return 1; });
    const auto folders = DBMain::inst().table("MaterialFolders");
    EntryStructure folderRow = folders->unpackStructure();
    // Starts from a row with the table's columns but no values, so only the fields set below carry
    // data.
    folderRow.setAllNull();
    folderRow.set("Name", unique("Acrylics"));
    folderRow.set("MachineID", 1);
    folderRow.set("ForJobSettings", 0);
    // The returned ID links the material to its folder.
    const int folder = folders->add(folderRow, false);
    const auto settings = DBMain::inst().table("Settings");
    EntryStructure material = settings->unpackStructure();
    material.setAllNull();
    material.set("Name", "acrylic cut");
    material.set("FolderID", folder);
    material.set("MachineID", 1);
    material.set("ProcessSettings", "<list><process processType=\"2\" laserType=\"0\"/></list>");
    // The structure describes the model's columns, so dropWorkingColumns has to run before the row
    // is added to the table.
    settings->add(SettingsTable::dropWorkingColumns(material), false);

    ASSERT_TRUE(load("modelcomponents/ImportMaterial.qml"));
    // The machine has neither engraving nor hatching: only the vector tab.
    EXPECT_EQ(view->property("selectedTab").toInt(), 2);
    EXPECT_FALSE(named("importTab0"));
    EXPECT_TRUE(named("importTab2"));
    QQmlComponent importer(engine);
    // A small receiver for the import. It joins the entry's name and the process index into one
    // string, so a single comparison later proves which row was taken and for which process.
    importer.setData("import QtQuick 2.15\nQtObject { property string imported: \"\"\n"
                     "function take(entry, process, type) { imported = entry.get(\"Name\") + \"@\" + process } }",
                     QUrl());
    std::unique_ptr<QObject> sink(importer.create());
    ASSERT_TRUE(sink);
    // Wrapping the object for the script engine makes its QML function available as a callable
    // value, the form in which the dialog takes its importer.
    QJSValue take = engine->toScriptValue(sink.get()).property("take");
    ASSERT_TRUE(take.isCallable());
    view->setProperty("importer", QVariant::fromValue(take));
    view->setProperty("processIndex", 3);
    // Nothing is chosen yet, so there is nothing to save.
    EXPECT_FALSE(view->property("saveEnable").toBool());

    QQuickItem *row = nullptr;
    // The condition also fills row, and other materials may be listed, so the match is by name.
    // Inside this test the local variable hides the fixture's row() method.
    ASSERT_TRUE(settles([&] {
        for (QQuickItem *r : rows("importRow")) {
            if (r->property("name").toString() == "acrylic cut")
                row = r;
        }
        return row != nullptr;
    }));
    EXPECT_EQ(row->property("laser").toString(), "");
    // Real mouse events are sent here, so the point inside the row is first mapped to window
    // coordinates and the row has to lie within the window.
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, row->mapToScene(QPointF(30, 10)).toPoint());
    EXPECT_TRUE(view->property("saveEnable").toBool());
    // The importer may run later than the click, so the receiver is polled. Its text ends in "@3"
    // because processIndex was set to 3.
    ASSERT_TRUE(settles([&] { return sink->property("imported").toString() != ""; }));
    EXPECT_EQ(sink->property("imported").toString(), "acrylic cut@3");
    ListModelHooks::setCurrentMachineIdSource({});
}

// An open group offers its moves, rename and delete; each reaches the
// database as the operator's click.
TEST_F(QmlLibraryTabs, GroupActionsRenameMoveAndDeleteSubfolders)
{
    const QString folderName = unique("Signs");
    const int folder = addFolder(folderName);
    const int first = addSubfolder(folder, "Alpha");
    const int second = addSubfolder(folder, "Beta");
    addJob("sign", folder, second);
    ASSERT_TRUE(load("jobmaterialtab/JobTab.qml"));
    lists()->populateJobFolderList(lists()->jobFolderModel(), folder, true);
    ASSERT_TRUE(settles([&] { return row("groupRow", "Beta"); }));
    // The folder's own group offers no actions, a closed group neither.
    QMetaObject::invokeMethod(row("groupRow", "Beta"), "clicked");
    ASSERT_TRUE(settles([&] { return named("groupActions"); }));
    // Three groups are shown, the folder's own, "Alpha" and "Beta", but only the opened one
    // carries the action buttons.
    EXPECT_EQ(rows("groupActions").size(), 1);

    // Acts on a button as the operator could: a disabled one is left alone, so a wrongly disabled
    // button shows up in the database check that follows.
    const auto click = [&](const char *button) {
        QQuickItem *item = named(button);
        EXPECT_TRUE(item) << button;
        if (item && item->isEnabled())
            QMetaObject::invokeMethod(item, "activated");
    };
    click("renameSubfolder");
    ASSERT_TRUE(named("renameInput"));
    // The input starts with the present name, so accepting it unchanged would keep "Beta".
    EXPECT_EQ(named("renameInput")->property("text").toString(), "Beta");
    named("renameInput")->setProperty("text", "Gamma");
    QMetaObject::invokeMethod(named("renameInput"), "accepted");
    EXPECT_EQ(sqlite(QString("SELECT Name FROM JobSubfolders WHERE ID=%1").arg(second)), "Gamma");
    ASSERT_TRUE(settles([&] { return row("groupRow", "Gamma"); }));

    // Gamma is last: it moves up before Alpha, and no further.
    EXPECT_FALSE(named("moveSubfolderDown")->isEnabled());
    click("moveSubfolderUp");
    // Limited to the two subfolders of this test, so others in the database do not matter. "Gamma"
    // was second and now sorts first.
    EXPECT_EQ(sqlite(QString("SELECT group_concat(Name) FROM (SELECT Name FROM JobSubfolders WHERE ID IN (%1,%2) "
                             "ORDER BY CAST(SortID AS INTEGER))")
                         .arg(first)
                         .arg(second)),
              "Gamma,Alpha");
    // The move rebuilds the groups, so the button can be missing for a moment; the test for null
    // comes before the test for its state.
    ASSERT_TRUE(settles([&] { return named("moveSubfolderUp") && !named("moveSubfolderUp")->isEnabled(); }));

    click("deleteSubfolder");
    // The question is asked once the button's handler is through.
    EXPECT_TRUE(settles([&] {
        // The row is looked for by ID, as its name was changed on the way.
        return sqliteInt(QString("SELECT count(*) FROM JobSubfolders WHERE ID=%1").arg(second)) == 0;
    }));
    EXPECT_TRUE(settles([&] { return !row("groupRow", "Gamma"); }));
}
