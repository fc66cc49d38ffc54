#pragma once

#include <QAbstractListModel>
#include <QList>

// A list model over copies of T: the list owns them. Subclasses give the
// data and the roles; append and insert announce each inserted row.
template <typename T>
class TalvexListModel : public QAbstractListModel
{
public:
    explicit TalvexListModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}
    ~TalvexListModel() override = default;

    int rowCount(const QModelIndex & = QModelIndex()) const override { return m_items.size(); }
    QVariant data(const QModelIndex &, int) const override { return QVariant(); }
    bool setData(const QModelIndex &, const QVariant &, int) override { return false; }

    virtual void append(T item) { insert(m_items.size(), std::move(item)); }
    virtual void insert(int row, T item)
    {
        beginInsertRows(QModelIndex(), row, row);
        m_items.insert(row, std::move(item));
        endInsertRows();
    }

protected:
    QList<T> m_items;
};
