// A material taken into a job's process while its stored row changes under
// the job manager (the dashboard applies a machine's default library, or
// another program edits or removes materials), then the job printed with
// Quick Print through the dashboard to a listener of the test on 127.0.0.1:
// the speed, power and frequency the machine got for each pass are decoded
// and held against what was stored when the operator imported.
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobmaterialmodel.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/librarytestsupport.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <map>
#include <string>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace LibraryTest;

void sqlite(const QString &statement)
{
    QSqlQuery query(DBMain::inst().database());
    EXPECT_TRUE(query.exec(statement)) << statement.toStdString() << ": " << query.lastError().text().toStdString();
}

std::string processName(EditAndPrint &m, int index)
{
    QObject *model = m.dialog->property("processModel").value<QObject *>();
    QVariant v;
    if (model)
        QMetaObject::invokeMethod(model, "dataAtIndex", Q_RETURN_ARG(QVariant, v), Q_ARG(int, index),
                                  Q_ARG(QString, QStringLiteral("processName")));
    return v.toString().toStdString();
}

// The import dialog lists the material of that name.
void waitUntilOffered(const QString &name)
{
    ASSERT_EVENTUALLY(visibleWith(secondaryArea(), "importRow", "name", name) != nullptr, 10000)
        << "the library does not offer " << name.toStdString();
}

// The open import dialog no longer offers the entry of that name, and has
// nothing chosen to import.
void expectGoneAndNothingChosen(QmlJobMaterialModel *library, const QString &name)
{
    ASSERT_EVENTUALLY(visibleWith(secondaryArea(), "importRow", "name", name) == nullptr, 10000)
        << name.toStdString() << " removed is still offered";
    EXPECT_LT(library->currentIndex(), 0) << "row " << library->currentIndex() << " is chosen";
    EXPECT_LE(library->currentItemId(), 0) << name.toStdString() << " removed is still chosen";
    QQuickItem *importButton = named("saveButton", secondaryArea());
    ASSERT_TRUE(importButton && importButton->isVisible());
    EXPECT_FALSE(importButton->isEnabled()) << "Import is offered with nothing chosen";
}

class MaterialChangedThenPrint : public EditThenPrint
{
protected:
    void TearDown() override
    {
        driver().closeAll();
    }
};

} // namespace

// The import dialog open on the engraving's process, the other program
// raises a material's power and renames it, and removes another material:
// the one imported gives the job the stored values under its stored name,
// and the removed one gives it nothing from the dialog's old copy: the
// operator is told and the process keeps what it had; the machine gets
// just that.
TEST_F(MaterialChangedThenPrint, AMaterialChangedOrRemovedWhileTheImportIsOpenIsTakenAsStoredOrRefused)
{
    const int ash = addMaterial(QStringLiteral("Ash 3 mm"),
                                QStringLiteral("<process processType=\"1\" rasterSpeed=\"33\" rasterPower=\"47\" rasterFreq=\"25\"/>"));
    const int elm = addMaterial(QStringLiteral("Elm 2 mm"),
                                QStringLiteral("<process processType=\"1\" rasterSpeed=\"21\" rasterPower=\"52\" rasterFreq=\"45\"/>"));
    const PassValues cut{30, 70, 50}, stored{33, 71, 25};
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Ash job"), engravedAndCutDrawing(), blackEngravedRedCut()));

    ASSERT_NO_FATAL_FAILURE(openMaterialImport(m, 0));
    ASSERT_NO_FATAL_FAILURE(waitUntilOffered(QStringLiteral("Ash 3 mm")));
    sqlite(QStringLiteral("UPDATE Settings SET Name='Ash 3 mm oiled', ProcessSettings='<list><process processType=\"1\" "
                          "rasterSpeed=\"33\" rasterPower=\"71\" rasterFreq=\"25\"/></list>' WHERE ID=%1")
               .arg(ash));
    ASSERT_NO_FATAL_FAILURE(pickAndImport(ListManager::inst()->libraryModel(), QStringLiteral("Ash 3 mm")));
    EXPECT_EQ(processName(m, 0), "Ash 3 mm oiled");
    {
        SCOPED_TRACE("a material changed while the import was open");
        expectPrintedAsShown(m, stored, cut);
    }

    ASSERT_NO_FATAL_FAILURE(openMaterialImport(m, 0));
    ASSERT_NO_FATAL_FAILURE(waitUntilOffered(QStringLiteral("Elm 2 mm")));
    sqlite(QStringLiteral("DELETE FROM Settings WHERE ID=%1").arg(elm));
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(pickAndImport(ListManager::inst()->libraryModel(), QStringLiteral("Elm 2 mm")));
    EXPECT_EQ(log.count("Message answered automatically:"), 1) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(log.contains("The material could not be imported")) << log.lines().join('\n').toStdString();
    EXPECT_EQ(processName(m, 0), "Ash 3 mm oiled");
    {
        SCOPED_TRACE("a material removed while the import was open");
        expectPrintedAsShown(m, stored, cut);
    }
}

