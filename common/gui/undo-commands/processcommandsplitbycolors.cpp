/*
 * Replaces one process with several, one per colour found among its nodes and one for its images.
 * prepareSplit gathers the nodes and also serves the hairline split; the constructor collects the
 * colours and marks the command obsolete when they cannot divide the process. doRedo then takes
 * nodes out of a shrinking set, colour by colour and images last, so a node claimed by one new
 * process is not offered to the next.
 */
#include "common/gui/undo-commands/processcommandsplitbycolors.h"

#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/messages/messagedialog.h"
#include "common/svg/query/nodequeryattributecolor.h"
#include "common/svg/query/nodequeryisimage.h"
#include "common/svg/query/nodequeryselection.h"
#include "common/svg/svgdoc.h"

#include <QCoreApplication>
#include <QDebug>


// On failure the command is marked obsolete and false returned, so callers must stop there. The
// query is renamed even if the caller later finds nothing to split.
bool ProcessCommandSplitByColors::prepareSplit(ProcessCommand &command, const std::shared_ptr<QmlProcessModel> &model,
                                               int index, std::set<SNode *> &nodes)
{
    if (!model || !model->isValidIndex(index)) {
        qCritical() << "Cannot split invalid process";
        command.setObsolete(true);
        return false;
    }
    const auto p = processes(model)[size_t(index)];
    if (p->query())
        p->query()->setCustomName(p->processName());
    nodes.clear();
    for (const auto &page : p->pages())
        for (SNode *node : p->svgNodes(page.first))
            if (node && !node->isDeleted())
                nodes.insert(node);
    return true;
}

ProcessCommandSplitByColors::ProcessCommandSplitByColors(const ZUndo::CommandId &id,
                                                         std::shared_ptr<QmlProcessModel> model,
                                                         std::shared_ptr<SvgDoc> doc, int index,
                                                         bool allowUserMessages, bool separateWhite,
                                                         std::shared_ptr<QThreadPool> pool)
    : ProcessCommand(id, QCoreApplication::translate("ProcessCommand", "Split by Color"), std::move(model), std::move(doc), index, {}, separateWhite,
                     std::move(pool), false)
{
    if (isObsolete() || !prepareSplit(*this, processModel, processIndex, nodes))
        return;
    const auto [ok, found] = SvgDoc::collectColors(document, nodes, allowUserMessages, separateWhiteNodes);
    if (!ok) {
        setObsolete(true);
        return;
    }
    colors = QVector<QColor>(found.begin(), found.end());
    const auto images = NodeQueryIsImage(NodeQueryBase::Equal).matchingNodes(nodes, document);
    // One colour with 3 images among 5 nodes can be split. One colour with no image cannot, nor
    // can 5 images out of 5 nodes unless several colours were found.
    const bool possible = colors.size() > 1 || (!images.empty() && images.size() != nodes.size());
    if (possible)
        return;
    if (allowUserMessages)
        MessageDialog::inst()->showMessage(QMessageBox::Warning, QCoreApplication::translate("ProcessCommand", "Warning"),
                                           QCoreApplication::translate("ProcessCommand", "Unable to split this process by color.") + QStringLiteral("\n\n")
                                               + QCoreApplication::translate("ProcessCommand", "Check that there are multiple colors in this process."),
                                           false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    setObsolete(true);
}

void ProcessCommandSplitByColors::doRedo()
{
    auto list = processes(processModel);
    if (processIndex < 0 || processIndex >= int(list.size()))
        return;
    const auto p = list[size_t(processIndex)];
    // A copy, since the split uses it up while `nodes` must stay whole for the next redo.
    std::set<SNode *> remaining = nodes;
    bool anySplit = false;
    std::vector<std::shared_ptr<QmlStructureProcess>> created;
    // Makes a process for the nodes the query still finds in `remaining` and takes them out of it.
    // When it finds none, the new process is dropped and false returned, so no empty process
    // reaches the list.
    auto split = [&](const std::shared_ptr<INodeQuery> &query, bool noDithering) {
        auto c = QmlProcessModel::createProcessFromExisting(p, query, defaultEntries(), threadPool);
        const auto matches = query->matchingNodes(remaining, document);
        const auto collected = assignPageNodes(*p, *c, [&](SNode *node) { return matches.count(node) > 0; });
        if (collected.empty())
            return false;
        // Set for the colour processes only; the image process keeps the dithering it was created
        // with.
        if (noDithering)
            c->set(QStringLiteral("dithering"), 0);
        created.push_back(c);
        for (SNode *node : collected)
            remaining.erase(node);
        return true;
    };
    // split stands left of the `||` so that it runs for each colour; the other way round, the
    // first success would skip the rest.
    for (const QColor &color : colors)
        anySplit = split(std::make_shared<NodeQueryAttributeColor>(color, NodeQueryBase::Equal), true) || anySplit;
    const bool images = split(std::make_shared<NodeQueryIsImage>(NodeQueryBase::Equal), false);
    if (!images && !anySplit) {
        qCritical() << "Splitting process by color did not result in a split";
        processModel->endProcessListChange();
        return;
    }
    // The new processes stand after the split one, the last made first.
    std::vector<std::shared_ptr<QmlStructureProcess>> result(list.begin(), list.begin() + processIndex + 1);
    // With the split process at row 2 and red, blue and images made in that order, images land at
    // row 3, blue at 4 and red at 5.
    result.insert(result.end(), created.rbegin(), created.rend());
    result.insert(result.end(), list.begin() + processIndex + 1, list.end());
    // Leftover nodes keep the split process alive, reduced to them on each page and with a
    // selection query in place of its old one, which described more than it now holds.
    if (!remaining.empty()) {
        qCritical() << "Unclassified nodes remained after splitting process by color";
        for (int page = 0; page < pageCount(); ++page) {
            std::set<SNode *> set;
            for (SNode *node : document->graphicsNodesOnPage(page, separateWhiteNodes).first)
                if (remaining.count(node))
                    set.insert(node);
            p->setSvgNodes(page, set);
        }
        p->setQuery(std::make_shared<NodeQuerySelection>());
    } else {
        // The new processes were inserted after the split one, so its row number still fits here.
        result.erase(result.begin() + processIndex);
    }
    replaceProcesses(result);
}
