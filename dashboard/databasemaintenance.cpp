#include "dashboard/databasemaintenance.h"

#include "common/database/config.h"
#include "common/database/database_table.h"
#include "common/database/databasenames.h"
#include "common/database/databasequery.h"
#include "common/database/dbmain.h"
#include "common/database/jobtable.h"
#include "common/database/jobdatatable.h"
#include "common/database/jobfolderstable.h"
#include "common/database/machinetable.h"
#include "common/database/settingstable.h"
#include "common/database/subfolderstable.h"
#include "common/database/threadconnection.h"
#include "common/utilities/common/file_utils.h"
#include "common/database/databasesnapshot.h"
#include "dashboard/migration/databasebackup.h"
#include "common/database/copynote.h"
#include "dashboard/migration/databaseupdater.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QDateTime>
#include <QLocale>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>

#include <algorithm>
#include <set>
#include <utility>

namespace {

const QString kId = QStringLiteral("ID");

// Every row of a table, read before any of them is written back. False when
// the rows cannot be read, or their read broke off part way (a damaged
// page): the rows after the break would be left as they were.
bool allRows(const std::shared_ptr<Table> &table, std::vector<EntryStructure> &rows)
{
    rows.clear();
    if (!table->selectAllEntries()) {
        qWarning() << "Could not read the rows of" << table->name();
        return false;
    }
    while (table->next())
        rows.push_back(table->structure());
    if (table->selectionBrokeOff()) {
        qWarning() << "The read of the rows of" << table->name() << "broke off after" << rows.size() << "rows";
        return false;
    }
    return true;
}

// The ids of a statement's rows, read on this thread's own connection: the
// tables' selections are shared with the intake's thread, whose statements
// may come between the reads of a selection.
bool selectIds(const QString &sql, std::vector<int> &ids)
{
    QSqlQuery query(ThreadConnection::forCurrentThread(DBMain::inst().database()));
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        qWarning() << "Could not read the jobs to delete:" << query.lastError().text();
        return false;
    }
    while (query.next())
        ids.push_back(query.value(0).toInt());
    return query.lastError().type() == QSqlError::NoError;
}
const QString kJobHistory = QStringLiteral("JobHistory");

// The settings rows that jobs own: each job's own row and those kept for its
// history (the row kept when it was first saved, one per print), read on
// this thread's own connection. `where` selects the jobs of the table.
bool selectOwnedSettingsIds(const QString &jobTable, const QString &where, QSet<int> &ids)
{
    QSqlQuery query(ThreadConnection::forCurrentThread(DBMain::inst().database()));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT SettingsID, SettingsHistory FROM %1 WHERE %2").arg(jobTable, where))) {
        qWarning() << "Could not read the settings of the jobs:" << query.lastError().text();
        return false;
    }
    while (query.next()) {
        bool ok = false;
        const int own = query.value(0).toString().toInt(&ok);
        if (ok)
            ids.insert(own);
        for (const auto &entry : Table::xmlStringToStringPairList(query.value(1).toString())) {
            const int kept = entry.second.toInt(&ok);
            if (ok)
                ids.insert(kept);
        }
    }
    return query.lastError().type() == QSqlError::NoError;
}

// A few hundred rows a statement: a clear of many jobs holds the write lock
// no longer than it must.
bool removeSettingsRows(const QSet<int> &ids)
{
    constexpr std::size_t kRowsPerStatement = 500;
    const auto settings = DBMain::inst().settingsTable();
    std::set<int> chunk;
    for (auto it = ids.cbegin();; ++it) {
        const bool last = it == ids.cend();
        if (!last && *it > 0)
            chunk.insert(*it);
        if ((last || chunk.size() == kRowsPerStatement) && !chunk.empty()) {
            if (!settings->removeLike(QStringLiteral("ID"), QVariant::fromValue(chunk), WHERE_IN))
                return false;
            chunk.clear();
        }
        if (last)
            return true;
    }
}

