#pragma once

#include <QString>

// Tells the operator why the program cannot start, also before its
// application object exists (the crash reporter starts first): a plain
// application is made for the message while none is there. The message
// waits for the operator, or answers itself as every message does in
// headless runs.
class StartFailureMessage
{
public:
    static void show(int &argc, char **argv, const QString &text);
    // The text for a folder the program cannot write; `program` is the
    // program's name as the operator knows it.
    static QString folderNotWritable(const QString &folder, const QString &program);
    // The text for a folder in which the program's local connections (to
    // its other programs and the printer driver) cannot be made.
    // The text for a crash reporter that did not start: the folder it could
    // not write, when that was why.
    static QString crashReporterNotStarted(const QString &failedFolder, const QString &program);
    // The text for a limit of open files too low to start with.
    static QString tooFewFiles(int limit, const QString &program);
    static QString noLocalConnections(const QString &folder, const QString &program);
};
