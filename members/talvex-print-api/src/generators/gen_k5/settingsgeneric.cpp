/*
 * Provides the one explicit instantiation of the K5 settings document's template code.
 */
#include "members/talvex-print-api/src/generators/gen_k5/settingsgeneric.h"

#include "members/talvex-print-api/src/settings/familydocumentimpl.h"

template struct settings::FamilyDocument<gen_k5::SettingsGeneric, settings::Family::K5>;
