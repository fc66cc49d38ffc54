// The troubleshooting page of the real dashboard as the operator meets it
// from the job manager's troubleshooting button (command 18 over its link),
// against a local HTTPS diagnostics server that accepts an upload and then
// never answers it.
#include "tests/dashboard/troubleshootingpagetestsupport.h"

#include "common/database/databasenames.h"
#include "common/utilities/common/file_utils.h"
#include "job-manager/troubleshooting/loguploader.h"
#include "job-manager/troubleshooting/troubleshooter.h"
#include "tests/job-manager/troubleshooting/httpsuploadserver.h"
#include "tests/support/dialogframedriver.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QQuickWindow>
#include <QWindow>

using namespace DashboardAppTest;
using namespace TroubleshootingPageTest;

namespace {

// "Save" on the page, the operator answering Ok to what it tells: the help
// file is made, and the page shows it ready.
void makeThePackage()
{
    QSignalSpy created(&Troubleshooter::inst(), &Troubleshooter::packageCreated);
    QSignalSpy failed(&Troubleshooter::inst(), &Troubleshooter::packageFailed);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    click(pageItem("saveButton"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return created.count() + failed.count() > 0; }, 120000));
    EXPECT_EQ(failed.count(), 0);
    ASSERT_EQ(created.count(), 1);
    EXPECT_EQ(currentView(), "ready");
}

// "Upload Directly" to a server that took the package and never answers:
// the page does not stay on "Uploading report..." for good; it offers the
// manual hand-over, and the server kept nothing.
TEST(TroubleshootingPage, AnUploadTheServerNeverAnswersEndsInTheManualHandOver)
{
    ASSERT_TRUE(uploadServer);
    // The time the uploader gives the server, short for the test.
    Troubleshooter::inst().logUploader()->setTransferTimeoutMs(2000);
    openFromTheJobManager();
    QSignalSpy created(&Troubleshooter::inst(), &Troubleshooter::packageCreated);
    click(pageItem("saveButton"));
    ASSERT_EVENTUALLY(created.count() == 1, 120000);
    ASSERT_EVENTUALLY(pageItem("uploadButton")->property("enabled").toBool(), 30000)
        << "the server did not answer the connection test";

    QSignalSpy started(&Troubleshooter::inst(), &Troubleshooter::uploadStarted);
    QSignalSpy succeeded(&Troubleshooter::inst(), &Troubleshooter::uploadSucceeded);
    click(pageItem("uploadButton"));
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(currentView(), "progress");
    EXPECT_TRUE(QTest::qWaitFor([] { return currentView() == "manual"; }, 60000))
        << "still showing " << currentView().toStdString();
    EXPECT_EQ(succeeded.count(), 0);
    EXPECT_FALSE(QFile::exists(uploadServer->received()));

    click(pageItem("cancelButton"));
    ASSERT_EVENTUALLY(!page()->isVisible(), 10000);
}


// The help files' folder was removed while the dashboard ran (a clean-up of
// the user's data folder): Generate Report makes the package all the same,
// in the folder made anew, rather than telling that it cannot be made.
TEST(TroubleshootingPage, APackageFolderRemovedMeanwhileIsMadeAgain)
{
    const QString folder = Troubleshooter::inst().packageFolder();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    openFromTheJobManager();
    ASSERT_NO_FATAL_FAILURE(makeThePackage());
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.talhelp")}, QDir::Files).size(), 1);
    EXPECT_TRUE(QFile::exists(Troubleshooter::inst().pendingPackagePath()));
    click(pageItem("cancelButton"));
    ASSERT_EVENTUALLY(!page()->isVisible(), 10000);
}

// An address whose part before "@" holds a "/" (valid to the page): the
// package is made, named with "_" in its place, instead of failing for a
// folder of that name that does not exist.
TEST(TroubleshootingPage, AnAddressWithASlashStillGivesAPackage)
{
    openFromTheJobManager();
    type(QStringLiteral("shop/laser@example.com"));
    ASSERT_FALSE(page()->property("emailWarningShown").toBool());
    ASSERT_NO_FATAL_FAILURE(makeThePackage());
    const QString package = Troubleshooter::inst().pendingPackagePath();
    EXPECT_TRUE(QFileInfo(package).fileName().startsWith("shop_laser.")) << package.toStdString();
    EXPECT_EQ(QFileInfo(package).absolutePath() + "/", Troubleshooter::inst().packageFolder());
    EXPECT_TRUE(QFile::exists(package));
    click(pageItem("cancelButton"));
    ASSERT_EVENTUALLY(!page()->isVisible(), 10000);
}

