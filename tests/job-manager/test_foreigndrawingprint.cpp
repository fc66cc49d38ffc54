// Drawings as other programs write them, holding text (inside a turned
// group), a drawing nested in the drawing (placed by its own view box and
// clipped to its box, inside a moved group too), a copy of a part made by a
// use of it, a part under a mask with a hole (in a moved group) and a part
// filled with a pattern (in a turned group), each element's definitions
// where those programs put them. The job is opened in the job edit dialog,
// printed through the dashboard to a listener of the test on 127.0.0.1,
// parts are moved as the operator moves them, and the job is saved, closed,
// opened again and printed. Each print, and the dialog's view, is laid over
// librsvg's rendering of the drawing as first stored, the moved parts moved
// in it as they were moved.
#include "tests/common/svg/svgtestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"

#include <map>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;

// The parts by id, each a top-level element of the page, and where it lies
// (inches) for a click that chooses it.
struct Part {
    QByteArray id;
    QByteArray svg;
    QPointF at;
};

const std::vector<Part> &parts()
{
    static const std::vector<Part> p{
        // Big letters, in a group turned a little about where they start.
        {"words",
         "<g id=\"words\" transform=\"translate(72 180) rotate(-8)\"><text x=\"0\" y=\"0\" "
         "font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"64\" fill=\"#000000\">HE<tspan "
         "fill=\"#000000\">LLO</tspan></text></g>",
         {2.0, 2.2}},
        // A drawing of its own, ten units square in a box of two inches:
        // its left half black, a disc on its corner cut off at the box.
        {"nested",
         "<g id=\"nested\" transform=\"translate(36 0)\"><svg x=\"324\" y=\"252\" width=\"144\" height=\"144\" "
         "viewBox=\"0 0 10 10\"><rect x=\"0\" y=\"0\" width=\"5\" height=\"10\" fill=\"#000000\"/>"
         "<circle cx=\"10\" cy=\"10\" r=\"4\" fill=\"#000000\"/></svg></g>",
         {5.0, 4.5}},
        // Read after the nested drawing ends.
        {"after", rect({1.0, 7.0, 1.0, 1.0}, "after"), {1.5, 7.5}},
        // A copy of that square three inches to its right.
        {"copied", "<use id=\"copied\" xlink:href=\"#after\" x=\"216\" y=\"0\"/>", {4.5, 7.5}},
        // A square seen only through the left half of its mask, and not through
        // the hole in that half.
        {"masked",
         "<g id=\"masked\" transform=\"translate(0 -36)\"><rect x=\"72\" y=\"396\" width=\"144\" height=\"144\" "
         "fill=\"#000000\" mask=\"url(#half)\"/></g>",
         {1.5, 6.0}},
        // Stripes of a quarter inch filling a square, the stripes turned
        // with the square.
        {"patterned",
         "<g id=\"patterned\" transform=\"rotate(20 504 504)\"><rect x=\"432\" y=\"432\" width=\"144\" "
         "height=\"144\" fill=\"url(#stripes)\"/></g>",
         {7.0, 7.0}},
    };
    return p;
}

QByteArray definitions()
{
    return "<defs><mask id=\"half\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"684\" height=\"648\">"
           "<rect x=\"72\" y=\"396\" width=\"72\" height=\"144\" fill=\"#ffffff\"/>"
           "<circle cx=\"108\" cy=\"450\" r=\"18\" fill=\"#000000\"/></mask>"
           "<pattern id=\"stripes\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"36\" height=\"36\">"
           "<rect x=\"0\" y=\"0\" width=\"18\" height=\"36\" fill=\"#000000\"/></pattern></defs>";
}

// The drawing, each part moved by so many inches as `moved` says.
QByteArray drawing(const std::map<QByteArray, QPointF> &moved = {})
{
    QByteArray content;
    for (const Part &part : parts()) {
        const auto m = moved.find(part.id);
        if (m == moved.end()) {
            content += part.svg;
            continue;
        }
        content += "<g transform=\"translate(" + u(m->second.x()) + " " + u(m->second.y()) + ")\">" + part.svg + "</g>";
    }
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" "
           "height=\"9in\" viewBox=\"0 0 684 648\">" + definitions() + "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
           + content + "</page></pageSet></svg>";
}

// Letters' edges, which two font renderers draw a little apart, match
// within a few dots.
const Match foreign{"foreign-drawings", 3, 200};

// Where the parts lie in the drawing as stored (inches), for the view.
std::vector<QRectF> partBoxes()
{
    return {{0.9, 1.3, 3.4, 1.4}, {4.9, 3.4, 2.2, 2.2}, {0.9, 4.9, 2.2, 3.2}, {5.6, 5.6, 2.8, 2.8}, {3.9, 6.9, 1.2, 1.2}};
}

} // namespace

// Shown and printed as stored; the letters, the nested drawing and the
// patterned square nudged; printed, saved, closed, opened again, shown and
// printed: nothing of the drawing is lost or misplaced on the way, and the
// stored job holds what was drawn.
TEST_F(EditThenPrint, DrawingsOfOtherProgramsPrintWholeThroughEditsAndSaves)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Foreign drawing"), drawing(), QStringLiteral("<list/>")));
    expectShownAsRendered(m, drawing(), "shown as stored", partBoxes(), foreign);
    expectBurnedAsRendered(m.quickPrint(), drawing(), "as stored", foreign);

    std::map<QByteArray, QPointF> moved;
    ASSERT_NO_FATAL_FAILURE(m.choose(parts()[0].at));
    moved["words"] = m.nudge(Qt::Key_Right, 10) + m.nudge(Qt::Key_Down, 6);
    ASSERT_NO_FATAL_FAILURE(m.choose(parts()[1].at));
    moved["nested"] = m.nudge(Qt::Key_Left, 8) + m.nudge(Qt::Key_Up, 5);
    ASSERT_NO_FATAL_FAILURE(m.choose(parts()[5].at));
    moved["patterned"] = m.nudge(Qt::Key_Left, 12);
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    expectBurnedAsRendered(m.quickPrint(), drawing(moved), "moved", foreign);

    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectShownAsRendered(m, drawing(moved), "shown saved and opened again", partBoxes(), foreign);
    const QByteArray file = m.quickPrint();
    expectBurnedAsRendered(file, drawing(moved), "saved and opened again", foreign);
    expectBurnedAsRendered(file, storedDrawing(m.name), "against the stored job", foreign);
}

