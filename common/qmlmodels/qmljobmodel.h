#pragma once

#include "common/jobsavetypes.h"
#include "common/qmlmodels/qmljobmaterialmodel.h"

#include <QHash>
#include <QTimer>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class DatabaseSaveWorker;
class JobImageProvider;

// The operator's jobs. A row joins the job's row with its own settings row
// ("Settings_" columns), its global settings ("Global_") and defaults
// ("Default_"); saving splits it again and writes each part to its table,
// the drawing in the background when asked.
class QmlJobModel : public QmlJobMaterialModel
{
    Q_OBJECT
public:
    QmlJobModel(const std::shared_ptr<Table> &itemTable, const std::shared_ptr<Table> &subfolderTable,
                const std::shared_ptr<Table> &folderTable, const std::shared_ptr<Table> &settingsTable,
                const std::shared_ptr<Table> &jobDataTable, bool isUncat, bool canMultiSelect,
                std::shared_ptr<QThreadPool> threadPool, DefaultSettingsCallback callback,
                QObject *parent = nullptr);
    ~QmlJobModel() override;

    // The parts of a joined row by prefix: "Settings_" (prefix removed),
    // "Global_", "Default_" and "" (the job part, list columns removed).
    QMap<QString, EntryStructure> splitJobRow(const EntryStructure &row);
    // The settings row of a split job row.
    static EntryStructure settingsRowOf(const QMap<QString, EntryStructure> &parts);

    void setQmlEngine(QQmlEngine *engine, const QString &name) override;
    std::shared_ptr<QmlStructure> subfolderAsItemRow(std::shared_ptr<QmlStructure> row) override;
    std::shared_ptr<QmlStructure> subfolderTableRow(std::shared_ptr<QmlStructure> row) override;
    using QmlJobMaterialModel::subfolderTableRow;
    Q_INVOKABLE bool requestDatabaseSaveItem(bool bringToTop = false, bool updateFromColorModel = true) override;
    Q_INVOKABLE bool requestDatabaseAddItem(bool updateFromColorModel = true) override;
    Q_INVOKABLE bool requestRemoveItem() override;
    Q_INVOKABLE void requestMoveItemUp() override;
    Q_INVOKABLE void requestMoveItemDown() override;
    bool addItemToDatabase(std::shared_ptr<QmlStructure> row, const QString &tableName) override;

