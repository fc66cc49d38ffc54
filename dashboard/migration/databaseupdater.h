#pragma once

#include "common/database/database_entrystructure.h"
#include "common/database/databasequery.h"
#include "common/project-version/version.h"

#include <QImage>
#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class DatabaseManager;
class QSqlDatabase;
class QueryExecuter;
class QProgressDialog;
class SNode;
class SvgDoc;
class Table;

// Old settings-map lookups: the focus offset and the material thickness of
// the first auto-focus flag ("autoFocusRaster", "autoFocusVector",
// "CMautoFocusRaster", "CMautoFocusVector") that is "1"; empty otherwise.
QString focusOffsetOf(QMap<QString, QString> map);
QString materialThicknessOf(QMap<QString, QString> map);

// Drops a table of a connection and forgets its table object.
void dropTable(DatabaseManager &connection, const QString &tableName);

// One migration run over the job database and the configuration database.
// Each version step runs in a transaction of its own that also stamps the
// version it reached, so a run that is killed half way leaves a usable
// database that the next run continues from where it stopped.
class DatabaseUpdater
{
public:
    // The printer a machine row names: (found, address). Empty address with
    // found true means a printer that is not on a network port.
    using PrinterLookup = std::function<std::pair<bool, QString>(const QString &printerName)>;

    // Over the singletons of the program.
    DatabaseUpdater();
    DatabaseUpdater(DatabaseManager &mainDatabase, std::shared_ptr<DatabaseManager> configDatabase);
    ~DatabaseUpdater();
    DatabaseUpdater(const DatabaseUpdater &) = delete;
    DatabaseUpdater &operator=(const DatabaseUpdater &) = delete;

    void setPrinterLookup(PrinterLookup lookup) { m_printerLookup = std::move(lookup); }
    // Where the progress dialog is not wanted (tests, headless runs).
    void setShowProgress(bool show) { m_showProgress = show; }

    // Version checks.
    static Version programVersion();
    EntryStructure configurationRow();
    Version databaseVersion();
    bool versionsMatch();
    bool databaseIsNewer();
    bool databaseIsOlder();
    bool isNewDatabase();
    // Why the job database's version cannot be read (the file was refused
    // when opened, its Configuration row cannot be read, or its version text
    // is no version, or there is none in a database that has the tables of
    // an older version); empty when it can, or when there is none in a
    // database made new. Such a database is neither new nor migrated.
    QString versionProblem();
    // The job database was not opened, or its version not read (by
    // versionProblem), because another program held it: it may well be
    // sound, and is neither removed nor migrated.
    bool mainHeldElsewhere() const;
    // The same because the disk that holds it is full: it may well be sound,
    // and is neither removed nor migrated.
    bool mainWithoutRoom() const;
    // Why the job database is not in the form the migration from its version
    // expects: a table whose schema entry names it otherwise, or a table or
    // column the steps read that is missing. Empty when it is.
    QString schemaProblem();
    // The same for a job database file that is not open yet (read only,
    // nothing is written), when it is one that the start-up would migrate;
    // empty otherwise. Opening the database adds the program's columns, so
    // a database that is refused must be refused before that.
    static QString schemaProblemBeforeOpening(const QString &file);
    // Whether a job database file that is not open yet is one the start-up
    // writes before it can be used: one of an older version, or one whose
    // version cannot be read now. Read only.
    static bool isToBeUpdated(const QString &file);
    // Why a file (a backup) cannot stand in for the job database: it is no
    // job database, its version cannot be read or is newer than the
    // program's or too old to update, or its tables are not those of its
    // version. Read only; empty when it can.
    static QString restoreProblem(const QString &file);

    // Row-id queries.
    std::vector<int> allIds(const QString &tableName);
    std::vector<int> machineIds() { return allIds(QStringLiteral("Machines")); }
    std::vector<int> settingsIds() { return allIds(QStringLiteral("Settings")); }
    std::vector<int> galvoMachineIds();
    std::vector<int> hatchCategoryIds();
    std::vector<int> settingsIdsOfCategory(int categoryId);
    std::vector<int> hatchSettingsIds();
    std::vector<int> jobSettingsFolderIds();
    std::vector<int> materialFolderIds();
    std::vector<int> settingsIdsOfJobTable(const QString &tableName);
    std::vector<int> jobSettingsIds();
    std::vector<int> materialSettingsIds();
    QStringList colorsOfSettings(int settingsId);

