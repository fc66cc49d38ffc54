#include "members/talvex-print-api/src/generators/gen_k5/settingsgeneric.h"

#include "members/talvex-print-api/src/settings/familyreader.h"
#include "members/talvex-print-api/src/settings/familywriter.h"

namespace gen_k5 {

namespace {
const settings::FamilyLayout &layout() { return settings::FamilyLayout::of(settings::Family::K5); }
} // namespace

talvex::ErrorOr<SettingsGeneric> read_settings(const settings::Json &document)
{
    return settings::guarded<SettingsGeneric>([&] { return settings::read_settings_throwing<SettingsGeneric>(document, layout()); });
}

talvex::ErrorOr<std::vector<ProcessGeneric>> read_process_list(const settings::Json &processes)
{
    return settings::guarded<std::vector<ProcessGeneric>>(
        [&] { return settings::read_process_list_throwing<ProcessGeneric>(processes, layout()); });
}

std::string serialize(const SettingsGeneric &settings) { return settings::write_settings(settings, layout()); }

} // namespace gen_k5
