// The three library tabs with their real models over a job database of a few
// hundred jobs in folders and subfolders, shown in a real window (under Xvfb
// when it is there), driven as an operator does, and saved as screenshots in
// the build folder (test-artifacts/library-tabs).
#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/settingstable.h"
#include "common/processtypes.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/listmodelhooks.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/qmlmodels/qmlmaterialfoldermodel.h"
#include "common/qmlmodels/qmlmaterialmodel.h"
#include "tests/common/qmlmodels/librarysupport.h"
#include "tests/qml/jobmaterialtab/visibleitems.h"
#include "tests/support/artefactdir.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace LibraryTest;

namespace {

// One root object carries the three context objects as properties, so they are created and
// released together. Engraving is supported here and hatching is not, which makes the material tab
// start with engrave materials. Only one laser source has a name, and manager supplies the names
// and numbers of the source types.
const char *fakeContext = R"(
import QtQuick 2.15
QtObject {
    property QtObject machs: QtObject {
        property QtObject activeMachine: QtObject {
            property int id: 1
            property string name: "Bench Laser"
            property string laserType1: "CO2"
            property string laserType2: ""
            property bool supportsEngraveProcesses: true
            property bool supportsHatchingProcesses: false
            property int defaultJobSettingsId: -1
            property bool allowsTimeEstimation: true
            property bool cameraEnabled: true
        }
    }
    property QtObject mainView: QtObject {
        property int primaryDialog: 0
        property int secondaryDialog: 0
        signal qmlEscapePressed_Other()
        signal qmlTabChanged()
        function showPrimaryDialog(dialog, argument) {}
    }
    property QtObject manager: QtObject {
        property bool isPrintingJob: false
        function fiberString() { return "Fiber" }
        function blueString() { return "Blue" }
        function co2String() { return "CO2" }
        function co2Int() { return 0 }
        function fiberInt() { return 1 }
        function blueInt() { return 2 }
    }
}
)";

// Returns the first shown delegate of a kind with the given name, or null while it is hidden or
// not created yet, so the result can serve directly as a wait condition.
QQuickItem *rowNamed(QQuickItem *root, const char *kind, const QString &name)
{
    QList<QQuickItem *> found;
    collectVisible(root, QString::fromLatin1(kind), found);
    for (QQuickItem *item : found) {
        if (item->property("name").toString() == name)
            return item;
    }
    return nullptr;
}

// Each test gets its own engine, context and window. The members are released in reverse order of
// declaration, window first and engine last, and TearDown removes the view before any of them, so
// no binding outlives the objects it reads.
class LibraryTabScreenshots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the models are initialised, so that machine 1 is already the current one when
        // they are made.
        ListModelHooks::setCurrentMachineIdSource([] { return 1; });
        engine = std::make_unique<QQmlEngine>();
        initializeLibraryModels(engine.get());
        QQmlComponent component(engine.get());
        component.setData(fakeContext, QUrl());
        context.reset(component.create());
        ASSERT_TRUE(context) << component.errorString().toStdString();
        // The engine only refers to these objects; they stay owned by context, which therefore has
        // to live as long as any view does.
        for (const char *name : {"machs", "mainView", "manager"})
            engine->rootContext()->setContextProperty(name, context->property(name).value<QObject *>());
        window = std::make_unique<QQuickWindow>();
        window->resize(1200, 800);
        window->setColor(Qt::white);
        window->show();
        // A window that is not yet exposed has no rendered content to grab, so the test does not
        // go on until it is.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        delete view;
        // The hook is shared by the whole process, so the source set in SetUp is taken out again.
        ListModelHooks::setCurrentMachineIdSource({});
    }

    QQuickItem *load(const QString &file)
    {
        // A test may load several tabs in turn. Removing the former view first keeps it out of the
        // next screenshot; on the first call the pointer is null and nothing happens.
        delete view;
        QQmlComponent component(engine.get(), QUrl("qrc:/" + file));
        view = qobject_cast<QQuickItem *>(component.create());
        EXPECT_TRUE(view) << component.errorString().toStdString();
        if (view) {
            view->setParentItem(window->contentItem());
            view->setSize(QSizeF(1200, 800));
        }
        return view;
    }

    // False means either that the grabbed image was empty or that the PNG could not be written.
    // The pictures are not compared with anything; they are kept for a person to look at.
    bool save(const QString &name)
    {
        QTest::qWait(100); // delegates and the scene graph catch up
        const QImage image = window->grabWindow();
        return !image.isNull() && image.save(testArtefactDir(QStringLiteral("library-tabs")) + "/" + name + ".png");
    }

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> context;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem *view = nullptr;
};

} // namespace

