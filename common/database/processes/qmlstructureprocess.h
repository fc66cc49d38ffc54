#pragma once

#include "common/database/processes/processpage.h"
#include "common/processquerycategories.h"
#include "common/processtypes.h"
#include "common/qmlmodels/qmlstructure.h"

#include <QColor>
#include <QMap>
#include <QStringList>
#include <QThreadPool>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class INodeQuery;
class QmlProcessModel;
class QXmlStreamWriter;
class SNode;
class SvgDoc;

// One print process of a job: a row of settings (one column per process
// setting key), the nodes it applies to per page, and a cache of estimated
// print times per page and machine, kept in the "timeEstimation" setting.
class QmlStructureProcess : public QmlStructure
{
    Q_OBJECT
    Q_PROPERTY(bool svgNodesIsEmpty READ svgNodesIsEmpty NOTIFY svgNodesChanged)
    Q_PROPERTY(bool queryIsEmpty READ queryIsEmpty NOTIFY queryChanged)
    Q_PROPERTY(bool queryIsPastedItems READ queryIsPastedItems NOTIFY queryChanged)
    Q_PROPERTY(bool queryIsComplex READ queryIsComplex NOTIFY queryChanged)
    Q_PROPERTY(QString queryXml READ queryXml NOTIFY queryChanged)
public:
    explicit QmlStructureProcess(std::shared_ptr<QThreadPool> pool);
    QmlStructureProcess(std::shared_ptr<QThreadPool> pool, const EntryStructure &settings);
    QmlStructureProcess(std::shared_ptr<QThreadPool> pool, const EntryStructure &settings,
                        std::shared_ptr<INodeQuery> query);

    // One TEXT column per process setting key, values empty and not set.
    static EntryStructure defaultSettingsEntry();
    // Where the defaults find the current machine's model; -1 (no machine)
    // until the machine list installs its own.
    static void setCurrentMachineTypeSource(std::function<int()> source);
    static int currentMachineType();

    void loadDefaultSettings(bool keepSet);
    // As above, with the defaults of that machine type instead of the
    // current machine's.
    void loadDefaultSettings(bool keepSet, int machineType);
    void refreshProcessTypeDefaults();
    bool set(const QString &name, const QVariant &value) override;

    QString processName() const;
    void setProcessName(const QString &name);
    int processType() const;
    bool isProcessType(int mask) const;
    // No node of any page that is not deleted and has an extent.
    bool svgNodesIsEmpty() const;
    bool isPrintable() const { return processType() != 0 && !svgNodesIsEmpty(); }
    QMap<QString, QString> settingsMap() const;
    // The settings of this process, by key, whose stored value no dialog
    // can hold: a number setting that is no finite number, a speed or power
    // outside 0 to 100, a frequency below 0, passes below 1, a hatch list
    // that is damaged or holds a pattern its editor cannot set. Empty when
    // all are usable (an empty value is left to the defaults).
    QStringList unusableSettings() const;
    static QList<QMap<QString, QString>> settingsMaps(const std::vector<std::shared_ptr<QmlStructureProcess>> &processes);
    QString thumbnail(int page) const;

    // The process's query, always a container once set (an empty query
    // becomes a selection query).
    std::shared_ptr<INodeQuery> query() const { return m_query; }
    void setQuery(std::shared_ptr<INodeQuery> query);
    static std::shared_ptr<INodeQuery> queryOfProcessQuery(const std::shared_ptr<INodeQuery> &query);
    static QString displayNameOfQuery(const std::shared_ptr<INodeQuery> &query);
    static QString queryToXml(const std::shared_ptr<INodeQuery> &query);
    Q_INVOKABLE ProcessQueryCategories::Process_Query_Categories queryCategory() const;
    static std::shared_ptr<INodeQuery> queryFromCategory(ProcessQueryCategories::Process_Query_Categories category,
                                                         const QColor &color);
    Q_INVOKABLE void setQueryFromCategory(ProcessQueryCategories::Process_Query_Categories category,
                                          const QColor &color);
    Q_INVOKABLE QColor colorOfQuery() const;
    Q_INVOKABLE double hairlineThresholdOfQuery() const;
    // Asks before a complex query is replaced by a simple one.
    Q_INVOKABLE bool userAcceptsComplexQueryEdit() const;
    bool queryIsEmpty() const;
    bool queryIsPastedItems() const;
    bool queryIsComplex() const;
    QString queryXml() const { return queryToXml(m_query); }

