#include "common/messages/messagedialog.h"
#include "job-manager/troubleshooting/ziparchive.h"
#include "job-manager/troubleshooting/zipperthread.h"
#include "tests/support/fakecontroller/fakecontroller.h"
#include "tests/support/fulldisk.h"
#include "tests/support/helddatabase.h"
#include "tests/support/logcapture.h"
#include "tests/support/peakmemory.h"
#include "tests/support/fakecontroller/storedzip.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The entry names of a zip archive as zipinfo lists them.
QStringList entryNames(const QString &archive)
{
    QProcess zipinfo;
    zipinfo.start(QStringLiteral("zipinfo"), {QStringLiteral("-1"), archive});
    EXPECT_TRUE(zipinfo.waitForFinished(10000));
    EXPECT_EQ(zipinfo.exitCode(), 0) << zipinfo.readAllStandardError().toStdString();
    QStringList names = QString::fromUtf8(zipinfo.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    names.sort();
    return names;
}

QByteArray entryContents(const QString &archive, const QString &entry)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, entry});
    EXPECT_TRUE(unzip.waitForFinished(10000));
    return unzip.readAllStandardOutput();
}

class ZipperThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path() + "/";
        packages = root + "packages/";
        QDir().mkpath(packages);
        writeFile(root + "files/notes.txt", "notes");
        writeFile(root + "other/notes.txt", "a second notes file");
        writeFile(root + "scan/a.prn", "prn a");
        writeFile(root + "scan/deep/b.prn", "prn b");
        writeFile(root + "scan/deep/skip.txt", "not matched");
        writeFile(root + "jm-logs/one.log", "log one");
        writeFile(root + "jm-logs/sub/x.log", "log x");
        QDir().mkpath(root + "jm-logs/empty");
    }

    // Runs a zipper to its end; the package path, empty when it failed.
    QString runZipper(const QString &machineAddress, int port, bool advanced = false)
    {
        ZipperThread zipper(packages, QStringLiteral("no-email"), machineAddress, true, advanced,
                            {root + "files/notes.txt", root + "missing.txt", root + "other/notes.txt"},
                            {{QStringLiteral("*.prn"), root + "scan"}},
                            {root + "jm-logs", root + "not-there"});
        zipper.setMachinePort(port);
        QSignalSpy ready(&zipper, &ZipperThread::packageReady);
        QSignalSpy failed(&zipper, &ZipperThread::packageFailed);
        zipper.start();
        EXPECT_TRUE(zipper.wait(60000));
        QCoreApplication::processEvents();
        if (ready.count() != 1)
            return QString();
        EXPECT_EQ(failed.count(), 0);
        EXPECT_EQ(ready.at(0).at(0).toString(), zipper.packagePath());
        EXPECT_EQ(ready.at(0).at(1).toString(), QStringLiteral("no-email"));
        EXPECT_TRUE(ready.at(0).at(2).toBool());
        return zipper.packagePath();
    }

    QTemporaryDir dir;
    QString root;
    QString packages;
    talvex::test::FakeController controller;
};

TEST_F(ZipperThreadTest, PacksFilesPatternsFoldersAndMachineArchives)
{
    ASSERT_TRUE(controller.start());
    const QString package = runZipper(QString::fromStdString(controller.host()), controller.port());
    ASSERT_FALSE(package.isEmpty());
    EXPECT_TRUE(QFileInfo(package).fileName().startsWith("no-email."));
    EXPECT_TRUE(package.endsWith(".talhelp"));

    const QStringList expected = {"a.prn",       "b.prn",         "config.zip",      "ipconfig.log",
                                  "jm-logs/",    "jm-logs/empty/", "jm-logs/one.log", "jm-logs/sub/",
                                  "jm-logs/sub/x.log", "logs.zip", "notes.txt"};
    EXPECT_EQ(entryNames(package), expected);
    // The first of two files of one name is kept.
    EXPECT_EQ(entryContents(package, "notes.txt"), QByteArray("notes"));
    EXPECT_EQ(entryContents(package, "jm-logs/sub/x.log"), QByteArray("log x"));
    // Partial logs: the archive the machine prepared, fetched in one ranged read.
    EXPECT_EQ(entryContents(package, "logs.zip"), QByteArray("partial-log-archive"));
    EXPECT_EQ(entryContents(package, "config.zip"), QByteArray::fromStdString(talvex::test::FakeMachineState().config));
    EXPECT_TRUE(entryContents(package, "ipconfig.log").contains("lo"));
    EXPECT_EQ(controller.callCount("saveLogsToFile"), 1);
    EXPECT_EQ(controller.callCount("clearLogsZip"), 2);
}

