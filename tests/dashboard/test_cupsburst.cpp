// Bursts of prints with lp into three queues of a private CUPS scheduler of
// the test at once, four senders to a queue printing as fast as lp returns,
// into the real dashboard (and its job manager) through the suite's CUPS
// backend: jobs of one page, of fifty pages and of a big picture, some in
// copies, under names of odd characters. Meanwhile the dashboard is ended
// and started again, killed outright (at chosen steps of its intake through
// a debugger, and again as its next start takes in what a kill left), jobs
// are cancelled as they are sent (with cancel and lprm) and a sender goes
// away while lp spools its job. What CUPS reports for each job is held
// against the job database (sqlite3): a job CUPS completed is stored once,
// whole, under its name with each of its pages as it was drawn (and, of
// some, as Ghostscript draws what was sent), in the order its queue sent
// it; no job is stored twice, and none that CUPS did not complete is stored
// in part.
#include "common/database/databasenames.h"
#include "common/utilities/networking/localsocketpath.h"
#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/dashboard/documentpages.h"
#include "tests/dashboard/lpsenders.h"
#include "tests/dashboard/testfilter.h"
#include "tests/support/childprocess.h"
#include "tests/support/commandpeer.h"
#include "tests/support/eventloopexit.h"
#include "tests/support/eventually.h"
#include "tests/support/helddatabase.h"
#include "tests/support/killedatstep.h"
#include "tests/support/privatecupsd.h"
#include "tests/support/processreadings.h"
#include "tests/support/serverhammer.h"
#include "tests/support/testprograms.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using IntakeTest::binary;
using IntakeTest::sql;

// Records every new job as it is stored, in the order of storing: its name,
// its drawing's row and the drawing itself.
const char kAuditStored[] =
    "DROP TABLE IF EXISTS BurstStored; CREATE TABLE BurstStored (Seq INTEGER PRIMARY KEY AUTOINCREMENT, "
    "Name TEXT, DrawingId INTEGER, Drawing TEXT);"
    "CREATE TRIGGER IF NOT EXISTS BurstStoredJob AFTER INSERT ON NewJobs BEGIN "
    "INSERT INTO BurstStored (Name, DrawingId, Drawing) SELECT new.Name, new.JobDataID, CAST(d.JobData AS TEXT) "
    "FROM JobData d WHERE d.ID = new.JobDataID; END;";

// A page of a stored drawing as the test reads it back: the lines it
// strokes and the pictures it holds.
struct StoredPage {
    int lines = 0;
    int pictures = 0;
    bool operator==(const StoredPage &o) const { return lines == o.lines && pictures == o.pictures; }
};

QList<StoredPage> pagesOf(const QByteArray &drawing)
{
    QList<StoredPage> pages;
    for (int at = drawing.indexOf("<page "); at >= 0;) {
        const int next = drawing.indexOf("<page ", at + 6);
        const QByteArray page = drawing.mid(at, next < 0 ? -1 : next - at);
        pages.append({int(page.count("stroke-width=")), int(page.count("<image"))});
        at = next;
    }
    if (pages.isEmpty() && !drawing.isEmpty())
        pages.append({int(drawing.count("stroke-width=")), int(drawing.count("<image"))});
    return pages;
}

struct Stored {
    QString name;
    QString drawingId;
    QList<StoredPage> pages;
};

