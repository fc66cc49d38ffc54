/*
 * Drives the settings engine through its C interface with JSON requests and a machine model
 * number, and compares the texts that come back. SettingsEngineLibrary makes each call and returns
 * the data and the error as a pair; the tests of failed calls expect the data to be empty. The
 * first tests each look at one behaviour, such as range ends, artwork geometry, rules of a
 * machine, frequencies or calls from several threads. The table at the end covers the wording of
 * errors: requestOf patches a base request of a family, modelOf picks a machine of that family,
 * and the artwork call must give the listed text.
 */
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/members/talvex-svg-tools/src/settings_generator/settingsenginelibrary.h"

namespace {

using settings_engine_test::Generate;
using Engine = settings_engine_test::SettingsEngineLibrary;

// Enough for the artwork but not for the settings, since it has no cycles;
// ArtworkAcceptsWhatSettingsRefuse depends on that gap. VectorEllipsesAreOutlined edits this text
// by searching for "engrave" and "grid_margins", so both must stay in it, with "engrave" first
// found as the process type.
const char *kArtworkRequest = R"({"process_type": "engrave", "speed": {"axis": "x", "values": [10, 20, 30]}, "power": 50,
    "size_x": 10, "size_y": 10, "spacing_x": 5, "spacing_y": 5, "grid_margins": 2})";

