#pragma once

#include <QList>
#include <QString>

#include <functional>

// One serial port as the system lists it: what the link manager needs to
// decide whether the port belongs to one of our machines.
struct SerialPortEntry
{
    QString portName;          // name or full path of the device node
    QString serialNumber;      // USB serial number text, empty when none
    bool hasVendorIdentifier = false;
    quint16 vendorIdentifier = 0;

    // The ports the system offers now (QSerialPortInfo::availablePorts).
    static QList<SerialPortEntry> availablePorts();
};

using SerialPortEnumerator = std::function<QList<SerialPortEntry>()>;