// The import dialog open on the engraving's process with a material
// chosen; the dashboard adds a material, raises the chosen one's power and
// renames it, removes another, and tells the job manager. The dialog lists
// the materials as they now are, on the operator's choice, and Import gives
// the job the chosen one as stored. The chosen one removed at a further
// notice leaves nothing chosen to import from.
TEST_F(MaterialChangedThenPrint, TheImportDialogListsTheMaterialsAsTheDashboardChangedThem)
{
    const int birch = addMaterial(QStringLiteral("Birch 4 mm"),
                                  QStringLiteral("<process processType=\"1\" rasterSpeed=\"36\" rasterPower=\"44\" rasterFreq=\"30\"/>"));
    const int pine = addMaterial(QStringLiteral("Pine 6 mm"),
                                 QStringLiteral("<process processType=\"1\" rasterSpeed=\"24\" rasterPower=\"58\" rasterFreq=\"40\"/>"));
    QmlMaterialModel *library = ListManager::inst()->libraryModel();
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Birch job"), engravedAndCutDrawing(), blackEngravedRedCut()));
    ASSERT_NO_FATAL_FAILURE(openMaterialImport(m, 0));
    ASSERT_NO_FATAL_FAILURE(pick(library, QStringLiteral("Birch 4 mm")));
    ASSERT_NO_FATAL_FAILURE(waitUntilOffered(QStringLiteral("Pine 6 mm")));

    const int cedar = addMaterial(QStringLiteral("Cedar 3 mm"),
                                  QStringLiteral("<process processType=\"1\" rasterSpeed=\"28\" rasterPower=\"50\"/>"));
    sqlite(QStringLiteral("UPDATE Settings SET Name='Birch 4 mm waxed', ProcessSettings='<list><process processType=\"1\" "
                          "rasterSpeed=\"36\" rasterPower=\"63\" rasterFreq=\"30\"/></list>' WHERE ID=%1")
               .arg(birch));
    sqlite(QStringLiteral("DELETE FROM Settings WHERE ID=%1").arg(pine));
    program().dashboard->write(QStringLiteral("21"), QVariantList{cedar});
    ASSERT_NO_FATAL_FAILURE(waitUntilOffered(QStringLiteral("Cedar 3 mm")));
    ASSERT_NO_FATAL_FAILURE(waitUntilOffered(QStringLiteral("Birch 4 mm waxed")));
    EXPECT_EQ(visibleWith(secondaryArea(), "importRow", "name", QStringLiteral("Pine 6 mm")), nullptr)
        << "a removed material is still offered";
    EXPECT_EQ(library->currentItemId(), birch) << "the operator's choice was lost";
    EXPECT_EQ(library->dataAtIndex(library->currentIndex(), "ID").toInt(), birch);
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(clickImport());
    EXPECT_EQ(log.count("Message answered automatically:"), 0) << log.lines().join('\n').toStdString();
    EXPECT_EQ(processName(m, 0), "Birch 4 mm waxed");
    {
        SCOPED_TRACE("the chosen material changed and the list read again");
        expectPrintedAsShown(m, {36, 63, 30}, {30, 70, 50});
    }

    ASSERT_NO_FATAL_FAILURE(openMaterialImport(m, 0));
    ASSERT_NO_FATAL_FAILURE(pick(library, QStringLiteral("Cedar 3 mm")));
    sqlite(QStringLiteral("DELETE FROM Settings WHERE ID=%1").arg(cedar));
    program().dashboard->write(QStringLiteral("21"), QVariantList{cedar});
    ASSERT_NO_FATAL_FAILURE(expectGoneAndNothingChosen(library, QStringLiteral("Cedar 3 mm")));
}

