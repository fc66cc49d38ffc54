// Settings taken from the library into a job in the job edit dialog, as the
// operator takes them (a material imported into a process, a job's
// settings exported and imported into another job, a material changed in
// the Material Settings tab), then printed with Quick Print through the
// dashboard's end of the link to a listener of the test on 127.0.0.1: the
// speed, power and frequency the machine got for each pass are decoded and
// held against what the dialog shows.
#include "common/dialogtypes.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/processtypes.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobsettingsmodel.h"
#include "common/qmlmodels/qmlmaterialfoldermodel.h"
#include "common/qmlmodels/qmlmaterialmodel.h"
#include "tests/job-manager/advancedpagetestsupport.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/librarytestsupport.h"
#include "tests/road/printfiledecoder.h"
#include "common/svg/query/nodequeryattributecolor.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"

#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace LibraryTest;

// The processes of a job whose settings are taken into another.
QString sourceProcesses()
{
    return blackEngravedRedCut(QStringLiteral("rasterSpeed=\"45\" rasterPower=\"66\" rasterFreq=\"35\""),
                               QStringLiteral("vectorSpeed=\"15\" vectorPower=\"81\" vectorFreq=\"40\""));
}

// The "Advanced" page of the dialog, its tab clicked.
QQuickItem *advancedPage(EditAndPrint &m)
{
    driver().click(named("editTab2", m.dialog));
    QQuickItem *advanced = named("advancedOptions", m.dialog);
    EXPECT_TRUE(advanced && QTest::qWaitFor([&] { return advanced->isEnabled() && advanced->isVisible(); }, 5000));
    return advanced ? settledOnScreen(advanced) : nullptr;
}

// The copies typed on the "Advanced" page.
void typeCopies(EditAndPrint &m, const QString &copies)
{
    QQuickItem *page = advancedPage(m);
    ASSERT_TRUE(page);
    typeInto(page, "copiesRow", copies);
    ASSERT_EVENTUALLY(page->property("copies").toString() == copies, 5000);
}

// Leaves the open edit dialog by Cancel, answering Save to the question
// about its unsaved changes, which must be asked once.
void cancelAnsweringSave()
{
    LogCapture log;
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Save);
    const auto restoreAnswer = qScopeGuard([] { MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok); });
    QQuickItem *cancel = nullptr;
    ASSERT_EVENTUALLY((cancel = driver().areaButton(false, QStringLiteral("cancelButton"))) != nullptr, 10000);
    driver().click(cancel);
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 15000);
    EXPECT_EQ(log.count(QStringLiteral("Unsaved Changes")), 1) << "asked about the unsaved change";
}

// The statements that read the processes stored for a set of job settings
// and for a job of that name, and the processes such a statement reads.
QString setProcessesSql(int setId)
{
    return QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID = %1").arg(setId);
}

QString jobProcessesSql(const QString &job)
{
    return QStringLiteral("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID "
                          "WHERE j.Name = '%1'").arg(job);
}

auto storedProcesses(const QString &sql)
{
    return QmlStructureProcess::parseProcessXmlDataSharedPtrs(storedValue(sql), nullptr, nullptr, false);
}

class LibraryThenPrint : public EditThenPrint
{
protected:
    void TearDown() override
    {
        driver().closeAll();
    }
};

} // namespace

