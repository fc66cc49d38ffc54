#pragma once

// The dashboard program as the operator's session runs it, for tests that
// start the real program headless in their private folders: the program
// with its console kept, the job manager's end of its link, and the job
// database as Debian's sqlite3 reads and writes it beside the program.
#include "common/database/database_table.h"
#include "common/database/databasenames.h"
#include "common/utilities/networking/localsocketpath.h"

#include "tests/support/childprocess.h"
#include "tests/support/commandpeer.h"
#include "tests/support/shopmachine.h"
#include "tests/support/testprograms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

namespace DashboardProgram {

inline QString binary(const QString &relative)
{
    return qEnvironmentVariable("TALVEX_BINARY_DIR") + QLatin1Char('/') + relative;
}

inline QString dashboardProgram() { return binary(QStringLiteral("dashboard/TalvexDashboard")); }
inline QString jobManagerProgram() { return binary(QStringLiteral("job-manager/TalvexJobManager")); }

inline QString socketPath(const QString &name)
{
    return LocalSocketPath::fullPath(name + QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name));
}

inline QString sql(const QString &query)
{
    // On its standard input: a drawing of thousands of paths is longer than
    // an argument may be.
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {DatabaseNames::jobDatabasePath()});
    // The dashboard writes the database meanwhile (a print recorded).
    p.write(".timeout 20000\n" + query.toUtf8() + '\n');
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// What the job managers logged, from their log folder, in order.
inline QString jobManagerLogs()
{
    QString text;
    const QDir dir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                   + QStringLiteral("/Talvex Laser/data/jm-logs"));
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

// The job manager's end of the link.
class JobManagerLink : public CommandPeer
{
public:
    JobManagerLink()
        : CommandPeer(QStringLiteral("TalvexDriver") + QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name))
    {
    }
    // The print-queue count the job manager shows; -1 before any came.
    int printQueueCount() const
    {
        const auto count = last(15);
        return count && !count->isEmpty() ? count->first().toInt() : -1;
    }
};

// The dashboard program with its console kept.
class Dashboard
{
public:
    Dashboard()
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setWorkingDirectory(binary(QStringLiteral("dashboard")));
    }
    ~Dashboard()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(30000);
        }
    }
    // Started and answering on its job-manager socket.
    bool start(const QStringList &more = {})
    {
        // A run that was killed left its socket files behind.
        for (const char *name : {"TalvexDriver", "TalvexLaser", "TalvexDashboardService", "TalvexProcess"})
            if (processesOf(dashboardProgram()).isEmpty())
                QFile::remove(socketPath(QLatin1String(name)));
        ChildProcesses::start(m_process, dashboardProgram(), QStringList{QStringLiteral("--ignore-opengl"), QStringLiteral("--hide")} + more);
        if (!m_process.waitForStarted(30000))
            return false;
        return QTest::qWaitFor(
            [&] {
                console();
                return m_process.state() == QProcess::NotRunning
                       || (QFileInfo::exists(socketPath(QStringLiteral("TalvexDriver")))
                           && QFileInfo::exists(socketPath(QStringLiteral("TalvexLaser"))));
            },
            120000)
               && m_process.state() == QProcess::Running;
    }
    const QByteArray &console()
    {
        m_console += m_process.readAll();
        return m_console;
    }
    QProcess &process() { return m_process; }
    qint64 pid() const { return m_process.processId(); }

private:
    ChildProcess m_process;
    QByteArray m_console;
};

inline int addMachine(const QString &name, int type, const QString &address)
{
    return sql(QStringLiteral("INSERT INTO Machines(Name, Type, IPAddress, PrintingType, SortID) VALUES "
                              "('%1', %2, '%3', 0, (SELECT IFNULL(MAX(SortID), 0) + 1 FROM Machines));"
                              "SELECT MAX(ID) FROM Machines;")
                   .arg(name)
                   .arg(type)
                   .arg(address))
        .toInt();
}

inline int storeGalvoJob(const QString &name, double field, const QString &svg, const QString &processes)
{
    const QString quoted = [](QString s) { return s.replace(QLatin1Char('\''), QStringLiteral("''")); }(svg);
    // One write transaction: the dashboard adds settings rows of its own
    // meanwhile (a print recorded), which MAX(ID) would pick up otherwise.
    return sql(QStringLiteral("BEGIN IMMEDIATE;"
                              "INSERT INTO JobData(JobData, OriginalJobData) VALUES (CAST('%1' AS BLOB), '');"
                              "INSERT INTO Settings(Name, ProcessSettings, GlobalSettings) VALUES ('', '%2', '');"
                              "INSERT INTO Jobs(Name, SettingsID, JobDataID, MachineTypeAtLastSave, "
                              "TableSizeAtLastSave, Version, DeleteAfterPrint) VALUES ('%3', (SELECT MAX(ID) FROM "
                              "Settings), (SELECT MAX(ID) FROM JobData), 24, '%4', '3.0.0.0', 0);"
                              "SELECT MAX(ID) FROM Jobs; COMMIT;")
                   .arg(quoted, processes, name, Table::realListToXmlString({field, field})))
        .toInt();
}

