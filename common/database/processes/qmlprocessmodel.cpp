/*
 * Holds the list of print processes of a job and decides which parts of the drawing each of them
 * prints. Rows enter through prepareAddItem, which connects and announces them, and sort() then
 * puts them in type order, so code that adds rows has to sort afterwards. Each process keeps its
 * artwork per page, as ordinary and as white parts; the distributing methods fill these sets, and
 * updateNodePainting turns them into the visibility and look of the nodes. Pictures are rendered
 * on a signal, sent at once or by a timer, into a provider that shares them with the copy held by
 * the QML engine. Queries are told apart by their type names, and the unchecked casts rest on
 * these names.
 */
#include "common/database/processes/qmlprocessmodel.h"

#include "common/database/database_table.h"
#include "common/database/processes/drawingorder.h"
#include "common/database/processes/processthumbnailprovider.h"
#include "common/database/processes/registrationcenters.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/nodes/snode.h"
#include "common/svg/query/nodequeryall.h"
#include "common/svg/query/nodequeryattribute.h"
#include "common/svg/query/nodequerycontainer.h"
#include "common/svg/query/nodequeryintersect.h"
#include "common/svg/query/nodequerypasteditems.h"
#include "common/svg/query/nodequeryunion.h"
#include "common/svg/svgdoc.h"

#include <QDebug>
#include <QQmlEngine>
#include <QTimer>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

const QString kProviderId = QStringLiteral("process_thumbnail");

// A null process counts as type 0, the same as a process that is off, so the result of a failed
// cast can be passed in directly.
int typeOf(const QmlStructureProcess *p)
{
    return p ? p->get(QStringLiteral("processType")).toInt() : 0;
}

// Rank for sorting: engrave is 1, hatching and vector are both 2. Hatching's own bit value, 4,
// would place it behind all cuts. A process that is off gets 0, so processLessThan has to handle
// that type before it compares ranks.
int weight(const QmlStructureProcess *p)
{
    const int t = typeOf(p);
    return t == int(ProcessTypes::Type::ProcessHatching) ? 2 : t;
}

// A null query gives an empty name, which equals none of the names compared in this code, so
// callers need no null test of their own.
QString typeName(const std::shared_ptr<INodeQuery> &q)
{
    return q ? q->typeName() : QString();
}

// True for a condition on strokeWidth with the operator not-equal, greater or greater-or-equal.
// The value compared against is not looked at, and every other operator gives false.
bool isFillQuery(const std::shared_ptr<INodeQuery> &q)
{
    if (typeName(q) != QLatin1String("attribute"))
        return false;
    // The cast is unchecked; the type name tested above is what makes it valid.
    const auto *a = static_cast<const NodeQueryAttribute *>(q.get());
    const auto op = a->queryOperator();
    return a->attributeName() == QLatin1String("strokeWidth")
           && (op == NodeQueryBase::NotEqual || op == NodeQueryBase::Greater || op == NodeQueryBase::GreaterOrEqual);
}

// The query must not be null and must be a union or an intersection, because the cast to the group
// type is unchecked. Callers test the type name first.
std::vector<std::shared_ptr<INodeQuery>> childrenOf(const std::shared_ptr<INodeQuery> &q)
{
    return static_cast<const NodeQueryGroup *>(q.get())->children();
}

} // namespace

QmlProcessModel::QmlProcessModel(QQmlEngine *engine, const std::shared_ptr<QThreadPool> &threadPool, QObject *parent)
    : QmlModel(parent), m_engine(engine), m_previewType(PreviewTypes::ViewCombined), m_threadPool(threadPool)
{
    init();
}

// A null table is passed on as an empty structure, so the default item is then not set up.
QmlProcessModel::QmlProcessModel(QQmlEngine *engine, Table *table, const std::shared_ptr<QThreadPool> &threadPool,
                                 QObject *parent)
    : QmlProcessModel(engine, table ? table->structure() : EntryStructure(), threadPool, parent)
{
}

QmlProcessModel::QmlProcessModel(QQmlEngine *engine, const EntryStructure &columns,
                                 const std::shared_ptr<QThreadPool> &threadPool, QObject *parent)
    : QmlModel(parent), m_engine(engine), m_previewType(PreviewTypes::ViewCombined), m_threadPool(threadPool)
{
    if (!columns.isEmpty())
        setupDefaultItem(columns, true);
    init();
}

void QmlProcessModel::init()
{
    // Has to exist before serveThumbnails(), which compares the engine's provider with it and
    // copies from it.
    m_thumbnailProvider = std::make_unique<ProcessThumbnailProvider>();
    serveThumbnails();
    // Created without a parent, so the destructor has to dispose of it.
    m_thumbnailTimer = new QTimer();
    m_thumbnailTimer->setSingleShot(true);
    // Starting a running timer begins the wait anew, so a burst of changes ends in one rendering:
    // requests at 0, 300 and 600 ms give a single timeout at about 1100 ms.
    m_thumbnailTimer->setInterval(500);
    connect(m_thumbnailTimer, &QTimer::timeout, this, &QmlProcessModel::thumbnailTimerTriggered);
    connect(this, &QmlModel::currentItemChanged, this, &QmlProcessModel::currentItemChanged_);
}

