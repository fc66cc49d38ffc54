// Library entries as the operator makes and takes them in the real window:
// a process exported with "Export to Material" and the job's settings with
// "Export Job Settings", under names of every kind, then imported into
// another job ("Import Material Settings", "Import Job Settings"): the
// stored entry holds the values the job had, and the other job prints as
// the first one did, byte for byte (the machine is a listener of the test
// on 127.0.0.1, the print file decoded). The same program runs under a
// German system locale (a decimal comma). Also entries whose hatch
// patterns hold values no dialog can set: refused whole and the operator
// told.
#include "common/database/dblibrary.h"
#include "common/database/processes/qmlprocessmodel.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/qmlmodels/listmanager.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/librarytestsupport.h"
#include "tests/job-manager/processstepstestsupport.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QXmlStreamReader>

#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace LibraryTest;

// The settings of each stored process of an entry, by key, leaving out
// what names the drawing of a job (its objects, its query, its thumbnails
// and estimate) and the process's name.
std::vector<QMap<QString, QString>> storedSettings(const QString &processList)
{
    std::vector<QMap<QString, QString>> out;
    QXmlStreamReader reader(processList);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("process")) {
            QMap<QString, QString> settings;
            for (const QXmlStreamAttribute &a : reader.attributes())
                settings.insert(a.name().toString(), a.value().toString());
            for (const char *key : {"processName", "timeEstimation", "thumbnails"})
                settings.remove(QString::fromLatin1(key));
            out.push_back(settings);
        }
    return out;
}

// The settings of that process of the dialog that differ from `stored`.
std::string differing(EditAndPrint &m, int index, const QMap<QString, QString> &stored)
{
    auto *processes = qobject_cast<QmlProcessModel *>(m.dialog->property("processModel").value<QObject *>());
    if (!processes)
        return "no process model";
    std::string out;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        const QString shown = processes->dataAtIndex(index, it.key()).toString();
        if (shown != it.value())
            out += it.key().toStdString() + ": " + shown.toStdString() + " against " + it.value().toStdString() + "; ";
    }
    return out;
}

QString storedOf(const char *column, const char *table, const QString &name)
{
    QSqlQuery query(DBMain::inst().database());
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE Name = ?").arg(QLatin1String(column), QLatin1String(table)));
    query.addBindValue(name);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

// A print file with the job's name taken out, and what each print has of
// its own (its id, the picture of the job the machine shows): two jobs of
// other names that print the same give the same bytes.
QByteArray withoutName(QByteArray file, const QString &name)
{
    file.replace(name.toUtf8(), "<job>");
    for (const QByteArray &line : {QByteArray("@PJL UUID=")}) {
        const int from = file.indexOf(line);
        const int to = from < 0 ? -1 : file.indexOf("\r\n", from);
        if (to > from)
            file.remove(from + line.size(), to - from - line.size());
    }
    return file;
}

// Where two print files part, for the failure's message.
std::string whereTheyPart(const QByteArray &a, const QByteArray &b)
{
    int at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    const auto around = [at](const QByteArray &f) {
        return QString::fromLatin1(f.mid(std::max(0, at - 80), 200).toPercentEncoding(" ;:,.=*-_")).toStdString();
    };
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", from byte "
           + std::to_string(at) + ": " + around(a) + "\n against " + around(b);
}

// A filled part on the galvo's field (4 inches square), and a job of one
// hatch process taking it, of the patterns given.
QByteArray hatchDrawing()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4in\" height=\"4in\" viewBox=\"0 0 288 288\">"
           "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
           + rect({0.5, 0.5, 1.5, 1.0}, "hatched") + "</page></pageSet></svg>";
}

QString hatchJob(const QString &patterns)
{
    return QStringLiteral("<list><process processName=\"H\" processType=\"4\" laserType=\"1\" optimizeHatching=\"0\" "
                          "hatches=\"%1\"><objects><processPage page=\"0\"><object id=\"hatched\"/></processPage>"
                          "</objects></process></list>")
        .arg(patterns.toHtmlEscaped());
}

struct Named {
    const char *row;
    QString name;
};

std::string namedRow(const ::testing::TestParamInfo<Named> &info)
{
    return info.param.row;
}

const Named kNames[] = {
    {"Unicode", QString::fromUtf8("\xc3\x96lfarbe auf Birke \xe2\x80\x93 \xe6\xa1\x9c \xf0\x9f\x94\xa5")},
    {"Quotes", QStringLiteral("O'Neil's \"best\" <cut> & 10% _x_ \\ ;--")},
    {"Long", QStringLiteral("Long name ").repeated(25).trimmed()},
};

