#pragma once
// Preparation of one subpath for the kerf offset: loops undone, offset both
// ways, the wanted side chosen and cleaned, pieces stitched into one path.
#include <optional>
#include <vector>

#include "members/talvex-common/src/path/curves/offset/offsetsettings.h"
#include "members/talvex-common/src/path/curves/segmentrecord.h"
#include "members/talvex-common/src/path/pathelement.h"
#include "members/talvex-common/src/path/result.h"

namespace path::offset::pre_processing {

struct SubpathItem {
    BezierPath elements;
    bool nonzero_fill = true;
    bool even_depth = true;
};

// Inputs of the clean-up of one subpath.
struct CleanContext {
    std::vector<SegmentRecord> offset_a;  // positive distance
    std::vector<SegmentRecord> offset_b;  // negative distance
    std::vector<SegmentRecord> source;
    OffsetSettings settings;
    bool order_pieces = true;
    double tolerance = 0.001;
    bool closed = true;  // an open subpath's offsets are also cut where they reach round its ends
};

Result<BezierPath> prepare_subpath(const SubpathItem& item, bool even_depth, const OffsetSettings& settings,
                                   bool split_self_intersections, bool order_pieces, double tolerance);
// Loops of the working list where it crosses itself are turned so that all
// lobes run the same way round.
Result<std::vector<SegmentRecord>> undo_loops(const std::vector<SegmentRecord>& working, double tolerance);
Result<BezierPath> clean_offset(const CleanContext& context, int which);
// Whether a contour of a cut is no cut at all: no longer than twice the
// tolerance, or (for the cut of a closed outline) closed and enclosing less
// than the tolerance's width along its length.
bool no_cut(const std::vector<Segment>& seq, double tolerance, bool closed_outline);
std::vector<BezierPath> keep_clear_pieces(const std::vector<std::vector<SegmentRecord>>& pieces,
                                          const std::vector<SegmentRecord>& source, double tolerance,
                                          double distance);
// The cuts of the contours that bound one fill region (an outer contour and
// its holes), each cut into the region, kept clear of the other contours:
// where the region is thinner than twice the distance, a contour's own offset
// runs nearer to another than the distance, where the material is already
// cut away. Those stretches are cut out where the cuts cross each other and
// dropped; what is left of the cuts that lost a stretch is joined into the
// first of them, and the others are emptied. A cut that keeps clear stays as
// it was. Returns whether any cut changed.
Result<bool> keep_region_cuts_clear(const std::vector<const BezierPath*>& outlines,
                                    const std::vector<BezierPath*>& cuts, double distance, double tolerance);
Result<std::optional<BezierPath>> try_side(const CleanContext& context, const SubpathItem& item, int wanted, int probe);

}  // namespace path::offset::pre_processing
