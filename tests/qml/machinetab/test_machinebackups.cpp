// The backups of a networked machine's configuration and saved jobs, and
// their restores, as the operator makes them: the machine's advanced options
// dialog with the program's own manager and machine list, its button
// clicked, the file chosen in the file dialog that opens. The machine is a
// fake controller of the test at its own loopback address and the machine's
// port; what it was sent and what was written are read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "common/database/dbmain.h"
#include "common/database/machinetable.h"
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/messages/messagedialog.h"
#include "common/zglobal.h"
#include "tests/support/fakecontroller/fakecontroller.h"
#include "tests/support/logcapture.h"
#include "tests/support/qmlprogramcontext.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using talvex::test::FakeController;
using talvex::test::ScriptedAction;
using talvex::test::storedZip;

namespace {

const char *kAddress = "127.0.0.183"; // this test's own

const QString kConfigSaved = QStringLiteral("The configuration has been backed up successfully.");
const QString kJobsSaved = QStringLiteral("The saved jobs have been backed up successfully.");
const QString kConfigRestored =
    QStringLiteral("The configuration has been restored successfully. Please reboot the laser system.");
const QString kJobsRestored = QStringLiteral("The saved jobs have been restored successfully.");
const QString kMachineFailed =
    QStringLiteral("Unable to execute action on machine. The machine's firmware may require an update.");
const QString kFileFailed = QStringLiteral("Unable to access selected file.");
const QString kNotABackup =
    QStringLiteral("The selected file is not a backup archive or it is damaged. Nothing was sent to the machine.");

class MachineBackups : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ZGlobal::registerQmlTypes();
        ZGlobal::registerQmlVisualTypes();
        ZGlobal::registerMetaTypes();
        controller = new FakeController;
        if (!controller->start(kAddress, 9191))
            return;
        Machines &machines = Machines::inst();
        if (!machines.table())
            machines.setTable(QStringLiteral("Machines"), QStringLiteral("Name"));
        EntryStructure row = DBMain::inst().machineTable()->structure();
        row.setAllNull();
        row.set(QStringLiteral("ID"), 700);
        row.set(QStringLiteral("Name"), QStringLiteral("Backed-up laser"));
        row.set(QStringLiteral("Type"), int(Machine::SORVEK_VANTA_24));
        row.set(QStringLiteral("IPAddress"), QString::fromLatin1(kAddress));
        row.set(QStringLiteral("CameraEnabled"), 0);
        const std::shared_ptr<Machine> machine = machines.createMachine(row);
        machines.setCurrentIndex(machines.appendMachine(machine), true, false);
    }
    static void TearDownTestSuite()
    {
        if (controller)
            controller->stop();
        delete controller;
        controller = nullptr;
    }

    void SetUp() override
    {
        if (controller->port() != 9191)
            GTEST_SKIP() << "cannot listen on " << kAddress << " at the machine's port 9191";
        ASSERT_TRUE(Machines::inst().currentMachine() && Machines::inst().currentMachine()->isSorvekRpcMachine());
        MessageDialog::setAutoAnswer(true);
        controller->clearScripts();
        controller->clearCalls();
        controller->machine().clearReceived();
        controller->machine().update([](talvex::test::FakeMachineState &s) { s = talvex::test::FakeMachineState(); });
        engine = std::make_unique<QQmlEngine>();
        manager = registerProgramContext(engine->rootContext());
        Machines::inst().publishTo(engine->rootContext(), QStringLiteral("machs"));
        QQmlComponent component(engine.get(), QUrl(QStringLiteral("qrc:/dialogcomponents/MachineAdvancedOptionsDialog.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        dialog.reset(component.create());
        ASSERT_TRUE(dialog);
    }
    void TearDown() override
    {
        dialog.reset();
        engine.reset();
        manager.reset();
        MessageDialog::setAutoAnswer(false);
    }

    // The dialog's button clicked and `path` chosen in the file dialog it
    // opens; then waits until the action has ended. False when no file
    // dialog came or the action did not end.
    bool run(const char *button, const QString &path, const std::function<void()> &whileRunning = {})
    {
        QObject *b = dialog->findChild<QObject *>(QLatin1String(button));
        if (!b)
            return false;
        bool chosen = false;
        std::function<void()> choose = [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *files = qobject_cast<QFileDialog *>(w);
                if (files && files->isVisible()) {
                    files->selectFile(path);
                    static_cast<QDialog *>(files)->accept(); // as its Open or Save button does
                    chosen = true;
                    return;
                }
            }
            QTimer::singleShot(20, choose);
        };
        QTimer::singleShot(0, choose);
        QMetaObject::invokeMethod(b, "clicked");
        if (!QTest::qWaitFor([&] { return chosen; }, 10000))
            return false;
        if (whileRunning)
            whileRunning();
        return QTest::qWaitFor([&] { return !manager->advancedActionRunning(); }, 60000);
    }

    QString written(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex()) : QStringLiteral("(none)");
    }

    static FakeController *controller;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QmlManager> manager;
    std::unique_ptr<QObject> dialog;
    QTemporaryDir dir;
};

