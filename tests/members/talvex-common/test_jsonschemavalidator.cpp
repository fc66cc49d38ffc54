/*
 * Holds the C++ schema validator to the verdicts of Python's jsonschema, which runs as a child
 * process. Schema and instance pairs go out in one temporary file, and a list of booleans comes
 * back in the same order, so answers are matched to cases by position. Only valid or invalid is
 * compared this way; the wording and order of the report are pinned by a separate test with fixed
 * text. When Python or its package is absent, the answer list comes back short and the comparing
 * tests fail on its size before they index into it.
 */
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "members/talvex-common/src/jsonschemavalidator.h"
#include "members/talvex-print-api/src/settings/embeddedschemas.h"
#include "tests/members/talvex-print-api/src/settings/settingssamples.h"

namespace {

using nlohmann::json;

struct Case {
    // Must be unique: it names the test, and the comparison finds its answer by searching for the
    // first case with this name.
    std::string name;
    json schema;
    json instance;
};

std::vector<Case> cases()
{
    const json defs = json::parse(R"({"$defs": {"Pos": {"type": "object", "properties": {"x": {"type": "number"}},
        "required": ["x"], "additionalProperties": false}}, "$ref": "#/$defs/Pos"})");
    // Exactly one branch may match, and the constant in _of decides which. With "a", 65535 is the
    // last value accepted and 65536 is refused; 7.0 counts as an integer because its fraction is
    // zero, while 1.5 does not. "c" matches neither branch.
    const json tagged = json::parse(R"({"oneOf": [
        {"type": "object", "properties": {"_of": {"const": "a"}, "v": {"type": "integer", "minimum": 0, "maximum": 65535}}, "required": ["_of", "v"]},
        {"type": "object", "properties": {"_of": {"const": "b"}}, "required": ["_of"]}]})");
    // The items rule starts after the prefix, so ["s", 1, 2] is valid although its first element
    // is no integer. [1, 1] fails twice, on the prefix type and on uniqueness.
    const json arr = json::parse(R"({"type": "array", "prefixItems": [{"type": "string"}], "items": {"type": "integer"},
        "minItems": 1, "maxItems": 3, "uniqueItems": true})");
    // Length and pattern rules apply to strings only, so null passes on its type alone.
    const json texts = json::parse(R"({"type": ["string", "null"], "minLength": 1, "maxLength": 3, "pattern": "^[a-z]+$"})");
    // An absent k satisfies the if, since properties judges only members that are present. {}
    // therefore takes the then branch and fails for want of a; it also fails both anyOf choices.
    // {"k": 2, "b": 0} takes the else branch and passes until z is added.
    const json cond = json::parse(R"({"if": {"properties": {"k": {"const": 1}}}, "then": {"required": ["a"]},
        "else": {"required": ["b"]}, "not": {"required": ["z"]}, "anyOf": [{"minProperties": 1}, {"type": "array"}]})");
    return {
        {"ref_ok", defs, json::parse(R"({"x": 1.5})")},
        {"ref_missing", defs, json::parse(R"({})")},
        {"ref_extra", defs, json::parse(R"({"x": 1, "y": 2})")},
        {"ref_type", defs, json::parse(R"({"x": "1"})")},
        {"tag_a", tagged, json::parse(R"({"_of": "a", "v": 65535})")},
        {"tag_a_float_int", tagged, json::parse(R"({"_of": "a", "v": 7.0})")},
        {"tag_a_range", tagged, json::parse(R"({"_of": "a", "v": 65536})")},
        {"tag_a_fraction", tagged, json::parse(R"({"_of": "a", "v": 1.5})")},
        {"tag_b", tagged, json::parse(R"({"_of": "b"})")},
        {"tag_none", tagged, json::parse(R"({"_of": "c"})")},
        {"arr_ok", arr, json::parse(R"(["s", 1, 2])")},
        {"arr_empty", arr, json::parse(R"([])")},
        {"arr_long", arr, json::parse(R"(["s", 1, 2, 3])")},
        {"arr_dup", arr, json::parse(R"(["s", 1, 1])")},
        {"arr_prefix", arr, json::parse(R"([1, 1])")},
        {"text_ok", texts, json("abc")},
        {"text_null", texts, json(nullptr)},
        {"text_long", texts, json("abcd")},
        {"text_multibyte", texts, json("\xc3\xa9\xc3\xa9")},
        {"text_pattern", texts, json("ab1")},
        {"cond_then", cond, json::parse(R"({"k": 1, "a": 0})")},
        {"cond_then_fail", cond, json::parse(R"({"k": 1, "b": 0})")},
        {"cond_else", cond, json::parse(R"({"k": 2, "b": 0})")},
        {"cond_not", cond, json::parse(R"({"k": 2, "b": 0, "z": 0})")},
        {"cond_anyof", cond, json::parse(R"({})")},
    };
}

