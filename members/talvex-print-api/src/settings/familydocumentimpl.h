// Definitions of FamilyDocument; included only where a family instantiates it.
#pragma once

#include "members/talvex-print-api/src/settings/familydocument.h"
#include "members/talvex-print-api/src/settings/familyreader.h"
#include "members/talvex-print-api/src/settings/familywriter.h"

namespace settings {

// The layout comes from F and the fields from Settings, so the two have to belong to the same
// family. guarded runs the throwing reader and gives its outcome as an ErrorOr.
template <class Settings, Family F>
talvex::ErrorOr<Settings> FamilyDocument<Settings, F>::read(const Json &document)
{
    return guarded<Settings>([&] { return read_settings_throwing<Settings>(document, FamilyLayout::of(F)); });
}

// Goes through the same list reader as a whole document, so processes read alone follow the same
// rules.
template <class Settings, Family F>
talvex::ErrorOr<std::vector<typename Settings::ProcessType>> FamilyDocument<Settings, F>::read_processes(const Json &processes)
{
    return guarded<std::vector<Process>>([&] { return read_process_list_throwing<Process>(processes, FamilyLayout::of(F)); });
}

template <class Settings, Family F>
std::string FamilyDocument<Settings, F>::write(const Settings &settings)
{
    return write_settings(settings, FamilyLayout::of(F));
}

} // namespace settings
