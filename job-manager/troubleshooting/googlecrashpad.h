#pragma once

#include <QString>

// The crash reporter: a handler for fatal signals (segmentation fault, bus
// error, floating-point error, illegal instruction, abort) that writes a
// report file "crash-<time>-<pid>.dmp" into the report folder
// "crashpad/<program>/reports" of the data folder, which keeps its ten
// newest files; the troubleshooting page finds and confirms them there. After writing, the signal's default
// action ends the process as before.
class GoogleCrashpad
{
public:
    static GoogleCrashpad &inst();

    // Installs the handler; true when it runs (also when it already ran,
    // which logs a warning).
    bool start();
    bool isRunning() const { return m_running; }
    // The folder that the last start could not make or write; empty when
    // that start did not fail for its folder.
    QString failedFolder() const { return m_failedFolder; }

    // The running executable's file name.
    static QString programName();
    // "<data folder>/crashpad/<program>" and its "reports" folder.
    static QString databaseFolder();
    static QString reportFolder();

private:
    GoogleCrashpad();
    bool m_running = false;
    QString m_failedFolder;
};
