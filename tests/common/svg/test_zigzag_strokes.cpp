// Long strokes drawn in pieces against Qt's stroke of the whole path: the
// same painter, pen and transform, pixel for pixel, on lines that turn
// back on themselves (zigzags), spirals with every cap and join, closed
// shapes with a fill, many short lines in one path, curves, thick and thin
// pens and transformed strokes. Pieces are made small here (a few
// segments) so that every cut, cap and wrap of the cutting is met.
#include "common/svg/graphics/strokechunks.h"

#include "tests/support/artefactdir.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

// Makes n segments from n + 1 points, since `at` is asked for 0 up to and including n. Closing
// adds one more segment back to `at(0)`, so a closed caller passes one less and must not repeat
// the first point itself.
QPainterPath polyline(int n, const std::function<QPointF(int)> &at, bool close = false)
{
    QPainterPath p;
    p.moveTo(at(0));
    for (int i = 1; i <= n; ++i)
        p.lineTo(at(i));
    if (close)
        p.closeSubpath();
    return p;
}

// x moves on evenly while y jumps between y0 (even i) and y1 (odd i). With 300 segments from 20 to
// 400 a step is about 1.27 units, less than a pen of 3, so neighbouring lines overlap and every
// turn is a sharp one.
QPainterPath zigzag(int n, double x0, double x1, double y0, double y1)
{
    return polyline(n, [=](int i) { return QPointF(x0 + (x1 - x0) * i / n, i % 2 ? y1 : y0); });
}

QPainterPath spiral(int n, QPointF c, double r0, double r1, double turns)
{
    return polyline(n, [=](int i) {
        const double r = r0 + (r1 - r0) * i / n, a = 2 * M_PI * turns * i / n;
        return c + QPointF(r * std::cos(a), r * std::sin(a));
    });
}

// Points 0 to n - 1 are joined by n - 1 lines and the closing line makes the nth. n should be
// even: the last point then lies on the outer radius and the closing line runs to the inner point
// 0 like the others.
QPainterPath star(int n, QPointF c, double r)
{
    return polyline(n - 1, [=](int i) {
        const double rr = i % 2 ? r : r * 0.4, a = 2 * M_PI * i / n;
        return c + QPointF(rr * std::cos(a), rr * std::sin(a));
    }, true);
}

// Filled by position in cases(), so the order of the fields matters, and a case that sets a late
// field has to spell out those before it.
struct Case {
    std::string name;
    // A function rather than a path: each call of drawn() builds its own, so the two drawings
    // share no path object.
    std::function<QPainterPath()> path;
    QPen pen;
    QBrush brush = Qt::NoBrush;
    QTransform transform;
    bool antialiased = false;
    // Where the pieces may differ from the whole stroke: nowhere, or only on
    // the stroke's border (a pixel whose centre lies on a cap's edge, which
    // Qt gives to one side or the other by rounding). Anti-aliased, a pixel
    // that two pieces cover in part is blended twice (half and half gives
    // three quarters for the half or the whole that one stroke gives): it may
    // move by up to a quarter of the ink, `shade` allows for that.
    bool borderOnly = false;
    // Largest allowed difference in grey levels. Above 0 it replaces the other pixel checks, and
    // `borderOnly` is then not looked at.
    int shade = 0;
    bool whole = false; // drawn whole: the pen or the painter does not allow cutting
};

QPen pen(double width, Qt::PenCapStyle cap = Qt::FlatCap, Qt::PenJoinStyle join = Qt::MiterJoin,
         const QColor &colour = Qt::black)
{
    QPen p(colour, width, Qt::SolidLine, cap, join);
    return p;
}

// Both drawings go through the same set-up, so only the way the path is stroked can differ.
// `strokes` must be given when `pieces` is true, as the count is written through it unchecked.
QImage drawn(const Case &c, bool pieces, int *strokes = nullptr)
{
    QImage image(420, 300, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, c.antialiased);
    p.setTransform(c.transform);
    p.setPen(c.pen);
    p.setBrush(c.brush);
    const QPainterPath path = c.path();
    if (pieces)
        *strokes = StrokeChunks::drawPath(&p, path, 6, 0);
    else
        p.drawPath(path);
    p.end();
    return image;
}

// Found by GoogleTest through the namespace of Case, so it has to stay beside it. Failures then
// show the case's name instead of a dump of its bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class ZigzagStrokes : public ::testing::TestWithParam<Case> {
};

