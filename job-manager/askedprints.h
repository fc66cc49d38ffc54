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
//
// The asks belong to the program, not to one main window: a window built
// again (the program started again in the same process) still knows the
// prints its predecessor asked for, the dashboard may still have to read
// them, and a save made there waits for them as before.
class AskedPrints
{
public:
    // The program's asks.
    static AskedPrints &ofProgram();

    // Taken before the request is written, whether or not the link takes it.
    void asked(int jobId);
    // The same for a print of no job (a print file, a firmware file, the
    // calibration pattern), under the name the operator knows it by. The
    // dashboard tells these as read and refused with the job id -1.
    void askedFile(const QString &name);
    static constexpr int kNoJob = -1;
    // The dashboard has read a job manager's print of the job (it tells so
    // of every job manager's print it reads, in the order it reads them):
    // the oldest ask of the job not read yet is read. False when there is
    // none (the print was another program's).
    bool read(int jobId);
    // The count of the dashboard's print queue as it tells it. It grows with
    // every print listed there, this program's or not (another program's,
    // one that came in from the printer driver), so it tells nothing of
    // which print was read. One back at zero has ended the prints read and
    // listed before it (sent or refused, told there), and they are let go.
    void queueCountTold(int count);
    // The dashboard told that a print of the job was not sent as it ended
    // (refused, or given up in its queue): the oldest ask of the job is let
    // go. False when there is none (the answer was to another program).
    bool refused(int jobId);
    // The names of the jobs whose prints are not recorded as sent, each once
    // with its number of prints when more than one; those recorded
    // meanwhile are let go first. A job removed since is not named: its
    // print may have gone (a job removed after printing) or not. The prints
    // of no job still asked are named too (nothing records them). Every one
    // is named: a message shows the first kMostNamesShown of them.
    QStringList unconfirmed();
    static constexpr int kMostNamesShown = 20;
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
    // A window's link to the dashboard is opening. After a link that was
    // gone the asks were of a dashboard that will never read them: they are
    // let go. Otherwise (a window built again) they are kept.
    void linkOpening();
    // Every ask let go (for a test that starts anew).
    void clear();

private:
    struct Ask
    {
        int jobId = 0;
        // A print of no job: its name.
        QString name;
        // Read by the dashboard, and counted in its queue since.
        bool listed = false;
        bool counted = false;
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
    bool m_linkGone = false;
    bool m_countsTold = false;
};
