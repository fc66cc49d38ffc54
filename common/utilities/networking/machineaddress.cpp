#include "common/utilities/networking/machineaddress.h"

#include <QStringList>

QString MachineAddress::connectionAddress(const QString &address)
{
    const QStringList groups = address.split(QLatin1Char('.'));
    if (groups.size() != 4)
        return address;
    QStringList decimal;
    for (const QString &group : groups) {
        if (group.isEmpty() || group.size() > 3)
            return address;
        for (const QChar ch : group)
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                return address;
        const int value = group.toInt();
        if (value > 255)
            return address;
        decimal << QString::number(value);
    }
    return decimal.join(QLatin1Char('.'));
}
