/*
 * Declares a list model whose rows are print processes, each a QmlStructureProcess with its query,
 * its settings and the nodes given to it. QML reaches it through two properties, the slots and the
 * invokable methods, and learns of changes through the signals. The static functions need no
 * model: they take processes or queries as arguments, so they can be used on a plain list of
 * processes too. The class declares no member for the drawing, so methods that work on it take the
 * SvgDoc as an argument.
 */
#pragma once

#include "common/database/processes/qmlstructureprocess.h"
#include "common/previewtypes.h"
#include "common/qmlmodels/qmlmodel.h"

#include <QColor>
#include <QPointF>
#include <QPointer>

#include <memory>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

// Forward declarations are enough here because the members below hold these types only through
// pointers. The unique_ptr to ProcessThumbnailProvider adds one condition, kept by the destructor:
// deleting the provider needs its full definition.
class ProcessThumbnailProvider;
class Table;
class QQmlEngine;
class QTimer;

// The print processes of the job open in the editor, for QML: ordered by
// process type, distributing the artwork over the processes, serving the
// process thumbnails ("image://process_thumbnail/") and relaying estimates.
class QmlProcessModel : public QmlModel
{
    Q_OBJECT
    Q_PROPERTY(PreviewTypes::Preview_Types previewType READ previewType WRITE setPreviewType NOTIFY previewTypeChanged)
    Q_PROPERTY(QmlStructureProcess *currentProcess READ currentProcess NOTIFY currentItemChanged_)
public:
    QmlProcessModel(QQmlEngine *engine, const std::shared_ptr<QThreadPool> &threadPool, QObject *parent = nullptr);
    // The default row takes the columns of the table, or the given columns.
    QmlProcessModel(QQmlEngine *engine, Table *table, const std::shared_ptr<QThreadPool> &threadPool,
                    QObject *parent = nullptr);
    QmlProcessModel(QQmlEngine *engine, const EntryStructure &columns, const std::shared_ptr<QThreadPool> &threadPool,
                    QObject *parent = nullptr);
    // Must stay defined outside this header. The destructor destroys m_thumbnailProvider, and a
    // unique_ptr cannot delete a type that is only forward declared, so an inline or defaulted
    // body here would not compile for files that lack the provider's header.
    ~QmlProcessModel() override;

    PreviewTypes::Preview_Types previewType() const { return m_previewType; }
    std::shared_ptr<QmlStructureProcess> processAt(int index) const;

    void sort() override;
    bool canMoveItem(int from, int to) const override;
    int prepareAddItem(std::shared_ptr<QmlStructure> entry, int index) override;
    void endProcessListChange();
    // In the process-list XML nodes stand as ids, so the drawing that holds them has to come along
    // with the text. QmlStructureProcess::parseProcessXmlDataSharedPtrs reads that format.
    void populateFromXml(const QString &xml, const std::shared_ptr<SvgDoc> &doc);

