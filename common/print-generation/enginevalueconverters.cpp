/*
 * Turns JSON values into setting texts and builds the hatch list XML. Most number converters first
 * bring the value to a text with textFromJson and then parse it, so that numbers and strings take
 * one path and a text of no number becomes 0. hatchListXmlFromJson goes back through
 * engineKeyMapping, which gives a pattern's speed, power, frequency and waveform the same rules as
 * those of the process. legacyFrequenciesAsPercent works on the JSON itself and has to run before
 * the conversion, because frequencyTextFromJson only strips the unit and does not rescale.
 */
#include "common/print-generation/enginevalueconverters.h"

#include "common/hatchingtypes.h"
#include "common/print-generation/enginekeymappings.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QXmlStreamWriter>

namespace EngineValueConverters {

namespace {
QString number(double v)
{
    return QString::number(v, 'g', 6);
}

// Changes the object in place. A missing, null or non-numeric frequency is left as it was.
void putHertzAsPercent(QJsonObject &object)
{
    const auto it = object.find(QStringLiteral("frequency"));
    if (it == object.end())
        return;
    QString text = textFromJson(it.value());
    if (text.endsWith(QLatin1String("Hz")))
        text.chop(2);
    bool ok = false;
    const double hertz = text.trimmed().toDouble(&ok);
    if (!ok)
        return;
    // Linear scale on which 10 Hz is 1 and 5000 Hz is 100: 2480 Hz gives 2470 / 4990 * 99 + 1 =
    // 50.004, stored as 50. Run it only once per object, since a second pass would read that 50 as
    // hertz and turn it into 2.
    it.value() = double(qRound((hertz - 10) / 4990 * 99 + 1));
}
} // namespace

QString textFromJson(const QJsonValue &value)
{
    if (value.isNull() || value.isUndefined())
        return QString();
    if (value.isString())
        return value.toString().trimmed();
    // A boolean, an array or an object ends here too and gives "0".
    return number(value.toDouble(0));
}

QString intTextFromJson(const QJsonValue &value)
{
    // Only a whole number is accepted: 3 gives "3", while 3.7 or an empty text gives "0".
    return QString::number(textFromJson(value).toInt(nullptr, 10));
}

QString boolTextFromJson(const QJsonValue &value)
{
    // Only a JSON true counts; the number 1 and the text "true" both give "0".
    return value.isBool() && value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
}

QString emptyTextFromJson(const QJsonValue &)
{
    return QString();
}

QString stringFromJson(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

QString percentTextFromJson(const QJsonValue &value)
{
    return number(textFromJson(value).remove(QLatin1Char('%')).toDouble());
}

QString frequencyTextFromJson(const QJsonValue &value)
{
    QString text = textFromJson(value);
    if (text.endsWith(QLatin1String("Hz")))
        text.chop(2);
    // "55Hz" gives "55" and "45%" gives "45".
    return number(text.trimmed().remove(QLatin1Char('%')).toDouble());
}

QString milTextFromMillimetres(const QJsonValue &value)
{
    return number(textFromJson(value).toDouble() / 25.4 * 1000);
}

QString inchTextFromMillimetres(const QJsonValue &value, double fallbackMillimetres)
{
    bool ok = false;
    double mm = textFromJson(value).toDouble(&ok);
    // The fallback replaces only a missing or unreadable value; a given 0 stays 0. It is in
    // millimetres as well, so 0.0254 comes out as "0.001".
    if (!ok)
        mm = fallbackMillimetres;
    return number(mm / 25.4);
}

QString hatchListXmlFromJson(const QJsonValue &value)
{
    if (!value.isArray())
        return QString();
    static const std::map<QString, int> styles = invertedMap(EngineWords::hatchPatterns());
    // Use this only with keys that have a row in the mapping table, because the convert of any
    // other key is empty.
    const auto convert = [](const char *key, const QJsonValue &v) { return engineKeyMapping(key).convert(v); };
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(false);
    writer.writeStartElement(QStringLiteral("list"));
    for (const QJsonValue &element : value.toArray()) {
        const QJsonObject o = element.toObject();
        const QJsonObject pattern = o.value(QStringLiteral("pattern_type")).toObject();
        const QString name = o.value(QStringLiteral("name")).toString();
        // A pattern without this field counts as enabled, and one without passes gets a single
        // pass.
        const bool enabled = o.value(QStringLiteral("enabled")).toBool(true);
        const int passes = o.value(QStringLiteral("passes")).toInt(1);
        const double speed = convert("speed", o.value(QStringLiteral("speed"))).toDouble();
        const double power = convert("power", o.value(QStringLiteral("power"))).toDouble();
        const double frequency = convert("frequency", o.value(QStringLiteral("frequency"))).toDouble();
        const int waveform = convert("waveform", o.value(QStringLiteral("waveform"))).toInt();
        const QString word = pattern.value(QStringLiteral("_of")).toString();
        const double spacing = inchTextFromMillimetres(pattern.value(QStringLiteral("spacing")), 0.0254).toDouble();
        const double angle = textFromJson(pattern.value(QStringLiteral("angle"))).toDouble();
        // A missing or unknown pattern word falls back to the sweep style, so the hatch is kept.
        const int style = valueOr(styles, word, int(HatchingTypes::HatchSweep));
        // The attributes must follow directly, since QXmlStreamWriter accepts them only right
        // after an element is opened.
        writer.writeEmptyElement(QStringLiteral("hatch"));
        writer.writeAttribute(QStringLiteral("name"), name);
        writer.writeAttribute(QStringLiteral("hatchEnabled"), enabled ? QStringLiteral("1") : QStringLiteral("0"));
        writer.writeAttribute(QStringLiteral("passes"), QString::number(passes));
        writer.writeAttribute(QStringLiteral("speed"), number(speed));
        writer.writeAttribute(QStringLiteral("power"), number(power));
        writer.writeAttribute(QStringLiteral("frequency"), number(frequency));
        writer.writeAttribute(QStringLiteral("pulse"), QString::number(waveform));
        writer.writeAttribute(QStringLiteral("style"), QString::number(style));
        writer.writeAttribute(QStringLiteral("spacing"), number(spacing));
        writer.writeAttribute(QStringLiteral("angle"), number(angle));
    }
    writer.writeEndElement();
    xml.remove(QLatin1Char('\n'));
    xml.remove(QLatin1Char('\t'));
    return xml;
}

QJsonObject legacyFrequenciesAsPercent(QJsonObject process)
{
    putHertzAsPercent(process);
    if (const auto it = process.find(QStringLiteral("patterns")); it != process.end() && it.value().isArray()) {
        QJsonArray patterns = it.value().toArray();
        for (auto p = patterns.begin(); p != patterns.end(); ++p) {
            // toObject and toArray return copies, so each change is written back at both levels:
            // the pattern into the array, then the array into the process.
            QJsonObject pattern = p->toObject();
            putHertzAsPercent(pattern);
            *p = pattern;
        }
        it.value() = patterns;
    }
    return process;
}

}
