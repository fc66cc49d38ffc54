/*
 * Instantiates the processes family's settings document once, from the template bodies in
 * familydocumentimpl.h.
 */
#include "members/talvex-print-api/src/generators/gen_processes/settingsgeneric.h"

#include "members/talvex-print-api/src/settings/familydocumentimpl.h"

template struct settings::FamilyDocument<gen_processes::SettingsGeneric, settings::Family::Processes>;
