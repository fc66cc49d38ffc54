/*
 * Reads one hatch entry into the public fields of a pattern. The constructor sets the defaults
 * first and then overwrites those the entry names, so a left-out attribute keeps its default.
 */
#include "common/printing/hatching/hatchpattern.h"

#include <QHash>

HatchPattern::HatchPattern(DataWorker *parent, const QXmlStreamAttributes &attributes) : SmartWorker(parent)
{
    setDefaults();
    enum Field { Name, Style, Enabled, Spacing, Angle, Passes, Speed, Power, Frequency, Pulse };
    // The keys are lower case because the attribute name is lowered before the lookup; a
    // mixed-case key would never match. Unknown attributes are skipped.
    static const QHash<QString, Field> fields{{"name", Name},       {"style", Style},   {"hatchenabled", Enabled},
                                              {"spacing", Spacing}, {"angle", Angle},   {"passes", Passes},
                                              {"speed", Speed},     {"power", Power},   {"frequency", Frequency},
                                              {"pulse", Pulse}};
    for (const auto &a : attributes) {
        const auto it = fields.constFind(a.name().toString().toLower());
        if (it == fields.constEnd())
            continue;
        const QString value = a.value().toString();
        switch (it.value()) {
        case Name: name = value; break;
        case Style: break; // read below, as a whole
        case Enabled: enabled = value.toInt() != 0; break;
        case Spacing: spacing = value.toDouble(); break;
        case Angle: angle = value.toDouble(); break;
        case Passes: passes = value.toInt(); break;
        case Speed: speed = value.toDouble(); break;
        case Power: power = value.toDouble(); break;
        case Frequency: frequency = value.toDouble(); break;
        case Pulse: waveform = value.toInt(); break;
        }
    }
    type = patternKind(attributes);
}

// A missing style gives 2, and so does a number out of range such as 7 or -1. Text that isn't a
// number converts to 0 and so selects kind 0.
int HatchPattern::patternKind(const QXmlStreamAttributes &attributes)
{
    bool present = false;
    for (const auto &a : attributes)
        present = present || a.name().compare(QLatin1String("style"), Qt::CaseInsensitive) == 0;
    const int style = present ? attribute(attributes, QStringLiteral("style")).toInt(nullptr, 10) : 2;
    return style >= 0 && style <= 3 ? style : 2;
}

// The values match the member initializers in the header, so a change has to be made in both
// places. chunks is not reset.
void HatchPattern::setDefaults()
{
    name.clear();
    type = -1;
    enabled = true;
    spacing = 0.001;
    angle = 0;
    passes = 1;
    speed = 100;
    power = 100;
    frequency = 1;
    waveform = 10;
}

bool HatchPattern::initialize()
{
    setDefaults();
    return true;
}

QString HatchPattern::attribute(const QXmlStreamAttributes &attributes, const QString &name)
{
    QString value;
    for (const auto &a : attributes)
        if (a.name().compare(name, Qt::CaseInsensitive) == 0)
            value = a.value().toString();
    return value;
}

std::vector<QString> HatchPattern::hatchNames(const QString &xml)
{
    return getParsedHatchXml<QString>(xml, [](const QXmlStreamAttributes &a) { return attribute(a, "name"); });
}
