#include "common/qmlmodels/qmlmodel.h"

#include <QQmlContext>

#include <algorithm>

QmlModel::QmlModel(QObject *parent)
    : QAbstractListModel(parent), m_currentItem(std::make_shared<QmlStructure>()),
      m_defaultItem(std::make_shared<QmlStructure>())
{
    connect(this, &QmlModel::countChanged, this, &QmlModel::publish);
}

QmlModel::~QmlModel() = default;

int QmlModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QHash<int, QByteArray> QmlModel::roleNames() const
{
    QHash<int, QByteArray> roles;
    roles[Qt::UserRole] = "item";
    int role = Qt::UserRole + 1;
    for (const EntryColumn &column : m_defaultItem->entries())
        roles[role++] = column.name.toUtf8();
    return roles;
}

QVariant QmlModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !isValidIndex(index.row()))
        return QVariant();
    const auto &item = m_items[index.row()];
    if (role == Qt::UserRole)
        return QVariant::fromValue(static_cast<QObject *>(item.get()));
    const QByteArray name = roleNames().value(role);
    return name.isEmpty() ? QVariant() : item->get(QString::fromUtf8(name));
}

QVariant QmlModel::dataAtIndex(int index, const QString &roleName) const
{
    if (!isValidIndex(index))
        return QVariant();
    return m_items[index]->get(roleName);
}

std::shared_ptr<QmlStructure> QmlModel::itemAt(int index) const
{
    return isValidIndex(index) ? m_items[index] : nullptr;
}

QVariantList QmlModel::dataList() const
{
    QVariantList list;
    for (const auto &item : m_items)
        list.append(QVariant::fromValue(static_cast<QObject *>(item.get())));
    return list;
}

int QmlModel::addItem(std::shared_ptr<QmlStructure> item, int index)
{
    if (!item)
        return -1;
    if (index < 0 || index > m_items.size()) {
        index = m_items.size();
        const QVariant key = item->get(m_sortColumn);
        for (int i = 0; i < m_items.size(); ++i) {
            if (m_items[i]->get(m_sortColumn).toDouble() > key.toDouble()) {
                index = i;
                break;
            }
        }
    }
    beginInsertRows(QModelIndex(), index, index);
    m_items.insert(index, item);
    endInsertRows();
    if (m_currentIndex >= index)
        ++m_currentIndex;
    emit countChanged();
    return index;
}

void QmlModel::replaceItem(int index, std::shared_ptr<QmlStructure> item)
{
    if (!isValidIndex(index) || !item)
        return;
    m_items[index] = item;
    emit dataChanged(this->index(index), this->index(index));
    publish();
}

void QmlModel::setCurrentIndex(int index, bool emitSignal, bool toggling)
{
    if (toggling && index == m_currentIndex)
        index = -1;
    if (!isValidIndex(index))
        index = -1;
    m_currentIndex = index;
    if (isValidIndex(index))
        setCurrentItem(m_items[index], toggling);
    if (emitSignal)
        emit currentIndexChanged();
}

void QmlModel::setCurrentItem(std::shared_ptr<QmlStructure> item, bool)
{
    m_currentItem->copyFrom(item);
    emit currentItemChanged();
}

int QmlModel::indexOfItemWithId(int id) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        bool ok = false;
        const int itemId = m_items[i]->get(QStringLiteral("ID")).toInt(&ok);
        if (ok && itemId == id)
            return i;
    }
    return -1;
}

int QmlModel::currentId() const
{
    bool ok = false;
    const int id = m_currentItem->get(QStringLiteral("ID")).toInt(&ok);
    return ok ? id : -1;
}

void QmlModel::clear(bool changeIndex)
{
    beginResetModel();
    m_items.clear();
    endResetModel();
    if (changeIndex) {
        m_currentIndex = -1;
        emit currentIndexChanged();
    }
    emit countChanged();
}

bool QmlModel::doSaveInList(std::shared_ptr<QmlStructure> item, int index)
{
    if (!item || !isValidIndex(index))
        return false;
    const EntryStructure oldValues = m_items[index]->entries();
    const EntryStructure newValues = item->entries();
    updateItem(index, newValues, oldValues);
    return true;
}

void QmlModel::updateItem(int index, const EntryStructure &newValues, const EntryStructure &)
{
    if (!isValidIndex(index))
        return;
    m_items[index]->setEntry(newValues);
    if (index == m_currentIndex) {
        m_currentItem->setEntry(newValues);
        emit currentItemChanged();
    }
    update(index);
}

