#include "common/utilities/networking/machineaddress.h"

#include <QHostAddress>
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

QString MachineAddress::sameMachineKey(const QString &address)
{
    QString key = connectionAddress(address);
    // An address of no shape at all reaches no machine: it stays as it is.
    if (key.isEmpty())
        return address;
    if (QHostAddress ip; ip.setAddress(key))
        return ip.toString();
    key = key.toLower();
    while (key.endsWith(QLatin1Char('.')))
        key.chop(1);
    return key;
}

bool MachineAddress::keptOffTheNetwork(const QString &address)
{
    if (qEnvironmentVariableIntValue("TALVEX_LOOPBACK_ONLY") == 0
        && qEnvironmentVariableIntValue("TALVEX_MDNS_LOOPBACK_ONLY") == 0)
        return false;
    const QString host = connectionAddress(address);
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return false;
    const QHostAddress ip(host);
    return ip.isNull() || !ip.isLoopback();
}