QmlProcessModel::~QmlProcessModel()
{
    // The deletion below waits for the event loop, so the timer is stopped first to keep it from
    // firing in between.
    m_thumbnailTimer->stop();
    // Another model may serve the pictures by now; its provider stays.
    if (m_engine && servesThumbnails())
        m_engine->removeImageProvider(kProviderId);
    m_threadPool.reset();
    m_thumbnailTimer->deleteLater();
}

// Null also when the row exists but is not a process.
std::shared_ptr<QmlStructureProcess> QmlProcessModel::processAt(int index) const
{
    return std::dynamic_pointer_cast<QmlStructureProcess>(itemAt(index));
}

// Rows that are not processes are left out, so a position in the result need not be the row number
// in the model; use indexOfItem to get the row.
std::vector<std::shared_ptr<QmlStructureProcess>> QmlProcessModel::processes() const
{
    std::vector<std::shared_ptr<QmlStructureProcess>> result;
    for (const auto &item : items()) {
        if (auto p = std::dynamic_pointer_cast<QmlStructureProcess>(item))
            result.push_back(p);
    }
    return result;
}

// New processes take their columns from the default item, or from the built-in settings when there
// is none.
EntryStructure QmlProcessModel::defaultColumns() const
{
    const auto row = defaultItem();
    return row ? row->entries() : QmlStructureProcess::defaultSettingsEntry();
}

// Gives the order engrave, then hatching and vector as equals, then off. Two processes that are
// off are equal too, since the first test returns false for them both ways round; std::stable_sort
// relies on such a consistent order.
bool QmlProcessModel::processLessThan(const QmlStructureProcess *p, const QmlStructureProcess *q)
{
    if (typeOf(p) == 0)
        return false;
    if (typeOf(q) == 0)
        return true;
    return weight(p) < weight(q);
}

void QmlProcessModel::sort()
{
    // Sorted in a copy, so the model itself changes only between the begin and the end of the
    // reset.
    QList<std::shared_ptr<QmlStructure>> rows = items();
    // Stable, so that processes of equal rank keep the order they were given, for instance a
    // hatching process moved in front of a vector one.
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
        return processLessThan(qobject_cast<const QmlStructureProcess *>(a.get()),
                               qobject_cast<const QmlStructureProcess *>(b.get()));
    });
    beginResetModel();
    for (int i = 0; i < rows.size(); ++i)
        replaceItem(i, rows.at(i));
    endResetModel();
}

// Compares only the two end rows. A move is allowed between equal ranks, or when the lower row
// belongs before the upper one anyway. With engrave in row 0 and vector in row 1 it is refused
// (ranks 1 and 2); hatching and vector may change places (both 2).
bool QmlProcessModel::canMoveItem(int from, int to) const
{
    if (from == to || !isValidIndex(from) || !isValidIndex(to))
        return false;
    const auto high = processAt(std::max(from, to));
    const auto low = processAt(std::min(from, to));
    return processLessThan(high.get(), low.get()) || weight(high.get()) == weight(low.get());
}

// Inserts a process and returns its row, or -1 for an entry that is not a process. The row is not
// in type order yet; the caller sorts once all its rows are added.
int QmlProcessModel::prepareAddItem(std::shared_ptr<QmlStructure> entry, int index)
{
    auto process = std::dynamic_pointer_cast<QmlStructureProcess>(entry);
    if (!process)
        return -1;
    // An index out of range means append: with 3 rows, both -1 and 7 become 3.
    if (index < 0 || index > count())
        index = count();
    process->loadDefaultSettings(true);
    // Passes a new estimate of one process on as a change of the whole model, so a view of the
    // total needs to listen to the model only.
    connect(process.get(), &QmlStructureProcess::timeEstimationChanged, this, &QmlProcessModel::timeEstimationUpdated);
    // Process rows are announced one by one as they are inserted.
    const int at = QmlModel::prepareAddItem(process, index);
    finalizeListAdd(at, 1);
    return at;
}

void QmlProcessModel::endProcessListChange()
{
    // Sorting comes first, so that the pictures are made for the rows in their final order.
    sort();
    startThumbnailUpdate(true);
}

void QmlProcessModel::populateFromXml(const QString &xml, const std::shared_ptr<SvgDoc> &doc)
{
    // Parsed before the old rows are cleared. Text that yields no process leaves the list empty.
    // No thumbnails are requested here, unlike in endProcessListChange.
    const auto parsed = QmlStructureProcess::parseProcessXmlDataSharedPtrs(xml, doc, m_threadPool, true);
    clear(true);
    for (const auto &p : parsed)
        prepareAddItem(p, -1);
    sort();
}

// ---- thumbnails and display ----------------------------------------------------

void QmlProcessModel::startThumbnailUpdate(bool doNow)
{
    // The nodes are repainted at once in either case; only the rendering of the thumbnails can be
    // put off.
    updateNodePainting();
    if (doNow)
        emit thumbnailTimerTriggered();
    else
        m_thumbnailTimer->start();
}

// Compares by shared pictures and not by pointer, because the engine holds a copy of the provider
// and not this model's own object.
bool QmlProcessModel::servesThumbnails() const
{
    if (!m_engine)
        return false;
    // Null both when nothing is registered under the id and when the provider there is of another
    // kind.
    const auto *served = dynamic_cast<ProcessThumbnailProvider *>(m_engine->imageProvider(kProviderId));
    return served && served->sharesPicturesWith(*m_thumbnailProvider);
}

