// Node queries and their stored and display forms.
#include "common/svg/graphics/imagenode.h"
#include "common/svg/graphics/pathnode.h"
#include "common/svg/graphics/rectnode.h"
#include "common/svg/nodes/groupnode.h"
#include "common/svg/query/nodequeryall.h"
#include "common/svg/query/nodequeryattributecolor.h"
#include "common/svg/query/nodequeryattributestrokewidth.h"
#include "common/svg/query/nodequerycontainer.h"
#include "common/svg/query/nodequeryintersect.h"
#include "common/svg/query/nodequeryisimage.h"
#include "common/svg/query/nodequerypasteditems.h"
#include "common/svg/query/nodequeryunion.h"
#include "common/svg/query/serialize/nodequeryserializerforqml.h"
#include "common/svg/query/serialize/nodequeryserializerxml.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgservices.h"

#include "tests/support/logcapture.h"
#include "tests/support/testenvironment.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {
using Q = std::shared_ptr<INodeQuery>;
using Op = NodeQueryBase::Operator;

struct Fixture {
    std::shared_ptr<SvgDoc> doc = std::make_shared<SvgDoc>();
    RectNode *hairline;   // red stroke of width 0.002 in, no fill
    RectNode *thick;      // red stroke of width 0.5 in
    RectNode *filled;     // blue fill
    RectNode *halfRed;    // half-transparent red stroke
    ImageNode *image;
    std::set<SNode *> all;

    Fixture()
    {
        doc->setViewBox(0, 0, 96, 96);
        doc->setSize(QSizeF(96, 96)); // one user unit per inch... scaled to 96 per inch
        // Also enters the new node in the candidate set, because matchingNodes searches the set it
        // is handed. Expected and actual results are both sets of pointers, so the order of
        // creation does not matter.
        auto make = [&](const QPen &pen, const QBrush &brush) {
            auto *r = new RectNode(QRectF(0, 0, 10, 10), false, doc.get());
            r->setPen(pen);
            r->setBrush(brush);
            all.insert(r);
            return r;
        };
        hairline = make(QPen(Qt::red, 0.002 * 96), QBrush(Qt::transparent));
        thick = make(QPen(Qt::red, 0.5 * 96), QBrush(Qt::transparent));
        filled = make(QPen(Qt::NoPen), QBrush(Qt::blue));
        // Shares its width with hairline and differs from it in alpha alone (128 of 255), which
        // separates colour matching from width matching.
        halfRed = make(QPen(QColor(255, 0, 0, 128), 0.002 * 96), QBrush(Qt::transparent));
        image = new ImageNode(QImage(2, 2, QImage::Format_RGB32), false, doc.get());
        all.insert(image);
    }
};

Q color(const QColor &c, Op op = NodeQueryBase::Equal)
{
    return std::make_shared<NodeQueryAttributeColor>(c, op);
}
// Takes no width: the limit compared against comes from the hairline setting in SvgServices, not
// from the caller.
Q width(Op op)
{
    return std::make_shared<NodeQueryAttributeStrokeWidth>(op);
}
} // namespace

