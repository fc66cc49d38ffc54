#pragma once

#include "common/database/database_entrystructure.h"

#include <QByteArray>
#include <QVariantList>

#include <functional>
#include <vector>

class DBMain;
class Table;

// The database side of the dashboard's incoming-job list: saving an incoming
// job (kept among the new jobs or moved into the job list), its drawing, a
// machine's default settings, and the reset of every machine's defaults.
class IncomingJobStore
{
public:
    struct Hooks
    {
        // A command to the job manager (code, arguments).
        std::function<void(int code, const QVariantList &arguments)> send;
        // Trims the temporary jobs folder.
        std::function<void()> limitTempJobs;
    };

    explicit IncomingJobStore(Hooks hooks);

    // The new Jobs id when the job was moved, 0 when it stayed a new job,
    // -1 when the move failed (the job then stays among the new jobs).
    int copyNewJob(const EntryStructure &es);
    // The job manager told of the jobs moved by the save that has just
    // ended, if it was kept (a move made inside a save is told once that
    // save has ended).
    void settleMoves();
    bool saveJobData(int jobDataId, bool svgDocIsDirty, const QByteArray &jobData, const QByteArray &originalJob);
    // False when the database refused the write (true for a machine that is
    // no longer stored: there is nothing to keep).
    bool saveDefaultSettings(int machineId, const EntryStructure &settings);
    // Every machine's default print settings emptied, as one; false (and
    // nothing cleared) when the database refused the write, with `held` set
    // when another program held the database past the busy time-out.
    bool clearMachineDefaultSettings(bool *held = nullptr);

private:
    // Files the job in jobs' current row among the uncategorized jobs (or in
    // its folder's own group) when its folder (or subfolder) is gone, and
    // tells the operator.
    // Refiles a job whose folder is gone; returns what the operator is to be told.
    static QString fileWhereItCanBeFound(DBMain &db, Table &jobs);
    struct Moved
    {
        int id;
        bool temporary;
        QString refiled;
    };
    Hooks m_hooks;
    std::vector<Moved> m_moved;
};
