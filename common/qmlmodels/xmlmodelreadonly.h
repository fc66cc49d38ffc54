#pragma once

#include "common/qmlmodels/xmlmodel.h"

#include <QStringList>

// A display-only XML list whose element tag and roles are set from QML.
// It reads its text once all four properties have been set.
class XmlModelReadOnly : public XmlModel
{
    Q_OBJECT
    Q_PROPERTY(QString xml READ xml WRITE setXml NOTIFY xmlChanged)
    Q_PROPERTY(QString listTag READ listTag WRITE setListTag NOTIFY listTagChanged)
    Q_PROPERTY(QString elementTag READ elementTag WRITE setElementTag NOTIFY elementTagChanged)
    Q_PROPERTY(QStringList xmlRoles READ xmlRoles WRITE setXmlRoles NOTIFY xmlRolesChanged)
public:
    XmlModelReadOnly();
    explicit XmlModelReadOnly(const QString &xml);
    // For QML, which hands a parent to the types it creates.
    explicit XmlModelReadOnly(QObject *parent);

    QString xml() const { return m_xml; }
    QString listTag() const { return listTagValue(); }
    QString elementTag() const { return elementTagValue(); }
    QStringList xmlRoles() const { return m_xmlRoles; }
    void setXmlRoles(const QStringList &roles);

public slots:
    void setXml(const QString &xml);
    void setListTag(const QString &listTag);
    void setElementTag(const QString &elementTag);

signals:
    void xmlChanged();
    void listTagChanged();
    void elementTagChanged();
    void xmlRolesChanged();

private:
    void readWhenComplete();

    QString m_xml;
    QStringList m_xmlRoles;
    bool m_xmlSet = false;
    bool m_listTagSet = false;
    bool m_elementTagSet = false;
    bool m_rolesSet = false;
};
