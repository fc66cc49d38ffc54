/*
 * Collects the text, both tags and the roles in whatever order they arrive, and has the base class
 * read the text once each has been set. From then on, a change to one of them reads the whole text
 * again and replaces the records.
 */
#include "common/qmlmodels/xmlmodelreadonly.h"

XmlModelReadOnly::XmlModelReadOnly() : XmlModel(QString(), QString(), AttributeTable()) {}

// Sets one of the four values only, so no records are read until the tags and roles follow.
XmlModelReadOnly::XmlModelReadOnly(const QString &xml) : XmlModelReadOnly()
{
    setXml(xml);
}

XmlModelReadOnly::XmlModelReadOnly(QObject *parent) : XmlModelReadOnly()
{
    setParent(parent);
}

void XmlModelReadOnly::readWhenComplete()
{
    if (m_xmlSet && m_listTagSet && m_elementTagSet && m_rolesSet)
        addItemsFromXmlAttributes(m_xml, true, false);
}

void XmlModelReadOnly::setXml(const QString &xml)
{
    if (xml == m_xml)
        return;
    m_xml = xml;
    m_xmlSet = true;
    readWhenComplete();
    emit xmlChanged();
}

void XmlModelReadOnly::setListTag(const QString &listTag)
{
    if (listTag == listTagValue())
        return;
    setListTagValue(listTag);
    m_listTagSet = true;
    readWhenComplete();
    emit listTagChanged();
}

void XmlModelReadOnly::setElementTag(const QString &elementTag)
{
    if (elementTag == elementTagValue())
        return;
    setElementTagValue(elementTag);
    m_elementTagSet = true;
    readWhenComplete();
    emit elementTagChanged();
}

void XmlModelReadOnly::setXmlRoles(const QStringList &roles)
{
    if (roles == m_xmlRoles)
        return;
    QHash<int, QByteArray> names;
    AttributeTable attributes;
    for (int i = 0; i < roles.size(); ++i) {
        // Role numbers follow the order of the list: "x", "y" gives 256 for "_x_" and 257 for
        // "_y_". The attribute table sorts by name instead.
        names[Qt::UserRole + i] = roleNameOf(roles.at(i)).toLocal8Bit();
        attributes.insert(roles.at(i), AttributeSpec{true, [](const QString &text) { return QVariant(text); }, QVariant()});
    }
    setRoleNames(names);
    setAttributes(attributes);
    m_xmlRoles = roles;
    m_rolesSet = true;
    readWhenComplete();
    emit xmlRolesChanged();
}