// A shop's dashboard while it works: thousands of logs, a large one, and
// another program still writing a log and the job database while the help
// file is made. Python's zip reader finds every entry whole: each log as it
// lies on disk (the one being written as far as it had got), and a job
// database that SQLite finds sound with the rows committed before the click.
TEST(TroubleshootingPage, AHelpFileMadeWhileTheProgramsWriteIsWhole)
{
    const QString logs = FileUtil::appDataDirectory(QStringLiteral("logs")).absolutePath();
    const QString many = FileUtil::appDataDirectory(QStringLiteral("jm-logs")).absoluteFilePath(QStringLiteral("many"));
    const QString busyLog = FileUtil::appDataFilePath(QStringLiteral("busy.log"), QStringLiteral("dashboard-logs"));
    ASSERT_TRUE(QDir().mkpath(logs) && QDir().mkpath(many) && QDir().mkpath(QFileInfo(busyLog).absolutePath()));
    {
        QFile large(logs + QStringLiteral("/large.log"));
        ASSERT_TRUE(large.open(QIODevice::WriteOnly));
        QByteArray lines;
        for (int i = 0; i < 4000; ++i)
            lines += QByteArray::number(i) + " the spindle moved to the next stop\n";
        while (large.size() < 40 * 1024 * 1024)
            ASSERT_EQ(large.write(lines), lines.size());
    }
    for (int i = 0; i < 3000; ++i) {
        QFile log(many + QStringLiteral("/%1.log").arg(i));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write("log " + QByteArray::number(i));
    }
    // The other program: a row committed, then rows and log lines on and on.
    QProcess writer;
    writer.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sqlite3, sys\n"
                                 "db = sqlite3.connect(sys.argv[1], timeout=30)\n"
                                 "db.execute('CREATE TABLE IF NOT EXISTS Churn (x)')\n"
                                 "db.execute(\"INSERT INTO Churn VALUES ('before')\")\n"
                                 "db.commit()\n"
                                 "print('ready', flush=True)\n"
                                 "log = open(sys.argv[2], 'a')\n"
                                 "while True:\n"
                                 "    db.execute('INSERT INTO Churn VALUES (randomblob(2000))')\n"
                                 "    db.commit()\n"
                                 "    log.write('the laser is still cutting ' * 20 + '\\n')\n"
                                 "    log.flush()\n"),
                  DatabaseNames::jobDatabasePath(), busyLog});
    ASSERT_TRUE(writer.waitForReadyRead(30000));

    openFromTheJobManager();
    ASSERT_NO_FATAL_FAILURE(makeThePackage());
    writer.kill();
    writer.waitForFinished(10000);

    const QString package = Troubleshooter::inst().pendingPackagePath();
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sqlite3, sys, tempfile, zipfile\n"
                                 "z = zipfile.ZipFile(sys.argv[1])\n"
                                 "assert z.testzip() is None\n"
                                 "names = set(z.namelist())\n"
                                 "print(sum(1 for i in range(3000) if 'jm-logs/many/%d.log' % i in names))\n"
                                 "print(z.read('logs/large.log') == open(sys.argv[2], 'rb').read())\n"
                                 "packed = z.read('dashboard-logs/busy.log')\n"
                                 "print(len(packed) > 0 and open(sys.argv[3], 'rb').read().startswith(packed))\n"
                                 "copy = tempfile.NamedTemporaryFile(suffix='.db')\n"
                                 "copy.write(z.read(sys.argv[4])); copy.flush()\n"
                                 "db = sqlite3.connect(copy.name)\n"
                                 "print(db.execute('PRAGMA integrity_check').fetchone()[0],\n"
                                 "      db.execute(\"SELECT count(*) FROM Churn WHERE x = 'before'\").fetchone()[0])\n"),
                  package, logs + QStringLiteral("/large.log"), busyLog,
                  QFileInfo(DatabaseNames::jobDatabasePath()).fileName()});
    ASSERT_TRUE(python.waitForFinished(120000));
    EXPECT_EQ(python.readAllStandardOutput(), QByteArray("3000\nTrue\nTrue\nok 1\n"))
        << python.readAllStandardError().toStdString();

    click(pageItem("cancelButton"));
    ASSERT_EVENTUALLY(!page()->isVisible(), 10000);
    QFile::remove(logs + QStringLiteral("/large.log"));
    QFile::remove(busyLog);
    QDir(many).removeRecursively();
}
}

int main(int argc, char **argv)
{
    return TroubleshootingPageTest::run(argc, argv, QStringLiteral("stall"));
}
