/*
 * Paints two texts over the splash picture: a notice put together once in the constructor, with
 * the year of the build, and a message that the setters replace. Each setter stores its values and
 * repaints at once, as the event loop may not run during start-up.
 */
#include "job-manager/talvexsplash.h"

#include "common/project-version/version.h"

#include <QApplication>
#include <QPainter>

TalvexSplash::TalvexSplash(const QPixmap &pixmap)
    : QSplashScreen(QPixmap())
{
    setPixmap(pixmap);
    m_notice = QStringLiteral("Copyright %1 %2\nAll rights reserved.\nVersion %3")
                   .arg(ProjectVersion::buildDateTime().date().year())
                   .arg(QStringLiteral("Talvex Laser"))
                   .arg(ProjectVersion::programVersionString());
    setUpdatesEnabled(true);
}

void TalvexSplash::showMessage(const QString &message, int alignment, const QColor &color)
{
    m_message = message;
    m_messageAlignment = alignment;
    m_messageColor = color;
    repaint();
}

void TalvexSplash::showMessage(const QString &message, const QColor &color)
{
    showMessage(message, Qt::AlignLeft | Qt::AlignBottom, color);
}

void TalvexSplash::updateMessage(const QString &message)
{
    m_message = message;
    repaint();
}

QRect TalvexSplash::textRect(const QRect &widgetRect)
{
    // For a widget of 600 x 400 the inner corner is (559, 329), and the top left moves to (359,
    // 239): a box of 201 x 91 at the lower right.
    QRect rect = widgetRect.adjusted(40, 40, -40, -70);
    rect.setTopLeft(rect.bottomRight() - QPoint(200, 90));
    return rect;
}

void TalvexSplash::drawContents(QPainter *painter)
{
    QSplashScreen::drawContents(painter);
    const QRect rect = textRect(this->rect());
    painter->setFont(QFont(QStringLiteral("Arial Unicode MS"), 10));
    painter->setPen(m_messageColor);
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignTop, m_notice);
    painter->drawText(rect, m_messageAlignment, m_message + QStringLiteral("..."));
}
