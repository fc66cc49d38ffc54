#include "common/gui/undo-commands/processcommandmoveitems.h"

#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/messages/messagedialog.h"
#include "common/processtypes.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/nodes/snode.h"
#include "common/svg/svgdoc.h"

#include <QCoreApplication>
#include <QDebug>

ProcessCommandMoveItems::ProcessCommandMoveItems(const ZUndo::CommandId &id, std::shared_ptr<QmlProcessModel> model,
                                                 std::shared_ptr<SvgDoc> doc, int target,
                                                 const std::unordered_set<SNode *> &itemSet, bool separateWhite,
                                                 std::shared_ptr<QThreadPool> pool)
    : ProcessCommand(id, QCoreApplication::translate("ProcessCommand", "Move Items to Process"), std::move(model),
                     std::move(doc), target, {}, separateWhite, std::move(pool), false),
      items(itemSet)
{
    if (isObsolete())
        return;
    if (!processModel->isValidIndex(target)) {
        qCritical() << "Cannot move items to invalid processes:" << target << processModel->count();
        setObsolete(true);
        return;
    }
    // Items that are in the target process already, and in no other, stay
    // as they are: that is no step (pushed, it would drop the steps undone
    // before it).
    const std::set<SNode *> normal = nodesToMove();
    const auto list = processes(processModel);
    tellWhatStays(normal);
    bool changes = false;
    for (size_t i = 0; i < list.size() && !changes; ++i) {
        const std::set<SNode *> held = list[i]->allSvgNodes();
        for (SNode *node : normal)
            if (bool(held.count(node)) != (int(i) == target)) {
                changes = true;
                break;
            }
    }
    if (!changes)
        setObsolete(true);
}

void ProcessCommandMoveItems::doRedo()
{
    if (!processModel->isValidIndex(processIndex))
        return;
    const std::set<SNode *> normal = nodesToMove();
    // Taken from every process that holds them: a part two processes print
    // (engraved by one, cut by another) names only the later of them as its
    // process, and given to that one it stayed in the other as well.
    for (const auto &process : processes(processModel))
        processModel->subtractNodesFromProcess(process, normal);
    const auto target = processes(processModel)[size_t(processIndex)];
    for (int page = 0; page < pageCount(); ++page) {
        std::set<SNode *> set = target->svgNodes(page);
        for (SNode *node : document->graphicsNodesOnPage(page, separateWhiteNodes).first)
            if (normal.count(node))
                set.insert(node);
        target->setSvgNodes(page, set);
    }
    processModel->endProcessListChange();
}

std::set<SNode *> ProcessCommandMoveItems::chosenNodes() const
{
    std::set<SNode *> normal, white;
    for (SNode *item : items)
        SNode::allGraphicsNodes(normal, white, separateWhiteNodes, item);
    return normal;
}

void ProcessCommandMoveItems::tellWhatStays(const std::set<SNode *> &moving) const
{
    // Parts the target holds already are where they were asked to go.
    const std::set<SNode *> held = processes(processModel)[size_t(processIndex)]->allSvgNodes();
    for (SNode *node : chosenNodes()) {
        if (moving.count(node) || held.count(node))
            continue;
        MessageDialog::inst()->showMessage(
            QMessageBox::Warning, QCoreApplication::translate("ProcessCommand", "Warning"),
            QCoreApplication::translate("ProcessCommand", "Some of the chosen items were not moved to this process.")
                + QStringLiteral("\n\n")
                + QCoreApplication::translate("ProcessCommand",
                                              "A vector process cuts only outlines: filled objects without an "
                                              "outline and images stay where they are."),
            false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        return;
    }
}

std::set<SNode *> ProcessCommandMoveItems::nodesToMove() const
{
    std::set<SNode *> normal = chosenNodes();
    // What a cut process has nothing to cut of stays where it is printed:
    // moved there it would print nothing.
    const auto target = processes(processModel)[size_t(processIndex)];
    if (target->get(QStringLiteral("processType")).toInt() == int(ProcessTypes::Type::ProcessVector))
        for (auto it = normal.begin(); it != normal.end();)
            it = Nodes::hasCutOutline(*it) ? std::next(it) : normal.erase(it);
    return normal;
}
