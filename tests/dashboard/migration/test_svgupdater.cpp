/*
 * Old job markup goes through SvgUpdater, and the result is parsed back into a DOM so that
 * elements, attributes and pixels can be checked rather than raw text. The helpers build base64
 * PNG tiles for the input, run the updater, and decode a data URI in the output back to an image.
 * Each test passes its own markup and resolution, so no state is shared between them.
 */
#include "dashboard/migration/svgupdater.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDomDocument>
#include <QImage>

namespace {

// The tests vary tx and ty to put tiles in the same or a different group; x, y, w and h place the
// tile in the drawing.
QString tile(int tx, int ty, int x, int y, int w, int h, QImage image)
{
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    image.save(&b, "PNG");
    return QString("<image tilex=\"%1\" tiley=\"%2\" x=\"%3\" y=\"%4\" width=\"%5\" height=\"%6\">%7</image>")
        .arg(tx).arg(ty).arg(x).arg(y).arg(w).arg(h).arg(QString::fromLatin1(png.toBase64()));
}

QDomDocument rewrite(const QString &old, double resolution)
{
    SvgUpdater updater(old, resolution);
    QDomDocument doc;
    // EXPECT rather than ASSERT, since gtest's ASSERT macros cannot be used in a function that
    // returns a value. After a parse failure the caller still gets a document, and its own checks
    // run on that.
    EXPECT_TRUE(doc.setContent(updater.update()));
    return doc;
}

QImage imageOf(const QDomElement &e)
{
    const QString href = e.attribute("xlink:href");
    EXPECT_TRUE(href.startsWith("data:image/png;base64,"));
    // 22 is the length of the prefix checked above; what follows it is base64. Data that does not
    // decode gives a null image.
    return QImage::fromData(QByteArray::fromBase64(href.mid(22).toLatin1()));
}

}

TEST(SvgUpdater, RewritesPathsGroupsPagesAndRoot)
{
    const QDomDocument doc = rewrite(
        "<job combinepages=\"1\"><page x=\"0\" y=\"0\" width=\"1200\" height=\"600\" xAdjust=\"0\" yAdjust=\"0\">"
        "<data color=\"#ff0000\" settings=\"s\" x=\"1\" id=\"d1\"><path d=\"M 1 2 L 3 4 C 5 6 7 8 9 10 m 1 1\"/></data>"
        "<data color=\"#0000ff\"><path d=\"M 0 0 L 1 1\" stroke=\"#00ff00\"/></data>"
        "</page><page x=\"0\" y=\"0\" width=\"100\" height=\"100\"/></job>",
        600);
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(root.tagName(), "svg");
    // The smaller second page leaves the size alone. At 600 dots per inch, 1200 x 600 dots become
    // 2in x 1in.
    EXPECT_EQ(root.attribute("viewBox"), "0 0 1200 600");
    EXPECT_EQ(root.attribute("width"), "2in");
    EXPECT_EQ(root.attribute("height"), "1in");
    EXPECT_FALSE(root.hasAttribute("combinepages"));
    ASSERT_EQ(root.childNodes().size(), 1);
    const QDomElement pageSet = root.firstChildElement();
    EXPECT_EQ(pageSet.tagName(), "pageSet");
    const QDomElement page = pageSet.firstChildElement("page");
    // This value comes from "xAdjust", not from the old "x": the second page has x="0" too, yet
    // ends with an empty one.
    EXPECT_EQ(page.attribute("x"), "0");
    EXPECT_FALSE(page.hasAttribute("width"));
    const QDomElement g = page.firstChildElement();
    EXPECT_EQ(g.tagName(), "g");
    EXPECT_EQ(g.attribute("id"), "d1");
    EXPECT_FALSE(g.hasAttribute("color"));
    EXPECT_FALSE(g.hasAttribute("settings"));
    const QDomElement path = g.firstChildElement("path");
    // Spaces around the capital M, L and C go, while the lowercase m keeps its own.
    EXPECT_EQ(path.attribute("d"), "M1 2L3 4C5 6 7 8 9 10 m 1 1");
    EXPECT_EQ(path.attribute("isVector"), "1");
    EXPECT_EQ(path.attribute("stroke-width"), "0.1");
    // A path is drawn in its group's colour, unless it has a stroke of its own.
    EXPECT_EQ(path.attribute("stroke"), "#ff0000");
    EXPECT_EQ(g.nextSiblingElement("g").firstChildElement("path").attribute("stroke"), "#00ff00");
    // A page without "xAdjust" ends with an empty "x".
    const QDomElement second = page.nextSiblingElement("page");
    // Checked separately because attribute() also returns an empty string for a missing attribute.
    EXPECT_TRUE(second.hasAttribute("x"));
    EXPECT_EQ(second.attribute("x"), "");
}

