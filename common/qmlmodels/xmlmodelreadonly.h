#pragma once

#include <QAbstractListModel>

// The read-only XML list model.
class XmlModelReadOnly : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit XmlModelReadOnly(QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
