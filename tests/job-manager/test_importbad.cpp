// Library entries whose stored settings are damaged or hostile, imported
// into a job as the operator imports them in the real window: a material
// into one process ("Import Material Settings") and a set of job settings
// into the whole job ("Import Job Settings"). What cannot be read whole is
// refused and the operator told; the job keeps what it had, which is what
// the machine (a listener of the test on 127.0.0.1) gets.
#include "common/qmlmodels/listmanager.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/librarytestsupport.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <string>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace LibraryTest;

// The library entries a test stored, removed after it: the import lists
// stay short enough to show each row where it can be clicked.
void removeEntriesNamed(const QString &prefix)
{
    QSqlQuery query(DBMain::inst().database());
    query.prepare(QStringLiteral("DELETE FROM Settings WHERE substr(Name, 1, length(?)) = ?"));
    query.addBindValue(prefix);
    query.addBindValue(prefix);
    EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
    ListManager::inst()->refreshMaterials();
    ListManager::inst()->refreshJobSettingsLibrary();
}

// One stored library entry: its name and its process list as stored.
struct Damaged {
    const char *name;
    const char *processes;
    // Whether the import dialog of an engraving lists it as a material (an
    // entry of no readable kind is not offered at all).
    bool listedAsMaterial = true;
};

std::string rowName(const ::testing::TestParamInfo<Damaged> &info)
{
    return info.param.name;
}

const Damaged kDamaged[] = {
    {"NotXml", "this is no process list", false},
    {"TruncatedInAnAttribute", "<list><process processType=\"1\" rasterSpeed=\"27\" rasterPower=\"6"},
    {"TruncatedInAQuery", "<list><process processType=\"1\" rasterSpeed=\"27\" rasterPower=\"63\"><query><container>"},
    {"WrongRoot", "<materials><material processType=\"1\" rasterPower=\"63\"/></materials>"},
    {"EmptyList", "<list/>", false},
    // A whole first process, the second cut off: taken, half of the entry
    // would be the job's.
    {"SecondProcessTruncated",
     "<list><process processName=\"Half\" processType=\"1\" rasterSpeed=\"27\" rasterPower=\"63\" rasterFreq=\"35\">"
     "<query><container><all/></container></query></process><process processType=\"2\" vectorPower=\"9"},
    {"TwoRoots",
     "<list><process processName=\"Half\" processType=\"1\" rasterSpeed=\"27\" rasterPower=\"63\" rasterFreq=\"35\">"
     "<query><container><all/></container></query></process></list><list>"},
};

class DamagedEntry : public EditThenPrint, public ::testing::WithParamInterface<Damaged>
{
protected:
    void TearDown() override
    {
        driver().closeAll();
        removeEntriesNamed(QStringLiteral("Damaged "));
        removeEntriesNamed(QStringLiteral("Sound birch"));
    }

    // The entry stored as given, under a name of the row's own.
    static QString storeMaterial(const QString &name)
    {
        addRow(DBMain::inst().settingsTable(), {{"Name", name},
                                                {"FolderID", materialFolder()},
                                                {"MachineID", benchMachineId()},
                                                {"ProcessSettings", QString::fromUtf8(GetParam().processes)}});
        ListManager::inst()->refreshMaterials();
        return name;
    }

    static QString storeSet(const QString &name)
    {
        const auto [folder, group] = settingsFolder();
        addRow(DBMain::inst().settingsTable(), {{"Name", name},
                                                {"FolderID", folder},
                                                {"SubFolderID", group},
                                                {"GlobalSettings", Table::stringMapToXmlString({{"copies", "3"}})},
                                                {"ProcessSettings", QString::fromUtf8(GetParam().processes)}});
        ListManager::inst()->refreshJobSettingsLibrary();
        return name;
    }

    // The job as opened: told `refusal`, it still holds its own processes,
    // and the machine gets them.
    static void expectRefused(EditAndPrint &m, const LogCapture &log, const QString &refusal)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return log.contains(refusal); }, 10000))
            << "the operator is not told: " << log.lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(processesShown(m), "E 40, V 70") << "the job took part of a damaged entry";
        expectPrintedAsOpened(m);
    }
};