// An engrave material chosen in the import dialog's Engrave tab, which the
// other program meanwhile makes a cut (and tells no one): Import refuses it
// and tells the operator; the engraving stays an engraving with its values,
// and the machine engraves the parts it engraved.
TEST_F(MaterialChangedThenPrint, AMaterialMadeAnotherKindWhileTheImportIsOpenIsRefused)
{
    const int fir = addMaterial(QStringLiteral("Fir 3 mm"),
                                QStringLiteral("<process processType=\"1\" rasterSpeed=\"33\" rasterPower=\"47\" rasterFreq=\"25\"/>"));
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Fir job"), engravedAndCutDrawing(), blackEngravedRedCut()));
    ASSERT_NO_FATAL_FAILURE(openMaterialImport(m, 0));
    ASSERT_NO_FATAL_FAILURE(pick(ListManager::inst()->libraryModel(), QStringLiteral("Fir 3 mm")));
    sqlite(QStringLiteral("UPDATE Settings SET ProcessSettings='<list><process processType=\"2\" "
                          "vectorSpeed=\"11\" vectorPower=\"88\" vectorFreq=\"20\"/></list>' WHERE ID=%1")
               .arg(fir));
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(clickImport());
    EXPECT_EQ(log.count("Message answered automatically:"), 1) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(log.contains("changed it meanwhile into a material of another kind"))
        << log.lines().join('\n').toStdString();
    EXPECT_EQ(processName(m, 0), "E");
    expectPrintedAsShown(m, {50, 40, 50}, {30, 70, 50});
}