// A machine whose saved logs are hundreds of megabytes (its images, with the
// advanced logs): the archive comes to the file in bounded pieces, so the
// package is made without holding it in memory, and the logs archive in the
// package is the machine's, whole, as Python's zip reader reads it.
TEST_F(ZipperThreadTest, AHugeMachineLogArchiveIsPackedWithoutHoldingItInMemory)
{
    const std::size_t logBytes = 160u * 1024 * 1024;
    std::size_t lines = 0;
    std::string lastLine;
    {
        std::string log;
        log.reserve(logBytes + 100);
        while (log.size() < logBytes) {
            lastLine = "vision_server: frame " + std::to_string(lines++) + " captured, exposure 12 ms";
            log += lastLine + "\n";
        }
        auto archive = std::make_shared<const std::string>(talvex::test::storedZip({{"machine.log", log}}));
        controller.machine().update([&archive](talvex::test::FakeMachineState &s) { s.partialLogArchive = archive; });
        const QString expected = QStringLiteral("%1 %2 %3").arg(log.size()).arg(lines).arg(QString::fromStdString(lastLine));
        lastLine = expected.toStdString();
    }
    ASSERT_TRUE(controller.start());
    ASSERT_TRUE(resetPeakMemory());
    const long before = peakMemoryKb();
    const QString package = runZipper(QString::fromStdString(controller.host()), controller.port(), true);
    const long grown = peakMemoryKb() - before;
    ASSERT_FALSE(package.isEmpty());
    EXPECT_GE(controller.callCount("getPartialLog"), 2);
    if (!builtWithAddressSanitizer())
        EXPECT_LT(grown, 64 * 1024) << "KiB more at the peak while a " << logBytes / (1024 * 1024)
                                    << " MiB log archive was packed";

    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import io, sys, zipfile\n"
                                 "package = zipfile.ZipFile(sys.argv[1])\n"
                                 "assert package.testzip() is None\n"
                                 "logs = zipfile.ZipFile(io.BytesIO(package.read('logs.zip')))\n"
                                 "assert logs.testzip() is None\n"
                                 "data = logs.read('machine.log')\n"
                                 "print(len(data), data.count(b'\\n'), data.splitlines()[-1].decode())"),
                  package});
    ASSERT_TRUE(python.waitForFinished(120000));
    EXPECT_EQ(python.readAllStandardOutput().trimmed().toStdString(), lastLine)
        << python.readAllStandardError().toStdString();
}

TEST_F(ZipperThreadTest, MachineWithoutPartialLogsSendsItsFullArchive)
{
    controller.machine().update([](talvex::test::FakeMachineState &s) { s.canGetPartialLogs = false; });
    ASSERT_TRUE(controller.start());
    const QString package = runZipper(QString::fromStdString(controller.host()), controller.port(), true);
    ASSERT_FALSE(package.isEmpty());
    EXPECT_EQ(entryContents(package, "logs.zip"), QByteArray("log-archive"));
    EXPECT_EQ(controller.callCount("saveLogsToFile"), 0);
}

// The machine saved its logs but sends back less than it saved (or more):
// the package goes without a logs archive rather than with a cut one.
TEST_F(ZipperThreadTest, PartialLogOfAnotherSizeIsLeftOut)
{
    controller.machine().update([](talvex::test::FakeMachineState &s) { s.savedLogSize = 4096; });
    ASSERT_TRUE(controller.start());
    QString package = runZipper(QString::fromStdString(controller.host()), controller.port());
    ASSERT_FALSE(package.isEmpty());
    EXPECT_FALSE(entryNames(package).contains("logs.zip"));
    EXPECT_EQ(controller.callCount("getPartialLog"), 1);
}

