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

std::vector<SNode *> PasteCommand::topLevelNodes(SvgDoc *doc)
{
    std::vector<SNode *> nodes;
    if (!doc)
        return nodes;
    SNode *construction = doc->hasConstructionGroup() ? doc->constructionGroup().get() : nullptr;
    const auto candidates = doc->page(0) ? doc->page(0)->getChildren() : doc->getChildren();
    for (SNode *child : candidates) {
        // A copy writes the drawing's construction lines ahead of the parts,
        // in a group of their own; read back, the lines go to the
        // construction-line group and leave that group empty. It is no part
        // of what was copied.
        const bool emptyGroup = child->getType() == SNode::TypeGroup && child->childList().empty();
        if (child != construction && !emptyGroup && child->getType() != SNode::TypeDefs
            && child->getType() != SNode::TypePageSet)
            nodes.push_back(child);
    }
    return nodes;
}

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
        node->setZValue(base + node->getZValue());
        node->setParent(parent);
        pasted.insert(node);
    }
    // The copy keeps its size in inches: each node is scaled in the page's
    // units, after its own transform and offset (scaled before them, a node
    // moved by its transform or its offset would keep the move in the other
    // drawing's units, apart from the rest and off its place).
    for (SNode *node : pasted) {
        const QPointF o = node->getOffset();
        node->setTransform(node->getTransform() * QTransform::fromTranslate(o.x(), o.y()) * s
                           * QTransform::fromTranslate(-o.x(), -o.y()));
        node->requestUpdate();
    }
    // The position is in the page's units.
    const QRectF bounds = SvgDoc::childrenBoundingRect(pasted, 0.0);
    if (!bounds.isNull()) {
        const QPointF t = position - bounds.center();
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
    if (alongside)
        alongside(true);
}

void PasteCommand::undo()
{
    for (SNode *node : pasted) {
        node->setDeleted(true);
        node->requestUpdate();
    }
    if (alongside)
        alongside(false);
}
