#pragma once

#include "common/database/database_table.h"

// The SVG drawings of the jobs: as last saved and as received.
class JobDataTable : public Table
{
    Q_OBJECT
public:
    JobDataTable(QSqlDatabase database, QString name);

signals:
    void dataRetreivedForHunting(int jobId, int jobDataId, EntryStructure jobDataEntry, int selectedPage);
    void dataRetreivalFailed(int jobDataId);

public slots:
    void getDataForHunting(int jobId, int jobDataId, int selectedPage);
};
