// The intake end to end: blocks as the driver's connections deliver them,
// through the spool file and the converter into the job database.
#include "dashboard/newjobhandler.h"

#include "common/database/databasenames.h"
#include "common/database/dbmain.h"
#include "common/printing/svgcorrector.h"
#include "common/utilities/common/appdatafile.h"
#include "dashboard/convertedpages.h"
#include "dashboard/documentcopies.h"
#include "dashboard/gsmanager.h"
#include "dashboard/newjobhandlerqml.h"
#include "dashboard/printerdata.h"
#include "common/utilities/common/file_utils.h"

#include "tests/support/eventually.h"
#include "tests/support/liveqobjects.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QThread>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <iostream>
#include <sys/resource.h>

namespace {

QByteArray groffPostScript(const QString &title)
{
    QProcess groff;
    groff.start(QStringLiteral("groff"), {QStringLiteral("-Tps"), QStringLiteral("-P-pa4"), QStringLiteral("-man"),
                                          qEnvironmentVariable("TALVEX_SOURCE_DIR")
                                              + QStringLiteral("/tests/dashboard/fixtures/talvex-test.1")});
    EXPECT_TRUE(groff.waitForFinished(60000));
    QByteArray ps = groff.readAllStandardOutput();
    // groff writes its own title comment only when asked; give the job one.
    ps.replace("%%Creator:", "%%Title: " + title.toUtf8() + "\n%%Creator:");
    return ps;
}

QString sql(const QString &query)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {DatabaseNames::jobDatabasePath(), query});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The document with each made-up object id ("obj" and a number) numbered
// by the order of its first appearance.
QByteArray byOrder(const QByteArray &svg)
{
    QString text = QString::fromUtf8(svg);
    QMap<QString, int> order;
    const QRegularExpression made(QStringLiteral("\\bobj[0-9]+\\b"));
    QString out;
    int last = 0;
    for (auto it = made.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        const int number = order.value(match.captured(), int(order.size()) + 1);
        order.insert(match.captured(), number);
        out += text.midRef(last, match.capturedStart() - last) + QStringLiteral("obj#") + QString::number(number);
        last = match.capturedEnd();
    }
    out += text.midRef(last);
    return out.toUtf8();
}

class NewJobHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GSManager::setGhostscriptFolder(qEnvironmentVariable("TALVEX_BINARY_DIR")
                                        + QStringLiteral("/dashboard/ghostscript/"));
    }
    void TearDown() override { GSManager::setGhostscriptFolder(QString()); }
};

} // namespace

TEST_F(NewJobHandlerTest, TwoConnectionsBecomeTwoStoredJobsInOrderOfTheirFirstBlock)
{
    NewJobHandler handler;
    QSignalSpy ready(&handler, &NewJobHandler::jobReady), errors(&handler, &NewJobHandler::errorSignal),
        warnings(&handler, &NewJobHandler::warningSignal), states(&handler, &NewJobHandler::stateChanged);
    const int before = sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")).toInt();

    const QByteArray a = groffPostScript(QStringLiteral("First job")), b = groffPostScript(QStringLiteral("Second"));
    const QByteArray end("\x04");
    // Connection 7 starts first; connection 9 ends first, and twice (a
    // PostScript driver's end-of-job byte alone in a frame, then the end).
    handler.handlePrinterData(QStringLiteral("7"), QStringLiteral("PrintData"), a.left(1000));
    handler.handlePrinterData(QStringLiteral("9"), QStringLiteral("PrintData"), b);
    handler.handlePrinterData(QStringLiteral("9"), QStringLiteral("PrintData"), end);
    handler.handlePrinterData(QStringLiteral("9"), QStringLiteral("PrintData"), end);
    EXPECT_EQ(handler.state(), NewJobStates::State::StateNone); // the first job is not complete yet
    handler.handlePrinterData(QStringLiteral("7"), QStringLiteral("data"), a.mid(1000, 1000)); // logged, written
    // A 0x04 among the data is data.
    handler.handlePrinterData(QStringLiteral("7"), QStringLiteral("PrintData"), a.mid(2000) + end);
    EXPECT_EQ(handler.state(), NewJobStates::State::StateNone);
    handler.handlePrinterData(QStringLiteral("7"), QStringLiteral("PrintData"), end);
    EXPECT_EQ(handler.state(), NewJobStates::State::StateGhostscript);
    EXPECT_TRUE(handler.allowGSCancel());
    handler.handlePrinterData(QStringLiteral("7"), QStringLiteral("PrintData"), end);

    ASSERT_EVENTUALLY(ready.size() == 2 || !errors.isEmpty() || !warnings.isEmpty(), 180000);
    ASSERT_TRUE(errors.isEmpty()) << errors[0][1].toString().toStdString();
    ASSERT_TRUE(warnings.isEmpty()) << warnings[0][1].toString().toStdString();
    ASSERT_EVENTUALLY(!handler.hasIncomingJob(), 10000);
    EXPECT_EQ(handler.state(), NewJobStates::State::StateNone);
    // One conversion per job.
    int conversions = 0;
    for (const auto &s : states)
        conversions += s[0].value<NewJobStates::State>() == NewJobStates::State::StateGhostscript;
    EXPECT_EQ(conversions, 2);

    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")).toInt(), before + 2);
    EXPECT_EQ(sql(QStringLiteral("SELECT Name FROM NewJobs ORDER BY ID DESC LIMIT 2")),
              QStringLiteral("Second\nFirst job"));
    // Every new job points at a settings row and at its drawing, two pages of
    // text.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs n JOIN JobData d ON d.ID = n.JobDataID "
                                 "JOIN Settings s ON s.ID = n.SettingsID WHERE n.ID > (SELECT MAX(ID) - 2 FROM NewJobs)")),
              QStringLiteral("2"));
    const QString drawing = sql(QStringLiteral("SELECT CAST(JobData AS TEXT) FROM JobData ORDER BY ID DESC LIMIT 1"));
    EXPECT_EQ(drawing.count(QRegularExpression(QStringLiteral("<page[ >]"))), 2) << drawing.left(500).toStdString();
    // (Each letter a use of its glyph's one outline.)
    EXPECT_GT(drawing.count(QStringLiteral("<use")), 100);
}

// A job whose data began first keeps its turn while its data still comes,
// however slowly and however long; once its sender brings nothing but the
// empty frames of a sender whose data is slow to come (a filter before it
// stalled inside the document), a job that came in whole behind it goes
// first, and the stalled job is stored whole once it ends. (The job behind
// it waited for as long as the stall lasted.)
TEST_F(NewJobHandlerTest, AJobStillComingInKeepsItsTurnUntilItStallsThenTheWholeJobBehindGoesFirst)
{
    NewJobHandler handler;
    QSignalSpy ready(&handler, &NewJobHandler::jobReady), errors(&handler, &NewJobHandler::errorSignal);
    const QByteArray a = groffPostScript(QStringLiteral("Slow then stalled")), b = groffPostScript(QStringLiteral("Whole behind it"));
    const QByteArray end("\x04");
    handler.handlePrinterData(QStringLiteral("21"), QStringLiteral("PrintData"), a.left(1000));
    handler.handlePrinterData(QStringLiteral("23"), QStringLiteral("PrintData"), b);
    handler.handlePrinterData(QStringLiteral("23"), QStringLiteral("PrintData"), end);
    // A few bytes every two seconds, for longer than a stall takes.
    int at = 1000;
    auto lastData = std::chrono::steady_clock::now();
    for (int i = 0; i < 8; ++i) {
        QTest::qWait(2000);
        lastData = std::chrono::steady_clock::now();
        handler.handlePrinterData(QStringLiteral("21"), QStringLiteral("PrintData"), a.mid(at, 16));
        at += 16;
        ASSERT_EQ(handler.state(), NewJobStates::State::StateNone) << "the whole job went before one still coming in";
    }
    // Then only empty frames: the whole job goes first.
    const auto stalledFrom = std::chrono::steady_clock::now();
    while (ready.isEmpty() && errors.isEmpty()
           && std::chrono::steady_clock::now() - stalledFrom < std::chrono::seconds(120)) {
        handler.handlePrinterData(QStringLiteral("21"), QStringLiteral("PrintData"), QByteArray());
        QTest::qWait(500);
    }
    ASSERT_TRUE(errors.isEmpty()) << errors[0][1].toString().toStdString();
    ASSERT_EQ(ready.size(), 1);
    EXPECT_GE(std::chrono::steady_clock::now() - lastData, std::chrono::milliseconds(NewJobHandler::kStalledJobGivesWayMs));
    EXPECT_EQ(sql(QStringLiteral("SELECT Name FROM NewJobs ORDER BY ID DESC LIMIT 1")), QStringLiteral("Whole behind it"));
    EXPECT_TRUE(handler.hasIncomingJob());

    handler.handlePrinterData(QStringLiteral("21"), QStringLiteral("PrintData"), a.mid(at));
    handler.handlePrinterData(QStringLiteral("21"), QStringLiteral("PrintData"), end);
    ASSERT_EVENTUALLY(ready.size() == 2 || !errors.isEmpty(), 180000);
    ASSERT_TRUE(errors.isEmpty()) << errors[0][1].toString().toStdString();
    EXPECT_EQ(sql(QStringLiteral("SELECT Name FROM NewJobs ORDER BY ID DESC LIMIT 2")),
              QStringLiteral("Slow then stalled\nWhole behind it"));
    const QString drawing = sql(QStringLiteral("SELECT CAST(JobData AS TEXT) FROM JobData ORDER BY ID DESC LIMIT 1"));
    EXPECT_EQ(drawing.count(QRegularExpression(QStringLiteral("<page[ >]"))), 2) << "the whole of the stalled job";
    ASSERT_EVENTUALLY(!handler.hasIncomingJob(), 10000);
}

