#pragma once

#include "common/gui/undo-commands/processcommand.h"

#include <functional>

class QmlStructure;

// Job settings taken into a job, as one step: the processes the import made
// and the job-wide values it set on the item. It is built before the import
// (the state before is taken then) and pushed once the import is done; the
// first redo only takes the state after.
class ProcessCommandImportSettings : public ProcessCommand
{
public:
    // The item the job-wide values are on (the list model's current item,
    // which may be another object by the time of an undo); null when none.
    using ItemOf = std::function<QmlStructure *()>;

    ProcessCommandImportSettings(const ZUndo::CommandId &id, std::shared_ptr<QmlProcessModel> processModel,
                                 std::shared_ptr<SvgDoc> document, bool separateWhiteNodes,
                                 std::shared_ptr<QThreadPool> threadPool, ItemOf item,
                                 std::function<void()> itemChanged);
    int id() const override { return ZUndo::ProcessImportSettingsId; }

    void undo() override;
    void redo() override;

protected:
    void doRedo() override;

private:
    // The item's values that the import changed from `from` to `to`, where
    // they still read as this step last left them (the operator did not
    // change them since).
    void carryItemValues(const EntryStructure &from, const EntryStructure &to);

    ItemOf item;
    std::function<void()> itemChanged;
    EntryStructure itemBefore, itemAfter;
    // The item as this step last left it.
    EntryStructure itemLeft;
};
