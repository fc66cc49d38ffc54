#include "common/database/materialfoldertable.h"

MaterialFolderTable::MaterialFolderTable(QSqlDatabase database, QString name) : Table(database, name)
{
    addColumn(QStringLiteral("Name"), QStringLiteral("TEXT"), QString());
    addColumn(QStringLiteral("Subfolders"), QStringLiteral("TEXT"), QString());
    addColumn(QStringLiteral("MachineID"), QStringLiteral("NUM"), QString());
    addColumn(QStringLiteral("ForJobSettings"), QStringLiteral("NUM"), QStringLiteral("0"));
    createTable();
}

int MaterialFolderTable::folderId(const QString &name, int machineId, bool forJobSettings)
{
    const int flag = forJobSettings ? 1 : 0;
    if (selectEntries_LLL(QStringLiteral("Name"), QStringLiteral("MachineID"), QStringLiteral("ForJobSettings"), name,
                          machineId, flag)
        && next(true, true))
        return get(QStringLiteral("ID")).toInt();
    set(QStringLiteral("Name"), name);
    set(QStringLiteral("MachineID"), machineId);
    set(QStringLiteral("ForJobSettings"), flag);
    return addEntry(false);
}
