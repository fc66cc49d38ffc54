#pragma once

#include <QFont>
#include <QObject>
#include <QString>

class QQmlContext;

// Measures texts for the QML scene with Qt's floating-point font metrics and
// tells QML the program's default font. One instance per process, exposed
// to QML as the context property "font_metrics". GUI thread only.
class FontMetrics : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QFont defaultFont READ defaultFont NOTIFY defaultFontChanged)
    Q_PROPERTY(QString defaultFontFamily READ defaultFontFamily NOTIFY defaultFontChanged)

public:
    static FontMetrics *inst();
    void registerToQml(QQmlContext *context);

    // The process-wide default font: "Arial Unicode MS" with the default
    // size, weight and style.
    static const QFont &programDefaultFont();

    QFont defaultFont() const;
    QString defaultFontFamily() const;

public slots:
    double paintedWidth(const QFont &font, const QString &text) const;
    double paintedWidth(const QString &text) const;
    double paintedWidth(const QFont &font, QObject *object, const QString &propertyName) const;
    double paintedHeight(const QFont &font) const;
    double paintedHeight() const;
    double paintedHeightMultiline(const QFont &font, const QString &text) const;
    double paintedHeightMultiline(const QString &text) const;
    double paintedHeightWrapped(const QFont &font, const QString &text, double width) const;
    double paintedHeightWrapped(const QString &text, double width) const;

signals:
    void defaultFontChanged(QFont defaultFont);

private:
    FontMetrics() = default;
};
