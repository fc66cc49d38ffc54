/*
 * Turns the system's serial port list into plain SerialPortEntry records, a fresh snapshot for
 * each call.
 */
#include "common/machine-control/serial/serialportentry.h"

#include <QSerialPortInfo>

QList<SerialPortEntry> SerialPortEntry::availablePorts()
{
    QList<SerialPortEntry> result;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports) {
        SerialPortEntry entry;
        // Full device path, such as /dev/ttyUSB0 on Linux, where portName() would give just
        // ttyUSB0.
        entry.portName = info.systemLocation();
        entry.serialNumber = info.serialNumber();
        entry.hasVendorIdentifier = info.hasVendorIdentifier();
        entry.vendorIdentifier = info.vendorIdentifier();
        result.append(entry);
    }
    return result;
}
