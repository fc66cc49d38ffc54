#pragma once

#include "common/database/database_entrystructure.h"

#include <QObject>
#include <QRunnable>

#include <memory>

class SvgUpdater;
class Table;

// Rewrites the drawing of one job-data row on a pool thread and hands the
// row back through signal_save.
class SvgUpdateRunner : public QObject, public QRunnable
{
    Q_OBJECT
public:
    SvgUpdateRunner(const EntryStructure &row, Table *jobDataTable, double resolution);
    ~SvgUpdateRunner() override;

    void run() override;

signals:
    void signal_save(EntryStructure row);

private:
    EntryStructure m_row;
    Table *m_table;
    std::unique_ptr<SvgUpdater> m_updater;
};
