#pragma once

#include "common/database/database_entrystructure.h"

#include <QBitArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// The columns of the rows of one list, kept once for all of them: their
// names, types and defaults, and where each name sits. A row built over a
// layout holds only its values, and not even those of the shared columns:
// columns whose value (and set flag) is the same in every row of the list,
// kept here as their column record gives them. Nor does it hold the values
// of its map columns until one of them (or their source) is written: each
// is the value of one key of a key/value map the row holds as text in
// another column (the source), read from that text when asked for.
class RowLayout
{
public:
    // The map columns of a layout: the column holding the map text, and
    // for each map column its index and its key.
    struct MapColumns
    {
        int source = -1;
        QVector<int> columns;
        QStringList keys;
    };

    // The column records as given (their values are the values a row gets
    // when it is unpacked without one of its own: not used by packed rows,
    // but for the shared columns, marked in shared, and for the map
    // columns whose key the row's map lacks).
    explicit RowLayout(EntryStructure columns, const QBitArray &shared = QBitArray());
    RowLayout(EntryStructure columns, const QBitArray &shared, const MapColumns &mapColumns);

    const EntryStructure &columns() const { return m_columns; }
    int size() const { return m_columns.size(); }
    const QString &nameAt(int index) const { return m_columns.at(index).name; }
    // The first column of that name, as EntryStructure::indexOf finds it;
    // -1 when there is none.
    int indexOf(const QString &name) const { return m_first.value(name, -1); }
    // The last column of that name (where the list's own columns are).
    int lastIndexOf(const QString &name) const { return m_last.value(name, -1); }

    // The number of values a row holds as read, and where a row holds the
    // value of a column (-1 for a shared column; from slotCount() on, the
    // map columns, which a row holds only once it has written one); the
    // column of a slot.
    int slotCount() const { return m_heldCount; }
    int slotOf(int index) const { return m_slotOf.at(index); }
    int columnOfSlot(int slot) const { return m_columnOfSlot.at(slot); }
    // Whether a row holds the value of column index as read.
    bool isHeld(int index) const
    {
        const int slot = m_slotOf.at(index);
        return slot >= 0 && slot < m_heldCount;
    }

    // The map columns: how many, the column of the map text (-1 without
    // map columns), and the key of the map column in slot slotCount() + n.
    int mapColumnCount() const { return m_mapKeys.size(); }
    int mapSource() const { return m_mapSource; }
    const QString &mapKey(int n) const { return m_mapKeys.at(n); }

private:
    EntryStructure m_columns;
    QHash<QString, int> m_first;
    QHash<QString, int> m_last;
    QVector<int> m_slotOf;
    QVector<int> m_columnOfSlot;
    int m_heldCount = 0;
    int m_mapSource = -1;
    QStringList m_mapKeys;
};
