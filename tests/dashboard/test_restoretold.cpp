// A restore of the job database clicked on the Database page of the
// dashboard's program-settings window, and the dashboard killed (SIGKILL)
// before the end of its run has put the backup in place: once the file was
// chosen, and while the copy is being made; and a backup clicked there,
// killed while it is made. The dashboard that clicked is a copy of this test
// program (its application object with its scene, in folders of its own);
// the next start is the real dashboard program on those folders. The files
// are read back with sqlite3.
#include "tests/dashboard/restoreclick.h"

#include "common/utilities/networking/localsocketpath.h"
#include "common/database/copynote.h"
#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <ostream>
#include <csignal>
#include <cstdio>
#include <thread>

using namespace DashboardAppTest;
using namespace RestoreClick;

namespace {

constexpr int kRestartCode = -123456789;
const char *const kChildMode = "TALVEX_RESTORETOLD_CHILD";
const QString kAfterTheBackup = QStringLiteral("made after the backup");
const QString kPrintedSince = QStringLiteral("Coaster printed since the backup");
const QString kRestoreTold = QStringLiteral("The Dashboard ended before the database was replaced by ");
const QString kBackupTold = QStringLiteral("The Dashboard ended before the database was backed up to ");
// A database that takes a while to copy, and the change after its backup.
const QString kBallast = QStringLiteral(
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i < 600) "
    "INSERT INTO JobData(JobData, OriginalJobData) SELECT randomblob(100000), '' FROM n;");
const QString kChange =
    QStringLiteral("INSERT INTO JobFolders(Name, Subfolders, SortID) VALUES ('%1', '<list/>', 77);").arg(kAfterTheBackup);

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
    std::printf("restoretold:%s=%s\n", key.toUtf8().constData(), value.toUtf8().constData());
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
class KilledDashboard
{
public:
    KilledDashboard(const QString &mode, bool backup)
    {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kChildMode), mode);
        m_clicker.setProcessEnvironment(env);
        m_clicker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        ChildProcesses::start(m_clicker, QCoreApplication::applicationFilePath(),
                        {backup ? QStringLiteral("--gtest_filter=RestoreToldClicker.ClicksBackup")
                               : QStringLiteral("--gtest_filter=RestoreToldClicker.ClicksRestore")});
    }
    ~KilledDashboard()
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
        readTold(0);
    }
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
        ChildProcesses::start(m_dashboard, binary(QStringLiteral("dashboard/TalvexDashboard")), {QStringLiteral("--ignore-opengl")});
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
// is backed up, changed (and, by the mode, a job printed into the suite),
// and the backup chosen to restore; then, by the mode, the copy waits to be
// killed, or ends its run as main() does (which copies the backup into
// place, and tells what the restored database lacks) and is killed
// meanwhile.
TEST(RestoreToldClicker, ClicksRestore)
{
    const QString mode = qEnvironmentVariable(kChildMode);
    if (mode.isEmpty())
        GTEST_SKIP() << "the dashboard that the cases below start and kill";
    tellParent(QStringLiteral("root"), TestEnvironment::isolate());
    tellParent(QStringLiteral("database"), DatabaseNames::jobDatabasePath());
    sql(kBallast);
    const QString backup = app().getBackupPath() + QStringLiteral("/before «the kill».taldb");
    ASSERT_EQ(app().backupDatabaseToFile(backup), QString());
    sql(kChange);
    // A job printed into the suite since the backup, which the restored
    // database lacks: the end of the run tells it.
    if (mode == QLatin1String("told"))
        sql(QStringLiteral("INSERT INTO NewJobs(Name, FolderID, SubFolderID, SettingsID, SortID) VALUES ('%1', -1, "
                           "-1, 0, 1);")
                .arg(kPrintedSince));
    LogCapture log;
    const RestoreRun run = clickRestore(backup, log);
    ASSERT_EQ(run.code, kRestartCode) << log.lines().join('\n').toStdString();
    ASSERT_EQ(app().restoreLocation(), backup);
    tellParent(QStringLiteral("file"), backup);
    if (mode == QLatin1String("chosen"))
        waitToBeKilled();
    // The end of the run as main() makes it.
    const bool jobManagerClosed = app().closeJobManager();
    app().deconstruct();
    tellParent(QStringLiteral("copying"), QStringLiteral("1"));
    // The operator has the message on show and has not read it yet.
    MessageDialog::setAutoAnswer(false);
    QTimer onShow;
    onShow.setInterval(20);
    QObject::connect(&onShow, &QTimer::timeout, [] {
        if (QWidget *message = QApplication::activeModalWidget(); message && message->isVisible())
            tellParent(QStringLiteral("shown"), message->windowTitle());
    });
    onShow.start();
    app().restoreDatabaseFromLocation(app().restoreLocation(), jobManagerClosed);
    waitToBeKilled();
}

