// Parts filled with gradients as other programs write them (a gradient
// turned by its own transform, one in the page's units repeated, a radial
// one squeezed by its transform and reflected) edited in the job edit dialog
// as the operator edits them, saved, opened again and printed through the
// dashboard to a listener of the test on 127.0.0.1. The decoded print, and
// the job's view grabbed from the window, are laid over librsvg's rendering
// of the drawing: as first stored, before the edits and after they are
// undone; after them, over the stored job and over the parts as first drawn
// placed by the matrices the edits gave them.
#include "tests/job-manager/rsvgeditprinttestsupport.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <map>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;

// Black for the first half of the way, white for the rest, with a hard step
// between them, so that a print burns exactly what is black.
QByteArray steppedStops()
{
    return "<stop offset=\"0\" stop-color=\"#000000\"/><stop offset=\"0.5\" stop-color=\"#000000\"/>"
           "<stop offset=\"0.5\" stop-color=\"#ffffff\"/><stop offset=\"1\" stop-color=\"#ffffff\"/>";
}

// The gradients by the id of the part they fill.
const std::map<QByteArray, QByteArray> &paints()
{
    static const std::map<QByteArray, QByteArray> p{
        // Left to right turned a quarter about the middle: the top half black.
        {"turned", "<linearGradient id=\"turnedPaint\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\" "
                   "gradientTransform=\"rotate(90 0.5 0.5)\">" + steppedStops() + "</linearGradient>"},
        // Half an inch of the page repeated: stripes a quarter inch wide.
        {"striped", "<linearGradient id=\"stripedPaint\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" "
                    "x2=\"36\" y2=\"0\" spreadMethod=\"repeat\">" + steppedStops() + "</linearGradient>"},
        // A disc stretched upright and reflected outwards: rings.
        {"ringed", "<radialGradient id=\"ringedPaint\" cx=\"0.5\" cy=\"0.5\" r=\"0.2\" spreadMethod=\"reflect\" "
                   "gradientTransform=\"translate(0.5 0.5) scale(0.5 1) translate(-0.5 -0.5)\">" + steppedStops()
                       + "</radialGradient>"},
    };
    return p;
}

const std::map<QByteArray, QRectF> &partBoxes()
{
    static const std::map<QByteArray, QRectF> b{
        {"turned", {1.0, 1.0, 2.0, 1.0}}, {"striped", {1.0, 3.0, 2.0, 1.0}}, {"ringed", {5.0, 1.0, 2.0, 2.0}}};
    return b;
}

// The gradient parts, with `more` beside them on the page.
QByteArray gradientDrawing(const QByteArray &more = QByteArray())
{
    QByteArray defs, parts;
    for (const auto &[id, paint] : paints()) {
        defs += paint;
        parts += rect(partBoxes().at(id), id, "fill=\"url(#" + id + "Paint)\"");
    }
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" "
           "height=\"9in\" viewBox=\"0 0 684 648\"><defs>" + defs + "</defs><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
           + parts + more + "</page></pageSet></svg>";
}

// The stored job with each part painted by the gradient it was first drawn
// with instead of what was stored for it: the parts as first drawn, placed
// where the edits put them.
QByteArray firstPaintsIn(QByteArray stored)
{
    QByteArray defs;
    for (const auto &[id, paint] : paints()) {
        defs += paint;
        const QRegularExpression part("(<[a-z]+ [^>]*id=\"" + QString::fromLatin1(id) + "\"[^>]*fill=\")url\\(#[^)]*\\)");
        const QRegularExpression before("(<[a-z]+ [^>]*fill=\")url\\(#[^)]*\\)([^>]*id=\"" + QString::fromLatin1(id)
                                        + "\")");
        QString text = QString::fromUtf8(stored);
        const int was = text.size();
        text.replace(part, "\\1url(#" + QString::fromLatin1(id) + "Paint)");
        if (text.size() == was)
            text.replace(before, "\\1url(#" + QString::fromLatin1(id) + "Paint)\\2");
        EXPECT_NE(text.size(), was) << id.toStdString() << " is not stored with a gradient fill";
        stored = text.toUtf8();
    }
    const int root = stored.indexOf('>', stored.indexOf("<svg"));
    return stored.insert(root + 1, "<defs>" + defs + "</defs>");
}

