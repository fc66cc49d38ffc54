/*
 * Checks the way from settings and drawing texts to processes that hold graphics: which schema a
 * machine model gets, what the K5 intake refuses, and how processes take elements out of a
 * prepared drawing. Two helpers turn short texts into an adapter and a list of legacy processes.
 * The adapter carries the shared state: loading graphics for a filter removes the matched
 * elements, so the order of loads decides what a later one finds, and the drawing tests build
 * their own adapters.
 */
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "members/talvex-print-api/src/generators/gen_k5/k5_intake.h"
#include "members/talvex-print-api/src/generators/gen_legacy/settingsgeneric.h"
#include "members/talvex-print-api/src/settings/jsonparser.h"
#include "members/talvex-print-api/src/settings/processsvg.h"
#include "members/talvex-print-api/src/svg_prep/preparedsvgadapter.h"
#include "members/talvex-print-api/src/validation/processgraphics.h"
#include "members/talvex-print-api/src/validation/settingsschema.h"
#include "tests/members/talvex-print-api/src/settings/settingssamples.h"

namespace {

using namespace talvex;

TEST(SchemaChoice, ByMachineModel)
{
    // Returns the whole schema document as text, so two models count as alike when their documents
    // match in full, not just in a title.
    auto title_of = [](int32_t m) {
        auto s = validation::settings_schema_for_machine(m);
        EXPECT_TRUE(s.ok());
        return s->document().dump();
    };
    // One model from each group; further down 20 must give the document of 16, and 28 that of 21.
    const std::string k5 = title_of(15), sorvek = title_of(16), legacy = title_of(21), newest = title_of(0);
    EXPECT_NE(k5, sorvek);
    EXPECT_NE(sorvek, legacy);
    EXPECT_NE(legacy, newest);
    EXPECT_EQ(title_of(20), sorvek);
    EXPECT_EQ(title_of(28), legacy);
    // 14 and 29 lie just outside the numbers tested above and -1 is negative; each falls back to
    // the schema of model 0 instead of failing.
    for (int32_t m : {14, 29, -1})
        EXPECT_EQ(title_of(m), newest) << m;
}

TEST(K5Intake, StepsAndBackstop)
{
    // Text that does not parse fails before the schema is consulted, so its error must not carry
    // the schema heading.
    auto bad = gen_k5::intake_settings("not json", 15);
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error().find("Settings validation error!"), std::string::npos);

    // This text parses but fails the schema. The rfind from position 0 can match at the very start
    // or not at all, which makes it a prefix test.
    auto schema_fail = gen_k5::intake_settings(R"({"job_name":"J"})", 15);
    ASSERT_FALSE(schema_fail.ok());
    EXPECT_EQ(schema_fail.error().rfind("Settings validation error!\n", 0), 0u);

    auto ok = gen_k5::intake_settings(samples::kK5Minimal, 15);
    ASSERT_TRUE(ok.ok()) << ok.error();
    ASSERT_EQ(ok->processes.size(), 2u);
    // Taking back() pins the place as well as the presence: the Backstop process has to follow the
    // other one.
    EXPECT_EQ(ok->processes.back().kind(), settings::ProcessKind::Backstop);
    EXPECT_EQ(ok->processes.back().name(), "backstop process");
}

// Wraps the body in a 96 by 96 drawing whose view box has the same size, so one user unit is 1/96
// inch and coordinates in the tests need no scaling.
std::shared_ptr<svg_prep::PreparedSvgAdapter> adapter(const std::string& body, bool keep_texts = false)
{
    static const FontFileList kNone;
    const std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"96\" height=\"96\" viewBox=\"0 0 96 96\">" + body + "</svg>";
    auto p = svg_prep::prepare_svg(0, text, settings::SvgOrigin{}, kNone, {});
    EXPECT_TRUE(p.ok()) << p.error();
    return std::make_shared<svg_prep::PreparedSvgAdapter>(std::make_shared<svg_prep::PreparedSvg>(std::move(p).value()), keep_texts);
}

// Returns the list by value, so a test may alter its processes. The checks are EXPECT_ because
// ASSERT_ needs a function that returns void.
std::vector<gen_legacy::ProcessGeneric> legacy_processes(const std::string& doc)
{
    auto json = settings::parse_json(doc);
    EXPECT_TRUE(json.ok());
    auto s = gen_legacy::read_settings(*json);
    EXPECT_TRUE(s.ok()) << s.error();
    return s->processes;
}

