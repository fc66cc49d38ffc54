/*
 * Builds drawings for the GUI tests and finds nodes in them. fixtureBytes and pageSvg supply SVG
 * text, and documentFromSvg parses it and shows page 0 before handing the document out.
 */
#include "tests/common/gui/guitestsupport.h"

#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"
#include "tests/support/testenvironment.h"

#include <QFile>

namespace GuiTestSupport {

QByteArray fixtureBytes()
{
    QFile file(TestEnvironment::sourceDir() + "/tests/common/gui/fixtures/drawing.svg");
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

std::shared_ptr<SvgDoc> fixtureDocument()
{
    return documentFromSvg(fixtureBytes());
}

std::shared_ptr<SvgDoc> documentFromSvg(const QByteArray &svg)
{
    auto doc = std::make_shared<SvgDoc>();
    SvgParser parser(doc);
    parser.parse(svg);
    doc->showPage(0);
    return doc;
}

QByteArray pageSvg(const QByteArray &elements)
{
    // 72 units make an inch: 8 x 72 = 576 and 6 x 72 = 432. The elements are inserted as they are,
    // without escaping.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "width=\"8in\" height=\"6in\" viewBox=\"0 0 576 432\"><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
        + elements + "</page></pageSet></svg>";
}

SNode *nodeById(const std::shared_ptr<SvgDoc> &doc, const QString &id)
{
    if (!doc)
        return nullptr;
    // Walks the tree with its own stack, taking the last child first, so among siblings with the
    // same id the later one is returned.
    std::vector<SNode *> pending{doc.get()};
    while (!pending.empty()) {
        SNode *node = pending.back();
        pending.pop_back();
        if (node->getId() == id)
            return node;
        for (SNode *child : node->childList())
            pending.push_back(child);
    }
    return nullptr;
}

} // namespace GuiTestSupport
