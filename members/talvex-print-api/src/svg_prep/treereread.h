#pragma once

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/svg_prep/svgtree.h"

namespace talvex::svg {

// The tree that reading back the tree's own text gives
// (parse_svg(write_svg(tree, &pictures), &pictures)), made without the
// text: numbers at the precision the text holds them, paints, gradients,
// clip rules and texts as the reader resolves them, and the same failures
// (too many or too deeply nested elements, an invalid size). Pictures are
// shared with the source.
ErrorOr<Tree> reread_tree(const Tree& tree);
// The same, taking the source apart as it goes (its outlines and texts are
// moved, not copied, and each node is let go of once it is read).
ErrorOr<Tree> reread_tree(Tree&& tree);

// A coordinate or transform entry as the text holds it (12 significant
// digits; not finite and zero as 0).
double reread_number(double v);

} // namespace talvex::svg
