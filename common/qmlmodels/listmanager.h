#pragma once

#include "common/database/database_entrystructure.h"
#include "common/database/databasequery.h"
#include "common/qmlmodels/dategroup.h"
#include "common/settingssources.h"
#include "common/sorttypes.h"

#include <QList>
#include <QObject>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <set>
#include <vector>

class QQmlEngine;
class QmlModel;
class QmlJobModel;
class QmlJobMaterialModel;
class QmlJobMaterialFolderModel;
class QmlJobFolderModel;
class QmlMaterialFolderModel;
class QmlMaterialModel;
class QmlJobSettingsModel;
class SvgDoc;
class Table;

// Owns the QML list models of the library, publishes them under their
// names and fills them from the job database.
class ListManager : public QObject
{
    Q_OBJECT
public:
    static ListManager *inst();
    ~ListManager() override;

    void setThreadPool(std::shared_ptr<QThreadPool> pool);
    void initializeModels(QQmlEngine *engine, bool forNewJobs);

    // The models, for the callers that connect to them (not owned by them).
    QmlModel *printHistoryModel() const { return m_printHistory.get(); }
    QmlJobFolderModel *jobFolderModel() const { return m_jobFolders.get(); }
    QmlMaterialFolderModel *jobSettingsFolderModel() const { return m_jobSettingsFolders.get(); }
    QmlMaterialFolderModel *jobSettingsLibraryFolderModel() const { return m_jobSettingsLibraryFolders.get(); }
    // The jobs model: the job manager's, else the dashboard's.
    QmlJobModel *jobsModel() const;
    QmlJobModel *uncatModel() const { return m_uncat.get(); }
    QmlJobMaterialFolderModel *foldersDropdown() const { return m_foldersDropdown.get(); }
    QmlJobMaterialFolderModel *subfoldersDropdown() const { return m_subfoldersDropdown.get(); }
    QmlJobMaterialFolderModel *foldersSaveAsDropdown() const { return m_foldersSaveAsDropdown.get(); }
    QmlJobMaterialFolderModel *subfoldersSaveAsDropdown() const { return m_subfoldersSaveAsDropdown.get(); }
    QmlMaterialModel *materialsModel() const { return m_materials.get(); }
    QmlMaterialModel *libraryModel() const { return m_library.get(); }
    QmlJobSettingsModel *jobSettingsModel() const { return m_jobSettings.get(); }
    QmlJobSettingsModel *jobSettingsLibraryModel() const { return m_jobSettingsLibrary.get(); }
    const QList<DateGroup> &dateGroups() const { return m_dateGroups; }
    // The group a name is listed under when the list is sorted by name (the
    // id of its heading): its first character, a to z as upper case; 0 for
    // an empty name.
    static int letterGroupOfName(const QString &name);
    // The date group a time (seconds since the epoch) is listed under when
    // the list is sorted by a date (the id of its heading, its bounds as of
    // today); -1 when it falls into none.
    int dateGroupOf(qint64 seconds);
    // The date group of an entry: by the first of the date columns that
    // holds a date (as the list reads them, listedDateColumns()).
    int dateGroupOfEntry(const EntryStructure &entry, const QStringList &dateColumns);
    // The columns whose dates a list sorted by a date lists its items by,
    // in turn: the print date, for an item never printed its creation date;
    // or the creation date.
    static QStringList listedDateColumns(SortTypes::Sort_Types sortType, const QString &creationDateColumn,
                                         const QString &printDateColumn);

public slots:
    // The query behind every item list and group count.
    DatabaseQuery createItemSelectionQuery(bool doCount, const QString &tableName, const QString &folderIdColumn,
                                           int currentFolderId, const QString &subfolderIdColumn,
                                           int currentSubfolderId, const QString &searchText,
                                           SortTypes::Sort_Types sortType, const QString &nameColumn,
                                           const QString &notesColumn, const QString &creationDateColumn,
                                           const QString &printDateColumn, bool isImporting,
                                           bool userFoldersInsteadOfSubfolders = false,
                                           bool limitToFolderList = false,
                                           std::set<int> limitedFolderList = std::set<int>());

