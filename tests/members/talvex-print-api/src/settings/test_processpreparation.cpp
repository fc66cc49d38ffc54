/*
 * Checks how settings are turned into processes that carry their own graphics, and how the debug
 * output records them. A fake drawing stands in for the real one and writes the filter, the flags
 * and the chain of restrictions into the SVG text of each tree. The tests read that text to see
 * which calls the preparation made. The fake can also fail on a chosen tree or report an empty
 * box, which opens the error path and the check for missing graphics.
 */
#include "members/talvex-print-api/src/generators/gen_processes/settingsgeneric.h"
#include "members/talvex-print-api/src/generators/gen_sorvek/jobpreparation.h"
#include "members/talvex-print-api/src/settings/debugoutput.h"
#include "tests/members/talvex-print-api/src/settings/settingssamples.h"

#include <gtest/gtest.h>

using namespace settings;
using process_svg::SvgPreparation;
using process_svg::TreeFlags;

namespace {

// A parse error marks the test as failed and yields a null document, since ASSERT cannot be used
// in a function that returns a value.
Json parsed(const std::string &text)
{
    auto r = parse_json(text);
    EXPECT_TRUE(r.ok()) << r.error();
    return r.ok() ? r.value() : Json();
}

// A drawing whose trees name the filter and flags they were made with.
class FakeDrawing : public SvgPreparation
{
public:
    // The prefix names the restrictions that led to this drawing. Loading fails for a tree whose
    // name contains failOn, and an empty failOn turns this off.
    explicit FakeDrawing(std::string prefix = "", std::string failOn = "") : prefix_(std::move(prefix)), failOn_(std::move(failOn)) {}

    talvex::ErrorOr<ProcessTree> load_process_graphics(const Filter &filter, TreeFlags flags) const override
    {
        // Gives names such as "color_filter+fills+white". The filter's kind is used as the index
        // into kFilterNames, so the two must keep the same order.
        const std::string name = prefix_ + std::string(kFilterNames[static_cast<int>(filter.kind)]) + (flags.includeFills ? "+fills" : "") +
                                 (flags.keepWhite ? "+white" : "");
        // The empty text has to be ruled out first because find("") succeeds on every name. The
        // check comes before the call is recorded, so calls lists only the trees that were loaded.
        if (!failOn_.empty() && name.find(failOn_) != std::string::npos)
            return talvex::ErrorOr<ProcessTree>::failure("cannot load " + name);
        calls->push_back(name);
        ProcessTree t;
        t.svg = "<svg id='" + name + "'/>";
        // An origin other than 0 that a float holds exactly, so the written settings can be
        // searched for the text [1.5,0.0].
        t.origin_x = 1.5f;
        return t;
    }
    // The new drawing carries the filter in its prefix, followed by a slash, as in
    // "attribute_filter/". It takes over failOn but starts a calls list of its own, so loads made
    // through it do not appear in the parent's list. The keepWhite flag does not show in the
    // prefix.
    talvex::ErrorOr<std::shared_ptr<const SvgPreparation>> restricted(const Filter &filter, TreeFlags flags) const override
    {
        return std::shared_ptr<const SvgPreparation>(std::make_shared<FakeDrawing>(
            prefix_ + std::string(kFilterNames[static_cast<int>(filter.kind)]) + (flags.includeFills ? "+fills" : "") + "/", failOn_));
    }
    // Reads the drawing's elements without taking them.
    talvex::ErrorOr<ProcessTree> own_tree() const override
    {
        // Neither recorded in calls nor subject to failOn. The name ends in "own" to set it apart
        // from a loaded tree.
        ProcessTree t;
        t.svg = "<svg id='" + prefix_ + "own'/>";
        return t;
    }
    talvex::ErrorOr<ProcessTree> empty_tree() const override { return ProcessTree{0, 0, "<svg xmlns='http://www.w3.org/2000/svg'/>", {}}; }
    // The word "empty" in the SVG text selects a box that counts as having no graphics. Other
    // trees get a box of 10 by 10.
    std::optional<std::array<float, 4>> bounding_box(const ProcessTree &tree) const override
    {
        if (tree.svg.find("empty") != std::string::npos)
            return std::array<float, 4>{5, 5, 0, 0};
        return std::array<float, 4>{0, 0, 10, 10};
    }
    // Held through a pointer so that the const load function can still add to the list.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();

private:
    std::string prefix_;
    std::string failOn_;
};

} // namespace