    // Removes a job with its drawing and settings rows, but for the rows
    // named to be kept.
    void removeJob(int id, const QString &tableName, const std::set<int> &keepSettings = {},
                   const std::set<int> &keepDrawings = {});
    template <typename T>
    void renameTable(const QString &oldName, const QString &newName,
                     const std::map<QString, QString> &columnRenames);

    static QString colorName(int color);
    // The image nodes of a drawing, a node before its children.
    static std::vector<SNode *> imageNodesOf(const std::shared_ptr<SvgDoc> &document);
    // The image's pixels of each listed colour (a decimal colour value), by
    // colour text; the pixels no colour claims under the empty text.
    static std::map<QString, QImage> splitImageByColors(const SNode *imageNode, const QStringList &colors);

    // Progress dialog.
    void createProgressDialog();
    void resetProgress();
    void setProgressMaximum(int n);
    void setProgressText(const QString &text, int maximum);
    void setProgressText(const QString &text, bool reset);
    void setProgressValue(int value);
    QString progressText() const { return m_progressText; }

    // Writes the program version into both Configuration rows.
    void stampProgramVersion();
    // The version of a job database file that is not open (read only);
    // 0.0.0.0 when it has none or cannot be read.
    static Version versionOfFile(const QString &file);
    // What a step changes in the configuration database is kept there as it
    // was before, with the version of the step, in the transaction of the
    // change, until the update is through: a run killed part way leaves it
    // for the start that finishes or undoes the update. This puts back what
    // the steps above the job database's version changed (the job database
    // being as before them: never updated so far, or put back from its copy)
    // and forgets it; false when it could not be written.
    bool putBackConfigurationParts(const Version &jobDatabaseVersion);
    // The update is through, or undone: nothing of it is kept to be put back.
    bool forgetConfigurationParts();

    // Configuration.
    void updateConfigTable(bool isNew);
    void updateTo_2_1_0_UpdateConfig();

    // Steps.
    bool updateMainDatabase();
    void updateTo_1_2_0();
    void updateTo_1_3_0();
    void updateTo_2_0_0();
    void updateTo_2_1_0();
    void updateTo_2_1_0_Machines();
    void updateTo_2_1_0_Settings();
    void updateTo_2_1_0_MaterialSettings();
    void updateTo_2_1_0_HatchSettings();
    void updateTo_2_1_0_ConvertJobSettings();
    void updateTo_2_2_0();
    void updateTo_2_2_0_Renaming();
    void updateTo_2_2_0_CombineJobSettingsFolders();
    void renameDefaultSettings();
    void fileStrayJobs();
    void updateTo_2_2_0_ChangeFolderStructure();

    // Called at every progress step, after every committed step and after
    // an undo has put the job database back (where a test kills the process
    // to check that a broken run can be resumed).
    std::function<void()> checkpoint;

private:
    static QString schemaProblemOf(const QSqlDatabase &db, const Version &version);
    static QString versionTextProblem(const QString &text);
    std::shared_ptr<Table> table(const QString &name) const;
    std::vector<int> idsOf(const DatabaseQuery &query);
    QList<QMap<QString, QString>> colorMaps(int settingsId);
    void setColorMaps(int settingsId, const QList<QMap<QString, QString>> &maps);
    void giveEachJobItsOwnDrawing(const std::vector<int> &jobIds);
    void updateJobDrawings(const std::vector<int> &jobIds);
    void convertJobSettings(int jobId, std::set<int> &convertedSettings);
    bool runStep(const Version &reached, const std::function<void()> &step);
    // Commits (keep) or takes back what the running step wrote to the
    // configuration database; false when keeping it failed.
    bool endConfigurationPart(bool keep);
    void stampMainVersion(const QString &version);
    // Keeps the configuration column as it is now, before the step that
    // reaches `step` changes it (once: a step run again after a run that was
    // killed keeps what the first run found).
    bool keepSettingBefore(const QString &column, const Version &step);
    // Runs fn on a connection of its own to the configuration database, in
    // one transaction that is committed when fn gives true.
    bool inConfigurationTransaction(const std::function<bool(const QSqlDatabase &)> &fn);

    DatabaseManager *m_main;
    std::shared_ptr<DatabaseManager> m_config;
    std::unique_ptr<QueryExecuter> m_executer;
    std::unique_ptr<QProgressDialog> m_dialog;
    PrinterLookup m_printerLookup;
    bool m_showProgress = true;
    QString m_progressText;
    // The last version read was kept out by another program holding the file.
    bool m_versionReadHeld = false;
    // The last version read found no room on the file's disk.
    bool m_versionReadWithoutRoom = false;
    // The running step has a transaction open on the configuration database.
    bool m_configInStep = false;
};