TEST_P(ZigzagStrokes, PiecesDrawWhatTheWholeStrokeDraws)
{
    // The count of strokes is checked first, because equal pictures prove nothing if the path was
    // not cut at all.
    const Case &c = GetParam();
    const QImage whole = drawn(c, false);
    int strokes = 0;
    const QImage cut = drawn(c, true, &strokes);
    if (c.whole)
        EXPECT_EQ(strokes, 1) << c.name;
    else
        EXPECT_GT(strokes, 10) << c.name << ": not cut";
    // A pixel on the border: its neighbours in the whole stroke are not all
    // alike.
    const auto onBorder = [&whole](int x, int y) {
        // Looks at the 3 x 3 block in the whole stroke only. At the picture's edge the clamp
        // repeats the edge pixel, so the edge itself does not count as a border.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = std::clamp(x + dx, 0, whole.width() - 1), ny = std::clamp(y + dy, 0, whole.height() - 1);
                if (whole.pixel(nx, ny) != whole.pixel(x, y))
                    return true;
            }
        return false;
    };
    int differing = 0, inked = 0, inside = 0, darkest = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            inked += whole.pixel(x, y) != qRgb(255, 255, 255);
            if (whole.pixel(x, y) == cut.pixel(x, y))
                continue;
            ++differing;
            // Despite its name this is the largest grey difference in either direction, lighter or
            // darker.
            darkest = std::max(darkest, std::abs(qGray(whole.pixel(x, y)) - qGray(cut.pixel(x, y))));
            // The order of the tests matters: `inside` only counts pixels that pass the first two,
            // and it goes on counting after the fifth although no more messages are written.
            if (c.shade == 0 && !onBorder(x, y) && ++inside <= 5)
                ADD_FAILURE() << c.name << ": pixel " << x << "," << y << " inside the stroke, whole " << std::hex
                              << whole.pixel(x, y) << ", pieces " << cut.pixel(x, y) << std::dec;
        }
    // Two blank pictures would be equal and pass. Being an ASSERT, it also ends the test before
    // any picture is saved.
    ASSERT_GT(inked, 500) << "the case draws next to nothing";
    // Saved for tolerated differences too, so pictures on disk do not mean that the case failed.
    if (differing) {
        const QString stem = testArtefactDir(QStringLiteral("svg")) + QStringLiteral("/zigzag-")
                             + QString::fromStdString(c.name);
        whole.save(stem + QStringLiteral("-whole.png"));
        cut.save(stem + QStringLiteral("-pieces.png"));
    }
    if (c.shade > 0) {
        EXPECT_LE(darkest, c.shade) << c.name;
    } else if (c.borderOnly) {
        EXPECT_EQ(inside, 0) << c.name;
        // At most half a percent of the ink, in whole numbers: 30000 inked pixels allow 150, and
        // the least that gets here, 501, allows 2.
        EXPECT_LE(differing, inked / 200) << c.name << ": of " << inked << " inked pixels";
    } else {
        EXPECT_EQ(differing, 0) << c.name << ": of " << inked << " inked pixels";
    }
}

