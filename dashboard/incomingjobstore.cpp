#include "dashboard/incomingjobstore.h"

#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/jobdatatable.h"
#include "common/database/jobfolderstable.h"
#include "common/database/jobtable.h"
#include "common/database/machinetable.h"
#include "common/database/settingstable.h"
#include "common/database/storetransaction.h"
#include "common/database/subfolderstable.h"
#include "common/messages/messagedialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QTimer>

#include <vector>

namespace {
const QString kId = QStringLiteral("ID");
}

IncomingJobStore::IncomingJobStore(Hooks hooks) : m_hooks(std::move(hooks)) {}

int IncomingJobStore::copyNewJob(const EntryStructure &es)
{
    DBMain &db = DBMain::inst();
    // Inside the save that sent it (the job's settings, its row and its
    // drawing written as one), the move is a part of that save: refused
    // later, the save takes the move back with the rest.
    StoreTransaction store(db);
    if (!es.get(QStringLiteral("MoveAfterSave")).toBool()) {
        if (!store.begin() || !db.newJobTable()->save(es) || !store.commit())
            qWarning() << "Could not store the new job" << es.get(kId).toInt();
        return 0;
    }
    const auto jobs = db.jobTable();
    // The job has not been printed to a machine: its print history starts
    // empty and it has no print date until it is printed.
    for (const EntryColumn &c : es)
        jobs->set(c.name, c.value);
    // Moved in one transaction: a job added to the list but left among the
    // new jobs (its removal refused) would be moved again, and listed twice.
    if (!store.begin()) {
        qWarning() << "Could not move the new job" << es.get(kId).toInt() << "into the job list";
        return -1;
    }
    // Filed where the job manager still has a folder: a folder or subfolder
    // it removed while the job was edited here would hide the job from every
    // list. Checked under the write lock, so no removal comes between.
    const QString refiled = fileWhereItCanBeFound(db, *jobs);
    const int newId = jobs->addEntry(false);
    if (newId < 1 || !db.newJobTable()->removeEntry(es.get(kId).toInt()) || !store.commit()) {
        store.abandon();
        qWarning() << "Could not move the new job" << es.get(kId).toInt() << "into the job list";
        return -1;
    }
    const bool temporary =
        es.get(QStringLiteral("FolderID")).toInt() == -2 && es.get(QStringLiteral("SubFolderID")).toInt() == -2;
    m_moved.push_back({newId, temporary, refiled});
    // The job manager learns of the job once the save holding the move has
    // ended (told by settleMoves, at the latest when the event loop runs
    // again), and only when that save was kept: a job it was told of that
    // was then taken back would be looked for in vain.
    if (!store.nested())
        settleMoves();
    else
        QTimer::singleShot(0, QCoreApplication::instance(), [this] { settleMoves(); });
    return newId;
}