// The engraving and cut of the first job: values the sliders and fields
// can hold, with decimals.
const QString kEngraving = QStringLiteral("rasterSpeed=\"37.5\" rasterPower=\"42.5\" rasterFreq=\"33\"");
const QString kCut = QStringLiteral("vectorSpeed=\"12.5\" vectorPower=\"87.5\" vectorFreq=\"21\"");

class RoundTrip : public EditThenPrint, public ::testing::WithParamInterface<Named>
{
protected:
    void TearDown() override
    {
        driver().closeAll();
    }
};

// One process exported as a material under the row's name, imported into
// the engraving of another job of other values: the material holds the
// process's settings, and the other job prints as the first.
TEST_P(RoundTrip, AMaterialExportedAndImportedPrintsTheSame)
{
    const QString name = GetParam().name;
    QByteArray first, second;
    std::vector<QMap<QString, QString>> material;
    {
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(
            m.open(QStringLiteral("Material from %1").arg(GetParam().row), engravedAndCutDrawing(),
                   blackEngravedRedCut(kEngraving, QStringLiteral("vectorSpeed=\"30\" vectorPower=\"70\" vectorFreq=\"50\""))));
        previewPage(m);
        first = m.quickPrint();
        ASSERT_NO_FATAL_FAILURE(exportMaterial(m, 0, name));
        EXPECT_EQ(storedOf("Name", "Settings", name).toStdString(), name.toStdString()) << "the name was not kept";
        material = storedSettings(storedOf("ProcessSettings", "Settings", name));
        ASSERT_EQ(material.size(), 1u);
        EXPECT_EQ(material.front().value("rasterPower").toStdString(), "42.5");
        EXPECT_EQ(differing(m, 0, material.front()), "") << "the material holds other settings than the engraving";
        closeTheDialog();
    }

    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("Material into %1").arg(GetParam().row), engravedAndCutDrawing(), blackEngravedRedCut()));
    ASSERT_NO_FATAL_FAILURE(importMaterial(m, 0, name));
    EXPECT_EQ(differing(m, 0, material.front()), "") << "the engraving took other settings than the material holds";
    previewPage(m);
    second = m.quickPrint();
    const Received got = received(second);
    EXPECT_EQ(text(got.engraved), text(PassValues{37.5, 42.5, 33}));
    EXPECT_EQ(text(got.cut), text(PassValues{30, 70, 50}));
    const QByteArray a = withoutName(first, QStringLiteral("Material from %1").arg(GetParam().row));
    // The process takes the material's name, and is printed under it.
    const QByteArray b = withoutName(second, QStringLiteral("Material into %1").arg(GetParam().row))
                             .replace("PJL PROCESS0=" + name.toUtf8() + "\r\n", "PJL PROCESS0=E\r\n");
    EXPECT_TRUE(a == b) << "the job that took the material prints otherwise than the one it came from: "
                        << whereTheyPart(a, b);
}

