// The dashboard ended while the job manager saves a job: the real dashboard,
// headless, in this test's private folders, its galvo a TCP listener of the
// test on 127.0.0.136; the real job manager (its application object and main
// window, linked to that dashboard) with a job opened in its job edit dialog,
// the drawing nudged and the name changed, Save clicked; the dashboard then
// killed (SIGKILL) or ended (SIGTERM) at a seeded moment up to half a second
// after the click. The job manager loses its link and ends by itself, with
// its word. Started again, the job is stored whole (as before or as saved,
// read with SQLite's own C interface), a save the job manager reported made
// is stored, the database passes its integrity check, and the job printed
// through the dashboard started again reaches the galvo as stored.
#include "tests/dashboard/dashboardprogram.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/eventually.h"
#include "tests/support/shopmachine.h"

#include <QRegularExpression>
#include <QTransform>

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace {

using namespace DashboardProgram;

// The job as the database file holds it, read with SQLite's C interface
// beside the programs: its name, its drawing and its settings' process list.
struct StoredJob {
    bool found = false;
    QString name;
    QByteArray drawing;
    QByteArray processes;
};

StoredJob readStoredJob(int job, QString *integrity)
{
    StoredJob s;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(DatabaseNames::jobDatabasePath()).constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr)
        != SQLITE_OK) {
        sqlite3_close(db);
        *integrity = QStringLiteral("cannot open");
        return s;
    }
    sqlite3_busy_timeout(db, 20000);
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        *integrity = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    if (sqlite3_prepare_v2(db,
                           "SELECT j.Name, d.JobData, s.ProcessSettings FROM Jobs j JOIN JobData d ON d.ID = "
                           "j.JobDataID JOIN Settings s ON s.ID = j.SettingsID WHERE j.ID = ?",
                           -1, &st, nullptr)
        == SQLITE_OK) {
        sqlite3_bind_int(st, 1, job);
        if (sqlite3_step(st) == SQLITE_ROW) {
            s.found = true;
            s.name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
            s.drawing = QByteArray(static_cast<const char *>(sqlite3_column_blob(st, 1)), sqlite3_column_bytes(st, 1));
            s.processes =
                QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, 2)), sqlite3_column_bytes(st, 2));
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return s;
}

// True when every object the process list names is in the drawing stored
// with it, and it names some.
bool processesFindTheirObjects(const StoredJob &s)
{
    int named = 0;
    const QString processes = QString::fromUtf8(s.processes), drawing = QString::fromUtf8(s.drawing);
    for (auto it = QRegularExpression(QStringLiteral("<object id=\"([^\"]+)\"")).globalMatch(processes); it.hasNext();) {
        ++named;
        if (!drawing.contains(QStringLiteral("id=\"%1\"").arg(it.next().captured(1))))
            return false;
    }
    return named > 0;
}

// The box of the strokes of a decoded print, in inches.
QRectF strokeBox(const PrintFileDecoder::Decoded &d)
{
    QRectF box;
    for (const QPolygonF &stroke : d.strokes)
        box = box.isNull() ? stroke.boundingRect() : box.united(stroke.boundingRect());
    return box;
}

QString jobName(const PrintFileDecoder::Decoded &d)
{
    const QStringList line = d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL JOB NAME=")));
    return line.isEmpty() ? QString() : line.front().mid(14);
}

// Files the job among the jobs of no folder, where the job list shows it.
bool fileJob(int job)
{
    sql(QStringLiteral("UPDATE Jobs SET FolderID = 0, SubFolderID = 0, SortID = ID WHERE ID = %1").arg(job));
    return sql(QStringLiteral("SELECT SubFolderID FROM Jobs WHERE ID = %1").arg(job)) == QStringLiteral("0");
}

} // namespace