class SchemaCases : public ::testing::TestWithParam<Case> {};

// The answers of Python's jsonschema (draft 2020-12) for schema and
// instance pairs.
std::vector<bool> python_answers(const std::vector<Case>& list)
{
    {
        // A writable array, because mkstemp puts the real file name over the X characters.
        char path[] = "/tmp/talvex-schema-XXXXXX";
        const int fd = mkstemp(path);
        json all = json::array();
        for (const auto& c : list)
            all.push_back({{"schema", c.schema}, {"instance", c.instance}});
        const std::string text = all.dump();
        (void)!write(fd, text.data(), text.size());
        close(fd);
        // The script sits inside single quotes for the shell, so it may use only double quotes
        // itself. One interpreter start answers the whole list.
        const std::string cmd = std::string("python3 -c 'import json,sys,jsonschema\n"
                                            "cases=json.load(open(sys.argv[1]))\n"
                                            "print(json.dumps([jsonschema.Draft202012Validator(c[\"schema\"]).is_valid(c[\"instance\"]) for c in cases]))' ")
            + path;
        std::string out;
        if (FILE* p = popen(cmd.c_str(), "r")) {
            char buf[4096];
            size_t n;
            while ((n = fread(buf, 1, sizeof(buf), p)) > 0)
                out.append(buf, n);
            pclose(p);
        }
        // Comes after pclose, which waits for the child to end, so the file exists for as long as
        // Python may read it.
        unlink(path);
        std::vector<bool> r;
        // Empty or non-JSON output makes the parse throw. The error is swallowed and r stays
        // short, which callers detect by comparing sizes.
        try {
            for (const auto& b : json::parse(out))
                r.push_back(b.get<bool>());
        } catch (...) {
        }
        return r;
    }
}

const std::vector<bool>& reference_answers()
{
    // Python runs once per process, on the first call, and the parameterised tests share the
    // result.
    static const std::vector<bool> answers = python_answers(cases());
    return answers;
}

TEST_P(SchemaCases, AgreesWithPythonJsonschema)
{
    // cases() returns a new vector; binding it to a const reference keeps it alive to the end of
    // the test.
    const auto& all = cases();
    size_t index = 0;
    // Needs no bounds check, because the parameter came from this same list.
    while (all[index].name != GetParam().name)
        ++index;
    const auto& ref = reference_answers();
    // Has to stop the test, since ref[index] would otherwise read past a short list.
    ASSERT_EQ(ref.size(), all.size()) << "python3-jsonschema did not answer";
    auto compiled = validation::CompiledSchema::compile(GetParam().schema);
    ASSERT_TRUE(compiled.ok());
    EXPECT_EQ(compiled->violations(GetParam().instance).empty(), ref[index]);
}

INSTANTIATE_TEST_SUITE_P(Keywords, SchemaCases, ::testing::ValuesIn(cases()),
    [](const auto& info) { return info.param.name; });