TEST(SvgUpdater, MergesTilesOfAGroupIntoOneImage)
{
    QImage bits(10, 10, QImage::Format_Mono);
    bits.fill(1);
    bits.setPixel(0, 0, 0);
    QImage grey(10, 10, QImage::Format_RGB32);
    grey.fill(QColor(10, 20, 30));
    // The first two tiles share tile 0,0 and lie side by side, so they merge into 20 x 10; the
    // third has tilex 1 and stays separate.
    const QDomDocument doc = rewrite(
        "<job><page x=\"0\" y=\"0\" width=\"100\" height=\"100\" xAdjust=\"0\" yAdjust=\"0\"><data color=\"#ff0000\">"
            + tile(0, 0, 0, 0, 10, 10, bits) + tile(0, 0, 10, 0, 10, 10, grey) + tile(1, 0, 50, 50, 5, 5, grey)
            + "</data></page></job>",
        600);
    const QDomElement page = doc.documentElement().firstChildElement().firstChildElement("page");
    // Two groups: the last group first, both before the page's other children.
    const QDomElement first = page.firstChildElement();
    EXPECT_EQ(first.tagName(), "image");
    EXPECT_EQ(first.attribute("x"), "50");
    const QDomElement merged = first.nextSiblingElement();
    EXPECT_EQ(merged.tagName(), "image");
    EXPECT_EQ(merged.attribute("width"), "20");
    EXPECT_EQ(merged.attribute("height"), "10");
    EXPECT_EQ(merged.attribute("predithered"), "1");
    // The group stays as a "g" even though its images, its only children, have moved out.
    EXPECT_EQ(merged.nextSiblingElement().tagName(), "g");
    EXPECT_TRUE(merged.nextSiblingElement().firstChildElement("image").isNull());
    const QImage img = imageOf(merged);
    // ASSERT, because the pixel reads below need an image of this size.
    ASSERT_EQ(img.size(), QSize(20, 10));
    EXPECT_EQ(QColor(img.pixel(0, 0)), QColor(Qt::red));      // index 0 in the group's colour
    // A QColor built from a QRgb drops alpha, so this compares only red, green and blue.
    EXPECT_EQ(QColor(img.pixel(1, 0)), QColor(Qt::white));    // index 1 transparent
    // Column 15 is column 5 of the second tile, which starts at x 10; an RGB tile keeps its own
    // colours.
    EXPECT_EQ(QColor(img.pixel(15, 5)), QColor(10, 20, 30));
    EXPECT_EQ(doc.toString().indexOf("_characters_"), -1);
}

TEST(SvgUpdater, EmptyAndResolutionlessDrawings)
{
    const QDomDocument empty = rewrite("<job/>", 600);
    EXPECT_EQ(empty.documentElement().attribute("viewBox"), "0 0 0 0");
    EXPECT_EQ(empty.documentElement().attribute("width"), "0in");
    // No resolution: no size in inches rather than "inf".
    const QDomDocument noRes = rewrite("<job><page width=\"100\" height=\"50\"/></job>", 0);
    EXPECT_EQ(noRes.documentElement().attribute("viewBox"), "0 0 100 50");
    EXPECT_FALSE(noRes.documentElement().hasAttribute("width"));
    // Not run through rewrite(), which expects output that parses as XML.
    SvgUpdater nothing(QByteArray(), 600);
    EXPECT_TRUE(nothing.update().isEmpty());
}
