#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "members/talvex-print-api/src/settings/processrecords.h"
#include "members/talvex-print-api/src/svg_prep/drawing.h"

namespace talvex::auto_focus {

// A point in millimetres where the autofocus plunger can measure: the first
// dark opaque pixel of a raster process, the start of a vector process's
// first path; none for a backstop process or when nothing qualifies.
std::optional<std::pair<float, float>> render_coverage(settings::ProcessKind kind, const svg_prep::Drawing& drawing);

// The path search over nodes, with the transform accumulated so far; the
// point in drawing units.
std::optional<std::pair<double, double>> first_path_point(const std::vector<svg::NodePtr>& nodes,
    const svg::Matrix& parent);

} // namespace talvex::auto_focus