// The operator imports an engrave material into the engraving's process
// and a vector material into the cut's, and prints: the machine gets each
// material's speed, power and frequency, as the processes page shows them;
// so too in the job saved, closed and opened again.
TEST_F(LibraryThenPrint, MaterialsImportedIntoTheProcessesArePrintedAsShown)
{
    addMaterial(QStringLiteral("Birch 3 mm"),
                QStringLiteral("<process processType=\"1\" rasterSpeed=\"27\" rasterPower=\"63\" rasterFreq=\"35\"/>"));
    addMaterial(QStringLiteral("Birch 3 mm cut"),
                QStringLiteral("<process processType=\"2\" vectorSpeed=\"12\" vectorPower=\"88\" vectorFreq=\"20\"/>"));
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Materials imported"), engravedAndCutDrawing(), blackEngravedRedCut()));
    {
        SCOPED_TRACE("as stored");
        expectPrintedAsShown(m, {50, 40, 50}, {30, 70, 50});
    }
    ASSERT_NO_FATAL_FAILURE(importMaterial(m, 0, QStringLiteral("Birch 3 mm")));
    ASSERT_NO_FATAL_FAILURE(importMaterial(m, 1, QStringLiteral("Birch 3 mm cut")));
    {
        SCOPED_TRACE("imported");
        expectPrintedAsShown(m, {27, 63, 35}, {12, 88, 20});
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    {
        SCOPED_TRACE("saved, closed and opened again");
        expectPrintedAsShown(m, {27, 63, 35}, {12, 88, 20});
    }
}


// A material imported into a job's process, then changed in the Material
// Settings tab (its power raised in its edit dialog, saved): the job keeps
// the values it took, shows them and prints them, also after it is opened
// again; the material imported anew gives the job the changed values.
TEST_F(LibraryThenPrint, AMaterialChangedInTheLibraryLeavesTheJobsCopyUntilImportedAgain)
{
    addMaterial(QStringLiteral("Walnut 6 mm"),
                QStringLiteral("<process processType=\"1\" rasterSpeed=\"33\" rasterPower=\"47\" rasterFreq=\"25\"/>"));
    const PassValues cut{30, 70, 50};
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Walnut job"), engravedAndCutDrawing(), blackEngravedRedCut()));
    ASSERT_NO_FATAL_FAILURE(importMaterial(m, 0, QStringLiteral("Walnut 6 mm")));
    previewPage(m);
    ASSERT_NO_FATAL_FAILURE(m.save(false));

    double raised = 0;
    ASSERT_NO_FATAL_FAILURE(
        raisePowerInTheTab(QStringLiteral("Walnut 6 mm"), ProcessTypes::Type::ProcessEngrave, 47, 70, raised));

    ASSERT_NO_FATAL_FAILURE(m.openAgain());
    {
        SCOPED_TRACE("the job opened again after the material changed");
        expectPrintedAsShown(m, {33, 47, 25}, cut);
    }
    ASSERT_NO_FATAL_FAILURE(importMaterial(m, 0, QStringLiteral("Walnut 6 mm")));
    {
        SCOPED_TRACE("imported again");
        expectPrintedAsShown(m, {33, raised, 25}, cut);
    }
}

// A job's settings (a material imported into its engraving, its own values
// for the cut) exported as job settings, then imported into another job
// whose processes had other values: the other job shows and prints the
// exported values, for its engraving and its cut; so too once saved,
// closed and opened again.
TEST_F(LibraryThenPrint, JobSettingsExportedFromAJobPrintTheSameInAnother)
{
    addMaterial(QStringLiteral("Cherry 4 mm"),
                QStringLiteral("<process processType=\"1\" rasterSpeed=\"22\" rasterPower=\"58\" rasterFreq=\"30\"/>"));
    const PassValues engrave{22, 58, 30}, cut{15, 81, 40};
    {
        EditAndPrint source;
        ASSERT_NO_FATAL_FAILURE(source.open(QStringLiteral("Settings source"), engravedAndCutDrawing(), sourceProcesses()));
        ASSERT_NO_FATAL_FAILURE(importMaterial(source, 0, QStringLiteral("Cherry 4 mm")));
        ASSERT_NO_FATAL_FAILURE(typeCopies(source, QStringLiteral("3")));
        {
            SCOPED_TRACE("the source job");
            expectPrintedAsShown(source, engrave, cut);
        }
        ASSERT_NO_FATAL_FAILURE(exportSettings(source, QStringLiteral("Cherry set")));
    }
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Settings taken"), engravedAndCutDrawing(), blackEngravedRedCut()));
    ASSERT_NO_FATAL_FAILURE(importSettings(m, QStringLiteral("Cherry set")));
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "saved, closed and opened again" : "imported");
        if (reopened) {
            ASSERT_NO_FATAL_FAILURE(m.save(true));
        }
        EXPECT_EQ(advancedPage(m)->property("copies").toString().toStdString(), "3") << "the copies shown";
        const PrintFileDecoder::Decoded file = PrintFileDecoder::decode(expectPrintedAsShown(m, engrave, cut));
        const std::vector<double> copies = PrintFileDecoder::valuesOf(file, "&cC");
        EXPECT_EQ(std::set<double>(copies.begin(), copies.end()), std::set<double>{3}) << "the copies printed";
    }
}

// Each process of a job exported with "Export to Material" (the cut's
// after its power was changed and not saved), the two materials imported
// into another job's processes: the other job shows and prints the first
// job's values, as its dialog showed them, for its engraving and its cut.
TEST_F(LibraryThenPrint, ProcessesExportedAsMaterialsPrintTheSameInAnotherJob)
{
    const PassValues engrave{45, 66, 35};
    PassValues cut{15, 81, 40};
    {
        EditAndPrint source;
        ASSERT_NO_FATAL_FAILURE(source.open(QStringLiteral("Materials source"), engravedAndCutDrawing(), sourceProcesses()));
        ASSERT_NO_FATAL_FAILURE(exportMaterial(source, 0, QStringLiteral("Exported engraving")));
        // The cut's power raised on the processes page, not saved, then
        // exported.
        ASSERT_TRUE(chooseProcess(source, 1));
        cut.power = slideUp(named("currentProcessValues", named("processesPage", source.dialog)), "Power", 90);
        ASSERT_GE(cut.power, 90);
        ASSERT_NO_FATAL_FAILURE(exportMaterial(source, 1, QStringLiteral("Exported cut")));
    }
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Materials taken"), engravedAndCutDrawing(), blackEngravedRedCut()));
    ASSERT_NO_FATAL_FAILURE(importMaterial(m, 0, QStringLiteral("Exported engraving")));
    ASSERT_NO_FATAL_FAILURE(importMaterial(m, 1, QStringLiteral("Exported cut")));
    expectPrintedAsShown(m, engrave, cut);
}

