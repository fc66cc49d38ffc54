// The maker's presets of the material library (a real SQLite file, written
// with sqlite3) copied into a machine when it is added: a preset holding a
// value no dialog can set (out of range, a damaged hatch list),
// in the numbered preset columns or in the form of saved settings rows, is
// left out and named in the log; the sound presets beside it arrive with
// their values, as sqlite3 reads them from the job database.
#include <gtest/gtest.h>

#include "common/database/database_table.h"
#include "common/database/databasenames.h"
#include "common/database/dblibrary.h"
#include "common/database/dbmain.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/machine-control/machinelist/machines.h"
#include "machinetestsupport.h"
#include "tests/support/logcapture.h"

#include <string>

using MachineTestSupport::sqlite;

namespace {

QmlStructure machineRow(int type, const QString &laserType, const QString &laserPower)
{
    return QmlStructure(MachineTestSupport::laserRow(type, laserType, laserPower));
}

QString job(const QString &sql)
{
    return MachineTestSupport::jobDatabase(sql);
}

QString quoted(QString s)
{
    return "'" + s.replace("'", "''") + "'";
}

// One preset of a numbered-column table: its columns as SQL values.
struct Preset {
    const char *name;
    const char *processType, *speed, *power, *frequency, *hatches;
    bool kept;
};

// A hatch list of one pattern with the attributes given.
#define HATCH(attributes) "<list><hatch name=\"p\" style=\"2\" hatchEnabled=\"1\" " attributes "/></list>"
#define SOUND_HATCH "spacing=\"0.01\" angle=\"45\" passes=\"2\" speed=\"30\" power=\"60\" frequency=\"40\""

const Preset kPresets[] = {
    {"Sound engraving", "1", "55.5", "40", "5000", "", true},
    {"Sound cut at the edges", "2", "100", "0", "0", "", true},
    {"Power above 100", "2", "20", "150", "", "", false},
    {"Negative speed", "1", "-5", "40", "", "", false},
    {"Infinite speed", "2", "'inf'", "40", "", "", false},
    {"Negative frequency", "2", "20", "40", "-10", "", false},
    {"Sound hatch at the edges", "4", "", "", "",
     HATCH("spacing=\"0.00001\" angle=\"-360\" passes=\"100\" speed=\"100\" power=\"0\" frequency=\"0\""), true},
    {"Hatch speed above 100", "4", "", "", "", HATCH("spacing=\"0.01\" angle=\"45\" passes=\"1\" speed=\"150\""), false},
    {"Hatch power below 0", "4", "", "", "", HATCH("spacing=\"0.01\" passes=\"1\" power=\"-1\""), false},
    {"Hatch frequency below 0", "4", "", "", "", HATCH("spacing=\"0.01\" passes=\"1\" frequency=\"-3\""), false},
    {"Hatch spacing of 5 inches", "4", "", "", "", HATCH("spacing=\"5\" passes=\"1\""), false},
    {"Hatch spacing of 0", "4", "", "", "", HATCH("spacing=\"0\" passes=\"1\""), false},
    {"Hatch angle past a turn", "4", "", "", "", HATCH("spacing=\"0.01\" angle=\"390\" passes=\"1\""), true},
    {"Hatch angle beyond any array", "4", "", "", "", HATCH("spacing=\"0.01\" angle=\"36001\" passes=\"1\""), false},
    {"Hatch of no passes", "4", "", "", "", HATCH("spacing=\"0.01\" passes=\"0\""), false},
    {"Hatch of 101 passes", "4", "", "", "", HATCH("spacing=\"0.01\" passes=\"101\""), false},
    {"Hatch of half a pass", "4", "", "", "", HATCH("spacing=\"0.01\" passes=\"2.5\""), false},
    {"Hatch speed in words", "4", "", "", "", HATCH("spacing=\"0.01\" passes=\"1\" speed=\"fast\""), false},
    {"Hatch list cut off", "4", "", "", "", "<list><hatch name=\"p\" speed=\"20\" power=\"4", false},
    {"Second hatch out of range", "4", "", "", "",
     "<list><hatch " SOUND_HATCH "/><hatch spacing=\"0.01\" passes=\"1\" POWER=\"250\"/></list>", false},
};

class LibraryRowsPresets : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        DBLibrary::inst();
        DBMain::inst();
    }
    Machines list;
};

} // namespace

