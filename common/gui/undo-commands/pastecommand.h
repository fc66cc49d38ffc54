#pragma once

#include "common/gui/undo-commands/undocommandglobal.h"

#include <QPointF>

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

class SNode;
class SvgDoc;

// Inserts the top-level nodes of a pasted document into a page of the
// target document, scaled to its resolution and centred on a position.
class PasteCommand : public ZUndo::Command
{
public:
    PasteCommand(const ZUndo::CommandId &id, const QPointF &position, const std::shared_ptr<SvgDoc> &pastedDocument,
                 std::shared_ptr<SvgDoc> targetDocument, SNode *parent);
    ~PasteCommand() override = default;

    void undo() override;
    void redo() override;
    int id() const override { return ZUndo::PasteCommandId; }
    bool mergeWith(const QUndoCommand *) override { return false; }

    std::unordered_set<SNode *> pastedNodes() const { return pasted; }
    // What the paste set up beside the drawing once it was pushed (a process
    // made for what came from another job): run with false after each undo
    // and with true after each later redo, so that it goes and comes back
    // with the pasted nodes.
    void setAlongside(std::function<void(bool redone)> step) { alongside = std::move(step); }

    // The drawable top-level nodes of a pasted document: the children of its
    // first page, or the root's own children when it has no pages (without
    // its construction-line group, and without empty groups).
    static std::vector<SNode *> topLevelNodes(SvgDoc *document);

private:
    void init(const std::shared_ptr<SvgDoc> &pastedDocument);

    QPointF position;
    std::shared_ptr<SvgDoc> targetDocument;
    SNode *parent = nullptr;
    std::unordered_set<SNode *> pasted;
    std::function<void(bool)> alongside;
};
