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
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

namespace {
std::mutex registryMutex;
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
        std::lock_guard<std::mutex> lock(registryMutex);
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

// The commit hook of a connection: non-zero turns the commit into a rollback.
int refuseCommitOnceMoved(void *arg)
{
    auto *file = static_cast<OpenedFile *>(arg);
    if (whatIsAtItsPath(*file) == AtItsPath::Same)
        return 0;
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

// Another file than the connection's own is at its path now, or its file
// opened for reading only can be written again, and the connection is
// between transactions: it may be opened again on the file at its path.
bool replacedOrWritableBetweenTransactions(const QSqlDatabase &db)
{
    sqlite3 *connection = handleOf(db);
    if (!connection || !sqlite3_get_autocommit(connection))
        return false;
    std::lock_guard<std::mutex> lock(openedFilesMutex);
    const auto it = openedFiles().find(connection);
    return it != openedFiles().end()
           && (whatIsAtItsPath(*it->second) == AtItsPath::Replaced || writableAgain(*it->second, false));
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
    refuseCommitsOnceMoved(db);
}

namespace {
// Whether the connection opened by the calling thread is due a look at its
// file (a commit was refused since its last one, or a second has passed) and
// another file than its own is at its path now, or its file opened for
// reading only can be written again. Cheap until then: no look at the file
// and no walk over the statements for every query.
bool dueAndReplaced(sqlite3 *connection, bool now)
{
    constexpr auto kLookEvery = std::chrono::seconds(1);
    std::lock_guard<std::mutex> lock(openedFilesMutex);
    const auto it = openedFiles().find(connection);
    if (it == openedFiles().end())
        return false;
    OpenedFile &file = *it->second;
    if (writableAgain(file, now))
        return true;
    const quint64 refusals = refusedCommits.load();
    const auto at = std::chrono::steady_clock::now();
    if (!now && file.refusalsSeen == refusals && at - file.lookedAt < kLookEvery)
        return false;
    file.refusalsSeen = refusals;
    file.lookedAt = at;
    return whatIsAtItsPath(file) == AtItsPath::Replaced;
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
    if (!connection || !sqlite3_get_autocommit(connection) || !dueAndReplaced(connection, look == Look::Now))
        return;
    if (holdsLiveStatement(connection))
        return; // looked at again a second later
    // Closing ends every statement prepared on it (their holders prepare
    // them again on the new handle); nothing is left uncommitted.
    qWarning() << "The database file was replaced or can be written again; opening it anew:" << base.databaseName();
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
    std::lock_guard<std::mutex> lock(registryMutex);
    if (QSqlDatabase::contains(name) && staleClones.remove(name)) {
        // Its base was closed (and perhaps opened again on another file)
        // since: this thread, which owns it, lets it go and clones afresh.
        closeAndRemove(name);
        clones.names.remove(name);
    }
    if (QSqlDatabase::contains(name) && clones.names.contains(name)
        && replacedOrWritableBetweenTransactions(QSqlDatabase::database(name, false))) {
        // Its file was replaced by another at its path (a copy put back), or
        // can be written again: what this thread writes from now on goes to
        // the file at the path.
        qWarning() << "The database file was replaced or can be written again; opening it anew:"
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
    std::lock_guard<std::mutex> lock(registryMutex);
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
