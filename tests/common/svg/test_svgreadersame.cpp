// The reader's faster paths must give the same results as the plain ones
// they replace: each case is checked against a straightforward reference.
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/nodes/style.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"
#include "common/utilities/vector/qpainterpathtools.h"

#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

// Removes the last element while it is a move, rebuilding the path each time.
QPainterPath trailingMovesRemovedOneByOne(const QPainterPath &path)
{
    QPainterPath result = path;
    // The count is tested first, because a path made of moves alone may shrink to nothing and then
    // has no last element to look at.
    while (result.elementCount() > 0
           && result.elementAt(result.elementCount() - 1).type == QPainterPath::MoveToElement) {
        const int before = result.elementCount();
        result = QPainterPathTools::removeElementAt(result, before - 1, false);
        // Ends the loop if a removal did not shorten the path; otherwise the same last move would
        // be found again without end.
        if (result.elementCount() >= before)
            break;
    }
    // The path was rebuilt by the removals, so the fill rule is taken from the input again; the
    // comparison checks it along with the elements.
    result.setFillRule(path.fillRule());
    return result;
}

void expectSameElements(const QPainterPath &a, const QPainterPath &b, const QString &what)
{
    // The loop below indexes both paths by one count, so unequal counts must stop here. ASSERT
    // returns from this helper only; the calling test goes on with its next path.
    ASSERT_EQ(a.elementCount(), b.elementCount()) << what.toStdString();
    EXPECT_EQ(a.fillRule(), b.fillRule()) << what.toStdString();
    for (int i = 0; i < a.elementCount(); ++i) {
        EXPECT_EQ(a.elementAt(i).type, b.elementAt(i).type) << what.toStdString() << " element " << i;
        // Coordinates are compared exactly, without tolerance: dropping trailing moves must not
        // recompute any point that stays.
        EXPECT_EQ(a.elementAt(i).x, b.elementAt(i).x) << what.toStdString() << " element " << i;
        EXPECT_EQ(a.elementAt(i).y, b.elementAt(i).y) << what.toStdString() << " element " << i;
    }
}

} // namespace

TEST(SvgReaderSame, TrailingMovesDropLikeOneByOneRemoval)
{
    // Covers paths with nothing to drop, moves alone, and a final move after a line, a closed
    // subpath, a curve and an arc. A final move back to the start point, as in "Z M 1 2", is
    // included because it is easily taken for part of the closed shape.
    const char *const data[] = {
        "",
        "M 1 2",
        "M 1 2 M 3 4",
        "M 1 2 L 3 4",
        "M 1 2 L 3 4 Z",
        "M 1 2 L 3 4 Z M 1 2",
        "M 10 10 C 20 10 20 20 10 20 L 5 15 Z M 10 10",
        "M 0 0 C 1 1 2 2 3 3 C 4 4 5 5 6 6 M 7 7",
        "M 0 0 Q 5 5 10 0 M 3 3",
        "M 0 0 L 1 1 M 2 2 L 3 3 Z M 2 2",
        "M 0 0 A 10 10 0 0 1 20 0 Z M 0 0",
        "M 0 0 L 0 0 L 1 0 L 1 0 M 5 5",
        "m 1 1 l 2 0 0 2 z m 4 4",
    };
    for (const char *d : data) {
        // Both rules are tried, since a result that merely had the default rule would pass for one
        // of them.
        for (const Qt::FillRule rule : {Qt::OddEvenFill, Qt::WindingFill}) {
            QPainterPath path;
            SvgParser::parsePathData(QString::fromLatin1(d), path);
            path.setFillRule(rule);
            expectSameElements(Nodes::withoutTrailingMoves(path), trailingMovesRemovedOneByOne(path),
                               QString::fromLatin1(d));
        }
    }
    // Paths put together from others may hold moves in a row and lone curve points.
    QPainterPath joined;
    // Both sides start from the same joined path, so the check holds however addPath treats a path
    // of a single point.
    joined.moveTo(1, 1);
    joined.lineTo(2, 2);
    joined.addPath(QPainterPath(QPointF(5, 5)));
    joined.addPath(QPainterPath(QPointF(6, 6)));
    expectSameElements(Nodes::withoutTrailingMoves(joined), trailingMovesRemovedOneByOne(joined),
                       QStringLiteral("joined"));
    QPainterPath moved;
    moved.moveTo(1, 1);
    // A curve takes three elements, the last two being curve data. The scan from the end has to
    // stop at those and leave the curve whole.
    moved.cubicTo(2, 2, 3, 3, 4, 4);
    moved.addPath(QPainterPath(QPointF(9, 9)));
    moved.addPath(QPainterPath(QPointF(8, 8)));
    expectSameElements(Nodes::withoutTrailingMoves(moved), trailingMovesRemovedOneByOne(moved),
                       QStringLiteral("moved"));
}