namespace {

// Text placed letter by letter (by lists of positions and turns, and along
// a path), a use that lends its paint to what it uses, a use of that use,
// a glyph's use under a mask and a part both clipped and masked, as
// drawing programs write them. librsvg draws
// neither lists nor paths of text: it draws each text part here as the
// same letters written one by one where they belong.
struct Placed {
    QByteArray id;
    QByteArray svg;
    QByteArray drawn; // as librsvg is given it, when not the same
    QPointF at;
};

const QByteArray bold = "font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"56\" fill=\"#000000\"";

QByteArray letterAt(const char *letter, int x, int y, int turn = 0)
{
    return "<text x=\"" + QByteArray::number(x) + "\" y=\"" + QByteArray::number(y) + "\" "
           + (turn ? "transform=\"rotate(" + QByteArray::number(turn) + " " + QByteArray::number(x) + " "
                         + QByteArray::number(y) + ")\" "
                   : QByteArray())
           + bold + ">" + letter + "</text>";
}

const std::vector<Placed> &placedParts()
{
    static const std::vector<Placed> p{
        // Each letter at a place of its own.
        {"spaced", "<text id=\"spaced\" x=\"72 144 216 288\" y=\"100 130 100 130\" " + bold + ">WAVE</text>",
         "<g id=\"spaced\">" + letterAt("W", 72, 100) + letterAt("A", 144, 130) + letterAt("V", 216, 100)
             + letterAt("E", 288, 130) + "</g>",
         {4.125, 1.6}},
        // Letters shifted from where the one before ends.
        {"drift", "<text id=\"drift\" x=\"72\" y=\"230\" dx=\"0 14 28\" dy=\"0 -16 16\" " + bold + ">DRIFT</text>",
         "<text id=\"drift\" x=\"72\" y=\"230\" " + bold
             + ">D<tspan dx=\"14\" dy=\"-16\">R</tspan><tspan dx=\"28\" dy=\"16\">I</tspan>FT</text>",
         {1.3, 3.0}},
        // Letters turned each about where it stands, the last turn for
        // the letters beyond the list.
        {"turned", "<text id=\"turned\" x=\"400 452 504 556\" y=\"110\" rotate=\"25 -25 40\" " + bold + ">ROTS</text>",
         "<g id=\"turned\">" + letterAt("R", 400, 110, 25) + letterAt("O", 452, 110, -25) + letterAt("T", 504, 110, 40)
             + letterAt("S", 556, 110, 40) + "</g>",
         {5.75, 1.3}},
        // Letters along a sloping path, from a little way along it.
        {"sloped",
         "<text id=\"sloped\" " + bold + "><textPath xlink:href=\"#slope\" startOffset=\"24\">HUMID</textPath></text>",
         "<text id=\"sloped\" transform=\"translate(72 600) rotate(-24.293888)\" x=\"24\" y=\"0\" " + bold + ">HUMID</text>",
         {2.5, 7.5}},
        // A plate without paint of its own, drawn by its use as an outline.
        {"lent",
         "<use id=\"lent\" xlink:href=\"#plate\" x=\"430\" y=\"260\" fill=\"none\" stroke=\"#000000\" "
         "stroke-width=\"10\"/>",
         {},
         {5.97, 4.17}},
        // A square seen only where its clip and its mask both let it: its
        // top left quarter.
        {"quarter",
         "<rect id=\"quarter\" x=\"430\" y=\"420\" width=\"144\" height=\"144\" fill=\"#000000\" "
         "mask=\"url(#lefthalf)\" clip-path=\"url(#tophalf)\"/>",
         {},
         {6.5, 6.3}},
        // A glyph's use seen through the left half of its mask.
        {"glyphmasked",
         "<use id=\"glyphmasked\" xlink:href=\"#box\" transform=\"translate(72 290)\" fill=\"#000000\" "
         "mask=\"url(#glyphleft)\"/>",
         {},
         {1.5, 4.5}},
        // A use of the outlined plate's use.
        {"copyofcopy", "<use id=\"copyofcopy\" xlink:href=\"#lent\" x=\"-200\" y=\"80\"/>", {}, {3.2, 5.2}},
    };
    return p;
}

QByteArray placedDefinitions()
{
    return "<defs><path id=\"slope\" d=\"M 72 600 L 360 470\" fill=\"none\"/>"
           "<rect id=\"plate\" x=\"0\" y=\"0\" width=\"144\" height=\"90\"/>"
           "<mask id=\"lefthalf\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"684\" height=\"648\">"
           "<rect x=\"430\" y=\"420\" width=\"72\" height=\"144\" fill=\"#ffffff\"/></mask>"
           "<clipPath id=\"tophalf\"><rect x=\"430\" y=\"420\" width=\"144\" height=\"72\"/></clipPath>"
           "<symbol id=\"box\"><path d=\"M 0 0 L 144 0 L 144 72 L 0 72 Z\"/></symbol>"
           "<mask id=\"glyphleft\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"684\" height=\"648\">"
           "<rect x=\"0\" y=\"0\" width=\"72\" height=\"72\" fill=\"#ffffff\"/></mask></defs>";
}

// The drawing as stored (or as librsvg is given it), each part moved by so
// many inches as `moved` says.
QByteArray placedDrawing(bool forLibrsvg, const std::map<QByteArray, QPointF> &moved = {})
{
    QByteArray content;
    for (const Placed &part : placedParts()) {
        QByteArray svg = forLibrsvg && !part.drawn.isEmpty() ? part.drawn : part.svg;
        const auto m = moved.find(part.id);
        if (m != moved.end())
            svg = "<g transform=\"translate(" + u(m->second.x()) + " " + u(m->second.y()) + ")\">" + svg + "</g>";
        content += svg;
    }
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" "
           "height=\"9in\" viewBox=\"0 0 684 648\">" + placedDefinitions() + "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
           + content + "</page></pageSet></svg>";
}

std::vector<QRectF> placedBoxes()
{
    return {{0.9, 0.7, 3.9, 1.2}, {0.9, 2.3, 4.0, 1.0}, {5.4, 0.6, 2.9, 1.2}, {0.9, 6.0, 4.3, 2.6},
            {5.9, 3.5, 2.2, 1.5}, {5.9, 5.8, 2.1, 2.1}, {0.9, 3.9, 2.2, 1.2}, {3.1, 4.6, 2.2, 1.5}};
}

} // namespace

// Letters placed one by one, along a path, turned; a use's paint and a use
// of that use; a glyph's use under a mask; a clip and a mask on one part: shown and printed as drawn, nudged, saved,
// opened again and printed, and the stored job holds what was drawn.
TEST_F(EditThenPrint, LettersPlacedOneByOneUsesAndMaskedClipsPrintAsDrawn)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Placed letters"), placedDrawing(false), QStringLiteral("<list/>")));
    expectShownAsRendered(m, placedDrawing(true), "letters shown as stored", placedBoxes(), foreign);
    expectBurnedAsRendered(m.quickPrint(), placedDrawing(true), "letters as stored", foreign);

    std::map<QByteArray, QPointF> moved;
    ASSERT_NO_FATAL_FAILURE(m.choose(placedParts()[0].at));
    moved["spaced"] = m.nudge(Qt::Key_Right, 9) + m.nudge(Qt::Key_Down, 4);
    ASSERT_NO_FATAL_FAILURE(m.choose(placedParts()[4].at));
    moved["lent"] = m.nudge(Qt::Key_Left, 7);
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    expectBurnedAsRendered(m.quickPrint(), placedDrawing(true, moved), "letters moved", foreign);

    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectShownAsRendered(m, placedDrawing(true, moved), "letters shown saved and opened again", placedBoxes(),
                          foreign);
    const QByteArray file = m.quickPrint();
    expectBurnedAsRendered(file, placedDrawing(true, moved), "letters saved and opened again", foreign);
    expectBurnedAsRendered(file, storedDrawing(m.name), "letters against the stored job", foreign);
}