// The same database backed up on the Database page onto an earlier backup in
// a folder of the operator's that is not the backup folder (a stick), and
// killed meanwhile.
TEST(RestoreToldClicker, ClicksBackup)
{
    if (qEnvironmentVariable(kChildMode).isEmpty())
        GTEST_SKIP() << "the dashboard that the cases below start and kill";
    tellParent(QStringLiteral("root"), TestEnvironment::isolate());
    tellParent(QStringLiteral("database"), DatabaseNames::jobDatabasePath());
    sql(kBallast);
    const QString stick = TestEnvironment::isolate() + QStringLiteral("/home/Stick «Werkstatt»");
    ASSERT_TRUE(QDir().mkpath(stick));
    const QString backup = stick + QStringLiteral("/Freitag.taldb");
    ASSERT_EQ(app().backupDatabaseToFile(backup), QString());
    // The backup folder is elsewhere again.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Talvex Laser";
    ASSERT_TRUE(QDir().mkpath(documents));
    ASSERT_EQ(app().backupDatabaseToFile(documents + QStringLiteral("/other.taldb")), QString());
    sql(kChange);
    tellParent(QStringLiteral("file"), backup);
    LogCapture log;
    const BackupRun run = clickBackup(backup, log, [] { tellParent(QStringLiteral("copying"), QStringLiteral("1")); });
    EXPECT_TRUE(run.chose);
    waitToBeKilled();
}

// Killed after the restore's file was chosen (the restart's notice on show,
// or the run ending), while the backup is copied into place, or while a
// backup is made: the database stays whole and in use, a backup file of the
// chosen name is the earlier whole one, and the next start tells the
// operator that the restore or the backup was not made, naming the file, and
// removes the cut copy; the start after it does not tell it again. A kill
// that came only after the copy was put in place tells nothing of that; one
// that came while the end of the run told which job printed into the suite
// the restored database lacks has that told at the next start. (The next
// start said nothing: the operator took the old database for the restored
// one, or an earlier backup for the one made, and never learnt of the job to
// print again; the cut backup stayed beside it on the stick.)
struct Kill {
    const char *mode;
    bool backup; // a backup killed, else a restore
};

void PrintTo(const Kill &kill, std::ostream *out)
{
    *out << kill.mode;
}

class RestoreTold : public ::testing::TestWithParam<Kill>
{
};

