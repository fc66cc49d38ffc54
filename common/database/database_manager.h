#pragma once

#include "common/database/database_entrystructure.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <memory>
#include <vector>

class Table;

// One SQLite connection and the tables that live in it.
class DatabaseManager : public QObject
{
    Q_OBJECT

public:
    explicit DatabaseManager(QString path, QObject *parent = nullptr);
    ~DatabaseManager() override;

    bool close();
    // Switches the file to SQLite's write-ahead log, for a file that the job
    // manager, the dashboard and outside readers use at once: readers then
    // never wait for a writer, and a writer waits only for another writer's
    // commit. The mode is kept in the file. A file that is copied or
    // replaced as a whole by its path (the material library) keeps the
    // rollback journal: a log left beside it would be applied to its
    // successor. False (and the file as it was) when the file cannot take
    // the log (read only, refused, or on a file system without shared memory).
    bool useWriteAheadLog();
    // False as well when the file was refused when opened (damaged, or not a
    // database); lastError() then says why.
    bool isOpen() const { return m_database.isOpen(); }
    // The file could not be opened because the program had too few file
    // descriptors left at the time (the file itself may well be sound): it
    // was refused like a damaged one, and a new manager may try it again.
    bool refusedForWantOfDescriptors() const { return m_wantedDescriptors; }
    // The file could not be read when opened because another program held
    // it (writing to a file in its rollback journal) past the busy time-out:
    // refused for now, never taken as damaged.
    bool refusedAsHeldElsewhere() const { return m_heldElsewhere; }
    // The file could not be read when opened because its disk had no room
    // (reading a file in the write-ahead log needs room for the log's
    // index): refused for now, never taken as damaged.
    bool refusedForWantOfRoom() const { return m_wantedRoom; }
    // A statement on the file at `path` that failed with this SQLite result
    // code (its primary code) failed because the file's disk is full.
    static bool failedForWantOfRoom(int code, const QString &path);
    // How many write transactions of this process could not begin because
    // the database was held for writing (by another program, or another
    // connection) past the busy time-out.
    quint64 writesFoundHeld() const { return m_writesFoundHeld.load(); }
    // Whether a write transaction could begin on the file at the path now
    // and its writes find room: it is there, nobody holds it for writing,
    // and its disk has room left. Never waits.
    bool writableNow() const;
    // Whether writes are refused for now for a reason that passes without
    // this program: no file at the path (removed; a copy may be put back
    // there), or its disk without room left. Never waits.
    bool refusingWritesForNow() const;
    std::shared_ptr<Table> table(const QString &name) const;
    QVariant getPragmaValue(const QString &pragma);
    double compressablePercent();
    // Rebuilds the file without its free pages (SQLite's VACUUM).
    bool vacuum();
    // Copies what the write-ahead log holds into the file as far as no
    // reader keeps it, without waiting for anyone; once the whole log is
    // copied, the next write starts the log over instead of making it grow.
    // Only a commit checkpoints the log by itself: after a reader kept it
    // growing until the disk was full, no commit gets through until this
    // runs. False when not all of it could be copied.
    bool checkpointLog();
    // The rows of the subfolder in the order of their sort numbers; complete,
    // when given, is false when they could not all be read (the selection
    // refused, or broken off part way by a read error or a damaged page).
    std::vector<EntryStructure> sortedSubfolderEntries(int subfolderId, const QString &tableName,
                                                       const QString &subfolderColumn, bool descending,
                                                       bool *complete = nullptr);
    // Gives the item the first place of its subfolder, the rows before it
    // one place further down; false (the order as it was) when the database
    // refused. An item not in the subfolder is left where it is.
    bool moveItemToTopOfSubfolder(int itemId, int subfolderId, const QString &tableName,
                                  const QString &subfolderColumn, bool descending);
    QSqlError lastError() const { return m_openError.isValid() ? m_openError : m_database.lastError(); }
    bool transaction();
    // A transaction of the calling thread's connection that holds the
    // file's write lock from its start (waiting for another writer's commit
    // as the busy time-out allows): nothing another connection commits can
    // come between what it reads and what it writes.
    bool writeTransaction();
    // A save on the file was refused or taken back: the next write
    // transaction first checkpoints the log (a log a reader let grow until
    // the disk was full takes no write until it is copied into the file).
    void noteWriteRefused() { m_writeRefused = true; }
    // Whether the calling thread's connection is inside a transaction (one
    // begun and not yet ended by a commit, a rollback or SQLite itself).
    bool inTransaction() const;
    bool commit();
    bool rollback();

    QSqlDatabase database() const { return m_database; }
    QString path() const { return m_path; }
    QString connectionName() const { return m_connectionName; }
    const std::vector<std::shared_ptr<Table>> &tables() const { return m_tables; }
    void appendTable(const std::shared_ptr<Table> &table) { m_tables.push_back(table); }

    // Shared pointer whose deleter lets go of the table's statements at once
    // (so that its connection can be closed before the event loop runs again)
    // and hands the table to deleteLater.
    template <typename T, typename... Args>
    static std::shared_ptr<T> makeTable(Args &&...args)
    {
        return std::shared_ptr<T>(new T(std::forward<Args>(args)...), [](T *t) {
            t->releaseConnection();
            t->deleteLater();
        });
    }

protected:
    // Refuses (as damaged or foreign) a file that already holds tables but
    // none of the given ones (exact names), or whose key table lacks one of
    // the key columns: another program's database at this path is never given
    // this program's tables.
    void refuseForeignSchema(const QStringList &ownTables, const QString &keyTable, const QStringList &keyColumns);

    std::vector<std::shared_ptr<Table>> m_tables;

private:
    void open();
    // Checks an existing file before anything is written to it: its header,
    // then SQLite's quick integrity check; the reason when it is unreadable.
    static QString headerProblem(const QString &path);
    QString integrityProblem();
    void refuse(const QString &reason);
    // Logs the refusal, keeps it as the open error and closes the connection.
    void closeRefused(const QString &text, const QString &reason);
    // A failure to open or read the file came of too few descriptors left:
    // it is refused as unreachable for now, never taken as damaged.
    bool refusedShortOfDescriptors(const QString &reason);

    QSqlDatabase m_database;
    QString m_path;
    QString m_connectionName;
    QSqlError m_openError;
    bool m_closed = false;
    bool m_wantedDescriptors = false;
    bool m_heldElsewhere = false;
    bool m_wantedRoom = false;
    std::atomic<bool> m_writeRefused{false};
    std::atomic<quint64> m_writesFoundHeld{0};
};
