// Settings document of the legacy family: its records, reader and writer.
#pragma once

#include "members/talvex-print-api/src/settings/familydocument.h"
#include "members/talvex-print-api/src/settings/processrecords.h"

namespace gen_legacy {

using HatchPattern = settings::HatchPatternT<settings::SpfLegacyVector>;
using ProcessGeneric = settings::ProcessGenericT<settings::SpfLegacyVector, settings::SpfLegacyEngrave, true>;
using VectorProcessGeneric = ProcessGeneric::Vector;
using HatchProcessGeneric = ProcessGeneric::Hatch;
using EngraveProcessGeneric = ProcessGeneric::Engrave;
using SettingsGeneric = settings::SettingsGenericT<ProcessGeneric>;
using Document = settings::FamilyDocument<SettingsGeneric, settings::Family::Legacy>;

// Plain names for the document's members, usable as values: mod.cpp passes read_settings to the
// checked reader and serialize to the job preparation. Being inline, they remain one entity across
// all including files.
inline constexpr auto read_settings = &Document::read;
inline constexpr auto read_process_list = &Document::read_processes;
inline constexpr auto serialize = &Document::write;

} // namespace gen_legacy

// Keeps including files from instantiating the template on their own; settingsgeneric.cpp holds
// the explicit instantiation they link against.
extern template struct settings::FamilyDocument<gen_legacy::SettingsGeneric, settings::Family::Legacy>;
