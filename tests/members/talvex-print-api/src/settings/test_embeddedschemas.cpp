/*
 * Holds one table of settings documents, each with its expected verdict, and puts it to three
 * judges: a Python script, the engine's own schema validator and the settings readers. The
 * documents come from the shared samples, changed either key by key in parsed JSON or by replacing
 * text in process snippets. The script gets its input as files in a temporary directory, with the
 * expected verdict as part of the file name. The other two tests work in memory and pick the
 * schema or reader by the family name stored in the row. A new row therefore reaches both
 * validators, and the readers too if it is marked valid.
 */
#include "members/talvex-common/src/jsonschemavalidator.h"
#include "members/talvex-print-api/src/generators/gen_k5/settingsgeneric.h"
#include "members/talvex-print-api/src/generators/gen_legacy/settingsgeneric.h"
#include "members/talvex-print-api/src/generators/gen_processes/settingsgeneric.h"
#include "members/talvex-print-api/src/generators/gen_sorvek/settingsgeneric.h"
#include "members/talvex-print-api/src/settings/embeddedschemas.h"
#include "tests/members/talvex-print-api/src/settings/settingssamples.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using settings::Json;
namespace fs = std::filesystem;

namespace {

// Uses EXPECT because an ASSERT needs a function that returns void. On a parse error the test is
// marked as failed and the caller goes on with a null document.
Json parsed(const std::string &text)
{
    auto r = settings::parse_json(text);
    EXPECT_TRUE(r.ok()) << r.error();
    return r.ok() ? r.value() : Json();
}

// The name does more than label a row: it becomes part of a file name, so it must be unique, and
// ValidSamplesRead looks for three of the names literally.
struct SchemaCase
{
    std::string name;
    // One of "processes", "legacy", "sorvek" or "k5". The tests that choose by family treat any
    // other text as k5.
    std::string family;
    std::string document;
    bool valid;
};

// Sets keys one level deep, so a patched value replaces the old one whole and nested objects are
// not merged. A null in a patch is stored as null and does not remove the key. The root patch goes
// first, so a process patch lands in whatever list the root patch left.
std::string patched(const char *base, const std::string &rootPatch, const std::string &processPatch = "{}")
{
    Json doc = parsed(base);
    Json root = parsed(rootPatch), process = parsed(processPatch);
    for (auto it = root.begin(); it != root.end(); ++it)
        doc[it.key()] = it.value();
    // With the default "{}" the loop body never runs and processes[0] is not touched. This keeps a
    // root patch of {"processes":[]} empty, where indexing the list would add an element.
    for (auto it = process.begin(); it != process.end(); ++it)
        doc["processes"][0][it.key()] = it.value();
    // A float keeps its form when written, so the 2.0 in CopiesTwoPointZero does not turn into the
    // integer 2 on its way to the validators.
    return doc.dump();
}

// The snippets are searched as text in cases(), so the spelling matters, down to having no space
// after a colon. The resolution of 50 is itself the lowest value the schema admits.
const char *kEngrave = R"({"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":1,"resolution":50,"engrave_direction":"up",
    "dithering":"none","precision_sync":true,"unidirectional":false,"speed":50,"power":50})";
const char *kSorvekEngrave = R"({"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":1,"dithering":"none",
    "precision_sync":true,"speed":1,"power":50})";
const char *kHatch = R"({"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,"isolate_shapes":false,
    "patterns":[{"name":"P","pattern_type":{"_of":"sweep","spacing":0.1,"angle":360},"passes":1,"speed":1,"power":1,"frequency":1}]})";

