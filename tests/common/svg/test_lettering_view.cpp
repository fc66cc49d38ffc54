// Lettering as the job manager reads it (its letters become the outlines
// that are shown, saved and printed), laid over librsvg's rendering of the
// same drawing.
#include "common/svg/graphics/pathnode.h"
#include "common/svg/nodes/snode.h"
#include "tests/common/svg/svgtestsupport.h"
#include "tests/support/rsvgink.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Gives 4 pixels a unit. The scale in readerInk is written out as 4, so both have to change
// together, and the pixel limits in the test depend on it too.
constexpr int kSide = 400; // pixels of a drawing of 100 x 100 units

QByteArray doc(const char *body)
{
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">")
        + body + "</svg>";
}

// The outlines the reader made of the drawing's letters, filled where they
// stand.
std::vector<bool> readerInk(const QByteArray &svg)
{
    const auto read = SvgTestSupport::read(svg);
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    int paths = 0;
    const std::function<void(SNode *, const QTransform &)> walk = [&](SNode *n, const QTransform &above) {
        // Qt applies the left factor first: a node's own placement, then those above it.
        const QTransform placed = n->localTransform() * above;
        if (n->getType() == SNode::TypePath) {
            ++paths;
            // The outline is mapped to pixels before it is filled, so the painter itself stays
            // unscaled: the unit point (5, 40) lands on pixel (20, 160).
            painter.fillPath((placed * QTransform::fromScale(4, 4)).map(static_cast<PathNode *>(n)->getPath()), Qt::black);
        }
        for (SNode *c : n->getChildren())
            walk(c, placed);
    };
    walk(read.get(), QTransform());
    painter.end();
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_GT(paths, 0) << "the reader made no outline of the lettering";
    std::vector<bool> ink(size_t(kSide) * kSide);
    // Row by row, so pixel (x, y) is at y * kSide + x. Only black on white is drawn, so one
    // channel tells ink from paper, and an edge pixel counts once it is more than half dark.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            ink[size_t(y) * kSide + x] = qGreen(image.pixel(x, y)) < 128;
    return ink;
}

// The name becomes the last part of the test's name, where GoogleTest accepts letters, digits and
// underscores.
struct LetteringCase {
    const char *name;
    const char *body;
};

class ReadLettering : public testing::TestWithParam<LetteringCase> {};

TEST_P(ReadLettering, LiesWhereLibrsvgDrawsIt)
{
    const QByteArray svg = doc(GetParam().body);
    const auto want = RsvgInk::rendered(svg.toStdString(), kSide);
    const auto got = readerInk(svg);
    const int inked = static_cast<int>(std::count(want.begin(), want.end(), true));
    // Guards the limits below, which are a fiftieth of the ink in whole numbers: 301 pixels would
    // allow at most 5 unmatched, since 301 / 50 is 6.
    ASSERT_GT(inked, 300) << "librsvg draws nothing";
    // 3 pixels (0.75 units) of reach absorb two renderers' edges.
    EXPECT_LT(RsvgInk::unmatched(want, got, kSide, 3), inked / 50) << "of " << inked << " pixels librsvg inks, missing in the view";
    // The other direction: the check above cannot see ink that only the reader makes.
    EXPECT_LT(RsvgInk::unmatched(got, want, kSide, 3), inked / 50) << "pixels the view inks where librsvg draws nothing";
}

// The X delimiter is needed because the bracket and quote after scale(1.2 would end a plain raw
// string. Both letter spacing cases ask for the same gap, since 0.25em of 16px is 4.
INSTANTIATE_TEST_SUITE_P(Cases, ReadLettering,
    testing::Values(LetteringCase{"Plain", R"X(<text x="5" y="40" font-family="DejaVu Sans" font-size="20">Talvex</text>)X"},
        LetteringCase{"AnchorEnd", R"X(<text x="95" y="40" text-anchor="end" font-family="DejaVu Sans" font-size="20">End</text>)X"},
        LetteringCase{"LetterSpacing", R"X(<text x="5" y="40" font-family="DejaVu Sans" letter-spacing="4" font-size="16">Spaced</text>)X"},
        LetteringCase{"LetterSpacingInStyle", R"X(<text x="5" y="40" style="font-family:DejaVu Sans;font-size:16px;letter-spacing:0.25em">Spaced</text>)X"},
        LetteringCase{"TspanDxDy", R"X(<text x="5" y="30" font-family="DejaVu Sans" font-size="16">AB<tspan dx="10" dy="20">CD</tspan>EF</text>)X"},
        LetteringCase{"BoldItalic", R"X(<text x="5" y="40" font-family="DejaVu Serif" font-weight="bold" font-style="italic" font-size="20">Bold</text>)X"},
        LetteringCase{"FamilyList", R"X(<text x="5" y="40" font-family="'No Such Face', 'DejaVu Sans Mono', serif" font-size="20">Mono</text>)X"},
        LetteringCase{"TransformedGroup", R"X(<g transform="translate(10 10) rotate(20) scale(1.2)"><text x="5" y="30" font-family="DejaVu Sans" font-size="16">Turned</text></g>)X"},
        LetteringCase{"MissingFont", R"X(<text x="5" y="40" font-family="No Such Face" font-size="20">Fallen</text>)X"},
        LetteringCase{"Arabic", R"X(<text x="5" y="50" font-family="DejaVu Sans" font-size="20">سلام</text>)X"},
        LetteringCase{"CjkInLatinFace", R"X(<text x="5" y="50" font-family="DejaVu Sans" font-size="20">AB激光</text>)X"}),
    [](const testing::TestParamInfo<LetteringCase> &i) { return std::string(i.param.name); });

} // namespace
