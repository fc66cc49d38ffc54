/*
 * Joins command and arguments into one line: "set" with "a", "b" gives "set a b" plus newline.
 */
#include "common/machine-control/serial/serialrequest.h"

QString SerialRequest::commandLine() const
{
    QString line = command;
    for (const QString &argument : arguments)
        line += QLatin1Char(' ') + argument;
    line += QLatin1Char('\n');
    return line;
}
