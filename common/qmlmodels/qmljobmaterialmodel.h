#pragma once

#include "common/modeltypes.h"
#include "common/qmlmodels/processedithooks.h"
#include "common/qmlmodels/qmldatabasemodel.h"
#include "common/settingssources.h"

#include <QColor>
#include <QMap>
#include <QPair>
#include <QThreadPool>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>

class QmlProcessModel;
class SNode;
class SvgDoc;

// The library list behind the job, job-settings and material tabs: item
// rows filed under subfolder (heading) rows, a current item and a current
// subfolder tracked apart from the base selection, and the print processes
// and print history of the current item.
class QmlJobMaterialModel : public QmlDatabaseModel
{
    Q_OBJECT
    Q_PROPERTY(bool canMultiSelect READ canMultiSelect NOTIFY canMultiSelectChanged)
    Q_PROPERTY(bool priorToVersion2 READ priorToVersion2 NOTIFY currentIndexChanged_)
    Q_PROPERTY(QmlStructure *currentListItem READ currentListItemObject NOTIFY signal_selectItem)
    Q_PROPERTY(QmlStructure *constCurrentListItem READ currentListItemObject NOTIFY signal_selectItem)
    Q_PROPERTY(QmlStructure *currentSubfolder READ currentSubfolderObject NOTIFY signal_selectSubFolder)
    Q_PROPERTY(int currentItemIndex READ currentItemIndex NOTIFY currentIndexChanged_)
    Q_PROPERTY(int previousItemIndex READ previousItemIndex NOTIFY currentIndexChanged_)
    Q_PROPERTY(int currentItemId READ currentItemId NOTIFY signal_selectItem)
    Q_PROPERTY(QString currentItemName READ currentItemName NOTIFY signal_selectItem)
    Q_PROPERTY(QString previousItemName READ previousItemName NOTIFY signal_selectItem)
    Q_PROPERTY(QString nextItemName READ nextItemName NOTIFY signal_selectItem)
    Q_PROPERTY(bool isFirstItemInSubfolder READ isFirstItemInSubfolder NOTIFY signal_selectItem)
    Q_PROPERTY(bool isLastItemInSubfolder READ isLastItemInSubfolder NOTIFY signal_selectItem)
    Q_PROPERTY(int currentSubfolderIndex READ currentSubfolderIndex NOTIFY currentIndexChanged_)
    Q_PROPERTY(int currentSubfolderId READ currentSubfolderId NOTIFY signal_selectSubFolder)
    Q_PROPERTY(QString currentSubfolderName READ currentSubfolderName NOTIFY currentSubfolderNameChanged)
    Q_PROPERTY(bool hasListItems READ hasListItems NOTIFY countChanged_)
    Q_PROPERTY(QmlStructure *currentColorItem READ currentColorItem NOTIFY currentColorIndexChanged)
public:
    using DefaultSettingsCallback =
        std::function<void(QmlJobMaterialModel *, std::shared_ptr<SvgDoc>, SettingsSources::Settings_Sources,
                           QString, QString, EntryStructure, bool)>;

    // The names of the columns a library list works with.
    struct Columns
    {
        QString itemName;
        QString folderId;
        QString subfolderId;
        QString subfolderName;
        QString machineId;
        QString subfolderList;
        QString processSettings;
        QString originalProcessSettings;
        QString history;
    };

    QmlJobMaterialModel(const std::shared_ptr<Table> &itemTable, const std::shared_ptr<Table> &subfolderTable,
                        const std::shared_ptr<Table> &folderTable, const Columns &columns,
                        std::shared_ptr<QThreadPool> threadPool, DefaultSettingsCallback callback,
                        QObject *parent = nullptr);
    explicit QmlJobMaterialModel(QObject *parent = nullptr);
    ~QmlJobMaterialModel() override;

    // The in-memory columns of a list row.
    static const QStringList &listColumns();
    // Their column records (type and default), with or without "MachineID".
    static const QList<EntryColumn> &listColumnRecords(bool withMachineId);
    // The column names of a library list; the process columns with a prefix.
    static Columns libraryColumns(const QString &processPrefix, const QString &machineId, const QString &history);