FakeController *MachineBackups::controller = nullptr;

// A tar archive of the entries (name, content) as Debian's tar writes it:
// what some machines answer for their configuration instead of a zip.
std::string tarOf(const std::vector<std::pair<std::string, std::string>> &entries)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return {};
    QStringList names;
    for (const auto &[name, content] : entries) {
        const QString path = folder.filePath(QString::fromStdString(name));
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(content.data(), qint64(content.size()));
        names << QString::fromStdString(name);
    }
    QProcess tar;
    tar.start(QStringLiteral("tar"), QStringList{QStringLiteral("-cf"), QStringLiteral("-"), QStringLiteral("-C"),
                                                 folder.path()} + names);
    if (!tar.waitForFinished(30000) || tar.exitCode() != 0)
        return {};
    return tar.readAllStandardOutput().toStdString();
}

} // namespace

// What the machine answers for a backup is written byte for byte and the
// operator told it is backed up; an answer that is no whole archive (none at
// all, cut short), a machine that refuses or drops the call, and a folder
// that is gone by the time the answer comes are told, and nothing is left
// under the name that could pass for a backup.
TEST_F(MachineBackups, BackupsKeepWhatTheMachineAnsweredOrTellWhyNot)
{
    const std::string config = storedZip({{"machine.cfg", std::string(3000, 'c')}, {"lasers.cfg", "co2=40"}});
    const std::string jobs = storedZip({{"jobs/a.job", "cut"}, {"jobs/b.job", std::string(5000, 'e')}});
    const std::string tarConfig = tarOf({{"machine.cfg", std::string(3000, 'c')}, {"etc/lasers.cfg", "co2=40"}});
    ASSERT_GT(tarConfig.size(), 3000u);
    struct Case {
        const char *what;
        const char *button;
        std::string answer;
        std::function<void()> script; // the machine's misbehaviour, if any
        bool folderGoes;
        QString told;
        bool kept;
    };
    const Case cases[] = {
        {"configuration", "backupConfigButton", config, {}, false, kConfigSaved, true},
        {"saved jobs", "backupJobsButton", jobs, {}, false, kJobsSaved, true},
        {"configuration as tar", "backupConfigButton", tarConfig, {}, false, kConfigSaved, true},
        {"tar cut short", "backupConfigButton", tarConfig.substr(0, 1536), {}, false, kMachineFailed, false},
        {"empty answer", "backupConfigButton", "", {}, false, kMachineFailed, false},
        {"answer cut short", "backupJobsButton", jobs.substr(0, jobs.size() / 2), {}, false, kMachineFailed, false},
        {"refused", "backupConfigButton", config,
         [] { controller->script("getConfig", ScriptedAction::exception(1, "busy")); }, false, kMachineFailed, false},
        {"connection dropped", "backupJobsButton", jobs,
         [] { controller->script("getJobsZip", ScriptedAction::close()); }, false, kMachineFailed, false},
        {"folder gone", "backupConfigButton", config,
         [] { controller->script("getConfig", ScriptedAction::stall(std::chrono::milliseconds(1500))); }, true,
         kFileFailed, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        controller->clearScripts();
        controller->machine().update([&](talvex::test::FakeMachineState &s) {
            s.config = c.answer;
            s.jobsZip = c.answer;
        });
        if (c.script)
            c.script();
        QDir folder(dir.filePath(QString::fromLatin1(c.what).replace(' ', '-')));
        ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
        const QString path = folder.filePath(QStringLiteral("backup.zip"));
        LogCapture log;
        ASSERT_TRUE(run(c.button, path, [&] {
            if (c.folderGoes)
                folder.removeRecursively();
        })) << log.lines().join('\n').toStdString();
        EXPECT_TRUE(log.contains(c.told)) << log.lines().join('\n').toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("backed up successfully")) && !c.kept);
        if (c.kept) {
            EXPECT_EQ(written(path), QString::fromLatin1(QByteArray::fromStdString(c.answer).toHex()));
        } else {
            EXPECT_TRUE(!folder.exists() || folder.entryList(QDir::Files | QDir::Hidden).isEmpty())
                << folder.entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
        }
    }
}