void QmlModel::update(int index)
{
    if (isValidIndex(index))
        emit dataChanged(this->index(index), this->index(index));
    publish();
}

void QmlModel::setupDefaultItem(const EntryStructure &columns, bool force)
{
    if (!force && !m_defaultItem->entries().isEmpty())
        return;
    EntryStructure nulls = columns;
    nulls.setAllNull();
    auto item = prepareListItem(std::make_shared<QmlStructure>(nulls));
    m_defaultItem->copyFrom(item);
    m_defaultItem->setToDefaults();
    emit defaultItemChanged();
}

void QmlModel::setDefaultItem(std::shared_ptr<QmlStructure> item)
{
    if (!item)
        return;
    m_defaultItem = item;
    emit defaultItemChanged();
}

void QmlModel::resetDefaultItem()
{
    m_defaultItem->setToDefaults();
    emit defaultItemChanged();
}

EntryStructure QmlModel::storageEntry(const std::shared_ptr<QmlStructure> &item)
{
    auto copy = std::make_shared<QmlStructure>(item->entries());
    copy = copyItemForStorage(copy);
    return copy ? copy->entries() : EntryStructure();
}

bool QmlModel::requestDatabaseSave()
{
    if (!doSaveInList(m_currentItem, m_currentIndex))
        return false;
    emit signal_databaseSave(storageEntry(m_currentItem));
    return true;
}

bool QmlModel::requestDatabaseRemove()
{
    if (!isValidIndex(m_currentIndex))
        return false;
    if (!confirmRemove(m_items[m_currentIndex]))
        return false;
    const int id = m_items[m_currentIndex]->get(QStringLiteral("ID")).toInt();
    emit signal_databaseRemove(id);
    const int removed = m_currentIndex;
    beginRemoveRows(QModelIndex(), removed, removed);
    m_items.removeAt(removed);
    endRemoveRows();
    emit countChanged();
    setCurrentIndex(std::min(removed, static_cast<int>(m_items.size()) - 1), true, false);
    return true;
}

void QmlModel::sort()
{
    beginResetModel();
    endResetModel();
}

bool QmlModel::canMoveItem(int from, int to) const
{
    return from != to && isValidIndex(from) && isValidIndex(to);
}

int QmlModel::prepareAddItem(std::shared_ptr<QmlStructure> entry, int)
{
    return addItem(entry, -1);
}

bool QmlModel::moveSimple(int indexFrom, int indexTo)
{
    if (!canMoveItem(indexFrom, indexTo))
        return false;
    const int low = std::min(indexFrom, indexTo);
    const int high = std::max(indexFrom, indexTo);
    beginMoveRows(QModelIndex(), high, high, QModelIndex(), low);
    m_items.move(high, low);
    endMoveRows();
    if (high - low > 1) {
        beginMoveRows(QModelIndex(), low + 1, low + 1, QModelIndex(), high + 1);
        m_items.move(low + 1, high);
        endMoveRows();
    }
    if (m_currentIndex == low || m_currentIndex == high) {
        m_currentIndex = m_currentIndex == low ? high : low;
        emit currentIndexChanged();
    }
    publish();
    return true;
}

bool QmlModel::moveCurrent(int delta)
{
    const int from = m_currentIndex;
    const int to = from + delta;
    if (!isValidIndex(from) || !isValidIndex(to) || !canMoveItem(from, to))
        return false;
    auto a = m_items[from];
    auto b = m_items[to];
    const QVariant sortA = a->get(m_sortColumn);
    const QVariant sortB = b->get(m_sortColumn);
    a->set(m_sortColumn, sortB);
    b->set(m_sortColumn, sortA);
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), delta > 0 ? to + 1 : to);
    m_items.move(from, to);
    endMoveRows();
    setCurrentIndex(to, true, false);
    publish();
    emit signal_databaseSave(storageEntry(a));
    emit signal_databaseSave(storageEntry(b));
    return true;
}

bool QmlModel::requestMoveUp()
{
    return moveCurrent(-1);
}

bool QmlModel::requestMoveDown()
{
    return moveCurrent(1);
}

void QmlModel::publishTo(QQmlContext *context, const QString &name)
{
    m_context = context;
    m_publishedName = name;
    if (context)
        context->setContextProperty(name, this);
    publish();
}

void QmlModel::publish()
{
    emit dataListChanged();
    if (m_context)
        m_context->setContextProperty(m_publishedName + QStringLiteral("_data"), dataList());
}