// A material imported from the preview's process list, on the row of the
// cut while the engraving's row is the open one, and a material that leaves
// its speed empty: the cut's process takes the material (the engraving's
// stays as it was) with the machine's speed for a cut, and the machine gets
// what the dialog then shows.
TEST_F(LibraryThenPrint, AMaterialImportedOnThePreviewsOtherRowGoesToThatProcess)
{
    addMaterial(QStringLiteral("Felt cut"),
                QStringLiteral("<process processType=\"2\" vectorSpeed=\"\" vectorPower=\"36\" vectorFreq=\"60\"/>"));
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Felt job"), engravedAndCutDrawing(), blackEngravedRedCut()));
    QQuickItem *list = named("processList", named("previewTab", m.dialog));
    ASSERT_TRUE(list);
    list->setProperty("currentIndex", 0);
    std::vector<QQuickItem *> rows;
    ASSERT_EVENTUALLY((rows.clear(), firstItem(list, [&](QQuickItem *i) {
                           if (i->objectName() == QLatin1String("processItem") && i->isVisible())
                               rows.push_back(i);
                           return false;
                       }), rows.size() == 2),
                      5000);
    std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->mapToScene({}).y() < b->mapToScene({}).y(); });
    QQuickItem *importIt = visibleWith(rows[1], "importButton", nullptr, {});
    ASSERT_TRUE(importIt) << "the cut's row offers no material import";
    driver().click(importIt);
    ASSERT_EVENTUALLY(secondaryType() == DialogTypes::DialogImportMaterialVector && secondaryArea()->isVisible(), 10000);
    ASSERT_NO_FATAL_FAILURE(pickAndImport(ListManager::inst()->libraryModel(), QStringLiteral("Felt cut")));

    const PassValues shownCut = shownForProcess(m, 1);
    EXPECT_GT(shownCut.speed, 0) << "the cut shows no speed";
    EXPECT_EQ(shownCut.power, 36);
    EXPECT_EQ(shownCut.frequency, 60);
    expectPrintedAsShown(m, {50, 40, 50}, shownCut);
}

// Job settings of one process for the black parts imported into a job of
// a black and a red part: that process takes the black part, a new process
// "Selection" the red one; the machine gets for each pass what the dialog
// shows for its process.
TEST_F(LibraryThenPrint, JobSettingsForSomeOfTheColoursLeaveTheRestToANewProcess)
{
    const auto [folder, group] = settingsFolder();
    addRow(DBMain::inst().settingsTable(),
           {{"Name", "Black only"},
            {"FolderID", folder},
            {"SubFolderID", group},
            {"ProcessSettings", QStringLiteral("<list><process processName=\"Black\" processType=\"1\" passes=\"1\" "
                                               "rasterSpeed=\"41\" rasterPower=\"52\" rasterFreq=\"45\">%1</process></list>")
                                    .arg(colourQuery(Qt::black))}});
    ListManager::inst()->refreshJobSettingsLibrary();
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Partly set"), engravedAndCutDrawing(), blackEngravedRedCut()));
    ASSERT_NO_FATAL_FAILURE(importSettings(m, QStringLiteral("Black only")));
    QObject *model = m.dialog->property("processModel").value<QObject *>();
    ASSERT_TRUE(model);
    ASSERT_EVENTUALLY(model->property("count").toInt() == 2, 5000) << model->property("count").toInt() << " processes";
    const auto nameOf = [&](int i) {
        QVariant v;
        QMetaObject::invokeMethod(model, "dataAtIndex", Q_RETURN_ARG(QVariant, v), Q_ARG(int, i),
                                  Q_ARG(QString, QStringLiteral("processName")));
        return v.toString().toStdString();
    };
    EXPECT_EQ(nameOf(0), "Black");
    EXPECT_EQ(nameOf(1), "Selection");
    const PassValues black = shownForProcess(m, 0), rest = shownForProcess(m, 1);
    EXPECT_EQ(text(black), text(PassValues{41, 52, 45}));
    previewPage(m);
    const Received got = received(m.quickPrint());
    std::set<PassValues> all = got.engraved;
    all.insert(got.cut.begin(), got.cut.end());
    EXPECT_EQ(text(all), text(std::set<PassValues>{black, rest})) << "the machine got other values than shown";
}

