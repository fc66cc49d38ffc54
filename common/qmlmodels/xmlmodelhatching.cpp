#include "common/qmlmodels/xmlmodelhatching.h"

XmlModelHatching::XmlModelHatching(QObject *parent)
    : QAbstractListModel(parent)
{
}

int XmlModelHatching::rowCount(const QModelIndex &) const
{
    return 0;
}

QVariant XmlModelHatching::data(const QModelIndex &, int) const
{
    return QVariant();
}
