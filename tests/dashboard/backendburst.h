#pragma once

// Bursts of prints through the suite's CUPS backend, run as CUPS runs it,
// for this user's dashboard. For a test program that runs
// DashboardAppTest::run.
#include "tests/dashboard/dashboardapptestsupport.h"

#include <QProcess>

#include <algorithm>
#include <memory>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace DashboardAppTest {

// The suite's manual page set as PostScript by groff: a job of a few pages.
inline void manualPagePostScript(QByteArray &ps)
{
    QProcess groff;
    groff.start(QStringLiteral("groff"), {QStringLiteral("-Tps"), QStringLiteral("-man"),
                                          qEnvironmentVariable("TALVEX_SOURCE_DIR")
                                              + QStringLiteral("/tests/dashboard/fixtures/talvex-test.1")});
    ASSERT_TRUE(groff.waitForFinished(60000));
    ps = groff.readAllStandardOutput();
    ASSERT_FALSE(ps.isEmpty());
}

// Prints of a PostScript job through the suite's CUPS backend: each a copy
// of the job titled "<prefix>-NN" (NN counting from 00 in the order printed),
// its CUPS job number `base` + NN + 1.
class BackendBurst
{
public:
    BackendBurst(const QByteArray &ps, const QString &prefix, int base) : m_ps(ps), m_prefix(prefix), m_base(base) {}

    // `count` more prints, each written whole to a backend of its own.
    void print(int count)
    {
        for (int i = 0; i < count; ++i) {
            const QString title = (m_prefix + QStringLiteral("-%1")).arg(titles.size(), 2, 10, QLatin1Char('0'));
            titles << title;
            QByteArray job = m_ps;
            job.replace("%%Creator:", "%%Title: " + title.toUtf8() + "\n%%Creator:");
            auto backend = std::make_unique<QProcess>();
            auto env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
            backend->setProcessEnvironment(env);
            backend->start(binary(QStringLiteral("dashboard/cups-backend/talvex")),
                           {QString::number(m_base + titles.size()),
                            QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name), title, QStringLiteral("1"),
                            QString()});
            backend->waitForStarted(10000);
            backend->write(job);
            backend->closeWriteChannel();
            backends.push_back(std::move(backend));
        }
    }
    bool allDone() const
    {
        return std::all_of(backends.begin(), backends.end(),
                           [](const auto &b) { return b->state() == QProcess::NotRunning; });
    }

    QStringList titles;                              // in the order printed
    std::vector<std::unique_ptr<QProcess>> backends; // in the same order

private:
    QByteArray m_ps;
    QString m_prefix;
    int m_base;
};

} // namespace DashboardAppTest
