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
    // The name as it is written: LIKE takes "Wood" and "wood" for one
    // folder, and the presets of the one would be filed in the other.
    if (selectEntries_LLL(QStringLiteral("Name"), QStringLiteral("MachineID"), QStringLiteral("ForJobSettings"), name,
                          machineId, flag, WHERE_EQUAL, WHERE_LIKE, WHERE_LIKE)
        && next(true, true))
        return get(QStringLiteral("ID")).toInt();
    set(QStringLiteral("Name"), name);
    set(QStringLiteral("MachineID"), machineId);
    set(QStringLiteral("ForJobSettings"), flag);
    return addEntry(false);
}
