#pragma once

#include "common/database/database_entrystructure.h"

#include <QHash>
#include <QString>

// The columns of the rows of one list, kept once for all of them: their
// names, types and defaults, and where each name sits. A row built over a
// layout holds only its values.
class RowLayout
{
public:
    // The column records as given (their values are the values a row gets
    // when it is unpacked without one of its own: not used by packed rows).
    explicit RowLayout(EntryStructure columns);

    const EntryStructure &columns() const { return m_columns; }
    int size() const { return m_columns.size(); }
    const QString &nameAt(int index) const { return m_columns.at(index).name; }
    // The first column of that name, as EntryStructure::indexOf finds it;
    // -1 when there is none.
    int indexOf(const QString &name) const { return m_first.value(name, -1); }
    // The last column of that name (where the list's own columns are).
    int lastIndexOf(const QString &name) const { return m_last.value(name, -1); }

private:
    EntryStructure m_columns;
    QHash<QString, int> m_first;
    QHash<QString, int> m_last;
};