// Rounds with a seeded moment from the click on Save (half of them within
// the first 40 ms, where the save's writes are, the others up to half a
// second) and SIGKILL or SIGTERM in turn. After each: the job manager ended
// by itself (not by a signal) and told the operator its link was lost; the
// database passes its integrity check; the job is stored once, whole as
// before or whole as saved (name, drawing and process list together); a
// save reported made is stored. The dashboard started again prints the job
// and an untouched twin stored at the same place: the job's rectangle
// reaches the galvo moved by what the job manager moved it when stored as
// saved, where it was otherwise.
TEST(DashboardEndedWhileTheJobManagerSaves, TheJobIsStoredWholeAndPrintedAsStored)
{
    ShopMachine galvo("127.0.0.136", 515, false);
    if (galvo.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.136 at the machines' port 515";
    int galvoId = -1;
    {
        Dashboard first;
        ASSERT_TRUE(first.start()) << first.console().toStdString();
        galvoId = addGalvo(QStringLiteral("127.0.0.136"));
        ASSERT_GT(galvoId, 0);
        // The galvo is the machine chosen, as the job manager starts with it.
        sql(QStringLiteral("ATTACH '%1' AS c; UPDATE c.Configuration SET MachineID = %2;")
                .arg(DatabaseNames::configDatabasePath())
                .arg(galvoId));
        ::kill(pid_t(first.pid()), SIGTERM);
        ASSERT_TRUE(first.process().waitForFinished(60000));
    }

    std::mt19937 seed(136);
    std::uniform_int_distribution<int> early(0, 40000), late(0, 500000);
    int savedRounds = 0, unsavedRounds = 0;
    for (int round = 0; round < 12; ++round) {
        const int afterUs = round % 2 ? late(seed) : early(seed);
        const int sig = (round / 2) % 2 ? SIGTERM : SIGKILL;
        SCOPED_TRACE(QStringLiteral("round %1: the dashboard %2 %3 us after the click on Save")
                         .arg(round)
                         .arg(sig == SIGKILL ? QStringLiteral("killed") : QStringLiteral("ended"))
                         .arg(afterUs)
                         .toStdString());
        auto dashboard = std::make_unique<Dashboard>();
        ASSERT_TRUE(dashboard->start()) << dashboard->console().toStdString();
        const QString before = QStringLiteral("Dashkill %1").arg(round);
        const QString saved = QStringLiteral("Dashkill %1 saved").arg(round);
        const QString twin = QStringLiteral("Dashkill %1 twin").arg(round);
        const int job = storeGalvoJob(before, 4, QPointF(1, 1));
        const int twinJob = storeGalvoJob(twin, 4, QPointF(1, 1));
        ASSERT_GT(job, 0);
        ASSERT_GT(twinJob, job);
        ASSERT_TRUE(fileJob(job));
        QString integrity;
        const StoredJob old = readStoredJob(job, &integrity);
        ASSERT_TRUE(old.found);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TALVEX_SAVE_KILL_CHILD_LINKED"), QStringLiteral("1"));
        environment.insert(QStringLiteral("TALVEX_SAVE_KILL_CHILD_MACHINE"), QString::number(galvoId));
        ChildProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        ChildProcesses::start(child, binary(QStringLiteral("tests/job-manager/talvex_save_kill_child")),
                              {QString::number(job), saved, QStringLiteral("2"), QStringLiteral("0"),
                               QStringLiteral("-1"), QStringLiteral("stay")});
        ASSERT_TRUE(child.waitForStarted(30000));
        QByteArray out;
        // "moved" comes right before the click on Save.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                out += child.readAll();
                return out.contains("moved ") || child.state() == QProcess::NotRunning;
            },
            120000));
        ASSERT_TRUE(out.contains("moved ")) << out.right(3000).toStdString();
        ::usleep(useconds_t(afterUs));
        ASSERT_EQ(::kill(pid_t(dashboard->pid()), sig), 0);
        ASSERT_TRUE(dashboard->process().waitForFinished(60000));
        ASSERT_TRUE(child.waitForFinished(150000)) << "the job manager did not end with its link";
        out += child.readAll();
        const QString said = QString::fromLocal8Bit(out);
        const int at = out.indexOf("moved ");
        const double nudged = out.mid(at + 6, out.indexOf('\n', at) - at - 6).toDouble();
        const bool toldSaved = out.contains("saved\n");
        SCOPED_TRACE(said.right(3000).toStdString());
        ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << "the job manager was ended by a signal";
        // Exit 5 is a save refused (and told); otherwise it ended with its link.
        ASSERT_TRUE(child.exitCode() == 5 || out.contains("ended ")) << "exit code " << child.exitCode();
        if (child.exitCode() != 5) {
            EXPECT_TRUE(said.contains(QStringLiteral("Communication Link Error")))
                << "the job manager ended without telling why";
        }
        EXPECT_GT(nudged, 0.0);

        const StoredJob now = readStoredJob(job, &integrity);
        EXPECT_EQ(integrity, QStringLiteral("ok"));
        ASSERT_TRUE(now.found) << "the job is gone";
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE ID = %1").arg(job)), QStringLiteral("1"));
        const bool asBefore = now.name == old.name && now.drawing == old.drawing && now.processes == old.processes;
        const bool asSaved = now.name == saved && now.drawing != old.drawing && !now.drawing.isEmpty();
        EXPECT_TRUE(processesFindTheirObjects(now)) << "the process list names objects the drawing does not hold:\n"
                                                    << now.processes.toStdString();
        ASSERT_TRUE(asBefore || asSaved) << "mixed: stored as \"" << now.name.toStdString() << "\", drawing "
                                         << (now.drawing == old.drawing ? "as before" : "changed");
        if (toldSaved) {
            EXPECT_TRUE(asSaved) << "reported saved, stored as before";
        }
        (asSaved ? savedRounds : unsavedRounds) += 1;

        // Started again: the job printed as stored, beside its twin.
        dashboard = std::make_unique<Dashboard>();
        ASSERT_TRUE(dashboard->start()) << dashboard->console().toStdString();
        const size_t had = galvo.jobs().size();
        {
            JobManagerLink link;
            ASSERT_TRUE(link.isConnected());
            link.send(19);
            ASSERT_EVENTUALLY(link.printQueueCount() >= 0, 30000);
            link.send(8, {twinJob, galvoId, QVariant::fromValue(QTransform())});
            link.send(8, {job, galvoId, QVariant::fromValue(QTransform())});
            ASSERT_EVENTUALLY(galvo.jobs().size() >= had + 2, 120000) << dashboard->console().right(4000).toStdString();
        }
        QRectF printedJob, printedTwin;
        for (size_t i = had; i < galvo.jobs().size(); ++i) {
            const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(galvo.jobs()[i].data));
            EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QStringLiteral("; ")).toStdString();
            const QString name = jobName(d);
            if (name == twin)
                printedTwin = strokeBox(d);
            else if (name == now.name)
                printedJob = strokeBox(d);
            else
                ADD_FAILURE() << "printed \"" << name.toStdString() << "\"";
        }
        ASSERT_FALSE(printedTwin.isNull()) << "the twin did not reach the galvo";
        ASSERT_FALSE(printedJob.isNull()) << "the job did not reach the galvo";
        EXPECT_NEAR(printedJob.width(), printedTwin.width(), 0.02);
        EXPECT_NEAR(printedJob.height(), printedTwin.height(), 0.02);
        EXPECT_NEAR(printedJob.left() - printedTwin.left(), asSaved ? nudged : 0.0, 0.02)
            << (asSaved ? "stored as saved" : "stored as before");
        EXPECT_NEAR(printedJob.top(), printedTwin.top(), 0.02);
        ::kill(pid_t(dashboard->pid()), SIGTERM);
        ASSERT_TRUE(dashboard->process().waitForFinished(60000));
        std::printf("[dashboard ended at save] round %d: %s %d us after the click, %s, job manager %s, exit %d\n",
                    round, sig == SIGKILL ? "SIGKILL" : "SIGTERM", afterUs, asSaved ? "stored as saved" : "stored as before",
                    toldSaved ? "told saved" : "not told saved", child.exitCode());
        if (::testing::Test::HasFailure())
            return;
    }
    std::printf("[dashboard ended at save] %d rounds stored as saved, %d as before\n", savedRounds, unsavedRounds);
}