TEST(ProcessPreparation, TreesOfEveryProcessWithTheirFlags)
{
    auto read = gen_processes::read_settings(parsed(samples::kProcessesFull));
    ASSERT_TRUE(read.ok()) << read.error();
    FakeDrawing drawing;
    auto prepared = process_svg::prepare_processes(read.value(), drawing, process_svg::processes_rules());
    ASSERT_TRUE(prepared.ok()) << prepared.error();
    const auto &ps = prepared.value().processes;
    // Relies on the sample listing its engrave process first and its vector process second. With
    // another order std::get throws std::bad_variant_access.
    const auto &engrave = std::get<gen_processes::EngraveProcessGeneric>(ps[0].value);
    EXPECT_EQ(engrave.filter.tree->svg, "<svg id='color_filter+fills+white'/>");
    // The image mask takes fills, not white.
    ASSERT_TRUE(engrave.operations[3].mask_tree);
    EXPECT_EQ(engrave.operations[3].mask_tree->svg, "<svg id='stroke_filter+fills'/>");
    const auto &vector = std::get<gen_processes::VectorProcessGeneric>(ps[1].value);
    // Vector processes take no fills; with a laser side their trees come from their own elements:
    // the process tree reads them, the laser-side trees take them.
    EXPECT_EQ(vector.filter.tree->svg, "<svg id='attribute_filter/own'/>");
    ASSERT_TRUE(vector.laser_side_trees);
    // The prefix shows that the tree was loaded from the restricted drawing and not from the whole
    // one.
    EXPECT_EQ(vector.laser_side_trees->whole.svg, "<svg id='attribute_filter/all_filter+white'/>");
    EXPECT_EQ(vector.laser_side_trees->overrides.svg, "<svg id='attribute_filter/all_filter+white'/>");
    // Written back, the filters are the trees.
    const std::string text = gen_processes::serialize(prepared.value());
    EXPECT_NE(text.find(R"("filter":{"origin":[1.5,0.0],"tree":"<svg id='color_filter+fills+white'/>"})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("overrides":{"tree":{"origin":[1.5,0.0])"), std::string::npos) << text;
}

TEST(ProcessPreparation, FirstFailingProcessEndsThePreparation)
{
    auto read = gen_sorvek::read_settings(parsed(samples::kSorvekFull));
    ASSERT_TRUE(read.ok()) << read.error();
    // The engrave tree is named "all_filter+fills+white", which does not contain this text, so the
    // failure hits a process that asks for no fills.
    FakeDrawing drawing("", "all_filter+white");
    auto prepared = gen_sorvek::prepare_job(read.value(), drawing);
    ASSERT_FALSE(prepared.ok());
    EXPECT_EQ(prepared.error(), "cannot load all_filter+white");
    // The engrave process (first) was loaded before the vector process failed.
    EXPECT_EQ(*drawing.calls, (std::vector<std::string>{"all_filter+fills+white"}));
    EXPECT_EQ(gen_sorvek::no_vector_paths_error(), "No vector paths remaining after clipping.");
}