// Job settings chosen in their import dialog while the other program
// raises their engraving's power (and tells no one): Import gives the job
// the settings as stored, and the machine gets them. Job settings removed
// meanwhile give the job nothing of the dialog's old copy: the operator is
// told and the job keeps its processes.
TEST_F(MaterialChangedThenPrint, JobSettingsChangedOrRemovedWhileTheImportIsOpenAreTakenAsStoredOrRefused)
{
    const auto [folder, group] = settingsFolder();
    const auto preset = [&, folder = folder, group = group](const QString &name, const QString &engrave, const QString &cut) {
        return addRow(DBMain::inst().settingsTable(), {{"Name", name},
                                                       {"FolderID", folder},
                                                       {"SubFolderID", group},
                                                       {"ProcessSettings", blackEngravedRedCut(engrave, cut)}});
    };
    const int walnut = preset(QStringLiteral("Walnut set"), QStringLiteral("rasterSpeed=\"41\" rasterPower=\"52\" rasterFreq=\"45\""),
                              QStringLiteral("vectorSpeed=\"20\" vectorPower=\"65\" vectorFreq=\"40\""));
    const int doomed = preset(QStringLiteral("Doomed set"), QStringLiteral("rasterSpeed=\"12\" rasterPower=\"90\" rasterFreq=\"20\""),
                              QStringLiteral("vectorSpeed=\"8\" vectorPower=\"95\" vectorFreq=\"20\""));
    QmlJobSettingsModel *library = ListManager::inst()->jobSettingsLibraryModel();
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Walnut job"), engravedAndCutDrawing(), blackEngravedRedCut()));

    ASSERT_NO_FATAL_FAILURE(openSettingsImport(m, QStringLiteral("Walnut set")));
    ASSERT_NO_FATAL_FAILURE(pick(library, QStringLiteral("Walnut set")));
    sqlite(QStringLiteral("UPDATE Settings SET ProcessSettings='%1' WHERE ID=%2")
               .arg(blackEngravedRedCut(QStringLiteral("rasterSpeed=\"41\" rasterPower=\"61\" rasterFreq=\"45\""),
                                        QStringLiteral("vectorSpeed=\"20\" vectorPower=\"65\" vectorFreq=\"40\""))
                        .replace('\'', QStringLiteral("''")))
               .arg(walnut));
    ASSERT_NO_FATAL_FAILURE(clickImport());
    const PassValues stored{41, 61, 45}, cut{20, 65, 40};
    {
        SCOPED_TRACE("job settings changed while the import was open");
        expectPrintedAsShown(m, stored, cut);
    }

    ASSERT_NO_FATAL_FAILURE(openSettingsImport(m, QStringLiteral("Doomed set")));
    ASSERT_NO_FATAL_FAILURE(pick(library, QStringLiteral("Doomed set")));
    sqlite(QStringLiteral("DELETE FROM Settings WHERE ID=%1").arg(doomed));
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(clickImport());
    EXPECT_EQ(log.count("Message answered automatically:"), 1) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(log.contains("The job settings could not be imported")) << log.lines().join('\n').toStdString();
    {
        SCOPED_TRACE("job settings removed while the import was open");
        expectPrintedAsShown(m, stored, cut);
    }
}

// Two sets of job settings in the import dialog's folder, the second one
// chosen; the dashboard removes it and tells the job manager. The dialog
// lists the first alone, nothing chosen, Import not offered.
TEST_F(MaterialChangedThenPrint, JobSettingsChosenAndRemovedAtTheDashboardsNoticeLeaveNothingToImport)
{
    const auto [folder, group] = settingsFolder();
    const auto preset = [&, folder = folder, group = group](const QString &name) {
        return addRow(DBMain::inst().settingsTable(), {{"Name", name},
                                                       {"FolderID", folder},
                                                       {"SubFolderID", group},
                                                       {"ProcessSettings", blackEngravedRedCut()}});
    };
    preset(QStringLiteral("Alder set"));
    const int gone = preset(QStringLiteral("Aspen set"));
    QmlJobSettingsModel *library = ListManager::inst()->jobSettingsLibraryModel();
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Alder job"), engravedAndCutDrawing(), blackEngravedRedCut()));
    ASSERT_NO_FATAL_FAILURE(openSettingsImport(m, QStringLiteral("Aspen set")));
    ASSERT_NO_FATAL_FAILURE(waitUntilOffered(QStringLiteral("Alder set")));
    ASSERT_NO_FATAL_FAILURE(pick(library, QStringLiteral("Aspen set")));

    sqlite(QStringLiteral("DELETE FROM Settings WHERE ID=%1").arg(gone));
    program().dashboard->write(QStringLiteral("3"), QVariantList{gone});
    ASSERT_NO_FATAL_FAILURE(expectGoneAndNothingChosen(library, QStringLiteral("Aspen set")));
    EXPECT_TRUE(visibleWith(secondaryArea(), "importRow", "name", QStringLiteral("Alder set")));
}