TEST(SvgNodeQuery, MatchingByColourWidthImageAndGroups)
{
    Fixture f;
    using S = std::set<SNode *>;
    // Alpha is part of the colour: halfRed has the same red, green and blue but is left out.
    EXPECT_EQ(color(Qt::red)->matchingNodes(f.all, f.doc), (S{f.hairline, f.thick}));
    // The default threshold is 0.003 in, as the stored form further down shows, so 0.002 passes
    // and 0.5 does not. Colour plays no part, hence halfRed is in.
    EXPECT_EQ(width(NodeQueryBase::LessOrEqual)->matchingNodes(f.all, f.doc), (S{f.hairline, f.halfRed}));
    // The exact complement of the line before within the five nodes. A rectangle without a pen and
    // an image have no stroke to measure and fall on this side.
    EXPECT_EQ(width(NodeQueryBase::Greater)->matchingNodes(f.all, f.doc), (S{f.thick, f.filled, f.image}));
    EXPECT_EQ(std::make_shared<NodeQueryIsImage>()->matchingNodes(f.all, f.doc), (S{f.image}));
    const Q hairRed = std::make_shared<NodeQueryIntersect>(std::vector<Q>{color(Qt::red), width(NodeQueryBase::LessOrEqual)},
                                                           NodeQueryBase::Equal);
    // {hairline, thick} by colour and {hairline, halfRed} by width have one node in common.
    EXPECT_EQ(hairRed->matchingNodes(f.all, f.doc), (S{f.hairline}));
    EXPECT_EQ(hairRed->category(), ProcessQueryCategories::Process_Query_Categories::QueryColorAndHairlines);
    // NotEqual negates the finished intersection, not its members: five nodes less hairline leaves
    // four. Negating each member first would leave just filled and image.
    const Q notHairRed = std::make_shared<NodeQueryIntersect>(
        std::vector<Q>{color(Qt::red), width(NodeQueryBase::LessOrEqual)}, NodeQueryBase::NotEqual);
    EXPECT_EQ(notHairRed->matchingNodes(f.all, f.doc), (S{f.thick, f.filled, f.halfRed, f.image}));
    EXPECT_EQ(notHairRed->category(), ProcessQueryCategories::Process_Query_Categories::QueryColorAndHairlines);
    // Nothing is selected in this document, so the selection member yields the empty set and
    // empties the intersection, although the other member matches everything.
    const Q withSelection = std::make_shared<NodeQueryIntersect>(
        std::vector<Q>{std::make_shared<NodeQueryAll>(), std::make_shared<NodeQuerySelection>()}, NodeQueryBase::Equal);
    EXPECT_TRUE(withSelection->matchingNodes(f.all, f.doc).empty());
    EXPECT_TRUE(std::make_shared<NodeQueryAll>()->matchingNodes({}, f.doc).empty());

    // The pointer stays in f.all and the node stays allocated; the query itself has to pass over
    // nodes marked as deleted.
    f.thick->setDeleted(true);
    EXPECT_FALSE(std::make_shared<NodeQueryAll>()->matchingNodes(f.all, f.doc).count(f.thick));

    // The threshold follows the setting at every evaluation.
    SvgServices::setHairlineThreshold([] { return 0.6; });
    // 0.5 in is now below the threshold of 0.6, yet thick is still marked deleted and must stay
    // out. Restoring it on the next line is what lets it match.
    EXPECT_TRUE(width(NodeQueryBase::LessOrEqual)->matchingNodes(f.all, f.doc).count(f.thick) == 0);
    f.thick->setDeleted(false);
    EXPECT_TRUE(width(NodeQueryBase::LessOrEqual)->matchingNodes(f.all, f.doc).count(f.thick));
    // The threshold is shared by the whole process, and the serializer test expects the default of
    // 0.003. The checks above are EXPECTs, which carry on after a failure, so this reset is still
    // reached; an ASSERT in between could return before it.
    SvgServices::setHairlineThreshold(nullptr);

    // 7 is within the enumeration's range of values but names no operator.
    const Q bad = std::make_shared<NodeQueryIsImage>(static_cast<Op>(7));
    // An operator that is neither Equal nor NotEqual selects nothing: neither the image nor its
    // complement.
    EXPECT_TRUE(bad->matchingNodes(f.all, f.doc).empty());
}

