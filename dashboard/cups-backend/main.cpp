// CUPS backend "talvex" (device URI talvex:/): delivers a print job's
// PostScript to the submitting user's dashboard over that user's
// "TalvexLaser" local socket, so that any program can print to the suite.
//
// CUPS runs it as  talvex job-id user title copies options [file]  (the job
// on standard input when no file is named), and without arguments to list
// the device. Installed with mode 0700 it runs as root and becomes the
// submitting user before it touches the socket, which only that user may
// reach. The data goes in frames of an 8-byte little-endian length, a
// NUL-terminated command and its bytes: first "PrintJobId" with a token that
// names this delivery, then, for a job in copies that the data does not
// repeat (left to the printer), "PrintJobCopies" with their count and
// " collated" when the document is to be repeated whole, or " whole" when
// the data is (a file printed raw, in the copies it asks for itself each
// time; the dashboard stores every copy, in that order), then "PrintData"
// with up to 64 KiB of the job; a last "PrintData" frame holding only the
// byte 0x04 ends the job. Every data
// frame holds at least two bytes, so that no data (a PostScript driver's own
// end-of-job byte 0x04, for one) is taken for that end, but for the empty
// "PrintData" frame sent after every 20 seconds (TALVEX_BACKEND_KEEPALIVE_SECONDS)
// in which the job's data is slow to come (every half second until its
// first bytes went): the dashboard ends a connection that brings no
// frame for a minute, and a filter before this backend may work longer than
// that on a large page, before the job's first bytes too.
//
// PostScript whose header names no title (a program's own, printed raw) is
// named as the queue's filters name a job: a "%%Title: " comment of the
// title the scheduler holds goes after its first line, so that the job is
// stored under the name the operator sees in CUPS.
//
// The job is delivered only when the dashboard says so: it answers in the
// frames of its own sockets (an 8-byte big-endian length, the command as a
// string of UTF-16 code units after its 4-byte byte count, the data after its
// 4-byte byte count, all big-endian) with "PrintJobTaken" and the token once
// the whole job is spooled, or "PrintJobRefused", the token, a line feed and
// the reason, or "PrintJobNotTaken", the token, a line feed and the reason
// when it could not keep the job this time (its disk refused the spool
// file). Every connection of the server hears every answer; only the
// answer with this delivery's token counts. Not taken, the job is held with
// CUPS for half a minute (TALVEX_BACKEND_RETRY_SECONDS) and sent again then,
// for as long as the dashboard cannot keep it; without an answer (the dashboard refused
// the connection, every one it serves being taken, was busy or went away)
// CUPS runs the backend again at once, after a short pause, which counts
// no retry; a refused job is cancelled with the reason. A dashboard that takes none of the data for two minutes
// (TALVEX_BACKEND_STALL_SECONDS) is left, and CUPS runs the backend again
// for the job at once.
//
// A taken job is converted and stored afterwards, and may fail then (its
// data is no PostScript, or cut off): the backend asks how it ended, each
// time on a new connection, with "PrintJobOutcome" and the token (when the
// dashboard said "PrintJobOutcomeFollows" and the token before it took the
// job: one that did not is not asked), and is
// answered with "PrintJobOutcome", the token, a line feed and "stored",
// "pending", "kept", "unknown" or "failed", a line feed and the reason. A
// failed job is cancelled with the reason (sent again it would fail
// again), so that CUPS never reports it completed; a stored or kept one
// (taken in later: once the dashboard has room or its database takes it,
// or at its next start) is done. The backend then says
// "PrintJobHeard" with the token: it does not send that delivery again (a
// delivery killed after that has the backend end as it was told: sent again,
// the dashboard would store the job twice). The
// token ends with the run of the scheduler that started the backend, so that
// the dashboard tells the same job sent again by a scheduler ended before it
// learnt that the backend was done from that job printed again.
// While the dashboard answers "pending" (the job, or the jobs before it,
// are still converted: a burst of large jobs takes far longer than any
// fixed wait) it is asked on, for up to a day: a job left as taken before
// its end would be reported completed even when it fails. "pending", a line
// feed and "database" says that the job waits for the user's job database,
// which another program holds: the job makes way for other users' jobs
// behind it meanwhile (held with CUPS for a while, as when its dashboard
// is not running), and is answered as the job taken when it is sent
// again. Without an answer within a quarter of an hour
// (TALVEX_BACKEND_OUTCOME_SECONDS; 0
// asks nothing), or from a dashboard that ran again since and does not
// know the job, the job is done as taken (a dashboard that takes the job
// in again as it starts knows it and answers). A dashboard that cannot be
// reached for half a minute meanwhile (killed, ended), or is reached and
// does not answer for two minutes (hung; TALVEX_BACKEND_SILENT_SECONDS),
// has not told how the job ended: CUPS keeps the job and runs the backend
// again at once, which waits for the dashboard and sends the job again,
// answered as the copy of the job taken. (A dashboard storing a large job
// answers once that store is done: some seconds, far more on a slow
// machine.)
//
// A job printed after jobs of the same user that the backend holds with
// CUPS for a while (not kept, or making way) is held until just after them
// before it is sent, so that the jobs reach the dashboard in the order they
// were printed: CUPS would send it first, while they are held. (A job of a
// higher priority than theirs goes first, as CUPS sends it.)
//
// The dashboard is reached once the job's data begins: the queue's filters
// may write nothing for longer than the dashboard waits on a silent sender.
// A job whose data then brings nothing for half a minute
// (TALVEX_BACKEND_LET_GO_SECONDS) lets its connection go: the dashboard
// serves ten senders at a time, and ten filters stuck inside their pages
// held every one of them with their keepalives, so that every job printed
// after them, on any queue, was turned away for as long as they stalled.
// What was sent is kept in a file of the backend's (its temporary folder's,
// or memory), and once the data comes again, or ends, the job is sent again
// whole on a new connection, under the same token; the dashboard discards
// the part it had. A file that can keep no more (its folder full, or 64 MiB
// kept in memory when no folder takes the file) has the connection held from
// then on, made again first when it was let go; the file goes once the job
// was sent whole.
//
// While the user's dashboard is not running the job waits here for it to
// start (held for a while when another user's job waits behind it, so that
// it does not hold up that user's jobs), and after a while CUPS is asked to
// run the backend again at once:
// every "try again later" counts against the scheduler's retry limit (five
// by default, half a minute apart), and a job that reached it is aborted,
// never to arrive, however soon the dashboard starts afterwards.
//
// Stopped by SIGTERM before the whole job was sent (CUPS cancels a job so,
// and an operator's kill sends it), the backend says that the job was not
// sent: CUPS takes a backend ended by that signal for one that finished
// and would complete a job of which the dashboard has only a part, which
// it discards. (A cancelled job stays cancelled whatever the backend says.)
// Once the whole job is sent, the dashboard's answer is still awaited.
//
// A filter of the queue that fails part way (a PDF's conversion that
// crashes, or is killed) leaves the data short. Either it ends without the
// trailer the queue's filters end their PostScript with ("%%EOF" its last
// line): the part is not given to the dashboard (it discards what it has,
// as for a job stopped while it is sent), and CUPS is asked to send the job
// again later, when it arrives whole (a filter that fails on every try has
// the job given up after the scheduler's retries, never completed). Or it
// ends as a whole job does (the queue's pdftops filter ends what its
// program made with a trailer, whether that program finished or died), or
// a filter fails after all its output: once the data ends, the backend
// waits until the scheduler has reaped every filter of the job (it notes a
// filter's failure as it reaps it, and only then), and a filter that ended
// as the scheduler takes for a failure (with an error, or crashed; not one
// ended by SIGTERM, SIGKILL or SIGPIPE, whose job it completes) has the
// dashboard given nothing either; the scheduler stops the job for the
// filter's error, and the job restarted arrives whole, stored once. The
// filters are found as the backend starts, while it still runs as root (a
// /proc that hides other users' processes hides them from the user), and
// are held by process descriptors, which tell how each ended (Linux 6.15
// and later). A filter told so by none of that (it had ended before the
// backend started, or the kernel keeps no such note) has failed when the
// scheduler says "Filter failed" for the job, which it says only when no
// filter told an error ("ERROR: ...") of its own first.
//
// A job of a name that is no user of this computer is cancelled with the
// reason: no dashboard is that user's, and no other user's dashboard may
// take it.
//
// A delivery whose backend process was killed outright goes on alone (see
// main); the scheduler takes that backend for one that finished and would
// complete the job whatever the delivery meets. A delivery that fails so
// settles the job with the scheduler itself while the job is still
// processing: a refused job is cancelled, any other is held for a while and
// then sent again.
#include "common/utilities/runtime/runtimefolder.h"

#include <cups/backend.h>
#include <cups/cups.h>

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <string>
#include <utility>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kChunk = 65536;
// How much of a job's header is read to find whether it names a title (a
// comment for each font a document needs can make it long).
constexpr std::size_t kLongestHeader = std::size_t(1) << 20;
// How long the dashboard may take to answer once it has the whole job.
constexpr int kAnswerSeconds = 120;
// How long the dashboard may leave the job's end untold before the job is
// left as taken (TALVEX_BACKEND_OUTCOME_SECONDS), how long it may go on
// telling that the job is still on its way, how long the dashboard may be
// gone meanwhile, or reached and silent, and how long it may take to
// answer one question.
constexpr int kOutcomeSeconds = 900;
constexpr int kOutcomePendingSeconds = 24 * 3600;
constexpr int kOutcomeUnreachableSeconds = 30;
constexpr int kOutcomeSilentSeconds = 120;
constexpr int kOutcomeAnswerSeconds = 10;
// The longest answer frame read; a longer one is not the dashboard's.
constexpr std::uint64_t kMaximumAnswerBytes = 65536;
// How long one run waits for a dashboard that is not running before CUPS
// runs the backend again (the print data is read again then).
constexpr int kDashboardWaitSeconds = 300;
// How long a job waiting for its dashboard makes way for other users' jobs.
constexpr int kMakeWaySeconds = 60;
// How long a job whose delivery failed after its backend process was killed
// is held before it is sent again (the scheduler's own retry interval).
constexpr int kOrphanRetrySeconds = 30;
// How long the job's data may be slow to come before an empty data frame
// keeps the connection (a third of the dashboard's limit).
constexpr int kKeepAliveSeconds = 20;
// Until the job's data begins (its header is read whole first), an empty
// data frame goes at least this often: a full dashboard gives the slot of a
// client that named its job and then sent nothing for three seconds to a
// newcomer, and for two seconds to one that brought more than its name.
constexpr int kBeforeDataKeepAliveMs = 500;
// How long the dashboard may leave the job's data unread before the
// delivery gives up and CUPS runs the backend again for the same job.
constexpr int kStalledSeconds = 120;
// How long the job's data may bring nothing before the connection is let
// go until it comes again (TALVEX_BACKEND_LET_GO_SECONDS; 0 never).
constexpr int kLetGoSeconds = 30;

