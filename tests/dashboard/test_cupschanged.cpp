// Jobs the operator changes or holds in CUPS before the dashboard has them,
// and jobs whose titles are odd, printed with lp into a queue of a private
// CUPS scheduler of the test whose device is the suite's backend, into the
// real dashboard. What CUPS reports for each job is held against the job
// database (sqlite3).
#include "tests/dashboard/lpjobs.h"
#include "tests/support/helddatabase.h"

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <QImage>
#include <QPainter>
#include <QScopeGuard>

#include <csignal>

#include <iostream>

namespace {

using IntakeTest::linesPerPage;
using LpJobs::pagesOfLines;
using LpJobs::storedJobs;

class CupsChanged : public LpJobs::LpJobsTest
{
protected:
    CupsChanged() : LpJobsTest(QStringLiteral("cupschanged"), QStringLiteral("TalvexChanged")) {}

    // A PNG of a white page with a black bar.
    QString pictureFile()
    {
        QImage picture(200, 300, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.fillRect(40, 40, 20, 200, Qt::black);
        painter.end();
        const QString file = dir.filePath(QStringLiteral("picture.png"));
        EXPECT_TRUE(picture.save(file));
        return file;
    }
};

} // namespace

// Jobs whose titles CUPS does not take as they are (over 255 bytes, or with
// a tab: it shows them "Untitled") or keeps padded with spaces, of every
// kind of document, through the queue's filters and raw: each is stored
// under the name CUPS shows for it, as the filters name it, whatever the
// kind. (A PDF printed raw was stored under the title as lp gave it, and
// with its spaces trimmed.)
TEST_F(CupsChanged, JobsOfOddTitlesAreStoredUnderTheNameCupsShowsWhateverTheirKind)
{
    const QString ps = writeFile(QStringLiteral("two.ps"), pagesOfLines({2, 3}));
    const QString pdf = pdfOf(QStringLiteral("two"), pagesOfLines({2, 3}));
    const QString text = writeFile(QStringLiteral("notes.txt"), "one\ntwo\n");
    const QString picture = pictureFile();
    const QStringList raw{QStringLiteral("-o"), QStringLiteral("raw")};
    const struct {
        const char *kind;
        QStringList arguments;
        QList<int> pages; // the lines of each page stored
    } kinds[] = {
        {"PDF", {pdf}, {2, 3}},
        {"PDF raw", raw + QStringList{pdf}, {2, 3}},
        {"PostScript", {ps}, {2, 3}},
        {"PostScript raw", raw + QStringList{ps}, {2, 3}},
        {"text", {text}, {0}},
        {"picture", {picture}, {0}},
    };
    const struct {
        QByteArray title;
        QByteArray shown; // the name CUPS shows
    } titles[] = {
        {QByteArray(300, 'L') + " long", "Untitled"},
        {QByteArray(250, 'M') + "\xc3\xa9\xc3\xa9\xc3\xa9", "Untitled"}, // 256 bytes
        {"Tab\there", "Untitled"},
        {"   padded   ", "   padded   "},
    };
    for (const auto &kind : kinds) {
        for (const auto &title : titles) {
            SCOPED_TRACE(std::string(kind.kind) + ": " + title.title.left(20).toStdString());
            const int before = storedJobs().size();
            const int job = lp(QStringList{QStringLiteral("-t"), QString::fromUtf8(title.title)} + kind.arguments);
            ASSERT_GT(job, 0) << lastLp.toStdString();
            ASSERT_NO_FATAL_FAILURE(waitEnded(job));
            EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString();
            EXPECT_EQ(LpSenders::jobName(cupsd, job), title.shown);
            const auto stored = storedJobs().mid(before);
            ASSERT_EQ(stored.size(), 1) << output().right(3000).toStdString();
            EXPECT_EQ(stored.first().name, title.shown);
            EXPECT_EQ(linesPerPage(stored.first().drawing), kind.pages);
        }
    }
}

// Jobs held in CUPS as they are printed (lp -H hold), changed while held (a
// new title, other copies, a range of pages) and released once the
// dashboard has stored the jobs printed before them, with a job printed
// after them that the holds do not keep: each is completed in CUPS and
// stored once under the name CUPS shows for it, with the pages it asks for
// as changed.
TEST_F(CupsChanged, JobsChangedWhileHeldAreStoredOnceAsChangedWhenReleased)
{
    const QString ps = writeFile(QStringLiteral("two.ps"), pagesOfLines({2, 3}));
    const QString pdf = pdfOf(QStringLiteral("two"), pagesOfLines({2, 3}));
    const QString one = writeFile(QStringLiteral("one.ps"), pagesOfLines({1}));
    const QStringList raw{QStringLiteral("-o"), QStringLiteral("raw")};
    const auto title = [](const char *text) { return QStringList{QStringLiteral("-t"), QLatin1String(text)}; };
    const struct {
        const char *name;     // the title it is printed with
        QStringList printed;  // lp's options and files
        QStringList change;   // lp -i's options
        QList<int> pages;     // the lines of each page stored
    } rows[] = {
        {"PostScript retitled", {ps}, title("PostScript, a new title"), {2, 3}},
        {"PDF retitled", {pdf}, title("PDF, a new title"), {2, 3}},
        {"raw PostScript retitled", raw + QStringList{ps}, title("Raw PostScript, a new title"), {2, 3}},
        {"raw PDF retitled", raw + QStringList{pdf}, title("Raw PDF, a new title"), {2, 3}},
        {"PostScript in three copies", {ps}, {QStringLiteral("-n"), QStringLiteral("3")}, {2, 2, 2, 3, 3, 3}},
        {"raw PostScript in two copies", raw + QStringList{ps}, {QStringLiteral("-n"), QStringLiteral("2")}, {2, 3, 2, 3}},
        {"PDF, its second page", {pdf}, {QStringLiteral("-o"), QStringLiteral("page-ranges=2")}, {3}},
        {"PostScript retitled, copied and cut", {ps},
         {QStringLiteral("-t"), QStringLiteral("All at once"), QStringLiteral("-n"), QStringLiteral("2"),
          QStringLiteral("-o"), QStringLiteral("page-ranges=1")},
         {2, 2}},
    };
    QList<int> before;
    for (int i = 0; i < 3; ++i)
        before << lp({QStringLiteral("-t"), QStringLiteral("before %1").arg(i), one});
    QList<int> held;
    for (const auto &row : rows) {
        held << lp(QStringList{QStringLiteral("-H"), QStringLiteral("hold"), QStringLiteral("-t"), QLatin1String(row.name)}
                   + row.printed);
        ASSERT_GT(held.last(), 0) << lastLp.toStdString();
    }
    const int after = lp({QStringLiteral("-t"), QStringLiteral("after"), one});
    for (int i = 0; i < int(std::size(rows)); ++i) {
        ASSERT_EVENTUALLY(jobState(held[i]) == IPP_JSTATE_HELD, 30000);
        ASSERT_FALSE(cupsd.run(QStringLiteral("lp"), QStringList{QStringLiteral("-i"), QString::number(held[i])} + rows[i].change)
                         .isNull())
            << cupsd.error().toStdString();
    }
    // The jobs printed before and after the held ones are stored meanwhile.
    for (const int job : before + QList<int>{after}) {
        ASSERT_GT(job, 0);
        ASSERT_NO_FATAL_FAILURE(waitEnded(job));
        EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString();
    }
    EXPECT_EQ(storedJobs().size(), 4) << output().right(3000).toStdString();
    for (int i = 0; i < int(std::size(rows)); ++i)
        EXPECT_EQ(jobState(held[i]), IPP_JSTATE_HELD) << rows[i].name;
    for (const int job : held)
        ASSERT_FALSE(cupsd.run(QStringLiteral("lp"), {QStringLiteral("-i"), QString::number(job), QStringLiteral("-H"),
                                                      QStringLiteral("resume")})
                         .isNull())
            << cupsd.error().toStdString();
    for (const int job : held)
        ASSERT_NO_FATAL_FAILURE(waitEnded(job));
    const auto stored = storedJobs().mid(4);
    for (int i = 0; i < int(std::size(rows)); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(jobState(held[i]), IPP_JSTATE_COMPLETED) << jobLogText(held[i]).toStdString();
        // The name CUPS shows for the job (it keeps the one the job was
        // printed under).
        const QByteArray shown = LpSenders::jobName(cupsd, held[i]);
        EXPECT_FALSE(shown.isEmpty());
        QList<QList<int>> pages;
        for (const auto &s : stored)
            if (s.name == shown)
                pages << linesPerPage(s.drawing);
        EXPECT_EQ(pages, QList<QList<int>>{rows[i].pages}) << output().right(3000).toStdString();
    }
    EXPECT_EQ(stored.size(), int(std::size(rows)));
    for (const auto &s : HasFailure() ? storedJobs() : QList<LpJobs::Stored>())
        std::cout << "stored: " << s.name.toStdString() << " " << ::testing::PrintToString(linesPerPage(s.drawing))
                  << std::endl;
}

// A job cancelled in CUPS (cancel) once the backend has sent it whole, while
// the dashboard converts it (the dashboard stopped for the moment, so that
// the cancel comes then): CUPS keeps it cancelled, and the dashboard, which
// had it whole before the cancel, stores it once, whole (as it stores every
// job handed to it whole); the job printed after it is completed and stored
// once.
TEST_F(CupsChanged, AJobCancelledOnceSentWholeIsStoredOnceWholeAndStaysCancelled)
{
    const QString ps = writeFile(QStringLiteral("two.ps"), pagesOfLines({2, 3}));
    const QString one = writeFile(QStringLiteral("one.ps"), pagesOfLines({1}));
    const struct {
        const char *name;
        bool killed; // the dashboard killed outright while stopped, and started again
    } rows[] = {{"cancelled while converted", false}, {"cancelled while converted, the dashboard killed", true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const int before = storedJobs().size();
        const int job = lp({QStringLiteral("-t"), QLatin1String(row.name), ps});
        ASSERT_GT(job, 0) << lastLp.toStdString();
        ASSERT_EVENTUALLY(jobLogText(job).contains(QLatin1String("took the job; it converts it")), 120000)
            << jobLogText(job).toStdString();
        ::kill(pid_t(pid()), SIGSTOP);
        bool stopped = true;
        const auto resume = qScopeGuard([&] {
            if (stopped)
                ::kill(pid_t(pid()), SIGCONT);
        });
        ASSERT_FALSE(cupsd.run(QStringLiteral("cancel"), {QString::number(job)}).isNull()) << cupsd.error().toStdString();
        ASSERT_EVENTUALLY(jobState(job) == IPP_JSTATE_CANCELED, 30000) << jobLogText(job).toStdString();
        const int after = lp({QStringLiteral("-t"), QLatin1String(row.name) + QStringLiteral(", after"), one});
        ASSERT_GT(after, 0) << lastLp.toStdString();
        if (row.killed) {
            dashboard.kill();
            ASSERT_TRUE(dashboard.waitForFinished(30000));
            stopped = false;
            ASSERT_NO_FATAL_FAILURE(startDashboard());
        } else {
            ::kill(pid_t(pid()), SIGCONT);
            stopped = false;
        }
        ASSERT_NO_FATAL_FAILURE(waitEnded(after));
        EXPECT_EQ(jobState(after), IPP_JSTATE_COMPLETED) << jobLogText(after).toStdString();
        EXPECT_EQ(jobState(job), IPP_JSTATE_CANCELED) << jobLogText(job).toStdString();
        const auto stored = storedJobs().mid(before);
        int cancelled = 0, later = 0;
        for (const auto &s : stored) {
            if (s.name == row.name) {
                ++cancelled;
                EXPECT_EQ(linesPerPage(s.drawing), (QList<int>{2, 3})) << "whole";
            } else if (s.name == QByteArray(row.name) + ", after") {
                ++later;
            }
        }
        EXPECT_EQ(cancelled, 1) << output().right(3000).toStdString();
        EXPECT_EQ(later, 1) << output().right(3000).toStdString();
        EXPECT_EQ(stored.size(), cancelled + later);
    }
}

// While another program holds the job database, a job printed is kept by
// the dashboard; one printed behind it is held in CUPS by the operator,
// given two copies and released while the database is still held, and a
// third is printed plainly. None is stored meanwhile; once the database is
// free each is stored once, whole, and CUPS lists every one completed and
// none not completed (lpstat -W).
TEST_F(CupsChanged, JobsBehindAJobTheHeldDatabaseKeepsAreStoredOnceWhenItIsFreeHeldAndChangedOrNot)
{
    const QString ps = writeFile(QStringLiteral("two.ps"), pagesOfLines({2, 3}));
    const QString one = writeFile(QStringLiteral("one.ps"), pagesOfLines({1}));
    const auto lpstat = [&](const char *which) {
        return QString::fromLocal8Bit(
            cupsd.run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QLatin1String(which), QStringLiteral("-o")}));
    };
    const auto listed = [](const QString &said, int job) {
        return said.contains(QRegularExpression(QStringLiteral("-%1\\s").arg(job)));
    };
    DatabaseHeldElsewhere holder(DatabaseNames::jobDatabasePath());
    ASSERT_TRUE(holder.held());
    const int kept = lp({QStringLiteral("-t"), QStringLiteral("kept"), ps});
    ASSERT_GT(kept, 0) << lastLp.toStdString();
    ASSERT_EVENTUALLY(output().contains("will be stored as soon as the database is available"), 120000)
        << output().right(3000).toStdString();
    const int held = lp({QStringLiteral("-H"), QStringLiteral("hold"), QStringLiteral("-t"), QStringLiteral("held"), ps});
    const int plain = lp({QStringLiteral("-t"), QStringLiteral("plain"), one});
    ASSERT_GT(held, 0) << lastLp.toStdString();
    ASSERT_GT(plain, 0) << lastLp.toStdString();
    ASSERT_EVENTUALLY(jobState(held) == IPP_JSTATE_HELD, 30000);
    ASSERT_FALSE(cupsd.run(QStringLiteral("lp"), {QStringLiteral("-i"), QString::number(held), QStringLiteral("-n"),
                                                  QStringLiteral("2"), QStringLiteral("-H"), QStringLiteral("resume")})
                     .isNull())
        << cupsd.error().toStdString();
    // Released, it waits in CUPS or is sent on while the database is held
    // (behind the kept job, or making way for it): none is stored.
    ASSERT_EVENTUALLY(jobState(held) != IPP_JSTATE_HELD, 30000) << jobLogText(held).toStdString();
    EXPECT_TRUE(storedJobs().isEmpty());
    for (const int job : {held, plain})
        EXPECT_NE(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString();
    ASSERT_TRUE(holder.release());
    for (const int job : {kept, held, plain}) {
        ASSERT_NO_FATAL_FAILURE(waitEnded(job, 240000));
        EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString();
    }
    ASSERT_EVENTUALLY(storedJobs().size() >= 3, 120000) << output().right(3000).toStdString();
    const auto stored = storedJobs();
    QMap<QByteArray, QList<QList<int>>> pages;
    for (const auto &s : stored)
        pages[s.name] << linesPerPage(s.drawing);
    EXPECT_EQ(pages.value("kept"), QList<QList<int>>{QList<int>({2, 3})});
    EXPECT_EQ(pages.value("held"), QList<QList<int>>{QList<int>({2, 2, 3, 3})});
    EXPECT_EQ(pages.value("plain"), QList<QList<int>>{QList<int>({1})});
    EXPECT_EQ(stored.size(), 3);
    const QString completed = lpstat("completed"), notCompleted = lpstat("not-completed");
    for (const int job : {kept, held, plain}) {
        EXPECT_TRUE(listed(completed, job)) << job << "\n" << completed.toStdString();
        EXPECT_FALSE(listed(notCompleted, job)) << job << "\n" << notCompleted.toStdString();
    }
}
