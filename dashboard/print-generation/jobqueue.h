#pragma once

#include "common/machine-control/machines/machine.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

class PendingJob;

// The dashboard's print-data generator thread: generates one queued job at a
// time, in queue order, one pipeline step after the other, so that a cancel
// takes effect between two steps (and within the long ones that watch the
// print's stop flag, the travel sorts). Finished pages go out through
// signal_jobFinished, which the printing manager connects directly.
//
// A print may wait as the means to make its job (reading its drawing): the
// job is made on this thread when its turn comes, so that the prints waiting
// behind the current one hold no reading of their drawings.
class JobQueue : public QThread
{
    Q_OBJECT
public:
    JobQueue();
    ~JobQueue() override;

signals:
    void signal_updateMessage(QString id, QString message);
    void signal_updateProgress(QString id, double progress);
    void signal_hideCancelButton(QString id);
    void signal_showCancelButton(QString id);
    void signal_jobFinished(QString id, Machine::MachineType machineType, bool directPrint, QString printerLocation,
                            std::vector<QByteArray> data, QString jobName);
    void signal_removeFromUI(QString id);
    // A job that cannot be printed, for the operator.
    void signal_error(QString title, QString error);
    void signal_warning(QString title, QString warning);

public:
    // Makes the job of a print when its turn comes; none when it cannot be
    // made (the maker has told why).
    using JobMaker = std::function<std::unique_ptr<PendingJob>()>;
    // Whether a job made ahead of its turn still suits its machine as it is
    // at its turn (its machine's settings may have been edited meanwhile).
    using JobCheck = std::function<bool(const PendingJob &)>;
    // Called on this thread with a generated job just before its pages go
    // out through signal_jobFinished.
    using JobSeen = std::function<void(const PendingJob &)>;
    void setGeneratedHook(JobSeen seen) { m_generated = std::move(seen); }

public slots:
    void queueNewJob(std::unique_ptr<PendingJob> &job);
    // The print of that id, its job made by `make` when its turn comes. With
    // `stillSuits`, a job made ahead that no longer suits is made again.
    void queueNewJob(const QString &printId, JobMaker make, JobCheck stillSuits = {});
    // False for a print the queue no longer holds (gone to its machine or
    // dropped): it is not cancelled and its row is left alone.
    bool cancelPrintJob(QString jobId);
    void prepareToQuit();

protected:
    void run() override;

private:
    void checkForNextJob();
    // Starts making the job of the print next in turn, unless it is made or
    // being made already.
    void readAhead();
    void processCurrentJob();
    void waitForNextJob();
    bool isAborted(const QString &printId);
    // Whether a generated print goes to its machine: true (and it can no
    // longer be cancelled) unless it was cancelled first.
    bool handOver(const QString &printId);
    void forget(const QString &printId);
    // A print that will not be generated leaves the queue and its row.
    void drop(const QString &printId);
    bool quitRequested();

    // The thread waits under the queue lock; queueNewJob and prepareToQuit
    // wake it while holding that lock, so no wake-up falls between its test
    // and its wait.
    std::mutex m_queueLock;
    std::mutex m_quitLock;
    std::mutex m_abortLock;
    std::condition_variable_any m_wakeUp;
    bool m_quit = false;
    // The stop flag of the job being generated, set when its print is
    // cancelled or the program ends: its long steps (the travel sorts) give
    // up part way. Under the abort lock.
    std::shared_ptr<std::atomic<bool>> m_currentStop;
    QString m_currentStopId;
    struct Waiting {
        QString printId;
        JobMaker make;
        JobCheck stillSuits;
        // Its job being made, once read ahead.
        std::future<std::unique_ptr<PendingJob>> made;
        // Its read-ahead could not start: made at its turn.
        bool notAhead = false;
    };
    std::deque<Waiting> m_waiting;
    std::unique_ptr<PendingJob> m_current;
    // When the row of the job being generated is next told its progress:
    // a job of many small steps (thousands of pages) would otherwise send
    // the GUI thread a hundred thousand updates a second, and hold up the
    // window for seconds at a time.
    QDeadlineTimer m_nextProgress;
    static constexpr int kProgressIntervalMs = 40;
    std::set<QString> m_aborted;
    // Prints handed over to their machine or dropped: these can no longer
    // be cancelled (under the abort lock).
    std::set<QString> m_gone;
    JobSeen m_generated;
};