namespace {

// Parts by id, one after the other, each moved by so many units as
// `moved` says.
QByteArray partsMoved(const std::vector<std::pair<QByteArray, QByteArray>> &parts,
                      const std::map<QByteArray, QPointF> &moved)
{
    QByteArray content;
    for (const auto &[id, svg] : parts) {
        const auto m = moved.find(id);
        content += m == moved.end() ? svg
                                    : "<g transform=\"translate(" + u(m->second.x()) + " " + u(m->second.y()) + ")\">"
                                          + svg + "</g>";
    }
    return content;
}

// Parts under masks as drawing programs write them, each square two inches
// wide: a mask's region, a mask's content in units of the part's box (on a
// group, clipped too, and on a text clipped in units of its box too), clip
// paths in units of a group's box, fills of a mask that are faint or
// translucent.
QByteArray maskedDrawing(const std::map<QByteArray, QPointF> &moved = {})
{
    const std::vector<std::pair<QByteArray, QByteArray>> parts{
        {"region", "<rect id=\"region\" x=\"72\" y=\"72\" width=\"144\" height=\"144\" fill=\"#000000\" "
                   "mask=\"url(#leftregion)\"/>"},
        {"boxed", "<rect id=\"boxed\" x=\"288\" y=\"72\" width=\"144\" height=\"144\" fill=\"#000000\" "
                  "mask=\"url(#quarterofbox)\"/>"},
        {"dim", "<rect id=\"dim\" x=\"504\" y=\"72\" width=\"144\" height=\"144\" fill=\"#000000\" "
                "mask=\"url(#dark)\"/>"},
        {"faint", "<rect id=\"faint\" x=\"72\" y=\"288\" width=\"144\" height=\"144\" fill=\"#000000\" "
                  "mask=\"url(#translucenthole)\"/>"},
        {"grouped", "<g id=\"grouped\" transform=\"translate(0 0)\" clip-path=\"url(#upper)\" "
                    "mask=\"url(#leftofbox)\"><rect x=\"288\" y=\"288\" width=\"64\" height=\"144\" fill=\"#000000\"/>"
                    "<rect x=\"368\" y=\"288\" width=\"64\" height=\"144\" fill=\"#000000\"/></g>"},
        {"halftone", "<rect id=\"halftone\" x=\"504\" y=\"288\" width=\"144\" height=\"144\" fill=\"#000000\" "
                     "fill-opacity=\"0.5\"/>"},
        {"lettered", "<text id=\"lettered\" x=\"72\" y=\"580\" font-family=\"DejaVu Sans\" font-weight=\"bold\" "
                     "font-size=\"72\" fill=\"#000000\" mask=\"url(#leftofbox)\" clip-path=\"url(#upperofbox)\">MASKED</text>"},
        {"cornered", "<g id=\"cornered\" clip-path=\"url(#cornerofbox)\"><rect x=\"504\" y=\"504\" width=\"72\" "
                     "height=\"72\" fill=\"#000000\"/><rect x=\"600\" y=\"600\" width=\"40\" height=\"40\" "
                     "fill=\"#000000\"/></g>"},
    };
    const QByteArray content = partsMoved(parts, moved);
    const QByteArray everywhere = "<rect x=\"0\" y=\"0\" width=\"684\" height=\"648\" fill=\"#ffffff\"/>";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" "
           "height=\"9in\" viewBox=\"0 0 684 648\"><defs>"
           "<mask id=\"leftregion\" maskUnits=\"userSpaceOnUse\" x=\"72\" y=\"72\" width=\"72\" height=\"144\">"
           + everywhere + "</mask>"
           "<mask id=\"quarterofbox\" maskContentUnits=\"objectBoundingBox\"><rect x=\"0\" y=\"0\" width=\"0.5\" "
           "height=\"0.5\" fill=\"#ffffff\"/></mask>"
           "<mask id=\"dark\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"684\" height=\"648\">"
           "<rect x=\"504\" y=\"72\" width=\"72\" height=\"144\" fill=\"#060606\"/></mask>"
           "<mask id=\"translucenthole\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"684\" height=\"648\">"
           + everywhere + "<circle cx=\"144\" cy=\"360\" r=\"36\" fill=\"#000000\" fill-opacity=\"0.5\"/></mask>"
           "<mask id=\"leftofbox\" maskContentUnits=\"objectBoundingBox\"><rect x=\"0\" y=\"0\" width=\"0.5\" "
           "height=\"1\" fill=\"#ffffff\"/></mask>"
           "<clipPath id=\"upper\"><rect x=\"0\" y=\"288\" width=\"684\" height=\"72\"/></clipPath>"
           "<clipPath id=\"upperofbox\" clipPathUnits=\"objectBoundingBox\"><rect x=\"0\" y=\"0\" width=\"1\" "
           "height=\"0.5\"/></clipPath>"
           "<clipPath id=\"cornerofbox\" clipPathUnits=\"objectBoundingBox\"><rect x=\"0\" y=\"0\" width=\"0.5\" "
           "height=\"0.5\"/></clipPath>"
           "</defs><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">" + content + "</page></pageSet></svg>";
}

} // namespace

// Masked parts shown and printed as librsvg draws them, two moved (one let
// through in part), saved, opened again and printed.
TEST_F(EditThenPrint, MaskedPartsPrintAsFarAsTheirMasksLetThemThrough)
{
    // The parts let through whole or not at all, and points of those let
    // through in part: the faint one, the translucent hole, the square
    // around it and the translucent square.
    const std::vector<QRectF> boxes{{0.9, 0.9, 2.2, 2.2}, {3.9, 0.9, 2.2, 2.2}, {3.9, 3.9, 2.2, 2.2},
                                    {0.9, 6.9, 4.5, 1.3}, {6.9, 6.9, 2.0, 2.0}};
    const auto shades = [](const std::map<QByteArray, QPointF> &moved) {
        const auto by = moved.find("faint");
        const QPointF faint = by == moved.end() ? QPointF() : by->second;
        return std::vector<QPointF>{{7.5, 2.0}, QPointF(2.0, 5.0) + faint, QPointF(1.3, 4.3) + faint,
                                    QPointF(2.7, 5.7) + faint, {8.0, 5.0}};
    };
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Masked parts"), maskedDrawing(), QStringLiteral("<list/>")));
    expectShownAsRendered(m, maskedDrawing(), "masks shown as stored", boxes, foreign);
    expectShadesShownAsRendered(m, maskedDrawing(), "mask shades shown as stored", shades({}), foreign.area);
    expectBurnedAsRendered(m.quickPrint(), maskedDrawing(), "masks as stored", foreign);

    std::map<QByteArray, QPointF> moved;
    ASSERT_NO_FATAL_FAILURE(m.choose({4.5, 1.5}));
    moved["boxed"] = m.nudge(Qt::Key_Down, 8);
    // The part let through in part moves as one, its translucent copies with it.
    ASSERT_NO_FATAL_FAILURE(m.choose({1.3, 4.3}));
    moved["faint"] = m.nudge(Qt::Key_Right, 6) + m.nudge(Qt::Key_Up, 3);
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectShownAsRendered(m, maskedDrawing(moved), "masks shown saved and opened again", boxes, foreign);
    expectShadesShownAsRendered(m, maskedDrawing(moved), "mask shades shown saved and opened again", shades(moved),
                                foreign.area);
    const QByteArray file = m.quickPrint();
    expectBurnedAsRendered(file, maskedDrawing(moved), "masks saved and opened again", foreign);
    expectBurnedAsRendered(file, storedDrawing(m.name), "masks against the stored job", foreign);
}

