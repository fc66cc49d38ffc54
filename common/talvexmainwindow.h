#pragma once

#include <QList>
#include <QMainWindow>
#include <QSize>

// The plain main-window base of both programs.
class TalvexMainWindow : public QMainWindow
{
public:
    explicit TalvexMainWindow(QWidget *parent = nullptr);

    // Sets the widget's minimum size to the preferred size when every
    // screen can show it, else to the fallback size; both less 6 in width
    // and 40 in height (the window frame).
    static void applyScreenLimitedMinimumSize(QWidget *widget, const QSize &fallbackSize, const QSize &preferredSize);
    // The same rule on a list of screen sizes.
    static QSize screenLimitedMinimumSize(const QList<QSize> &screenSizes, const QSize &fallbackSize,
                                          const QSize &preferredSize);
};