// Set by SIGTERM: the job is not sent on (a blocked write or read returns).
volatile std::sig_atomic_t terminated = 0;

void onTerminate(int)
{
    terminated = 1;
}

// The backend process's: the delivery's process, to pass SIGTERM to, and a
// SIGTERM that came before it was known (the delivery's process takes it
// over too, when it came before its own handler was set).
volatile std::sig_atomic_t deliveryProcess = 0;
volatile std::sig_atomic_t terminatedEarly = 0;

// The reason the backend last gave for a job it cancels (see
// schedulerHeardReason).
std::string cancelReason;

int failWith(int code, const char *format, const char *detail)
{
    char text[2048];
    std::snprintf(text, sizeof text, format, detail);
    std::fprintf(stderr, "ERROR: %s\n", text);
    if (code == CUPS_BACKEND_CANCEL)
        cancelReason = text;
    return code;
}

// The dashboard ended the connection before it answered (no room for another
// job, busy, or gone): CUPS keeps the job and sends it again. Whether that
// shows while the job is still being sent or only while its answer is
// awaited depends on timing alone, so both say the same.
int notSent(const char *user);

int notTaken(const char *user, const char *how)
{
    std::fprintf(stderr, "ERROR: The Talvex dashboard of %s did not take the job (%s); it will be sent again\n", user,
                 how);
    return CUPS_BACKEND_RETRY;
}

// How long a delivery whose connection the dashboard ended waits before
// CUPS runs the backend again.
constexpr int kCutOffPauseSeconds = 2;

// The connection ended, or stayed silent, before the dashboard answered:
// every connection it serves was taken (it refuses more at once), it hung,
// or it went away. None of that is the job's: CUPS runs the backend again
// at once, after a short pause, without counting a retry (a job refused
// five times while senders of large jobs held the connections was aborted,
// never to arrive); a dashboard gone is waited for by the next run.
int cutOff(const char *user, const char *how)
{
    if (terminated)
        return notSent(user);
    notTaken(user, how);
    std::fflush(stderr);
    ::sleep(kCutOffPauseSeconds);
    return CUPS_BACKEND_RETRY_CURRENT;
}

// Stopped by SIGTERM before the job was sent whole: the dashboard discards
// the part it has; CUPS keeps the job (unless it was cancelled).
int notSent(const char *user)
{
    std::fprintf(stderr, "ERROR: Stopped before the whole job reached the Talvex dashboard of %s; it will be sent again\n",
                 user);
    return CUPS_BACKEND_RETRY;
}

int secondsFromEnvironment(const char *name, int fallback);
long jobNumber(const char *jobText);
bool holdJob(long job, const char *user, int seconds, char (&when)[16]);

// The dashboard could not keep the job this time (its disk is full): the job
// is held for a while and then sent again. Asked to try again later, the
// scheduler would count each run against its retry limit and abort the job
// after a few, however soon the disk has room again.
int keptForLater(const char *jobText, const char *user, const char *how)
{
    char when[16];
    const long job = jobNumber(jobText);
    if (job > 0 && holdJob(job, user, secondsFromEnvironment("TALVEX_BACKEND_RETRY_SECONDS", kOrphanRetrySeconds), when)) {
        std::fprintf(stderr,
                     "ERROR: The Talvex dashboard of %s did not take the job (%s); it is held until %s UTC and sent "
                     "again\n",
                     user, how, when);
        return CUPS_BACKEND_RETRY_CURRENT; // the job is held: the scheduler goes by that
    }
    std::fprintf(stderr, "DEBUG: The job could not be held: %s\n", job > 0 ? cupsLastErrorString() : "no job number");
    return notTaken(user, how);
}

// Set once a write found the dashboard not reading for the whole stall time.
bool stalled = false;

// Writes all of data; the socket does not block, and the write gives up when
// the dashboard takes nothing for the stall time (a dashboard that stopped
// reading, or a connection left in the backlog of a socket nobody serves,
// would otherwise hold this job and the queue behind it for good).
bool writeAll(int fd, const char *data, std::size_t size)
{
    static const int stallSeconds = secondsFromEnvironment("TALVEX_BACKEND_STALL_SECONDS", kStalledSeconds);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(stallSeconds);
    while (size > 0) {
        if (terminated)
            return false;
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                stalled = true;
                errno = ETIMEDOUT;
                return false;
            }
            pollfd p {fd, POLLOUT, 0};
            if (::poll(&p, 1, int(std::min<long long>(left.count(), 1000))) < 0 && errno != EINTR)
                return false;
            continue;
        }
        if (n <= 0)
            return false;
        data += n;
        size -= std::size_t(n);
        deadline = std::chrono::steady_clock::now() + std::chrono::seconds(stallSeconds);
    }
    return true;
}

// A frame that could not be sent whole: stopped, left unread, or the
// connection ended. Left unread, CUPS runs the backend again for the job at
// once, without counting a retry: the dashboard runs and may only be slow.
int sendFailed(const char *user)
{
    if (terminated)
        return notSent(user);
    if (stalled) {
        std::fprintf(stderr,
                     "ERROR: The Talvex dashboard of %s took none of the job for %d seconds; it will be sent again\n",
                     user, secondsFromEnvironment("TALVEX_BACKEND_STALL_SECONDS", kStalledSeconds));
        return CUPS_BACKEND_RETRY_CURRENT;
    }
    return cutOff(user, std::strerror(errno));
}

// The bytes of one frame: its length, its command with the NUL, its data.
std::string frameOf(const char *payload, std::size_t size, const char *command = "PrintData")
{
    const std::size_t commandSize = std::strlen(command) + 1; // sent with its NUL
    const std::uint64_t length = commandSize + size;
    std::string frame(8, '\0');
    for (int i = 0; i < 8; ++i)
        frame[std::size_t(i)] = char(static_cast<unsigned char>(length >> (8 * i)));
    frame.append(command, commandSize);
    if (size > 0)
        frame.append(payload, size);
    return frame;
}

// A frame goes whole in one write: a full dashboard judges a newcomer by
// what it finds of it as it takes the connection.
bool sendFrame(int fd, const char *payload, std::size_t size, const char *command = "PrintData")
{
    const std::string frame = frameOf(payload, size, command);
    return writeAll(fd, frame.data(), frame.size());
}

// How much of a job a file in memory keeps: a larger job would take the
// memory that the programs converting it need.
constexpr off_t kMostKeptInMemory = off_t(64) << 20;

// A file of the backend's own, gone with it, that keeps what was sent of the
// job to send it again on a new connection: in the temporary folder
// (TMPDIR, else /tmp), else in memory (inMemory set); -1 when none can be
// made.
int openKeptFrames(bool &inMemory)
{
    const char *folders[] = {std::getenv("TMPDIR"), "/tmp"};
    for (const char *folder : folders) {
        if (!folder || !*folder)
            continue;
        const int fd = ::open(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd >= 0)
            return fd;
    }
    inMemory = true;
    return ::memfd_create("talvex-job", MFD_CLOEXEC);
}

bool appendAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

// Sends the first `size` bytes of the kept file (its whole frames) on the
// connection, in one write for its first chunk (a full dashboard judges a
// newcomer by what it brought).
bool sendKeptFrames(int fd, int kept, off_t size)
{
    std::vector<char> chunk(4 * kChunk);
    off_t at = 0;
    for (;;) {
        const ssize_t n = ::pread(kept, chunk.data(), std::size_t(std::min<off_t>(off_t(chunk.size()), size - at)), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!writeAll(fd, chunk.data(), std::size_t(n)))
            return false;
        at += n;
    }
}

// The run of the scheduler that started this backend: its process number
// and the time that process started (in clock ticks since the boot), which
// a scheduler ended and started again does not share with the one before.
// Empty when it cannot be read. Set before the delivery's process is made.
std::string schedulerRun;
// The scheduler's process itself (0 when it is not known).
pid_t schedulerProcess = 0;

