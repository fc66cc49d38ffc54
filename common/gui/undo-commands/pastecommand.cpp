#include "common/gui/undo-commands/pastecommand.h"

#include "common/svg/nodes/pagenode.h"
#include "common/svg/nodes/pagesetnode.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/common/mathutil.h"

#include <QCoreApplication>
#include <QDebug>

PasteCommand::PasteCommand(const ZUndo::CommandId &id, const QPointF &pos,
                           const std::shared_ptr<SvgDoc> &pastedDocument, std::shared_ptr<SvgDoc> target,
                           SNode *parentNode)
    : ZUndo::Command(id, QCoreApplication::translate("PasteCommand", "Paste")), position(pos),
      targetDocument(std::move(target)), parent(parentNode)
{
    init(pastedDocument);
}

namespace {
// The drawable top-level nodes of a pasted document: the children of its
// first page, or the root's own children when it has no pages.
std::vector<SNode *> topLevelNodes(SvgDoc *doc)
{
    if (SNode *page = doc->page(0))
        return page->getChildren();
    std::vector<SNode *> nodes;
    for (SNode *child : doc->getChildren())
        if (child->getType() != SNode::TypeDefs && child->getType() != SNode::TypePageSet)
            nodes.push_back(child);
    return nodes;
}
} // namespace

void PasteCommand::init(const std::shared_ptr<SvgDoc> &pastedDocument)
{
    pasted.clear();
    if (!parent || !pastedDocument || !targetDocument) {
        setObsolete(true);
        return;
    }
    const double psx = pastedDocument->scaleX(), psy = pastedDocument->scaleY();
    if (MathUtil::isFuzzyZero(psx) || MathUtil::isFuzzyZero(psy)) {
        qCritical() << "Invalid svg resolution:" << psx << psy;
        return;
    }
    const QTransform s = QTransform::fromScale(targetDocument->scaleX() / psx, targetDocument->scaleY() / psy);
    const auto children = parent->getChildren();
    const double base = children.empty() ? 1.0 : 1.0 + children.back()->getZValue();
    for (SNode *node : topLevelNodes(pastedDocument.get())) {
        if (pastedDocument->hasConstructionGroup() && node == pastedDocument->constructionGroup().get())
            continue;
        node->setZValue(base + node->getZValue());
        node->setParent(parent);
        pasted.insert(node);
    }
    for (SNode *node : pasted) {
        node->setTransform(s * node->getTransform());
        node->requestUpdate();
    }
    const QRectF bounds = SvgDoc::childrenBoundingRect(pasted, 0.0);
    if (!bounds.isNull()) {
        const QPointF t = position - s.inverted().map(bounds.center());
        for (SNode *node : pasted) {
            node->setTransform(node->getTransform() * QTransform::fromTranslate(t.x(), t.y()));
            node->requestUpdate();
        }
    }
}

void PasteCommand::redo()
{
    for (SNode *node : pasted) {
        node->setDeleted(false);
        node->requestUpdate();
    }
}

void PasteCommand::undo()
{
    for (SNode *node : pasted) {
        node->setDeleted(true);
        node->requestUpdate();
    }
}