TEST(SvgNodeQuery, NamesCategoriesAndOperators)
{
    EXPECT_EQ(color(Qt::red)->displayName(), QStringLiteral("Red"));
    // An intersection inside a union, to show how nesting is displayed: union members are joined
    // with " / ", the inner members with a comma in brackets, and the outermost query gets no
    // brackets. The hairline condition appears as "Vector".
    const Q u = std::make_shared<NodeQueryUnion>(
        std::vector<Q>{color(Qt::red), std::make_shared<NodeQueryIntersect>(
                                            std::vector<Q>{color(Qt::blue), width(NodeQueryBase::LessOrEqual)},
                                            NodeQueryBase::Equal)},
        NodeQueryBase::Equal);
    EXPECT_EQ(u->displayName(), QStringLiteral("Red / (Blue,Vector)"));
    // Colour with hairline width has a category of its own only as a plain intersection; wrapped
    // in this union it counts as complex.
    EXPECT_EQ(u->category(), ProcessQueryCategories::Process_Query_Categories::QueryComplex);
    const Q all = std::make_shared<NodeQueryAll>();
    // A name of blanks alone counts as no name and the built-in one shows; otherwise the blanks
    // around it are trimmed, as the next pair of lines checks.
    all->setCustomName(QStringLiteral("   "));
    EXPECT_EQ(all->displayName(), QStringLiteral("Everything"));
    all->setCustomName(QStringLiteral(" Mine "));
    EXPECT_EQ(all->displayName(), QStringLiteral("Mine"));
    // Wrapping a container in another must not add a layer: query() on the outer one gives the
    // colour attribute, not the inner container.
    auto inner = std::make_shared<NodeQueryContainer>(color(Qt::red));
    NodeQueryContainer outer(inner);
    EXPECT_EQ(outer.query()->typeName(), QStringLiteral("attribute"));
    // The unknown operator is tried in both positions, since a test of one argument alone would
    // miss the other.
    EXPECT_FALSE(NodeQueryBase::operatorsAreOpposites(static_cast<Op>(7), NodeQueryBase::Equal));
    EXPECT_FALSE(NodeQueryBase::operatorsAreOpposites(NodeQueryBase::Equal, static_cast<Op>(7)));
    EXPECT_TRUE(NodeQueryBase::operatorsAreOpposites(NodeQueryBase::LessOrEqual, NodeQueryBase::Greater));
    // Absent text means Equal, so a stored query may leave the operator out, while text that is
    // present but unknown gives Invalid.
    EXPECT_EQ(NodeQueryBase::operatorFromText(QString()), NodeQueryBase::Equal);
    EXPECT_EQ(NodeQueryBase::operatorFromText(QStringLiteral("xx")), NodeQueryBase::Invalid);
    EXPECT_EQ(width(NodeQueryBase::Greater)->category(), ProcessQueryCategories::Process_Query_Categories::QueryFillsOnly);
    EXPECT_EQ(std::make_shared<NodeQueryPastedItems>()->category(), ProcessQueryCategories::Process_Query_Categories::QuerySelectionOrPasted);
}

TEST(SvgNodeQuerySerializer, StoredFormRoundTripAndFailures)
{
    NodeQuerySerializerXml xml;
    const Q query = std::make_shared<NodeQueryContainer>(std::make_shared<NodeQueryIntersect>(
        std::vector<Q>{width(NodeQueryBase::LessOrEqual), color(QColor(255, 0, 0, 128))}, NodeQueryBase::Equal));
    // The stored width is the current threshold, 0.003, as the query was built from an operator
    // alone. The colour is written alpha first, so 128 becomes the leading 80, and the members
    // keep their order.
    const QString text = xml.serialize(query);
    EXPECT_EQ(text, QStringLiteral("<container><intersection operator=\"eq\">"
                                   "<attribute name=\"strokeWidth\" operator=\"lte\" value=\"0.003\"/>"
                                   "<attribute name=\"color\" operator=\"eq\" value=\"#80ff0000\"/>"
                                   "</intersection></container>"));
    const Q back = xml.deserialize(text);
    ASSERT_NE(back, nullptr);
    // Queries are compared through their text, which covers the operators, the values and the
    // nesting together.
    EXPECT_EQ(xml.serialize(back), text);

    // An empty query is how a process without one is stored: none, and
    // nothing to complain of; a query whose root is not a container is.
    enum Complaint { Quiet, Complains, Either };
    // A null result can mean "no query stored" or "not readable", so the log message is expected
    // separately from the result. Either leaves the message open.
    struct Case {
        const char *text;
        bool ok;
        Complaint complaint;
    };
    // The third case shows that a second child in a container neither fails the read nor logs the
    // complaint; the last shows that an unknown operator still yields a query.
    const Case cases[] = {
        {"<query></query>", false, Quiet},
        {"<query><all/></query>", false, Complains},
        {"<container><all/><images/></container>", true, Quiet},
        {"<container><intersection><attribute name=\"x\" value=\"1\"/></intersection></container>", false, Either},
        {"<container><attribute name=\"bogus\"/></container>", false, Either},
        {"<container><union operator=\"zz\"><all/></union></container>", true, Either},
    };
    for (const auto &c : cases) {
        QString wrapped = QString::fromLatin1(c.text);
        QXmlStreamReader reader(wrapped);
        if (wrapped.startsWith(QLatin1String("<query>")))
            reader.readNextStartElement();
        // Created anew for each case, so a complaint from one text is not counted against the
        // next.
        LogCapture log;
        const Q q = xml.deserialize(reader);
        EXPECT_EQ(q != nullptr, c.ok) << c.text;
        if (c.complaint != Either)
            EXPECT_EQ(log.contains(QStringLiteral("Did not parse xml query correctly")), c.complaint == Complains)
                << c.text;
    }
    // No query is stored as empty text, without an empty container element.
    EXPECT_TRUE(xml.serialize(nullptr).isEmpty());
}

