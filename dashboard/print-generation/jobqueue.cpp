#include "dashboard/print-generation/jobqueue.h"

#include "dashboard/print-generation/pendingjob.h"

#include "common/utilities/common/heaprelease.h"

#include <QDebug>

#include <exception>
#include <system_error>

JobQueue::JobQueue() = default;

JobQueue::~JobQueue() = default;

void JobQueue::queueNewJob(std::unique_ptr<PendingJob> &job)
{
    if (!job)
        return;
    const QString printId = job->jobSettings().jobId;
    auto made = std::make_shared<std::unique_ptr<PendingJob>>(std::move(job));
    queueNewJob(printId, [made] { return std::move(*made); });
}

void JobQueue::queueNewJob(const QString &printId, JobMaker make, JobCheck stillSuits)
{
    if (!make)
        return;
    // A drawing read while the program ends comes after the queue's end.
    if (quitRequested())
        qCritical().noquote() << "Not sent, the program is ending:" << printId;
    std::lock_guard<std::mutex> lock(m_queueLock);
    emit signal_showCancelButton(printId);
    qDebug() << "Adding job to queue";
    m_waiting.push_back(Waiting{printId, std::move(make), std::move(stillSuits)});
    m_wakeUp.notify_all();
}

bool JobQueue::cancelPrintJob(QString jobId)
{
    std::lock_guard<std::mutex> lock(m_abortLock);
    // A cancel that comes once the print has gone on to its machine (its
    // button was still shown when it was clicked) cancels nothing: its row
    // goes on to say what became of the print.
    if (m_gone.count(jobId) > 0) {
        qDebug() << "Not cancelled, no longer in the queue:" << jobId;
        return false;
    }
    qDebug() << "Aborting job:" << jobId;
    m_aborted.insert(jobId);
    // The print being generated stops within its step, not after it.
    if (m_currentStop && m_currentStopId == jobId)
        m_currentStop->store(true);
    emit signal_updateMessage(jobId, tr("Job was aborted."));
    emit signal_hideCancelButton(jobId);
    return true;
}

void JobQueue::prepareToQuit()
{
    {
        std::lock_guard<std::mutex> lock(m_quitLock);
        qDebug() << "Prepare to quit job queue thread";
        m_quit = true;
    }
    {
        std::lock_guard<std::mutex> lock(m_abortLock);
        if (m_currentStop)
            m_currentStop->store(true);
    }
    // Under the queue lock, so that the thread is either before its test of
    // the flag or already waiting.
    std::lock_guard<std::mutex> lock(m_queueLock);
    m_wakeUp.notify_all();
}

void JobQueue::run()
{
    while (!quitRequested()) {
        checkForNextJob();
        if (!m_current) {
            waitForNextJob();
        } else {
            readAhead();
            processCurrentJob();
        }
    }
    // What is still queued goes with the program: the log names each print.
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        if (m_current)
            qCritical().noquote() << "Not sent, the program is ending:" << m_current->jobSettings().jobId;
        m_current.reset();
        for (const Waiting &job : m_waiting)
            qCritical().noquote() << "Not sent, the program is ending:" << job.printId;
        // A job being read ahead is let go of here, once it is made.
        m_waiting.clear();
    }
    qDebug() << "Quitting job queue thread now";
}

void JobQueue::checkForNextJob()
{
    if (m_current)
        return;
    Waiting next;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        if (m_waiting.empty())
            return;
        next = std::move(m_waiting.front());
        m_waiting.pop_front();
    }
    // One cancelled while it waited is not made (or not used) at all.
    if (isAborted(next.printId)) {
        drop(next.printId);
        return;
    }
    qDebug() << "Start processing job";
    // Making a job reads its drawing: one that cannot be read (the memory
    // runs out on a large drawing) ends that print, told, and not this
    // thread with the program and the prints behind it.
    bool failed = false;
    try {
        if (next.made.valid()) {
            m_current = next.made.get();
            // Made ahead for its machine as it was then: made again for the
            // machine as it is now.
            if (m_current && next.stillSuits && next.make && !next.stillSuits(*m_current)) {
                qDebug().noquote() << "Made again, its machine was edited meanwhile:" << next.printId;
                m_current.reset();
                m_current = next.make();
            }
        } else {
            m_current = next.make();
        }
    } catch (const std::exception &e) {
        qCritical().noquote() << "Not sent, its job could not be made:" << next.printId << e.what();
        failed = true;
    } catch (...) {
        qCritical().noquote() << "Not sent, its job could not be made:" << next.printId;
        failed = true;
    }
    next.make = nullptr;
    if (failed) {
        m_current.reset();
        emit signal_error(DataWorker::abortTitle(), DataWorker::abortNotice(DataWorker::unhandledErrorText()));
    }
    if (!m_current) {
        // Its row would go on saying that it waits for its turn.
        emit signal_updateMessage(next.printId, tr("Job was aborted."));
        drop(next.printId);
        HeapRelease::returnFreedSoon();
        return;
    }
    {
        // Set under the abort lock, so that neither a cancel nor the end of
        // the program falls between the flag's making and its use.
        std::lock_guard<std::mutex> lock(m_abortLock);
        m_currentStop = std::make_shared<std::atomic<bool>>(quitRequested() || m_aborted.count(next.printId) > 0);
        m_currentStopId = next.printId;
    }
    m_current->setStopFlag(m_currentStop);
    // Its first step's progress is told at once.
    m_nextProgress = QDeadlineTimer(0);
    emit signal_showCancelButton(next.printId);
}

