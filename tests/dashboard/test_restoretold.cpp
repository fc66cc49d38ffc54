// A restore of the job database clicked on the Database page of the
// dashboard's program-settings window, and the dashboard killed (SIGKILL)
// before the end of its run has put the backup in place: once the file was
// chosen, and while the copy is being made. The dashboard that clicked is a
// copy of this test program (its application object with its scene, in
// folders of its own); the next start is the real dashboard program on those
// folders. The database is read back with sqlite3.
#include "tests/dashboard/restoreclick.h"

#include "common/utilities/networking/localsocketpath.h"
#include "dashboard/pendingrestore.h"
#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

using namespace DashboardAppTest;
using namespace RestoreClick;

namespace {

constexpr int kRestartCode = -123456789;
const char *const kChildMode = "TALVEX_RESTORETOLD_CHILD";
const QString kAfterTheBackup = QStringLiteral("made after the backup");
const QString kTold = QStringLiteral("The Dashboard ended before the database was replaced by ");

QString sqlIn(const QString &file, const QString &query)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), file, query});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// A line to the test that started this copy, read by it as it comes.
void tellParent(const QString &key, const QString &value)
{
    std::printf("restoretold:%s=%s\n", qPrintable(key), qPrintable(value));
    std::fflush(stdout);
}

// Until the test that started this copy kills it (bounded: a copy left
// over ends by itself).
[[noreturn]] void waitToBeKilled()
{
    for (int i = 0; i < 6000; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::_Exit(3);
}

// The dashboard of this test's folders, as a copy of this program, and the
// real dashboard program started on those folders afterwards.
class KilledRestore
{
public:
    explicit KilledRestore(const QString &mode)
    {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kChildMode), mode);
        m_clicker.setProcessEnvironment(env);
        m_clicker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_clicker.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_filter=RestoreToldClicker.ClicksRestore")});
    }
    ~KilledRestore()
    {
        for (ChildProcess *p : {&m_clicker, &m_dashboard}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(30000);
            }
        }
        if (!m_root.isEmpty() && m_root.startsWith(QDir::tempPath()))
            QDir(m_root).removeRecursively();
    }

    // What the copy told; waits for `key` (up to the copy's end) and reads on.
    QString value(const QString &key, int timeoutMs = 300000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_told.contains(key) && timer.elapsed() < timeoutMs) {
            if (!readTold(100) && m_clicker.state() == QProcess::NotRunning)
                break;
        }
        return m_told.value(key);
    }
    bool readTold(int waitMs)
    {
        if (m_clicker.bytesAvailable() == 0 && !m_clicker.waitForReadyRead(waitMs))
            return false;
        while (m_clicker.canReadLine()) {
            const QString line = QString::fromUtf8(m_clicker.readLine()).trimmed();
            if (!line.startsWith(QLatin1String("restoretold:")))
                continue;
            const int at = line.indexOf(QLatin1Char('='));
            m_told.insert(line.mid(12, at - 12), line.mid(at + 1));
            if (line.startsWith(QLatin1String("restoretold:root=")))
                m_root = line.mid(at + 1);
        }
        return true;
    }
    bool clickerRunning() const { return m_clicker.state() == QProcess::Running; }
    void kill()
    {
        ::kill(pid_t(m_clicker.processId()), SIGKILL);
        m_clicker.waitForFinished(30000);
    }
    QString root() const { return m_root; }
    QString database() const { return m_told.value(QStringLiteral("database")); }

    // The real dashboard program on the copy's folders, up until it serves
    // its four servers (`served`); its console is returned once it has ended
    // (SIGTERM).
    QString startAndEndDashboard(bool &served)
    {
        served = false;
        auto env = QProcessEnvironment::systemEnvironment();
        for (const auto &[name, folder] : {std::pair{"HOME", "home"},
                                           std::pair{"XDG_DATA_HOME", "data"},
                                           std::pair{"XDG_CONFIG_HOME", "config"},
                                           std::pair{"XDG_CACHE_HOME", "cache"},
                                           std::pair{"XDG_RUNTIME_DIR", "runtime"}})
            env.insert(QLatin1String(name), m_root + QLatin1Char('/') + QLatin1String(folder));
        env.insert(QStringLiteral("TALVEX_MESSAGE_AUTOANSWER"), QStringLiteral("1"));
        m_dashboard.setProcessEnvironment(env);
        m_dashboard.setProcessChannelMode(QProcess::MergedChannels);
        m_dashboard.setWorkingDirectory(binary(QStringLiteral("dashboard")));
        m_dashboard.start(binary(QStringLiteral("dashboard/TalvexDashboard")), {QStringLiteral("--ignore-opengl")});
        if (!m_dashboard.waitForStarted(30000))
            return QStringLiteral("(not started)");
        QByteArray console;
        const auto serving = [&] {
            for (const char *server :
                 {"TalvexLaser", "TalvexDriver", "TalvexDashboardService", "TalvexProcess"}) {
                if (!LocalSocketPath::isServed(m_root + QStringLiteral("/runtime/")
                                               + QTalvexApplication::perUserServerName(QLatin1String(server))))
                    return false;
            }
            return true;
        };
        QElapsedTimer timer;
        timer.start();
        while (!(served = serving()) && m_dashboard.state() == QProcess::Running && timer.elapsed() < 120000) {
            m_dashboard.waitForReadyRead(200);
            console += m_dashboard.readAll();
        }
        m_dashboard.terminate();
        m_dashboard.waitForFinished(60000);
        console += m_dashboard.readAll();
        return QString::fromUtf8(console);
    }

