#pragma once

// Qt's default locale made the given one (without group separators, as the
// programs make the operator's system locale) for the life of this object,
// as an operator's system locale makes it; the locale before it again at the
// end. The C library's locale is left as it is.
#include <QLocale>

struct DefaultLocale
{
    QLocale before;
    explicit DefaultLocale(QLocale locale)
    {
        locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
        QLocale::setDefault(locale);
    }
    ~DefaultLocale() { QLocale::setDefault(before); }
    DefaultLocale(const DefaultLocale &) = delete;
    DefaultLocale &operator=(const DefaultLocale &) = delete;

    // Its own digits and decimal sign.
    static QLocale persian() { return QLocale(QLocale::Persian, QLocale::Iran); }
    // A decimal comma and a point between thousands.
    static QLocale german() { return QLocale(QLocale::German, QLocale::Germany); }
};
