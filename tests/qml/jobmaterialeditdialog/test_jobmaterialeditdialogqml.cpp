// The job edit dialog, the advanced options, the material dialog, the
// process rows and query dialogs, the save-as and export dialogs and the
// preview tool panel, loaded with the scene's real context objects and the
// real list models over the job database of the test's private data folder.
// The operator's steps are driven through the controls; what is stored is
// read back with the sqlite3 tool. Screenshots go to
// test-artifacts/jobeditdialogs in the build folder.
#include "common/database/config.h"
#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/settingstable.h"
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/print-generation/settingkeys.h"
#include "common/qmlmodels/listmanager.h"
#include "common/modeltypes.h"
#include "common/dialogtypes.h"
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/qmlmodels/listmodelhooks.h"
#include "common/qmlmodels/processedithooks.h"
#include "common/qmlmodels/qmlstructure.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmlmaterialfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/qmlmodels/qmljobsettingsmodel.h"
#include "common/qmlmodels/qmlmaterialmodel.h"
#include "common/svg/nodes/snode.h"
#include "common/messages/messagedialog.h"
#include "common/svg/query/nodequeryall.h"
#include "common/svg/query/nodequeryunion.h"
#include "common/processquerycategories.h"
#include "common/zglobal.h"
#include "tests/common/gui/guitestsupport.h"
#include "tests/common/qmlmodels/librarysupport.h"
#include "tests/support/eventually.h"
#include "tests/support/qmlwarninglog.h"
#include "tests/support/artefactdir.h"
#include "tests/support/qmlprogramcontext.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <iostream>

using namespace LibraryTest;

namespace {

const char *fakeMachines = R"(
import QtQuick 2.15
ListModel {
    property int currentIndex: 0
    readonly property int currentId: currentIndex >= 0 && currentIndex < count ? get(currentIndex).ID : -1
    property QtObject activeMachine: QtObject {
        property int id: 1
        property string name: "Bench Laser"
        property int type: 0
        property int driver: 0
        property bool isGalvo: false
        property bool isK5: false
        property bool isSorvek: true
        property bool isQuorvi: false
        property bool isPazu: false
        property bool isOrvath: false
        property bool isSorvekRpcMachine: false
        property bool camEnabled: false
        property bool supportsEngraveProcesses: true
        property bool supportsHatchingProcesses: false
        property bool supports3JawRotary: true
        property bool supportsRimStyleRotary: false
        property real maxRotaryDiameter: 8
        property bool allowsTimeEstimation: false
        property size currentTableSize: Qt.size(24, 12)
        property point originInInches: Qt.point(0, 0)
        property string currentTableSizeString: "24x12"
        property int defaultJobSettingsId: -1
        function typeAcceptsDecimalSpeed(t) { return false }
        function typeAcceptsDecimalPower(t) { return false }
        function typeAcceptsDecimalFrequency(t) { return false }
        function standardResolutions(t) { return [300, 600, 1200] }
    }
    function idAtIndex(i) { return i >= 0 && i < count ? get(i).ID : -1 }
    function getTableSizeFromString(s) { return Qt.size(24, 12) }
    ListElement { Name: "Bench Laser"; ID: 1 }
    ListElement { Name: "Second Laser"; ID: 2 }
}
)";

const char *fakeMainView = R"(
import QtQuick 2.15
QtObject {
    property var secondaryShown: []
    property var calls: []
    function showSecondaryDialog(type, data) { secondaryShown.push(type) }
    function showProgramSettings() { calls.push("settings") }
    function showJobManager() { calls.push("jm") }
    function showPrintQueue() { calls.push("queue") }
    function updateMachineIndex(i) { calls.push("machine" + i) }
}
)";

// A folder of the material library or of the job-settings sets of machine 1.
int addSettingsFolder(const QString &name, bool forJobSettings)
{
    // The row starts from the table's own column layout with all values null, so just the columns
    // named here carry data. MachineID 1 matches the current machine that the fixture reports, and
    // the returned number is what tests pass on as a row's FolderID.
    const auto folders = DBMain::inst().table("MaterialFolders");
    EntryStructure row = folders->unpackStructure();
    row.setAllNull();
    row.set("Name", name);
    row.set("MachineID", 1);
    row.set("ForJobSettings", forJobSettings ? 1 : 0);
    row.set("Subfolders", Table::intListToXmlString({}));
    return folders->add(row, false);
}

// A material or job-settings row of machine 1 with the given processes.
int addSettingsRow(const QString &name, int folderId, const QString &processes, bool provided = false)
{
    // Built like the folder row: layout first, then nulls, then the known columns. The processes
    // go in as the XML text a stored set has, so tests can write them by hand or take them from
    // exportProcessListXml. Subfolder 0 puts the row directly in its folder.
    const auto settings = DBMain::inst().table("Settings");
    EntryStructure s = settings->unpackStructure();
    s.setAllNull();
    s.set("Name", name);
    s.set("FolderID", folderId);
    s.set("SubFolderID", 0);
    s.set("MachineID", 1);
    s.set("TalvexProvided", provided ? 1 : 0);
    s.set("ProcessSettings", processes);
    return settings->add(SettingsTable::dropWorkingColumns(s), false);
}

class JobEditDialogs : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The set-up registers types and fills static pointers, which must happen once per
        // process. The flag makes a second call, as when the suite is repeated in one run, return
        // at once instead of building another engine and window.
        static bool done = false;
        if (done)
            return;
        done = true;
        ZGlobal::registerQmlTypes();
        ZGlobal::registerMetaTypes();
        ZGlobal::registerQmlVisualTypes();
        installSettingsTableKeys();
        // The models ask this hook for the current machine. It answers 1, the MachineID that the
        // row helpers above write, so rows added by a test belong to the machine whose lists are
        // shown.
        ListModelHooks::setCurrentMachineIdSource([] { return 1; });
        engine = new QQmlEngine;
        QQmlContext *context = engine->rootContext();
        manager = registerProgramContext(context).release();
        Config::inst().registerToQml(context);
        Config::inst().setAutoCloseAfterSaveJM(false);
        ListManager::inst()->initializeModels(engine, false);
        machines = make(fakeMachines);
        mainView = make(fakeMainView);
        // The dialogs look up "machs" and "mainView" by these names in the root context, so both
        // have to be set before a dialog file is loaded. The list models are initialised before
        // that as well, on the same engine.
        context->setContextProperty("machs", machines);
        context->setContextProperty("mainView", mainView);
        window = new QQuickWindow;
        window->resize(1100, 820);
        window->setColor(Qt::white);
        window->show();
        // Later steps grab the window's picture and send it mouse and key events, so the suite
        // goes on only after the window is really exposed on the platform.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    // Builds an object from QML text on the shared engine. A failure is reported with the engine's
    // error text but does not stop the caller, which then gets a null pointer. The caller owns the
    // result.
    static QObject *make(const char *qml)
    {
        QString error;
        QObject *object = QmlWarningLog::create(engine, qml, &error);
        EXPECT_TRUE(object) << error.toStdString();
        return object;
    }

    void SetUp() override { log = std::make_unique<QmlWarningLog>(engine); }

    void TearDown() override
    {
        // The view is destroyed while the warning log still exists. Tests that delete their view
        // set the pointer to null, which makes this delete a no-op. The undo stack is shared by
        // the process and is emptied so that the next test can expect allowUndo() to be false
        // before its first edit.
        delete view;
        view = nullptr;
        log.reset();
        UndoRedoManager::inst().clearUndoStack();
    }

    QStringList scriptErrors() const { return log->scriptErrors(); }

    // Loads a file from the resources into the shared window and makes it the current view, which
    // named() searches by default. The earlier pointer is simply overwritten, so a test that loads
    // a second file first deletes the old view or keeps its pointer. A failed load returns null,
    // hence the ASSERT_TRUE around the calls.
    QQuickItem *load(const QString &file, QSizeF size = QSizeF(1100, 820))
    {
        QString error;
        view = QmlWarningLog::createItem(engine, QUrl("qrc:/" + file), window->contentItem(), size, &error);
        EXPECT_TRUE(view) << file.toStdString() << ": " << error.toStdString();
        return view;
    }

    // Looks up an item by objectName below the given item. A null second argument means the whole
    // view, so with a nested call such as named("processList", named("processesPage")) a page that
    // is not found widens the search to the view instead of returning null.
    QQuickItem *named(const char *name, QQuickItem *from = nullptr)
    {
        return find(from ? from : view, QString::fromLatin1(name));
    }
    // Depth-first search that tests the item itself before its children and returns the first hit
    // in child order; with repeated names, such as the rows of a list, that is the first one met.
    // It walks the visual tree, so the content of a popup has to be searched from the popup's own
    // contentItem.
    static QQuickItem *find(QQuickItem *item, const QString &name)
    {
        if (!item)
            return nullptr;
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *hit = find(child, name))
                return hit;
        return nullptr;
    }
    // Calls a QML function and returns its result. Untyped QML functions take and return QVariant,
    // and invokeMethod matches on the argument types, so functions with typed parameters are
    // invoked directly with Q_ARG(int, ...) elsewhere. Up to three arguments are passed on; a
    // longer list would still send just the first three.
    QVariant call(QObject *object, const char *function, const QVariantList &args = {})
    {
        QVariant result;
        bool ok = false;
        switch (args.size()) {
        case 0: ok = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result)); break;
        case 1: ok = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0])); break;
        case 2: ok = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0]),
                                               Q_ARG(QVariant, args[1])); break;
        default: ok = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0]),
                                                Q_ARG(QVariant, args[1]), Q_ARG(QVariant, args[2])); break;
        }
        EXPECT_TRUE(ok) << function;
        return result;
    }
    // A combo choice as the operator makes it: the entry is clicked.
    void choose(QQuickItem *row, int index)
    {
        ASSERT_TRUE(row);
        // Rows hold a framed combo that holds the combo box itself.
        QObject *combo = row;
        // Goes down through the "combo" properties until an object offers clickEntry(QVariant). An
        // object without that property yields null, which ends the loop and fails the assertion
        // below instead of looping on. A failed assertion here leaves the helper, not the calling
        // test.
        while (combo && combo->metaObject()->indexOfMethod("clickEntry(QVariant)") < 0)
            combo = combo->property("combo").value<QObject *>();
        ASSERT_TRUE(combo);
        call(combo, "clickEntry", {index});
    }
    // A left click at the middle of the item, as the operator makes it.
    void click(QQuickItem *item)
    {
        ASSERT_TRUE(item);
        // The centre is taken in scene coordinates, which are the window's own. This sends a real
        // mouse event, so unlike an invoked "clicked" signal it reaches the item only if it is
        // visible, enabled and not covered at that point.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }
    void screenshot(const QString &name)
    {
        // The short wait runs the event loop so that pending bindings and layout changes reach the
        // picture before the window is grabbed.
        QTest::qWait(50);
        const QImage image = window->grabWindow();
        EXPECT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(testArtefactDir(QStringLiteral("jobeditdialogs")) + "/" + name + ".png"));
    }
    // Selects a row by its name in two passes: the first makes sure the row is listed, the second
    // finds its index and selects it. The index is looked up afresh because opening a group shifts
    // the rows below it. A name that stays absent is reported as a failure, but the test goes on.
    void select(QmlJobMaterialModel *model, const QString &name)
    {
        // A closed group lists no items: the group holding the item opens first.
        for (int i = 0; i < model->count(); ++i) {
            if (!model->isFolderRow(i) && model->dataAtIndex(i, "Name").toString() == name)
                break;
            // Reaching the last row without a match means the item is not listed yet, so the first
            // folder row is selected to open it. The row count is read again on each pass of the
            // outer loop, so rows that appear by this are scanned too.
            if (i == model->count() - 1)
                for (int g = 0; g < model->count(); ++g)
                    if (model->isFolderRow(g)) {
                        model->selectItem(g);
                        break;
                    }
        }
        for (int i = 0; i < model->count(); ++i) {
            if (!model->isFolderRow(i) && model->dataAtIndex(i, "Name").toString() == name) {
                model->selectItem(i);
                return;
            }
        }
        ADD_FAILURE() << "no row " << name.toStdString();
    }
    void openJobFolder(int folder)
    {
        // The search text is cleared first, so that a filter left from earlier cannot hide the job
        // that the caller is about to select.
        jobs()->setSearchText(QString());
        ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), folder, true);
    }

    // A job in a new folder of its own, selected in the job list; its "ID".
    int selectNewJob(const QString &folderName, const QString &name)
    {
        // The folder name goes through unique(), so the list shows this job without rows from
        // other tests, and selecting by name cannot hit a job of the same name elsewhere. The
        // job's note "first note" is what a later edit of the notes replaces.
        const int folder = addFolder(unique(folderName));
        const int job = addJob(name, folder, 0, 0, "first note");
        openJobFolder(folder);
        select(jobs(), name);
        return job;
    }

    // Brings a stored set into the job-settings list and makes it the current item, which the
    // settings dialogs then work on. The folder is chosen first, then the list is refreshed, and
    // only then can the row be found. It has to run before the dialog is loaded.
    void openJobSettings(int folder, const QString &name)
    {
        QmlJobSettingsModel *sets = ListManager::inst()->jobSettingsModel();
        ListManager::inst()->populateJobSettingsFolderList(ListManager::inst()->jobSettingsFolderModel(), folder);
        ListManager::inst()->refreshJobSettings();
        select(sets, name);
        ASSERT_GE(sets->currentItemIndex(), 0);
    }

    // Shows a dialog of this type as the frame's primary dialog and waits
    // until it is there.
    void showPrimary(QObject *frame, int type, QQuickItem *&primary)
    {
        // The item arrives later, so it is awaited. It comes back through a reference because the
        // ASSERT macros need a void function; callers wrap the call in ASSERT_NO_FATAL_FAILURE to
        // stop when it fails. The wait ends on any non-null item, so an earlier primary dialog has
        // to be closed and gone before another type is shown.
        QMetaObject::invokeMethod(frame, "showPrimaryDialog", Q_ARG(QVariant, type), Q_ARG(QVariant, QVariant()));
        ASSERT_EVENTUALLY(frame->property("primaryItem").value<QObject *>() != nullptr, 5000);
        primary = qobject_cast<QQuickItem *>(frame->property("primaryItem").value<QObject *>());
    }

    QmlJobModel *jobs() { return ListManager::inst()->jobsModel(); }

    // Shared by the tests of the suite and filled once in SetUpTestSuite. The view and the log
    // below belong to a single test.
    static QQmlEngine *engine;
    static QmlManager *manager;
    static QObject *machines;
    static QObject *mainView;
    static QQuickWindow *window;
    // The item under test, owned here and deleted in TearDown. A test that deletes it earlier must
    // also set it to null.
    QQuickItem *view = nullptr;
    std::unique_ptr<QmlWarningLog> log;
};

