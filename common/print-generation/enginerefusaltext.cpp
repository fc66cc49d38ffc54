/*
 * Translates the known refusal reasons in a text line by line and leaves everything else
 * unchanged. Each line is tried as a whole first and then as a field path followed by a reason.
 * translatedReason matches against the patterns of kReasons and puts the captured parts into the
 * translated template; its empty result means "not known" and makes the caller keep the line.
 */
#include "common/print-generation/enginerefusaltext.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace {

// The capture groups of pattern must agree in number and order with the places in text. At most
// two are filled in, so a row with a third group would also need a new case in translatedReason.
struct KnownReason
{
    const char *pattern; // the engine's text, its variable parts captured
    const char *text;    // the text shown, %1... for the captured parts
};

// The texts are translated in the context "EngineRefusalText".
const std::array<KnownReason, 12> kReasons{{
    {R"(A hatch spacing of (\S+) mm gives too many hatch lines for the test grid \(at most (\S+)\)\.)",
     QT_TRANSLATE_NOOP("EngineRefusalText", "A hatch spacing of %1 mm gives too many hatch lines for the test grid (at most %2).")},
    {R"(The test grid would have (.+) cells; a test grid may have at most (\d+) cells\.)",
     QT_TRANSLATE_NOOP("EngineRefusalText", "The test grid would have %1 cells; a test grid may have at most %2 cells.")},
    {R"(Value (\S+) is less than minimum (\S+))", QT_TRANSLATE_NOOP("EngineRefusalText", "Value %1 is less than minimum %2")},
    {R"(Value (\S+) is greater than maximum (\S+))", QT_TRANSLATE_NOOP("EngineRefusalText", "Value %1 is greater than maximum %2")},
    {R"(length is lower than (\S+))", QT_TRANSLATE_NOOP("EngineRefusalText", "length is lower than %1")},
    {R"(length is greater than (\S+))", QT_TRANSLATE_NOOP("EngineRefusalText", "length is greater than %1")},
    {R"(lower than (\S+))", QT_TRANSLATE_NOOP("EngineRefusalText", "lower than %1")},
    {R"(greater than (\S+))", QT_TRANSLATE_NOOP("EngineRefusalText", "greater than %1")},
    {R"(Engraving is not available for the specified machine: (.+))",
     QT_TRANSLATE_NOOP("EngineRefusalText", "Engraving is not available for the specified machine: %1")},
    {R"(Grayscale 3D dithering is not available for the specified machine: (.+))",
     QT_TRANSLATE_NOOP("EngineRefusalText", "Grayscale 3D dithering is not available for the specified machine: %1")},
    {R"(Invalid engrave resolution has been specified: (.+))",
     QT_TRANSLATE_NOOP("EngineRefusalText", "Invalid engrave resolution has been specified: %1")},
    {R"(Encountered an unexpected process value for focus\. When auto focus is turned on, all process focus values must be set\. Conversely, when auto focus is off, none of the process focus values should be set\.)",
     QT_TRANSLATE_NOOP("EngineRefusalText",
                       "Encountered an unexpected process value for focus. When auto focus is turned on, all process focus "
                       "values must be set. Conversely, when auto focus is off, none of the process focus values should be set.")},
}};

// The reason of one line, translated; empty when it is none of the known.
QString translatedReason(const QString &reason)
{
    // Each thread compiles the patterns once (the worker's notice and the
    // dialog's check run on different threads).
    static thread_local const std::array<QRegularExpression, kReasons.size()> compiled = [] {
        std::array<QRegularExpression, kReasons.size()> patterns;
        // Anchoring makes a pattern cover the whole reason. Without it, the short "greater than"
        // pattern would also match "must be greater than 5", and the words before it would be
        // lost.
        for (size_t i = 0; i < kReasons.size(); ++i)
            patterns[i].setPattern(QRegularExpression::anchoredPattern(QString::fromUtf8(kReasons[i].pattern)));
        return patterns;
    }();
    for (size_t i = 0; i < kReasons.size(); ++i) {
        // The first matching row wins. "Value 120 is greater than maximum 100" matches the fourth
        // one and captures 120 for %1 and 100 for %2.
        const QRegularExpressionMatch match = compiled[i].match(reason);
        if (!match.hasMatch())
            continue;
        // The table holds only the English source texts. Looking them up at each call uses the
        // translators installed at that moment, and Qt returns the English text when there is no
        // translation.
        const QString text = QCoreApplication::translate("EngineRefusalText", kReasons[i].text);
        // All parts at once: a number or name holding "%1" stays as it is.
        switch (match.lastCapturedIndex()) {
        case 0: return text;
        case 1: return text.arg(match.captured(1));
        default: return text.arg(match.captured(1), match.captured(2));
        }
    }
    return QString();
}

} // namespace

QString EngineRefusalText::translated(const QString &engineText)
{
    // Empty lines are kept by the split, and the join below restores the same breaks, so line
    // count and order do not change.
    QStringList lines = engineText.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.isEmpty())
            continue;
        // The whole line has to go first: "Invalid engrave resolution has been specified: 600"
        // holds a colon and a space itself, and the field check below would skip it because of the
        // spaces before the colon.
        if (const QString whole = translatedReason(line); !whole.isEmpty()) {
            line = whole;
            continue;
        }
        // "field: reason", the field's path without spaces.
        const int colon = line.indexOf(QLatin1String(": "));
        // No separator (-1) or nothing before it (0) means that there is no field name.
        if (colon <= 0 || line.leftRef(colon).contains(QLatin1Char(' ')))
            continue;
        // Only the part after the first separator is replaced: in "speed: greater than 100" the
        // prefix "speed: " stays. An unknown reason leaves the line untouched.
        if (const QString reason = translatedReason(line.mid(colon + 2)); !reason.isEmpty())
            line = line.left(colon + 2) + reason;
    }
    return lines.join(QLatin1Char('\n'));
}