std::vector<Case> cases()
{
    std::vector<Case> all;
    const std::pair<const char *, Qt::PenCapStyle> caps[] = {{"flat", Qt::FlatCap}, {"square", Qt::SquareCap},
                                                             {"round", Qt::RoundCap}};
    const std::pair<const char *, Qt::PenJoinStyle> joins[] = {{"miter", Qt::MiterJoin},
                                                               {"svgmiter", Qt::SvgMiterJoin},
                                                               {"bevel", Qt::BevelJoin},
                                                               {"round", Qt::RoundJoin}};
    // Three caps by four joins, with two shapes each, give 24 cases. The spiral has to match
    // exactly everywhere; the zigzag may differ on its border with square caps.
    for (const auto &[capName, cap] : caps)
        for (const auto &[joinName, join] : joins) {
            all.push_back({std::string("spiral_") + capName + "_" + joinName,
                           [] { return spiral(900, QPointF(140, 150), 5, 130, 9); }, pen(4, cap, join)});
            all.push_back({std::string("zigzag_") + capName + "_" + joinName,
                           [] { return zigzag(300, 20, 400, 40, 260); }, pen(3, cap, join), Qt::NoBrush,
                           QTransform(), false, cap == Qt::SquareCap});
        }
    // The grey fill differs from the black pen, so a fill that covers or misses part of the stroke
    // shows up. Being closed, the outline has a join where it starts and no cap.
    all.push_back({"closed_star_filled", [] { return star(600, QPointF(200, 150), 130); }, pen(3),
                   QBrush(QColor(128, 128, 128))});
    all.push_back({"closed_star_round", [] { return star(600, QPointF(200, 150), 130); },
                   pen(7, Qt::FlatCap, Qt::RoundJoin)});
    // 400 separate lines, each with two caps and no join. The remainders by 13 and 7 stagger the
    // ends, and the last lines run past the right edge at 420.
    all.push_back({"many_short_lines",
                   [] {
                       QPainterPath p;
                       for (int i = 0; i < 400; ++i) {
                           p.moveTo(20 + i, 30 + (i % 13));
                           p.lineTo(25 + i, 270 - (i % 7));
                       }
                       return p;
                   },
                   pen(2, Qt::RoundCap)});
    all.push_back({"curves_and_lines",
                   [] {
                       QPainterPath p;
                       p.moveTo(20, 150);
                       // Each round ends where the next begins: the curve reaches x + 1, the line
                       // x + 1.25, which is the step of x. Curves and lines thus take turns within
                       // one subpath.
                       for (int i = 0; i < 300; ++i) {
                           const double x = 20 + i * 1.25;
                           p.cubicTo(x + 0.3, 20, x + 0.8, 280, x + 1, 150);
                           p.lineTo(x + 1.25, 140 + i % 9);
                       }
                       return p;
                   },
                   pen(3, Qt::SquareCap)});
    // A traced scan: nothing but curves, ending in caps.
    for (const auto &[capName, cap] : caps)
        all.push_back({std::string("curves_only_") + capName,
                       [] {
                           QPainterPath p;
                           p.moveTo(20, 150);
                           for (int i = 0; i < 400; ++i) {
                               const double x = 20 + i * 0.95, y = i % 2 ? 60 : 240;
                               p.cubicTo(x + 0.2, y, x + 0.75, y, x + 0.95, 150 + (i % 5));
                           }
                           return p;
                       },
                       pen(4, cap, Qt::RoundJoin), Qt::NoBrush, QTransform(), false, cap == Qt::SquareCap});
    // Every turn is a full reversal on y = 150, so all segments cover the same strip between 40
    // and 380.
    all.push_back({"back_and_forth_on_one_line",
                   [] { return polyline(200, [](int i) { return QPointF(i % 2 ? 380 : 40, 150); }); },
                   pen(5, Qt::SquareCap, Qt::BevelJoin)});
    // Near the centre the segments are about half a unit long against a pen of 16, so a piece of a
    // few segments is much shorter than it is wide.
    all.push_back({"thick", [] { return spiral(500, QPointF(200, 150), 10, 120, 4); }, pen(16, Qt::RoundCap)});
    all.push_back({"just_wider_than_a_pixel", [] { return spiral(900, QPointF(200, 150), 5, 140, 12); }, pen(1.6)});
    // The last call acts on the points first: scale, shear, rotate, then translate. The uneven
    // scale makes the stroke's width depend on its direction.
    all.push_back({"rotated_and_skewed", [] { return spiral(900, QPointF(150, 110), 5, 90, 8); },
                   pen(3, Qt::SquareCap), Qt::NoBrush,
                   QTransform().translate(60, 20).rotate(17).shear(0.2, 0).scale(1.2, 0.9)});
    // 160 x 120 units become 400 x 264 pixels, and the pen of 1.5 becomes 3.75 by 3.3.
    all.push_back({"grey_scaled", [] { return zigzag(400, 0, 160, 0, 120); },
                   pen(1.5, Qt::RoundCap, Qt::RoundJoin, QColor(64, 64, 64)), Qt::NoBrush,
                   QTransform::fromScale(2.5, 2.2)});
    // A quarter of black on white is about 64 levels; 72 leaves 8 for rounding.
    for (const auto &[joinName, join] : joins)
        all.push_back({std::string("antialiased_zigzag_") + joinName, [] { return zigzag(300, 20, 400, 40, 260); },
                       pen(3, Qt::RoundCap, join), Qt::NoBrush, QTransform(), true, true, 72});
    all.push_back({"antialiased_spiral_scaled", [] { return spiral(900, QPointF(70, 55), 2, 50, 9); },
                   pen(1.5, Qt::SquareCap), Qt::NoBrush, QTransform::fromScale(2.7, 2.6), true, true, 72});
    all.push_back({"thin_is_drawn_whole", [] { return spiral(900, QPointF(200, 150), 5, 140, 12); }, pen(0.9),
                   Qt::NoBrush, QTransform(), false, false, 0, true});
    // The gradient is stretched over the bounding box of what is drawn, so each piece would run
    // from black to blue by itself. The pen is made by a lambda called on the spot, as pen() takes
    // only a colour.
    all.push_back({"gradient_pen_is_drawn_whole",
                   [] { return zigzag(300, 20, 400, 40, 260); },
                   [] {
                       QLinearGradient g(0, 0, 1, 0);
                       g.setCoordinateMode(QGradient::ObjectBoundingMode);
                       g.setColorAt(0, Qt::black);
                       g.setColorAt(1, Qt::blue);
                       return QPen(QBrush(g), 3);
                   }(),
                   Qt::NoBrush, QTransform(), false, false, 0, true});
    // Overlapping pieces would blend twice: at alpha 100 black turns white into about 155, and a
    // second layer into about 94.
    all.push_back({"translucent_is_drawn_whole", [] { return zigzag(300, 20, 400, 40, 260); },
                   pen(3, Qt::FlatCap, Qt::MiterJoin, QColor(0, 0, 0, 100)), Qt::NoBrush, QTransform(), false, false,
                   0, true});
    return all;
}

// GoogleTest wants these names unique and made of letters, digits and underscores; they also
// become part of the saved pictures' file names.
INSTANTIATE_TEST_SUITE_P(Cases, ZigzagStrokes, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case> &info) { return info.param.name; });

} // namespace
