// The CUPS road into the intake: print data through the CUPS backend, the
// per-user print-data server and the new-job handler, wired as the dashboard
// wires them, into the job database. What comes in is what is stored: the
// spooled PostScript is every byte the backend read, each job ends once, and
// its pictures reach the suite's SVG reader.
#include "dashboard/gsmanager.h"
#include "dashboard/newjobhandler.h"

#include "common/database/databasenames.h"
#include "common/svg/nodes/snode.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"
#include "common/utilities/common/appdatafile.h"
#include "common/utilities/networking/localserver.h"
#include "common/utilities/networking/socket.h"

#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/support/eventually.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

QString sql(const QString &query)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {DatabaseNames::jobDatabasePath(), query});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QByteArray fixture(const QString &name)
{
    QFile f(qEnvironmentVariable("TALVEX_SOURCE_DIR") + QStringLiteral("/tests/dashboard/fixtures/intake/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

// What the standard PostScript queue of CUPS (the generic PostScript driver
// of CUPS's samples, as "lpadmin -m drv:///sample.drv/generic.ppd" sets it
// up) hands its backend for a file: CUPS's own filters, run by cupsfilter.
QByteArray throughStandardQueue(const QString &file, const QDir &work)
{
    QProcess ppdc;
    ppdc.start(QStringLiteral("ppdc"), {QStringLiteral("-d"), work.filePath(QStringLiteral("ppd")),
                                        QStringLiteral("/usr/share/cups/drv/sample.drv")});
    EXPECT_TRUE(ppdc.waitForFinished(60000));
    EXPECT_EQ(ppdc.exitCode(), 0) << ppdc.readAllStandardError().toStdString();
    QProcess filter;
    filter.start(QStringLiteral("cupsfilter"), {QStringLiteral("-p"), work.filePath(QStringLiteral("ppd/generic.ppd")),
                                                QStringLiteral("-m"), QStringLiteral("printer/talvex"),
                                                QStringLiteral("-e"), file});
    EXPECT_TRUE(filter.waitForFinished(120000));
    EXPECT_EQ(filter.exitCode(), 0) << filter.readAllStandardError().right(2000).toStdString();
    return filter.readAllStandardOutput();
}

// Image nodes the suite's reader makes on the pages (not in the definitions).
int imagesDrawn(const SNode *node)
{
    if (node->getType() == SNode::TypeDefs)
        return 0;
    int images = node->getType() == SNode::TypeImage;
    for (const SNode *child : node->childList())
        images += imagesDrawn(child);
    return images;
}

class CupsIntake : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GSManager::setGhostscriptFolder(qEnvironmentVariable("TALVEX_BINARY_DIR")
                                        + QStringLiteral("/dashboard/ghostscript/"));
        // The print-data server as the dashboard sets it up.
        server.setByteOrder(QDataStream::LittleEndian);
        server.setCommandType(1);
        handler.attachPrintDataServer(server);
        server.startServer();
    }
    void TearDown() override { GSManager::setGhostscriptFolder(QString()); }

    struct Stored {
        QString name;
        QByteArray spooled; // the PostScript the converter read
        QByteArray drawing;
    };

    // Prints through the backend (the job as a file, or on standard input)
    // and waits until the job is stored and the handler is idle again.
    Stored print(const QByteArray &job, const QString &title, bool asFile)
    {
        QSignalSpy ready(&handler, &NewJobHandler::jobReady), errors(&handler, &NewJobHandler::errorSignal),
            warnings(&handler, &NewJobHandler::warningSignal), states(&handler, &NewJobHandler::stateChanged);
        QString file;
        if (asFile) {
            QFile f(dir.filePath(QStringLiteral("job.ps")));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(job);
            file = f.fileName();
        }
        const BackendRun r = runBackend(backendJobArguments(title, file), asFile ? QByteArray() : job);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        [&] { ASSERT_EVENTUALLY(!ready.isEmpty() || !errors.isEmpty() || !warnings.isEmpty(), 180000); }();
        [&] { ASSERT_EVENTUALLY(!handler.hasIncomingJob(), 30000); }();
        for (const auto &e : errors)
            ADD_FAILURE() << "operator error: " << e[1].toString().toStdString();
        for (const auto &w : warnings)
            ADD_FAILURE() << "operator warning: " << w[1].toString().toStdString();
        EXPECT_EQ(ready.size(), 1);
        int conversions = 0;
        for (const auto &s : states)
            conversions += s[0].value<NewJobStates::State>() == NewJobStates::State::StateGhostscript;
        EXPECT_EQ(conversions, 1) << "each job is converted once";

        Stored s;
        s.name = sql(QStringLiteral("SELECT Name FROM NewJobs ORDER BY ID DESC LIMIT 1"));
        AppDataFile copy(QStringLiteral("job.ps"), QString());
        if (copy.open(QIODevice::ReadOnly))
            s.spooled = copy.readAll();
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {DatabaseNames::jobDatabasePath(),
                                            QStringLiteral("SELECT writefile('%1', d.JobData) FROM NewJobs n JOIN "
                                                           "JobData d ON d.ID = n.JobDataID ORDER BY n.ID DESC LIMIT 1")
                                                .arg(dir.filePath(QStringLiteral("drawing.svg")))});
        EXPECT_TRUE(p.waitForFinished(30000));
        QFile drawing(dir.filePath(QStringLiteral("drawing.svg")));
        if (drawing.open(QIODevice::ReadOnly))
            s.drawing = drawing.readAll();
        return s;
    }

    static int imagesReadBack(const QByteArray &drawing)
    {
        auto doc = std::make_shared<SvgDoc>();
        SvgParser(doc).parse(drawing);
        return imagesDrawn(doc.get());
    }

    QTemporaryDir dir;
    NewJobHandler handler;
    LocalServer server{QStringLiteral("TalvexLaser") + backendUserName()};
};

} // namespace

