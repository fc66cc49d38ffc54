/*
 * Provides the one explicit instantiation of the legacy settings document's template code.
 */
#include "members/talvex-print-api/src/generators/gen_legacy/settingsgeneric.h"

#include "members/talvex-print-api/src/settings/familydocumentimpl.h"

template struct settings::FamilyDocument<gen_legacy::SettingsGeneric, settings::Family::Legacy>;
