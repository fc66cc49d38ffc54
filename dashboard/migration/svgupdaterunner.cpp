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
    // The drawing read, its tree and the rewritten row go as soon as the row
    // is handed on: the creator keeps its runners to the end of the step,
    // and a shop's hundreds of drawings must not all be held at once.
    m_updater.reset();
    const EntryStructure row = std::move(m_row);
    m_row = EntryStructure();
    emit signal_save(row);
}
