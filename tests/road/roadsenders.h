#pragma once

// Senders printing files with lp into the road's private CUPS queue (or,
// sender by sender in turn, into the queues given), each from a thread of
// its own, a job every `spacingMs`: the request ids the scheduler gave (by
// the file's base name, the job's title), and what went wrong.
#include "roadshared.h"
#include "roadsteps.h"

#include "tests/support/childprocess.h"

#include "tests/support/privatecupsd.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QFile>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

class RoadSenders
{
public:
    // `least`: each sender sends at least that many of its files and goes
    // on past them only until stopSending() (all of them when negative).
    RoadSenders(const std::vector<std::vector<QString>> &files, int spacingMs, int least = -1,
                const QStringList &queues = {QStringLiteral("TalvexLaser")})
    {
        const QString socket = RoadShared::cupsd().socket();
        for (size_t s = 0; s < files.size(); ++s)
            m_threads.emplace_back([this, socket, list = files[s], queue = queues.at(int(s) % queues.size()), spacingMs,
                                    least] {
                for (int n = 0; n < int(list.size()); ++n) {
                    if (least >= 0 && n >= least && m_stopped)
                        return;
                    if (n > 0)
                        std::this_thread::sleep_for(std::chrono::milliseconds(spacingMs));
                    send(socket, queue, list[size_t(n)]);
                }
            });
    }
    ~RoadSenders()
    {
        m_stopped = true;
        wait();
    }
    RoadSenders(const RoadSenders &) = delete;
    RoadSenders &operator=(const RoadSenders &) = delete;
    // The senders stop once they have sent their least number of files;
    // true when they had not sent all of them by then.
    bool stopSending(size_t allFiles)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_stopped = true;
        return m_requests.size() + size_t(m_problems.size()) < allFiles;
    }
    void wait()
    {
        for (std::thread &t : m_threads)
            if (t.joinable())
                t.join();
    }
    std::map<QString, QString> requests()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_requests;
    }
    QStringList problems()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_problems;
    }

private:
    void send(const QString &socket, const QString &queue, const QString &file)
    {
        QProcess lp;
        lp.setProcessChannelMode(QProcess::MergedChannels);
        const QString title = file.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
        lp.start(QStringLiteral("lp"), {QStringLiteral("-h"), socket, QStringLiteral("-d"), queue, QStringLiteral("-t"), title,
                                        file});
        const bool done = lp.waitForFinished(60000);
        if (!done) {
            lp.kill();
            lp.waitForFinished(5000);
        }
        const QString answer = QString::fromLocal8Bit(lp.readAll());
        const QString id = QRegularExpression(QStringLiteral("request id is (\\S+)")).match(answer).captured(1);
        std::lock_guard<std::mutex> lock(m_lock);
        if (!done || lp.exitCode() != 0 || id.isEmpty())
            m_problems << title + QStringLiteral(": ") + answer;
        else
            m_requests[title] = id;
    }

    std::vector<std::thread> m_threads;
    std::atomic<bool> m_stopped{false};
    std::mutex m_lock;
    std::map<QString, QString> m_requests;
    QStringList m_problems;
};