// Binary image data with 0x04 bytes (the job used to end at the first) and
// with zeros at the ends of frames (they used to be stripped): every byte
// is spooled, the end frame's 0x04 after them, and the drawing holds the
// picture and the vectors after it.
TEST_F(CupsIntake, BinaryDataArrivesWhole)
{
    for (const char *name : {"binary_then_vectors.ps", "nul_across_frame.ps"}) {
        const QByteArray ps = fixture(QLatin1String(name));
        for (bool asFile : {true, false}) {
            const Stored s = print(ps, QStringLiteral("binary"), asFile);
            EXPECT_EQ(s.spooled.size(), ps.size() + 1) << name;
            EXPECT_TRUE(s.spooled == ps + '\x04') << name;
            EXPECT_EQ(imagesReadBack(s.drawing), 1) << name;
        }
    }
    const Stored vectors = print(fixture(QStringLiteral("binary_then_vectors.ps")), QStringLiteral("v"), true);
    EXPECT_EQ(vectors.name, QStringLiteral("Binary image then vectors"));
    EXPECT_GE(vectors.drawing.count("<path"), 3) << vectors.drawing.left(400).toStdString();
}

// A page with a photo, and a PDF with it through CUPS's standard PostScript
// queue (its filters end the data with their own 0x04): one job each, named
// after the title without the parentheses of the comment, the photo on the
// page the suite reads, written in place, the page the document asked for.
TEST_F(CupsIntake, PicturesSurviveTheStandardQueue)
{
    const Stored photo = print(fixture(QStringLiteral("photo.ps")), QStringLiteral("photo"), true);
    EXPECT_EQ(imagesReadBack(photo.drawing), 1);
    EXPECT_EQ(photo.drawing.count("<image"), 1) << "the photo is written in place";
    EXPECT_TRUE(photo.drawing.contains("viewBox=\"0 0 300 300\"")) << photo.drawing.left(300).toStdString();

    const QString pdf = qEnvironmentVariable("TALVEX_SOURCE_DIR") + QStringLiteral("/tests/dashboard/fixtures/intake/photo.pdf");
    const QByteArray queued = throughStandardQueue(pdf, QDir(dir.path()));
    ASSERT_TRUE(queued.startsWith("%!PS")) << queued.left(200).toStdString();
    ASSERT_TRUE(queued.endsWith('\x04')) << "the standard queue's data ends with its own end-of-job byte";
    const Stored printed = print(queued, QStringLiteral("photo.pdf"), false);
    EXPECT_EQ(printed.name, QStringLiteral("photo.pdf"));
    EXPECT_TRUE(printed.spooled == queued + '\x04');
    EXPECT_EQ(imagesReadBack(printed.drawing), 1);
    EXPECT_EQ(printed.drawing.count("<image"), 1);
}

