#pragma once

#include "common/database/database_table.h"

// Folders of material settings and job settings, per machine.
class MaterialFolderTable : public Table
{
    Q_OBJECT
public:
    MaterialFolderTable(QSqlDatabase database, QString name);

public slots:
    // The id of the folder with these three values, added when missing.
    int folderId(const QString &name, int machineId, bool forJobSettings);
};
