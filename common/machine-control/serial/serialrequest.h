#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One queued command for a USB serial machine.
struct SerialRequest
{
    int serialNumber = -1;
    QString regexp;          // applied to the reply; empty = none
    QString command;         // the command word(s), without arguments
    QStringList arguments;   // appended to the command, each after one blank
    bool writeOnly = false;  // no reply is delivered
    int lines = 1;           // carried along; no completion rule reads it
    int timeout = 1000;      // milliseconds, 0 or more
    QByteArray result;       // reply bytes collected so far, then the processed reply
    bool afterPartOfAnAnswer = false;   // the first answer that comes may be the rest of a late one

    // The line written to the device: command, " arg" per argument, "\n".
    QString commandLine() const;
};