TEST(ProcessPreparation, EmptyProcessesAndOrder)
{
    auto read = gen_processes::read_settings(parsed(samples::kProcessesMinimal));
    ASSERT_TRUE(read.ok());
    // A copy, extended with a second process that is the same as the first except that it is
    // disabled.
    auto settingsRecord = read.value();
    settingsRecord.processes.push_back(settingsRecord.processes[0]);
    std::get<gen_processes::VectorProcessGeneric>(settingsRecord.processes[1].value).enabled = false;
    FakeDrawing drawing;
    auto prepared = process_svg::prepare_processes(settingsRecord, drawing, process_svg::processes_rules());
    ASSERT_TRUE(prepared.ok());
    EXPECT_FALSE(process_svg::is_enabled_without_graphics(prepared.value().processes[0], drawing));
    // A disabled process is never empty.
    EXPECT_FALSE(process_svg::is_enabled_without_graphics(prepared.value().processes[1], drawing));
    auto &v = std::get<gen_processes::VectorProcessGeneric>(prepared.value().processes[0].value);
    // Changes the prepared tree in place through the reference. The fake then reports the empty
    // box for it, so the same enabled process is now found to be without graphics.
    v.filter.tree->svg = "<svg id='empty'/>";
    EXPECT_TRUE(process_svg::is_enabled_without_graphics(prepared.value().processes[0], drawing));
}

TEST(DebugOutput, KeysInByteOrderAndProcessSvgs)
{
    auto read = gen_processes::read_settings(parsed(samples::kProcessesMinimal));
    ASSERT_TRUE(read.ok());
    auto s = read.value();
    // Given in the opposite of byte order, to show that the output does not follow the order of
    // the flags.
    s.debug.flags = {DebugFlag::JsonProcessSvgs, DebugFlag::JsonDeserializedSettings};
    // Ten copies after the original give the indices 0 to 10, so two-digit keys occur. The
    // backstop process added below gets index 11.
    for (int i = 0; i < 10; ++i)
        s.processes.push_back(s.processes[0]);
    // The quotes and the backslash have to be escaped when the name becomes part of a key.
    std::get<gen_processes::VectorProcessGeneric>(s.processes[2].value).name = "a \"quoted\" \\ name";
    BackstopProcess backstop{"backstop process", {}};
    s.processes.push_back(gen_processes::ProcessGeneric{backstop});
    FakeDrawing drawing;
    auto prepared = process_svg::prepare_processes(s, drawing, process_svg::processes_rules());
    ASSERT_TRUE(prepared.ok());

    debug::DebugOutput none;
    // A null output means that no debug output is wanted, and collecting then succeeds without
    // doing anything.
    EXPECT_TRUE(debug::collect_debug_output<gen_processes::SettingsGeneric>(nullptr, prepared.value(), "{}").ok());

    debug::DebugOutput out;
    ASSERT_TRUE(debug::collect_debug_output(&out, prepared.value(), gen_processes::serialize(prepared.value())).ok());
    debug::attach_output_prn(out, {'P', 'J', 'L', 0x1b});
    const std::string text = out.to_json();
    // The settings appear as one JSON string with its inner quotes escaped, not as a nested
    // object.
    EXPECT_EQ(text.find(R"({"JsonDeserializedSettings":"{\"job_name\":\"J\")"), 0u) << text.substr(0, 200);
    const auto svgs = text.find(R"("JsonProcessSvgs":{"0_Vector_V":)");
    ASSERT_NE(svgs, std::string::npos);
    // Keys in byte order of the whole key: "10_" sorts before "1_" ('0' < '_').
    const auto k1 = text.find("\"1_Vector_V\""), k10 = text.find("\"10_Vector_V\""), k11 = text.find("\"11_Backstop_backstop process\""),
               k2 = text.find(R"("2_Vector_a \"quoted\" \\ name")");
    EXPECT_TRUE(k10 < k11 && k11 < k1 && k1 < k2) << text.substr(svgs, 300);
    // The four bytes appear in base64 without padding: the first three give UEpM and the last
    // gives Gw, where padding would add two equal signs.
    EXPECT_NE(text.find(R"(,"output_prn":"UEpMGw"})"), std::string::npos) << text;

    debug::DebugOutput only;
    debug::attach_output_prn(only, {});
    // An empty print file still writes its key, with an empty string as the value.
    EXPECT_EQ(only.to_json(), R"({"output_prn":""})");
}