std::string readSchedulerRun(pid_t scheduler)
{
    if (scheduler <= 1)
        return {};
    char path[40];
    std::snprintf(path, sizeof path, "/proc/%ld/stat", long(scheduler));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char text[1024];
    std::size_t size = 0;
    for (;;) {
        const ssize_t n = ::read(fd, text + size, sizeof text - 1 - size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        size += std::size_t(n);
        if (size == sizeof text - 1)
            break;
    }
    ::close(fd);
    text[size] = '\0';
    // The program's name in parentheses may hold spaces and parentheses of
    // its own: the fields after it follow the last ')'. The start time is
    // the 22nd field, the 20th after the name.
    const char *at = std::strrchr(text, ')');
    if (!at)
        return {};
    ++at;
    std::string started;
    for (int field = 3; field <= 22; ++field) {
        while (*at == ' ')
            ++at;
        const char *end = at;
        while (*end && *end != ' ')
            ++end;
        if (end == at)
            return {};
        if (field == 22)
            started.assign(at, std::size_t(end - at));
        at = end;
    }
    if (started.empty() || started.size() > 20
        || !std::all_of(started.begin(), started.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return {};
    return std::to_string(long(scheduler)) + "." + started;
}

// A token no other delivery has: the CUPS job, this process and random bytes.
// The job is named by its number and its UUID (from the job's options): the
// number alone may come again for another job (a scheduler whose job
// history was cleared, or another scheduler, counts from 1 again), and the
// dashboard takes a job of a name it has taken for one sent again.
std::string deliveryToken(const char *jobId, const char *options)
{
    std::string job = std::string(jobId).substr(0, 32);
    cups_option_t *parsed = nullptr;
    const int count = cupsParseOptions(options, 0, &parsed);
    if (const char *uuid = cupsGetOption("job-uuid", count, parsed)) {
        if (std::strncmp(uuid, "urn:uuid:", 9) == 0)
            uuid += 9;
        std::string digits;
        for (const char *c = uuid; *c && digits.size() < 64; ++c) {
            if (std::isxdigit(static_cast<unsigned char>(*c)))
                digits += char(std::tolower(static_cast<unsigned char>(*c)));
        }
        if (!digits.empty())
            job += "." + digits;
    }
    // A job printed again after it ended (the scheduler restarts a
    // completed job on request: "lp -i N -H restart", "Reprint Job") keeps
    // its number and UUID, but its options carry the time it last ended,
    // which a job sent again before it ended has not: the reprint is a job
    // of its own, and each reprint another.
    if (const char *ended = cupsGetOption("time-at-completed", count, parsed)) {
        std::string digits;
        for (const char *c = ended; *c && digits.size() < 20; ++c) {
            if (std::isdigit(static_cast<unsigned char>(*c)))
                digits += *c;
        }
        if (!digits.empty())
            job += ".c" + digits;
    }
    cupsFreeOptions(count, parsed);
    unsigned char random[16] = {};
    std::size_t got = 0;
    while (got < sizeof random) {
        const ssize_t n = ::getrandom(random + got, sizeof random - got, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += std::size_t(n);
    }
    std::string token = job + "-" + std::to_string(::getpid()) + "-";
    static const char hex[] = "0123456789abcdef";
    for (unsigned char byte : random) {
        token += hex[byte >> 4];
        token += hex[byte & 15];
    }
    if (got < sizeof random) // no random bytes: the time keeps it apart
        token += "-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    // Last, the scheduler's run: the dashboard tells by it a job that a
    // scheduler ended and started again sends once more (the last run's
    // delivery heard that it was stored, but the scheduler ended before it
    // learnt so) from the same job printed again within the same second.
    if (!schedulerRun.empty())
        token += "-s" + schedulerRun;
    return token;
}

// Reads exactly size bytes before the deadline.
bool readAll(int fd, char *data, std::size_t size, std::chrono::steady_clock::time_point deadline)
{
    while (size > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p {fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t n = ::read(fd, data, size);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

std::uint32_t bigEndian32(const unsigned char *b)
{
    return std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | std::uint32_t(b[3]);
}

enum class Answer { Taken, Refused, NotTaken, Stored, Failed, Kept, Pending, Unknown, None, MakingWay };

// What a job told "pending" waits for when another program holds the
// user's job database: the dashboard cannot store it, nor any job behind
// it, for as long as that lasts.
constexpr char kWaitsForTheDatabase[] = "database";

// Set when the dashboard said, before it took the job, that it tells how
// the job ends once it is converted (a dashboard that does not say so is
// not asked).
bool outcomeFollows = false;

// The reason after the token and its line feed, on one line.
bool answerFor(const std::string &data, const std::string &token, std::string &reason)
{
    if (data.compare(0, token.size() + 1, token + "\n") != 0)
        return false;
    reason = data.substr(token.size() + 1, 1000);
    for (char &c : reason) {
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' '; // one line in the scheduler's log
    }
    return true;
}

// Waits for the dashboard's answer to this delivery; the reason of a
// refusal goes to reason.
Answer awaitAnswer(int fd, const std::string &token, std::string &reason, int seconds = kAnswerSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        unsigned char prefix[8];
        if (!readAll(fd, reinterpret_cast<char *>(prefix), sizeof prefix, deadline))
            return Answer::None;
        std::uint64_t length = 0;
        for (unsigned char byte : prefix)
            length = length << 8 | byte;
        if (length > kMaximumAnswerBytes)
            return Answer::None;
        std::vector<unsigned char> body(length);
        if (!readAll(fd, reinterpret_cast<char *>(body.data()), body.size(), deadline))
            return Answer::None;
        // The command: UTF-16 code units; the answers' commands are ASCII.
        if (body.size() < 4)
            continue;
        const std::uint32_t commandBytes = bigEndian32(body.data());
        if (commandBytes == 0xFFFFFFFFu || commandBytes % 2 || std::uint64_t(commandBytes) + 8 > body.size())
            continue;
        std::string command;
        for (std::uint32_t i = 0; i < commandBytes; i += 2)
            command += body[4 + i] == 0 ? char(body[5 + i]) : '?';
        const std::uint32_t dataBytes = bigEndian32(body.data() + 4 + commandBytes);
        if (dataBytes == 0xFFFFFFFFu || std::uint64_t(dataBytes) + commandBytes + 8 > body.size())
            continue;
        const std::string data(reinterpret_cast<const char *>(body.data()) + 8 + commandBytes, dataBytes);
        if (command == "PrintJobOutcomeFollows" && data == token) {
            outcomeFollows = true;
            continue;
        }
        if (command == "PrintJobTaken" && data == token)
            return Answer::Taken;
        if (command == "PrintJobRefused" && answerFor(data, token, reason))
            return Answer::Refused;
        if (command == "PrintJobNotTaken" && answerFor(data, token, reason))
            return Answer::NotTaken;
        if (command == "PrintJobOutcome" && data.compare(0, token.size() + 1, token + "\n") == 0) {
            const std::string outcome = data.substr(token.size() + 1);
            const std::size_t end = outcome.find('\n');
            const std::string word = outcome.substr(0, end);
            if (word == "failed") {
                reason = end == std::string::npos ? std::string() : outcome.substr(end + 1, 1000);
                for (char &c : reason) {
                    if (static_cast<unsigned char>(c) < 0x20)
                        c = ' ';
                }
                return Answer::Failed;
            }
            if (word == "stored")
                return Answer::Stored;
            if (word == "kept")
                return Answer::Kept;
            if (word == "pending") {
                // What the job waits for beyond its turn, when the dashboard
                // tells.
                reason = end == std::string::npos ? std::string() : outcome.substr(end + 1, 100);
                return Answer::Pending;
            }
            return Answer::Unknown;
        }
    }
}

// Waits until the job's data can be read (or its end has come); false when
// stopped meanwhile or the input cannot be waited for.
bool awaitInput(int fd)
{
    for (;;) {
        if (terminated)
            return false;
        pollfd p {fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, 1000);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return false;
        if (ready > 0)
            return true; // readable, at its end, or failed: the read tells which
    }
}

// Becomes the user when running as root; a backend run by that user itself
// stays as it is. Any other identity may not deliver for the user.
bool becomeUser(const passwd &user)
{
    if (::geteuid() == user.pw_uid)
        return true;
    if (::geteuid() != 0)
        return false;
    return ::setgroups(0, nullptr) == 0 && ::setgid(user.pw_gid) == 0 && ::setuid(user.pw_uid) == 0
           && ::getuid() == user.pw_uid;
}

// The user's runtime folder by the programs' own rule: the environment's
// only when this is the user's own run (CUPS passes the scheduler's
// environment, not the user's session).
std::string runtimeFolder(const passwd &user, bool wasUser)
{
    return RuntimeFolder::locate(wasUser ? std::getenv("XDG_RUNTIME_DIR") : nullptr, user.pw_uid, user.pw_name);
}

// Seconds from the environment when they are a number from 0 to a day:
// TALVEX_BACKEND_WAIT_SECONDS, how long one run waits for the dashboard to
// start, TALVEX_BACKEND_MAKE_WAY_SECONDS, how long a job waiting for it
// makes way for other users' jobs, and TALVEX_BACKEND_RETRY_SECONDS, how long
// a job whose delivery failed after its backend process was killed is held.
int secondsFromEnvironment(const char *name, int fallback)
{
    const char *text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char *end = nullptr;
    errno = 0;
    const long seconds = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || seconds < 0 || seconds > 86400)
        return fallback;
    return int(seconds);
}

int dashboardWaitSeconds()
{
    return secondsFromEnvironment("TALVEX_BACKEND_WAIT_SECONDS", kDashboardWaitSeconds);
}

// Connects to the user's print-data socket: the descriptor, or -1 with
// errno set. The folder is found again on every attempt: the session's
// folder appears when the user logs in.
int connectToDashboard(const passwd &user, bool wasUser, std::string &path)
{
    path = runtimeFolder(user, wasUser) + "/TalvexLaser" + user.pw_name;
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // Not blocking: a connect to a socket whose backlog is full would wait
    // for good (the waits for the dashboard retry it instead).
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// The scheduler's number of this job, or 0.
long jobNumber(const char *jobText)
{
    char *end = nullptr;
    const long job = std::strtol(jobText, &end, 10);
    return *end == '\0' && job > 0 ? job : 0;
}

// The scheduler's answer with that attribute of the job (null when it
// gave none); the caller deletes it.
ipp_t *jobAttribute(long job, const char *user, const char *attribute)
{
    char uri[64];
    std::snprintf(uri, sizeof uri, "ipp://localhost/jobs/%ld", job);
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, user);
    const char *const wanted[] = {attribute};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, wanted);
    return cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
}

// How many documents the job has; 0 when the scheduler cannot tell.
int documentsOfJob(long job, const char *user)
{
    if (job <= 0)
        return 0;
    ipp_t *response = jobAttribute(job, user, "number-of-documents");
    const int documents = ippGetInteger(ippFindAttribute(response, "number-of-documents", IPP_TAG_INTEGER), 0);
    ippDelete(response);
    return documents;
}

// Reads the rest of the job's data and drops it; given up when stopped, or
// when no data comes for the stall time.
void readToTheEnd(int input)
{
    const int silentMs = 1000 * secondsFromEnvironment("TALVEX_BACKEND_STALL_SECONDS", kStalledSeconds);
    std::vector<char> buffer(kChunk);
    for (;;) {
        if (terminated)
            return;
        pollfd coming {input, POLLIN, 0};
        const int ready = ::poll(&coming, 1, silentMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return;
        const ssize_t n = ::read(input, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
    }
}

// The job on standard input from the scheduler (-1 for a job of a file),
// the backend process the delivery runs under, and whether the rest of the
// job's data was dropped.
int schedulerInput = -1;
pid_t backendProcess = 0;
bool inputDropped = false;

// A job of several documents comes to one run of the backend, each document
// through filters of its own, and the scheduler cancels the job when that run
// ends, or the job is held, before the last document's filters have ended: a
// job left to be sent again later (held, or run again at once) would vanish.
// Before that the rest of its data is read and dropped (the next run is
// given all of it again). Once, and only while the scheduler still reads
// this run's status.
void dropTheRestOfSeveralDocuments(long job, const char *user)
{
    if (inputDropped || schedulerInput < 0 || terminated || ::getppid() != backendProcess)
        return;
    if (documentsOfJob(job, user) <= 1)
        return;
    inputDropped = true;
    readToTheEnd(schedulerInput);
}

// Holds the job with the scheduler for the given seconds; the time of day
// (UTC) it is released at goes to when. False when it could not.
bool holdJob(long job, const char *user, int seconds, char (&when)[16])
{
    dropTheRestOfSeveralDocuments(job, user);
    // The scheduler takes a time of day in UTC.
    const std::time_t until = std::time(nullptr) + seconds;
    std::tm utc {};
    ::gmtime_r(&until, &utc);
    std::strftime(when, sizeof when, "%H:%M:%S", &utc);
    char uri[64];
    std::snprintf(uri, sizeof uri, "ipp://localhost/jobs/%ld", job);
    ipp_t *request = ippNewRequest(IPP_OP_HOLD_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, user);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-hold-until", nullptr, when);
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/jobs/"));
    return cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}

// Hands each job of this queue that the scheduler still has to do to visit;
// false when there is no queue or its jobs could not be read.
template <typename Visit>
bool visitActiveJobs(Visit visit)
{
    const char *printer = std::getenv("PRINTER");
    if (!printer || !*printer)
        return false;
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer, 0, CUPS_WHICHJOBS_ACTIVE);
    if (count < 0)
        return false;
    for (int i = 0; i < count; ++i)
        visit(jobs[i]);
    cupsFreeJobs(count, jobs);
    return true;
}

// Holds this job for a while when a job of another user waits behind it in
// the backend's queue (that user's dashboard may run): the scheduler sends
// the jobs behind it meanwhile and this one again once the time has come.
// Each run of the backend that asked to be run again later would count
// against the scheduler's retry limit, and the job's priority cannot be
// changed while it is being sent. True when the job is held (the scheduler
// then stops this run).
bool makeWayForOthers(const char *jobText, const char *user, const char *why)
{
    const long job = jobNumber(jobText);
    if (job <= 0)
        return false;
    bool othersWait = false;
    visitActiveJobs([&](const cups_job_t &other) {
        if (other.id != job && other.state == IPP_JSTATE_PENDING && (!other.user || std::strcmp(other.user, user) != 0))
            othersWait = true;
    });
    if (!othersWait)
        return false;
    char when[16];
    if (!holdJob(job, user, secondsFromEnvironment("TALVEX_BACKEND_MAKE_WAY_SECONDS", kMakeWaySeconds), when)) {
        std::fprintf(stderr, "DEBUG: The job could not make way for the jobs behind it: %s\n", cupsLastErrorString());
        return false;
    }
    std::fprintf(stderr, "INFO: Other jobs go first while %s; the job waits until %s UTC\n", why, when);
    return true;
}

// Whether the scheduler still has the job to do; true when it cannot tell.
bool jobActive(const char *jobText)
{
    const long job = jobNumber(jobText);
    if (job <= 0)
        return true;
    bool active = false;
    if (!visitActiveJobs([&](const cups_job_t &other) { active = active || other.id == job; }))
        return true;
    return active;
}

// The seconds of the day (UTC) that a hold until a time of day names, or -1
// for any other hold ("indefinite", a period of the day).
int holdTimeOfDay(const char *until)
{
    int hours = 0, minutes = 0, seconds = 0;
    char rest = 0;
    if (!until || std::sscanf(until, "%2d:%2d:%2d%c", &hours, &minutes, &seconds, &rest) != 3)
        return -1;
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59)
        return -1;
    return hours * 3600 + minutes * 60 + seconds;
}

// Jobs the backend holds with the scheduler (the dashboard could not keep
// them, or they make way for other users' jobs) are released again in the
// order they were printed, but a job printed after them runs before they
// are: it goes after them instead. The seconds until the last of the
// same user's jobs before this one in its queue that is held for a short
// while is released, or -1 when none is; a job before this one that waits
// to be sent (released from such a hold while this one had the queue) gives
// a short while too. (A hold of the operator's own, for good or until a
// later time, holds up nothing, and neither does a job of a lower priority
// than this one's: the scheduler sends this one first, as it was asked.)
constexpr int kAfterReleasedSeconds = 2;

int heldBeforeSeconds(const char *jobText, const char *user)
{
    const long job = jobNumber(jobText);
    const char *printer = std::getenv("PRINTER");
    if (job <= 0 || !printer || !*printer)
        return -1;
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s", printer);
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOBS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, user);
    ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
    static const char *const wanted[] = {"job-id", "job-state", "job-hold-until", "job-priority"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr, wanted);
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (!response)
        return -1;
    // Holds of the backend's own end within its longest hold from now.
    const int longest = std::max(secondsFromEnvironment("TALVEX_BACKEND_RETRY_SECONDS", kOrphanRetrySeconds),
                                 secondsFromEnvironment("TALVEX_BACKEND_MAKE_WAY_SECONDS", kMakeWaySeconds))
                        + 5;
    const std::time_t now = std::time(nullptr);
    std::tm utc {};
    ::gmtime_r(&now, &utc);
    const int today = utc.tm_hour * 3600 + utc.tm_min * 60 + utc.tm_sec;
    constexpr int kDay = 24 * 3600;
    struct Listed {
        int id = 0, state = 0, until = -1, priority = 50;
    };
    std::vector<Listed> listed;
    int ownPriority = 50;
    ipp_attribute_t *attribute = ippFirstAttribute(response);
    while (attribute) {
        while (attribute && ippGetGroupTag(attribute) != IPP_TAG_JOB)
            attribute = ippNextAttribute(response);
        Listed entry;
        for (; attribute && ippGetGroupTag(attribute) == IPP_TAG_JOB; attribute = ippNextAttribute(response)) {
            const char *name = ippGetName(attribute);
            if (!name)
                continue;
            if (std::strcmp(name, "job-id") == 0)
                entry.id = ippGetInteger(attribute, 0);
            else if (std::strcmp(name, "job-state") == 0)
                entry.state = ippGetInteger(attribute, 0);
            else if (std::strcmp(name, "job-hold-until") == 0)
                entry.until = holdTimeOfDay(ippGetString(attribute, 0, nullptr));
            else if (std::strcmp(name, "job-priority") == 0)
                entry.priority = ippGetInteger(attribute, 0);
        }
        if (entry.id == job)
            ownPriority = entry.priority;
        else if (entry.id > 0)
            listed.push_back(entry);
    }
    ippDelete(response);
    int latest = -1;
    for (const Listed &entry : listed) {
        const int id = entry.id, state = entry.state, until = entry.until;
        if (id >= job || entry.priority < ownPriority)
            continue;
        // Released already, but this job took the queue meanwhile (it waited
        // for the dashboard while that one was held): that one goes first
        // all the same, once this one makes room for it.
        if (state == IPP_JSTATE_PENDING) {
            latest = std::max(latest, kAfterReleasedSeconds);
            continue;
        }
        if (state != IPP_JSTATE_HELD || until < 0)
            continue;
        int left = (until - today + kDay) % kDay;
        if (left > kDay - 300)
            left = 0; // due: the scheduler releases it at its next look
        if (left <= longest)
            latest = std::max(latest, left);
    }
    return latest;
}

// Set when the scheduler no longer has the job (it was cancelled): there is
// nothing to settle.
bool jobGone = false;

int cancelledWhileWaiting()
{
    std::fprintf(stderr, "INFO: The job was cancelled while it waited for the Talvex dashboard; it is not sent\n");
    return CUPS_BACKEND_CANCEL;
}

// Cancels the job with the scheduler. False when it could not.
bool cancelJob(long job, const char *user)
{
    char uri[64];
    std::snprintf(uri, sizeof uri, "ipp://localhost/jobs/%ld", job);
    ipp_t *request = ippNewRequest(IPP_OP_CANCEL_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, user);
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/jobs/"));
    return cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}

// The delivery failed after the backend process was killed: the scheduler
// would complete the job. A refused job is cancelled; any other is held for
// a while and then sent again. The result is what the backend process would
// have ended with.
int settleOrphanedJob(const char *jobText, const char *user, int result)
{
    const long job = jobNumber(jobText);
    if (result == CUPS_BACKEND_CANCEL) {
        if (job > 0 && cancelJob(job, user)) {
            std::fprintf(stderr, "ERROR: The job was cancelled: its backend had ended before the Talvex dashboard refused it\n");
            return result;
        }
    } else {
        char when[16];
        if (job > 0
            && holdJob(job, user, secondsFromEnvironment("TALVEX_BACKEND_RETRY_SECONDS", kOrphanRetrySeconds), when)) {
            std::fprintf(stderr, "ERROR: The job did not reach the Talvex dashboard of %s after its backend had ended; it is held until %s UTC and sent again\n",
                         user, when);
            return result;
        }
    }
    std::fprintf(stderr, "ERROR: The job did not reach the Talvex dashboard of %s and its backend had ended; the scheduler may report it completed: %s\n",
                 user, job > 0 ? cupsLastErrorString() : "no job number");
    return result;
}

// What the delivery ends with once it told the dashboard that it heard how
// the job ended, in a page it shares with the backend process: the dashboard
// then no longer knows the job as one it took, and a copy sent again would
// be stored as a job of its own. A delivery killed after that is done all
// the same (the backend process ends with it); -1 until then.
struct Settled {
    volatile std::sig_atomic_t result;
    char message[1100];
};
Settled *settled = nullptr;

void settleBeforeHeard(int result, const std::string &line)
{
    if (!settled)
        return;
    std::snprintf(settled->message, sizeof settled->message, "%s\n", line.c_str());
    settled->result = result;
}

// A test holds the delivery here once the dashboard heard that it is done,
// to end the scheduler at that moment: while the file that
// TALVEX_BACKEND_HOLD_AFTER_HEARD names exists (two minutes at most), with
// a file of that name and ".held" made to tell that it is held.
void holdAfterHeard()
{
    const char *hold = std::getenv("TALVEX_BACKEND_HOLD_AFTER_HEARD");
    if (!hold || !*hold || ::access(hold, F_OK) != 0)
        return;
    const std::string held = std::string(hold) + ".held";
    const int fd = ::open(held.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (::access(hold, F_OK) == 0 && std::chrono::steady_clock::now() < until)
        ::usleep(100000);
}

// Asks the dashboard, once it took the job, how the job ended: stored,
// failed (the reason goes to reason), or kept for its next start. Asked on
// a connection of its own each time, which the dashboard serves at once:
// a connection left open while the jobs before this one are converted
// would take one of the few the dashboard serves at a time. Unknown when
// the dashboard could not tell within the time, or not at all (it ran
// again since); the job is taken then. None when the dashboard could not
// be reached, or did not answer, for the time it is given to start again:
// the job may not be stored yet, and may still fail.
//
// A job that waits while another program holds the user's job database
// makes way for other users' jobs behind it in the queue (MakingWay: it is
// held with the scheduler, which sends them meanwhile): the dashboard has
// it, and stores it in its turn, but the scheduler sends a queue's jobs one
// at a time, and theirs would wait for as long as the database is held.
// Sent again once the hold ends, it is answered as the job taken.
Answer awaitOutcome(const passwd &user, bool wasUser, const std::string &token, std::string &reason,
                    const char *jobText, pid_t parent)
{
    const auto now = [] { return std::chrono::steady_clock::now(); };
    const auto start = now();
    auto until = start + std::chrono::seconds(secondsFromEnvironment("TALVEX_BACKEND_OUTCOME_SECONDS", kOutcomeSeconds));
    const auto pendingUntil = start + std::chrono::seconds(kOutcomePendingSeconds);
    // A dashboard that is gone, or too busy to serve the question, is asked
    // again for a while: it may be starting again.
    // One that takes the question and stays silent is asked for longer: it
    // answers once the store it is busy with is done (or it hung).
    static const int silentSeconds = secondsFromEnvironment("TALVEX_BACKEND_SILENT_SECONDS", kOutcomeSilentSeconds);
    auto unansweredUntil = now() + std::chrono::seconds(kOutcomeUnreachableSeconds);
    auto silentUntil = now() + std::chrono::seconds(silentSeconds);
    // Other users' jobs are looked for every other question.
    int heldRound = 0;
    const std::string databaseHeld =
        std::string("the job database of ") + user.pw_name + " is held by another program";
    while (!terminated && now() < until) {
        std::string path;
        const int fd = connectToDashboard(user, wasUser, path);
        Answer answer = Answer::None;
        bool asked = false;
        if (fd >= 0 && sendFrame(fd, token.data(), token.size(), "PrintJobOutcome")) {
            asked = true;
            answer = awaitAnswer(fd, token, reason, kOutcomeAnswerSeconds);
        }
        if (answer == Answer::Stored || answer == Answer::Failed || answer == Answer::Kept) {
            // Heard: this delivery is not sent again.
            if (answer == Answer::Failed)
                settleBeforeHeard(CUPS_BACKEND_CANCEL, "ERROR: The Talvex dashboard could not take in the job: " + reason);
            else if (answer == Answer::Stored)
                settleBeforeHeard(CUPS_BACKEND_OK, "INFO: The Talvex dashboard stored the job");
            else
                settleBeforeHeard(CUPS_BACKEND_OK, "INFO: The Talvex dashboard keeps the job and takes it in later");
            sendFrame(fd, token.data(), token.size(), "PrintJobHeard");
            ::close(fd);
            holdAfterHeard();
            return answer;
        }
        if (fd >= 0)
            ::close(fd);
        if (answer == Answer::Unknown)
            return answer;
        if (answer == Answer::Pending) {
            unansweredUntil = now() + std::chrono::seconds(kOutcomeUnreachableSeconds);
            silentUntil = now() + std::chrono::seconds(silentSeconds);
            // Still on its way: asked on, whatever the time, while the
            // dashboard tells so.
            until = std::max(until, std::min(unansweredUntil, pendingUntil));
            if (reason == kWaitsForTheDatabase && ::getppid() == parent && heldRound++ % 2 == 0
                && makeWayForOthers(jobText, user.pw_name, databaseHeld.c_str()))
                return Answer::MakingWay;
        } else if (now() >= (asked ? silentUntil : unansweredUntil)) {
            return Answer::None;
        }
        ::usleep(1000000); // the dashboard converts one job at a time
    }
    return Answer::Unknown;
}

// A PostScript job whose header names no title (a program's own PostScript
// sent raw) is named as the queue's filters name a job: by the title the
// scheduler holds for it, in a "%%Title: " comment after the first line.
// The dashboard names a job by that comment alone, and would store it
// without a name. Told from the job's first bytes: Undecided while more of
// the header must be read.
enum class Header { Undecided, Leave, Unnamed };

Header readHeader(const std::string &head, bool complete, std::size_t &insertAt)
{
    if (head.size() < 2)
        return complete ? Header::Leave : Header::Undecided;
    if (head[0] != '%' || head[1] != '!')
        return Header::Leave; // no PostScript header (PDF, a binary EPS header, ...)
    bool first = true;
    std::size_t at = 0;
    while (at < head.size()) {
        std::size_t end = at;
        while (end < head.size() && head[end] != '\n' && head[end] != '\r')
            ++end;
        std::size_t next = end;
        if (next < head.size() && head[next] == '\r')
            ++next;
        if (next < head.size() && head[next] == '\n')
            ++next;
        // A line not ended yet, or a carriage return whose line feed may
        // follow.
        if (!complete && (end == head.size() || (head[end] == '\r' && next == head.size())))
            return Header::Undecided;
        if (first) {
            if (end == head.size())
                return Header::Leave; // the job is its first line alone
            insertAt = next;
            first = false;
        } else {
            const std::string line = head.substr(at, end - at);
            if (line.rfind("%%Title: ", 0) == 0)
                return Header::Leave;
            if (line.empty() || line[0] != '%' || line.rfind("%%EndComments", 0) == 0)
                return Header::Unnamed;
        }
        at = next;
    }
    return complete ? Header::Unnamed : Header::Undecided;
}

// The comment as the filters write it: the name in parentheses, its
// backslashes and its bytes outside printable ASCII escaped (the dashboard
// reads it back to the same name).
std::string titleComment(const char *title)
{
    std::string name(title);
    constexpr std::size_t kLongest = 1024;
    if (name.size() > kLongest) {
        std::size_t cut = kLongest;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xc0) == 0x80)
            --cut; // no letter is cut in two
        name.resize(cut);
    }
    std::string line = "%%Title: (";
    for (const char c : name) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte == '\\') {
            line += "\\\\";
        } else if (byte < 0x20 || byte >= 0x7f) {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", unsigned(byte));
            line += octal;
        } else {
            line += c;
        }
    }
    return line + ")\n";
}

