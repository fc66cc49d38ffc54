#pragma once

#include <QAbstractListModel>
#include <QList>

// A list model over copies of T, for lists that QML shows but that do not
// live in the database: the list owns them. Subclasses give the data and the
// roles; every append goes through insertItem, which announces the row.
template <typename T>
class TalvexListModel : public QAbstractListModel
{
public:
    explicit TalvexListModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}
    explicit TalvexListModel(const QList<T> &items, QObject *parent = nullptr)
        : QAbstractListModel(parent), m_items(items)
    {
    }
    ~TalvexListModel() override = default;

    int rowCount(const QModelIndex & = QModelIndex()) const override { return m_items.size(); }
    QVariant data(const QModelIndex &, int) const override { return QVariant(); }
    bool setData(const QModelIndex &, const QVariant &, int) override { return false; }

    virtual void appendItem(T item) { insertItem(rowCount(), std::move(item)); }
    virtual void insertItem(int row, T item)
    {
        beginInsertRows(QModelIndex(), row, row);
        m_items.insert(row, std::move(item));
        endInsertRows();
    }

protected:
    QList<T> m_items;
};
