/*
 * Stores settings rows whose global settings sit as an XML map in one column, and widens each row
 * read with working columns that packStructure strips again. The key lists are shared by the whole
 * process under a mutex; a counter tells each thread when its cached set of working columns is out
 * of date. unpackStructure, takeRow and takeValues append the same columns in the same order,
 * process keys first. The static helpers move values between a map column and the "Global_"
 * columns.
 */
#include "common/database/settingstable.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace {
const QString kGlobal = QStringLiteral("Global_");
const QString kDefault = QStringLiteral("Default_");

QMutex keysMutex;
QStringList globalKeys;
QStringList processKeys;
int keysGeneration = 0; // counts the changes of the keys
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
    // Raised under the same lock as the lists, so a thread never pairs new keys with an old count;
    // each thread rebuilds its cache at its next use.
    ++keysGeneration;
}

EntryStructure SettingsTable::dropWorkingColumns(EntryStructure entry)
{
    // Walks backwards, so a removal shifts only columns already looked at.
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

namespace {
// The working columns appended to every unpacked row, made once per thread
// for each set of keys, with where each global key's column sits.
struct WorkingColumns
{
    // Never equal to the counter, which starts at 0, so a thread's first use builds the cache.
    int generation = -1;
    QVector<EntryColumn> columns;
    QHash<QString, int> globalAt;
};

// The reference is to the calling thread's own cache, so it stays usable once the lock is
// released; a later call on that thread may rebuild what it refers to.
const WorkingColumns &workingColumns()
{
    thread_local WorkingColumns cached;
    QMutexLocker lock(&keysMutex);
    if (cached.generation == keysGeneration)
        return cached;
    cached = WorkingColumns();
    cached.generation = keysGeneration;
    const QString text = QStringLiteral("TEXT");
    for (const QString &key : std::as_const(processKeys))
        cached.columns.append(EntryColumn(kDefault + key, text, QString()));
    for (const QString &key : std::as_const(globalKeys)) {
        // The size before the append is the index the column is about to take: with 3 process keys
        // the first global key gets 3.
        cached.globalAt.insert(key, cached.columns.size());
        cached.columns.append(EntryColumn(kGlobal + key, text, QString()));
    }
    return cached;
}

// Appends the working columns to a stored row and fills the global ones
// from the row's stored map.
void appendWorkingColumns(EntryStructure &result)
{
    const WorkingColumns &working = workingColumns();
    // Offsets in globalAt count from here: in a row of 12 stored columns, offset 3 is column 15.
    const int base = result.size();
    result.reserve(base + working.columns.size());
    for (const EntryColumn &c : working.columns)
        result.append(c);
    if (working.globalAt.isEmpty())
        return;
    // Looked up after the appends, which could move the columns and leave the pointer dangling.
    const EntryColumn *stored = result.column(QStringLiteral("GlobalSettings"));
    const QMap<QString, QString> map = Table::xmlStringToStringMap(stored ? stored->value.toString() : QString());
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const auto at = working.globalAt.constFind(it.key());
        // A stored key that is not in the current list gets no column and is skipped.
        if (at == working.globalAt.constEnd())
            continue;
        EntryColumn &c = result[base + at.value()];
        c.value = it.value();
        c.valueSet = true;
    }
}
} // namespace

EntryStructure SettingsTable::unpackStructure()
{
    EntryStructure result = currentRow();
    appendWorkingColumns(result);
    return result;
}

void SettingsTable::takeValues(QVector<QVariant> &values, QBitArray &set)
{
    // As takeRow() gives them, without a row of columns for each stored row.
    const int base = values.size();
    // The list may already hold values, so the row's own start is kept in base and the stored
    // column's position is added to it.
    Table::takeValues(values, set);
    const WorkingColumns &working = workingColumns();
    const int first = values.size();
    values.reserve(first + working.columns.size());
    for (const EntryColumn &c : working.columns) {
        // The size is the index of the value about to be appended, so the bit goes first; bits
        // past the end of the array are left out.
        if (values.size() < set.size())
            set.setBit(values.size(), c.valueSet);
        values.append(c.value);
    }
    if (working.globalAt.isEmpty())
        return;
    const int stored = m_entry.indexOf(QStringLiteral("GlobalSettings"));
    const QMap<QString, QString> map =
        xmlStringToStringMap(stored >= 0 ? values.at(base + stored).toString() : QString());
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const auto at = working.globalAt.constFind(it.key());
        if (at == working.globalAt.constEnd())
            continue;
        const int index = first + at.value();
        values[index] = it.value();
        if (index < set.size())
            set.setBit(index);
    }
}

EntryStructure SettingsTable::takeRow(int spareColumns)
{
    // Asks for room for the working columns on top of the caller's spare ones, a negative count
    // taken as 0.
    EntryStructure result = Table::takeRow(std::max(0, spareColumns) + workingColumns().columns.size());
    appendWorkingColumns(result);
    return result;
}

void SettingsTable::expandGlobalSettings(EntryStructure &entry, const QString &column)
{
    const QMap<QString, QString> map = xmlStringToStringMap(entry.get(column).toString());
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        // Columns whose key is not in the map keep their value, unlike in expandedGlobalSettings.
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
        // A key missing from the map empties its column, so no earlier value survives;
        // "Global_Copies" is looked up as "Copies".
        c.value = map.value(c.name.mid(kGlobal.size()));
        c.valueSet = true;
    }
    return result;
}

QMap<QString, QString> SettingsTable::globalSettingsMap(const EntryStructure &entry, const QString &column)
{
    // Starting from the stored map keeps keys that have no column; where both exist, the column's
    // value wins.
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
        // A process without the key yields an empty string and does not match; an empty list gives
        // false.
        if (p.value(QStringLiteral("registration")) == QLatin1String("1"))
            return true;
    }
    return false;
}