TEST_F(ZipperThreadTest, UnreachableMachineStillGivesAPackage)
{
    const QString package = runZipper(QStringLiteral("127.0.0.1"), talvex::test::FakeController::unusedPort());
    ASSERT_FALSE(package.isEmpty());
    const QStringList names = entryNames(package);
    EXPECT_FALSE(names.contains("logs.zip"));
    EXPECT_FALSE(names.contains("config.zip"));
    EXPECT_TRUE(names.contains("jm-logs/one.log"));
}

TEST_F(ZipperThreadTest, PackageThatCannotBeWrittenFailsAfterTheMessage)
{
    MessageDialog::inst(true);
    MessageDialog::setAutoAnswer(true);
    // The package folder does not exist, so the archive cannot be written.
    ZipperThread zipper(root + "no-such-folder/", QStringLiteral("x"), QString(), false, false,
                        {root + "files/notes.txt"}, {}, {});
    QSignalSpy ready(&zipper, &ZipperThread::packageReady);
    QSignalSpy failed(&zipper, &ZipperThread::packageFailed);
    zipper.start();
    ASSERT_TRUE(zipper.wait(30000));
    QCoreApplication::processEvents();
    MessageDialog::setAutoAnswer(false);
    EXPECT_EQ(ready.count(), 0);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_FALSE(QFile::exists(zipper.packagePath()));
}

TEST_F(ZipperThreadTest, DatabaseInUseGoesInWithTheCommitsOfItsLog)
{
    // A program has the database open in its write-ahead log: the latest
    // commits are in the log beside the file, not yet in the file.
    const QString database = root + "files/TalvexJobManagementConfig.db3";
    const QString connection = QStringLiteral("zipper-live-database");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("CREATE TABLE Configuration (ID INTEGER PRIMARY KEY, Value TEXT)"));
        ASSERT_TRUE(q.exec("INSERT INTO Configuration (Value) VALUES ('in the file')"));
        ASSERT_TRUE(q.exec("PRAGMA journal_mode=WAL") && q.next());
        ASSERT_EQ(q.value(0).toString(), QStringLiteral("wal"));
        ASSERT_TRUE(q.exec("PRAGMA wal_autocheckpoint=0"));
        ASSERT_TRUE(q.exec("INSERT INTO Configuration (Value) VALUES ('in the log')"));
        ASSERT_GT(QFileInfo(database + "-wal").size(), 0);

        ZipperThread zipper(packages, QStringLiteral("no-email"), QString(), false, false, {database}, {}, {});
        QSignalSpy ready(&zipper, &ZipperThread::packageReady);
        zipper.start();
        ASSERT_TRUE(zipper.wait(60000));
        QCoreApplication::processEvents();
        ASSERT_EQ(ready.count(), 1);

        // The packed file on its own, read by the sqlite3 program.
        const QString unpacked = root + "unpacked.db3";
        writeFile(unpacked, entryContents(zipper.packagePath(), "TalvexJobManagementConfig.db3"));
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"),
                     {QStringLiteral("-readonly"), unpacked, QStringLiteral("SELECT Value FROM Configuration ORDER BY ID")});
        ASSERT_TRUE(sqlite.waitForFinished(10000));
        EXPECT_EQ(sqlite.readAllStandardOutput(), QByteArray("in the file\nin the log\n"))
            << sqlite.readAllStandardError().toStdString();
        EXPECT_FALSE(QFile::exists(unpacked + "-wal"));
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}


// Links inside a registered folder are not followed: a link to the folder
// itself packed it again and again until the path was too long, and links to
// other places packed files that were never registered (a key beside the
// logs).
TEST_F(ZipperThreadTest, LinksInsideARegisteredFolderAreNotFollowed)
{
    writeFile(root + "private/id_key", "secret key");
    ASSERT_TRUE(QFile::link(root + "jm-logs", root + "jm-logs/again"));
    ASSERT_TRUE(QFile::link(root + "private", root + "jm-logs/private"));
    ASSERT_TRUE(QFile::link(root + "private/id_key", root + "jm-logs/key.log"));

    const QString package = runZipper(QString(), 0);
    ASSERT_FALSE(package.isEmpty());
    const QStringList expected = {"a.prn",          "b.prn",       "ipconfig.log",      "jm-logs/",
                                  "jm-logs/empty/", "jm-logs/one.log", "jm-logs/sub/", "jm-logs/sub/x.log",
                                  "notes.txt"};
    EXPECT_EQ(entryNames(package).join(' ').toStdString(), expected.join(' ').toStdString());
}