// A job whose spool file the disk refuses (full: files limited to a
// kilobyte here) is reported by the backend as not taken as soon as the
// dashboard knows it, so that CUPS keeps it; sent again once the disk takes
// it, it is stored once. (The backend waited two minutes for an answer that
// never came.)
TEST_F(CupsIntake, AJobTheDiskRefusesIsReportedAtOnceAndStoredWhenSentAgain)
{
    QByteArray job = "%!PS\n%%Title: Full disk\n";
    while (job.size() < 16384)
        job += "% a line of a larger job\n";
    job += "72 72 moveto 300 300 lineto stroke showpage\n";
    const QString count = QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = 'Full disk'");
    const int before = sql(count).toInt();
    QSignalSpy errors(&handler, &NewJobHandler::errorSignal);
    const QString cupsJob = nextCupsJobId();
    rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    rlimit small = limit;
    small.rlim_cur = 1024;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const BackendRun refused = runBackend(backendJobArguments(QStringLiteral("Full disk"), QString(), cupsJob), job);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(refused.code, kBackendRetry) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("could not be written to the disk")) << refused.err.toStdString();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(sql(count).toInt(), before);

    QSignalSpy ready(&handler, &NewJobHandler::jobReady);
    const BackendRun again = runBackend(backendJobArguments(QStringLiteral("Full disk"), QString(), cupsJob), job);
    EXPECT_EQ(again.code, kBackendOk) << again.err.toStdString();
    ASSERT_EVENTUALLY(ready.size() == 1 && !handler.hasIncomingJob(), 180000);
    EXPECT_EQ(sql(count).toInt(), before + 1);
}

// A job whose data is long in coming (the queue's filters read a large PDF
// whole before they write its first byte) longer than the dashboard waits
// for a silent sender: it is stored, and the backend reports it taken.
// (The backend reached the dashboard first and waited there for the data,
// the dashboard took the silence for a sender gone and cut it off, and
// CUPS sent the job again, to meet the same, until it gave the job up.)
TEST_F(CupsIntake, AJobWhoseDataIsLongInComingIsStored)
{
    Socket::setInactivityInterval(3000); // a minute in the dashboard
    const std::unique_ptr<void, void (*)(void *)> restore(
        this, [](void *) { Socket::setInactivityInterval(Socket::kDefaultInactivityInterval); });
    QFile f(dir.filePath(QStringLiteral("slow.ps")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%!PS\n%%Title: Long in coming\n72 72 moveto 300 300 lineto stroke showpage\n");
    f.close();
    QSignalSpy ready(&handler, &NewJobHandler::jobReady);
    // The filters: twice the dashboard's wait before the first byte.
    QProcess filters, backend;
    filters.setStandardOutputProcess(&backend);
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    backend.setProcessEnvironment(env);
    filters.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 6; exec cat \"$0\""), f.fileName()});
    backend.start(qEnvironmentVariable("TALVEX_BINARY_DIR") + QStringLiteral("/dashboard/cups-backend/talvex"),
                  backendJobArguments(QStringLiteral("Long in coming")));
    ASSERT_TRUE(backend.waitForStarted(10000));
    ASSERT_EVENTUALLY(backend.state() == QProcess::NotRunning, 120000);
    filters.waitForFinished(10000);
    ASSERT_EQ(backend.exitCode(), kBackendOk) << backend.readAllStandardError().toStdString();
    ASSERT_EVENTUALLY(ready.size() == 1 && !handler.hasIncomingJob(), 180000);
    EXPECT_EQ(sql(QStringLiteral("SELECT Name FROM NewJobs ORDER BY ID DESC LIMIT 1")), QStringLiteral("Long in coming"));
}