// Each job is converted by a converter on a thread of its own; once the job
// is done, the converter and its process are gone with the thread. (Handed
// to deferred deletion on the ended thread, they were kept for good, with
// what Ghostscript had written: the dashboard grew with every job.)
TEST_F(NewJobHandlerTest, TheConverterOfEveryJobGoesWithIt)
{
    NewJobHandler handler;
    QSignalSpy ready(&handler, &NewJobHandler::jobReady), errors(&handler, &NewJobHandler::errorSignal);
    const LiveQObjects live;
    const QByteArray page = "%!PS-Adobe-3.0\n%%Title: Converted\n%%EndComments\n"
                            "newpath 72 72 moveto 144 144 lineto stroke showpage\n%%EOF\n";
    for (int i = 0; i < 3; ++i) {
        const QString connection = QStringLiteral("converted-%1").arg(i);
        handler.handlePrinterData(connection, QStringLiteral("PrintData"), page);
        handler.handlePrinterData(connection, QStringLiteral("PrintData"), QByteArray("\x04"));
        // A job of no PostScript, whose conversion fails.
        const QString failing = QStringLiteral("failing-%1").arg(i);
        handler.handlePrinterData(failing, QStringLiteral("PrintData"), "no PostScript at all");
        handler.handlePrinterData(failing, QStringLiteral("PrintData"), QByteArray("\x04"));
        ASSERT_EVENTUALLY(ready.size() == i + 1 && errors.size() == i + 1 && !handler.hasIncomingJob(), 120000)
            << ready.size() << " stored, " << errors.size() << " failed";
    }
    // What waits for the event loop to let it go goes now.
    QTest::qWait(100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EVENTUALLY(live.count<GSManager>() <= 1 && live.count<QProcess>() <= 1 && live.count<QThread>() <= 1,
                      10000)
        << "; " << live.count<GSManager>() << " converters, " << live.count<QProcess>() << " processes, "
        << live.count<QThread>() << " threads alive";
}

// A connection that ends before its job's end holds back none of the jobs
// after it, also when the disk refused its job's spool file (a folder that
// takes no file, a system short of descriptors): that job is still coming
// in, not converting, until its connection ends.
TEST_F(NewJobHandlerTest, AConnectionThatEndsWithoutItsEndByteHoldsBackNothing)
{
    const QString spool = FileUtil::appDataDirectory(PrinterData::spoolFolderName()).absolutePath();
    ASSERT_TRUE(QDir().mkpath(spool));
    const auto chattr = [&spool](const char *flag) {
        return QProcess::execute(QStringLiteral("chattr"), {QLatin1String(flag), spool}) == 0;
    };
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "its spool file refused" : "spooled");
        if (refused && !chattr("+i")) {
            std::cout << "[skipped] the file system does not make folders immutable here" << std::endl;
            continue;
        }
        NewJobHandler handler;
        QSignalSpy ready(&handler, &NewJobHandler::jobReady);
        const QString title = refused ? QStringLiteral("After a refused spool") : QStringLiteral("After a stall");
        const QByteArray ps = groffPostScript(title);
        handler.handlePrinterData(QStringLiteral("3"), QStringLiteral("PrintData"), "%!PS\n% never finished\n");
        if (refused)
            chattr("-i");
        handler.handlePrinterData(QStringLiteral("4"), QStringLiteral("PrintData"), ps);
        handler.handlePrinterData(QStringLiteral("4"), QStringLiteral("PrintData"), QByteArray("\x04"));
        EXPECT_EQ(handler.state(), NewJobStates::State::StateNone); // waiting behind connection 3
        handler.connectionFinished(QStringLiteral("3"));
        ASSERT_TRUE(ready.wait(120000));
        EXPECT_EQ(sql(QStringLiteral("SELECT Name FROM NewJobs ORDER BY ID DESC LIMIT 1")), title);
        ASSERT_EVENTUALLY(!handler.hasIncomingJob(), 10000);
    }
}

TEST_F(NewJobHandlerTest, CancelAndFailuresRemoveTheJob)
{
    NewJobHandler handler;
    QSignalSpy incoming(&handler, &NewJobHandler::hasIncomingJobChanged), errors(&handler, &NewJobHandler::errorSignal),
        cancel(&handler, &NewJobHandler::requestGSCancel);
    handler.cancelGS(); // nothing to cancel
    EXPECT_EQ(cancel.size(), 0);

    handler.handlePrinterData(QStringLiteral("5"), QStringLiteral("PrintData"), "%!PS\n{} loop\n");
    handler.handlePrinterData(QStringLiteral("5"), QStringLiteral("PrintData"), QByteArray("\x04"));
    ASSERT_TRUE(handler.allowGSCancel());
    handler.cancelGS();
    EXPECT_EQ(cancel.size(), 1);
    ASSERT_EVENTUALLY(!handler.hasIncomingJob(), 30000);
    EXPECT_TRUE(errors.isEmpty());

    handler.importPostscriptFile(QStringLiteral("/nonexistent/file.ps"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0][1].toString(), QStringLiteral("The file could not be opened for reading."));
}