    static QString nameOfProcess(const QmlStructureProcess *process);
    static std::shared_ptr<INodeQuery> queryOfProcess(const QmlStructureProcess *process);
    static std::shared_ptr<QmlStructureProcess> createProcessFromExisting(
        const std::shared_ptr<QmlStructureProcess> &existing, const std::shared_ptr<INodeQuery> &restriction,
        EntryStructure columns, const std::shared_ptr<QThreadPool> &threadPool);
    static std::shared_ptr<INodeQuery> queryUnion(const std::shared_ptr<INodeQuery> &a, const std::shared_ptr<INodeQuery> &b);
    static std::shared_ptr<INodeQuery> queryIntersection(std::shared_ptr<INodeQuery> a, std::shared_ptr<INodeQuery> b);
    using QueryPair = std::pair<std::shared_ptr<INodeQuery>, std::shared_ptr<INodeQuery>>;
    static QueryPair queryConflict(const std::shared_ptr<INodeQuery> &a, const std::shared_ptr<INodeQuery> &b,
                                   bool everythingQueriesConflictWithAll);
    static bool queriesConflict(const std::shared_ptr<INodeQuery> &a, const std::shared_ptr<INodeQuery> &b,
                                bool everythingQueriesConflictWithAll);
    static bool processLessThan(const QmlStructureProcess *p, const QmlStructureProcess *q);
    // The kinds of process a machine cannot run made those it runs (an
    // engraving a hatching, a hatching an engraving, else a cut); true when
    // any was changed. The list is then to be sorted again.
    static bool correctProcessTypes(const std::vector<std::shared_ptr<QmlStructureProcess>> &processes,
                                    bool supportsEngraveProcesses, bool supportsHatchingProcesses);

signals:
    // The NOTIFY signal of currentProcess: QML bindings on that property are evaluated again when
    // it is emitted, so a change of the current process that does not emit it leaves them with the
    // old one.
    void currentItemChanged_();
    void thumbnailTimerTriggered();
    void forceUpdateThumbnails();
    void requestDisplayUpdate();
    void previewTypeChanged();
    void indexUpdated(int indexBefore, int indexAfter);
    void timeEstimationUpdated();

public slots:
    void startThumbnailUpdate(bool doNow = false);
    void doThumbnailUpdate(std::shared_ptr<SvgDoc> doc);
    QString mainThumbnail() const;
    QString processThumbnails(int processIndex) const;
    void updateNodePainting();
    void setPreviewType(PreviewTypes::Preview_Types type);
    // The items are raw pointers and keep nothing alive. The document is passed as a shared
    // pointer by value, so it at least outlasts the call.
    void assignItemsToProcesses(std::unordered_set<SNode *> items, std::shared_ptr<SvgDoc> doc, int fromJobDataId,
                                int toJobDataId, bool separateWhiteNodes);
    void updateSvgNodeStatus();
    std::shared_ptr<QmlStructureProcess> allItemsHaveSameProcess(std::set<SNode *> nodes) const;
    bool hasPastedItemsProcess() const;
    // The process of pasted items taken out of the list when it holds
    // nothing but deleted nodes (its paste undone); null when there is none
    // such. putBackProcess puts a process so taken back into the list.
    std::shared_ptr<QmlStructureProcess> takeEmptyPastedItemsProcess();
    void putBackProcess(const std::shared_ptr<QmlStructureProcess> &process);
    void subtractNodesFromProcess(std::shared_ptr<QmlStructureProcess> process, std::set<SNode *> nodes);
    // A std::set of node pointers is ordered by address, not by place in the drawing, and that
    // order can differ from run to run. Where the order shows, as in stored text, sort the nodes
    // first, as exportProcessXml does through DrawingOrder.
    std::set<SNode *> allRegistrationNodes(int page) const;
    bool hasRegistrationMarkProcess() const;
    std::vector<QPointF> registrationCentersForCurrentPage(std::shared_ptr<SvgDoc> doc) const;

public:
    // The overload QML can call; the static one above is neither slot nor invokable and works on
    // the list handed to it.
    Q_INVOKABLE void correctProcessTypes(bool supportsEngraveProcesses, bool supportsHatchingProcesses);
    Q_INVOKABLE void resortProcessList(int indexBefore);
    Q_INVOKABLE QmlStructureProcess *currentProcess() const;
    Q_INVOKABLE void resetProcessList(std::shared_ptr<SvgDoc> doc, bool separateWhiteNodes = true);
    Q_INVOKABLE void resetOnNewProcessTypeValues();
    Q_INVOKABLE bool newQueryWouldConflict(int index, ProcessQueryCategories::Process_Query_Categories category,
                                           QColor color, bool everythingQueriesConflictWithAll) const;
    Q_INVOKABLE QString newQueryConflictXml(int index, ProcessQueryCategories::Process_Query_Categories category,
                                            QColor color, bool everythingQueriesConflictWithAll) const;
    Q_INVOKABLE void addProcessWithQueryFromCategory(QString processName, ProcessTypes::Type processType,
                                                     ProcessQueryCategories::Process_Query_Categories category,
                                                     QColor color);
    Q_INVOKABLE void forceUiTimeEstimationUpdate();
    Q_INVOKABLE double getTotalTimeEstimation(int page, int machineId, int copies) const;
    // Every process's estimates dropped and those running stopped (the
    // drawing changed; a refresh follows once the edits pause).
    Q_INVOKABLE void cancelTimeEstimations();
    // The process methods of these two names differ in reach: refreshTimeEstimations drops the
    // stored times of all pages of the process, refreshTimeEstimationsForPage only those of
    // pageNumber.
    void refreshTimeEstimations(std::shared_ptr<SvgDoc> doc, QMap<QString, QString> globalSettings, int machineId,
                                Machine::MachineType machineType, QSizeF tableSize,
                                MachineRpcCapabilities machineCapabilities, QString forcedLaserType,
                                bool jobIsPriorToVersion2, bool stitchVectors);
    void refreshTimeEstimationsForPage(std::shared_ptr<SvgDoc> doc, QMap<QString, QString> globalSettings,
                                       int machineId, Machine::MachineType machineType, QSizeF tableSize,
                                       MachineRpcCapabilities machineCapabilities, QString forcedLaserType,
                                       bool jobIsPriorToVersion2, bool stitchVectors, int pageNumber);

private:
    bool servesThumbnails() const;
    void serveThumbnails();
    void init();
    std::vector<std::shared_ptr<QmlStructureProcess>> processes() const;
    EntryStructure defaultColumns() const;

    // A QPointer turns null by itself when the engine is destroyed first, so test it before each
    // use.
    QPointer<QQmlEngine> m_engine;
    std::unique_ptr<ProcessThumbnailProvider> m_thumbnailProvider;
    // A plain pointer that starts as null; it does not delete the timer, whose lifetime has to
    // come from elsewhere, such as a Qt parent.
    QTimer *m_thumbnailTimer = nullptr;
    PreviewTypes::Preview_Types m_previewType;
    // Shared, so the pool lives as long as its last holder. A process that has no pool answers
    // getTimeEstimation from its stored times alone and starts no calculation.
    std::shared_ptr<QThreadPool> m_threadPool;
};
