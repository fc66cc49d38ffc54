/*
 * Builds, parses and matches the device path texts that tie a pair of USB ids to a device node.
 * Paths parsed from sysfs go through make as well, so both routes give the one spelling that
 * matchesIds searches for.
 */
#include "common/machine-control/hid/hiddevicepath.h"

#include <QRegularExpression>

QString HidDevicePath::make(quint16 vendorId, quint16 productId, const QString &deviceNode)
{
    return QStringLiteral("hid#vid_%1&pid_%2#%3")
        .arg(vendorId, 4, 16, QLatin1Char('0'))
        .arg(productId, 4, 16, QLatin1Char('0'))
        .arg(deviceNode);
}

// Uses the second and third name fields: ".../0003:1453:0004.000A/hidraw/hidraw0" with node
// "/dev/hidraw0" gives "hid#vid_1453&pid_0004#/dev/hidraw0".
QString HidDevicePath::fromSysPath(const QString &sysPath, const QString &deviceNode)
{
    // The HID device's own sysfs name is "<bus>:<vendor>:<product>.<instance>".
    static const QRegularExpression hidName(
        QStringLiteral("/([0-9A-Fa-f]{4}):([0-9A-Fa-f]{4}):([0-9A-Fa-f]{4})\\.[0-9A-Fa-f]+/hidraw/"));
    const QRegularExpressionMatch match = hidName.match(sysPath);
    if (!match.hasMatch())
        return QString();
    bool vendorOk = false, productOk = false;
    const quint16 vendor = quint16(match.captured(2).toUInt(&vendorOk, 16));
    const quint16 product = quint16(match.captured(3).toUInt(&productOk, 16));
    if (!vendorOk || !productOk)
        return QString();
    return make(vendor, product, deviceNode);
}

QString HidDevicePath::deviceNode(const QString &path)
{
    const int hash = path.lastIndexOf(QLatin1Char('#'));
    return hash < 0 ? path : path.mid(hash + 1);
}

QString HidDevicePath::idDigits(int id)
{
    // These decimal digits are compared with the hex digits of a path, so the id 1453 finds vendor
    // 0x1453, not 0x05AD.
    return QString::number(id).rightJustified(4, QLatin1Char('0'));
}

bool HidDevicePath::matchesIds(const QString &path, int vendorId, int productId)
{
    return path.contains(QStringLiteral("hid#vid_") + idDigits(vendorId), Qt::CaseInsensitive)
        && path.contains(QStringLiteral("&pid_") + idDigits(productId), Qt::CaseInsensitive);
}