// "Export to Material" and "Export Job Settings" open while the other
// program renames a material and a set of job settings in the folders the
// exports go to, changes their values and adds one of each, telling the job
// manager: each export adds its own row and leaves the other program's rows
// as it wrote them.
TEST_F(MaterialChangedThenPrint, AnExportWhileTheOtherProgramEditsTheLibraryLeavesItsRowsAsItWroteThem)
{
    const int oak = addMaterial(QStringLiteral("Oak 5 mm"),
                                QStringLiteral("<process processType=\"1\" rasterSpeed=\"40\" rasterPower=\"45\"/>"));
    const auto [folder, group] = settingsFolder();
    const int teak = addRow(DBMain::inst().settingsTable(), {{"Name", "Teak set"},
                                                             {"FolderID", folder},
                                                             {"SubFolderID", group},
                                                             {"ProcessSettings", blackEngravedRedCut()}});
    const QString asStored = QStringLiteral("SELECT Name || '|' || ProcessSettings || '|' || FolderID || '|' || "
                                            "ifnull(SubFolderID, '') FROM Settings WHERE ID=%1");
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Exported job"), engravedAndCutDrawing(), blackEngravedRedCut()));

    QString oakWritten;
    ASSERT_NO_FATAL_FAILURE(exportMaterial(m, 0, QStringLiteral("Exported engraving"), [&] {
        sqlite(QStringLiteral("UPDATE Settings SET Name='Oak 5 mm oiled', ProcessSettings='<list><process "
                              "processType=\"1\" rasterSpeed=\"40\" rasterPower=\"66\"/></list>' WHERE ID=%1")
                   .arg(oak));
        const int added = addMaterial(QStringLiteral("Larch 2 mm"), QStringLiteral("<process processType=\"1\"/>"));
        program().dashboard->write(QStringLiteral("21"), QVariantList{added});
        oakWritten = storedValue(asStored.arg(oak));
    }));
    EXPECT_EQ(storedValue(asStored.arg(oak)), oakWritten) << "the export wrote over the other program's material";

    QString teakWritten;
    ASSERT_NO_FATAL_FAILURE(exportSettings(m, QStringLiteral("Exported set"), [&, folder = folder, group = group] {
        sqlite(QStringLiteral("UPDATE Settings SET Name='Teak set, darker', ProcessSettings='%1' WHERE ID=%2")
                   .arg(blackEngravedRedCut(QStringLiteral("rasterSpeed=\"35\" rasterPower=\"77\""))
                            .replace('\'', QStringLiteral("''")))
                   .arg(teak));
        const int added = addRow(DBMain::inst().settingsTable(), {{"Name", "Iroko set"},
                                                                  {"FolderID", folder},
                                                                  {"SubFolderID", group},
                                                                  {"ProcessSettings", blackEngravedRedCut()}});
        program().dashboard->write(QStringLiteral("3"), QVariantList{added});
        teakWritten = storedValue(asStored.arg(teak));
    }));
    EXPECT_EQ(storedValue(asStored.arg(teak)), teakWritten) << "the export wrote over the other program's settings";
}