QQmlEngine *JobEditDialogs::engine = nullptr;
QmlManager *JobEditDialogs::manager = nullptr;
QObject *JobEditDialogs::machines = nullptr;
QObject *JobEditDialogs::mainView = nullptr;
QQuickWindow *JobEditDialogs::window = nullptr;

} // namespace

// Walks one job through the whole dialog: preview, processes, advanced options, notes, then Save
// and a look into the database. The parts build on each other. Edits are undone before the next
// part starts, so that the counts and the state of the undo stack can be compared exactly and just
// the intended values are left to store.
TEST_F(JobEditDialogs, JobDialogLoadsTheDrawingStoresTheOperatorsValuesAndUndoesEdits)
{
    const int other = addFolder(unique("Signs"));
    const int job = selectNewJob("Plaques", "plate");
    ASSERT_TRUE(load("jobMaterialEditDialog/JobEditDialog.qml"));
    call(view, "loaded", {QVariant()});
    QQuickItem *display = named("jobDisplay");
    ASSERT_TRUE(display);
    QMetaObject::invokeMethod(display, "loadSvgFromString", Q_ARG(QString, QString::fromUtf8(GuiTestSupport::fixtureBytes())),
                              Q_ARG(bool, true));
    // The drawing is parsed in the background and the process model follows from it, so both are
    // awaited in turn. The model pointer taken below is used by the later parts of the test to
    // count processes.
    ASSERT_EVENTUALLY(view->property("svgLoaded").toBool(), 10000);
    ASSERT_EVENTUALLY(view->property("processModel").value<QObject *>() != nullptr, 5000);
    QObject *processes = view->property("processModel").value<QObject *>();
    EXPECT_EQ(named("nameField")->property("text").toString(), "plate");
    // The camera tab is for advanced mode on networked camera machines only.
    EXPECT_FALSE(named("editTab3")->isVisible());
    EXPECT_TRUE(named("editTab4")->isVisible());
    EXPECT_TRUE(view->property("saveEnable").toBool());
    // The preview is the job preview tab, fed by the dialog's models and switches.
    QQuickItem *tab = named("previewTab");
    ASSERT_TRUE(tab);
    EXPECT_EQ(view->property("previewTab").value<QObject *>(), tab);
    EXPECT_EQ(tab->property("itemModel").value<QObject *>(), jobs());
    EXPECT_EQ(tab->property("trueProcessModel").value<QObject *>(), processes);
    // The "Snapping" box cleared by a click turns the display's snapping off.
    click(named("snappingBox"));
    EXPECT_FALSE(tab->property("allowSnapping").toBool());
    QObject *snaps = display->property("info").value<QObject *>();
    ASSERT_TRUE(snaps);
    EXPECT_FALSE(snaps->property("snappingEnabled").toBool());
    click(named("snappingBox"));
    EXPECT_TRUE(snaps->property("snappingEnabled").toBool());
    // The preview tab's wish to keep Escape for its zoom has to reach the dialog's own
    // preventEscape, since that is the property the dialog frame asks before it closes anything.
    tab->setProperty("zoomPreventEscape", true);
    EXPECT_TRUE(view->property("preventEscape").toBool());
    tab->setProperty("zoomPreventEscape", false);
    {
        // The artwork contrast applies only over the shown camera picture of a
        // networked camera machine, and never for a job with registration marks.
        QObject *machine = machines->property("activeMachine").value<QObject *>();
        QObject *info = display->property("info").value<QObject *>();
        ASSERT_TRUE(info);
        // The conditions are added one after another: with the box ticked alone the contrast stays
        // off, and it comes on once the camera, the networked machine type and the shown picture
        // are there too. Then the marks and the box each take it away again, so both are seen to
        // matter by themselves.
        tab->setProperty("highContrastChecked", true);
        EXPECT_FALSE(info->property("allowHighContrast").toBool());
        machine->setProperty("camEnabled", true);
        machine->setProperty("isSorvekRpcMachine", true);
        tab->setProperty("showVideo", true);
        EXPECT_TRUE(info->property("allowHighContrast").toBool());
        view->setProperty("hasRegistrationMarks", true);
        EXPECT_FALSE(info->property("allowHighContrast").toBool());
        view->setProperty("hasRegistrationMarks", false);
        tab->setProperty("highContrastChecked", false);
        EXPECT_FALSE(info->property("allowHighContrast").toBool());
        // The machine object is shared by the suite, so the camera flags go back to the values it
        // was created with.
        tab->setProperty("showVideo", false);
        machine->setProperty("camEnabled", false);
        machine->setProperty("isSorvekRpcMachine", false);
    }
    // Focus, resolution and direction: the preview's row and the dialog's row are one.
    QQuickItem *tabGlobals = named("globalSettings", tab);
    QQuickItem *globalRow = named("globalRow");
    ASSERT_TRUE(tabGlobals && globalRow);
    EXPECT_EQ(tabGlobals->property("resolution"), globalRow->property("resolution"));
    tabGlobals->setProperty("resolution", "600");
    EXPECT_EQ(globalRow->property("resolution").toString(), "600");
    EXPECT_EQ(call(view, "getCurrentItemGlobalSetting", {"rasterResolution", false, 0}).toString(), "600");
    const bool order = globalRow->property("rasterOrder").toBool();
    globalRow->setProperty("rasterOrder", !order);
    EXPECT_EQ(tabGlobals->property("rasterOrder").toBool(), !order);
    QMetaObject::invokeMethod(display, "zoomToFit");
    screenshot("01-job-preview");

    // Preview tools: select everything, flip it, undo the flip.
    QQuickItem *tools = named("previewTools");
    ASSERT_TRUE(tools);
    QMetaObject::invokeMethod(display, "selectAllItems");
    // The tools for selected items show once the display has reported its selection, so their
    // section is awaited before a button in it is used.
    ASSERT_EVENTUALLY(named("itemSection", tools)->isVisible(), 5000);
    screenshot("02-job-preview-selected");
    // Emitting "clicked" runs the button's handlers without a mouse event, so position and enabled
    // state play no part. One undo leaves nothing more to undo and something to redo, which shows
    // that the flip was recorded as exactly one step.
    QMetaObject::invokeMethod(named("flipHorizontalButton", tools), "clicked");
    EXPECT_TRUE(UndoRedoManager::inst().allowUndo());
    QMetaObject::invokeMethod(named("undoButton", tools), "clicked");
    EXPECT_FALSE(UndoRedoManager::inst().allowUndo());
    EXPECT_TRUE(UndoRedoManager::inst().allowRedo());

    // Processes tab: the fixture's colours split into processes; undo joins them.
    view->setProperty("currentEditTab", 1);
    const int before = processes->property("count").toInt();
    ASSERT_GE(before, 1);
    QQuickItem *list = named("processList", named("processesPage"));
    ASSERT_TRUE(list);
    // The split acts on the list's current process, so the first row is made current beforehand.
    // How many processes come out depends on the colours in the fixture, hence the check for more
    // than before and not for a fixed number.
    list->setProperty("currentIndex", 0);
    QMetaObject::invokeMethod(named("splitColorButton", named("processesPage")), "clicked");
    EXPECT_GT(processes->property("count").toInt(), before);
    screenshot("03-job-processes-split");
    // "Merge with" joins the current process into the chosen one; undo parts them again.
    const int split = processes->property("count").toInt();
    QQuickItem *merge = named("mergeCombo");
    ASSERT_TRUE(merge && merge->isVisible());
    choose(merge, 0);
    EXPECT_EQ(processes->property("count").toInt(), split - 1);
    UndoRedoManager::inst().doUndo();
    EXPECT_EQ(processes->property("count").toInt(), split);
    UndoRedoManager::inst().doUndo();
    EXPECT_EQ(processes->property("count").toInt(), before);

    // Advanced tab: copies are never stored below 1; stamp shows its section.
    view->setProperty("currentEditTab", 2);
    QQuickItem *advanced = named("advancedOptions");
    named("copiesRow", advanced)->setProperty("text", "0");
    // Entry 1 of the engrave type is the stamp and entry 0 takes its section away again. In the
    // centering row entry 1 enables the centre fields while the offsets stay hidden, and entry 2
    // brings the offsets into view.
    choose(named("engraveTypeRow", advanced), 1);
    EXPECT_TRUE(named("stampSection", advanced)->isVisible());
    choose(named("centeringRow", advanced), 1);
    EXPECT_TRUE(named("centerXRow", advanced)->isEnabled());
    EXPECT_FALSE(named("offsetXRow", advanced)->isVisible());
    choose(named("centeringRow", advanced), 2);
    EXPECT_TRUE(named("offsetXRow", advanced)->isVisible());
    screenshot("04-job-advanced-stamp");
    choose(named("engraveTypeRow", advanced), 0);
    EXPECT_FALSE(named("stampSection", advanced)->isVisible());
    // A machine that takes only a 3-jaw chuck: no type row, but the diameter.
    advanced->setProperty("rotaryEnabled", true);
    EXPECT_FALSE(named("rotaryTypeRow", advanced)->isVisible());
    EXPECT_TRUE(named("rotaryDiameterRow", advanced)->isVisible());
    EXPECT_EQ(advanced->property("rotaryType").toInt(), 1);
    // A page width above 0 is written into the item in inches; 0 is not.
    const std::shared_ptr<QmlStructure> item = jobs()->currentListItem();
    named("pageWidthRow", advanced)->setProperty("text", "10");
    EXPECT_DOUBLE_EQ(item->get("Global_width").toDouble(), 10.0);
    named("pageWidthRow", advanced)->setProperty("text", "0");
    EXPECT_DOUBLE_EQ(item->get("Global_width").toDouble(), 10.0);
    // The rotary is switched off again, so the save further down runs without it.
    advanced->setProperty("rotaryEnabled", false);

    // Notes, name and folder, then Save: what the operator entered is stored.
    view->setProperty("currentEditTab", 5);
    named("notesEdit")->setProperty("editableText", "engrave twice");
    named("nameField")->setProperty("text", "plate renamed");
    // The folder combo is driven by row index, but the test knows the folder by its ID. The
    // dropdown's model is scanned for the ID to get the index; the assertion below stops the test
    // if the folder is not offered.
    QObject *folders = engine->rootContext()->contextProperty("foldersDropdown").value<QObject *>();
    int otherIndex = -1;
    for (int i = 0; i < folders->property("count").toInt(); ++i) {
        QVariant id;
        QMetaObject::invokeMethod(folders, "dataAtIndex", Q_RETURN_ARG(QVariant, id), Q_ARG(int, i), Q_ARG(QString, "ID"));
        if (id.toInt() == other)
            otherIndex = i;
    }
    ASSERT_GE(otherIndex, 0);
    choose(named("folderCombo"), otherIndex);
    // Kept open after the save (closing clears the preview), so that Save is seen to come back.
    view->setProperty("closeAfterSave", false);
    // Both spies must be attached before save() is called. saved.wait() waits for a signal that
    // comes after it starts, which fits because save() returns false and the result arrives later
    // from the event loop.
    QSignalSpy saved(jobs(), &QmlJobModel::signal_jobDataSavedToDatabase);
    QSignalSpy drawing(jobs(), &QmlJobModel::signal_dataDatabaseSave);
    EXPECT_FALSE(call(view, "save").toBool()); // the dialog waits for the result
    EXPECT_FALSE(view->property("saveEnable").toBool()); // no second save meanwhile
    ASSERT_TRUE(saved.wait(15000));
    ASSERT_EVENTUALLY(view->property("saveEnable").toBool(), 5000);
    // Three columns are joined into one text, so a single comparison covers the name, the folder
    // and the notes. With folder 7 chosen the text would read "plate renamed|7|engrave twice". The
    // query is repeated until it matches or the time is up, since the row is written in the
    // background.
    ASSERT_EVENTUALLY_EQ(sqlite(QString("SELECT Name || '|' || FolderID || '|' || Notes FROM Jobs WHERE ID=%1").arg(job)),
                         QString("plate renamed|%1|engrave twice").arg(other), 10000);
    const QString global =
        sqlite(QString("SELECT GlobalSettings FROM Settings WHERE ID=(SELECT SettingsID FROM Jobs WHERE ID=%1)").arg(job));
    EXPECT_TRUE(global.contains("copies")) << global.toStdString();
    // The drawing goes on to the job-data writer of the main window.
    ASSERT_GE(drawing.count(), 1);
    // The third argument of the signal carries the drawing's bytes; a size above 100 shows that
    // real content is passed on and not an empty document.
    EXPECT_GT(drawing.last().at(2).toByteArray().size(), 100);
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// Tests the tool panel outside the job dialog, connected to a bare job display through
// jobDisplayPointer. This shows that the panel gets its state from the display alone: mode,
// selection, sizes and scale are checked in the display's info object after each action on the
// panel.
TEST_F(JobEditDialogs, PreviewToolPanelFollowsTheDisplayAndEditsTheSelection)
{
    ASSERT_TRUE(load("subcomponents/GraphicsDisplayJob.qml", QSizeF(900, 700)));
    QQuickItem *display = view;
    QQmlComponent component(engine, QUrl("qrc:/subcomponents/PreviewToolItem.qml"));
    // The panel is held by this local pointer, while its visual parent gives it a place in the
    // window but no owner. It is destroyed when the test body ends, before TearDown deletes the
    // display it points to.
    std::unique_ptr<QQuickItem> tools(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_TRUE(tools) << component.errorString().toStdString();
    tools->setParentItem(window->contentItem());
    tools->setX(910);
    tools->setHeight(700);
    tools->setProperty("jobDisplayPointer", QVariant::fromValue<QObject *>(display));
    QMetaObject::invokeMethod(display, "loadSvgFromString", Q_ARG(QString, QString::fromUtf8(GuiTestSupport::fixtureBytes())),
                              Q_ARG(bool, true));
    ASSERT_EVENTUALLY(display->property("svgLoaded").toBool(), 10000);
    QObject *info = display->property("info").value<QObject *>();

    // Pan and Edit set the display's mode.
    QMetaObject::invokeMethod(named("panButton", tools.get()), "clicked");
    EXPECT_EQ(info->property("userMode").toInt(), 1);
    QMetaObject::invokeMethod(named("editButton", tools.get()), "clicked");
    EXPECT_EQ(info->property("userMode").toInt(), 2);
    EXPECT_TRUE(tools->property("isInEditMode").toBool());

    // One process and nothing changed: revert is disabled.
    EXPECT_FALSE(named("revertButton", tools.get())->isEnabled());
    EXPECT_TRUE(named("boundarySection", tools.get())->isVisible());

    // A width typed with the link on scales the height in proportion.
    QMetaObject::invokeMethod(display, "selectAllItems");
    ASSERT_EVENTUALLY(named("positionSection", tools.get())->isVisible(), 5000);
    // The selection's size before the change is the base for the checks that follow: doubled after
    // the typed width, and back to this after the undo.
    const QRectF before = info->property("selectionRectInInches").toRectF();
    QQuickItem *width = named("widthField", tools.get());
    // The number is written in the current locale's format, as an operator would type it, with two
    // decimals. A width of 1.234 would be entered as "2.47" instead of 2.468, so the width may
    // differ by 0.02, and the height, scaled by the same rounded factor, by 0.05.
    width->setProperty("editableText", QLocale().toString(before.width() * 2, 'f', 2));
    QMetaObject::invokeMethod(width, "commit");
    const QRectF after = info->property("selectionRectInInches").toRectF();
    EXPECT_NEAR(after.width(), before.width() * 2, 0.02);
    EXPECT_NEAR(after.height(), before.height() * 2, 0.05);
    EXPECT_TRUE(named("revertButton", tools.get())->isEnabled());
    screenshot("05-preview-tools-scaled");
    // A width beyond 1.5 tables is refused.
    width->setProperty("editableText", "1000");
    // The table is 24 wide, so the limit is 1.5 x 24 = 36 and 1000 is far beyond it. The width
    // must stay where the previous entry left it.
    QMetaObject::invokeMethod(width, "commit");
    EXPECT_NEAR(info->property("selectionRectInInches").toRectF().width(), after.width(), 1e-6);
    // One undo goes back to the width before the doubling. This also shows that the refused entry
    // left no step of its own on the undo stack.
    UndoRedoManager::inst().doUndo();
    EXPECT_NEAR(info->property("selectionRectInInches").toRectF().width(), before.width(), 0.02);

    // Zooming in far offers HD+ once.
    Config::inst().setHasShownHDPlusZoomNotification(false);
    QQuickItem *notice = named("zoomNotice", tools.get());
    ASSERT_TRUE(notice);
    info->setProperty("sceneScale", 20.0);
    EXPECT_TRUE(notice->isVisible());
    screenshot("05b-preview-tools-zoom-notice");
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// Follows a material that carries the maker's mark through a change of one value. The mark goes at
// the first edit, an empty name blocks saving, and the save writes the new name, the new speed and
// the cleared mark into the same row.
TEST_F(JobEditDialogs, MaterialDialogCrossesOutTheMakersMarkOnAChangeAndStoresIt)
{
    const QString folderName = unique("Woods");
    const int folder = addSettingsFolder(folderName, false);
    const int id = addSettingsRow("birch", folder,
                                  "<list><process processName=\"Engrave\" processType=\"1\" rasterSpeed=\"50\" "
                                  "rasterPower=\"40\"/></list>",
                                  true);
    QmlMaterialModel *materials = ListManager::inst()->materialsModel();
    // The material list is set to engraving before the row is looked up, as the sample holds an
    // engrave process. The dialog opens on the list's current item, so the selection has to come
    // before the load.
    materials->setMaterialListType(ProcessTypes::Type::ProcessEngrave, true);
    select(materials, "birch");
    ASSERT_TRUE(load("jobMaterialEditDialog/MaterialEditDialog.qml"));
    // The process type is fixed before loaded() runs, so the dialog fills its value page for
    // engraving, the type of the sample's process. The function takes a typed int, which is why it
    // is not called through call().
    QMetaObject::invokeMethod(view, "forceProcessType", Q_ARG(int, 1));
    call(view, "loaded", {QVariant()});
    EXPECT_TRUE(named("providedFooter")->isVisible());
    EXPECT_TRUE(view->property("isProvided").toBool());
    screenshot("06-material-provided");
    QQuickItem *values = named("processValues");
    ASSERT_TRUE(values);
    // The stored speed is 50; setting 75 stands for an operator's edit. It alone must clear
    // isProvided, before anything is saved.
    values->setProperty("speed_", 75);
    EXPECT_FALSE(view->property("isProvided").toBool());
    screenshot("07-material-changed");
    named("nameRow")->setProperty("text", QString());
    EXPECT_FALSE(view->property("saveEnable").toBool());
    // With the name empty the function itself refuses too, not just the button, so a save asked
    // for by another way, such as the keyboard, stores nothing.
    EXPECT_FALSE(call(view, "save").toBool());
    named("nameRow")->setProperty("text", "birch (mine)");
    call(view, "save");
    // Looking up the original ID shows that the row was updated in place. The text ends in 0 where
    // the row was created with 1, so the cleared mark has reached the database and is not just
    // hidden in the dialog.
    ASSERT_EVENTUALLY_EQ(sqlite(QString("SELECT Name || '|' || TalvexProvided FROM Settings WHERE ID=%1").arg(id)),
                         "birch (mine)|0", 10000);
    EXPECT_TRUE(sqlite(QString("SELECT ProcessSettings FROM Settings WHERE ID=%1").arg(id)).contains("rasterSpeed=\"75\""));
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// Loads three save-as dialogs one after the other and checks what separates them: the first fills
// in a name and asks for the normal save-as, the export dialog starts empty and asks for its own
// signal, and the material dialog depends on the folders of the chosen machine.
TEST_F(JobEditDialogs, SaveAsAndExportDialogsOfferNamesFoldersAndTheirChecks)
{
    selectNewJob("Copies", "coaster");
    ASSERT_TRUE(load("jobMaterialEditDialog/JobSaveAsDialog.qml", QSizeF(330, 300)));
    QQuickItem *name = named("nameRow");
    EXPECT_EQ(name->property("text").toString(), "coaster - Copy");
    EXPECT_TRUE(view->property("saveEnable").toBool());
    screenshot("08-job-save-as");
    name->setProperty("text", QString());
    EXPECT_FALSE(view->property("saveEnable").toBool());
    EXPECT_TRUE(named("nameError")->isVisible());
    name->setProperty("text", "coaster two");
    // The signals are declared in QML and have no C++ member to point to, so the spy takes them by
    // their text form.
    QSignalSpy saveAs(view, SIGNAL(performSaveAs()));
    EXPECT_TRUE(call(view, "save").toBool());
    EXPECT_EQ(saveAs.count(), 1);
    // The dialog has written the new name into the list's current item by the time it asks for the
    // save-as; whoever handles the signal finds it there.
    EXPECT_EQ(jobs()->currentListItem()->get("Name").toString(), "coaster two");
    // The pointer is cleared together with the delete because load() overwrites it and TearDown
    // deletes whatever it holds.
    delete view;
    view = nullptr;

    // The export dialog starts empty and leaves the storing to the frame.
    ASSERT_TRUE(load("jobMaterialEditDialog/ExportJobSettingsDialog.qml", QSizeF(330, 300)));
    EXPECT_EQ(named("nameRow")->property("text").toString(), "");
    EXPECT_TRUE(named("extraRow")->isVisible());
    EXPECT_FALSE(view->property("saveEnable").toBool());
    named("nameRow")->setProperty("text", "exported");
    // Both signals are watched, because the point is which of them is sent: doCustomSaveAs once
    // and performSaveAs not at all.
    QSignalSpy custom(view, SIGNAL(doCustomSaveAs()));
    QSignalSpy none(view, SIGNAL(performSaveAs()));
    call(view, "save");
    EXPECT_EQ(custom.count(), 1);
    EXPECT_EQ(none.count(), 0);
    screenshot("09-export-job-settings");
    delete view;
    view = nullptr;

    // A machine without material folders: the folder row is red and Save is off.
    QObject *machinesModel = machines;
    ASSERT_TRUE(load("jobMaterialEditDialog/MaterialSaveAsDialog.qml", QSizeF(330, 300)));
    // Entry 1 is "Second Laser" with ID 2. The folders that this file adds belong to machine 1, so
    // nothing is left to choose from.
    choose(named("machineRow"), 1);
    EXPECT_EQ(named("folderError")->property("text").toString(), "There needs to be at least one folder to choose from.");
    EXPECT_FALSE(view->property("saveEnable").toBool());
    screenshot("10-material-save-as-no-folder");
    Q_UNUSED(machinesModel);
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// Starts with a set of two processes, deletes one and adds one through the query dialog. Both
// dialogs work on the same process model, so the settings dialog is hidden and kept alive while
// the second is open.
TEST_F(JobEditDialogs, JobSettingsDialogListsProcessesAndTheQueryDialogAddsOne)
{
    const int folder = addSettingsFolder(unique("Sets"), true);
    addSettingsRow("two passes", folder,
                   "<list><process processName=\"Cut\" processType=\"2\" vectorSpeed=\"20\"/>"
                   "<process processName=\"Fill\" processType=\"1\" rasterSpeed=\"60\"/></list>");
    openJobSettings(folder, "two passes");
    ASSERT_TRUE(load("jobMaterialEditDialog/JobSettingsEditDialog.qml", QSizeF(730, 600)));
    call(view, "loaded", {QVariant()});
    EXPECT_EQ(view->property("currentEditTab").toInt(), 1);
    QObject *processes = view->property("processModel").value<QObject *>();
    ASSERT_TRUE(processes);
    EXPECT_EQ(processes->property("count").toInt(), 2);
    ASSERT_EVENTUALLY(named("processRow") != nullptr, 5000);
    EXPECT_TRUE(named("newProcessButton")->isVisible());
    // The page on the right shows the current process's values.
    QQuickItem *page = named("currentProcessValues");
    ASSERT_TRUE(page);
    // "Cut" comes first in the stored text, yet the current process is "Fill": the page must come
    // to show its raster speed of 60 and not the vector speed of 20.
    ASSERT_EVENTUALLY_EQ(named("processValues", page)->property("speed_").toDouble(), 60.0, 5000);
    screenshot("11-job-settings-processes");
    // In a job-settings set any process can be deleted while it is not the only one.
    QQuickItem *firstRow = named("processRow");
    ASSERT_TRUE(firstRow);
    EXPECT_TRUE(named("importButton", firstRow)->isVisible());
    EXPECT_TRUE(named("exportButton", firstRow)->isVisible());
    QQuickItem *remove = named("smallDeleteButton", firstRow);
    ASSERT_TRUE(remove && remove->isVisible());
    QMetaObject::invokeMethod(remove, "clicked");
    // After the delete one process is left, and its row must have lost the delete button. The row
    // is looked up again in the next line instead of using firstRow, which may have been destroyed
    // with the deleted process.
    ASSERT_EVENTUALLY_EQ(processes->property("count").toInt(), 1, 5000);
    ASSERT_EVENTUALLY(named("processRow") && !named("smallDeleteButton", named("processRow"))->isVisible(), 5000);

    // The settings dialog is set aside under another pointer and view is cleared, so that load()
    // and named() work on the query dialog alone. The process list taken above stays in use, so
    // its dialog must not be deleted yet.
    QQuickItem *settingsDialog = view;
    settingsDialog->setVisible(false);
    view = nullptr;

    // The add dialog: colour row for "Color Only", none for "Images Only".
    ASSERT_TRUE(load("jobMaterialEditDialog/ProcessQueryAddDialog.qml", QSizeF(500, 300)));
    EXPECT_EQ(view->property("title").toString(), "Create Process");
    EXPECT_EQ(named("processNameRow")->property("text").toString(), "New Process");
    // The type row offers what the machine runs (no hatching here) and
    // starts on Engrave; a stored hatch type falls back to Engrave.
    QQuickItem *typeRow = named("processTypeRow");
    // Row index and stored process type are different numbers, so the row converts both ways. Type
    // 4 has no entry on this machine and lands on the engrave index, while the vector entry is
    // stored as 2.
    EXPECT_EQ(typeRow->property("modelCount").toInt(), 3);
    EXPECT_EQ(typeRow->property("currentText").toString(), "Engrave");
    EXPECT_EQ(call(typeRow, "conversionToIndex", {4}).toInt(), typeRow->property("engraveIndex").toInt());
    EXPECT_EQ(call(typeRow, "conversionFromIndex", {typeRow->property("vectorIndex")}).toInt(), 2);
    choose(named("queryRow"), 2);
    EXPECT_TRUE(named("colorRow")->isVisible());
    choose(named("queryRow"), 3);
    EXPECT_FALSE(named("colorRow")->isVisible());
    EXPECT_EQ(view->property("chosenColor").value<QColor>(), QColor(Qt::black));
    screenshot("12-process-query-add");
    // The one process left selects by its own query: images alone do not conflict.
    ASSERT_TRUE(view->property("saveEnable").toBool()) << view->property("conflictXml").toString().toStdString();
    call(view, "save");
    // The new process goes into the model that the hidden settings dialog shows, which brings it
    // from one back to two processes without a reload.
    ASSERT_EQ(processes->property("count").toInt(), 2);
    auto *model = qobject_cast<QmlProcessModel *>(processes);
    ASSERT_TRUE(model);
    // The position of the new process in the list is not taken for granted; with two rows, testing
    // the name of the first is enough to tell which one it is.
    const auto added = model->processAt(0)->processName() == "New Process" ? model->processAt(0) : model->processAt(1);
    EXPECT_EQ(added->processName(), "New Process");
    EXPECT_EQ(added->processType(), 1);
    EXPECT_EQ(added->queryCategory(), ProcessQueryCategories::Process_Query_Categories::QueryImagesOnly);
    // The query dialog is deleted and the settings dialog becomes the view again, so TearDown
    // destroys it like any other view.
    delete view;
    view = settingsDialog;
    view->setVisible(true);
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// The query of a set's process is edited from its row: the dialog opens on
// the process's rule, refuses a rule that overlaps another process's, and
// Save changes the rule, which the stored set keeps and which decides the
// objects the process takes in a job. Cancel leaves the rule alone.
TEST_F(JobEditDialogs, QueryDialogChangesTheRuleOfAProcessAndCancelLeavesIt)
{
    using C = ProcessQueryCategories::Process_Query_Categories;
    const int folder = addSettingsFolder(unique("Query sets"), true);
    // Two processes share the drawing between them: one takes pure red, the other takes what is
    // left. The set is built as objects and exported to text, so the rules are stored in the form
    // that the program itself writes.
    auto red = std::make_shared<QmlStructureProcess>(nullptr, QmlStructureProcess::defaultSettingsEntry());
    red->setQueryFromCategory(C::QueryColorOnly, QColor("#ff0000"));
    red->setProcessName("Red parts");
    red->set("processType", "2");
    auto rest = std::make_shared<QmlStructureProcess>(nullptr, QmlStructureProcess::defaultSettingsEntry());
    rest->setQuery(std::make_shared<NodeQueryAll>());
    rest->setProcessName("The rest");
    rest->set("processType", "1");
    addSettingsRow("colour set", folder, QmlStructureProcess::exportProcessListXml({red, rest}));
    openJobSettings(folder, "colour set");

    ASSERT_TRUE(load("dialogcomponents/DialogFrame.qml"));
    QObject *frame = view;
    QQuickItem *primary = nullptr;
    ASSERT_NO_FATAL_FAILURE(showPrimary(frame, int(DialogTypes::DialogEditJobSettings), primary));
    ASSERT_EVENTUALLY(primary->property("processModel").value<QObject *>() != nullptr, 5000);
    auto *model = qobject_cast<QmlProcessModel *>(primary->property("processModel").value<QObject *>());
    ASSERT_TRUE(model);
    ASSERT_EQ(model->count(), 2);
    // The list may order the processes differently from the stored text, so the red one is found
    // by name. With two processes, 1 - redIndex is the other one: 0 gives 1 and 1 gives 0.
    const int redIndex = model->processAt(0)->processName() == "Red parts" ? 0 : 1;
    const auto redProcess = model->processAt(redIndex);
    ASSERT_EVENTUALLY(find(primary, "processList") && find(primary, "processRow"), 5000);
    QQuickItem *list = find(primary, "processList");
    // Finds the row item of a process by its listIndex among the delegates the list currently has.
    // It is called again for each check after a change, since the list may have rebuilt its rows,
    // and it gives null while a row does not exist.
    auto rowOf = [&](int index) -> QQuickItem * {
        QQuickItem *found = nullptr;
        for (QQuickItem *delegate : list->property("contentItem").value<QQuickItem *>()->childItems())
            if (QQuickItem *row = find(delegate, "processRow"))
                if (row->property("listIndex").toInt() == index)
                    found = row;
        return found;
    };
    ASSERT_EVENTUALLY(rowOf(0) && rowOf(1), 5000);
    // Each row shows its rule: a red dot, and "Everything Else" for the rest.
    QQuickItem *redRow = rowOf(redIndex);
    ASSERT_EVENTUALLY(find(redRow, "queryEntry_attribute_color") != nullptr, 5000);
    QQuickItem *dot = find(redRow, "queryEntry_attribute_color");
    ASSERT_TRUE(dot->isVisible());
    EXPECT_EQ(find(dot, "colorDot")->property("color").value<QColor>(), QColor("#ff0000"));
    QQuickItem *restSummary = find(rowOf(1 - redIndex), "querySummary");
    ASSERT_TRUE(find(restSummary, "queryEntry_all"));
    EXPECT_EQ(find(restSummary, "queryEntry_all")->property("toolTipText").toString(), "");
    screenshot("30-job-settings-query-rows");

    // A click on the rule makes the process current and asks for the dialog.
    mainView->setProperty("secondaryShown", QVariantList());
    // The other process is made current first. Otherwise the check after the click could pass
    // without the click having changed anything.
    model->setCurrentIndex(1 - redIndex, true, false);
    click(find(redRow, "queryEditArea"));
    EXPECT_EQ(model->currentIndex(), redIndex);
    const QVariantList asked = mainView->property("secondaryShown").toList();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().toInt(), int(DialogTypes::DialogEditProcessQuery));
    QMetaObject::invokeMethod(frame, "showSecondaryDialog", Q_ARG(QVariant, asked.first()), Q_ARG(QVariant, QVariant()));
    ASSERT_EVENTUALLY(frame->property("secondaryItem").value<QObject *>() != nullptr, 5000);
    auto *dialog = qobject_cast<QQuickItem *>(frame->property("secondaryItem").value<QObject *>());
    EXPECT_EQ(dialog->property("title").toString(), "Edit Process Query");
    // Name and type belong to the creation of a process. When the rule of an existing one is
    // edited, these rows stay hidden and the query and colour rows are all that is offered.
    EXPECT_FALSE(find(dialog, "processNameRow")->isVisible());
    EXPECT_FALSE(find(dialog, "processTypeRow")->isVisible());
    QQuickItem *queryRow = find(dialog, "queryRow");
    QQuickItem *colorRow = find(dialog, "colorRow");
    EXPECT_EQ(queryRow->property("currentText").toString(), "Color Only");
    ASSERT_TRUE(colorRow->isVisible());
    EXPECT_EQ(colorRow->property("color").value<QColor>(), QColor("#ff0000"));
    EXPECT_EQ(find(colorRow, "colorName")->property("text").toString(), "Red");
    EXPECT_TRUE(dialog->property("saveEnable").toBool());

    // "Everything Else" overlaps the other process's rule: shown and refused.
    choose(queryRow, 1);
    EXPECT_FALSE(colorRow->isVisible());
    EXPECT_FALSE(dialog->property("saveEnable").toBool());
    QQuickItem *conflict = find(dialog, "conflictSummary");
    ASSERT_TRUE(conflict && conflict->isVisible());
    EXPECT_TRUE(find(conflict, "queryEntry_all"));
    screenshot("31-query-dialog-conflict");

    // Colour and hairlines, with blue picked from the standard colours.
    choose(queryRow, 6);
    EXPECT_TRUE(dialog->property("saveEnable").toBool());
    ASSERT_TRUE(colorRow->isVisible());
    click(find(colorRow, "colorField"));
    ASSERT_EVENTUALLY(colorRow->property("pickerOpen").toBool(), 5000);
    auto *picker = colorRow->property("picker").value<QObject *>();
    // The picker is a popup, and its content is not among the child items of the colour row, so
    // the searches below start from the popup's contentItem.
    auto *pickerContent = picker->property("contentItem").value<QQuickItem *>();
    QQuickItem *red255 = find(pickerContent, "redRow");
    ASSERT_TRUE(red255);
    EXPECT_DOUBLE_EQ(red255->property("value").toDouble(), 255.0);
    EXPECT_EQ(find(pickerContent, "hexField")->property("editableText").toString().toLower(), "ff0000");
    screenshot("32-query-dialog-colour-picker");
    // Typed hexadecimal digits become the colour once they name one; the
    // sliders follow.
    QQuickItem *hex = find(pickerContent, "hexField");
    click(hex);
    ASSERT_EVENTUALLY(hex->hasActiveFocus(), 5000);
    // Ctrl+A marks the old digits, so that the first key typed replaces them instead of being
    // added to "ff0000".
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    for (const char c : {'0', '0', 'f', 'f', '0'})
        QTest::keyClick(window, c);
    // After five digits the text is "00ff0" and the colour is still red. It also passed "00f" on
    // the way, which could be read as a short form of blue; that it was not taken shows that the
    // field waits for six digits. The next key completes 00ff00.
    EXPECT_EQ(colorRow->property("color").value<QColor>(), QColor("#ff0000"));
    QTest::keyClick(window, '0');
    EXPECT_EQ(colorRow->property("color").value<QColor>(), QColor("#00ff00"));
    EXPECT_DOUBLE_EQ(red255->property("value").toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(find(pickerContent, "greenRow")->property("value").toDouble(), 255.0);
    EXPECT_EQ(find(colorRow, "colorName")->property("text").toString(), "Green");
    // Picking a standard colour sets it and closes the picker in one step, while typed digits
    // leave it open.
    click(find(pickerContent, "swatch2"));
    ASSERT_EVENTUALLY(!colorRow->property("pickerOpen").toBool(), 5000);
    EXPECT_EQ(colorRow->property("color").value<QColor>(), QColor("#0000ff"));
    EXPECT_EQ(find(colorRow, "colorName")->property("text").toString(), "Blue");
    screenshot("33-query-dialog-blue-chosen");
    // The frame sends the save to the dialog on top, here the query dialog. That dialog closes,
    // the process in the model has the new rule, and the set itself is not stored yet.
    QMetaObject::invokeMethod(frame, "saveCurrentProcess");
    ASSERT_EVENTUALLY(frame->property("secondaryItem").value<QObject *>() == nullptr, 5000);
    EXPECT_EQ(redProcess->queryCategory(), C::QueryColorAndHairlines);
    EXPECT_EQ(redProcess->colorOfQuery(), QColor("#0000ff"));
    // The row follows: a hairline sign and a blue dot.
    ASSERT_EVENTUALLY(find(rowOf(redIndex), "queryEntry_attribute_strokeWidth") != nullptr, 5000);
    EXPECT_EQ(find(find(rowOf(redIndex), "queryEntry_attribute_color"), "colorDot")->property("color").value<QColor>(),
              QColor("#0000ff"));

    // Cancel: another choice is dropped with the dialog.
    const QString before = redProcess->queryXml();
    QMetaObject::invokeMethod(frame, "showSecondaryDialog", Q_ARG(QVariant, int(DialogTypes::DialogEditProcessQuery)),
                              Q_ARG(QVariant, QVariant()));
    ASSERT_EVENTUALLY(frame->property("secondaryItem").value<QObject *>() != nullptr, 5000);
    dialog = qobject_cast<QQuickItem *>(frame->property("secondaryItem").value<QObject *>());
    EXPECT_EQ(find(dialog, "queryRow")->property("currentText").toString(), "Color and Hairlines");
    EXPECT_EQ(find(dialog, "colorRow")->property("color").value<QColor>(), QColor("#0000ff"));
    choose(find(dialog, "queryRow"), 3);
    QMetaObject::invokeMethod(frame, "cancelCurrentProcess");
    ASSERT_EVENTUALLY(frame->property("secondaryItem").value<QObject *>() == nullptr, 5000);
    EXPECT_EQ(redProcess->queryXml(), before);

    // The set is saved with the new rule.
    const int setId = sqliteInt("SELECT ID FROM Settings WHERE Name='colour set'");
    // The same call as before, but no secondary dialog is open now, so it saves the set itself.
    QMetaObject::invokeMethod(frame, "saveCurrentProcess");
    QString stored;
    // The set is read again on each try and the last text is kept in stored. Colours are written
    // with the alpha first: opaque blue 0000ff becomes #ff0000ff and the old red would be
    // #ffff0000, which must have gone.
    ASSERT_EVENTUALLY((stored = sqlite(QString("SELECT ProcessSettings FROM Settings WHERE ID=%1").arg(setId))).contains("#ff0000ff"),
                      10000);
    EXPECT_FALSE(stored.contains("#ffff0000"));
    // The stored text is parsed back into processes, so the rule is checked after the full way
    // through the database and not just in the open model.
    const auto storedProcesses = QmlStructureProcess::parseProcessXmlDataSharedPtrs(stored, nullptr, nullptr, false);
    ASSERT_EQ(storedProcesses.size(), 2u);
    std::shared_ptr<QmlStructureProcess> storedBlue;
    for (const auto &p : storedProcesses)
        if (p->processName() == "Red parts")
            storedBlue = p;
    ASSERT_TRUE(storedBlue);
    EXPECT_EQ(storedBlue->queryCategory(), C::QueryColorAndHairlines);

    // In a job the process takes the blue hairline only; the rest takes the others.
    const QString drawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4in" height="2in" viewBox="0 0 288 144">
<path id="blueLine" d="M10 10 L100 10" stroke="#0000ff" stroke-width="0.1" fill="none"/>
<rect id="blueFill" x="10" y="30" width="40" height="40" fill="#0000ff"/>
<path id="redLine" d="M10 100 L100 100" stroke="#ff0000" stroke-width="0.1" fill="none"/>
</svg>)";
    // The settings dialog must be gone before the job dialog is asked for. showPrimary waits for
    // any primary item and would otherwise return the old one.
    QMetaObject::invokeMethod(frame, "closePrimaryDialog");
    ASSERT_EVENTUALLY(frame->property("primaryItem").value<QObject *>() == nullptr, 5000);
    selectNewJob("Query target", "query target");
    ASSERT_NO_FATAL_FAILURE(showPrimary(frame, int(DialogTypes::DialogEditJob), primary));
    QQuickItem *display = find(primary, "jobDisplay");
    ASSERT_TRUE(display);
    QMetaObject::invokeMethod(display, "loadSvgFromString", Q_ARG(QString, drawing), Q_ARG(bool, true));
    ASSERT_EVENTUALLY(primary->property("svgLoaded").toBool(), 10000);
    ASSERT_EVENTUALLY(primary->property("processModel").value<QObject *>() != nullptr, 5000);
    // The import reads from the library models, which have their own folder list and selection
    // apart from those used to edit the set. The list is switched to folders of job settings and
    // refreshed before the folder is looked for.
    QmlMaterialFolderModel *setFolders = ListManager::inst()->jobSettingsLibraryFolderModel();
    setFolders->setPurposeInt(int(ModelTypes::Model_Types::ForJobSettings));
    setFolders->requestRefresh();
    int folderRow = -1;
    // The lambda runs again on each try and leaves the row it found in folderRow, so the folder
    // may turn up after some refreshes without the test having to know when.
    ASSERT_EVENTUALLY(
        [&] {
            for (int i = 0; i < setFolders->count(); ++i)
                if (setFolders->dataAtIndex(i, "ID").toInt() == folder)
                    folderRow = i;
            return folderRow >= 0;
        }(),
        5000);
    setFolders->setProperty("currentIndex", folderRow);
    select(ListManager::inst()->jobSettingsLibraryModel(), "colour set");
    // The dialog's import function is called directly, without opening the import dialog. It works
    // on the set that is selected in the library at this moment.
    QMetaObject::invokeMethod(primary, "importSettings");
    // The model is fetched from the dialog again, as the import may have put another one in place
    // of that which was there before.
    auto *jobProcesses = qobject_cast<QmlProcessModel *>(primary->property("processModel").value<QObject *>());
    ASSERT_TRUE(jobProcesses);
    std::shared_ptr<QmlStructureProcess> blueInJob;
    ASSERT_EVENTUALLY(
        [&] {
            for (int i = 0; i < jobProcesses->count(); ++i)
                if (jobProcesses->processAt(i)->processName() == "Red parts")
                    blueInJob = jobProcesses->processAt(i);
            return blueInJob != nullptr;
        }(),
        5000);
    // The drawing has one object for each way to miss: blueLine is blue and 0.1 wide, so it passes
    // both tests; blueFill is blue but has no stroke; redLine is as thin but red. Just the first
    // may be listed.
    QStringList ids;
    for (SNode *node : blueInJob->svgNodes(0))
        ids << node->getStyle().id();
    EXPECT_EQ(ids, QStringList{"blueLine"});
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// A process whose rule is more than one simple query shows "Complex" in
// its row; editing it asks first, and a No closes the dialog unchanged.
TEST_F(JobEditDialogs, ComplexQueryIsEditedOnlyWhenTheOperatorAgrees)
{
    using C = ProcessQueryCategories::Process_Query_Categories;
    const int folder = addSettingsFolder(unique("Complex sets"), true);
    auto mixed = std::make_shared<QmlStructureProcess>(nullptr, QmlStructureProcess::defaultSettingsEntry());
    // The rule joins two simple ones, images or green objects. No single category describes it,
    // which is what makes the row show its notice instead of a colour dot or an image sign.
    mixed->setQuery(std::make_shared<NodeQueryUnion>(
        std::vector<std::shared_ptr<INodeQuery>>{QmlStructureProcess::queryFromCategory(C::QueryImagesOnly, Qt::black),
                                                 QmlStructureProcess::queryFromCategory(C::QueryColorOnly, Qt::green)},
        NodeQueryBase::Equal));
    mixed->setProcessName("Mixed");
    mixed->set("processType", "2");
    addSettingsRow("complex set", folder, QmlStructureProcess::exportProcessListXml({mixed}));
    openJobSettings(folder, "complex set");

    ASSERT_TRUE(load("dialogcomponents/DialogFrame.qml"));
    QObject *frame = view;
    QQuickItem *primary = nullptr;
    ASSERT_NO_FATAL_FAILURE(showPrimary(frame, int(DialogTypes::DialogEditJobSettings), primary));
    ASSERT_EVENTUALLY(primary->property("processModel").value<QObject *>() != nullptr, 5000);
    auto *model = qobject_cast<QmlProcessModel *>(primary->property("processModel").value<QObject *>());
    ASSERT_TRUE(model);
    ASSERT_EQ(model->count(), 1);
    ASSERT_EVENTUALLY(find(primary, "processRow") != nullptr, 5000);
    QQuickItem *row = find(primary, "processRow");
    ASSERT_EVENTUALLY(find(row, "complexNotice") && find(row, "complexNotice")->isVisible(), 5000);
    const QString before = model->processAt(0)->queryXml();

    // The dialog is opened twice in the same way; the answer set just before decides what happens.
    auto openEditor = [&] {
        QMetaObject::invokeMethod(frame, "showSecondaryDialog", Q_ARG(QVariant, int(DialogTypes::DialogEditProcessQuery)),
                                  Q_ARG(QVariant, QVariant()));
    };
    // The question is a modal message box that would hold up the test. The automatic answer is
    // static and stays in force until it is set again, so it has to be set before the dialog is
    // opened.
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::No);
    openEditor();
    ASSERT_EVENTUALLY(frame->property("secondaryDialog").toInt() == int(DialogTypes::DialogNone)
                          && frame->property("secondaryItem").value<QObject *>() == nullptr,
                      5000);
    EXPECT_EQ(model->processAt(0)->queryXml(), before);

    // Agreed: the dialog opens on "Selection", as no simple entry fits.
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    openEditor();
    ASSERT_EVENTUALLY(frame->property("secondaryItem").value<QObject *>() != nullptr, 5000);
    auto *dialog = qobject_cast<QQuickItem *>(frame->property("secondaryItem").value<QObject *>());
    EXPECT_EQ(find(dialog, "queryRow")->property("currentText").toString(), "Selection");
    // Choosing "Images Only" and saving replaces the joined rule as a whole; its green part is not
    // kept. The row then shows the image sign in place of the notice.
    choose(find(dialog, "queryRow"), 3);
    QMetaObject::invokeMethod(frame, "saveCurrentProcess");
    ASSERT_EVENTUALLY(frame->property("secondaryItem").value<QObject *>() == nullptr, 5000);
    EXPECT_EQ(model->processAt(0)->queryCategory(), C::QueryImagesOnly);
    ASSERT_EVENTUALLY(find(row, "queryEntry_images") != nullptr, 5000);
    EXPECT_FALSE(find(row, "complexNotice")->isVisible());
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// Drives Save As through the dialog frame: the first request opens the name dialog over the set, a
// repeated request changes nothing, and the save then goes to the name dialog. In the end the
// database holds the copy next to the original.
TEST_F(JobEditDialogs, FrameSavesAJobSettingsSetAsACopyThroughTheSaveAsDialog)
{
    const int folder = addSettingsFolder(unique("Frame sets"), true);
    addSettingsRow("original set", folder, "<list><process processName=\"Cut\" processType=\"2\" vectorSpeed=\"20\"/></list>");
    openJobSettings(folder, "original set");

    ASSERT_TRUE(load("dialogcomponents/DialogFrame.qml"));
    QObject *frame = view;
    QQuickItem *primary = nullptr;
    ASSERT_NO_FATAL_FAILURE(showPrimary(frame, 15, primary));
    ASSERT_EVENTUALLY(primary->property("processModel").value<QObject *>() != nullptr, 5000);
    // Save As (Ctrl+Shift+S) opens the job-settings save-as dialog over it.
    QMetaObject::invokeMethod(frame, "saveAsCurrentProcess");
    ASSERT_EVENTUALLY(frame->property("secondaryItem").value<QObject *>() != nullptr, 5000);
    QObject *secondary = frame->property("secondaryItem").value<QObject *>();
    EXPECT_EQ(secondary->property("title").toString(), "Save As...");
    QQuickItem *name = find(qobject_cast<QQuickItem *>(secondary), "nameRow");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->property("text").toString(), "original set - Copy");
    name->setProperty("text", "copied set");
    screenshot("13-frame-save-as-over-job-settings");
    // Save A second Save As from the keyboard does nothing while it is open.
    QMetaObject::invokeMethod(frame, "saveAsCurrentProcess");
    // The same pointer shows that the dialog was neither closed nor loaded again, so the name
    // typed before is still in it.
    EXPECT_EQ(frame->property("secondaryItem").value<QObject *>(), secondary);
    QMetaObject::invokeMethod(frame, "saveCurrentProcess");
    // One row under each name means that a new row was added and the old one not renamed. The next
    // check looks for "Cut" to see that the processes went along with the copy.
    ASSERT_EVENTUALLY_EQ(sqliteInt("SELECT count(*) FROM Settings WHERE Name='copied set'"), 1, 10000);
    EXPECT_EQ(sqliteInt("SELECT count(*) FROM Settings WHERE Name='original set'"), 1);
    EXPECT_TRUE(sqlite("SELECT ProcessSettings FROM Settings WHERE Name='copied set'").contains("Cut"));
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// Every file of the dialogs loads with the real models and raises no script
// error while it settles.
TEST_F(JobEditDialogs, EveryDialogFileLoadsWithoutScriptErrors)
{
    selectNewJob("Smoke", "smoke");
    for (const char *file : {"jobMaterialEditDialog/NewJobEditDialog.qml", "jobMaterialEditDialog/JobSettingsSaveAsDialog.qml",
                             "jobMaterialEditDialog/ExportMaterialFromProcessDialog.qml",
                             "jobMaterialEditDialog/ProcessQueryEditDialog.qml", "jobMaterialEditDialog/ProcessItemPreview.qml",
                             "jobMaterialEditDialog/ProcessInfo.qml", "jobMaterialEditDialog/JobGlobalSettings.qml",
                             "jobMaterialEditDialog/ProcessSettingsValues.qml", "jobMaterialEditDialog/ProcessSettingsItem.qml",
                             "jobMaterialEditDialog/ProcessSettingsMaterial.qml"}) {
        ASSERT_TRUE(load(file)) << file;
        // Bindings, loaders and timers may raise errors some time after the load, so the event
        // loop runs for a moment before the errors are read.
        QTest::qWait(100);
        delete view;
        view = nullptr;
        EXPECT_TRUE(scriptErrors().isEmpty()) << file << ": " << scriptErrors().join("\n").toStdString();
        // Clearing the log after each file ties an error to the file that raised it, instead of
        // repeating it for those that follow.
        log->clear();
    }
}

// Rows of the preview's process list open when selected and close on a
// second click.
TEST_F(JobEditDialogs, PreviewProcessRowsToggleTheirSelection)
{
    const int folder = addSettingsFolder(unique("Rows"), true);
    addSettingsRow("three passes", folder,
                   "<list><process processName=\"A\" processType=\"2\"/><process processName=\"B\" processType=\"2\"/>"
                   "<process processName=\"C\" processType=\"1\"/></list>");
    openJobSettings(folder, "three passes");
    // The process model is made by hand, with neither a dialog nor a drawing behind it. The list
    // below refers to it as jobSettings_processes, so this comes before the component is created.
    ListManager::inst()->jobSettingsModel()->createProcessModelNoDoc(false, 0, ModelTypes::Model_Types::ForJobSettings);
    QQmlComponent component(engine);
    // The second argument of setData gives the text an address inside the resources; relative
    // names are resolved against it and error messages quote it.
    component.setData(R"(
import QtQuick 2.15
import "qrc:/jobMaterialEditDialog"
ListView {
    width: 400; height: 600
    model: jobSettings_processes
    currentIndex: -1
    delegate: ProcessItemPreview { objectName: "previewRow" + index; processModel: jobSettings_processes }
}
)", QUrl("qrc:/jobMaterialEditDialog/test.qml"));
    view = qobject_cast<QQuickItem *>(component.create());
    ASSERT_TRUE(view) << component.errorString().toStdString();
    view->setParentItem(window->contentItem());
    ASSERT_EVENTUALLY(named("previewRow1") != nullptr, 5000);
    QMetaObject::invokeMethod(named("previewRow1"), "clicked");
    EXPECT_EQ(view->property("currentIndex").toInt(), 1);
    EXPECT_TRUE(named("details", named("previewRow1"))->isVisible());
    screenshot("14-preview-process-row-open");
    // The second click sets the list's current index from 1 back to -1, so no row is open. The row
    // is looked up by name again for the check that follows.
    QMetaObject::invokeMethod(named("previewRow1"), "clicked");
    EXPECT_EQ(view->property("currentIndex").toInt(), -1);
    EXPECT_FALSE(named("details", named("previewRow1"))->isVisible());
    // The list goes before the process model is destroyed, so no row is left bound to a model that
    // no longer exists.
    delete view;
    view = nullptr;
    ListManager::inst()->jobSettingsModel()->destroyProcessModel();
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// With more than one job waiting at the dashboard's intake, the
// incoming-job dialog stores the shown job in the temporary folder as soon
// as its drawing and values are loaded.
TEST_F(JobEditDialogs, IncomingJobGoesToTheTemporaryFolderWhileOthersWait)
{
    // The dialog refers to the intake as new_job_handler. A small object with the one property
    // stands in for it, and the context property is set before the dialog is loaded.
    std::unique_ptr<QObject> intake(make("import QtQuick 2.15\nQtObject { property bool hasIncomingJob: false }"));
    engine->rootContext()->setContextProperty("new_job_handler", intake.get());
    const int folder = addFolder(unique("Incoming"));
    // Two jobs in the folder give a count above 1, which is what the dialog takes as others still
    // waiting. The one selected is the job it shows.
    const int first = addJob("first incoming", folder, 0);
    addJob("second incoming", folder, 0);
    openJobFolder(folder);
    select(jobs(), "first incoming");
    ASSERT_GT(jobs()->count(), 1);
    ASSERT_TRUE(load("jobMaterialEditDialog/NewJobEditDialog.qml"));
    EXPECT_EQ(view->property("saveText").toString(), "Send to JM");
    // The spy is attached before loaded(), so that a request sent too early would be counted. None
    // may come until the drawing is there as well.
    QSignalSpy requested(view, SIGNAL(requestSave()));
    call(view, "loaded", {QVariant()});
    EXPECT_EQ(requested.count(), 0); // not before the drawing is there
    QMetaObject::invokeMethod(named("jobDisplay"), "loadSvgFromString",
                              Q_ARG(QString, QString::fromUtf8(GuiTestSupport::fixtureBytes())), Q_ARG(bool, true));
    ASSERT_TRUE(requested.wait(10000));
    EXPECT_TRUE(view->property("forceSaveToTempDirectory").toBool());
    QSignalSpy saved(jobs(), &QmlJobModel::signal_jobDataSavedToDatabase);
    call(view, "save"); // what the dialog frame does on requestSave
    ASSERT_TRUE(saved.wait(15000));
    // The job was created in a folder of its own and must end up with FolderID -2, the temporary
    // folder, though nobody chose a folder in the dialog.
    ASSERT_EVENTUALLY_EQ(sqliteInt(QString("SELECT FolderID FROM Jobs WHERE ID=%1").arg(first)), -2, 10000);
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
    // The engine lives on after this test while the intake object is freed at its end, so the name
    // is detached from it first.
    engine->rootContext()->setContextProperty("new_job_handler", static_cast<QObject *>(nullptr));
}

// The dialog frame: a repeated request loads nothing again, Escape obeys a
// dialog that prevents it, a secondary dialog closes after its save.
TEST_F(JobEditDialogs, FrameKeepsOneDialogPerAreaAndObeysEscapeRules)
{
    const int folder = addSettingsFolder(unique("Frame rules"), true);
    addSettingsRow("rules set", folder, "<list><process processName=\"Cut\" processType=\"2\"/></list>");
    openJobSettings(folder, "rules set");
    ASSERT_TRUE(load("dialogcomponents/DialogFrame.qml"));
    QObject *frame = view;
    QQuickItem *primary = nullptr;
    ASSERT_NO_FATAL_FAILURE(showPrimary(frame, 15, primary));
    QMetaObject::invokeMethod(frame, "showPrimaryDialog", Q_ARG(QVariant, 15), Q_ARG(QVariant, QVariant()));
    // A second load would take a moment, so the test waits before it compares the pointers;
    // comparing at once would prove nothing.
    QTest::qWait(300);
    EXPECT_EQ(frame->property("primaryItem").value<QObject *>(), primary); // not loaded again

    QMetaObject::invokeMethod(frame, "saveAsCurrentProcess");
    ASSERT_EVENTUALLY(frame->property("secondaryItem").value<QObject *>() != nullptr, 5000);
    // The block is set on the primary dialog while the cancel would close the secondary one. The
    // frame must heed it all the same and leave the save-as dialog open.
    primary->setProperty("preventEscape", true);
    QMetaObject::invokeMethod(frame, "cancelCurrentProcess");
    QTest::qWait(50);
    EXPECT_NE(frame->property("secondaryItem").value<QObject *>(), nullptr);
    primary->setProperty("preventEscape", false);
    // With the block lifted the cancel closes the dialog on top and stops there; the settings
    // dialog below remains the same item.
    QMetaObject::invokeMethod(frame, "cancelCurrentProcess");
    ASSERT_EVENTUALLY(frame->property("secondaryItem").value<QObject *>() == nullptr, 5000);
    EXPECT_EQ(frame->property("primaryItem").value<QObject *>(), primary);

    // After the export dialog's save the frame hands its values on and closes it.
    // (The export buttons first take the item's settings, as the job dialog's do.)
    QmlJobSettingsModel *sets = ListManager::inst()->jobSettingsModel();
    sets->addSettingsFromJob(sets->currentListItem().get());
    QMetaObject::invokeMethod(frame, "showSecondaryDialog", Q_ARG(QVariant, 18), Q_ARG(QVariant, QVariant()));
    ASSERT_EVENTUALLY(frame->property("secondaryItem").value<QObject *>() != nullptr, 5000);
    auto *secondary = qobject_cast<QQuickItem *>(frame->property("secondaryItem").value<QObject *>());
    find(secondary, "nameRow")->setProperty("text", "exported rules");
    QMetaObject::invokeMethod(frame, "saveCurrentProcess");
    ASSERT_EVENTUALLY(frame->property("secondaryItem").value<QObject *>() == nullptr, 5000);
    // The export dialog itself stores nothing, so a row under the typed name shows that the frame
    // passed its values on.
    ASSERT_EVENTUALLY_EQ(sqliteInt("SELECT count(*) FROM Settings WHERE Name='exported rules'"), 1, 10000);
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// The import dialogs open in the dialog frame over the job dialog: a
// job-settings set replaces the job's processes over its drawing, a material
// goes into the chosen process; both close after the import.
TEST_F(JobEditDialogs, FrameImportsJobSettingsAndAMaterialIntoTheJob)
{
    const int setFolder = addSettingsFolder(unique("Import sets"), true);
    auto cut = std::make_shared<QmlStructureProcess>(nullptr, QmlStructureProcess::defaultSettingsEntry());
    // The process takes the whole drawing, so after the import one process must be left, whatever
    // the fixture was divided into before. The speed of 33 serves as a marker that is easy to
    // recognise later.
    cut->setQuery(std::make_shared<NodeQueryAll>());
    cut->setProcessName("Imported cut");
    cut->set("processType", "2");
    cut->set("vectorSpeed", "33");
    addSettingsRow("imported set", setFolder, QmlStructureProcess::exportProcessListXml({cut}));
    const QString materialFolderName = unique("Import materials");
    const int materialFolder = addSettingsFolder(materialFolderName, false);
    addSettingsRow("birch cut", materialFolder,
                   "<list><process processType=\"2\" laserType=\"0\" vectorSpeed=\"12\" vectorPower=\"77\"/></list>");
    selectNewJob("Import target", "import target");

    ASSERT_TRUE(load("dialogcomponents/DialogFrame.qml"));
    QObject *frame = view;
    QQuickItem *primary = nullptr;
    ASSERT_NO_FATAL_FAILURE(showPrimary(frame, int(DialogTypes::DialogEditJob), primary));
    QQuickItem *display = find(primary, "jobDisplay");
    ASSERT_TRUE(display);
    QMetaObject::invokeMethod(display, "loadSvgFromString", Q_ARG(QString, QString::fromUtf8(GuiTestSupport::fixtureBytes())),
                              Q_ARG(bool, true));
    ASSERT_EVENTUALLY(primary->property("svgLoaded").toBool(), 10000);
    ASSERT_EVENTUALLY(primary->property("processModel").value<QObject *>() != nullptr, 5000);
    // Fetches the job's process model on each call, because importing a set may replace the model
    // and a pointer kept from before would then be stale.
    auto processModel = [&] { return primary->property("processModel").value<QObject *>(); };

    // "Import Job Settings" asks the window for the import dialog.
    mainView->setProperty("secondaryShown", QVariantList());
    QMetaObject::invokeMethod(find(primary, "importSettingsButton"), "clicked");
    const QVariantList asked = mainView->property("secondaryShown").toList();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().toInt(), int(DialogTypes::DialogImportJobSettings));
    QMetaObject::invokeMethod(frame, "showSecondaryDialog", Q_ARG(QVariant, asked.first()), Q_ARG(QVariant, QVariant()));
    ASSERT_EVENTUALLY(frame->property("secondaryItem").value<QObject *>() != nullptr, 5000);
    QObject *importer = frame->property("secondaryItem").value<QObject *>();
    EXPECT_EQ(importer->objectName(), "importJobSettings");
    EXPECT_EQ(importer->property("title").toString(), "Load Job Settings Item");
    // The operator picks the set's folder on the left, then the set.
    QmlMaterialFolderModel *setFolders = ListManager::inst()->jobSettingsLibraryFolderModel();
    int folderRow = -1;
    ASSERT_EVENTUALLY(
        [&] {
            for (int i = 0; i < setFolders->count(); ++i)
                if (setFolders->dataAtIndex(i, "ID").toInt() == setFolder)
                    folderRow = i;
            return folderRow >= 0;
        }(),
        5000);
    // The folder is set by its row and not by its ID. Choosing it fills the list of sets, from
    // which the next step selects.
    setFolders->setProperty("currentIndex", folderRow);
    QmlJobSettingsModel *setLibrary = ListManager::inst()->jobSettingsLibraryModel();
    select(setLibrary, "imported set");
    // Save becomes possible once a set is chosen, so this also waits for the dialog to notice the
    // selection made in the model.
    ASSERT_EVENTUALLY(importer->property("saveEnable").toBool(), 5000);
    screenshot("20-frame-import-job-settings");
    QMetaObject::invokeMethod(frame, "saveCurrentProcess");
    ASSERT_EVENTUALLY(frame->property("secondaryItem").value<QObject *>() == nullptr, 5000);
    // The set's one process selects everything: it takes the whole drawing.
    ASSERT_EVENTUALLY_EQ(processModel()->property("count").toInt(), 1, 5000);
    auto *processes = qobject_cast<QmlProcessModel *>(processModel());
    ASSERT_TRUE(processes);
    EXPECT_EQ(processes->processAt(0)->processName(), "Imported cut");
    EXPECT_EQ(processes->processAt(0)->get("vectorSpeed").toString(), "33");
    // The settings alone would not be enough: the imported process must also hold objects, which
    // shows that its rule was applied to the job's drawing.
    EXPECT_FALSE(processes->processAt(0)->svgNodesIsEmpty());

    // A material from the vector tab goes into process 0 and names it.
    QMetaObject::invokeMethod(primary, "requestMaterialImport", Q_ARG(int, 0), Q_ARG(int, 2));
    EXPECT_EQ(primary->property("importMaterialProcessIndex").toInt(), 0);
    QMetaObject::invokeMethod(frame, "showSecondaryDialog", Q_ARG(QVariant, int(DialogTypes::DialogImportMaterialVector)),
                              Q_ARG(QVariant, QVariant()));
    ASSERT_EVENTUALLY(frame->property("secondaryItem").value<QObject *>() != nullptr, 5000);
    QObject *materialDialog = frame->property("secondaryItem").value<QObject *>();
    EXPECT_EQ(materialDialog->objectName(), "importMaterial");
    EXPECT_EQ(materialDialog->property("selectedTab").toInt(), 2);
    QmlMaterialModel *library = ListManager::inst()->libraryModel();
    // The material's folder is a group of the library list; it opens first.
    auto openGroup = [&] {
        ListManager::inst()->refreshLibrary();
        for (int i = 0; i < library->count(); ++i)
            if (library->isFolderRow(i) && library->dataAtIndex(i, "Name").toString() == materialFolderName) {
                library->selectItem(i);
                return true;
            }
        return false;
    };
    ASSERT_EVENTUALLY(openGroup(), 5000);
    select(library, "birch cut");
    ASSERT_EVENTUALLY(materialDialog->property("saveEnable").toBool(), 5000);
    screenshot("21-frame-import-material");
    QMetaObject::invokeMethod(frame, "saveCurrentProcess");
    ASSERT_EVENTUALLY(frame->property("secondaryItem").value<QObject *>() == nullptr, 5000);
    // The same process now has the material's name and its power of 77. The model fetched after
    // the set's import is still the one in use, so a material changes a process in place.
    EXPECT_EQ(processes->processAt(0)->processName(), "birch cut");
    EXPECT_EQ(processes->processAt(0)->get("vectorPower").toString(), "77");
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// A hatch process shows its hatch list on the process page; an edit there
// is stored with the set.
TEST_F(JobEditDialogs, HatchProcessEditsItsPatternsOnTheProcessPage)
{
    QObject *activeMachine = machines->property("activeMachine").value<QObject *>();
    // A galvo machine: hatch processes stay hatch processes.
    activeMachine->setProperty("supportsHatchingProcesses", true);
    activeMachine->setProperty("type", 24);
    ListModelHooks::setDriverOfTypeSource([](int type) { return type == 24 ? 8 : 0; });
    // Calls the clean-up when the test is left, also by a failed assertion. A shared_ptr runs its
    // deleter even for a null pointer, which a unique_ptr would not do.
    const std::shared_ptr<void> restore(nullptr, [&](void *) {
        activeMachine->setProperty("supportsHatchingProcesses", false);
        activeMachine->setProperty("type", 0);
        ListModelHooks::setDriverOfTypeSource({});
    });
    const int folder = addSettingsFolder(unique("Hatch sets"), true);
    // The patterns are an XML list kept inside an attribute of the process, so their brackets and
    // quotes are escaped here. The model returns them unescaped.
    addSettingsRow("hatched set", folder,
                   "<list><process processName=\"Fill\" processType=\"4\" hatches=\"&lt;list&gt;&lt;hatch "
                   "name=&quot;cross&quot; angle=&quot;10&quot; passes=&quot;2&quot; hatchEnabled=&quot;1&quot;/&gt;"
                   "&lt;/list&gt;\"/></list>");
    openJobSettings(folder, "hatched set");
    ASSERT_TRUE(load("jobMaterialEditDialog/JobSettingsEditDialog.qml", QSizeF(730, 600)));
    call(view, "loaded", {QVariant()});
    QObject *processes = view->property("processModel").value<QObject *>();
    ASSERT_TRUE(processes);
    QQuickItem *page = named("currentProcessValues");
    ASSERT_TRUE(page);
    QQuickItem *list = nullptr;
    // The pointer is assigned inside the condition, so each try looks the list up again and the
    // last find is kept for the steps below.
    ASSERT_EVENTUALLY((list = named("hatchingList", page)) && list->isVisible(), 5000);
    EXPECT_FALSE(named("processValues", page)->isVisible());
    QQuickItem *passes = nullptr;
    ASSERT_EVENTUALLY((passes = named("passesField", list)) != nullptr, 5000);
    ASSERT_EVENTUALLY_EQ(named("nameField", list)->property("text").toString(), QString("cross"), 5000);
    EXPECT_EQ(passes->property("text").toString(), "2");
    screenshot("22-job-settings-hatch-list");

    QSignalSpy changed(named("currentProcessValues"), SIGNAL(userChangedValue()));
    passes->setProperty("text", "7");
    // Setting the text from code does not count as finished typing, so the signal is emitted by
    // hand; it is what makes the row hand the 7 on to the process.
    QMetaObject::invokeMethod(passes, "editingFinished");
    auto hatches = [&] {
        QVariant v;
        QMetaObject::invokeMethod(processes, "dataAtIndex", Q_RETURN_ARG(QVariant, v), Q_ARG(int, 0),
                                  Q_ARG(QString, "hatches"));
        return v.toString();
    };
    ASSERT_EVENTUALLY(hatches().contains("passes=\"7\""), 5000);
    EXPECT_TRUE(hatches().contains("name=\"cross\""));
    EXPECT_GE(changed.count(), 1);

    // A pattern added in the list is announced by the process page, so that
    // the preview can bring the grown row into sight.
    QSignalSpy added(named("currentProcessValues"), SIGNAL(hatchingPatternAdded()));
    QMetaObject::invokeMethod(list, "addPattern");
    EXPECT_EQ(added.count(), 1);
    ASSERT_EVENTUALLY(hatches().count("<hatch ") == 2, 5000);

    QmlJobSettingsModel *sets = ListManager::inst()->jobSettingsModel();
    QSignalSpy saved(sets, &QmlJobSettingsModel::signal_jobSettingsSavedToDatabase);
    call(view, "save");
    // The count is polled instead of waiting for the next signal, so a save that has already
    // reported itself is accepted too.
    ASSERT_EVENTUALLY(saved.count() >= 1, 10000);
    // In the database the list is still an escaped attribute, so the edited value is looked for as
    // passes=&quot;7&quot; and not with plain quotes as in the model.
    ASSERT_EVENTUALLY(sqlite("SELECT ProcessSettings FROM Settings WHERE Name='hatched set'").contains("passes=&quot;7&quot;"),
                      10000);
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// The dashboard's empty list: machine choice, the notice, the three ways
// out; an arriving job asks for an update.
TEST_F(JobEditDialogs, EmptyJobListOffersTheMachineAndTheWaysOut)
{
    // The call list and the machine index are shared with other tests, so both start from known
    // values; the exact list compared below depends on that.
    mainView->setProperty("calls", QVariantList());
    machines->setProperty("currentIndex", 0);

    ASSERT_TRUE(load("dialogcomponents/DialogFrame.qml"));
    QObject *frame = view;
    QSignalSpy updates(frame, SIGNAL(requestUpdate()));
    QQuickItem *empty = nullptr;
    ASSERT_NO_FATAL_FAILURE(showPrimary(frame, int(DialogTypes::DialogEmptyJobList), empty));
    EXPECT_EQ(empty->objectName(), "emptyJobList");
    EXPECT_EQ(find(empty, "emptyListText")->property("text").toString(), "There are no jobs in the Dashboard.");
    EXPECT_FALSE(find(empty, "emptyListCamera")->isVisible()); // no camera on the bench machine

    choose(find(empty, "emptyListMachineCombo"), 1);
    EXPECT_EQ(machines->property("currentIndex").toInt(), 1);
    for (const char *button : {"emptyListSettings", "emptyListJobManager", "emptyListPrintQueue"})
        QMetaObject::invokeMethod(find(empty, button), "clicked");
    EXPECT_EQ(mainView->property("calls").toStringList(),
              (QStringList{"machine1", "settings", "jm", "queue"}));
    screenshot("23-dashboard-empty-job-list");
    // The machine list moving on its own is followed by the choice.
    machines->setProperty("currentIndex", 0);
    QObject *combo = find(empty, "emptyListMachineCombo");
    // Goes down through the wrapped combos as choose() does, but stops at the first one that has a
    // currentIndex to read.
    while (combo && combo->metaObject()->indexOfProperty("currentIndex") < 0)
        combo = combo->property("combo").value<QObject *>();
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->property("currentIndex").toInt(), 0);

    // A camera machine outside the Sorvek series shows its camera's view.
    QObject *activeMachine = machines->property("activeMachine").value<QObject *>();
    // Puts the machine's camera flags back when the test is left, also by a failed assertion.
    const std::shared_ptr<void> restore(nullptr, [&](void *) {
        activeMachine->setProperty("camEnabled", false);
        activeMachine->setProperty("isSorvek", true);
    });
    activeMachine->setProperty("camEnabled", true);
    // The camera alone is not enough: the view appears after isSorvek has been cleared as well. It
    // is created on demand, so it is awaited.
    EXPECT_FALSE(find(empty, "emptyListCamera")->isVisible()); // a Sorvek machine: no view
    activeMachine->setProperty("isSorvek", false);
    ASSERT_EVENTUALLY(find(empty, "emptyListCameraView") != nullptr, 5000);
    EXPECT_TRUE(find(empty, "emptyListCamera")->isVisible());
    screenshot("24-dashboard-empty-job-list-camera");

    // A job in the list: the dashboard is asked to show it.
    selectNewJob("Arrivals", "arrived");
    ASSERT_GE(jobs()->count(), 1);
    ASSERT_EVENTUALLY(updates.count() >= 1, 5000);
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}

// The job preview's process list: the first load creates the job's
// processes, the list shows them with the only one open, and the selection
// button makes a process of the selected items (one undo step).
TEST_F(JobEditDialogs, PreviewTabListsTheProcessesAndMakesOneOfTheSelection)
{
    // Process edits of the models run as undo commands, as in the programs.
    ZGlobal::installLibraryHooks();
    selectNewJob("Preview", "tabjob");
    ASSERT_TRUE(load("vision/PreviewTab.qml"));
    view->setProperty("itemModel", QVariant::fromValue<QObject *>(jobs()));
    QQuickItem *display = named("jobDisplay");
    ASSERT_TRUE(display);
    QSignalSpy finalised(view, SIGNAL(svgFinalized(bool)));
    QMetaObject::invokeMethod(display, "loadSvgFromString", Q_ARG(QString, QString::fromUtf8(GuiTestSupport::fixtureBytes())),
                              Q_ARG(bool, true));
    // The signal may already have come while the call above was running, in which case waiting for
    // another would time out.
    ASSERT_TRUE(finalised.count() == 1 || finalised.wait(10000));
    EXPECT_EQ(view->property("svgDoc").value<QObject *>(), display);
    // The dialog hands the tab the process model it bound.
    ASSERT_TRUE(jobs()->processModel());
    // In the job dialog a binding does this. The model is cast to QObject first because the
    // property takes a plain object pointer.
    view->setProperty("trueProcessModel", QVariant::fromValue<QObject *>(static_cast<QObject *>(jobs()->processModel().get())));
    QQuickItem *list = named("processList");
    ASSERT_TRUE(list);
    ASSERT_EVENTUALLY(list->property("count").toInt() >= 1, 5000);
    const int before = list->property("count").toInt();
    if (before == 1) {
        EXPECT_EQ(view->property("processIndex").toInt(), 0);
    }
    EXPECT_TRUE(named("globalSettings")->isVisible());
    EXPECT_TRUE(named("previewTools")->isVisible());

    QQuickItem *selectionButton = named("selectionButton");
    EXPECT_FALSE(selectionButton->isEnabled());
    QMetaObject::invokeMethod(display, "selectAllItems");
    ASSERT_TRUE(selectionButton->isEnabled());
    QMetaObject::invokeMethod(selectionButton, "clicked");
    ASSERT_EVENTUALLY_EQ(list->property("count").toInt(), before + 1, 10000);
    // The new process is added at the end and opened: with one process before, the count becomes 2
    // and the open row is 1, which is the old count.
    EXPECT_EQ(view->property("processIndex").toInt(), before);
    {
        // The open row merges its process into another; undo parts them again.
        QQuickItem *openRow = nullptr;
        list->setProperty("currentIndex", before);
        // The open row is found among the delegates by its isCurrentItem flag, since the rows
        // share one name and a search by name would return the first.
        for (QQuickItem *delegate : list->property("contentItem").value<QQuickItem *>()->childItems())
            if (delegate->objectName() == "processItem" && delegate->property("isCurrentItem").toBool())
                openRow = delegate;
        ASSERT_TRUE(openRow);
        QQuickItem *mergeRow = find(openRow, "mergeRow");
        ASSERT_TRUE(mergeRow && mergeRow->isVisible());
        // The merge brings the count back to the earlier number and its undo raises it by one
        // again. The undo at the end of the test then takes back the creation of the process
        // itself, as the steps come off in reverse order.
        choose(find(openRow, "mergeButton"), 0);
        ASSERT_EVENTUALLY_EQ(list->property("count").toInt(), before, 10000);
        UndoRedoManager::inst().doUndo();
        ASSERT_EVENTUALLY_EQ(list->property("count").toInt(), before + 1, 10000);
    }
    {
        // The preview tab is one of the vision views: its picture goes with theirs.
        const QString dir = qEnvironmentVariable("TALVEX_BINARY_DIR") + "/test-artifacts/vision";
        QDir().mkpath(dir);
        QTest::qWait(50);
        EXPECT_TRUE(window->grabWindow().save(dir + "/preview-tab-processes.png"));
    }
    UndoRedoManager::inst().doUndo();
    ASSERT_EVENTUALLY_EQ(list->property("count").toInt(), before, 10000);
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
    // The view is destroyed before the process model it shows, and then the runner for process
    // edits, which this test needed, is taken out again.
    delete view;
    view = nullptr;
    jobs()->destroyProcessModel();
    ProcessEditHooks::setRunner({});
}

// Checks what Save means while a job with registration marks is guided through its steps. The
// preview tab is replaced by a recorder, and onSaved is called by hand, so the decisions of the
// dialog are seen without a camera, a machine or a stored job.
TEST_F(JobEditDialogs, CameraJobSaveConfirmsTheMarksThenHuntsForThemAndStaysOpen)
{
    // A guide that records what the dialog asks of it, and a printing helper
    // that says which machine types can hunt.
    QObject *guide = make(R"(
import QtQuick 2.15
QtObject {
    property int instructionType: 2
    property bool preventPreviewFromShowing: false
    property var calls: []
    function delayNextInstruction() { calls.push("next") }
    function cancelPreview() { calls.push("cancel") }
    function huntForTransformedRegistrationMarks(id) { calls.push("hunt" + id) }
}
)");
    QObject *printing = make(R"(
import QtQuick 2.15
QtObject {
    property bool canHunt: true
    property int refusals: 0
    function machineCanHunt(t) { return canHunt }
    function showMachineCanNotHuntMessage() { refusals++ }
}
)");
    engine->rootContext()->setContextProperty("printing", printing);
    const int job = selectNewJob("Camera", "marked");
    ASSERT_TRUE(load("jobMaterialEditDialog/JobEditDialog.qml"));
    call(view, "loaded", {QVariant()});
    // From here on the dialog's calls to its preview tab go to the recorder. The marks and the
    // enabled Save are set directly, as no drawing is loaded in this test.
    view->setProperty("previewTab", QVariant::fromValue(guide));
    view->setProperty("hasRegistrationMarks", true);
    view->setProperty("saveEnable", true);
    view->setProperty("closeAfterSave", true);
    auto calls = [&] { return guide->property("calls").toStringList(); };
    QSignalSpy closes(view, SIGNAL(requestClose()));

    // Confirming the marks: the button reads "Confirm" and Save only moves the guide on.
    EXPECT_EQ(view->property("saveText").toString(), "Confirm");
    EXPECT_FALSE(call(view, "save").toBool());
    // At step 2 the single call "next" and the Save that is still enabled show that no saving was
    // started.
    EXPECT_EQ(calls(), QStringList({"next"}));
    EXPECT_TRUE(view->property("saveEnable").toBool());

    // Hunting step: the saved job is hunted for and the dialog stays open.
    guide->setProperty("instructionType", 3);
    EXPECT_EQ(view->property("saveText").toString(), "Save");
    call(view, "onSaved", {3});
    // The calls pile up in one list, so the order is checked as well: the preview is cancelled
    // before the hunt starts. For a job with ID 12 the last entry would be "hunt12".
    EXPECT_EQ(calls(), QStringList({"next", "cancel", QString("hunt%1").arg(job)}));
    EXPECT_TRUE(guide->property("preventPreviewFromShowing").toBool());
    EXPECT_EQ(closes.count(), 0);

    // A machine that cannot hunt: the job saved, the operator told that it
    // is not hunted, and the dialog closes.
    EXPECT_EQ(printing->property("refusals").toInt(), 0);
    printing->setProperty("canHunt", false);
    call(view, "onSaved", {3});
    EXPECT_EQ(closes.count(), 1);
    EXPECT_EQ(printing->property("refusals").toInt(), 1);
    // The hunt from the step before is still the only one in the list, so the refusal took the
    // place of a second hunt and did not follow one.
    EXPECT_EQ(calls().count(QString("hunt%1").arg(job)), 1);
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
    // The context lets go of the printing object and the dialog is deleted before the objects it
    // uses, so no binding is left that could reach a destroyed one.
    engine->rootContext()->setContextProperty("printing", nullptr);
    delete view;
    view = nullptr;
    delete guide;
    delete printing;
}

// Follows the run-time text of a process row from the waiting notice to the estimate. The estimate
// is fed in by hand through timeEstimationReceived, in place of the real estimator.
TEST_F(JobEditDialogs, ProcessRowShowsTheRunTimeOnceTheEstimatorHasStoredIt)
{
    const int folder = addSettingsFolder(unique("Timed"), true);
    addSettingsRow("timed pass", folder, "<list><process processName=\"Cut\" processType=\"2\"/></list>");
    openJobSettings(folder, "timed pass");
    ListManager::inst()->jobSettingsModel()->createProcessModelNoDoc(false, 0, ModelTypes::Model_Types::ForJobSettings);
    QObject *machine = machines->property("activeMachine").value<QObject *>();
    machine->setProperty("allowsTimeEstimation", true);
    QQmlComponent component(engine);
    component.setData(R"(
import QtQuick 2.15
import "qrc:/jobMaterialEditDialog"
ProcessInfo { width: 300; processModel: jobSettings_processes; listIndex: 0; allowTimeEstimation: true; copies: 3 }
)", QUrl("qrc:/timedrow.qml"));
    view = qobject_cast<QQuickItem *>(component.create());
    ASSERT_TRUE(view) << component.errorString().toStdString();
    view->setParentItem(window->contentItem());
    QQuickItem *runTime = named("runTime");
    ASSERT_TRUE(runTime);
    EXPECT_TRUE(runTime->isVisible());
    EXPECT_EQ(runTime->property("text").toString(), "Calculating run time...");

    // The estimate for page 0 on machine 1 arrives: 75 seconds, three copies.
    QObject *process = view->property("processObject").value<QObject *>();
    ASSERT_TRUE(process);
    // The arguments are the page, the machine and the seconds. 75 seconds read as 0:01:15; the
    // three copies are shown as a suffix and not multiplied into the time, which would give
    // 0:03:45.
    QMetaObject::invokeMethod(process, "timeEstimationReceived", Q_ARG(int, 0), Q_ARG(int, 1), Q_ARG(double, 75.0));
    ASSERT_EVENTUALLY_EQ(runTime->property("text").toString(), QString("Run Time: 0:01:15 (x3)"), 10000);
    // An estimate for another machine does not stand in for this one.
    QMetaObject::invokeMethod(process, "timeEstimationReceived", Q_ARG(int, 0), Q_ARG(int, 2), Q_ARG(double, 5.0));
    EXPECT_EQ(runTime->property("text").toString(), "Run Time: 0:01:15 (x3)");
    view->setProperty("copies", 1);
    EXPECT_EQ(runTime->property("text").toString(), "Run Time: 0:01:15");
    // A machine without estimation shows no run time.
    machine->setProperty("allowsTimeEstimation", false);
    EXPECT_FALSE(runTime->isVisible());
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
    delete view;
    view = nullptr;
}

// Loads the row of the print history and its heading from small QML texts. A row gets its
// processes as XML text and needs no job or stored set behind them.
TEST_F(JobEditDialogs, HistoryRowOpensIntoTheProcessesOfThePrint)
{
    QQmlComponent component(engine);
    component.setData(R"(
import QtQuick 2.15
import "qrc:/subcomponents"
HistoryRow {
    width: 500
    pName: ""
    pLastPrint: "2 Mar 2026"
    copies: 2
    pProcessInfo: "<list><process processName=\"Cut\" processType=\"2\"/><process processName=\"Fill\" processType=\"1\"/></list>"
}
)", QUrl("qrc:/historyrow.qml"));
    view = qobject_cast<QQuickItem *>(component.create());
    ASSERT_TRUE(view) << component.errorString().toStdString();
    view->setParentItem(window->contentItem());
    // A print whose machine row is gone reads "Removed".
    EXPECT_EQ(named("pName")->property("elementText").toString(), "Removed");
    EXPECT_EQ(named("pLastPrint")->property("elementText").toString(), "2 Mar 2026");
    QQuickItem *details = named("historyDetails");
    EXPECT_FALSE(details->isVisible());
    EXPECT_DOUBLE_EQ(view->height(), 20);
    // A click opens the processes printed, with the copies; another closes them.
    QTest::mouseClick(window, Qt::LeftButton, {}, view->mapToScene(QPointF(100, 10)).toPoint());
    ASSERT_TRUE(view->property("expanded").toBool());
    EXPECT_TRUE(details->isVisible());
    EXPECT_GE(details->height(), 55);
    QQuickItem *processes = named("historyProcesses");
    // The list is built from the XML text after the row opens, so its two entries are awaited.
    ASSERT_EVENTUALLY_EQ(processes->property("count").toInt(), 2, 10000);
    EXPECT_EQ(processes->property("copies").toInt(), 2);
    screenshot("25-history-row-open");
    QTest::mouseClick(window, Qt::LeftButton, {}, view->mapToScene(QPointF(100, 10)).toPoint());
    EXPECT_FALSE(view->property("expanded").toBool());
    delete view;
    view = nullptr;

    // The list's heading: the name fills what the date column leaves.
    QQmlComponent heading(engine);
    heading.setData("import QtQuick 2.15\nimport \"qrc:/subcomponents\"\nHistoryHeader { width: 500 }",
                    QUrl("qrc:/historyheader.qml"));
    view = qobject_cast<QQuickItem *>(heading.create());
    ASSERT_TRUE(view) << heading.errorString().toStdString();
    view->setParentItem(window->contentItem());
    EXPECT_DOUBLE_EQ(view->height(), 35);
    EXPECT_EQ(named("name")->property("text").toString(), "Job Name");
    EXPECT_EQ(named("lastPrint")->property("text").toString(), "Last Printed");
    // The two columns together must fill the given width of 500 exactly, with neither a gap nor an
    // overlap.
    EXPECT_DOUBLE_EQ(named("name")->width() + named("lastPrint")->width(), 500);
    EXPECT_TRUE(named("name")->property("font").value<QFont>().bold());
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
    delete view;
    view = nullptr;
}

// A process whose type changes moves in the list (switched off: to the end);
// the preview keeps it selected and scrolls its list to the row.
TEST_F(JobEditDialogs, PreviewScrollsToAProcessThatMovedInTheList)
{
    selectNewJob("Moves", "moving");
    ASSERT_TRUE(load("jobMaterialEditDialog/JobEditDialog.qml"));
    call(view, "loaded", {QVariant()});
    QQuickItem *display = named("jobDisplay");
    ASSERT_TRUE(display);
    QMetaObject::invokeMethod(display, "loadSvgFromString", Q_ARG(QString, QString::fromUtf8(GuiTestSupport::fixtureBytes())),
                              Q_ARG(bool, true));
    ASSERT_EVENTUALLY(view->property("svgLoaded").toBool(), 10000);
    ASSERT_EVENTUALLY(view->property("processModel").value<QObject *>() != nullptr, 5000);
    auto *processes = qobject_cast<QmlProcessModel *>(view->property("processModel").value<QObject *>());
    ASSERT_TRUE(processes);
    // Twelve more processes make the list longer than its view. Their hues run from 0 to 275 in
    // steps of 25, so no two of them select by the same colour.
    for (int i = 0; i < 12; ++i)
        processes->addProcessWithQueryFromCategory(QString("Pass %1").arg(i), ProcessTypes::Type::ProcessVector,
                                                   ProcessQueryCategories::Process_Query_Categories::QueryColorOnly,
                                                   QColor::fromHsv(i * 25, 255, 200));
    QQuickItem *tab = named("previewTab");
    QQuickItem *list = named("processList", tab);
    ASSERT_TRUE(tab && list);
    const int count = processes->count();
    ASSERT_EVENTUALLY_EQ(list->property("count").toInt(), count, 5000);
    // The first process must be switched on at the start, or setting its type to 0 would change
    // nothing and it would have no reason to move.
    ASSERT_GT(processes->dataAtIndex(0, "processType").toInt(), 0);
    tab->setProperty("processIndex", 0);
    ASSERT_EQ(list->property("contentY").toDouble(), 0.0);
    ASSERT_GT(list->property("contentHeight").toDouble(), list->height()); // the last row is out of sight

    QSignalSpy moved(processes, SIGNAL(indexUpdated(int, int)));
    processes->setDataAtIndex(0, "processType", 0);
    // Changing the type does not by itself give the final order here; the re-sort of entry 0 moves
    // it and reports the move. With 13 processes it goes from index 0 to 12, and the preview's own
    // index has to follow at once.
    processes->resortProcessList(0);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(1).toInt(), count - 1);
    EXPECT_EQ(tab->property("processIndex").toInt(), count - 1);
    const auto rowShows = [&] {
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, count - 1));
        // A list creates only the rows near its visible part, so no item for the last row means
        // that it is still out of sight; the wait then tries again.
        if (!row)
            return false;
        // Row position and contentY are both measured in the list's content. With a list 300 high
        // scrolled to 320, the visible part ends at 620, so a row at 580 with a height of 40 just
        // fits. Half a pixel is allowed for rounding.
        const double top = list->property("contentY").toDouble();
        const double bottom = top + list->height();
        const double rowBottom = row->y() + row->height();
        // A row taller than the list shows its bottom.
        return rowBottom <= bottom + 0.5 && (row->y() >= top - 0.5 || std::abs(rowBottom - bottom) <= 0.5);
    };
    ASSERT_EVENTUALLY(rowShows(), 5000);
    EXPECT_GT(list->property("contentY").toDouble(), 0.0);
    screenshot("26-preview-moved-process-in-sight");
    EXPECT_TRUE(scriptErrors().isEmpty()) << scriptErrors().join("\n").toStdString();
}