// A range ends on the end asked for: power 0 to 1 in 49 steps of whole
// percents gives 0 for the first 49 cells and 1 for the last, not the 0 that
// the steps alone reach (49 x 1/49 falls just short of 1 and is truncated).
TEST(SettingsEngineCApi, RangeEndsOnTheRequestedEnd)
{
    // Binary mode hands the bytes of the fixture to the engine unchanged.
    std::ifstream in(TALVEX_SETTINGS_FIXTURES_DIR "/legacy_range_request.json", std::ios::binary);
    ASSERT_TRUE(in.good());
    const std::string request{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Engine e;
    auto [json, error] = e.call(e.settings, request.c_str(), 21);
    ASSERT_EQ(error, "");
    const auto settings = nlohmann::json::parse(json);
    std::vector<std::string> powers;
    // The settings hold one process per grid cell, in counting order, so this collects the power
    // of every cell from first to last.
    for (const auto &p : settings.at("processes"))
        powers.push_back(p.at("power").get<std::string>());
    // 49 steps make 50 cells: 49 of them truncated to 0% and the last one set to the end of the
    // range.
    std::vector<std::string> expected(49, "0%");
    expected.push_back("1%");
    EXPECT_EQ(powers, expected);
    auto [svg, svgError] = e.call(e.artwork, request.c_str(), 21);
    ASSERT_EQ(svgError, "");
    // Columns count from 0, so the fiftieth cell is 49-0 and there must be no 50-0. This ties the
    // number of cells in the artwork to the number of processes in the settings.
    EXPECT_NE(svg.find(R"(<path id="49-0")"), std::string::npos);
    EXPECT_EQ(svg.find(R"(<path id="50-0")"), std::string::npos);
}

TEST(SettingsEngineCApi, ArtworkOfThreeCells)
{
    Engine e;
    auto [svg, error] = e.call(e.artwork, kArtworkRequest, 0);
    EXPECT_EQ(error, "");
    // Millimetres become 96 per inch units, a factor of about 3.7795. The width is 2 + 10 + 5 + 10
    // + 5 + 10 + 2 = 44 mm, or 166.299, and the height is 2 + 10 + 2 = 14 mm, or 52.913. The
    // second cell starts at 2 + 10 + 5 = 17 mm, or 64.252. The three speeds lie at 0, one half and
    // 1 of their axis, which gives red, green-blue and magenta. The whole text is compared, so a
    // change in number formatting, attribute order or line breaks fails here too.
    EXPECT_EQ(svg, R"(<svg width="166.29922" height="52.913387" viewBox="0 0 166.29922 52.913387" xmlns="http://www.w3.org/2000/svg">
    <defs/>
    <path id="0-0" fill="#ff0000" stroke="none" d="M 7.5590553 7.5590553 L 45.354332 7.5590553 L 45.354332 45.354332 L 7.5590553 45.354332 Z"/>
    <path id="1-0" fill="#00ff80" stroke="none" d="M 64.25197 7.5590553 L 102.04724 7.5590553 L 102.04724 45.354332 L 64.25197 45.354332 Z"/>
    <path id="2-0" fill="#ff00ff" stroke="none" d="M 120.944885 7.5590553 L 158.74016 7.5590553 L 158.74016 45.354332 L 120.944885 45.354332 Z"/>
</svg>
)");
}

TEST(SettingsEngineCApi, VectorEllipsesAreOutlined)
{
    Engine e;
    std::string req = kArtworkRequest;
    // The 7 is the length of "engrave", so the word is swapped whole and the quotes around it
    // stay.
    req.replace(req.find("engrave"), 7, "vector");
    // A replaced length of 0 makes this an insertion in front of the grid_margins member.
    req.replace(req.find("\"grid_margins\""), 0, "\"graphic\": \"ellipse\", ");
    auto [svg, error] = e.call(e.artwork, req.c_str(), 0);
    EXPECT_EQ(error, "");
    // The outline starts at the rightmost point of the ellipse: x is 2 + 10 = 12 mm and y is the
    // centre at 2 + 5 = 7 mm. The colour moves from fill to stroke because a vector process
    // follows a line.
    EXPECT_NE(svg.find(R"(<path id="0-0" fill="none" stroke="#ff0000" d="M 45.354332 26.456694 Q )"), std::string::npos) << svg;
    EXPECT_NE(svg.find(R"(stroke="#ff00ff")"), std::string::npos);
}

TEST(SettingsEngineCApi, FailuresComeBackAsErrorValues)
{
    Engine e;
    struct Case
    {
        const char *request;
        std::int32_t model;
        const char *error;
    };
    // 29 is the first number past the known models, and a negative one is refused with the same
    // wording. The array is valid JSON but not an object, so it fails the schema at its root,
    // which is why the instance path is blank; the message repeats the value in compact form,
    // without the space after the comma.
    const Case cases[] = {
        {kArtworkRequest, 29, "Unknown machine model index: 29"},
        {kArtworkRequest, -5, "Unknown machine model index: -5"},
        {nullptr, 0, "The request text is missing."},
        {"[1, 2]", 0, "Settings validation error!\nValidation error: [1,2] is not of type \"object\"\nInstance path: \n"},
    };
    for (const Case &c : cases) {
        // Both calls must refuse a bad model or request with the same text, so a caller can treat
        // their errors alike.
        for (Generate *f : {e.settings, e.artwork}) {
            auto [data, error] = e.call(f, c.request, c.model);
            EXPECT_EQ(data, "");
            EXPECT_EQ(error, c.error);
        }
    }
    auto [data, error] = e.call(e.settings, "", 0);
    EXPECT_EQ(data, "");
    EXPECT_FALSE(error.empty());
}

TEST(SettingsEngineCApi, ArtworkAcceptsWhatSettingsRefuse)
{
    // The same request goes to both calls. The artwork needs only the grid and its axes, while the
    // settings must describe a complete process and stop at the absent cycles.
    Engine e;
    auto [svg, svgError] = e.call(e.artwork, kArtworkRequest, 0);
    EXPECT_EQ(svgError, "");
    auto [json, jsonError] = e.call(e.settings, kArtworkRequest, 0);
    EXPECT_EQ(json, "");
    EXPECT_EQ(jsonError, "Engrave process requires the cycles setting.");
}

// Checks of the assembled settings that depend on the machine.
TEST(SettingsEngineCApi, MachineRules)
{
    Engine e;
    const std::string grid = R"("spacing_x": 2, "spacing_y": 2, "size_x": 6, "size_y": 6, "grid_margins": 3, )";
    // Left open after the resolution's colon, so that each check adds only a number and the
    // closing brace.
    const std::string legacy = "{" + grid + R"("process_type": "vector", "speed": 30, "power": 20, "frequency": 20, "cycles": 1,
        "vector_sorting": "off", "engrave_direction": "down", "engrave_resolution": )";
    // The permitted resolutions depend on the model, not only on the family: 250 passes on model
    // 23 and fails on 25. Each model is also given a value it accepts, which shows that the rest
    // of the request is sound and the resolution alone caused the refusal.
    EXPECT_EQ(e.call(e.settings, (legacy + "300}").c_str(), 23).second, "engrave_resolution: Invalid engrave resolution has been specified: 300\n");
    EXPECT_EQ(e.call(e.settings, (legacy + "250}").c_str(), 25).second, "engrave_resolution: Invalid engrave resolution has been specified: 250\n");
    EXPECT_EQ(e.call(e.settings, (legacy + "250}").c_str(), 23).second, "");
    EXPECT_EQ(e.call(e.settings, (legacy + "1200}").c_str(), 25).second, "");
    // Ends at the dithering's colon; each check adds the dithering and the laser type, since the
    // two are varied together with the model.
    const std::string engrave = "{" + grid + R"("process_type": "engrave", "speed": 30, "power": 20, "cycles": 1, "resolution": 300,
        "precision_sync": false, "unidirectional": true, "engrave_direction": "down", "dithering": )";
    const auto refused = e.call(e.settings, (engrave + "\"grayscale_3d\", \"laser_type\": \"fiber\"}").c_str(), 13).second;
    // rfind with position 0 matches only at the start of the text, so this tests the prefix and
    // leaves the rest of the message open.
    EXPECT_EQ(refused.rfind("processes[0].dithering: Grayscale 3D dithering is not available for the specified machine: ", 0), 0u) << refused;
    EXPECT_EQ(e.call(e.settings, (engrave + "\"grayscale_3d\", \"laser_type\": \"co2\"}").c_str(), 1).second, "");
    // Model 13 takes an engraving with the fiber laser once the dithering is another one, so the
    // refusal above is about the dithering and not the laser.
    EXPECT_EQ(e.call(e.settings, (engrave + "\"jarvis\", \"laser_type\": \"fiber\", \"frequency\": 40}").c_str(), 13).second, "");
}

// The legacy family is asked for its frequencies as whole percentages of 10
// to 5000 Hz, the scale its machines run, and holds them in hertz: each cell
// gets the whole tens its machine runs for the percentage, from the first
// percentage to the last, on every model of the family and in every process
// kind (an engraving's frequency on a fiber model only). (The percentage
// went into the hertz unchanged: every grid with a frequency below 10 was
// refused, "Value 9 is less than minimum 10", and the others claimed hertz
// their machines never run.)
TEST(SettingsEngineCApi, LegacyFrequenciesArePercentagesOfTheMachinesHertz)
{
    Engine e;
    // Everything the cases share, ending in a comma; the braces are added around it and the case's
    // own members when the call is made.
    const std::string cells = R"("spacing_x": 2, "spacing_y": 2, "size_x": 6, "size_y": 6, "grid_margins": 3, "speed": 30,
        "power": 20, "cycles": 1, "engrave_direction": "down", "engrave_resolution": 400, )";
    // The expected values fit a line from 10 Hz at 1 percent to 5000 Hz at 100, about 50.4 Hz per
    // percent, rounded to the nearest ten. For example 9 gives 10 + 8 x 50.4 = 413, so 410, and 18
    // gives 867, so 870. In the first case the middle of 1 to 100 is 50.5, which truncates to 50
    // and gives 2480.
    const struct {
        const char *name;
        std::int32_t model;
        std::string request;
        std::vector<std::string> frequencies;
    } cases[] = {
        {"Tiko 24, vector, 1 to 100 across", 27,
         R"("process_type": "vector", "vector_sorting": "off", "frequency": {"axis": "x", "start": 1, "end": 100, "num_steps": 2})",
         {"10Hz", "2480Hz", "5000Hz"}},
        {"Quorvi V3, vector, the constant 9", 22, R"("process_type": "vector", "vector_sorting": "off", "frequency": 9)", {"410Hz"}},
        {"Quorvi, engraving, 1 and 18", 21,
         R"("process_type": "engrave", "dithering": "stucki", "precision_sync": false, "frequency": {"axis": "x", "values": [1, 18]})",
         {"10", "870"}},
        {"Pazu 16, hatch, 2 and 35", 23,
         R"("process_type": "hatch", "hatch_type": "sweep", "hatch_spacing": 0.1, "hatch_angle": 0, "hatch_passes": 1,
            "frequency": {"axis": "y", "values": [2, 35]})",
         {"60Hz", "1720Hz"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto [json, error] = e.call(e.settings, ("{" + cells + c.request + "}").c_str(), c.model);
        ASSERT_EQ(error, "");
        std::vector<std::string> got;
        const auto settings = nlohmann::json::parse(json);
        for (const auto &p : settings.at("processes")) {
            // A frequency can stand in the patterns of a process or on the process itself, so both
            // places are read. A process without patterns yields the empty array given as default,
            // and the loop does nothing.
            for (const auto &pattern : p.value("patterns", nlohmann::json::array()))
                got.push_back(pattern.at("frequency").get<std::string>());
            if (p.contains("frequency"))
                got.push_back(p.at("frequency").get<std::string>());
        }
        // The unit is part of the comparison: the engraving writes a bare number, while the vector
        // and hatch cases write Hz after it.
        EXPECT_EQ(got, c.frequencies);
    }
}

TEST(SettingsEngineCApi, IllFormedUtf8IsReplaced)
{
    Engine e;
    // The byte 0xFF cannot occur in UTF-8. It is joined on as a literal of its own because a raw
    // string would keep the escape as four plain characters.
    const std::string req = std::string(R"({"process_type": "vector", "job_name": "Ash)") + "\xff" +
                            R"(", "speed": 10, "power": 20, "frequency": 30, "cycles": 1, "vector_sorting": "off", "beziers": false, "laser_type": "co2",
        "size_x": 10, "size_y": 10, "spacing_x": 5, "spacing_y": 5, "grid_margins": 2})";
    auto [json, error] = e.call(e.settings, req.c_str(), 1);
    EXPECT_EQ(error, "");
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character. The one bad byte becomes
    // one such character, and the job goes on instead of being refused.
    EXPECT_NE(json.find("\"job_name\": \"Ash\xEF\xBF\xBD\""), std::string::npos) << json;
}

TEST(SettingsEngineCApi, MillionCellRequestRefusedFromManyThreads)
{
    // One loaded library serves all four threads, so the calls overlap inside the same engine.
    Engine e;
    const char *req = R"({"process_type": "vector", "speed": {"axis": "x", "start": 1, "end": 100, "num_steps": 99},
        "power": {"axis": "y", "start": 1, "end": 100, "num_steps": 99}, "frequency": {"axis": "x", "start": 1, "end": 100, "num_steps": 99},
        "size_x": 10, "size_y": 10, "spacing_x": 5, "spacing_y": 5, "grid_margins": 2})";
    std::vector<std::thread> threads;
    // Sized before the threads start, so that each one writes its own element and the vector never
    // reallocates under them. The texts are read only after every join.
    std::vector<std::string> errors(4);
    // Odd threads ask for the settings and even ones for the artwork, so both calls run side by
    // side.
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] { errors[i] = e.call(i % 2 ? e.settings : e.artwork, req, 0).second; });
    for (auto &t : threads)
        t.join();
    for (const std::string &error : errors)
        EXPECT_EQ(error, "The test grid would have 1000000 cells; a test grid may have at most 40000 cells.");
}

