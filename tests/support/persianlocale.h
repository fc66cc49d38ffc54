#pragma once

// Qt's default locale made Persian (its own digits and decimal sign, no
// group separators) for the life of this object, as an operator's system
// locale makes it; the locale before it again at the end.
#include <QLocale>

struct PersianLocale
{
    QLocale before;
    PersianLocale()
    {
        QLocale persian(QLocale::Persian, QLocale::Iran);
        persian.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
        QLocale::setDefault(persian);
    }
    ~PersianLocale() { QLocale::setDefault(before); }
    PersianLocale(const PersianLocale &) = delete;
    PersianLocale &operator=(const PersianLocale &) = delete;
};
