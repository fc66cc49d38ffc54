// The reader and writer of one family's settings document, instantiated
// once per family (gen_*/settingsgeneric.cpp).
#pragma once

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/settings/familylayout.h"
#include "members/talvex-print-api/src/settings/jsonparser.h"

#include <string>
#include <vector>

namespace settings {

template <class Settings, Family F>
struct FamilyDocument
{
    using Process = typename Settings::ProcessType;
    // Reads the whole document (the parsed, schema-checked JSON value).
    static talvex::ErrorOr<Settings> read(const Json &document);
    // Reads the value of "processes", element by element.
    static talvex::ErrorOr<std::vector<Process>> read_processes(const Json &processes);
    // The document as compact JSON, keys in declared order.
    static std::string write(const Settings &settings);
};

} // namespace settings