// One request of a family with some top-level members changed (a null in
// the patch removes the member, the text "<null>" sets it to null), and the
// error text that the artwork call must give.
struct RequestCase
{
    const char *name;
    // One of "processes", "sorvek", "legacy" or "k5". It decides both the base request and the
    // machine model, so requestOf and modelOf must know the same names.
    const char *family;
    std::string patch;
    std::string error; // empty: the request is read without error
};

// Builds a request that the family accepts, then applies the patch, so that an error in the answer
// comes from the patched members alone.
std::string requestOf(const RequestCase &c)
{
    // The library reads a list made up of pairs that start with a text as an object, not as an
    // array of arrays.
    nlohmann::json r = {{"process_type", "vector"}, {"speed", 10}, {"power", 20}, {"size_x", 10}, {"size_y", 10},
                        {"spacing_x", 5}, {"spacing_y", 5}, {"grid_margins", 2}};
    const std::string family = c.family;
    // Both families need these two members; without them a case would fail on an absent property
    // instead of on what it tests.
    if (family == "sorvek" || family == "legacy") {
        r["engrave_resolution"] = 500;
        r["engrave_direction"] = "down";
    }
    if (family == "sorvek")
        r.update({{"vector_grid", false}, {"vector_speed_half", false}, {"vector_power_comp", false}});
    if (family == "k5")
        r["frequency"] = 30;
    const nlohmann::json patch = nlohmann::json::parse(c.patch);
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        // Removing a member that the base request does not have changes nothing, so a patch may
        // name it for any family.
        if (it.value().is_null())
            r.erase(it.key());
        else if (it.value() == "<null>")
            r[it.key()] = nullptr;
        else
            r[it.key()] = it.value();
    }
    // Members come out sorted by name, since the library keeps objects in a sorted map. Expected
    // texts that quote an object must follow that order: StepsAbove lists axis, end, num_steps,
    // start although its patch puts end after start. A number written as 50.0 keeps its fraction
    // through parse and dump, which the cases about fractions need.
    return r.dump();
}

