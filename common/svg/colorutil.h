/*
 * Offers a fixed set of interface colours together with colour helpers, to C++ and QML alike. Each
 * palette property is read through an inline getter that returns a constant, while the invokable
 * helpers work on the colour passed in and keep no state. registerToQml publishes the object that
 * inst returns, so both sides share it. The palette and the table behind friendlyColorName are
 * independent, even where their names look alike.
 */
#pragma once

#include <QColor>
#include <QMap>
#include <QObject>
#include <QString>

class QQmlContext;

// The interface palette, colour conversions and friendly colour names;
// offered to QML as "colors".
class ColorUtil : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor transparent READ transparent CONSTANT)
    Q_PROPERTY(QColor white READ white CONSTANT)
    Q_PROPERTY(QColor offWhite READ offWhite CONSTANT)
    Q_PROPERTY(QColor ultraLightGray READ ultraLightGray CONSTANT)
    Q_PROPERTY(QColor lightLightGray READ lightLightGray CONSTANT)
    Q_PROPERTY(QColor midLightGray READ midLightGray CONSTANT)
    Q_PROPERTY(QColor lightGray READ lightGray CONSTANT)
    Q_PROPERTY(QColor halfGray READ halfGray CONSTANT)
    Q_PROPERTY(QColor gray READ gray CONSTANT)
    Q_PROPERTY(QColor darkGray READ darkGray CONSTANT)
    Q_PROPERTY(QColor black READ black CONSTANT)
    Q_PROPERTY(QColor talvexLightLightBlue READ talvexLightLightBlue CONSTANT)
    Q_PROPERTY(QColor talvexLightBlue READ talvexLightBlue CONSTANT)
    Q_PROPERTY(QColor talvexBlue READ talvexBlue CONSTANT)
    Q_PROPERTY(QColor lightLightBlue READ lightLightBlue CONSTANT)
    Q_PROPERTY(QColor lightBlue READ lightBlue CONSTANT)
    Q_PROPERTY(QColor mediumBlue READ mediumBlue CONSTANT)
    Q_PROPERTY(QColor lightGrayBlue READ lightGrayBlue CONSTANT)
    Q_PROPERTY(QColor grayBlue READ grayBlue CONSTANT)
    Q_PROPERTY(QColor darkGrayBlue READ darkGrayBlue CONSTANT)
    Q_PROPERTY(QColor lightRed READ lightRed CONSTANT)
    Q_PROPERTY(QColor talvexRed READ talvexRed CONSTANT)
    Q_PROPERTY(QColor darkRed READ darkRed CONSTANT)
    Q_PROPERTY(QColor orange READ orange CONSTANT)
    Q_PROPERTY(QColor yellow READ yellow CONSTANT)
    Q_PROPERTY(QColor talvexGreen READ talvexGreen CONSTANT)
    Q_PROPERTY(QColor limeGreen READ limeGreen CONSTANT)
    Q_PROPERTY(QColor darkGreen READ darkGreen CONSTANT)

public:
    // Public, so further objects can be made; with no data members of its own, each answers like
    // the shared one.
    ColorUtil();
    static ColorUtil &inst();
    static void registerToQml(QQmlContext *context);
    // Maps lower-case "#aarrggbb" to the untranslated English name. QMap sorts by key, so
    // iteration follows the hex value and not the order of the source list.
    static const QMap<QString, QString> &namedColorTable();

    Q_INVOKABLE QString friendlyColorName(const QString &hexColorName) const;
    Q_INVOKABLE QString friendlyColorName(const QColor &color) const;
    // The two shorter overloads leave out alpha; the shortest also includes the # sign.
    Q_INVOKABLE QString hexColorName(const QColor &color, bool includeHashSymbol, bool includeAlpha) const;
    Q_INVOKABLE QString hexColorName(const QColor &color, bool includeHashSymbol) const;
    Q_INVOKABLE QString hexColorName(const QColor &color) const;
    Q_INVOKABLE bool hexColorNameIsValid(const QString &colorName, bool onlyAllowHex6Values) const;
    // Accepts six-digit values only, with or without the # sign.
    Q_INVOKABLE bool hexColorNameIsValid(const QString &colorName) const;
    // Takes alpha as 0 to 255, whereas adjustOpacityF takes 0.0 to 1.0. Both replace the alpha
    // instead of scaling it and leave the argument unchanged.
    Q_INVOKABLE QColor adjustOpacity(const QColor &color, int alpha) const;
    Q_INVOKABLE QColor adjustOpacityF(const QColor &color, double alpha) const;
    Q_INVOKABLE QColor blendColorF(const QColor &color1, const QColor &color2, double ratio) const;

    // The properties are CONSTANT and have no change signal, so a getter must keep returning the
    // same value: QML bindings would not notice a new one.
    QColor transparent() const { return Qt::transparent; }
    QColor white() const { return Qt::white; }
    // The greys go from light to dark in the order of declaration, from 0xF6 here to 0x44 in
    // darkGray.
    QColor offWhite() const { return QColor(0xF6, 0xF6, 0xF6); }
    QColor ultraLightGray() const { return QColor(0xE8, 0xE8, 0xE8); }
    QColor lightLightGray() const { return QColor(0xDC, 0xDC, 0xDC); }
    QColor midLightGray() const { return QColor(0xCA, 0xCA, 0xCA); }
    QColor lightGray() const { return QColor(0xAA, 0xAA, 0xAA); }
    // Equals the table entry #ff808080, so its friendly name is "50% Gray".
    QColor halfGray() const { return QColor(0x80, 0x80, 0x80); }
    QColor gray() const { return QColor(0x60, 0x60, 0x60); }
    QColor darkGray() const { return QColor(0x44, 0x44, 0x44); }
    QColor black() const { return Qt::black; }
    QColor talvexLightLightBlue() const { return QColor(0x6D, 0xCF, 0xF6); }
    QColor talvexLightBlue() const { return QColor(0x00, 0x5E, 0xA1); }
    QColor talvexBlue() const { return QColor(0x00, 0x57, 0x8A); }
    QColor lightLightBlue() const { return QColor(0xDA, 0xFA, 0xFF); }
    QColor lightBlue() const { return QColor(0xBE, 0xDD, 0xEC); }
    QColor mediumBlue() const { return QColor(0x00, 0x84, 0xB6); }
    QColor lightGrayBlue() const { return QColor(0x93, 0xD8, 0xF4); }
    QColor grayBlue() const { return QColor(0x60, 0xA5, 0xC1); }
    QColor darkGrayBlue() const { return QColor(0x82, 0x98, 0xA2); }
    QColor lightRed() const { return QColor(0xFF, 0xDC, 0xDC); }
    QColor talvexRed() const { return QColor(0xCC, 0x22, 0x14); }
    QColor darkRed() const { return QColor(0x80, 0x00, 0x00); }
    QColor orange() const { return QColor(0xB2, 0x68, 0x00); }
    // Differs from the table's Yellow, #ffffff00; the friendly name of this one is
    // "R255-G206-B67".
    QColor yellow() const { return QColor(0xFF, 0xCE, 0x43); }
    QColor talvexGreen() const { return QColor(0x8B, 0xBC, 0x3F); }
    QColor limeGreen() const { return QColor(0xC0, 0xD7, 0x2F); }
    // Also unlike the table's Dark Green, #ff008000: this one is described as "R112-G152-B66".
    QColor darkGreen() const { return QColor(0x70, 0x98, 0x42); }
};