// The job's settings (an engraving and a cut, two passes, three copies)
// exported under the row's name and imported into another job of other
// values: the set holds the job's processes, and the other job prints as
// the first.
TEST_P(RoundTrip, JobSettingsExportedAndImportedPrintTheSame)
{
    const QString name = QStringLiteral("Set ") + GetParam().name;
    const QString from = QStringLiteral("Settings from %1").arg(GetParam().row);
    const QString into = QStringLiteral("Settings into %1").arg(GetParam().row);
    QByteArray first;
    std::vector<QMap<QString, QString>> set;
    {
        EditAndPrint m;
        const auto [job, settings, data] =
            addJobRows(from, sceneFolder(), engravedAndCutDrawing(),
                       blackEngravedRedCut(kEngraving + QStringLiteral(" materialThickness=\"3.175\" offsetFocus=\"-1.5\" "
                                                                       "engraveUnidirectional=\"1\" dithering=\"2\""),
                                           kCut + QStringLiteral(" materialThickness=\"6.35\" offsetFocus=\"0.75\""))
                           .replace(QStringLiteral("passes=\"1\""), QStringLiteral("passes=\"2\"")));
        (void)job, (void)data;
        QSqlQuery copies(DBMain::inst().database());
        copies.prepare(QStringLiteral("UPDATE Settings SET GlobalSettings = ? WHERE ID = ?"));
        copies.addBindValue(Table::stringMapToXmlString({{"copies", "3"}}));
        copies.addBindValue(settings);
        ASSERT_TRUE(copies.exec());
        m.name = from;
        ASSERT_NO_FATAL_FAILURE(m.openAgain());
        previewPage(m);
        first = m.quickPrint();
        ASSERT_NO_FATAL_FAILURE(exportSettings(m, name));
        EXPECT_EQ(storedOf("Name", "Settings", name).toStdString(), name.toStdString()) << "the name was not kept";
        set = storedSettings(storedOf("ProcessSettings", "Settings", name));
        ASSERT_EQ(set.size(), 2u);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(differing(m, i, set[i]), "") << "the set holds other settings than process " << i;
        closeTheDialog();
    }

    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(into, engravedAndCutDrawing(), blackEngravedRedCut()));
    ASSERT_NO_FATAL_FAILURE(importSettings(m, name));
    ASSERT_EVENTUALLY(processesShown(m) == "E 42.5, V 87.5", 10000) << processesShown(m);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(differing(m, i, set[i]), "") << "process " << i << " took other settings than the set holds";
    QQuickItem *advanced = named("advancedOptions", m.dialog);
    EXPECT_EQ(advanced ? advanced->property("copies").toString().toStdString() : std::string(), "3")
        << "the copies of the set were not taken";
    previewPage(m);
    const QByteArray second = m.quickPrint();
    const Received got = received(second);
    EXPECT_EQ(text(got.engraved), text(PassValues{37.5, 42.5, 33}));
    EXPECT_EQ(text(got.cut), text(PassValues{12.5, 87.5, 21}));
    const QByteArray a = withoutName(first, from), b = withoutName(second, into);
    EXPECT_TRUE(a == b) << "the job that took the settings prints otherwise than the one they came from: "
                        << whereTheyPart(a, b);
}

// A hatch process of two patterns (named as the row, with decimals in every
// value) on the galvo exported with the job's settings and imported into
// another job of one pattern of other values: the set holds the patterns as
// the job had them, and the other job prints as the first.
TEST_P(RoundTrip, HatchSettingsExportedAndImportedPrintTheSame)
{
    const GalvoBench galvo;
    const QString name = QStringLiteral("Hatch set ") + GetParam().name;
    const QString from = QStringLiteral("Hatches from %1").arg(GetParam().row);
    const QString into = QStringLiteral("Hatches into %1").arg(GetParam().row);
    const QString patterns =
        QStringLiteral("<list><hatch name=\"%1 \u2460\" style=\"2\" hatchEnabled=\"1\" spacing=\"0.0125\" angle=\"22.5\" "
                       "passes=\"2\" speed=\"37.5\" power=\"42.5\" frequency=\"33.5\" pulse=\"0\"/>"
                       "<hatch name=\"%1 \u2461\" style=\"3\" hatchEnabled=\"1\" spacing=\"0.03125\" angle=\"112.75\" "
                       "passes=\"1\" speed=\"12.5\" power=\"87.5\" frequency=\"21.25\" pulse=\"0\"/></list>")
            .arg(GetParam().name.toHtmlEscaped());
    QByteArray first;
    std::vector<QMap<QString, QString>> set;
    {
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(from, hatchDrawing(), hatchJob(patterns)));
        previewPage(m);
        first = m.quickPrint();
        const Received got = received(first);
        EXPECT_EQ(text(got.cut), "speed 12.5 power 87.5 frequency 21.25, speed 37.5 power 42.5 frequency 33.5")
            << "the hatch patterns were not printed as the job holds them";
        ASSERT_NO_FATAL_FAILURE(exportSettings(m, name));
        set = storedSettings(storedOf("ProcessSettings", "Settings", name));
        ASSERT_EQ(set.size(), 1u);
        EXPECT_TRUE(set.front().value("hatches").contains(QStringLiteral("angle=\"112.75\"")))
            << set.front().value("hatches").toStdString();
        EXPECT_EQ(differing(m, 0, set.front()), "") << "the set holds other settings than the hatch process";
        closeTheDialog();
    }
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(
        into, hatchDrawing(),
        hatchJob(QStringLiteral("<list><hatch name=\"Own\" style=\"2\" hatchEnabled=\"1\" spacing=\"0.05\" angle=\"0\" "
                                "passes=\"1\" speed=\"50\" power=\"50\" frequency=\"50\" pulse=\"0\"/></list>"))));
    ASSERT_NO_FATAL_FAILURE(importSettings(m, name));
    ASSERT_EVENTUALLY(differing(m, 0, set.front()).empty(), 10000) << differing(m, 0, set.front());
    previewPage(m);
    const QByteArray second = m.quickPrint();
    const QByteArray a = withoutName(first, from), b = withoutName(second, into);
    EXPECT_TRUE(a == b) << "the job that took the hatch settings prints otherwise than the one they came from: "
                        << whereTheyPart(a, b);
}