// Any name other than the three tested here gives model 0, the one used for "processes".
std::int32_t modelOf(const RequestCase &c)
{
    const std::string family = c.family;
    return family == "k5" ? 15 : family == "sorvek" ? 16 : family == "legacy" ? 21 : 0;
}

// Puts together the text the engine gives for schema errors: one heading, then a message and a
// path for each error. The pairs must stand in the order in which the engine reports them, as the
// whole text is compared. An error at the root, such as an absent required property, has an empty
// path.
std::string validation(std::initializer_list<std::pair<std::string, std::string>> errors)
{
    std::string text = "Settings validation error!\n";
    for (const auto &[message, path] : errors)
        text += "Validation error: " + message + "\nInstance path: " + path + "\n";
    return text;
}

class RequestTexts : public testing::TestWithParam<RequestCase>
{};

TEST_P(RequestTexts, ErrorTextOfTheRequest)
{
    // Static, so the library is loaded at the first case and shared by the later ones instead of
    // being loaded anew for each row.
    static Engine e;
    const RequestCase &c = GetParam();
    const std::string request = requestOf(c);
    // Only the error text is compared. The request is printed on failure, because the table shows
    // just the patch and not the text that was sent.
    EXPECT_EQ(e.call(e.artwork, request.c_str(), modelOf(c)).second, c.error) << request;
}

