#pragma once

#include <QByteArray>

// The report lengths that a HID report descriptor declares, as the link
// counts them: the longest input and output report in bytes plus the
// report id byte.
class HidReportDescriptor
{
public:
    struct Lengths
    {
        quint16 input = 0;
        quint16 output = 0;
        bool numberedReports = false;   // the device puts a report id in front
        bool valid = false;
    };

    static Lengths reportLengths(const QByteArray &descriptor);
};
