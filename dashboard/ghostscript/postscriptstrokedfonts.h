#pragma once

#include <QString>

// Whether a PostScript document defines a font whose glyphs are stroked
// (PaintType 2, as outline fonts made from a filled one are). Ghostscript's
// PDF writer gives each run of text in such fonts the stroke width of the
// run after it (a hairline outline font beside a thick one is burned
// thick), so the converter has the text of such a document drawn as
// shapes, each stroked with its own width.
class PostScriptStrokedFonts
{
public:
    // False too when the file cannot be read.
    static bool found(const QString &postScript);

    // Whether the bytes hold "/PaintType 2" (any white space between).
    static bool definesStrokedFont(const char *data, qint64 size);
};
