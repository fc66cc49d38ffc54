#pragma once

#include <functional>
#include <vector>

#include "members/talvex-common/src/path/graphical_path/graphicalpath.h"
#include "members/talvex-common/src/path/graphical_path/processdocument.h"
#include "members/talvex-common/src/path/result.h"
#include "members/talvex-print-api/src/svg_prep/drawing.h"

namespace talvex::svg_prep {

// The loaded drawing in the form the path geometry reads (32-bit values,
// absolute stroke bounding boxes in the drawing's user space).
path::graphical_path::ProcessDocument to_process_document(const Drawing& drawing);

// The plotter paths of the drawing, as group_to_hpgl_paths gives them for
// to_process_document(drawing), made a path at a time: the drawing is never
// held a second time as a whole process document.
path::Result<std::vector<path::graphical_path::GraphicalPath>> hpgl_paths_of(const Drawing& drawing);

// The same paths handed to `each` one at a time as they are made, none of them
// held. False, with nothing handed on, for a drawing in which a path cuts its
// region out of those before it (a white fill): its paths are only known once
// all are made.
using PathSink = std::function<void(path::graphical_path::GraphicalPath&)>;
path::Result<bool> each_hpgl_path(const Drawing& drawing, const PathSink& each);

} // namespace talvex::svg_prep
