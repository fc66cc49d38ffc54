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
    auto doc = std::make_shared<SvgDoc>();
    SvgParser parser(doc);
    parser.parse(fixtureBytes());
    doc->showPage(0);
    return doc;
}

SNode *nodeById(const std::shared_ptr<SvgDoc> &doc, const QString &id)
{
    if (!doc)
        return nullptr;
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