    Q_INVOKABLE void setDatabaseInfo() { emit signal_setDatabaseInfo(); }
    Q_INVOKABLE QMap<QString, QString> getGlobalSettings() const { return QmlJobMaterialModel::getGlobalSettings(m_appendSettingsPrefix); }
    Q_INVOKABLE QVariant getCurrentItemGlobalSetting(const QString &name, double unitMultiply) const;
    Q_INVOKABLE void setCurrentItemGlobalSetting(const QString &name, double unitMultiply, const QVariant &value);
    Q_INVOKABLE bool isPriorToVersion2() const;
    Q_INVOKABLE static double getTotalTimeEstimation(const QString &colorSettingsValue, int page, int machineId,
                                                     int copies);
    Q_INVOKABLE static QString getOverallThumbnailBase64(const QString &overallThumbnailMap);
    Q_INVOKABLE void printJob(int currentPage);
    void setCurrentItem(std::shared_ptr<QmlStructure> row, bool allowToggle) override;
    bool requestDatabaseSaveItemWithData(JobSaveTypes::SaveType saveType, bool bringToTop, bool updateFromColorModel,
                                         std::shared_ptr<SvgDoc> doc, const QByteArray &originalJobData = QByteArray());
    bool requestDatabaseAddItemWithData(bool updateFromColorModel, std::shared_ptr<SvgDoc> doc);
    // The background worker of a save, numbered and connected but not yet
    // started; requestDatabaseSaveItemWithData starts it.
    DatabaseSaveWorker *prepareBackgroundSave(JobSaveTypes::SaveType saveType, bool bringToTop,
                                              bool updateFromColorModel, std::shared_ptr<SvgDoc> doc,
                                              const QByteArray &originalJobData);

signals:
    void runEndedChanged();
    void signal_settingsDatabaseSave(EntryStructure entry);
    void signal_settingsDatabaseAdd(EntryStructure entry);
    void signal_settingsDatabaseRemove(int id);
    void signal_dataDatabaseSave(int jobDataId, bool svgDocIsDirty, QByteArray jobData, QByteArray originalJobData);
    void signal_dataDatabaseCopy(int jobDataId, QByteArray jobData);
    void signal_dataDatabaseRemove(int id);
    void signal_setDatabaseInfo();
    void signal_printCurrentJob(int page);
    // The save of a print asked for in an editor that has closed since is
    // stored: that job (not whichever is chosen now) is printed as stored.
    void signal_printStoredJob(int jobId, int page);
    void signal_jobDataSavedToDatabase(JobSaveTypes::SaveType saveType);
    // A save asked for could not be made (the job's processes not set up
    // yet, or the row not written): nothing was saved.
    void signal_jobDataSaveFailed(JobSaveTypes::SaveType saveType);
    // The last save that was writing its drawing in the background has
    // been applied (after its own signals).
    void signal_backgroundSavesEnded();
    // A save made in the background was refused when it was applied (told
    // to the operator as any refused save is); before signal_backgroundSavesEnded.
    void signal_backgroundSaveRefused(int jobId);

public slots:
    bool requestDatabaseSaveItemInternal(JobSaveTypes::SaveType saveType, bool bringToTop, bool updateFromColorModel,
                                         bool updateJobData, bool svgDocIsDirty, QByteArray jobData,
                                         QByteArray originalJobData);
    bool requestDatabaseAddItemInternal(JobSaveTypes::SaveType saveType, bool bringToTop, bool updateFromColorModel,
                                        bool addJobData, bool svgDocIsDirty, QByteArray jobData,
                                        QByteArray originalJobData);
    virtual void updateCurrentItem(EntryStructure entry);
    // The rows take up prints the other program recorded since they were
    // read (print date, history, settings row); rows that changed are shown
    // anew.
    void takeStoredPrintRecords();

public:
    // A save asked for is still writing its drawing in the background: it
    // applies to the current row when it is done, so the list must not be
    // read again meanwhile.
    bool backgroundSaveRunning() const { return m_backgroundSaves > 0; }
    // A save of the chosen job is on its way (its drawing still being
    // written, or held until a print asked before it has been read): an
    // editor opened on the job now would show it as it was before that save,
    // and save or print that back. The editor's open waits while this is
    // true; asking notes the wait, so that a save refused meanwhile leaves
    // its edit to the editor that opens after it, and the operator is told
    // so (unless the drawing was edited: the editor reads the drawing from
    // the database, and the operator is told that the changes were not
    // saved).
    Q_INVOKABLE bool holdsEditorOfCurrentItem();
    // The stored columns of the job's row and of its settings row, read
    // again into the job's list row (and the current item when it is that
    // job); nothing when the job is not listed or no longer stored.
    void takeStoredRow(int id) override;
    // Told by whoever stores the drawing of signal_dataDatabaseSave that it
    // could not (its row gone, or the database refused the write): the save
    // that sent it then reports failure instead of success.
    void noteDrawingStoreFailure() { ++m_drawingStoreFailures; }
    // Told by whoever files a saved incoming job among the jobs (the
    // dashboard, on signal_databaseSave) that the database refused the move:
    // the job is still a new job, and the save that sent it reports failure.
    void noteMoveRefused() { ++m_movesRefused; }
    // Told by whoever stores a further row from signal_settingsDatabaseSave
    // (the dashboard: the machine's default settings) that the database
    // refused it: the save that sent it reports failure, as for its own
    // settings row.
    void noteSettingsStoreRefused() { countRefusedSave(); }
    // The job editor goes away with the program: a save refused from now on
    // tells the operator that the changes were not saved, not that they are
    // still in the editor.
    void setEditorEnding(bool ending) { m_editorEnding = ending; }
    // The program's run has ended with a new job on show: it stays where the
    // end stored it and makes way for no job that comes in after (it would
    // be filed away from the new jobs as the program goes).
    void setRunEnded(bool ended)
    {
        if (std::exchange(m_runEnded, ended) != ended)
            emit runEndedChanged();
    }
    Q_INVOKABLE bool runEnded() const { return m_runEnded; }
    // Whether a save or delete of the job is to wait before it is stored (a
    // print of the job asked for that its reader has not taken yet); it
    // waits until releaseHeldSaves finds it free. Saves of one job are
    // stored in the order they were made.
    void setSaveHold(std::function<bool(int jobId)> held) { m_saveHold = std::move(held); }
    // Where the machine chosen now is read (its id) as a save made for a
    // print is asked for: the print that follows the save is the print of
    // the click, on the machine chosen then.
    void setPrintMachineSource(std::function<int()> machineNow) { m_printMachineSource = std::move(machineNow); }
    // While the save of a print is stored and its print asked for: the
    // machine chosen when that print was clicked.
    std::optional<int> machineOfPrintAsked() const { return m_printMachineAsked; }
    // While a save made in the background is stored: the machine chosen
    // when it was asked for (that of its print, for a save made for one);
    // the settings it stores were made for that machine.
    std::optional<int> machineOfSaveAsked() const { return m_saveMachineAsked; }
    // The machine chosen now, as a print clicked now is to take it (-1 when
    // nothing tells it): a print asked while a save runs, and saved once
    // that save has ended, keeps it through askNextPrintOn.
    Q_INVOKABLE int printMachineNow() const { return m_printMachineSource ? m_printMachineSource() : -1; }
    // The next save made for a print, or the next print of a job saved
    // already (printJob), asks it on that machine, not on the one chosen as
    // that save or print is made; -1 lets the choice go.
    Q_INVOKABLE void askNextPrintOn(int machineId)
    {
        m_nextPrintMachine = machineId >= 0 ? std::optional<int>(machineId) : std::nullopt;
    }
    // The editor of the current job closes while the save of its print is
    // on its way: the print is asked for when the next save of the job
    // asked for before is stored (`ownSave`), as the editor would have asked
    // for it; or once more with the save last waited for (at once when that
    // is stored already), for a click made while it ran. An own save may ask
    // for no print (`prints` 0): the print then waits for the save after it.
    // A print clicked on a machine chosen then (`machineId`, -1 for none
    // told) goes there, though another is chosen by the time it is asked.
    Q_INVOKABLE void printWhenStored(int currentPage, bool ownSave, int prints = 1, int machineId = -1);
    // Stores the held saves that are free now. While any is left it looks
    // again every little while: a hold may end at a bound of its own.
    void releaseHeldSaves();
    // Saves or deletes of jobs still waiting for a print to be read.
    bool heldSavesWaiting() const { return !m_heldSaves.empty(); }

protected:
    bool m_appendSettingsPrefix = true;
    // The job part of a moved row: its place is written there.
    EntryStructure storedPartOfMovedRow(const EntryStructure &row) override;
    // What a print writes into the job's rows, as stored now, into the item
    // about to be saved whole (its print date, history and settings row): the
    // list's copy may be older, from before a print by the other program.
    void takeStoredPrintRecord(const std::shared_ptr<QmlStructure> &item);

private:
    // How long the writer of a save waits for a thread before it writes on
    // the GUI thread.
    static constexpr int kSaveWriterWaitMs = 3000;
    // How often held saves are looked at again.
    static constexpr int kHeldSavesCheckMs = 250;
    // The writer started on its thread, once the process has descriptors
    // left for it.
    void startSaveWriter(DatabaseSaveWorker *worker);
    // The process list serialized now, for a save from the processes that
    // finishes later; nothing when the save does not take them or there are
    // none yet (the save then decides when it is applied).
    std::optional<QString> processesAsAskedFor(bool updateFromColorModel) const;
    // The job's place as stored: its folder and group and its place among
    // them; empty when it is not stored.
    QVariantMap storedPlace(int jobId) const;
    void applyBackgroundSave(quint64 sequence, int jobId, JobSaveTypes::SaveType saveType,
                             bool bringToTop, bool updateFromColorModel, const std::optional<QString> &processes,
                             const std::shared_ptr<QmlStructure> &asked, const QVariantMap &placeAsked,
                             bool chosenSince, bool svgDocIsDirty,
                             const QByteArray &jobData, const QByteArray &originalJobData);
    // Adds a copy of a job's item (the current one, or another job's row as
    // a Save As asked for it) as a new job with its settings rows and, when
    // given, its drawing, as one; the copy is listed and becomes current.
    bool addJobItem(const std::shared_ptr<QmlStructure> &item, JobSaveTypes::SaveType saveType, bool addJobData,
                    const QByteArray &jobData);
    // Stores a stored job's item (the current one, or another job's row as
    // a save asked for it) with its settings row and, when given, its
    // drawing, as one; the listed row at the index shows it.
    bool storeJobItem(const std::shared_ptr<QmlStructure> &item, int index, bool current,
                      JobSaveTypes::SaveType saveType, bool bringToTop, bool updateJobData, bool svgDocIsDirty,
                      const QByteArray &jobData, const QByteArray &originalJobData);
    // Tells the operator that the job could not be stored, and whether its
    // edit is still in the job editor (not so for a save applied after
    // another job was chosen). A save that files an incoming job among the
    // temporary jobs to make way for the next one (made by the program, not
    // asked for) is told of once while the database refuses the saves: it is
    // made again at every job that comes in.
    void showSaveRefused(bool inEditor, const QString &name, bool makesWay = false);
    // Whether the row is an incoming job filed among the temporary jobs as
    // the next one comes in.
    bool savesToMakeWay(const EntryStructure &job) const;
    // Announces the drawing's save (signal_dataDatabaseSave); false, and the
    // operator told, when it could not be stored.
    bool storeDrawing(int jobDataId, bool svgDocIsDirty, const QByteArray &jobData,
                      const QByteArray &originalJobData, bool inEditor, const QString &name);