// A file can go between being listed and the package being written (a log
// folder trimmed by the other program as it starts, a spool file of a job
// just converted): the package is written without it, all else in it.
TEST_F(ZipperThreadTest, FileGoneBeforeTheArchiveIsWrittenIsLeftOut)
{
    writeFile(root + "files/kept.log", "kept");
    writeFile(root + "files/gone.log", "gone");
    writeFile(root + "files/also-gone.log", "gone too");
    const QString path = packages + "vanished.talhelp";
    ZipArchive archive;
    ASSERT_TRUE(archive.open(path));
    ASSERT_TRUE(archive.addFile("gone.log", root + "files/gone.log"));
    ASSERT_TRUE(archive.addFile("kept.log", root + "files/kept.log"));
    ASSERT_TRUE(archive.addDirectory("folder"));
    ASSERT_TRUE(archive.addFile("folder/also-gone.log", root + "files/also-gone.log"));
    ASSERT_TRUE(QFile::remove(root + "files/gone.log"));
    ASSERT_TRUE(QFile::remove(root + "files/also-gone.log"));

    ASSERT_TRUE(archive.close()) << archive.errorString().toStdString();
    EXPECT_EQ(archive.vanishedEntries(), QStringList({"gone.log", "folder/also-gone.log"}));
    // Read by Python's zip reader: whole, and only what was there.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, zipfile\n"
                                 "z = zipfile.ZipFile(sys.argv[1])\n"
                                 "assert z.testzip() is None\n"
                                 "print(sorted(z.namelist()), z.read('kept.log').decode())"),
                  path});
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), QByteArray("['folder/', 'kept.log'] kept"))
        << python.readAllStandardError().toStdString();
}