    // Folder lists.
    void populateFolderList(QmlModel *folderModel, const QString &folderTableName, const QString &folderNameColumn,
                            const QString &uncategorizedName, int selectFolderId, bool addAllJobsAndTemp,
                            const QString &extraConstraintColumn = QString(),
                            const QVariant &extraConstraintValue = QVariant(), _Where extraConstraintWhere = WHERE_EQUAL);
    void populateJobFolderList(QmlJobMaterialFolderModel *folderModel, int selectFolderId = -1,
                               bool addAllJobsAndTemp = true);
    void populateJobSettingsFolderList(QmlJobMaterialFolderModel *folderModel, int selectFolderId = -1);

    // Item lists.
    void populateGeneralJobList(QmlJobMaterialModel *listModel, int folderId, int subfolderId,
                                const QString &itemTableName, const QString &folderTableName,
                                const QString &subfolderTableName, const QString &itemFolderIdColumn,
                                const QString &itemSubfolderIdColumn, const QString &itemNameColumn,
                                const QString &itemNotesColumn, const QString &itemCreationDateColumn,
                                const QString &itemPrintDateColumn, const QString &folderNameColumn,
                                const QString &subfolderNameColumn, const QString &tempFolderName,
                                const QString &uncategorizedName, bool combineWithSettings, bool isImporting,
                                bool userFoldersInsteadOfSubfolders = false, bool limitToFolderList = false,
                                std::set<int> limitedFolderList = std::set<int>());
    void populateJobList();
    void populateJobListIfPrintSort();
    void populateUncatJobList();
    void populateJobSettingsList(QmlJobMaterialModel *listModel, QmlJobMaterialFolderModel *folderModel,
                                 bool isImporting = false);
    void populateSettingsList(QmlMaterialModel *listModel, bool forJobSettings, bool isImporting);
    void populateMaterialList(QmlMaterialModel *listModel, bool isImporting = false);
    void refreshJobs();
    void refreshJobCount();
    void refreshUncatJobs();
    void refreshMaterials();
    void refreshLibrary();
    void refreshJobSettings();
    void refreshJobSettingsCount();
    void refreshJobSettingsLibrary();
    // The library read again with its search or order, in the folder chosen.
    void refreshJobSettingsLibraryInFolder();
    void refreshJobSettingsLibraryCount();
    // At the dashboard's notice of an added preset: both preset lists read
    // again on the operator's folder, group and preset.
    void readJobSettingsAgain();
    // When materials were added, changed or removed (by the dashboard or
    // here): the import dialog's list read again on the operator's kind,
    // search and material, where that is still listed.
    void readLibraryAgain();

    // Machines, print history and default settings.
    void populateMachineList();
    void populateMachineHistoryModel(bool clearList, int maxNewItems);
    // Read again for the machine it shows (a print recorded), the list
    // keeps the prints the operator paged to; for another machine, or one
    // not paged through, it lists the 50 newest.
    void populateMachineHistoryList();
    // "Show More": 20 more prints, kept listed when the list is read again.
    void populateMoreMachineHistoryList();
    static void loadDefaultSettings(QmlJobMaterialModel *jobMaterialModel, std::shared_ptr<SvgDoc> doc,
                                    SettingsSources::Settings_Sources defaultPrintSettingsType,
                                    QString previousGlobalSettings, QString previousProcessSettings,
                                    EntryStructure defaultJobSettingsEntry, bool separateWhiteNodes);
    void populateAllModels();
    void populateJobHistory();
    void destroyJobHistory();

