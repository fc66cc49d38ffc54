#pragma once

#include "common/database/database_table.h"

#include <functional>

// The job library ("Jobs") and the jobs not yet filed ("NewJobs").
class JobTable : public Table
{
    Q_OBJECT
public:
    JobTable(QSqlDatabase database, QString name);

    EntryStructure packStructure(EntryStructure dataStructure) override;
    EntryStructure combine(QList<std::shared_ptr<Table>> tables) override;
    using Table::combine;

    static QList<int> settingsIdsOfEntry(const EntryStructure &jobRow);
    static QList<int> dataIdsOfJob(const std::shared_ptr<Table> &jobsTable, int jobId);
    // Removes the job, its settings (current and history) and its drawing,
    // as one. stillRemovable, when given, is asked about the job's row as
    // read under the write lock; false keeps everything. False when nothing
    // was removed (no such job, refused, the database held).
    static bool removeJobAndData(const std::shared_ptr<Table> &jobsTable, int jobId,
                                 const std::function<bool(const EntryStructure &)> &stillRemovable = {});

public slots:
    void updateFromJobXml(const QByteArray &jobXml);
};
