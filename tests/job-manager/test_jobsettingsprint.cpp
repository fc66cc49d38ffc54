// The job's settings as the operator changes them in the job edit dialog of
// the real scene, then printed with Quick Print through the dashboard's end
// of the link to a listener of the test on 127.0.0.1 and the print file
// decoded: what the machine is told the job takes (the time of each process)
// follows what it is given to run.
#include "common/database/processes/qmlstructureprocess.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "tests/job-manager/advancedpagetestsupport.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/librarytestsupport.h"
#include "tests/job-manager/processstepstestsupport.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/eventually.h"

#include <functional>
#include <tuple>
#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace AdvancedPageTest;
using namespace LibraryTest;
using namespace ProcessStepsTest;

// An engraving slow enough that its speed counts for the time of its short
// rows, and a cut at full speed (a rotary's limit on the speed then bites).
QString processes()
{
    return QStringLiteral(
        "<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"30\" rasterPower=\"40\">"
        "<objects><processPage page=\"0\"><object id=\"engraved\"/></processPage></objects></process>"
        "<process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"100\" vectorPower=\"70\"><objects>"
        "<processPage page=\"0\"><object id=\"cut\"/></processPage></objects></process></list>");
}

// The time tags of a print file in their order: each process's seconds.
std::vector<double> timeTags(const QByteArray &file)
{
    std::vector<double> tags;
    EXPECT_FALSE(file.isEmpty()) << "the machine got nothing";
    for (const PrintFileDecoder::Command &c : PrintFileDecoder::decode(file).commands)
        if (c.name == "&tE" || c.name == "TE")
            tags.push_back(c.value);
    return tags;
}

std::string text(const std::vector<double> &values)
{
    std::string out;
    for (const double v : values)
        out += (out.empty() ? "" : " ") + QString::number(v, 'g', 10).toStdString();
    return out.empty() ? "none" : out;
}

double inches(QQuickItem *page, double value)
{
    return value * page->property("unitMultiply").toDouble();
}

// The time tags of a print after the job is estimated anew as it now is: the
// engrave type chosen away on the "Advanced" page and back, which has the
// dialog estimate the job again.
std::vector<double> estimatedAnew(EditAndPrint &m)
{
    QQuickItem *page = advancedPage(m);
    EXPECT_TRUE(page);
    if (!page)
        return {};
    const QString engraveType = named("engraveTypeRow", page)->property("currentText").toString();
    choose(page, "engraveTypeRow", QStringLiteral("3D"));
    choose(page, "engraveTypeRow", engraveType);
    previewPage(m);
    return timeTags(m.quickPrint());
}

// The time the machine was told after a change is the one estimated anew for
// the job as it now is, which is not the one of before (the change counts).
void expectToldAsEstimated(EditAndPrint &m, const std::vector<double> &before, const std::vector<double> &changed)
{
    const std::vector<double> estimated = estimatedAnew(m);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_NE(text(estimated), text(before)) << "the change does not change the time the job takes";
    EXPECT_EQ(text(changed), text(estimated)) << "the machine is told the time of before the change";
}

// A job of the drawing and processes opened in the dialog as a job made by
// this version of the program (a job of a version before 2 is engraved as
// such a version engraved it: a stamp without the stamp's relief).
void openAsNewJob(EditAndPrint &m, const QString &name)
{
    ASSERT_NO_FATAL_FAILURE(openAsJobOfThisVersion(m, name, engravedAndCutDrawing(), processes()));
}

// A job of this version opened in the dialog, its "Advanced" page made ready
// by `ready` (when given) and the job printed, then `change` made on the page
// and the job printed again: the two print files.
void printedAroundAChange(EditAndPrint &m, const QString &name, const std::function<void(QQuickItem *)> &ready,
                          const std::function<void(QQuickItem *)> &change, QByteArray &before, QByteArray &after)
{
    ASSERT_NO_FATAL_FAILURE(openAsNewJob(m, name));
    QQuickItem *page = advancedPage(m);
    ASSERT_TRUE(page);
    if (ready) {
        ASSERT_NO_FATAL_FAILURE(ready(page));
    }
    previewPage(m);
    before = m.quickPrint();
    page = advancedPage(m);
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(change(page));
    previewPage(m);
    after = m.quickPrint();
}


} // namespace

