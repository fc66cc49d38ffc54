#include "dashboard/migration/svgupdaterunner.h"

#include "dashboard/migration/svgupdater.h"

SvgUpdateRunner::SvgUpdateRunner(const EntryStructure &row, Table *jobDataTable, double resolution)
    : m_row(row), m_table(jobDataTable),
      m_updater(std::make_unique<SvgUpdater>(row.get(QStringLiteral("JobData")).toByteArray(), resolution))
{
}

SvgUpdateRunner::~SvgUpdateRunner() = default;

void SvgUpdateRunner::run()
{
    m_row.set(QStringLiteral("JobData"), m_updater->update());
    emit signal_save(m_row);
}