private:
    ChildProcess m_clicker, m_dashboard;
    QMap<QString, QString> m_told;
    QString m_root;
};

} // namespace

// The dashboard the cases below kill: a database that takes a while to copy
// is backed up, changed, and the backup chosen to restore; then, by the
// mode, the copy waits to be killed, or ends its run as main() does (which
// copies the backup into place) and is killed meanwhile.
TEST(RestoreToldClicker, ClicksRestore)
{
    const QString mode = qEnvironmentVariable(kChildMode);
    if (mode.isEmpty())
        GTEST_SKIP() << "the dashboard that the cases below start and kill";
    tellParent(QStringLiteral("root"), TestEnvironment::isolate());
    tellParent(QStringLiteral("database"), DatabaseNames::jobDatabasePath());
    sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i < 600) "
                       "INSERT INTO JobData(JobData, OriginalJobData) SELECT randomblob(100000), '' FROM n;"));
    const QString backup = app().getBackupPath() + QStringLiteral("/before «the kill».taldb");
    ASSERT_EQ(app().backupDatabaseToFile(backup), QString());
    sql(QStringLiteral("INSERT INTO JobFolders(Name, Subfolders, SortID) VALUES ('%1', '<list/>', 77);")
            .arg(kAfterTheBackup));
    LogCapture log;
    const RestoreRun run = clickRestore(backup, log);
    ASSERT_EQ(run.code, kRestartCode) << log.lines().join('\n').toStdString();
    ASSERT_EQ(app().restoreLocation(), backup);
    tellParent(QStringLiteral("backup"), backup);
    if (mode == QLatin1String("chosen"))
        waitToBeKilled();
    // The end of the run as main() makes it.
    const bool jobManagerClosed = app().closeJobManager();
    app().deconstruct();
    tellParent(QStringLiteral("copying"), QStringLiteral("1"));
    app().restoreDatabaseFromLocation(app().restoreLocation(), jobManagerClosed);
    tellParent(QStringLiteral("restored"), QStringLiteral("1"));
    waitToBeKilled();
}

// Killed after the file was chosen (the restart's notice on show, or the
// run ending) or while the backup is copied beside the database: the old
// database stays whole and in use, and the next start tells the operator
// that the restore was not made, naming the file; the start after it does
// not tell it again. A kill that came only after the replace leaves the
// backup's database in use and tells nothing. (The next start said nothing:
// the operator took the old database for the restored one.)
class RestoreTold : public ::testing::TestWithParam<const char *>
{
};

