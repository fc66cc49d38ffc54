/*
 * Holds the walk over the job's processes that the raster and the vector part of a page share;
 * subclasses supply the type mask, the announcements and the worker. Each call of doWork either
 * drives the current child or lets nextProcess close one process and open the next. The order is
 * fixed: endProcess for the old process, then m_current and the skip decision, then beginProcess,
 * then the new worker.
 */
#include "common/printing/workers/processloopworker.h"

#include "common/database/processes/qmlstructureprocess.h"
#include "common/printing/printgeneration.h"

ProcessLoopWorker::ProcessLoopWorker(DataWorker *parent, int typeMask, const QPainterPath *fencePath, int pageIndex,
                                     int processFilter)
    : DataWorker(parent, 1), m_typeMask(typeMask), m_pageIndex(pageIndex), m_processFilter(processFilter),
      m_fencePath(fencePath)
{
    const int series = int(Machine::driverFromType(m_machineInfo.type()));
    m_olderMachine = !(series >= 5 && series <= 10);
    for (const auto &process : m_jobSettings.processes) {
        if (process && process->isPrintable() && process->isProcessType(m_typeMask)) {
            m_firstOfKind = process.get();
            break;
        }
    }
    // On these machines the first listed process stands in when none matches the mask, so
    // isFirstOfKind can hold for a process that is skipped.
    if (!m_firstOfKind && m_olderMachine && !m_jobSettings.processes.empty())
        m_firstOfKind = m_jobSettings.processes.front().get();
}

ProcessLoopWorker::~ProcessLoopWorker() = default;

bool ProcessLoopWorker::isFirstOfKind() const
{
    return (!m_firstOfKind && m_olderMachine) || (m_firstOfKind && m_firstOfKind == m_current.get());
}

void ProcessLoopWorker::nextProcess()
{
    // Skipped processes get their endProcess too, so every beginProcess is paired. It must run
    // before m_current changes, since the overrides pass m_current on.
    if (m_index >= 0)
        endProcess();
    // Without a filter (-1) the whole list is visited. With one, a single process is visited and
    // the index then jumps to the end: filter 2 in a list of 5 gives -1, 2, 5.
    if (m_processFilter == -1)
        ++m_index;
    else
        m_index = m_index == -1 ? m_processFilter : processCount();
    m_skipCurrent = false;
    if (m_index < 0 || m_index >= processCount()) {
        m_current.reset();
        return;
    }
    m_current = m_jobSettings.processes[size_t(m_index)];
    const bool printable = m_current && m_current->isPrintable();
    const bool ofType = m_current && m_current->isProcessType(m_typeMask);
    const bool registration =
        m_current && PrintGeneration::settingValue(m_current->settingsMap(), "registration", "0") == QLatin1String("1");
    m_skipCurrent = skipProcess(m_jobSettings.settings, m_current) || !printable || !ofType || registration;
    // Printable processes of the other kind count as well, so numbers agree between the two loops:
    // an engraving, a cut and an engraving are 0, 1 and 2 in both.
    if (printable)
        ++m_processNumber;
    beginProcess(m_current, m_skipCurrent, m_processNumber);
    if (!m_skipCurrent)
        createProcessWorker(m_current);
}

bool ProcessLoopWorker::doWork()
{
    if (m_index == -1) {
        nextProcess();
        return false;
    }
    if (m_index >= processCount())
        return true;
    if (m_skipCurrent || processChild())
        nextProcess();
    return false;
}

double ProcessLoopWorker::progress()
{
    if (processCount() == 0 || m_index >= processCount())
        return 1;
    if (m_index < 0)
        return 0;
    const int printable = m_jobSettings.printableProcessCount;
    const double x = m_processFilter == -1 ? (printable > 0 ? 1.0 / printable : 1.0) : 1.0;
    // With 4 printable processes, number 2 half done gives 2 * 0.25 + 0.5 * 0.25 = 0.625.
    double value = std::max(0, m_processNumber) * x;
    if (m_child)
        value += m_child->progress() * x;
    return value;
}

QString ProcessLoopWorker::progressText()
{
    if (processCount() == 0 || m_index >= processCount())
        return tr("Finalizing processes.");
    if (m_index < 0)
        return tr("Initializing processes.");
    const bool filtered = m_processFilter != -1;
    const QString own = tr("Generating process data %1 of %2.")
                            .arg(filtered ? 0 : m_processNumber + 1)
                            .arg(filtered ? 1 : m_jobSettings.printableProcessCount);
    return m_child ? joinProgressText(own, m_child->progressText()) : own;
}
