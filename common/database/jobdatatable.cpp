/*
 * Stores two drawing texts per row and answers a lookup by id with one of two signals.
 */
#include "common/database/jobdatatable.h"

JobDataTable::JobDataTable(QSqlDatabase database, QString name) : Table(database, name)
{
    addColumn(QStringLiteral("JobData"), QStringLiteral("TEXT"), QString());
    addColumn(QStringLiteral("OriginalJobData"), QStringLiteral("TEXT"), QString());
    createTable();
}

void JobDataTable::getDataForHunting(int jobId, int jobDataId, int selectedPage)
{
    // The row found becomes the current entry, which structure() then passes on.
    if (selectFirst(QStringLiteral("ID"), jobDataId, WHERE_LIKE))
        emit dataRetreivedForHunting(jobId, jobDataId, structure(), selectedPage);
    else
        emit dataRetreivalFailed(jobDataId);
}