// The engine takes ownership of a provider it is given, so it gets a copy that shares the
// pictures, and the model keeps its own.
void QmlProcessModel::serveThumbnails()
{
    // The engine drops the provider it held under this id (a request that
    // is under way keeps its own reference to it).
    if (m_engine && !servesThumbnails())
        m_engine->addImageProvider(kProviderId, m_thumbnailProvider->sharingCopy());
}

void QmlProcessModel::doThumbnailUpdate(std::shared_ptr<SvgDoc> doc)
{
    // The pictures go into the model's own provider; a copy already held by the engine shares them
    // and need not be replaced.
    m_thumbnailProvider->updateThumbnails(doc, processes());
    // The model that rendered last is the one on the screen.
    serveThumbnails();
    // Sent last, so that views asking for pictures again already reach this model's provider.
    emit forceUpdateThumbnails();
}

QString QmlProcessModel::mainThumbnail() const
{
    return m_thumbnailProvider->mainThumbnailsText();
}

QString QmlProcessModel::processThumbnails(int processIndex) const
{
    return m_thumbnailProvider->processThumbnailsText(processIndex);
}

void QmlProcessModel::updateSvgNodeStatus()
{
    for (const auto &p : processes())
        emit p->svgNodesChanged();
}

void QmlProcessModel::updateNodePainting()
{
    updateSvgNodeStatus();
    // The mask holds the type bits that the view shows: 5 is engrave (1) plus hatching (4), 2 is
    // vector, and 7, used for every other view type, is all three.
    const int mask = m_previewType == PreviewTypes::ViewEngraveOnly ? 5
                     : m_previewType == PreviewTypes::ViewVectorOnly ? 2
                                                                      : 7;
    // The parts an engrave or hatch process prints.
    std::set<SNode *> engraved;
    // Collected over all processes before the painting starts, because a cut process must know
    // about engraving by any row, wherever it stands in the list.
    for (const auto &p : processes())
        if (typeOf(p.get()) == 1 || typeOf(p.get()) == 4)
            for (SNode *n : p->allSvgNodes())
                engraved.insert(n);
    // A part held by several processes is written by each of them in row order, so the last one to
    // write it decides how it looks.
    for (const auto &p : processes()) {
        const int t = typeOf(p.get());
        // False for a process that is off and for unknown type values; their parts are hidden, but
        // not marked as hidden by the view.
        const bool kind = t == 1 || t == 2 || t == 4;
        // White parts stay visible in every view, whatever the type of the process.
        for (SNode *n : p->allWhiteSvgNodes()) {
            n->setHidden(false);
            n->setHiddenByView(false);
            Nodes::showAsUnassigned(n);
        }
        for (SNode *n : p->allSvgNodes()) {
            if (t == 2 && !Nodes::hasCutOutline(n)) {
                // A cut process prints nothing of a part without an outline
                // (a fill alone, an image): engraved by another process, it is
                // shown as that one shows it; else it is drawn nowhere, as a
                // part of a process that is off, yet stays there to take
                // with the mouse and the keys (not to vanish from the job).
                if (engraved.count(n))
                    continue;
                n->setHidden(true);
                // In the combined view 2 & 7 is 2, so the part is hidden but not by the view; in
                // the engrave view 2 & 5 is 0 and it is marked as hidden by the view too.
                n->setHiddenByView((t & mask) == 0);
                Nodes::showAsUnassigned(n);
                continue;
            }
            // In the engrave view a hatching part stays visible (4 & 5 is 4) and a cut part is
            // hidden (2 & 5 is 0). A process that is off has no bit to match, so its parts are
            // hidden in every view.
            n->setHidden(!((t & mask) != 0 && kind));
            // Of a process that is on, hidden only while the view shows
            // another kind: not there to take with the mouse or the keys.
            n->setHiddenByView(kind && (t & mask) == 0);
            Nodes::setGraphicsNodeVectorCut(n, t == 2, true);
            if (t == 2)
                Nodes::showAsVector(n);
            else if (t == 1 || t == 4)
                Nodes::showAsEngrave(n);
            else
                Nodes::showAsUnassigned(n);
        }
    }
    // Asked for once, after all nodes have their final state.
    emit requestDisplayUpdate();
}

void QmlProcessModel::setPreviewType(PreviewTypes::Preview_Types type)
{
    if (type == m_previewType)
        return;
    m_previewType = type;
    // The nodes are repainted before the change is announced, so listeners find them in the state
    // of the new view.
    updateNodePainting();
    emit previewTypeChanged();
}

// ---- distributing artwork ------------------------------------------------------

void QmlProcessModel::resetProcessList(std::shared_ptr<SvgDoc> doc, bool separateWhiteNodes)
{
    // The whole list is replaced by one process that matches everything.
    clear(true);
    // The deleter defers destruction to the event loop, so a process whose last reference goes
    // away during one of its own signals is not destroyed in the middle of it.
    auto process = std::shared_ptr<QmlStructureProcess>(new QmlStructureProcess(m_threadPool, defaultColumns()),
                                                        [](QmlStructureProcess *p) { p->deleteLater(); });
    process->setQuery(std::make_shared<NodeQueryAll>());
    process->setProcessName(QmlStructureProcess::displayNameOfQuery(process->query()));
    // Without a document the process is still created, only with no parts.
    if (doc) {
        // Covers every page, not just the current one. The first set of the pair holds the
        // ordinary parts and the second the white ones.
        for (int i = 0; i < doc->getPageCount(); ++i) {
            const auto nodes = doc->graphicsNodesOnPage(i, separateWhiteNodes);
            process->setSvgNodes(i, nodes.first);
            process->setWhiteSvgNodes(i, nodes.second);
        }
    }
    prepareAddItem(process, -1);
    for (const auto &p : processes())
        p->loadDefaultSettings(false);
    sort();
}

