/*
 * Keeps hatch patterns as typed records and converts them to and from a "list" text of "hatch"
 * elements. Text comes in through setXml, which has the base class replace the records. Edits go
 * the other way: the base signals reach updateInternalXml through queued connections, and it
 * renews m_updatedXml while m_xml keeps the text last set. A model built from a text has no such
 * connections and serves for a plain read, as in normalizeXml.
 */
#include "common/qmlmodels/xmlmodelhatching.h"

#include <QDebug>

#include <memory>

namespace {

// Text that is no number gives 0.0, not the attribute's default from the table: "fast" as a speed
// converts to 0, not to 100.
QVariant toDouble(const QString &text)
{
    return text.toDouble();
}
QVariant toInt(const QString &text)
{
    return text.toInt(nullptr, 10);
}

} // namespace

XmlModel::AttributeTable XmlModelHatching::hatchAttributes()
{
    AttributeTable t;
    t.insert(QStringLiteral("angle"), {true, toDouble, 0.0});
    // Not written to the text, so changing this flag alone leaves toXml() as it was and
    // updateInternalXml signals nothing.
    t.insert(QStringLiteral("doAnimation"), {false, [](const QString &s) { return QVariant(s.toInt() != 0); }, false});
    t.insert(QStringLiteral("frequency"), {true, toDouble, 1.0});
    t.insert(QStringLiteral("hatchEnabled"), {true, toInt, 1});
    t.insert(QStringLiteral("name"), {true, [](const QString &s) { return QVariant(s); }, QString()});
    t.insert(QStringLiteral("passes"), {true, toInt, 1});
    t.insert(QStringLiteral("power"), {true, toDouble, 100.0});
    t.insert(QStringLiteral("pulse"), {true, toInt, 10});
    t.insert(QStringLiteral("spacing"), {true, toDouble, 0.001});
    t.insert(QStringLiteral("speed"), {true, toDouble, 100.0});
    // A style that names no pattern kind is shown and edited as a sweep.
    t.insert(QStringLiteral("style"), {true, [](const QString &s) {
                                           const int style = s.toInt(nullptr, 10);
                                           // Kinds 0 to 3 pass unchanged; 4 or -1 becomes 2, the
                                           // same value as the default.
                                           return QVariant(style >= 0 && style <= 3 ? style : 2);
                                       },
                                       2});
    return t;
}

XmlModelHatching::XmlModelHatching()
    : XmlModel(QStringLiteral("list"), QStringLiteral("hatch"), hatchAttributes())
{
    // Read as the print reads a hatch list: "HATCH" is a pattern,
    // "Spacing" its spacing, and a pattern whose element an error leaves
    // open is a pattern still.
    setLenientReading(true);
    // Queued, so the text is built once control is back in the event loop, after a run of edits is
    // complete. With three edits in a row, the first call takes up the final text and the next two
    // find it unchanged.
    connect(this, &XmlModel::countChanged, this, &XmlModelHatching::updateInternalXml, Qt::QueuedConnection);
    connect(this, &XmlModel::contentsChanged, this, &XmlModelHatching::updateInternalXml, Qt::QueuedConnection);
}

XmlModelHatching::XmlModelHatching(QObject *parent) : XmlModelHatching()
{
    setParent(parent);
}

XmlModelHatching::XmlModelHatching(const QString &xml)
    : XmlModel(QStringLiteral("list"), QStringLiteral("hatch"), hatchAttributes())
{
    // Must come before setXml, which reads the text at once.
    setLenientReading(true);
    setXml(xml);
}

void XmlModelHatching::setXml(const QString &xml)
{
    m_updatedXml = xml;
    emit updatedXmlChanged();
    // A null and an empty text count as equal.
    if (xml.isEmpty() ? m_xml.isEmpty() : xml == m_xml)
        return;
    // xmlChanged comes last, so its handlers already see the new text and the records read from
    // it.
    m_xml = xml;
    addItemsFromXmlAttributes(xml, true, false);
    emit xmlChanged();
}

// Returns whether the text differed; an edit that leaves the written text equal emits nothing.
bool XmlModelHatching::updateInternalXml()
{
    const QString text = toXml();
    if (text == m_updatedXml)
        return false;
    m_updatedXml = text;
    emit updatedXmlChanged();
    return true;
}

QString XmlModelHatching::normalizeXml(const QString &xml)
{
    // The deleter only schedules the deletion, so the reader lives until its thread's event loop
    // next handles deferred deletes. The result is built before that.
    std::unique_ptr<XmlModelHatching, void (*)(XmlModelHatching *)> reader(new XmlModelHatching(xml),
                                                                           [](XmlModelHatching *m) { m->deleteLater(); });
    return reader->toXml();
}

void XmlModelHatching::appendHatchingPattern(const QString &name, int enabled, double speed, double power,
                                             double frequency, int waveform, double spacing, double angle,
                                             int passes, int type, bool doAnimation)
{
    // Starting from the defaults keeps the record complete if the table gains an attribute that
    // has no parameter here. The range check on "style" belongs to the text conversion and is not
    // applied to type.
    Record record = defaultRecord();
    record[QStringLiteral("name")] = name;
    record[QStringLiteral("hatchEnabled")] = enabled;
    record[QStringLiteral("speed")] = speed;
    record[QStringLiteral("power")] = power;
    record[QStringLiteral("frequency")] = frequency;
    record[QStringLiteral("pulse")] = waveform;
    record[QStringLiteral("spacing")] = spacing;
    record[QStringLiteral("angle")] = angle;
    record[QStringLiteral("passes")] = passes;
    record[QStringLiteral("style")] = type;
    record[QStringLiteral("doAnimation")] = doAnimation;
    append(record);
}

void XmlModelHatching::appendHatchingPatternFromExisting(int index, const QString &name, int enabled,
                                                         bool doAnimation)
{
    // With three patterns, 0 to 2 are valid. For -1 or 3 the given name and enabled state are not
    // used: the new pattern has an empty name and is enabled, as the table's defaults say.
    if (index < 0 || index >= count()) {
        qWarning() << QStringLiteral("Could not copy from invalid hatch pattern (index: %1).").arg(index)
                   << "Appending default hatch pattern instead.";
        appendDefaultHatchingPattern(doAnimation);
        return;
    }
    // A copy, because recordAt returns a reference into the model's own storage and the source
    // pattern must stay as it is.
    Record record = recordAt(index);
    record[QStringLiteral("name")] = name;
    record[QStringLiteral("hatchEnabled")] = enabled;
    record[QStringLiteral("doAnimation")] = doAnimation;
    append(record);
}

void XmlModelHatching::appendDefaultHatchingPattern(bool doAnimation)
{
    Record record = defaultRecord();
    record[QStringLiteral("doAnimation")] = doAnimation;
    append(record);
}
