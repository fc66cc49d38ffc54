#include "common/qmlmodels/rowlayout.h"

RowLayout::RowLayout(EntryStructure columns, const QBitArray &shared) : m_columns(std::move(columns))
{
    m_first.reserve(m_columns.size());
    m_last.reserve(m_columns.size());
    m_slotOf.reserve(m_columns.size());
    m_columnOfSlot.reserve(m_columns.size());
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString &name = m_columns.at(i).name;
        if (!m_first.contains(name))
            m_first.insert(name, i);
        m_last.insert(name, i);
        if (i < shared.size() && shared.testBit(i)) {
            m_slotOf.append(-1);
        } else {
            m_slotOf.append(m_columnOfSlot.size());
            m_columnOfSlot.append(i);
        }
    }
}