TEST_P(RestoreTold, ACopyCutOffByAKillIsToldAtTheNextStartOnce)
{
    const Kill kill = GetParam();
    KilledDashboard killed(QLatin1String(kill.mode), kill.backup);
    const QString file = killed.value(QStringLiteral("file"));
    ASSERT_FALSE(file.isEmpty()) << "not clicked through";
    const QString database = killed.database();
    // The file the copy replaces, and the rows of the change after the
    // backup it holds once replaced.
    const QString replaced = kill.backup ? file : database;
    const QString madeRows = kill.backup ? QStringLiteral("1") : QStringLiteral("0");
    const QDir folder = QFileInfo(replaced).absoluteDir();
    const QString part = QFileInfo(replaced).fileName() + QStringLiteral(".part-*");
    if (QLatin1String(kill.mode) == QLatin1String("told")) {
        // Killed with the end of the run's message on show.
        EXPECT_EQ(killed.value(QStringLiteral("shown")), QStringLiteral("Database Restore"));
    } else if (QLatin1String(kill.mode) != QLatin1String("chosen")) {
        // Killed as soon as the copy beside the file it replaces is there.
        ASSERT_FALSE(killed.value(QStringLiteral("copying")).isEmpty());
        QElapsedTimer timer;
        timer.start();
        while (killed.clickerRunning() && folder.entryList({part}, QDir::Files).isEmpty() && timer.elapsed() < 120000)
            QThread::usleep(500);
    }
    killed.kill();
    const auto changeRows = [](const QString &in) {
        return sqlIn(in, QStringLiteral("SELECT COUNT(*) FROM JobFolders WHERE Name = '%1'").arg(kAfterTheBackup));
    };
    const bool made = changeRows(replaced) == madeRows;
    EXPECT_EQ(sqlIn(database, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    EXPECT_EQ(sqlIn(file, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    if (made)
        std::printf("the copy was done before the kill came\n");
    EXPECT_FALSE(made && QLatin1String(kill.mode) == QLatin1String("chosen")) << "restored before the kill";
    EXPECT_TRUE(made || QLatin1String(kill.mode) != QLatin1String("told")) << "killed before it was restored";

    bool served = false;
    const QString first = killed.startAndEndDashboard(served);
    EXPECT_TRUE(served) << first.right(4000).toStdString();
    // Kept: the console of the start that told it.
    QFile kept(testArtefactDir(QStringLiteral("dashboard")) + QStringLiteral("/restoretold-%1.log").arg(kill.mode));
    if (kept.open(QIODevice::WriteOnly | QIODevice::Truncate))
        kept.write(first.toUtf8());
    const QString toldText = kill.backup ? kBackupTold : kRestoreTold;
    QStringList told =
        first.split(QLatin1Char('\n')).filter(QStringLiteral("Message answered automatically:")).filter(toldText);
    if (made) {
        EXPECT_EQ(told, QStringList()) << first.right(4000).toStdString();
    } else {
        EXPECT_EQ(told.size(), 1) << "the copy not made was not told\n" << first.right(6000).toStdString();
        told << QString();
        EXPECT_TRUE(told[0].contains(kill.backup ? QStringLiteral("\"Database Backup Error\" \"The database could not be backed up.")
                                                 : QStringLiteral("\"Database Restore Error\" \"The database could not be restored.")))
            << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(toldText + file)) << told[0].toStdString();
    }
    // What the restored database lacks, told at the end of the run that was
    // killed with it on show, is told at the next start.
    const QStringList lacking = first.split(QLatin1Char('\n'))
                                    .filter(QStringLiteral("Message answered automatically: \"Database Restore\""))
                                    .filter(QStringLiteral("<li>%1</li>").arg(kPrintedSince));
    EXPECT_EQ(lacking.size(), QLatin1String(kill.mode) == QLatin1String("told") ? 1 : 0)
        << first.right(6000).toStdString();
    // The files are what the operator was told they are.
    EXPECT_EQ(changeRows(replaced), made ? madeRows : QString::number(1 - madeRows.toInt()));
    if (kill.backup) {
        EXPECT_EQ(changeRows(database), QStringLiteral("1"));
    }
    EXPECT_EQ(folder.entryList({part + QLatin1Char('*')}, QDir::Files | QDir::Hidden), QStringList())
        << "the killed copy was left";

    const QString second = killed.startAndEndDashboard(served);
    EXPECT_TRUE(served) << second.right(4000).toStdString();
    EXPECT_FALSE(second.contains(toldText)) << "told again at the second start\n" << second.right(4000).toStdString();
    EXPECT_FALSE(second.contains(kPrintedSince)) << "told again at the second start\n" << second.right(4000).toStdString();
}

INSTANTIATE_TEST_SUITE_P(KilledWhen, RestoreTold,
                         ::testing::Values(Kill{"chosen", false}, Kill{"copying", false}, Kill{"told", false},
                                           Kill{"backingUp", true}),
                         [](const ::testing::TestParamInfo<Kill> &info) { return std::string(info.param.mode); });

// The messages of the next start, as the operator sees them: a restore
// clicked on the Database page whose run was cut off before its end, and a
// backup to a stick whose copy was cut off (its note and part as the kill
// left them). Each names its file (as given, markup and all) whole on its
// window; the part goes; told once.
TEST(RestoreToldScreens, TheNextStartTellsEachCopyNotMadeOnItsWindow)
{
    const QString backup = app().getBackupPath() + QStringLiteral("/Lager & Werkstatt <alt>.taldb");
    ASSERT_EQ(app().backupDatabaseToFile(backup), QString());
    LogCapture log;
    ASSERT_EQ(clickRestore(backup, log).code, kRestartCode) << log.lines().join('\n').toStdString();
    QTemporaryDir stick;
    ASSERT_TRUE(stick.isValid());
    const QString cut = stick.filePath(QStringLiteral("Freitag.taldb"));
    ASSERT_TRUE(CopyNote::backupOf(DatabaseNames::jobDatabasePath()).note(cut, cut));
    {
        QFile part(cut + QStringLiteral(".part-0a1b2c3d"));
        ASSERT_TRUE(part.open(QIODevice::WriteOnly));
        part.write(QByteArray(4096, '\x01'));
    }

    MessageDialog::setAutoAnswer(false);
    const auto answerAgain = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
    QStringList titles, texts;
    QTimer operatorSide;
    operatorSide.setInterval(20);
    QObject::connect(&operatorSide, &QTimer::timeout, [&] {
        auto *message = qobject_cast<MessageDialogPrivate *>(QApplication::activeModalWidget());
        auto *box = message ? message->findChild<QDialogButtonBox *>() : nullptr;
        QPushButton *ok = box ? box->button(QDialogButtonBox::Ok) : nullptr;
        if (!message || !message->isVisible() || !ok || !ok->isEnabled())
            return;
        titles << message->windowTitle();
        auto *text = message->findChild<QLabel *>(QStringLiteral("message"));
        texts << (text ? text->text() : QString());
        if (text) {
            EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "cut off at the bottom";
            EXPECT_TRUE(message->rect().contains(text->geometry())) << "cut off at the window's edge";
        }
        message->grab().save(testArtefactDir(QStringLiteral("dashboard"))
                             + QStringLiteral("/restoretold-next-start-%1.png").arg(titles.size()));
        ok->click();
    });
    operatorSide.start();
    app().tellCopiesNotMade();
    operatorSide.stop();
    ASSERT_EQ(titles, QStringList({QStringLiteral("Database Restore Error"), QStringLiteral("Database Backup Error")}));
    EXPECT_TRUE(texts[0].contains(kRestoreTold + backup.toHtmlEscaped())) << texts[0].toStdString();
    EXPECT_TRUE(texts[1].contains(kBackupTold + cut.toHtmlEscaped())) << texts[1].toStdString();
    EXPECT_EQ(QDir(stick.path()).entryList(QDir::Files), QStringList()) << "the cut part was left";

    app().tellCopiesNotMade();
    EXPECT_EQ(titles.size(), 2) << "told again";
}

// A run killed after it had put its copy in place, before it dropped its
// note: over the database it replaced, or as a backup under a name that was
// free. The copy was made, and nothing is told.
TEST(RestoreToldNote, ACopyPutInPlaceBeforeTheKillIsNotTold)
{
    for (const bool backup : {false, true}) {
        SCOPED_TRACE(backup ? "a backup to a new name" : "a restore");
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString database = folder.filePath(QStringLiteral("jobs.db3"));
        const QString replaced = backup ? folder.filePath(QStringLiteral("friday.taldb")) : database;
        const QString copy = replaced + QStringLiteral(".part-0123abcd");
        for (const QString &file : {database, copy}) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("pages");
        }
        const auto noteOf = [&] { return backup ? CopyNote::backupOf(database) : CopyNote::restoreOf(database); };
        ASSERT_TRUE(noteOf().note(QStringLiteral("/media/stick/friday.taldb"), replaced));
        EXPECT_EQ(noteOf().unmade(), QStringLiteral("/media/stick/friday.taldb")) << "not in place yet";
        ASSERT_EQ(std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(replaced).constData()), 0);
        EXPECT_EQ(noteOf().unmade(), QString());
        EXPECT_FALSE(QFileInfo::exists(noteOf().notePath()));
    }
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
