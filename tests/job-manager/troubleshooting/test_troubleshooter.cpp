#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "common/utilities/common/file_utils.h"
#include "job-manager/troubleshooting/troubleshooter.h"
#include "job-manager/troubleshooting/zipperthread.h"
#include "tests/support/fakecontroller/fakecontroller.h"
#include "common/messages/messagedialog.h"
#include "tests/support/helddatabase.h"
#include "tests/support/logcapture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>

#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

#include <sys/resource.h>
#include <unistd.h>

namespace {

void touch(const QString &path, const QByteArray &bytes = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(Troubleshooter, RegistrationsKeepOrderWithoutDuplicates)
{
    Troubleshooter &t = Troubleshooter::inst();
    t.registerFile("a.db");
    t.registerFile("b.db");
    t.registerFile("a.db");
    t.registerFilePattern("*.log");
    t.registerFilePattern("*.log", "/tmp");
    t.registerFilePattern("*.log", ".");
    t.registerDirectory("logs");
    t.registerDirectory("logs");
    EXPECT_EQ(t.registeredFiles(), (QStringList{"a.db", "b.db"}));
    EXPECT_EQ(t.registeredFilePatterns(),
              (QList<QPair<QString, QString>>{{"*.log", "."}, {"*.log", "/tmp"}}));
    EXPECT_EQ(t.registeredDirectories(), QStringList{"logs"});
    t.unregisterFile("a.db");
    t.unregisterFilePattern("*.log");
    t.unregisterDirectory("logs");
    EXPECT_EQ(t.registeredFiles(), QStringList{"b.db"});
    EXPECT_EQ(t.registeredFilePatterns(), (QList<QPair<QString, QString>>{{"*.log", "/tmp"}}));
    EXPECT_TRUE(t.registeredDirectories().isEmpty());
    t.unregisterFile("b.db");
    t.unregisterFilePattern("*.log", "/tmp");
    EXPECT_TRUE(t.packageFolder().endsWith("/troubleshooting/"));
    EXPECT_TRUE(QDir(t.packageFolder()).exists());
}

TEST(Troubleshooter, EmailShorthandAndNotes)
{
    EXPECT_EQ(Troubleshooter::emailShorthand("ann@example.org", true), "ann");
    EXPECT_EQ(Troubleshooter::emailShorthand("", true), "no-email");
    EXPECT_EQ(Troubleshooter::emailShorthand("", false), "no-email");
    EXPECT_EQ(Troubleshooter::emailShorthand("ann@x@y", false), "invalid-email");
    EXPECT_EQ(Troubleshooter::emailShorthand("a@b@c", true), "invalid-email");
    EXPECT_EQ(Troubleshooter::notesText("e", "d", "1", "2", "3", ""),
              QByteArray("From: e\n\nBuild Date: d\nDashboard: 1\nJob Manager: 2\nGhostscript: 3"));
    EXPECT_TRUE(Troubleshooter::notesText("e", "d", "1", "2", "3", "héllo").endsWith("Ghostscript: 3\n\nh\xc3\xa9llo"));
}

TEST(Troubleshooter, DumpsAreReportedUntilConfirmed)
{
    Troubleshooter &t = Troubleshooter::inst();
    const QStringList folders = Troubleshooter::crashReportFolders();
    touch(folders.at(1) + "/b.dmp");
    touch(folders.at(1) + "/_old.dmp");
    touch(folders.at(1) + "/note.txt");
    QSignalSpy crash(&t, &Troubleshooter::requestShowTroubleshootingCrashDialog);
    t.checkForUnconfirmedDumpFiles();
    ASSERT_EQ(crash.count(), 1);
    EXPECT_FALSE(crash.at(0).at(0).toBool());

    touch(folders.at(0) + "/a.dmp");
    t.checkForUnconfirmedDumpFiles();
    ASSERT_EQ(crash.count(), 2);
    EXPECT_TRUE(crash.at(1).at(0).toBool());

    t.confirmAllDumpFiles();
    t.checkForUnconfirmedDumpFiles();
    EXPECT_EQ(crash.count(), 2);
    EXPECT_EQ(QDir(folders.at(1)).entryList(QDir::Files), (QStringList{"_b.dmp", "_old.dmp", "note.txt"}));
    EXPECT_TRUE(QFile::exists(folders.at(0) + "/_a.dmp"));
}

TEST(Troubleshooter, CreatesAPackageAndReportsItsSizeThenTheFailedConnection)
{
    Troubleshooter &t = Troubleshooter::inst();
    t.setGatherMachineLogs(false);
    touch(t.packageFolder() + "old.1.talhelp");
    const QString logs = FileUtil::appDataDirectory("jm-logs").absolutePath();
    touch(logs + "/one.log", QByteArray(3000, 'l'));
    t.registerAppDataDirectory("jm-logs");

    QSignalSpy creating(&t, &Troubleshooter::creatingPackage);
    QSignalSpy created(&t, &Troubleshooter::packageCreated);
    QSignalSpy checking(&t, &Troubleshooter::uploadConnectionBeingChecked);
    QSignalSpy failed(&t, &Troubleshooter::uploadFailed);
    t.createPackage("ann@example.org", true, "2025-01-01", "1.0", "1.1", "10.0", "it broke", false);
    EXPECT_EQ(creating.count(), 1);
    ASSERT_TRUE(created.wait(60000));
    EXPECT_TRUE(created.at(0).at(0).toString().endsWith(" KB") || created.at(0).at(0).toString().endsWith(" B"));
    EXPECT_EQ(checking.count(), 1);
    // No diagnostics server is set here: the connection test fails.
    ASSERT_TRUE(failed.count() == 1 || failed.wait(10000));

    const QString package = t.pendingPackagePath();
    EXPECT_TRUE(QFileInfo(package).fileName().startsWith("ann."));
    EXPECT_EQ(QDir(t.packageFolder()).entryList({"*.talhelp"}, QDir::Files).size(), 1);
    QProcess unzip;
    unzip.start("unzip", {"-l", package});
    ASSERT_TRUE(unzip.waitForFinished(10000));
    const QString listing = QString::fromUtf8(unzip.readAllStandardOutput());
    EXPECT_TRUE(listing.contains("notes.txt"));
    EXPECT_TRUE(listing.contains("jm-logs/one.log"));
    unzip.start("unzip", {"-p", package, "notes.txt"});
    ASSERT_TRUE(unzip.waitForFinished(10000));
    EXPECT_TRUE(unzip.readAllStandardOutput().endsWith("Ghostscript: 10.0\n\nit broke"));
}

}

// The operator's notes written to a full disk (here the notes file leads to
// /dev/full): the operator is told they are not in the package, and the
// package is made without them rather than with a cut or empty notes file.
TEST(Troubleshooter, NotesThatCannotBeWrittenAreToldAndLeftOut)
{
    Troubleshooter &t = Troubleshooter::inst();
    t.setGatherMachineLogs(false);
    const QString notes = FileUtil::appDataFilePath("notes.txt");
    QFile::remove(notes);
    ASSERT_TRUE(QFile::link("/dev/full", notes));
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    LogCapture log;
    QSignalSpy created(&t, &Troubleshooter::packageCreated);
    t.createPackage("cai@example.org", true, "2025-01-01", "1.0", "1.1", "10.0", "lost words", false);
    const bool made = created.wait(60000);
    MessageDialog::setAutoAnswer(false);
    QFile::remove(notes);
    ASSERT_TRUE(made);
    EXPECT_TRUE(log.contains("Could not add notes to the troubleshooting package."))
        << log.lines().join('\n').toStdString();
    QProcess unzip;
    unzip.start("unzip", {"-t", t.pendingPackagePath()});
    ASSERT_TRUE(unzip.waitForFinished(10000));
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardOutput().toStdString();
    EXPECT_FALSE(unzip.readAllStandardOutput().contains("notes.txt"));
}

// The dashboard is quit while a package is being made (its zipper held at a
// database another connection has locked): the program ends cleanly rather
// than crashing on the running thread, which would greet the operator with
// the crash report at the next start.
TEST(Troubleshooter, TheProgramEndingWhileAPackageIsMadeEndsCleanly)
{
    // The program's threads (D-Bus, network) are needed in the child: it is
    // started afresh rather than forked.
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            Troubleshooter &t = Troubleshooter::inst();
            t.setGatherMachineLogs(false);
            const QString database = FileUtil::appDataFilePath("held.db3");
            const bool made = QProcess::execute("sqlite3", {database, "CREATE TABLE Jobs (ID INTEGER PRIMARY KEY);"}) == 0;
            DatabaseHeldElsewhere holder(database);
            const bool held = made && holder.held();
            t.registerFile(database);
            LogCapture log;
            t.createPackage("", true, "2025-01-01", "1.0", "1.1", "10.0", "", false);
            const bool adding = QTest::qWaitFor([&log] { return log.contains("Adding files to package..."); }, 30000);
            // The operator quits: the event loop ends, then the program.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            QCoreApplication::exec();
            std::exit(!held ? 3 : !adding ? 4 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

// The dashboard is quit while a package is being made and the machine whose
// logs it fetches holds its answer: the program ends without waiting for the
// machine, the package's thread stopped rather than left running.
TEST(Troubleshooter, TheProgramEndingWhileAMachineHoldsItsLogsDoesNotWaitForIt)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            talvex::test::FakeController controller;
            controller.machine().update([](talvex::test::FakeMachineState &s) { s.canGetPartialLogs = false; });
            controller.script("getLogs", talvex::test::ScriptedAction::stall(std::chrono::minutes(10)));
            const bool up = controller.start("127.0.0.57", ZipperThread::machinePort);
            Machines &machines = Machines::inst();
            machines.appendMachine(machines.createMachine(EntryStructure(QList<EntryColumn>{
                EntryColumn(QStringLiteral("ID"), QStringLiteral("INTEGER"), 7),
                EntryColumn(QStringLiteral("Type"), QStringLiteral("NUM"), int(Machine::SORVEK_VANTA_24)),
                EntryColumn(QStringLiteral("Name"), QStringLiteral("TEXT"), QStringLiteral("Shop laser")),
                EntryColumn(QStringLiteral("IPAddress"), QStringLiteral("TEXT"), QStringLiteral("127.0.0.57"))})));
            machines.setCurrentIndex(0, false, false);
            const bool logsMachine = machines.currentMachine()
                                     && Machine::typeCanGetLogs(machines.currentMachine()->machineType());
            Troubleshooter &t = Troubleshooter::inst();
            t.setGatherMachineLogs(true);
            LogCapture log;
            t.createPackage("", true, "2025-01-01", "1.0", "1.1", "10.0", "", false);
            const bool asked = QTest::qWaitFor([&controller] { return controller.callCount("getLogs") == 1; }, 30000);
            // The operator quits: the event loop ends, then the program.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            QCoreApplication::exec();
            const bool left = log.contains("The troubleshooting package did not stop at the end of the program");
            std::exit(!up ? 3 : !logsMachine ? 4 : !asked ? 5 : left ? 6 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A package asked for while the job manager has one file descriptor left
// (its notes are written with it): the zipper's thread, whose start takes
// one more for its event loop's wakeup (and ended the program without it),
// waits. Held short past the wait's bound, the operator is told; once there
// are descriptors again the package is made, with its notes.
TEST(Troubleshooter, APackageAskedForShortOfDescriptorsIsMadeOnceThereAreSome)
{
    Troubleshooter &t = Troubleshooter::inst();
    t.setGatherMachineLogs(false);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    QSignalSpy created(&t, &Troubleshooter::packageCreated);
    LogCapture log;
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    const int lowestFree = ::dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit lowered = saved;
    lowered.rlim_cur = rlim_t(lowestFree + 1);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    t.createPackage("bea@example.org", true, "2025-01-01", "1.0", "1.1", "10.0", "short of files", false);
    QTest::qWait(11000);
    const bool madeWhileShort = !created.isEmpty();
    ::setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_FALSE(madeWhileShort);
    EXPECT_TRUE(log.contains("The troubleshooting package cannot be made yet: the system is short of resources."))
        << log.lines().join('\n').toStdString();
    ASSERT_TRUE(created.count() == 1 || created.wait(60000));
    QTest::qWait(500);
    EXPECT_EQ(created.count(), 1);
    const QString package = t.pendingPackagePath();
    EXPECT_TRUE(QFileInfo(package).fileName().startsWith("bea."));
    QProcess unzip;
    unzip.start("unzip", {"-p", package, "notes.txt"});
    ASSERT_TRUE(unzip.waitForFinished(10000));
    EXPECT_TRUE(unzip.readAllStandardOutput().endsWith("short of files"));
    MessageDialog::setAutoAnswer(false);
}