// A CO2 source's table with sound and damaged presets of every kind.
TEST_F(LibraryRowsPresets, DamagedPresetsAreLeftOutAndTheSoundOnesArrive)
{
    const QString lib = DatabaseNames::materialLibraryPath();
    sqlite(lib, "INSERT INTO Folders (ID, SortID, Name) VALUES (801, 801, 'Checked');");
    QStringList values;
    for (const Preset &p : kPresets) {
        const auto value = [](const char *v) { return QString::fromUtf8(v).isEmpty() ? QStringLiteral("''") : QString::fromUtf8(v); };
        values << QString("(%1, %2, %3, %4, %5, %6, 801)")
                      .arg(quoted(p.name), value(p.processType), value(p.speed), value(p.power), value(p.frequency),
                           quoted(p.hatches));
    }
    sqlite(lib, "INSERT INTO Sorvek40W (_01_Name, _04_ProcessType, _05_Speed, _06_Power, _07_Frequency, _10_Hatches, "
                "_12_FolderID) VALUES " + values.join(", ") + ";");

    const int id = 91001;
    LogCapture log;
    ASSERT_TRUE(list.createLibrary(id, machineRow(Machine::SORVEK_32, "CO2", "40")));
    for (const Preset &p : kPresets) {
        const QString stored = job(QString("SELECT count(*) FROM Settings WHERE MachineID=%1 AND TalvexProvided=1 AND "
                                           "Name=%2;").arg(id).arg(quoted(p.name)));
        EXPECT_EQ(stored.toStdString(), p.kept ? "1" : "0") << p.name;
        const bool told = log.contains(QStringLiteral("Material library preset left out"))
                          && !log.lines().filter(QString::fromUtf8(p.name)).isEmpty();
        EXPECT_EQ(told, !p.kept) << p.name << ": " << log.lines().join('\n').toStdString();
    }
    // The sound ones with the values the library holds.
    const auto processOf = [&](const char *name) {
        const auto read = QmlStructureProcess::parseProcessXmlDataSharedPtrs(
            job(QString("SELECT ProcessSettings FROM Settings WHERE MachineID=%1 AND Name=%2;").arg(id).arg(quoted(name))),
            nullptr, nullptr, false);
        return read.size() == 1 ? read.front()->settingsMap() : QMap<QString, QString>();
    };
    const struct {
        const char *preset, *key, *value;
    } kept[] = {{"Sound engraving", "rasterSpeed", "55.5"},
                {"Sound engraving", "rasterPower", "40"},
                {"Sound engraving", "rasterFreq", "5000"},
                {"Sound cut at the edges", "vectorSpeed", "100"},
                {"Sound cut at the edges", "vectorPower", "0"},
                {"Sound cut at the edges", "vectorFreq", "0"}};
    for (const auto &k : kept)
        EXPECT_EQ(processOf(k.preset).value(k.key).toStdString(), k.value) << k.preset << " " << k.key;
    EXPECT_EQ(processOf("Sound hatch at the edges").value("hatches").trimmed().toStdString(),
              "<list><hatch angle=\"-360\" frequency=\"0\" hatchEnabled=\"1\" name=\"p\" passes=\"100\" power=\"0\" "
              "spacing=\"0.00001\" speed=\"100\" style=\"2\"/></list>");
}

// The galvo's hatch tables hold their presets as saved settings rows: one
// whose hatch pattern no dialog can set, or whose process list is cut off
// after a whole process, is left out; the sound one beside them arrives.
TEST_F(LibraryRowsPresets, DamagedSettingsRowsOfTheGalvoTablesAreLeftOut)
{
    const QString lib = DatabaseNames::materialLibraryPath();
    sqlite(lib, "INSERT INTO Folders (ID, SortID, Name) VALUES (802, 802, 'Metals');");
    const auto hatchProcess = [](const QString &hatches) {
        return quoted(QStringLiteral("<list><process processType=\"4\" laserType=\"1\" hatches=\"%1\"/></list>")
                          .arg(hatches.toHtmlEscaped()));
    };
    sqlite(lib, "INSERT INTO K5Hatch30W (Name, FolderID, ProcessSettings) VALUES "
                "('Sound steel', 802, " + hatchProcess(HATCH(SOUND_HATCH)) + "), "
                "('Steel at 300 % speed', 802, " + hatchProcess(HATCH("spacing=\"0.01\" passes=\"1\" speed=\"300\"")) + "), "
                "('Steel at 200 % power', 802, '<list><process processType=\"1\" rasterPower=\"200\"/></list>'), "
                // A whole engraving, the cut after it cut off.
                "('Steel cut short', 802, '<list><process processType=\"1\" rasterPower=\"20\"/><process "
                "processType=\"2\" vectorPow');");
    const int id = 91002;
    LogCapture log;
    ASSERT_TRUE(list.createLibrary(id, machineRow(Machine::GALVO_24, "Fiber", "30")));
    EXPECT_EQ(job(QString("SELECT group_concat(Name, ', ') FROM Settings WHERE MachineID=%1 AND TalvexProvided=1;").arg(id))
                  .toStdString(),
              "Sound steel");
    EXPECT_EQ(log.lines().filter(QStringLiteral("Material library preset left out")).size(), 3)
        << log.lines().join('\n').toStdString();
}