    bool canMultiSelect() const { return m_canMultiSelect; }
    bool priorToVersion2() const;
    QmlStructure *currentListItemObject() const { return m_currentListItem.get(); }
    std::shared_ptr<QmlStructure> currentListItem() const { return m_currentListItem; }
    QmlStructure *currentSubfolderObject() const { return m_currentSubfolder.get(); }
    std::shared_ptr<QmlStructure> currentSubfolder() const { return m_currentSubfolder; }
    int currentItemIndex() const { return m_currentItemIndex; }
    int previousItemIndex() const { return m_previousItemIndex; }
    int currentItemId() const { return m_currentItemId; }
    QString currentItemName() const { return m_currentItemName; }
    QString previousItemName() const { return m_previousItemName; }
    QString nextItemName() const { return m_nextItemName; }
    bool isFirstItemInSubfolder() const;
    bool isLastItemInSubfolder() const;
    int currentSubfolderIndex() const { return m_currentSubfolderIndex; }
    int currentSubfolderId() const { return m_currentSubfolderId; }
    QString currentSubfolderName() const { return m_currentSubfolderName; }
    bool hasListItems() const;
    QmlStructure *currentColorItem() const;
    std::shared_ptr<QmlProcessModel> processModel() const { return m_processModel; }
    QmlModel *historyModel() const { return m_historyModel.get(); }
    bool savingInProgress() const { return m_savingInProgress; }
    const Columns &columnNames() const { return m_columns; }
    QString subfolderTableName() const { return m_subfolderTableName; }
    QString folderTableName() const { return m_folderTableName; }
    bool isUncat() const { return m_isUncat; }

    // Overrides of the base operations.
    using QmlModel::createItem;
    using QmlModel::itemForDatabase;
    std::shared_ptr<QmlStructure> createItem(std::shared_ptr<QmlStructure> row) override;
    std::shared_ptr<QmlStructure> itemForDatabase(std::shared_ptr<QmlStructure> row) override;
    void updateItem(int index, const EntryStructure &newValues, const EntryStructure &oldValues) override;
    void setQmlEngine(QQmlEngine *engine, const QString &name) override;
    bool allowAutoSelect(int index) override;
    // Rows move only among their own kind: an item never trades places
    // (and SortIDs) with a heading, whose row belongs to another table.
    bool canMoveItem(int indexFrom, int indexTo) const override;
    Q_INVOKABLE bool requestDatabaseSave() override;
    Q_INVOKABLE bool requestDatabaseAdd() override;
    Q_INVOKABLE bool requestDatabaseRemove() override;
    Q_INVOKABLE void requestMoveUp() override;
    Q_INVOKABLE void requestMoveDown() override;
    void setCurrentItem(std::shared_ptr<QmlStructure> row, bool allowToggle) override;
    bool confirmRemove(std::shared_ptr<QmlStructure> row) override;
    bool addToDatabase(std::shared_ptr<QmlStructure> row, const QString &tableName) override;
    int insertAddedItem(std::shared_ptr<QmlStructure> row, int index) override;

    // Operations of the three libraries.
    virtual std::shared_ptr<QmlStructure> subfolderAsItemRow(std::shared_ptr<QmlStructure> row);
    virtual std::shared_ptr<QmlStructure> subfolderTableRow(std::shared_ptr<QmlStructure> row) = 0;
    Q_INVOKABLE virtual bool requestDatabaseSaveItem(bool bringToTop = false, bool updateFromColorModel = true) = 0;
    Q_INVOKABLE virtual bool requestDatabaseAddItem(bool updateFromColorModel = true) = 0;
    Q_INVOKABLE virtual bool requestRemoveItem() = 0;
    Q_INVOKABLE virtual void requestMoveItemUp() = 0;
    Q_INVOKABLE virtual void requestMoveItemDown() = 0;
    virtual bool addItemToDatabase(std::shared_ptr<QmlStructure> row, const QString &tableName);
    // Reads the stored row of a listed item again into its list row; the
    // job list's rows (base: nothing).
    virtual void takeStoredRow(int id) { Q_UNUSED(id) }

