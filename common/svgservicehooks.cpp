#include "common/svgservicehooks.h"

#include "common/database/config.h"
#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/jobdatatable.h"
#include "common/database/threadconnection.h"
#include "common/svg/svgservices.h"

#include <QDebug>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <mutex>

namespace SvgServiceHooks {

bool readJobDataRow(DatabaseManager &database, int rowId, QByteArray &jobData, QByteArray &originalJobData)
{
    // The drawing is read on the parser's thread: a connection of that
    // thread, never the table object that the database thread works with.
    const QSqlDatabase connection = ThreadConnection::forCurrentThread(database.database());
    if (!connection.isOpen())
        return false;
    const QString table = connection.driver()->escapeIdentifier(QStringLiteral("JobData"), QSqlDriver::TableName);
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT JobData, OriginalJobData FROM %1 WHERE ID = ?").arg(table))) {
        qWarning() << "Cannot read job data:" << query.lastError().text();
        return false;
    }
    query.addBindValue(rowId);
    if (!query.exec()) {
        qWarning() << "Cannot read job data:" << query.lastError().text();
        return false;
    }
    if (!query.next())
        return false;
    jobData = query.value(0).toByteArray();
    originalJobData = query.value(1).toByteArray();
    query.finish();
    return true;
}

void install()
{
    SvgServices::setJobDataLoader([](int rowId, QByteArray &jobData, QByteArray &originalJobData) {
        return readJobDataRow(DBMain::inst(), rowId, jobData, originalJobData);
    });
    SvgServices::setHairlineThreshold([] { return Config::inst().hairlineThreshold(); });
}

}
