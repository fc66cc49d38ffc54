#pragma once

#include <QAbstractListModel>
#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

// A list model over flat records stored as one XML text: one element per
// record, one attribute per field. Every attribute of the table is a role
// named "_<attribute>_".
class XmlModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int length READ count NOTIFY countChanged)
    Q_PROPERTY(int size READ count NOTIFY countChanged)
public:
    struct AttributeSpec
    {
        bool write = true;
        std::function<QVariant(const QString &)> fromText;
        QVariant defaultValue;
    };
    using AttributeTable = QMap<QString, AttributeSpec>;
    using Record = QMap<QString, QVariant>;

    XmlModel(const QString &listTag, const QString &elementTag, const AttributeTable &attributes);
    XmlModel(const QString &xml, const QString &listTag, const QString &elementTag, const AttributeTable &attributes);

    int count() const { return static_cast<int>(m_items.size()); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override { return m_roleNames; }

    void addItemsFromXmlAttributes(const QString &xml, bool clearFirst, bool warnUnknown);
    Q_INVOKABLE QString toXml() const;

    Q_INVOKABLE QVariant dataAtIndex(int index, const QString &attribute) const;
    Q_INVOKABLE bool setDataAtIndex(int idx, const QString &attribute, const QVariant &value);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void remove(int index);
    Q_INVOKABLE void append(const QVariantMap &record);
    Q_INVOKABLE bool moveSingle(int indexFrom, int indexTo);

    static QString roleNameOf(const QString &attribute);
    static QString attributeOf(const QString &roleName);

signals:
    void countChanged();
    void contentsChanged();

protected:
    // A record with every attribute of the table at its default value.
    Record defaultRecord() const;
    const Record &recordAt(int index) const { return m_items.at(static_cast<size_t>(index)); }
    void setAttributes(const AttributeTable &attributes) { m_attributes = attributes; }
    void setRoleNames(const QHash<int, QByteArray> &roles) { m_roleNames = roles; }
    void setElementTagValue(const QString &tag) { m_elementTag = tag; }
    void setListTagValue(const QString &tag) { m_listTag = tag; }
    QString listTagValue() const { return m_listTag; }
    QString elementTagValue() const { return m_elementTag; }
    // Reading as a reader of the stored texts reads them: element and
    // attribute names without regard to case (the written text keeps the
    // names of the table), and a record whose element an XML error leaves
    // open kept with what it has.
    void setLenientReading(bool lenient) { m_lenientReading = lenient; }

private:
    void buildRoleNames();

    QString m_listTag;
    QString m_elementTag;
    AttributeTable m_attributes;
    std::vector<Record> m_items;
    QHash<int, QByteArray> m_roleNames;
    bool m_lenientReading = false;
};