// A material imported into the process of a job's registration marks (a
// cut material, stored with its registration setting off): the marks stay
// marks, found by the camera and never burned, as before the import; the
// process takes the material's laser values.
TEST_F(LibraryThenPrint, AMaterialImportedIntoTheMarksProcessLeavesTheMarksUnburned)
{
    addMaterial(QStringLiteral("Birch 3 mm cut"),
                QStringLiteral("<process processType=\"2\" vectorSpeed=\"12\" vectorPower=\"88\" vectorFreq=\"20\" "
                               "registration=\"0\"/>"));
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Marks and a material"), engravedAndCutDrawing(),
                                   blackEngravedRedCut(QStringLiteral("rasterSpeed=\"50\" rasterPower=\"40\" rasterFreq=\"50\""),
                                                       QStringLiteral("vectorSpeed=\"30\" vectorPower=\"70\" "
                                                                      "vectorFreq=\"50\" registration=\"1\""))));
    {
        SCOPED_TRACE("as stored");
        previewPage(m);
        const Received got = received(m.quickPrint());
        EXPECT_EQ(text(got.cut), "none") << "the marks are burned";
    }
    ASSERT_NO_FATAL_FAILURE(importMaterial(m, 1, QStringLiteral("Birch 3 mm cut")));
    auto *processes = qobject_cast<QmlProcessModel *>(m.dialog->property("processModel").value<QObject *>());
    ASSERT_TRUE(processes);
    EXPECT_EQ(processes->dataAtIndex(1, QStringLiteral("registration")).toString(), QStringLiteral("1"));
    EXPECT_EQ(text(shownForProcess(m, 1)), text(PassValues{12, 88, 20}));
    {
        SCOPED_TRACE("imported");
        previewPage(m);
        const Received got = received(m.quickPrint());
        EXPECT_EQ(text(got.cut), "none") << "the marks are burned";
    }
}

// Job settings of a process for the black parts and one for everything
// else, imported into a job; that job's settings exported in turn and
// imported into a job of the same drawing: the second job's parts go to the
// same processes with the same values as in the first (the cut of the
// process for everything else, not the engraving of a process of default
// values), and the machine gets them so.
TEST_F(LibraryThenPrint, JobSettingsExportedFromAJobThatImportedSomePrintTheSameAgain)
{
    const auto [folder, group] = settingsFolder();
    addRow(DBMain::inst().settingsTable(),
           {{"Name", "Black and the rest"},
            {"FolderID", folder},
            {"SubFolderID", group},
            {"ProcessSettings",
             QStringLiteral("<list><process processName=\"Black\" processType=\"1\" passes=\"1\" rasterSpeed=\"41\" "
                            "rasterPower=\"52\" rasterFreq=\"45\">%1</process><process processName=\"Rest\" "
                            "processType=\"2\" passes=\"1\" vectorSpeed=\"15\" vectorPower=\"80\" vectorFreq=\"40\">"
                            "<query><container><all/></container></query></process></list>")
                 .arg(colourQuery(Qt::black))}});
    ListManager::inst()->refreshJobSettingsLibrary();
    const PassValues engrave{41, 52, 45}, cut{15, 80, 40};
    {
        EditAndPrint first;
        ASSERT_NO_FATAL_FAILURE(first.open(QStringLiteral("Rest taken"), engravedAndCutDrawing(), blackEngravedRedCut()));
        ASSERT_NO_FATAL_FAILURE(importSettings(first, QStringLiteral("Black and the rest")));
        {
            SCOPED_TRACE("the job that imported the set");
            expectPrintedAsShown(first, engrave, cut);
        }
        ASSERT_NO_FATAL_FAILURE(exportSettings(first, QStringLiteral("Rest passed on")));
    }
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Rest passed on to"), engravedAndCutDrawing(), blackEngravedRedCut()));
    ASSERT_NO_FATAL_FAILURE(importSettings(m, QStringLiteral("Rest passed on")));
    QObject *model = m.dialog->property("processModel").value<QObject *>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->property("count").toInt(), 2) << "a process added or dropped";
    SCOPED_TRACE("the job that imported the exported set");
    expectPrintedAsShown(m, engrave, cut);
}

// Job settings imported into a job whose new name the operator has typed:
// the dialog keeps the name, estimates the run time for the imported
// processes, and takes the import for a change of the job: left with
// Cancel, it asks about the unsaved change, and answered Save the job is
// stored under the typed name with the imported values.
TEST_F(LibraryThenPrint, ImportedJobSettingsAreAnUnsavedChangeOfTheJob)
{
    {
        EditAndPrint source;
        ASSERT_NO_FATAL_FAILURE(source.open(QStringLiteral("Unsaved source"), engravedAndCutDrawing(), sourceProcesses()));
        ASSERT_NO_FATAL_FAILURE(exportSettings(source, QStringLiteral("Unsaved set")));
    }
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Unsaved target"), engravedAndCutDrawing(), blackEngravedRedCut()));
    QQuickItem *nameField = named("nameField", m.dialog);
    ASSERT_TRUE(nameField);
    ASSERT_EVENTUALLY(m.dialog->property("runTimeText").toString() != QLatin1String("..."), 10000);
    const QString before = m.dialog->property("runTimeText").toString();
    ASSERT_NO_FATAL_FAILURE(typeInto(m.dialog, "nameField", QStringLiteral("Renamed target")));
    ASSERT_EQ(nameField->property("text").toString().toStdString(), "Renamed target");
    ASSERT_NO_FATAL_FAILURE(importSettings(m, QStringLiteral("Unsaved set")));
    EXPECT_EQ(nameField->property("text").toString().toStdString(), "Renamed target") << "the typed name is gone";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QString shown = m.dialog->property("runTimeText").toString();
            return shown != QLatin1String("...") && shown != before;
        },
        10000))
        << "the run time shown: " << m.dialog->property("runTimeText").toString().toStdString();

    ASSERT_NO_FATAL_FAILURE(cancelAnsweringSave());
    const QString stored = QStringLiteral("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID "
                                          "WHERE j.Name = 'Renamed target'");
    ASSERT_EVENTUALLY(!storedValue(stored).isEmpty(), 10000) << "the job is not stored under the typed name";
    const auto processes = storedProcesses(stored);
    std::set<std::string> powers;
    for (const auto &p : processes)
        powers.insert(p->get(p->processType() == 2 ? QStringLiteral("vectorPower") : QStringLiteral("rasterPower")).toString().toStdString());
    EXPECT_EQ(powers, (std::set<std::string>{"66", "81"})) << "the stored processes are not the imported ones";
}