QList<Stored> storedInOrder()
{
    QList<Stored> jobs;
    const QString rows =
        sql(QStringLiteral("SELECT hex(Name) || '|' || DrawingId || '|' || hex(Drawing) FROM BurstStored ORDER BY Seq"));
    for (const QString &row : rows.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        jobs.append({QString::fromUtf8(QByteArray::fromHex(row.section(QLatin1Char('|'), 0, 0).toLatin1())),
                     row.section(QLatin1Char('|'), 1, 1),
                     pagesOf(QByteArray::fromHex(row.section(QLatin1Char('|'), 2, 2).toLatin1()))});
    return jobs;
}

int storedCount()
{
    return sql(QStringLiteral("SELECT COUNT(*) FROM BurstStored")).toInt();
}

// The drawing the job of the name was stored with (the first, if more).
QByteArray storedDrawing(const QString &name)
{
    return QByteArray::fromHex(sql(QStringLiteral("SELECT hex(Drawing) FROM BurstStored WHERE hex(Name) = '%1' "
                                                  "ORDER BY Seq LIMIT 1")
                                       .arg(QString::fromLatin1(name.toUtf8().toHex().toUpper())))
                                   .toLatin1());
}

// Each page of the document as Ghostscript draws it, at the dots an inch
// the stored pages are drawn at by librsvg.
QList<QImage> ghostscriptPages(const QString &file)
{
    QTemporaryDir pages;
    QProcess gs;
    gs.start(QStringLiteral("gs"),
             {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"),
              QStringLiteral("-sDEVICE=pnggray"), QStringLiteral("-r%1").arg(DocumentPages::kDotsPerInch),
              QStringLiteral("-sOutputFile=") + pages.filePath(QStringLiteral("p%05d.png")), file});
    EXPECT_TRUE(gs.waitForFinished(120000));
    QList<QImage> images;
    for (const QString &png : QDir(pages.path()).entryList(QDir::Files, QDir::Name))
        images << QImage(pages.filePath(png)).convertToFormat(QImage::Format_Grayscale8);
    return images;
}

// A document of A4 pages without a title of its own (CUPS names it): page p
// strokes lines[p] short lines, and a page with a picture holds one of
// side x side RGB samples written as binary, as design programs write them.
QByteArray document(const QList<int> &lines, int pictureSide = 0)
{
    QByteArray ps = "%!PS-Adobe-3.0\n%%Pages: " + QByteArray::number(lines.size()) + "\n%%EndComments\n";
    QByteArray samples(pictureSide * pictureSide * 3, '\0');
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = char((i * 31 + i / 997) & 0xff);
    for (int p = 0; p < lines.size(); ++p) {
        const QByteArray n = QByteArray::number(p + 1);
        ps += "%%Page: " + n + " " + n + "\n";
        if (pictureSide > 0) {
            const QByteArray side = QByteArray::number(pictureSide);
            ps += "gsave 60 300 translate 400 400 scale\n/row " + QByteArray::number(pictureSide * 3) + " string def\n"
                  + side + " " + side + " 8 [" + side + " 0 0 -" + side + " 0 " + side
                  + "] {currentfile row readstring pop} false 3 colorimage\n" + samples + "\ngrestore\n";
        }
        for (int i = 0; i < lines[p]; ++i)
            ps += QByteArray::number(40 + 12 * (i % 40)) + " " + QByteArray::number(760 - 50 * (i / 40))
                  + " moveto 0 30 rlineto 2 setlinewidth stroke\n";
        ps += "showpage\n";
    }
    return ps + "%%EOF\n";
}

// A PDF of A4 pages written by hand: page p strokes lines[p] short lines
// (where document() strokes them), the first page with a picture of side x
// side RGB samples beneath, stored uncompressed as scanning programs store
// them (a side of 4200 makes the file some 53 MB).
QByteArray pdfDocument(const QList<int> &lines, int pictureSide = 0)
{
    QByteArray pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    QList<qsizetype> offsets;
    const auto object = [&](const QByteArray &body) {
        offsets << pdf.size();
        pdf += QByteArray::number(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    const int pages = int(lines.size());
    // 1 the catalog, 2 the pages, 3 the picture, then a page and its content
    // for each page.
    object("<< /Type /Catalog /Pages 2 0 R >>");
    QByteArray kids;
    for (int p = 0; p < pages; ++p)
        kids += QByteArray::number(4 + 2 * p) + " 0 R ";
    object("<< /Type /Pages /Count " + QByteArray::number(pages) + " /Kids [" + kids + "] >>");
    const int side = std::max(pictureSide, 1);
    QByteArray samples(qsizetype(side) * side * 3, '\0');
    for (int y = 0; y < side; ++y) {
        char *row = samples.data() + qsizetype(y) * side * 3;
        for (int x = 0; x < side; ++x) {
            row[3 * x] = char(x * 255 / side);
            row[3 * x + 1] = char(y * 255 / side);
            row[3 * x + 2] = char(((x / 300 + y / 300) % 2) * 200);
        }
    }
    object("<< /Type /XObject /Subtype /Image /Width " + QByteArray::number(side) + " /Height "
           + QByteArray::number(side) + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Length "
           + QByteArray::number(samples.size()) + " >>\nstream\n" + samples + "\nendstream");
    samples.clear();
    for (int p = 0; p < pages; ++p) {
        object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /XObject << /Im0 3 0 R >> >> "
               "/Contents "
               + QByteArray::number(5 + 2 * p) + " 0 R >>");
        QByteArray content;
        if (p == 0 && pictureSide > 0)
            content += "q 400 0 0 400 60 300 cm /Im0 Do Q\n";
        for (int i = 0; i < lines[p]; ++i)
            content += "2 w " + QByteArray::number(40 + 12 * (i % 40)) + " " + QByteArray::number(760 - 50 * (i / 40))
                       + " m " + QByteArray::number(40 + 12 * (i % 40)) + " " + QByteArray::number(790 - 50 * (i / 40))
                       + " l S\n";
        object("<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream");
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype at : offsets)
        pdf += QByteArray::number(qlonglong(at)).rightJustified(10, '0') + " 00000 n \n";
    return pdf + "trailer\n<< /Size " + QByteArray::number(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(qlonglong(xref)) + "\n%%EOF\n";
}

// A photo of width x height dots in PNG or JPEG: colours running across it.
QByteArray photo(int width, int height, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x ^ y) & 0xff));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

// Whether a dashboard takes connections on its print-data socket (the file
// of one killed before stays behind and takes none).
bool printDataTaken()
{
    return takesConnections(LocalSocketPath::fullPath(QStringLiteral("TalvexLaser") + backendUserName()));
}

// What a job is, what it should be stored as, and what became of it.
struct Printed {
    QString title;           // as lp is given it, unique to the job
    QString queue;
    QList<StoredPage> pages; // as drawn
    int job = 0;             // the scheduler's number
    QString file;            // its document, of a job of one
    bool raw = false;        // sent as the document stands
    bool inkOnly = false;    // of text or a photo: its pages, and which hold a picture
};

class CupsBurst : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LpSenders::startScheduler(cupsd, QStringLiteral("TalvexBurst"), 3, &queues));
    }

    void addQueue(const QString &name) { LpSenders::addQueue(cupsd, name); }

    void TearDown() override
    {
        for (auto &sender : senders)
            sender->kill();
        if (dashboard.state() != QProcess::NotRunning && dashboard.processId() > 0) {
            ::kill(pid_t(dashboard.processId()), SIGCONT);
            dashboard.terminate();
            dashboard.waitForFinished(30000);
        }
        // The job manager the dashboard opened.
        for (const qint64 pid : processesOf(binary(QStringLiteral("job-manager/TalvexJobManager"))))
            ::kill(pid_t(pid), SIGKILL);
        cupsd.stop();
    }

    // Audits the jobs stored from now on (the jobs of an earlier test of
    // this program stay in the database).
    void auditStored()
    {
        drawingsBefore = sql(QStringLiteral("SELECT ifnull(max(ID), 0) FROM JobData")).toInt();
        sql(QLatin1String(kAuditStored));
    }

    void startDashboard(const QStringList &arguments = {})
    {
        ASSERT_TRUE(startDashboardProgram(dashboard, arguments));
        ASSERT_EVENTUALLY(printDataTaken(), 60000) << output().right(3000).toStdString();
        ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")) != QString(), 60000);
        // The dashboard started here, not one that handed over to another.
        ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(6000).toStdString();
    }

    // Holds the running dashboard still (SIGSTOP), or lets it go on.
    void holdDashboard(bool hold)
    {
        ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(6000).toStdString();
        ASSERT_GT(dashboard.processId(), 0);
        ::kill(pid_t(dashboard.processId()), hold ? SIGSTOP : SIGCONT);
    }

    // Starts the dashboard under a debugger that kills it outright (SIGKILL)
    // once it enters the function (or once that returns, with `returned`),
    // and waits for that.
    void startDashboardKilledAt(const QString &function, bool returned)
    {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TALVEX_MESSAGE_AUTOANSWER"), QStringLiteral("1"));
        dashboard.setProcessEnvironment(env);
        dashboard.setProcessChannelMode(QProcess::MergedChannels);
        dashboard.setWorkingDirectory(binary(QStringLiteral("dashboard")));
        QStringList arguments{QStringLiteral("-nx"), QStringLiteral("-batch"), QStringLiteral("-ex"),
                              QStringLiteral("break '%1'").arg(function), QStringLiteral("-ex"), QStringLiteral("run")};
        if (returned)
            arguments << QStringLiteral("-ex") << QStringLiteral("finish");
        arguments << QStringLiteral("-ex") << QStringLiteral("bt 6") << QStringLiteral("-ex") << QStringLiteral("kill")
                  << QStringLiteral("--args") << binary(QStringLiteral("dashboard/TalvexDashboard"))
                  << QStringLiteral("--ignore-opengl");
        ChildProcesses::start(dashboard, QStringLiteral("gdb"), arguments);
        ASSERT_TRUE(dashboard.waitForStarted(30000));
        ASSERT_TRUE(dashboard.waitForFinished(240000)) << output().right(3000).toStdString();
        const QByteArray said = output();
        ASSERT_TRUE(said.contains("killed]")) << said.right(3000).toStdString();
        const QByteArray frame = said.mid(said.lastIndexOf("\n#0") + 1);
        std::cout << "[killed again at] " << frame.left(frame.indexOf('\n')).toStdString() << std::endl;
    }

    // What the dashboard said so far.
    QByteArray output() { return log += dashboard.readAll(); }

    // Ends the dashboard as the operator quits it, or kills it outright.
    void endDashboard(bool kill)
    {
        ::kill(pid_t(dashboard.processId()), kill ? SIGKILL : SIGTERM);
        ASSERT_TRUE(dashboard.waitForFinished(60000));
        output();
    }

    // A file of the test's folder with the bytes: its path.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size());
        return f.fileName();
    }

    // The burst's jobs: sender s of queue q prints `perSender` jobs, one
    // after the other as fast as lp returns; job k of a sender is of one
    // page, but every fifth of fifty pages and every seventh a big picture,
    // some in copies, some through the queue's filters and the rest raw.
    void startSenders(int perSender)
    {
        for (int q = 0; q < queues.size(); ++q) {
            for (int s = 0; s < 4; ++s) {
                QByteArray script;
                for (int k = 0; k < perSender; ++k) {
                    const int n = int(printed.size());
                    Printed job;
                    job.queue = queues[q];
                    job.title = QStringLiteral("Burst %1 «%2» \"q%3\" 's%4' (k%5 \\ 100%) #%1")
                                    .arg(n)
                                    .arg(QChar(0x4e00 + n))
                                    .arg(q)
                                    .arg(s)
                                    .arg(k);
                    QList<int> lines;
                    int picture = 0;
                    if (n % 5 == 3) {
                        for (int p = 0; p < 50; ++p)
                            lines << 1 + (n + 3 * p) % 47;
                    } else if (n % 7 == 5) {
                        lines << 1 + n % 9;
                        picture = 700; // about 1.5 MB of samples
                    } else {
                        lines << 1 + n % 59;
                    }
                    // Copies (not collated) are stored as each page so
                    // often in turn; of a file printed raw, as the file
                    // whole again for each copy.
                    const int copies = n % 4 == 2 ? 2 + n % 2 : 1;
                    const bool raw = n % 3 != 1;
                    for (int c = 0; raw && c < copies; ++c)
                        for (int l : lines)
                            job.pages.append({l, picture ? 1 : 0});
                    for (int l : lines)
                        for (int c = 0; !raw && c < copies; ++c)
                            job.pages.append({l, picture ? 1 : 0});
                    QStringList options{QStringLiteral("-d"), job.queue};
                    if (raw)
                        options << QStringLiteral("-o") << QStringLiteral("raw");
                    if (copies > 1)
                        options << QStringLiteral("-n") << QString::number(copies);
                    const QString file = writeFile(QStringLiteral("job%1.ps").arg(n), document(lines, picture));
                    job.file = file;
                    job.raw = raw;
                    script += LpSenders::lpLine(n, options, job.title, file);
                    printed.append(job);
                }
                LpSenders::startSender(senders, script);
            }
        }
    }

    // A burst of jobs of several documents: sender s of queue q prints
    // `perSender` jobs of one to three documents of one to three pages each,
    // one after the other as fast as lp returns; those through the queue's
    // filters some in copies (not collated: each document's every page so
    // often in turn, the documents in order), the rest raw.
    void startSendersOfSeveralDocuments(int sendersPerQueue, int perSender)
    {
        for (int q = 0; q < queues.size(); ++q) {
            for (int s = 0; s < sendersPerQueue; ++s) {
                QByteArray script;
                for (int k = 0; k < perSender; ++k) {
                    const int n = int(printed.size());
                    Printed job;
                    job.queue = queues[q];
                    job.title = QStringLiteral("Documents %1 \"q%2\" 's%3' k%4").arg(n).arg(q).arg(s).arg(k);
                    const bool raw = n % 3 == 0;
                    const int copies = !raw && n % 2 == 1 ? 2 + n % 3 % 2 : 1;
                    QStringList options{QStringLiteral("-d"), job.queue};
                    if (raw)
                        options << QStringLiteral("-o") << QStringLiteral("raw");
                    if (copies > 1)
                        options << QStringLiteral("-n") << QString::number(copies);
                    QStringList files;
                    const int documents = 1 + (n + k) % 3;
                    for (int d = 0; d < documents; ++d) {
                        QList<int> lines;
                        for (int p = 0; p <= (n + d) % 3; ++p)
                            lines << 1 + (7 * n + 5 * d + 3 * p) % 43;
                        for (int l : lines)
                            for (int c = 0; c < copies; ++c)
                                job.pages.append({l, 0});
                        files << writeFile(QStringLiteral("job%1-%2.ps").arg(n).arg(d), document(lines));
                    }
                    script += LpSenders::lpLine(n, options, job.title, files);
                    printed.append(job);
                }
                LpSenders::startSender(senders, script);
            }
        }
    }

    // Waits for the senders to end, and notes each job's number.
    void collectJobNumbers()
    {
        ASSERT_NO_FATAL_FAILURE(LpSenders::collectJobNumbers(senders, [this](int n, int job) { printed[n].job = job; }));
        for (const Printed &job : printed)
            ASSERT_GT(job.job, 0) << job.title.toStdString();
    }

    // The job's state as the scheduler tells it, 0 when it has no such job.
    int jobState(int job) const
    {
        const auto found = schedulerJobs();
        const auto it = std::find_if(found.cbegin(), found.cend(), [job](const SchedulerJob &j) { return j.id == job; });
        return it == found.cend() ? 0 : it->state;
    }

    // The scheduler's number of the job of the title, or 0 while it has none.
    int jobNamed(const QString &title) const
    {
        const auto found = schedulerJobs();
        const auto it =
            std::find_if(found.cbegin(), found.cend(), [&title](const SchedulerJob &j) { return j.title == title; });
        return it == found.cend() ? 0 : it->id;
    }

    // Every job the test's scheduler has, ended or not.
    struct SchedulerJob {
        int id = 0;
        int state = 0;
        QString title;
    };
    QList<SchedulerJob> schedulerJobs() const
    {
        cupsSetServer(QFile::encodeName(cupsd.socket()).constData());
        cups_job_t *jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
        QList<SchedulerJob> found;
        for (int i = 0; i < count; ++i)
            found.append({jobs[i].id, int(jobs[i].state), QString::fromUtf8(jobs[i].title ? jobs[i].title : "")});
        cupsFreeJobs(count, jobs);
        return found;
    }

    QString jobLog(int job) const { return cupsd.jobLog(job).join('\n'); }

    // Each job's place among the last starts of the jobs' backends in the
    // scheduler's log: the run that delivered it (a queue sends one job at a
    // time).
    QMap<int, int> lastSent() const
    {
        QFile file(cupsd.folder() + QStringLiteral("/log/error_log"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QRegularExpression started(QStringLiteral("\\[Job (\\d+)\\] Started backend"));
        QMap<int, int> sent;
        int at = 0;
        for (auto it = started.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();)
            sent.insert(it.next().captured(1).toInt(), at++);
        return sent;
    }

    // Waits for every job to end in CUPS and for the dashboard to have
    // nothing left to store; then holds each job's end against what is
    // stored. Every job is completed and stored once, whole, under its name,
    // but the jobs `notCompleted` names, which CUPS must not complete and
    // nothing of which is stored, and the jobs `eitherWay` names, each
    // stored once, whole, or not at all, and once if completed. Nothing else is stored, and the jobs of
    // each queue are stored in the order the queue sent them.
    void expectStoredAsCupsEnded(const QSet<int> &notCompleted = {}, const QSet<int> &eitherWay = {})
    {
        for (const Printed &job : printed)
            ASSERT_EVENTUALLY(jobState(job.job) > IPP_JSTATE_STOPPED, 900000)
                << job.title.toStdString() << "\n" << jobLog(job.job).toStdString();
        const QString spool = DatabaseNames::appDataDataFolder() + QStringLiteral("temp-ps");
        int completed = 0;
        for (const Printed &job : printed)
            completed += jobState(job.job) == IPP_JSTATE_COMPLETED ? 1 : 0;
        ASSERT_EVENTUALLY(storedCount() >= completed
                              && QDir(spool).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty(),
                          600000)
            << output().right(3000).toStdString();
        QTest::qWait(2000); // a job stored twice would be stored by now
        const QList<Stored> stored = storedInOrder();
        QMap<QString, int> seen;
        QSet<QString> drawings;
        QMap<QString, QList<int>> orderOf; // by queue: the jobs' numbers in the order stored
        QMap<QString, const Printed *> byTitle;
        for (const Printed &job : printed)
            byTitle.insert(job.title, &job);
        for (const Stored &s : stored) {
            SCOPED_TRACE(s.name.toStdString());
            ++seen[s.name];
            EXPECT_FALSE(drawings.contains(s.drawingId)) << "the drawing of another job";
            drawings.insert(s.drawingId);
            const Printed *job = byTitle.value(s.name);
            if (!job) {
                ADD_FAILURE() << "a job that was not printed, of " << s.pages.size() << " pages";
                continue;
            }
            EXPECT_EQ(s.pages.size(), job->pages.size());
            if (job->inkOnly) {
                for (int p = 0; p < std::min(s.pages.size(), job->pages.size()); ++p)
                    EXPECT_EQ(s.pages[p].pictures > 0, job->pages[p].pictures > 0) << "page " << p + 1;
            } else {
                EXPECT_TRUE(s.pages == job->pages) << "pages as drawn";
            }
            orderOf[job->queue] << job->job;
        }
        for (const Printed &job : printed) {
            SCOPED_TRACE(job.title.toStdString() + " (job " + std::to_string(job.job) + ")");
            if (eitherWay.contains(job.job)) {
                // Cancelled once it was sent whole, it is stored all the same.
                EXPECT_EQ(seen.value(job.title), jobState(job.job) == IPP_JSTATE_COMPLETED ? 1 : seen.value(job.title) ? 1 : 0)
                    << "stored\n" << jobLog(job.job).toStdString();
                continue;
            }
            const bool completes = !notCompleted.contains(job.job);
            EXPECT_EQ(jobState(job.job) == IPP_JSTATE_COMPLETED, completes) << jobLog(job.job).toStdString();
            EXPECT_EQ(seen.value(job.title), completes ? 1 : 0) << "stored\n" << jobLog(job.job).toStdString();
        }
        // What the job manager lists: the new jobs and those moved into its
        // folders, each once, with the drawing it was stored with.
        QMap<QString, QStringList> listed;
        for (const QString &row : sql(QStringLiteral("SELECT hex(Name) || '|' || JobDataID FROM (SELECT Name, JobDataID "
                                                     "FROM NewJobs UNION ALL SELECT Name, JobDataID FROM Jobs) "
                                                     "WHERE JobDataID > %1")
                                          .arg(drawingsBefore))
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            listed[QString::fromUtf8(QByteArray::fromHex(row.section(QLatin1Char('|'), 0, 0).toLatin1()))]
                << row.section(QLatin1Char('|'), 1, 1);
        for (const Stored &s : stored)
            EXPECT_EQ(listed.value(s.name), QStringList{s.drawingId}) << s.name.toStdString() << ": listed once";
        EXPECT_EQ(listed.size(), stored.size());
        // A queue sends its jobs one at a time, in the order their documents
        // came in whole (a job printed later may overtake one still coming
        // in) or, where the backend holds a job back, in the order printed.
        const QMap<int, int> sent = lastSent();
        for (auto it = orderOf.cbegin(); it != orderOf.cend(); ++it) {
            QList<int> sorted = it.value();
            std::sort(sorted.begin(), sorted.end(),
                      [&](int a, int b) { return sent.value(a, INT_MAX) < sent.value(b, INT_MAX); });
            EXPECT_EQ(it.value(), sorted) << it.key().toStdString() << ": stored in the order the queue sent them";
            // The first job stored before one printed earlier: both jobs' logs.
            for (int i = 0; i < it.value().size(); ++i) {
                if (it.value()[i] != sorted[i]) {
                    std::cout << "job " << it.value()[i] << ":\n" << jobLog(it.value()[i]).toStdString() << "\njob "
                              << sorted[i] << ":\n" << jobLog(sorted[i]).toStdString() << std::endl;
                    break;
                }
            }
        }
        std::cout << "[figures] " << printed.size() << " printed, " << completed << " completed, " << stored.size()
                  << " stored" << std::endl;
    }

    // The lines of each job sent raw without a picture where Ghostscript
    // draws them on its first and last page, and nothing else there.
    void expectRawPagesAsGhostscriptDraws()
    {
        for (const Printed &job : printed) {
            if (!job.raw || job.pages.isEmpty() || job.pages.first().pictures > 0)
                continue;
            SCOPED_TRACE(job.title.toStdString());
            const QList<QImage> want = ghostscriptPages(job.file);
            const QByteArray drawing = storedDrawing(job.title);
            const QList<DocumentPages::PageSize> sizes = DocumentPages::storedPageSizes(drawing);
            ASSERT_EQ(sizes.size(), job.pages.size());
            ASSERT_EQ(job.pages.size() % want.size(), 0);
            for (int p = 0; p < want.size(); p += std::max(1, int(want.size()) - 1)) {
                const QImage page = DocumentPages::storedPage(drawing, p, sizes[p]);
                ASSERT_EQ(page.size(), want[p].size()) << "page " << p + 1;
                const int dark = DocumentPages::darkDots(want[p]);
                EXPECT_LE(DocumentPages::unmatchedDots(want[p], page), 2 + dark / 20)
                    << "page " << p + 1 << " of " << dark;
                EXPECT_LE(DocumentPages::unmatchedDots(page, want[p]), 2 + dark / 20)
                    << "page " << p + 1 << " of " << dark;
            }
        }
    }

    PrivateCupsd cupsd;
    QStringList queues;
    QTemporaryDir dir;
    ChildProcess dashboard;
    QByteArray log;
    std::vector<std::unique_ptr<ChildProcess>> senders;
    QList<Printed> printed;
    int drawingsBefore = 0;
};

// The burst's scheduler with the filter of the tests beside its own.
class CupsBurstBesideAStall : public CupsBurst
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runs.isValid());
        ASSERT_TRUE(TestFilter::add(cupsd, runs.path()));
        CupsBurst::SetUp();
    }

    QTemporaryDir runs;
};

} // namespace