TEST(ProcessGraphics, EmptyEnabledProcessesAreRefused)
{
    auto drawing = adapter(R"(<rect x="10" y="20" width="30" height="40" fill="#000"/>)");
    auto processes = legacy_processes(samples::kLegacyMinimal);
    ASSERT_EQ(processes.size(), 1u);
    // A reference into the list, not a copy: the tree and the enabled flag set through v are what
    // the later calls on processes see.
    auto& v = std::get<gen_legacy::ProcessGeneric::Vector>(processes[0].value);
    // Before its graphics are taken the process counts as empty.
    EXPECT_EQ(validation::require_process_graphics(processes, false, *drawing).error(),
        "Process \"V\" is enabled but has no graphical information after clipping.");
    // Loading takes the rectangle out of the drawing, and the process counts as filled once the
    // tree is stored in its filter.
    auto tree = drawing->load_process_graphics(v.filter.filter, {false, false});
    ASSERT_TRUE(tree.ok()) << tree.error();
    v.filter.tree = *tree;
    auto kept = validation::require_process_graphics(processes, false, *drawing);
    ASSERT_TRUE(kept.ok()) << kept.error();
    EXPECT_EQ(kept->size(), 1u);
    auto bounds = validation::process_graphics_bounds(processes, *drawing);
    ASSERT_TRUE(bounds);
    // Bounds are in millimetres, 25.4 / 96 = 0.2645833 to the unit: left is 10 units or 2.646 mm,
    // bottom is 20 + 40 = 60 units or 15.875 mm.
    EXPECT_NEAR(bounds->left, 10 * 0.2645833f, 1e-4);
    EXPECT_NEAR(bounds->bottom, 60 * 0.2645833f, 1e-4);

    // A second process with the same filter finds nothing left.
    auto second = drawing->load_process_graphics(v.filter.filter, {false, false});
    v.filter.tree = *second;
    EXPECT_EQ(validation::require_process_graphics(processes, false, *drawing).error(),
        "Process \"V\" is enabled but has no graphical information after clipping.");
    // With the flag true, an enabled process without graphics no longer fails the call.
    EXPECT_TRUE(validation::require_process_graphics(processes, true, *drawing).ok());
    // Once switched off the process does not count, and with no other one left the flag does not
    // help: the error now speaks of the whole job.
    v.enabled = false;
    EXPECT_EQ(validation::require_process_graphics(processes, true, *drawing).error(),
        "No process contains graphics information. Please check your filters and input file.");
}

// A vector process with a laser side: its process tree reads the elements
// its filter took, its laser-side trees take them (the overrides first, the
// whole tree the rest), so each element is offset once; without overrides
// the whole tree is the process tree itself (but for the debug document,
// which shows each tree's own text).
TEST(ProcessGraphics, LaserSideTreesShareTheProcessElements)
{
    // The red rectangles together span 10,10 to 60,80; flip alone spans 40,10 to 60,30, and the
    // other two 10,10 to 30,80. Each box expected below therefore tells which elements a tree
    // holds.
    const std::string body = R"(<rect id="a" x="10" y="10" width="20" height="20" fill="none" stroke="red" stroke-width="0.01"/>)"
                             R"(<rect id="flip" x="40" y="10" width="20" height="20" fill="none" stroke="red" stroke-width="0.01"/>)"
                             R"(<rect id="b" x="10" y="50" width="20" height="30" fill="none" stroke="red" stroke-width="0.01"/>)"
                             R"(<rect id="other" x="70" y="70" width="10" height="10" fill="none" stroke="blue" stroke-width="0.01"/>)";
    settings::Filter red;
    red.kind = settings::Filter::Kind::Color;
    red.colors = {"red"};
    settings::Filter flip;
    flip.kind = settings::Filter::Kind::Attribute;
    flip.attributes = {settings::AttributeFilter{"flip", settings::AttributeType::All}};
    const auto rules = process_svg::processes_rules();
    // Left, top, right and bottom of a tree's box in drawing units (none when empty).
    auto box = [](const svg_prep::PreparedSvgAdapter& d, const settings::ProcessTree& t) -> std::optional<std::array<int, 4>> {
        // The adapter gives left, top, width and height; right and bottom are sums, such as 40 +
        // 20 = 60 for flip.
        auto b = d.bounding_box(t);
        if (!b || ((*b)[2] == 0 && (*b)[3] == 0))
            return std::nullopt;
        // Rounding absorbs the thin stroke and float noise: 59.995 and 60.005 both become 60.
        auto u = [](float v) { return int(std::lround(v)); };
        return std::array<int, 4>{u((*b)[0]), u((*b)[1]), u((*b)[0] + (*b)[2]), u((*b)[1] + (*b)[3])};
    };
    using Box = std::array<int, 4>;
    for (auto [with_overrides, texts] : {std::pair{false, false}, {true, false}, {false, true}}) {
        SCOPED_TRACE(std::string(with_overrides ? "overrides by id" : "no overrides") + (texts ? ", texts kept" : ""));
        // A new adapter for each turn, since building the trees uses up the red elements.
        auto drawing = adapter(body, texts);
        settings::ProcessGraphics graphics{red, std::nullopt};
        settings::LaserSideGeneric side;
        if (with_overrides)
            side.overrides = flip;
        std::optional<settings::LaserSideTrees> trees;
        ASSERT_TRUE(process_svg::build_process_tree(graphics, side, trees, *drawing, rules).ok());
        ASSERT_TRUE(graphics.tree && trees);
        EXPECT_EQ(box(*drawing, *graphics.tree), (Box{10, 10, 60, 80}));
        if (with_overrides) {
            EXPECT_EQ(box(*drawing, trees->overrides), (Box{40, 10, 60, 30}));
            EXPECT_EQ(box(*drawing, trees->whole), (Box{10, 10, 30, 80}));
        } else {
            EXPECT_EQ(box(*drawing, trees->overrides), std::nullopt);
            EXPECT_EQ(box(*drawing, trees->whole), (Box{10, 10, 60, 80}));
            // Compares pointers, not contents: one shared tree object when texts are not kept, two
            // separate ones when they are.
            EXPECT_EQ(trees->whole.tree.get() == graphics.tree->tree.get(), !texts);
        }
        if (texts) {
            EXPECT_NE(graphics.tree->svg.find("id=\"flip\""), std::string::npos) << graphics.tree->svg;
            EXPECT_NE(trees->whole.svg.find("id=\"flip\""), std::string::npos) << trees->whole.svg;
        }
        // What the process took is gone from the drawing; the rest is left.
        auto rest = drawing->load_process_graphics(settings::Filter{}, rules.process);
        ASSERT_TRUE(rest.ok());
        // The default filter picks up what remains; a red element left behind would pull the left
        // edge below 70.
        EXPECT_EQ(box(*drawing, *rest), (Box{70, 70, 80, 80}));
    }
}

} // namespace