// A set of job settings opened from the Job Settings tab, the power of its
// engraving raised on its Processes page, and the dialog left by Cancel with
// the question about the unsaved change answered Save: the set is stored
// with the raised power (it was stored as it was, and reported saved), and a
// job that imports it shows and prints that power.
TEST_F(LibraryThenPrint, ASetsProcessValueSavedAtCancelIsStoredAndPrinted)
{
    const auto [folder, group] = settingsFolder();
    const int setId = addRow(DBMain::inst().settingsTable(), {{"Name", "Left by Cancel"},
                                                              {"FolderID", folder},
                                                              {"SubFolderID", group},
                                                              {"GlobalSettings", QString()},
                                                              {"ProcessSettings", blackEngravedRedCut()}});
    EditAndPrint set;
    ASSERT_NO_FATAL_FAILURE(openSetFromTheTab(set, folder, group, setId));
    double raised = 0;
    ASSERT_NO_FATAL_FAILURE(raiseFirstProcessPower(set, 40, 60, raised));

    ASSERT_NO_FATAL_FAILURE(cancelAnsweringSave());
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    const auto stored = [&] {
        return storedValue(setProcessesSql(setId));
    };
    EXPECT_TRUE(stored().contains(QStringLiteral("rasterPower=\"%1\"").arg(raised))) << stored().toStdString();

    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Takes the set left by Cancel"), engravedAndCutDrawing(),
                                   blackEngravedRedCut(QStringLiteral("rasterSpeed=\"20\" rasterPower=\"20\" rasterFreq=\"20\""))));
    ASSERT_NO_FATAL_FAILURE(importSettings(m, QStringLiteral("Left by Cancel")));
    expectPrintedAsShown(m, {50, raised, 50}, {30, 70, 50});
}

// A process of a set of job settings exported with "Export to Material" in
// the set's edit dialog, after the operator raised its power there or
// deleted the process above it (neither saved): the material holds the
// process the row shows, with the values it shows (it held the set's
// process of that place as stored: the old power, or the engraving for the
// cut), and a job that imports it shows and prints them.
TEST_F(LibraryThenPrint, AProcessOfASetExportedAsAMaterialIsTheOneShown)
{
    const auto [folder, group] = settingsFolder();
    const QString jobsOwn = blackEngravedRedCut(QStringLiteral("rasterSpeed=\"20\" rasterPower=\"20\" rasterFreq=\"20\""),
                                                QStringLiteral("vectorSpeed=\"10\" vectorPower=\"10\" vectorFreq=\"10\""));
    for (const bool deleteAbove : {false, true}) {
        SCOPED_TRACE(deleteAbove ? "the engraving above deleted, the cut exported" : "the engraving's power raised");
        const QString setName = deleteAbove ? QStringLiteral("Set less its engraving") : QStringLiteral("Set raised");
        const QString materialName = setName + QStringLiteral(", exported");
        const int setId = addRow(DBMain::inst().settingsTable(), {{"Name", setName},
                                                                  {"FolderID", folder},
                                                                  {"SubFolderID", group},
                                                                  {"GlobalSettings", QString()},
                                                                  {"ProcessSettings", blackEngravedRedCut()}});
        EditAndPrint set;
        ASSERT_NO_FATAL_FAILURE(openSetFromTheTab(set, folder, group, setId));
        auto *processes = qobject_cast<QmlProcessModel *>(set.dialog->property("processModel").value<QObject *>());
        ASSERT_TRUE(processes);
        double raised = 40;
        if (deleteAbove) {
            QQuickItem *row = chooseProcess(set, 0);
            ASSERT_TRUE(row);
            QQuickItem *remove = visibleWith(row, "smallDeleteButton", nullptr, {});
            ASSERT_TRUE(remove) << "the set's process offers no delete";
            driver().click(remove);
            ASSERT_EVENTUALLY(processes->count() == 1, 5000);
        } else {
            ASSERT_TRUE(chooseProcess(set, 0));
            QQuickItem *values = named("currentProcessValues", named("processesPage", set.dialog));
            ASSERT_TRUE(values);
            ASSERT_EVENTUALLY(shownIn(values).power == 40, 5000) << text(shownIn(values));
            raised = slideUp(values, "Power", 60);
            ASSERT_GE(raised, 60);
        }
        const PassValues shown = shownForProcess(set, 0);
        ASSERT_NO_FATAL_FAILURE(exportMaterial(set, 0, materialName));
        closeTheDialog();

        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Takes ") + materialName, engravedAndCutDrawing(), jobsOwn));
        const int into = deleteAbove ? 1 : 0;
        ASSERT_NO_FATAL_FAILURE(importMaterial(m, into, materialName));
        if (deleteAbove) {
            EXPECT_EQ(text(shown), text(PassValues{30, 70, 50}));
            expectPrintedAsShown(m, {20, 20, 20}, shown);
        } else {
            EXPECT_EQ(text(shown), text(PassValues{50, raised, 50}));
            expectPrintedAsShown(m, shown, {10, 10, 10});
        }
    }
}

