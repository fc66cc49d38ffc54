// Settings document of the k5 family: its records, reader and writer.
#pragma once

#include "members/talvex-print-api/src/settings/familydocument.h"
#include "members/talvex-print-api/src/settings/processrecords.h"

namespace gen_k5 {

using HatchPattern = settings::HatchPatternT<settings::SpfwK5>;
using ProcessGeneric = settings::ProcessGenericT<settings::SpfwK5, settings::SpfwK5, false>;
using VectorProcessGeneric = ProcessGeneric::Vector;
using HatchProcessGeneric = ProcessGeneric::Hatch;
using EngraveProcessGeneric = ProcessGeneric::Engrave;
using SettingsGeneric = settings::SettingsGenericT<ProcessGeneric>;
using Document = settings::FamilyDocument<SettingsGeneric, settings::Family::K5>;

// These constants give the document's members plain names that can be passed as values, and inline
// keeps them a single entity however many files include the header.
inline constexpr auto read_settings = &Document::read;
inline constexpr auto read_process_list = &Document::read_processes;
inline constexpr auto serialize = &Document::write;

} // namespace gen_k5

// Stops including files from instantiating the template themselves; the matching explicit
// instantiation is in settingsgeneric.cpp, and linking depends on it.
extern template struct settings::FamilyDocument<gen_k5::SettingsGeneric, settings::Family::K5>;