    // Group lists, counts, dropdowns and folder selection.
    void populateJobSubFolderList(QmlJobMaterialModel *listModel, QmlJobMaterialFolderModel *folderModel,
                                  int currentSubfolderId = -1);
    void populateJobSettingsSubFolderList(QmlJobMaterialModel *listModel, QmlJobMaterialFolderModel *folderModel,
                                          bool isImporting, int currentSubfolderId = -1);
    void countSubFolderList(QmlJobMaterialFolderModel *folderModel, QmlJobMaterialModel *listModel,
                            const QString &itemTableName, const QString &itemFolderIdColumn,
                            const QString &itemSubfolderIdColumn, const QString &itemNameColumn,
                            const QString &itemNotesColumn, const QString &itemCreationDateColumn,
                            const QString &itemPrintDateColumn, bool isImporting);
    void countJobSubFolderList(QmlJobMaterialFolderModel *folderModel, QmlJobMaterialModel *listModel);
    void countJobSettingsSubFolderList(QmlJobMaterialFolderModel *folderModel, QmlJobMaterialModel *listModel,
                                       bool isImporting);
    void populateFolderDropdown(QmlJobMaterialFolderModel *folderModel);
    void populateSubfolderDropdown(QmlJobMaterialFolderModel *folderModel, QmlJobMaterialFolderModel *subfolderModel,
                                   QmlJobMaterialModel *itemModel);
    void populateAllFolders();
    void populateAllSaveAsFolders();
    void populateAllSubfolders();
    // The job folders changed by the other program: the folder and subfolder
    // dropdowns read again, the folder and the subfolder the operator picked
    // staying picked while they are still listed (a folder that is gone
    // leaves the item's own; a subfolder that is gone, the folder itself).
    void readJobFolderDropdownsAgain();
    void populateAllSaveAsSubfolders();
    void selectJobFolder();
    void selectJobSubFolder();
    void selectJobSettingsFolder();
    void selectJobSettingsSubFolder();
    void selectJobSettingsLibraryFolder();

private:
    ListManager();
    using CountOperation = std::function<void(QmlJobMaterialFolderModel *, QmlJobMaterialModel *)>;
    void populateGeneralSubFolderList(QmlJobMaterialModel *listModel, QmlJobMaterialFolderModel *folderModel,
                                      const QString &itemTableName, const QString &folderTableName,
                                      const QString &subfolderTableName, const QString &itemFolderIdColumn,
                                      const QString &itemSubfolderIdColumn, const QString &itemNameColumn,
                                      const QString &itemNotesColumn, const QString &itemCreationDateColumn,
                                      const QString &itemPrintDateColumn, const QString &folderNameColumn,
                                      const QString &subfolderListColumn, const QString &subfolderNameColumn,
                                      const QString &tempFolderName, const QString &uncategorizedName,
                                      const CountOperation &count, bool isImporting, int currentSubfolderId);
    QmlJobMaterialModel *itemModelOfPurpose(int purpose) const;

    QList<DateGroup> m_dateGroups;
    int m_historyMachineId = -1;
    int m_historyLength = 0;
    // The operator paged through the machine's history with "Show More".
    bool m_historyPaged = false;
    std::unique_ptr<QmlModel> m_printHistory;
    std::unique_ptr<QmlJobFolderModel> m_jobFolders;
    std::unique_ptr<QmlMaterialFolderModel> m_jobSettingsFolders;
    std::unique_ptr<QmlMaterialFolderModel> m_jobSettingsLibraryFolders;
    std::shared_ptr<QmlJobModel> m_jobs;
    std::shared_ptr<QmlJobModel> m_newJobs;
    std::unique_ptr<QmlModel> m_jobHistory;
    std::unique_ptr<QmlJobModel> m_uncat;
    std::unique_ptr<QmlJobMaterialFolderModel> m_foldersDropdown;
    std::unique_ptr<QmlJobMaterialFolderModel> m_subfoldersDropdown;
    std::unique_ptr<QmlJobMaterialFolderModel> m_foldersSaveAsDropdown;
    std::unique_ptr<QmlJobMaterialFolderModel> m_subfoldersSaveAsDropdown;
    std::unique_ptr<QmlMaterialModel> m_materials;
    std::unique_ptr<QmlMaterialModel> m_library;
    std::unique_ptr<QmlJobSettingsModel> m_jobSettings;
    std::unique_ptr<QmlJobSettingsModel> m_jobSettingsLibrary;
    std::shared_ptr<QThreadPool> m_threadPool;
    QQmlEngine *m_engine = nullptr;
};