// A write that fails for another reason (the disk full) still fails.
TEST_F(ZipperThreadTest, ArchiveThatCannotBeWrittenStillFails)
{
    QFile random(root + "files/random.bin");
    ASSERT_TRUE(random.open(QIODevice::WriteOnly));
    // Noise does not deflate: the archive is as big as the file.
    QVector<quint32> noise(64 * 1024);
    QRandomGenerator(42).fillRange(noise.data(), noise.size());
    random.write(reinterpret_cast<const char *>(noise.constData()), noise.size() * int(sizeof(quint32)));
    random.close();
    const QString path = packages + "full.talhelp";
    ZipArchive archive;
    ASSERT_TRUE(archive.open(path));
    ASSERT_TRUE(archive.addFile("random.bin", random.fileName()));
    bool closed = true;
    {
        FullDisk disk(16 * 1024);
        closed = archive.close();
    }
    EXPECT_FALSE(closed);
    EXPECT_FALSE(archive.errorString().isEmpty());
    EXPECT_TRUE(archive.vanishedEntries().isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

// A registered path that is not a plain file (a named pipe, a device) has no
// end to read: it is left out instead of holding the package up for ever.
TEST_F(ZipperThreadTest, AFileThatIsNotAPlainFileIsLeftOut)
{
    const QString pipe = root + "files/pipe.log";
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ZipperThread zipper(packages, QStringLiteral("no-email"), QString(), false, false,
                        {pipe, root + "files/notes.txt"}, {}, {});
    QSignalSpy ready(&zipper, &ZipperThread::packageReady);
    zipper.start();
    const bool ended = zipper.wait(30000);
    if (!ended) {
        // Held at the pipe: an end of file lets it go.
        const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        ASSERT_TRUE(zipper.wait(60000));
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(ended);
    ASSERT_EQ(ready.count(), 1);
    EXPECT_EQ(entryNames(zipper.packagePath()), QStringList({"ipconfig.log", "notes.txt"}));
}

// A log the operator may not read (one a service of another user wrote into
// the logs folder): the package is made without it, with all else, instead
// of failing whole. Run as root, the zipper's thread is started with the
// file-system identity of an ordinary user, which it keeps.
TEST_F(ZipperThreadTest, AFileThatCannotBeReadIsLeftOut)
{
    const QString locked = root + "jm-logs/locked.log";
    writeFile(locked, "not for this user");
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(packages).constData(), 0777), 0);

    ZipperThread zipper(packages, QStringLiteral("no-email"), QString(), false, false, {root + "files/notes.txt"},
                        {}, {root + "jm-logs"});
    QSignalSpy ready(&zipper, &ZipperThread::packageReady);
    QSignalSpy failed(&zipper, &ZipperThread::packageFailed);
    MessageDialog::inst(true);
    MessageDialog::setAutoAnswer(true);
    const bool root = ::geteuid() == 0;
    if (root)
        ::setfsuid(65534);
    zipper.start();
    if (root)
        ::setfsuid(0);
    ASSERT_TRUE(zipper.wait(60000));
    QCoreApplication::processEvents();
    MessageDialog::setAutoAnswer(false);
    EXPECT_EQ(failed.count(), 0);
    ASSERT_EQ(ready.count(), 1);
    QStringList names = entryNames(zipper.packagePath());
    names.removeAll(QStringLiteral("ipconfig.log"));
    EXPECT_EQ(names, QStringList({"jm-logs/", "jm-logs/empty/", "jm-logs/one.log", "jm-logs/sub/", "jm-logs/sub/x.log",
                                  "notes.txt"}));
}

// A package given up while it is being written (the operator closed the page
// and asked for a new one, whose start has already cleared the folder) does
// not stay in the folder beside the new one: the operator would be shown two
// help files to send. The zipper is held at a database another connection
// has locked, asked to stop there, then let go.
TEST_F(ZipperThreadTest, APackageGivenUpWhileWrittenIsNotLeftBehind)
{
    const QString database = root + "files/TalvexJobManagement.db3";
    ASSERT_EQ(QProcess::execute("sqlite3", {database, "CREATE TABLE Jobs (ID INTEGER PRIMARY KEY);"}), 0);
    DatabaseHeldElsewhere holder(database);
    ASSERT_TRUE(holder.held());

    LogCapture log;
    ZipperThread zipper(packages, QStringLiteral("no-email"), QString(), false, false,
                        {database, root + "files/notes.txt"}, {}, {});
    QSignalSpy ready(&zipper, &ZipperThread::packageReady);
    QSignalSpy failed(&zipper, &ZipperThread::packageFailed);
    zipper.start();
    const bool adding = QTest::qWaitFor([&log] { return log.contains("Adding files to package..."); }, 30000);
    zipper.requestInterruption();
    EXPECT_TRUE(holder.release());
    ASSERT_TRUE(zipper.wait(60000));
    QCoreApplication::processEvents();
    ASSERT_TRUE(adding);
    EXPECT_EQ(ready.count(), 0);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(QDir(packages).entryList(QDir::Files), QStringList());
}

// A damaged database (its first page garbled behind a sound header) cannot
// be copied through SQLite: it goes into the package as it lies on disk
// rather than leaving the operator without a package.
TEST_F(ZipperThreadTest, DamagedDatabaseGoesInAsItIs)
{
    // Made by the sqlite3 program, in write-ahead-log mode as the programs keep theirs.
    const QString database = root + "files/TalvexJobManagement.db3";
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"),
                 {database, QStringLiteral("PRAGMA journal_mode=WAL; CREATE TABLE Jobs (ID INTEGER PRIMARY KEY, Name TEXT);"
                                           " INSERT INTO Jobs (Name) VALUES ('plaque');")});
    ASSERT_TRUE(sqlite.waitForFinished(10000));
    ASSERT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();
    {
        QFile file(database);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(100));
        file.write(QByteArray(300, char(0xff)));
    }
    QFile damaged(database);
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    const QByteArray onDisk = damaged.readAll();

    ZipperThread zipper(packages, QStringLiteral("no-email"), QString(), false, false,
                        {database, root + "files/notes.txt"}, {}, {});
    QSignalSpy ready(&zipper, &ZipperThread::packageReady);
    QSignalSpy failed(&zipper, &ZipperThread::packageFailed);
    zipper.start();
    ASSERT_TRUE(zipper.wait(60000));
    QCoreApplication::processEvents();
    ASSERT_EQ(ready.count(), 1);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(entryContents(zipper.packagePath(), "TalvexJobManagement.db3"), onDisk);
    EXPECT_EQ(entryContents(zipper.packagePath(), "notes.txt"), QByteArray("notes"));
}

}
