/*
 * Keeps a list of attribute records that is filled from XML, edited through the model interface or
 * by index, and written back as XML. The attribute table drives it all: it gives the role names,
 * the defaults of a new record, the conversion from text and which attributes are written. Reads
 * and writes by role are turned into attribute names and end in dataAtIndex and setDataAtIndex.
 * Changes to the list are wrapped in the begin and end calls of QAbstractListModel, whose signals
 * the constructor forwards to countChanged or contentsChanged.
 */
#include "common/qmlmodels/xmlmodel.h"

#include <QDebug>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

XmlModel::XmlModel(const QString &listTag, const QString &elementTag, const AttributeTable &attributes)
    : QAbstractListModel(nullptr), m_listTag(listTag), m_elementTag(elementTag), m_attributes(attributes)
{
    // The role names come from m_attributes, which the initialiser list has already filled.
    buildRoleNames();
    for (auto signal : {&XmlModel::columnsInserted, &XmlModel::columnsRemoved, &XmlModel::rowsInserted,
                        &XmlModel::rowsRemoved})
        connect(this, signal, this, &XmlModel::countChanged, Qt::DirectConnection);
    // A reset may change the number of rows, so loading and clearing report through countChanged
    // and not through contentsChanged.
    connect(this, &XmlModel::modelReset, this, &XmlModel::countChanged, Qt::DirectConnection);
    connect(this, &XmlModel::columnsMoved, this, &XmlModel::contentsChanged, Qt::DirectConnection);
    connect(this, &XmlModel::rowsMoved, this, &XmlModel::contentsChanged, Qt::DirectConnection);
    connect(this, &XmlModel::dataChanged, this, &XmlModel::contentsChanged, Qt::DirectConnection);
}

XmlModel::XmlModel(const QString &xml, const QString &listTag, const QString &elementTag,
                   const AttributeTable &attributes)
    : XmlModel(listTag, elementTag, attributes)
{
    // Delegation has made the table and the connections ready by now. Attributes the table lacks
    // are dropped without a warning here.
    addItemsFromXmlAttributes(xml, true, false);
}

void XmlModel::buildRoleNames()
{
    m_roleNames.clear();
    // Roles are numbered in the table's iteration order from Qt::UserRole on, so a role number
    // depends on which attributes the table has. The role name is the stable handle.
    int role = Qt::UserRole;
    for (auto it = m_attributes.constBegin(); it != m_attributes.constEnd(); ++it)
        m_roleNames[role++] = roleNameOf(it.key()).toLocal8Bit();
}

QString XmlModel::roleNameOf(const QString &attribute)
{
    return QStringLiteral("_%1_").arg(attribute);
}

QString XmlModel::attributeOf(const QString &roleName)
{
    // Undoes roleNameOf: "_id_" becomes "id". A name without both underscores is returned as it
    // is, and the length check keeps a lone "_" from counting as both.
    if (roleName.size() >= 2 && roleName.startsWith(QLatin1Char('_')) && roleName.endsWith(QLatin1Char('_')))
        return roleName.mid(1, roleName.size() - 2);
    return roleName;
}

int XmlModel::rowCount(const QModelIndex &) const
{
    return count();
}

QVariant XmlModel::data(const QModelIndex &index, int role) const
{
    return dataAtIndex(index.row(), attributeOf(QString::fromLocal8Bit(m_roleNames.value(role))));
}

bool XmlModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!m_roleNames.contains(role))
        return false;
    return setDataAtIndex(index.row(), attributeOf(QString::fromLocal8Bit(m_roleNames.value(role))), value);
}

XmlModel::Record XmlModel::defaultRecord() const
{
    Record record;
    for (auto it = m_attributes.constBegin(); it != m_attributes.constEnd(); ++it)
        record.insert(it.key(), it.value().defaultValue);
    return record;
}

