#pragma once

#include <QColor>
#include <QSplashScreen>
#include <QString>

// The splash screen shown while the main window is built. It draws a fixed
// notice (year and organisation, rights, program version) and the current
// progress message followed by "...".
class TalvexSplash : public QSplashScreen
{
    Q_OBJECT

public:
    explicit TalvexSplash(const QPixmap &pixmap);

    void showMessage(const QString &message, int alignment, const QColor &color);
    void showMessage(const QString &message, const QColor &color);

    QString message() const { return m_message; }
    QString notice() const { return m_notice; }
    int messageAlignment() const { return m_messageAlignment; }
    QColor messageColor() const { return m_messageColor; }

    // The rectangle the texts are drawn in, for a widget rectangle.
    static QRect textRect(const QRect &widgetRect);

public slots:
    void updateMessage(const QString &message);

protected:
    void drawContents(QPainter *painter) override;

private:
    QColor m_messageColor = Qt::black;
    QString m_message;
    QString m_notice;
    int m_messageAlignment = Qt::AlignLeft | Qt::AlignBottom;
};
