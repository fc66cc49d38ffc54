#pragma once

#include "members/talvex-common/src/path/graphical_path/processdocument.h"
#include "members/talvex-print-api/src/svg_prep/drawing.h"

namespace talvex::svg_prep {

// The loaded drawing in the form the path geometry reads (32-bit values,
// absolute stroke bounding boxes in the drawing's user space).
path::graphical_path::ProcessDocument to_process_document(const Drawing& drawing);

} // namespace talvex::svg_prep