// A backup is restored byte for byte. A file that is no whole archive (empty,
// cut short, a byte changed, another kind of file) or cannot be read whole is
// refused before anything reaches the machine, and the operator is told; so
// is a machine that refuses a whole one.
TEST_F(MachineBackups, RestoresSendWholeBackupsOnly)
{
    const std::string config = storedZip({{"machine.cfg", std::string(3000, 'c')}, {"lasers.cfg", "co2=40"}});
    std::string changed = config;
    changed[100] = 'x'; // inside the first entry's content: its checksum no longer holds
    const std::string tarConfig = tarOf({{"machine.cfg", std::string(3000, 'c')}, {"etc/lasers.cfg", "co2=40"}});
    ASSERT_GT(tarConfig.size(), 3000u);
    std::string tarHeaderChanged = tarConfig;
    tarHeaderChanged[10] = 'x'; // inside the first header's name: its checksum no longer holds
    struct Case {
        const char *what;
        const char *button;
        const char *method;
        std::string file;
        bool machineRefuses;
        QString told;
        bool sent;
    };
    const Case cases[] = {
        {"configuration", "restoreConfigButton", "setConfigZip", config, false, kConfigRestored, true},
        {"saved jobs", "restoreJobsButton", "setJobsZip", storedZip({{"jobs/a.job", "cut"}}), false, kJobsRestored,
         true},
        {"configuration as tar", "restoreConfigButton", "setConfigZip", tarConfig, false, kConfigRestored, true},
        {"tar header changed", "restoreConfigButton", "setConfigZip", tarHeaderChanged, false, kNotABackup, false},
        {"tar cut short", "restoreConfigButton", "setConfigZip", tarConfig.substr(0, 1000), false, kNotABackup,
         false},
        {"empty file", "restoreConfigButton", "setConfigZip", "", false, kNotABackup, false},
        {"cut short", "restoreJobsButton", "setJobsZip", config.substr(0, config.size() - 30), false, kNotABackup,
         false},
        {"a byte changed", "restoreConfigButton", "setConfigZip", changed, false, kNotABackup, false},
        {"a picture", "restoreConfigButton", "setConfigZip", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, '\0'),
         false, kNotABackup, false},
        {"machine refuses", "restoreJobsButton", "setJobsZip", config, true, kMachineFailed, true},
        // Larger than can be held: it reads as nothing.
        {"too large", "restoreConfigButton", "setConfigZip", {}, false, kFileFailed, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        controller->clearScripts();
        controller->clearCalls();
        controller->machine().clearReceived();
        if (c.machineRefuses)
            controller->script(c.method, ScriptedAction::exception(1, "busy"));
        // A folder of its own: the file dialog keeps what was chosen in the
        // folder it shows.
        QDir folder(dir.filePath(QString::fromLatin1(c.what).replace(' ', '-')));
        ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
        const QString path = folder.filePath(QStringLiteral("backup.zip"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.file.data(), qint64(c.file.size()));
        if (c.file.empty() && c.told == kFileFailed)
            ASSERT_TRUE(file.resize(qint64(3) << 30)); // sparse: takes no room
        file.close();
        LogCapture log;
        ASSERT_TRUE(run(c.button, path)) << log.lines().join('\n').toStdString();
        EXPECT_TRUE(log.contains(c.told)) << log.lines().join('\n').toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("restored successfully")) && c.told != kConfigRestored
                     && c.told != kJobsRestored);
        EXPECT_EQ(controller->callCount(c.method), c.sent ? 1 : 0);
        if (c.sent && !c.machineRefuses) {
            EXPECT_EQ(QByteArray::fromStdString(controller->machine().lastArguments(c.method)).toHex().toStdString(),
                      QByteArray::fromStdString(c.file).toHex().toStdString());
        }
    }
}
