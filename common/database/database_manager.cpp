#include "common/database/database_manager.h"

#include "common/database/database_table.h"
#include "common/database/storetransaction.h"
#include "common/database/threadconnection.h"
#include "common/utilities/common/sparedescriptors.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStorageInfo>

#include <sqlite3.h>

#include <algorithm>
#include <mutex>
#include <set>

namespace {
// Connection numbers taken by a manager of any thread and not yet given back.
// Asking Qt alone is not enough: a connection of another thread reads as not
// open from here, and taking its name would replace that thread's connection.
std::mutex connectionNumbersMutex;
std::set<int> &connectionNumbersInUse()
{
    static std::set<int> numbers;
    return numbers;
}

void releaseConnectionNumber(const QString &connectionName)
{
    bool ok = false;
    const int n = connectionName.mid(5).toInt(&ok);
    if (!ok)
        return;
    std::lock_guard<std::mutex> lock(connectionNumbersMutex);
    connectionNumbersInUse().erase(n);
}
} // namespace

DatabaseManager::DatabaseManager(QString path, QObject *parent) : QObject(parent), m_path(std::move(path))
{
    qRegisterMetaType<EntryStructure>("EntryStructure");
    open();
}

DatabaseManager::~DatabaseManager()
{
    close();
    m_tables.clear();
}

QString DatabaseManager::headerProblem(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.size() == 0)
        return QString(); // a new database
    if (!info.isReadable())
        return QStringLiteral("the file cannot be read");
    if (info.size() < 100)
        return QStringLiteral("the file is not an SQLite database");
    // Asked through SQLite, never by a file handle of our own: closing one
    // would drop every lock this process holds on the file (POSIX record
    // locks belong to the process), those of another connection of this
    // program to it among them, and with them the write-ahead log's guard.
    sqlite3 *db = nullptr;
    int result = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (result == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        result = sqlite3_prepare_v2(db, "PRAGMA schema_version", -1, &statement, nullptr);
        if (result == SQLITE_OK)
            result = sqlite3_step(statement);
        sqlite3_finalize(statement);
    }
    const QString error = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    // A file held by another program's writer is a database in use.
    if (result == SQLITE_NOTADB)
        return QStringLiteral("the file is not an SQLite database");
    if (result == SQLITE_CANTOPEN || result == SQLITE_PERM || result == SQLITE_AUTH)
        return QStringLiteral("the file cannot be read: ") + error;
    return QString();
}

bool DatabaseManager::failedForWantOfRoom(int code, const QString &path)
{
    if (code == SQLITE_FULL)
        return true;
    // Without room for the index of the write-ahead log (its shared memory,
    // 32 KiB and more), SQLite answers an I/O error: asked of the disk.
    constexpr qint64 kRoomToRead = 64 * 1024;
    if (code != SQLITE_IOERR)
        return false;
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    return disk.isValid() && disk.bytesAvailable() < kRoomToRead;
}

QString DatabaseManager::integrityProblem()
{
    QSqlQuery query(m_database);
    if (!query.exec(QStringLiteral("PRAGMA quick_check(1);")) || !query.next()) {
        // Another program writing to a file in its rollback journal keeps
        // every reader out until its commit: the file is in use, not damaged.
        const int code = query.lastError().nativeErrorCode().toInt() & 0xff;
        m_heldElsewhere = code == SQLITE_BUSY || code == SQLITE_LOCKED;
        m_wantedRoom = failedForWantOfRoom(code, m_path);
        return query.lastError().text();
    }
    const QString result = query.value(0).toString();
    query.finish();
    return result == QLatin1String("ok") ? QString() : result;
}

// A file that cannot be read is never written to: the connection is closed
// and unregistered (so that no later lookup by name opens it again), no table
// is created in it and every statement fails.
void DatabaseManager::refuse(const QString &reason)
{
    const QString text = QStringLiteral("The database file %1 is damaged or is not a database (%2); "
                                        "it is left untouched.")
                             .arg(QDir::toNativeSeparators(m_path), reason);
    closeRefused(text, reason);
}

void DatabaseManager::closeRefused(const QString &text, const QString &reason)
{
    qCritical().noquote() << text;
    m_openError = QSqlError(text, reason, QSqlError::ConnectionError);
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
    releaseConnectionNumber(m_connectionName);
    m_closed = true;
}

