/*
 * Builds the deletion of one process as a merge into another row, then marks the command obsolete
 * if the checks refuse it.
 */
#include "common/gui/undo-commands/processcommanddelete.h"

#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"

#include <QCoreApplication>
#include <QDebug>

// Index 3 merges into 0, index 0 into 1. The model is copied to the base, not moved, because the
// body still reads it.
ProcessCommandDelete::ProcessCommandDelete(const ZUndo::CommandId &id, std::shared_ptr<QmlProcessModel> model,
                                           std::shared_ptr<SvgDoc> doc, int index, bool separateWhite,
                                           std::shared_ptr<QThreadPool> pool)
    : ProcessCommandMerge(id,
                          QCoreApplication::translate("ProcessCommand", "Delete %1")
                              .arg(QCoreApplication::translate("ProcessCommand", "Process")),
                          model, std::move(doc), index == 0 ? 1 : 0, QVector<int>{index}, separateWhite,
                          std::move(pool))
{
    if (!model)
        return;
    if (index < 0 || index >= model->count()) {
        qCritical() << "Cannot delete invalid process";
        setObsolete(true);
        return;
    }
    const auto rows = processes(model);
    // Deleted or zero-size nodes do not count as content.
    if (size_t(index) < rows.size() && !isEmptyOfVisibleNodes(*rows[size_t(index)])) {
        qCritical() << "Cannot delete non-empty process";
        setObsolete(true);
        return;
    }
    // With one row, index 0 would merge into row 1, which does not exist.
    if (model->count() <= 1) {
        qCritical() << "Cannot delete the last process";
        setObsolete(true);
    }
}
