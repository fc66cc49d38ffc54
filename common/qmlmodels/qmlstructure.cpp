/*
 * Holds one row in one of two states and answers reads and writes by column name for both. A
 * packed row has m_layout set and keeps only m_values and m_set, indexed by the layout's slots;
 * otherwise the columns live in entry. Public accessors take m_mutex, branch on m_layout, and use
 * the private helpers, which expect the mutex to be held already. Changes a packed row cannot
 * express go through unpackLocked, which moves the row to entry for good, since no method here
 * packs it again.
 */
#include "common/qmlmodels/qmlstructure.h"

#include "common/qmlmodels/rowlayout.h"

#include "common/database/database_table.h"

#include <QDebug>

QmlStructure::QmlStructure() : QObject(nullptr) {}

QmlStructure::QmlStructure(const EntryStructure &e) : QObject(nullptr), entry(e) {}

QmlStructure::QmlStructure(EntryStructure &&e) : QObject(nullptr), entry(std::move(e)) {}

QmlStructure::QmlStructure(std::shared_ptr<const RowLayout> layout, QVector<QVariant> &&values, QBitArray &&set)
    : QObject(nullptr)
{
    // Both arrays are indexed by slot without further checks later on, so their sizes must equal
    // slotCount() exactly before the row may be packed.
    if (layout && values.size() == layout->slotCount() && set.size() == layout->slotCount()) {
        m_layout = std::move(layout);
        m_values = std::move(values);
        m_set = std::move(set);
        return;
    }
    // Values that do not fit the layout are kept as a row of their own, as far as they go
    // (one value for each column, shared columns included).
    for (int i = 0; layout && i < layout->size(); ++i) {
        EntryColumn c;
        c.setDeclaration(layout->columns().at(i));
        // Here i counts columns, not slots. With four columns and two values, columns 0 and 1 take
        // the given values, while 2 and 3 take the layout's values with their set flags off.
        c.value = i < values.size() ? values.at(i) : layout->columns().at(i).value;
        c.valueSet = i < set.size() && set.testBit(i);
        entry.append(std::move(c));
    }
}

QmlStructure::QmlStructure(QObject *parent) : QObject(parent) {}

QmlStructure::QmlStructure(const EntryStructure &e, QObject *parent) : QObject(parent), entry(e) {}

std::shared_ptr<QmlStructure> QmlStructure::create(const EntryStructure &entry)
{
    return makeRow<QmlStructure>(entry);
}

std::shared_ptr<QmlStructure> QmlStructure::create(EntryStructure &&entry)
{
    return makeRow<QmlStructure>(std::move(entry));
}

std::shared_ptr<QmlStructure> QmlStructure::create(std::shared_ptr<const RowLayout> layout, QVector<QVariant> &&values,
                                                   QBitArray &&set)
{
    return makeRow<QmlStructure>(std::move(layout), std::move(values), std::move(set));
}

bool QmlStructure::isPacked() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_layout != nullptr;
}

QMap<QString, QString> QmlStructure::storedMapLocked() const
{
    // The layout accepts only a held column as map source, so its slot is below slotCount() and
    // m_values contains it whether or not the map columns have been taken in. The text is parsed
    // anew on each call.
    return Table::xmlStringToStringMap(m_values.at(m_layout->slotOf(m_layout->mapSource())).toString());
}

void QmlStructure::mapValueLocked(const QMap<QString, QString> &map, int slot, QVariant &value, bool &set) const
{
    // Map slots follow the held ones, so the difference is the key number: with slotCount() 5,
    // slot 6 reads mapKey(1).
    const auto found = map.constFind(m_layout->mapKey(slot - m_layout->slotCount()));
    if (found != map.constEnd()) {
        value = found.value();
        set = true;
        return;
    }
    // A key the map lacks leaves the column as declared.
    const EntryColumn &record = m_layout->columns().at(m_layout->columnOfSlot(slot));
    value = record.value;
    set = record.valueSet;
}