    Q_INVOKABLE void clearCurrentItem();
    // The current item as an open editor holds it, unsaved values and all
    // (an editor sets up the item's processes while it is open); none while
    // no editor is open or the item is not stored yet. A list read again
    // under the editor keeps it current (keepCurrentItem).
    std::optional<EntryStructure> itemOfOpenEditor() const;
    // Counts the editors opened on the list's items (each sets up the
    // item's processes): an editor open now that was opened after a save
    // was asked for is not the one that asked, and holds the item as it
    // was listed before that save.
    quint64 editorsOpened() const { return m_editorsOpened; }
    // After the list was read again: the item that was current (the copy an
    // open editor changes and saves, unsaved values and all) is current
    // again, at its new row, or at none when the list no longer shows it.
    // While the held name is the one the list showed before (`listedName`)
    // the editor has none of its own (a name typed in it is the editor's
    // until it is saved): the item takes the name as listed now, which
    // another program may have changed.
    void keepCurrentItem(const EntryStructure &held, int index, const QVariant &listedName = QVariant());
    // The name of the listed row of that id; undefined when none is listed.
    QVariant listedNameOf(int itemId) const;
    // Removes the listed row of an item that is not the chosen one: the
    // chosen item and the open group stay as they are (an open editor's item
    // with its edit); false when the row is the chosen one or not listed.
    bool removeUnchosenRow(int index);
    // Takes the listed row of an item the other program removed out of the
    // list; chosen, it is let go of (the row after it is not chosen in its
    // place). True when it was listed.
    bool dropRowOfGoneItem(int id);
    // Removes a group row (one the count found empty): the chosen item, the
    // open group and the list's current row keep pointing at their rows
    // below it; an open group that is removed is open no more.
    void removeGroupRow(int index);
    // The current item is not stored yet (not listed, and without an "ID"):
    // its save adds it. A stored item is saved by its ID, listed or not (a
    // list read again under its editor may no longer show it).
    bool currentItemIsNew() const;
    // Puts the listed row back as it was before a save that was refused, so
    // that the list shows what is stored; the current item (the editor's
    // copy, with the operator's edit to try again) stays as it is.
    void restoreListedRow(int index, const EntryStructure &shown);
    Q_INVOKABLE void clearCurrentSubfolder();
    Q_INVOKABLE bool isFirstSubfolder(int index, const QString &folderName = QString()) const;
    Q_INVOKABLE bool isLastSubfolder(int index) const;

    // Layout helpers.
    bool getIsFirstItemInSubfolder(int index) const;
    bool getIsLastItemInSubfolder(int index) const;
    QPair<int, QString> previousRowInfo(int index, bool folderItem) const;
    QPair<int, QString> nextRowInfo(int index, bool folderItem) const;
    int indexOfRow(int id, bool folderItem) const;
    int indexOfSubfolderRow(int id) const { return indexOfRow(id, true); }
    bool isFolderRow(int index) const;
    QPair<int, int> subfolderItemRange(int subfolderId) const;
    int subfolderRangeEnd(int subfolderId) const { return subfolderItemRange(subfolderId).second; }
    int insertItemRow(int subfolderId, const QString &folderName, const QString &subfolderName,
                      std::shared_ptr<QmlStructure> row, int index);
    int insertItemRow(int subfolderId, const QString &folderName, const QString &subfolderName,
                      const EntryStructure &entry, int index);
    int insertItemRow(int subfolderId, const QString &folderName, const QString &subfolderName,
                      EntryStructure &&entry, int index);
    int insertSubfolderRow(std::shared_ptr<QmlStructure> row, int index);
    int insertSubfolderRow(const EntryStructure &entry, int index);
    void removeAllItems(bool resetIndex);
    void clearItemsFromSubfolder(int index, bool resetIndex, bool removeSubfolderRow);
    EntryStructure subfolderTableRow(const EntryStructure &listEntry) const;
    // The subfolder-table row of a list entry, built by the library's own
    // subfolderTableRow operation.
    EntryStructure tableRowOf(const EntryStructure &listEntry);
    void renameRowByName(const QString &oldName, const QString &newName);
    // A folder renamed: the rows listed from it that name it (a search, a
    // sort by date or by name) name it by its new name.
    void renameFolderInRows(int folderId, const QString &oldName, const QString &newName);
    // False when the removal was not confirmed, or when the list of
    // subfolders of its folder could not be written (the caller's
    // transaction then undoes the rest).
    bool removeSubfolder(int index, int folderId, int subfolderId, std::shared_ptr<QmlStructure> row,
                         bool skipConfirmation);
    void setCanMultiSelect(bool value);
    void setIsUncat(bool value) { m_isUncat = value; }
    void setColumnNames(const Columns &columns) { m_columns = columns; }
    void setSavingInProgress(bool saving) { m_savingInProgress = saving; }

