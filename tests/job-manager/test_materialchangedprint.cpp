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
