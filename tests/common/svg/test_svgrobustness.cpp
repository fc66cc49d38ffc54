// The reader and writer against deep, large and odd input: nesting limit and
// walks without recursion, stable read-write, stroke widths with units, the
// inline image cap and control characters in attribute values.
#include "common/svg/graphics/imagenode.h"
#include "common/svg/graphics/pathnode.h"
#include "common/svg/graphics/rectnode.h"
#include "common/svg/graphics/roundedrectnode.h"
#include "common/svg/nodes/groupnode.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/svgcreator.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"
#include "common/svg/svgparserthread.h"
#include "common/svg/svgwriter.h"
#include "common/svg/tag/tagreader.h"
#include "common/svg/tag/tagwriter.h"
#include "tests/common/svg/svgtestsupport.h"
#include "tests/support/logcapture.h"
#include "tests/support/testenvironment.h"

#include <QBuffer>
#include <QDir>
#include <QSignalSpy>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iomanip>
#include <random>

namespace {

using SvgTestSupport::PlainTagReader;
using SvgTestSupport::read;
using SvgTestSupport::wrap;
using SvgTestSupport::write;

template <typename T>
std::vector<T *> nodesOfType(SNode *root, int type)
{
    std::vector<T *> out;
    std::vector<SNode *> pending{root};
    while (!pending.empty()) {
        SNode *n = pending.back();
        pending.pop_back();
        if (n->getType() == type)
            out.push_back(static_cast<T *>(n));
        for (SNode *c : n->childList())
            pending.push_back(c);
    }
    return out;
}

// Parses XML text to the end; the error text, empty when it is well-formed.
QString xmlError(const QByteArray &text)
{
    QXmlStreamReader xml(text);
    while (!xml.atEnd())
        xml.readNext();
    return xml.hasError() ? xml.errorString() : QString();
}

QByteArray nestedGroups(int levels, const QByteArray &inner)
{
    QByteArray text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1in\" height=\"1in\" viewBox=\"0 0 96 96\">";
    text.reserve(levels * 8 + 200);
    for (int i = 0; i < levels; ++i)
        text += "<g>";
    text += inner;
    for (int i = 0; i < levels; ++i)
        text += "</g>";
    return text + "</svg>";
}

} // namespace

TEST(SvgDeepTrees, ReaderSkipsContentBeyondTheNestingLimitAndSaysSo)
{
    LogCapture log;
    // A shape inside the limit is read; one 20,000 levels deep is not, and the
    // bounding box, the writer and the destructor get through the rest.
    const QByteArray shallow = nestedGroups(10, "<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" fill=\"#000\"/>");
    auto doc = read(shallow);
    EXPECT_EQ(nodesOfType<RectNode>(doc.get(), SNode::TypeRect).size(), 1u);
    EXPECT_FALSE(log.contains(QStringLiteral("nested deeper than")));

    const QByteArray deep = nestedGroups(20000, "<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" fill=\"#000\"/>");
    auto deepDoc = read(deep);
    EXPECT_TRUE(nodesOfType<RectNode>(deepDoc.get(), SNode::TypeRect).empty());
    EXPECT_EQ(log.count(QStringLiteral("nested deeper than 256 levels are not read")), 1);
    EXPECT_TRUE(deepDoc->getBoundingRect(true).isNull());
    EXPECT_TRUE(xmlError(write(deepDoc)).isEmpty());

    // Siblings after a skipped subtree are read again.
    QByteArray mixed = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1in\" height=\"1in\"><g id=\"outer\">";
    for (int i = 0; i < 300; ++i)
        mixed += "<g>";
    for (int i = 0; i < 300; ++i)
        mixed += "</g>";
    mixed += "<rect id=\"late\" width=\"5\" height=\"5\" fill=\"#000\"/></g></svg>";
    auto mixedDoc = read(mixed);
    const auto rects = nodesOfType<RectNode>(mixedDoc.get(), SNode::TypeRect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0]->getId(), QStringLiteral("late"));
}

