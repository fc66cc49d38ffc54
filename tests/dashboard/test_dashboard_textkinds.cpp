// Text as operators print it from other programs, as PostScript: printed
// into the suite through its CUPS backend, shown in the dashboard's new-job
// dialog and printed with its Print. What the machine (a raw TCP listener of
// the test) gets is decoded and laid over Ghostscript's rendering of the
// same PostScript at the print's resolution.
#include "tests/dashboard/drawingprinttestsupport.h"

#include <string>
#include <vector>

using namespace DrawingPrintTest;

namespace {

class TextKinds : public DrawingPrint
{
};

} // namespace

// Type 3 fonts as a page of labels uses them: glyphs filled (a square, a
// triangle) and stroked (a ring), in black and in a colour, large, small,
// turned and mirrored, beside a font of one more glyph that the drawing step
// cannot draw as one outline in the text's colour: one that paints in
// colours of its own (a black box with a white square in it, burned as a
// black box), a ring of two circles drawn the same way round and filled by
// the even-odd rule (burned as a disc), a disc clipped to its left half
// (burned whole).
TEST_F(TextKinds, TypeThreeGlyphsPrintAsTheyPaint)
{
    const QByteArray page = "%!PS-Adobe-3.0\n%%Title: type three text\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n"
                            "<< /PageSize [432 288] >> setpagedevice\n"
                            "/glyphs { /procs exch def /name exch def 8 dict begin\n"
                            "/FontType 3 def /FontMatrix [0.001 0 0 0.001 0 0] def /FontBBox [0 0 1000 1000] def\n"
                            "/Encoding 256 array def 0 1 255 { Encoding exch /.notdef put } for\n"
                            "Encoding 97 /a put Encoding 98 /b put Encoding 99 /c put Encoding 119 /w put\n"
                            "/CharProcs procs def\n"
                            "/BuildGlyph { exch /CharProcs get exch get exec } def\n"
                            "/BuildChar { 1 index /Encoding get exch get 1 index /BuildGlyph get exec } def\n"
                            "currentdict end name exch definefont pop } def\n"
                            "/T3 << /.notdef {}\n"
                            "/a { 1000 0 0 0 1000 1000 setcachedevice\n"
                            "  100 100 moveto 800 0 rlineto 0 800 rlineto -800 0 rlineto closepath fill }\n"
                            "/b { 1000 0 0 0 1000 1000 setcachedevice 60 setlinewidth 500 500 350 0 360 arc stroke }\n"
                            "/c { 1000 0 0 0 1000 1000 setcachedevice\n"
                            "  100 100 moveto 900 100 lineto 500 900 lineto closepath fill } >> glyphs\n"
                            "/T3 findfont 40 scalefont setfont 20 220 moveto (abcabc) show\n"
                            "gsave 0 0.3 0 setrgbcolor 20 150 moveto (cab) show grestore\n"
                            "/T3 findfont 120 scalefont setfont 220 150 moveto (ab) show\n"
                            "/T3 findfont 8 scalefont setfont 20 120 moveto (abcabcabc) show\n"
                            "gsave 300 40 translate 20 rotate -1 1 scale /T3 findfont 50 scalefont setfont\n"
                            "0 0 moveto (cab) show grestore\n"
                            "/Other << /.notdef {} /w { GLYPH } >> glyphs\n"
                            "/Other findfont 50 scalefont setfont 20 30 moveto (www) show\n"
                            "showpage\n%%EOF\n";
    const struct {
        const char *name, *glyph;
    } cases[] = {
        {"a glyph in colours of its own",
         "1000 0 setcharwidth 0 setgray 0 0 1000 1000 rectfill 1 setgray 250 250 500 500 rectfill"},
        {"a ring filled by the even-odd rule",
         "1000 0 0 0 1000 1000 setcachedevice 500 500 450 0 360 arc closepath 500 500 250 0 360 arc closepath eofill"},
        {"a clipped half disc",
         "1000 0 0 0 1000 1000 setcachedevice 0 0 500 1000 rectclip 500 500 450 0 360 arc fill"},
    };
    for (const auto &c : cases) {
        const QByteArray ps = QByteArray(page).replace("GLYPH", c.glyph);
        std::vector<PrintFileDecoder::Decoded> got;
        ASSERT_NO_FATAL_FAILURE(printThroughTheDialog(ps, QString::fromLatin1(c.name), 1, &got));
        expectAsDrawn(got[0], ps, 1, c.name);
    }
}

// Outline fonts (PaintType 2) made from one filled font with three stroke
// widths: each run of text is stroked with its own font's width (each was
// stroked with the width of the run after it, thin text burned thick).
TEST_F(TextKinds, OutlineFontsOfOneFontStrokeEachRunWithItsOwnWidth)
{
    const QByteArray ps = "%!PS-Adobe-3.0\n%%Title: outline fonts\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n"
                          "<< /PageSize [432 288] >> setpagedevice\n"
                          "/outlined { /width exch def /name exch def findfont dup length 1 add dict begin\n"
                          "  { 1 index /FID ne { def } { pop pop } ifelse } forall /PaintType 2 def\n"
                          "  /StrokeWidth width def currentdict end name exch definefont pop } def\n"
                          "/Helvetica-Bold /Thin 8 outlined /Helvetica-Bold /Thick 60 outlined\n"
                          "/Helvetica-Bold /Middle 25 outlined\n"
                          "/Thin findfont 60 scalefont setfont 20 200 moveto (Thin) show\n"
                          "/Thick findfont 60 scalefont setfont 220 200 moveto (Thick) show\n"
                          "/Middle findfont 60 scalefont setfont 20 100 moveto (Middle) show\n"
                          "/Thin findfont 60 scalefont setfont 250 100 moveto (Thin) show\n"
                          "showpage\n%%EOF\n";
    std::vector<PrintFileDecoder::Decoded> got;
    ASSERT_NO_FATAL_FAILURE(printThroughTheDialog(ps, QStringLiteral("outline fonts"), 1, &got));
    expectAsDrawn(got[0], ps, 1, "outline fonts");
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
