#pragma once

#include "common/messages/messagedialog.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class DBMain;
class Table;

// The operator's maintenance of the job database: backups, restore,
// compression and clearing. Works on the job database and configuration
// singletons; what it must ask of the operator or of the program (messages,
// file dialogs, closing the job manager, a restart) goes through its hooks.
class DatabaseMaintenance
{
public:
    struct Hooks
    {
        // A synchronous message without the not-again option; the button clicked.
        std::function<MessageDialog::Button(MessageDialog::Icon icon, const QString &title, const QString &text,
                                            MessageDialog::Buttons buttons, MessageDialog::Button defaultButton)>
            ask;
        // Standard file dialogs; empty when cancelled.
        std::function<QString(const QString &caption, const QString &initialPath, const QString &filter)> saveFile;
        std::function<QString(const QString &caption, const QString &folder, const QString &filter)> openFile;
        // False when the job manager stays running (its operator keeps an
        // unsaved edit open there): the database is then left alone.
        std::function<bool()> closeJobManager;
        std::function<void()> restartProgram;
        // The file a restore was chosen from, told before the restart: from
        // then on the database is replaced at the end of the run.
        std::function<void(const QString &file)> restoreChosen;
        // The non-blocking "Compressing..." notice; the returned function closes it.
        std::function<std::function<void()>()> showCompressing;
    };

    explicit DatabaseMaintenance(Hooks hooks);

    static QString defaultBackupName(const QDate &date);
    static QString fileFilter();
    // The extension of backup files, without its dot.
    static QString backupSuffix();

    // The folder backups go to (the operator's last, or the default one);
    // getBackupPath makes it when missing.
    QString backupFolder() const;
    QString getBackupPath() const;
    QString backupDatabaseToFile(const QString &fileName);
    QString backupDatabase(bool showError, bool allowRestart);
    bool compressDatabase();
    bool compressDatabaseAndRestart();
    // Asks for the file to restore from and restarts; returns the chosen
    // file (empty when the restore was given up).
    QString restoreDatabase();
    // Replaces the job database file (closed) by the chosen backup. A file
    // that is not a sound database changes nothing. The error text, empty on
    // success; an error is shown to the operator too.
    QString restoreDatabaseFromLocation(const QString &location, const QString &target);

    // Each asks first, clears in one transaction and restarts the program;
    // true once cleared.
    bool clearDatabase();
    bool clearAllJobs();
    bool clearQueuedJobs();
    bool clearUncategorizedJobs();
    // Removes the jobs with their settings and their entries in the machines'
    // print histories; false when a step failed.
    bool removeListOfJobs(const std::shared_ptr<Table> &jobTable, const std::vector<int> &jobIds);
    // Keeps the 20 newest jobs of the temporary folder, and every job of it
    // that was not printed and arrived less than a week ago.
    void limitTempJobs();

    static constexpr int kTempJobLimit = 20;
    static constexpr int kUnprintedTempJobDays = 7;

private:
    bool confirm(const QString &question);
    // Asks, runs the work in one transaction of the job database, then
    // restarts the program. Work that fails (false) is undone and told to the
    // operator, and the program goes on; false then, or when not confirmed.
    bool clearConfirmed(const QString &question, const std::function<bool(DBMain &)> &work,
                        const std::function<void()> &afterCommit = nullptr);
    void showFailure(const QString &title, const QString &text);
    bool closeJobManager();
    static QString jobManagerStaysText();

    Hooks m_hooks;
};