// A job printed into the suite, known by its name and arrival, and what the
// operator may have changed of it: its drawing and its settings.
struct SuiteJob {
    QString name, arrived;
    QVariant jobDataId, settingsId;
    QByteArray content; // filled in only where it is compared

    // False where the database's layout has no arrival times (one of an
    // older version): its jobs are told apart by their names only.
    bool arrivalKnown = true;

    bool sameJob(const SuiteJob &other) const
    {
        return name == other.name && (arrived == other.arrived || !arrivalKnown || !other.arrivalKnown);
    }
};

// The column of the table where the database's layout has it, else NULL: a
// backup of an older version lacks columns added since.
QString columnOrNull(const QSqlDatabase &db, const QString &table, const QString &column)
{
    return db.record(table).contains(column) ? column : QStringLiteral("NULL");
}

// A digest of the job's drawing and settings in db (not of where it is
// filed: the incoming list files a job with the same rows).
QByteArray contentOf(const QSqlDatabase &db, const SuiteJob &job)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const auto &[sql, id] :
         {std::pair{QStringLiteral("SELECT JobData FROM JobData WHERE ID = ?"), job.jobDataId},
          std::pair{QStringLiteral("SELECT %1, %2 FROM Settings WHERE ID = ?")
                        .arg(columnOrNull(db, QStringLiteral("Settings"), QStringLiteral("GlobalSettings")),
                             columnOrNull(db, QStringLiteral("Settings"), QStringLiteral("ProcessSettings"))),
                    job.settingsId}}) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.prepare(sql);
        query.addBindValue(id);
        const bool found = query.exec() && query.next();
        for (int i = 0; found && i < query.record().count(); ++i) {
            const QVariant value = query.value(i);
            hash.addData(value.type() == QVariant::ByteArray ? value.toByteArray() : value.toString().toUtf8());
            hash.addData("\0", 1);
        }
        hash.addData(found ? "+" : "-", 1);
    }
    return hash.result();
}