TEST(SvgDeepTrees, WalksAndWriterHandleTreesBuiltDeeperThanTheReaderAllows)
{
    // The editor can nest groups without a reader in between: bounding boxes,
    // writing and destruction must not recurse per level. The writer leaves
    // out what the reader would not read back (and says so once).
    LogCapture log;
    auto doc = std::make_shared<SvgDoc>();
    SNode *parent = doc.get();
    for (int i = 0; i < 30000; ++i)
        parent = new GroupNode(parent, true);
    auto *rect = new RectNode(QRectF(1, 2, 3, 4), false, parent);
    rect->setPen(QPen(Qt::transparent));
    rect->setBrush(QBrush(Qt::black));
    EXPECT_EQ(doc->getBoundingRect(true), QRectF(1, 2, 3, 4));
    EXPECT_EQ(doc->totalBoundingRect(), QRectF(1, 2, 3, 4));
    EXPECT_EQ(Nodes::getBoundingRect(doc.get(), true, true, QTransform()), QRectF(1, 2, 3, 4));
    const QByteArray out = write(doc);
    EXPECT_TRUE(xmlError(out).isEmpty());
    EXPECT_EQ(out.count("<g "), SvgParser::maxNestingDepth - 1);
    EXPECT_EQ(log.count(QStringLiteral("nested deeper than 256 levels is not written")), 1);
    doc.reset();

    // What the writer keeps, the reader reads: nesting right at the limit.
    auto atLimit = std::make_shared<SvgDoc>();
    parent = atLimit.get();
    for (int i = 0; i < SvgParser::maxNestingDepth - 2; ++i)
        parent = new GroupNode(parent, true);
    auto *deepest = new RectNode(QRectF(1, 2, 3, 4), false, parent);
    deepest->setBrush(QBrush(Qt::black));
    const QByteArray limitText = write(read(write(atLimit)));
    EXPECT_TRUE(limitText.contains("<rect "));
    EXPECT_EQ(write(read(limitText)), limitText);

    // A deep tag tree: found through, printed and released without recursion.
    PlainTagReader tags(nestedGroups(100000, ""));
    tags.parse();
    ASSERT_TRUE(tags.rootTag());
    EXPECT_FALSE(tags.defsTag());
    PlainTagReader printable(nestedGroups(3000, "<defs/>"));
    printable.parse();
    EXPECT_TRUE(printable.defsTag());
    EXPECT_EQ(printable.rootTag()->serialize(QString()).count("<g"), 3000);
}

namespace {
// The leading tabs of each line.
std::vector<int> indents(const QByteArray &text)
{
    std::vector<int> out;
    for (const QByteArray &line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        int tabs = 0;
        while (tabs < line.size() && line.at(tabs) == '\t')
            ++tabs;
        out.push_back(tabs);
    }
    return out;
}
} // namespace

