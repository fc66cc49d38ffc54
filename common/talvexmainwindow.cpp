#include "common/talvexmainwindow.h"

#include <QGuiApplication>
#include <QScreen>

TalvexMainWindow::TalvexMainWindow(QWidget *parent) : QMainWindow(parent) {}

void TalvexMainWindow::applyScreenLimitedMinimumSize(QWidget *widget, const QSize &fallbackSize,
                                                     const QSize &preferredSize)
{
    if (!widget)
        return;
    QList<QSize> sizes;
    for (const QScreen *screen : QGuiApplication::screens())
        sizes << screen->size();
    widget->setMinimumSize(screenLimitedMinimumSize(sizes, fallbackSize, preferredSize));
}

QSize TalvexMainWindow::screenLimitedMinimumSize(const QList<QSize> &screenSizes, const QSize &fallbackSize,
                                                 const QSize &preferredSize)
{
    const QSize frame(6, 40);
    if (screenSizes.isEmpty())
        return fallbackSize - frame;
    QSize smallest = screenSizes.first();
    for (const QSize &size : screenSizes)
        smallest = smallest.boundedTo(size);
    const bool fits = smallest.width() >= preferredSize.width() && smallest.height() >= preferredSize.height();
    return (fits ? preferredSize : fallbackSize) - frame;
}