namespace {

// A program's own PostScript sent raw ("lp -o raw"): the job as it was
// made, with the title CUPS holds for it (the lp title, or the file's name)
// where its header names none, and the name the job is stored under.
struct RawNaming {
    const char *name;
    QByteArray job;
    const char *cupsTitle;
    QByteArray titleLine; // put in after the first line (none: the job stays as it is)
    const char *stored;
};

const QByteArray kPage = "72 72 moveto 300 300 lineto 2 setlinewidth stroke\nshowpage\n%%EOF\n";

const RawNaming kRawNamings[] = {
    {"HeaderWithoutTitle", "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 595 842\n%%EndComments\n" + kPage, "Sign for the shop",
     "%%Title: (Sign for the shop)\n", "Sign for the shop"},
    {"NoHeaderComments", "%!PS\n" + kPage, "a) (b \\ Gr\xc3\xbc\xc3\x9f" "e \xe6\x97\xa5",
     "%%Title: (a) (b \\\\ Gr\\303\\274\\303\\237e \\346\\227\\245)\n", "a) (b \\ Gr\xc3\xbc\xc3\x9f" "e \xe6\x97\xa5"},
    {"CarriageReturnLineFeeds", "%!PS-Adobe-3.0\r\n%%BoundingBox: 0 0 595 842\r\n%%EndComments\r\n" + kPage, "Crlf",
     "%%Title: (Crlf)\n", "Crlf"},
    {"OwnTitleKept", "%!PS-Adobe-3.0\n%%Creator: app\n%%Title: Its own\n%%EndComments\n" + kPage, "Other", QByteArray(),
     "Its own"},
    // The title of a picture embedded in the page is not the job's.
    {"EmbeddedDocumentsTitleIsNotTheJobs",
     "%!PS-Adobe-3.0\n%%EndComments\n%%BeginDocument: logo.eps\n%!PS-Adobe-3.0 EPSF-3.0\n%%Title: logo.eps\n"
     "%%BoundingBox: 0 0 10 10\n%%EndComments\n0 0 moveto 10 10 lineto stroke\n%%EndDocument\n" + kPage,
     "Poster", "%%Title: (Poster)\n", "Poster"},
    // Read only as far as a read goes: a title further down is left to name it.
    {"LongHeaderNamesItsTitleLate",
     "%!PS-Adobe-3.0\n" + QByteArray("%%DocumentFonts: a font of a long list of them\n").repeated(2000)
         + "%%Title: Late\n%%EndComments\n" + kPage,
     "Early", QByteArray(), "Late"},
};

class CupsIntakeRawNaming : public CupsIntake, public ::testing::WithParamInterface<RawNaming>
{
};

} // namespace

TEST_P(CupsIntakeRawNaming, RawPostScriptIsStoredUnderItsTitle)
{
    const RawNaming &c = GetParam();
    for (const bool asFile : {true, false}) {
        SCOPED_TRACE(asFile ? "as a file" : "on standard input");
        const Stored s = print(c.job, QString::fromUtf8(c.cupsTitle), asFile);
        EXPECT_EQ(s.name.toStdString(), std::string(c.stored));
        QByteArray expected = c.job;
        if (!c.titleLine.isEmpty()) {
            const int firstLineEnd = expected.indexOf('\n') + 1;
            expected.insert(firstLineEnd, c.titleLine);
        }
        EXPECT_TRUE(s.spooled == expected + '\x04') << s.spooled.left(300).toStdString();
        EXPECT_GE(s.drawing.count("stroke-width="), 1) << s.drawing.left(300).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Jobs, CupsIntakeRawNaming, ::testing::ValuesIn(kRawNamings),
                         [](const ::testing::TestParamInfo<RawNaming> &info) { return std::string(info.param.name); });
