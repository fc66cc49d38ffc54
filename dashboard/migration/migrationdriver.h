#pragma once

#include "common/project-version/version.h"

#include <QString>

#include <functional>

class DatabaseUpdater;

// What the start-up does after the migration decision.
struct DatabaseUpdateResult
{
    bool quit = false;
    int exitCode = 0;
    Version previousVersion;
};

// The start-up decision over the databases: stamp, migrate, or back up and
// remove a database of a newer program. The application object supplies the
// questions, the backups and the file operations.
class MigrationDriver
{
public:
    enum Icon { Warning = 2, Critical = 3, Question = 4 };

    struct Hooks
    {
        // A synchronous message; returns the QMessageBox::StandardButton clicked.
        std::function<int(Icon icon, const QString &title, const QString &text, int buttons, int defaultButton)> ask;
        // Backup to the default location (error text, empty on success).
        std::function<QString(bool showError, bool allowRestart)> backupDatabase;
        // The operator's choice of a backup file; empty when cancelled.
        std::function<QString()> chooseBackupFile;
        std::function<QString(const QString &fileName)> backupDatabaseToFile;
        // Ends the process at once (no normal shut-down).
        std::function<void(int code)> exitNow;
        // Closes both database connections.
        std::function<void()> closeDatabases;
        // The configuration row read again, and the configuration version.
        std::function<void()> reloadConfig;
        std::function<QString()> configVersion;
    };

    MigrationDriver(DatabaseUpdater &updater, Hooks hooks, QString mainDatabaseFile, QString configDatabaseFile);

    // Before the job database is opened (opening adds the program's columns):
    // a database to be updated that another program holds, or one to be
    // migrated whose tables are not those of its version, is refused with the
    // reason, and stays as it is. True when refused.
    static bool refusedBeforeOpening(const QString &mainDatabaseFile, const decltype(Hooks::ask) &ask);

    DatabaseUpdateResult checkForUpdates();
    // Writes the program version into both databases.
    void updateDatabaseVersions();

private:
    // The message naming why the database cannot be used now, logged too.
    static void reportDatabaseError(const decltype(Hooks::ask) &ask, const QString &text, const QString &problem);
    static void reportUnfitSchema(const decltype(Hooks::ask) &ask, const QString &problem);
    // Asks to back up and remove the job database (and the configuration
    // database) until that is done or declined; declined ends the process.
    DatabaseUpdateResult removeDatabase(const Version &previous, const QString &title, const QString &question);
    // The migration with its checks: the schema before, the integrity and
    // schema after; a failed migration is undone from a copy made before it.
    bool migrate();
    // The copy taken before an update, where a run ended after the update's
    // last step and before the checks of its result (killed): checked now,
    // and removed when the database passes; otherwise the update is undone
    // from it. False when undone (the start ends).
    bool settleCopyOfEarlierUpdate();
    // Checks the updated database; the problem found, empty when sound.
    QString updatedDatabaseProblem();
    // Puts the copy from before the update back after `problem` and tells
    // the operator; always false.
    bool undoUpdate(const QString &copy, const QString &problem);
    QString copyBeforeUpdate() const;
    // Tells the operator the update failed and why; always false.
    bool failUpdate(const QString &text, const QString &problem);

    DatabaseUpdater &m_updater;
    Hooks m_hooks;
    QString m_mainFile;
    QString m_configFile;
};
