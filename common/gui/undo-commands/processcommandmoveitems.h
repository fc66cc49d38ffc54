#pragma once

#include "common/gui/undo-commands/processcommand.h"

#include <set>
#include <unordered_set>

// Moves the drawable nodes of items to another process.
class ProcessCommandMoveItems : public ProcessCommand
{
public:
    ProcessCommandMoveItems(const ZUndo::CommandId &id, std::shared_ptr<QmlProcessModel> processModel,
                            std::shared_ptr<SvgDoc> document, int target, const std::unordered_set<SNode *> &items,
                            bool separateWhiteNodes, std::shared_ptr<QThreadPool> threadPool);
    int id() const override { return ZUndo::ProcessMoveItemsId; }

protected:
    void doRedo() override;

private:
    // The drawable nodes of the items (white ones aside).
    std::set<SNode *> chosenNodes() const;
    // The drawable nodes of the items that the target process prints.
    std::set<SNode *> nodesToMove() const;
    // The operator is told when some of the chosen parts stay where they are.
    void tellWhatStays(const std::set<SNode *> &moving) const;

    std::unordered_set<SNode *> items;
};
