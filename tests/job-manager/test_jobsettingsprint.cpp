// The job's settings as the operator changes them in the job edit dialog of
// the real scene, then printed with Quick Print through the dashboard's end
// of the link to a listener of the test on 127.0.0.1 and the print file
// decoded: what the machine is told the job takes (the time of each process)
// follows what it is given to run.
#include "tests/job-manager/advancedpagetestsupport.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/librarytestsupport.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/eventually.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace AdvancedPageTest;
using namespace LibraryTest;

// An engraving and a cut at full speed (a rotary's limit on the speed then
// bites).
QString processes()
{
    return QStringLiteral(
        "<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"100\" rasterPower=\"40\">"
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

} // namespace

// A setting of the "Advanced" page that changes how long the machine takes
// (the rotary, its chuck's diameter), changed as the
// operator changes it: the time the machine is told for each process is the
// one estimated anew for the job as it now is (the engrave type chosen away
// and back, which estimates the job again), and not the one of before the
// change.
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
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Run time: ") + QLatin1String(c.name), engravedAndCutDrawing(), processes()));
        QQuickItem *page = advancedPage(m);
        ASSERT_TRUE(page);
        if (c.before)
            ASSERT_NO_FATAL_FAILURE(c.before(page));
        const QString engraveType = named("engraveTypeRow", page)->property("currentText").toString();
        previewPage(m);
        const std::vector<double> before = timeTags(m.quickPrint());
        ASSERT_FALSE(before.empty()) << "the print tells no time";

        page = advancedPage(m);
        ASSERT_NO_FATAL_FAILURE(c.change(page));
        previewPage(m);
        const std::vector<double> changed = timeTags(m.quickPrint());

        page = advancedPage(m);
        ASSERT_NO_FATAL_FAILURE(choose(page, "engraveTypeRow", QStringLiteral("3D")));
        ASSERT_NO_FATAL_FAILURE(choose(page, "engraveTypeRow", engraveType));
        previewPage(m);
        const std::vector<double> estimated = timeTags(m.quickPrint());
        ASSERT_NE(text(estimated), text(before)) << "the change does not change the time the job takes";
        EXPECT_EQ(text(changed), text(estimated)) << "the machine is told the time of before the change";
    }
}
