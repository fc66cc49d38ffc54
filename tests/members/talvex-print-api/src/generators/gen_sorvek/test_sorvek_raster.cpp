// Engravings of the gantry machines' print files decoded (PCL raster rows)
// and laid over librsvg's rendering of the same drawing at the same
// resolution, made in this process.
#include "tests/members/talvex-print-api/src/generators/printfilerun.h"
#include "tests/road/printfiledecoder.h"
#include "tests/road/rsvgdots.h"

#include <string>

namespace {

std::string settings(int resolution, const std::string& operations)
{
    return R"({"job_name":"J","copies":1,"autofocus":false,"engrave_resolution":)" + std::to_string(resolution)
        + R"(,"engrave_direction":"down","vector_grid":false,"vector_speed_half":false,"vector_power_comp":false,)"
          R"("processes":[{"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":1,)"
          R"("dithering":"none","operations":[)"
        + operations + R"(],"precision_sync":false,"speed":50,"power":40}]})";
}

struct ThinCase {
    const char* name;
    int resolution;
    const char* shapes; // on a page of one inch square
    const char* operations = "";
};

void PrintTo(const ThinCase& c, std::ostream* os) { *os << c.name; }

class ThinEngraving : public printfile_test::PrintFileRun, public ::testing::WithParamInterface<ThinCase> {};

// Rules and dots one or two machine dots across are engraved where librsvg
// draws them, as wider ones are: the job is not refused for their size.
TEST_P(ThinEngraving, IsEngravedWhereLibrsvgDrawsIt)
{
    const ThinCase& c = GetParam();
    const std::string svg
        = std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">)") + c.shapes
        + "</svg>";
    const auto o = run(settings(c.resolution, c.operations), svg, 18);
    ASSERT_EQ(o.error, "");
    const auto decoded = PrintFileDecoder::decode(QByteArray::fromStdString(o.bytes));
    EXPECT_TRUE(decoded.problems.isEmpty()) << decoded.problems.join('\n').toStdString();
    EXPECT_EQ(decoded.resolution, c.resolution);
    const BurnedDots want = rsvgMask(QByteArray::fromStdString(svg), QSizeF(96, 96), c.resolution);
    const BurnedDots got = BurnedDots::ofRows(decoded.rows, want.width, want.height);
    ASSERT_GT(want.count(), 0);
    EXPECT_GT(got.count(), 0) << "nothing engraved";
    EXPECT_EQ(got.offPage, 0);
    EXPECT_EQ(BurnedDots::unmatched(got, want, 1), 0) << "dots burned where librsvg draws nothing";
    EXPECT_EQ(BurnedDots::unmatched(want, got, 1), 0) << "dots librsvg draws left unburned";
}

INSTANTIATE_TEST_SUITE_P(Sorvek, ThinEngraving,
    ::testing::Values(ThinCase{"HalfPixelRuleAt75", 75, R"(<rect x="10" y="10" width="50" height="0.5"/>)"},
        ThinCase{"TwoPixelRuleAt75", 75, R"(<rect x="10" y="10.3" width="50" height="2"/>)"},
        ThinCase{"UprightRuleAt150", 150, R"(<rect x="20" y="10" width="1" height="60"/>)"},
        ThinCase{"DotAt200", 200, R"(<circle cx="40" cy="40" r="0.4"/>)"},
        ThinCase{"RuleUnderAThresholdAt75", 75, R"(<rect x="10" y="10" width="50" height="1"/>)",
            R"({"_of":"threshold","value":0.5})"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
