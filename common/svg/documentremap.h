#pragma once

#include <QTransform>

class SvgDoc;

namespace DocumentRemap {

// The drawing's content, its view box and its construction lines mapped by
// `t` (a scaling or a shift along the axes): the content by the drawing's
// own placement, which a reader hands down to what it holds or draws with.
// What is drawn and printed stays where it was.
void remap(SvgDoc *doc, const QTransform &t);

// A drawing from another program may start its view box elsewhere than at
// 0 0: what it draws at the view box's top left corner lies at the page's
// top left corner. The editor, the job store and the print take user
// coordinate 0 0 for the page's corner: such a drawing is brought to a view
// box at 0 0 by a shift of its content. A drawing whose view box starts at
// 0 0 (every one the suite stores) is left as it is.
void moveViewBoxToOrigin(SvgDoc *doc);

} // namespace DocumentRemap
