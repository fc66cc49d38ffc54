/*
 * Names colours, formats and checks hex strings, and mixes colours. The names come from a fixed
 * list that namedColorTable turns into a map once, on first use; friendlyColorName looks up the
 * full ARGB value there and falls back to the channel numbers. The shorter overloads fill in
 * defaults and pass on to the longest one. Apart from that map and the shared object nothing is
 * stored, so calls don't depend on each other.
 */
#include "common/svg/colorutil.h"

#include <QCoreApplication>
#include <QQmlContext>

#include <algorithm>

namespace {
// Keys must be lower case with alpha first, the form friendlyColorName builds for its lookup.
// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves it as it is. Names
// may repeat: both #ffed1c24 and #ffed3237 are "CMYK Red", so a name does not lead back to a
// single colour.
const char *const tableEntries[][2] = {
    {"#ffff0000", QT_TRANSLATE_NOOP("ColorUtil", "Red")},
    {"#ff00ff00", QT_TRANSLATE_NOOP("ColorUtil", "Green")},
    {"#ff0000ff", QT_TRANSLATE_NOOP("ColorUtil", "Blue")},
    {"#ff800000", QT_TRANSLATE_NOOP("ColorUtil", "Dark Red")},
    {"#ff008000", QT_TRANSLATE_NOOP("ColorUtil", "Dark Green")},
    {"#ff000080", QT_TRANSLATE_NOOP("ColorUtil", "Dark Blue")},
    {"#ffffff00", QT_TRANSLATE_NOOP("ColorUtil", "Yellow")},
    {"#ffff00ff", QT_TRANSLATE_NOOP("ColorUtil", "Magenta")},
    {"#ff00ffff", QT_TRANSLATE_NOOP("ColorUtil", "Cyan")},
    {"#ff808000", QT_TRANSLATE_NOOP("ColorUtil", "Dark Yellow")},
    {"#ff800080", QT_TRANSLATE_NOOP("ColorUtil", "Dark Magenta")},
    {"#ff008080", QT_TRANSLATE_NOOP("ColorUtil", "Dark Cyan")},
    {"#ff000000", QT_TRANSLATE_NOOP("ColorUtil", "Black")},
    {"#ff1a1a1a", QT_TRANSLATE_NOOP("ColorUtil", "90% Gray")},
    {"#ff333333", QT_TRANSLATE_NOOP("ColorUtil", "80% Gray")},
    {"#ff4d4d4d", QT_TRANSLATE_NOOP("ColorUtil", "70% Gray")},
    {"#ff666666", QT_TRANSLATE_NOOP("ColorUtil", "60% Gray")},
    {"#ff808080", QT_TRANSLATE_NOOP("ColorUtil", "50% Gray")},
    {"#ff999999", QT_TRANSLATE_NOOP("ColorUtil", "40% Gray")},
    {"#ffb3b3b3", QT_TRANSLATE_NOOP("ColorUtil", "30% Gray")},
    {"#ffcccccc", QT_TRANSLATE_NOOP("ColorUtil", "20% Gray")},
    {"#ffe6e6e6", QT_TRANSLATE_NOOP("ColorUtil", "10% Gray")},
    {"#ffed1c24", QT_TRANSLATE_NOOP("ColorUtil", "CMYK Red")},
    {"#ff00a650", QT_TRANSLATE_NOOP("ColorUtil", "CMYK Green")},
    {"#ff2e3092", QT_TRANSLATE_NOOP("ColorUtil", "CMYK Blue")},
    {"#fffff200", QT_TRANSLATE_NOOP("ColorUtil", "CMYK Yellow")},
    {"#ffec008c", QT_TRANSLATE_NOOP("ColorUtil", "CMYK Magenta")},
    {"#ff00aeef", QT_TRANSLATE_NOOP("ColorUtil", "CMYK Cyan")},
    {"#ff231f20", QT_TRANSLATE_NOOP("ColorUtil", "CMYK Black")},
    {"#ff404041", QT_TRANSLATE_NOOP("ColorUtil", "CMYK 90% Gray")},
    {"#ff58595b", QT_TRANSLATE_NOOP("ColorUtil", "CMYK 80% Gray")},
    {"#ff6d6e70", QT_TRANSLATE_NOOP("ColorUtil", "CMYK 70% Gray")},
    {"#ff808285", QT_TRANSLATE_NOOP("ColorUtil", "CMYK 60% Gray")},
    {"#ff939598", QT_TRANSLATE_NOOP("ColorUtil", "CMYK 50% Gray")},
    {"#ffa7a9ac", QT_TRANSLATE_NOOP("ColorUtil", "CMYK 40% Gray")},
    {"#ffbbbdc0", QT_TRANSLATE_NOOP("ColorUtil", "CMYK 30% Gray")},
    {"#ffd1d3d4", QT_TRANSLATE_NOOP("ColorUtil", "CMYK 20% Gray")},
    {"#ffe6e7e8", QT_TRANSLATE_NOOP("ColorUtil", "CMYK 10% Gray")},
    {"#ffed3237", QT_TRANSLATE_NOOP("ColorUtil", "CMYK Red")},
    {"#ff00a859", QT_TRANSLATE_NOOP("ColorUtil", "CMYK Green")},
    {"#ff3e4095", QT_TRANSLATE_NOOP("ColorUtil", "CMYK Blue")},
    {"#fffff212", QT_TRANSLATE_NOOP("ColorUtil", "CMYK Yellow")},
    {"#ffec268f", QT_TRANSLATE_NOOP("ColorUtil", "CMYK Magenta")},
    {"#ff00afef", QT_TRANSLATE_NOOP("ColorUtil", "CMYK Cyan")},
    {"#ff373435", QT_TRANSLATE_NOOP("ColorUtil", "CMYK Black")},
    {"#ff4b4b4d", QT_TRANSLATE_NOOP("ColorUtil", "CMYK 90% Gray")},
    {"#ff606062", QT_TRANSLATE_NOOP("ColorUtil", "CMYK 80% Gray")},
    {"#ff727376", QT_TRANSLATE_NOOP("ColorUtil", "CMYK 70% Gray")},
    {"#ff848688", QT_TRANSLATE_NOOP("ColorUtil", "CMYK 60% Gray")},
    {"#ff96989a", QT_TRANSLATE_NOOP("ColorUtil", "CMYK 50% Gray")},
    {"#ffa9abae", QT_TRANSLATE_NOOP("ColorUtil", "CMYK 40% Gray")},
    {"#ffbdbfc1", QT_TRANSLATE_NOOP("ColorUtil", "CMYK 30% Gray")},
    {"#ffd2d3d5", QT_TRANSLATE_NOOP("ColorUtil", "CMYK 20% Gray")},
};
} // namespace

