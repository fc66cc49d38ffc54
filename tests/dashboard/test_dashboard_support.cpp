// The support functions of the real dashboard used the way an operator uses
// them, what they tell held against the files as outside programs read them
// (Python's zip reader, Debian's sqlite3): the help file (troubleshooting
// package) made from the page that the job manager's troubleshooting button
// opens, and the program settings window writing the configuration.
#include "tests/dashboard/troubleshootingpagetestsupport.h"

#include "common/utilities/common/file_utils.h"
#include "job-manager/troubleshooting/troubleshooter.h"
#include "tests/job-manager/troubleshooting/httpsuploadserver.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/fulldisk.h"
#include "tests/support/helddatabase.h"
#include "tests/support/logcapture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace DashboardAppTest;
using namespace TroubleshootingPageTest;

namespace {

QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess p;
    p.start(program, arguments);
    EXPECT_TRUE(p.waitForFinished(60000));
    if (exitCode)
        *exitCode = p.exitCode();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Python's zip reader: checks every entry's checksum; the sorted entry names.
QStringList zipEntries(const QString &archive)
{
    const QString names = run(QStringLiteral("python3"),
                              {QStringLiteral("-c"),
                               QStringLiteral("import sys, zipfile\n"
                                              "z = zipfile.ZipFile(sys.argv[1])\n"
                                              "bad = z.testzip()\n"
                                              "assert bad is None, bad\n"
                                              "print('\\n'.join(sorted(z.namelist())))"),
                               archive});
    return names.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void extract(const QString &archive, const QString &entry, const QString &target)
{
    run(QStringLiteral("python3"), {QStringLiteral("-c"),
                                    QStringLiteral("import sys, zipfile\n"
                                                   "open(sys.argv[3], 'wb').write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))"),
                                    archive, entry, target});
}

// The size as the page is to show it, worked out from the file's length.
QString sizeText(qint64 bytes)
{
    const char *units[] = {"B", "KB", "MB", "GB", "TB"};
    int unit = 0;
    while (bytes >= 1024 && unit < 4) {
        bytes /= 1024;
        ++unit;
    }
    return QString::number(bytes) + QLatin1Char(' ') + QLatin1String(units[unit]);
}

QStringList packagesOnDisk()
{
    return QDir(Troubleshooter::inst().packageFolder()).entryList({QStringLiteral("*.talhelp")}, QDir::Files);
}

// "Upload Directly" once the server answered: the package the page made
// reaches the server whole, as a crash-free report of the software suite
// under the address's shorthand, and the code the page shows is the one
// the server received.
TEST(SupportPackage, UploadDirectlySendsThePackageAndShowsItsCode)
{
    openFromTheJobManager();
    type(QStringLiteral("shop@example.com"));
    QSignalSpy created(&Troubleshooter::inst(), &Troubleshooter::packageCreated);
    click(pageItem("saveButton"));
    ASSERT_EVENTUALLY(created.count() == 1, 120000);
    ASSERT_EQ(currentView(), "ready");
    ASSERT_EVENTUALLY(pageItem("uploadButton")->property("enabled").toBool(), 30000)
        << "the server did not answer the connection test";
    QFile package(Troubleshooter::inst().pendingPackagePath());
    ASSERT_TRUE(package.open(QIODevice::ReadOnly));
    const QByteArray packed = package.readAll();

    QSignalSpy succeeded(&Troubleshooter::inst(), &Troubleshooter::uploadSucceeded);
    click(pageItem("uploadButton"));
    ASSERT_EVENTUALLY(succeeded.count() == 1, 60000);
    EXPECT_EQ(currentView(), "success");
    const QString code = pageItem("codeField")->property("editableText").toString();
    EXPECT_EQ(code.size(), 8) << code.toStdString();

    QFile received(uploadServer->received());
    ASSERT_TRUE(received.open(QIODevice::ReadOnly));
    const QJsonArray parts = QJsonDocument::fromJson(received.readAll()).object()["parts"].toArray();
    ASSERT_EQ(parts.size(), 5);
    EXPECT_EQ(parts.at(0).toObject()["body"].toString().toLatin1(), packed);
    EXPECT_TRUE(parts.at(0).toObject()["filename"].toString().startsWith("shop." + code + "-"));
    EXPECT_EQ(parts.at(1).toObject()["body"].toString(), "shop");
    EXPECT_EQ(parts.at(2).toObject()["body"].toString(), code);
    EXPECT_EQ(parts.at(3).toObject()["body"].toString(), "software-suite");
    EXPECT_EQ(parts.at(4).toObject()["body"].toString(), "user-initiated");

    click(pageItem("cancelButton"));
    ASSERT_EVENTUALLY(!page()->isVisible(), 10000);
}

// The package is gone from its folder when "Upload Directly" is clicked
// (removed by hand, or by a cleaner): nothing can be sent, and the page says
// so with the manual hand-over instead of waiting for nothing.
TEST(SupportPackage, UploadOfAPackageThatIsGoneIsNotLeftWaiting)
{
    openFromTheJobManager();
    QSignalSpy created(&Troubleshooter::inst(), &Troubleshooter::packageCreated);
    click(pageItem("saveButton"));
    ASSERT_EVENTUALLY(created.count() == 1, 120000);
    ASSERT_EVENTUALLY(pageItem("uploadButton")->property("enabled").toBool(), 30000)
        << "the server did not answer the connection test";
    ASSERT_TRUE(QFile::remove(Troubleshooter::inst().pendingPackagePath()));

    click(pageItem("uploadButton"));
    ASSERT_EVENTUALLY(currentView() == "manual", 10000);
    click(pageItem("cancelButton"));
    ASSERT_EVENTUALLY(!page()->isVisible(), 10000);
}

TEST(SupportPackage, GenerateReportMakesAWholePackageOfWhatIsStored)
{
    // What the shop has: a setting just changed (in the configuration's
    // write-ahead log), the machines in the job database, a log and a crash
    // folder.
    ASSERT_TRUE(Config::inst().setBackupFolder(QStringLiteral("/srv/shop/backups")));
    QFile log(FileUtil::appDataFilePath(QStringLiteral("dashboard-test.log"), QStringLiteral("dashboard-logs")));
    QDir().mkpath(QFileInfo(log).absolutePath());
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("the laser stopped at 10:02\n");
    log.close();
    // A link among the logs to a private folder of the user's.
    QTemporaryDir privateFolder;
    ASSERT_TRUE(privateFolder.isValid());
    QFile key(privateFolder.filePath("id_ed25519"));
    ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    key.write("PRIVATE KEY");
    key.close();
    const QString link = QFileInfo(log).absolutePath() + QStringLiteral("/keys");
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(privateFolder.path(), link));

    openFromTheJobManager();
    // The page opens with the email field focused.
    type(QStringLiteral("operator@shop.example"));
    click(pageItem("notesEdit"));
    type(QStringLiteral("Cuts stop halfway"));
    ASSERT_EQ(page()->findChild<QObject *>("emailRow")->property("text").toString(), "operator@shop.example");
    ASSERT_EQ(pageItem("notesEdit")->property("text").toString(), "Cuts stop halfway");

    QSignalSpy created(&Troubleshooter::inst(), &Troubleshooter::packageCreated);
    {
        // The job manager is in the middle of a save meanwhile.
        DatabaseHeldElsewhere saving(DatabaseNames::jobDatabasePath());
        ASSERT_TRUE(saving.held());
        click(pageItem("saveButton"));
        ASSERT_EVENTUALLY(created.count() == 1, 120000);
    }
    ASSERT_EVENTUALLY(currentView() == "ready" || currentView() == "manual", 10000);

    // One package, named after the address, whose size the page shows.
    const QStringList onDisk = packagesOnDisk();
    ASSERT_EQ(onDisk.size(), 1) << onDisk.join(' ').toStdString();
    const QString package = QDir(Troubleshooter::inst().packageFolder()).filePath(onDisk.first());
    EXPECT_EQ(QFileInfo(package).absoluteFilePath(), Troubleshooter::inst().pendingPackagePath());
    EXPECT_TRUE(onDisk.first().startsWith("operator.")) << onDisk.first().toStdString();
    EXPECT_EQ(pageItem("sizeField")->property("editableText").toString(), sizeText(QFileInfo(package).size()));

    const QStringList entries = zipEntries(package);
    const QString configName = QFileInfo(DatabaseNames::configDatabasePath()).fileName();
    const QString jobName = QFileInfo(DatabaseNames::jobDatabasePath()).fileName();
    for (const QString &expected : {configName, jobName, QStringLiteral("notes.txt"), QStringLiteral("ipconfig.log"),
                                    QStringLiteral("dashboard-logs/"), QStringLiteral("dashboard-logs/dashboard-test.log")})
        EXPECT_TRUE(entries.contains(expected)) << expected.toStdString() << " not in " << entries.join(' ').toStdString();
    for (const QString &entry : entries)
        EXPECT_FALSE(entry.startsWith(QLatin1String("dashboard-logs/keys"))) << entry.toStdString();

    QTemporaryDir unpacked;
    ASSERT_TRUE(unpacked.isValid());
    extract(package, QStringLiteral("notes.txt"), unpacked.filePath("notes.txt"));
    QFile notes(unpacked.filePath("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    const QByteArray notesText = notes.readAll();
    EXPECT_TRUE(notesText.startsWith("From: operator@shop.example\n\n")) << notesText.constData();
    EXPECT_TRUE(notesText.endsWith("\n\nCuts stop halfway")) << notesText.constData();

    // Both databases open on their own, whole, with what was stored.
    extract(package, configName, unpacked.filePath(configName));
    extract(package, jobName, unpacked.filePath(jobName));
    EXPECT_EQ(run(QStringLiteral("sqlite3"), {unpacked.filePath(configName), QStringLiteral("PRAGMA integrity_check")}), "ok");
    EXPECT_EQ(run(QStringLiteral("sqlite3"), {unpacked.filePath(configName), QStringLiteral("SELECT BackupFolder FROM Configuration")}),
              "/srv/shop/backups");
    EXPECT_EQ(run(QStringLiteral("sqlite3"), {unpacked.filePath(jobName), QStringLiteral("PRAGMA integrity_check")}), "ok");
    EXPECT_EQ(run(QStringLiteral("sqlite3"), {unpacked.filePath(jobName), QStringLiteral("SELECT Name FROM Machines ORDER BY SortID")}),
              "Workshop Quorvi\nStudio Brix");

    // Sent by hand: "View" shows the package's folder; on a computer with
    // nothing to show folders the operator is told where the file is.
    if (currentView() == "ready")
        click(pageItem("manualButton"));
    ASSERT_EVENTUALLY(currentView() == "manual", 10000);
    {
        QTemporaryDir noPrograms;
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(noPrograms.path()));
        LogCapture told;
        click(pageItem("viewReportButton"));
        qputenv("PATH", path);
        EXPECT_TRUE(told.contains(QStringLiteral("The folder of the help file could not be opened.")));
        EXPECT_TRUE(told.contains(package)) << package.toStdString();
    }

    click(pageItem("cancelButton"));
    ASSERT_EVENTUALLY(!page()->isVisible(), 10000);
    QFile::remove(link);
}

// The job manager crashed since the last look: the page opens as a crash
// report, the dump is confirmed (not reported again) and goes into the
// package, which keeps its crash flag.
TEST(SupportPackage, ACrashOfTheJobManagerIsReportedWithItsDump)
{
    const QString reports = Troubleshooter::crashReportFolders().at(1);
    ASSERT_TRUE(QDir().mkpath(reports));
    QFile dump(reports + QStringLiteral("/3f2a.dmp"));
    ASSERT_TRUE(dump.open(QIODevice::WriteOnly));
    dump.write(QByteArray("MDMP") + QByteArray(2000, '\x5a'));
    dump.close();

    Troubleshooter::inst().checkForUnconfirmedDumpFiles();
    ASSERT_EVENTUALLY(page()->isVisible(), 10000);
    EXPECT_EQ(page()->property("crashReportSource").toString(), "Talvex Job Manager");
    EXPECT_EQ(page()->findChild<QObject *>("troubleshootingBorder")->property("title").toString(), "Crash Detected");
    // Confirmed on opening: the next look finds nothing new.
    EXPECT_TRUE(QFile::exists(reports + QStringLiteral("/_3f2a.dmp")));
    EXPECT_FALSE(QFile::exists(dump.fileName()));
    QSignalSpy again(&Troubleshooter::inst(), &Troubleshooter::requestShowTroubleshootingCrashDialog);
    Troubleshooter::inst().checkForUnconfirmedDumpFiles();
    EXPECT_EQ(again.count(), 0);

    QSignalSpy created(&Troubleshooter::inst(), &Troubleshooter::packageCreated);
    click(pageItem("saveButton"));
    ASSERT_EVENTUALLY(created.count() == 1, 120000);
    EXPECT_EQ(page()->findChild<QObject *>("troubleshootingBorder")->property("title").toString(), "Troubleshooting");
    const QString package = Troubleshooter::inst().pendingPackagePath();
    EXPECT_TRUE(QFileInfo(package).fileName().startsWith("no-email.")) << package.toStdString();
    const QString entry = QStringLiteral("crashpad/TalvexJobManager/reports/_3f2a.dmp");
    ASSERT_TRUE(zipEntries(package).contains(entry));
    QTemporaryDir unpacked;
    extract(package, entry, unpacked.filePath("dump"));
    QFile packed(unpacked.filePath("dump"));
    ASSERT_TRUE(packed.open(QIODevice::ReadOnly));
    EXPECT_EQ(packed.readAll(), QByteArray("MDMP") + QByteArray(2000, '\x5a'));

    click(pageItem("cancelButton"));
    ASSERT_EVENTUALLY(!page()->isVisible(), 10000);
}

// The package folder cannot take the package: the operator is told, the
// page does not offer a package, and none is left behind.
TEST(SupportPackage, APackageThatCannotBeWrittenIsToldAndNotOffered)
{
    const QString folder = Troubleshooter::inst().packageFolder();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(QDir::cleanPath(folder));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    openFromTheJobManager();
    QSignalSpy created(&Troubleshooter::inst(), &Troubleshooter::packageCreated);
    QSignalSpy failed(&Troubleshooter::inst(), &Troubleshooter::packageFailed);
    LogCapture messages;
    click(pageItem("saveButton"));
    ASSERT_EVENTUALLY(failed.count() == 1, 120000);
    EXPECT_EQ(created.count(), 0);
    EXPECT_TRUE(messages.contains(QStringLiteral("Unable to create package...")));
    ASSERT_EVENTUALLY(!page()->isVisible(), 10000);
    EXPECT_EQ(currentView(), "form");
    EXPECT_TRUE(Troubleshooter::inst().pendingPackagePath().isEmpty());

    ASSERT_TRUE(QFile::remove(QDir::cleanPath(folder)));
    ASSERT_TRUE(QDir().mkpath(folder));
}


QQuickItem *toggleOf(QQuickItem *row)
{
    if (QString::fromLatin1(row->metaObject()->className()).startsWith(QLatin1String("ToggleSwitch")))
        return row;
    for (QQuickItem *item : row->childItems())
        if (QQuickItem *toggle = toggleOf(item))
            return toggle;
    return nullptr;
}

QString storedConfiguration(const QString &column)
{
    return run(QStringLiteral("sqlite3"), {DatabaseNames::configDatabasePath(),
                                           QStringLiteral("SELECT %1 FROM Configuration").arg(column)});
}

// A switch clicked while its value cannot be stored (another program holds
// the configuration past the busy time-out, or the disk is full): the switch
// does not stay at a value that was never stored (it would be gone at the
// next start), and the operator is told why as far as it is known: a full
// disk is not blamed on another program.
TEST(ProgramSettings, ASwitchThatCouldNotBeStoredShowsTheStoredValue)
{
    const struct
    {
        const char *name;
        std::function<std::shared_ptr<void>()> refuse; // what refuses the write while it is held
        const char *told;
        const char *notTold;
    } obstacles[] = {
        {"held by another program",
         [] {
             auto held = std::make_shared<DatabaseHeldElsewhere>(DatabaseNames::configDatabasePath());
             EXPECT_TRUE(held->held());
             return std::shared_ptr<void>(held);
         },
         "Another program may be using the configuration", "The disk may be full"},
        {"disk full", [] { return std::shared_ptr<void>(std::make_shared<FullDisk>(0)); }, "The disk may be full",
         "Another program"},
    };
    DashboardWindows &w = windows();
    Config &config = Config::inst();
    w.showProgramSettingsWindow();
    QWindow *window = w.programSettingsWindow();
    ASSERT_EVENTUALLY(window && window->isVisible(), 10000);
    QQuickItem *dashboardTab = findItem(qobject_cast<QQuickWindow *>(window)->contentItem(), QStringLiteral("settingsTab1"));
    ASSERT_TRUE(dashboardTab);
    click(dashboardTab);
    QQuickItem *row = findItem(qobject_cast<QQuickWindow *>(window)->contentItem(), QStringLiteral("autoDiscardSwitch"));
    ASSERT_TRUE(row);
    ASSERT_EVENTUALLY(row->isVisible(), 10000);
    QQuickItem *toggle = toggleOf(row);
    ASSERT_TRUE(toggle);
    for (const auto &o : obstacles) {
        SCOPED_TRACE(o.name);
        ASSERT_TRUE(config.setAutoDiscardAfterPrint(false));
        ASSERT_EVENTUALLY(!row->property("checked").toBool(), 5000);

        // The switch works while nothing is in the way.
        click(toggle);
        ASSERT_TRUE(row->property("checked").toBool());
        EXPECT_TRUE(config.autoDiscardAfterPrint());
        EXPECT_EQ(storedConfiguration("AutoDiscardAfterPrint"), "1");

        LogCapture messages;
        {
            const std::shared_ptr<void> obstacle = o.refuse();
            click(toggle);
        }
        EXPECT_EQ(storedConfiguration("AutoDiscardAfterPrint"), "1");
        EXPECT_TRUE(config.autoDiscardAfterPrint());
        EXPECT_TRUE(row->property("checked").toBool());
        EXPECT_TRUE(messages.contains(QStringLiteral("The setting could not be saved.")));
        EXPECT_TRUE(messages.contains(QString::fromLatin1(o.told))) << messages.lines().join('\n').toStdString();
        EXPECT_FALSE(messages.contains(QString::fromLatin1(o.notTold))) << messages.lines().join('\n').toStdString();

        // Once it is out of the way, the click is stored.
        click(toggle);
        EXPECT_FALSE(row->property("checked").toBool());
        EXPECT_EQ(storedConfiguration("AutoDiscardAfterPrint"), "0");
    }
    w.hideProgramSettingsWindow();
}

}

int main(int argc, char **argv)
{
    return TroubleshootingPageTest::run(argc, argv);
}