// Twelve senders into three queues while the job manager is open; the
// dashboard is ended as the operator quits it and started again, and later
// killed outright and started again, both in the middle of the burst.
TEST_F(CupsBurst, AQuitAndAKillMidBurstLoseNoJobAndStoreNoneTwice)
{
    ASSERT_NO_FATAL_FAILURE(startDashboard({QStringLiteral("--open-jm")}));
    auditStored();
    startSenders(6);
    // Quit, killed, quit and killed again, each once more jobs are stored.
    for (const int some : {10, 22, 34, 46}) {
        ASSERT_EVENTUALLY(storedCount() >= some, 300000) << output().right(3000).toStdString();
        ASSERT_NO_FATAL_FAILURE(endDashboard(some == 22 || some == 46));
        ASSERT_NO_FATAL_FAILURE(startDashboard());
    }
    ASSERT_NO_FATAL_FAILURE(collectJobNumbers());
    expectStoredAsCupsEnded();
}

// Twelve senders print forty-eight jobs into three queues while the job
// manager is open; the dashboard is killed outright at one step of its
// intake after another, each time a few more jobs are stored, and started
// again: while a backend streams a job, as a whole job is taken, as its
// conversion starts, with its rows written but not committed (before and
// after they are named beside its spool file), right after the commit
// before its sender is answered, as its spool file is to go, as a sender
// asks how its job ended, and as a sender tells that it heard. Each job
// CUPS completes is stored once, whole, in the order its queue sent it;
// none is lost or stored twice.
TEST_F(CupsBurst, KillsAtEachStepOfTheIntakeMidBurstLoseNoJobAndStoreNoneTwice)
{
    ASSERT_NO_FATAL_FAILURE(startDashboard({QStringLiteral("--open-jm")}));
    auditStored();
    startSenders(4);
    const struct {
        const char *function;
        int skip;
        bool returned;
    } steps[] = {
        {"PrinterData::appendData(QByteArray)", 7, false},
        {"PrinterData::markTaken(QString const&)", 0, false},
        {"NewJobHandler::startGhostscript(QString)", 0, false},
        {"NewJobHandler::writeStoreRecord(QString const&, int, int, QString const&)", 0, false},
        {"NewJobHandler::writeStoreRecord(QString const&, int, int, QString const&)", 0, true},
        {"NewJobHandler::settleTaken(PrinterData const&, QString const&)", 0, false},
        {"PrinterData::removeSpoolFile()", 0, false},
        {"NewJobHandler::answerOutcome(QByteArray const&)", 1, false},
        {"NewJobHandler::senderHeard(QByteArray const&)", 0, false},
    };
    int some = 2;
    for (const auto &step : steps) {
        SCOPED_TRACE(std::string(step.function) + (step.returned ? " (returned)" : ""));
        ASSERT_EVENTUALLY(storedCount() >= some, 300000) << output().right(3000).toStdString();
        const QByteArray said = killAtStep(dashboard.processId(), QLatin1String(step.function), step.skip, step.returned);
        if (debuggerRefused(said))
            GTEST_SKIP() << "this machine does not let a debugger attach to the dashboard";
        ASSERT_TRUE(said.contains("killed")) << said.toStdString();
        ASSERT_TRUE(dashboard.waitForFinished(60000)) << said.toStdString();
        EXPECT_EQ(dashboard.exitStatus(), QProcess::CrashExit);
        output();
        const QByteArray frame = said.mid(said.indexOf("\n#0") + 1);
        std::cout << "[killed at] " << frame.left(frame.indexOf('\n')).toStdString() << std::endl;
        ASSERT_NO_FATAL_FAILURE(startDashboard());
        some = storedCount() + 4;
    }
    ASSERT_NO_FATAL_FAILURE(collectJobNumbers());
    ASSERT_NO_FATAL_FAILURE(expectStoredAsCupsEnded());
    expectRawPagesAsGhostscriptDraws();
}