namespace {

// Every pasted element gets a new id, given in the order the copies stand in
// the drawing, so that the same edits always store the same drawing: the
// drawable ones, and those that carried an id (their groups, and everything
// of a paste of white artwork only), so that a second copy never shares an id
// with the first or with its original.
void renewPastedIds(const std::unordered_set<SNode *> &items, SvgDoc *doc, const std::set<SNode *> &drawable,
                    const std::set<SNode *> &white)
{
    // The set itself has no repeatable order, so withContent supplies the one of the drawing. An
    // element that had no id and is neither drawable nor white, such as a plain group, stays
    // without one.
    for (SNode *node : DrawingOrder::withContent(items, doc))
        if (!node->getId().isEmpty() || drawable.count(node) || white.count(node))
            node->assignId(doc->getNewObjectId());
}

} // namespace

// Splits pasted items into ordinary and white parts, finds processes for the ordinary ones and
// gives the white ones to all processes. Copies are matched to their originals by the id in their
// style, so new ids may be given only after all lookups are done. Everything lands on the current
// page.
void QmlProcessModel::assignItemsToProcesses(std::unordered_set<SNode *> items, std::shared_ptr<SvgDoc> doc,
                                             int fromJobDataId, int toJobDataId, bool separateWhiteNodes)
{
    if (!doc)
        return;
    const int page = doc->getCurrentPage();
    std::set<SNode *> nodes, whiteNodes;
    for (SNode *item : items) {
        if (!item) {
            qCritical() << "Pasted null graphics item";
            continue;
        }
        // Adds to both sets with each call, so after the loop they hold the parts of all pasted
        // items together.
        SNode::allGraphicsNodes(nodes, whiteNodes, separateWhiteNodes, item);
    }
    // White artwork is printed by every process over what lies below it
    // (it leaves that bare): pasted, it joins the white parts of every
    // process, as the white parts of the page are. A copy of a part that the
    // processes hold as white is white too, whichever way this paste sorts
    // white artwork: in a process's ordinary parts it would leave nothing
    // bare, and in no process it would be shown and never printed.
    std::set<SNode *> whiteCopies = whiteNodes;
    if (fromJobDataId == toJobDataId && !nodes.empty()) {
        // Ids are compared only within one job. An id held solely as white makes the copy white;
        // an id that some process also holds as an ordinary part leaves the copy ordinary.
        std::set<QString> heldWhite, heldOrdinary;
        for (const auto &p : processes()) {
            for (SNode *n : p->allWhiteSvgNodes())
                heldWhite.insert(n->getStyle().id());
            for (SNode *n : p->allSvgNodes())
                heldOrdinary.insert(n->getStyle().id());
        }
        for (auto it = nodes.begin(); it != nodes.end();) {
            const QString id = (*it)->getStyle().id();
            if (heldWhite.count(id) && !heldOrdinary.count(id)) {
                whiteCopies.insert(*it);
                // erase() returns the next element, so the iterator is advanced only in the other
                // branch.
                it = nodes.erase(it);
            } else {
                ++it;
            }
        }
    }
    // What is pasted from another job goes to the process of pasted items;
    // so does a copy of this job whose original is no longer in it (cut or
    // deleted, and the job saved and opened again since): left in no
    // process, it would be shown and never printed. A copy of a part the
    // job holds in no process is, like it, in none.
    std::set<SNode *> fromElsewhere;
    std::optional<std::set<QString>> jobIds; // of the job's parts but the pasted ones, once asked
    // The first call walks all pages and collects the ids; later calls only look them up, and a
    // paste that finds a process for every copy never pays for the walk. The copies in nodes are
    // left out, since each would otherwise find its own id, and deleted parts count as gone.
    const auto stillInTheJob = [&](const SNode *copy) {
        if (!jobIds) {
            jobIds.emplace();
            for (int p = 0; p < doc->getPageCount(); ++p) {
                const auto onPage = doc->graphicsNodesOnPage(p, separateWhiteNodes);
                for (const std::set<SNode *> *set : {&onPage.first, &onPage.second})
                    for (SNode *n : *set)
                        if (!nodes.count(n) && !n->isDeleted())
                            jobIds->insert(n->getStyle().id());
            }
        }
        return jobIds->count(copy->getStyle().id()) > 0;
    };
    if (fromJobDataId == toJobDataId) {
        // A copy goes to every process its original is in (a part engraved
        // by one and cut by another is both, copied).
        std::map<QString, std::vector<std::shared_ptr<QmlStructureProcess>>> byId;
        for (const auto &p : processes()) {
            for (SNode *n : p->allSvgNodes()) {
                auto &holders = byId[n->getStyle().id()];
                // Several parts of one process may carry the same id; the process is still listed
                // once, so a copy is added to it once.
                if (std::find(holders.begin(), holders.end(), p) == holders.end())
                    holders.push_back(p);
            }
        }
        // If an id is held by an engrave and a vector process, the copy is added to both.
        for (SNode *n : nodes) {
            const auto it = byId.find(n->getStyle().id());
            if (it == byId.end()) {
                qCritical() << "No process contained the original copied item." << n->getStyle().id();
                if (!stillInTheJob(n))
                    fromElsewhere.insert(n);
            } else {
                for (const auto &p : it->second)
                    p->addSvgNode(page, n);
            }
        }
    } else {
        // Ids are not looked up here: one from another job could match an unrelated part of this
        // job by chance.
        fromElsewhere = nodes;
    }
    if (!fromElsewhere.empty()) {
        std::shared_ptr<QmlStructureProcess> pasted;
        for (const auto &p : processes()) {
            if (nameOfProcess(p.get()) == QLatin1String("pasted")) {
                pasted = p;
                break;
            }
        }
        if (!pasted) {
            pasted = std::shared_ptr<QmlStructureProcess>(new QmlStructureProcess(m_threadPool, defaultColumns()),
                                                          [](QmlStructureProcess *p) { p->deleteLater(); });
            pasted->setQuery(std::make_shared<NodeQueryPastedItems>());
            pasted->setProcessName(QmlStructureProcess::displayNameOfQuery(pasted->query()));
            pasted->loadDefaultSettings(false);
            prepareAddItem(pasted, -1);
            pasted->setSvgNodes(page, fromElsewhere);
        } else {
            // setSvgNodes replaces the set of the page, so the parts pasted earlier have to be
            // merged in first or they would drop out of the process.
            std::set<SNode *> united = pasted->svgNodes(page);
            united.insert(fromElsewhere.begin(), fromElsewhere.end());
            pasted->setSvgNodes(page, united);
        }
        endProcessListChange();
    }
    // Comes after the matching above, which needs the ids the copies brought with them.
    renewPastedIds(items, doc.get(), nodes, whiteCopies);
    const auto onPage = doc->graphicsNodesOnPage(page, separateWhiteNodes);
    // The list is read again, so that a process for pasted items created just above gets the white
    // parts as well.
    for (const auto &p : processes()) {
        p->addWhiteSvgNodes(page, onPage.second);
        p->addWhiteSvgNodes(page, whiteCopies);
    }
    // A paste of white artwork alone leaves fromElsewhere empty and so skips the call above; this
    // one sorts and renews the thumbnails for it.
    if (nodes.empty() && !whiteCopies.empty())
        endProcessListChange();
}