INSTANTIATE_TEST_SUITE_P(Names, RoundTrip, ::testing::ValuesIn(kNames), namedRow);

// Hatch patterns no dialog can set, in a set of job settings beside a
// sound cut: `values` are the pattern's attributes.
struct HostileHatch {
    const char *row;
    const char *values;
};

std::string hatchRow(const ::testing::TestParamInfo<HostileHatch> &info)
{
    return info.param.row;
}

const HostileHatch kHostileHatches[] = {
    {"SpeedAbove100", "spacing=\"0.01\" angle=\"45\" passes=\"1\" speed=\"150\" power=\"50\" frequency=\"50\""},
    {"NegativePower", "spacing=\"0.01\" angle=\"45\" passes=\"1\" speed=\"50\" power=\"-20\" frequency=\"50\""},
    {"NaNFrequency", "spacing=\"0.01\" angle=\"45\" passes=\"1\" speed=\"50\" power=\"50\" frequency=\"NaN\""},
    {"SpacingOfFiveInches", "spacing=\"5\" angle=\"45\" passes=\"1\" speed=\"50\" power=\"50\" frequency=\"50\""},
    {"SpacingOfZero", "spacing=\"0\" angle=\"45\" passes=\"1\" speed=\"50\" power=\"50\" frequency=\"50\""},
    {"AngleBeyondAnyArray", "spacing=\"0.01\" angle=\"40000\" passes=\"1\" speed=\"50\" power=\"50\" frequency=\"50\""},
    {"NoPasses", "spacing=\"0.01\" angle=\"45\" passes=\"0\" speed=\"50\" power=\"50\" frequency=\"50\""},
    {"ThousandPasses", "spacing=\"0.01\" angle=\"45\" passes=\"1000\" speed=\"50\" power=\"50\" frequency=\"50\""},
    {"DecimalCommaSpacing", "spacing=\"0,01\" angle=\"45\" passes=\"1\" speed=\"50\" power=\"50\" frequency=\"50\""},
};

class HostileHatches : public EditThenPrint, public ::testing::WithParamInterface<HostileHatch>
{
protected:
    void TearDown() override
    {
        driver().closeAll();
    }
};

class HostileHatchesCopied : public EditThenPrint
{
protected:
    void TearDown() override
    {
        driver().closeAll();
    }
};

TEST_P(HostileHatches, JobSettingsAreRefusedAndTheOperatorTold)
{
    const auto [folder, group] = settingsFolder();
    const QString name = QStringLiteral("Hatched set ") + GetParam().row;
    const QString hatches =
        QStringLiteral("<list><hatch name=\"p1\" style=\"2\" hatchEnabled=\"1\" %1/></list>").arg(GetParam().values);
    addRow(DBMain::inst().settingsTable(),
           {{"Name", name},
            {"FolderID", folder},
            {"SubFolderID", group},
            {"ProcessSettings",
             QStringLiteral("<list><process processName=\"Set hatch\" processType=\"4\" hatches=\"%1\">"
                            "<query><container><all/></container></query></process>"
                            "<process processName=\"Set cut\" processType=\"2\" vectorSpeed=\"20\" "
                            "vectorPower=\"90\" vectorFreq=\"50\"><query><container><all/></container></query>"
                            "</process></list>")
                 .arg(hatches.toHtmlEscaped())}});
    ListManager::inst()->refreshJobSettingsLibrary();
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Into hatched set"), engravedAndCutDrawing(), blackEngravedRedCut()));
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(importSettings(m, name));
    const QString told = QStringLiteral(
        "The job settings could not be imported: these of their settings hold no valid value: hatches.");
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.contains(told); }, 10000))
        << "the operator is not told: " << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(processesShown(m), "E 40, V 70") << "the job took hatch values no dialog allows";
    expectPrintedAsOpened(m);
}

