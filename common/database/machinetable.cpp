/*
 * Converts machine rows between the stored form, where LaserType holds a list of type and power
 * pairs, and a working form with separate columns for two lasers. Reading through unpackStructure,
 * takeRow or takeValues ends in expandLaserColumns, and packStructure is the way back. The print
 * history is a packed list too: jobHistory reads it, and recordPrintedJob appends to it on the
 * selected row.
 */
#include "common/database/machinetable.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>

namespace {
// Of these names only LaserType is a stored column; the others belong to the working form and are
// absent from columnStructure.
const QString kLaserType = QStringLiteral("LaserType");
const QString kType1 = QStringLiteral("LaserType_1");
const QString kType2 = QStringLiteral("LaserType_2");
const QString kPower1 = QStringLiteral("LaserPower_1");
const QString kPower2 = QStringLiteral("LaserPower_2");
const QString kAlternative = QStringLiteral("IPAddressAlternative");
// Has to change together with the appends in expandLaserColumns, since takeRow asks for this many
// extra places.
constexpr int kLaserColumns = 5; // the columns expandLaserColumns appends
} // namespace

MachineTable::MachineTable(QSqlDatabase database, QString name) : Table(database, name)
{
    m_entry = columnStructure();
    createTable();
}

EntryStructure MachineTable::columnStructure()
{
    // Built on the first call, so the translated default name stays in the language that was
    // active then.
    static const EntryStructure structure = [] {
        EntryStructure s;
        s.append(EntryColumn(QStringLiteral("Name"), QStringLiteral("TEXT"),
                             QCoreApplication::translate("MachineTable", "New Machine")));
        s.append(EntryColumn(QStringLiteral("SerialNumber"), QStringLiteral("TEXT"), QString()));
        s.append(EntryColumn(QStringLiteral("Type"), QStringLiteral("NUM"), 21));
        s.append(EntryColumn(QStringLiteral("TableSize"), QStringLiteral("TEXT"), QString()));
        s.append(EntryColumn(kLaserType, QStringLiteral("TEXT"), QString()));
        s.append(EntryColumn(QStringLiteral("PrintingType"), QStringLiteral("NUM"), QStringLiteral("0")));
        s.append(EntryColumn(QStringLiteral("PrinterName"), QStringLiteral("TEXT"), QString()));
        s.append(EntryColumn(QStringLiteral("IPAddress"), QStringLiteral("TEXT"), QStringLiteral("192.168.1.1")));
        s.append(EntryColumn(QStringLiteral("JobHistory"), QStringLiteral("BLOB"), QString()));
        s.append(EntryColumn(QStringLiteral("CameraEnabled"), QStringLiteral("NUM"), QStringLiteral("0")));
        s.append(EntryColumn(QStringLiteral("DefaultPrintSettings_Global"), QStringLiteral("BLOB"), QString()));
        s.append(EntryColumn(QStringLiteral("DefaultPrintSettings_Process"), QStringLiteral("BLOB"), QString()));
        s.append(EntryColumn(QStringLiteral("DefaultPrintSettings_JobSettingsId"), QStringLiteral("NUM"),
                             QStringLiteral("-1")));
        return s;
    }();
    return structure;
}

void MachineTable::setStructure(const EntryStructure &columns)
{
    const EntryStructure &s = columns;
    // The lists are the same only if size, column order and every compared property agree. Testing
    // the size first keeps at(i) in range for both, and an equal list leaves m_entry untouched.
    bool same = s.size() == m_entry.size();
    for (int i = 0; same && i < s.size(); ++i) {
        const EntryColumn &a = s.at(i), &b = m_entry.at(i);
        same = a.name == b.name && a.type() == b.type() && a.defaultValue() == b.defaultValue() && a.value == b.value
               && a.valueSet == b.valueSet && a.rawDefault() == b.rawDefault();
    }
    if (!same)
        m_entry = s;
}

EntryStructure MachineTable::expandLaserColumns(EntryStructure row)
{
    // Appended even when the row has no LaserType; such a row keeps these defaults, with "0" for
    // both powers.
    row.append(EntryColumn(kType1, QStringLiteral("TEXT"), QString()));
    row.append(EntryColumn(kType2, QStringLiteral("TEXT"), QString()));
    row.append(EntryColumn(kPower1, QStringLiteral("TEXT"), QStringLiteral("0")));
    row.append(EntryColumn(kPower2, QStringLiteral("TEXT"), QStringLiteral("0")));
    row.append(EntryColumn(kAlternative, QStringLiteral("TEXT"), QString()));
    if (!row.has(kLaserType))
        return row;
    const auto pairs = xmlStringToStringPairList(row.get(kLaserType).toString());
    // Missing pairs give empty texts, which replace the "0" defaults. A single pair (X, 30) sets
    // LaserType_1 to X and LaserPower_1 to 30, and leaves LaserType_2 and LaserPower_2 empty. Only
    // the first two pairs have columns to go to.
    row.set(kType1, pairs.size() > 0 ? pairs.at(0).first : QString());
    row.set(kPower1, pairs.size() > 0 ? pairs.at(0).second : QString());
    row.set(kType2, pairs.size() > 1 ? pairs.at(1).first : QString());
    row.set(kPower2, pairs.size() > 1 ? pairs.at(1).second : QString());
    return row;
}