// Every number the reader takes in must come out bit for bit as the C
// library's correctly rounded conversion gives it.
TEST(SvgReaderSame, NumbersMatchLibraryConversion)
{
    // Chosen for the edges: signed zeros, a sign or point without digits, 15 digits against 16 and
    // more, exponents and leading zeros. 9007199254740993 is 2^53 + 1, which lies halfway between
    // two doubles and so tests the rounding.
    QStringList texts = {
        QStringLiteral("0"), QStringLiteral("-0"), QStringLiteral("-0.000"), QStringLiteral("."),
        QStringLiteral("-."), QStringLiteral("+5"), QStringLiteral("181.871094"), QStringLiteral("-0.1"),
        QStringLiteral("0.3"), QStringLiteral("123456789012345"), QStringLiteral("1234567890123456"),
        QStringLiteral("12345678901234567890"), QStringLiteral("0.000000000000001"),
        QStringLiteral("0.0000000000000001"), QStringLiteral("9007199254740993"),
        QStringLiteral("99999999.9999999"), QStringLiteral("1e3"), QStringLiteral("2.5E-4"),
        QStringLiteral("000000000000000000012.5"), QStringLiteral("4.35"), QStringLiteral("8.675309"),
    };
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937_64 rng(11);
    for (int i = 0; i < 20000; ++i) {
        const int decimals = int(rng() % 16);
        // Shifting by 11 leaves 53 bits, which a double holds exactly; the scaling by 2^0 down to
        // 2^-59 then spreads the magnitudes.
        const double magnitude = std::ldexp(double(rng() >> 11), -int(rng() % 60));
        texts << QString::number((rng() & 1) ? magnitude : -magnitude, 'f', decimals);
    }
    for (const QString &text : texts) {
        const QChar *cursor = text.constData();
        const double read = SvgParser::parseNumber(cursor);
        QByteArray latin = text.toLatin1();
        // parseNumber moves the cursor past what it took in. Cutting the text there makes the
        // library convert the same characters and nothing after them.
        latin.truncate(int(cursor - text.constData()));
        // Without digits strtod converts nothing and returns plain zero, so these cases are set by
        // hand: the reader gives zero and keeps the sign, "-." giving -0.0.
        const double expected = latin.isEmpty() || latin == "-" || latin == "." || latin == "-."
                                    ? (latin.startsWith('-') ? -0.0 : 0.0)
                                    : std::strtod(latin.constData(), nullptr);
        // Comparing bytes tells -0.0 from 0.0, which == treats as equal.
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0)
            << text.toStdString() << " read " << read << " expected " << expected;
    }
}

