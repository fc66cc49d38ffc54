#include "common/gui/undo-commands/processcommandcreatefromselection.h"

#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/svg/query/nodequeryselection.h"
#include "common/svg/svgdoc.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <iterator>

namespace {
std::set<SNode *> intersection(const std::set<SNode *> &a, const std::set<SNode *> &b)
{
    std::set<SNode *> out;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
    return out;
}
} // namespace

ProcessCommandCreateFromSelection::ProcessCommandCreateFromSelection(
    const ZUndo::CommandId &id, std::shared_ptr<QmlProcessModel> model, std::shared_ptr<SvgDoc> doc,
    const std::set<SNode *> &nodeSet, const std::set<SNode *> &white, bool separateWhite,
    std::shared_ptr<QThreadPool> pool)
    : ProcessCommand(id, QCoreApplication::translate("ProcessCommand", "Create Process From Selection"),
                     std::move(model), std::move(doc), -1, nodeSet, separateWhite, std::move(pool), false),
      whiteNodes(white)
{
    if (nodes.empty()) {
        qCritical() << "Cannot create selection process from empty node set";
        setObsolete(true);
    }
}

void ProcessCommandCreateFromSelection::doRedo()
{
    auto process = std::make_shared<QmlStructureProcess>(threadPool, defaultEntries(), nullptr);
    process->setQuery(std::make_shared<NodeQuerySelection>());
    const auto same = processModel->allItemsHaveSameProcess(nodes);
    // The default row's columns come marked as set, but empty: kept as set,
    // they would leave the process without a type, power or speed (off, so
    // that its parts were no longer printed).
    if (same)
        process->copyFrom(same);
    else
        process->loadDefaultSettings(false);
    process->setQuery(std::make_shared<NodeQuerySelection>());
    process->setProcessName(QmlStructureProcess::displayNameOfQuery(process->query()));
    for (int page = 0; page < pageCount(); ++page) {
        const auto [normal, white] = document->graphicsNodesOnPage(page, separateWhiteNodes);
        process->setSvgNodes(page, intersection(nodes, normal));
        // Like every process, it knows the white parts of its pages (what
        // it prints below them is left bare): those the other processes
        // hold apart too, which the setting of the moment may not sort out
        // as white (a job whose white artwork was kept apart when it came).
        std::set<SNode *> bare = intersection(whiteNodes, white);
        for (const auto &other : processes(processModel)) {
            const auto held = other->whiteSvgNodes(page);
            for (SNode *n : held)
                if (!nodes.count(n) || white.count(n))
                    bare.insert(n);
        }
        process->setWhiteSvgNodes(page, bare);
    }
    // Taken from every process that holds them: a part two processes print
    // names only the later of them as its process (whose settings the new
    // one takes), and stayed in the other as well.
    for (const auto &other : processes(processModel))
        processModel->subtractNodesFromProcess(other, nodes);
    processModel->prepareAddItem(process, -1);
    processModel->endProcessListChange();
    const auto rows = processModel->items();
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i] == process)
            processModel->setCurrentIndex(i, true, false);
}
