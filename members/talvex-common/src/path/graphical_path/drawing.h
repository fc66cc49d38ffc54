#pragma once
// Conversion of a process's drawing into graphical paths, clip regions, and
// the bounding boxes of the drawing.
#include <optional>
#include <vector>

#include "members/talvex-common/src/path/graphical_path/graphicalpath.h"
#include "members/talvex-common/src/path/graphical_path/processdocument.h"
#include "members/talvex-common/src/path/result.h"

namespace path::graphical_path {

struct MaskPath {
    RasterPath path;
    bool even_odd = false;
};

struct ConversionContext {
    const ProcessDocument* document;
    std::vector<GraphicalPath>* output;
};

Result<std::vector<GraphicalPath>> group_to_hpgl_paths(const ProcessDocument& document);
// `accumulated` maps the node's parent coordinates to the drawing's.
Status to_hpgl_path(const Node& node, const std::optional<BezierPath>& clip, const Transform& accumulated,
                    ConversionContext& context);
// `accumulated` maps the group's parent coordinates to the drawing's.
Result<std::optional<BezierPath>> group_clip_region(const Group& group, const Transform& accumulated,
                                                    const std::optional<BezierPath>& incoming,
                                                    const ProcessDocument& document);
BezierPath elements_from_raster_path(const RasterPath& p);
Result<std::vector<MaskPath>> group_to_mask_paths(const Group& group);
Status to_mask_path(const Node& node, const Transform& accumulated, std::vector<MaskPath>& out);

// Clip-region utilities.
Status collect_node_paths(const Node& node, const Transform& g, std::vector<BezierPath>& out);
Result<std::optional<BezierPath>> clip_region(const Group& group, const Transform& g);
Status cut_region_from_paths(std::vector<GraphicalPath>& paths, const BezierPath& region);

// Drawing bounding boxes.
std::optional<FloatRect> node_bounding_box(const Node& node);
std::optional<FloatRect> group_bounding_box(const ProcessDocument& document);
std::optional<FloatRect> groups_bounding_box(const std::vector<const ProcessDocument*>& documents);

}  // namespace path::graphical_path