namespace {

// Parts under masks drawn with strokes and with shapes that cross
// themselves, a use of a part its mask lets through in part, parts whose
// stroke is painted with a pattern, a text and glyphs painted with one, a
// part painted with a pattern that takes its content from another, and a
// use of a text painted two ways, as drawing programs write them.
const std::vector<std::pair<QByteArray, QByteArray>> &paintedParts()
{
    static const std::vector<std::pair<QByteArray, QByteArray>> p{
        // Seen only under the mask's stroked band, ring and line of a
        // gradient, less its dark line.
        {"strokemasked", "<rect id=\"strokemasked\" x=\"72\" y=\"72\" width=\"144\" height=\"144\" fill=\"#000000\" "
                         "mask=\"url(#strokes)\"/>"},
        // Hidden by a star that crosses itself, its middle filled even-odd
        // (seen) and nonzero (hidden).
        {"evenodd", "<rect id=\"evenodd\" x=\"288\" y=\"72\" width=\"144\" height=\"144\" fill=\"#000000\" "
                    "mask=\"url(#evenoddstar)\"/>"},
        {"nonzero", "<rect id=\"nonzero\" x=\"504\" y=\"72\" width=\"144\" height=\"144\" fill=\"#000000\" "
                    "mask=\"url(#nonzerostar)\"/>"},
        // Its left half let through in part, and a copy of it.
        {"halfshaded", "<rect id=\"halfshaded\" x=\"72\" y=\"288\" width=\"144\" height=\"144\" fill=\"#000000\" "
                       "mask=\"url(#leftshade)\"/>"},
        {"shadedcopy", "<use id=\"shadedcopy\" xlink:href=\"#halfshaded\" x=\"216\" y=\"0\"/>"},
        // A ring drawn by its stroke's stripes.
        {"ring", "<circle id=\"ring\" cx=\"576\" cy=\"360\" r=\"54\" fill=\"none\" stroke=\"url(#bars)\" "
                 "stroke-width=\"24\"/>"},
        // Big letters of stripes.
        {"striped", "<text id=\"striped\" x=\"72\" y=\"600\" font-family=\"DejaVu Sans\" font-weight=\"bold\" "
                    "font-size=\"90\" fill=\"url(#bars)\">PA</text>"},
        // Glyphs as converters write letters, of stripes and stroked with them.
        {"glyphs", "<g id=\"glyphs\" fill=\"url(#bars)\"><use xlink:href=\"#glyph\" x=\"72\" y=\"456\"/>"
                   "<use xlink:href=\"#glyph\" x=\"300\" y=\"456\" fill=\"#000000\" stroke=\"url(#bars)\" "
                   "stroke-width=\"12\"/></g>"},
        // Stripes turned by a pattern that takes the rest from another.
        {"turnedbars", "<rect id=\"turnedbars\" x=\"470\" y=\"446\" width=\"170\" height=\"60\" "
                       "fill=\"url(#diagonal)\"/>"},
        // Letters painted two ways, and a copy of them.
        {"twoways", "<text id=\"twoways\" x=\"300\" y=\"600\" font-family=\"DejaVu Sans\" font-weight=\"bold\" "
                    "font-size=\"72\" fill=\"#000000\">A<tspan stroke=\"#000000\" stroke-width=\"4\">B</tspan></text>"},
        {"twowayscopy", "<use id=\"twowayscopy\" xlink:href=\"#twoways\" x=\"216\" y=\"0\"/>"},
    };
    return p;
}

QByteArray paintedDrawing(const std::map<QByteArray, QPointF> &moved = {})
{
    const QByteArray content = partsMoved(paintedParts(), moved);
    const QByteArray everywhere = "<rect x=\"0\" y=\"0\" width=\"684\" height=\"648\" fill=\"#ffffff\"/>";
    const auto star = [](int x, int y) {
        return "M " + QByteArray::number(x + 72) + " " + QByteArray::number(y + 4) + " L "
               + QByteArray::number(x + 128) + " " + QByteArray::number(y + 140) + " L " + QByteArray::number(x + 4)
               + " " + QByteArray::number(y + 56) + " L " + QByteArray::number(x + 140) + " "
               + QByteArray::number(y + 56) + " L " + QByteArray::number(x + 16) + " " + QByteArray::number(y + 140)
               + " Z";
    };
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" "
           "height=\"9in\" viewBox=\"0 0 684 648\"><defs>"
           "<linearGradient id=\"light\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"684\" y2=\"0\">"
           "<stop offset=\"0\" stop-color=\"#ffffff\"/><stop offset=\"1\" stop-color=\"#ffffff\"/></linearGradient>"
           "<mask id=\"strokes\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"684\" height=\"648\">"
           "<path d=\"M 72 108 L 216 108\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"36\"/>"
           "<path d=\"M 200 130 L 200 210\" fill=\"none\" stroke=\"url(#light)\" stroke-width=\"12\"/>"
           "<circle cx=\"144\" cy=\"172\" r=\"30\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"14\"/>"
           "<path d=\"M 144 80 L 144 136\" stroke=\"#000000\" stroke-width=\"12\"/></mask>"
           "<mask id=\"evenoddstar\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"684\" height=\"648\">"
           + everywhere + "<path d=\"" + star(288, 72) + "\" fill=\"#000000\" fill-rule=\"evenodd\"/></mask>"
           "<mask id=\"nonzerostar\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"684\" height=\"648\">"
           + everywhere + "<path d=\"" + star(504, 72) + "\" fill=\"#000000\" fill-rule=\"nonzero\"/></mask>"
           "<mask id=\"leftshade\" maskContentUnits=\"objectBoundingBox\"><rect x=\"0\" y=\"0\" width=\"0.5\" "
           "height=\"1\" fill=\"#808080\"/><rect x=\"0.5\" y=\"0\" width=\"0.5\" height=\"1\" fill=\"#ffffff\"/></mask>"
           "<pattern id=\"bars\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"24\" height=\"24\">"
           "<rect x=\"0\" y=\"0\" width=\"12\" height=\"24\" fill=\"#000000\"/></pattern>"
           "<pattern id=\"diagonal\" xlink:href=\"#bars\" patternTransform=\"rotate(45)\"/>"
           "<symbol id=\"glyph\"><path d=\"M 0 0 L 100 0 L 100 40 L 0 40 Z\"/></symbol>"
           "</defs><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">" + content + "</page></pageSet></svg>";
}

} // namespace

// Masks of strokes and of shapes that cross themselves, a use of a part let
// through in part, strokes, letters and glyphs painted with a pattern, a
// pattern made of another, a use of letters painted two ways: shown and
// printed as librsvg draws them, two moved, saved, opened again and printed.
TEST_F(EditThenPrint, StrokedMasksPatternedStrokesAndLettersAndTheirUsesPrintAsDrawn)
{
    // The parts drawn in black and white, and points of those let through
    // in part: the shaded half of the part and of its copy, and their
    // other halves.
    const std::vector<QRectF> boxes{{0.9, 0.9, 2.2, 2.2}, {3.9, 0.9, 2.2, 2.2}, {6.9, 0.9, 2.2, 2.2},
                                    {6.9, 3.9, 2.2, 2.2}, {0.9, 7.0, 2.5, 1.5},   {4.0, 7.0, 5.0, 1.5},
                                    {0.9, 6.25, 8.1, 0.75}};
    const std::vector<QPointF> shades{{1.5, 5.0}, {4.5, 5.0}, {2.5, 5.0}, {5.5, 5.0}};
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Painted parts"), paintedDrawing(), QStringLiteral("<list/>")));
    expectShownAsRendered(m, paintedDrawing(), "painted shown as stored", boxes, foreign);
    expectShadesShownAsRendered(m, paintedDrawing(), "painted shades shown as stored", shades, foreign.area);
    expectBurnedAsRendered(m.quickPrint(), paintedDrawing(), "painted as stored", foreign);

    std::map<QByteArray, QPointF> moved;
    ASSERT_NO_FATAL_FAILURE(m.choose({8.75, 5.0}));
    moved["ring"] = m.nudge(Qt::Key_Down, 6);
    ASSERT_NO_FATAL_FAILURE(m.choose({1.39, 7.53}));
    moved["striped"] = m.nudge(Qt::Key_Right, 5) + m.nudge(Qt::Key_Up, 4);
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectShownAsRendered(m, paintedDrawing(moved), "painted shown saved and opened again", boxes, foreign);
    expectShadesShownAsRendered(m, paintedDrawing(moved), "painted shades shown saved and opened again", shades,
                                foreign.area);
    const QByteArray file = m.quickPrint();
    expectBurnedAsRendered(file, paintedDrawing(moved), "painted saved and opened again", foreign);
    expectBurnedAsRendered(file, storedDrawing(m.name), "painted against the stored job", foreign);
}