// "Export to Material" and "Export Job Settings" open while the other
// program removes the folder (or only the subfolder) the dialog offers: the
// export stores no row that no folder shows, and the operator is told that
// nothing was exported. The folder is put back afterwards as it was.
TEST_F(MaterialChangedThenPrint, AnExportIntoAFolderRemovedWhileTheDialogIsOpenIsToldAndStoresNothing)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Export into a gone folder"), engravedAndCutDrawing(),
                                   blackEngravedRedCut()));
    materialFolder();
    settingsFolder();
    struct Case {
        const char *name;
        bool material;
        const char *table, *idProperty;
    };
    for (const Case &c : {Case{"Material into a gone folder", true, "MaterialFolders", "valueFolderId"},
                          Case{"Set into a gone folder", false, "MaterialFolders", "valueFolderId"},
                          Case{"Set into a gone subfolder", false, "MaterialSubfolders", "valueSubfolderId"}}) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        QQuickItem *button = nullptr;
        if (c.material) {
            QQuickItem *row = chooseProcess(m, 0);
            ASSERT_TRUE(row);
            button = visibleWith(row, "exportButton", nullptr, {});
        } else {
            previewPage(m);
            button = visibleWith(m.dialog, "exportSettingsButton", nullptr, {});
        }
        ASSERT_TRUE(button) << "no export offered";
        driver().click(button);
        const int type = c.material ? DialogTypes::DialogExportMaterialFromProcess : DialogTypes::DialogExportJobSettings;
        ASSERT_EVENTUALLY(secondaryType() == type && secondaryArea()->isVisible(), 10000);
        QObject *dialog = frame()->property("secondaryItem").value<QObject *>();
        ASSERT_TRUE(dialog);
        // The library's folder (and subfolder) chosen in the dialog's lists
        // (the uncategorized ones are no rows of the library).
        const auto choose = [&](const char *rowName, int wanted, const char *value) {
            QQuickItem *row = named(rowName, secondaryArea());
            ASSERT_TRUE(row);
            QObject *list = row->property("model").value<QObject *>();
            ASSERT_TRUE(list);
            int at = -1;
            for (int i = 0; at < 0 && i < list->property("count").toInt(); ++i) {
                QVariant id;
                QMetaObject::invokeMethod(list, "dataAtIndex", Q_RETURN_ARG(QVariant, id), Q_ARG(int, i),
                                          Q_ARG(QString, QStringLiteral("ID")));
                if (id.toInt() == wanted)
                    at = i;
            }
            ASSERT_GE(at, 0) << "the dialog does not offer " << rowName << " " << wanted;
            QMetaObject::invokeMethod(row, "setIndex", Q_ARG(QVariant, at));
            QMetaObject::invokeMethod(row, "itemSelected", Q_ARG(int, at));
            ASSERT_EVENTUALLY(dialog->property(value).toInt() == wanted, 5000);
        };
        if (c.material) {
            ASSERT_NO_FATAL_FAILURE(choose("folderRow", materialFolder(), "valueFolderId"));
        } else {
            ASSERT_NO_FATAL_FAILURE(choose("folderRow", settingsFolder().first, "valueFolderId"));
            ASSERT_NO_FATAL_FAILURE(choose("subfolderRow", settingsFolder().second, "valueSubfolderId"));
        }
        const int id = dialog->property(c.idProperty).toInt();
        ASSERT_GT(id, 0) << "the dialog offers no folder";
        const QString table = QString::fromLatin1(c.table);
        sqlite(QStringLiteral("DROP TABLE IF EXISTS temp.keptFolder"));
        sqlite(QStringLiteral("CREATE TEMP TABLE keptFolder AS SELECT * FROM %1 WHERE ID=%2").arg(table).arg(id));
        sqlite(QStringLiteral("DELETE FROM %1 WHERE ID=%2").arg(table).arg(id));

        LogCapture log;
        QQuickItem *nameRow = nullptr;
        ASSERT_EVENTUALLY((nameRow = named("nameRow", secondaryArea())) && nameRow->isVisible(), 10000);
        settledOnScreen(nameRow);
        ASSERT_NO_FATAL_FAILURE(typeInto(secondaryArea(), "nameRow", name));
        if (!QTest::qWaitFor([] { return secondaryType() == DialogTypes::DialogNone; }, 1000)) {
            QQuickItem *save = driver().areaButton(true, QStringLiteral("saveButton"));
            if (save && save->isEnabled())
                driver().click(save);
        }
        const bool told = QTest::qWaitFor(
            [&] { return log.contains(QStringLiteral("Another program may have removed the item meanwhile.")); },
            10000);
        const QString stored = storedValue(QStringLiteral("SELECT count(*) FROM Settings WHERE Name='%1'").arg(name));
        if (secondaryType() != DialogTypes::DialogNone) {
            QString how;
            driver().close(true, &how);
        }
        sqlite(QStringLiteral("INSERT INTO %1 SELECT * FROM temp.keptFolder").arg(table));
        sqlite(QStringLiteral("DROP TABLE temp.keptFolder"));
        EXPECT_TRUE(told) << "not told: " << log.lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(stored, "0") << "a row was stored into a folder that is gone";
        ASSERT_EVENTUALLY(secondaryType() == DialogTypes::DialogNone, 10000);
    }
}