// The same pattern in a hatch material imported into a hatch process of a
// job on the galvo: refused, the process keeps its own pattern, which the
// machine gets.
TEST_P(HostileHatches, AMaterialIsRefusedAndTheOperatorTold)
{
    const GalvoBench galvo;
    const QString name = QStringLiteral("Hatched material ") + GetParam().row;
    addMaterial(name, QStringLiteral("<process processType=\"4\" laserType=\"1\" hatches=\"%1\"/>")
                          .arg(QStringLiteral("<list><hatch name=\"p1\" style=\"2\" hatchEnabled=\"1\" %1/></list>")
                                   .arg(GetParam().values)
                                   .toHtmlEscaped()));
    const QString own = QStringLiteral("<list><hatch name=\"Own\" style=\"2\" hatchEnabled=\"1\" spacing=\"0.05\" "
                                       "angle=\"0\" passes=\"1\" speed=\"40\" power=\"60\" frequency=\"30\" pulse=\"0\"/></list>");
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Into hatched material"), hatchDrawing(), hatchJob(own)));
    auto *processes = qobject_cast<QmlProcessModel *>(m.dialog->property("processModel").value<QObject *>());
    ASSERT_TRUE(processes);
    const QString before = processes->dataAtIndex(0, QStringLiteral("hatches")).toString();
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(importMaterial(m, 0, name));
    const QString told =
        QStringLiteral("The material could not be imported: these of its settings hold no valid value: hatches.");
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.contains(told); }, 10000))
        << "the operator is not told: " << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(processes->dataAtIndex(0, QStringLiteral("hatches")).toString().toStdString(), before.toStdString())
        << "the process took hatch values no dialog allows";
    previewPage(m);
    EXPECT_EQ(text(received(m.quickPrint()).cut), text(PassValues{40, 60, 30}));
}

INSTANTIATE_TEST_SUITE_P(Stored, HostileHatches, ::testing::ValuesIn(kHostileHatches), hatchRow);

// A second machine of the shop, with a material folder of its own; its
// place in the machine list.
int shopLaserIndex()
{
    static int id = 0;
    if (!id) {
        id = addRow(DBMain::inst().machineTable(), {{"Name", "Shop laser"},
                                                    {"Type", int(Machine::SORVEK_VANTA_36)},
                                                    {"CameraEnabled", 0},
                                                    {"IPAddress", "127.0.0.1"},
                                                    {"LaserType", Machine::writePairList({{"CO2", "60"}})}});
        addRow(DBMain::inst().table(QStringLiteral("MaterialFolders")),
               {{"Name", "Shop sheets"}, {"ForJobSettings", 0}, {"MachineID", id}});
        window().updateMachineList();
        Machines::inst().setCurrentIndex(0, true, false);
    }
    Machines &machines = Machines::inst();
    for (int i = 0; i < machines.count(); ++i)
        if (machines.dataAtIndex(i, QStringLiteral("ID")).toInt() == id)
            return i;
    return -1;
}

// An engraving exported as a material of the other machine (chosen in the
// export dialog's Machine row, whose Folder row then offers that machine's
// folders), imported on that machine into a job: the material is the
// other machine's, in its folder, and the job prints the engraving's
// values there.
TEST_P(RoundTrip, AMaterialExportedToAnotherMachineIsImportedThere)
{
    const QString name = QStringLiteral("Shop ") + GetParam().name;
    const int shop = shopLaserIndex();
    ASSERT_GE(shop, 0);
    const int shopId = Machines::inst().dataAtIndex(shop, QStringLiteral("ID")).toInt();
    const auto restore = qScopeGuard([] {
        driver().closeAll();
        Machines::inst().setCurrentIndex(0, true, false);
    });
    {
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Shop material from %1").arg(GetParam().row),
                                       engravedAndCutDrawing(), blackEngravedRedCut(kEngraving)));
        ASSERT_NO_FATAL_FAILURE(exportMaterial(m, 0, name, [] {
            QQuickItem *machineRow = named("machineRow", secondaryArea());
            ASSERT_TRUE(machineRow && machineRow->isVisible()) << "the export offers no machine";
            QQuickItem *combo = machineRow->property("combo").value<QQuickItem *>();
            ASSERT_TRUE(combo);
            click(combo);
            ASSERT_EVENTUALLY(ProcessStepsTest::clickPopupEntry(QStringLiteral("Shop laser")), 5000) << "the other machine is not offered";
            QQuickItem *folderRow = named("folderRow", secondaryArea());
            ASSERT_TRUE(folderRow);
            ASSERT_EVENTUALLY(folderRow->property("combo").value<QQuickItem *>()->property("currentText").toString()
                                  == QLatin1String("Shop sheets"),
                              5000)
                << "the folder offered is not the other machine's";
        }));
        closeTheDialog();
    }
    EXPECT_EQ(storedValue(QStringLiteral("SELECT s.MachineID || ' ' || f.Name FROM Settings s JOIN MaterialFolders f ON "
                                         "f.ID = s.FolderID WHERE s.Name = ?"),
                          {name})
                  .toStdString(),
              QStringLiteral("%1 Shop sheets").arg(shopId).toStdString());
    Machines::inst().setCurrentIndex(shop, true, false);
    ListManager::inst()->refreshMaterials();
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Shop material into %1").arg(GetParam().row), engravedAndCutDrawing(),
                                   blackEngravedRedCut()));
    ASSERT_NO_FATAL_FAILURE(importMaterial(m, 0, name));
    previewPage(m);
    EXPECT_EQ(text(received(m.quickPrint()).engraved), text(PassValues{37.5, 42.5, 33}));
}

