// Settings document of the sorvek family: its records, reader and writer.
#pragma once

#include "members/talvex-print-api/src/settings/familydocument.h"
#include "members/talvex-print-api/src/settings/processrecords.h"

namespace gen_sorvek {

using HatchPattern = settings::HatchPatternT<settings::SpfSorvekVector>;
using ProcessGeneric = settings::ProcessGenericT<settings::SpfSorvekVector, settings::SpfSorvekEngrave, true>;
using VectorProcessGeneric = ProcessGeneric::Vector;
using HatchProcessGeneric = ProcessGeneric::Hatch;
using EngraveProcessGeneric = ProcessGeneric::Engrave;
using SettingsGeneric = settings::SettingsGenericT<ProcessGeneric>;
using Document = settings::FamilyDocument<SettingsGeneric, settings::Family::Sorvek>;

// Compile-time pointers to the document's members. check_settings and generate in mod.cpp pass the
// reader and the writer as arguments to shared helpers that know nothing of this family.
inline constexpr auto read_settings = &Document::read;
inline constexpr auto read_process_list = &Document::read_processes;
inline constexpr auto serialize = &Document::write;

} // namespace gen_sorvek

// Keeps including files from instantiating the template themselves; settingsgeneric.cpp holds the
// definition they link against, so the template arguments in both places must agree.
extern template struct settings::FamilyDocument<gen_sorvek::SettingsGeneric, settings::Family::Sorvek>;
