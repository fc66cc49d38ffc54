#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The name the CUPS scheduler shows for a job that the suite's CUPS backend
// delivers (the job's title: given to lp, or its file's name; "Untitled"
// for one the scheduler does not take). A job whose data names no title (a
// PDF printed raw) is stored under it, as the queue's filters name a job
// they pass on. The delivery's token names the CUPS job:
// its number and its UUID come first, before the first "-".
class CupsJobName
{
public:
    struct Job {
        int id = 0;
        // The UUID's hex digits, in lower case.
        QByteArray uuid;
    };

    // The CUPS job the token names; none when it names no job with a UUID
    // (the number alone may be another scheduler's job).
    static std::optional<Job> ofToken(const QByteArray &token);

    // Asks the user's scheduler for the name of the job the token names,
    // each question within the time; a scheduler that is not there to
    // answer (restarted, ended and started again) is asked again for half a
    // minute, or until the calling thread is asked to end. Empty when the
    // token names none, or the scheduler cannot be reached by then, does not
    // hold that job (its UUID differs: another scheduler's) or names it by
    // nothing.
    static QString ask(const QByteArray &token, int timeoutMs = 3000);

    // The longest name taken, in UTF-8 bytes; a longer one is cut at a whole
    // letter.
    static constexpr int kLongestName = 1024;
};