// The copies a job asks of the printer: the data holds each page once.
// Sent raw as a file, the scheduler's copies argument: a printer is given
// the file again whole for each copy, whatever the job's collate option,
// each time in the copies the file asks for itself. Sent raw on standard
// input (the scheduler sends several raw documents as one stream), the
// data is what the printer prints, each document once. Through the
// queue's filters, the copies their PostScript asks for in its header
// ("%%Requirements: numcopies(3)", with "collate" when the printer is to
// collate): copies the filters made themselves are pages of the data. The
// filters keep the document's own header comments, a "%%Requirements" of
// the program that wrote it among them, and add theirs after it; where they
// name the copies they leave to the printer ("%RBINumCopies: 3"), that
// count holds, and the last requirement of that count says whether the
// printer collates them.
struct Copies {
    int count = 1;
    bool collated = false;
    bool wholeData = false; // the data given again whole for each copy
    long asked = 1;         // the count asked, before it is held to the most taken
};
constexpr int kMostCopies = 9999;
static_assert(kMostCopies == 9999, "a job asking for more copies is refused with this count in its reason");

Copies copiesAsked(bool throughFilters, bool givenAsFile, const char *copiesArgument, const std::string &head)
{
    Copies copies;
    if (!throughFilters) {
        if (!givenAsFile)
            return copies;
        char *end = nullptr;
        const long count = std::strtol(copiesArgument, &end, 10);
        copies.asked = end != copiesArgument && *end == '\0' ? count : 1;
        copies.count = int(std::clamp(copies.asked, 1L, long(kMostCopies)));
        copies.wholeData = copies.collated = copies.count > 1;
        return copies;
    }
    if (head.rfind("%!PS-Adobe-", 0) != 0)
        return copies;
    bool requirements = false;
    // Each requirement of copies in turn: its count and whether it collates.
    std::vector<Copies> required;
    int leftToPrinter = 0; // the filters' own count, when they name it
    for (std::size_t at = head.find('\n'); at != std::string::npos && at + 1 < head.size();) {
        const std::size_t begin = at + 1;
        at = head.find('\n', begin);
        std::string line = head.substr(begin, at == std::string::npos ? std::string::npos : at - begin);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] != '%' || line.rfind("%%EndComments", 0) == 0)
            break;
        if (line.rfind("%RBINumCopies:", 0) == 0) {
            const long count = std::strtol(line.c_str() + 14, nullptr, 10);
            copies.asked = count;
            leftToPrinter = int(std::clamp(count, 1L, long(kMostCopies)));
            continue;
        }
        if (line.rfind("%%Requirements:", 0) == 0) {
            requirements = true;
            required.push_back(Copies{0, false});
        } else if (line.rfind("%%+", 0) != 0) {
            requirements = false;
        }
        if (!requirements)
            continue;
        const std::size_t numcopies = line.find("numcopies(");
        if (numcopies != std::string::npos) {
            const long count = std::strtol(line.c_str() + numcopies + 10, nullptr, 10);
            required.back().count = int(std::clamp(count, 1L, long(kMostCopies)));
        }
        for (std::size_t word = line.find("collate"); word != std::string::npos; word = line.find("collate", word + 1)) {
            const bool starts = word == 0 || line[word - 1] == ' ' || line[word - 1] == ':';
            const std::size_t after = word + 7;
            if (starts && (after == line.size() || line[after] == ' '))
                required.back().collated = true;
        }
    }
    if (leftToPrinter > 0) {
        copies.count = leftToPrinter;
        for (auto it = required.rbegin(); it != required.rend(); ++it) {
            if (it->count == leftToPrinter) {
                copies.collated = it->collated;
                break;
            }
        }
    } else {
        for (const Copies &r : required) {
            if (r.count > 0)
                copies.count = r.count;
            copies.collated = copies.collated || r.collated;
        }
    }
    if (copies.count == 1)
        copies.collated = false;
    return copies;
}