TEST_P(RestoreTold, ARestoreCutOffByAKillIsToldAtTheNextStartOnce)
{
    const QString mode = QLatin1String(GetParam());
    KilledRestore restore(mode);
    const QString backup = restore.value(QStringLiteral("backup"));
    ASSERT_FALSE(backup.isEmpty()) << "the restore was not clicked through";
    const QString database = restore.database();
    const QDir dataFolder = QFileInfo(database).absoluteDir();
    const QString part = QFileInfo(database).fileName() + QStringLiteral(".part-*");
    if (mode == QLatin1String("copying")) {
        // Killed as soon as the copy beside the database is there.
        ASSERT_FALSE(restore.value(QStringLiteral("copying")).isEmpty());
        QElapsedTimer timer;
        timer.start();
        while (restore.clickerRunning() && dataFolder.entryList({part}, QDir::Files).isEmpty()
               && timer.elapsed() < 120000)
            QThread::usleep(500);
    }
    restore.kill();
    restore.readTold(0);
    const bool made = !restore.value(QStringLiteral("restored"), 0).isEmpty()
                      || sqlIn(database, QStringLiteral("SELECT COUNT(*) FROM JobFolders WHERE Name = '%1'")
                                             .arg(kAfterTheBackup))
                             == QLatin1String("0");
    EXPECT_EQ(sqlIn(database, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    if (mode == QLatin1String("chosen"))
        EXPECT_FALSE(made) << "the restore was made before the kill";
    else if (made)
        std::printf("the copy was done before the kill came\n");

    bool served = false;
    const QString first = restore.startAndEndDashboard(served);
    EXPECT_TRUE(served) << first.right(4000).toStdString();
    // Kept: the console of the start that told it.
    QFile kept(testArtefactDir(QStringLiteral("dashboard")) + QStringLiteral("/restoretold-%1.log").arg(mode));
    if (kept.open(QIODevice::WriteOnly | QIODevice::Truncate))
        kept.write(first.toUtf8());
    const QStringList told =
        first.split(QLatin1Char('\n')).filter(QStringLiteral("Message answered automatically:")).filter(kTold);
    if (made) {
        EXPECT_EQ(told, QStringList()) << first.right(4000).toStdString();
    } else {
        ASSERT_EQ(told.size(), 1) << "the restore not made was not told\n" << first.right(6000).toStdString();
        EXPECT_TRUE(told[0].contains(QStringLiteral("\"Database Restore Error\""))) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(QStringLiteral("The database could not be restored."))) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(kTold + backup)) << told[0].toStdString();
    }
    // The database in use is what the operator was told it is.
    EXPECT_EQ(sqlIn(database, QStringLiteral("SELECT COUNT(*) FROM JobFolders WHERE Name = '%1'").arg(kAfterTheBackup)),
              made ? QStringLiteral("0") : QStringLiteral("1"));
    EXPECT_EQ(dataFolder.entryList({part + QLatin1Char('*')}, QDir::Files | QDir::Hidden), QStringList())
        << "the killed copy was left";

    const QString second = restore.startAndEndDashboard(served);
    EXPECT_TRUE(served) << second.right(4000).toStdString();
    EXPECT_FALSE(second.contains(kTold)) << "told again at the second start\n" << second.right(4000).toStdString();
}

INSTANTIATE_TEST_SUITE_P(KilledWhen, RestoreTold, ::testing::Values("chosen", "copying"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param);
                         });

// A run killed after it had put the backup in place, before it dropped its
// note of the restore: the restore was made, and nothing is told.
TEST(RestoreToldNote, ARestoreMadeBeforeTheKillIsNotTold)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString database = folder.filePath(QStringLiteral("jobs.db3"));
    const QString copy = folder.filePath(QStringLiteral("jobs.db3.part-0123abcd"));
    for (const QString &file : {database, copy}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("pages");
    }
    PendingRestore note(database);
    ASSERT_TRUE(note.note(QStringLiteral("/backups/friday.taldb")));
    EXPECT_EQ(PendingRestore(database).unmade(), QStringLiteral("/backups/friday.taldb")) << "not made yet";
    ASSERT_EQ(std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(database).constData()), 0);
    EXPECT_EQ(PendingRestore(database).unmade(), QString());
    EXPECT_FALSE(QFileInfo::exists(note.notePath()));
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
