// Settings document of the processes family: its records, reader and writer.
#pragma once

#include "members/talvex-print-api/src/settings/familydocument.h"
#include "members/talvex-print-api/src/settings/processrecords.h"

namespace gen_processes {

using HatchPattern = settings::HatchPatternT<settings::SpfwProcessesVector>;
using ProcessGeneric = settings::ProcessGenericT<settings::SpfwProcessesVector, settings::SpfwProcessesEngrave, true>;
using VectorProcessGeneric = ProcessGeneric::Vector;
using HatchProcessGeneric = ProcessGeneric::Hatch;
using EngraveProcessGeneric = ProcessGeneric::Engrave;
using SettingsGeneric = settings::SettingsGenericT<ProcessGeneric>;
using Document = settings::FamilyDocument<SettingsGeneric, settings::Family::Processes>;

// Pointers to the document's members, fixed at compile time, so code in this namespace can call
// them or hand them to shared helpers without spelling out the template.
inline constexpr auto read_settings = &Document::read;
inline constexpr auto read_process_list = &Document::read_processes;
inline constexpr auto serialize = &Document::write;

} // namespace gen_processes

// Keeps files that include this header from instantiating the template themselves. The matching
// definition is in settingsgeneric.cpp; without it, uses of the members would not link.
extern template struct settings::FamilyDocument<gen_processes::SettingsGeneric, settings::Family::Processes>;
