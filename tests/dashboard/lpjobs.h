#pragma once

// Jobs printed with lp into a queue of a private CUPS scheduler of the test
// whose device is the suite's backend, into the real dashboard: each job
// stored is recorded by a trigger of the job database (its name and its
// drawing), so that what CUPS reports for a job is held against what the
// dashboard stored (sqlite3).
#include "common/database/databasenames.h"
#include "tests/dashboard/lpsenders.h"
#include "tests/dashboard/runningdashboard.h"
#include "tests/support/eventually.h"
#include "tests/support/privatecupsd.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <functional>
#include <utility>

namespace LpJobs {

using IntakeTest::linesPerPage;
using IntakeTest::sql;

// Records every new job as it is stored: its name and its drawing.
const char kAuditStored[] =
    "DROP TABLE IF EXISTS OddStored; CREATE TABLE OddStored (Seq INTEGER PRIMARY KEY AUTOINCREMENT, "
    "Name TEXT, Drawing TEXT);"
    "CREATE TRIGGER IF NOT EXISTS OddStoredJob AFTER INSERT ON NewJobs BEGIN "
    "INSERT INTO OddStored (Name, Drawing) SELECT new.Name, CAST(d.JobData AS TEXT) "
    "FROM JobData d WHERE d.ID = new.JobDataID; END;";

struct Stored {
    QByteArray name;
    QByteArray drawing;
};

// The jobs stored in the database that `query` asks (that of another user's
// dashboard, say).
inline QList<Stored> storedJobs(const std::function<QString(const QString &)> &query)
{
    QList<Stored> jobs;
    const QString rows = query(QStringLiteral("SELECT hex(Name) || '|' || hex(Drawing) FROM OddStored ORDER BY Seq"));
    for (const QString &row : rows.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        jobs.append({QByteArray::fromHex(row.section(QLatin1Char('|'), 0, 0).toLatin1()),
                     QByteArray::fromHex(row.section(QLatin1Char('|'), 1).toLatin1())});
    return jobs;
}

inline QList<Stored> storedJobs()
{
    return storedJobs([](const QString &query) { return sql(query); });
}

// A4 pages, page p stroking pages[p] lines; titled when a title is given.
inline QByteArray pagesOfLines(const QList<int> &pages, const QByteArray &title = QByteArray())
{
    QByteArray ps = "%!PS-Adobe-3.0\n";
    if (!title.isNull())
        ps += "%%Title: " + title + "\n";
    ps += "%%BoundingBox: 0 0 595 842\n%%Pages: " + QByteArray::number(pages.size()) + "\n%%EndComments\n";
    for (int p = 0; p < pages.size(); ++p) {
        const QByteArray n = QByteArray::number(p + 1);
        ps += "%%Page: " + n + " " + n + "\n";
        for (int i = 0; i < pages[p]; ++i)
            ps += QByteArray::number(72 + 12 * i) + " 100 moveto 0 500 rlineto 2 setlinewidth stroke\n";
        ps += "showpage\n";
    }
    return ps + "%%EOF\n";
}

// A PDF of the PostScript made by ps2pdf in that folder as `name`.pdf (its
// source beside it as `name`.ps).
inline QString pdfOf(const QString &folder, const QString &name, const QByteArray &ps)
{
    const QString source = IntakeTest::writeFile(folder, name + QStringLiteral(".ps"), ps);
    const QString pdf = QDir(folder).filePath(name + QStringLiteral(".pdf"));
    QProcess ps2pdf;
    ps2pdf.start(QStringLiteral("ps2pdf"), {source, pdf});
    EXPECT_TRUE(ps2pdf.waitForFinished(60000));
    EXPECT_EQ(ps2pdf.exitCode(), 0);
    return pdf;
}

class LpJobsTest : public RunningDashboard
{
protected:
    // `artefacts`: the folder of the failed cases' logs; `queue`: the prefix of
    // the queue's name; `givenUpSeconds`: how long the scheduler waits for
    // a job's document to arrive whole.
    LpJobsTest(const QString &artefacts, QString queue, int givenUpSeconds = 5)
        : RunningDashboard(artefacts), m_queue(std::move(queue)), m_givenUpSeconds(givenUpSeconds)
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LpSenders::startScheduler(cupsd, m_queue, 1, &queues, m_givenUpSeconds));
        ASSERT_NO_FATAL_FAILURE(startDashboard());
        sql(QLatin1String(kAuditStored));
    }

    void TearDown() override
    {
        RunningDashboard::TearDown();
        cupsd.stop();
    }

    QString writeFile(const QString &name, const QByteArray &bytes) { return IntakeTest::writeFile(dir.path(), name, bytes); }

    // A PDF of the pages made by ps2pdf.
    QString pdfOf(const QString &name, const QByteArray &ps) { return LpJobs::pdfOf(dir.path(), name, ps); }

    // The pages of a document as Ghostscript draws them.
    int gsPageCount(const QString &file)
    {
        QTemporaryDir pages;
        QProcess gs;
        gs.start(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                        QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pnggray"),
                                        QStringLiteral("-r10"), QStringLiteral("-sOutputFile=") + pages.filePath(QStringLiteral("p%d.png")),
                                        file});
        EXPECT_TRUE(gs.waitForFinished(60000));
        return QDir(pages.path()).entryList(QDir::Files).size();
    }

    // lp into the queue: the scheduler's job number (0 when lp refused).
    int lp(const QStringList &arguments)
    {
        const QByteArray answer =
            cupsd.run(QStringLiteral("lp"), QStringList{QStringLiteral("-d"), queues.first()} + arguments);
        lastLp = answer.isNull() ? cupsd.error().toUtf8() : answer;
        const QRegularExpression id(QStringLiteral("request id is \\S+-(\\d+) "));
        const auto match = id.match(QString::fromLocal8Bit(answer));
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    }

    int jobState(int job) const { return LpSenders::jobState(cupsd, job); }

    QString jobLogText(int job) const { return cupsd.jobLog(job).join(QLatin1Char('\n')); }

    static QStringList spoolFiles()
    {
        return QDir(DatabaseNames::appDataDataFolder() + QStringLiteral("temp-ps"))
            .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    void waitEnded(int job, int timeoutMs = 180000)
    {
        ASSERT_EVENTUALLY(jobState(job) > IPP_JSTATE_STOPPED, timeoutMs) << jobLogText(job).toStdString();
        ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 120000);
    }

    PrivateCupsd cupsd;
    QStringList queues;
    QTemporaryDir dir;
    QByteArray lastLp;

private:
    QString m_queue;
    int m_givenUpSeconds;
};

} // namespace LpJobs