// The maker's presets of the galvo's table in the material library (a sound
// hatch preset and one whose pattern runs at 150 % speed) copied into the
// machine as its laser source is set, as the machine list copies them: the
// sound one is offered and, imported into a job's hatch process, printed
// with its pattern's values; the other is not offered at all.
TEST_F(HostileHatchesCopied, OnlyTheSoundPresetIsOfferedAndPrintedAsTheLibraryHoldsIt)
{
    const GalvoBench galvo;
    QSqlQuery library(DBLibrary::inst().database());
    ASSERT_TRUE(library.exec(QStringLiteral("INSERT INTO Folders (ID, SortID, Name) VALUES (901, 901, 'Maker metals')")))
        << library.lastError().text().toStdString();
    library.prepare(QStringLiteral("INSERT INTO KSevenHundred30W (_01_Name, _04_ProcessType, _10_Hatches, _12_FolderID) "
                                   "VALUES (?, 4, ?, 901)"));
    const auto preset = [&](const QString &name, const QString &values) {
        library.addBindValue(name);
        library.addBindValue(QStringLiteral("<list><hatch name=\"p\" style=\"2\" hatchEnabled=\"1\" %1/></list>").arg(values));
        EXPECT_TRUE(library.exec()) << library.lastError().text().toStdString();
    };
    preset(QStringLiteral("Maker brass"), QStringLiteral("spacing=\"0.02\" angle=\"30\" passes=\"1\" speed=\"35\" "
                                                         "power=\"65\" frequency=\"45\" pulse=\"0\""));
    preset(QStringLiteral("Maker brass too fast"), QStringLiteral("spacing=\"0.02\" angle=\"30\" passes=\"1\" "
                                                                  "speed=\"150\" power=\"65\" frequency=\"45\" pulse=\"0\""));
    Machines &machines = Machines::inst();
    ASSERT_TRUE(machines.activeMachine());
    ASSERT_TRUE(machines.createLibrary(benchMachineId(), *machines.activeMachine()));
    EXPECT_EQ(storedValue(QStringLiteral("SELECT group_concat(Name) FROM Settings WHERE MachineID = ? AND TalvexProvided = 1 "
                                         "AND Name LIKE 'Maker brass%'"),
                          {benchMachineId()})
                  .toStdString(),
              "Maker brass");
    ListManager::inst()->refreshMaterials();

    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(
        QStringLiteral("Maker's preset"), hatchDrawing(),
        hatchJob(QStringLiteral("<list><hatch name=\"Own\" style=\"2\" hatchEnabled=\"1\" spacing=\"0.05\" angle=\"0\" "
                                "passes=\"1\" speed=\"50\" power=\"50\" frequency=\"50\" pulse=\"0\"/></list>"))));
    ASSERT_NO_FATAL_FAILURE(openMaterialImport(m, 0));
    ASSERT_EVENTUALLY(visibleWith(secondaryArea(), "importRow", "name", QStringLiteral("Maker brass")) != nullptr, 10000);
    EXPECT_EQ(visibleWith(secondaryArea(), "importRow", "name", QStringLiteral("Maker brass too fast")), nullptr)
        << "a preset no dialog can hold is offered";
    ASSERT_NO_FATAL_FAILURE(pickAndImport(ListManager::inst()->libraryModel(), QStringLiteral("Maker brass")));
    previewPage(m);
    EXPECT_EQ(text(received(m.quickPrint()).cut), text(PassValues{35, 65, 45}));
}

} // namespace