EntryStructure MachineTable::unpackStructure()
{
    return expandLaserColumns(currentRow());
}

void MachineTable::takeValues(QVector<QVariant> &values, QBitArray &set)
{
    // Taking the row through the override above the base brings the expanded laser columns into
    // the value list as well.
    appendValues(takeRow(), values, set);
}

EntryStructure MachineTable::takeRow(int spareColumns)
{
    // A negative count is treated as zero: 2 spare columns ask the base for 7, and -1 asks for 5.
    return expandLaserColumns(Table::takeRow(std::max(0, spareColumns) + kLaserColumns));
}

EntryStructure MachineTable::packStructure(EntryStructure entry)
{
    // Packs only when all four laser columns are there; a partial set would not tell the whole
    // pair list, so LaserType is then left alone.
    if (entry.has(kType1) && entry.has(kType2) && entry.has(kPower1) && entry.has(kPower2)) {
        QList<QPair<QString, QString>> pairs;
        const auto addLaser = [&](const QString &typeColumn, const QString &powerColumn) {
            const QString type = entry.get(typeColumn).toString();
            // A laser without a type is dropped along with its power. If only the second has a
            // type, it becomes the first pair and reads back as LaserType_1.
            if (type.isEmpty())
                return;
            QString power = entry.get(powerColumn).toString();
            // "0", an empty text or a word is stored as an empty power. A text such as "2*30" also
            // converts to 0, but its asterisk keeps it as written.
            if (power.toInt() == 0 && !power.contains(QLatin1Char('*')))
                power.clear();
            pairs << qMakePair(type, power);
        };
        addLaser(kType1, kPower1);
        addLaser(kType2, kPower2);
        // A save of the changed columns alone carries the four laser columns
        // without the stored one they are packed into.
        if (!entry.has(kLaserType))
            entry.append(EntryColumn(kLaserType, QStringLiteral("TEXT"), QString()));
        entry.set(kLaserType, stringPairListToXmlString(pairs));
        // The pair list now carries these values, and the table has no columns of these names.
        entry.remove(kType1);
        entry.remove(kType2);
        entry.remove(kPower1);
        entry.remove(kPower2);
    }
    // Taken out whether or not the lasers were packed, as it too exists only in the working form.
    entry.remove(kAlternative);
    return entry;
}

void MachineTable::upgradeLaserColumns()
{
    // Expects the selected row to hold a plain type name still: the text is wrapped as the type of
    // one new pair whatever it contains, so a pair list would be wrapped a second time.
    const QString type = get(kLaserType).toString();
    // Without a LaserPower column the pair gets an empty power.
    const QString power = has(QStringLiteral("LaserPower")) ? get(QStringLiteral("LaserPower")).toString() : QString();
    set(kLaserType, stringPairListToXmlString({qMakePair(type, power)}));
    saveEntry();
}

QList<std::tuple<QString, QString, QString>> MachineTable::jobHistory(const QString &xml, bool *whole)
{
    auto history = xmlStringToStringTripletList(xml, whole);
    // Bound by reference, so the swap changes the list that is returned.
    for (auto &[first, settingsId, last] : history) {
        bool firstIsId = false, lastIsId = false;
        first.toInt(&firstIsId);
        last.toInt(&lastIsId);
        // (Sign, 12, 7) becomes (7, 12, Sign). When both outer fields are numbers, or neither is,
        // the stored order stands.
        if (!firstIsId && lastIsId)
            std::swap(first, last);
    }
    return history;
}

bool MachineTable::recordPrintedJob(int jobId, int printedSettingsId, const QString &jobName)
{
    // A history that cannot be read to its end is not written back with
    // only the prints read before the damage: the print is not recorded.
    bool whole = true;
    auto history = jobHistory(get(QStringLiteral("JobHistory")).toString(), &whole);
    if (!whole) {
        qCritical() << "The print history of the machine" << get(QStringLiteral("ID")).toInt()
                    << "cannot be read whole; it is left as stored and the print is not added to it.";
        return false;
    }
    // Added at the end to keep the oldest print first. With the job id in front, jobHistory leaves
    // the entry as it is even if the job's name is a number.
    history.append({QString::number(jobId), QString::number(printedSettingsId), jobName});
    set(QStringLiteral("JobHistory"), stringTripletListToXmlString(history));
    // Only the ID and the history go into the save, so a change made to another column since this
    // row was read is not overwritten.
    return save(structure().idAnd({QStringLiteral("JobHistory")}));
}
