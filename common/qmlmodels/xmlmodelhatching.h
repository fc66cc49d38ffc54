#pragma once

#include <QAbstractListModel>

// The XML list model of a hatch pattern list.
class XmlModelHatching : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit XmlModelHatching(QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