// The jobs printed into the suite in the job database at path, read through
// a connection of its own. `waiting`: those the operator has not dealt with
// yet, in the incoming list or filed by it among the temporary jobs before
// they were printed (a burst files all but the one shown), with what they
// hold. Otherwise every job the database holds, in either list; of those
// that are one of `compared`, what they hold too. `complete`, when given, is
// false when they could not all be read (the file not opened, a read
// refused or broken off part way).
QList<SuiteJob> suiteJobs(const QString &path, bool waiting, const QList<SuiteJob> &compared = {},
                          bool *complete = nullptr)
{
    QList<SuiteJob> jobs;
    bool whole = false;
    const QString name = QStringLiteral("restore-queued-") + QString::number(quintptr(&jobs));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            whole = true;
            const auto columns = [&db](const QString &table) {
                return QStringLiteral("SELECT Name, %1, %2, %3, %4 FROM %5")
                    .arg(columnOrNull(db, table, QStringLiteral("CreationDate")),
                         columnOrNull(db, table, QStringLiteral("JobDataID")),
                         columnOrNull(db, table, QStringLiteral("SettingsID")),
                         db.record(table).contains(QStringLiteral("CreationDate")) ? QStringLiteral("1")
                                                                                   : QStringLiteral("0"),
                         table);
            };
            const QString filed =
                columns(QStringLiteral("Jobs"))
                + (waiting ? QStringLiteral(" WHERE FolderID LIKE '-2' AND SubFolderID LIKE '-2' AND "
                                            "(Printed IS NULL OR trim(Printed) IN ('', '0'))")
                           : QString());
            for (const QString &sql :
                 {columns(QStringLiteral("NewJobs")) + QStringLiteral(" ORDER BY ID"),
                  filed + QStringLiteral(" ORDER BY ")
                      + columnOrNull(db, QStringLiteral("Jobs"), QStringLiteral("SortID"))}) {
                QSqlQuery query(db);
                if (!query.exec(sql)) {
                    qWarning() << "Could not read the jobs of" << path << ":" << query.lastError().text();
                    whole = false;
                }
                while (query.next())
                    jobs.append({query.value(0).toString(), query.value(1).toString(), query.value(2),
                                 query.value(3), QByteArray(), query.value(4).toInt() == 1});
                if (query.isActive() && query.lastError().isValid()) {
                    qWarning() << "The read of the jobs of" << path << "broke off:" << query.lastError().text();
                    whole = false;
                }
            }
            for (SuiteJob &job : jobs) {
                if (waiting || std::any_of(compared.begin(), compared.end(),
                                           [&job](const SuiteJob &c) { return c.sameJob(job); }))
                    job.content = contentOf(db, job);
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (complete)
        *complete = whole;
    return jobs;
}

// The path of a file with its folder's links resolved, whether the file
// exists or not: two names of one file compare equal.
QString resolvedPath(const QString &path)
{
    const QFileInfo file(path);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((folder.isEmpty() ? file.absolutePath() : folder) + QLatin1Char('/') + file.fileName());
}

// Whether path names one of the databases the suite keeps open, or one of
// their journal files. A copy renamed over one of them would leave the
// programs writing into the file they have open, which no longer has a name.
bool isDatabaseInUse(const QString &path)
{
    const QString target = resolvedPath(path);
    for (const QString &database : {DBMain::inst().path(), DatabaseNames::jobDatabasePath(),
                                    DatabaseNames::configDatabasePath(), DatabaseNames::materialLibraryPath()}) {
        for (const char *suffix : {"", "-wal", "-shm", "-journal"}) {
            if (target == resolvedPath(database + QLatin1String(suffix)))
                return true;
        }
    }
    return false;
}

QString inUseText(const QString &path)
{
    return QStringLiteral("%1 is a database the program has open").arg(path);
}

// Why the file cannot take the job database's place; empty when it can.
QString restoreRefusal(const QString &location)
{
    if (isDatabaseInUse(location))
        return inUseText(location);
    if (const QString damage = DatabaseBackup::checkDatabaseFile(location); !damage.isEmpty())
        return damage;
    return DatabaseUpdater::restoreProblem(location);
}

} // namespace

DatabaseMaintenance::DatabaseMaintenance(Hooks hooks) : m_hooks(std::move(hooks)) {}

QString DatabaseMaintenance::defaultBackupName(const QDate &date)
{
    // The same name whatever digits the system's locale writes.
    return QStringLiteral("TalvexDatabase_Backup_") + QLocale::c().toString(date, QStringLiteral("MM-dd-yyyy"));
}

QString DatabaseMaintenance::fileFilter()
{
    return QCoreApplication::translate("QmlWindowApplication", "Database Files") + QStringLiteral(" (*.")
           + backupSuffix() + QLatin1Char(')');
}

QString DatabaseMaintenance::backupSuffix()
{
    return QStringLiteral("taldb");
}

QString DatabaseMaintenance::backupFolder() const
{
    const QString folder = Config::inst().backupFolder();
    return folder.isEmpty()
               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Talvex Laser")
               : folder;
}

QString DatabaseMaintenance::getBackupPath() const
{
    const QString folder = backupFolder();
    FileUtil::ensurePathExists(folder);
    return folder;
}

QString DatabaseMaintenance::backupDatabaseToFile(const QString &fileName)
{
    if (fileName.isEmpty())
        return QCoreApplication::translate("QmlWindowApplication", "No file selected");
    // A consistent copy of the open database, checked before it replaces an
    // earlier file of that name.
    const QString source = DBMain::inst().path();
    QString error;
    if (isDatabaseInUse(fileName)) {
        error = inUseText(fileName);
    } else {
        // Kept while the copy is made: a run killed meanwhile leaves its part
        // beside the file, which the next start removes and tells of.
        CopyNote note = CopyNote::backupOf(DatabaseNames::jobDatabasePath());
        note.note(fileName, fileName);
        error = DatabaseBackup::backupDatabaseFile(source, fileName);
        note.clear();
    }
    if (!error.isEmpty()) {
        qDebug() << "Could not backup database file" << source << fileName << error;
        return error;
    }
    Config::inst().setBackupFolder(QFileInfo(fileName).absolutePath());
    return QString();
}