bool DatabaseManager::refusedShortOfDescriptors(const QString &reason)
{
    // The file, its write-ahead log and its shared memory, with one to spare.
    if (SpareDescriptors::available(4))
        return false;
    const QString text = QStringLiteral("The database file %1 could not be opened: the program is short of resources "
                                        "(too few file descriptors left; %2). It is left untouched.")
                             .arg(QDir::toNativeSeparators(m_path), reason);
    closeRefused(text, reason);
    m_wantedDescriptors = true;
    return true;
}

void DatabaseManager::refuseForeignSchema(const QStringList &ownTables, const QString &keyTable,
                                          const QStringList &keyColumns)
{
    if (!m_database.isOpen())
        return;
    // The statements end before a refusal closes the connection.
    const QString reason = [&]() -> QString {
        QSqlQuery query(m_database);
        if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                       "'sqlite\\_%' ESCAPE '\\'")))
            return query.lastError().text();
        QStringList tables;
        while (query.next())
            tables << query.value(0).toString();
        if (tables.isEmpty())
            return QString(); // a new database
        bool own = false;
        for (const QString &t : ownTables)
            own = own || tables.contains(t);
        if (!own)
            return QStringLiteral("it holds tables, but none of this program's");
        if (!tables.contains(keyTable))
            return QString();
        QStringList present;
        if (query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"))) {
            query.addBindValue(keyTable);
            if (query.exec())
                while (query.next())
                    present << query.value(0).toString();
        }
        QStringList missing;
        for (const QString &c : keyColumns)
            if (!present.contains(c, Qt::CaseInsensitive))
                missing << c;
        if (!missing.isEmpty())
            return QStringLiteral("its table \"%1\" has no column %2")
                .arg(keyTable, missing.join(QStringLiteral(", ")));
        return QString();
    }();
    if (!reason.isEmpty())
        refuse(reason);
}

void DatabaseManager::open()
{
    int n = 1;
    {
        std::lock_guard<std::mutex> lock(connectionNumbersMutex);
        auto &inUse = connectionNumbersInUse();
        while (inUse.count(n) || QSqlDatabase::database(QStringLiteral("DBASE") + QString::number(n), true).isOpen())
            ++n;
        inUse.insert(n);
    }
    m_connectionName = QStringLiteral("DBASE") + QString::number(n);
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_database.setDatabaseName(m_path);
    m_database.setConnectOptions(ThreadConnection::connectOptions());
    const QFileInfo info(m_path);
    if (!info.absoluteDir().exists())
        QDir().mkpath(info.absolutePath());
    ThreadConnection::keepCompanionsWritable(m_path);
    const QString header = headerProblem(m_path);
    if (!header.isEmpty()) {
        if (!refusedShortOfDescriptors(header))
            refuse(header);
        return;
    }
    if (!m_database.open()) {
        // Not left registered either: a later lookup by name would open it
        // behind the back of whoever took it as failed.
        if (!refusedShortOfDescriptors(m_database.lastError().text()))
            qWarning() << "Could not open database:" << m_path << m_database.lastError().text();
        return;
    }
    ThreadConnection::prepareOpened(m_database);
    const QString integrity = integrityProblem();
    if (integrity.isEmpty() || refusedShortOfDescriptors(integrity))
        return;
    if (m_heldElsewhere)
        closeRefused(QStringLiteral("The database file %1 is in use by another program (%2); it is left untouched.")
                         .arg(QDir::toNativeSeparators(m_path), integrity),
                     integrity);
    else if (m_wantedRoom)
        closeRefused(QStringLiteral("The database file %1 cannot be read: its disk is full (%2); it is left "
                                    "untouched.")
                         .arg(QDir::toNativeSeparators(m_path), integrity),
                     integrity);
    else
        refuse(integrity);
}

bool DatabaseManager::useWriteAheadLog()
{
    if (!m_database.isOpen())
        return false;
    QSqlQuery query(m_database);
    if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !query.next()) {
        qWarning() << "Could not switch the database to its write-ahead log:" << m_path << query.lastError().text();
        return false;
    }
    const QString mode = query.value(0).toString();
    query.finish();
    if (mode.compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
        qWarning() << "The database keeps its" << mode << "journal:" << m_path;
        return false;
    }
    return true;
}