bool QmlProcessModel::hasPastedItemsProcess() const
{
    for (const auto &p : processes())
        if (nameOfProcess(p.get()) == QLatin1String("pasted"))
            return true;
    return false;
}

// Removes the process of pasted items from the list and returns it, so that putBackProcess can
// restore it later. Returns null, with the list unchanged, when there is no such process, when it
// still holds a live part, or when the row cannot be removed. Only the first such process is
// considered.
std::shared_ptr<QmlStructureProcess> QmlProcessModel::takeEmptyPastedItemsProcess()
{
    const auto list = processes();
    for (int i = 0; i < int(list.size()); ++i) {
        const auto &p = list[size_t(i)];
        if (nameOfProcess(p.get()) != QLatin1String("pasted"))
            continue;
        const auto nodes = p->allSvgNodes();
        // Deleted parts do not count, so a process that holds nothing but deleted ones is taken
        // out, and so is one with no parts at all.
        if (std::any_of(nodes.begin(), nodes.end(), [](const SNode *n) { return n && !n->isDeleted(); }))
            return nullptr;
        const int row = indexOfItem(p);
        if (row < 0 || !doListRemove(row))
            return nullptr;
        return p;
    }
    return nullptr;
}

void QmlProcessModel::putBackProcess(const std::shared_ptr<QmlStructureProcess> &process)
{
    // A process that is already listed is left alone, so a repeated call does not insert it twice.
    if (!process || indexOfItem(process) >= 0)
        return;
    // Appended and then sorted, so it comes back behind the others of its rank and not necessarily
    // in its former row.
    prepareAddItem(process, -1);
    endProcessListChange();
}

// Null has several meanings: no nodes were given, the nodes are in different processes, or they
// are in no process. Callers cannot tell these apart from the result.
std::shared_ptr<QmlStructureProcess> QmlProcessModel::allItemsHaveSameProcess(std::set<SNode *> nodes) const
{
    std::map<SNode *, std::shared_ptr<QmlStructureProcess>> owner;
    for (const auto &p : processes()) {
        // A part held by several processes counts as belonging to the last of them in row order.
        for (SNode *n : p->allSvgNodes())
            owner[n] = p;
    }
    std::shared_ptr<QmlStructureProcess> candidate;
    // A flag is needed because a null candidate is a real value: it stands for a first node that
    // is in no process, and a following node that is in one then counts as a difference.
    bool first = true;
    for (SNode *n : nodes) {
        const auto it = owner.find(n);
        const auto process = it == owner.end() ? nullptr : it->second;
        if (first) {
            candidate = process;
            first = false;
        } else if (process != candidate) {
            return nullptr;
        }
    }
    return candidate;
}