// The same burst while another program holds the job database for writing,
// so that the dashboard keeps the job it converted for when the database is
// free: the holder lets go and the dashboard is killed outright as it
// stores the kept job (its rows written but not committed, named beside its
// spool file, committed before its sender is answered), started again, and
// the database held again. Each job CUPS completes is stored once, whole;
// none is lost or stored twice.
TEST_F(CupsBurst, KillsAsAJobKeptForAHeldDatabaseIsStoredLoseNoJobAndStoreNoneTwice)
{
    ASSERT_NO_FATAL_FAILURE(startDashboard({QStringLiteral("--open-jm")}));
    auditStored();
    startSenders(3);
    const struct {
        const char *function;
        bool returned;
    } steps[] = {
        {"NewJobHandler::writeStoreRecord(QString const&, int, int, QString const&)", false},
        {"NewJobHandler::writeStoreRecord(QString const&, int, int, QString const&)", true},
        {"NewJobHandler::settleTaken(PrinterData const&, QString const&)", false},
    };
    int some = 2;
    for (const auto &step : steps) {
        SCOPED_TRACE(std::string(step.function) + (step.returned ? " (returned)" : ""));
        ASSERT_EVENTUALLY(storedCount() >= some, 300000) << output().right(3000).toStdString();
        const int from = output().size();
        auto holder = std::make_unique<DatabaseHeldElsewhere>(DatabaseNames::jobDatabasePath());
        ASSERT_TRUE(holder->held());
        ASSERT_EVENTUALLY(output().mid(from).contains("will be stored as soon as the database is available"), 120000)
            << output().right(3000).toStdString();
        const int before = storedCount();
        bool released = false;
        const QByteArray said = killAtStep(dashboard.processId(), QLatin1String(step.function), 0, step.returned,
                                           [&] { released = holder->release(); });
        holder.reset();
        if (debuggerRefused(said))
            GTEST_SKIP() << "this machine does not let a debugger attach to the dashboard";
        ASSERT_TRUE(released);
        ASSERT_TRUE(said.contains("killed")) << said.toStdString();
        ASSERT_TRUE(dashboard.waitForFinished(60000)) << said.toStdString();
        EXPECT_EQ(dashboard.exitStatus(), QProcess::CrashExit);
        output();
        const QByteArray frame = said.mid(said.indexOf("\n#0") + 1);
        std::cout << "[killed at] " << frame.left(frame.indexOf('\n')).toStdString() << " with " << before
                  << " stored" << std::endl;
        ASSERT_NO_FATAL_FAILURE(startDashboard());
        some = storedCount() + 4;
    }
    ASSERT_NO_FATAL_FAILURE(collectJobNumbers());
    expectStoredAsCupsEnded();
}

// The burst again, the dashboard killed outright at a step of its intake and
// then, in the start after, killed once more as it takes in what the kill
// left behind: a job committed but its sender not answered (killed as the
// start looks for its rows), a job's rows written but not committed (killed
// with those of the start written and not committed either), a job taken
// whole but not converted (killed as the start converts it), a job being
// converted (killed with the rows of the start's conversion written but not
// committed). Started a third time, each job CUPS completes is stored once,
// whole; none is lost or stored twice.
TEST_F(CupsBurst, KillsAgainAsAStartTakesInWhatAKillLeftLoseNoJobAndStoreNoneTwice)
{
    ASSERT_NO_FATAL_FAILURE(startDashboard({QStringLiteral("--open-jm")}));
    auditStored();
    startSenders(3);
    const QString settled = QStringLiteral("NewJobHandler::settleTaken(PrinterData const&, QString const&)");
    const QString recorded = QStringLiteral("NewJobHandler::writeStoreRecord(QString const&, int, int, QString const&)");
    const QString taken = QStringLiteral("PrinterData::markTaken(QString const&)");
    const QString converted = QStringLiteral("NewJobHandler::startGhostscript(QString)");
    const struct {
        QString first;
        bool firstReturned;
        QString again;
        bool againReturned;
    } steps[] = {
        {settled, false, QStringLiteral("NewJobHandler::earlierStore(QString const&)"), false},
        {recorded, true, recorded, true},
        {taken, true, converted, false},
        {converted, false, recorded, false},
    };
    int some = 2;
    for (const auto &step : steps) {
        SCOPED_TRACE((step.first + QStringLiteral(" then ") + step.again).toStdString());
        ASSERT_EVENTUALLY(storedCount() >= some, 300000) << output().right(3000).toStdString();
        const QByteArray said = killAtStep(dashboard.processId(), step.first, 0, step.firstReturned);
        if (debuggerRefused(said))
            GTEST_SKIP() << "this machine does not let a debugger attach to the dashboard";
        ASSERT_TRUE(said.contains("killed")) << said.toStdString();
        ASSERT_TRUE(dashboard.waitForFinished(60000)) << said.toStdString();
        output();
        const QByteArray frame = said.mid(said.indexOf("\n#0") + 1);
        std::cout << "[killed at] " << frame.left(frame.indexOf('\n')).toStdString() << std::endl;
        ASSERT_NO_FATAL_FAILURE(startDashboardKilledAt(step.again, step.againReturned));
        ASSERT_NO_FATAL_FAILURE(startDashboard());
        some = storedCount() + 4;
    }
    ASSERT_NO_FATAL_FAILURE(collectJobNumbers());
    expectStoredAsCupsEnded();
}