// Builds the whole table anew on each call, so the tests share no state through it.
std::vector<SchemaCase> cases()
{
    // Replaces the complete process list with this one process, so no key of the sample's own
    // process remains to influence the verdict.
    auto withProcess = [](const char *base, const std::string &process) { return patched(base, "{\"processes\":[" + process + "]}"); };
    std::string engrave1201 = kEngrave, engrave49 = kEngrave, engrave1200 = kEngrave;
    // The length must match the text searched for: "resolution":50 with its quotes is 15
    // characters. If a snippet is reworded and the text is no longer found, replace throws
    // std::out_of_range and the test fails instead of checking an unchanged document.
    engrave1201.replace(engrave1201.find("\"resolution\":50"), 15, "\"resolution\":1201");
    engrave49.replace(engrave49.find("\"resolution\":50"), 15, "\"resolution\":49");
    engrave1200.replace(engrave1200.find("\"resolution\":50"), 15, "\"resolution\":1200");
    std::string sorvekSpeed0 = kSorvekEngrave, sorvekSpeed25 = kSorvekEngrave, sorvekSpeedText = kSorvekEngrave;
    sorvekSpeed0.replace(sorvekSpeed0.find("\"speed\":1"), 9, "\"speed\":0");
    sorvekSpeed25.replace(sorvekSpeed25.find("\"speed\":1"), 9, "\"speed\":2.5");
    // The same speed of 2.5 as above, but as a string: the schema refuses the fractional number
    // and admits the text.
    sorvekSpeedText.replace(sorvekSpeedText.find("\"speed\":1"), 9, "\"speed\":\"2.5\"");
    std::string hatch361 = kHatch, hatchNoPatterns = kHatch, hatchOutline = kHatch;
    hatch361.replace(hatch361.find("360"), 3, "361");
    // Renaming the key takes "patterns" away while the rest of the process stays as it was.
    hatchNoPatterns.replace(hatchNoPatterns.find("\"patterns\""), 10, "\"patternz\"");
    const std::string sweep = "{\"_of\":\"sweep\",\"spacing\":0.1,\"angle\":360}";
    // An outline pattern is written without spacing and angle, so the whole object is exchanged.
    // The text in sweep must equal the one in kHatch character for character.
    hatchOutline.replace(hatchOutline.find(sweep), sweep.size(), "{\"_of\":\"outline\"}");
    // Most limits appear as pairs around the edge: resolution 50 and 1200 pass, 49 and 1201 do
    // not. Some rows differ only in family or in type: the outline hatch with frequency 1 is
    // refused for legacy and admitted for k5, and a legacy frequency of 5 is refused as a number
    // but admitted as text. Null is judged per key, being admitted for job_alignment and refused
    // for firmware_version.
    return {
        {"ProcessesMinimal", "processes", samples::kProcessesMinimal, true},
        {"ProcessesFull", "processes", samples::kProcessesFull, true},
        {"LegacyMinimal", "legacy", samples::kLegacyMinimal, true},
        {"LegacyFull", "legacy", samples::kLegacyFull, true},
        {"SorvekMinimal", "sorvek", samples::kSorvekMinimal, true},
        {"SorvekFull", "sorvek", samples::kSorvekFull, true},
        {"K5Minimal", "k5", samples::kK5Minimal, true},
        {"K5Full", "k5", samples::kK5Full, true},
        {"Resolution1200", "processes", withProcess(samples::kProcessesMinimal, engrave1200), true},
        {"Resolution50", "processes", withProcess(samples::kProcessesMinimal, kEngrave), true},
        {"Resolution1201", "processes", withProcess(samples::kProcessesMinimal, engrave1201), false},
        {"Resolution49", "processes", withProcess(samples::kProcessesMinimal, engrave49), false},
        {"LegacyFrequency5", "legacy", patched(samples::kLegacyMinimal, "{}", R"({"frequency":5})"), false},
        {"LegacyFrequencyText", "legacy", patched(samples::kLegacyMinimal, "{}", R"({"frequency":"5"})"), true},
        {"SorvekSpeed0", "sorvek", withProcess(samples::kSorvekMinimal, sorvekSpeed0), false},
        {"SorvekSpeed1", "sorvek", withProcess(samples::kSorvekMinimal, kSorvekEngrave), true},
        {"SorvekSpeedFraction", "sorvek", withProcess(samples::kSorvekMinimal, sorvekSpeed25), false},
        {"SorvekSpeedText", "sorvek", withProcess(samples::kSorvekMinimal, sorvekSpeedText), true},
        {"K5Engrave", "k5", withProcess(samples::kK5Minimal, kSorvekEngrave), false},
        {"HatchNoPatterns", "k5", withProcess(samples::kK5Minimal, hatchNoPatterns), false},
        {"K5Hatch", "k5", patched(samples::kK5Minimal, "{\"processes\":[" + std::string(kHatch) + "]}") , true},
        {"HatchAngle361", "k5", withProcess(samples::kK5Minimal, hatch361), false},
        {"LegacyHatchFrequency1", "legacy", patched(samples::kLegacyMinimal, "{\"processes\":[" + hatchOutline + "]}"), false},
        {"HatchOutlineK5", "k5", withProcess(samples::kK5Minimal, hatchOutline), true},
        {"ExtraKey", "legacy", patched(samples::kLegacyMinimal, "{}", R"({"colour":"red"})"), true},
        {"CopiesTwoPointZero", "k5", patched(samples::kK5Minimal, R"({"copies":2.0})"), true},
        {"CopiesZero", "k5", patched(samples::kK5Minimal, R"({"copies":0})"), false},
        {"AlignmentNull", "legacy", patched(samples::kLegacyMinimal, R"({"job_alignment":null})"), true},
        {"BackstopTag", "sorvek", patched(samples::kSorvekMinimal, "{}", R"({"_of":"backstop_process"})"), false},
        {"ProcessesEmpty", "sorvek", patched(samples::kSorvekMinimal, R"({"processes":[]})"), false},
        {"SorvekBlue", "sorvek", patched(samples::kSorvekMinimal, "{}", R"({"laser_type":"blue"})"), false},
        {"AutofocusWord", "processes", patched(samples::kProcessesMinimal, R"({"autofocus":"thickness"})"), true},
        {"AutofocusWrongWord", "processes", patched(samples::kProcessesMinimal, R"({"autofocus":"Plunger"})"), false},
        {"MissingFirmware", "processes", patched(samples::kProcessesMinimal, R"({"firmware_version":null})"), false},
    };
}

