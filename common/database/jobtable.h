#pragma once

#include "common/database/database_table.h"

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
    // Removes the job, its settings (current and history) and its drawing.
    static void removeJobAndData(const std::shared_ptr<Table> &jobsTable, int jobId);

public slots:
    void updateFromJobXml(const QByteArray &jobXml);
};
