// Job settings made on a machine of another kind taken into a job in the
// job edit dialog as the operator takes them ("Import Job Settings", the set
// picked, "Import"): a galvo's set (its fills hatched) into a job of the CO2
// laser, a CO2 laser's set (its fills engraved) into a job of the galvo that
// cannot engrave. The job is printed with Quick Print through the
// dashboard's end of the link to a listener of the test on 127.0.0.1 and the
// print file decoded: every part is printed, by a kind of process the
// machine runs, with the set's power where the kind keeps it.
#include "common/database/processes/qmlprocessmodel.h"
#include "common/machine-control/machines/machine.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/librarytestsupport.h"

#include <map>
#include <optional>
#include <string>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace LibraryTest;

// A filled black rectangle and a red outline on a page that fits the
// galvo's field as well as the CO2 laser's table (inches from the page's
// top left corner).
const QRectF kFill(0.5, 0.5, 1.0, 0.6);
const QRectF kOutline(2.0, 2.0, 1.2, 1.0);

QByteArray drawing()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4in\" height=\"4in\" viewBox=\"0 0 288 288\">"
           "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
           + rect(kFill, "fill") + rect(kOutline, "outline", "fill=\"none\" stroke=\"#ff0000\" stroke-width=\"0.1\"")
           + "</page></pageSet></svg>";
}

// The job's own processes before the import: one cut of both parts, with a
// power of its own.
QString ownProcesses()
{
    return QStringLiteral("<list><process processName=\"Own cut\" processType=\"2\" passes=\"1\" vectorSpeed=\"60\" "
                          "vectorPower=\"12\" vectorFreq=\"50\"><objects><processPage page=\"0\"><object id=\"fill\"/>"
                          "<object id=\"outline\"/></processPage></objects></process></list>");
}

constexpr int kSetRasterPower = 61, kSetHatchPower = 55, kSetVectorPower = 77;

// A set of two processes: the black parts by a process of that kind (with
// the raster values and a hatch pattern a set of either machine holds), the
// red ones cut.
QString setProcesses(int fillKind, const QString &laser)
{
    const QString hatches = QStringLiteral("<list><hatch name=\"p1\" style=\"2\" hatchEnabled=\"1\" spacing=\"0.01\" "
                                           "angle=\"0\" passes=\"1\" speed=\"50\" power=\"%1\" frequency=\"50\"/></list>")
                                .arg(kSetHatchPower);
    return QStringLiteral("<list><process processName=\"Fill\" processType=\"%1\" %2passes=\"1\" rasterSpeed=\"37\" "
                          "rasterPower=\"%3\" rasterFreq=\"45\" hatches=\"%4\">%5</process>"
                          "<process processName=\"Outline\" processType=\"2\" %2passes=\"1\" vectorSpeed=\"18\" "
                          "vectorPower=\"%6\" vectorFreq=\"40\">%7</process></list>")
        .arg(fillKind)
        .arg(laser)
        .arg(kSetRasterPower)
        .arg(hatches.toHtmlEscaped())
        .arg(colourQuery(Qt::black))
        .arg(kSetVectorPower)
        .arg(colourQuery(Qt::red));
}

// A set of the job-settings library, under that name.
void addSet(const QString &name, const QString &processes)
{
    const auto [folder, group] = settingsFolder();
    addRow(DBMain::inst().settingsTable(),
           {{"Name", name}, {"FolderID", folder}, {"SubFolderID", group}, {"ProcessSettings", processes}});
    ListManager::inst()->refreshJobSettingsLibrary();
}

struct Direction {
    const char *name;
    // The job's machine; none: the scene's CO2 laser.
    std::optional<Machine::MachineType> galvo;
    // The kind of the set's process for the fill, and its laser attribute.
    ProcessTypes::Type fillKind;
    const char *laser;
    // The power the fill is printed with, and whether the machine engraves
    // it (else it strokes it).
    double fillPower;
    bool fillEngraved;
};

class ForeignSettingsThenPrint : public EditThenPrint, public ::testing::WithParamInterface<Direction>
{
protected:
    void TearDown() override
    {
        driver().closeAll();
    }
};

} // namespace

// The set imported: the dialog's processes are all of kinds the machine
// runs, and the machine gets both parts whole and nothing of the job's own
// cut: the outline cut with the set's power, the fill engraved with the
// set's raster power or hatched with its pattern's; so too once saved,
// closed and opened again.
TEST_P(ForeignSettingsThenPrint, ASetOfAnotherKindOfMachineIsPrintedWhole)
{
    const Direction &d = GetParam();
    std::optional<GalvoBench> galvo;
    if (d.galvo)
        galvo.emplace(*d.galvo);
    const std::shared_ptr<Machine> machine = Machines::inst().currentMachine();
    ASSERT_TRUE(machine);
    const Machine::MachineType type = machine->machineType();
    const QString setName = QStringLiteral("Set of the other kind, ") + QLatin1String(d.name);
    addSet(setName, setProcesses(int(d.fillKind), QLatin1String(d.laser)));

    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Other kind, ") + QLatin1String(d.name), drawing(), ownProcesses()));
    ASSERT_NO_FATAL_FAILURE(importSettings(m, setName));
    auto *processes = qobject_cast<QmlProcessModel *>(m.dialog->property("processModel").value<QObject *>());
    ASSERT_TRUE(processes);
    ASSERT_EVENTUALLY(processes->count() == 2, 5000) << processes->count() << " processes";

    const std::map<QString, Printed> expected{
        {"fill", {kFill, d.fillEngraved, !d.fillEngraved, d.fillEngraved ? d.fillPower : -1.0,
                  d.fillEngraved ? -1.0 : d.fillPower}},
        {"outline", {kOutline, false, true, -1, double(kSetVectorPower)}}};
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "saved, closed and opened again" : "imported");
        if (reopened) {
            ASSERT_NO_FATAL_FAILURE(m.save(true));
            processes = qobject_cast<QmlProcessModel *>(m.dialog->property("processModel").value<QObject *>());
            ASSERT_TRUE(processes);
        }
        for (int row = 0; row < processes->count(); ++row) {
            const int kind = processes->dataAtIndex(row, QStringLiteral("processType")).toInt();
            EXPECT_TRUE(kind == int(ProcessTypes::Type::ProcessVector)
                        || (kind == int(ProcessTypes::Type::ProcessEngrave) && Machine::supportsEngraveProcesses(type))
                        || (kind == int(ProcessTypes::Type::ProcessHatching) && Machine::supportsHatchingProcesses(type)))
                << "process " << row << " is of kind " << kind << ", which the machine does not run";
        }
        previewPage(m);
        expectPrinted(m.quickPrint(), expected, 1.5 / m.pixel + 0.03);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothWays, ForeignSettingsThenPrint,
    ::testing::Values(
        // Made on the galvo: the hatched fill becomes an engraving that
        // keeps the set's raster values.
        Direction{"galvo set into a CO2 job", std::nullopt, ProcessTypes::Type::ProcessHatching, "laserType=\"1\" ",
                  double(kSetRasterPower), true},
        // Made on the CO2 laser: the engraved fill becomes a hatch by the
        // set's pattern on the galvo that cannot engrave.
        Direction{"CO2 set into a galvo job", Machine::GALVO_24, ProcessTypes::Type::ProcessEngrave, "",
                  double(kSetHatchPower), false}),
    [](const ::testing::TestParamInfo<Direction> &info) {
        return info.param.galvo ? std::string("Co2SetIntoGalvoJob") : std::string("GalvoSetIntoCo2Job");
    });