// Gives the middle part of a document's file name, which has to equal the stem of its family's
// schema file, as in legacy.schema.json.
std::string familyOf(const std::string &f)
{
    return f;
}

} // namespace

// The schemas are checked against the sample documents by an independent
// validator (Python's jsonschema).
TEST(EmbeddedSchemas, AgreeWithJsonschemaOnSampleDocuments)
{
    // The process id keeps test programs that run at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("talvex-schemas-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // These names must be the ones used in SchemaCase::family, since documents and schemas are
    // matched through their file names.
    const std::pair<const char *, settings::GeneratorFamily> families[] = {
        {"processes", settings::GeneratorFamily::Processes},
        {"legacy", settings::GeneratorFamily::Legacy},
        {"sorvek", settings::GeneratorFamily::Sorvek},
        {"k5", settings::GeneratorFamily::K5}};
    for (const auto &[name, family] : families) {
        const auto schema = settings::embedded_settings_schema(family);
        EXPECT_TRUE(settings::parse_json(schema).ok()) << name;
        // The stream is a temporary, so it is flushed and closed at the end of the statement and
        // the file is complete before the script starts.
        std::ofstream(dir / (std::string(name) + ".schema.json")) << schema;
    }
    // The file name carries the family and the expected verdict, for example
    // Resolution49.processes.invalid.json.
    for (const auto &c : cases())
        std::ofstream(dir / (c.name + "." + familyOf(c.family) + "." + (c.valid ? "valid" : "invalid") + ".json")) << c.document;
    const std::string script = std::string(TALVEX_TEST_SOURCE_DIR) + "/checkschemas.py";
    // The quotes keep a path with spaces as one argument. If python3 cannot be started the result
    // is not 0 either, so the test fails and is not skipped.
    const int rc = std::system(("python3 '" + script + "' '" + dir.string() + "'").c_str());
    // Runs before the verdict is checked, so a failed run leaves no files to look at. Take this
    // line out for a while to inspect them.
    fs::remove_all(dir);
    EXPECT_EQ(rc, 0);
}

// The engine's own validator gives the same verdicts.
TEST(EmbeddedSchemas, AgreeWithTheEngineValidator)
{
    auto compiled = [](const std::string &family) {
        const auto f = family == "processes" ? settings::GeneratorFamily::Processes
                       : family == "legacy"  ? settings::GeneratorFamily::Legacy
                       : family == "sorvek"  ? settings::GeneratorFamily::Sorvek
                                             : settings::GeneratorFamily::K5;
        auto schema = validation::CompiledSchema::compile(parsed(std::string(settings::embedded_settings_schema(f))));
        EXPECT_TRUE(schema.ok()) << family;
        return schema;
    };
    for (const auto &c : cases()) {
        auto schema = compiled(c.family);
        // Ends the test at the first schema that does not compile, because value() below needs a
        // compiled one.
        ASSERT_TRUE(schema.ok());
        const auto report = validation::validate_json(schema.value(), parsed(c.document));
        // The validator returns a message for a refused document and nothing for an admitted one,
        // hence the negation. The message is printed when a document expected to be valid was
        // refused.
        EXPECT_EQ(!report.has_value(), c.valid) << c.name << ": " << report.value_or("");
    }
}

// Every valid sample that the schema admits is read by the family's reader.
TEST(EmbeddedSchemas, ValidSamplesRead)
{
    for (const auto &c : cases()) {
        if (!c.valid)
            continue;
        const Json doc = parsed(c.document);
        // The four readers return different types, so their outcome is copied into these two
        // variables for one common check at the end.
        bool ok = true;
        std::string error;
        if (c.family == "processes") {
            auto r = gen_processes::read_settings(doc);
            ok = r.ok();
            error = ok ? "" : r.error();
        } else if (c.family == "legacy") {
            auto r = gen_legacy::read_settings(doc);
            ok = r.ok();
            error = ok ? "" : r.error();
        } else if (c.family == "sorvek") {
            auto r = gen_sorvek::read_settings(doc);
            ok = r.ok();
            error = ok ? "" : r.error();
        } else {
            auto r = gen_k5::read_settings(doc);
            ok = r.ok();
            error = ok ? "" : r.error();
        }
        // Matched by name, so renaming one of these rows in cases() turns its expectation round.
        // The readers refuse 2.0 for copies, null for job_alignment and "2.5" as a sorvek speed.
        if (c.name == "CopiesTwoPointZero" || c.name == "AlignmentNull" || c.name == "SorvekSpeedText")
            EXPECT_FALSE(ok) << c.name; // the readers are stricter than the schema here
        else
            EXPECT_TRUE(ok) << c.name << ": " << error;
    }
}