// The operator cancels jobs with lprm in the middle of the burst, the
// dashboard taking jobs in all the while: every job of theirs in the first
// queue at once (one being sent, converted or waiting), then the job the
// second queue is sending. A job cancelled so is never stored in part (nor
// twice); every job CUPS completes is stored once, whole, and CUPS's own
// list of ended jobs (lpstat -W completed) holds every job.
TEST_F(CupsBurst, JobsCancelledWithLprmMidBurstAreNeverStoredInPart)
{
    ASSERT_NO_FATAL_FAILURE(startDashboard());
    auditStored();
    startSenders(3);
    ASSERT_NO_FATAL_FAILURE(collectJobNumbers());
    QSet<int> cancelled;
    const auto queued = [&](const QString &queue, bool processingOnly) {
        QSet<int> jobs;
        for (const Printed &job : printed) {
            const int state = jobState(job.job);
            if (job.queue == queue && (state == IPP_JSTATE_PROCESSING || (!processingOnly && state < IPP_JSTATE_STOPPED)))
                jobs.insert(job.job);
        }
        return jobs;
    };
    ASSERT_EVENTUALLY(storedCount() >= 4 && !queued(queues[0], true).isEmpty(), 300000) << output().right(3000).toStdString();
    const QSet<int> first = queued(queues[0], false);
    ASSERT_FALSE(cupsd.run(QStringLiteral("lprm"), {QStringLiteral("-P"), queues[0], QStringLiteral("-")}).isNull())
        << cupsd.error().toStdString();
    cancelled += first;
    ASSERT_EVENTUALLY(storedCount() >= 8 && !queued(queues[1], true).isEmpty(), 300000) << output().right(3000).toStdString();
    const QSet<int> sending = queued(queues[1], true);
    QStringList numbers;
    for (const int job : sending)
        numbers << QString::number(job);
    ASSERT_FALSE(cupsd.run(QStringLiteral("lprm"), QStringList{QStringLiteral("-P"), queues[1]} + numbers).isNull())
        << cupsd.error().toStdString();
    cancelled += sending;
    ASSERT_NO_FATAL_FAILURE(expectStoredAsCupsEnded({}, cancelled));
    int cancelledInCups = 0;
    for (const int job : cancelled)
        cancelledInCups += jobState(job) == IPP_JSTATE_CANCELED ? 1 : 0;
    EXPECT_GT(cancelledInCups, 0) << "lprm cancelled none";
    // CUPS's own list of ended jobs: every one of them, none left waiting.
    QSet<int> all, listed;
    for (const Printed &job : printed)
        all.insert(job.job);
    const QByteArray said = cupsd.run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o")});
    ASSERT_FALSE(said.isNull()) << cupsd.error().toStdString();
    const QRegularExpression line(QStringLiteral("^\\S+-(\\d+)\\s"), QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(QString::fromUtf8(said)); it.hasNext();)
        listed.insert(it.next().captured(1).toInt());
    EXPECT_EQ(listed, all) << said.toStdString();
    std::cout << "[figures] " << cancelled.size() << " cancelled with lprm, " << cancelledInCups << " cancelled in CUPS"
              << std::endl;
}

// A job of two hundred pages, each with a picture, then twenty-four senders
// printing into six queues at once while the job manager is open; the
// dashboard is held still (as one busy storing) for fifteen seconds, longer
// than a sender is given to be served, once while it converts the big job
// and once later in the burst. Each job CUPS completes is stored once, whole, under
// its own name, in the order its queue sent it; no job is lost or stored
// twice.
TEST_F(CupsBurst, SixQueuesAndABigJobGetThroughADashboardHeldStillMidBurst)
{
    for (int q = queues.size() + 1; q <= 6; ++q) {
        queues << QStringLiteral("TalvexBurst%1").arg(q);
        ASSERT_NO_FATAL_FAILURE(addQueue(queues.last()));
    }
    ASSERT_NO_FATAL_FAILURE(startDashboard({QStringLiteral("--open-jm")}));
    auditStored();
    Printed big;
    big.queue = queues[0];
    big.title = QStringLiteral("Big job of two hundred pages");
    QList<int> lines;
    for (int p = 0; p < 200; ++p) {
        lines << 1 + (5 * p) % 53;
        big.pages.append({lines.last(), 1});
    }
    printed.append(big);
    LpSenders::startSender(senders, LpSenders::lpLine(0, {QStringLiteral("-d"), big.queue}, big.title,
                                                      writeFile(QStringLiteral("big.ps"), document(lines, 160))));
    startSenders(2);
    ASSERT_EVENTUALLY(jobNamed(big.title) > 0 && jobLog(jobNamed(big.title)).contains(QStringLiteral("it converts it")),
                      120000)
        << output().right(3000).toStdString();
    for (const int some : {0, 16}) {
        ASSERT_EVENTUALLY(storedCount() >= some, 300000) << output().right(3000).toStdString();
        ASSERT_NO_FATAL_FAILURE(holdDashboard(true));
        QTest::qWait(15000);
        ASSERT_NO_FATAL_FAILURE(holdDashboard(false));
    }
    ASSERT_NO_FATAL_FAILURE(collectJobNumbers());
    expectStoredAsCupsEnded();
}

// Jobs of several documents, some in copies, printed into three queues at
// once by three senders each; the dashboard is killed outright and started
// again, then ended as the operator quits it and started again, in the
// middle of the burst. Each job CUPS completes is stored once with every
// page of each of its documents, in order.
TEST_F(CupsBurst, JobsOfSeveralDocumentsIntoThreeQueuesAreStoredWholeThroughAKillAndAQuit)
{
    ASSERT_NO_FATAL_FAILURE(startDashboard());
    auditStored();
    startSendersOfSeveralDocuments(3, 8);
    for (const int some : {12, 30}) {
        ASSERT_EVENTUALLY(storedCount() >= some, 300000) << output().right(3000).toStdString();
        ASSERT_NO_FATAL_FAILURE(endDashboard(some == 12));
        ASSERT_NO_FATAL_FAILURE(startDashboard());
    }
    ASSERT_NO_FATAL_FAILURE(collectJobNumbers());
    expectStoredAsCupsEnded();
}

// Jobs of several documents, each too large to wait whole between the queue's
// filters and the backend, printed raw, through the filters and in copies
// while the dashboard is not running, then while jobs printed before them
// wait: each waits for the dashboard, is completed once it runs and is
// stored once with every page of each of its documents. (CUPS cancelled
// such a job as soon as its backend left it to wait with documents still
// to come: it vanished, never stored.)
TEST_F(CupsBurst, JobsOfSeveralLargeDocumentsWaitForTheDashboardAndAreStoredWhole)
{
    ASSERT_NO_FATAL_FAILURE(startDashboard());
    auditStored();
    ASSERT_NO_FATAL_FAILURE(endDashboard(false));
    const struct {
        const char *title;
        QStringList options;
        QList<QList<int>> documents;
        int copies;
    } rows[] = {
        {"Three raw documents", {QStringLiteral("-o"), QStringLiteral("raw")}, {{3, 4}, {5}, {6, 7}}, 1},
        {"Two documents through the filters", {}, {{8}, {9, 10}}, 1},
        {"Two copies of two documents", {QStringLiteral("-n"), QStringLiteral("2")}, {{11, 12}, {13}}, 2},
    };
    QSet<int> neverStored;
    for (int round = 0; round < 2; ++round) {
        for (const auto &row : rows) {
            Printed job;
            job.queue = queues[printed.size() % queues.size()];
            job.title = QStringLiteral("%1 %2").arg(QLatin1String(row.title)).arg(round);
            QStringList arguments{QStringLiteral("-d"), job.queue, QStringLiteral("-t"), job.title};
            arguments << row.options;
            for (const QList<int> &lines : row.documents) {
                for (int l : lines)
                    for (int c = 0; c < row.copies; ++c)
                        job.pages.append({l, 0});
                QByteArray ps = document(lines);
                ps.insert(ps.indexOf("%%EndComments\n") + 14,
                          QByteArray("% padding of a large document, as pictures make it\n").repeated(6000));
                arguments << writeFile(QStringLiteral("several%1-%2.ps").arg(printed.size()).arg(arguments.size()), ps);
            }
            ASSERT_FALSE(cupsd.run(QStringLiteral("lp"), arguments).isNull()) << cupsd.error().toStdString();
            ASSERT_EVENTUALLY((job.job = jobNamed(job.title)) > 0, 60000);
            printed.append(job);
        }
        if (round == 0) {
            // A job of another user behind them, for whom the first queue's
            // job makes way while the dashboard is not running: that job is
            // held meanwhile.
            Printed stranger;
            stranger.queue = queues[0];
            stranger.title = QStringLiteral("A stranger's job");
            ASSERT_FALSE(cupsd.run(QStringLiteral("lp"), {QStringLiteral("-d"), stranger.queue, QStringLiteral("-U"),
                                                          QStringLiteral("nosuchoperator"), QStringLiteral("-t"),
                                                          stranger.title, writeFile(QStringLiteral("stranger.ps"),
                                                                                    document({2}))})
                             .isNull())
                << cupsd.error().toStdString();
            ASSERT_EVENTUALLY((stranger.job = jobNamed(stranger.title)) > 0, 60000);
            ASSERT_EVENTUALLY(jobState(stranger.job) > IPP_JSTATE_STOPPED, 120000) << jobLog(stranger.job).toStdString();
            printed.append(stranger);
            neverStored.insert(stranger.job);
            // Each has waited for the dashboard and been sent again.
            for (const Printed &job : printed)
                ASSERT_EVENTUALLY(jobLog(job.job).count(QStringLiteral("Started backend")) >= 2 || job.job == stranger.job,
                                  120000)
                    << job.title.toStdString() << "\n" << jobLog(job.job).toStdString();
            ASSERT_NO_FATAL_FAILURE(startDashboard());
        }
    }
    expectStoredAsCupsEnded(neverStored);
}

