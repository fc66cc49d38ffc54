/*
 * Resolves the program to an absolute path, then starts the binding program with this process's id
 * and that path ahead of the arguments.
 */
#include "tests/support/childprocess.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace ChildProcesses {

void start(QProcess &process, const QString &program, const QStringList &arguments, QIODevice::OpenMode mode)
{
    QString path = program;
    // With working directory /w, bin/x becomes /w/bin/x.
    if (!program.contains(QLatin1Char('/')))
        path = QStandardPaths::findExecutable(program);
    else if (QFileInfo(program).isRelative() && !process.workingDirectory().isEmpty())
        path = QDir(process.workingDirectory()).filePath(program);
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile() || !file.isExecutable()) {
        process.start(program, arguments, mode);
        return;
    }
    // The id lets the binder check its parent; execv searches no PATH.
    process.start(QStringLiteral(TALVEX_TEST_BOUND_CHILD),
                  QStringList{QString::number(::getpid()), file.absoluteFilePath()} + arguments, mode);
}

} // namespace ChildProcesses
