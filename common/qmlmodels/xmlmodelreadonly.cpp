#include "common/qmlmodels/xmlmodelreadonly.h"

XmlModelReadOnly::XmlModelReadOnly(QObject *parent)
    : QAbstractListModel(parent)
{
}

int XmlModelReadOnly::rowCount(const QModelIndex &) const
{
    return 0;
}

QVariant XmlModelReadOnly::data(const QModelIndex &, int) const
{
    return QVariant();
}