TEST_F(NewJobHandlerTest, TheQmlFaceFollowsTheHandlerOnItsThreadAndCancels)
{
    // The handler on a thread of its own, as in the program.
    QThread thread;
    NewJobHandler &handler = NewJobHandler::inst();
    handler.moveToThread(&thread);
    thread.start();
    NewJobHandlerQml &face = NewJobHandlerQml::inst();
    face.connectToHandler();
    QSignalSpy state(&face, &NewJobHandlerQml::stateChanged), cancel(&face, &NewJobHandlerQml::allowGSCancelChanged);

    for (const QByteArray &frame : {QByteArray("%!PS\n{} loop\n"), QByteArray("\x04")})
        QMetaObject::invokeMethod(&handler, "handlePrinterData", Qt::QueuedConnection,
                                  Q_ARG(QString, QStringLiteral("8")), Q_ARG(QString, QStringLiteral("PrintData")),
                                  Q_ARG(QByteArray, frame));
    ASSERT_EVENTUALLY(face.allowGSCancel(), 30000);
    EXPECT_EQ(face.state(), NewJobStates::State::StateGhostscript);
    EXPECT_TRUE(face.hasIncomingJob());
    face.cancelGS();
    ASSERT_EVENTUALLY(!face.hasIncomingJob() && face.state() == NewJobStates::State::StateNone, 30000);
    EXPECT_FALSE(face.allowGSCancel());
    ASSERT_EVENTUALLY(state.size() >= 2 && cancel.size() >= 2, 10000); // the changes arrived on this thread

    QMetaObject::invokeMethod(&handler, [&handler] { handler.moveToThread(QCoreApplication::instance()->thread()); },
                              Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait(10000);
}

// Two jobs whose conversions would run to the time limit, one after the
// other: the operator cancels the first, and the second, converting at
// once, can be cancelled too (the first one's end once took the cancel
// away from it).
TEST_F(NewJobHandlerTest, TheJobConvertedAfterACancelledOneCanBeCancelledToo)
{
    QThread thread;
    NewJobHandler &handler = NewJobHandler::inst();
    handler.moveToThread(&thread);
    thread.start();
    NewJobHandlerQml &face = NewJobHandlerQml::inst();
    face.connectToHandler();
    QList<NewJobStates::State> states;
    // The handler and its face outlive the case: both are left as found,
    // whatever its end.
    struct Restore
    {
        QMetaObject::Connection heard;
        NewJobHandler &handler;
        QThread &thread;
        ~Restore()
        {
            QObject::disconnect(heard);
            QMetaObject::invokeMethod(
                &handler, [this] { handler.moveToThread(QCoreApplication::instance()->thread()); },
                Qt::BlockingQueuedConnection);
            thread.quit();
            thread.wait(10000);
        }
    } restore{QObject::connect(&face, &NewJobHandlerQml::stateChanged, &face,
                               [&states](NewJobStates::State state) {
                                   // Heard once per change (the face may be linked to the handler twice).
                                   if (states.isEmpty() || states.last() != state)
                                       states << state;
                               }),
              handler, thread};

    for (const QString &connection : {QStringLiteral("11"), QStringLiteral("12")})
        for (const QByteArray &frame : {QByteArray("%!PS\n{} loop\n"), QByteArray("\x04")})
            QMetaObject::invokeMethod(&handler, "handlePrinterData", Qt::QueuedConnection, Q_ARG(QString, connection),
                                      Q_ARG(QString, QStringLiteral("PrintData")), Q_ARG(QByteArray, frame));
    ASSERT_EVENTUALLY(face.allowGSCancel(), 30000);
    face.cancelGS();
    // The first ended and the second converts.
    const QList<NewJobStates::State> next{NewJobStates::State::StateGhostscript, NewJobStates::State::StateNone,
                                          NewJobStates::State::StateGhostscript};
    ASSERT_EVENTUALLY(states.mid(states.lastIndexOf(NewJobStates::State::StateGhostscript) - 2) == next, 30000);
    QTest::qWait(500);
    EXPECT_TRUE(face.allowGSCancel());
    EXPECT_TRUE(face.hasIncomingJob());
    face.cancelGS();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !face.hasIncomingJob() && !face.allowGSCancel(); }, 30000))
        << "the second conversion could not be cancelled";
}

TEST_F(NewJobHandlerTest, AJobTheDatabaseRefusesIsKeptToldAboutOnceAndStoredLater)
{
    NewJobHandler handler;
    handler.setStoreRetryDelay(200);
    QSignalSpy ready(&handler, &NewJobHandler::jobReady), warnings(&handler, &NewJobHandler::warningSignal);
    const int before = sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")).toInt();
    const QString lastDrawing = sql(QStringLiteral("SELECT ifnull(MAX(ID), 0) FROM JobData"));

    // Another program holds the job database longer than the busy time-out.
    QProcess holder;
    holder.start(QStringLiteral("sqlite3"), {DatabaseNames::jobDatabasePath()});
    ASSERT_TRUE(holder.waitForStarted(10000));
    holder.write(".bail on\n.timeout 30000\nBEGIN EXCLUSIVE;\nSELECT 'held';\n");
    ASSERT_EVENTUALLY(holder.readAllStandardOutput().contains("held"), 30000);

    handler.handlePrinterData(QStringLiteral("6"), QStringLiteral("PrintData"),
                              groffPostScript(QStringLiteral("Kept while locked")));
    handler.handlePrinterData(QStringLiteral("6"), QStringLiteral("PrintData"), QByteArray(1, '\x04'));
    ASSERT_EVENTUALLY(!warnings.isEmpty(), 180000);
    EXPECT_TRUE(warnings[0][1].toString().contains(QStringLiteral("Kept while locked")))
        << warnings[0][1].toString().toStdString();
    EXPECT_TRUE(ready.isEmpty());
    EXPECT_TRUE(handler.hasIncomingJob()); // still queued, not dropped

    holder.write("COMMIT;\n.quit\n");
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(30000));
    ASSERT_EVENTUALLY(ready.size() == 1, 120000);
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")).toInt(), before + 1);
    EXPECT_EQ(sql(QStringLiteral("SELECT Name FROM NewJobs ORDER BY ID DESC LIMIT 1")), QStringLiteral("Kept while locked"));
    // One job, one drawing and one settings row: the failed attempts left no rows behind.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM JobData WHERE ID > %1").arg(lastDrawing)), QStringLiteral("1"));
    // Never printed: no print date.
    EXPECT_EQ(sql(QStringLiteral("SELECT ifnull(Printed, 'none') FROM NewJobs ORDER BY ID DESC LIMIT 1")),
              QStringLiteral("none"));
    ASSERT_EVENTUALLY(!handler.hasIncomingJob(), 10000);
}

// A connection's name (its socket descriptor) is used again by the next
// connection as soon as the last one closed: that is a new job, not data
// after the end of the last. A sender that names its job hears that it was
// taken, or refused when it is empty; an empty file is not stored.
TEST_F(NewJobHandlerTest, AConnectionNameUsedAgainIsANewJobAndSendersHearOfTheirJobs)
{
    NewJobHandler handler;
    QSignalSpy ready(&handler, &NewJobHandler::jobReady), errors(&handler, &NewJobHandler::errorSignal),
        taken(&handler, &NewJobHandler::jobTaken), refused(&handler, &NewJobHandler::jobRefused);
    const int before = sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")).toInt();
    const auto page = [](const char *title) {
        return QByteArray("%!PS\n%%Title: ") + title + "\n72 72 moveto 300 300 lineto stroke showpage\n";
    };
    const QString connection = QStringLiteral("8");
    const QString data = QStringLiteral("PrintData");
    const QByteArray end("\x04");

    handler.handlePrinterData(connection, NewJobHandler::jobIdCommand(), "token-a");
    handler.handlePrinterData(connection, data, page("Named job"));
    handler.handlePrinterData(connection, data, end);
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken[0][0].toByteArray(), QByteArray("token-a"));
    handler.connectionFinished(connection);

    // The next connection under the same name, in the framing without a
    // job name.
    handler.handlePrinterData(connection, data, page("Unnamed job"));
    handler.handlePrinterData(connection, data, end);
    handler.connectionFinished(connection);

    // An empty job is refused and told about; so is an empty file.
    handler.handlePrinterData(connection, NewJobHandler::jobIdCommand(), "token-c");
    handler.handlePrinterData(connection, data, end);
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0][0].toByteArray(), QByteArray("token-c"));
    EXPECT_TRUE(refused[0][1].toString().contains(QStringLiteral("is empty"))) << refused[0][1].toString().toStdString();
    ASSERT_EQ(errors.size(), 1);
    QTemporaryDir dir;
    QFile empty(dir.filePath(QStringLiteral("empty.ps")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    handler.importPostscriptFile(empty.fileName());
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[1][1].toString().contains(QStringLiteral("is empty"))) << errors[1][1].toString().toStdString();

    ASSERT_EVENTUALLY(ready.size() == 2 || errors.size() > 2, 120000);
    ASSERT_EQ(errors.size(), 2) << errors.last()[1].toString().toStdString();
    ASSERT_EVENTUALLY(!handler.hasIncomingJob(), 10000);
    EXPECT_EQ(taken.size(), 1);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")).toInt(), before + 2);
    EXPECT_EQ(sql(QStringLiteral("SELECT Name FROM NewJobs ORDER BY ID DESC LIMIT 2")),
              QStringLiteral("Unnamed job\nNamed job"));
}