bool DatabaseMaintenance::closeJobManager()
{
    return !m_hooks.closeJobManager || m_hooks.closeJobManager();
}

QString DatabaseMaintenance::jobManagerStaysText()
{
    return QCoreApplication::translate("QmlWindowApplication", "The Job Manager did not close.");
}

QString DatabaseMaintenance::backupDatabase(bool showError, bool allowRestart)
{
    if (!closeJobManager()) {
        const QString error = jobManagerStaysText();
        if (showError)
            showFailure(QCoreApplication::translate("QmlWindowApplication", "Database Backup Error"),
                        QCoreApplication::translate("QmlWindowApplication", "The database could not be backed up.")
                            + MessageDialog::htmlUnorderedList({error}));
        return error;
    }
    const QString folder = getBackupPath();
    const QString file =
        m_hooks.saveFile ? m_hooks.saveFile(QCoreApplication::translate("QmlWindowApplication", "Save Database"),
                                            folder + QLatin1Char('/') + defaultBackupName(QDate::currentDate()),
                                            fileFilter())
                         : QString();
    const bool compressed = !file.isEmpty() && compressDatabase();
    const QString error = backupDatabaseToFile(file);
    if (showError && !error.isEmpty())
        showFailure(QCoreApplication::translate("QmlWindowApplication", "Database Backup Error"),
                   QCoreApplication::translate("QmlWindowApplication", "The database could not be backed up.") + MessageDialog::htmlUnorderedList({error}));
    if (allowRestart && compressed && m_hooks.restartProgram)
        m_hooks.restartProgram();
    return error;
}

bool DatabaseMaintenance::compressDatabase()
{
    DBMain &db = DBMain::inst();
    if (!db.isOpen()) {
        qWarning() << "Cannot compress database, database not open";
        return false;
    }
    const double percent = db.compressablePercent();
    const QString intro = percent >= 0 ? QCoreApplication::translate("QmlWindowApplication", "The database can be compressed by %1")
                                                 .arg(QString::number(percent, 'f', 1) + QLatin1Char('%'))
                                             + QStringLiteral("\n\n")
                                       : QString();
    if (m_hooks.ask(QMessageBox::Critical, QCoreApplication::translate("QmlWindowApplication", "Database Compression"),
                    QCoreApplication::translate("QmlWindowApplication", "Would you like to compress the database?") + QStringLiteral("\n\n") + intro
                        + QCoreApplication::translate("QmlWindowApplication", "Choosing to do so may take a couple of minutes and will require a program restart."),
                    QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes)
        != QDialogButtonBox::Yes)
        return false;
    if (!closeJobManager()) {
        showFailure(QCoreApplication::translate("QmlWindowApplication", "Database Compression"),
                    QCoreApplication::translate("QmlWindowApplication", "Database compression failed.")
                        + MessageDialog::htmlUnorderedList({jobManagerStaysText()}));
        return false;
    }
    std::function<void()> closeNotice = m_hooks.showCompressing ? m_hooks.showCompressing() : nullptr;
    QCoreApplication::processEvents();
    const bool ok = db.vacuum();
    if (closeNotice)
        closeNotice();
    if (!ok) {
        showFailure(QCoreApplication::translate("QmlWindowApplication", "Database Compression"), QCoreApplication::translate("QmlWindowApplication", "Database compression failed.") + QStringLiteral("\n\n")
                                                   + QCoreApplication::translate("QmlWindowApplication", "If this error persists, contact Talvex Support."));
        return false;
    }
    return true;
}

bool DatabaseMaintenance::compressDatabaseAndRestart()
{
    if (!compressDatabase())
        return false;
    if (m_hooks.restartProgram)
        m_hooks.restartProgram();
    return true;
}