// One cut of a rectangle of 0.5 x 0.25 inches at `at` (inches from the
// field's top left corner).
inline int storeGalvoJob(const QString &name, double field, QPointF at)
{
    const int px = qRound(field * 96);
    const QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                                       "viewBox=\"0 0 %1 %1\"><pageSet><page x=\"0\" y=\"0\"><rect id=\"r1\" x=\"%2\" "
                                       "y=\"%3\" width=\"48\" height=\"24\" fill=\"none\" stroke=\"#000000\" "
                                       "stroke-width=\"1\"/></page></pageSet></svg>")
                            .arg(px)
                            .arg(qRound(at.x() * 96))
                            .arg(qRound(at.y() * 96));
    const QString processes = QStringLiteral("<list><process processName=\"V\" processType=\"2\" passes=\"1\" "
                                             "vectorSpeed=\"50\"><objects><processPage page=\"0\"><object id=\"r1\"/>"
                                             "</processPage></objects></process></list>");
    return storeGalvoJob(name, field, svg, processes);
}

// A drawing of some hundred cuts on the small galvo's field, and its one
// vector process: a print far larger than a small receive buffer holds.
struct ManyCuts {
    QString svg, processes;
};
inline ManyCuts manyCuts()
{
    QString rects, objects;
    for (int i = 0; i < 400; ++i) {
        rects += QStringLiteral("<rect id=\"r%1\" x=\"%2\" y=\"%3\" width=\"8\" height=\"4\" fill=\"none\" "
                                "stroke=\"#000000\" stroke-width=\"1\"/>")
                     .arg(i)
                     .arg(10 + (i % 20) * 16)
                     .arg(10 + (i / 20) * 16);
        objects += QStringLiteral("<object id=\"r%1\"/>").arg(i);
    }
    return {QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"384\" height=\"384\" "
                           "viewBox=\"0 0 384 384\"><pageSet><page x=\"0\" y=\"0\">%1</page></pageSet></svg>")
                .arg(rects),
            QStringLiteral("<list><process processName=\"V\" processType=\"2\" passes=\"1\" "
                           "vectorSpeed=\"50\"><objects><processPage page=\"0\">%1</processPage>"
                           "</objects></process></list>")
                .arg(objects)};
}

// A small galvo of 4 inches, printed to at that address.
inline int addGalvo(const QString &address)
{
    const int id =
        sql(QStringLiteral("INSERT INTO Machines(Name, Type, IPAddress, PrintingType, TableSize, SortID) VALUES "
                           "('Small galvo', 24, '%1', 0, '%2', (SELECT IFNULL(MAX(SortID), 0) + 1 FROM "
                           "Machines)); SELECT MAX(ID) FROM Machines;")
                .arg(address, Table::realListToXmlString({4, 4})))
            .toInt();
    // Its fiber source, where the table has the columns for it.
    sql(QStringLiteral("UPDATE Machines SET LaserType_1 = 'Fiber', LaserPower_1 = '30*JPT' WHERE ID = %1").arg(id));
    return id;
}

// The job names of the prints a machine took whole, in order.
inline QStringList printedNames(ShopMachine &machine)
{
    QStringList names;
    for (const auto &job : machine.jobs()) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("@PJL JOB NAME=([^\r\n]*)")).match(QString::fromStdString(job.data));
        names << (job.data.find("@PJL EOJ") != std::string::npos ? m.captured(1) : QStringLiteral("(cut short)"));
    }
    return names;
}

// The texts of the message boxes the dashboard showed (each answered by
// itself in the tests) with that title, or of all of them.
inline QStringList answeredMessages(const QByteArray &console, const QString &title = QString())
{
    QStringList texts;
    const QRegularExpression box(
        QStringLiteral("Message answered automatically: \"((?:[^\"\\\\]|\\\\.)*)\" \"((?:[^\"\\\\]|\\\\.)*)\" button"));
    const auto unescaped = [](QString t) {
        return t.replace(QStringLiteral("\\n"), QStringLiteral("\n")).replace(QStringLiteral("\\\""), QStringLiteral("\""));
    };
    for (auto it = box.globalMatch(QString::fromUtf8(console)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (title.isEmpty() || unescaped(m.captured(1)) == title)
            texts << unescaped(m.captured(2));
    }
    return texts;
}

} // namespace DashboardProgram