ColorUtil::ColorUtil()
    : QObject(nullptr)
{
}

// The object is created on the first call and lives until the program ends.
ColorUtil &ColorUtil::inst()
{
    static ColorUtil instance;
    return instance;
}

void ColorUtil::registerToQml(QQmlContext *context)
{
    // The context does not take ownership of the object, which suits a static instance that must
    // not be deleted.
    if (context)
        context->setContextProperty(QStringLiteral("colors"), &inst());
}

const QMap<QString, QString> &ColorUtil::namedColorTable()
{
    static const QMap<QString, QString> table = [] {
        QMap<QString, QString> t;
        for (const auto &entry : tableEntries)
            t.insert(QString::fromLatin1(entry[0]), QString::fromLatin1(entry[1]));
        return t;
    }();
    return table;
}

// QColor does the parsing, so a name such as "red" works as well as "#ff0000".
QString ColorUtil::friendlyColorName(const QString &hexName) const
{
    return friendlyColorName(QColor(hexName));
}

QString ColorUtil::friendlyColorName(const QColor &color) const
{
    // The alpha is part of the key, and the table's keys all start with ff, so a translucent
    // colour never gets a name.
    const QString key = color.name(QColor::HexArgb).toLower();
    const auto &table = namedColorTable();
    auto it = table.constFind(key);
    // The table keeps the source text and the translation happens on each call, so a change of
    // language takes effect despite the static map. The context must equal the one in the table's
    // macros.
    if (it != table.constEnd())
        return QCoreApplication::translate("ColorUtil", it.value().toLatin1().constData());
    // An opaque colour outside the table, such as #102030, gives "R16-G32-B48"; at alpha 128 it
    // becomes "A128-R16-G32-B48".
    QString text = QStringLiteral("R%1-G%2-B%3").arg(color.red()).arg(color.green()).arg(color.blue());
    if (color.alpha() != 255)
        text.prepend(QStringLiteral("A%1-").arg(color.alpha()));
    return text;
}

QString ColorUtil::hexColorName(const QColor &color, bool includeHashSymbol, bool includeAlpha) const
{
    // Opaque red gives "#FF0000", or "#FFFF0000" with alpha, which comes before red. These
    // upper-case strings can't serve as keys of namedColorTable.
    QString name = color.name(includeAlpha ? QColor::HexArgb : QColor::HexRgb).toUpper();
    if (!includeHashSymbol)
        name.remove(0, 1);
    return name;
}

QString ColorUtil::hexColorName(const QColor &color, bool includeHashSymbol) const
{
    return hexColorName(color, includeHashSymbol, false);
}

QString ColorUtil::hexColorName(const QColor &color) const
{
    return hexColorName(color, true, false);
}

bool ColorUtil::hexColorNameIsValid(const QString &colorName, bool onlyAllowHex6Values) const
{
    // The added # rules out colour names: "red" is tested as "#red" and fails, while "ff0000"
    // passes as "#ff0000".
    const QString prefixed = colorName.startsWith(QLatin1Char('#')) ? colorName : QLatin1Char('#') + colorName;
    // Seven characters are the # and six digits, so "#fff" and "#80ff0000" are refused here but
    // pass when onlyAllowHex6Values is false.
    if (onlyAllowHex6Values && prefixed.length() != 7)
        return false;
    return QColor::isValidColor(prefixed);
}

bool ColorUtil::hexColorNameIsValid(const QString &colorName) const
{
    return hexColorNameIsValid(colorName, true);
}

QColor ColorUtil::adjustOpacity(const QColor &color, int alpha) const
{
    QColor c = color;
    c.setAlpha(alpha);
    return c;
}

QColor ColorUtil::adjustOpacityF(const QColor &color, double alpha) const
{
    QColor c = color;
    c.setAlphaF(alpha);
    return c;
}

// Mixes each channel linearly, alpha included: ratio 0 gives color1 and 1 gives color2. Colour is
// not weighted by alpha, so opaque red mixed half and half with Qt::transparent, which is black at
// alpha 0, turns into a darker red at half opacity.
QColor ColorUtil::blendColorF(const QColor &color1, const QColor &color2, double ratio) const
{
    // The clamp matters for a ratio outside 0 to 1: going from 0.2 to 0.8 at 1.5 gives 1.1, which
    // is cut to 1.0.
    auto blend = [ratio](double a, double b) { return std::clamp(a * (1.0 - ratio) + b * ratio, 0.0, 1.0); };
    QColor c = color1;
    c.setRedF(blend(color1.redF(), color2.redF()));
    c.setGreenF(blend(color1.greenF(), color2.greenF()));
    c.setBlueF(blend(color1.blueF(), color2.blueF()));
    c.setAlphaF(blend(color1.alphaF(), color2.alphaF()));
    return c;
}
