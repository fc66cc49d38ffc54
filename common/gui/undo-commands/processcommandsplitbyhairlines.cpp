/*
 * Replaces one process with up to two: nodes that match the hairline query go to a vector process,
 * the rest to one whose type depends on the machine. The constructor decides whether a split is
 * possible. When it is not, it either warns the operator or, with messages off, changes the type
 * of the existing process directly; both ways leave the command obsolete. doRedo matches the saved
 * nodes again and builds the new rows.
 */
#include "common/gui/undo-commands/processcommandsplitbyhairlines.h"

#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/gui/undo-commands/processcommandsplitbycolors.h"
#include "common/machine-control/machines/machine.h"
#include "common/messages/messagedialog.h"
#include "common/svg/query/nodequeryattributestrokewidth.h"
#include "common/svg/svgdoc.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// Numbers stored in the `processType` entry of a process.
constexpr int kProcessEngrave = 1;
constexpr int kProcessVector = 2;
constexpr int kProcessHatching = 4;
} // namespace

int ProcessCommandSplitByHairlines::defaultFillType(Machine::MachineType machineType)
{
    const int series = Machine::seriesFromType(machineType);
    // Compares the series, not the machine type itself, so the machine types of a galvo series
    // share one answer.
    return (series == Machine::GALVO || series == Machine::SORVEK_GALVO) ? kProcessHatching : kProcessEngrave;
}

ProcessCommandSplitByHairlines::ProcessCommandSplitByHairlines(const ZUndo::CommandId &id,
                                                               std::shared_ptr<QmlProcessModel> model,
                                                               std::shared_ptr<SvgDoc> doc, int index,
                                                               Machine::MachineType machine,
                                                               bool allowUserMessages, bool separateWhite,
                                                               std::shared_ptr<QThreadPool> pool)
    : ProcessCommand(id, QCoreApplication::translate("ProcessCommand", "Split by Hairlines"), std::move(model), std::move(doc), index, {}, separateWhite,
                     std::move(pool), false),
      machineType(machine)
{
    if (isObsolete() || !ProcessCommandSplitByColors::prepareSplit(*this, processModel, processIndex, nodes))
        return;
    // No width is given here or in doRedo, so the limit is the query class's own; both places must
    // go on using the same one, or the check and the split would disagree.
    const auto hairlines =
        NodeQueryAttributeStrokeWidth(NodeQueryBase::LessOrEqual).matchingNodes(nodes, document);
    const bool allHairlines = hairlines.size() == nodes.size();
    // An empty process counts as all hairlines (0 of 0) and not as none, so with messages off it
    // becomes a vector process. With 1 hairline among 4 nodes both flags are false and the split
    // goes ahead.
    const bool noHairlines = hairlines.empty() && !nodes.empty();
    if (!allowUserMessages) {
        // Retyped at once, outside the undo stack, when nothing can split.
        const auto p = processes(processModel)[size_t(processIndex)];
        if (allHairlines || noHairlines) {
            p->set(QStringLiteral("processType"), allHairlines ? kProcessVector : defaultFillType(machineType));
            processModel->endProcessListChange();
            setObsolete(true);
        }
        // A mixed process leaves here without being marked obsolete, and its split is left to
        // doRedo.
        return;
    }
    // Empty `hairlines` also covers a process without nodes.
    if (hairlines.empty() || allHairlines) {
        MessageDialog::inst()->showMessage(
            QMessageBox::Warning, QCoreApplication::translate("ProcessCommand", "Warning"),
            QCoreApplication::translate("ProcessCommand", "Unable to split this process by hairlines.") + QStringLiteral("\n\n")
                + QCoreApplication::translate("ProcessCommand", "Check that there are some objects with hairline outlines and some objects with fills or thick "
                     "outlines."),
            false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        setObsolete(true);
    }
}

void ProcessCommandSplitByHairlines::doRedo()
{
    auto list = processes(processModel);
    if (processIndex < 0 || processIndex >= int(list.size()))
        return;
    const auto p = list[size_t(processIndex)];
    // Works on a copy so that `nodes` is complete again for a later redo.
    std::set<SNode *> remaining = nodes;
    auto hairQuery = std::make_shared<NodeQueryAttributeStrokeWidth>(NodeQueryBase::LessOrEqual);
    auto h = QmlProcessModel::createProcessFromExisting(p, hairQuery, defaultEntries(), threadPool);
    h->set(QStringLiteral("processType"), kProcessVector);
    const auto hairMatches = hairQuery->matchingNodes(remaining, document);
    const auto hairNodes = assignPageNodes(*p, *h, [&](SNode *node) { return hairMatches.count(node) > 0; });
    for (SNode *node : hairNodes)
        remaining.erase(node);

    const int fillType = defaultFillType(machineType);
    auto thickQuery = std::make_shared<NodeQueryAttributeStrokeWidth>(NodeQueryBase::Greater);
    // Only the hatching case gets a name of its own; for engraving the query keeps its default
    // naming.
    if (fillType == kProcessHatching)
        thickQuery->setCustomName(QCoreApplication::translate("ProcessCommand", "Hatch"));
    auto f = QmlProcessModel::createProcessFromExisting(p, thickQuery, defaultEntries(), threadPool);
    f->set(QStringLiteral("processType"), fillType);
    // Chosen by what the hairlines left over, not by thickQuery: a node that neither query matches
    // still lands in the fill process instead of being lost.
    const auto fillNodes = assignPageNodes(*p, *f, [&](SNode *node) { return remaining.count(node) > 0; });
    // A process that changed its type takes the defaults of the new type.
    for (const auto &made : {f, h})
        if (made->processType() != p->processType())
            made->refreshProcessTypeDefaults();
    // Stops short of the split row, and the tail below starts after it, so the old process drops
    // out. Splitting row 1 of 3 gives old row 0, fill, hairlines, old row 2.
    std::vector<std::shared_ptr<QmlStructureProcess>> result(list.begin(), list.begin() + processIndex);
    // A side without nodes gets no row.
    if (!fillNodes.empty())
        result.push_back(f);
    if (!hairNodes.empty())
        result.push_back(h);
    result.insert(result.end(), list.begin() + processIndex + 1, list.end());
    replaceProcesses(result);
}