// A stored query is read in time linear in its nesting; one nested deeper
// than the limit is refused, and the reader still ends on the container's
// end tag, where the caller goes on reading.
TEST(SvgNodeQuerySerializer, NestingIsLinearAndBounded)
{
    NodeQuerySerializerXml xml;
    // Gives depth + 2 levels of elements: the container, the unions and the innermost all.
    auto nested = [](int depth) {
        QString text = QStringLiteral("<container>");
        for (int i = 0; i < depth; ++i)
            text += QStringLiteral("<union operator=\"eq\">");
        text += QStringLiteral("<all/>");
        for (int i = 0; i < depth; ++i)
            text += QStringLiteral("</union>");
        return text + QStringLiteral("</container>");
    };
    // With the container and the all element this comes to exactly maxNestingDepth levels, the
    // deepest text that must still be read.
    const QString deepest = nested(NodeQuerySerializerXml::maxNestingDepth - 2);
    const Q q = xml.deserialize(deepest);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(xml.serialize(q), deepest);

    QFile fixture(TestEnvironment::sourceDir() + QStringLiteral("/tests/common/svg/fuzz-corpus/query-nested-20000.xml"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // The generated text exceeds the limit by three levels. The fixture gets an element appended
    // after its end, so a reader that ran past the container would stand on something other than
    // the container's end tag.
    for (const QString &text : {nested(NodeQuerySerializerXml::maxNestingDepth + 1),
                                QString::fromUtf8(fixture.readAll()) + QStringLiteral("<after/>")}) {
        LogCapture log;
        QXmlStreamReader reader(text);
        EXPECT_EQ(xml.deserialize(reader), nullptr);
        EXPECT_TRUE(log.contains(QStringLiteral("levels is not read")));
        EXPECT_TRUE(reader.isEndElement());
        EXPECT_EQ(reader.name(), QLatin1String("container"));
    }
}

TEST(SvgNodeQuerySerializer, QmlTokens)
{
    NodeQuerySerializerForQml qml;
    // The container leaves no entry of its own; its content is written directly.
    EXPECT_EQ(qml.serialize(std::make_shared<NodeQueryContainer>(color(Qt::red))),
              QStringLiteral("<entry type=\"attribute\" name=\"color\" operator=\"eq\" value=\"#ffff0000\"/>"));
    const Q u = std::make_shared<NodeQueryUnion>(std::vector<Q>{color(Qt::red), std::make_shared<NodeQueryAll>(),
                                                                std::make_shared<NodeQueryIsImage>()},
                                                 NodeQueryBase::Equal);
    // The tree becomes a flat list of tokens: brackets and commas are string entries between the
    // queries, in display order.
    EXPECT_EQ(qml.serialize(u),
              QString::fromUtf8("<entry type=\"string\" value=\"❨\"/>"
                                "<entry type=\"attribute\" name=\"color\" operator=\"eq\" value=\"#ffff0000\"/>"
                                "<entry type=\"string\" value=\",\"/><entry type=\"all\"/>"
                                "<entry type=\"string\" value=\",\"/><entry type=\"images\" operator=\"eq\"/>"
                                "<entry type=\"string\" value=\"❩\"/>"));
    // One member needs neither brackets nor commas, so the union vanishes here. The XML form keeps
    // such unions, as the nesting test relies on.
    const Q single = std::make_shared<NodeQueryUnion>(std::vector<Q>{std::make_shared<NodeQueryAll>()},
                                                      NodeQueryBase::Equal);
    EXPECT_EQ(qml.serialize(single), QStringLiteral("<entry type=\"all\"/>"));
}
