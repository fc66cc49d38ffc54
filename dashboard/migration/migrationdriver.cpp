#include "dashboard/migration/migrationdriver.h"

#include "dashboard/migration/databasebackup.h"
#include "dashboard/migration/databaseupdater.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

namespace {

QString htmlList(const QString &item)
{
    return QStringLiteral("<ul><li>") + item.toHtmlEscaped() + QStringLiteral("</li></ul>");
}

}

MigrationDriver::MigrationDriver(DatabaseUpdater &updater, Hooks hooks, QString mainDatabaseFile,
                                 QString configDatabaseFile)
    : m_updater(updater), m_hooks(std::move(hooks)), m_mainFile(std::move(mainDatabaseFile)),
      m_configFile(std::move(configDatabaseFile))
{
}

namespace {

QString inUseText()
{
    return QCoreApplication::translate("QmlWindowApplication", "The database is in use by another program. "
                                       "Close that program and start the dashboard again. The database "
                                       "was left as it is.");
}

}

void MigrationDriver::reportDatabaseError(const decltype(Hooks::ask) &ask, const QString &text, const QString &problem)
{
    qCritical().noquote() << text << problem;
    ask(Critical, QCoreApplication::translate("QmlWindowApplication", "Database Error"),
        text + htmlList(problem) + QCoreApplication::translate("QmlWindowApplication", "Closing the program now."),
        QMessageBox::Ok, QMessageBox::Ok);
    QCoreApplication::processEvents();
}

bool MigrationDriver::refusedBeforeOpening(const QString &mainDatabaseFile, const decltype(Hooks::ask) &ask)
{
    // Held by another program, every statement of the opening and of an
    // update would wait out its time and fail, one after the other, for
    // many minutes without a window, and the version read would fail as if
    // the file were unreadable (with the offer to remove it). A database of
    // the program's version is only read at the start: it may be held, or
    // be a file that cannot be written.
    const bool toBeUpdated = DatabaseUpdater::isToBeUpdated(mainDatabaseFile);
    auto refuse = [&ask](const QString &text, const QString &problem) {
        reportDatabaseError(ask, text, problem);
        return true;
    };
    // A file that cannot be written fails the update's first step, and its
    // copy from before the update cannot be put back over it either: the
    // operator was told the database could not be restored though nothing
    // of it had changed.
    if (const QString notWritable = toBeUpdated ? DatabaseBackup::notWritableProblem(mainDatabaseFile) : QString();
        !notWritable.isEmpty())
        return refuse(QCoreApplication::translate("QmlWindowApplication", "The database file cannot be written, so it "
                                                  "cannot be updated. The database was left as it is."),
                      notWritable);
    if (const QString inUse = toBeUpdated ? DatabaseBackup::inUseProblem(mainDatabaseFile) : QString(); !inUse.isEmpty())
        return refuse(inUseText(), inUse);
    const QString problem = DatabaseUpdater::schemaProblemBeforeOpening(mainDatabaseFile);
    if (problem.isEmpty())
        return false;
    reportUnfitSchema(ask, problem);
    return true;
}

void MigrationDriver::reportUnfitSchema(const decltype(Hooks::ask) &ask, const QString &problem)
{
    const QString text = QCoreApplication::translate("QmlWindowApplication", "The database cannot be updated: its tables are not those of its version. It was left as it "
                       "is.");
    qCritical().noquote() << text << problem;
    ask(Critical, QCoreApplication::translate("QmlWindowApplication", "Database Update Error"),
        text + htmlList(problem) + QCoreApplication::translate("QmlWindowApplication", "Closing the program now."),
        QMessageBox::Ok, QMessageBox::Ok);
    QCoreApplication::processEvents();
}