// The dashboard ended after it took a job but before the backend heard so:
// CUPS sends the same job again (another run of the backend, the same CUPS
// job) to the dashboard started again, which has stored the copy it took.
// The job is stored once and the second sender hears that it was taken; a
// job printed anew (another CUPS job) with the same bytes is a job of its
// own.
TEST_F(NewJobHandlerTest, AJobSentAgainAfterItWasTakenIsStoredOnce)
{
    const QByteArray page = "%!PS\n%%Title: Sent again\n72 72 moveto 300 300 lineto stroke showpage\n";
    const QString count = QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = 'Sent again'");
    // CUPS jobs of this run's own numbers (taken jobs are remembered).
    const int before = sql(count).toInt();
    const QByteArray cupsJob = QByteArray::number(1000 + before), other = QByteArray::number(5000 + before);
    const auto deliver = [&page](NewJobHandler &handler, const QString &connection, const QByteArray &token) {
        handler.handlePrinterData(connection, NewJobHandler::jobIdCommand(), token);
        handler.handlePrinterData(connection, QStringLiteral("PrintData"), page);
        handler.handlePrinterData(connection, QStringLiteral("PrintData"), QByteArray("\x04"));
        handler.connectionFinished(connection);
    };
    {
        NewJobHandler first;
        QSignalSpy ready(&first, &NewJobHandler::jobReady), taken(&first, &NewJobHandler::jobTaken);
        deliver(first, QStringLiteral("5"), cupsJob + "-1000-0a1b2c");
        ASSERT_EQ(taken.size(), 1);
        ASSERT_EVENTUALLY(ready.size() == 1, 120000);
        ASSERT_EVENTUALLY(!first.hasIncomingJob(), 10000);
    }
    ASSERT_EQ(sql(count).toInt(), before + 1);

    NewJobHandler again;
    QSignalSpy ready(&again, &NewJobHandler::jobReady), taken(&again, &NewJobHandler::jobTaken);
    deliver(again, QStringLiteral("5"), cupsJob + "-2000-3d4e5f");
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken[0][0].toByteArray(), cupsJob + "-2000-3d4e5f");
    deliver(again, QStringLiteral("6"), other + "-3000-6a7b8c");
    ASSERT_EQ(taken.size(), 2);
    ASSERT_EVENTUALLY(ready.size() == 1, 120000);
    ASSERT_EVENTUALLY(!again.hasIncomingJob(), 10000);
    EXPECT_EQ(sql(count).toInt(), before + 2);
}

// A job whose sender heard that it was stored is forgotten for the same run
// of the sender's scheduler (a reprint within the second of its last end
// names the job alike) but not for another: a scheduler ended before it
// learnt that its backend was done sends the job again once it starts
// again, and the dashboard may have been started again meanwhile. A record
// of the taken jobs written before the runs were kept still reads.
TEST_F(NewJobHandlerTest, AHeardJobIsTheSameJobOnlyWhenAnotherRunOfItsSchedulerSendsIt)
{
    const QByteArray page = "%!PS\n%%Title: Heard\n72 72 moveto 300 300 lineto stroke showpage\n";
    const QString count = QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = 'Heard'");
    const int before = sql(count).toInt();
    const QByteArray cupsJob = QByteArray::number(9000 + before) + ".00112233445566778899aabbccddeeff";
    // Delivers the job and, once it is done, says that its sender heard:
    // whether it was stored.
    const auto deliver = [&page](NewJobHandler &handler, const QString &connection, const QByteArray &token) {
        QSignalSpy ready(&handler, &NewJobHandler::jobReady), taken(&handler, &NewJobHandler::jobTaken);
        handler.handlePrinterData(connection, NewJobHandler::jobIdCommand(), token);
        handler.handlePrinterData(connection, QStringLiteral("PrintData"), page);
        handler.handlePrinterData(connection, QStringLiteral("PrintData"), QByteArray("\x04"));
        handler.connectionFinished(connection);
        EXPECT_EQ(taken.size(), 1) << token.toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !handler.hasIncomingJob(); }, 120000)) << token.toStdString();
        handler.handlePrinterData(QStringLiteral("heard") + connection, NewJobHandler::jobHeardCommand(), token);
        return ready.size() == 1;
    };
    const QString record = NewJobHandler::takenJobsRecord();
    {
        NewJobHandler first;
        EXPECT_TRUE(deliver(first, QStringLiteral("5"), cupsJob + "-1000-0a1b2c-s4100.777"));
        // The same run prints it again.
        EXPECT_TRUE(deliver(first, QStringLiteral("6"), cupsJob + "-1001-0a1b2d-s4100.777"));
    }
    {
        // Started again, and the scheduler too: its copy is the job heard.
        NewJobHandler again;
        EXPECT_FALSE(deliver(again, QStringLiteral("5"), cupsJob + "-1002-3d4e5f-s4200.901"));
        EXPECT_TRUE(deliver(again, QStringLiteral("6"), cupsJob + "-1003-3d4e60-s4200.901"));
        // A sender that names no run of its scheduler: heard, it is forgotten.
        EXPECT_TRUE(deliver(again, QStringLiteral("7"), cupsJob + "-1004-3d4e61"));
        EXPECT_TRUE(deliver(again, QStringLiteral("8"), cupsJob + "-1005-3d4e62-s4300.5"));
    }
    EXPECT_EQ(sql(count).toInt(), before + 5);
    // Written as it was before: key and time, without the run. Such a job is
    // taken whoever sends it.
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray older;
    int heard = 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 3 && fields[2] == "s4300.5")
            ++heard;
        if (!line.isEmpty())
            older += fields.mid(0, 2).join(' ') + '\n';
    }
    file.close();
    EXPECT_EQ(heard, 1);
    {
        QSaveFile save(record);
        ASSERT_TRUE(save.open(QIODevice::WriteOnly) && save.write(older) == older.size() && save.commit());
    }
    NewJobHandler third;
    EXPECT_FALSE(deliver(third, QStringLiteral("5"), cupsJob + "-1006-7a8b9c-s4300.5"));
    EXPECT_EQ(sql(count).toInt(), before + 5);
}

// The next backend's connection gets the socket descriptor of the last one
// at once, and may send its job's name before the end of the last
// connection reaches the handler. That late end ended the new job while
// connections were named by their descriptors: its data came in as a job
// without a name, stored but never answered, and CUPS sent it again after
// the backend's wait, to be stored a second time. The server names each
// connection apart, by its descriptor and a number of its own.
TEST_F(NewJobHandlerTest, TheLateEndOfAConnectionLeavesTheNextJobOfItsNameWhole)
{
    const QByteArray page = "%!PS\n%%Title: After a late end\n72 72 moveto 300 300 lineto stroke showpage\n";
    const QString count = QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = 'After a late end'");
    const int before = sql(count).toInt();
    // CUPS jobs of this run's own numbers (taken jobs are remembered).
    const QByteArray first = QByteArray::number(7000 + 2 * before), second = QByteArray::number(7001 + 2 * before);
    NewJobHandler handler;
    QSignalSpy ready(&handler, &NewJobHandler::jobReady), taken(&handler, &NewJobHandler::jobTaken);
    const QString data = QStringLiteral("PrintData");
    const auto deliver = [&](const QString &connection, const QByteArray &token, const QString &lateEndBefore) {
        handler.handlePrinterData(connection, NewJobHandler::jobIdCommand(), token);
        if (!lateEndBefore.isEmpty())
            handler.connectionFinished(lateEndBefore); // the end of the connection before
        handler.handlePrinterData(connection, data, page);
        handler.handlePrinterData(connection, data, QByteArray("\x04"));
    };
    deliver(QStringLiteral("12.1"), first + "-100-0a", QString());
    deliver(QStringLiteral("12.2"), second + "-200-0b", QStringLiteral("12.1"));
    handler.connectionFinished(QStringLiteral("12.2"));
    ASSERT_EQ(taken.size(), 2);
    EXPECT_EQ(taken[1][0].toByteArray(), second + "-200-0b");
    // Sent again all the same (the answer was lost): taken, not stored.
    deliver(QStringLiteral("12.3"), second + "-300-0c", QString());
    handler.connectionFinished(QStringLiteral("12.3"));
    ASSERT_EQ(taken.size(), 3);
    ASSERT_EVENTUALLY(ready.size() >= 2 && !handler.hasIncomingJob(), 120000);
    EXPECT_EQ(sql(count).toInt(), before + 2);
}

