#pragma once

#include <QDebug>
#include <QString>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>

#include <functional>
#include <vector>

// The hatch list of a hatch process (its "hatches" setting): every start
// element named "hatch" (any case) is one pattern, in document order.
namespace HatchList {

template <typename T>
std::vector<T> parse(const QString &xml, const std::function<T(const QXmlStreamAttributes &)> &factory)
{
    std::vector<T> result;
    if (xml.isEmpty())
        return result;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name().toString().toLower() == QLatin1String("hatch"))
            result.push_back(factory(reader.attributes()));
    }
    if (reader.hasError())
        qWarning().noquote() << "XML error: " + reader.errorString();
    return result;
}

// The value of an attribute matched without regard to case; the last one
// wins when a name repeats.
inline QString attribute(const QXmlStreamAttributes &attributes, const QString &name, bool *found = nullptr)
{
    QString value;
    bool present = false;
    for (const auto &a : attributes) {
        if (a.name().compare(name, Qt::CaseInsensitive) == 0) {
            value = a.value().toString();
            present = true;
        }
    }
    if (found)
        *found = present;
    return value;
}

// The pattern names, an empty text for a pattern without one.
inline std::vector<QString> names(const QString &xml)
{
    return parse<QString>(xml, [](const QXmlStreamAttributes &a) { return attribute(a, "name"); });
}

} // namespace HatchList