namespace {

// A part its mask lets through in part that takes its fill from where it
// is drawn, hidden where it stands and drawn by a use that gives the fill;
// parts painted, masked and clipped by definitions the file gives only
// after them, as some programs write them.
const std::vector<std::pair<QByteArray, QByteArray>> &laterParts()
{
    static const std::vector<std::pair<QByteArray, QByteArray>> p{
        {"unfilled", "<g fill=\"none\"><rect id=\"unfilled\" x=\"72\" y=\"72\" width=\"144\" height=\"144\" "
                     "mask=\"url(#leftshade)\"/></g>"},
        {"lentcopy", "<use id=\"lentcopy\" xlink:href=\"#unfilled\" x=\"216\" y=\"0\" fill=\"#000000\"/>"},
        {"laterstripes", "<rect id=\"laterstripes\" x=\"504\" y=\"72\" width=\"144\" height=\"144\" "
                         "fill=\"url(#laterbars)\"/>"},
        {"latermasked", "<rect id=\"latermasked\" x=\"72\" y=\"288\" width=\"144\" height=\"144\" fill=\"#000000\" "
                        "mask=\"url(#laterhole)\"/>"},
        {"laterclipped", "<g id=\"laterclipped\" clip-path=\"url(#laterdisc)\"><rect x=\"288\" y=\"288\" "
                         "width=\"144\" height=\"144\" fill=\"#000000\"/></g>"},
        {"laterlight", "<rect id=\"laterlight\" x=\"504\" y=\"288\" width=\"144\" height=\"144\" fill=\"#000000\" "
                       "mask=\"url(#laterlit)\"/>"},
    };
    return p;
}

QByteArray laterDrawing(const std::map<QByteArray, QPointF> &moved = {})
{
    const QByteArray content = partsMoved(laterParts(), moved);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" "
           "height=\"9in\" viewBox=\"0 0 684 648\"><defs>"
           "<mask id=\"leftshade\" maskContentUnits=\"objectBoundingBox\"><rect x=\"0\" y=\"0\" width=\"0.5\" "
           "height=\"1\" fill=\"#808080\"/><rect x=\"0.5\" y=\"0\" width=\"0.5\" height=\"1\" fill=\"#ffffff\"/></mask>"
           "</defs><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">" + content + "</page></pageSet><defs>"
           "<pattern id=\"laterbars\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"24\" height=\"24\">"
           "<rect x=\"0\" y=\"0\" width=\"12\" height=\"24\" fill=\"#000000\"/></pattern>"
           "<mask id=\"laterhole\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"684\" height=\"648\">"
           "<rect x=\"0\" y=\"0\" width=\"684\" height=\"648\" fill=\"#ffffff\"/>"
           "<circle cx=\"144\" cy=\"360\" r=\"36\" fill=\"#000000\"/></mask>"
           "<clipPath id=\"laterdisc\"><circle cx=\"360\" cy=\"360\" r=\"60\"/></clipPath>"
           "<mask id=\"laterlit\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"684\" height=\"648\">"
           "<rect x=\"504\" y=\"288\" width=\"72\" height=\"144\" fill=\"url(#laterwhite)\"/></mask>"
           "<linearGradient id=\"laterwhite\"><stop offset=\"0\" stop-color=\"#ffffff\"/>"
           "<stop offset=\"1\" stop-color=\"#ffffff\"/></linearGradient></defs></svg>";
}

} // namespace

// A use that lends its fill to a part let through in part, and parts whose
// pattern, mask, clip and the gradient inside a mask come after them in the
// file: shown and printed as librsvg draws them, two moved, saved, opened
// again and printed.
TEST_F(EditThenPrint, UsesLendingPaintAndDefinitionsGivenLaterPrintAsDrawn)
{
    // The parts drawn in black and white (of the copy its whole half).
    const std::vector<QRectF> boxes{{0.9, 0.9, 2.2, 2.2}, {5.35, 0.9, 0.75, 2.2}, {6.9, 0.9, 2.2, 2.2},
                                    {0.9, 3.9, 2.2, 2.2}, {3.9, 3.9, 2.2, 2.2},   {6.9, 3.9, 2.2, 2.2}};
    // The copy's faint and whole halves, and the original, drawn by nothing.
    const std::vector<QPointF> shades{{4.5, 2.0}, {5.5, 2.0}, {1.5, 2.0}, {2.5, 2.0}};
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Later definitions"), laterDrawing(), QStringLiteral("<list/>")));
    expectShownAsRendered(m, laterDrawing(), "later shown as stored", boxes, foreign);
    expectShadesShownAsRendered(m, laterDrawing(), "later shades shown as stored", shades, foreign.area);
    expectBurnedAsRendered(m.quickPrint(), laterDrawing(), "later as stored", foreign);

    std::map<QByteArray, QPointF> moved;
    ASSERT_NO_FATAL_FAILURE(m.choose({7.0, 2.0}));
    moved["laterstripes"] = m.nudge(Qt::Key_Down, 6);
    ASSERT_NO_FATAL_FAILURE(m.choose({1.3, 4.3}));
    moved["latermasked"] = m.nudge(Qt::Key_Right, 5);
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectShownAsRendered(m, laterDrawing(moved), "later shown saved and opened again", boxes, foreign);
    expectShadesShownAsRendered(m, laterDrawing(moved), "later shades shown saved and opened again", shades,
                                foreign.area);
    const QByteArray file = m.quickPrint();
    expectBurnedAsRendered(file, laterDrawing(moved), "later saved and opened again", foreign);
    expectBurnedAsRendered(file, storedDrawing(m.name), "later against the stored job", foreign);
}

