// A drawing that came to the suite as PostScript, as a program prints it
// (groups inside groups moved, turned and stretched by their own
// transforms, a clip path, curves, a shape with a hole, lettering), turned
// into the job's drawing by the dashboard's converter with the intake's
// command line and stored as the intake stores it; opened in the job edit
// dialog, everything on the page chosen (Ctrl+A), turned, sized without
// the link, flipped and placed by the preview tools' fields and buttons, and
// printed with the dialog's Quick Print through the dashboard's print queue
// to a raw listener of the test. The decoded print is laid over
// Ghostscript's own rendering of the PostScript moved the way the edits
// moved the drawing; after everything is undone and redone, and in the job
// saved, closed and opened again.
#include "dashboard/newjobhandler.h"
#include "dashboard/printerdata.h"
#include "common/svg/leftoutparts.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/ellpartstestsupport.h"
#include "tests/job-manager/ghostscriptoracletestsupport.h"
#include "tests/support/eventually.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTransform>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace EllPartsTest;
using namespace GhostscriptOracle;

constexpr double kPageHeight = 648; // points: a page of 9.5 by 9 inches

// The page's drawing, in points from its lower left corner, as a drawing
// program prints it.
const char *const kPageContent =
    // A group moved and turned holding a group stretched: a bar, and a
    // striped square clipped to a circle.
    "gsave 110 420 translate 12 rotate\n"
    "0 setgray 0 0 90 24 rectfill\n"
    "gsave 110 -10 translate 1.2 0.8 scale\n"
    "newpath 36 36 34 0 360 arc clip newpath\n"
    "0 1 8 { 9 mul 0 exch 72 4.5 rectfill } for\n"
    "grestore grestore\n"
    // A frame with a hole, filled even-odd.
    "newpath 80 250 moveto 180 0 rlineto 0 80 rlineto -180 0 rlineto closepath\n"
    "110 270 moveto 0 40 rlineto 120 0 rlineto 0 -40 rlineto closepath eofill\n"
    // A curve filled, inside a turned group.
    "gsave 330 300 translate -20 rotate\n"
    "newpath 0 0 moveto 60 90 120 -60 160 20 curveto 100 -40 lineto closepath fill\n"
    "grestore\n"
    // Lettering.
    "/Helvetica-Bold findfont 40 scalefont setfont 90 150 moveto (PLATE) show\n";

// A page of PostScript of that size (points) and content, its drawing
// moved by `moved` (inches on the table, from the page's top left corner,
// as the job shows it).
struct Page {
    QSizeF size;
    QByteArray content;
    QTransform moved;
};

QByteArray postScript(const std::vector<Page> &pages)
{
    QByteArray ps = "%!PS-Adobe-3.0\n%%Pages: " + QByteArray::number(int(pages.size())) + "\n%%EndComments\n";
    int number = 0;
    for (const Page &page : pages) {
        ++number;
        const QTransform points(1.0 / 72, 0, 0, -1.0 / 72, 0, page.size.height() / 72);
        const QTransform m = points * page.moved * points.inverted();
        QByteArrayList matrix;
        for (const double v : {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()})
            matrix << QByteArray::number(v, 'g', 12);
        ps += "%%Page: " + QByteArray::number(number) + " " + QByteArray::number(number) + "\n<< /PageSize ["
              + QByteArray::number(page.size.width()) + " " + QByteArray::number(page.size.height())
              + "] >> setpagedevice\n[" + matrix.join(' ') + "] concat\n" + page.content + "showpage\n";
    }
    return ps + "%%EOF\n";
}

QByteArray postScript(const QTransform &moved)
{
    return postScript({{{684, kPageHeight}, kPageContent, moved}});
}

// The drawing the intake stores of that PostScript: converted by the
// dashboard's converter with the intake's command line, read page by page,
// corrected and placed on the table of the scene's machine.
QByteArray takenIn(const QDir &dir, const QByteArray &document)
{
    LeftOutParts leftOut;
    return NewJobHandler::storedDrawing(
        converted(dir, document),
        std::make_shared<PrinterData>(QStringLiteral("job"), Machine::SORVEK_VANTA_24, QSizeF(24, 12)), leftOut);
}

// The drawing of the page shown edited whole: what the edits do to it,
// followed from the selection's frame as each edit is made.
struct WholeDrawing {
    EditAndPrint &m;
    QQuickItem *tools = named("previewTools", m.dialog);
    Parts expected{{"all", {}}};
    HandleEdits h{m, expected, tools};
    TypedEdits t{m, h, tools};
    const std::vector<const char *> all{"all"};

    // Everything on the page chosen with Ctrl+A, the fields counting from
    // the middle of its frame.
    void choose()
    {
        ASSERT_TRUE(tools);
        m.key(Qt::Key_A, Qt::ControlModifier);
        ASSERT_EVENTUALLY(chosenCount(m) > 0, 5000);
        ASSERT_NO_FATAL_FAILURE(t.fromTheMiddle());
    }
    QTransform moved() const
    {
        return expected.at("all").moved;
    }
};

} // namespace