// The last bytes of the job's data, kept to see how it ends.
constexpr std::size_t kTailKept = 512;

void keepTail(std::string &tail, const char *data, std::size_t size)
{
    if (size >= kTailKept) {
        tail.assign(data + size - kTailKept, kTailKept);
        return;
    }
    tail.append(data, size);
    if (tail.size() > kTailKept)
        tail.erase(0, tail.size() - kTailKept);
}

// Whether PostScript that claims the document structure ends as a whole
// document does: its last line is "%%EOF" (line ends, blanks and a
// PostScript driver's end-of-job byte may follow).
bool endsAsWholeDocument(const std::string &tail)
{
    std::size_t end = tail.size();
    while (end > 0 && std::strchr(" \t\r\n\x04", tail[end - 1]) && tail[end - 1] != '\0')
        --end;
    static const char kEnd[] = "%%EOF";
    constexpr std::size_t kEndSize = sizeof kEnd - 1;
    if (end < kEndSize || tail.compare(end - kEndSize, kEndSize, kEnd) != 0)
        return false;
    const std::size_t start = end - kEndSize;
    return start == 0 || tail[start - 1] == '\n' || tail[start - 1] == '\r';
}

// The arguments of a process, NUL-separated, as far as `size` bytes (none
// once it is ending: it gave them up before it shows as ended).
std::string processArguments(long pid, std::size_t size)
{
    char path[48];
    std::snprintf(path, sizeof path, "/proc/%ld/cmdline", pid);
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string text(size, '\0');
    const ssize_t length = ::read(fd, &text[0], size);
    ::close(fd);
    text.resize(length > 0 ? std::size_t(length) : 0);
    return text;
}