// A set of job settings, its engraving for the black parts and its cut for
// the blue ones, changed in its edit dialog through the process query
// dialog: "New Process" saved with a name, or the cut's query made
// "Everything Else" (its query clicked on its row). Left by Cancel, the
// dialog asks about the unsaved change (it asked nothing and dropped it),
// and answered Save the set is stored with it; a job of a black and a red
// part that imports the set with the changed query has its red part cut by
// the set's cut.
TEST_F(LibraryThenPrint, AProcessMadeOrRequeriedInASetIsAnUnsavedChange)
{
    const auto [folder, group] = settingsFolder();
    QString blueCut = blackEngravedRedCut();
    blueCut.replace(colourQuery(Qt::red), colourQuery(Qt::blue));
    for (const bool newProcess : {true, false}) {
        SCOPED_TRACE(newProcess ? "New Process" : "the cut's query made Everything Else");
        const QString setName = newProcess ? QStringLiteral("Set given a process") : QStringLiteral("Set requeried");
        const int setId = addRow(DBMain::inst().settingsTable(), {{"Name", setName},
                                                                  {"FolderID", folder},
                                                                  {"SubFolderID", group},
                                                                  {"GlobalSettings", QString()},
                                                                  {"ProcessSettings", blueCut}});
        EditAndPrint set;
        ASSERT_NO_FATAL_FAILURE(openSetFromTheTab(set, folder, group, setId));
        auto *processes = qobject_cast<QmlProcessModel *>(set.dialog->property("processModel").value<QObject *>());
        ASSERT_TRUE(processes);
        ASSERT_TRUE(chooseProcess(set, 1));
        if (newProcess) {
            QQuickItem *add = named("newProcessButton", set.dialog);
            ASSERT_TRUE(add);
            driver().click(add);
            ASSERT_EVENTUALLY(secondaryType() == DialogTypes::DialogAddProcessQuery && secondaryArea()->isVisible(), 10000);
            QQuickItem *nameRow = nullptr;
            ASSERT_EVENTUALLY((nameRow = named("processNameRow", secondaryArea())) && nameRow->isVisible(), 10000);
            settledOnScreen(nameRow);
            ASSERT_NO_FATAL_FAILURE(typeInto(secondaryArea(), "processNameRow", QStringLiteral("Frame cut")));
        } else {
            QQuickItem *row = named("processListRow1", named("processList", set.dialog));
            QQuickItem *query = row ? visibleWith(row, "queryEditArea", nullptr, {}) : nullptr;
            ASSERT_TRUE(query && query->isEnabled()) << "the cut's query cannot be clicked";
            driver().click(settledOnScreen(query));
            ASSERT_EVENTUALLY(secondaryType() == DialogTypes::DialogEditProcessQuery && secondaryArea()->isVisible(), 10000);
            settledOnScreen(secondaryArea());
            ASSERT_NO_FATAL_FAILURE(AdvancedPageTest::choose(secondaryArea(), "queryRow", QStringLiteral("Everything Else")));
        }
        if (secondaryType() != DialogTypes::DialogNone) {
            QQuickItem *save = nullptr;
            ASSERT_EVENTUALLY((save = driver().areaButton(true, QStringLiteral("saveButton"))) != nullptr
                                  && save->isEnabled(),
                              5000);
            driver().click(save);
        }
        ASSERT_EVENTUALLY(secondaryType() == DialogTypes::DialogNone, 10000);
        ASSERT_EVENTUALLY(processes->count() == (newProcess ? 3 : 2), 5000);

        ASSERT_NO_FATAL_FAILURE(cancelAnsweringSave());
        const QString stored = storedValue(setProcessesSql(setId));
        const auto storedProcesses = QmlStructureProcess::parseProcessXmlDataSharedPtrs(stored, nullptr, nullptr, false);
        if (newProcess) {
            std::set<std::string> names;
            for (const auto &p : storedProcesses)
                names.insert(p->processName().toStdString());
            EXPECT_EQ(names, (std::set<std::string>{"E", "V", "Frame cut"})) << stored.toStdString();
            continue;
        }
        ASSERT_EQ(storedProcesses.size(), 2u) << stored.toStdString();
        EXPECT_FALSE(stored.contains(colourQuery(Qt::blue))) << stored.toStdString();

        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Takes the requeried set"), engravedAndCutDrawing(),
                                       blackEngravedRedCut(QStringLiteral("rasterSpeed=\"20\" rasterPower=\"20\" rasterFreq=\"20\""),
                                                           QStringLiteral("vectorSpeed=\"10\" vectorPower=\"10\" vectorFreq=\"10\""))));
        ASSERT_NO_FATAL_FAILURE(importSettings(m, setName));
        expectPrintedAsShown(m, {50, 40, 50}, {30, 70, 50});
    }
}

