#pragma once

#include "common/gui/undo-commands/processcommand.h"

// A material of the library taken into one of a job's processes, as one
// step: the process list as it was before the import and as the import
// left it. It is built before the import (the list before is taken then)
// and pushed once the import is done; the first redo changes nothing.
class ProcessCommandImportMaterial : public ProcessCommand
{
public:
    ProcessCommandImportMaterial(const ZUndo::CommandId &id, std::shared_ptr<QmlProcessModel> processModel,
                                 std::shared_ptr<SvgDoc> document, int processIndex, bool separateWhiteNodes,
                                 std::shared_ptr<QThreadPool> threadPool);
    int id() const override { return ZUndo::ProcessImportMaterialId; }

protected:
    void doRedo() override {}
};