QString DatabaseMaintenance::restoreDatabase()
{
    const QString folder = getBackupPath();
    if (m_hooks.ask(QMessageBox::Warning, QCoreApplication::translate("QmlWindowApplication", "Database Backup Request"),
                    QCoreApplication::translate("QmlWindowApplication", "Would you like to backup this database before restoring to a previous database file?"),
                    QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No)
        == QDialogButtonBox::Yes) {
        const QString error = backupDatabase(false, false);
        if (!error.isEmpty()) {
            showFailure(QCoreApplication::translate("QmlWindowApplication", "Database Backup Error"), QCoreApplication::translate("QmlWindowApplication", "The database could not be backed up.")
                                                        + MessageDialog::htmlUnorderedList({error})
                                                        + QCoreApplication::translate("QmlWindowApplication", "Cancelling restore process."));
            return QString();
        }
    }
    const QString location =
        m_hooks.openFile ? m_hooks.openFile(QCoreApplication::translate("QmlWindowApplication", "Open Database File"), folder, fileFilter()) : QString();
    if (location.isEmpty()) {
        showFailure(QCoreApplication::translate("QmlWindowApplication", "Database Restore Error"), QCoreApplication::translate("QmlWindowApplication", "The database could not be restored.")
                                                     + MessageDialog::htmlUnorderedList({QCoreApplication::translate("QmlWindowApplication", "No file selected")})
                                                     + QCoreApplication::translate("QmlWindowApplication", "Cancelling restore process."));
        return QString();
    }
    // A file that cannot take the database's place is refused now, while
    // both programs go on; the end of the run looks at it again.
    if (const QString refusal = restoreRefusal(location); !refusal.isEmpty()) {
        qWarning() << "The database is not restored from" << location << ":" << refusal;
        showFailure(QCoreApplication::translate("QmlWindowApplication", "Database Restore Error"),
                    QCoreApplication::translate("QmlWindowApplication", "The database could not be restored.")
                        + MessageDialog::htmlUnorderedList({refusal})
                        + QCoreApplication::translate("QmlWindowApplication", "Cancelling restore process."));
        return QString();
    }
    // The file is replaced once this program has ended; the job manager
    // must not write into the old one meanwhile, nor lose an edit.
    if (!closeJobManager()) {
        showFailure(QCoreApplication::translate("QmlWindowApplication", "Database Restore Error"),
                    QCoreApplication::translate("QmlWindowApplication", "The database could not be restored.")
                        + MessageDialog::htmlUnorderedList({jobManagerStaysText()})
                        + QCoreApplication::translate("QmlWindowApplication", "Cancelling restore process."));
        return QString();
    }
    // Kept until the end of the run has made the restore: a run killed
    // before that is told of at the next start.
    const QString database = DatabaseNames::jobDatabasePath();
    CopyNote::restoreOf(database).note(location, database);
    if (m_hooks.restoreChosen)
        m_hooks.restoreChosen(location);
    if (m_hooks.restartProgram)
        m_hooks.restartProgram();
    return location;
}

