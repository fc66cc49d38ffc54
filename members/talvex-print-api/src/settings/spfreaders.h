// Readers of the laser-parameter records from the entries that a process or
// hatch pattern kept beside its own keys (throw ReadError).
#pragma once

#include "members/talvex-print-api/src/settings/reader.h"
#include "members/talvex-print-api/src/settings/records.h"

namespace settings {

void read_spf(KeptEntries &kept, SpfLegacyEngrave &out);
void read_spf(KeptEntries &kept, SpfLegacyVector &out);
void read_spf(KeptEntries &kept, SpfSorvekEngrave &out);
void read_spf(KeptEntries &kept, SpfSorvekVector &out);
void read_spf(KeptEntries &kept, SpfwK5 &out);
void read_spf(KeptEntries &kept, SpfwProcessesVector &out);
void read_spf(KeptEntries &kept, SpfwProcessesEngrave &out);

} // namespace settings
