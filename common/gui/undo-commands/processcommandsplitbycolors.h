#pragma once

#include "common/gui/undo-commands/processcommand.h"

#include <QColor>
#include <QVector>

// Splits a process into one process per colour of its nodes, plus one for
// its images.
class ProcessCommandSplitByColors : public ProcessCommand
{
public:
    ProcessCommandSplitByColors(const ZUndo::CommandId &id, std::shared_ptr<QmlProcessModel> processModel,
                                std::shared_ptr<SvgDoc> document, int processIndex, bool allowUserMessages,
                                bool separateWhiteNodes, std::shared_ptr<QThreadPool> threadPool);
    int id() const override { return ZUndo::ProcessSplitByColorsId; }

    // The checks both split commands start with: a valid process whose query
    // is named after it; the process's nodes that are not deleted.
    static bool prepareSplit(ProcessCommand &command, const std::shared_ptr<QmlProcessModel> &model, int index,
                             std::set<SNode *> &nodes);

protected:
    void doRedo() override;

private:
    QVector<QColor> colors;
};