void JobQueue::readAhead()
{
    std::lock_guard<std::mutex> lock(m_queueLock);
    if (m_waiting.empty())
        return;
    Waiting &next = m_waiting.front();
    if (next.made.valid() || !next.make || next.notAhead || isAborted(next.printId))
        return;
    // A job that may have to be made again keeps its maker until its turn.
    // The maker is handed over only once its thread has started: with no
    // thread to be had (the process at its limit of threads or of memory)
    // the job is made on this thread when its turn comes, as if it had not
    // been read ahead, instead of the exception ending the program.
    try {
        if (next.stillSuits) {
            next.made = std::async(std::launch::async, next.make);
        } else {
            auto maker = std::make_shared<JobMaker>(next.make);
            next.made = std::async(std::launch::async, [maker] { return (*maker)(); });
            next.make = nullptr;
        }
    } catch (const std::system_error &error) {
        qWarning().noquote() << "Not read ahead, no thread could be started:" << next.printId << error.what();
        next.made = {};
        next.notAhead = true;
    }
}

void JobQueue::drop(const QString &printId)
{
    qCritical() << "Job was aborted:" << printId;
    forget(printId);
    emit signal_removeFromUI(printId);
    emit signal_hideCancelButton(printId);
}

void JobQueue::waitForNextJob()
{
    qDebug() << "Wait for next job";
    std::unique_lock<std::mutex> lock(m_queueLock);
    m_wakeUp.wait(lock, [this] { return !m_waiting.empty() || quitRequested(); });
}

void JobQueue::processCurrentJob()
{
    const QString printId = m_current->jobSettings().jobId;
    bool cancelled = isAborted(printId);
    const bool abortedItself = m_current->aborted();
    bool dropped = cancelled || abortedItself;
    if (!cancelled && !abortedItself) {
        const bool done = m_current->process();
        if (!done) {
            // At most every few hundredths of a second: faster than the eye
            // follows, and the GUI thread keeps up.
            if (m_nextProgress.hasExpired()) {
                m_nextProgress = QDeadlineTimer(kProgressIntervalMs);
                emit signal_updateMessage(printId, m_current->progressText());
                emit signal_updateProgress(printId, m_current->progress());
            }
            return;
        }
        // A job that failed in its last step has no usable pages, and one
        // cancelled while its last step ran is not sent either. Decided
        // under the cancel lock: a cancel from now on finds it gone.
        cancelled = !handOver(printId);
        if (m_current->aborted() || cancelled) {
            dropped = true;
        } else if (!m_current->marksAnything()) {
            // A job of settings alone would be sent and "printed" without a
            // mark on the material.
            const QString jobName = m_current->jobSettings().jobName;
            qCritical() << "Job has nothing to engrave or cut, not sent:" << printId << jobName;
            emit signal_updateMessage(printId, tr("Nothing to engrave or cut."));
            emit signal_error(tr("Print Error"),
                              tr("The job \"%1\" has nothing to engrave or cut on its pages (is its drawing placed "
                                 "off the page?). Nothing was sent to the machine.")
                                  .arg(jobName));
            dropped = true;
        } else {
            emit signal_updateMessage(printId, tr("Finished generating print file."));
            if (const QString warning = m_current->warningMessage(); !warning.isEmpty())
                emit signal_warning(tr("Warning"), QStringLiteral("%1: %2").arg(m_current->jobSettings().jobName, warning));
            const PrintMachineInfo machine = m_current->machineInfo();
            if (m_generated)
                m_generated(*m_current);
            emit signal_jobFinished(printId, machine.type(), machine.extraMachineFlag, machine.extraMachineText,
                                    m_current->data(), m_current->jobSettings().jobName);
        }
    }
    if (dropped && !cancelled && m_current->aborted()) {
        // Given up by its own generation (it does not fit the machine, its
        // processes are all off, ...): the row and the operator say so, and
        // the print is not counted as sent.
        const QString reason = m_current->abortMessage();
        if (reason.isEmpty() && m_current->stopRequested())
            qCritical().noquote() << "Not sent, the program is ending:" << printId;
        else
            qCritical().noquote() << "Not sent, its generation was aborted:" << printId << reason;
        emit signal_updateMessage(printId, m_current->progressText());
        // Several prints asked for at once may each give up: the message
        // names its job, as a warning of the generation does.
        const QString jobName = m_current->jobSettings().jobName;
        if (!reason.isEmpty())
            emit signal_error(DataWorker::abortTitle(),
                              DataWorker::abortNotice(jobName.isEmpty() ? reason
                                                                        : QStringLiteral("%1: %2").arg(jobName, reason)));
    }
    if (dropped) {
        qCritical() << "Job was aborted:" << printId;
        forget(printId);
        emit signal_removeFromUI(printId);
    }
    emit signal_hideCancelButton(printId);
    qDebug() << "Finished processing job:" << printId;
    m_current.reset();
    {
        std::lock_guard<std::mutex> lock(m_abortLock);
        m_currentStop.reset();
        m_currentStopId.clear();
    }
    // The job's drawing and its pages are released; its print file travels on.
    HeapRelease::returnFreedSoon();
}

bool JobQueue::isAborted(const QString &printId)
{
    std::lock_guard<std::mutex> lock(m_abortLock);
    return m_aborted.count(printId) > 0;
}

bool JobQueue::handOver(const QString &printId)
{
    std::lock_guard<std::mutex> lock(m_abortLock);
    if (m_aborted.count(printId) > 0)
        return false;
    m_gone.insert(printId);
    return true;
}

void JobQueue::forget(const QString &printId)
{
    std::lock_guard<std::mutex> lock(m_abortLock);
    m_aborted.erase(printId);
    m_gone.insert(printId);
}

bool JobQueue::quitRequested()
{
    std::lock_guard<std::mutex> lock(m_quitLock);
    return m_quit;
}
