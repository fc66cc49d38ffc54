#pragma once

#include <QDateTime>
#include <QString>

// A span of days before today that stands in for a subfolder when a library
// list is sorted by creation or print date. The span is half-open: it
// holds the times from "from" up to, but not including, "to".
class DateGroup
{
public:
    DateGroup(const QString &name, int daysBack, int daysFrom, int index);

    // Recomputes the bounds from today's date: midnight, local time,
    // daysBack and daysFrom days ago.
    void refresh();
    void refresh(const QDate &today);

    QString name;
    int daysBack = 0;
    int daysFrom = 0;
    QDateTime from;
    QDateTime to;
    int index = 0;
};
