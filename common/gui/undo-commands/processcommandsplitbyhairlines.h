#pragma once

#include "common/gui/undo-commands/processcommand.h"
#include "common/machine-control/machines/machine.h"

// Splits a process into the nodes drawn with hairline outlines (a vector
// process) and the rest (an engrave or hatch process by machine).
class ProcessCommandSplitByHairlines : public ProcessCommand
{
public:
    ProcessCommandSplitByHairlines(const ZUndo::CommandId &id, std::shared_ptr<QmlProcessModel> processModel,
                                   std::shared_ptr<SvgDoc> document, int processIndex, Machine::MachineType machineType,
                                   bool allowUserMessages, bool separateWhiteNodes,
                                   std::shared_ptr<QThreadPool> threadPool);
    int id() const override { return ZUndo::ProcessSplitByHairlinesId; }

    // The process type of filled artwork on a machine: hatching (4) on the
    // galvo series 4 and 8, engraving (1) on every other.
    static int defaultFillType(Machine::MachineType machineType);

protected:
    void doRedo() override;

private:
    Machine::MachineType machineType = Machine::MachineType(-1);
};
