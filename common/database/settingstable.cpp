#include "common/database/settingstable.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
const QString kGlobal = QStringLiteral("Global_");
const QString kDefault = QStringLiteral("Default_");

QMutex keysMutex;
QStringList globalKeys;
QStringList processKeys;
} // namespace

SettingsTable::SettingsTable(QSqlDatabase database, QString name) : Table(database, name)
{
    addColumn(QStringLiteral("MachineID"), QStringLiteral("NUM"), QString());
    addColumn(QStringLiteral("FolderID"), QStringLiteral("NUM"), -1);
    addColumn(QStringLiteral("SubFolderID"), QStringLiteral("NUM"), 0);
    addColumn(QStringLiteral("GlobalSettings"), QStringLiteral("BLOB"), QString());
    addColumn(QStringLiteral("ProcessSettings"), QStringLiteral("BLOB"), QString());
    addColumn(QStringLiteral("OriginalProcessSettings"), QStringLiteral("BLOB"), QString());
    addColumn(QStringLiteral("CreationDate"), QStringLiteral("NUM"), QString());
    addColumn(QStringLiteral("PrintDate"), QStringLiteral("NUM"), QString());
    addColumn(QStringLiteral("Name"), QStringLiteral("TEXT"), QString());
    addColumn(QStringLiteral("Notes"), QStringLiteral("TEXT"), QString());
    addColumn(QStringLiteral("TalvexProvided"), QStringLiteral("NUM"), QStringLiteral("0"));
    createTable();
}

QStringList SettingsTable::globalSettingsKeys()
{
    QMutexLocker lock(&keysMutex);
    return globalKeys;
}

QStringList SettingsTable::processSettingsKeys()
{
    QMutexLocker lock(&keysMutex);
    return processKeys;
}

void SettingsTable::setSettingsKeys(const QStringList &global, const QStringList &process)
{
    QMutexLocker lock(&keysMutex);
    globalKeys = global;
    processKeys = process;
}

EntryStructure SettingsTable::dropWorkingColumns(EntryStructure entry)
{
    for (int i = entry.size() - 1; i >= 0; --i) {
        const QString &n = entry.at(i).name;
        if (n.startsWith(kGlobal) || n.startsWith(kDefault))
            entry.removeAt(i);
    }
    return entry;
}

EntryStructure SettingsTable::packStructure(EntryStructure dataStructure)
{
    return dropWorkingColumns(dataStructure);
}

EntryStructure SettingsTable::unpackStructure()
{
    EntryStructure result = m_entry;
    for (const QString &key : processSettingsKeys())
        result.append(EntryColumn(kDefault + key, QStringLiteral("TEXT"), QString()));
    for (const QString &key : globalSettingsKeys())
        result.append(EntryColumn(kGlobal + key, QStringLiteral("TEXT"), QString()));
    expandGlobalSettings(result, QStringLiteral("GlobalSettings"));
    return result;
}

void SettingsTable::expandGlobalSettings(EntryStructure &entry, const QString &column)
{
    const QMap<QString, QString> map = xmlStringToStringMap(entry.get(column).toString());
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (entry.has(kGlobal + it.key()))
            entry.set(kGlobal + it.key(), it.value());
    }
}

EntryStructure SettingsTable::expandedGlobalSettings(const EntryStructure &entry, const QString &column)
{
    EntryStructure result = entry;
    const QMap<QString, QString> map = xmlStringToStringMap(entry.get(column).toString());
    for (EntryColumn &c : result) {
        if (!c.name.startsWith(kGlobal))
            continue;
        c.value = map.value(c.name.mid(kGlobal.size()));
        c.valueSet = true;
    }
    return result;
}

QMap<QString, QString> SettingsTable::globalSettingsMap(const EntryStructure &entry, const QString &column)
{
    QMap<QString, QString> map = xmlStringToStringMap(entry.get(column).toString());
    for (const EntryColumn &c : entry) {
        if (c.name.startsWith(kGlobal))
            map[c.name.mid(kGlobal.size())] = c.value.toString();
    }
    return map;
}

void SettingsTable::packGlobalSettings(EntryStructure &entry, const QString &column)
{
    entry.set(column, stringMapToXmlString(globalSettingsMap(entry, column)));
}

bool SettingsTable::hasRegistrationProcess(const QList<QMap<QString, QString>> &processes)
{
    for (const auto &p : processes) {
        if (p.value(QStringLiteral("registration")) == QLatin1String("1"))
            return true;
    }
    return false;
}