void QmlProcessModel::subtractNodesFromProcess(std::shared_ptr<QmlStructureProcess> process, std::set<SNode *> nodes)
{
    if (!process)
        return;
    // Takes the nodes out on every page. Only the ordinary parts are rewritten; white parts stay
    // as they are.
    for (const auto &page : process->pages()) {
        std::set<SNode *> rest;
        for (SNode *n : page.second->svgNodes()) {
            if (!nodes.count(n))
                rest.insert(n);
        }
        process->setSvgNodes(page.first, rest);
    }
}

std::set<SNode *> QmlProcessModel::allRegistrationNodes(int page) const
{
    return QmlStructureProcess::registrationNodes(processes(), page);
}

bool QmlProcessModel::hasRegistrationMarkProcess() const
{
    for (int i = 0; i < count(); ++i) {
        if (dataAtIndex(i, QStringLiteral("registration")).toBool())
            return true;
    }
    return false;
}

std::vector<QPointF> QmlProcessModel::registrationCentersForCurrentPage(std::shared_ptr<SvgDoc> doc) const
{
    if (!doc)
        return {};
    const int page = doc->getCurrentPage();
    return RegistrationCenters::compute(doc, page, allRegistrationNodes(page));
}

// ---- process types -------------------------------------------------------------

void QmlProcessModel::correctProcessTypes(bool supportsEngraveProcesses, bool supportsHatchingProcesses)
{
    // A changed type can change the rank, for example from engrave (1) to vector (2), so the rows
    // are sorted again, but only if something did change, which spares the views a needless reset.
    if (count() > 0 && correctProcessTypes(processes(), supportsEngraveProcesses, supportsHatchingProcesses))
        sort();
}

// Replaces types the machine cannot run and tells whether any process changed. Engrave becomes
// hatching and hatching becomes engrave when the other one is supported; otherwise both become
// vector. Vector and off are left untouched. The list is not sorted here.
bool QmlProcessModel::correctProcessTypes(const std::vector<std::shared_ptr<QmlStructureProcess>> &processes,
                                          bool supportsEngraveProcesses, bool supportsHatchingProcesses)
{
    if (supportsEngraveProcesses && supportsHatchingProcesses)
        return false;
    const int engrave = int(ProcessTypes::Type::ProcessEngrave);
    const int vector = int(ProcessTypes::Type::ProcessVector);
    const int hatching = int(ProcessTypes::Type::ProcessHatching);
    bool changed = false;
    for (const auto &p : processes) {
        if (!p)
            continue;
        const int t = typeOf(p.get());
        if (!supportsEngraveProcesses && t == engrave) {
            p->set(QStringLiteral("processType"), supportsHatchingProcesses ? hatching : vector);
            changed = true;
        } else if (!supportsHatchingProcesses && t == hatching) {
            p->set(QStringLiteral("processType"), supportsEngraveProcesses ? engrave : vector);
            changed = true;
        }
    }
    return changed;
}

void QmlProcessModel::resortProcessList(int indexBefore)
{
    // The row object is held before sorting, because afterwards its old index may belong to
    // another process.
    const auto row = isValidIndex(indexBefore) ? itemAt(indexBefore) : nullptr;
    sort();
    // An invalid index has no row to follow and gives -1: with 3 rows, a call with 9 reports a
    // move from 9 to -1, while a call with -1 reports nothing.
    const int indexAfter = row ? int(items().indexOf(row)) : -1;
    if (indexAfter != indexBefore)
        emit indexUpdated(indexBefore, indexAfter);
    startThumbnailUpdate(true);
}

QmlStructureProcess *QmlProcessModel::currentProcess() const
{
    return isValidIndex(currentIndex()) ? qobject_cast<QmlStructureProcess *>(itemAt(currentIndex()).get()) : nullptr;
}

void QmlProcessModel::resetOnNewProcessTypeValues()
{
    for (const auto &p : processes())
        p->refreshProcessTypeDefaults();
}

// Adds a process whose query comes from a category. No parts are assigned and no thumbnails
// requested here; that is left to the caller.
void QmlProcessModel::addProcessWithQueryFromCategory(QString processName, ProcessTypes::Type processType,
                                                      ProcessQueryCategories::Process_Query_Categories category,
                                                      QColor color)
{
    auto process = std::shared_ptr<QmlStructureProcess>(
        new QmlStructureProcess(m_threadPool, defaultColumns(), QmlStructureProcess::queryFromCategory(category, color)),
        [](QmlStructureProcess *p) { p->deleteLater(); });
    process->setProcessName(processName);
    process->set(QStringLiteral("processType"), QString::number(int(processType)));
    process->loadDefaultSettings(false);
    prepareAddItem(process, -1);
    sort();
}

// ---- queries -------------------------------------------------------------------

QString QmlProcessModel::nameOfProcess(const QmlStructureProcess *process)
{
    // A null process or query is reported as "selection", so it is never mistaken for the process
    // of pasted items.
    const auto q = queryOfProcess(process);
    if (!q) {
        qCritical() << "Cannot get name of null query";
        return QStringLiteral("selection");
    }
    return q->typeName();
}

std::shared_ptr<INodeQuery> QmlProcessModel::queryOfProcess(const QmlStructureProcess *process)
{
    if (!process) {
        qCritical() << "Cannot get query of null process";
        return nullptr;
    }
    return QmlStructureProcess::queryOfProcessQuery(process->query());
}

