#pragma once

#include "common/gui/undo-commands/processcommand.h"

// Makes a new process of the given nodes, taking them out of the others.
class ProcessCommandCreateFromSelection : public ProcessCommand
{
public:
    ProcessCommandCreateFromSelection(const ZUndo::CommandId &id, std::shared_ptr<QmlProcessModel> processModel,
                                      std::shared_ptr<SvgDoc> document, const std::set<SNode *> &nodes,
                                      const std::set<SNode *> &whiteNodes, bool separateWhiteNodes,
                                      std::shared_ptr<QThreadPool> threadPool);
    int id() const override { return ZUndo::ProcessCreateFromSelectionId; }

protected:
    void doRedo() override;

private:
    std::set<SNode *> whiteNodes;
};