// The dashboard killed just after it took a job: before its record of the
// taken job reached the disk (the record's file refuses the write here),
// and the job not stored yet (its conversion fails here, and the test puts
// back the spool file the kill would have left). At the next start the job
// is taken in again, and the copy CUPS sends again, as its backend heard
// nothing, is answered as taken and not stored a second time. While the job
// taken in again is converted, one spool file holds it (a kill then leaves
// one job, not its old file and its new one), and none once it is stored.
TEST_F(NewJobHandlerTest, AJobTakenJustBeforeAKillIsStoredOnceAfterTheStart)
{
    const QByteArray page = "%!PS\n%%Title: Taken before a kill\n72 72 moveto 300 300 lineto stroke showpage\n";
    const QString count = QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = 'Taken before a kill'");
    const int before = sql(count).toInt();
    const QByteArray cupsJob = QByteArray::number(7000 + before);
    const auto deliver = [&page](NewJobHandler &handler, const QString &connection, const QByteArray &token) {
        handler.handlePrinterData(connection, NewJobHandler::jobIdCommand(), token);
        handler.handlePrinterData(connection, QStringLiteral("PrintData"), page);
        handler.handlePrinterData(connection, QStringLiteral("PrintData"), QByteArray("\x04"));
        handler.connectionFinished(connection);
    };
    const QDir spool = FileUtil::appDataDirectory(PrinterData::spoolFolderName());
    const auto takenFiles = [&spool] {
        return spool.entryList({QStringLiteral("*.ps")}, QDir::Files, QDir::Name);
    };
    QTemporaryDir left;
    {
        const QString record = NewJobHandler::takenJobsRecord();
        QFile::remove(record + QStringLiteral(".saved"));
        QFile::rename(record, record + QStringLiteral(".saved"));
        ASSERT_TRUE(QDir().mkpath(record)); // no file can be written in its place
        GSManager::setGhostscriptFolder(left.path() + QStringLiteral("/no-converter/"));
        NewJobHandler first;
        QSignalSpy taken(&first, &NewJobHandler::jobTaken);
        QObject::connect(&first, &NewJobHandler::jobTaken, [&] {
            for (const QString &name : takenFiles())
                QFile::copy(spool.absoluteFilePath(name), left.filePath(name));
        });
        deliver(first, QStringLiteral("5"), cupsJob + "-1000-0a1b2c");
        ASSERT_EQ(taken.size(), 1);
        ASSERT_EVENTUALLY(!first.hasIncomingJob(), 60000);
        ASSERT_TRUE(QDir(record).removeRecursively());
        QFile::rename(record + QStringLiteral(".saved"), record);
        SetUp();
    }
    ASSERT_EQ(sql(count).toInt(), before);
    const QStringList leftNames = QDir(left.path()).entryList({QStringLiteral("*.ps")}, QDir::Files);
    ASSERT_EQ(leftNames.size(), 1);
    ASSERT_TRUE(QFile::copy(left.filePath(leftNames[0]), spool.absoluteFilePath(leftNames[0])));

    NewJobHandler again;
    QSignalSpy ready(&again, &NewJobHandler::jobReady), taken(&again, &NewJobHandler::jobTaken),
        errors(&again, &NewJobHandler::errorSignal);
    QStringList whileConverted;
    QObject::connect(&again, &NewJobHandler::stateChanged, [&](NewJobStates::State state) {
        if (state == NewJobStates::State::StateGhostscript && whileConverted.isEmpty())
            whileConverted = takenFiles();
    });
    // Once stored, its spool file is gone at once (a kill then finds no job
    // to take in again).
    QStringList whenStored{QStringLiteral("not stored")};
    QObject::connect(&again, &NewJobHandler::jobReady, [&] { whenStored = takenFiles(); });
    again.recoverSpooledJobs(NewJobHandler::takenSpoolFilesLeftOver());
    EXPECT_EQ(whileConverted, leftNames);
    deliver(again, QStringLiteral("5"), cupsJob + "-2000-3d4e5f");
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken[0][0].toByteArray(), cupsJob + "-2000-3d4e5f");
    ASSERT_EVENTUALLY((ready.size() >= 1 || !errors.isEmpty()) && !again.hasIncomingJob(), 120000);
    ASSERT_TRUE(errors.isEmpty()) << errors[0][1].toString().toStdString();
    EXPECT_EQ(sql(count).toInt(), before + 1);
    EXPECT_TRUE(whenStored.isEmpty()) << whenStored.join(' ').toStdString();
    EXPECT_TRUE(takenFiles().isEmpty()) << takenFiles().join(' ').toStdString();
}

// What a kill leaves while a job's rows are committed: its spool file, and
// beside it the record of the rows being committed. At the start the job is
// taken in again only when those rows are not in the database; a record
// left without its spool file goes.
TEST_F(NewJobHandlerTest, AJobLeftOverIsTakenInAgainOnlyWhenItsRowsWereNotCommitted)
{
    const QDir spool = FileUtil::appDataDirectory(PrinterData::spoolFolderName());
    ASSERT_TRUE(spool.mkpath(QStringLiteral(".")));
    // Rows as a commit right before the kill left them.
    ASSERT_TRUE(DBMain::inst().isOpen());
    const QString committed =
        sql(QStringLiteral("INSERT INTO JobData(JobData) VALUES('<svg/>'); INSERT INTO Settings(CreationDate) VALUES(1600000000); "
                           "INSERT INTO NewJobs(Name, CreationDate, JobDataID, SettingsID) VALUES('Committed before a kill', "
                           "1600000000, (SELECT MAX(ID) FROM JobData), (SELECT MAX(ID) FROM Settings)); "
                           "SELECT JobDataID || ' ' || SettingsID || ' ' || CreationDate FROM NewJobs WHERE ID = last_insert_rowid();"));
    ASSERT_FALSE(committed.isEmpty());
    const struct {
        const char *name;
        QString record;
        int stored; // rows of its name the start adds
    } cases[] = {
        {"Committed before a kill", committed, 0},
        {"Rolled back by a kill", QStringLiteral("999999 999999 1600000000"), 1},
        {"Record cut by a kill", QStringLiteral("99"), 1},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString count = QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = '%1'").arg(QLatin1String(c.name));
        const int before = sql(count).toInt();
        const QString left = spool.absoluteFilePath(QStringLiteral("2020-01-01_00.00.00.0_job_0_%1.ps").arg(90 + n++));
        const auto write = [](const QString &path, const QByteArray &bytes) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        ASSERT_TRUE(write(left, "%!PS\n%%Title: " + QByteArray(c.name) + "\n72 72 moveto 300 300 lineto stroke showpage\n"));
        ASSERT_TRUE(write(left + QStringLiteral(".stored"), c.record.toLatin1() + '\n'));
        ASSERT_TRUE(write(spool.absoluteFilePath(QStringLiteral("2020-01-01_00.00.00.0_job_0_1.ps.stored")), committed.toLatin1()));

        NewJobHandler handler;
        QSignalSpy ready(&handler, &NewJobHandler::jobReady), errors(&handler, &NewJobHandler::errorSignal),
            warnings(&handler, &NewJobHandler::warningSignal);
        handler.recoverSpooledJobs(NewJobHandler::takenSpoolFilesLeftOver());
        ASSERT_EVENTUALLY(ready.size() >= c.stored && handler.state() == NewJobStates::State::StateNone, 120000);
        EXPECT_EQ(ready.size(), c.stored);
        EXPECT_TRUE(errors.isEmpty());
        EXPECT_TRUE(warnings.isEmpty());
        EXPECT_EQ(sql(count).toInt(), before + c.stored);
        EXPECT_TRUE(spool.entryList(QDir::Files).isEmpty()) << spool.entryList(QDir::Files).join(' ').toStdString();
    }
}

