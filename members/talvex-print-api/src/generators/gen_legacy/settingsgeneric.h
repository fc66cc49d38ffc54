// Settings document of the legacy family: its records, reader and writer.
#pragma once

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/settings/jsonparser.h"
#include "members/talvex-print-api/src/settings/processrecords.h"

#include <string>
#include <vector>

namespace gen_legacy {

using HatchPattern = settings::HatchPatternT<settings::SpfLegacyVector>;
using ProcessGeneric = settings::ProcessGenericT<settings::SpfLegacyVector, settings::SpfLegacyEngrave, true>;
using VectorProcessGeneric = ProcessGeneric::Vector;
using HatchProcessGeneric = ProcessGeneric::Hatch;
using EngraveProcessGeneric = ProcessGeneric::Engrave;
using SettingsGeneric = settings::SettingsGenericT<ProcessGeneric>;

// Reads the whole document (the parsed, schema-checked JSON value).
talvex::ErrorOr<SettingsGeneric> read_settings(const settings::Json &document);
// Reads the value of "processes", element by element.
talvex::ErrorOr<std::vector<ProcessGeneric>> read_process_list(const settings::Json &processes);
// The document as compact JSON, keys in declared order.
std::string serialize(const SettingsGeneric &settings);

} // namespace gen_legacy
