#include "common/gui/undo-commands/processcommand.h"

#include "common/database/processes/processpage.h"
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/query/nodequeryunion.h"
#include "common/svg/svgdoc.h"

#include <QDebug>

#include <algorithm>

ProcessCommand::ProcessCommand(const ZUndo::CommandId &id, const QString &text,
                               std::shared_ptr<QmlProcessModel> model, std::shared_ptr<SvgDoc> doc, int index,
                               const std::set<SNode *> &nodeSet, bool separateWhite,
                               std::shared_ptr<QThreadPool> pool, bool documentOptional)
    : ZUndo::Command(id, text), processModel(std::move(model)), document(std::move(doc)), processIndex(index),
      nodes(nodeSet), separateWhiteNodes(separateWhite), threadPool(std::move(pool))
{
    beforeXml = serializeProcesses(processModel);
    if (!document && !documentOptional) {
        qCritical() << "ProcessCommand: A valid document must be provided";
        setObsolete(true);
    } else if (!processModel) {
        qCritical() << "ProcessCommand: A valid process model must be provided";
        setObsolete(true);
    }
}

std::vector<std::shared_ptr<QmlStructureProcess>> ProcessCommand::processes(const std::shared_ptr<QmlProcessModel> &model)
{
    std::vector<std::shared_ptr<QmlStructureProcess>> list;
    if (!model)
        return list;
    for (const auto &item : model->items())
        if (auto process = std::dynamic_pointer_cast<QmlStructureProcess>(item))
            list.push_back(process);
    return list;
}

QString ProcessCommand::serializeProcesses(const std::shared_ptr<QmlProcessModel> &model)
{
    return model ? QmlStructureProcess::exportProcessListXml(processes(model)) : QString();
}

std::shared_ptr<INodeQuery> ProcessCommand::combinedQuery(const std::shared_ptr<INodeQuery> &source,
                                                          const std::shared_ptr<INodeQuery> &target)
{
    auto type = [](const std::shared_ptr<INodeQuery> &q) { return q ? q->typeName() : QString(); };
    const QString s = type(source), t = type(target);
    auto transient = [](const QString &name) { return name == "selection" || name == "pasted"; };
    if (!target || s == "all" || transient(t))
        return source;
    if (!source || t == "all" || transient(s))
        return target;
    return std::make_shared<NodeQueryUnion>(std::vector<std::shared_ptr<INodeQuery>>{target, source},
                                            NodeQueryBase::Equal);
}

bool ProcessCommand::isEmptyOfVisibleNodes(const QmlStructureProcess &process)
{
    for (const auto &[page, record] : process.pages()) {
        (void)record;
        for (SNode *node : process.svgNodes(page)) {
            if (!node || node->isDeleted())
                continue;
            const QRectF r = SvgDoc::childrenBoundingRect({node}, 0.0);
            if (r.width() != 0 || r.height() != 0)
                return false;
        }
    }
    return true;
}

int ProcessCommand::pageCount() const
{
    return document ? document->getPageCount() : 0;
}

void ProcessCommand::redo()
{
    if (!processModel)
        return;
    if (firstRedo) {
        doRedo();
        leftXml = serializeProcesses(processModel);
    } else {
        restore(withSettingsChangedSince(afterXml));
    }
}

void ProcessCommand::undo()
{
    if (!processModel)
        return;
    firstRedo = false;
    afterXml = serializeProcesses(processModel);
    restore(withSettingsChangedSince(beforeXml));
}

void ProcessCommand::restore(const QString &xml)
{
    processModel->populateFromXml(xml, document);
    processModel->setCurrentIndex(0, true, false);
    leftXml = serializeProcesses(processModel);
}