    // Moving items and managing subfolders.
    Q_INVOKABLE void moveItemToSubfolderAtIndex(int itemIndex, int subfolderIndex, int currentFolderId);
    Q_INVOKABLE void moveItemToFolderAtIndex(int itemIndex, int subfolderIndex);
    Q_INVOKABLE void moveItemAtIndexToFolderAtId(int itemIndex, int currentFolderId);
    Q_INVOKABLE void moveItemToItemAtIndex(int itemIndexFrom, int itemIndexTo, bool insertBeforeItem, int purpose);
    Q_INVOKABLE void setSubfolderSortColumn(const QString &sortColumn, bool ascending, bool refreshList = false);
    Q_INVOKABLE bool requestDatabaseSaveSubfolder();
    Q_INVOKABLE bool requestDatabaseAddSubfolder(int folderId, ModelTypes::Model_Types purpose);
    Q_INVOKABLE bool requestRemoveSubfolder(int subfolderIndex, int folderId);
    Q_INVOKABLE void requestMoveSubfolderUp(int index, bool selectAfterMove);
    Q_INVOKABLE void requestMoveSubfolderDown(int index, bool selectAfterMove);
    Q_INVOKABLE void requestRenameSubfolder(int index, const QString &name);

    // Print processes of the current item.
    bool createProcessModel(std::shared_ptr<SvgDoc> doc, bool setBlankValuesToDefaults, int machineType,
                            ModelTypes::Model_Types usage);
    Q_INVOKABLE void createProcessModelNoDoc(bool setBlankValuesToDefaults, int machineType,
                                             ModelTypes::Model_Types usage);
    bool resetProcessModel(std::shared_ptr<SvgDoc> doc, ModelTypes::Model_Types usage = ModelTypes::Model_Types::ForJobs);
    void parseProcessXmlData(const QString &xmlData, std::shared_ptr<SvgDoc> doc);
    Q_INVOKABLE QString backupProcessData() const;
    static QString serializeProcesses(const QmlProcessModel *model);
    // Process edits go to the editor's undo stack, which is not part of this
    // library: the operations log that they are not available.
    void splitProcessByColors(int processIndex, std::shared_ptr<SvgDoc> doc, bool separateWhiteNodes,
                              bool allowUserMessages = true);
    void splitProcessByEngraveAndVector(int processIndex, std::shared_ptr<SvgDoc> doc, bool separateWhiteNodes,
                                        bool allowUserMessages);
    void createProcessBySelection(std::unordered_set<SNode *> selectedNodes, std::shared_ptr<SvgDoc> doc,
                                  bool separateWhiteNodes);
    void mergeProcessWithProcess(int fromProcessIndex, int toProcessIndex, std::shared_ptr<SvgDoc> doc,
                                 bool separateWhiteNodes);
    void mergeProcessWithProcess(QVector<int> fromProcessIndices, int toProcessIndex, std::shared_ptr<SvgDoc> doc,
                                 bool separateWhiteNodes);
    void moveItemsToProcess(std::unordered_set<SNode *> items, int processIndex, std::shared_ptr<SvgDoc> doc,
                            bool separateWhiteNodes);
    void deleteProcess(int processIndex, std::shared_ptr<SvgDoc> doc, bool separateWhiteNodes);
    Q_INVOKABLE void deleteProcessNoSvg(int processIndex, bool separateWhiteNodes);