const Match gradients{"gradients"};

std::vector<QRectF> boxes()
{
    std::vector<QRectF> b;
    for (const auto &entry : partBoxes())
        b.push_back(entry.second);
    return b;
}

void expectBurnedAsRendered(const QByteArray &file, const QByteArray &svg, const char *what)
{
    RsvgEditPrintTest::expectBurnedAsRendered(file, svg, what, gradients);
}

void expectShownAsRendered(EditAndPrint &m, const QByteArray &svg, const char *what)
{
    RsvgEditPrintTest::expectShownAsRendered(m, svg, what, boxes(), gradients);
}

} // namespace

// The turned gradient's part nudged, the striped one turned by a typed
// angle, the ringed one made narrower with the height unlinked. Printed as
// drawn, after the edits are undone, and after they are redone and the job
// saved, closed and opened again: the gradients keep their own transforms
// and spreads in the editor's view, the stored job and the print.
TEST_F(EditThenPrint, GradientsOfOtherProgramsKeepTheirTransformsAndSpreadsThroughEdits)
{
    const QByteArray drawing = gradientDrawing();
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Gradient edits"), drawing, QStringLiteral("<list/>")));
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    expectShownAsRendered(m, drawing, "shown as drawn");
    expectBurnedAsRendered(m.quickPrint(), drawing, "as drawn");

    const auto choose = [&](const char *id) { m.choose(partBoxes().at(id).center()); };
    ASSERT_NO_FATAL_FAILURE(choose("turned"));
    m.nudge(Qt::Key_Right, 12);
    m.nudge(Qt::Key_Down, 7);
    ASSERT_NO_FATAL_FAILURE(choose("striped"));
    m.type("angleField", 90);
    ASSERT_EVENTUALLY(std::abs(std::abs(m.info->property("selectionAngle").toDouble()) - M_PI / 2) < 1e-3, 5000);
    ASSERT_NO_FATAL_FAILURE(choose("ringed"));
    if (tools->property("linked").toBool())
        clickWhereDrawn(named("linkButton", tools));
    ASSERT_FALSE(tools->property("linked").toBool());
    m.type("widthField", 1.2);
    ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().width() - 1.2) < 0.01, 5000);
    ASSERT_NO_FATAL_FAILURE(m.deselect());

    m.undoAll();
    expectBurnedAsRendered(m.quickPrint(), drawing, "undone");
    m.redoAll();
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    const QByteArray stored = storedDrawing(m.name);
    expectShownAsRendered(m, firstPaintsIn(stored), "shown as first drawn and edited");
    const QByteArray file = m.quickPrint();
    expectBurnedAsRendered(file, stored, "stored");
    expectBurnedAsRendered(file, firstPaintsIn(stored), "first drawn and edited");
}

// The three parts copied from their job and pasted in place into another
// job of a black square, which is saved, closed and opened again: the
// copies print as the parts were first drawn, beside the square.
TEST_F(EditThenPrint, GradientPartsPastedIntoAnotherJobPrintAsFirstDrawn)
{
    const QByteArray square = rect({7.0, 6.0, 1.0, 1.0}, "square");
    {
        EditAndPrint source;
        ASSERT_NO_FATAL_FAILURE(source.open(QStringLiteral("Gradient source"), gradientDrawing(), QStringLiteral("<list/>")));
        ASSERT_NO_FATAL_FAILURE(source.choose(partBoxes().at("turned").center()));
        source.key(Qt::Key_A, Qt::ControlModifier);
        ASSERT_EVENTUALLY(source.info->property("selectionRectInInches").toRectF().width() > 5.9, 5000)
            << "not every part is chosen";
        source.key(Qt::Key_C, Qt::ControlModifier);
    }
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Gradient target"), page(square), QStringLiteral("<list/>")));
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was pasted";
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    expectBurnedAsRendered(m.quickPrint(), gradientDrawing(square), "pasted");
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectBurnedAsRendered(m.quickPrint(), gradientDrawing(square), "pasted and stored");
}