TEST_F(EditThenPrint, ADrawingThatCameByLpEditedWholeByTypedValuesPrintsAsGhostscriptDrawsItMoved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir work(dir.path());
    const QByteArray document = postScript(QTransform());
    const QByteArray stored = takenIn(work, document);
    ASSERT_TRUE(stored.contains("clip")) << stored.left(2000).toStdString();
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Came by lp"), stored, QStringLiteral("<list/>")));
    expectAsDrawn(m.quickPrint(), document, work, "lp as taken in");
    ASSERT_FALSE(HasFailure()) << "the drawing is not printed as taken in";
    WholeDrawing w{m};
    const std::vector<Edit> edits{
        {"everything chosen, turned, sized without the link, flipped upside down and placed by typed values",
         [&] {
             ASSERT_NO_FATAL_FAILURE(w.choose());
             ASSERT_NO_FATAL_FAILURE(w.t.angle(w.all, 15));
             ASSERT_NO_FATAL_FAILURE(w.t.size(w.all, "widthField", frameOf(m).rect.width() * 0.85, false));
             ASSERT_NO_FATAL_FAILURE(w.h.flip(w.all, false));
             ASSERT_NO_FATAL_FAILURE(w.t.place(w.all, "xField", 4.3));
             ASSERT_NO_FATAL_FAILURE(w.t.place(w.all, "yField", 4.4));
         }},
    };
    ASSERT_TRUE(makeEdits(edits));
    const QByteArray moved = postScript(w.moved());
    expectAsDrawn(m.quickPrint(), moved, work, "lp edited");
    m.undoAll();
    expectAsDrawn(m.quickPrint(), document, work, "lp edits undone");
    m.redoAll();
    expectAsDrawn(m.quickPrint(), moved, work, "lp edits redone");
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectAsDrawn(m.quickPrint(), moved, work, "lp edited, saved and opened again");
}

// A document of two pages of other sizes (the second smaller than the
// first) taken in: each page prints as Ghostscript draws it alone; the
// second page's drawing chosen whole on its tab, turned and flipped by the
// tools and placed by its typed X, prints as Ghostscript draws that page
// moved alike, and the first page as it came; after undo and redo, and once
// saved, closed and opened again.
TEST_F(EditThenPrint, TheSmallerPageOfADocumentThatCameByLpEditedPrintsAsGhostscriptDrawsItMoved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir work(dir.path());
    const QByteArray large = "0 setgray 72 400 200 60 rectfill /Helvetica-Bold findfont 48 scalefont setfont "
                             "80 200 moveto (LARGE) show\n";
    const QByteArray small = "gsave 60 150 translate 10 rotate 0 setgray 0 0 120 40 rectfill\n"
                             "newpath 200 -40 40 0 360 arc 200 -40 20 0 360 arc eofill grestore\n"
                             "/Helvetica-Bold findfont 36 scalefont setfont 40 50 moveto (SMALL) show\n";
    const std::vector<Page> pages{{{684, 648}, large, {}}, {{432, 288}, small, {}}};
    const QByteArray stored = takenIn(work, postScript(pages));
    ASSERT_EQ(stored.count("<page "), 2) << stored.left(2000).toStdString();
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Two pages by lp"), stored, QStringLiteral("<list/>")));
    const auto expectPages = [&](const QTransform &moved, const char *what) {
        const std::vector<QByteArray> files = m.quickPrintPages(2);
        ASSERT_EQ(files.size(), 2u);
        const std::string first = std::string(what) + " first page", second = std::string(what) + " second page";
        expectAsDrawn(files[0], postScript({pages[0]}), work, first.c_str());
        expectAsDrawn(files[1], postScript({{pages[1].size, small, moved}}), work, second.c_str());
    };
    expectPages({}, "two pages taken in");
    ASSERT_FALSE(HasFailure()) << "the pages are not printed as taken in";
    WholeDrawing w{m};
    const std::vector<Edit> edits{
        {"the second page chosen whole, turned by a typed angle, flipped and placed by its typed X",
         [&] {
             ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
             ASSERT_NO_FATAL_FAILURE(w.choose());
             ASSERT_NO_FATAL_FAILURE(w.t.angle(w.all, -12));
             ASSERT_NO_FATAL_FAILURE(w.h.flip(w.all, true));
             ASSERT_NO_FATAL_FAILURE(w.t.place(w.all, "xField", 3.1));
         }},
    };
    ASSERT_TRUE(makeEdits(edits));
    const QTransform moved = w.moved();
    expectPages(moved, "second page edited");
    m.undoAll();
    expectPages({}, "second page's edits undone");
    m.redoAll();
    expectPages(moved, "second page's edits redone");
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectPages(moved, "second page edited, saved and opened again");
}