void QmlStructure::holdMapLocked()
{
    const int held = m_layout->slotCount();
    const int end = held + m_layout->mapColumnCount();
    // The length of m_values tells whether the map columns are held: slotCount() entries before,
    // slotCount() + mapColumnCount() after. This return keeps a later call from overwriting values
    // written since with those of the map.
    if (m_values.size() >= end)
        return;
    const QMap<QString, QString> map = storedMapLocked();
    m_values.reserve(end);
    m_set.resize(end);
    for (int slot = held; slot < end; ++slot) {
        QVariant value;
        bool set = false;
        mapValueLocked(map, slot, value, set);
        m_values.append(std::move(value));
        // The value was appended at position slot, as the loop starts at the old length and adds
        // one each time, so value and flag stay aligned.
        m_set.setBit(slot, set);
    }
}

QVariant QmlStructure::packedValue(int index) const
{
    // Three cases follow from the slot. With 5 held and 2 map columns, slot -1 is shared and read
    // from the layout, slots 0 to 4 are in m_values, and 5 or 6 are there only after
    // holdMapLocked; until then the map text is parsed for the value.
    const int slot = m_layout->slotOf(index);
    if (slot < 0)
        return m_layout->columns().at(index).value;
    if (slot < m_values.size())
        return m_values.at(slot);
    QVariant value;
    bool set = false;
    mapValueLocked(storedMapLocked(), slot, value, set);
    return value;
}

bool QmlStructure::setPacked(int index, const QVariant &value)
{
    const int slot = m_layout->slotOf(index);
    if (slot < 0)
        return false;
    // A map column written, or the map text: the row holds its map columns
    // from then on, with the values the map gave as read.
    if (slot >= m_layout->slotCount() || index == m_layout->mapSource())
        holdMapLocked();
    // The slot exists by now: held slots were there from construction, and a map slot was added by
    // holdMapLocked just above. When the map text itself is written, the map columns thus keep the
    // values from the old text instead of following the new one.
    m_values[slot] = value;
    m_set.setBit(slot);
    return true;
}

EntryStructure QmlStructure::packedEntries() const
{
    EntryStructure result;
    result.reserve(m_layout->size());
    QMap<QString, QString> map;
    // The map text is parsed at the first map column that needs it and reused for the rest; a row
    // without such columns never pays for it.
    bool mapRead = false;
    for (int i = 0; i < m_layout->size(); ++i) {
        const EntryColumn &record = m_layout->columns().at(i);
        const int slot = m_layout->slotOf(i);
        EntryColumn c;
        c.setDeclaration(record);
        // The same three cases as in packedValue, but the set flag is carried over too, so an
        // unpacked row keeps its flags.
        if (slot < 0) {
            c.value = record.value;
            c.valueSet = record.valueSet;
        } else if (slot < m_values.size()) {
            c.value = m_values.at(slot);
            c.valueSet = m_set.testBit(slot);
        } else {
            if (!mapRead) {
                map = storedMapLocked();
                mapRead = true;
            }
            mapValueLocked(map, slot, c.value, c.valueSet);
        }
        result.append(std::move(c));
    }
    return result;
}

void QmlStructure::unpackLocked()
{
    if (!m_layout)
        return;
    // Must come before the reset, because packedEntries reads m_layout, m_values and m_set. Once
    // m_layout is null, every accessor goes to entry.
    entry = packedEntries();
    m_layout.reset();
    m_values = QVector<QVariant>();
    m_set = QBitArray();
}

QVariant QmlStructure::getTrailing(const QString &name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_layout) {
        const int i = m_layout->lastIndexOf(name);
        return i < 0 ? QVariant() : packedValue(i);
    }
    for (int i = entry.size() - 1; i >= 0; --i) {
        const QString &candidate = entry.at(i).name;
        // Comparing the lengths first spares a text comparison for most names that differ.
        if (candidate.size() == name.size() && candidate == name)
            return entry.at(i).value;
    }
    return QVariant();
}

bool QmlStructure::appendMissing(const QList<EntryColumn> &columns)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_layout) {
        // Checked on the layout first, so that a row that already has all the columns stays
        // packed. An empty list also ends here with false.
        bool all = true;
        for (const EntryColumn &column : columns)
            all = all && m_layout->indexOf(column.name) >= 0;
        if (all)
            return false;
        unpackLocked();
    }
    bool added = false;
    // Since only the original columns are searched, a missing name given twice in the list is
    // appended twice.
    const int before = entry.size(); // the appended columns are not searched again
    for (const EntryColumn &column : columns) {
        bool present = false;
        for (int i = before - 1; i >= 0 && !present; --i) {
            const QString &candidate = entry.at(i).name;
            present = candidate.size() == column.name.size() && candidate == column.name;
        }
        if (!present) {
            entry.append(column);
            added = true;
        }
    }
    return added;
}

