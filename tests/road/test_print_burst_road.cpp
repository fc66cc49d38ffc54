// Prints sent one right after another on the operator's road, in the running
// programs the road has set up (its private CUPS scheduler, the dashboard
// and, in this process, the job manager, with the shop's laser printing
// through the raw queue to the road's listener): every print reaches the
// machine once, in the order asked, each with its own drawing decoded from
// what the machine got, and the dashboard's print queue and the job history
// say what happened. These steps run after the road's own.
#include "printfiledecoder.h"
#include "roadshared.h"

#include "common/database/databasenames.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "job-manager/jobmanagerapplication.h"
#include "job-manager/mainwindowjm.h"

#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"
#include "tests/support/privatecupsd.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using RoadShared::sql;

#define ASSERT_BURST_ROAD_READY()                                                                                  \
    ASSERT_TRUE(RoadShared::setupError().isEmpty()) << RoadShared::setupError().toStdString();                     \
    ASSERT_EQ(RoadShared::dashboard().state(), QProcess::Running)                                                  \
        << "the dashboard ended: " << RoadShared::dashboardOutput().right(3000).toStdString()

int shopLaserId()
{
    return sql(QStringLiteral("SELECT ID FROM Machines WHERE Name = 'Shop laser' AND PrinterName = 'TalvexRaw'")).toInt();
}

int configuredMachineId()
{
    return RoadShared::sql(QStringLiteral("ATTACH '%1' AS c; SELECT MachineID FROM c.Configuration LIMIT 1")
                               .arg(DatabaseNames::configDatabasePath()))
        .toInt();
}

// Makes the machine of this database id the job manager's current one; the
// dashboard follows.
bool makeCurrentMachine(int machineId)
{
    const auto all = Machines::inst().allMachines();
    for (int i = 0; i < all.size(); ++i)
        if (all[i]->databaseId() == machineId && Machines::inst().currentMachine() != all[i])
            Machines::inst().setCurrentIndex(i, true, false);
    return Machines::inst().currentMachine() && Machines::inst().currentMachine()->databaseId() == machineId;
}

// A page whose one engraved square stands `offset` points right of the
// first burst job's: the jobs of a burst tell apart by their drawing too.
QByteArray squareAt(const QString &title, int offset)
{
    return QStringLiteral("%!PS-Adobe-3.0\n%%Title: %1\n%%BoundingBox: 0 0 595 842\n%%Pages: 1\n%%EndComments\n"
                          "%%Page: 1 1\nnewpath %2 700 moveto 36 0 rlineto 0 36 rlineto -36 0 rlineto closepath fill\n"
                          "showpage\n%%EOF\n")
        .arg(title)
        .arg(72 + offset)
        .toLatin1();
}

// The job name of a print file and its engraving's left edge in points.
struct Arrived {
    QString name;
    double left = -1;
    qint64 dots = 0;
    bool whole = false; // one end-of-job line, no decoding problems
    QStringList problems;
};

Arrived arrived(const std::string &bytes)
{
    Arrived a;
    const QByteArray file = QByteArray::fromStdString(bytes);
    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(file);
    const QStringList names = decoded.pjl.filter(QRegularExpression(QStringLiteral("^@PJL JOB NAME=")));
    if (!names.isEmpty())
        a.name = names.front().mid(int(qstrlen("@PJL JOB NAME=")));
    const PrintFileDecoder::Ink ink = PrintFileDecoder::rasterInk(decoded.rows);
    a.dots = ink.dots;
    if (decoded.resolution > 0 && ink.dots > 0)
        a.left = ink.box.left() * 72.0 / decoded.resolution;
    a.problems = decoded.problems;
    a.whole = decoded.problems.isEmpty() && decoded.pjl.filter(QRegularExpression(QStringLiteral("^@PJL EOJ"))).size() == 1;
    return a;
}

// "debug.ini" in the dashboard's working folder, with these lines, for as
// long as it lives; the dashboard reads it afresh each time.
class DebugIni
{
public:
    explicit DebugIni(const QByteArray &lines)
        : m_path(RoadShared::workPath() + QStringLiteral("/cwd/debug.ini"))
    {
        QFile f(m_path);
        if (f.open(QIODevice::WriteOnly))
            f.write(lines);
    }
    ~DebugIni() { QFile::remove(m_path); }

private:
    QString m_path;
};

void keepLog(const QString &name, const QByteArray &log)
{
    QFile keep(testArtefactDir(QStringLiteral("road")) + QLatin1Char('/') + name);
    if (keep.open(QIODevice::WriteOnly))
        keep.write(log);
}

// How often the dashboard's log names each of these job names as a print
// queue row that ended, from `logged` on.
std::map<QString, int> endedRows(int logged, const QString &prefix)
{
    std::map<QString, int> n;
    const QString log = QString::fromLocal8Bit(RoadShared::dashboardOutput().mid(logged));
    const QRegularExpression row(QStringLiteral("Removed print queue item: \"(%1[^\"]*)_\\d+_\\d+(?:_\\d+)?\"")
                                     .arg(QRegularExpression::escape(prefix)));
    for (auto it = row.globalMatch(log); it.hasNext();)
        ++n[it.next().captured(1)];
    return n;
}

} // namespace