    // The process list stored in the "ProcessSettings" column.
    static void exportProcessXml(QXmlStreamWriter &writer, const QmlStructureProcess *process, bool standalone);
    static QString exportProcessXmlString(const QmlStructureProcess *process, bool standalone);
    static QString exportProcessListXml(const std::vector<std::shared_ptr<QmlStructureProcess>> &processes);
    // The most processes read from one stored list: a list damaged (or
    // written by another program) to hold more would take the memory and
    // time of a frozen program each time it is shown; the rest is not read.
    static constexpr int kMaxProcessesRead = 10000;
    // `readWhole`, when given, tells whether the text was read to its end:
    // false for text that is no well-formed process list, one cut off, or
    // one beyond the limit above (the processes returned are then only those
    // read before the fault).
    static std::vector<std::shared_ptr<QmlStructureProcess>> parseProcessXmlDataSharedPtrs(
        const QString &xml, const std::shared_ptr<SvgDoc> &doc, const std::shared_ptr<QThreadPool> &threadPool,
        bool fillDefaults, bool *readWhole = nullptr);
    static std::vector<std::shared_ptr<QmlStructureProcess>> parseProcessXmlData(
        const QString &xml, const std::shared_ptr<SvgDoc> &doc, const std::shared_ptr<QThreadPool> &threadPool,
        bool fillDefaults)
    {
        return parseProcessXmlDataSharedPtrs(xml, doc, threadPool, fillDefaults);
    }

    std::shared_ptr<ProcessPage> pageRecord(int page, bool create);
    std::shared_ptr<ProcessPage> existingPageRecord(int page) const;
    std::shared_ptr<ProcessPage> createPageRecord(const std::shared_ptr<QThreadPool> &pool);
    const std::map<int, std::shared_ptr<ProcessPage>> &pages() const { return m_pages; }
    std::set<SNode *> svgNodes(int page) const;
    std::set<SNode *> whiteSvgNodes(int page) const;
    void setSvgNodes(int page, const std::set<SNode *> &nodes);
    void setWhiteSvgNodes(int page, const std::set<SNode *> &nodes);
    void addSvgNode(int page, SNode *node);
    void addWhiteSvgNode(int page, SNode *node);
    void addWhiteSvgNodes(int page, const std::set<SNode *> &nodes);
    std::set<SNode *> allSvgNodes() const;
    std::set<SNode *> allWhiteSvgNodes() const;
    std::set<SNode *> allNodesOfPage(int page) const;
    std::set<SNode *> allNodes() const;
    static std::set<SNode *> activeNodesOfPage(const std::vector<std::shared_ptr<QmlStructureProcess>> &processes,
                                               int page);
    static std::set<SNode *> registrationNodes(const std::vector<std::shared_ptr<QmlStructureProcess>> &processes,
                                               int page);
    void copyPages(const std::map<int, std::shared_ptr<ProcessPage>> &pages, bool withThreadPool, bool clearFirst);

    QmlStructureProcess *clone(bool withThreadPool) const;
    void setSettingsFromOther(const QmlStructureProcess *other);

