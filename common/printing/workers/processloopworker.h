#pragma once

#include "common/printing/workers/dataworker.h"

#include <QPainterPath>

class QmlStructureProcess;

// Walks the job's processes in list order within one page, announces every
// process to the outputs (generated or skipped) and runs the process worker
// of each generated one.
class ProcessLoopWorker : public DataWorker
{
    Q_DECLARE_TR_FUNCTIONS(ProcessLoopWorker)

public:
    ProcessLoopWorker(DataWorker *parent, int typeMask, const QPainterPath *fencePath, int pageIndex,
                      int processFilter);
    ~ProcessLoopWorker() override;

    bool isFirstOfKind() const;
    double progress() override;
    QString progressText() override;

protected:
    bool doWork() override;

    virtual bool skipProcess(const SettingsMap &jobMap, const ProcessPtr &process) = 0;
    virtual void beginProcess(const ProcessPtr &process, bool skipped, int processNumber) = 0;
    virtual void createProcessWorker(const ProcessPtr &process) = 0;
    virtual bool processChild() = 0;
    virtual void endProcess() = 0;

    int m_typeMask;
    int m_pageIndex;
    ProcessPtr m_current;
    int m_index = -1;
    int m_processNumber = -1;
    int m_processFilter;
    bool m_skipCurrent = false;
    bool m_olderMachine;
    const QmlStructureProcess *m_firstOfKind = nullptr;
    std::unique_ptr<DataWorker> m_child;
    const QPainterPath *m_fencePath;

private:
    void nextProcess();
    int processCount() const { return int(m_jobSettings.processes.size()); }
};