// The end keeps the taken jobs' spool files while the handler's thread may
// still run (it did not stop in time): a job taken after that keeps its
// file as well (its sender heard that it was taken), a job still coming in
// does not.
TEST_F(NewJobHandlerTest, AJobTakenAfterTheEndKeptTheTakenJobsIsKeptForTheNextStart)
{
    const QDir spool = FileUtil::appDataDirectory(PrinterData::spoolFolderName());
    QTemporaryDir scratch;
    {
        // No converter: the job is not stored before the handler goes.
        GSManager::setGhostscriptFolder(scratch.path() + QStringLiteral("/no-converter/"));
        NewJobHandler handler;
        QSignalSpy taken(&handler, &NewJobHandler::jobTaken);
        handler.keepUnstoredJobs();
        handler.handlePrinterData(QStringLiteral("3"), NewJobHandler::jobIdCommand(), "8100-1-aa");
        handler.handlePrinterData(QStringLiteral("3"), QStringLiteral("PrintData"),
                                  "%!PS\n%%Title: Taken after the end\n72 72 moveto 300 300 lineto stroke showpage\n");
        handler.handlePrinterData(QStringLiteral("3"), QStringLiteral("PrintData"), QByteArray("\x04"));
        handler.handlePrinterData(QStringLiteral("4"), QStringLiteral("PrintData"), "%!PS\n%%Title: Coming in\n");
        ASSERT_EQ(taken.size(), 1);
        SetUp();
    }
    const QStringList left = NewJobHandler::takenSpoolFilesLeftOver();
    ASSERT_EQ(left.size(), 1) << spool.entryList(QDir::Files).join(' ').toStdString();
    QFile file(left[0]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Taken after the end"));
    // Beside it, whom to tell how it ends.
    EXPECT_EQ(PrinterData::senderTokenOfSpoolFile(left[0]).toStdString(), "8100-1-aa");
    file.remove();
    QFile::remove(PrinterData::senderRecordPath(left[0]));
    EXPECT_TRUE(spool.entryList(QDir::Files).isEmpty()) << spool.entryList(QDir::Files).join(' ').toStdString();
}

// Jobs taken but not stored are taken in again at the next start in the
// order they began, as their spool files are named: by the time of their
// first block, whose fraction of a second is written without trailing zeros
// (".4" is 400 ms, after ".045" and before ".45"), then by their numbers.
// (Taken by the names' own order, a job begun at 400 ms came after one
// begun at 450 ms, and job 10 before job 9.)
TEST_F(NewJobHandlerTest, JobsLeftOverAreTakenInAgainInTheOrderTheyBegan)
{
    const QDir spool = FileUtil::appDataDirectory(PrinterData::spoolFolderName());
    {
        // The spool files' names as they are made.
        PrinterData job(QStringLiteral("0_12"), Machine::INVALID_MACHINE, QSizeF());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d\\.\\d\\d\\.\\d\\d\\.\\d{1,3}_job_0_12\\.ps$"))
                        .match(job.fileName())
                        .hasMatch())
            << job.fileName().toStdString();
    }
    const QString key = QString(64, QLatin1Char('a'));
    const QStringList began{QStringLiteral("2026-03-01_09.59.59.999_job_0_3.ps"),
                            QStringLiteral("2026-03-01_10.00.00.045_job_0_4_%1.ps").arg(key),
                            QStringLiteral("2026-03-01_10.00.00.4_job_0_5.ps"),
                            QStringLiteral("2026-03-01_10.00.00.401_job_0_6.ps"),
                            QStringLiteral("2026-03-01_10.00.00.45_job_0_7_%1.ps").arg(key),
                            QStringLiteral("2026-03-01_10.00.00.45_job_0_9.ps"),
                            QStringLiteral("2026-03-01_10.00.00.45_job_0_10.ps"),
                            QStringLiteral("2026-03-01_10.00.00.5_job_1_2.ps"),
                            QStringLiteral("2026-03-01_10.00.01_job_0_11.ps")};
    QStringList paths;
    for (const QString &name : began) {
        QFile file(spool.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        paths << QFileInfo(file).absoluteFilePath();
    }
    const QStringList left = NewJobHandler::takenSpoolFilesLeftOver();
    QStringList names;
    for (const QString &path : left)
        names << QFileInfo(path).fileName();
    // A name without a fraction (a time of a whole second) is of no form the
    // dashboard writes: it keeps its place by name, after the others.
    EXPECT_EQ(names.join(QLatin1Char('\n')).toStdString(), began.join(QLatin1Char('\n')).toStdString());
    for (const QString &path : paths)
        QFile::remove(path);
}

// A disk that refuses the job's spool file while it comes in: the spool
// folder takes no new file (made immutable, which holds for root too), or
// the file may not grow past a kilobyte (a full disk). The sender is not
// told that the job was taken (CUPS keeps it and sends it again), the
// operator is told that it could not be written, the sender is told at once
// that the job was not kept, nothing is stored and no spool file is left;
// the same job is taken once the disk takes it again.
TEST_F(NewJobHandlerTest, AJobTheDiskRefusesIsNotTakenAndTheOperatorIsTold)
{
    QByteArray page = "%!PS\n%%Title: Disk refused\n";
    while (page.size() < 8192)
        page += "% a line of a larger job\n";
    page += "72 72 moveto 300 300 lineto stroke showpage\n";
    const QString count = QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = 'Disk refused'");
    const QString spool = FileUtil::appDataDirectory(PrinterData::spoolFolderName()).absolutePath();
    ASSERT_TRUE(QDir().mkpath(spool));
    const auto chattr = [&spool](const char *flag) {
        return QProcess::execute(QStringLiteral("chattr"), {QLatin1String(flag), spool}) == 0;
    };
    for (const bool immutable : {true, false}) {
        SCOPED_TRACE(immutable ? "spool folder takes no file" : "file size limited");
        const int before = sql(count).toInt();
        NewJobHandler handler;
        QSignalSpy ready(&handler, &NewJobHandler::jobReady), taken(&handler, &NewJobHandler::jobTaken),
            refused(&handler, &NewJobHandler::jobRefused), errors(&handler, &NewJobHandler::errorSignal),
            notTaken(&handler, &NewJobHandler::jobNotTaken);
        const QByteArray token = QByteArray::number(9000 + before) + "-1-aa";
        const auto deliver = [&](const QString &connection) {
            handler.handlePrinterData(connection, NewJobHandler::jobIdCommand(), token);
            for (int at = 0; at < page.size(); at += 1000)
                handler.handlePrinterData(connection, QStringLiteral("PrintData"), page.mid(at, 1000));
            handler.handlePrinterData(connection, QStringLiteral("PrintData"), QByteArray("\x04"));
        };
        rlimit limit {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        if (immutable) {
            if (!chattr("+i")) {
                std::cout << "[skipped] the file system does not make folders immutable here" << std::endl;
                std::signal(SIGXFSZ, previous);
                continue;
            }
        } else {
            rlimit small = limit;
            small.rlim_cur = 1024;
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        deliver(QStringLiteral("3"));
        if (immutable)
            chattr("-i");
        else
            ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previous);
        EXPECT_TRUE(taken.isEmpty());
        EXPECT_TRUE(refused.isEmpty());
        ASSERT_EQ(notTaken.size(), 1);
        EXPECT_EQ(notTaken[0][0].toByteArray(), token);
        EXPECT_TRUE(notTaken[0][1].toString().contains(QStringLiteral("could not be written to the disk")));
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0][1].toString().contains(QStringLiteral("could not be written to the disk")))
            << errors[0][1].toString().toStdString();
        // A job whose title was not read yet is named by no empty name.
        EXPECT_FALSE(errors[0][1].toString().contains(QStringLiteral("\"\""))) << errors[0][1].toString().toStdString();
        EXPECT_FALSE(notTaken[0][1].toString().contains(QStringLiteral("\"\""))) << notTaken[0][1].toString().toStdString();
        EXPECT_FALSE(handler.hasIncomingJob());
        EXPECT_TRUE(QDir(spool).entryList(QDir::Files).isEmpty()) << QDir(spool).entryList(QDir::Files).join(' ').toStdString();
        EXPECT_EQ(sql(count).toInt(), before);

        deliver(QStringLiteral("4"));
        ASSERT_EQ(taken.size(), 1);
        ASSERT_EVENTUALLY(ready.size() == 1 && !handler.hasIncomingJob(), 120000);
        EXPECT_EQ(sql(count).toInt(), before + 1);
    }
}

