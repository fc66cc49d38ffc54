/*
 * Turns day counts into the two midnights that bound a span.
 */
#include "common/qmlmodels/dategroup.h"

DateGroup::DateGroup(const QString &n, int back, int fromDays, int i) : name(n), daysBack(back), daysFrom(fromDays), index(i)
{
}

void DateGroup::refresh()
{
    refresh(QDate::currentDate());
}

void DateGroup::refresh(const QDate &today)
{
    from = QDateTime(today.addDays(-daysBack), QTime(0, 0), Qt::LocalTime);
    // A daysFrom of -1 gives tomorrow's midnight, so today is covered whole.
    to = QDateTime(today.addDays(-daysFrom), QTime(0, 0), Qt::LocalTime);
}
