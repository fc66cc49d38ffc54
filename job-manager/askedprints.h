#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QStringList>

// The prints this job manager asked the dashboard for that are not known to
// have reached their machine. The dashboard keeps its print queue in memory
// and records a print in the job's row (a settings-history entry) only once
// the machine has it whole; what it was asked for and had not yet listed
// when it went away (killed, say) is known here alone. Runs on the GUI
// thread, reading the job database through that thread's connection.
class AskedPrints
{
public:
    // Taken before the request is written, whether or not the link takes it.
    void asked(int jobId);
    // The count of the dashboard's print queue as it tells it: a count that
    // grows by n has listed the n oldest asks not listed before; one back at
    // zero has ended the prints listed (sent or refused, told there), and
    // they are let go.
    void queueCountTold(int count);
    // The dashboard told that a print of the job was not sent as it ended
    // (refused, or given up in its queue): the oldest ask of the job is let
    // go. False when there is none (the answer was to another program).
    bool refused(int jobId);
    // The names of the jobs whose prints are not recorded as sent, each once
    // with its number of prints when more than one; those recorded
    // meanwhile are let go first. A job removed since is not named: its
    // print may have gone (a job removed after printing) or not. Twenty
    // jobs at most, then an ellipsis.
    QStringList unconfirmed();
    int pending() const { return int(m_asks.size()); }

    // The dashboard reads a print's job from the database when it takes the
    // request, not when it was asked for: a save of the job stored before
    // then would be printed in place of the job as it was asked for. True
    // while an ask of the job is not yet listed, for at most
    // kReadBoundMs from the ask (a request the dashboard gave up without a
    // word is not waited for longer), and not once the link is gone. Only a
    // dashboard heard telling its queue's count (it does as the link opens)
    // is waited for: nothing else would tell that it has read.
    bool unread(int jobId) const;
    static constexpr int kReadBoundMs = 10000;
    // The link to the dashboard is gone: no ask is read any more.
    void linkGone() { m_linkGone = true; }

private:
    struct Ask
    {
        int jobId = 0;
        bool listed = false;
        QElapsedTimer since;
    };
    // The number of prints recorded in the job's row; -1 when it is gone or
    // could not be read.
    static int recordedPrints(int jobId, QString *name = nullptr);
    void letRecordedGo();
    // The job's recorded count is dropped once no ask of it is left.
    void forgetUnasked(int jobId);

    QList<Ask> m_asks;
    // Per job with asks: its recorded prints before the oldest of them.
    QHash<int, int> m_recordedBefore;
    int m_lastCount = 0;
    bool m_linkGone = false;
    bool m_countsTold = false;
};