// Goes through the tabs in the order an operator might, with a screenshot after each stage. The
// numbers in the file names keep the pictures in that order.
TEST_F(LibraryTabScreenshots, JobsSettingsAndMaterials)
{
    // A few hundred jobs in three folders of four subfolders each.
    int shown = -1, shownSub = -1;
    for (int f = 0; f < 3; ++f) {
        const int folder = addFolder(QString("Folder %1").arg(f + 1));
        for (int s = 0; s < 4; ++s) {
            const int sub = addSubfolder(folder, QString("Batch %1-%2").arg(f + 1).arg(s + 1));
            // The job number is padded to two digits, so the first is "Job 1.1.01". The search
            // further down relies on that. Jobs of a batch lie 3600 seconds apart.
            for (int j = 0; j < 25; ++j)
                addJob(QString("Job %1.%2.%3").arg(f + 1).arg(s + 1).arg(j + 1, 2, 10, QChar('0')), folder, sub,
                       1700000000 + 3600 * j, "notes");
            // Remembers "Folder 2" and "Batch 2-3", as the names count from 1 and the loops from
            // 0.
            if (f == 1 && s == 2) {
                shown = folder;
                shownSub = sub;
            }
        }
        // Subfolder 0 places these jobs directly in the folder, in its own group.
        for (int j = 0; j < 5; ++j)
            addJob(QString("Loose %1.%2").arg(f + 1).arg(j + 1), folder, 0, 1700000000 + j);
    }
    // Gives all 25 jobs of the chosen batch the same two processes, a cut and a registration
    // process. This happens before the tab is loaded, so the rows are built from it.
    sqlite(QString("UPDATE Settings SET ProcessSettings='<list><process processName=\"Cut\" processType=\"2\" "
                   "vectorSpeed=\"20\" vectorPower=\"80\"/><process processName=\"Marks\" processType=\"2\" "
                   "registration=\"1\"/></list>' WHERE ID IN (SELECT SettingsID FROM Jobs WHERE SubFolderID=%1)")
               .arg(shownSub));
    // Three folders with 4 x 25 jobs in batches and 5 loose ones make 3 x 105 = 315. The exact
    // count also requires that no other jobs with a folder are in the database.
    ASSERT_EQ(sqliteInt("SELECT count(*) FROM Jobs WHERE FolderID>0"), 315);

    ASSERT_TRUE(load("jobmaterialtab/JobTab.qml"));
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), shown, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowNamed(view, "groupRow", "Batch 2-3"); }, 10000));
    EXPECT_TRUE(save("01-job-folder"));

    // The operator opens a group and selects a job.
    QMetaObject::invokeMethod(rowNamed(view, "groupRow", "Batch 2-3"), "clicked");
    // The click follows only once the group's rows exist, since the list fills after the header
    // was clicked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowNamed(view, "itemRow", "Job 2.3.01"); }, 10000));
    QMetaObject::invokeMethod(rowNamed(view, "itemRow", "Job 2.3.02"), "clicked");
    EXPECT_EQ(lists->jobsModel()->currentItemName(), "Job 2.3.02");
    // The model counts headers as rows too: one for the folder's own group, four for the batches,
    // and the 25 jobs of the open batch. The five loose jobs are not counted, as their group is
    // closed.
    EXPECT_EQ(lists->jobsModel()->count(), 1 + 4 + 25);
    EXPECT_TRUE(save("02-job-selected"));

    // A search lists matching jobs of every group.
    lists->jobsModel()->setSearchText("Job 2.4.1");
    // "Job 2.4.1" matches 2.4.10 to 2.4.19 but not 2.4.01, because of the padding. That gives the
    // ten results expected below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowNamed(view, "itemRow", "Job 2.4.10"); }, 10000));
    // The heading's count, taken after its rows were shown, reaches the view.
    QQuickItem *results = rowNamed(view, "groupRow", "Search Results For \"Job 2.4.1\"");
    ASSERT_TRUE(results);
    EXPECT_EQ(results->property("itemCount").toInt(), 10);
    EXPECT_TRUE(save("03-job-search"));
    // Ends the search so that the shared model is back on its folder list for the following
    // stages.
    lists->jobsModel()->setSearchText(QString());

    // A material folder of the machine with engrave materials, and saved job settings.
    const auto materialFolders = DBMain::inst().table("MaterialFolders");
    const auto settings = DBMain::inst().table("Settings");
    // Adds one row to the settings table for machine 1. With a folder ID it becomes a material of
    // that folder; with folder 0 it serves as saved job settings.
    const auto addLibraryRow = [&](const QString &name, int folder, const QString &process) {
        EntryStructure row = settings->unpackStructure();
        row.setAllNull();
        row.set("Name", name);
        row.set("FolderID", folder);
        row.set("SubFolderID", 0);
        row.set("MachineID", 1);
        row.set("Notes", "tested on the bench laser");
        row.set("ProcessSettings", process);
        settings->add(SettingsTable::dropWorkingColumns(row), false);
    };
    EntryStructure woods = materialFolders->unpackStructure();
    woods.setAllNull();
    woods.set("Name", "Woods");
    woods.set("MachineID", 1);
    woods.set("ForJobSettings", 0);
    const int woodsId = materialFolders->add(woods, false);
    // Process type 1 here is what the material tab lists as engrave, the kind it starts with on
    // this machine.
    for (const char *name : {"Birch 3mm", "Oak 6mm", "Walnut 4mm"})
        addLibraryRow(name, woodsId, "<list><process processName=\"Engrave\" processType=\"1\" laserType=\"0\" "
                                     "rasterSpeed=\"80\" rasterPower=\"35\"/></list>");
    for (const char *name : {"Coaster settings", "Sign settings"})
        addLibraryRow(name, 0, "<list><process processName=\"Cut\" processType=\"2\" vectorSpeed=\"15\" "
                               "vectorPower=\"90\"/></list>");

    ASSERT_TRUE(load("jobmaterialtab/JobSettingsTab.qml"));
    // The folder value -1 selects no particular folder, and the settings saved under folder 0 are
    // listed for it.
    lists->populateJobSettingsFolderList(lists->jobSettingsFolderModel(), -1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowNamed(view, "itemRow", "Sign settings"); }, 10000));
    EXPECT_TRUE(save("04-job-settings"));

    ASSERT_TRUE(load("jobmaterialtab/MaterialTab.qml"));
    EXPECT_EQ(lists->materialsModel()->materialListType(), ProcessTypes::Type::ProcessEngrave);
    lists->populateMaterialList(lists->materialsModel()); // the materials were added after the models were made
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowNamed(view, "itemRow", "Oak 6mm"); }, 10000));
    EXPECT_TRUE(save("05-materials"));
}
