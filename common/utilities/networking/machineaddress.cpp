#include "common/utilities/networking/machineaddress.h"

#include <QStringList>

QString MachineAddress::connectionAddress(const QString &address)
{
    // Digits and dots only: an IPv4 address of four groups, or none at all.
    // The system's reading of other shapes ("10.1.5" as 10.1.0.5, a group of
    // four digits as an octal number, a single number as the whole address)
    // connected to another machine than the one the operator meant.
    bool digitsAndDots = !address.isEmpty();
    for (const QChar ch : address)
        digitsAndDots = digitsAndDots && (ch == QLatin1Char('.') || (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')));
    if (!digitsAndDots)
        return address;
    const QStringList groups = address.split(QLatin1Char('.'));
    if (groups.size() != 4)
        return QString();
    QStringList decimal;
    for (const QString &group : groups) {
        if (group.isEmpty() || group.size() > 3 || group.toInt() > 255)
            return QString();
        decimal << QString::number(group.toInt());
    }
    return decimal.join(QLatin1Char('.'));
}
