#pragma once

#include <QString>

// One printer as the system's print service lists it.
struct PrinterRecord
{
    QString name;
    QString port;
    QString driver;
    int status = 0;
};