DatabaseUpdateResult MigrationDriver::checkForUpdates()
{
    // A database whose version cannot be read is neither new nor migrated:
    // the operator may have it backed up and removed, or keep it and quit.
    // One that another program held while it was opened could not be read
    // either, but it is not damaged: it is left for the next start.
    const QString versionProblem = m_updater.versionProblem();
    if (m_updater.mainHeldElsewhere()) {
        reportDatabaseError(m_hooks.ask, inUseText(), versionProblem);
        return {true, 0, Version(m_hooks.configVersion ? m_hooks.configVersion() : QString())};
    }
    // Nor is one whose disk is too full to read it: it is left for a start
    // with room on the disk.
    if (m_updater.mainWithoutRoom()) {
        reportDatabaseError(m_hooks.ask,
                            QCoreApplication::translate("QmlWindowApplication", "The disk that holds the database "
                                                        "is full, so the database cannot be read. Make room on the "
                                                        "disk and start the dashboard again. The database was left "
                                                        "as it is."),
                            versionProblem);
        return {true, 1, Version(m_hooks.configVersion ? m_hooks.configVersion() : QString())};
    }
    if (const QString &problem = versionProblem; !problem.isEmpty()) {
        qCritical().noquote() << "The version of the job database cannot be read:" << problem;
        const Version previous(m_hooks.configVersion ? m_hooks.configVersion() : QString());
        return removeDatabase(previous, QCoreApplication::translate("QmlWindowApplication", "Unreadable Database"),
                              QCoreApplication::translate("QmlWindowApplication", "The version of the database cannot be read, so the database can neither be used "
                                 "nor updated. To prevent corruption, the existing database will be backed up and "
                                 "removed.")
                                  + htmlList(problem) + QCoreApplication::translate("QmlWindowApplication", "Would you like to continue?"));
    }
    const bool isNew = m_updater.isNewDatabase();
    m_updater.updateConfigTable(isNew);
    if (isNew) {
        if (m_hooks.reloadConfig)
            m_hooks.reloadConfig();
        return {false, 0, Version(0, 0, 0, 0)};
    }
    const Version previous(m_hooks.configVersion ? m_hooks.configVersion() : QString());
    const Version current = DatabaseUpdater::programVersion();
    if (m_updater.versionsMatch())
        return settleCopyOfEarlierUpdate() ? DatabaseUpdateResult{false, 0, previous}
                                           : DatabaseUpdateResult{true, 0, previous};
    qDebug() << "Database versions do not match";
    qDebug() << "Previous version:" << previous.toString();
    qDebug() << "Current version:" << current.toString();

    if (m_updater.databaseIsNewer())
        return removeDatabase(previous, QCoreApplication::translate("QmlWindowApplication", "Incompatible Database"),
                              QCoreApplication::translate("QmlWindowApplication", "A newer database has been detected. To prevent corruption, the existing database "
                                 "will be backed up and removed.")
                                  + QStringLiteral("\n\n") + QCoreApplication::translate("QmlWindowApplication", "Would you like to continue?"));
    if (!m_updater.databaseIsOlder()) {
        if (!settleCopyOfEarlierUpdate())
            return {true, 0, previous};
        updateDatabaseVersions();
        return {false, 0, previous};
    }
    // A run killed part way through an update may have left a setting of
    // the configuration changed by a step that the job database is still
    // before: it goes back, as with the database it belongs to, whatever
    // this start does.
    if (!m_updater.putBackConfigurationParts(m_updater.databaseVersion()))
        qCritical() << "The settings kept from before an earlier update could not be put back";
    const int answer = m_hooks.ask(Question, QCoreApplication::translate("QmlWindowApplication", "Database Backup Request"),
                                   QCoreApplication::translate("QmlWindowApplication", "The database is about to be updated. It is recommended that you backup the "
                                      "database.") + QStringLiteral("\n\n")
                                       + QCoreApplication::translate("QmlWindowApplication", "Would you like to backup the database before proceding?"),
                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
    QCoreApplication::processEvents();
    if (answer != QMessageBox::Yes && answer != QMessageBox::No)
        return {true, 0, previous};
    if (answer == QMessageBox::Yes) {
        qDebug() << "Updating the database before updating the program";
        const QString file = m_hooks.chooseBackupFile ? m_hooks.chooseBackupFile() : QString();
        QCoreApplication::processEvents();
        const QString error = m_hooks.backupDatabaseToFile(file);
        if (!error.isEmpty()) {
            m_hooks.ask(Critical, QCoreApplication::translate("QmlWindowApplication", "Database Backup Error"),
                        QCoreApplication::translate("QmlWindowApplication", "The database could not be backed up.") + htmlList(error) + QCoreApplication::translate("QmlWindowApplication", "Closing the program now."),
                        QMessageBox::Ok, QMessageBox::Ok);
            QCoreApplication::processEvents();
            return {true, 1, previous};
        }
    }
    if (!migrate())
        return {true, 0, previous};
    if (m_hooks.reloadConfig)
        m_hooks.reloadConfig();
    updateDatabaseVersions();
    return {false, 0, previous};
}

DatabaseUpdateResult MigrationDriver::removeDatabase(const Version &previous, const QString &title,
                                                     const QString &question)
{
    for (;;) {
        if (m_hooks.ask(Warning, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes) {
            m_hooks.exitNow(1);
            return {true, 1, previous};
        }
        bool removed = true;
        if (QFile::exists(m_mainFile) && !m_hooks.backupDatabase(true, false).isEmpty())
            removed = false; // never remove a database that has no backup
        if (removed) {
            if (m_hooks.closeDatabases)
                m_hooks.closeDatabases();
            for (const auto &[file, log, text] :
                 {std::tuple{m_mainFile, "Could not remove database file:", QT_TRANSLATE_NOOP("QmlWindowApplication", "The main database could not be deleted.")},
                  std::tuple{m_configFile, "Could not remove config database file:",
                             QT_TRANSLATE_NOOP("QmlWindowApplication", "The configuration database could not be deleted.")}}) {
                QFile f(file);
                if (f.exists() && !f.remove()) {
                    qCritical() << log << f.errorString();
                    m_hooks.ask(Critical, QCoreApplication::translate("QmlWindowApplication", "Database Error"), QCoreApplication::translate("QmlWindowApplication", text) + htmlList(f.errorString()),
                                QMessageBox::Ok, QMessageBox::Ok);
                    removed = false;
                    break;
                }
                // The write-ahead log and its index belong to the removed
                // file: left there, the new database made at this path
                // would take their pages.
                for (const char *companion : {"-wal", "-shm", "-journal"})
                    QFile::remove(file + QLatin1String(companion));
            }
        }
        if (removed)
            return {true, -123456789, previous};
    }
}

bool MigrationDriver::migrate()
{
    // A database below 1.0 is refused by the updater without a change.
    if (m_updater.databaseVersion().lessMajorMinor(Version(1, 0, 0, 0)))
        return m_updater.updateMainDatabase();
    // The steps read the tables of the database's version: in another form
    // they would write a damaged database.
    if (const QString problem = m_updater.schemaProblem(); !problem.isEmpty()) {
        reportUnfitSchema(m_hooks.ask, problem);
        return false;
    }
    // A copy of our own to go back to, whatever the operator chose above.
    const QString copy = copyBeforeUpdate();
    if (const QString error = DatabaseBackup::backupDatabaseFile(m_mainFile, copy); !error.isEmpty())
        return failUpdate(QCoreApplication::translate("QmlWindowApplication", "The database could not be copied before the update. It was left as it is."), error);
    const QString problem = m_updater.updateMainDatabase()
                                ? updatedDatabaseProblem()
                                : QCoreApplication::translate("QmlWindowApplication", "A step of the update failed.");
    if (problem.isEmpty()) {
        if (!m_updater.forgetConfigurationParts())
            qWarning() << "The settings kept from before the update could not be let go";
        QFile::remove(copy);
        return true;
    }
    return undoUpdate(copy, problem);
}

bool MigrationDriver::failUpdate(const QString &text, const QString &problem)
{
    qCritical().noquote() << text << problem;
    m_hooks.ask(Critical, QCoreApplication::translate("QmlWindowApplication", "Database Update Error"),
                text + htmlList(problem) + QCoreApplication::translate("QmlWindowApplication", "Closing the program now."),
                QMessageBox::Ok, QMessageBox::Ok);
    QCoreApplication::processEvents();
    return false;
}

QString MigrationDriver::copyBeforeUpdate() const
{
    return m_mainFile + QStringLiteral(".before-update");
}

QString MigrationDriver::updatedDatabaseProblem()
{
    if (QString problem = DatabaseBackup::checkDatabaseFile(m_mainFile, DatabaseBackup::Check::Full);
        !problem.isEmpty())
        return problem;
    return m_updater.schemaProblem();
}

bool MigrationDriver::settleCopyOfEarlierUpdate()
{
    const QString copy = copyBeforeUpdate();
    if (!QFileInfo::exists(copy))
        return true;
    // Left there, it was never removed: a second whole copy of every job,
    // taken before the update, kept beside the database for good.
    if (const QString problem = updatedDatabaseProblem(); !problem.isEmpty()) {
        // Another program that holds the database keeps the checks out: what
        // it writes would go with the database put back. Both stay as they
        // are until it lets the database go.
        if (const QString inUse = DatabaseBackup::inUseProblem(m_mainFile); !inUse.isEmpty()) {
            reportDatabaseError(m_hooks.ask, inUseText(), inUse);
            return false;
        }
        return undoUpdate(copy, problem);
    }
    qInfo() << "The update of an earlier run went through; its copy from before the update goes:" << copy;
    if (!m_updater.forgetConfigurationParts())
        qWarning() << "The settings kept from before the update could not be let go";
    for (const char *suffix : {"-journal", "-wal", "-shm", ""}) {
        if (QFileInfo::exists(copy + QLatin1String(suffix)) && !QFile::remove(copy + QLatin1String(suffix)))
            qWarning() << "Could not remove the copy from before the update" << copy + QLatin1String(suffix);
    }
    return true;
}

bool MigrationDriver::undoUpdate(const QString &copy, const QString &problem)
{
    // Back to the database as it was before the update, then the settings
    // its steps changed as they were with it: killed in between, the next
    // start finds them kept and the database before those steps.
    if (m_hooks.closeDatabases)
        m_hooks.closeDatabases();
    const QString restoreError = DatabaseBackup::restoreDatabaseFile(copy, m_mainFile);
    if (!restoreError.isEmpty())
        return failUpdate(QCoreApplication::translate("QmlWindowApplication", "The database update failed, and the database could not be restored (%1). Its copy from "
                       "before the update is %2.")
                        .arg(restoreError, copy),
                    problem);
    if (m_updater.checkpoint)
        m_updater.checkpoint();
    const bool settingsBack = m_updater.putBackConfigurationParts(DatabaseUpdater::versionOfFile(m_mainFile));
    if (settingsBack && !m_updater.forgetConfigurationParts())
        qWarning() << "The settings kept from before the update could not be let go";
    QFile::remove(copy);
    if (!settingsBack)
        return failUpdate(QCoreApplication::translate("QmlWindowApplication", "The database update failed. The database was restored to its state before the update, "
                                                      "but the settings the update changed could not be put back yet; "
                                                      "that is tried again at the next start."),
                          problem);
    return failUpdate(QCoreApplication::translate("QmlWindowApplication", "The database update failed. The database was restored to its state before the update."),
                problem);
}

void MigrationDriver::updateDatabaseVersions()
{
    m_updater.stampProgramVersion();
    if (m_hooks.reloadConfig)
        m_hooks.reloadConfig();
}