// A tag tree nested 20,000 levels deep (64 KB of groups that are never
// closed, from the fuzzer) prints in time and memory in proportion to the
// tree: each level adds a tab up to the indent limit and no further. Trees
// within the limit print as always (one tab per level, both ways).
TEST(SvgDeepTrees, TagTreeIndentStopsGrowingAtItsLimit)
{
    QFile fixture(TestEnvironment::sourceDir() + QStringLiteral("/tests/common/svg/fuzz-corpus/deepgroups-64k.svg"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    PlainTagReader tags(fixture.readAll());
    tags.parse();
    ASSERT_TRUE(tags.rootTag());
    const QByteArray deep = tags.rootTag()->serialize(QString());
    const std::vector<int> deepIndents = indents(deep);
    const int levels = int(deepIndents.size()) / 2;
    ASSERT_GE(levels, 20000);
    EXPECT_LE(deep.size(), qint64(deepIndents.size()) * (Tag::kIndentLimit + 8));
    for (int i = 0; i < levels; ++i) {
        const int expected = std::min(i, Tag::kIndentLimit);
        ASSERT_EQ(deepIndents[size_t(i)], expected) << "opening line " << i;
        ASSERT_EQ(deepIndents[deepIndents.size() - 1 - size_t(i)], expected) << "closing line " << i;
    }
    EXPECT_TRUE(xmlError(deep).isEmpty());

    // Up to the limit: one tab per level all the way in and out.
    PlainTagReader within(nestedGroups(Tag::kIndentLimit - 1, "<rect/>"));
    within.parse();
    const std::vector<int> withinIndents = indents(within.rootTag()->serialize(QString()));
    ASSERT_EQ(withinIndents.size(), size_t(2 * Tag::kIndentLimit + 1));
    for (int i = 0; i <= Tag::kIndentLimit; ++i) {
        EXPECT_EQ(withinIndents[size_t(i)], i);
        EXPECT_EQ(withinIndents[withinIndents.size() - 1 - size_t(i)], i);
    }
}

// One read-write normalises; the next changes nothing, and the first does not
// move the drawing.
struct StableCase {
    const char *name;
    const char *content;
};

class SvgStableWriting : public testing::TestWithParam<StableCase> {};

TEST_P(SvgStableWriting, SecondReadWriteChangesNothing)
{
    const QByteArray source = wrap(GetParam().content);
    auto first = read(source);
    const QByteArray once = write(first);
    auto second = read(once);
    const QByteArray twice = write(second);
    EXPECT_EQ(QString::fromUtf8(twice), QString::fromUtf8(once));
    EXPECT_EQ(write(read(twice)), twice);
    const QRectF before = first->getBoundingRect(true);
    const QRectF after = second->getBoundingRect(true);
    const double tolerance = 1e-5 * std::max(1.0, std::max(before.width(), before.height()));
    EXPECT_NEAR(before.left(), after.left(), tolerance);
    EXPECT_NEAR(before.top(), after.top(), tolerance);
    EXPECT_NEAR(before.right(), after.right(), tolerance);
    EXPECT_NEAR(before.bottom(), after.bottom(), tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SvgStableWriting,
    testing::Values(
        StableCase{"GroupWithIdHoldingOnlyText",
                   "<g id=\"label\"><text x=\"5\" y=\"5\">A</text></g><rect x=\"10\" y=\"10\" width=\"5\" height=\"5\" "
                   "fill=\"#000\"/>"},
        StableCase{"NestedGroupsHoldingNothingWritten",
                   "<g id=\"a\"><g id=\"b\"><g/></g><text>t</text></g><rect width=\"5\" height=\"5\" fill=\"#000\"/>"},
        StableCase{"SegmentThatRoundsToAPoint",
                   "<path stroke=\"#000\" stroke-width=\"2\" d=\"M0 0 L100 0 L100.0000001 0 L100 100\"/>"},
        StableCase{"CurveThatRoundsToAPointAndTrailingMove",
                   "<path stroke=\"#000\" stroke-linecap=\"round\" stroke-linejoin=\"round\" "
                   "d=\"M0 0 L10 10 C10 10 10.0000001 10 10 10.0000001 M50 50\"/>"},
        StableCase{"RadiusTakenFromTheLongerSide",
                   "<rect x=\"1\" y=\"1\" width=\"20\" height=\"4\" rx=\"5\" fill=\"#000\"/>"},
        StableCase{"RadiusTakenFromTheShorterSide",
                   "<rect x=\"1\" y=\"1\" width=\"4\" height=\"20\" ry=\"5\" fill=\"#000\"/>"},
        StableCase{"DashedThinStroke",
                   "<path stroke=\"#000\" stroke-width=\"0.25\" stroke-dasharray=\"1,2\" stroke-dashoffset=\"0.5\" "
                   "d=\"M0 0 L10 0\"/>"},
        // Undoing the turn of a use to write its x and y leaves no noise.
        StableCase{"TurnedUseAtAnOffset",
                   "<symbol id=\"o\"><path d=\"M0 0 L1 1\"/></symbol><use href=\"#o\" x=\"9\" "
                   "transform=\"rotate(3)\"/><use href=\"#o\" y=\"-7\" transform=\"rotate(-71)\"/>"},
        // A focal point moved into its circle far from the origin, where six
        // digits of each coordinate are coarser than the circle.
        StableCase{"FocalPointMovedInFarFromTheOrigin",
                   "<defs><radialGradient id=\"g\" cx=\"2077795\" fx=\"2\"/><radialGradient id=\"h\" "
                   "cx=\"707.38\" cy=\"739.335\" r=\"6.21261\" fx=\"720\" gradientUnits=\"userSpaceOnUse\"/>"
                   "</defs><path d=\"M0 0 L1 1\" fill=\"url(#g)\"/><rect x=\"700\" y=\"730\" width=\"20\" "
                   "height=\"20\" fill=\"url(#h)\"/>"},
        // An inner svg element that names a clip read before it: the
        // drawing as a whole is not clipped.
        StableCase{"InnerSvgWithAClip",
                   "<defs><clipPath id=\"c\"><rect width=\"5\" height=\"5\"/></clipPath></defs>"
                   "<svg clip-path=\"url(#c)\"><rect x=\"1\" y=\"1\" width=\"9\" height=\"9\" fill=\"#000\"/></svg>"},
        // What a malformed file nests in a shape inherits from the shape's
        // container, not from the shape.
        StableCase{"ShapeInsideADashedShape",
                   "<path stroke=\"#000\" stroke-dasharray=\"1,2\" d=\"M0 0 L9 9\"><rect width=\"20\" "
                   "height=\"4\" stroke=\"#000\" stroke-dasharray=\"M0\"/></path>"},
        // A clip rule that is no rule reads as none (written back, it would be none).
        StableCase{"ClipRuleNotAcceptable",
                   "<svg style=\"fill-rule:e\"><defs><clipPath id=\"c\"/></defs>"
                   "<path clip-path=\"url(#c)\" stroke=\"#000\" d=\"M0 0 L9 9\"/></svg>"},
        // A use without a stroke nested in a stroked shape.
        StableCase{"UnstrokedUseInsideAStrokedShape",
                   "<symbol id=\"o\"><path stroke=\"none\" d=\"M0 0 L1 1\"/></symbol><path stroke=\"#c00\" "
                   "d=\"M0 0 L5 5\"><use href=\"#o\" x=\"2\"/><g><use href=\"#o\" x=\"4\"/></g></path>"},
        // Numbers beyond the range of a double read as no number.
        StableCase{"PlacedBeyondTheNumbers",
                   "<path x=\"1e630\" stroke=\"#000\" d=\"M0 0 L1 1\"/><g x=\"-1e630\"><rect x=\"1e630\" "
                   "y=\"1\" width=\"3\" height=\"4\" fill=\"#000\"/></g><image x=\"1e630\" width=\"5\" "
                   "height=\"5\"/><ellipse cx=\"1e630\" cy=\"1\" rx=\"3\" ry=\"4\" fill=\"#000\"/>"},
        StableCase{"SizedBeyondTheNumbers",
                   "<rect x=\"1\" y=\"1\" width=\"1e630\" height=\"1e307in\" fill=\"#000\"/>"
                   "<text x=\"1e630\" y=\"5\" rotation=\"1e630\">A</text>"},
        StableCase{"TransformedBeyondTheNumbers",
                   "<path stroke=\"#000\" transform=\"translate(1e630)\" d=\"M0 0 L1 1\"/>"
                   "<g transform=\"matrix(1e630 0 0 1 0 0)\"><path stroke=\"#000\" d=\"M0 0 L1 1\"/></g>"
                   "<g transform=\"translate(5) scale(1e300) scale(1e300)\"><path stroke=\"#000\" d=\"M0 0 L1 1\"/></g>"},
        // Letters placed one by one, turned and along a path.
        StableCase{"LettersPlacedOneByOne",
                   "<defs><path id=\"p\" d=\"M10 150 Q100 50 190 150\"/></defs><text x=\"10 30\" dy=\"0 3\" "
                   "rotate=\"10 -20\">ABC<tspan x=\"90\">DE</tspan></text><text><textPath href=\"#p\" "
                   "startOffset=\"10%\">ALONG</textPath>AFTER</text>"},
        // Parts under a mask of shades in units of their box, one clipped
        // in units of its box too, one a group, one a text.
        StableCase{"PartsUnderMasksOfShades",
                   "<defs><mask id=\"m\" maskContentUnits=\"objectBoundingBox\"><rect width=\"0.5\" height=\"1\" "
                   "fill=\"#808080\"/><rect x=\"0.25\" width=\"0.5\" height=\"1\" fill=\"#000\" "
                   "fill-opacity=\"0.5\"/></mask><clipPath id=\"c\" clipPathUnits=\"objectBoundingBox\"><circle "
                   "cx=\"0.5\" cy=\"0.5\" r=\"0.5\"/></clipPath></defs><rect x=\"10\" y=\"10\" width=\"80\" "
                   "height=\"80\" fill=\"red\" mask=\"url(#m)\" clip-path=\"url(#c)\"/><g mask=\"url(#m)\">"
                   "<rect x=\"100\" width=\"40\" height=\"40\" fill=\"#000\"/></g><text y=\"150\" "
                   "mask=\"url(#m)\">MASKED</text>"},
        // Masks of strokes and of a shape crossing itself, a stroke and a
        // text painted with a pattern, uses of a part let through in part
        // and of a text painted two ways.
        StableCase{"StrokedMasksPatternedStrokesAndUsesOfWholeParts",
                   "<defs><mask id=\"s\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"200\" "
                   "height=\"200\"><path d=\"M0 20 L100 20\" stroke=\"#fff\" stroke-width=\"10\"/><path "
                   "fill-rule=\"evenodd\" fill=\"#888\" d=\"M50 0 L80 90 L5 35 L95 35 L20 90 Z\"/></mask>"
                   "<pattern id=\"p\" patternUnits=\"userSpaceOnUse\" width=\"8\" height=\"8\"><rect width=\"4\" "
                   "height=\"8\" fill=\"#000\"/></pattern></defs><rect id=\"r\" width=\"100\" height=\"100\" "
                   "fill=\"#000\" mask=\"url(#s)\"/><use href=\"#r\" x=\"110\"/><circle cx=\"50\" cy=\"150\" "
                   "r=\"20\" fill=\"none\" stroke=\"url(#p)\" stroke-width=\"6\"/><text id=\"t\" y=\"190\" "
                   "fill=\"url(#p)\">A<tspan fill=\"#000\">B</tspan></text><use href=\"#t\" x=\"110\"/>"},
        StableCase{"TextBesideShapes",
                   "<text x=\"-50\" y=\"-50\">far away</text><rect x=\"10\" y=\"10\" width=\"5\" height=\"5\" "
                   "fill=\"#000\"/>"}),
    [](const testing::TestParamInfo<StableCase> &info) { return std::string(info.param.name); });

// Drawings where the second read-write once changed the sixth digit of a
// corner radius or a gradient's focal point.
TEST(SvgStableWriting, StoredDrawingsChangeNoMoreAfterTheFirstWrite)
{
    const QDir corpus(TestEnvironment::sourceDir() + QStringLiteral("/tests/common/svg/fuzz-corpus"));
    const QStringList files = corpus.entryList({QStringLiteral("svg-roundtrip-*.svg")}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 3);
    for (const QString &name : files) {
        QFile f(corpus.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray once = write(read(f.readAll()));
        EXPECT_EQ(write(read(once)).toStdString(), once.toStdString()) << qPrintable(name);
    }
}

TEST(SvgStableWritingDetails, WhatTheFirstWriteKeeps)
{
    // The radius taken over from the other side is limited by its own side.
    auto doc = read(wrap("<rect width=\"20\" height=\"4\" rx=\"5\"/><rect width=\"4\" height=\"20\" ry=\"5\"/>"));
    const auto rounded = nodesOfType<RoundedRectNode>(doc.get(), SNode::TypeRoundedRect);
    ASSERT_EQ(rounded.size(), 2u);
    std::set<std::pair<double, double>> radii;
    for (const RoundedRectNode *r : rounded)
        radii.insert({r->getRx(), r->getRy()});
    EXPECT_EQ(radii, (std::set<std::pair<double, double>>{{5, 2}, {2, 5}}));

    // A dash pattern of a thin pen keeps its user-unit lengths when written.
    const QByteArray dashed = write(read(wrap(
        "<path stroke=\"#000\" stroke-width=\"0.25\" stroke-dasharray=\"1,2\" stroke-dashoffset=\"0.5\" d=\"M0 0 L9 0\"/>")));
    EXPECT_TRUE(dashed.contains("stroke-dasharray=\"1,2\"")) << dashed.constData();
    EXPECT_TRUE(dashed.contains("stroke-dashoffset=\"0.5\"")) << dashed.constData();

    // The point a text stands at is not part of the drawing's extent.
    auto withText = read(wrap("<text x=\"-50\" y=\"-50\">A</text><rect x=\"10\" y=\"10\" width=\"5\" height=\"5\" "
                              "fill=\"#000\"/>"));
    EXPECT_EQ(withText->getBoundingRect(true), QRectF(10, 10, 5, 5));

    // Written path data leaves out what rounds away and keeps the rest.
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(100, 0);
    path.lineTo(100.0000001, 0);
    path.lineTo(100, 100);
    path.moveTo(7, 7);
    EXPECT_EQ(SvgCreator::pathToString(path), QStringLiteral("M0,0 L100,0 L100,100"));
}

struct StrokeWidthCase {
    const char *name;
    const char *value;
    double width;
};

class SvgStrokeWidth : public testing::TestWithParam<StrokeWidthCase> {};

TEST_P(SvgStrokeWidth, IsALengthWithItsUnit)
{
    for (const QByteArray &form : {QByteArray("stroke-width=\"") + GetParam().value + "\"",
                                   QByteArray("style=\"stroke-width:") + GetParam().value + "\""}) {
        auto doc = read(wrap("<path stroke=\"#000\" " + form + " d=\"M0 0 L10 0\"/>"));
        const auto paths = nodesOfType<PathNode>(doc.get(), SNode::TypePath);
        ASSERT_EQ(paths.size(), 1u);
        EXPECT_NEAR(paths[0]->getPen().widthF(), GetParam().width, 1e-9) << form.constData();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SvgStrokeWidth,
                         testing::Values(StrokeWidthCase{"Points", "1pt", 96.0 / 72.0},
                                         StrokeWidthCase{"QuarterPoint", "0.25pt", 0.25 * 96.0 / 72.0},
                                         StrokeWidthCase{"Pixels", "1.0px", 1.0},
                                         StrokeWidthCase{"Millimetres", "0.5mm", 0.5 * 96.0 / 25.4},
                                         StrokeWidthCase{"PlainNumber", "2.5", 2.5},
                                         StrokeWidthCase{"Zero", "0", 0.00002},
                                         StrokeWidthCase{"Word", "thin", 0.00002}),
                         [](const testing::TestParamInfo<StrokeWidthCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(SvgImageCap, InlineAndLinkedImagesShareTheSizeCap)
{
    LogCapture log;
    QImage img(4, 2, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QByteArray png = SvgTestSupport::pngBytes(img);

    auto imageOf = [](SNode *parent, const QString &link) {
        QXmlStreamAttributes a;
        a.append(QStringLiteral("xlink:href"), link);
        return static_cast<ImageNode *>(SvgParser::createImageNode(parent, a, nullptr));
    };
    auto doc = std::make_shared<SvgDoc>();

    // Inline: a small image is decoded; one above the cap is refused before decoding.
    EXPECT_FALSE(imageOf(doc.get(), "data:image/png;base64," + QString::fromLatin1(png.toBase64()))->isEmpty());
    const qint64 overCapChars = (SvgParser::maxInlineImageBytes / 3 + 2) * 4;
    QString huge = QStringLiteral("data:image/png;base64,");
    huge.append(QString(int(overCapChars), QLatin1Char('A')));
    EXPECT_TRUE(imageOf(doc.get(), huge)->isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("Inline image too large")));
    huge.clear();
    huge.squeeze();

    // Linked: a file of the same size is refused, a small one read.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString small = dir.filePath(QStringLiteral("small.png"));
    ASSERT_TRUE(img.save(small));
    EXPECT_FALSE(imageOf(doc.get(), small)->isEmpty());
    QFile big(dir.filePath(QStringLiteral("big.png")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(png);
    ASSERT_TRUE(big.resize(SvgParser::maxLinkedImageBytes + 1));
    big.close();
    EXPECT_TRUE(imageOf(doc.get(), big.fileName())->isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("Image file too large")));
}

namespace {

quint32 crc32Of(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (char ch : bytes) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header claims width x height pixels, followed by a little
// image data (a decoder would first allocate the whole claimed image).
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray png = SvgTestSupport::pngBytes(QImage(4, 4, QImage::Format_RGB32));
    // The header chunk: length (4), "IHDR" (4), width and height at 16..23,
    // its CRC over type and data at 29..32.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = char(width >> (24 - 8 * i));
        png[20 + i] = char(height >> (24 - 8 * i));
    }
    const quint32 crc = crc32Of(png.mid(12, 17));
    for (int i = 0; i < 4; ++i)
        png[29 + i] = char(crc >> (24 - 8 * i));
    return png;
}

} // namespace

// An image linked by file name is refused by the size in its header, before
// it is decoded, as an inline one is.
TEST(SvgImageCap, ImageClaimingTooManyPixelsIsRefusedBeforeDecoding)
{
    const QByteArray huge = pngClaiming(65536, 65536);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("huge.png")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(huge);
    file.close();
    for (const QString &link : {file.fileName(), QUrl::fromLocalFile(file.fileName()).toString(),
                                QStringLiteral("data:image/png;base64,") + QString::fromLatin1(huge.toBase64())}) {
        LogCapture log;
        QXmlStreamAttributes a;
        a.append(QStringLiteral("xlink:href"), link);
        auto doc = std::make_shared<SvgDoc>();
        auto *node = static_cast<ImageNode *>(SvgParser::createImageNode(doc.get(), a, nullptr));
        EXPECT_TRUE(node->isEmpty()) << qPrintable(link.left(60));
        EXPECT_TRUE(log.contains(QStringLiteral("Image too large"))) << qPrintable(link.left(60));
    }
}

// A drawing with more elements than the limit is not read: one message, and
// the parser thread reports it as aborted, not finished. One at the limit is
// read to its end.
TEST(SvgElementLimit, DrawingWithTooManyElementsIsRefused)
{
    auto drawing = [](int fillers) {
        QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1in\" height=\"1in\">";
        svg.reserve(fillers * 4 + 200);
        for (int i = 0; i < fillers; ++i)
            svg += "<x/>";
        return svg + "<rect width=\"5\" height=\"5\" fill=\"#000\"/></svg>";
    };
    const QByteArray over = drawing(SvgParser::maxElements - 1);
    {
        LogCapture log;
        auto doc = std::make_shared<SvgDoc>();
        SvgParser parser(doc);
        parser.parse(over);
        EXPECT_TRUE(parser.elementLimitExceeded());
        EXPECT_TRUE(nodesOfType<RectNode>(doc.get(), SNode::TypeRect).empty());
        EXPECT_EQ(log.count(QStringLiteral("has more than 500000 elements and is not read")), 1);
    }
    {
        SvgParserThread thread(std::make_shared<SvgDoc>(), over, QTransform());
        QSignalSpy finished(&thread, &SvgParserThread::parsingFinished);
        QSignalSpy aborted(&thread, &SvgParserThread::parsingAborted);
        thread.start();
        ASSERT_TRUE(thread.wait(120000));
        EXPECT_EQ(aborted.count(), 1);
        EXPECT_EQ(finished.count(), 0);
    }
    auto doc = std::make_shared<SvgDoc>();
    SvgParser parser(doc);
    parser.parse(drawing(SvgParser::maxElements - 2));
    EXPECT_FALSE(parser.elementLimitExceeded());
    EXPECT_EQ(nodesOfType<RectNode>(doc.get(), SNode::TypeRect).size(), 1u);
}

TEST(SvgControlCharacters, AttributeValuesAlwaysGiveWellFormedOutput)
{
    // Every C0 control character in an id and in a tag attribute: the printed
    // text parses, tab, CR and LF survive, the others are left out.
    QString value = QStringLiteral("a");
    for (ushort c = 1; c < 0x20; ++c)
        value += QChar(c);
    value += QStringLiteral("\u00e9\uffff\ufffe&<\"z");
    const QString expected = QStringLiteral("a\t\n\r\u00e9&<\"z");

    auto tag = Tag::make_tag(nullptr, QStringLiteral("svg"), false, {});
    tag->setAttribute(QStringLiteral("id"), value);
    const QByteArray printed = tag->serialize(QString());
    ASSERT_TRUE(xmlError(printed).isEmpty()) << qPrintable(xmlError(printed));
    QXmlStreamReader xml(printed);
    while (!xml.atEnd() && !xml.isStartElement())
        xml.readNext();
    EXPECT_EQ(xml.attributes().value(QStringLiteral("id")).toString(), expected);

    auto doc = read(wrap("<rect width=\"5\" height=\"5\" fill=\"#000\"/>"));
    const auto rects = nodesOfType<RectNode>(doc.get(), SNode::TypeRect);
    ASSERT_EQ(rects.size(), 1u);
    rects[0]->setId(QStringLiteral("bad\x01\x02id"));
    const QByteArray out = write(doc);
    EXPECT_TRUE(xmlError(out).isEmpty());
    EXPECT_EQ(nodesOfType<RectNode>(read(out).get(), SNode::TypeRect)[0]->getId(), QStringLiteral("badid"));
}

TEST(SvgStreamingWriter, PrintsWhatTheTreeWouldPrint)
{
    // Definitions made during the write, a defs element met inside a group,
    // nested groups and empty pages: streamed and printed from the tree alike.
    const QByteArray drawings[] = {
        wrap("<g><path d=\"M0 0 L5 5\" stroke=\"#f00\" clip-path=\"url(#c)\"/></g><page/>"),
        "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><clipPath id=\"c\"><rect width=\"9\" height=\"9\"/></clipPath>"
        "<linearGradient id=\"lg\"><stop offset=\"0\" stop-color=\"#f00\"/><stop offset=\"1\"/></linearGradient>"
        "</defs><g><rect width=\"5\" height=\"5\" clip-path=\"url(#c)\" fill=\"url(#lg)\"/><g><g/></g>"
        "<ellipse rx=\"3\" ry=\"2\" fill=\"url(#lg)\"/></g><pageSet><page><g><defs/><rect width=\"1\" height=\"1\" "
        "fill=\"url(#lg)\"/></g></page><page/></pageSet></svg>",
        "<svg xmlns=\"http://www.w3.org/2000/svg\"/>",
    };
    for (const QByteArray &svg : drawings) {
        const QByteArray streamed = write(read(svg));
        EXPECT_TRUE(xmlError(streamed).isEmpty());
        EXPECT_EQ(write(read(streamed)), streamed);
    }

    // The same calls on a writer that keeps the whole tree print the same text.
    SvgWriter treeWriter;
    ASSERT_FALSE(treeWriter.isStreaming());
    SvgWriter streamWriter;
    streamWriter.setStreaming(true);
    for (SvgWriter *w : {&treeWriter, &streamWriter}) {
        w->writeAttribute(QStringLiteral("id"), QStringLiteral("root"));
        w->writeStartElement(QStringLiteral("g"));
        w->writeAttribute(QStringLiteral("id"), QStringLiteral("outer"));
        w->writeStartElement(QStringLiteral("g"));
        w->writeStartElement(QStringLiteral("defs"));
        w->writeEndElement();
        w->writeStartElement(QStringLiteral("rect"));
        w->writeAttribute(QStringLiteral("x"), 1.5);
        w->writeEndElement();
        w->writeEndElement();
        w->writeStartElement(QStringLiteral("g"));
        w->writeEndElement();
        w->writeEndElement();
        w->addDef(Tag::make_tag(nullptr, QStringLiteral("clipPath"), false, {}));
        w->writeStartElement(QStringLiteral("defs")); // refused: one defs element
        w->writeAttribute(QStringLiteral("id"), QStringLiteral("dropped"));
        w->writeEndElement();
        w->writeStartElement(QStringLiteral("path"));
        w->writeAttribute(QStringLiteral("d"), QStringLiteral("M0,0"));
        w->writeEndElement();
        w->addDef(Tag::make_tag(nullptr, QStringLiteral("linearGradient"), false, {}));
    }
    EXPECT_EQ(QString::fromUtf8(streamWriter.toByteArray()), QString::fromUtf8(treeWriter.toByteArray()));

    SvgWriter prepended;
    prepended.setStreaming(true);
    prepended.writeStartElement(QStringLiteral("g"));
    prepended.writeStartElement(QStringLiteral("rect"));
    prepended.writeEndElement();
    prepended.writeEndElement();
    prepended.addDef(Tag::make_tag(nullptr, QStringLiteral("clipPath"), false, {}));
    EXPECT_EQ(prepended.toByteArray(),
              QByteArray("<svg version=\"1.2\" xmlns=\"http://www.w3.org/2000/svg\" "
                         "xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n\t<defs>\n\t\t<clipPath id=\"def0\"/>\n"
                         "\t</defs>\n\t<g>\n\t\t<rect/>\n\t</g>\n</svg>\n"));
}

TEST(SvgPathReading, FinalMoveLeftOutAsStoringWouldDropIt)
{
    // A final move of one point adds nothing; one of more points draws lines.
    struct Case {
        const char *d;
        const char *same;
    };
    const Case cases[] = {
        {"M0 0 L10 0 L10 10 Z M 0 0 ", "M0 0 L10 0 L10 10 Z"},
        {"M0 0 L10 0 m1e-3,2.5E+2", "M0 0 L10 0"},
        {"M0 0 L10 0 M5", "M0 0 L10 0"},
        {"M0 0 L10 0 M5 5 6 6", "M0 0 L10 0 M5 5 L6 6"},
        {"M7 7", ""},
    };
    for (const Case &c : cases) {
        auto doc = read(wrap(QByteArray("<path d=\"") + c.d + "\"/><path d=\"" + c.same + "\"/>"));
        const auto paths = nodesOfType<PathNode>(doc.get(), SNode::TypePath);
        ASSERT_EQ(paths.size(), 2u) << c.d;
        const QPainterPath a = paths[0]->getPath(), b = paths[1]->getPath();
        ASSERT_EQ(a.elementCount(), b.elementCount()) << c.d;
        for (int i = 0; i < a.elementCount(); ++i) {
            EXPECT_EQ(a.elementAt(i).type, b.elementAt(i).type) << c.d;
            EXPECT_EQ(QPointF(a.elementAt(i)), QPointF(b.elementAt(i))) << c.d;
        }
    }
}

TEST(SvgNumberText, SixDigitsExactlyAsQtWritesThem)
{
    // The writer's own conversion against QString::number(value, 'g', 6):
    // ties (exact halves, rounded away from zero), dyadic fractions, integers,
    // every magnitude, subnormals and signs.
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::vector<double> values = {0.0, -0.0, 1.0, 0.5078125, 396.8125, 9999995.0, 999999.5, 99999.95, 12345.65,
                                  1e-4, 9.99999e-5, 1e15, 999999999999999.9, 5e-324, 1e300, -2.5e-7, 4096345e12};
    for (int i = 0; i < 200000; ++i) {
        values.push_back(unit(rng) * std::pow(10.0, int(rng() % 40) - 20));
        values.push_back(double(int64_t(rng() % 200000001) - 100000000) / double(1 << (rng() % 12)));
        values.push_back(double(int64_t(rng() % 2000001) - 1000000) / std::pow(10.0, int(rng() % 9)));
    }
    int mismatches = 0;
    for (double v : values) {
        if (TagWriter::numberText(v) != QString::number(v, 'g', 6) && ++mismatches < 5)
            ADD_FAILURE() << std::setprecision(17) << v << ": " << qPrintable(TagWriter::numberText(v)) << " vs "
                          << qPrintable(QString::number(v, 'g', 6));
    }
    EXPECT_EQ(mismatches, 0);
}