// Whether arguments are a queue filter's for the job: the scheduler runs a
// filter as  filter job-id user title copies options [file], and a filter
// that is a script shows as its interpreter (and the one argument its first
// line may give it), the script, and those.
bool argumentsOfJobFilter(const std::string &arguments, const char *jobText, const char *user)
{
    std::vector<std::string> words;
    for (std::size_t at = 0; at < arguments.size() && words.size() < 5;) {
        const std::size_t end = std::min(arguments.find('\0', at), arguments.size());
        words.emplace_back(arguments, at, end - at);
        at = end + 1;
    }
    for (std::size_t first = 1; first + 1 < words.size() && first <= 3; ++first) {
        if (words[first] == jobText && words[first + 1] == user)
            return true;
    }
    return false;
}

// A process of the scheduler's, held by a process descriptor that tells
// once the scheduler has reaped it and, on kernels that keep it, how it
// ended.
struct SchedulerChild {
    int descriptor;
    // Whether it is a filter of this job: a process that was ending or
    // ended when it was found can no longer tell whose it is.
    bool ofTheJob;
};

// The scheduler's processes for the queue's filters, found as the backend
// starts: it starts every filter of the job before the backend, and reaps
// none of them before it has started the backend too. Found while the
// backend still runs as root, so that a /proc that hides other users'
// processes (hidepid) does not hide the filters, which run as the
// scheduler's own user.
std::vector<SchedulerChild> jobFilters;

// What the kernel tells of a process through its descriptor (Linux 6.13 and
// later; how it ended from 6.15 on, once it is reaped).
struct ProcessDescriptorInfo {
    std::uint64_t mask;
    std::uint64_t cgroupId;
    std::uint32_t pid, tgid, ppid, ruid, rgid, euid, egid, suid, sgid, fsuid, fsgid;
    std::int32_t exitCode;
};
constexpr unsigned long kProcessDescriptorGetInfo = _IOWR(0xFF, 11, ProcessDescriptorInfo);
constexpr std::uint64_t kProcessDescriptorInfoExit = 1u << 3;

void findJobFilters(const char *jobText, const char *user)
{
    if (schedulerProcess <= 1)
        return;
    DIR *processes = ::opendir("/proc");
    if (!processes)
        return;
    while (const dirent *entry = ::readdir(processes)) {
        char *end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (*end != '\0' || pid <= 1 || pid == long(::getpid()))
            continue;
        char path[48];
        std::snprintf(path, sizeof path, "/proc/%ld/stat", pid);
        char stat[512] = {};
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        const ssize_t got = ::read(fd, stat, sizeof stat - 1);
        ::close(fd);
        // The state and the parent are the fields after the name in
        // parentheses.
        const char *afterName = got > 0 ? std::strrchr(stat, ')') : nullptr;
        char state = 0;
        long ppid = 0;
        if (!afterName || std::sscanf(afterName + 1, " %c %ld", &state, &ppid) != 2 || ppid != long(schedulerProcess))
            continue;
        const std::string arguments = state == 'Z' || state == 'X' ? std::string() : processArguments(pid, 4096);
        // Another job's filter is none of this job's; one that can no longer
        // tell is waited for all the same.
        const bool ofTheJob = argumentsOfJobFilter(arguments, jobText, user);
        if (!ofTheJob && !arguments.empty())
            continue;
        const int descriptor = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
        std::fprintf(stderr, "DEBUG: Process %ld of the scheduler is %s\n", pid,
                     descriptor < 0 ? "gone" : ofTheJob ? "a filter of the job" : "ending");
        if (descriptor >= 0)
            jobFilters.push_back({descriptor, ofTheJob});
    }
    ::closedir(processes);
}

// How a process held by its descriptor ended, once the scheduler reaped it.
enum class Reaped { Not, Unknown, Ended };

Reaped reapedStatus(int descriptor, int &status)
{
    ProcessDescriptorInfo info {};
    info.mask = kProcessDescriptorInfoExit;
    if (::ioctl(descriptor, kProcessDescriptorGetInfo, &info) == 0) {
        if (info.mask & kProcessDescriptorInfoExit) {
            status = info.exitCode;
            return Reaped::Ended;
        }
        return Reaped::Not;
    }
    // A kernel that does not keep how a process ended: a process that can
    // no longer be signalled is reaped.
    if (::syscall(SYS_pidfd_send_signal, descriptor, 0, nullptr, 0) == 0 || errno != ESRCH)
        return Reaped::Not;
    return Reaped::Unknown;
}

// Whether the scheduler takes a filter that ended so for one that failed:
// one that ended with an error, or crashed, but not one ended by SIGTERM,
// SIGKILL or SIGPIPE, which it takes for one that finished (and completes
// the job).
bool schedulerTakesForFailed(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status) != 0;
    if (!WIFSIGNALED(status))
        return false;
    const int signal = WTERMSIG(status);
    return signal != SIGTERM && signal != SIGKILL && signal != SIGPIPE;
}

// Whether a filter of the queue failed while it made the job's data (it
// ended with an error, or one of the programs it ran crashed): the data that
// reached the backend may then be a part of the job, whole as it looks (a
// filter that ends what its program made with a trailer), or the whole job
// that the scheduler stops all the same. Asked once the data has ended: it
// waits until the scheduler has reaped the job's filters (for a while at
// most), as the scheduler notes how a filter ended as it reaps it. A filter
// that failed tells it by how it ended; where the kernel does not keep that,
// by the note the scheduler gives the job ("Filter failed"), which it gives
// only when no filter told an error of its own first.
bool queueFilterFailed(const char *jobText, const char *user)
{
    const long job = jobNumber(jobText);
    if (job <= 0)
        return false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool failed = false;
    for (const SchedulerChild &filter : jobFilters) {
        int status = 0;
        Reaped reaped = Reaped::Not;
        while ((reaped = reapedStatus(filter.descriptor, status)) == Reaped::Not
               && std::chrono::steady_clock::now() < until && !terminated)
            ::usleep(20000);
        if (reaped == Reaped::Ended && filter.ofTheJob && schedulerTakesForFailed(status)) {
            std::fprintf(stderr, "DEBUG: A filter of the job ended with status %d\n", status);
            failed = true;
        }
    }
    // A filter that had ended before the backend started is told by the
    // scheduler's note alone.
    if (failed)
        return true;
    ipp_t *response = jobAttribute(job, user, "job-printer-state-message");
    const char *message = ippGetString(ippFindAttribute(response, "job-printer-state-message", IPP_TAG_TEXT), 0, nullptr);
    failed = message && std::strcmp(message, "Filter failed") == 0;
    std::fprintf(stderr, "DEBUG: The job's printer-state message once its filters ended: %s\n", message ? message : "(none)");
    ippDelete(response);
    return failed;
}

// A job cancelled by its backend shows the operator why only once the
// scheduler has read the reason: a job of several documents is ended at
// once as its backend ends, and what the backend said and the scheduler had
// not read yet is dropped (on a busy machine, often). The backend waits
// (a few seconds at most) until the job's state message is that reason.
void schedulerHeardReason(const char *jobText, const char *user)
{
    const long job = jobNumber(jobText);
    if (job <= 0)
        return;
    std::fflush(stderr);
    char uri[64];
    std::snprintf(uri, sizeof uri, "ipp://localhost/jobs/%ld", job);
    const std::string reason = cancelReason.substr(0, 120);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < until && !terminated) {
        ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, user);
        static const char *const wanted[] = {"job-printer-state-message", "job-state"};
        ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
        ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
        const char *message =
            ippGetString(ippFindAttribute(response, "job-printer-state-message", IPP_TAG_TEXT), 0, nullptr);
        const int state = ippGetInteger(ippFindAttribute(response, "job-state", IPP_TAG_ENUM), 0);
        const bool heard = !response || (message && std::strncmp(message, reason.c_str(), reason.size()) == 0)
                           || state > IPP_JSTATE_STOPPED;
        ippDelete(response);
        if (heard)
            return;
        ::usleep(50000);
    }
}

} // namespace