namespace {

// Parts as illustration programs export them: painted by class rules of
// a style element, placed in percent of the page, a symbol with a view box
// used in a box of its own, and a declaration that ends in blanks.
const std::vector<std::pair<QByteArray, QByteArray>> &exportedParts()
{
    static const std::vector<std::pair<QByteArray, QByteArray>> p{
        {"classed", "<rect id=\"classed\" class=\"st0\" x=\"72\" y=\"72\" width=\"144\" height=\"144\"/>"},
        {"ringed", "<circle id=\"ringed\" class=\"st1\" cx=\"360\" cy=\"144\" r=\"60\"/>"},
        {"percent", "<rect id=\"percent\" x=\"75%\" y=\"72\" width=\"20%\" height=\"144\" fill=\"#000000\"/>"},
        {"symbolled", "<use id=\"symbolled\" xlink:href=\"#halfsquare\" x=\"72\" y=\"288\" width=\"144\" height=\"144\"/>"},
        {"spaced", "<rect id=\"spaced\" x=\"288\" y=\"288\" width=\"144\" height=\"144\" style=\"fill: #000000 ;\"/>"},
    };
    return p;
}

QByteArray exportedDrawing(const std::map<QByteArray, QPointF> &moved = {})
{
    const QByteArray content = partsMoved(exportedParts(), moved);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" "
           "height=\"9in\" viewBox=\"0 0 684 648\"><style type=\"text/css\">\n\t.st0{fill:#000000;}\n"
           "\t.st1{fill:none;stroke:#000000;stroke-width:8;}\n</style><defs>"
           "<symbol id=\"halfsquare\" viewBox=\"0 0 10 10\"><rect x=\"0\" y=\"0\" width=\"5\" height=\"10\" "
           "fill=\"#000000\"/></symbol></defs><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">" + content
           + "</page></pageSet></svg>";
}

} // namespace

// Parts painted by class rules, placed in percent, drawn by a symbol's use
// and by a declaration ending in blanks: shown and printed as librsvg draws
// them, two moved, saved, opened again and printed.
TEST_F(EditThenPrint, ExportedClassesPercentagesAndSymbolsPrintAsDrawn)
{
    const std::vector<QRectF> boxes{{0.9, 0.9, 2.2, 2.2}, {4.0, 1.0, 2.0, 2.0}, {7.0, 0.9, 2.2, 2.2},
                                    {0.9, 3.9, 2.2, 2.2}, {3.9, 3.9, 2.2, 2.2}};
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Exported parts"), exportedDrawing(), QStringLiteral("<list/>")));
    expectShownAsRendered(m, exportedDrawing(), "exported shown as stored", boxes, foreign);
    expectBurnedAsRendered(m.quickPrint(), exportedDrawing(), "exported as stored", foreign);

    std::map<QByteArray, QPointF> moved;
    ASSERT_NO_FATAL_FAILURE(m.choose({2.0, 2.0}));
    moved["classed"] = m.nudge(Qt::Key_Down, 6);
    ASSERT_NO_FATAL_FAILURE(m.choose({1.5, 5.0}));
    moved["symbolled"] = m.nudge(Qt::Key_Right, 5);
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectShownAsRendered(m, exportedDrawing(moved), "exported shown saved and opened again", boxes, foreign);
    const QByteArray file = m.quickPrint();
    expectBurnedAsRendered(file, exportedDrawing(moved), "exported saved and opened again", foreign);
    expectBurnedAsRendered(file, storedDrawing(m.name), "exported against the stored job", foreign);
}

namespace {

// Uses as exporters write them: of a symbol of several parts without a
// view box, of a part the page gives after the use, and of such a symbol
// that the file defines only after the page; and parts translucent as a
// whole (a group, and a square translucent as a whole and in its fill).
const std::vector<std::pair<QByteArray, QByteArray>> &usedAheadParts()
{
    static const std::vector<std::pair<QByteArray, QByteArray>> p{
        {"faintgroup", "<g id=\"faintgroup\" opacity=\"0.3\"><rect x=\"72\" y=\"468\" width=\"144\" "
                       "height=\"144\" fill=\"#000000\"/></g>"},
        {"faintsquare", "<rect id=\"faintsquare\" x=\"288\" y=\"468\" width=\"144\" height=\"144\" "
                        "fill=\"#000000\" fill-opacity=\"0.6\" style=\"opacity:0.5\"/>"},
        {"pair", "<use id=\"pair\" xlink:href=\"#twoparts\" x=\"72\" y=\"72\"/>"},
        {"ahead", "<use id=\"ahead\" xlink:href=\"#laterpart\" x=\"288\" y=\"0\"/>"},
        {"aheadsymbol", "<use id=\"aheadsymbol\" xlink:href=\"#latersymbol\" x=\"432\" y=\"72\"/>"},
        {"laterpart", "<rect id=\"laterpart\" x=\"72\" y=\"288\" width=\"144\" height=\"144\" fill=\"#000000\"/>"},
    };
    return p;
}

QByteArray usedAheadDrawing(const std::map<QByteArray, QPointF> &moved = {})
{
    const QByteArray content = partsMoved(usedAheadParts(), moved);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" "
           "height=\"9in\" viewBox=\"0 0 684 648\"><defs><symbol id=\"twoparts\"><rect x=\"0\" y=\"0\" width=\"72\" "
           "height=\"144\" fill=\"#000000\"/><circle cx=\"144\" cy=\"72\" r=\"36\" fill=\"#000000\"/></symbol></defs>"
           "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">" + content + "</page></pageSet><defs><symbol "
           "id=\"latersymbol\"><rect x=\"0\" y=\"0\" width=\"36\" height=\"144\" fill=\"#000000\"/><rect x=\"72\" "
           "y=\"0\" width=\"36\" height=\"144\" fill=\"#000000\"/></symbol></defs></svg>";
}

} // namespace

// Uses of symbols of several parts and of parts given after them, and
// parts translucent as a whole, are shown and printed as librsvg draws
// them; two moved, saved, opened again and printed, nothing of them is
// lost and the translucent ones stay as faint.
TEST_F(EditThenPrint, UsesOfSymbolsOfSeveralPartsOfLaterPartsAndTranslucentPartsPrintAsDrawn)
{
    // The parts drawn in black and white, and the shades of the translucent ones.
    const std::vector<QRectF> boxes{{0.9, 0.9, 2.7, 2.2}, {5.9, 0.9, 1.7, 2.2}, {0.9, 3.9, 2.2, 2.2},
                                    {4.9, 3.9, 2.2, 2.2}};
    const std::vector<QPointF> shades{{2.0, 7.5}, {5.0, 7.5}};
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Used ahead"), usedAheadDrawing(), QStringLiteral("<list/>")));
    expectShownAsRendered(m, usedAheadDrawing(), "used ahead shown as stored", boxes, foreign);
    expectShadesShownAsRendered(m, usedAheadDrawing(), "used ahead shades shown as stored", shades, foreign.area);
    expectBurnedAsRendered(m.quickPrint(), usedAheadDrawing(), "used ahead as stored", foreign);

    std::map<QByteArray, QPointF> moved;
    ASSERT_NO_FATAL_FAILURE(m.choose({1.5, 2.0}));
    moved["pair"] = m.nudge(Qt::Key_Down, 6);
    ASSERT_NO_FATAL_FAILURE(m.choose({6.0, 5.0}));
    moved["ahead"] = m.nudge(Qt::Key_Right, 5);
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectShownAsRendered(m, usedAheadDrawing(moved), "used ahead shown saved and opened again", boxes, foreign);
    expectShadesShownAsRendered(m, usedAheadDrawing(moved), "used ahead shades shown saved and opened again", shades,
                                foreign.area);
    const QByteArray file = m.quickPrint();
    expectBurnedAsRendered(file, usedAheadDrawing(moved), "used ahead saved and opened again", foreign);
    expectBurnedAsRendered(file, storedDrawing(m.name), "used ahead against the stored job", foreign);
}

