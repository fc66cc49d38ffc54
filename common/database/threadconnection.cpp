#include "common/database/threadconnection.h"

#include "common/database/databasequery.h"
#include "common/database/databasequerymutex.h"

#include <QDebug>
#include <QFile>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <QThreadStorage>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

namespace {
std::mutex registryMutex;
// Whether the calling thread holds registryMutex (see busyWait).
thread_local bool registryHeldHere = false;

// registryMutex held by the calling thread for the scope.
struct RegistryHold {
    RegistryHold() : lock(registryMutex) { registryHeldHere = true; }
    ~RegistryHold() { registryHeldHere = false; }
    std::lock_guard<std::mutex> lock;
};
// Clones whose base connection was closed while their thread still runs:
// only that thread may close them, which it does at its next use (or when
// it ends). Guarded by registryMutex.
QSet<QString> staleClones;

QString cloneSeparator()
{
    return QStringLiteral("@thread");
}

// Closes a registered connection and unregisters it once the handle is gone.
void closeAndRemove(const QString &name)
{
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The clones that one thread has opened. Qt deletes it on that thread when
// the thread finishes (before QThread::wait returns), so each clone is closed
// and unregistered by the thread that owns it and a later thread that gets
// the same address never finds it.
class ThreadClones
{
public:
    ~ThreadClones()
    {
        // Under the query lock: a table may be looking at this thread's
        // statements (to drop those of ended threads) while they close.
        std::lock_guard<DatabaseQueryMutex> statements(databaseQueryMutex());
        const RegistryHold registry;
        for (const QString &name : std::as_const(names)) {
            staleClones.remove(name);
            if (!QSqlDatabase::contains(name))
                continue; // already removed with its base connection
            closeAndRemove(name);
        }
    }
    QSet<QString> names;
};

QThreadStorage<ThreadClones *> threadClones;

ThreadClones &clonesOfThisThread()
{
    if (!threadClones.hasLocalData())
        threadClones.setLocalData(new ThreadClones);
    return *threadClones.localData();
}
} // namespace

QString ThreadConnection::connectOptions()
{
    return QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
}

namespace {
// Called by SQLite while another connection holds the lock a statement
// needs; count is the number of calls before for this wait. Waits in the
// steps of SQLite's own busy time-out, to the same bound. The statement
// runs under the query lock, and the connection holding the database may be
// on a thread that needs that lock to finish its transaction: holding it
// through the wait would keep both waiting until the time-out failed this
// statement. So the lock is let go for each sleep. The executer running the
// statement is its thread's own, and the table's other state is only read
// and written under the lock between steps, so nothing of this statement
// changes meanwhile.
int busyWait(void *, int count)
{
    static constexpr int delays[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    constexpr int steps = int(sizeof(delays) / sizeof(delays[0]));
    int waited = 0;
    for (int i = 0; i < std::min(count, steps); ++i)
        waited += delays[i];
    if (count > steps)
        waited += (count - steps) * delays[steps - 1];
    const int remaining = ThreadConnection::kBusyTimeoutMs - waited;
    if (remaining <= 0)
        return 0;
    const int delay = std::min(count < steps ? delays[count] : delays[steps - 1], remaining);
    // Under the registry lock (a clone opened or settled for this thread)
    // the query lock is kept through the sleep: the registry is always
    // taken after the query lock, and a thread that took the query lock
    // meanwhile would wait for the registry while this one waited for the
    // query lock, both for good (a clone's first read, met by another
    // connection's copy of its log into the file). Kept, the wait ends
    // with the other connection's work or at the time-out.
    if (registryHeldHere)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    else
        databaseQueryMutex().sleepLetGo(delay);
    return 1;
}

sqlite3 *handleOf(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// The text case-folded as Qt folds it, so that a search matches a name in
// any case of any script (SQLite's LIKE folds ASCII letters only).
void foldText(sqlite3_context *context, int, sqlite3_value **values)
{
    if (sqlite3_value_type(values[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const char *text = reinterpret_cast<const char *>(sqlite3_value_text(values[0]));
    const QByteArray folded = QString::fromUtf8(text, sqlite3_value_bytes(values[0])).toCaseFolded().toUtf8();
    sqlite3_result_text(context, folded.constData(), folded.size(), SQLITE_TRANSIENT);
}
// The file a connection opened, as its path named it then. SQLite keeps
// writing through its open handle to a file removed or replaced by another
// at its path (in the write-ahead log mode it refuses nothing): what it
// commits then is lost to every program that opens the path.
struct OpenedFile {
    sqlite3 *connection = nullptr;
    QByteArray path;
    dev_t device = 0;
    ino_t inode = 0;
    bool told = false;
    // Asked for reading and writing, SQLite opened the file for reading only
    // (it could not be written to then): every write through it is refused
    // for good, even once the file can be written again.
    bool openedReadOnly = false;
    // When the file at its path was last looked at by the thread that opened
    // the connection, and how many commits had been refused by then.
    std::chrono::steady_clock::time_point lookedAt;
    quint64 refusalsSeen = 0;
    // When a connection opened for reading only last asked whether the file
    // can be written again.
    std::chrono::steady_clock::time_point writableLookedAt;
    // The write-ahead log the connection writes to, as its path named it
    // once the connection had opened it. SQLite keeps the log it opened for
    // as long as the connection is open: removed (or replaced) at its path,
    // what the connection commits goes to a file no other connection
    // opened since reads, and they fail every read of what the shared index
    // says is in the log.
    QByteArray logPath;
    bool logKnown = false;
    dev_t logDevice = 0;
    ino_t logInode = 0;
    // A commit was refused because the log at its path is shorter than the
    // shared index says (emptied, or cut): looked at again between
    // transactions.
    bool logCut = false;
    bool logTold = false;
    // When its log was last to be settled (see settleLog).
    std::chrono::steady_clock::time_point settleAskedAt;
};

// Commits refused so far by any connection: a connection that sees a new one
// looks at its file at once instead of at its next turn.
std::atomic<quint64> refusedCommits{0};

// The opened file of each connection that has one, by its handle.
std::mutex openedFilesMutex;
std::map<sqlite3 *, OpenedFile *> &openedFiles()
{
    static std::map<sqlite3 *, OpenedFile *> files;
    return files;
}

enum class AtItsPath { Same, Replaced, Gone };

AtItsPath whatIsAtItsPath(const OpenedFile &file)
{
    struct stat now {};
    if (::stat(file.path.constData(), &now) == 0)
        return now.st_dev == file.device && now.st_ino == file.inode ? AtItsPath::Same : AtItsPath::Replaced;
    // A path that cannot be asked now says nothing of the file.
    return errno == ENOENT || errno == ENOTDIR ? AtItsPath::Gone : AtItsPath::Same;
}

// Whether the connection has a write-ahead log open now.
bool logOpen(sqlite3 *connection)
{
    sqlite3_file *log = nullptr;
    return connection && sqlite3_file_control(connection, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK
           && log && log->pMethods;
}

// Notes the log the connection writes to, once it has one open (in the log's
// mode, from its first read on).

void noteLog(OpenedFile &file)
{
    if (!logOpen(file.connection)) {
        // None open (yet, or no longer): SQLite opens the one at the path
        // with its next read.
        file.logKnown = false;
        return;
    }
    struct stat log {};
    if (file.logKnown || ::stat(file.logPath.constData(), &log) != 0)
        return;
    file.logDevice = log.st_dev;
    file.logInode = log.st_ino;
    file.logKnown = true;
}

// The connection's log is no longer the file at its path: removed, or
// another file put there.
bool logMoved(OpenedFile &file)
{
    noteLog(file);
    if (!file.logKnown)
        return false;
    struct stat now {};
    if (::stat(file.logPath.constData(), &now) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    return now.st_dev != file.logDevice || now.st_ino != file.logInode;
}

// How long the log must be for the frames that the shared index says it
// holds (read from the index as the connection has it mapped), 0 when that
// cannot be told.
qint64 indexedLogSize(sqlite3 *connection)
{
    sqlite3_file *main = nullptr;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &main) != SQLITE_OK || !main
        || !main->pMethods || main->pMethods->iVersion < 2 || !main->pMethods->xShmMap)
        return 0;
    void volatile *region = nullptr;
    if (main->pMethods->xShmMap(main, 0, 32768, 0, &region) != SQLITE_OK || !region)
        return 0;
    // The index's header: whether it is set up (byte 12), the page size
    // (16 bits at 14; 1 for 65536) and the last frame of the log (32 bits at
    // 16), in this machine's byte order.
    const auto *header = static_cast<const volatile unsigned char *>(region);
    if (header[12] == 0)
        return 0;
    quint16 page = 0;
    quint32 frames = 0;
    unsigned char bytes[6];
    for (int i = 0; i < 6; ++i)
        bytes[i] = header[14 + i];
    std::memcpy(&page, bytes, 2);
    std::memcpy(&frames, bytes + 2, 4);
    const qint64 pageSize = page == 1 ? 65536 : page;
    return frames == 0 ? 0 : 32 + qint64(frames) * (24 + pageSize);
}

// The log at its path is the connection's own but holds fewer frames than
// the shared index says (emptied or cut by another hand): what was only in
// it is lost, and a frame written now would land past a hole that a later
// checkpoint copies into the file as pages of zeros. Exact only while the
// connection holds the write lock (no frames added meanwhile).
bool logCutShort(OpenedFile &file, sqlite3 *connection)
{
    struct stat now {};
    if (!file.logKnown || ::stat(file.logPath.constData(), &now) != 0)
        return false;
    return now.st_size < indexedLogSize(connection);
}

// The commit hook of a connection: non-zero turns the commit into a rollback.
int refuseCommitOnceMoved(void *arg)
{
    auto *file = static_cast<OpenedFile *>(arg);
    if (whatIsAtItsPath(*file) == AtItsPath::Same) {
        const bool moved = logMoved(*file);
        const bool cut = !moved && logCutShort(*file, file->connection);
        if (!moved && !cut)
            return 0;
        ++refusedCommits;
        file->logCut = file->logCut || cut;
        if (!file->logTold) {
            file->logTold = true;
            qCritical().noquote()
                << (moved ? QStringLiteral("The write-ahead log %1 of the database was removed or replaced while "
                                           "it was open; nothing is stored until the database is opened anew.")
                          : QStringLiteral("The write-ahead log %1 of the database holds less than its index says "
                                           "(it was emptied or cut while it was open); what was only in it is "
                                           "lost, and nothing is stored until it is set right."))
                       .arg(QString::fromLocal8Bit(file->logPath));
        }
        return 1;
    }
    ++refusedCommits;
    if (!file->told) {
        file->told = true;
        qCritical().noquote() << QStringLiteral("The database file %1 was removed or replaced while it was open; "
                                                "nothing more is written to the file it was.")
                                     .arg(QString::fromLocal8Bit(file->path));
    }
    return 1;
}

void dropOpenedFile(void *arg)
{
    auto *file = static_cast<OpenedFile *>(arg);
    {
        std::lock_guard<std::mutex> lock(openedFilesMutex);
        const auto it = openedFiles().find(file->connection);
        if (it != openedFiles().end() && it->second == file)
            openedFiles().erase(it);
    }
    delete file;
}

// A function no query calls: SQLite lets go of its data (the opened file's
// record) when the connection closes.
void unusedFunction(sqlite3_context *context, int, sqlite3_value **)
{
    sqlite3_result_null(context);
}

// The file of a connection that SQLite opened for reading only can be
// written now: asked through SQLite with a connection of its own (never by
// a file handle of ours, whose closing would drop this process's locks on
// the file), as often as `now` asks or else once a second.
bool writableAgain(OpenedFile &file, bool now)
{
    if (!file.openedReadOnly)
        return false;
    constexpr auto kLookEvery = std::chrono::seconds(1);
    const auto at = std::chrono::steady_clock::now();
    if (!now && at - file.writableLookedAt < kLookEvery)
        return false;
    file.writableLookedAt = at;
    if (whatIsAtItsPath(file) != AtItsPath::Same)
        return false;
    // Its write-ahead log and shared index were made read-only with it: put
    // right first, or the probe (and the connection opened again) would
    // still be refused every write.
    ThreadConnection::keepCompanionsWritable(QString::fromLocal8Bit(file.path));
    sqlite3 *probe = nullptr;
    const bool writable =
        sqlite3_open_v2(file.path.constData(), &probe, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
        && sqlite3_db_readonly(probe, "main") == 0;
    sqlite3_close(probe);
    return writable;
}

// The connection's log, while its file is the one at its path, is no longer
// the log at its path, or a commit found it shorter than the index says.
// Asked as often as `now` asks, else once a second at most.
bool logToSettle(OpenedFile &file, bool now)
{
    constexpr auto kLookEvery = std::chrono::seconds(1);
    const auto at = std::chrono::steady_clock::now();
    if (!now && at - file.settleAskedAt < kLookEvery)
        return false;
    if (whatIsAtItsPath(file) != AtItsPath::Same || !(file.logCut || logMoved(file)))
        return false;
    file.settleAskedAt = at;
    return true;
}

// The shared index describes the connection's own log: it holds frames the
// index counts (its salt is the index's, and it is long enough for them).
bool ownLogIndexed(sqlite3 *connection)
{
    sqlite3_file *main = nullptr;
    sqlite3_file *log = nullptr;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &main) != SQLITE_OK
        || sqlite3_file_control(connection, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || !main
        || !log || !log->pMethods || !main->pMethods || main->pMethods->iVersion < 2)
        return false;
    sqlite3_int64 size = 0;
    unsigned char header[32] = {};
    if (log->pMethods->xFileSize(log, &size) != SQLITE_OK || size < 32
        || log->pMethods->xRead(log, header, sizeof header, 0) != SQLITE_OK)
        return false;
    void volatile *region = nullptr;
    if (main->pMethods->xShmMap(main, 0, 32768, 0, &region) != SQLITE_OK || !region)
        return false;
    const auto *index = static_cast<const volatile unsigned char *>(region);
    // The salt: bytes 16 to 23 of the log's header, 32 to 39 of the index's.
    for (int i = 0; i < 8; ++i) {
        if (index[32 + i] != header[16 + i])
            return false;
    }
    const qint64 needed = indexedLogSize(connection);
    return needed > 0 && size >= needed;
}

// Copies what the log holds into the file through the connection's own log
// (the only way left to a log removed at its path) and empties it, the
// index with it, so that connections opened anew on the log now at the path
// find the index in step with it, and those still on the old one read no
// stale frame from it. False when not all could be copied: a reader of an
// older state past the busy wait, or frames no longer in the log (a log
// emptied or cut): the connection is kept, its commits refused. Between
// transactions only.
bool settleLog(sqlite3 *connection, bool moved)
{
    if (moved) {
        // Its log is not the file at the path: never copied into the file
        // as this connection closes (the index may describe another log).
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (!ownLogIndexed(connection))
            return true; // nothing of it the index counts: let go of it
    }
    // A reader keeping it back is waited for a moment only (this runs as
    // queries are made): it is tried again a second later.
    sqlite3_busy_timeout(connection, 250);
    sqlite3_stmt *statement = nullptr;
    bool whole = false;
    if (sqlite3_prepare_v2(connection, "PRAGMA wal_checkpoint(TRUNCATE)", -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        whole = sqlite3_column_int(statement, 0) == 0;
    const QString error = whole ? QString() : QString::fromUtf8(sqlite3_errmsg(connection));
    sqlite3_finalize(statement);
    sqlite3_busy_handler(connection, busyWait, nullptr);
    // Told once, and again once a minute of tries.
    static std::atomic<quint64> refused{0};
    if (!whole && refused++ % 60 == 0)
        qWarning() << "The write-ahead log of the database could not be copied into it yet; nothing is stored until "
                      "it is:"
                   << sqlite3_db_filename(connection, "main") << error;
    return whole;
}

// The connection's log is no longer the one at its path.
bool logMovedOf(sqlite3 *connection)
{
    std::lock_guard<std::mutex> lock(openedFilesMutex);
    const auto it = openedFiles().find(connection);
    return it != openedFiles().end() && logMoved(*it->second);
}

enum class Follow { No, Reopen, SettleLogFirst };

// Another file than the connection's own is at its path now, or its file
// opened for reading only can be written again, or its log is no longer
// the one at its path (or found cut short), and the connection is between
// transactions: it may be opened again on the file at its path (its log
// settled first).
Follow replacedOrWritableBetweenTransactions(const QSqlDatabase &db)
{
    sqlite3 *connection = handleOf(db);
    if (!connection || !sqlite3_get_autocommit(connection))
        return Follow::No;
    std::lock_guard<std::mutex> lock(openedFilesMutex);
    const auto it = openedFiles().find(connection);
    if (it == openedFiles().end())
        return Follow::No;
    if (whatIsAtItsPath(*it->second) == AtItsPath::Replaced || writableAgain(*it->second, false))
        return Follow::Reopen;
    return logToSettle(*it->second, false) ? Follow::SettleLogFirst : Follow::No;
}
} // namespace

void ThreadConnection::refuseCommitsOnceMoved(const QSqlDatabase &db)
{
    sqlite3 *connection = handleOf(db);
    const char *path = connection ? sqlite3_db_filename(connection, "main") : nullptr;
    if (!path || !*path)
        return; // in memory, or a temporary file: no path to lose it by
    auto file = std::make_unique<OpenedFile>();
    file->connection = connection;
    file->path = path;
    file->openedReadOnly = sqlite3_db_readonly(connection, "main") == 1
                           && !db.connectOptions().contains(QLatin1String("QSQLITE_OPEN_READONLY"))
                           && !db.databaseName().contains(QLatin1String("mode=ro"));
    if (file->openedReadOnly)
        qWarning() << "The database file could only be opened for reading; nothing can be stored in it until it "
                      "can be written again:"
                   << db.databaseName();
    struct stat opened {};
    if (::stat(path, &opened) != 0)
        return;
    file->device = opened.st_dev;
    file->inode = opened.st_ino;
    file->logPath = file->path + "-wal";
    // A first read opens the log (in the log's mode), which is noted then.
    // (The file's header is never read by a descriptor of ours here: closing
    // it would drop this process's locks on the file.)
    sqlite3_exec(connection, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    noteLog(*file);
    file->lookedAt = std::chrono::steady_clock::now();
    file->refusalsSeen = refusedCommits.load();
    OpenedFile *kept = file.get();
    if (sqlite3_create_function_v2(connection, "talvex_opened_file", 0, SQLITE_UTF8, kept, unusedFunction, nullptr,
                                   nullptr, dropOpenedFile)
        != SQLITE_OK) {
        qWarning() << "Could not watch the database file for removal:" << sqlite3_errmsg(connection);
        return;
    }
    file.release();
    {
        std::lock_guard<std::mutex> lock(openedFilesMutex);
        openedFiles()[connection] = kept;
    }
    sqlite3_commit_hook(connection, refuseCommitOnceMoved, kept);
}

void ThreadConnection::waitWhenBusy(const QSqlDatabase &db)
{
    if (sqlite3 *connection = handleOf(db))
        sqlite3_busy_handler(connection, busyWait, nullptr);
}

void ThreadConnection::addTextFunctions(const QSqlDatabase &db)
{
    sqlite3 *connection = handleOf(db);
    if (connection
        && sqlite3_create_function_v2(connection, DatabaseQuery::foldFunction().toUtf8().constData(), 1,
                                      SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, foldText, nullptr, nullptr,
                                      nullptr)
               != SQLITE_OK)
        qWarning() << "Could not add the text functions to the database connection:" << sqlite3_errmsg(connection);
}

namespace {
// The file's header asks for the write-ahead log (its read and write format
// bytes are 2): SQLite opens its shared index with it.
bool inWriteAheadLogMode(const QByteArray &name)
{
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    unsigned char header[20] = {};
    const bool read = ::pread(fd, header, sizeof header, 0) == ssize_t(sizeof header);
    ::close(fd);
    return read && header[18] == 2 && header[19] == 2;
}
} // namespace

void ThreadConnection::keepCompanionsWritable(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat database {};
    if (name.isEmpty() || ::stat(name.constData(), &database) != 0 || !S_ISREG(database.st_mode))
        return;
    const bool writable = ::access(name.constData(), W_OK) == 0;
    const mode_t fileMode = database.st_mode & 0666;
    for (const char *suffix : {"-shm", "-wal"}) {
        const QByteArray companion = name + suffix;
        const bool index = qstrcmp(suffix, "-shm") == 0;
        // The log is written only once the file can be; the index is shared
        // by every reader, and by the writers that come later.
        if (!writable && !index)
            continue;
        const mode_t mode = writable ? fileMode : (fileMode | S_IWUSR);
        struct stat made {};
        if (::lstat(companion.constData(), &made) != 0) {
            if (errno != ENOENT || writable || !inWriteAheadLogMode(name))
                continue; // made by SQLite as the file's own, writable, or never
            // Made empty now (SQLite makes it up), writable by this user: the
            // file's own mode would lock out every later writer.
            const int fd = ::open(companion.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd >= 0) {
                ::fchmod(fd, mode);
                ::close(fd);
            }
            continue;
        }
        if (!S_ISREG(made.st_mode) || made.st_uid != ::geteuid() || ::access(companion.constData(), W_OK) == 0)
            continue;
        if (::chmod(companion.constData(), (made.st_mode & 07777) | mode) == 0)
            qWarning() << "The" << suffix << "file of the database could not be written; it is given the mode"
                       << QString::number((made.st_mode & 07777) | mode, 8) << "to let later writes in:" << path;
        else
            qWarning() << "The" << suffix << "file of the database cannot be written and its mode could not be put "
                          "right; nothing can be stored in the database until it is:"
                       << path << std::strerror(errno);
    }
}

void ThreadConnection::prepareOpened(const QSqlDatabase &db)
{
    waitWhenBusy(db);
    addTextFunctions(db);
    // What each commit adds to the write-ahead log is copied into the file
    // right after it (as far as no reader of an older state keeps it back;
    // never waiting for one), not once the log holds a thousand pages: a
    // log removed or emptied by another hand then loses nothing told
    // stored, and readers find everything in the file.
    if (sqlite3 *connection = handleOf(db))
        sqlite3_wal_autocheckpoint(connection, 1);
    refuseCommitsOnceMoved(db);
}

namespace {
// Whether the connection opened by the calling thread is due a look at its
// file (a commit was refused since its last one, or a second has passed) and
// another file than its own is at its path now, or its file opened for
// reading only can be written again. Cheap until then: no look at the file
// and no walk over the statements for every query.
Follow dueAndReplaced(sqlite3 *connection, bool now)
{
    constexpr auto kLookEvery = std::chrono::seconds(1);
    std::lock_guard<std::mutex> lock(openedFilesMutex);
    const auto it = openedFiles().find(connection);
    if (it == openedFiles().end())
        return Follow::No;
    OpenedFile &file = *it->second;
    if (writableAgain(file, now))
        return Follow::Reopen;
    const quint64 refusals = refusedCommits.load();
    const auto at = std::chrono::steady_clock::now();
    if (!now && file.refusalsSeen == refusals && at - file.lookedAt < kLookEvery)
        return Follow::No;
    file.refusalsSeen = refusals;
    file.lookedAt = at;
    if (whatIsAtItsPath(file) == AtItsPath::Replaced)
        return Follow::Reopen;
    return logToSettle(file, now) ? Follow::SettleLogFirst : Follow::No;
}

// A statement of the connection is part way through its rows (stepped, not
// yet run to its end or reset): closing the connection would end it.
bool holdsLiveStatement(sqlite3 *connection)
{
    for (sqlite3_stmt *s = sqlite3_next_stmt(connection, nullptr); s; s = sqlite3_next_stmt(connection, s)) {
        if (sqlite3_stmt_busy(s))
            return true;
    }
    return false;
}
} // namespace

void ThreadConnection::followReplacedFile(const QSqlDatabase &base, Look look)
{
    if (!base.isOpen() || !base.driver() || base.driver()->thread() != QThread::currentThread())
        return; // another thread's clone follows in forCurrentThread
    sqlite3 *connection = handleOf(base);
    if (!connection || !sqlite3_get_autocommit(connection))
        return;
    const Follow follow = dueAndReplaced(connection, look == Look::Now);
    if (follow == Follow::No)
        return;
    if (holdsLiveStatement(connection))
        return; // looked at again a second later
    if (follow == Follow::SettleLogFirst && !settleLog(connection, logMovedOf(connection)))
        return; // looked at again a second later, its commits refused meanwhile
    // Closing ends every statement prepared on it (their holders prepare
    // them again on the new handle); nothing is left uncommitted.
    qWarning() << "The database file or its log was replaced, or the file can be written again; opening it anew:"
               << base.databaseName();
    QSqlDatabase db = base;
    db.close();
    keepCompanionsWritable(db.databaseName());
    if (db.open())
        prepareOpened(db);
    else
        qWarning() << "Could not open database:" << db.databaseName() << db.lastError().text();
}

QSqlDatabase ThreadConnection::forCurrentThread(const QSqlDatabase &base)
{
    // A closed base (closed, or refused when opened) gets no clone: no other
    // thread may open the file behind its back.
    if (!base.isValid() || !base.driver() || base.driver()->thread() == QThread::currentThread() || !base.isOpen())
        return base;
    const QString name = base.connectionName() + cloneSeparator()
                         + QString::number(reinterpret_cast<quintptr>(QThread::currentThread()), 16);
    ThreadClones &clones = clonesOfThisThread();
    const RegistryHold registry;
    if (QSqlDatabase::contains(name) && staleClones.remove(name)) {
        // Its base was closed (and perhaps opened again on another file)
        // since: this thread, which owns it, lets it go and clones afresh.
        closeAndRemove(name);
        clones.names.remove(name);
    }
    const Follow follow = QSqlDatabase::contains(name) && clones.names.contains(name)
                              ? replacedOrWritableBetweenTransactions(QSqlDatabase::database(name, false))
                              : Follow::No;
    if (follow == Follow::Reopen
        || (follow == Follow::SettleLogFirst
            && settleLog(handleOf(QSqlDatabase::database(name, false)),
                         logMovedOf(handleOf(QSqlDatabase::database(name, false)))))) {
        // Its file was replaced by another at its path (a copy put back), or
        // can be written again, or its log is no longer the one at the path
        // (settled into the file first): what this thread writes from now on
        // goes to the file and log at the path.
        qWarning() << "The database file or its log was replaced, or the file can be written again; opening it "
                      "anew:"
                   << base.databaseName();
        closeAndRemove(name);
        clones.names.remove(name);
    }
    if (QSqlDatabase::contains(name)) {
        if (clones.names.contains(name)) {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            if (!db.isOpen()) {
                if (db.open())
                    prepareOpened(db);
                else
                    qWarning() << "Could not open database:" << db.databaseName() << db.lastError().text();
            }
            return db;
        }
        // Left behind by a thread that ended without its clean-up (and whose
        // address this thread now has): never hand it out, drop it unopened.
        QSqlDatabase::removeDatabase(name);
    }
    QSqlDatabase db = QSqlDatabase::cloneDatabase(base, name);
    const QString file = base.databaseName();
    if (!file.isEmpty() && file != QLatin1String(":memory:") && !file.startsWith(QLatin1String("file:"))) {
        // The file the base opened, never a new one: with the file removed,
        // a clone opened by its path would leave an empty database there.
        db.setDatabaseName(QStringLiteral("file:") + QString::fromLatin1(QUrl::toPercentEncoding(file, "/"))
                           + QStringLiteral("?mode=rw"));
        db.setConnectOptions(connectOptions() + QStringLiteral(";QSQLITE_OPEN_URI"));
    } else {
        db.setConnectOptions(connectOptions());
    }
    clones.names.insert(name);
    if (db.open())
        prepareOpened(db);
    else
        qWarning() << "Could not open database:" << db.databaseName() << db.lastError().text();
    return db;
}

void ThreadConnection::removeClones(const QString &baseName)
{
    const RegistryHold registry;
    const QString prefix = baseName + cloneSeparator();
    const QString own = prefix + QString::number(reinterpret_cast<quintptr>(QThread::currentThread()), 16);
    for (const QString &name : QSqlDatabase::connectionNames()) {
        if (!name.startsWith(prefix))
            continue;
        // A connection belongs to the thread that opened it: another
        // thread's clone is left to that thread.
        if (name == own)
            closeAndRemove(name);
        else
            staleClones.insert(name);
    }
}

bool ThreadConnection::inTransaction(const QSqlDatabase &base)
{
    const QSqlDatabase connection = forCurrentThread(base);
    const QVariant handle = connection.isOpen() && connection.driver() ? connection.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3 *db = *static_cast<sqlite3 *const *>(handle.constData());
    return db && !sqlite3_get_autocommit(db);
}
