/*
 * Folds one or more source processes into a target row. The shorter constructors end in the one
 * that checks the rows, drops invalid and repeated sources and sorts the rest from highest to
 * lowest; a failed check marks the command obsolete. doRedo relies on that order while it erases
 * rows from its own copy of the list, then hands the result over in one call. The processes in
 * that copy are shared pointers, so the target itself is changed in place.
 */
#include "common/gui/undo-commands/processcommandmerge.h"

#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/svg/query/nodequeryall.h"
#include "common/svg/svgdoc.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>

ProcessCommandMerge::ProcessCommandMerge(const ZUndo::CommandId &id, std::shared_ptr<QmlProcessModel> model,
                                         std::shared_ptr<SvgDoc> doc, int target, const QVector<int> &sources,
                                         bool separateWhite, std::shared_ptr<QThreadPool> pool)
    : ProcessCommandMerge(id, QCoreApplication::translate("ProcessCommand", "Merge Processes"), std::move(model),
                          std::move(doc), target, sources, separateWhite, std::move(pool))
{
}

ProcessCommandMerge::ProcessCommandMerge(const ZUndo::CommandId &id, std::shared_ptr<QmlProcessModel> model,
                                         std::shared_ptr<SvgDoc> doc, int target, int source, bool separateWhite,
                                         std::shared_ptr<QThreadPool> pool)
    : ProcessCommandMerge(id, std::move(model), std::move(doc), target, QVector<int>{source}, separateWhite,
                          std::move(pool))
{
}

ProcessCommandMerge::ProcessCommandMerge(const ZUndo::CommandId &id, const QString &text,
                                         std::shared_ptr<QmlProcessModel> model, std::shared_ptr<SvgDoc> doc,
                                         int target, const QVector<int> &sources, bool separateWhite,
                                         std::shared_ptr<QThreadPool> pool)
    : ProcessCommand(id, text, std::move(model), std::move(doc), target, {}, separateWhite, std::move(pool), true),
      sourceIndices(sources)
{
    if (isObsolete())
        return;
    // Tested on the list as given: the target among several sources rejects the whole merge,
    // whereas an invalid source is merely dropped further down.
    if (sourceIndices.contains(target)) {
        qCritical() << "Cannot merge process with self:" << sources << target;
        setObsolete(true);
        return;
    }
    // A target the model does not hold would be used as a row below.
    if (!processModel->isValidIndex(target)) {
        qCritical() << "Cannot merge into invalid process:" << target << processModel->count();
        setObsolete(true);
        return;
    }
    QVector<int> valid;
    for (int s : sourceIndices)
        if (processModel->isValidIndex(s) && !valid.contains(s))
            valid.append(s);
    if (valid.isEmpty()) {
        qCritical() << "Cannot merge invalid processes:" << sources << target << processModel->count();
        setObsolete(true);
        return;
    }
    // Highest row first, so that erasing one source does not shift those still to come: with
    // sources 1 and 3, erasing row 3 leaves row 1 where it was.
    std::sort(valid.begin(), valid.end(), std::greater<int>());
    sourceIndices = valid;
}

void ProcessCommandMerge::doRedo()
{
    auto list = processes(processModel);
    int removedBelow = 0;
    for (int s : sourceIndices) {
        // The target moves up one row for each source erased above it in the list. With target 4
        // and sources 5, 2 and 1, it is found at 4, 4 and then 3.
        const int t = processIndex - removedBelow;
        if (s < 0 || s >= int(list.size()) || t < 0 || t >= int(list.size()))
            continue;
        const auto source = list[size_t(s)];
        const auto target = list[size_t(t)];
        // Both queries get the names of their processes before combinedQuery joins them below.
        for (const auto &row : {source, target})
            if (row->query())
                row->query()->setCustomName(row->processName());
        bool all = true;
        if (!document) {
            all = list.size() == 1;
        } else {
            for (int page = 0; page < document->getPageCount(); ++page) {
                std::set<SNode *> merged = target->svgNodes(page);
                const auto from = source->svgNodes(page);
                merged.insert(from.begin(), from.end());
                target->setSvgNodes(page, merged);
                // Stays true only while the merged nodes equal the page's whole first set of
                // graphics nodes on page after page; one node left in another process is enough to
                // clear it.
                all = all && merged == document->graphicsNodesOnPage(page, separateWhiteNodes).first;
            }
        }
        if (all)
            target->setQuery(std::make_shared<NodeQueryAll>());
        target->setQuery(combinedQuery(source->query(), target->query()));
        // The name is derived from the combined query only when the target now holds everything;
        // otherwise the target keeps its own.
        target->setProcessName(all ? QmlStructureProcess::displayNameOfQuery(target->query()) : target->processName());
        list.erase(list.begin() + s);
        if (processIndex >= s)
            ++removedBelow;
    }
    replaceProcesses(list);
}