namespace {

// A black picture of 16 pixels square filling the box (inches).
QByteArray blackPicture(const QRectF &r, const QByteArray &attributes)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QByteArray png = SvgTestSupport::pngBytes(image);
    return "<image " + attributes + " x=\"" + u(r.x()) + "\" y=\"" + u(r.y()) + "\" width=\"" + u(r.width())
           + "\" height=\"" + u(r.height()) + "\" preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64,"
           + png.toBase64() + "\"/>";
}

// Parts as exporters write them: painted by class rules (of lists of
// selectors, with blanks and comments) against their own presentation
// attributes and by "style" declarations against both,
// clipped and masked by declarations alone; and parts placed and faded as
// a whole by a link and a switch that hold them, by a drawing nested in
// the drawing, and pictures faded themselves or by their
// group (translucent by a class rule); layers hidden by a class rule or
// a link not displayed, a part not visible, and a span of letters
// painted by its class.
const std::vector<std::pair<QByteArray, QByteArray>> &cascadedParts()
{
    static const std::vector<std::pair<QByteArray, QByteArray>> p{
        {"classed", "<rect id=\"classed\" class=\"cls-2\" x=\"72\" y=\"72\" width=\"144\" height=\"144\" fill=\"none\"/>"},
        {"styled", "<rect id=\"styled\" class=\"st1\" x=\"288\" y=\"72\" width=\"144\" height=\"144\" fill=\"none\" "
                   "style=\"fill:#000000\"/>"},
        {"styleclipped", "<rect id=\"styleclipped\" x=\"504\" y=\"72\" width=\"144\" height=\"144\" fill=\"#000000\" "
                         "style=\"clip-path:url(#lefthalf)\"/>"},
        {"stylemasked", "<rect id=\"stylemasked\" x=\"72\" y=\"288\" width=\"144\" height=\"144\" fill=\"#000000\" "
                        "style=\"mask:url(#tophalf)\"/>"},
        {"faintlink", "<a xlink:href=\"https://example.com/\" opacity=\"0.4\" transform=\"translate(216 0)\"><rect "
                      "id=\"faintlink\" x=\"72\" y=\"288\" width=\"144\" height=\"144\" fill=\"#000000\"/></a>"},
        {"faintswitch", "<switch style=\"opacity:0.4\" transform=\"translate(0 216)\" fill=\"#000000\"><rect "
                        "id=\"faintswitch\" x=\"504\" y=\"72\" width=\"144\" height=\"144\"/></switch>"},
        {"faintnested", "<svg id=\"faintnested\" x=\"72\" y=\"504\" width=\"144\" height=\"144\" viewBox=\"0 0 10 10\" "
                        "opacity=\"0.4\"><rect width=\"10\" height=\"10\" fill=\"#000000\"/></svg>"},
        {"faintpicture", blackPicture({4.0, 7.0, 2.0, 2.0}, "id=\"faintpicture\" opacity=\"0.4\"")},
        {"faintgroup", "<g id=\"faintgroup\" class=\"st2\">" + blackPicture({7.0, 7.0, 2.0, 2.0}, "") + "</g>"},
        // Hidden layers: by a class rule, and a link not displayed.
        {"hiddenlayer", "<g id=\"hiddenlayer\" class=\"st3\"><rect x=\"223\" y=\"72\" width=\"58\" height=\"144\" "
                        "fill=\"#000000\"/></g>"},
        {"hiddenlink", "<a id=\"hiddenlink\" display=\"none\"><rect x=\"223\" y=\"288\" width=\"58\" "
                       "height=\"144\" fill=\"#000000\"/></a>"},
        // Letters painted only where a class rule paints their span.
        {"classedspan", "<text id=\"classedspan\" x=\"288\" y=\"270\" font-family=\"DejaVu Sans\" "
                        "font-weight=\"bold\" font-size=\"48\" fill=\"none\">AB<tspan class=\"st4\">CD</tspan></text>"},
        // A part not visible but for what is made visible again in it.
        {"invisible", "<g id=\"invisible\" visibility=\"hidden\"><rect x=\"223\" y=\"504\" width=\"58\" "
                      "height=\"144\" fill=\"#000000\"/><rect x=\"439\" y=\"72\" width=\"58\" height=\"144\" "
                      "fill=\"#000000\" visibility=\"visible\"/></g>"},
    };
    return p;
}

QByteArray cascadedDrawing(const std::map<QByteArray, QPointF> &moved = {})
{
    const QByteArray content = partsMoved(cascadedParts(), moved);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" "
           "height=\"9in\" viewBox=\"0 0 684 648\"><style type=\"text/css\">\n\t/* exported */ .cls-1, .cls-2 { fill: #000000; }\n"
           "\t.st1{fill:none;}\n\t.st2{opacity:0.4;}\n\t.st3{display:none;}\n\t.st4{fill:#000000;}\n</style><defs><clipPath id=\"lefthalf\"><rect x=\"504\" y=\"72\" width=\"72\" "
           "height=\"144\"/></clipPath><mask id=\"tophalf\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"684\" "
           "height=\"648\"><rect x=\"72\" y=\"288\" width=\"144\" height=\"72\" fill=\"#ffffff\"/></mask></defs>"
           "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">" + content + "</page></pageSet></svg>";
}

// Well inside each faded part (inches), the solid square's too.
std::vector<QRectF> fadedBoxes(const std::map<QByteArray, QPointF> &moved = {})
{
    const std::vector<std::pair<QByteArray, QRectF>> boxes{
        {"classed", {1.25, 1.25, 1.5, 1.5}},     {"faintlink", {4.25, 4.25, 1.5, 1.5}},
        {"faintswitch", {7.25, 4.25, 1.5, 1.5}}, {"faintnested", {1.25, 7.25, 1.5, 1.5}},
        {"faintpicture", {4.25, 7.25, 1.5, 1.5}}, {"faintgroup", {7.25, 7.25, 1.5, 1.5}}};
    std::vector<QRectF> out;
    for (const auto &[id, box] : boxes) {
        const auto m = moved.find(id);
        out.push_back(m == moved.end() ? box : box.translated(m->second));
    }
    return out;
}

} // namespace

// Parts painted, clipped and masked by class rules and declarations, and
// parts faded by a link, a switch, a nested drawing, pictures faded
// themselves or by their group: shown and printed as librsvg draws them
// (the faded ones burned as sparsely as they are dark), two moved, saved,
// opened again and printed (the stored job places its pictures as this
// suite does, which librsvg does not read alike: it is held against the
// print of the job opened again).
TEST_F(EditThenPrint, ClassRulesDeclarationsAndFadedPartsPrintAsDrawn)
{
    const std::vector<QRectF> boxes{{0.9, 0.9, 2.2, 2.2}, {3.9, 0.9, 2.2, 2.2}, {6.9, 0.9, 2.2, 2.2},
                                    {0.9, 3.9, 2.2, 2.2}};
    const std::vector<QPointF> shades{{5.0, 5.0}, {8.0, 5.0}, {2.0, 8.0}, {5.0, 8.0}, {8.0, 8.0}};
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Cascaded parts"), cascadedDrawing(), QStringLiteral("<list/>")));
    expectShownAsRendered(m, cascadedDrawing(), "cascaded shown as stored", boxes, foreign);
    expectShadesShownAsRendered(m, cascadedDrawing(), "cascaded shades shown as stored", shades, foreign.area);
    QByteArray file = m.quickPrint();
    expectBurnedAsRendered(file, cascadedDrawing(), "cascaded as stored", foreign);
    expectBurnedShadesAsRendered(file, cascadedDrawing(), "cascaded as stored", fadedBoxes(), 0.1, foreign.area);

    std::map<QByteArray, QPointF> moved;
    ASSERT_NO_FATAL_FAILURE(m.choose({2.0, 2.0}));
    moved["classed"] = m.nudge(Qt::Key_Down, 6);
    ASSERT_NO_FATAL_FAILURE(m.choose({5.0, 8.0}));
    moved["faintpicture"] = m.nudge(Qt::Key_Left, 5);
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectShownAsRendered(m, cascadedDrawing(moved), "cascaded shown saved and opened again", boxes, foreign);
    expectShadesShownAsRendered(m, cascadedDrawing(moved), "cascaded shades shown saved and opened again", shades,
                                foreign.area);
    file = m.quickPrint();
    expectBurnedAsRendered(file, cascadedDrawing(moved), "cascaded saved and opened again", foreign);
    expectBurnedShadesAsRendered(file, cascadedDrawing(moved), "cascaded saved and opened again", fadedBoxes(moved),
                                 0.1, foreign.area);
}

