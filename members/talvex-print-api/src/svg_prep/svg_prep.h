#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/settings/records.h"
#include "members/talvex-print-api/src/svg_prep/drawing.h"
#include "members/talvex-print-api/src/svg_prep/imagedecoder.h"

namespace talvex::svg_prep {

// The job's drawing prepared once per generation: the source tree that the
// process filters take from, and an untouched copy of it.
struct PreparedSvg {
    settings::GenericFontFamilies font_families;
    svg::Tree tree;
    svg::Tree full_tree;
    const FontFileList* fonts = nullptr;
    // With `whole_wanted`, the whole drawing as loaded before any filter took
    // from the source tree (see whole_drawing). It is made when a filter
    // first takes from the tree; when that filter takes every element as it
    // stands, its own drawing is the whole drawing and is held once.
    bool whole_wanted = false;
    std::optional<ErrorOr<std::shared_ptr<const Drawing>>> whole;
    // The decodes of the pictures' check that the print draws from (see
    // svg::decodes_whole), held for as long as the job is.
    std::vector<std::shared_ptr<const svg::DecodedImage>> checked_pictures;
};

// Machine models whose origin lies at the centre of a marking field.
inline bool is_galvo_model(int32_t model) { return model == 13 || model == 14; }

ErrorOr<std::pair<float, float>> origin_shift(int32_t machine_model, const settings::SvgOrigin& origin,
    const svg::ViewBoxRect& view_box, float width, float height);
// Without `keep_full_tree` the untouched copy is left empty (for a caller
// that loads what it needs of the whole drawing before filtering).
ErrorOr<PreparedSvg> prepare_svg(int32_t machine_model, std::string_view svg_text, const settings::SvgOrigin& origin,
    const FontFileList& fonts, settings::GenericFontFamilies font_families, bool keep_full_tree = true);
// The same, reading the text where it lies: it is taken, changed while read
// and let go of, so that no second copy of a large text is made.
ErrorOr<PreparedSvg> prepare_svg_in_place(int32_t machine_model, std::string&& svg_text,
    const settings::SvgOrigin& origin, const FontFileList& fonts, settings::GenericFontFamilies font_families,
    bool keep_full_tree = true);

OffsetSvgText offset_svg_text(const svg::Tree& tree);
ErrorOr<Drawing> load_drawing(const OffsetSvgText& text, const FontFileList& fonts,
    const settings::GenericFontFamilies& families);
// The drawing of a tree as load_drawing(offset_svg_text(tree)) makes it (the
// tree's text read back, texts as outlines), with the pictures handed over
// by reference instead of through the text.
ErrorOr<Drawing> load_tree(const svg::Tree& tree, const FontFileList& fonts, const settings::GenericFontFamilies& families);
// The same, letting go of the tree once its text is written.
ErrorOr<Drawing> load_tree(svg::Tree&& tree, const FontFileList& fonts, const settings::GenericFontFamilies& families);
ErrorOr<Drawing> load_all_graphics(const PreparedSvg& prepared);
ErrorOr<Drawing> load_tree_graphics(const PreparedSvg& prepared, const svg::Tree& tree);
ErrorOr<Drawing> load_tree_graphics(const PreparedSvg& prepared, svg::Tree&& tree);
PreparedSvg prepared_from_tree(const PreparedSvg& prepared, const svg::Tree& tree);

// ---- process filters -----------------------------------------------------------
ErrorOr<svg::Tree> filter_tree(PreparedSvg& prepared, const settings::Filter& filter, bool include_fills, bool keep_white);
// The drawing of a filter's tree, as load_tree_graphics(filter_tree(...))
// makes it; it is also the whole drawing when that is wanted and this is the
// first filter, one that takes every element of the source as it stands.
ErrorOr<std::shared_ptr<const Drawing>> load_filtered_drawing(PreparedSvg& prepared, const settings::Filter& filter,
    bool include_fills, bool keep_white);
// Whether an all-elements filter takes every element of the tree as it
// stands: nothing white, every shape painted, and a plain root (the whole
// drawing and the filtered one then draw alike).
bool filter_keeps_whole(const svg::Tree& tree);
// Hands over the whole drawing wanted by the job (loading it now if no
// filter has taken from the source yet); it is not kept here after.
ErrorOr<std::shared_ptr<const Drawing>> whole_drawing(PreparedSvg& prepared);
Status filter_node(const svg::NodePtr& node, const settings::Filter& filter, bool include_fills, bool keep_white,
    const svg::NodePtr& out_parent);
ErrorOr<std::vector<svg::Rgb>> parse_filter_colors(const std::vector<std::string>& colors);
ErrorOr<OffsetSvgText> filtered_graphics_text(PreparedSvg& prepared, const settings::Filter& filter, bool include_fills,
    bool keep_white);
ErrorOr<Drawing> load_process_graphics(PreparedSvg& prepared, const settings::Filter& filter, bool include_fills,
    bool keep_white);

// ---- attribute filters ----------------------------------------------------------
Status apply_attribute_filters(const svg::NodePtr& node, const std::vector<settings::AttributeFilter>& filters,
    bool keep_white, const svg::NodePtr& out_parent);
bool apply_attribute_filter(const svg::NodePtr& node, const settings::AttributeFilter& filter, bool keep_white,
    const svg::NodePtr& out_parent);

// Bounding box of a drawing's top-level elements relative to its origin
// offset and cut to its canvas (drawing units); none when it draws nothing.
std::optional<path::Rect> group_bounding_box(const Drawing& drawing);
// A drawing that no longer changes, shared: its bounding box is measured
// once, however often it is asked for.
std::shared_ptr<const Drawing> share_unchanging(Drawing&& drawing);

} // namespace talvex::svg_prep
