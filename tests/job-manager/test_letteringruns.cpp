// Lettering painted in two ways (a word whose second half is outlined too),
// opened in the job edit dialog: a click on a letter of either half takes
// the whole word, so that the arrow keys move it whole. Printed with the
// dialog's Quick Print at once through the dashboard's print queue to a raw
// listener of the test (127.0.0.186), the print decoded and laid over
// librsvg's rendering of the word moved; so too once saved, closed, opened
// again and moved again.
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/eventually.h"

#include <QLineF>
#include <QTest>

#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;

const Match kLettering{"letteringruns", 2, 200};

QByteArray lettering(const QByteArray &firstHalf, const QByteArray &secondHalf)
{
    return "<text x=\"" + u(1) + "\" y=\"" + u(2)
           + "\" font-family=\"DejaVu Sans\" font-size=\"72\" fill=\"#000000\">" + firstHalf
           + "<tspan stroke=\"#000000\" stroke-width=\"3\">" + secondHalf + "</tspan></text>";
}

QByteArray word()
{
    return lettering("HH", "HH");
}

// A point deep inside the ink librsvg draws for that drawing (every dot
// within a few hundredths of an inch of it inked), in inches.
QPointF deepInside(const QByteArray &svg)
{
    constexpr int dpi = 100, reach = 3;
    const BurnedDots dots = rsvgMask(plain(svg), QSizeF(9.5 * 96, 9 * 96), dpi);
    for (int y = reach; y < dots.height - reach; ++y)
        for (int x = reach; x < dots.width - reach; ++x) {
            bool inked = true;
            for (int j = -reach; inked && j <= reach; ++j)
                for (int i = -reach; inked && i <= reach; ++i)
                    inked = dots.at(x + i, y + j);
            if (inked)
                return QPointF(x + 0.5, y + 0.5) / dpi;
        }
    ADD_FAILURE() << "no ink deep enough";
    return QPointF();
}

QByteArray movedBy(const QPointF &by, const QByteArray &element)
{
    return page("<g transform=\"translate(" + u(by.x()) + " " + u(by.y()) + ")\">" + element + "</g>");
}

} // namespace

using LetteringThenPrint = EditThenPrint;

// A click on a letter of the plain half, or of the outlined half, takes the
// word whole; the arrow keys move it whole and the print is librsvg's
// rendering of the word so moved, also in the job saved and opened again.
TEST_F(LetteringThenPrint, AClickOnEitherPaintOfAWordTakesAndMovesItWhole)
{
    const QRectF whole = inkedBox(rsvgMask(plain(page(word())), QSizeF(9.5 * 96, 9 * 96), 300), 300);
    ASSERT_FALSE(whole.isEmpty());
    const struct {
        const char *name;
        QByteArray alone; // the half clicked, drawn alone where it stands
    } halves[] = {
        {"a letter of the plain half", lettering("HH", "<tspan fill=\"none\" stroke=\"none\">HH</tspan>")},
        {"a letter of the outlined half", lettering("<tspan fill=\"none\" stroke=\"none\">HH</tspan>", "HH")},
    };
    for (const auto &half : halves) {
        SCOPED_TRACE(half.name);
        EditAndPrint m;
        MachineAt at(m, "127.0.0.186");
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Lettering, ") + QString::fromLatin1(half.name), page(word()),
                                       QStringLiteral("<list/>")));
        const QPointF letter = deepInside(page(half.alone));
        QPointF by;
        for (const bool reopened : {false, true}) {
            SCOPED_TRACE(reopened ? "saved, closed, opened again and moved again" : "moved");
            if (reopened)
                ASSERT_NO_FATAL_FAILURE(m.save(true));
            ASSERT_NO_FATAL_FAILURE(m.choose(letter + by));
            const QRectF frame = m.info->property("selectionRectInInches").toRectF();
            // The frame is the letters' outline; librsvg's ink holds the
            // outlined half's stroke too.
            EXPECT_NEAR(frame.left(), whole.translated(by).left(), 0.05) << "the click did not take the word whole";
            EXPECT_NEAR(frame.right(), whole.translated(by).right(), 0.05) << "the click did not take the word whole";
            by += m.nudge(Qt::Key_Right, 30) + m.nudge(Qt::Key_Down, 20);
            ASSERT_NO_FATAL_FAILURE(m.deselect());
            const std::string what = std::string(half.name) + (reopened ? " moved again" : " moved");
            const QByteArray file = m.quickPrint();
            expectBurnedAsRendered(file, movedBy(by, word()), what.c_str(), kLettering);
        }
    }
}