void QmlStructure::setTrailing(const QList<QPair<QString, QVariant>> &values)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_layout) {
        // The whole list is checked before anything is written, because one shared column forces
        // the row to unpack. Names the layout lacks give -1 and do not count as shared.
        bool shared = false;
        for (const auto &value : values) {
            const int i = m_layout->lastIndexOf(value.first);
            shared = shared || (i >= 0 && m_layout->slotOf(i) < 0);
        }
        if (!shared) {
            for (const auto &value : values) {
                const int i = m_layout->lastIndexOf(value.first);
                if (i >= 0)
                    setPacked(i, value.second);
            }
            return;
        }
        unpackLocked(); // a shared column gets a value of this row's own
    }
    // Only the last column of a name is written; an earlier one of the same name keeps its value.
    for (const auto &value : values) {
        for (int i = entry.size() - 1; i >= 0; --i) {
            if (entry.at(i).name == value.first) {
                EntryColumn &column = entry[i];
                column.value = value.second;
                column.valueSet = true;
                break;
            }
        }
    }
}

bool QmlStructure::set(const QString &name, const QVariant &value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_layout) {
        const int i = m_layout->indexOf(name);
        if (i < 0) {
            qWarning() << "Set: Column" << name << "does not exist";
            return false;
        }
        // The index is valid here, so false can only mean a shared column. Its value lives in the
        // layout used by other rows and cannot be changed for this row alone.
        if (setPacked(i, value))
            return true;
        unpackLocked(); // a shared column gets a value of this row's own
    }
    return entry.set(name, value);
}

QVariant QmlStructure::get(const QString &name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_layout) {
        const int i = m_layout->indexOf(name);
        if (i < 0) {
            qWarning() << "Get: Column" << name << "does not exist";
            return QVariant();
        }
        return packedValue(i);
    }
    return entry.get(name);
}

bool QmlStructure::has(const QString &name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_layout)
        return m_layout->indexOf(name) >= 0;
    return entry.has(name);
}

int QmlStructure::id() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_layout) {
        const int i = m_layout->indexOf(QStringLiteral("ID"));
        return i < 0 ? -1 : packedValue(i).toInt();
    }
    const EntryColumn *column = entry.column(QStringLiteral("ID"));
    return column ? column->value.toInt() : -1;
}

EntryStructure QmlStructure::entries() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_layout)
        return packedEntries();
    return entry;
}

void QmlStructure::setEntry(const EntryStructure &e)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Without leaving the packed state first, the readers would go on answering from m_layout and
    // ignore the new entry.
    unpackLocked();
    entry = e;
}

void QmlStructure::copyFrom(const QmlStructure *other)
{
    if (!other || other == this)
        return;
    // The copy is complete and the other row's mutex released before setEntry locks this one, so
    // two rows copying from each other at once cannot deadlock.
    const EntryStructure copy = other->entries();
    setEntry(copy);
}

void QmlStructure::copyValues(const EntryStructure &incoming, bool skipEmpty)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // While the row is packed entry is empty, so the look-ups below would find no column to fill.
    unpackLocked();
    for (const EntryColumn &column : incoming) {
        EntryColumn *own = entry.column(column.name);
        if (!own)
            continue;
        // A null value also reads as empty text and is skipped, whereas a number 0 reads as "0"
        // and is copied.
        if (skipEmpty && column.value.toString().isEmpty())
            continue;
        *own = column;
    }
}

EntryStructure QmlStructure::setToDefaults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Defaults are applied to entry, so the columns must be there first; the row stays unpacked
    // afterwards.
    unpackLocked();
    return entry.setToDefaults();
}

EntryStructure QmlStructure::setAllNull()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    unpackLocked();
    return entry.setAllNull();
}

void QmlStructure::appendColumn(const EntryColumn &column)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The layout is const and shared, so a column can only be added to a row that has its own.
    unpackLocked();
    entry.append(column);
}

void QmlStructure::removeColumn(const QString &name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    unpackLocked();
    entry.remove(name);
}

int QmlStructure::columnCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_layout)
        return m_layout->size();
    return entry.size();
}
