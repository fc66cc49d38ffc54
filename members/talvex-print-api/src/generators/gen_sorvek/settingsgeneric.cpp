/*
 * Instantiates the Sorvek family's settings document once, from the template bodies in
 * familydocumentimpl.h.
 */
#include "members/talvex-print-api/src/generators/gen_sorvek/settingsgeneric.h"

#include "members/talvex-print-api/src/settings/familydocumentimpl.h"

template struct settings::FamilyDocument<gen_sorvek::SettingsGeneric, settings::Family::Sorvek>;