// Beside the same burst, large jobs printed into a queue of their own are
// cancelled with `cancel` while their backend sends them (the dashboard
// stopped meanwhile, so that the cancel comes in the middle of the data),
// and a sender goes away (its lp killed) while lp spools its job to the
// scheduler: neither a job cancelled so nor the job whose sender went away
// is completed or stored, in part or whole, and every other job is
// completed and stored once.
TEST_F(CupsBurst, CancelsAsJobsAreSentAndASenderGoneWhileSpoolingLeaveTheRestWhole)
{
    ASSERT_NO_FATAL_FAILURE(startDashboard());
    auditStored();
    const QString largeQueue = QStringLiteral("TalvexBurstLarge");
    ASSERT_NO_FATAL_FAILURE(addQueue(largeQueue));
    startSenders(3);
    QSet<int> neverStored;
    for (int c = 0; c < 3; ++c) {
        Printed job;
        job.queue = largeQueue;
        job.title = QStringLiteral("Cancelled as sent %1").arg(c);
        job.pages = {{3 + c, 0}};
        QByteArray ps = document({3 + c});
        ps.insert(ps.indexOf("%%EndComments\n") + 14,
                  QByteArray("% padding of a large job, as pictures make it\n").repeated(400000));
        const QString file = writeFile(QStringLiteral("large%1.ps").arg(c), ps);
        ASSERT_NO_FATAL_FAILURE(holdDashboard(true));
        const QByteArray said = cupsd.run(QStringLiteral("lp"), {QStringLiteral("-d"), job.queue, QStringLiteral("-o"),
                                                                  QStringLiteral("raw"), QStringLiteral("-t"), job.title, file});
        ASSERT_FALSE(said.isNull()) << cupsd.error().toStdString();
        job.job = jobNamed(job.title);
        ASSERT_GT(job.job, 0);
        ASSERT_EVENTUALLY(jobLog(job.job).contains(QStringLiteral("Sending the job to the Talvex dashboard")), 120000)
            << jobLog(job.job).toStdString();
        ASSERT_FALSE(cupsd.run(QStringLiteral("cancel"), {QString::number(job.job)}).isNull())
            << cupsd.error().toStdString();
        ASSERT_EVENTUALLY(jobState(job.job) == IPP_JSTATE_CANCELED, 60000) << jobLog(job.job).toStdString();
        ASSERT_NO_FATAL_FAILURE(holdDashboard(false));
        neverStored.insert(job.job);
        printed.append(job);
    }
    // A sender whose lp is killed while it spools the job from its input.
    Printed gone;
    gone.queue = queues[1];
    gone.title = QStringLiteral("Sender gone while spooling");
    gone.pages = {{7, 0}};
    ChildProcess lp;
    lp.setProcessChannelMode(QProcess::MergedChannels);
    ChildProcesses::start(lp, QStringLiteral("lp"), {QStringLiteral("-d"), gone.queue, QStringLiteral("-o"), QStringLiteral("raw"),
                                    QStringLiteral("-t"), gone.title});
    ASSERT_TRUE(lp.waitForStarted(10000));
    const QByteArray goneJob = document({7});
    lp.write(goneJob.left(goneJob.size() / 2));
    ASSERT_EVENTUALLY((gone.job = jobNamed(gone.title)) > 0, 60000);
    ::kill(pid_t(lp.processId()), SIGKILL);
    ASSERT_TRUE(lp.waitForFinished(30000));
    printed.append(gone);
    neverStored.insert(gone.job);
    ASSERT_NO_FATAL_FAILURE(collectJobNumbers());
    expectStoredAsCupsEnded(neverStored);
}

// A program's own PostScript printed raw whose header names no title but
// runs long (a comment for each of the hundreds of fonts it needs, before
// its end of comments), among jobs of short headers: each is stored under
// the name CUPS holds for it. (A header longer than the backend reads to
// look for a title was sent on unnamed, and the job stored without a name.)
TEST_F(CupsBurst, UntitledRawJobsWithLongHeadersAreStoredUnderTheirCupsNames)
{
    ASSERT_NO_FATAL_FAILURE(startDashboard());
    auditStored();
    for (const int fonts : {0, 3000, 20000}) {
        Printed job;
        job.queue = queues[fonts % 2];
        job.title = QStringLiteral("Header of %1 fonts «long» (a) \\ 'q'").arg(fonts);
        job.pages = {{2 + fonts % 7, 0}};
        QByteArray needed = "%%DocumentNeededResources: font Font0\n";
        for (int f = 1; f < fonts; ++f)
            needed += "%%+ font DesignFont-Regular-" + QByteArray::number(f) + "\n";
        QByteArray ps = document({job.pages[0].lines});
        ps.insert(ps.indexOf("%%EndComments\n"), needed);
        const QString file = writeFile(QStringLiteral("fonts%1.ps").arg(fonts), ps);
        const QByteArray said =
            cupsd.run(QStringLiteral("lp"), {QStringLiteral("-d"), job.queue, QStringLiteral("-o"), QStringLiteral("raw"),
                                             QStringLiteral("-t"), job.title, file});
        ASSERT_FALSE(said.isNull()) << cupsd.error().toStdString();
        job.job = jobNamed(job.title);
        ASSERT_GT(job.job, 0);
        printed.append(job);
    }
    expectStoredAsCupsEnded();
}

// A job whose filter stalls inside its document (half of it sent, then only
// the backend's keepalives) in a fourth queue while twelve senders print
// into the other three: every job of the burst is completed and stored while
// it stalls; once it goes on, it is stored once, whole, and nothing else is
// stored. (The whole burst waited behind the stalled job, CUPS told that its
// jobs were still converted, for as long as the stall lasted.)
TEST_F(CupsBurstBesideAStall, ABurstIsStoredWhileAJobOfAnotherQueueStallsAndThatJobWholeOnceItGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(startDashboard());
    auditStored();
    Printed stalled;
    stalled.queue = QStringLiteral("TalvexBurstStalled");
    ASSERT_NO_FATAL_FAILURE(addQueue(stalled.queue));
    stalled.title = QStringLiteral("Stalled «beside» the burst");
    QList<int> lines;
    for (int p = 0; p < 200; ++p)
        lines << 1 + p % 9;
    for (int l : lines)
        stalled.pages.append({l, 0});
    const QString file = writeFile(QStringLiteral("stalled.job"), "TALVEXTEST stalls\n" + document(lines));
    ASSERT_FALSE(cupsd.run(QStringLiteral("lp"), {QStringLiteral("-d"), stalled.queue, QStringLiteral("-t"), stalled.title, file})
                     .isNull())
        << cupsd.error().toStdString();
    ASSERT_EVENTUALLY((stalled.job = jobNamed(stalled.title)) > 0, 60000);
    ASSERT_EVENTUALLY(QFile::exists(runs.filePath(QStringLiteral("stalled-%1").arg(stalled.job)))
                          && jobLog(stalled.job).contains(QStringLiteral("Sending the job to the Talvex dashboard")),
                      120000)
        << jobLog(stalled.job).toStdString();

    startSenders(2);
    ASSERT_NO_FATAL_FAILURE(collectJobNumbers());
    for (const Printed &job : printed)
        ASSERT_EVENTUALLY(jobState(job.job) == IPP_JSTATE_COMPLETED, 300000)
            << job.title.toStdString() << "\n" << jobLog(job.job).toStdString();
    EXPECT_EQ(jobState(stalled.job), IPP_JSTATE_PROCESSING) << jobLog(stalled.job).toStdString();

    QFile goOn(runs.filePath(QStringLiteral("go-on-%1").arg(stalled.job)));
    ASSERT_TRUE(goOn.open(QIODevice::WriteOnly));
    printed.append(stalled);
    expectStoredAsCupsEnded();
}

