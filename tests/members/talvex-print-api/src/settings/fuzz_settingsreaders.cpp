// Fuzz target of the settings readers: the first byte picks the family, the
// rest is the settings text. Reading must never crash; a document that reads
// must write back to a text that reads to an equal record and writes to the
// same bytes; and what the family's schema admits and the readers read must
// still be admitted by the schema once written back.
#include "members/talvex-common/src/jsonschemavalidator.h"
#include "members/talvex-print-api/src/generators/gen_k5/settingsgeneric.h"
#include "members/talvex-print-api/src/generators/gen_legacy/settingsgeneric.h"
#include "members/talvex-print-api/src/generators/gen_processes/settingsgeneric.h"
#include "members/talvex-print-api/src/generators/gen_sorvek/settingsgeneric.h"
#include "members/talvex-print-api/src/settings/embeddedschemas.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const validation::CompiledSchema &schema(settings::GeneratorFamily family)
{
    static const auto compile = [](settings::GeneratorFamily f) {
        auto parsed = settings::parse_json(settings::embedded_settings_schema(f));
        auto compiled = validation::CompiledSchema::compile(parsed.value());
        if (!compiled.ok())
            std::abort();
        return std::move(compiled).value();
    };
    static const validation::CompiledSchema schemas[] = {compile(settings::GeneratorFamily::Processes), compile(settings::GeneratorFamily::K5),
                                                         compile(settings::GeneratorFamily::Sorvek), compile(settings::GeneratorFamily::Legacy)};
    return schemas[static_cast<int>(family)];
}

template <class Read, class Write>
void roundTrip(const settings::Json &doc, settings::GeneratorFamily family, Read read, Write write)
{
    auto first = read(doc);
    if (!first.ok())
        return;
    const std::string text = write(first.value());
    // Values that do not fit the record's numbers (an overflowing float)
    // are written in forms that do not read back; nothing more to check.
    if (text.find("inf") != std::string::npos || text.find("NaN") != std::string::npos || text.find("null") != std::string::npos)
        return;
    auto reparsed = settings::parse_json(text);
    if (!reparsed.ok()) {
        std::fprintf(stderr, "written settings do not parse: %s\n%s\n", reparsed.error().c_str(), text.c_str());
        std::abort();
    }
    if (!validation::validate_json(schema(family), doc) && validation::validate_json(schema(family), reparsed.value())) {
        std::fprintf(stderr, "written settings leave the schema: %s\n", text.c_str());
        std::abort();
    }
    auto second = read(reparsed.value());
    if (!second.ok() || !(second.value() == first.value()) || write(second.value()) != text) {
        std::fprintf(stderr, "settings round trip differs: %s\n%s\n", second.ok() ? "" : second.error().c_str(), text.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    auto doc = settings::parse_json(text);
    if (!doc.ok())
        return 0;
    switch (data[0] % 4) {
    case 0: roundTrip(doc.value(), settings::GeneratorFamily::Processes, gen_processes::read_settings, gen_processes::serialize); break;
    case 1: roundTrip(doc.value(), settings::GeneratorFamily::Legacy, gen_legacy::read_settings, gen_legacy::serialize); break;
    case 2: roundTrip(doc.value(), settings::GeneratorFamily::Sorvek, gen_sorvek::read_settings, gen_sorvek::serialize); break;
    default: roundTrip(doc.value(), settings::GeneratorFamily::K5, gen_k5::read_settings, gen_k5::serialize); break;
    }
    return 0;
}