namespace {

// Two engravings: "E" for the black parts at power 40, "V" for the red ones
// at power 75.
QString twoEngravings()
{
    QString xml = blackEngravedRedCut(QStringLiteral("rasterSpeed=\"50\" rasterPower=\"40\" rasterFreq=\"50\""),
                                      QStringLiteral("rasterSpeed=\"50\" rasterPower=\"75\" rasterFreq=\"50\""));
    xml.replace(QStringLiteral("processName=\"V\" processType=\"2\""), QStringLiteral("processName=\"V\" processType=\"1\""));
    return xml;
}

// The first process's row on the Processes page dragged below the second,
// as the operator drags it: the two trade places.
void dragFirstProcessBelowSecond(EditAndPrint &m)
{
    ASSERT_TRUE(chooseProcess(m, 0));
    QQuickItem *list = named("processList", named("processesPage", m.dialog));
    QQuickItem *first = named("processListRow0", list);
    QQuickItem *second = named("processListRow1", list);
    ASSERT_TRUE(first && second);
    ASSERT_EVENTUALLY(second->isVisible() && second->height() > 0 && second->y() >= first->y() + first->height(), 5000);
    QTest::qWait(300);
    // Picked up low at its left edge, away from its buttons, and let go past
    // the second row's middle.
    const QPoint start = first->mapToScene(QPointF(6, first->height() - 6)).toPoint();
    const QPoint end = second->mapToScene(QPointF(6, second->height() + 4)).toPoint();
    QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 20; ++step)
        QTest::mouseMove(view(), start + (end - start) * step / 20);
    QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, end);
    auto *processes = qobject_cast<QmlProcessModel *>(m.dialog->property("processModel").value<QObject *>());
    ASSERT_TRUE(processes);
    ASSERT_EVENTUALLY(processes->dataAtIndex(0, QStringLiteral("processName")).toString() == QLatin1String("V"), 5000)
        << "the drag moved nothing";
}

// The powers the machine engraves with, in the order it engraves them.
std::vector<double> engravingOrder(const QByteArray &file)
{
    std::vector<double> powers;
    for (const PrintFileDecoder::RasterRow &row : PrintFileDecoder::decode(file).rows)
        if (powers.empty() || powers.back() != row.pen.power)
            powers.push_back(row.pen.power);
    return powers;
}

} // namespace

// The processes of a job, or of a set of job settings, put in another order
// by dragging a row on the Processes page, and the dialog left by Cancel:
// it asks about the unsaved change (it asked nothing and dropped the new
// order), and answered Save the processes are stored in the new order; the
// job opened again, or a job that imports the set, engraves the red parts
// first.
TEST_F(LibraryThenPrint, ProcessesReorderedByDraggingAreAnUnsavedChange)
{
    for (const bool isSet : {false, true}) {
        SCOPED_TRACE(isSet ? "a set of job settings" : "a job");
        const QString name = isSet ? QStringLiteral("Set reordered") : QStringLiteral("Job reordered");
        EditAndPrint m;
        int setId = -1;
        if (isSet) {
            const auto [folder, group] = settingsFolder();
            setId = addRow(DBMain::inst().settingsTable(), {{"Name", name},
                                                            {"FolderID", folder},
                                                            {"SubFolderID", group},
                                                            {"GlobalSettings", QString()},
                                                            {"ProcessSettings", twoEngravings()}});
            ASSERT_NO_FATAL_FAILURE(openSetFromTheTab(m, folder, group, setId));
        } else {
            ASSERT_NO_FATAL_FAILURE(m.open(name, engravedAndCutDrawing(), twoEngravings()));
            previewPage(m);
            ASSERT_EQ(engravingOrder(m.quickPrint()), std::vector<double>({40, 75}));
        }
        ASSERT_NO_FATAL_FAILURE(dragFirstProcessBelowSecond(m));

        ASSERT_NO_FATAL_FAILURE(cancelAnsweringSave());
        const QString storedSql = isSet ? setProcessesSql(setId) : jobProcessesSql(name);
        const auto storedOrder = [&] {
            QStringList names;
            for (const auto &p : storedProcesses(storedSql))
                names << p->processName();
            return names.join(QLatin1Char(',')).toStdString();
        };
        ASSERT_EVENTUALLY(storedOrder() == "V,E", 10000) << storedOrder();

        if (isSet) {
            ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Takes the reordered set"), engravedAndCutDrawing(),
                                           blackEngravedRedCut()));
            ASSERT_NO_FATAL_FAILURE(importSettings(m, name));
        } else {
            ASSERT_NO_FATAL_FAILURE(m.openAgain());
        }
        previewPage(m);
        EXPECT_EQ(engravingOrder(m.quickPrint()), std::vector<double>({75, 40}));
    }
}