bool DatabaseManager::close()
{
    if (m_connectionName.isEmpty() || m_closed)
        return true;
    m_closed = true;
    // Statements first, then the other threads' connections, then this one:
    // a connection is unregistered only once nothing uses it.
    for (const auto &t : m_tables) {
        if (t)
            t->releaseConnection();
    }
    ThreadConnection::removeClones(m_connectionName);
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
    releaseConnectionNumber(m_connectionName);
    return true;
}

std::shared_ptr<Table> DatabaseManager::table(const QString &name) const
{
    for (const auto &t : m_tables) {
        if (t && t->name() == name)
            return t;
    }
    return nullptr;
}

bool DatabaseManager::transaction()
{
    ThreadConnection::followReplacedFile(m_database, ThreadConnection::Look::Now);
    return ThreadConnection::forCurrentThread(m_database).transaction();
}

bool DatabaseManager::writeTransaction()
{
    ThreadConnection::followReplacedFile(m_database, ThreadConnection::Look::Now);
    // After a refused save the log may have no room left that a checkpoint
    // would not give back: only a commit checkpoints it by itself.
    if (m_writeRefused.exchange(false) && !checkpointLog())
        m_writeRefused = true;
    // Not under the query lock: the writer it waits for may need that lock
    // to reach its commit.
    QSqlQuery query(ThreadConnection::forCurrentThread(m_database));
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        qWarning() << "Could not begin a write transaction:" << m_path << query.lastError().text();
        const int code = query.lastError().nativeErrorCode().toInt() & 0xff;
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
            ++m_writesFoundHeld;
        return false;
    }
    return true;
}

namespace {
// Below this the disk of the file is taken as full: a write of a few rows,
// its log and its index need no more.
constexpr qint64 kRoomToWrite = 1024 * 1024;
} // namespace

bool DatabaseManager::refusingWritesForNow() const
{
    const QFileInfo file(m_path);
    if (!file.exists())
        return true;
    const QStorageInfo disk(file.absolutePath());
    return disk.isValid() && disk.bytesAvailable() < kRoomToWrite;
}