    JobImageProvider *m_imageProvider = nullptr;
    QString m_settingsTableName;
    QString m_jobDataTableName;
    quint64 m_nextSaveSequence = 1;
    QHash<int, quint64> m_lastWrittenSequence;
    int m_backgroundSaves = 0;
    // The saves of each job on their way (asked for and not yet applied).
    QHash<int, int> m_savesOnTheirWay;
    // The job whose editor waits for its saves on their way; -1 for none.
    int m_editorAwaitsJob = -1;
    // While a save is applied for an editor that waits for it: whether,
    // refused, its edit is left to that editor (whatever the current item
    // holds then).
    std::optional<bool> m_editLeftToEditor;
    // Counts the choices of a job in the list (each takes the job's listed
    // row as the current item): a save asked for before the last choice no
    // longer finds its edit in the current item, even of the same job.
    quint64 m_choices = 0;
    int m_drawingStoreFailures = 0;
    int m_movesRefused = 0;
    // A save made to make way was refused and the operator told, and no save
    // was stored since.
    bool m_makeWayRefusalTold = false;
    bool m_editorEnding = false;
    bool m_runEnded = false;
    struct HeldSave
    {
        int jobId = -1;
        std::function<void()> apply;
        bool remove = false;
    };
    bool saveHeld(int jobId) const;
    // Deletes the job the operator confirmed the delete of, its settings row
    // and drawing with it; the list follows.
    bool removeAskedJob(const std::shared_ptr<QmlStructure> &asked);
    // True, with the operator told, when the job's row names a folder or
    // subfolder that is no longer stored.
    bool refusesGoneGroup(const EntryStructure &job);
    std::function<bool(int)> m_saveHold;
    std::function<int()> m_printMachineSource;
    std::optional<int> m_printMachineAsked;
    // By job: the prints whose editors closed before their saves were
    // stored, one entry a save, in the order asked: the page, and for each
    // print the machine chosen at its click (none: that of the save).
    struct PrintsWhenStored {
        int page = 0;
        std::vector<std::optional<int>> machines;
    };
    QHash<int, QList<PrintsWhenStored>> m_printsWhenStored;
    std::optional<int> m_saveMachineAsked;
    std::optional<int> m_nextPrintMachine;
    std::vector<HeldSave> m_heldSaves;
    QTimer *m_heldSavesCheck = nullptr;
};