TEST_P(DamagedEntry, AMaterialIsRefusedAndTheOperatorTold)
{
    const QString name = storeMaterial(QStringLiteral("Damaged material ") + GetParam().name);
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Into damaged material"), engravedAndCutDrawing(), blackEngravedRedCut()));
    ASSERT_EQ(processesShown(m), "E 40, V 70");
    LogCapture log;
    if (GetParam().listedAsMaterial) {
        ASSERT_NO_FATAL_FAILURE(importMaterial(m, 0, name));
        expectRefused(m, log, QStringLiteral("The material could not be imported: its stored settings are damaged or empty."));
        return;
    }
    // Not offered beside a sound material of its folder: nothing to take.
    addMaterial(QStringLiteral("Sound birch"),
                QStringLiteral("<process processType=\"1\" rasterSpeed=\"27\" rasterPower=\"63\" rasterFreq=\"35\"/>"));
    ASSERT_NO_FATAL_FAILURE(openMaterialImport(m, 0));
    ASSERT_EVENTUALLY(visibleWith(secondaryArea(), "importRow", "name", QStringLiteral("Sound birch")) != nullptr, 10000);
    EXPECT_EQ(visibleWith(secondaryArea(), "importRow", "name", name), nullptr) << "a material of no kind is offered";
    QString how;
    driver().close(true, &how);
    ASSERT_EVENTUALLY(secondaryType() == DialogTypes::DialogNone, 10000);
    EXPECT_EQ(processesShown(m), "E 40, V 70");
}

TEST_P(DamagedEntry, JobSettingsAreRefusedAndTheOperatorTold)
{
    const QString name = storeSet(QStringLiteral("Damaged set ") + GetParam().name);
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Into damaged set"), engravedAndCutDrawing(), blackEngravedRedCut()));
    ASSERT_EQ(processesShown(m), "E 40, V 70");
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(importSettings(m, name));
    expectRefused(m, log, QStringLiteral("The job settings could not be imported: their stored settings are damaged or empty."));
    QQuickItem *advanced = named("advancedOptions", m.dialog);
    EXPECT_EQ(advanced ? advanced->property("copies").toString().toStdString() : std::string(), "1")
        << "the copies of a refused set were taken";
}

INSTANTIATE_TEST_SUITE_P(Stored, DamagedEntry, ::testing::ValuesIn(kDamaged), rowName);

} // namespace


namespace {

// Stored values no dialog can hold: out of the ranges it allows, or no
// numbers at all. `key` is the setting the operator is told of.
struct Hostile {
    const char *name;
    const char *values;
    const char *key;
};

std::string hostileName(const ::testing::TestParamInfo<Hostile> &info)
{
    return info.param.name;
}

const Hostile kHostile[] = {
    {"HugePower", "rasterSpeed=\"27\" rasterPower=\"1e308\" rasterFreq=\"35\"", "rasterPower"},
    {"PowerAbove100", "rasterSpeed=\"27\" rasterPower=\"101\" rasterFreq=\"35\"", "rasterPower"},
    {"NanPower", "rasterSpeed=\"27\" rasterPower=\"NaN\" rasterFreq=\"35\"", "rasterPower"},
    {"InfiniteSpeed", "rasterSpeed=\"inf\" rasterPower=\"63\" rasterFreq=\"35\"", "rasterSpeed"},
    {"TextPower", "rasterSpeed=\"27\" rasterPower=\"strong\" rasterFreq=\"35\"", "rasterPower"},
    {"NegativePower", "rasterSpeed=\"27\" rasterPower=\"-20\" rasterFreq=\"35\"", "rasterPower"},
    {"NegativeFrequency", "rasterSpeed=\"27\" rasterPower=\"63\" rasterFreq=\"-35\"", "rasterFreq"},
    {"NegativePasses", "rasterSpeed=\"27\" rasterPower=\"63\" rasterFreq=\"35\" passes=\"-3\"", "passes"},
    {"DecimalCommaPower", "rasterSpeed=\"27\" rasterPower=\"63,5\" rasterFreq=\"35\"", "rasterPower"},
};

class HostileValues : public EditThenPrint, public ::testing::WithParamInterface<Hostile>
{
protected:
    void TearDown() override
    {
        driver().closeAll();
        removeEntriesNamed(QStringLiteral("Hostile "));
        removeEntriesNamed(QStringLiteral("Edge birch"));
    }