// Repeated values are shared between styles; each style must still hold its
// own text, and a later different value must not leak into an earlier style.
TEST(SvgReaderSame, SharedStyleValuesKeepTheirOwnText)
{
    // "red", "none" and "0.5" recur among differing values, and the last text names its properties
    // in another order, so sharing has to go by field and value rather than by position.
    const char *const texts[] = {
        "fill:red;stroke:none;stroke-width:0.5", "fill:blue;stroke:none;stroke-width:0.5",
        "fill:red;stroke-width:1", "fill:;stroke:none", "stroke-width:0.5;fill:red",
    };
    // The whole list is built before anything is compared, so a later style that overwrote a
    // shared value would show up in an earlier one.
    std::vector<Style> styles;
    for (const char *t : texts)
        styles.emplace_back(QString::fromLatin1(t));
    for (size_t i = 0; i < styles.size(); ++i) {
        const Style expected(parseStyleDeclarations(QString::fromLatin1(texts[i])));
        for (int f = 0; f < Style::FieldCount; ++f) {
            const Style::Field field = Style::Field(f);
            EXPECT_EQ(styles[i][field], expected[field]) << texts[i] << " field " << f;
            // Qt compares a null string equal to an empty one, so a property that is absent and
            // one given as "fill:" need this second check to be told apart.
            EXPECT_EQ(styles[i][field].isNull(), expected[field].isNull()) << texts[i] << " field " << f;
        }
    }
    // Literal values, because the reference above is a Style as well and a mistake common to both
    // would go unnoticed.
    EXPECT_EQ(styles[0][Style::Fill], QStringLiteral("red"));
    EXPECT_EQ(styles[1][Style::Fill], QStringLiteral("blue"));
    EXPECT_EQ(styles[3][Style::Fill], QString());
    // A shared value changed in one style leaves the others as they were.
    styles[0][Style::Stroke].append(QLatin1Char('x'));
    // Style 1 has the same "none" as style 0, which has just become "nonex"; the append must have
    // worked on a copy of its own.
    EXPECT_EQ(styles[1][Style::Stroke], QStringLiteral("none"));
}

// The style read straight from an element's attributes equals the one made
// from the copied name/value pairs, style text included.
TEST(SvgReaderSame, AttributeStyleEqualsStyleFromPairs)
{
    // Hard cases for telling the style text from other attributes: properties also given as
    // attributes, a declaration itself named style, an empty style, names that merely begin with
    // "style", and stray blanks and semicolons.
    const char *const elements[] = {
        "<path fill='red' style='fill:blue;stroke:green;id:inner' id='outer'/>",
        "<path style='stroke-width:2;style:fill:#123456'/>",
        "<path style='' stroke='none'/>",
        "<path style='fill:none' style2='x' clip-path='url(#c)' style-x='1'/>",
        "<g transform='rotate(5)' style='transform:scale(2);clip-path:url(#d);gradientUnits:userSpaceOnUse'/>",
        "<path xml:id=' spaced ' stroke-dasharray='1, 2' style='stroke-linecap : round ; ; fill:rgb(10%,20%,30%)'/>",
    };
    for (const char *e : elements) {
        // The braces matter: with round brackets this line would declare a function instead of a
        // reader.
        QXmlStreamReader xml{QByteArray(e)};
        while (!xml.isStartElement() && !xml.atEnd())
            xml.readNext();
        ASSERT_TRUE(xml.isStartElement()) << e;
        const QXmlStreamAttributes attributes = xml.attributes();
        const Style direct(attributes);
        const Style fromPairs(attributePairs(attributes));
        // Which source wins when both give a property is not stated here; the two ways of building
        // the style just have to agree on it.
        for (int f = 0; f < Style::FieldCount; ++f)
            EXPECT_EQ(direct[Style::Field(f)], fromPairs[Style::Field(f)]) << e << " field " << f;
    }
}

// New object ids count up as "obj<n>" and skip ids already taken.
TEST(SvgReaderSame, NewObjectIdsCountUpPastTakenOnes)
{
    auto doc = std::make_shared<SvgDoc>();
    // Puts obj1 and obj12 into the document before any new id is asked for.
    SvgParser(doc).parse(QByteArray("<svg><path id='obj1' d='M0 0L1 1'/><path id='obj12' d='M0 0L1 1'/></svg>"));
    QStringList fresh;
    // The ids are not given to any node, so the document itself must remember how far it has
    // counted.
    for (int i = 0; i < 12; ++i)
        fresh << doc->getNewObjectId();
    QStringList expected;
    // The loop runs until twelve ids are accepted, not twelve numbers tried: obj0, obj2 to obj11,
    // then obj13. Twelve is just enough to get past both taken ids.
    for (int n = 0; expected.size() < 12; ++n)
        if (n != 1 && n != 12)
            expected << QStringLiteral("obj%1").arg(n);
    EXPECT_EQ(fresh, expected);
}
