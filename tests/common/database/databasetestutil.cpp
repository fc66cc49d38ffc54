#include "databasetestutil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUuid>

#include <mutex>

namespace DbTest {

Machine::MachineType typeOfSeries(int series)
{
    for (int t = 0; t <= 28; ++t) {
        if (int(Machine::driverFromType(Machine::MachineType(t))) == series)
            return Machine::MachineType(t);
    }
    return Machine::INVALID_MACHINE;
}

QString freshPath(const QString &name)
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/dbtest-"
                        + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDir().mkpath(dir);
    return dir + "/" + name;
}

QString sqlite(const QString &file, const QString &sql)
{
    QProcess p;
    p.start("sqlite3", {file, sql});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QStringList columns(const QString &file, const QString &table)
{
    return sqlite(file, "SELECT name FROM pragma_table_info('" + table + "');").split('\n', Qt::SkipEmptyParts);
}

namespace {
std::mutex logMutex;
QStringList *logLines = nullptr;
QtMessageHandler previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    {
        std::lock_guard<std::mutex> lock(logMutex);
        if (logLines)
            logLines->append(msg);
    }
    if (previous && type == QtFatalMsg)
        previous(type, ctx, msg);
}
} // namespace

LogCapture::LogCapture()
{
    std::lock_guard<std::mutex> lock(logMutex);
    logLines = new QStringList;
    previous = qInstallMessageHandler(handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previous);
    std::lock_guard<std::mutex> lock(logMutex);
    delete logLines;
    logLines = nullptr;
}

QStringList LogCapture::messages() const
{
    std::lock_guard<std::mutex> lock(logMutex);
    return *logLines;
}

bool LogCapture::contains(const QString &text) const
{
    for (const QString &m : messages())
        if (m.contains(text))
            return true;
    return false;
}

void LogCapture::clear()
{
    std::lock_guard<std::mutex> lock(logMutex);
    logLines->clear();
}

}