    // Told of the setting, the job keeps its own processes, and the machine
    // gets them.
    static void expectRefused(EditAndPrint &m, const LogCapture &log, const QString &refusal)
    {
        const QString told = refusal.arg(QString::fromLatin1(GetParam().key));
        EXPECT_TRUE(QTest::qWaitFor([&] { return log.contains(told); }, 10000))
            << "the operator is not told: " << log.lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(processesShown(m), "E 40, V 70") << "the job took values no dialog allows";
        expectPrintedAsOpened(m);
    }
};

TEST_P(HostileValues, AMaterialIsRefusedAndTheOperatorTold)
{
    const QString name = QStringLiteral("Hostile material ") + GetParam().name;
    addMaterial(name, QStringLiteral("<process processType=\"1\" %1/>").arg(QString::fromLatin1(GetParam().values)));
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Into hostile material"), engravedAndCutDrawing(), blackEngravedRedCut()));
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(importMaterial(m, 0, name));
    expectRefused(m, log, QStringLiteral("The material could not be imported: these of its settings hold no valid value: %1."));
}

TEST_P(HostileValues, JobSettingsAreRefusedAndTheOperatorTold)
{
    const auto [folder, group] = settingsFolder();
    const QString name = QStringLiteral("Hostile set ") + GetParam().name;
    // A sound cut after the hostile engraving: the set is refused whole.
    addRow(DBMain::inst().settingsTable(),
           {{"Name", name},
            {"FolderID", folder},
            {"SubFolderID", group},
            {"ProcessSettings",
             QStringLiteral("<list><process processName=\"Set engraving\" processType=\"1\" %1>"
                            "<query><container><all/></container></query></process>"
                            "<process processName=\"Set cut\" processType=\"2\" vectorSpeed=\"20\" "
                            "vectorPower=\"90\" vectorFreq=\"50\"><query><container><all/></container></query>"
                            "</process></list>")
                 .arg(QString::fromLatin1(GetParam().values))}});
    ListManager::inst()->refreshJobSettingsLibrary();
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Into hostile set"), engravedAndCutDrawing(), blackEngravedRedCut()));
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(importSettings(m, name));
    expectRefused(m, log,
                  QStringLiteral("The job settings could not be imported: these of their settings hold no valid value: %1."));
}

INSTANTIATE_TEST_SUITE_P(Stored, HostileValues, ::testing::ValuesIn(kHostile), hostileName);

// The edges of the ranges are values the dialog holds: a material of them
// is imported, and the machine gets them.
TEST_F(HostileValues, AMaterialAtTheEdgesOfTheRangesIsImported)
{
    addMaterial(QStringLiteral("Edge birch"),
                QStringLiteral("<process processType=\"1\" rasterSpeed=\"100\" rasterPower=\"0\" rasterFreq=\"35\" "
                               "passes=\"1\"/>"));
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Into edge material"), engravedAndCutDrawing(), blackEngravedRedCut()));
    ASSERT_NO_FATAL_FAILURE(importMaterial(m, 0, QStringLiteral("Edge birch")));
    EXPECT_EQ(processesShown(m), "Edge birch 0, V 70");
    previewPage(m);
    const Received got = received(m.quickPrint());
    EXPECT_EQ(text(got.engraved), text(PassValues{100, 0, 35}));
    EXPECT_EQ(text(got.cut), text(PassValues{30, 70, 50}));
}

} // namespace
