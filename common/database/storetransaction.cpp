#include "common/database/storetransaction.h"

#include "common/database/database_manager.h"

#include <QDebug>

StoreTransaction::StoreTransaction(DatabaseManager &database) : m_database(database) {}

StoreTransaction::~StoreTransaction()
{
    abandon();
}

bool StoreTransaction::begin()
{
    abandon();
    m_open = m_database.isOpen() && m_database.writeTransaction();
    return m_open;
}

bool StoreTransaction::commit()
{
    if (!m_open)
        return false;
    m_open = false;
    if (m_database.commit())
        return true;
    qWarning() << "Could not commit a save:" << m_database.path() << m_database.lastError().text();
    // A commit refused by SQLite may leave the transaction open.
    m_database.rollback();
    return false;
}

void StoreTransaction::abandon()
{
    if (!m_open)
        return;
    m_open = false;
    m_database.rollback();
}
