#pragma once

#include "common/qmlmodels/xmlmodel.h"

// The hatch patterns of a hatch process: a "list" element holding one
// "hatch" element per pattern. updatedXml follows every edit.
class XmlModelHatching : public XmlModel
{
    Q_OBJECT
    Q_PROPERTY(QString xml READ xml WRITE setXml NOTIFY xmlChanged)
    Q_PROPERTY(QString updatedXml READ updatedXml NOTIFY updatedXmlChanged)
public:
    XmlModelHatching();
    // For QML, which hands a parent to the types it creates.
    explicit XmlModelHatching(QObject *parent);
    // A reader of a stored hatch text; does not follow later edits.
    explicit XmlModelHatching(const QString &xml);

    QString xml() const { return m_xml; }
    QString updatedXml() const { return m_updatedXml; }
    void setXml(const QString &xml);

    // The text with attributes in name order, every missing attribute at
    // its default, unknown ones and the animation flag dropped.
    static QString normalizeXml(const QString &xml);
    static AttributeTable hatchAttributes();

public slots:
    void appendHatchingPattern(const QString &name, int enabled, double speed, double power, double frequency,
                               int waveform, double spacing, double angle, int passes, int type,
                               bool doAnimation = false);
    void appendHatchingPatternFromExisting(int index, const QString &name, int enabled, bool doAnimation = false);
    void appendDefaultHatchingPattern(bool doAnimation = false);

signals:
    void xmlChanged();
    void updatedXmlChanged();

private slots:
    bool updateInternalXml();

private:
    QString m_xml;
    QString m_updatedXml = QStringLiteral("");
};
