#include "common/database/storetransaction.h"

#include "common/database/database_manager.h"
#include "common/database/threadconnection.h"

#include <QDebug>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// How many stores of the thread are open on each database, the outermost
// one included.
thread_local QHash<const DatabaseManager *, int> t_open;
} // namespace

StoreTransaction::StoreTransaction(DatabaseManager &database) : m_database(database) {}

StoreTransaction::~StoreTransaction()
{
    abandon();
}

bool StoreTransaction::openOnThisThread(const DatabaseManager &database)
{
    return t_open.value(&database) > 0;
}

bool StoreTransaction::execute(const QString &statement)
{
    QSqlQuery query(ThreadConnection::forCurrentThread(m_database.database()));
    if (query.exec(statement))
        return true;
    qWarning() << "Could not" << statement << m_database.path() << query.lastError().text();
    return false;
}

bool StoreTransaction::begin()
{
    abandon();
    if (!m_database.isOpen())
        return false;
    const int depth = t_open.value(&m_database);
    if (depth > 0) {
        // The outer one ended by SQLite (a write refused for want of room
        // rolls the whole transaction back): what is written now would be
        // on the disk at once, apart from what was undone before it.
        if (!m_database.inTransaction()) {
            qWarning() << "Could not go on with a save: its transaction was ended by an error" << m_database.path();
            return false;
        }
        const QString name = QStringLiteral("TalvexStore%1").arg(depth);
        if (!execute(QStringLiteral("SAVEPOINT ") + name))
            return false;
        m_savepoint = name;
    } else if (!m_database.writeTransaction()) {
        return false;
    }
    m_open = true;
    ++t_open[&m_database];
    return true;
}

bool StoreTransaction::commit()
{
    if (!m_open)
        return false;
    m_open = false;
    if (--t_open[&m_database] <= 0)
        t_open.remove(&m_database);
    if (nested()) {
        const QString name = std::exchange(m_savepoint, QString());
        // Still inside the outer one: nothing reaches the disk here.
        if (m_database.inTransaction() && execute(QStringLiteral("RELEASE ") + name))
            return true;
        if (m_database.inTransaction()) {
            execute(QStringLiteral("ROLLBACK TO ") + name);
            execute(QStringLiteral("RELEASE ") + name);
        }
        return false;
    }
    // Ended by SQLite for an error meanwhile, the transaction committed
    // nothing of what was written before the error.
    if (!m_database.inTransaction()) {
        qWarning() << "Could not commit a save: its transaction was ended by an error" << m_database.path();
        m_database.noteWriteRefused();
        return false;
    }
    if (m_database.commit())
        return true;
    qWarning() << "Could not commit a save:" << m_database.path() << m_database.lastError().text();
    // A commit refused by SQLite may leave the transaction open.
    m_database.rollback();
    m_database.noteWriteRefused();
    return false;
}

void StoreTransaction::abandon()
{
    if (!m_open)
        return;
    m_open = false;
    if (--t_open[&m_database] <= 0)
        t_open.remove(&m_database);
    if (nested()) {
        const QString name = std::exchange(m_savepoint, QString());
        if (m_database.inTransaction()) {
            execute(QStringLiteral("ROLLBACK TO ") + name);
            execute(QStringLiteral("RELEASE ") + name);
        }
        return;
    }
    m_database.rollback();
    m_database.noteWriteRefused();
}