    Q_INVOKABLE void forceUiTimeEstimationUpdate() { emit timeEstimationChanged(); }
    Q_INVOKABLE bool hasValidTimeEstimation(int page, int machineId) const;
    Q_INVOKABLE double getStoredTimeEstimation(int page, int machineId) const;
    // The estimate of a page for a machine: the cached seconds, 0 for a page
    // without nodes, otherwise -1 while an estimate runs. rows are the
    // processes of the job in list order (snapshots of them are estimated).
    double getTimeEstimation(const std::shared_ptr<SvgDoc> &doc, const QMap<QString, QString> &globalSettings,
                             const QList<std::shared_ptr<QmlStructure>> &rows, int machineId,
                             Machine::MachineType machineType, const QSizeF &tableSize,
                             MachineRpcCapabilities machineCapabilities, const QString &forcedLaserType,
                             bool jobIsPriorToVersion2, bool stitchVectors, int pageNumber);
    // The same for the processes of a process model, on a given page or on
    // the document's current page.
    double getTimeEstimation(const std::shared_ptr<SvgDoc> &doc, const QMap<QString, QString> &globalSettings,
                             QmlProcessModel *processModel, int machineId, Machine::MachineType machineType,
                             const QSizeF &tableSize, MachineRpcCapabilities machineCapabilities,
                             const QString &forcedLaserType, bool jobIsPriorToVersion2, bool stitchVectors,
                             int pageNumber);
    double getTimeEstimation(const std::shared_ptr<SvgDoc> &doc, const QMap<QString, QString> &globalSettings,
                             QmlProcessModel *processModel, int machineId, Machine::MachineType machineType,
                             const QSizeF &tableSize, MachineRpcCapabilities machineCapabilities,
                             const QString &forcedLaserType, bool jobIsPriorToVersion2, bool stitchVectors);
    void refreshTimeEstimations(const std::shared_ptr<SvgDoc> &doc, const QMap<QString, QString> &globalSettings,
                                const QList<std::shared_ptr<QmlStructure>> &rows, int machineId,
                                Machine::MachineType machineType, const QSizeF &tableSize,
                                MachineRpcCapabilities machineCapabilities, const QString &forcedLaserType,
                                bool jobIsPriorToVersion2, bool stitchVectors);
    void refreshTimeEstimationsForPage(const std::shared_ptr<SvgDoc> &doc,
                                       const QMap<QString, QString> &globalSettings,
                                       const QList<std::shared_ptr<QmlStructure>> &rows, int machineId,
                                       Machine::MachineType machineType, const QSizeF &tableSize,
                                       MachineRpcCapabilities machineCapabilities, const QString &forcedLaserType,
                                       bool jobIsPriorToVersion2, bool stitchVectors, int pageNumber);

    // The estimates kept and those still being made are of a drawing that
    // is no more: all are dropped, the running ones stopped; nothing is
    // estimated until the next refresh.
    void cancelTimeEstimations();

    // The cache as stored in "timeEstimation" and read back from it.
    static QString timeEstimatesToText(const std::map<int, std::map<int, double>> &estimates);
    static std::map<int, std::map<int, double>> timeEstimatesFromText(const QString &text);

signals:
    void svgNodesChanged();
    void queryChanged();
    void timeEstimationChanged();

public slots:
    void timeEstimationReceived(int pageNumber, int machineId, double time);

private:
    void loadTimeEstimates();
    void storeTimeEstimates();
    void startEstimate(const std::shared_ptr<ProcessPage> &record, const std::shared_ptr<SvgDoc> &doc,
                       const QMap<QString, QString> &globalSettings, const QList<std::shared_ptr<QmlStructure>> &rows,
                       int machineId, Machine::MachineType machineType, const QSizeF &tableSize,
                       MachineRpcCapabilities machineCapabilities, const QString &forcedLaserType,
                       bool jobIsPriorToVersion2, bool stitchVectors, int pageNumber);

    std::map<int, std::shared_ptr<ProcessPage>> m_pages;
    std::shared_ptr<INodeQuery> m_query;
    std::shared_ptr<QThreadPool> m_threadPool;
    std::map<int, std::map<int, double>> m_timeEstimates;
};
