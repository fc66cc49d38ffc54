// A job database backed up and restored on the Database page of the
// dashboard's program-settings window, in the application object with its
// scene, and the restored job printed by the dashboard the restart brings up.
//
// The database holds a job of a picture and a square engraved and a frame cut in a
// folder of the library, under names of several scripts, and the machine's
// print history of it. The job is printed (as the job manager's Quick Print
// has it printed) to a machine of the test on its own loopback address. The
// operator's backups into a folder that cannot be written and onto a full
// disk are told and leave the earlier backup of that name as it was; the
// backup onto that name then replaces it. The job and the library are
// changed; the restore of the backup restarts the program and the end of the
// run replaces the database, which is then exactly what was stored at the
// backup. The real dashboard program started on it prints the job again as
// the job manager asks it to: the machine gets what it got before the backup.
#include "tests/dashboard/newjobdialogtestsupport.h"
#include "tests/dashboard/restoreclick.h"

#include "common/utilities/networking/localsocketpath.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/commandpeer.h"
#include "tests/support/fulldisk.h"
#include "tests/support/listedmachine.h"
#include "tests/support/shopmachine.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <optional>

using namespace DashboardAppTest;
using namespace RestoreClick;

namespace {

constexpr int kRestartCode = -123456789;
const char *const kBench = "127.0.0.198"; // this test's own

// A picture of grey steps, as a PNG data address.
QByteArray pictureUri()
{
    QImage image(48, 24, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int i = 0; i < 4; ++i)
        painter.fillRect(i * 12, 0, 12, 24, QColor::fromHsv(0, 0, 40 + i * 60));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "data:image/png;base64," + png.toBase64();
}

// Three inches wide and two high at 96 units an inch: the picture and a
// filled square engraved, a frame cut; the frame `shift` units further right.
QByteArray drawing(int shift)
{
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"288\" "
               "height=\"192\" viewBox=\"0 0 288 192\"><pageSet><page x=\"0\" y=\"0\">"
               "<image id=\"pic\" x=\"20\" y=\"20\" width=\"96\" height=\"48\" xlink:href=\"%1\"/>"
               "<rect id=\"sq\" x=\"140\" y=\"20\" width=\"48\" height=\"48\" fill=\"#000000\"/>"
               "<rect id=\"frame\" x=\"%2\" y=\"100\" width=\"120\" height=\"60\" fill=\"none\" stroke=\"#000000\" "
               "stroke-width=\"1\"/></page></pageSet></svg>")
        .arg(QString::fromLatin1(pictureUri()))
        .arg(10 + shift)
        .toUtf8();
}

QString processes()
{
    return QStringLiteral("<list><process processName=\"Bild\" processType=\"1\"><objects><processPage page=\"0\">"
                          "<object id=\"pic\"/><object id=\"sq\"/></processPage></objects></process>"
                          "<process processName=\"Schnitt\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\">"
                          "<objects><processPage page=\"0\"><object id=\"frame\"/></processPage></objects>"
                          "</process></list>");
}

// What a print makes the machine do: its raster rows and pen strokes with
// their laser values, and the settings it is given (not the job's name or
// the time it was sent).
struct Made {
    std::vector<std::tuple<int, int, QByteArray, bool, double, double>> rows;
    std::vector<std::pair<QPolygonF, std::tuple<double, double, double, double>>> strokes;
    std::vector<std::pair<QByteArray, double>> commands;
    QStringList problems;
    bool operator==(const Made &o) const { return rows == o.rows && strokes == o.strokes && commands == o.commands; }
};

Made made(const std::string &file)
{
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(file));
    Made m;
    m.problems = d.problems;
    for (const auto &r : d.rows)
        m.rows.emplace_back(r.x, r.y, r.bits, r.grey, r.pen.power, r.pen.speed);
    for (size_t i = 0; i < d.strokes.size(); ++i) {
        const PrintFileDecoder::Pen pen = i < d.pens.size() ? d.pens[i] : PrintFileDecoder::Pen();
        m.strokes.push_back({d.strokes[i], {pen.power, pen.speed, pen.frequency, pen.focus}});
    }
    for (const auto &c : d.commands)
        m.commands.emplace_back(c.name, c.value);
    return m;
}

std::string describe(const Made &m)
{
    return std::to_string(m.rows.size()) + " rows, " + std::to_string(m.strokes.size()) + " strokes, "
           + std::to_string(m.commands.size()) + " commands";
}

// The machine's print file once it has taken `count` jobs.
std::string takenJob(ShopMachine &machine, size_t count)
{
    for (int i = 0; i < 900 && machine.jobs().size() < count; ++i)
        QTest::qWait(100); // the print road runs in this process's event loop
    const auto jobs = machine.jobs();
    return jobs.size() >= count ? jobs[count - 1].data : std::string();
}

