#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/generators/helpers/pixmap.h"
#include "members/talvex-print-api/src/svg_prep/imagedecoder.h"
#include "members/talvex-print-api/src/svg_prep/svgtree.h"

namespace talvex::svg {

// Decoded pictures of one drawing, shared by the threads that render its
// strips.
class ImageCache {
public:
    std::shared_ptr<const DecodedImage> get(const Node& node);

private:
    std::mutex mutex_;
    std::map<const Node*, std::shared_ptr<const DecodedImage>> images_;
};

struct RgbaColor {
    double r = 1, g = 1, b = 1, a = 1;
};

// Renders the tree into the pixmap; `to_pixels` maps the tree's user space
// to pixmap pixels. The pixmap is filled with `fill` first when given.
Status render_tree(const Tree& tree, const Matrix& to_pixels, Pixmap& target, ImageCache& cache,
    const std::optional<RgbaColor>& fill);

// Fills every path of the tree whose fill is not white with opaque white,
// anti-aliased, with the path's fill rule, over what the pixmap holds.
Status fill_paths_white(const Tree& tree, const Matrix& to_pixels, Pixmap& target);

} // namespace talvex::svg