    // Settings import, hatching, colours, history and registration marks.
    // False, the operator told, when the settings are no longer stored;
    // false, logged, when they hold no process (nothing changed then).
    bool importSettings(QmlStructure *jobSettingsEntry, std::shared_ptr<SvgDoc> doc, bool separateWhiteNodes);
    bool importSettingsFromEntry(EntryStructure jobSettingsEntry, std::shared_ptr<SvgDoc> doc, bool separateWhiteNodes);
    // False, logged, when the material could not be read into the process
    // (nothing changed then).
    // The folder and subfolder columns of the stored row of that id, as
    // stored now (another program may have moved it); empty when it is not
    // stored.
    Q_INVOKABLE QVariantMap storedFolderOf(int itemId) const;
    // The name of the stored row of that id as stored now (another program
    // may have renamed it); undefined when it is not stored.
    Q_INVOKABLE QVariant storedNameOf(int itemId) const;
    // A column of the stored row of that id as stored now, as text;
    // undefined when the row or the column is not stored.
    Q_INVOKABLE QVariant storedValueOf(int itemId, const QString &column) const;
    Q_INVOKABLE bool importMaterialSettings(QmlStructure *materialEntry, int processIndex, int machineType);
    Q_INVOKABLE void addSettingsFromJob(QmlStructure *jobEntry);
    EntryStructure savedItemEntry() const { return m_savedItemEntry; }
    void setSavedItemEntry(const EntryStructure &entry) { m_savedItemEntry = entry; }
    Q_INVOKABLE void appendHatching(QmlStructure *hatchingEntry, bool replace);
    Q_INVOKABLE bool acceptColor(const QString &colorString) const;
    Q_INVOKABLE void removeColor();
    Q_INVOKABLE void createHistoryModel();
    // The history as stored (its XML list of machine and settings ids).
    void populateHistoryModel(const QString &stored);
    // The history list of the item being edited read again from its stored
    // row, when prints were recorded for it since the list was made.
    void readHistoryAgain();
    Q_INVOKABLE void destroyHistoryModel();
    Q_INVOKABLE static bool settingsHaveRegistrationMarks(const QString &colorSettingsValue);
    Q_INVOKABLE bool itemHasRegistrationMarks(QmlStructure *entry) const;

signals:
    void currentIndexChanged_();
    void currentItemChanged_();
    void countChanged_();
    void currentColorIndexChanged();
    void signal_jobDataRemove(int jobDataId);
    void signal_subfolderDatabaseRemove(int id);
    void signal_subfolderDatabaseAdd(EntryStructure entry);
    void signal_subfolderDatabaseSave(EntryStructure entry);
    void signal_subfolderListUpdated(QString subfolderList, int folderId);
    void subfolderAddComplete();
    void signal_selectSubFolder();
    // The open group chosen, left or renamed.
    void currentSubfolderNameChanged();
    void signal_selectItem();
    void canMultiSelectChanged();
    void setViewToIndex(int index);
    void updateDialogValues();
    void updateHatchingValues();
    void refreshRegistrationMark();

public slots:
    void destroyProcessModel();
    void setProcessStructure(ModelTypes::Model_Types usage);
    QList<QMap<QString, QString>> processSettingsFromModel() const;
    QMap<QString, QString> getGlobalSettings(bool appendSettingsPrefix) const;
    void updateProcessAndGlobalSettings(bool appendSettingsPrefix, bool updateFromColorModel = true);

protected:
    // A heading and an item row of the same "ID" are different rows.
    qint64 rowKey(const QmlStructure &row, int id) const override;
    // The open group's heading found again among the rows kept.
    void rowsShownKept() override;
    // The process list (a text serialized before, when given) and the
    // packed global settings written into an item as a save stores them. A
    // save that finishes in the background keeps the processes as they were
    // when it was asked for: the editor's drawing whose items they name may
    // be gone by the time it is applied.
    static void prepareItemForSave(QmlStructure &item, bool appendSettingsPrefix, const QString *processes);
    bool m_savingInProgress = false;
    quint64 m_editorsOpened = 0;
    std::shared_ptr<QThreadPool> threadPool() const { return m_threadPool; }
    // Selects the item to move when it is not the current one; false for an
    // invalid index.
    bool selectItemToMove(int itemIndex, const char *failure, const char *selecting);
    // Moves the current item one row up (-1) or down (+1) when the row there
    // is an item too; the two rows that changed places, or two empty rows.
    QPair<EntryStructure, EntryStructure> moveCurrentItem(int delta);
    // Saves the places of the two rows of a move as one, leaving out rows
    // without an "ID" (a move that could not be made); false, and the
    // operator told once, when the database refused it.
    bool saveMovedRows(const QPair<EntryStructure, EntryStructure> &moved);
    // The current item moved by one row (-1 up, 1 down) and saved; refused,
    // the list shows the two items where they are stored.
    void moveCurrentItemAsStored(int delta);
    // After a move of whole groups that leaves the choice where it was (a
    // list whose groups are always open), the chosen item and the open group
    // are the ones of the rows that moved.
    void followMovedChoice();
    // The part of a moved list row whose place is written (base: the row).
    virtual EntryStructure storedPartOfMovedRow(const EntryStructure &row) { return row; }
    void setGroupOfCurrentItem(int folderId, int subfolderId);
    // Saves the current item as requestDatabaseSaveItem(bringToTop, false)
    // does, the row's table writing only the given columns of it; then the
    // list row takes up what else is stored.
    void saveColumnsOfCurrentItem(const QStringList &columns, bool bringToTop);
    // The folder and subfolder id columns of the model's rows.
    QStringList groupColumns() const;
    // The "ID" of the heading an item is moved under, after checking both
    // rows and selecting the item; a value below every id when refused.
    int headingForMove(int itemIndex, int subfolderIndex);
    // True, with the operator told and the list read again, when the folder
    // or subfolder an item is to be filed in is no longer stored (the other
    // program removed it after this list was read); ids of 0 or less are the
    // lists' own groups and always there.
    bool refuseFilingInGoneGroup(int folderId, int subfolderId);

private:
    void init();
    // The processes made kinds that a machine of that model runs: no
    // engraving on the galvo without it, hatching only on the galvos.
    void correctProcessTypesForMachine(int machineType);
    std::shared_ptr<Table> subfolderTable() const;
    // The open group's name as its heading now reads.
    void renameOpenGroup(int headingIndex, const QString &name);
    std::shared_ptr<Table> folderTable() const;
    int blockSize(int headingIndex) const;
    // The index of the heading row an item row is listed under; -1 when
    // none is above it.
    int headingAbove(int index) const;
    // A valid heading row; otherwise logs the failure and why.
    bool isSubfolderRow(int index, const char *failure) const;
    static QList<EntryColumn> buildListColumnRecords(bool withMachineId);
    void saveMovedSubfolders(const QPair<EntryStructure, EntryStructure> &moved);
    // The folder's list of subfolders edited and written back; false when
    // the write was refused. *written: the list as written.
    bool editFolderSubfolderList(int folderId, const std::function<void(QList<int> &)> &edit, QString *written);
    // A process edit of the given ProcessEditHooks::Kind over this model's processes.
    ProcessEditHooks::Edit processEdit(int kind, std::shared_ptr<SvgDoc> doc, bool separateWhiteNodes) const;

    std::shared_ptr<QmlProcessModel> m_processModel;
    std::unique_ptr<QmlModel, void (*)(QmlModel *)> m_historyModel{nullptr, [](QmlModel *m) { m->deleteLater(); }};
    // The history text the history list was made from.
    QString m_historyShown;
    bool m_isUncat = false;
    bool m_canMultiSelect = false;
    Columns m_columns;
    QString m_subfolderTableName;
    QString m_folderTableName;
    QString m_subfolderSortColumn;
    bool m_subfolderSortAscending = true;
    int m_currentItemIndex = -1;
    int m_previousItemIndex = -1;
    int m_currentItemId = -1;
    QString m_currentItemName;
    QString m_previousItemName;
    QString m_nextItemName;
    std::shared_ptr<QmlStructure> m_currentListItem;
    int m_currentSubfolderIndex = -1;
    int m_currentSubfolderId = -1;
    QString m_currentSubfolderName;
    std::shared_ptr<QmlStructure> m_currentSubfolder;
    std::shared_ptr<QThreadPool> m_threadPool;
    DefaultSettingsCallback m_defaultSettingsCallback;
    EntryStructure m_savedItemEntry;
};