namespace {

// Every setting of a job's process, as its process list holds it, less
// what a process keeps for itself (its name, thumbnails and run time).
std::map<std::string, std::string> settingsOfProcess(EditAndPrint &m, int index)
{
    std::map<std::string, std::string> out;
    const auto *model = qobject_cast<QmlJobMaterialModel *>(m.dialog->property("model").value<QObject *>());
    EXPECT_TRUE(model) << "the dialog has no job model";
    const QList<QMap<QString, QString>> all = model ? model->processSettingsFromModel() : QList<QMap<QString, QString>>();
    if (index >= all.size())
        return out;
    for (auto it = all[index].constBegin(); it != all[index].constEnd(); ++it)
        if (it.key() != QLatin1String("processName") && it.key() != QLatin1String("thumbnails")
            && it.key() != QLatin1String("timeEstimation"))
            out[it.key().toStdString()] = it.value().toStdString();
    return out;
}

std::string differences(const std::map<std::string, std::string> &want, const std::map<std::string, std::string> &got)
{
    std::string out;
    for (const auto &[key, value] : want) {
        const auto it = got.find(key);
        const std::string other = it == got.end() ? "(none)" : it->second;
        if (other != value)
            out += key + ": " + value + " became " + other + "\n";
    }
    return out;
}

} // namespace

// A cut of three passes with its own air assist, vector order, focus
// offset and thickness exported with "Export to Material", the material
// then edited in the Material Settings tab (its power raised, saved), and
// imported into another job's cut: that cut holds every setting of the
// first (the power as raised), and the machine cuts with it.
TEST_F(MaterialChangedThenPrint, AProcessExportedEditedInTheTabAndImportedKeepsEverySetting)
{
    QString source = blackEngravedRedCut(QStringLiteral("rasterSpeed=\"45\" rasterPower=\"66\" rasterFreq=\"35\""),
                                         QStringLiteral("vectorSpeed=\"15\" vectorPower=\"41\" vectorFreq=\"40\" "
                                                        "airAssist=\"0\" vectorSort=\"2\" offsetFocus=\"1.5\" "
                                                        "materialThickness=\"3\" optimizeVectorPasses=\"0\""));
    source.replace(QStringLiteral("processType=\"2\" passes=\"1\""), QStringLiteral("processType=\"2\" passes=\"3\""));
    std::map<std::string, std::string> exported;
    {
        EditAndPrint first;
        ASSERT_NO_FATAL_FAILURE(first.open(QStringLiteral("Three pass cut"), engravedAndCutDrawing(), source));
        ASSERT_TRUE(chooseProcess(first, 1));
        exported = settingsOfProcess(first, 1);
        ASSERT_EQ(exported["passes"], "3");
        ASSERT_NO_FATAL_FAILURE(exportMaterial(first, 1, QStringLiteral("Three pass felt")));
    }

    double raised = 0;
    ASSERT_NO_FATAL_FAILURE(
        raisePowerInTheTab(QStringLiteral("Three pass felt"), ProcessTypes::Type::ProcessVector, 41, 60, raised));
    exported["vectorPower"] = QString::number(raised).toStdString();

    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Felt taken"), engravedAndCutDrawing(), blackEngravedRedCut()));
    ASSERT_NO_FATAL_FAILURE(importMaterial(m, 1, QStringLiteral("Three pass felt")));
    EXPECT_EQ(differences(exported, settingsOfProcess(m, 1)), "") << "the imported cut";
    expectPrintedAsShown(m, {50, 40, 50}, {15, raised, 40});
}