// One character more than the 255 that a job name may have.
const std::string kLongName(256, 'n');

// The cases go from the reading of single members to the schema, whose errors are gathered:
// K5Empty lists all nine absent properties in one answer. Some odd forms pass on purpose and must
// keep passing. "x12mm" is read despite the letter before its number, "150%" as text is not held
// to the bounds, and an alignment offset that cannot be read is dropped without an error. Units
// are matched exactly, so "3MM" and "3mm " with a blank are refused. Each name becomes part of a
// test name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Forms, RequestTexts,
    testing::Values(
        // Lengths of the grid element, read by the length reader.
        RequestCase{"LengthInInches", "processes", R"({"size_x": "2in"})", ""},
        RequestCase{"LengthLetterBeforeNumber", "processes", R"({"size_x": "x12mm"})", ""},
        RequestCase{"LengthUpperCaseUnit", "processes", R"({"size_x": "3MM"})", "Matching variant not found"},
        RequestCase{"LengthBlankAfterUnit", "processes", R"({"size_x": "3mm "})", "Matching variant not found"},
        RequestCase{"LengthCommaDecimal", "processes", R"({"size_x": "1,5"})", "invalid float literal"},
        RequestCase{"LengthNoDigits", "processes", R"({"size_x": "wide"})", "Unable to get number and unit from input: wide"},
        // Option records.
        RequestCase{"RotaryInches", "processes", R"({"rotary": {"_of": "three_jaw", "diameter": "3in"}})", ""},
        RequestCase{"RotaryFeet", "sorvek", R"({"rotary": {"_of": "three_jaw", "diameter": "3ft"}})", "Matching variant not found"},
        RequestCase{"RimDiameterIgnored", "sorvek", R"({"rotary": {"_of": "rim", "diameter": 80}})", ""},
        RequestCase{"AlignmentNull", "processes", R"({"job_alignment": "<null>"})",
                    "invalid type: unit value, expected struct JobAlignmentOption"},
        RequestCase{"AlignmentWithoutEnabled", "legacy", R"({"job_alignment": {"centering_point": "center_center"}})",
                    "missing field `enabled`"},
        RequestCase{"AlignmentEnabledText", "sorvek", R"({"job_alignment": {"enabled": "yes", "centering_point": "top_left"}})",
                    "invalid type: string \"yes\", expected a boolean"},
        RequestCase{"AlignmentUnreadableOffsetDropped", "processes",
                    R"({"job_alignment": {"enabled": true, "centering_point": "custom", "offset": {"x": "left", "y": 1}}})", ""},
        RequestCase{"AutofocusPositionNoLength", "processes",
                    R"({"autofocus": {"_of": "plunger", "custom_position": {"x": "left", "y": 20}}})",
                    "data did not match any variant of untagged enum AutofocusSerdeTypes"},
        RequestCase{"AutofocusPositionInMm", "processes",
                    R"({"autofocus": {"_of": "plunger", "custom_position": {"x": "10mm", "y": 20}}})", ""},
        // Range types: the constant first, then the list, then the stepped range.
        RequestCase{"SpeedPercentText", "sorvek", R"({"speed": "50%"})", ""},
        RequestCase{"SpeedWord", "sorvek", R"({"speed": "fast"})", "data did not match any variant of untagged enum PercentSpeedIntRange"},
        RequestCase{"PowerTextBeyondBounds", "sorvek", R"({"power": "150%"})", ""},
        RequestCase{"K5PowerWithFraction", "k5", R"({"power": 50.0})", "data did not match any variant of untagged enum PercentPowerIntRange"},
        RequestCase{"PassesWithFraction", "legacy", R"({"hatch_passes": 2.0})", "data did not match any variant of untagged enum NumericRange"},
        RequestCase{"StepsWithFraction", "legacy", R"({"power": {"axis": "y", "start": 10, "end": 90, "num_steps": 5.0}})",
                    "data did not match any variant of untagged enum PercentPowerIntRange"},
        RequestCase{"ListEntryNoPercent", "sorvek", R"({"speed": {"axis": "x", "values": [10, "fast"]}})",
                    "data did not match any variant of untagged enum PercentSpeedIntRange"},
        RequestCase{"TaggedSpeedWithAxisIsConstant", "processes",
                    R"({"speed": {"_of": "absolute", "value": "5cm/s", "axis": "x", "values": [10]}})", ""},
        RequestCase{"ValuesNoArrayIsRange", "processes", R"({"power": {"axis": "x", "values": "10", "start": 10, "end": 50, "num_steps": 3}})", ""},
        RequestCase{"MixedSpeedKinds", "processes", R"({"speed": {"axis": "x", "start": 50, "end": "250mm/s", "num_steps": 2}})",
                    "Cannot interpolate between different speed types"},
        RequestCase{"WaveformText", "processes", R"({"waveform": "3.5"})", ""},
        // Schema texts.
        RequestCase{"CyclesZero", "processes", R"({"cycles": 0})", validation({{"0 is less than the minimum of 1", "/cycles"}})},
        RequestCase{"JobNameEmpty", "legacy", R"({"job_name": ""})", validation({{"\"\" is shorter than 1 character", "/job_name"}})},
        RequestCase{"JobNameLong", "k5", "{\"job_name\": \"" + kLongName + "\"}",
                    validation({{"\"" + kLongName + "\" is longer than 255 characters", "/job_name"}})},
        RequestCase{"K5Engrave", "k5", R"({"process_type": "engrave"})",
                    validation({{"\"engrave\" is not one of [\"vector\",\"hatch\"]", "/process_type"}})},
        RequestCase{"K5Empty", "k5",
                    R"({"process_type": null, "speed": null, "power": null, "frequency": null, "spacing_x": null, "spacing_y": null,
                        "size_x": null, "size_y": null, "grid_margins": null})",
                    validation({{"\"process_type\" is a required property", ""}, {"\"speed\" is a required property", ""},
                                {"\"power\" is a required property", ""}, {"\"frequency\" is a required property", ""},
                                {"\"spacing_x\" is a required property", ""}, {"\"spacing_y\" is a required property", ""},
                                {"\"size_x\" is a required property", ""}, {"\"size_y\" is a required property", ""},
                                {"\"grid_margins\" is a required property", ""}})},
        RequestCase{"OtherFamilysPropertyPasses", "sorvek", R"({"waveform": 3})", ""},
        RequestCase{"ResolutionBelow", "processes", R"({"resolution": 49})",
                    validation({{"49 is not valid under any of the schemas listed in the 'anyOf' keyword", "/resolution"}})},
        RequestCase{"ResolutionTop", "processes", R"({"resolution": 1200})", ""},
        RequestCase{"SpacingAsText", "processes", R"({"hatch_spacing": "0.1mm"})",
                    validation({{"\"0.1mm\" is not valid under any of the schemas listed in the 'anyOf' keyword", "/hatch_spacing"}})},
        RequestCase{"StepsAbove", "processes", R"({"power": {"axis": "y", "start": 10, "end": 90, "num_steps": 101}})",
                    validation({{"{\"axis\":\"y\",\"end\":90,\"num_steps\":101,\"start\":10} is not valid under any of the schemas listed in "
                                 "the 'anyOf' keyword",
                                 "/power"}})},
        RequestCase{"SorvekVectorGridNull", "sorvek", R"({"vector_grid": "<null>"})", validation({{"null is not of type \"boolean\"", "/vector_grid"}})},
        RequestCase{"SorvekBlueLaser", "sorvek", R"({"laser_type": "blue"})",
                    validation({{"\"blue\" is not valid under any of the schemas listed in the 'anyOf' keyword", "/laser_type"}})}),
    [](const testing::TestParamInfo<RequestCase> &i) { return std::string(i.param.name); });

} // namespace