// A burst into a full disk (files limited to a kilobyte): the jobs whose
// senders keep them (they named their jobs) are told once, that the printing
// system sends them again, while each job no one keeps is told as discarded;
// once a spool file was written, a full disk is told again. (Every job had a
// box of its own, each saying it was discarded.)
TEST_F(NewJobHandlerTest, JobsAFullDiskRefusesAreToldOnceUntilASpoolFileIsWritten)
{
    QByteArray page = "%!PS\n%%Title: Refused in a burst\n";
    while (page.size() < 8192)
        page += "% a line of a larger job\n";
    page += "72 72 moveto 300 300 lineto stroke showpage\n";
    NewJobHandler handler;
    QSignalSpy ready(&handler, &NewJobHandler::jobReady), errors(&handler, &NewJobHandler::errorSignal),
        notTaken(&handler, &NewJobHandler::jobNotTaken);
    int connection = 100;
    // Jobs of their own in every run: a job taken is known when it comes again.
    const QByteArray run = QByteArray::number(QDateTime::currentMSecsSinceEpoch());
    const auto deliver = [&](const QByteArray &sender) {
        const QByteArray token = sender.isEmpty() ? QByteArray() : run + sender;
        const QString id = QString::number(++connection);
        if (!token.isEmpty())
            handler.handlePrinterData(id, NewJobHandler::jobIdCommand(), token);
        for (int at = 0; at < page.size(); at += 1000)
            handler.handlePrinterData(id, QStringLiteral("PrintData"), page.mid(at, 1000));
        handler.handlePrinterData(id, QStringLiteral("PrintData"), QByteArray("\x04"));
    };
    const auto full = [&](const std::function<void()> &work) {
        rlimit limit {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
        rlimit small = limit;
        small.rlim_cur = 1024;
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        work();
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previous);
    };
    const QString kept = QStringLiteral("The printing system keeps the job and sends it again later.");
    const QString discarded = QStringLiteral("Discarding the job now.");
    const auto told = [&] {
        QStringList texts;
        for (const auto &error : errors)
            texts << error.at(1).toString().section(QLatin1Char('\n'), 1);
        return texts;
    };
    ASSERT_NO_FATAL_FAILURE(full([&] {
        deliver("7001-1-aa");
        deliver("7002-1-aa");
        deliver(QByteArray());
        deliver("7003-1-aa");
        deliver(QByteArray());
    }));
    EXPECT_EQ(notTaken.size(), 3);
    EXPECT_EQ(told(), (QStringList{kept, discarded, discarded})) << told().join(QLatin1Char('|')).toStdString();
    // The disk takes a spool file again; then it is full once more.
    deliver("7004-1-aa");
    ASSERT_EVENTUALLY(ready.size() == 1 && !handler.hasIncomingJob(), 120000);
    ASSERT_NO_FATAL_FAILURE(full([&] {
        deliver("7005-1-aa");
        deliver("7006-1-aa");
    }));
    EXPECT_EQ(told(), (QStringList{kept, discarded, discarded, kept})) << told().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(notTaken.size(), 5);
}

// A job taken before the last end is taken in again at the start; when the
// disk refuses its new spool file then (full: here files are limited to
// a kilobyte), its file stays for the next start instead of going with the
// failed attempt, and the job is stored once the disk takes it. A
// converter's folder left in the spool folder goes at the start.
TEST_F(NewJobHandlerTest, ATakenJobTheDiskRefusesAtTheStartIsKeptForTheNextStart)
{
    const QDir spool = FileUtil::appDataDirectory(PrinterData::spoolFolderName());
    ASSERT_TRUE(spool.mkpath(QStringLiteral(".")));
    const QString left = spool.absoluteFilePath(QStringLiteral("2020-01-01_00.00.00.0_job_0_99.ps"));
    QByteArray page = "%!PS\n%%Title: Taken before the end\n";
    while (page.size() < 8192)
        page += "% a line of a larger job\n";
    page += "72 72 moveto 300 300 lineto stroke showpage\n";
    {
        QFile file(left);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(page);
    }
    // And a converter's folder with its files, as a kill leaves it: it goes.
    const QString converter = spool.absoluteFilePath(QStringLiteral("converter-Ab12Cd"));
    ASSERT_TRUE(QDir().mkpath(converter));
    {
        QFile file(converter + QStringLiteral("/job.pdf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.7\n");
    }
    const QString count = QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = 'Taken before the end'");
    const int before = sql(count).toInt();
    {
        NewJobHandler handler;
        QSignalSpy errors(&handler, &NewJobHandler::errorSignal);
        rlimit limit {}, small {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
        small = limit;
        small.rlim_cur = 1024;
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        handler.recoverSpooledJobs(NewJobHandler::takenSpoolFilesLeftOver());
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previous);
        ASSERT_EQ(errors.size(), 1);
        const QString told = errors.at(0).at(1).toString();
        EXPECT_TRUE(told.contains(QStringLiteral("kept and taken in again as soon as there is room for it")))
            << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("Discarding"))) << told.toStdString();
        EXPECT_TRUE(QFile::exists(left)) << "the taken job went with the failed attempt";
        EXPECT_FALSE(QFileInfo::exists(converter));
        ASSERT_EVENTUALLY(!handler.hasIncomingJob(), 10000);
    }
    NewJobHandler handler;
    QSignalSpy ready(&handler, &NewJobHandler::jobReady);
    handler.recoverSpooledJobs(NewJobHandler::takenSpoolFilesLeftOver());
    ASSERT_EVENTUALLY(ready.size() == 1, 120000);
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_EQ(sql(count).toInt(), before + 1);
}

// A drawing of several pages is read, corrected and written a page at a
// time (a text page holds thousands of letters; the whole drawing's tree is
// never held): what is stored is what the whole drawing read and corrected
// at once gives, byte for byte. Text of two pages, and three pages of
// shapes the correction changes (a filled and stroked shape is split, a
// dashed line drawn as its dashes).
TEST_F(NewJobHandlerTest, APageAtATimeStoresWhatTheWholeDrawingWouldGive)
{
    QByteArray shapes = "%!PS-Adobe-3.0\n%%Title: Shapes\n%%Pages: 3\n%%BoundingBox: 0 0 595 842\n%%EndComments\n";
    for (int page = 1; page <= 3; ++page) {
        const QByteArray n = QByteArray::number(page);
        shapes += "%%Page: " + n + " " + n + "\n"
                  "newpath 100 100 moveto " + QByteArray::number(100 * page) + " 0 rlineto 0 200 rlineto closepath "
                  "gsave 0.5 setgray fill grestore 3 setlinewidth stroke\n"
                  "[12 6] 0 setdash 72 700 moveto 400 650 lineto stroke [] 0 setdash\n"
                  "300 400 " + n + "0 0 360 arc closepath fill\nshowpage\n";
    }
    shapes += "%%EOF\n";
    NewJobHandler handler;
    QSignalSpy ready(&handler, &NewJobHandler::jobReady), errors(&handler, &NewJobHandler::errorSignal),
        warnings(&handler, &NewJobHandler::warningSignal);
    QTemporaryDir dir;
    int connection = 20;
    for (const QByteArray &job : {groffPostScript(QStringLiteral("Text of two pages")), shapes}) {
        const int storedJobs = ready.size();
        const QString id = QString::number(++connection);
        handler.handlePrinterData(id, QStringLiteral("PrintData"), job);
        handler.handlePrinterData(id, QStringLiteral("PrintData"), QByteArray(1, '\x04'));
        ASSERT_EVENTUALLY(ready.size() > storedJobs || !errors.isEmpty() || !warnings.isEmpty(), 180000);
        ASSERT_TRUE(errors.isEmpty() && warnings.isEmpty());
        // The converter's drawing, as the intake keeps its last one.
        AppDataFile converted(QStringLiteral("job.svg"), QString());
        ASSERT_TRUE(converted.open(QIODevice::ReadOnly));
        const QByteArray svg = converted.readAll();
        ConvertedPages pages(svg);
        ASSERT_EQ(pages.count(), connection == 21 ? 2 : 3);
        SvgCorrector whole(svg);
        const QByteArray expected = whole.correctedData();

        const QString file = dir.filePath(QStringLiteral("stored%1.svg").arg(connection));
        sql(QStringLiteral("SELECT writefile('%1', JobData) FROM JobData ORDER BY ID DESC LIMIT 1").arg(file));
        QFile storedFile(file);
        ASSERT_TRUE(storedFile.open(QIODevice::ReadOnly));
        const QByteArray stored = storedFile.readAll();
        EXPECT_EQ(stored.count("<page "), pages.count());
        // Every id the reading made up is one element's, across the pages
        // (the converter names each page's group alike, as before).
        QMap<QString, int> ids;
        const QRegularExpression idAttribute(QStringLiteral(" id=\"(obj[0-9]+)\""));
        for (auto it = idAttribute.globalMatch(QString::fromUtf8(stored)); it.hasNext();)
            ++ids[it.next().captured(1)];
        for (auto it = ids.cbegin(); it != ids.cend(); ++it)
            EXPECT_EQ(it.value(), 1) << it.key().toStdString() << " is the id of several elements";
        // The numbers of made-up ids run on over the pages where the whole
        // drawing's do not: they are compared by their order.
        EXPECT_EQ(byOrder(stored), byOrder(expected)) << "stored " << stored.size() << " bytes, whole " << expected.size();
        ASSERT_EVENTUALLY(!handler.hasIncomingJob(), 10000);
    }
}