// A burst of every kind of document the queues take, into three queues at
// once: PostScript and PDF, raw and through the queue's filters, plain text,
// PNG and JPEG photos, some in copies and with the options print dialogs
// give, beside a PDF of some 53 MB first into one queue. The scheduler is
// ended (SIGTERM, as a system shutdown ends it) while the large PDF is sent
// through its filters to the dashboard, and again once half the burst is
// stored, each time started again: every job it completes is stored once,
// whole; none is stored twice or in part.
TEST_F(CupsBurst, MixedKindsAndALargePdfThroughSchedulerRestartsAreStoredOnceWhole)
{
    ASSERT_NO_FATAL_FAILURE(startDashboard());
    auditStored();
    Printed large;
    large.queue = queues[0];
    large.title = QStringLiteral("Large PDF «53 MB» 'first'");
    large.pages = {{9, 1}, {4, 0}, {17, 0}};
    large.file = writeFile(QStringLiteral("large.pdf"), pdfDocument({9, 4, 17}, 4200));
    ASSERT_GT(QFileInfo(large.file).size(), 50 << 20);
    ASSERT_FALSE(cupsd.run(QStringLiteral("lp"), {QStringLiteral("-d"), large.queue, QStringLiteral("-t"), large.title,
                                                  QStringLiteral("-o"), QStringLiteral("media=A4"), large.file})
                     .isNull())
        << cupsd.error().toStdString();
    ASSERT_EVENTUALLY((large.job = jobNamed(large.title)) > 0, 60000);
    printed.append(large);

    // Sender s of queue q prints six jobs, the kind of job n by n % 7.
    for (int q = 0; q < queues.size(); ++q) {
        for (int s = 0; s < 2; ++s) {
            QByteArray script;
            for (int k = 0; k < 6; ++k) {
                const int n = int(printed.size());
                const int kind = (n + q) % 7;
                Printed job;
                job.queue = queues[q];
                job.title = QStringLiteral("Mixed %1 kind %2 «%3» \"q%4\" 's%5'").arg(n).arg(kind).arg(QChar(0x4e00 + n)).arg(q).arg(s);
                const int copies = n % 4 == 2 ? 2 + n % 2 : 1;
                job.raw = kind == 0 || kind == 2;
                QStringList options{QStringLiteral("-d"), job.queue};
                if (job.raw)
                    options << QStringLiteral("-o") << QStringLiteral("raw");
                else if (n % 3 == 0)
                    options << QStringLiteral("-o") << QStringLiteral("media=A4") << QStringLiteral("-o")
                            << QStringLiteral("orientation-requested=3");
                if (copies > 1)
                    options << QStringLiteral("-n") << QString::number(copies);
                QList<StoredPage> pages;
                QString file;
                if (kind <= 3) {
                    const QList<int> lines{1 + n % 23, 1 + (5 * n) % 31};
                    for (int l : lines)
                        pages.append({l, 0});
                    file = kind <= 1 ? writeFile(QStringLiteral("mixed%1.ps").arg(n), document(lines))
                                     : writeFile(QStringLiteral("mixed%1.pdf").arg(n), pdfDocument(lines));
                } else if (kind == 4) {
                    // Text of one page.
                    QByteArray text;
                    for (int l = 0; l < 12 + n % 20; ++l)
                        text += "Line " + QByteArray::number(l) + " of notes " + QByteArray::number(n) + "\n";
                    file = writeFile(QStringLiteral("mixed%1.txt").arg(n), text);
                    pages.append({0, 0});
                    job.inkOnly = true;
                } else {
                    file = writeFile(QStringLiteral("mixed%1.%2").arg(n).arg(kind == 5 ? QStringLiteral("png") : QStringLiteral("jpg")),
                                     photo(300 + 7 * n, 200 + 5 * n, kind == 5 ? "PNG" : "JPEG"));
                    pages.append({0, 1});
                    job.inkOnly = true;
                }
                // Copies of a raw file repeat the file; through the filters,
                // each page so often in turn.
                for (int c = 0; job.raw && c < copies; ++c)
                    job.pages << pages;
                for (const StoredPage &page : pages)
                    for (int c = 0; !job.raw && c < copies; ++c)
                        job.pages << page;
                job.file = file;
                script += LpSenders::lpLine(n, options, job.title, file);
                printed.append(job);
            }
            LpSenders::startSender(senders, script);
        }
    }
    ASSERT_NO_FATAL_FAILURE(collectJobNumbers());
    // Ended as the large PDF is being sent (or, on a machine quick enough,
    // once it was), and again once half the jobs are stored.
    ASSERT_EVENTUALLY(jobLog(large.job).contains(QStringLiteral("Sending the job to the Talvex dashboard"))
                          || jobState(large.job) > IPP_JSTATE_STOPPED,
                      300000)
        << jobLog(large.job).toStdString();
    std::cout << "[figures] large PDF " << (jobState(large.job) > IPP_JSTATE_STOPPED ? "ended" : "in flight")
              << " at the first end of the scheduler" << std::endl;
    cupsd.stop();
    ASSERT_TRUE(cupsd.start()) << cupsd.error().toStdString();
    ASSERT_EVENTUALLY(storedCount() >= int(printed.size()) / 2, 600000) << output().right(3000).toStdString();
    cupsd.stop();
    ASSERT_TRUE(cupsd.start()) << cupsd.error().toStdString();
    expectStoredAsCupsEnded();
}