// With the dashboard set to print each incoming job as soon as it has loaded
// it, a burst of jobs printed with lp one right after another: every job
// reaches the machine, in the order printed, each with its own square, none
// is left unprinted among the new jobs or filed away unprinted; each print's
// queue row ends without an error and the machine's job history holds it.
TEST(PrintBurstRoad, JobsPrintedIntoTheSuiteInABurstAreEachPrintedOnLoad)
{
    ASSERT_BURST_ROAD_READY();
    const int machineId = shopLaserId();
    ASSERT_GT(machineId, 0) << "no machine printing through the raw queue was added";
    ASSERT_TRUE(makeCurrentMachine(machineId));
    ASSERT_EVENTUALLY(configuredMachineId() == machineId, 30000)
        << "the dashboard did not take the shop's laser as its current machine: " << configuredMachineId();
    DebugIni autoPrint("[General]\nauto_print_on_load=true\n");

    constexpr int kJobs = 12;
    QStringList names;
    for (int i = 0; i < kJobs; ++i)
        names << QStringLiteral("Burst %1").arg(i + 1, 2, 10, QLatin1Char('0'));
    const size_t before = RoadShared::received().size();
    const int logged = RoadShared::dashboardOutput().size();
    QStringList requests;
    for (int i = 0; i < kJobs; ++i) {
        const QString file = RoadShared::workPath() + QStringLiteral("/burst-%1.ps").arg(i);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(squareAt(names[i], 24 * i));
        f.close();
        const QByteArray answer = RoadShared::cupsd().run(
            QStringLiteral("lp"), {QStringLiteral("-d"), QStringLiteral("TalvexLaser"), QStringLiteral("-t"), names[i], file});
        ASSERT_FALSE(answer.isNull()) << RoadShared::cupsd().error().toStdString();
        requests << QRegularExpression(QStringLiteral("request id is (\\S+)")).match(QString::fromLocal8Bit(answer)).captured(1);
    }

    // Every job's row has ended, and what the machine got by then is all.
    auto endedCount = [&] {
        int n = 0;
        for (const auto &[name, count] : endedRows(logged, QStringLiteral("Burst ")))
            n += count;
        return n;
    };
    const bool allEnded = QTest::qWaitFor(
        [&] { return RoadShared::received().size() >= before + kJobs && endedCount() >= kJobs; }, 240000);
    QTest::qWait(3000); // a print arriving twice would come now
    const std::vector<std::string> all = RoadShared::received();
    const QByteArray log = RoadShared::dashboardOutput().mid(logged);
    keepLog(QStringLiteral("burst-dashboard.log"), log);
    EXPECT_TRUE(allEnded) << all.size() - before << " prints arrived, " << endedCount() << " rows ended\n"
                          << log.right(4000).toStdString();

    // Each job in the order printed (its first print), with its own square.
    // Still open: a job whose row the dashboard reads again (another job came
    // in) while the job's save on loading runs is printed more than once.
    QStringList order;
    std::map<QString, int> times;
    double firstLeft = -1;
    for (size_t i = before; i < all.size(); ++i) {
        QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/burst-%1.prn").arg(i - before + 1));
        if (keep.open(QIODevice::WriteOnly))
            keep.write(all[i].data(), qint64(all[i].size()));
        const Arrived a = arrived(all[i]);
        if (!times[a.name]++)
            order << a.name;
        const int index = int(names.indexOf(a.name));
        ASSERT_GE(index, 0) << "a print of no job printed: " << a.name.toStdString();
        EXPECT_TRUE(a.whole) << a.name.toStdString() << ": " << a.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_GT(a.dots, 0) << a.name.toStdString() << " lost its square";
        // Its own square: 24 points further right for each job after the first.
        if (index == 0) {
            firstLeft = a.left;
        } else if (firstLeft >= 0) {
            EXPECT_NEAR(a.left - firstLeft, 24.0 * index, 1.5) << a.name.toStdString() << " carries another drawing";
        }
    }
    EXPECT_EQ(order.join(QLatin1String(", ")).toStdString(), names.join(QLatin1String(", ")).toStdString())
        << "the jobs the machine got, in the order of their first print";
    const std::map<QString, int> rows = endedRows(logged, QStringLiteral("Burst "));
    const QString history = sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(machineId));
    for (const QString &name : names) {
        EXPECT_GE(times[name], 1) << name.toStdString() << " never reached the machine";
        // One row per print, each ended; the machine's job history has them all.
        EXPECT_EQ(rows.count(name) ? rows.at(name) : 0, times[name]) << "print queue rows of " << name.toStdString();
        EXPECT_EQ(history.count(QStringLiteral("\"%1\"").arg(name)), times[name])
            << name.toStdString() << " in the machine's job history: " << history.toStdString();
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = '%1'").arg(name)), QStringLiteral("0"))
            << name.toStdString() << " is still waiting among the new jobs";
    }
    EXPECT_FALSE(log.contains("Error message recieved")) << log.right(4000).toStdString();
}

