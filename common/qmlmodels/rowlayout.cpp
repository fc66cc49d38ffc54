/*
 * Sorts the columns into shared, held and map columns and numbers the slots a packed row uses.
 * Held columns get the first slots in column order and map columns the ones after, which lets a
 * row grow from the first group to both by appending.
 */
#include "common/qmlmodels/rowlayout.h"

RowLayout::RowLayout(EntryStructure columns, const QBitArray &shared)
    : RowLayout(std::move(columns), shared, MapColumns())
{
}

RowLayout::RowLayout(EntryStructure columns, const QBitArray &shared, const MapColumns &mapColumns)
    : m_columns(std::move(columns))
{
    const int count = m_columns.size();
    m_first.reserve(count);
    m_last.reserve(count);
    m_slotOf.reserve(count);
    m_columnOfSlot.reserve(count);
    // Columns past the end of the bit array count as not shared, so an empty array shares none.
    const auto isShared = [&](int i) { return i < shared.size() && shared.testBit(i); };
    // Map columns need a held source; a map column cannot be shared.
    QHash<int, QString> keyOf;
    if (mapColumns.source >= 0 && mapColumns.source < count && !isShared(mapColumns.source)) {
        for (int n = 0; n < mapColumns.columns.size() && n < mapColumns.keys.size(); ++n) {
            const int column = mapColumns.columns.at(n);
            if (column >= 0 && column < count && column != mapColumns.source && !isShared(column))
                keyOf.insert(column, mapColumns.keys.at(n));
        }
    }
    QVector<int> mapped;
    for (int i = 0; i < count; ++i) {
        const QString &name = m_columns.at(i).name;
        if (!m_first.contains(name))
            m_first.insert(name, i);
        m_last.insert(name, i);
        if (isShared(i)) {
            m_slotOf.append(-1);
        } else if (keyOf.contains(i)) {
            m_slotOf.append(-1); // given its slot below, after the held ones
            mapped.append(i);
        } else {
            m_slotOf.append(m_columnOfSlot.size());
            m_columnOfSlot.append(i);
        }
    }
    m_heldCount = m_columnOfSlot.size();
    if (!mapped.isEmpty())
        m_mapSource = mapColumns.source;
    for (int i : std::as_const(mapped)) {
        // For columns A, B, C, D with B shared, A the source and C mapped, A gets slot 0, D slot 1
        // and C slot 2; slotCount() is 2, and m_mapKeys.at(0) belongs to C.
        m_slotOf[i] = m_columnOfSlot.size();
        m_columnOfSlot.append(i);
        m_mapKeys.append(keyOf.value(i));
    }
}