// A PDF printed raw, which names no title of its own: the dashboard asks the
// scheduler for the job's name once it has the job whole. The scheduler is
// ended (SIGTERM) at that moment, as a restart of the print service ends
// it, and started again; the second time the dashboard is ended too (SIGTERM,
// as at a logout) while the scheduler is gone, and started again after it.
// Each job is completed and stored once, under the name the scheduler holds,
// and the dashboard ends as its own quit does. (The job was stored without a
// name: the scheduler could not be reached at that moment, and nothing asked
// again.)
TEST_F(CupsBurst, RawPdfsWhoseSchedulerRestartsAsTheyAreNamedAreStoredUnderTheirNames)
{
    ASSERT_NO_FATAL_FAILURE(startDashboard());
    auditStored();
    for (const bool dashboardEnded : {false, true}) {
        SCOPED_TRACE(dashboardEnded ? "dashboard ended meanwhile" : "dashboard running");
        // A debugger holds the dashboard as it asks for the name, ends the
        // scheduler (waiting until it is gone) and lets the dashboard go on.
        const qint64 scheduler = cupsd.processId();
        ASSERT_GT(scheduler, 0);
        QTemporaryDir marks;
        const QString waiting = marks.filePath(QStringLiteral("waiting"));
        const QString ended =
            QStringLiteral("kill -TERM %1; while [ -e /proc/%1 ] && ! grep -q '^State:.*Z' /proc/%1/status; "
                           "do sleep 0.05; done")
                .arg(scheduler);
        QProcess gdb;
        gdb.setProcessChannelMode(QProcess::MergedChannels);
        gdb.start(QStringLiteral("gdb"),
                  {QStringLiteral("-nx"), QStringLiteral("-batch"), QStringLiteral("-p"),
                   QString::number(dashboard.processId()), QStringLiteral("-ex"), QStringLiteral("break 'CupsJobName::ask'"),
                   QStringLiteral("-ex"), QStringLiteral("shell touch '%1'").arg(waiting), QStringLiteral("-ex"),
                   QStringLiteral("continue"), QStringLiteral("-ex"), QStringLiteral("bt 4"), QStringLiteral("-ex"),
                   QStringLiteral("shell ") + ended, QStringLiteral("-ex"), QStringLiteral("detach")});
        ASSERT_EVENTUALLY(QFile::exists(waiting) || gdb.state() == QProcess::NotRunning, 120000);
        Printed job;
        job.queue = queues[dashboardEnded ? 1 : 0];
        job.title = QStringLiteral("Raw PDF «named» as its scheduler restarts, %1").arg(dashboardEnded ? 2 : 1);
        job.raw = true;
        job.pages = {{5 + dashboardEnded, 0}, {8, 0}};
        job.file = writeFile(QStringLiteral("named%1.pdf").arg(dashboardEnded), pdfDocument({5 + dashboardEnded, 8}));
        ASSERT_FALSE(cupsd.run(QStringLiteral("lp"), {QStringLiteral("-d"), job.queue, QStringLiteral("-o"),
                                                      QStringLiteral("raw"), QStringLiteral("-t"), job.title, job.file})
                         .isNull())
            << cupsd.error().toStdString();
        ASSERT_EVENTUALLY((job.job = jobNamed(job.title)) > 0, 60000);
        printed.append(job);
        ASSERT_TRUE(gdb.waitForFinished(240000));
        const QByteArray said = gdb.readAll();
        ASSERT_TRUE(said.contains("CupsJobName::ask")) << said.toStdString();
        if (dashboardEnded) {
            ASSERT_NO_FATAL_FAILURE(endDashboard(false));
            EXPECT_EQ(dashboard.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(dashboard.exitCode(), 0) << output().right(3000).toStdString();
            EXPECT_FALSE(output().contains("did not end in time")) << output().right(3000).toStdString();
        }
        cupsd.stop();
        ASSERT_TRUE(cupsd.start()) << cupsd.error().toStdString();
        if (dashboardEnded)
            ASSERT_NO_FATAL_FAILURE(startDashboard());
    }
    expectStoredAsCupsEnded();
}

// Eight shells each start six lp at once (forty-eight jobs coming in
// together, of one page, of fifty pages and of a big picture, raw and
// through the queues' filters, some in copies) into six queues. Meanwhile
// raw clients of the job manager's link
// connect, tell it the job folders changed (it reads them again from the
// database), read what it answers and drop, with clients of the dashboard's
// other servers and peers of its print-data server that say nothing or half
// a frame, dozens of times a second; a reader of the job list keeps reading
// it from the database as a job manager does; and another program holds the
// database for one to three seconds now and then. Each job CUPS completes
// is stored once, whole (the raw ones as Ghostscript draws them), none in
// part or twice; a good client is answered at once afterwards, and the
// dashboard's descriptors and threads come back down.
TEST_F(CupsBurst, LpsStartedAllAtOnceBesideChurningClientsAndAHeldDatabaseAreStoredOnceWhole)
{
    // Six queues, so that six backends send at once.
    for (int q = queues.size() + 1; q <= 6; ++q) {
        queues << QStringLiteral("TalvexBurst%1").arg(q);
        ASSERT_NO_FATAL_FAILURE(addQueue(queues.last()));
    }
    ASSERT_NO_FATAL_FAILURE(startDashboard());
    auditStored();
    // A first job, so that what the intake opens once for good is open
    // before the dashboard's descriptors and threads are counted.
    Printed first;
    first.queue = queues[0];
    first.title = QStringLiteral("Before the crowd");
    first.pages = {{5, 0}};
    first.file = writeFile(QStringLiteral("first.ps"), document({5}));
    ASSERT_FALSE(cupsd.run(QStringLiteral("lp"), {QStringLiteral("-d"), first.queue, QStringLiteral("-t"), first.title,
                                                  QStringLiteral("-o"), QStringLiteral("raw"), first.file})
                     .isNull())
        << cupsd.error().toStdString();
    ASSERT_EVENTUALLY((first.job = jobNamed(first.title)) > 0, 60000);
    printed.append(first);
    ASSERT_EVENTUALLY(storedCount() == 1 && jobState(first.job) == IPP_JSTATE_COMPLETED, 120000)
        << output().right(3000).toStdString();
    const qint64 pid = dashboard.processId();
    const QString descriptors = QStringLiteral("/proc/%1/fd").arg(pid);
    const QString threads = QStringLiteral("/proc/%1/task").arg(pid);
    const int descriptorsBefore = ProcessReadings::entriesOf(descriptors);
    const int threadsBefore = ProcessReadings::entriesOf(threads);
    // What the descriptors lead to and the threads are named, one a line.
    const auto openNow = [&] {
        QStringList lines;
        for (const QFileInfo &fd : QDir(descriptors).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            lines << fd.fileName() + QStringLiteral(" -> ") + fd.symLinkTarget();
        for (const QFileInfo &task : QDir(threads).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(task.filePath() + QStringLiteral("/comm"));
            lines << QStringLiteral("thread ") + task.fileName() + QLatin1Char(' ')
                         + (comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed() : QString());
        }
        return lines.join(QLatin1Char('\n')).toStdString();
    };
    const std::string openBefore = openNow();

    // Each lp of a shell runs beside the others; its line is written whole
    // once lp has answered, so that the lines of the shell do not mix.
    const auto quoted = [](QString text) {
        text.replace(QLatin1String("'"), QLatin1String("'\\''"));
        return "'" + text.toUtf8() + "'";
    };
    for (int s = 0; s < 8; ++s) {
        QByteArray script;
        for (int k = 0; k < 6; ++k) {
            const int n = int(printed.size());
            Printed job;
            job.queue = queues[(s + k) % queues.size()];
            job.title = QStringLiteral("Crowd %1 «%2» 's%3' k%4").arg(n).arg(QChar(0x4e00 + n)).arg(s).arg(k);
            QList<int> lines;
            int picture = 0;
            if (n % 5 == 3) {
                for (int p = 0; p < 50; ++p)
                    lines << 1 + (n + 3 * p) % 47;
            } else if (n % 7 == 5) {
                lines << 1 + n % 9;
                picture = 700;
            } else {
                lines << 1 + n % 59;
            }
            const int copies = n % 4 == 2 ? 2 : 1;
            job.raw = n % 3 != 1;
            for (int c = 0; job.raw && c < copies; ++c)
                for (int l : lines)
                    job.pages.append({l, picture ? 1 : 0});
            for (int l : lines)
                for (int c = 0; !job.raw && c < copies; ++c)
                    job.pages.append({l, picture ? 1 : 0});
            job.file = writeFile(QStringLiteral("crowd%1.ps").arg(n), document(lines, picture));
            QByteArray options = "-d " + job.queue.toUtf8();
            if (job.raw)
                options += " -o raw";
            if (copies > 1)
                options += " -n " + QByteArray::number(copies);
            script += "( r=$(lp " + options + " -t " + quoted(job.title) + " " + quoted(job.file)
                      + " 2>&1) || r=\"$r failed\"; echo \"job" + QByteArray::number(n) + " $r\" ) &\n";
            printed.append(job);
        }
        LpSenders::startSender(senders, script + "wait\n");
    }

    // The clients that come and go.
    std::atomic<bool> stop{false};
    std::atomic<int> connections{0};
    std::atomic<int> answered{0};
    const auto serverPath = [](const QString &name) {
        return QFile::encodeName(LocalSocketPath::fullPath(name + backendUserName()));
    };
    const QByteArray link = serverPath(QStringLiteral("TalvexDriver"));
    const QByteArray others[] = {serverPath(QStringLiteral("TalvexDashboardService")),
                                 serverPath(QStringLiteral("TalvexProcess"))};
    const QByteArray foldersChanged = Socket::buildFrame(QStringLiteral("29"), Socket::serializeArguments({}));
    const QByteArray alerts = Socket::buildFrame(QStringLiteral("5"), Socket::serializeArguments({QVariant(1)}));
    std::vector<std::thread> clients;
    // Peers of the print-data server beside the backends: silent, or gone
    // half way through a frame, some held for most of a second.
    const QByteArray laser = serverPath(QStringLiteral("TalvexLaser"));
    for (int t = 0; t < 2; ++t) {
        clients.emplace_back([&] {
            const QByteArray half = IntakeTest::printDataFrame("PrintJobId", "crowd").left(12);
            for (int i = 0; !stop.load(); ++i) {
                const int fd = ServerHammer::connectTo(laser);
                if (fd < 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    continue;
                }
                ++connections;
                if (i % 2)
                    ServerHammer::sendSome(fd, half);
                std::this_thread::sleep_for(std::chrono::milliseconds(i % 5 == 0 ? 800 : 20));
                ::close(fd);
            }
        });
    }
    for (int t = 0; t < 3; ++t) {
        clients.emplace_back([&, t] {
            for (int i = 0; !stop.load(); ++i) {
                const int fd = ServerHammer::connectTo(t == 2 ? others[i % 2] : link);
                if (fd < 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    continue;
                }
                ++connections;
                ServerHammer::sendSome(fd, t == 2 ? alerts : foldersChanged);
                pollfd readable{fd, POLLIN, 0};
                char bytes[4096];
                if (::poll(&readable, 1, 50) > 0 && ::recv(fd, bytes, sizeof bytes, MSG_DONTWAIT) > 0)
                    ++answered;
                if (i % 3 == 0) {
                    const linger reset{1, 0};
                    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
                }
                ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    auto stopClients = qScopeGuard([&] {
        stop = true;
        for (std::thread &c : clients)
            c.join();
    });
    ChildProcess reader;
    ChildProcesses::start(reader, QStringLiteral("sh"),
                          {QStringLiteral("-c"),
                           QStringLiteral("while :; do sqlite3 -readonly -cmd '.timeout 20000' '%1' "
                                          "'SELECT ID, Name, JobDataID FROM NewJobs; SELECT ID, Name, JobDataID "
                                          "FROM Jobs' >/dev/null; done")
                               .arg(DatabaseNames::jobDatabasePath())});
    ASSERT_TRUE(reader.waitForStarted(10000));

    // The database held for one to three seconds (for writing, and every
    // other time inside a read, which keeps its log from being written
    // back), free for a second or two between, until every job has ended in
    // CUPS.
    int holds = 0;
    const auto holdAWhile = [&] {
        DatabaseHeldElsewhere held(DatabaseNames::jobDatabasePath(), 30000,
                                   holds % 2 ? DatabaseHeldElsewhere::ForReading : DatabaseHeldElsewhere::ForWriting);
        EXPECT_TRUE(held.held());
        QTest::qWait(1000 + 1000 * (holds % 3));
        EXPECT_TRUE(held.release());
        ++holds;
        QTest::qWait(1000 + 500 * (holds % 3));
    };
    const auto sending = [&] {
        return std::any_of(senders.cbegin(), senders.cend(),
                           [](const auto &s) { return s->state() != QProcess::NotRunning; });
    };
    while (sending())
        holdAWhile();
    ASSERT_NO_FATAL_FAILURE(collectJobNumbers());
    const auto ended = [&] {
        const auto found = schedulerJobs();
        return std::all_of(printed.cbegin(), printed.cend(), [&](const Printed &job) {
            return std::any_of(found.cbegin(), found.cend(),
                               [&](const SchedulerJob &j) { return j.id == job.job && j.state > IPP_JSTATE_STOPPED; });
        });
    };
    QElapsedTimer clock;
    clock.start();
    while (!ended() && clock.elapsed() < 600000)
        holdAWhile();
    stopClients.dismiss();
    stop = true;
    for (std::thread &c : clients)
        c.join();
    reader.kill();
    reader.waitForFinished(10000);
    std::cout << "[figures] " << holds << " holds of the database, " << connections.load() << " clients, "
              << answered.load() << " answered" << std::endl;
    EXPECT_GT(connections.load(), 500) << "too few clients came to count";

    ASSERT_NO_FATAL_FAILURE(expectStoredAsCupsEnded());
    expectRawPagesAsGhostscriptDraws();

    // A good client of the link is answered at once.
    {
        CommandPeer jm(QStringLiteral("TalvexDriver") + backendUserName());
        ASSERT_TRUE(jm.isConnected()) << output().right(3000).toStdString();
        QElapsedTimer asked;
        asked.start();
        jm.send(8, {9901, 1, QVariant::fromValue(QTransform())});
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const auto read = jm.last(12);
                return read && !read->isEmpty() && read->first().toInt() == 9901;
            },
            30000))
            << output().right(3000).toStdString();
        EXPECT_LT(asked.elapsed(), 3000) << "the link answered late";
    }
    // Every client's descriptor and thread has gone with it.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return ProcessReadings::entriesOf(descriptors) <= descriptorsBefore
                && ProcessReadings::entriesOf(threads) <= threadsBefore;
        },
        90000))
        << ProcessReadings::entriesOf(descriptors) << " descriptors open, " << descriptorsBefore << " before; "
        << ProcessReadings::entriesOf(threads) << " threads, " << threadsBefore << " before\nnow:\n" << openNow()
        << "\nbefore:\n" << openBefore;
    EXPECT_EQ(dashboard.state(), QProcess::Running);
}