QString contentOf(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), file, QStringLiteral(".sha3sum")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList told(const LogCapture &log)
{
    return log.lines().filter(QStringLiteral("Message answered automatically:"));
}

} // namespace

TEST(BackupRoundTrip, ARestoredJobPrintsAsBeforeTheBackupAndTheDatabaseIsAsStored)
{
    ShopMachine bench(kBench, 515, false);
    if (bench.port() == 0)
        GTEST_SKIP() << "cannot listen on " << kBench << " at the machines' port 515";
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
    const QString machineName = QStringLiteral("Gravur «Lüneburg» 激光");
    const int machineId = addListedMachine({machineName, Machine::SORVEK_VANTA_32, QString::fromLatin1(kBench)});
    ASSERT_GT(machineId, 0);
    const std::shared_ptr<Machine> machine = Machines::inst().machineFromId(machineId);
    ASSERT_TRUE(machine);
    sql(QStringLiteral("INSERT INTO JobFolders(Name, Subfolders, SortID) VALUES ('Aufträge Ω', '<list/>', 90); "
                       "INSERT INTO MaterialFolders(Name, SortID) VALUES ('Holz · 木', 91);"));
    const int folder = sql(QStringLiteral("SELECT ID FROM JobFolders WHERE Name = 'Aufträge Ω'")).toInt();
    ASSERT_GT(folder, 0);
    const QString jobName = QStringLiteral("Untersetzer «Ø» 日本 ✓");
    const int jobId = storeJobFor(*machine, jobName, drawing(0), processes());
    ASSERT_GT(jobId, 0);
    sql(QStringLiteral("UPDATE Jobs SET FolderID = %1, SubFolderID = 0 WHERE ID = %2").arg(folder).arg(jobId));

    // Printed as the job manager's Quick Print has it printed; recorded in
    // the machine's print history.
    PrintingManager::inst().printJob(jobId, machineId, QTransform(), QStringLiteral("Jobs"));
    const std::string before = takenJob(bench, 1);
    ASSERT_FALSE(before.empty()) << "the machine got nothing";
    const Made printedBefore = made(before);
    EXPECT_TRUE(printedBefore.problems.isEmpty()) << printedBefore.problems.join('\n').toStdString();
    ASSERT_FALSE(printedBefore.rows.empty()) << describe(printedBefore);
    ASSERT_FALSE(printedBefore.strokes.empty()) << describe(printedBefore);
    const QString historyOf = QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(machineId);
    ASSERT_EVENTUALLY(sql(historyOf).contains(QString::number(jobId)), 30000) << "the print was not recorded";

    // An earlier backup of the name the operator gives.
    const QString backupFolder = app().getBackupPath();
    const QString backup = backupFolder + QStringLiteral("/Sicherung «Wochenende».taldb");
    ASSERT_EQ(app().backupDatabaseToFile(backup), QString());
    sql(QStringLiteral("INSERT INTO JobFolders(Name, Subfolders, SortID) VALUES ('after the earlier backup', "
                       "'<list/>', 92);"));
    const QByteArray earlier = bytesOf(backup);
    ASSERT_FALSE(earlier.isEmpty());

    // Backups the operator cannot make are told; the earlier one stays.
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString notAFolder = scratch.filePath(QStringLiteral("notes.txt"));
    {
        QFile f(notAFolder);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a folder");
    }
    struct Refused {
        const char *what;
        QString file;
        bool fullDisk;
    };
    for (const Refused &r : {Refused{"a folder that cannot be written", notAFolder + QStringLiteral("/x.taldb"), false},
                             Refused{"a full disk", backup, true}}) {
        SCOPED_TRACE(r.what);
        LogCapture log;
        std::optional<FullDisk> full;
        const BackupRun run = clickBackup(r.file, log, [&] {
            if (r.fullDisk)
                full.emplace(8192);
        });
        full.reset();
        EXPECT_TRUE(run.chose) << "no save dialog";
        EXPECT_EQ(run.code, 1);
        const QStringList error = told(log).filter(QStringLiteral("Database Backup Error"));
        ASSERT_EQ(error.size(), 1) << told(log).join('\n').toStdString();
        EXPECT_TRUE(error[0].contains(QStringLiteral("The database could not be backed up.")));
        EXPECT_EQ(bytesOf(backup), earlier) << "the earlier backup was changed";
        EXPECT_EQ(QFileInfo(Config::inst().backupFolder()).canonicalFilePath(),
                  QFileInfo(backupFolder).canonicalFilePath());
        EXPECT_EQ(QDir(backupFolder).entryList({QStringLiteral("*.part-*")}, QDir::Files), QStringList());
        EXPECT_EQ(sql(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }

    // The backup onto the earlier one's name replaces it.
    {
        LogCapture log;
        const BackupRun run = clickBackup(backup, log);
        EXPECT_TRUE(run.chose);
        EXPECT_EQ(run.code, 1);
        EXPECT_TRUE(told(log).filter(QStringLiteral("Database Backup Error")).isEmpty())
            << told(log).join('\n').toStdString();
    }
    const QString stored = contentOf(DatabaseNames::jobDatabasePath());
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_EQ(contentOf(backup), stored);

    // Changes after the backup: the frame moved, the job renamed, the
    // folder and its history gone, another job.
    sql(QStringLiteral("UPDATE JobData SET JobData = CAST('%1' AS BLOB) WHERE ID = (SELECT JobDataID FROM Jobs "
                       "WHERE ID = %2); UPDATE Jobs SET Name = 'renamed' WHERE ID = %2; "
                       "DELETE FROM JobFolders WHERE ID = %3; UPDATE Machines SET JobHistory = '' WHERE ID = %4;")
            .arg(QString::fromUtf8(drawing(96)), QString::number(jobId), QString::number(folder),
                 QString::number(machineId)));
    storeJobFor(*machine, QStringLiteral("after the backup"), drawing(0), processes());
    // The clicks' event loops ended as the program's does at its end, which
    // refuses prints from then on.
    PrintingManager::inst().takeNewPrintsAgain();
    PrintingManager::inst().printJob(jobId, machineId, QTransform(), QStringLiteral("Jobs"));
    const std::string changed = takenJob(bench, 2);
    ASSERT_FALSE(changed.empty());
    EXPECT_FALSE(made(changed) == printedBefore) << "the change made no difference to the print";

    LogCapture log;
    const RestoreRun run = clickRestore(backup, log);
    ASSERT_EQ(run.code, kRestartCode) << told(log).join('\n').toStdString();
    ASSERT_EQ(app().restoreLocation(), backup);
    // The end of the run as main() makes it.
    const bool jobManagerClosed = app().closeJobManager();
    app().deconstruct();
    app().restoreDatabaseFromLocation(app().restoreLocation(), jobManagerClosed);
    EXPECT_TRUE(told(log).filter(QStringLiteral("Database Restore")).isEmpty()) << told(log).join('\n').toStdString();
    const QString database = DatabaseNames::jobDatabasePath();
    EXPECT_EQ(contentOf(database), stored) << "the restored database is not what was stored at the backup";

    // The dashboard the restart brings up, asked by the job manager's link
    // to print the job.
    QTemporaryDir logFolder;
    ChildProcess dashboard;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TALVEX_MESSAGE_AUTOANSWER"), QStringLiteral("1"));
    dashboard.setProcessEnvironment(env);
    dashboard.setProcessChannelMode(QProcess::MergedChannels);
    dashboard.setStandardOutputFile(logFolder.filePath(QStringLiteral("dashboard.log")));
    dashboard.setWorkingDirectory(binary(QStringLiteral("dashboard")));
    ChildProcesses::start(dashboard, binary(QStringLiteral("dashboard/TalvexDashboard")), {QStringLiteral("--ignore-opengl")});
    ASSERT_TRUE(dashboard.waitForStarted(30000));
    const QString driver = QTalvexApplication::perUserServerName(QStringLiteral("TalvexDriver"));
    const auto output = [&] { return bytesOf(logFolder.filePath(QStringLiteral("dashboard.log"))).right(4000); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return LocalSocketPath::isServed(LocalSocketPath::fullPath(driver)); }, 90000))
        << output().toStdString();
    CommandPeer jobManager(driver);
    ASSERT_TRUE(jobManager.isConnected()) << output().toStdString();
    jobManager.send(8, {jobId, machineId, QVariant::fromValue(QTransform())});
    const std::string after = takenJob(bench, 3);
    ASSERT_FALSE(after.empty()) << "the restored job was not printed\n" << output().toStdString();
    const Made printedAfter = made(after);
    EXPECT_TRUE(printedAfter.problems.isEmpty()) << printedAfter.problems.join('\n').toStdString();
    EXPECT_TRUE(printedAfter == printedBefore)
        << "before the backup: " << describe(printedBefore) << "; restored: " << describe(printedAfter);
    QFile keep(testArtefactDir(QStringLiteral("dashboard")) + QStringLiteral("/backup-roundtrip-restored.prn"));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(after.data(), qint64(after.size()));
    dashboard.terminate();
    dashboard.waitForFinished(30000);
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