namespace {

// Columns that follow from the drawing and the machine, not from the operator.
bool isDerivedColumn(const QString &name)
{
    return name == QLatin1String("thumbnails") || name == QLatin1String("timeEstimation");
}

// Whether `now` holds every part that `was` held, page by page: the same
// process, which may have gained parts pasted since (a paste gives its
// copies to the processes of their originals, outside the undo steps). A
// process that held nothing is the same only while it still holds nothing.
bool holdsAllOf(const QmlStructureProcess &now, const QmlStructureProcess &was)
{
    bool heldAny = false;
    for (const auto &page : was.pages()) {
        const std::set<SNode *> held = now.svgNodes(page.first);
        for (SNode *node : was.svgNodes(page.first)) {
            if (!held.count(node))
                return false;
            heldAny = true;
        }
    }
    if (heldAny)
        return true;
    for (const auto &page : now.pages())
        if (!now.svgNodes(page.first).empty())
            return false;
    return true;
}

bool sameNodes(const QmlStructureProcess &a, const QmlStructureProcess &b)
{
    std::set<int> pages;
    for (const auto &page : a.pages())
        pages.insert(page.first);
    for (const auto &page : b.pages())
        pages.insert(page.first);
    for (const int page : pages)
        if (a.svgNodes(page) != b.svgNodes(page))
            return false;
    return true;
}

// The processes of the list that bear that name, in list order.
std::vector<std::shared_ptr<QmlStructureProcess>> allNamed(const std::vector<std::shared_ptr<QmlStructureProcess>> &list,
                                                           const QString &name)
{
    std::vector<std::shared_ptr<QmlStructureProcess>> found;
    for (const auto &p : list)
        if (p->processName() == name)
            found.push_back(p);
    return found;
}

// The process of `into` that stands for process `i` of `from`: the one of
// its name; where several bear the name (two processes made of selections,
// or named alike by the operator), the one of them that holds the same
// parts, else the one at the same place among those of the name when both
// lists have as many of them; null when none can be told.
std::shared_ptr<QmlStructureProcess> counterpart(const std::vector<std::shared_ptr<QmlStructureProcess>> &from,
                                                 size_t i,
                                                 const std::vector<std::shared_ptr<QmlStructureProcess>> &into)
{
    const QString name = from[i]->processName();
    const auto mine = allNamed(from, name), theirs = allNamed(into, name);
    if (theirs.empty())
        return nullptr;
    if (mine.size() == 1 && theirs.size() == 1)
        return theirs.front();
    std::shared_ptr<QmlStructureProcess> same;
    int alike = 0;
    for (const auto &p : theirs)
        if (sameNodes(*p, *from[i])) {
            same = p;
            ++alike;
        }
    if (alike == 1)
        return same;
    if (mine.size() != theirs.size())
        return nullptr;
    const auto place = std::find(mine.begin(), mine.end(), from[i]) - mine.begin();
    return theirs[size_t(place)];
}

// Where each process of `left` is in `now`: the rows are put in another
// order by dragging them, outside the undo steps, and a process keeps its
// parts (it may have gained pasted ones). A process still in its place is
// taken to be itself; empty when a process of `left` is not found in `now`.
std::vector<size_t> placesSince(const std::vector<std::shared_ptr<QmlStructureProcess>> &left,
                                const std::vector<std::shared_ptr<QmlStructureProcess>> &now)
{
    const size_t none = left.size();
    std::vector<size_t> placeOf(left.size(), none);
    std::vector<bool> taken(now.size(), false);
    for (size_t i = 0; i < left.size(); ++i)
        if (holdsAllOf(*now[i], *left[i])) {
            placeOf[i] = i;
            taken[i] = true;
        }
    for (size_t i = 0; i < left.size(); ++i) {
        if (placeOf[i] != none)
            continue;
        for (size_t j = 0; j < now.size() && placeOf[i] == none; ++j)
            if (!taken[j] && holdsAllOf(*now[j], *left[i])) {
                placeOf[i] = j;
                taken[j] = true;
            }
        if (placeOf[i] == none)
            return {};
    }
    return placeOf;
}

// The processes of `target` that stand for processes of `left` put in the
// order those are in now (`placeOf`), each in one of the places they hold
// together; the others stay where they are. True when the order changed.
bool inOrderSince(const std::vector<std::shared_ptr<QmlStructureProcess>> &left, const std::vector<size_t> &placeOf,
                  std::vector<std::shared_ptr<QmlStructureProcess>> &target)
{
    std::vector<std::pair<size_t, size_t>> moved; // (place now, index in target)
    std::vector<bool> used(target.size(), false);
    for (size_t i = 0; i < left.size(); ++i) {
        const auto into = counterpart(left, i, target);
        const auto at = std::find(target.begin(), target.end(), into);
        if (!into || at == target.end() || used[size_t(at - target.begin())])
            continue;
        used[size_t(at - target.begin())] = true;
        moved.emplace_back(placeOf[i], size_t(at - target.begin()));
    }
    std::vector<size_t> places;
    for (const auto &entry : moved)
        places.push_back(entry.second);
    std::sort(places.begin(), places.end());
    std::sort(moved.begin(), moved.end());
    const auto before = target;
    bool changed = false;
    for (size_t k = 0; k < moved.size(); ++k) {
        target[places[k]] = before[moved[k].second];
        changed = changed || places[k] != moved[k].second;
    }
    return changed;
}

} // namespace

QString ProcessCommand::withSettingsChangedSince(const QString &snapshot) const
{
    const QString now = serializeProcesses(processModel);
    if (leftXml.isEmpty() || now == leftXml)
        return snapshot;
    const auto parse = [&](const QString &xml) {
        return QmlStructureProcess::parseProcessXmlDataSharedPtrs(xml, document, nullptr, true);
    };
    const auto left = parse(leftXml), current = parse(now);
    auto target = parse(snapshot);
    if (left.size() != current.size())
        return snapshot;
    const std::vector<size_t> placeOf = placesSince(left, current);
    if (placeOf.empty())
        return snapshot;
    bool carried = false;
    for (size_t i = 0; i < left.size(); ++i) {
        const auto into = counterpart(left, i, target);
        if (!into)
            continue;
        const EntryStructure was = left[i]->entries();
        for (const EntryColumn &column : current[placeOf[i]]->entries()) {
            if (isDerivedColumn(column.name) || (was.has(column.name) && was.get(column.name) == column.value))
                continue;
            if (!into->has(column.name))
                continue;
            into->set(column.name, column.value);
            carried = true;
        }
    }
    if (inOrderSince(left, placeOf, target))
        carried = true;
    return carried ? QmlStructureProcess::exportProcessListXml(target) : snapshot;
}

void ProcessCommand::replaceProcesses(const std::vector<std::shared_ptr<QmlStructureProcess>> &list)
{
    processModel->populateFromXml(QmlStructureProcess::exportProcessListXml(list), document);
    processModel->endProcessListChange();
}

EntryStructure ProcessCommand::defaultEntries() const
{
    if (auto row = processModel ? processModel->defaultItem() : nullptr)
        return row->entries();
    return EntryStructure();
}

std::set<SNode *> ProcessCommand::assignPageNodes(const QmlStructureProcess &from, QmlStructureProcess &to,
                                                  const std::function<bool(SNode *)> &keep)
{
    std::set<SNode *> all;
    for (const auto &page : from.pages()) {
        std::set<SNode *> set;
        for (SNode *node : from.svgNodes(page.first))
            if (keep(node))
                set.insert(node);
        to.setSvgNodes(page.first, set);
        all.insert(set.begin(), set.end());
    }
    return all;
}