namespace RoadIntake {

// The road set up, its dashboard running, and the shop's laser chosen in
// the job manager of this process.
inline ::testing::AssertionResult theShopIsOpen()
{
    if (!RoadShared::setupError().isEmpty())
        return ::testing::AssertionFailure() << RoadShared::setupError().toStdString();
    if (RoadShared::dashboard().state() != QProcess::Running)
        return ::testing::AssertionFailure() << "the dashboard ended: "
                                             << RoadShared::dashboardOutput().right(3000).toStdString();
    if (!RoadSteps::jobManager())
        return ::testing::AssertionFailure() << "no job manager";
    const int machineId = RoadSteps::shopLaserId();
    if (machineId <= 0 || !RoadSteps::makeCurrentMachine(machineId))
        return ::testing::AssertionFailure() << "the shop's laser (" << machineId << ") cannot be chosen";
    return ::testing::AssertionSuccess();
}

// The dashboard started again as the road started it, once the one before
// has ended (a killed one leaves its socket files behind).
inline ::testing::AssertionResult dashboardStartedAgain()
{
    ChildProcess &dashboard = RoadShared::dashboard();
    if (dashboard.state() != QProcess::NotRunning && !dashboard.waitForFinished(60000))
        return ::testing::AssertionFailure() << "the dashboard did not end";
    (void)RoadShared::dashboardOutput();
    QString why;
    if (!RoadShared::startTheDashboardAgain(&why))
        return ::testing::AssertionFailure() << why.toStdString();
    return ::testing::AssertionSuccess();
}

// A job of two Letter pages with a square on each; the title tells the jobs
// apart.
inline QByteArray twoPageJob(const QString &title)
{
    QByteArray ps = QStringLiteral("%!PS-Adobe-3.0\n%%Title: %1\n%%BoundingBox: 0 0 612 792\n%%Pages: 2\n%%EndComments\n")
                        .arg(title)
                        .toLatin1();
    for (int page = 1; page <= 2; ++page)
        ps += QStringLiteral("%%Page: %1 %1\nnewpath %2 600 moveto 40 0 rlineto 0 40 rlineto -40 0 rlineto closepath "
                             "fill\nshowpage\n")
                  .arg(page)
                  .arg(72 * page)
                  .toLatin1();
    return ps + "%%EOF\n";
}

// How many times a job of that name is stored, among the new jobs and the
// jobs, and the drawing stored for it.
inline int storedCount(const QString &title)
{
    return RoadShared::sql(QStringLiteral("SELECT (SELECT COUNT(*) FROM NewJobs WHERE Name = '%1') + "
                              "(SELECT COUNT(*) FROM Jobs WHERE Name = '%1')")
                   .arg(title))
        .toInt();
}

inline QByteArray drawingOf(const QString &title)
{
    return RoadShared::sql(QStringLiteral("SELECT d.JobData FROM (SELECT JobDataID FROM NewJobs WHERE Name = '%1' UNION ALL "
                              "SELECT JobDataID FROM Jobs WHERE Name = '%1') j JOIN JobData d ON d.ID = j.JobDataID "
                              "LIMIT 1")
                   .arg(title))
        .toUtf8();
}

// The files of `senders` senders, `each` a sender, written into the road's
// folder as "<prefix>-<sender>-<nn>.ps" (the base name is the job's title)
// with `content` made of the title; false when one could not be written.
inline bool writeSenderFiles(int senders, int each, const QString &prefix,
                             const std::function<QByteArray(const QString &)> &content,
                             std::vector<std::vector<QString>> *files)
{
    files->assign(size_t(senders), {});
    for (int s = 0; s < senders; ++s)
        for (int j = 0; j < each; ++j) {
            const QString title = QStringLiteral("%1-%2-%3").arg(prefix).arg(s + 1).arg(j + 1, 2, 10, QLatin1Char('0'));
            const QString path = RoadShared::workPath() + QLatin1Char('/') + title + QStringLiteral(".ps");
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(content(title)) < 0)
                return false;
            (*files)[size_t(s)].push_back(path);
        }
    return true;
}

// The jobs of that queue that the scheduler completed (lpstat's lines).
inline QString completedInQueue(const QString &queue)
{
    return QString::fromLocal8Bit(RoadShared::cupsd().run(
        QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), queue}));
}

// The jobs of the road's queue that the scheduler completed.
inline QString completedInCups()
{
    return completedInQueue(QStringLiteral("TalvexLaser"));
}

// How many of the senders' jobs (their files' base names) are stored so far.
inline int storedOf(const std::vector<std::vector<QString>> &files)
{
    int stored = 0;
    for (const auto &list : files)
        for (const QString &file : list)
            stored += storedCount(file.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0)) > 0;
    return stored;
}

// Once the senders' requests (by the job's title) are done: each request
// the scheduler completed on these queues is stored once with both pages of
// its job, and every request is completed and stored in the end.
inline void expectCompletedStoredOnce(const std::map<QString, QString> &requests,
                                      const QStringList &queues = {QStringLiteral("TalvexLaser")})
{
    const auto completed = [&] {
        QString done;
        for (const QString &queue : queues)
            done += completedInQueue(queue);
        return done;
    };
    const auto allCompleted = [&] {
        const QString done = completed();
        for (const auto &[title, id] : requests)
            if (!done.contains(id + QLatin1Char(' ')))
                return false;
        return true;
    };
    EXPECT_TRUE(QTest::qWaitFor(allCompleted, 300000)) << completed().toStdString();
    const auto allStored = [&] {
        for (const auto &[title, id] : requests)
            if (storedCount(title) < 1)
                return false;
        return true;
    };
    EXPECT_TRUE(QTest::qWaitFor(allStored, 180000)) << "not every job that came in is stored";
    QTest::qWait(2000); // a job stored twice would be now
    const QString done = completed();
    const std::vector<int> bothPages{1, 1};
    for (const auto &[title, id] : requests) {
        if (!done.contains(id + QLatin1Char(' ')))
            continue;
        SCOPED_TRACE(title.toStdString());
        EXPECT_EQ(storedCount(title), 1) << "stored so many times";
        EXPECT_EQ(RoadShared::pathsPerPage(drawingOf(title)), bothPages) << "paths per page";
    }
}

// Another queue into the suite made as the road's own is (the standard
// PostScript driver, the suite's backend), once; false when the scheduler
// refused it.
inline bool addIntakeQueue(const QString &name)
{
    return !RoadShared::cupsd()
                .run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                                                 QStringLiteral("talvex:/"), QStringLiteral("-m"),
                                                 QStringLiteral("drv:///sample.drv/generic.ppd")})
                .isNull();
}

} // namespace RoadIntake
