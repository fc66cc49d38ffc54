#pragma once

#include <QString>

// Whether a PDF (as Ghostscript's PDF writer makes it) has a Type 3 glyph
// that the drawing step cannot draw. That step makes every glyph of a Type 3
// font one outline, filled by the non-zero rule in the text's colour: a
// glyph that paints in colours of its own (its procedure starts with d0: a
// black box with a white square in it burns as a black box), one filled by
// the even-odd rule (a ring of two circles drawn the same way round burns
// as a disc) or one that clips what it paints (half a disc burns whole)
// changes its shape. The converter then has the text drawn as shapes.
class PdfTypeThreeGlyphs
{
public:
    // False too when the file cannot be read.
    static bool found(const QString &pdf);

    // Whether a glyph procedure (its content, uncompressed) is one of those:
    // it starts with d0, or fills by the even-odd rule or clips. Inline
    // pictures in it are skipped.
    static bool beyondOneOutline(const char *data, qint64 size);
};
