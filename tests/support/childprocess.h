#pragma once

// A program a test starts that ends with the test: when the test process
// dies (a time-out of the test runner kills it), the child gets SIGTERM, so
// that no scheduler or program of the test is left running.
//
// Each such program runs in a process group of its own. The tests that run
// side by side under the test runner share its group otherwise, and a test
// that holds a process with SIGSTOP (a conversion held in the middle) would
// have it woken and sent SIGHUP by the kernel whenever some other test's
// process leaves that shared group orphaned: the held program would end in
// the middle of the case.
//
// The process object is Qt's own: the binding is made by a small program
// started in front of the program, which then becomes it.
#include <QIODevice>
#include <QProcess>
#include <QString>
#include <QStringList>

using ChildProcess = QProcess;

namespace ChildProcesses {

// Starts the program as QProcess::start does (a name without a folder is
// looked for in the test's PATH), bound to the calling thread of the test.
// A program that cannot be found or run is started plainly, so that it
// fails to start as it would have.
void start(QProcess &process, const QString &program, const QStringList &arguments,
           QIODevice::OpenMode mode = QIODevice::ReadWrite);

} // namespace ChildProcesses
