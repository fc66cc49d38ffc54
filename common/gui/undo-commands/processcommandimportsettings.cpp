/*
 * Carries the job-wide values of an import back and forth beside the process list that
 * ProcessCommand handles. The constructor copies the item's entries before the import and the
 * first redo copies them after it. Later undo and redo calls write the differences between the two
 * copies to the item the callback returns at that time. A third copy holds what the step last left
 * there, so that values edited since can be told apart.
 */
#include "common/gui/undo-commands/processcommandimportsettings.h"

#include "common/qmlmodels/qmlstructure.h"

#include <QCoreApplication>

ProcessCommandImportSettings::ProcessCommandImportSettings(const ZUndo::CommandId &id,
                                                           std::shared_ptr<QmlProcessModel> model,
                                                           std::shared_ptr<SvgDoc> doc, bool separateWhite,
                                                           std::shared_ptr<QThreadPool> pool, ItemOf itemOf,
                                                           std::function<void()> changed)
    : ProcessCommand(id, QCoreApplication::translate("ProcessCommand", "Import Job Settings"), std::move(model),
                     std::move(doc), -1, {}, separateWhite, std::move(pool), false),
      item(std::move(itemOf)), itemChanged(std::move(changed))
{
    if (QmlStructure *now = item ? item() : nullptr)
        itemBefore = now->entries();
}

void ProcessCommandImportSettings::doRedo()
{
    if (QmlStructure *now = item ? item() : nullptr)
        itemAfter = itemLeft = now->entries();
}

void ProcessCommandImportSettings::undo()
{
    ProcessCommand::undo();
    carryItemValues(itemAfter, itemBefore);
}

void ProcessCommandImportSettings::redo()
{
    // Read before the base redo runs, so the test below does not depend on what that call does to
    // the flag. On the first redo the item already holds the imported values.
    const bool first = firstRedo;
    ProcessCommand::redo();
    if (!first)
        carryItemValues(itemBefore, itemAfter);
}

void ProcessCommandImportSettings::carryItemValues(const EntryStructure &from, const EntryStructure &to)
{
    QmlStructure *now = item ? item() : nullptr;
    if (!now)
        return;
    bool changed = false;
    for (const EntryColumn &column : to) {
        if (!from.has(column.name) || !now->has(column.name) || !itemLeft.has(column.name))
            continue;
        // A value the step left unset reads as the dialog's default once the
        // dialog shows it.
        const QString left = itemLeft.get(column.name).toString();
        // Example: with 10 before the import and 20 after it, an undo writes 10 while the item
        // still reads 20, but leaves a 25 entered since. An empty last-left value skips that
        // comparison.
        if (from.get(column.name).toString() == column.value.toString()
            || (!left.isEmpty() && now->get(column.name).toString() != left))
            continue;
        now->set(column.name, column.value);
        changed = true;
    }
    // The dialog shows the values again (and may write back what it shows):
    // the state this step leaves is taken after that.
    if (changed && itemChanged)
        itemChanged();
    itemLeft = now->entries();
}