// Derives a process that matches only what both the existing query and the restriction accept. The
// caller supplies the columns and the thread pool, since the method is not tied to a model.
std::shared_ptr<QmlStructureProcess> QmlProcessModel::createProcessFromExisting(
    const std::shared_ptr<QmlStructureProcess> &existing, const std::shared_ptr<INodeQuery> &restriction,
    EntryStructure columns, const std::shared_ptr<QThreadPool> &threadPool)
{
    auto process = std::shared_ptr<QmlStructureProcess>(new QmlStructureProcess(threadPool, columns),
                                                        [](QmlStructureProcess *p) { p->deleteLater(); });
    process->setQuery(queryIntersection(existing->query(), restriction));
    process->copyFrom(existing);
    // Set after copyFrom, so that the name describes the narrowed query.
    process->setProcessName(QmlStructureProcess::displayNameOfQuery(process->query()));
    // The white parts are taken over unrestricted on every page, as each process has to leave bare
    // what lies below them.
    for (const auto &page : existing->pages())
        process->setWhiteSvgNodes(page.first, page.second->whiteSvgNodes());
    return process;
}

// Combines two queries so that either may match. "all" swallows the other query, and a selection
// or pasted query adds nothing to it, so in these cases one of the arguments is returned as it is.
std::shared_ptr<INodeQuery> QmlProcessModel::queryUnion(const std::shared_ptr<INodeQuery> &a,
                                                        const std::shared_ptr<INodeQuery> &b)
{
    const QString ta = typeName(a), tb = typeName(b);
    if (ta == QLatin1String("all") || tb == QLatin1String("selection") || tb == QLatin1String("pasted"))
        return a;
    if (tb == QLatin1String("all") || ta == QLatin1String("selection") || ta == QLatin1String("pasted"))
        return b;
    std::vector<std::shared_ptr<INodeQuery>> children;
    // Unions are flattened by one level, with the parts of b in front: for a = union(x, y) and b =
    // z the children are z, x, y.
    for (const auto &[query, type] : {std::make_pair(b, tb), std::make_pair(a, ta)}) {
        if (type == QLatin1String("union")) {
            const auto c = childrenOf(query);
            children.insert(children.end(), c.begin(), c.end());
        } else {
            children.push_back(query);
        }
    }
    return std::make_shared<NodeQueryUnion>(children, NodeQueryBase::Equal);
}

std::shared_ptr<INodeQuery> QmlProcessModel::queryIntersection(std::shared_ptr<INodeQuery> a, std::shared_ptr<INodeQuery> b)
{
    // Unwrapped first, because the tests below look at the type name, and a container would hide
    // an "all" inside it.
    if (a && a->typeName() == QLatin1String("container"))
        a = QmlStructureProcess::queryOfProcessQuery(a);
    if (b && b->typeName() == QLatin1String("container"))
        b = QmlStructureProcess::queryOfProcessQuery(b);
    // "all" restricts nothing, so the other query is already the intersection.
    if (typeName(a) == QLatin1String("all"))
        return b;
    if (typeName(b) == QLatin1String("all"))
        return a;
    // A selection query is dropped as well and leaves the other one in force.
    if (a && a->isSelectionQuery())
        return b;
    if (b && b->isSelectionQuery())
        return a;
    return std::make_shared<NodeQueryIntersect>(std::vector<std::shared_ptr<INodeQuery>>{a, b}, NodeQueryBase::Equal);
}

// Returns the two queries when the rules below let one part fall under both, and an empty pair
// otherwise or when either is null. Containers are opened first, so the pair holds the inner
// queries. Unions and intersections are resolved by recursion over their children, down to simple
// queries. The flag "everything" decides whether "all" conflicts with more specific queries.
QmlProcessModel::QueryPair QmlProcessModel::queryConflict(const std::shared_ptr<INodeQuery> &a,
                                                          const std::shared_ptr<INodeQuery> &b, bool everything)
{
    if (!a || !b)
        return {};
    const QString ta = a->typeName(), tb = b->typeName();
    if (ta == QLatin1String("container"))
        return queryConflict(static_cast<NodeQueryContainer *>(a.get())->query(), b, everything);
    if (tb == QLatin1String("container"))
        return queryConflict(a, static_cast<NodeQueryContainer *>(b.get())->query(), everything);
    if (ta == QLatin1String("union")) {
        // One conflicting child is enough for a union. The whole union is returned, not the child
        // that caused it.
        for (const auto &c : childrenOf(a)) {
            if (queriesConflict(c, b, everything))
                return {a, b};
        }
        return {};
    }
    if (tb == QLatin1String("union")) {
        for (const auto &c : childrenOf(b)) {
            if (queriesConflict(a, c, everything))
                return {a, b};
        }
        return {};
    }
    if (ta == QLatin1String("intersection")) {
        // An intersection conflicts only if each child does, since a part must satisfy all of
        // them. One without children therefore conflicts with any query that gets this far.
        for (const auto &c : childrenOf(a)) {
            if (!queriesConflict(c, b, everything))
                return {};
        }
        return {a, b};
    }
    if (tb == QLatin1String("intersection")) {
        for (const auto &c : childrenOf(b)) {
            if (!queriesConflict(a, c, everything))
                return {};
        }
        return {a, b};
    }
    if (ta == QLatin1String("attribute") && tb == QLatin1String("attribute")) {
        const auto *qa = static_cast<const NodeQueryAttribute *>(a.get());
        const auto *qb = static_cast<const NodeQueryAttribute *>(b.get());
        // Conditions on different attributes do not exclude each other, so one part may meet both.
        if (qa->attributeName() != qb->attributeName())
            return {a, b};
        // On the same attribute, equal values with operators that are not opposites conflict. Two
        // conditions "strokeWidth = 0" do; "strokeWidth = 0" and "strokeWidth = 1" do not, because
        // their values differ.
        if (!NodeQueryBase::operatorsAreOpposites(qa->queryOperator(), qb->queryOperator())
            && qa->valueText() == qb->valueText())
            return {a, b};
    }
    if ((ta == QLatin1String("images") && isFillQuery(b)) || (isFillQuery(a) && tb == QLatin1String("images")))
        return {a, b};
    if (ta == QLatin1String("all") || tb == QLatin1String("all")) {
        // Without the flag, "all" conflicts only with another "all", so a general process may
        // stand beside specific ones.
        if (everything || (ta == QLatin1String("all") && tb == QLatin1String("all")))
            return {a, b};
    }
    return {};
}

