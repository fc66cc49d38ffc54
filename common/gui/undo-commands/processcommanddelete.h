#pragma once

#include "common/gui/undo-commands/processcommandmerge.h"

// Deletes an empty process by merging it into process 0 (or 1 for process 0).
class ProcessCommandDelete : public ProcessCommandMerge
{
public:
    ProcessCommandDelete(const ZUndo::CommandId &id, std::shared_ptr<QmlProcessModel> processModel,
                         std::shared_ptr<SvgDoc> document, int index, bool separateWhiteNodes,
                         std::shared_ptr<QThreadPool> threadPool);
    int id() const override { return ZUndo::ProcessDeleteId; }
};
