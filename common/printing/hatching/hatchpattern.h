#pragma once

#include "common/printing/workers/smartworker.h"
#include "common/utilities/vector/qpainterpathtools.h"

#include <QDebug>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>

#include <functional>
#include <vector>

// One pattern of a hatch process: turns the process's filled areas into lines
// of one kind. Its result is one chunk per shape: the shape's area and the
// lines generated for it, in document user units.
class HatchPattern : public SmartWorker
{
public:
    HatchPattern(DataWorker *parent, const QXmlStreamAttributes &attributes);

    // The hatch list of a hatch process (its "hatches" setting): every start
    // element named "hatch" (any case) is one entry, in document order; the
    // entries read before an XML error are kept.
    template <typename T>
    static std::vector<T> getParsedHatchXml(const QString &xml,
                                            const std::function<T(const QXmlStreamAttributes &)> &factory)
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
    // The pattern names of a hatch list, an empty text for a pattern without one.
    static std::vector<QString> hatchNames(const QString &xml);
    // An attribute matched without regard to case (the last one wins).
    static QString attribute(const QXmlStreamAttributes &attributes, const QString &name);
    // The pattern kind of an entry: its "style", read as the hatch editor
    // shows it (a sweep when the style is missing or names no kind).
    static int patternKind(const QXmlStreamAttributes &attributes);

    QString name;
    // A value the entry leaves out is the one the hatch editor shows for it.
    int type = -1;
    bool enabled = true;
    double spacing = 0.001;
    double angle = 0;
    int passes = 1;
    double speed = 100;
    double power = 100;
    double frequency = 1;
    int waveform = 10;
    std::vector<QPainterPathTools::PathChunk> chunks;

protected:
    bool initialize() override;
    void setDefaults();
};