void XmlModel::addItemsFromXmlAttributes(const QString &xml, bool clearFirst, bool warnUnknown)
{
    // The reset covers the whole parse, so views see the list only before or after it. Each way
    // out must call endResetModel, as the early return for empty text does; with clearFirst, empty
    // text leaves an empty list.
    beginResetModel();
    if (clearFirst)
        m_items.clear();
    if (xml.isEmpty()) {
        endResetModel();
        return;
    }
    const Qt::CaseSensitivity names = m_lenientReading ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // The table's entry of an attribute name as read.
    const auto shapeOf = [&](const QString &name) {
        // The exact spelling wins. Only lenient reading then walks the table for a name that
        // differs in case, leaving the end iterator when there is none.
        auto shape = m_attributes.constFind(name);
        if (shape == m_attributes.constEnd() && m_lenientReading)
            for (shape = m_attributes.constBegin(); shape != m_attributes.constEnd(); ++shape)
                if (shape.key().compare(name, Qt::CaseInsensitive) == 0)
                    break;
        return shape;
    };
    QXmlStreamReader reader(xml);
    Record current;
    bool open = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name().compare(m_elementTag, names) == 0) {
            // Starting from the defaults gives each record all the table's attributes, even those
            // the element leaves out.
            current = defaultRecord();
            open = true;
            for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                const QString name = attribute.name().toString();
                const auto shape = shapeOf(name);
                if (shape != m_attributes.constEnd()) {
                    const QString text = attribute.value().toString();
                    // Stored under the table's spelling, not the one read: with "name" in the
                    // table, a lenient read of "NAME" fills "name". Without a converter the value
                    // stays text.
                    current[shape.key()] = shape->fromText ? shape->fromText(text) : QVariant(text);
                } else if (warnUnknown) {
                    qWarning() << "Encountered an unexpected attribute when parsing xml data:" << name;
                }
            }
        } else if (reader.isEndElement() && reader.name().compare(m_elementTag, names) == 0) {
            // The record is added at the end tag. The reader reports an end for a self-closing
            // element as well, so both forms add one record.
            m_items.push_back(current);
            open = false;
        }
    }
    // Text that breaks off inside an element has no end tag to add its record; lenient reading
    // keeps what was read of it. Records completed before an error stay in the list in both modes.
    if (open && reader.hasError() && m_lenientReading)
        m_items.push_back(current);
    endResetModel();
    if (reader.hasError())
        qWarning() << "XML error:" << reader.errorString();
}

QString XmlModel::toXml() const
{
    QString out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(false);
    writer.writeStartElement(m_listTag);
    for (const Record &record : m_items) {
        writer.writeStartElement(m_elementTag);
        for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
            const auto shape = m_attributes.constFind(it.key());
            if (shape == m_attributes.constEnd()) {
                qWarning() << "Tried to save attribute that is not known:" << it.key();
                // Only this attribute is left out; the rest of the record is still written.
                continue;
            }
            if (shape->write)
                writer.writeAttribute(it.key(), it.value().toString());
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    return out;
}

QVariant XmlModel::dataAtIndex(int index, const QString &attribute) const
{
    if (index < 0 || index >= count())
        return QVariant();
    return m_items[static_cast<size_t>(index)].value(attribute);
}

bool XmlModel::setDataAtIndex(int idx, const QString &attribute, const QVariant &value)
{
    if (idx < 0 || idx >= count())
        return false;
    Record &record = m_items[static_cast<size_t>(idx)];
    const auto it = record.find(attribute);
    // Only keys the record already has can be written, so a misspelt attribute is refused instead
    // of being added.
    if (it == record.end())
        return false;
    if (it.value() != value) {
        it.value() = value;
        // Sent only on a real change, which keeps contentsChanged quiet when the same value is
        // written again; the call still returns true. The empty role list tells views that any
        // role may have changed.
        emit dataChanged(index(idx, 0), index(idx, 0), {});
    }
    return true;
}

void XmlModel::clear()
{
    beginResetModel();
    m_items.clear();
    endResetModel();
}

void XmlModel::remove(int index)
{
    if (index < 0 || index >= count()) {
        qWarning() << "Tried to remove item at invalid index:" << index << count();
        return;
    }
    beginRemoveRows(QModelIndex(), index, index);
    m_items.erase(m_items.begin() + index);
    endRemoveRows();
}

void XmlModel::append(const QVariantMap &record)
{
    beginInsertRows(QModelIndex(), count(), count());
    // The record is taken as given, without defaults; a key it lacks cannot be set later through
    // setDataAtIndex.
    m_items.push_back(record);
    endInsertRows();
}

bool XmlModel::moveSingle(int indexFrom, int indexTo)
{
    // Only neighbouring rows are exchanged; anything else is refused.
    if (std::abs(indexFrom - indexTo) != 1 || std::min(indexFrom, indexTo) < 0 ||
        std::max(indexFrom, indexTo) >= count())
        return false;
    const int hi = std::max(indexFrom, indexTo);
    const int lo = std::min(indexFrom, indexTo);
    // The move is always announced as the higher row going before the lower one, whichever way it
    // was asked for. For neighbours the result is the same, and it avoids Qt's rule for downward
    // moves, where the destination is counted before the row is taken out: moving 2 to 3 is
    // announced as row 3 going before row 2.
    beginMoveRows(QModelIndex(), hi, hi, QModelIndex(), lo);
    std::swap(m_items[static_cast<size_t>(hi)], m_items[static_cast<size_t>(lo)]);
    endMoveRows();
    return true;
}
