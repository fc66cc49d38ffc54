/*
 * Declares the merge step, whose constructors differ in how the title and the sources are given
 * and share one set of checks.
 */
#pragma once

#include "common/gui/undo-commands/processcommand.h"

#include <QVector>

// Merges processes into a target process.
class ProcessCommandMerge : public ProcessCommand
{
public:
    // Invalid or repeated rows in `sources` are ignored; the command becomes obsolete if none
    // remain or if `target` is among them.
    ProcessCommandMerge(const ZUndo::CommandId &id, std::shared_ptr<QmlProcessModel> processModel,
                        std::shared_ptr<SvgDoc> document, int target, const QVector<int> &sources,
                        bool separateWhiteNodes, std::shared_ptr<QThreadPool> threadPool);
    ProcessCommandMerge(const ZUndo::CommandId &id, std::shared_ptr<QmlProcessModel> processModel,
                        std::shared_ptr<SvgDoc> document, int target, int source, bool separateWhiteNodes,
                        std::shared_ptr<QThreadPool> threadPool);
    ProcessCommandMerge(const ZUndo::CommandId &id, const QString &text, std::shared_ptr<QmlProcessModel> processModel,
                        std::shared_ptr<SvgDoc> document, int target, const QVector<int> &sources,
                        bool separateWhiteNodes, std::shared_ptr<QThreadPool> threadPool);
    int id() const override { return ZUndo::ProcessMergeId; }

protected:
    void doRedo() override;

    // Once construction succeeds: distinct rows, without the target, in descending order, as
    // doRedo needs them.
    QVector<int> sourceIndices;
};