void IncomingJobStore::settleMoves()
{
    if (m_moved.empty())
        return;
    // Still inside the save (a message shown while it is being refused runs
    // the event loop): its end decides.
    if (StoreTransaction::openOnThisThread(DBMain::inst())) {
        QTimer::singleShot(50, QCoreApplication::instance(), [this] { settleMoves(); });
        return;
    }
    const auto jobs = DBMain::inst().jobTable();
    for (const Moved &moved : std::exchange(m_moved, {})) {
        if (!jobs || jobs->countEntries(kId, moved.id, WHERE_EQUAL) == 0)
            continue;
        // Told only of a job that was kept where it was filed: a save refused
        // after the move took the refiling back with it.
        if (!moved.refiled.isEmpty())
            MessageDialog::inst()->showMessage(QMessageBox::Warning,
                                               QCoreApplication::translate("IncomingJobStore", "Warning"),
                                               moved.refiled, false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        if (moved.temporary && m_hooks.limitTempJobs)
            m_hooks.limitTempJobs();
        if (m_hooks.send)
            m_hooks.send(2, {QVariant(moved.id)});
    }
}

QString IncomingJobStore::fileWhereItCanBeFound(DBMain &db, Table &jobs)
{
    const int folderId = jobs.get(QStringLiteral("FolderID")).toInt();
    const int subfolderId = jobs.get(QStringLiteral("SubFolderID")).toInt();
    // Only real rows are looked up: 0 (uncategorized), -1 and -2 (the
    // temporary jobs) name no row.
    const auto missing = [](const std::shared_ptr<Table> &table, int id) {
        return id > 0 && table && table->countEntries(kId, id, WHERE_EQUAL) == 0;
    };
    QString text;
    if (missing(db.jobFoldersTable(), folderId)) {
        jobs.set(QStringLiteral("FolderID"), 0);
        jobs.set(QStringLiteral("SubFolderID"), 0);
        text = QCoreApplication::translate("IncomingJobStore",
                                           "The folder chosen for the job no longer exists; another program may have "
                                           "removed it meanwhile. The job was stored among the Uncategorized Jobs.");
    } else if (missing(db.jobSubfoldersTable(), subfolderId)) {
        jobs.set(QStringLiteral("SubFolderID"), 0);
        text = QCoreApplication::translate("IncomingJobStore",
                                           "The subfolder chosen for the job no longer exists; another program may "
                                           "have removed it meanwhile. The job was stored in its folder.");
    } else {
        return {};
    }
    qWarning() << "The folder chosen for a job no longer exists:" << folderId << subfolderId;
    return text;
}

bool IncomingJobStore::saveJobData(int jobDataId, bool svgDocIsDirty, const QByteArray &jobData,
                                   const QByteArray &originalJob)
{
    const auto table = DBMain::inst().jobDataTable();
    StoreTransaction store(DBMain::inst());
    if (!store.begin() || !table->selectFirst(kId, jobDataId, WHERE_LIKE))
        return false;
    EntryStructure entry = table->unpackStructure();
    entry.set(kId, jobDataId);
    entry.set(QStringLiteral("SortID"), jobDataId);
    entry.set(QStringLiteral("JobData"), jobData);
    if (!svgDocIsDirty)
        entry.set(QStringLiteral("OriginalJobData"), QByteArray());
    else if (entry.get(QStringLiteral("OriginalJobData")).toString().isEmpty())
        entry.set(QStringLiteral("OriginalJobData"), originalJob);
    return table->save(entry) && store.commit();
}

bool IncomingJobStore::saveDefaultSettings(int machineId, const EntryStructure &settings)
{
    const auto machines = DBMain::inst().machineTable();
    StoreTransaction store(DBMain::inst());
    if (!store.begin())
        return false;
    // A machine removed meanwhile (by the job manager) has no defaults left
    // to keep; a row that could not be read is a refused write.
    if (!machines->selectFirst(kId, machineId, WHERE_LIKE))
        return machines->countEntries(kId, machineId, WHERE_EQUAL) == 0 && store.commit();
    machines->set(QStringLiteral("DefaultPrintSettings_Global"), settings.get(QStringLiteral("GlobalSettings")));
    machines->set(QStringLiteral("DefaultPrintSettings_Process"), settings.get(QStringLiteral("ProcessSettings")));
    return machines->save(machines->structure().idAnd(
               {QStringLiteral("DefaultPrintSettings_Global"), QStringLiteral("DefaultPrintSettings_Process")}))
           && store.commit();
}

bool IncomingJobStore::clearMachineDefaultSettings(bool *held)
{
    DBMain &db = DBMain::inst();
    const auto machines = db.machineTable();
    if (held)
        *held = false;
    // Only the two columns: the rest of each row stays as stored, whatever
    // the job manager wrote since. Both or neither: a machine left with the
    // global settings cleared but its processes kept would give new jobs
    // processes made for the other whitespace handling.
    if (!db.writeTransaction()) {
        // Another writer held the file past the busy time-out.
        if (held)
            *held = true;
        qWarning() << "Could not clear the machines' default print settings: the database is in use";
        return false;
    }
    if (!machines->setFieldValuesToValue(QStringLiteral("DefaultPrintSettings_Global"), QString())
        || !machines->setFieldValuesToValue(QStringLiteral("DefaultPrintSettings_Process"), QString())
        || !db.commit()) {
        if (held)
            *held = machines->lastStatementFoundDatabaseHeld();
        db.rollback();
        qWarning() << "Could not clear the machines' default print settings";
        return false;
    }
    return true;
}
