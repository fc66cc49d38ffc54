#include "common/database/threadconnection.h"

#include <QDebug>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>

#include <mutex>

namespace {
std::mutex registryMutex;

QString cloneSeparator()
{
    return QStringLiteral("@thread");
}
} // namespace

QString ThreadConnection::connectOptions()
{
    return QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000");
}

QSqlDatabase ThreadConnection::forCurrentThread(const QSqlDatabase &base)
{
    if (!base.isValid() || !base.driver() || base.driver()->thread() == QThread::currentThread())
        return base;
    const QString name = base.connectionName() + cloneSeparator()
                         + QString::number(reinterpret_cast<quintptr>(QThread::currentThread()), 16);
    std::lock_guard<std::mutex> lock(registryMutex);
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.driver() && db.driver()->thread() == QThread::currentThread()) {
            if (!db.isOpen() && !db.open())
                qWarning() << "Could not open database:" << db.databaseName() << db.lastError().text();
            return db;
        }
        // A thread that ended left its clone behind and a new thread got its address.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    QSqlDatabase db = QSqlDatabase::cloneDatabase(base, name);
    db.setConnectOptions(connectOptions());
    if (!db.open())
        qWarning() << "Could not open database:" << db.databaseName() << db.lastError().text();
    return db;
}

void ThreadConnection::removeClones(const QString &baseName)
{
    std::lock_guard<std::mutex> lock(registryMutex);
    const QString prefix = baseName + cloneSeparator();
    for (const QString &name : QSqlDatabase::connectionNames()) {
        if (!name.startsWith(prefix))
            continue;
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
}