// Copies a spooled document asks for in its code, beyond the block in which
// the queue's filters ask the printer for lp's: found anywhere in the data
// (after several documents' blocks too, and in the file), never in the
// filters' block or in comments.
TEST(DocumentCopies, OnlyTheDocumentsOwnCopiesInItsCodeCount)
{
    // The filters' block as CUPS's pstops writes it into a job's setup.
    const QByteArray block = "%RBIBeginNonPPDFeature: *NumCopies 3\n3/languagelevel where{pop languagelevel 2 ge}"
                             "{false}ifelse\n{1 dict begin/NumCopies exch def currentdict end setpagedevice}\n"
                             "{userdict/#copies 3 -1 roll put}ifelse\n%RBIEndNonPPDFeature\n";
    const QByteArray head = "%!PS-Adobe-3.0\n%%Requirements: numcopies(3)\n%RBINumCopies: 3\n%%EndComments\n";
    const QByteArray page = "%%Page: 1 1\n72 72 moveto 100 0 rlineto stroke showpage\n";
    const QByteArray own = "<< /NumCopies 2 >> setpagedevice\n";
    const struct {
        const char *what;
        QByteArray data;
        bool asked;
    } rows[] = {
        {"the filters' block alone", head + block + page, false},
        {"two documents, each with the filters' block", head + block + page + head + block + page, false},
        {"NumCopies on a page", head + block + page + own + page, true},
        {"NumCopies before the block", head + own + block + page, true},
        {"#copies set on the first line", "/#copies 2 def\n" + page, true},
        {"NumCopies after the second document's block", head + block + page + head + block + own + page, true},
        {"NumCopies in comments", head + "%%BeginFeature: *NumCopies 2\n% NumCopies and #copies\n" + block + page,
         false},
        {"a block without its end", head + "%RBIBeginNonPPDFeature: *NumCopies 3\n" + own + page, false},
        {"a line feed-less document", own, true},
        {"comments naming both, then its own", head + "% NumCopies\n% #copies\n" + block + "% NumCopies\n" + own, true},
        {"lines ended by carriage returns", "%!PS\r% NumCopies\r/#copies 2 def\r", true},
        {"a comment ended by a carriage return", "%!PS\r% NumCopies #copies\r" + page, false},
        {"nothing", QByteArray(), false},
    };
    QTemporaryDir dir;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(DocumentCopies::askedInCode(row.data.constData(), row.data.size()), row.asked);
        QFile file(dir.filePath(QStringLiteral("job")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(row.data);
        file.close();
        EXPECT_EQ(DocumentCopies::askedInCode(file.fileName()), row.asked);
    }
    EXPECT_FALSE(DocumentCopies::askedInCode(dir.filePath(QStringLiteral("missing"))));
}

// Only a drawing laid out as the converter writes it is taken apart at its
// pages; anything that could put drawing outside the pages, or hide tags,
// is taken whole.
TEST(ConvertedPages, OnlyTheConvertersLayoutIsTakenApart)
{
    const QByteArray head = "<?xml version=\"1.0\"?>\n<svg width=\"10\" height=\"10\">\n<defs><clipPath id=\"c\"><rect "
                            "width=\"10\" height=\"10\"/></clipPath></defs>\n<defs>\n<g><symbol id=\"g\"><path "
                            "d=\"M 0 0 L 1 1\"/></symbol></g></defs>\n";
    const QByteArray a = "<page clip-path=\"url(#c)\"><use xlink:href=\"#g\" x=\"1\" y=\"2\"/></page>";
    const QByteArray b = "<page><path d=\"M 0 0 L 5 5\" style=\"stroke:black\"/></page>";
    const QByteArray good = head + "<pageSet>\n" + a + "\n" + b + "\n<page/></pageSet>\n</svg>\n";
    ConvertedPages pages(good);
    ASSERT_EQ(pages.count(), 3);
    EXPECT_EQ(pages.document(0), head + "<pageSet>\n" + a + "</pageSet>\n</svg>\n");
    EXPECT_EQ(pages.document(1), head + "<pageSet>\n" + b + "</pageSet>\n</svg>\n");
    EXPECT_EQ(pages.document(2), head + "<pageSet>\n<page/></pageSet>\n</svg>\n");

    const struct {
        const char *what;
        QByteArray svg;
    } whole[] = {
        {"drawing before the pages", head + "<path d=\"M 0 0 L 1 1\"/><pageSet>" + a + b + "</pageSet></svg>"},
        {"drawing after the page set", head + "<pageSet>" + a + b + "</pageSet><path d=\"M 0 0 L 1 1\"/></svg>"},
        {"drawing between pages", head + "<pageSet>" + a + "<path d=\"M 0 0\"/>" + b + "</pageSet></svg>"},
        {"a page in a page", head + "<pageSet><page>" + a + "</page>" + b + "</pageSet></svg>"},
        {"a comment", head + "<pageSet>" + a + "<!-- <page> -->" + b + "</pageSet></svg>"},
        {"no page set", head + "<g>" + a + b + "</g></svg>"},
        {"an unended page", head + "<pageSet><page><path d=\"M 0 0\"/></pageSet></svg>"},
        {"an unended document", head + "<pageSet>" + a + b},
    };
    for (const auto &c : whole)
        EXPECT_EQ(ConvertedPages(c.svg).count(), 0) << c.what;
}

// A page takes from the other pages their style sheets (those of later pages
// after the page set, so that the rules keep their order) and the
// definitions it refers to; a page that needs none of them is cut out as it
// stands.
TEST(ConvertedPages, PagesTakeTheStyleSheetsAndDefinitionsTheyNeed)
{
    const QByteArray head = "<svg width=\"10\" height=\"10\">\n";
    const QByteArray defs = "<defs><clipPath id=\"c\"><rect width=\"5\" height=\"5\"/></clipPath></defs>";
    const QByteArray style = "<style>.a{fill:none}</style>";
    const QByteArray a = "<page>" + defs + "<path d=\"M 0 0 L 1 1\"/></page>";
    const QByteArray b = "<page><path clip-path=\"url(#c)\" d=\"M 0 0 L 5 5\"/></page>";
    const QByteArray c = "<page>" + style + "<path class=\"a\" d=\"M 0 0\"/></page>";
    const ConvertedPages pages(head + "<pageSet>" + a + b + c + "</pageSet></svg>");
    ASSERT_EQ(pages.count(), 3);
    EXPECT_EQ(pages.document(0), head + "<pageSet>" + a + "</pageSet>" + style + "</svg>");
    EXPECT_EQ(pages.document(1), head + defs + "<pageSet>" + b + "</pageSet>" + style + "</svg>");
    EXPECT_EQ(pages.document(2), head + "<pageSet>" + c + "</pageSet></svg>");
}

// What a page uses that another page draws among its parts comes along in
// definitions of its own, with what that refers to in turn; an element
// within one that comes along comes with it, and definitions the other page
// keeps in a definitions element come as they are.
TEST(ConvertedPages, PagesTakeWhatTheyUseOfTheOtherPagesParts)
{
    const QByteArray head = "<svg width=\"10\" height=\"10\">\n";
    const QByteArray paint = "<linearGradient id='g' href=\"#base\"/>";
    const QByteArray base = "<defs><linearGradient id=\"base\"><stop offset=\"1\"/></linearGradient></defs>";
    const QByteArray group = "<g id=\"grp\"><path id=\"p\" fill=\"url(#g)\" d=\"M 0 0 L 1 1\"/><g><path/></g></g>";
    const QByteArray a = "<page>" + base + paint + group + "<path id=\"alone\" d=\"M 1 1\"/></page>";
    const QByteArray b = "<page><use href=\"#p\"/><use xlink:href=\"#grp\"/><use href=\"#nowhere\"/></page>";
    const QByteArray c = "<page><path d=\"M 2 2\"/></page>";
    // A page that gives itself an id of what it would take keeps its own.
    const QByteArray d = "<page><path id=\"p\" d=\"M 3 3\"/><use href=\"#grp\"/><use href=\"#alone\"/></page>";
    const ConvertedPages pages(head + "<pageSet>" + a + b + c + d + "</pageSet></svg>");
    ASSERT_EQ(pages.count(), 4);
    EXPECT_EQ(pages.document(1), head + base + "<defs>" + paint + "</defs><defs>" + group + "</defs><pageSet>" + b
                                     + "</pageSet></svg>");
    EXPECT_EQ(pages.document(0), head + "<pageSet>" + a + "</pageSet></svg>");
    EXPECT_EQ(pages.document(2), head + "<pageSet>" + c + "</pageSet></svg>");
    EXPECT_EQ(pages.document(3), head + "<defs><path id=\"alone\" d=\"M 1 1\"/></defs><pageSet>" + d + "</pageSet></svg>");
}