bool DatabaseManager::writableNow() const
{
    if (refusingWritesForNow())
        return false;
    // A connection of its own (SQLite keeps this process's locks on the file
    // whatever it closes), without the busy wait: refused at once while a
    // writer holds the file. A file no longer there is not made anew.
    sqlite3 *db = nullptr;
    bool free = sqlite3_open_v2(QFile::encodeName(m_path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
                    == SQLITE_OK
                && sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (free)
        free = sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return free;
}

bool DatabaseManager::inTransaction() const
{
    return ThreadConnection::inTransaction(m_database);
}

bool DatabaseManager::commit()
{
    return ThreadConnection::forCurrentThread(m_database).commit();
}

bool DatabaseManager::rollback()
{
    return ThreadConnection::forCurrentThread(m_database).rollback();
}

QVariant DatabaseManager::getPragmaValue(const QString &pragma)
{
    if (!DatabaseQuery::isPlainName(pragma)) {
        qWarning() << "Unable to get pragma value in database." << pragma;
        return QVariant();
    }
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    QSqlQuery query(ThreadConnection::forCurrentThread(m_database));
    if (!query.exec(QStringLiteral("PRAGMA %1").arg(pragma)) || !query.next()) {
        qWarning() << "Unable to get pragma value in database." << query.lastError();
        query.finish();
        return QVariant();
    }
    const QVariant value = query.record().value(pragma);
    query.finish();
    return value;
}

bool DatabaseManager::vacuum()
{
    if (!m_database.isOpen()) {
        qWarning() << "Could not run vacuum because database is not open.";
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    QSqlQuery query(m_database);
    if (!query.exec(QStringLiteral("VACUUM"))) {
        qWarning() << "Unable to vacuum database, command failed." << query.lastError().text();
        return false;
    }
    qDebug() << "Compressed database in" << timer.elapsed() << "ms";
    return true;
}

bool DatabaseManager::checkpointLog()
{
    if (!m_database.isOpen())
        return false;
    QSqlQuery query(ThreadConnection::forCurrentThread(m_database));
    // Passive: a reader or writer of another program is never waited for.
    if (!query.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)")) || !query.next()) {
        qWarning() << "Could not checkpoint the write-ahead log:" << m_path << query.lastError().text();
        return false;
    }
    // Whether it was refused, the frames of the log, those copied.
    const bool whole = query.value(0).toInt() == 0 && query.value(1).toInt() == query.value(2).toInt();
    query.finish();
    return whole;
}

double DatabaseManager::compressablePercent()
{
    if (!m_database.isOpen()) {
        qWarning() << "Could not get freeable space because database is not open.";
        return 0;
    }
    const QVariant free = getPragmaValue(QStringLiteral("freelist_count"));
    if (!free.isValid()) {
        qWarning() << "Unable to get freeable space.";
        return -1;
    }
    const QVariant pages = getPragmaValue(QStringLiteral("page_count"));
    if (!pages.isValid()) {
        qWarning() << "Unable to get page count to determine freeable space.";
        return -1;
    }
    const double total = pages.toDouble();
    if (total <= 0)
        return 0;
    return free.toDouble() / total * 100.0;
}

std::vector<EntryStructure> DatabaseManager::sortedSubfolderEntries(int subfolderId, const QString &tableName,
                                                                    const QString &subfolderColumn, bool descending,
                                                                    bool *complete)
{
    std::vector<EntryStructure> rows;
    if (complete)
        *complete = subfolderId == -1;
    if (subfolderId == -1)
        return rows;
    const std::shared_ptr<Table> t = table(tableName);
    if (!t) {
        qWarning() << "No table of that name in the database:" << tableName;
        return rows;
    }
    if (!t->selectEntries(subfolderColumn, subfolderId, WHERE_LIKE, false))
        return rows;
    while (t->next(true, false))
        rows.push_back(t->structure());
    if (t->selectionBrokeOff()) {
        qWarning() << "The rows of subfolder" << subfolderId << "of" << tableName
                   << "could not all be read; only" << rows.size() << "were";
        return rows;
    }
    if (complete)
        *complete = true;
    std::sort(rows.begin(), rows.end(), [descending](const EntryStructure &a, const EntryStructure &b) {
        const int sa = a.get(QStringLiteral("SortID")).toInt();
        const int sb = b.get(QStringLiteral("SortID")).toInt();
        return descending ? sa > sb : sa < sb;
    });
    return rows;
}

bool DatabaseManager::moveItemToTopOfSubfolder(int itemId, int subfolderId, const QString &tableName,
                                               const QString &subfolderColumn, bool descending)
{
    // The sort ids are read and shifted under the write lock, as one: a
    // shift refused part way (the database held by the other program past
    // the busy time-out, a full disk) or a row the other program moves
    // meanwhile would leave two rows of the subfolder with one sort id.
    StoreTransaction store(*this);
    if (!store.begin()) {
        qWarning() << "Cannot move item to top of subfolder: the database is held by another program or not open"
                   << itemId;
        return false;
    }
    // A part of the subfolder's rows is not its order: the item may be among
    // the rows not read (and be reported as not there), and the place taken
    // as the first may not be.
    bool complete = false;
    std::vector<EntryStructure> rows =
        sortedSubfolderEntries(subfolderId, tableName, subfolderColumn, descending, &complete);
    if (!complete) {
        qWarning() << "Cannot move item to top of subfolder: its rows could not be read" << itemId;
        return false;
    }
    int index = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].get(QStringLiteral("ID")).toInt() == itemId) {
            index = int(i);
            break;
        }
    }
    if (index < 0) {
        qCritical() << "Cannot move item to top of subfolder as it does not exist in the subfolder:" << itemId;
        return true; // nothing of it to move
    }
    if (rows.size() < 2)
        return true;
    // Only the sort ids change: the rows are not written back whole.
    const std::shared_ptr<Table> t = table(tableName);
    const int top = rows[0].get(QStringLiteral("SortID")).toInt();
    const auto idOf = [&](int j) { return rows[j].get(QStringLiteral("ID")).toInt(); };
    bool ok = true;
    for (int j = 0; ok && j < index; ++j)
        ok = t->updateSortId(idOf(j), rows[j + 1].get(QStringLiteral("SortID")).toInt());
    ok = ok && t->updateSortId(idOf(index), top);
    if (!ok || !store.commit()) {
        qWarning() << "Cannot move item to top of subfolder: the database refused the new order" << itemId;
        return false;
    }
    return true;
}
