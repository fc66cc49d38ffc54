#pragma once

// The real dashboard program started headless for a test, its console in a
// log of the test (kept as an artefact when the test fails), its four
// per-user servers, and what the operator relies on after an event: a print
// through the CUPS backend stored and a command of the job manager's link
// answered, in normal time.
#include "common/utilities/networking/localsocketpath.h"

#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/commandpeer.h"
#include "tests/support/eventually.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

#include <gtest/gtest.h>

#include <utility>

const QStringList kServers{QStringLiteral("TalvexLaser"), QStringLiteral("TalvexDriver"),
                           QStringLiteral("TalvexDashboardService"), QStringLiteral("TalvexProcess")};

inline QString serverPath(const QString &baseName)
{
    return LocalSocketPath::fullPath(baseName + backendUserName());
}

class RunningDashboard : public ::testing::Test
{
protected:
    // `artefacts`: the folder of the test artefacts a failed case keeps its log in.
    explicit RunningDashboard(QString artefacts) : m_artefacts(std::move(artefacts)) {}

    // With `descriptorLimit`, the dashboard starts under that limit of open
    // files (prlimit runs it in its place); `more`: further arguments.
    void startDashboard(int descriptorLimit = 0, const QStringList &more = {})
    {
        ASSERT_TRUE(logFolder.isValid());
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TALVEX_MESSAGE_AUTOANSWER"), QStringLiteral("1"));
        dashboard.setProcessEnvironment(env);
        dashboard.setProcessChannelMode(QProcess::MergedChannels);
        dashboard.setStandardOutputFile(logFolder.filePath(QStringLiteral("dashboard.log")), QIODevice::Append);
        dashboard.setWorkingDirectory(IntakeTest::binary(QStringLiteral("dashboard")));
        const QString program = IntakeTest::binary(QStringLiteral("dashboard/TalvexDashboard"));
        if (descriptorLimit > 0)
            ChildProcesses::start(dashboard, QStringLiteral("prlimit"),
                            QStringList{QStringLiteral("--nofile=%1:%1").arg(descriptorLimit), QStringLiteral("--"),
                                        program, QStringLiteral("--ignore-opengl")}
                                + more);
        else
            ChildProcesses::start(dashboard, program, QStringList{QStringLiteral("--ignore-opengl")} + more);
        ASSERT_TRUE(dashboard.waitForStarted(30000));
        for (const QString &server : kServers)
            ASSERT_EVENTUALLY(LocalSocketPath::isServed(serverPath(server)), 60000)
                << server.toStdString() << "\n" << output().right(3000).toStdString();
        ASSERT_EVENTUALLY(IntakeTest::sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")) != QString(), 60000);
    }

    void TearDown() override
    {
        if (HasFailure()) {
            const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
            QString name = QLatin1String(info->test_suite_name()) + QLatin1Char('.') + QLatin1String(info->name());
            name.replace(QLatin1Char('/'), QLatin1Char('_'));
            const QString kept = testArtefactDir(m_artefacts) + QLatin1Char('/') + name
                                 + QStringLiteral(".log");
            QFile::remove(kept);
            QFile::copy(logFolder.filePath(QStringLiteral("dashboard.log")), kept);
        }
        if (dashboard.state() != QProcess::NotRunning) {
            dashboard.terminate();
            dashboard.waitForFinished(30000);
        }
    }

    QByteArray output() const
    {
        QFile f(logFolder.filePath(QStringLiteral("dashboard.log")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    qint64 pid() const { return dashboard.processId(); }

    // What the operator relies on after the event: a print through the CUPS
    // backend is taken and stored, and the job manager's link is answered.
    void expectPrintAndLinkWork(const QString &title)
    {
        const BackendRun run = runBackend(backendJobArguments(title),
                                          "%!PS-Adobe-3.0\n%%Title: " + title.toUtf8()
                                              + "\n%%EndComments\nnewpath 72 72 moveto 144 144 lineto stroke "
                                                "showpage\n%%EOF\n");
        EXPECT_EQ(run.code, kBackendOk) << run.err.toStdString() << "\n" << output().right(3000).toStdString();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return IntakeTest::sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = '%1'").arg(title)) == "1"; },
            120000))
            << title.toStdString();
        expectLinkAnswered(output());
        EXPECT_EQ(dashboard.state(), QProcess::Running);
    }

    // A print asked over the job manager's link for a job that is not stored
    // is answered as read (12) and then as failed (14), with its job number;
    // `said`: what the dashboard wrote, shown when it is not.
    static void expectLinkAnswered(const QByteArray &said)
    {
        CommandPeer jm(QStringLiteral("TalvexDriver") + backendUserName());
        ASSERT_TRUE(jm.isConnected()) << said.right(3000).toStdString();
        jm.send(8, {9901, 1, QVariant::fromValue(QTransform())});
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const auto read = jm.last(12);
                return read && !read->isEmpty() && read->first().toInt() == 9901;
            },
            30000))
            << said.right(3000).toStdString();
    }

    QTemporaryDir logFolder;
    ChildProcess dashboard;

private:
    QString m_artefacts;
};