// A drawing translucent as a whole, a square and a picture in it: printed
// as faint as librsvg draws it, saved, opened again and printed alike.
TEST_F(EditThenPrint, ADrawingTranslucentAsAWholePrintsFaint)
{
    const QByteArray drawing = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                               "width=\"9.5in\" height=\"9in\" viewBox=\"0 0 684 648\" opacity=\"0.4\"><pageSet><page "
                               "ignore=\"0\" x=\"0\" y=\"0\">" + rect({1.0, 1.0, 2.0, 2.0}, "square")
                               + blackPicture({4.0, 1.0, 2.0, 2.0}, "id=\"photo\"") + "</page></pageSet></svg>";
    const std::vector<QRectF> inside{{1.25, 1.25, 1.5, 1.5}, {4.25, 1.25, 1.5, 1.5}};
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Faint drawing"), drawing, QStringLiteral("<list/>")));
    expectBurnedShadesAsRendered(m.quickPrint(), drawing, "faint drawing as stored", inside, 0.1, foreign.area);
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    const QByteArray file = m.quickPrint();
    expectBurnedShadesAsRendered(file, drawing, "faint drawing saved and opened again", inside, 0.1, foreign.area);
}

namespace {

// Switches as exporters write them (the drawing after the exporter's own
// data for other viewers, variants by language with a fallback after them,
// a part for viewers of a feature), and parts masked and clipped by class
// rules alone, two of them by definitions the file gives after them.
const std::vector<std::pair<QByteArray, QByteArray>> &switchedParts()
{
    static const std::vector<std::pair<QByteArray, QByteArray>> p{
        {"languages", "<switch id=\"languages\">" + rect({1.0, 1.0, 1.0, 1.0}, "nolanguage", "fill=\"#000000\" systemLanguage=\"zz\"")
                          + "<g id=\"fallbackgroup\">" + rect({3.0, 1.0, 1.0, 1.0}, "fallback") + "</g>"
                          + rect({5.0, 1.0, 1.0, 1.0}, "afterfallback") + "</switch>"},
        {"exported", "<switch><foreignObject requiredExtensions=\"http://ns.adobe.com/AdobeIllustrator/10.0/\" "
                     "x=\"0\" y=\"0\" width=\"1\" height=\"1\">" + rect({1.0, 3.0, 1.0, 1.0}, "privatedata")
                         + "</foreignObject><g id=\"exported\" i:extraneous=\"self\">"
                         + rect({3.0, 3.0, 1.0, 1.0}, "exporteddrawing") + "</g></switch>"},
        {"features", "<switch><g requiredFeatures=\"http://example.com/unknown\">"
                     + rect({5.0, 3.0, 1.0, 1.0}, "unknownfeature") + "</g>"
                         + rect({7.0, 3.0, 1.0, 1.0}, "features",
                                "fill=\"#000000\" requiredFeatures=\"http://www.w3.org/TR/SVG11/feature#Shape\"")
                         + rect({7.0, 1.0, 1.0, 1.0}, "afterfeature") + "</switch>"},
        {"classmasked", rect({1.0, 5.0, 2.0, 2.0}, "classmasked", "fill=\"#000000\" class=\"m\"")},
        {"laterclipped", rect({4.0, 5.0, 2.0, 2.0}, "laterclipped", "fill=\"#000000\" class=\"c\"")},
        {"latermasked", rect({7.0, 5.0, 1.5, 2.0}, "latermasked", "fill=\"#000000\" class=\"ml\"")},
    };
    return p;
}

QByteArray switchedDrawing(const std::map<QByteArray, QPointF> &moved = {})
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "xmlns:i=\"http://ns.adobe.com/AdobeIllustrator/10.0/\" width=\"9.5in\" height=\"9in\" "
           "viewBox=\"0 0 684 648\"><defs><style>.m{mask:url(#tophalf)}.c{clip-path:url(#laterleft)}"
           ".ml{mask:url(#laterbottom)}</style><mask id=\"tophalf\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" "
           "width=\"684\" height=\"648\"><rect x=\"0\" y=\"360\" width=\"684\" height=\"72\" fill=\"#ffffff\"/>"
           "</mask></defs><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">" + partsMoved(switchedParts(), moved)
           + "</page></pageSet><defs><clipPath id=\"laterleft\"><rect x=\"288\" y=\"360\" width=\"72\" "
             "height=\"144\"/></clipPath><mask id=\"laterbottom\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" "
             "width=\"684\" height=\"648\"><rect x=\"0\" y=\"432\" width=\"684\" height=\"72\" "
             "fill=\"#ffffff\"/></mask></defs></svg>";
}

} // namespace

// Switches draw one part each, as librsvg does: the exported drawing once,
// the fallback where no language variant holds, the part for viewers of a
// feature; parts masked and clipped by class rules (by definitions given
// before and after them) print as far as those let them through. Shown and
// printed, two parts moved, saved, opened again and printed alike.
TEST_F(EditThenPrint, SwitchesAndClassRuleMasksAndClipsPrintAsDrawn)
{
    const std::vector<QRectF> boxes{{0.9, 0.9, 5.2, 1.2}, {0.9, 2.9, 7.2, 1.2}, {0.9, 4.9, 7.7, 2.2}};
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Switched parts"), switchedDrawing(), QStringLiteral("<list/>")));
    expectShownAsRendered(m, switchedDrawing(), "switched shown as stored", boxes, foreign);
    expectBurnedAsRendered(m.quickPrint(), switchedDrawing(), "switched as stored", foreign);

    std::map<QByteArray, QPointF> moved;
    ASSERT_NO_FATAL_FAILURE(m.choose({3.5, 1.5}));
    moved["languages"] = m.nudge(Qt::Key_Down, 4);
    ASSERT_NO_FATAL_FAILURE(m.choose({3.5, 3.5}));
    moved["exported"] = m.nudge(Qt::Key_Right, 6);
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    expectBurnedAsRendered(m.quickPrint(), switchedDrawing(moved), "switched moved", foreign);
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectShownAsRendered(m, switchedDrawing(moved), "switched shown saved and opened again", boxes, foreign);
    const QByteArray file = m.quickPrint();
    expectBurnedAsRendered(file, switchedDrawing(moved), "switched saved and opened again", foreign);
    expectBurnedAsRendered(file, storedDrawing(m.name), "switched against the stored job", foreign);
}