// A setting of the "Advanced" page that changes how long the machine takes
// (the rotary, its chuck's diameter, the stamp's fence), changed as the operator changes it:
// the time the machine is told for each process is the one estimated anew
// for the job as it now is (the engrave type chosen away and back, which
// estimates the job again), and not the one of before the change; so too in
// the job saved, closed and opened again.
TEST_F(EditThenPrint, TheTimeTheMachineIsToldFollowsTheAdvancedPage)
{
    struct Case {
        const char *name;
        std::function<void(QQuickItem *page)> before, change;
    };
    const auto threeJaw = [](QQuickItem *page) {
        ASSERT_NO_FATAL_FAILURE(flip(page, "rotaryRow"));
        ASSERT_NO_FATAL_FAILURE(choose(page, "rotaryTypeRow", QStringLiteral("3-Jaw Chuck")));
    };
    const std::vector<Case> cases{
        {"a 3-jaw chuck turned on", nullptr, threeJaw},
        {"the chuck's diameter typed",
         [&](QQuickItem *page) {
             ASSERT_NO_FATAL_FAILURE(threeJaw(page));
             typeInto(page, "rotaryDiameterRow", QString::number(inches(page, 4)));
         },
         [](QQuickItem *page) { typeInto(page, "rotaryDiameterRow", QString::number(inches(page, 0.5))); }},
        {"the stamp fence's margins typed",
         [](QQuickItem *page) {
             ASSERT_NO_FATAL_FAILURE(choose(page, "engraveTypeRow", QStringLiteral("Stamp")));
             ASSERT_NO_FATAL_FAILURE(choose(page, "stampFenceRow", QStringLiteral("Bounding Area")));
         },
         [](QQuickItem *page) { typeInto(page, "stampFenceMarginsRow", QString::number(inches(page, 0.5))); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditAndPrint m;
        QByteArray first, second;
        ASSERT_NO_FATAL_FAILURE(printedAroundAChange(m, QStringLiteral("Run time: ") + QLatin1String(c.name), c.before,
                                                     c.change, first, second));
        const std::vector<double> before = timeTags(first), changed = timeTags(second);
        ASSERT_FALSE(before.empty()) << "the print tells no time";
        expectToldAsEstimated(m, before, changed);
        ASSERT_NO_FATAL_FAILURE(m.save(true));
        EXPECT_EQ(text(timeTags(m.quickPrint())), text(changed)) << "saved, closed and opened again";
    }
}

// The speed of a process set on the Processes page by its slider: the time
// the machine is told for it is the one estimated anew for that speed.
TEST_F(EditThenPrint, TheTimeTheMachineIsToldFollowsTheProcessesSpeed)
{
    struct Case {
        const char *part;
        int power, speed;
    };
    for (const Case &c : {Case{"engraved", 40, 10}, Case{"cut", 70, 70}}) {
        SCOPED_TRACE(c.part);
        ProcessSteps m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Run time of the speed of ") + QLatin1String(c.part),
                                       engravedAndCutDrawing(), processes()));
        const std::vector<double> before = timeTags(m.quickPrint());
        ASSERT_FALSE(before.empty()) << "the print tells no time";
        ASSERT_NO_FATAL_FAILURE(m.setPowerAndSpeed(QLatin1String(c.part), c.power, c.speed));
        previewPage(m);
        const std::vector<double> changed = timeTags(m.quickPrint());
        expectToldAsEstimated(m, before, changed);
    }
}

// Each stamp setting of the "Advanced" page changed as the operator changes
// it in a stamp job of this version: the machine gets other rows than before
// the change, and the same rows from the job saved, closed and opened again.
TEST_F(EditThenPrint, EachStampSettingReachesTheMachine)
{
    struct Case {
        const char *name;
        std::function<void(QQuickItem *page)> change;
    };
    const std::vector<Case> cases{
        {"the shoulder typed", [](QQuickItem *page) { typeInto(page, "stampShoulderRow", QString::number(inches(page, 0.1))); }},
        {"the widening typed", [](QQuickItem *page) { typeInto(page, "stampWideningRow", QString::number(inches(page, 0.05))); }},
        {"the fence round the bounding area with margins",
         [](QQuickItem *page) {
             ASSERT_NO_FATAL_FAILURE(choose(page, "stampFenceRow", QStringLiteral("Bounding Area")));
             typeInto(page, "stampFenceMarginsRow", QString::number(inches(page, 0.25)));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditAndPrint m;
        QByteArray first, second;
        ASSERT_NO_FATAL_FAILURE(printedAroundAChange(
            m, QStringLiteral("Stamp: ") + QLatin1String(c.name),
            [](QQuickItem *page) { choose(page, "engraveTypeRow", QStringLiteral("Stamp")); }, c.change, first, second));
        const auto before = rowsOf(first), changed = rowsOf(second);
        ASSERT_FALSE(before.empty()) << "the stamp is not engraved";
        EXPECT_NE(changed, before) << "the machine gets the rows of before the change";
        ASSERT_NO_FATAL_FAILURE(m.save(true));
        EXPECT_EQ(rowsOf(m.quickPrint()), changed) << "saved, closed and opened again";
    }
}

// On the machines of the controller platform, one whose motion the program
// knows and one whose model it has no motion for: the first is told how long
// each process takes (seconds to minutes for this small job, never hours)
// and the dialog shows its run time; the second shows none and is told none
// (0, as the machines that get no estimate are), also for a job that holds
// an estimate an earlier version made for it (the days its unknown motion
// gave for a minute's work).
TEST_F(EditThenPrint, OnlyAMachineWhoseMotionIsKnownIsToldARunTime)
{
    struct Case {
        const char *name;
        Machine::MachineType type;
        bool known;
        double stored; // an estimate the job holds for the machine, in seconds; below 0 none
    };
    const std::vector<Case> cases{{"Tarvo 12", Machine::SORVEK_TARVO_12, true, -1},
                                  {"Lirra 12", Machine::SORVEK_LIRRA_12, false, -1},
                                  {"Lirra 12, an estimate stored", Machine::SORVEK_LIRRA_12, false, 765055}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditAndPrint m;
        MachineBench bench(m, c.type, {{"CO2", "40"}}, false);
        QString held = processes();
        if (c.stored >= 0) {
            const int machineId = Machines::inst().currentMachine()->id();
            const QString estimate =
                QmlStructureProcess::timeEstimatesToText({{0, {{machineId, c.stored}}}}).toHtmlEscaped();
            held.replace(QStringLiteral("passes=\"1\""),
                         QStringLiteral("passes=\"1\" timeEstimation=\"%1\"").arg(estimate));
        }
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Known motion: ") + QLatin1String(c.name),
                                       engravedAndCutDrawing(), held));
        EXPECT_EQ(m.dialog->property("showRunTime").toBool(), c.known) << "the dialog's run time";
        const std::vector<double> tags = timeTags(m.quickPrint());
        ASSERT_EQ(tags.size(), 2u) << text(tags);
        for (const double seconds : tags) {
            if (c.known) {
                EXPECT_GT(seconds, 0) << text(tags);
                EXPECT_LT(seconds, 3600) << text(tags);
            } else {
                EXPECT_EQ(seconds, 0) << text(tags);
            }
        }
    }
}