// The delivery, in the process that the scheduler's backend process waits
// for.
int deliverJob(int argc, char *argv[], pid_t parent)
{
    // Without SA_RESTART: a write or read that blocks returns at the signal.
    struct sigaction termination {};
    termination.sa_handler = onTerminate;
    sigemptyset(&termination.sa_mask);
    ::sigaction(SIGTERM, &termination, nullptr);
    if (terminatedEarly)
        terminated = 1;
    // The scheduler stops reading the status of a backend killed outright
    // once the delivery ends; a message then must not end the delivery.
    ::signal(SIGPIPE, SIG_IGN);
    // A file-size limit reached by the file that keeps what was sent fails
    // that write (the job goes on, its connection held), rather than
    // killing the delivery (CUPS would run it again, to the same end).
    ::signal(SIGXFSZ, SIG_IGN);

    int input = STDIN_FILENO;
    backendProcess = parent;
    if (argc == 6)
        schedulerInput = input;
    if (argc == 7) {
        input = ::open(argv[6], O_RDONLY | O_CLOEXEC);
        if (input < 0)
            return failWith(CUPS_BACKEND_FAILED, "Cannot open the print file: %s", std::strerror(errno));
    }

    std::vector<char> nameBuffer(16384);
    passwd entry {}, *user = nullptr;
    int lookup = 0;
    while ((lookup = ::getpwnam_r(argv[2], &entry, nameBuffer.data(), nameBuffer.size(), &user)) == ERANGE
           && nameBuffer.size() < (std::size_t(1) << 20))
        nameBuffer.resize(2 * nameBuffer.size());
    // The name's absence may be told as one of these instead of no entry.
    const bool noSuchUser = !user && (lookup == 0 || lookup == ENOENT || lookup == ESRCH || lookup == EBADF
                                      || lookup == EPERM);
    if (noSuchUser) {
        // A job of a name that is no account here (printed from another
        // computer through a shared queue, or as a name of a program's
        // own) has no dashboard to go to: each user's jobs reach only that
        // user's. Retried, it would fail the same way until the scheduler
        // aborted it; it is cancelled at once, with the reason.
        return failWith(CUPS_BACKEND_CANCEL,
                        "The job's user %s is not a user of this computer: no Talvex dashboard can take it in; "
                        "print it as a user of this computer who runs the dashboard",
                        argv[2]);
    }
    if (!user) {
        // The accounts could not be read now (a directory service out of
        // reach): the job is sent again later.
        std::fprintf(stderr, "ERROR: The account of %s could not be read (%s); the job will be sent again\n", argv[2],
                     std::strerror(lookup));
        return CUPS_BACKEND_RETRY;
    }
    const bool wasUser = ::geteuid() == user->pw_uid;
    if (!becomeUser(*user))
        return failWith(CUPS_BACKEND_FAILED, "Cannot deliver as user %s: the backend must run as root (mode 0700)",
                        argv[2]);

    // The queue's filters may write nothing for a long while (a PDF is read
    // whole before its first page is converted): the dashboard is reached
    // once the job's data begins, as it takes a long silence for a sender
    // that is gone.
    if (!awaitInput(input))
        return terminated ? notSent(argv[2])
                          : failWith(CUPS_BACKEND_FAILED, "Cannot read the print job: %s", std::strerror(errno));

    // The dashboard gives the slot of a client that sends nothing to a
    // newcomer within seconds: everything the scheduler is asked goes before
    // the dashboard is reached, and the first frame goes as the connection
    // is made (a busy scheduler may take longer than that to answer).
    bool dashboardSeen = false;
    const auto askScheduler = [&]() -> int {
        // The scheduler cannot stop a delivery whose backend process was
        // killed: it looks for itself before it sends the job.
        if (::getppid() != parent) {
            if (jobActive(argv[1]))
                return -1;
            jobGone = true;
            return cancelledWhileWaiting();
        }
        // Jobs of this user printed before this one and held a while go first
        // once the dashboard runs; while it does not, a job held to make way
        // for other users' is not one to go after (the job waiting for the
        // dashboard stays ahead of it).
        if (!dashboardSeen)
            return -1;
        const int before = heldBeforeSeconds(argv[1], argv[2]);
        char when[16];
        if (before >= 0 && holdJob(jobNumber(argv[1]), argv[2], before + 1, when)) {
            std::fprintf(stderr, "INFO: Jobs printed before this one are held or wait to be sent; the job waits until "
                                 "%s UTC to go after them\n",
                         when);
            return CUPS_BACKEND_RETRY_CURRENT; // the job is held: the scheduler goes by that
        }
        return -1;
    };
    const std::string token = deliveryToken(argv[1], argv[5]);
    std::string path;
    int fd = -1;
    const auto start = std::chrono::steady_clock::now();
    const auto until = start + std::chrono::seconds(dashboardWaitSeconds());
    // With the backend process killed outright the scheduler takes the
    // job for done and never runs it again: the job then waits here for
    // the dashboard for up to a day.
    const auto orphanedUntil = start + std::chrono::hours(24);
    const auto waiting = [&] {
        const auto now = std::chrono::steady_clock::now();
        return now < until || (::getppid() != parent && now < orphanedUntil);
    };
    bool toldWaiting = false;
    for (;;) {
        const int settled = askScheduler();
        if (settled >= 0)
            return settled;
        fd = connectToDashboard(*user, wasUser, path);
        if (fd >= 0 && dashboardSeen)
            break;
        if (fd >= 0) {
            // It runs: the scheduler is asked about held jobs before the
            // connection that sends the job is made.
            dashboardSeen = true;
            ::close(fd);
            fd = -1;
            continue;
        }
        if (errno == ENAMETOOLONG)
            return failWith(CUPS_BACKEND_FAILED, "Socket path too long: %s", path.c_str());
        // The dashboard is not running (yet): the job waits for it here.
        if (!toldWaiting)
            std::fprintf(stderr, "INFO: Waiting for the Talvex dashboard of %s to start\n", argv[2]);
        toldWaiting = true;
        // Other users' jobs behind this one are looked for every two seconds;
        // without the backend process, whether the job was cancelled.
        int round = 0;
        bool makingWay = false;
        const std::string notRunning = std::string("the Talvex dashboard of ") + argv[2] + " is not running";
        while (fd < 0 && !terminated && waiting()) {
            ::usleep(250000);
            fd = connectToDashboard(*user, wasUser, path);
            if (fd >= 0 || ++round % 8 != 0)
                continue;
            if (::getppid() != parent && !jobActive(argv[1])) {
                jobGone = true;
                return cancelledWhileWaiting();
            }
            if (::getppid() == parent && makeWayForOthers(argv[1], argv[2], notRunning.c_str())) {
                makingWay = true;
                break;
            }
        }
        if (makingWay)
            return CUPS_BACKEND_RETRY_CURRENT; // the job is held: the scheduler goes by that
        if (fd < 0 && terminated)
            return notSent(argv[2]);
        if (fd < 0) {
            // Still not running: CUPS runs the backend again at once, without
            // counting a retry (the job would be aborted after a few).
            std::fprintf(stderr, "ERROR: The Talvex dashboard of %s is not running (%s); the job waits for it\n",
                         argv[2], std::strerror(errno));
            return CUPS_BACKEND_RETRY_CURRENT;
        }
        // It runs now: the scheduler is asked again (jobs may have been held
        // meanwhile) before the connection that sends the job is made.
        dashboardSeen = true;
        ::close(fd);
        fd = -1;
    }
    if (inputDropped) {
        // A hold that was asked for after the rest of the data was dropped
        // failed: the job is sent again whole.
        ::close(fd);
        std::fprintf(stderr, "INFO: The job could not be held; it is sent again\n");
        return CUPS_BACKEND_RETRY_CURRENT;
    }
    std::fprintf(stderr, "INFO: Sending the job to the Talvex dashboard\n");
    // The id goes with what follows it, in one write: the job's first data
    // (or its copies), or an empty data frame when the header is not whole
    // after the first read. A dashboard whose every slot is held by clients
    // that named a job and stalled gives a newcomer that brought more than
    // its name the slot of one of them first.
    std::string idFrame = frameOf(token.data(), token.size(), "PrintJobId");

    // What was read goes on at once, but for its last two bytes: they go
    // with the next read, or in the last frame.
    constexpr std::size_t kKept = 2;
    std::vector<char> buffer(kKept + kChunk);
    std::size_t held = 0;
    std::string head;
    Header header = Header::Undecided;
    std::size_t titleAt = 0;
    // Made by the queue's filters (the job comes on standard input from a
    // queue of the scheduler), PostScript that claims the document
    // structure ends with the filters' trailer when it is whole.
    const bool madeByFilters = argc == 6 && std::getenv("PRINTER");
    bool structured = false;
    std::string tail;
    const int keepAliveMs =
        1000 * std::max(1, secondsFromEnvironment("TALVEX_BACKEND_KEEPALIVE_SECONDS", kKeepAliveSeconds));
    // The keepalive counts from the last frame sent, not from the last bytes
    // read: a header that comes a few bytes at a time sends none meanwhile.
    auto lastFrame = std::chrono::steady_clock::now(); // the id
    bool dataBegun = false;
    // Every frame but the keepalives is kept, to be sent again whole once a
    // connection let go while the data stalled is made again (without a
    // file for them, the connection is held as long as the data stalls).
    const long letGoMs = 1000L * secondsFromEnvironment("TALVEX_BACKEND_LET_GO_SECONDS", kLetGoSeconds);
    bool keptInMemory = false;
    int kept = letGoMs > 0 ? openKeptFrames(keptInMemory) : -1;
    // The bytes of the whole frames in it: a frame the file took only a part
    // of (its folder full) is not sent from it.
    off_t keptBytes = 0;
    auto lastData = std::chrono::steady_clock::now();
    const auto rejoin = [&] {
        fd = connectToDashboard(*user, wasUser, path);
        if (fd < 0)
            return false;
        std::fprintf(stderr, "INFO: Sending the job to the Talvex dashboard again, whole\n");
        return sendKeptFrames(fd, kept, keptBytes);
    };
    const auto send = [&](const char *payload, std::size_t size, const char *command) {
        const bool keepalive = size == 0 && std::strcmp(command, "PrintData") == 0 && idFrame.empty();
        if (keepalive && fd < 0) {
            lastFrame = std::chrono::steady_clock::now(); // nobody to keep
            return true;
        }
        const std::string frame = std::exchange(idFrame, std::string()) + frameOf(payload, size, command);
        bool keptWhole = true;
        if (kept >= 0 && !keepalive) {
            keptWhole = (!keptInMemory || keptBytes + off_t(frame.size()) <= kMostKeptInMemory)
                        && appendAll(kept, frame.data(), frame.size());
            if (keptWhole)
                keptBytes += off_t(frame.size());
        }
        // The file cannot keep the job any more (its folder is full, or the
        // job larger than the memory allows): the connection is held from
        // now on, made again first when it was let go, with what the file
        // kept and then this frame.
        if (!keptWhole) {
            const bool rejoined = fd >= 0 || rejoin();
            ::close(kept);
            kept = -1;
            if (!rejoined)
                return false;
        }
        if (fd < 0 ? !rejoin() : !writeAll(fd, frame.data(), frame.size()))
            return false;
        lastFrame = std::chrono::steady_clock::now();
        return true;
    };
    // A job whose data has brought nothing for the let-go time (since the
    // last read, or the last data the dashboard took; inside its header too,
    // once its name went) gives its connection up (the dashboard discards
    // the part it had) until the data comes again or ends.
    const auto letGoWhileStalled = [&] {
        if (fd < 0 || kept < 0 || !idFrame.empty())
            return;
        const long stalledFor = long(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now() - lastData)
                                         .count());
        if (stalledFor < letGoMs)
            return;
        ::close(fd);
        fd = -1;
        std::fprintf(stderr,
                     "INFO: The job's data has brought nothing for %ld seconds; its connection to the Talvex "
                     "dashboard is let go meanwhile, and the job is sent whole once its data goes on\n",
                     stalledFor / 1000);
        std::fflush(stderr);
    };
    const auto sendData = [&](const char *payload, std::size_t size) {
        dataBegun = true;
        if (!send(payload, size, "PrintData"))
            return false;
        // A dashboard slow to take the data is no stall of the data.
        lastData = std::chrono::steady_clock::now();
        return true;
    };
    for (;;) {
        if (terminated)
            return notSent(argv[2]);
        const auto now = std::chrono::steady_clock::now();
        const long quietMs = dataBegun ? keepAliveMs : std::min(keepAliveMs, kBeforeDataKeepAliveMs);
        const long quietFor = long(std::chrono::duration_cast<std::chrono::milliseconds>(now - lastFrame).count());
        if (quietFor >= quietMs) {
            if (!send(nullptr, 0, "PrintData"))
                return sendFailed(argv[2]);
            continue;
        }
        long waitMs = quietMs - quietFor;
        if (fd >= 0 && kept >= 0 && idFrame.empty())
            waitMs = std::min(waitMs, std::max(1L, letGoMs - long(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                                      now - lastData)
                                                                      .count())));
        pollfd coming {input, POLLIN, 0};
        const int ready = ::poll(&coming, 1, int(waitMs));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            // Nothing came for the wait: the keepalive, or the let-go, is due.
            letGoWhileStalled();
            continue;
        }
        const ssize_t n = ::read(input, buffer.data() + held, kChunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failWith(CUPS_BACKEND_FAILED, "Cannot read the print job: %s", std::strerror(errno));
        lastData = std::chrono::steady_clock::now();
        if (header == Header::Undecided) {
            // Nothing is held meanwhile: the header is read whole first.
            head.append(buffer.data(), std::size_t(n));
            header = readHeader(head, n == 0, titleAt);
            if (header == Header::Undecided && head.size() < kLongestHeader) {
                if (!idFrame.empty() && !send(nullptr, 0, "PrintData"))
                    return sendFailed(argv[2]);
                continue;
            }
            structured = head.rfind("%!PS-Adobe-", 0) == 0;
            keepTail(tail, head.data(), head.size());
            // A header of comments longer than that has named no title in
            // them: the job is named all the same (left unnamed, it would be
            // stored without a name).
            if (header != Header::Leave && titleAt > 0 && argv[3][0])
                head.insert(titleAt, titleComment(argv[3]));
            header = Header::Leave;
            // The copies left to the printer: the dashboard makes them.
            // (Documents printed raw come on standard input too, when there
            // are several: the scheduler sends each once.)
            const char *type = std::getenv("CONTENT_TYPE");
            const bool raw = !madeByFilters || (type && std::strcmp(type, "application/vnd.cups-raw") == 0);
            const Copies copies = copiesAsked(!raw, argc == 7, argv[4], head);
            if (copies.asked > kMostCopies) {
                // Stored in fewer copies than asked, the job would seem
                // done: it is refused (closed without its end, the part
                // sent is discarded).
                ::close(fd);
                const std::string count = std::to_string(copies.asked);
                return failWith(CUPS_BACKEND_CANCEL,
                                "The job asks for %s copies; the Talvex dashboard takes a job in at most 9999 copies",
                                count.c_str());
            }
            if (copies.count > 1) {
                const std::string asked = std::to_string(copies.count)
                    + (copies.wholeData ? " whole" : copies.collated ? " collated" : "");
                if (!send(asked.data(), asked.size(), "PrintJobCopies"))
                    return sendFailed(argv[2]);
            }
            if (head.size() >= 2 * kKept) {
                // In frames of at most a chunk, none shorter than two bytes.
                const char *at = head.data();
                std::size_t left = head.size() - kKept;
                while (left > 0) {
                    const std::size_t piece = left <= kChunk ? left : std::min(kChunk, left - kKept);
                    if (!sendData(at, piece))
                        return sendFailed(argv[2]);
                    at += piece;
                    left -= piece;
                }
            }
            held = head.size() < 2 * kKept ? head.size() : kKept;
            std::memcpy(buffer.data(), head.data() + head.size() - held, held);
            head = std::string();
            if (n == 0)
                break;
            continue;
        }
        if (n == 0)
            break;
        keepTail(tail, buffer.data() + held, std::size_t(n));
        held += std::size_t(n);
        if (held < 2 * kKept)
            continue;
        if (!sendData(buffer.data(), held - kKept))
            return sendFailed(argv[2]);
        std::memmove(buffer.data(), buffer.data() + held - kKept, kKept);
        held = kKept;
    }
    if (madeByFilters && structured && !endsAsWholeDocument(tail)) {
        // Closed without the job's end, the connection leaves the dashboard
        // a part it discards.
        ::close(fd);
        std::fprintf(stderr,
                     "ERROR: The job's data from the queue's filters did not end as a whole document (a filter failed "
                     "part way); the Talvex dashboard of %s was not given it, and it will be sent again\n",
                     argv[2]);
        return CUPS_BACKEND_RETRY;
    }
    // A filter that failed part way may still have ended the data as a whole
    // document (the filter that ends what its program made with a trailer):
    // the part is not given to the dashboard either, and the scheduler stops
    // the job for the filter's error.
    const bool filterFailed = madeByFilters && queueFilterFailed(argv[1], argv[2]);
    if (terminated)
        return notSent(argv[2]);
    if (filterFailed) {
        ::close(fd);
        std::fprintf(stderr, "ERROR: A filter of the queue failed while it made the job; the Talvex dashboard of %s "
                             "was not given what was made\n",
                     argv[2]);
        return CUPS_BACKEND_OK; // the filter's error stops the job
    }
    // Shorter than two bytes only when the whole job is.
    if (held > 0 && !send(buffer.data(), held, "PrintData"))
        return sendFailed(argv[2]);
    if (!send("\x04", 1, "PrintData"))
        return sendFailed(argv[2]);
    // Sent whole, the job is not sent from the file again: its room on the
    // disk (or in memory) is given back before the long wait for its end.
    if (kept >= 0) {
        ::close(kept);
        kept = -1;
    }
    // The connection stays open both ways until the answer: the dashboard
    // answers on it.
    std::string reason;
    const Answer answer = awaitAnswer(fd, token, reason);
    ::close(fd);
    if (answer == Answer::Taken && !outcomeFollows) {
        std::fprintf(stderr, "INFO: The Talvex dashboard took the job\n");
        return CUPS_BACKEND_OK;
    }
    if (answer == Answer::Taken) {
        std::fprintf(stderr, "INFO: The Talvex dashboard took the job; it converts it\n");
        std::fflush(stderr);
        switch (awaitOutcome(*user, wasUser, token, reason, argv[1], parent)) {
        case Answer::Stored:
            std::fprintf(stderr, "INFO: The Talvex dashboard stored the job\n");
            return CUPS_BACKEND_OK;
        case Answer::Failed:
            // Sending it again would fail again: the job itself is at fault.
            return failWith(CUPS_BACKEND_CANCEL, "The Talvex dashboard could not take in the job: %s", reason.c_str());
        case Answer::Kept:
            std::fprintf(stderr, "INFO: The Talvex dashboard keeps the job and takes it in later\n");
            return CUPS_BACKEND_OK;
        case Answer::MakingWay:
            return CUPS_BACKEND_RETRY_CURRENT; // the job is held: the scheduler goes by that
        case Answer::None:
            // Gone (killed, or ended and not started again) or hung before
            // it told how the job ended: CUPS keeps the job and runs the
            // backend again at once, which waits for the dashboard and sends
            // the job again; the dashboard answers that copy as the job it
            // took, and tells how it ended.
            std::fprintf(stderr,
                         "ERROR: The Talvex dashboard of %s did not tell how the job ended; it will be sent again\n",
                         argv[2]);
            return CUPS_BACKEND_RETRY_CURRENT;
        default:
            std::fprintf(stderr, "INFO: The Talvex dashboard took the job\n");
            return CUPS_BACKEND_OK;
        }
    }
    if (answer == Answer::Refused)
        return failWith(CUPS_BACKEND_CANCEL, "The Talvex dashboard refused the job: %s", reason.c_str());
    if (answer == Answer::NotTaken)
        return keptForLater(argv[1], argv[2], reason.c_str());
    // Refused for want of room, busy, or gone: the job stays in the queue.
    return cutOff(argv[2], "the connection closed without an answer");
}