// A set of job settings, its engraving for the black parts and its cut for
// the red ones, with its engraving deleted from its row in the set's edit
// dialog and the dialog left by Cancel: it asks about the unsaved change
// (it asked nothing and kept the engraving), and answered Save the set is
// stored with the cut alone; a job of a black and a red part that imports
// it cuts the red part with the set's cut, and nothing is engraved with the
// deleted engraving's values.
TEST_F(LibraryThenPrint, AProcessDeletedFromASetIsAnUnsavedChange)
{
    const auto [folder, group] = settingsFolder();
    const int setId = addRow(DBMain::inst().settingsTable(), {{"Name", "Set less its engraving at Cancel"},
                                                              {"FolderID", folder},
                                                              {"SubFolderID", group},
                                                              {"GlobalSettings", QString()},
                                                              {"ProcessSettings", blackEngravedRedCut()}});
    EditAndPrint set;
    ASSERT_NO_FATAL_FAILURE(openSetFromTheTab(set, folder, group, setId));
    auto *processes = qobject_cast<QmlProcessModel *>(set.dialog->property("processModel").value<QObject *>());
    ASSERT_TRUE(processes);
    QQuickItem *row = chooseProcess(set, 0);
    ASSERT_TRUE(row);
    QQuickItem *remove = visibleWith(row, "smallDeleteButton", nullptr, {});
    ASSERT_TRUE(remove) << "the set's process offers no delete";
    driver().click(remove);
    ASSERT_EVENTUALLY(processes->count() == 1, 5000);

    ASSERT_NO_FATAL_FAILURE(cancelAnsweringSave());
    const QString stored = storedValue(setProcessesSql(setId));
    const auto storedProcesses = QmlStructureProcess::parseProcessXmlDataSharedPtrs(stored, nullptr, nullptr, false);
    ASSERT_EQ(storedProcesses.size(), 1u) << stored.toStdString();
    EXPECT_EQ(storedProcesses.front()->processName().toStdString(), "V");

    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Takes the set less its engraving"), engravedAndCutDrawing(),
                                   blackEngravedRedCut()));
    ASSERT_NO_FATAL_FAILURE(importSettings(m, QStringLiteral("Set less its engraving at Cancel")));
    previewPage(m);
    const Received got = received(m.quickPrint());
    EXPECT_EQ(text(got.cut), text(PassValues{30, 70, 50})) << "the machine cuts with";
    EXPECT_EQ(got.engraved.count(PassValues{50, 40, 50}), 0u) << "the machine engraves with the deleted engraving";
}

// A process of a job renamed on its row, on the Processes page or on the
// preview's open card, and the dialog left by Cancel: it asks about the
// unsaved change (it asked nothing and dropped the new name), and answered
// Save the process is stored under the new name.
TEST_F(LibraryThenPrint, AProcessRenamedOnItsRowIsAnUnsavedChange)
{
    for (const bool onPreview : {false, true}) {
        SCOPED_TRACE(onPreview ? "on the preview's card" : "on the Processes page");
        const QString job = onPreview ? QStringLiteral("Renamed on the preview") : QStringLiteral("Renamed on the page");
        const QString newName = onPreview ? QStringLiteral("Outline") : QStringLiteral("Logo");
        const int index = onPreview ? 1 : 0;
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(job, engravedAndCutDrawing(), blackEngravedRedCut()));
        QQuickItem *row = nullptr;
        if (onPreview) {
            previewPage(m);
            ASSERT_EVENTUALLY((row = visibleWith(m.dialog, "processItem", "listIndex", index)) != nullptr, 5000);
            driver().clickAt(settledOnScreen(row), QPointF(30, 12));
            ASSERT_EVENTUALLY(row->property("isCurrentItem").toBool(), 5000) << "the card does not open";
        } else {
            ASSERT_TRUE(row = chooseProcess(m, index));
        }
        ASSERT_NO_FATAL_FAILURE(typeInto(row, "processNameInput", newName));
        auto *processes = qobject_cast<QmlProcessModel *>(m.dialog->property("processModel").value<QObject *>());
        ASSERT_TRUE(processes);
        ASSERT_EVENTUALLY(processes->dataAtIndex(index, QStringLiteral("processName")).toString() == newName, 5000);

        ASSERT_NO_FATAL_FAILURE(cancelAnsweringSave());
        const QString storedSql = jobProcessesSql(job);
        const auto storedName = [&] {
            const auto stored = storedProcesses(storedSql);
            return int(stored.size()) > index ? stored[size_t(index)]->processName().toStdString() : std::string();
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return storedName() == newName.toStdString(); }, 10000))
            << "stored as " << storedName();
    }
}