bool QmlProcessModel::queriesConflict(const std::shared_ptr<INodeQuery> &a, const std::shared_ptr<INodeQuery> &b,
                                      bool everything)
{
    const QueryPair pair = queryConflict(a, b, everything);
    return pair.first || pair.second;
}

bool QmlProcessModel::newQueryWouldConflict(int index, ProcessQueryCategories::Process_Query_Categories category,
                                            QColor color, bool everything) const
{
    if (!isValidIndex(index))
        return false;
    const auto query = QmlStructureProcess::queryFromCategory(category, color);
    for (int i = 0; i < count(); ++i) {
        const auto p = processAt(i);
        // The row at index is passed over, because its own query is the one the new query would
        // replace.
        if (i != index && p && queriesConflict(query, p->query(), everything))
            return true;
    }
    return false;
}

// Returns the query of the first row that conflicts, as XML, or an empty string if there is none.
// The index is not checked: one outside the list excludes no row, so all of them are compared.
QString QmlProcessModel::newQueryConflictXml(int index, ProcessQueryCategories::Process_Query_Categories category,
                                             QColor color, bool everything) const
{
    const auto query = QmlStructureProcess::queryFromCategory(category, color);
    for (int i = 0; i < count(); ++i) {
        const auto p = processAt(i);
        if (i == index || !p)
            continue;
        // The new query is passed first, so the second of the pair belongs to the existing
        // process.
        const QueryPair pair = queryConflict(query, p->query(), everything);
        if (pair.first || pair.second)
            return QmlStructureProcess::queryToXml(pair.second);
    }
    return QString();
}

// ---- time estimates ------------------------------------------------------------

void QmlProcessModel::forceUiTimeEstimationUpdate()
{
    for (const auto &p : processes())
        emit p->timeEstimationChanged();
    // With an empty list there is no process whose signal could be passed on; this one reaches the
    // listeners even then.
    emit timeEstimationUpdated();
}

// Seconds for all processes on the page, times the copies. Estimates of 40 and 20 with 3 copies
// give 180; copies of 0 or 1 give 60. An empty list gives 0.
double QmlProcessModel::getTotalTimeEstimation(int page, int machineId, int copies) const
{
    double total = 0;
    for (const auto &p : processes()) {
        // A single missing estimate makes the total unknown, reported as -1, so that a partial sum
        // is not taken for the whole.
        if (!p->hasValidTimeEstimation(page, machineId))
            return -1;
        total += p->getStoredTimeEstimation(page, machineId);
    }
    return total * (copies < 2 ? 1 : copies);
}

void QmlProcessModel::refreshTimeEstimations(std::shared_ptr<SvgDoc> doc, QMap<QString, QString> globalSettings,
                                             int machineId, Machine::MachineType machineType, QSizeF tableSize,
                                             MachineRpcCapabilities machineCapabilities, QString forcedLaserType,
                                             bool jobIsPriorToVersion2, bool stitchVectors)
{
    // Taken once, so that every process is given the same list of rows.
    const auto rows = items();
    for (const auto &p : processes())
        p->refreshTimeEstimations(doc, globalSettings, rows, machineId, machineType, tableSize, machineCapabilities,
                                  forcedLaserType, jobIsPriorToVersion2, stitchVectors);
}

void QmlProcessModel::cancelTimeEstimations()
{
    for (const auto &p : processes())
        p->cancelTimeEstimations();
}

void QmlProcessModel::refreshTimeEstimationsForPage(std::shared_ptr<SvgDoc> doc, QMap<QString, QString> globalSettings,
                                                    int machineId, Machine::MachineType machineType,
                                                    QSizeF tableSize, MachineRpcCapabilities machineCapabilities,
                                                    QString forcedLaserType, bool jobIsPriorToVersion2,
                                                    bool stitchVectors, int pageNumber)
{
    // As in refreshTimeEstimations, one list of rows serves all processes; here the work is
    // limited to pageNumber.
    const auto rows = items();
    for (const auto &p : processes())
        p->refreshTimeEstimationsForPage(doc, globalSettings, rows, machineId, machineType, tableSize,
                                         machineCapabilities, forcedLaserType, jobIsPriorToVersion2, stitchVectors,
                                         pageNumber);
}