// The delivery; one that fails after the backend process was killed
// settles the job with the scheduler.
int deliver(int argc, char *argv[], pid_t parent)
{
    const int result = deliverJob(argc, argv, parent);
    if (result == CUPS_BACKEND_RETRY || result == CUPS_BACKEND_RETRY_CURRENT)
        dropTheRestOfSeveralDocuments(jobNumber(argv[1]), argv[2]);
    if (result == CUPS_BACKEND_CANCEL && !jobGone && !cancelReason.empty())
        schedulerHeardReason(argv[1], argv[2]);
    if (result == CUPS_BACKEND_OK || ::getppid() == parent || jobGone)
        return result;
    std::fflush(stderr);
    return settleOrphanedJob(argv[1], argv[2], result);
}

namespace {

void passTerminate(int)
{
    if (deliveryProcess > 0)
        ::kill(pid_t(deliveryProcess), SIGTERM);
    else
        terminatedEarly = 1;
}

} // namespace

// The scheduler takes a backend killed outright (SIGKILL, which no process
// can catch) for one that finished, and completes the job: the delivery
// runs in a process of its own, which finishes it whole. The scheduler
// waits for that process too (it holds the status pipe), and the backend
// process ends with the delivery's result.
int main(int argc, char *argv[])
{
    if (argc == 1) {
        // The device URI is "talvex:/": the scheduler refuses a bare scheme.
        std::printf("direct talvex:/ \"Talvex Laser\" \"Talvex Laser (dashboard of the printing user)\"\n");
        return CUPS_BACKEND_OK;
    }
    if (argc != 6 && argc != 7) {
        std::fprintf(stderr, "Usage: %s job-id user title copies options [file]\n", argv[0]);
        return CUPS_BACKEND_FAILED;
    }

    schedulerProcess = ::getppid();
    schedulerRun = readSchedulerRun(schedulerProcess);
    // Made by the queue's filters (the job on standard input from a queue of
    // the scheduler): they are found at once, before they can be reaped.
    if (argc == 6 && std::getenv("PRINTER"))
        findJobFilters(argv[1], argv[2]);
    struct sigaction termination {};
    termination.sa_handler = passTerminate;
    sigemptyset(&termination.sa_mask);
    ::sigaction(SIGTERM, &termination, nullptr);
    const pid_t parent = ::getpid();
    void *page = ::mmap(nullptr, sizeof(Settled), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page != MAP_FAILED) {
        settled = static_cast<Settled *>(page);
        settled->result = -1;
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        std::fprintf(stderr, "DEBUG: No process of its own for the delivery (%s)\n", std::strerror(errno));
        return deliver(argc, argv, ::getppid());
    }
    if (child == 0) {
        const int result = deliver(argc, argv, parent);
        std::fflush(nullptr);
        ::_exit(result);
    }
    deliveryProcess = child;
    if (terminatedEarly)
        ::kill(child, SIGTERM);
    int status = 0;
    pid_t ended = -1;
    do {
        ended = ::waitpid(child, &status, 0);
    } while (ended < 0 && errno == EINTR);
    if (ended == child && WIFEXITED(status))
        return WEXITSTATUS(status);
    if (settled && settled->result >= 0) {
        // Killed once the dashboard heard how the job ended: sent again, the
        // job would be stored twice.
        std::fprintf(stderr, "%s", settled->message);
        if (settled->result == CUPS_BACKEND_CANCEL) {
            cancelReason = settled->message;
            cancelReason = cancelReason.substr(cancelReason.find(' ') + 1);
            cancelReason.pop_back(); // the line feed
            schedulerHeardReason(argv[1], argv[2]);
        }
        return int(settled->result);
    }
    // The delivery was killed: the job was not sent whole.
    std::fprintf(stderr, "ERROR: The delivery to the Talvex dashboard of %s was stopped (%s); it will be sent again\n",
                 argv[2], ended == child && WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "lost");
    return CUPS_BACKEND_RETRY;
}