QString DatabaseMaintenance::restoreDatabaseFromLocation(const QString &location, const QString &target)
{
    QString error;
    if (!QFileInfo::exists(location))
        error = QCoreApplication::translate("QmlWindowApplication", "The file %1 does not exist.").arg(location);
    else if (!QFileInfo::exists(target))
        error = QCoreApplication::translate("QmlWindowApplication", "The file %1 does not exist.").arg(target);
    // Copied onto itself, or over another database of the suite.
    else if (isDatabaseInUse(location))
        error = inUseText(location);
    // A sound database file of another program, or of a newer version of
    // this one, would take the place of the operator's jobs and be emptied or
    // removed at the next start: it changes nothing.
    else if (DatabaseSnapshot::isDatabaseFile(location))
        error = DatabaseUpdater::restoreProblem(location);
    // Jobs printed into the suite that wait in the database being replaced
    // and that the backup does not hold are gone with it: the operator is
    // told which.
    bool allWaitingRead = true;
    const auto waiting = error.isEmpty() ? suiteJobs(target, true, {}, &allWaitingRead) : QList<SuiteJob>();
    if (error.isEmpty())
        error = DatabaseBackup::restoreDatabaseFile(location, target);
    if (error.isEmpty() && (!waiting.isEmpty() || !allWaitingRead)) {
        // Those the backup holds as they were before the operator changed
        // them (in the new-job dialog, or as its edits were kept at the end
        // of the run) lose the changes.
        const auto restored = suiteJobs(target, false, waiting);
        QStringList gone, unchanged;
        for (const auto &job : waiting) {
            const QString named = job.name.isEmpty() ? QStringLiteral("-") : job.name;
            const auto same = [&job](const SuiteJob &r) { return r.sameJob(job); };
            if (std::none_of(restored.begin(), restored.end(), same))
                gone << named;
            else if (std::none_of(restored.begin(), restored.end(),
                                  [&](const SuiteJob &r) { return same(r) && r.content == job.content; }))
                unchanged << named;
        }
        if (!gone.isEmpty() || !unchanged.isEmpty() || !allWaitingRead) {
            qWarning() << "Jobs printed into the suite that the restored database does not hold:" << gone
                       << "; holds without their changes:" << unchanged
                       << (allWaitingRead ? "" : "; the jobs of the replaced database could not all be read");
            QString text;
            if (!gone.isEmpty())
                text += QCoreApplication::translate("QmlWindowApplication",
                                                    "These jobs printed into the suite are not in the restored "
                                                    "database; print them again:")
                        + MessageDialog::htmlUnorderedList(gone);
            if (!unchanged.isEmpty())
                text += QCoreApplication::translate("QmlWindowApplication",
                                                    "These jobs printed into the suite are in the restored database "
                                                    "without the changes made to them since the backup:")
                        + MessageDialog::htmlUnorderedList(unchanged);
            // The rest of them cannot be named: the operator is told so.
            if (!allWaitingRead)
                text += QCoreApplication::translate("QmlWindowApplication",
                                                    "Not every job of the replaced database could be read. Jobs "
                                                    "printed into the suite since the backup may be missing from "
                                                    "the restored database; print them again if they are.");
            // Until the operator has read it: a run killed meanwhile has it
            // told at the next start.
            CopyNote::restoreOf(target).keepUntold(text);
            if (m_hooks.ask)
                m_hooks.ask(QMessageBox::Warning, QCoreApplication::translate("QmlWindowApplication", "Database Restore"),
                            text, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        }
    }
    if (!error.isEmpty()) {
        qWarning() << "Could not restore the database from" << location << ":" << error;
        showFailure(QCoreApplication::translate("QmlWindowApplication", "Database Restore Error"),
                   QCoreApplication::translate("QmlWindowApplication", "The database could not be restored.") + MessageDialog::htmlUnorderedList({error}));
    }
    CopyNote::restoreOf(target).clear();
    return error;
}

bool DatabaseMaintenance::confirm(const QString &question)
{
    return m_hooks.ask(QMessageBox::Warning, QCoreApplication::translate("QmlWindowApplication", "Delete Confirmation"), question,
                       QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No)
           == QDialogButtonBox::Yes;
}

void DatabaseMaintenance::showFailure(const QString &title, const QString &text)
{
    if (m_hooks.ask)
        m_hooks.ask(QMessageBox::Critical, title, text, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

bool DatabaseMaintenance::clearConfirmed(const QString &question, const std::function<bool(DBMain &)> &work,
                                         const std::function<void()> &afterCommit)
{
    if (!confirm(question))
        return false;
    DBMain &db = DBMain::inst();
    // The write lock is held from the start: a job the intake stores
    // meanwhile is stored before the clear (and cleared) or after it (and
    // kept), never between what the clear reads and what it deletes.
    bool ok = db.writeTransaction();
    if (ok) {
        ok = work(db) && db.commit();
        if (!ok)
            db.rollback();
    }
    if (!ok) {
        qWarning() << "Could not clear the database; nothing was deleted";
        showFailure(QCoreApplication::translate("QmlWindowApplication", "Database Error"),
                    QCoreApplication::translate("QmlWindowApplication", "The database could not be cleared.")
                        + QStringLiteral("\n\n")
                        + QCoreApplication::translate("QmlWindowApplication", "If this error persists, contact Talvex Support."));
        return false;
    }
    if (afterCommit)
        afterCommit();
    if (m_hooks.restartProgram)
        m_hooks.restartProgram();
    return true;
}

bool DatabaseMaintenance::clearDatabase()
{
    return clearConfirmed(
        QCoreApplication::translate("QmlWindowApplication", "Are you sure you want to delete the contents of the entire database?"),
        [](DBMain &db) {
            for (const auto &table : db.tables()) {
                if (!table->clearTable())
                    return false;
            }
            return true;
        },
        [this] {
            if (!Config::inst().clear())
                showFailure(QCoreApplication::translate("QmlWindowApplication", "Database Error"),
                            QCoreApplication::translate("QmlWindowApplication",
                                                        "The database was cleared, but the program settings could "
                                                        "not be reset.")
                                + QStringLiteral("\n\n")
                                + QCoreApplication::translate("QmlWindowApplication",
                                                              "If this error persists, contact Talvex Support."));
        });
}

bool DatabaseMaintenance::clearAllJobs()
{
    return clearConfirmed(QCoreApplication::translate("QmlWindowApplication", "Are you sure you want to delete all jobs in the database?"), [](DBMain &db) {
        // The settings rows of the jobs go with them. Rows of the folder 0
        // are the job manager's uncategorized job-settings presets, no
        // job's: they stay, as do the presets in folders and the materials.
        QSet<int> settingsIds;
        if (!selectOwnedSettingsIds(QStringLiteral("Jobs"), QStringLiteral("1"), settingsIds)
            || !selectOwnedSettingsIds(QStringLiteral("NewJobs"), QStringLiteral("1"), settingsIds))
            return false;
        // The print histories alone: the rest of the machine rows as stored.
        if (!db.machineTable()->setFieldValuesToValue(kJobHistory, QString()))
            return false;
        return db.jobTable()->clearTable() && db.newJobTable()->clearTable() && db.jobFoldersTable()->clearTable()
               && db.jobSubfoldersTable()->clearTable() && db.jobDataTable()->clearTable()
               && removeSettingsRows(settingsIds);
    });
}

bool DatabaseMaintenance::clearQueuedJobs()
{
    return clearConfirmed(QCoreApplication::translate("QmlWindowApplication", "Are you sure you want to delete all queued jobs in the database?"), [this](DBMain &db) {
        std::vector<int> ids;
        return selectIds(QStringLiteral("SELECT ID FROM NewJobs"), ids) && removeListOfJobs(db.newJobTable(), ids);
    });
}

bool DatabaseMaintenance::clearUncategorizedJobs()
{
    return clearConfirmed(QCoreApplication::translate("QmlWindowApplication", "Are you sure you want to delete all uncategorized jobs in the database?"), [this](DBMain &db) {
        // The jobs the Uncategorized list shows: the folder column has no
        // type of its own, and a folder 0 stored as text is listed too.
        std::vector<int> ids;
        return selectIds(QStringLiteral("SELECT ID FROM Jobs WHERE FolderID LIKE 0"), ids)
               && removeListOfJobs(db.jobTable(), ids);
    });
}

bool DatabaseMaintenance::removeListOfJobs(const std::shared_ptr<Table> &jobTable, const std::vector<int> &jobIds)
{
    if (jobIds.empty())
        return true;
    DBMain &db = DBMain::inst();
    QStringList idList;
    for (int id : jobIds)
        idList << QString::number(id);
    const QString ids = idList.join(QLatin1Char(','));
    // The settings rows of the jobs, those kept for their histories too
    // (left behind, they belonged to nothing); none that a job which stays
    // refers to.
    QSet<int> settingsIds, keptIds;
    if (!selectOwnedSettingsIds(jobTable->name(), QStringLiteral("ID IN (%1)").arg(ids), settingsIds))
        return false;
    for (const QString &table : {QStringLiteral("Jobs"), QStringLiteral("NewJobs")}) {
        const QString staying = table == jobTable->name() ? QStringLiteral("ID NOT IN (%1)").arg(ids) : QStringLiteral("1");
        if (!selectOwnedSettingsIds(table, staying, keptIds))
            return false;
    }
    if (!removeSettingsRows(settingsIds.subtract(keptIds)))
        return false;
    for (int id : jobIds) {
        if (!jobTable->removeEntry(id))
            return false;
    }

    // The library and the queue number their jobs each on their own: an
    // entry of a removed job's number whose printed settings a job that
    // stays keeps is that job's print, and stays in the history.
    const QSet<int> removed(jobIds.begin(), jobIds.end());
    const auto ofARemovedJob = [&](const auto &t) {
        return removed.contains(std::get<0>(t).toInt()) && !keptIds.contains(std::get<1>(t).toInt());
    };
    const auto machines = db.machineTable();
    std::vector<EntryStructure> rows;
    if (!allRows(machines, rows))
        return false;
    for (EntryStructure &row : rows) {
        // A history that cannot be read to its end is left as stored: written
        // back, it would keep only the prints read before the damage.
        bool whole = true;
        auto history = MachineTable::jobHistory(row.get(kJobHistory).toString(), &whole);
        if (!whole) {
            qWarning() << "The print history of the machine" << row.get(QStringLiteral("ID")).toInt()
                       << "cannot be read whole; the prints of removed jobs stay in it.";
            continue;
        }
        const auto before = history.size();
        history.erase(std::remove_if(history.begin(), history.end(), ofARemovedJob), history.end());
        if (history.size() == before)
            continue;
        row.set(kJobHistory, Table::stringTripletListToXmlString(history));
        if (!machines->save(row.idAnd({kJobHistory})))
            return false;
    }
    return true;
}

void DatabaseMaintenance::limitTempJobs()
{
    // Newest first. A job past the newest twenty goes only once it was
    // printed or arrived more than a week ago: a burst of prints files every
    // job but the shown one here before the operator has seen any of them.
    QSqlQuery query(ThreadConnection::forCurrentThread(DBMain::inst().database()));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT ID, Printed, CreationDate FROM Jobs WHERE FolderID LIKE '-2' "
                                   "AND SubFolderID LIKE '-2' ORDER BY SortID DESC"))) {
        qWarning() << "Could not read the temporary jobs:" << query.lastError().text();
        return;
    }
    const qint64 weekAgo = QDateTime::currentSecsSinceEpoch() - kUnprintedTempJobDays * 24 * 3600;
    std::vector<int> removable;
    for (int row = 0; query.next(); ++row) {
        if (row < kTempJobLimit)
            continue;
        const QString printed = query.value(1).toString().trimmed();
        bool known = false;
        const qint64 arrived = query.value(2).toLongLong(&known);
        if ((!printed.isEmpty() && printed != QLatin1String("0")) || !known || arrived < weekAgo)
            removable.push_back(query.value(0).toInt());
    }
    if (query.lastError().type() != QSqlError::NoError)
        return;
    query.finish();
    const auto jobs = DBMain::inst().jobTable();
    // Each job is looked at again as it is removed: the job manager may have
    // filed it into a folder of the library since it was listed here.
    const auto stillTemporary = [](const EntryStructure &job) {
        return job.get(QStringLiteral("FolderID")).toString().trimmed() == QLatin1String("-2")
               && job.get(QStringLiteral("SubFolderID")).toString().trimmed() == QLatin1String("-2");
    };
    for (int id : removable)
        JobTable::removeJobAndData(jobs, id, stillTemporary);
}