TEST(SchemaReport, HeadingAndPairsInOrder)
{
    auto s = validation::CompiledSchema::compile(json::parse(R"({"type": "object", "required": ["a"],
        "properties": {"b": {"type": "integer", "maximum": 3}}})"));
    auto text = validation::validate_json(*s, json::parse(R"({"b": 4})"));
    ASSERT_TRUE(text);
    // The maximum error comes first although the schema text puts required first: nlohmann::json
    // keeps object keys sorted, and properties precedes required. The missing member is reported
    // at the object that lacks it, here the root, whose path is empty.
    EXPECT_EQ(*text, "Settings validation error!\n"
                     "Validation error: 4 is greater than the maximum of 3\nInstance path: /b\n"
                     "Validation error: \"a\" is a required property\nInstance path: \n");
    EXPECT_FALSE(validation::validate_json(*s, json::parse(R"({"a": 1})")));
}

// The engine's own embedded schemas judge real documents as Python does.
TEST(EmbeddedSchemas, DocumentsAgreeWithPython)
{
    using F = settings::GeneratorFamily;
    auto schema = [](F f) { return json::parse(settings::embedded_settings_schema(f)); };
    // Merging replaces or adds only the members named in the patch, so the rest of the sample
    // stays as it was.
    auto patched = [](const char* text, const json& patch) {
        json d = json::parse(text);
        d.merge_patch(patch);
        return d;
    };
    // No expected verdict is written here: Python's answer decides, for the altered samples and
    // the one judged by another family's schema too.
    const std::vector<Case> docs = {
        {"processes_min", schema(F::Processes), json::parse(samples::kProcessesMinimal)},
        {"processes_full", schema(F::Processes), json::parse(samples::kProcessesFull)},
        {"legacy_min", schema(F::Legacy), json::parse(samples::kLegacyMinimal)},
        {"legacy_full", schema(F::Legacy), json::parse(samples::kLegacyFull)},
        {"sorvek_min", schema(F::Sorvek), json::parse(samples::kSorvekMinimal)},
        {"sorvek_full", schema(F::Sorvek), json::parse(samples::kSorvekFull)},
        {"k5_min", schema(F::K5), json::parse(samples::kK5Minimal)},
        {"k5_full", schema(F::K5), json::parse(samples::kK5Full)},
        {"k5_copies_zero", schema(F::K5), patched(samples::kK5Minimal, {{"copies", 0}})},
        {"k5_in_legacy", schema(F::Legacy), json::parse(samples::kK5Minimal)},
        {"legacy_resolution_text", schema(F::Legacy), patched(samples::kLegacyMinimal, {{"engrave_resolution", "x"}})},
        {"sorvek_direction", schema(F::Sorvek), patched(samples::kSorvekMinimal, {{"engrave_direction", "left"}})},
    };
    const auto ref = python_answers(docs);
    ASSERT_EQ(ref.size(), docs.size()) << "python3-jsonschema did not answer";
    for (size_t i = 0; i < docs.size(); ++i) {
        auto compiled = validation::CompiledSchema::compile(docs[i].schema);
        ASSERT_TRUE(compiled.ok());
        EXPECT_EQ(compiled->violations(docs[i].instance).empty(), ref[i]) << docs[i].name;
    }
}

// Documents that are not settings at all are refused by every schema.
TEST(EmbeddedSchemas, NonSettingsAreRefused)
{
    for (auto family : {settings::GeneratorFamily::Processes, settings::GeneratorFamily::K5, settings::GeneratorFamily::Sorvek,
             settings::GeneratorFamily::Legacy}) {
        const json schema = json::parse(settings::embedded_settings_schema(family));
        auto compiled = validation::CompiledSchema::compile(schema);
        ASSERT_TRUE(compiled.ok());
        // Fixed verdicts, so this test needs no Python.
        EXPECT_FALSE(compiled->violations(json::object()).empty());
        EXPECT_FALSE(compiled->violations(json::parse(R"({"processes": 5})")).empty());
    }
}

} // namespace
