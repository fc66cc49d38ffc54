#pragma once

#include <string>
#include <string_view>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/svg_prep/svgtree.h"

namespace talvex::svg {

// Limits on input from outside.
inline constexpr size_t kMaxElements = 500000;
inline constexpr int kMaxUseDepth = 24;
// Deepest nesting of elements (the tree is walked recursively).
inline constexpr int kMaxDepth = 256;

// Parses SVG text into the drawing tree: shapes become paths, `use`
// references are resolved, styles are resolved into each node's paint, texts
// keep their spans. Images are taken only from data URLs; other references
// are never read. With `pictures`, the picture references that write_svg
// wrote with that list are read as its pictures.
ErrorOr<Tree> parse_svg(std::string_view text, const PictureList* pictures = nullptr);
// The same, reading the text where it lies (it is changed while read, and
// no second copy of it is made).
ErrorOr<Tree> parse_svg_text(std::string text, const PictureList* pictures = nullptr);

// Text content as the reader keeps it: line breaks dropped, tabs as spaces, runs of spaces as one
// (also across a chunk's spans), no space at a chunk's end; empty spans and chunks removed.
void collapse_text_spaces(std::vector<TextChunk>& chunks);

} // namespace talvex::svg
