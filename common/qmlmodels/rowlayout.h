#pragma once

#include "common/database/database_entrystructure.h"

#include <QBitArray>
#include <QHash>
#include <QString>
#include <QVector>

// The columns of the rows of one list, kept once for all of them: their
// names, types and defaults, and where each name sits. A row built over a
// layout holds only its values, and not even those of the shared columns:
// columns whose value (and set flag) is the same in every row of the list,
// kept here as their column record gives them.
class RowLayout
{
public:
    // The column records as given (their values are the values a row gets
    // when it is unpacked without one of its own: not used by packed rows,
    // but for the shared columns, marked in shared).
    explicit RowLayout(EntryStructure columns, const QBitArray &shared = QBitArray());

    const EntryStructure &columns() const { return m_columns; }
    int size() const { return m_columns.size(); }
    const QString &nameAt(int index) const { return m_columns.at(index).name; }
    // The first column of that name, as EntryStructure::indexOf finds it;
    // -1 when there is none.
    int indexOf(const QString &name) const { return m_first.value(name, -1); }
    // The last column of that name (where the list's own columns are).
    int lastIndexOf(const QString &name) const { return m_last.value(name, -1); }

    // The number of values a row holds, and where a row holds the value of
    // a column (-1 for a shared column); the column of a held value.
    int slotCount() const { return m_columnOfSlot.size(); }
    int slotOf(int index) const { return m_slotOf.at(index); }
    int columnOfSlot(int slot) const { return m_columnOfSlot.at(slot); }

private:
    EntryStructure m_columns;
    QHash<QString, int> m_first;
    QHash<QString, int> m_last;
    QVector<int> m_slotOf;
    QVector<int> m_columnOfSlot;
};
