// Edits printed in a burst on the operator's road: jobs edited one after
// another in the job edit dialog (moved, a part deleted, a move undone and
// redone, nudged with the keys) and each printed with Quick Print as soon as
// it is edited, a job printed again from the job list while the last
// dialog's save may still run, and jobs coming in with lp from other senders
// all the while. Each print asked for reaches the machine once and whole,
// in the order asked, with its own job's edit, decoded from what the machine
// got; every job that came in is stored once.
#include "printfiledecoder.h"
#include "roadshared.h"
#include "roadsteps.h"

#include "common/dialogtypes.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "job-manager/mainwindowjm.h"

#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"
#include "tests/support/privatecupsd.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using namespace RoadSteps;
using RoadShared::sql;

namespace {

#define ASSERT_EDIT_BURST_ROAD_READY()                                                                             \
    ASSERT_TRUE(RoadShared::setupError().isEmpty()) << RoadShared::setupError().toStdString();                     \
    ASSERT_EQ(RoadShared::dashboard().state(), QProcess::Running)                                                  \
        << "the dashboard ended: " << RoadShared::dashboardOutput().right(3000).toStdString()

// One page with a row of filled squares; the title tells the jobs apart.
QByteArray arrivingJob(const QString &title)
{
    return QStringLiteral("%!PS-Adobe-3.0\n%%Title: %1\n%%BoundingBox: 0 0 612 792\n%%Pages: 1\n%%EndComments\n"
                          "%%Page: 1 1\nnewpath 72 600 moveto 40 0 rlineto 0 40 rlineto -40 0 rlineto closepath fill\n"
                          "newpath 144 600 moveto 40 0 rlineto 0 40 rlineto -40 0 rlineto closepath fill\n"
                          "showpage\n%%EOF\n")
        .arg(title)
        .toLatin1();
}

// Jobs printed with lp into the road's queue by other senders, one started
// at each call of `next`, none waited for until `finish`.
class OtherSenders
{
public:
    explicit OtherSenders(int count)
    {
        const QString folder = RoadShared::workPath() + QStringLiteral("/edit-burst-senders");
        QDir().mkpath(folder);
        for (int n = 0; n < count; ++n) {
            const QString title = QStringLiteral("arriving during edits %1").arg(n + 1);
            const QString file = folder + QStringLiteral("/arriving-%1.ps").arg(n + 1);
            QFile out(file);
            if (out.open(QIODevice::WriteOnly))
                out.write(arrivingJob(title));
            m_waiting.push_back({title, file});
        }
    }
    ~OtherSenders()
    {
        for (auto &[title, lp] : m_sending)
            if (lp->state() != QProcess::NotRunning) {
                lp->kill();
                lp->waitForFinished(5000);
            }
    }
    // The next job sent, if any is left.
    void next()
    {
        if (m_waiting.empty())
            return;
        const auto [title, file] = m_waiting.front();
        m_waiting.erase(m_waiting.begin());
        auto lp = std::make_unique<QProcess>();
        lp->setProcessChannelMode(QProcess::MergedChannels);
        lp->start(QStringLiteral("lp"), {QStringLiteral("-h"), RoadShared::cupsd().socket(), QStringLiteral("-d"),
                                         QStringLiteral("TalvexLaser"), QStringLiteral("-t"), title, file});
        m_sending.emplace_back(title, std::move(lp));
    }
    // The rest sent, and every lp ended; the titles the scheduler took, and
    // what went wrong.
    QStringList finish(QStringList *problems)
    {
        while (!m_waiting.empty())
            next();
        QStringList taken;
        for (auto &[title, lp] : m_sending) {
            const bool done = lp->state() == QProcess::NotRunning || lp->waitForFinished(60000);
            const QString answer = QString::fromLocal8Bit(lp->readAll());
            if (done && lp->exitCode() == 0 && answer.contains(QRegularExpression(QStringLiteral("request id is \\S+"))))
                taken << title;
            else
                *problems << title + QStringLiteral(": ") + answer;
        }
        return taken;
    }

private:
    std::vector<std::pair<QString, QString>> m_waiting;
    std::vector<std::pair<QString, std::unique_ptr<QProcess>>> m_sending;
};

// A print file as the machine got it: the job name it carries, and whether
// it is whole (decoded without problems, one end of job).
struct Got {
    QString name;
    QByteArray file;
    bool whole = false;
    QStringList problems;
};

Got got(const std::string &bytes)
{
    Got g;
    g.file = QByteArray::fromStdString(bytes);
    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(g.file);
    const QStringList names = decoded.pjl.filter(QRegularExpression(QStringLiteral("^@PJL JOB NAME=")));
    if (!names.isEmpty())
        g.name = names.front().mid(int(qstrlen("@PJL JOB NAME=")));
    g.problems = decoded.problems;
    g.whole = decoded.problems.isEmpty()
              && decoded.pjl.filter(QRegularExpression(QStringLiteral("^@PJL EOJ"))).size() == 1;
    return g;
}

// The times the dashboard said it ended a print of that job since `logged`.
int printsEnded(const QString &name, int logged)
{
    const QByteArray log = RoadShared::dashboardOutput().mid(logged);
    // The queue names its items by the job's name and a number of their own.
    return log.count("Removed print queue item: \"" + name.toUtf8() + '_');
}

} // namespace

// Three jobs of the road's drawing edited one after another, each printed
// with the dialog's Quick Print as soon as its edit is made (the dialog
// closing after the print): the first moved across, the second's square
// chosen by a click and deleted, the third moved, the move undone and
// redone, then nudged down with the arrow keys. The first is printed again
// with the job list's Quick Print at once. Jobs come in with lp meanwhile.
// The machine gets four prints, in the order asked, each whole and once,
// each with its own job's edit; every job that came in is stored once.
TEST(EditBurstRoad, JobsEditedAndPrintedOneAfterAnotherWhileJobsComeInArriveEachWithItsOwnEdit)
{
    ASSERT_EDIT_BURST_ROAD_READY();
    struct Edited {
        DrawnJob job;
        int id = 0;
        QPointF shift; // points
        bool engraves = true;
    };
    std::vector<Edited> jobs(3);
    const char *const names[] = {"burst moved", "burst square deleted", "burst undone and redone"};
    for (size_t i = 0; i < jobs.size(); ++i) {
        // Titled apart: the machine gets each print under its job's name.
        const QByteArray postScript =
            drawingOnLetter().replace("%%Title: Moved drawing", QByteArray("%%Title: ") + names[i]);
        ASSERT_NO_FATAL_FAILURE(printTheDrawingIntoTheSuite(QStringLiteral("editburst%1.ps").arg(i + 1),
                                                            QString::fromLatin1(names[i]), jobs[i].job, postScript));
        jobs[i].id = addLibraryJob(jobs[i].job.stored, jobs[i].job.stored.drawing, jobs[i].job.filled,
                                   jobs[i].job.stroked);
        ASSERT_GT(jobs[i].id, 0);
        ASSERT_EQ(jobs[i].job.stored.name, QString::fromLatin1(names[i]));
    }
    ASSERT_TRUE(makeCurrentMachine(jobs[0].job.machineId));
    CloseAfterPrint closing;
    ASSERT_TRUE(closing.set(true));
    OtherSenders senders(6);
    const size_t before = RoadShared::received().size();
    const int logged = RoadShared::dashboardOutput().size();
    JobManagerOperator op;
    const auto printedAndClosed = [&](const OpenedEditor &editor, const char *step) -> ::testing::AssertionResult {
        senders.next();
        op.shot(QStringLiteral("edit-burst-%1").arg(QLatin1String(step)));
        const ::testing::AssertionResult clicked = clickQuickPrint(op, editor);
        if (!clicked)
            return clicked;
        senders.next();
        if (!QTest::qWaitFor([&] { return op.d.shownType(false) == DialogTypes::DialogNone; }, 20000))
            return ::testing::AssertionFailure() << "the dialog stays open after Quick Print";
        return ::testing::AssertionSuccess();
    };

    // Moved across.
    {
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, jobs[0].id, editor));
        QRectF box;
        ASSERT_TRUE(moveAllAcross(op, editor, 6.0, &box));
        jobs[0].shift = QPointF((6.0 - box.center().x()) * 72.0, 0);
        ASSERT_TRUE(printedAndClosed(editor, "moved"));
    }
    // The square chosen by a click and deleted.
    {
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, jobs[1].id, editor));
        ASSERT_TRUE(fitToContent(op, editor));
        QMetaObject::invokeMethod(editor.display, "deselectAllItems");
        const QRectF square = jobs[1].job.square;
        const QPoint onSquare = windowPointOf(editor, square.center() / 72.0).toPoint();
        // The drawing came in as one group: clicked, ungrouped with Ctrl+U,
        // and its square clicked.
        QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier, onSquare);
        ASSERT_EVENTUALLY(editor.info->property("hasSelectedItems").toBool(), 5000) << "the click chose nothing";
        if (editor.info->property("canUngroup").toBool()) {
            displayKey(op, editor, Qt::Key_U, Qt::ControlModifier);
            ASSERT_EVENTUALLY(!editor.info->property("canUngroup").toBool(), 5000) << "Ctrl+U did not ungroup";
            QMetaObject::invokeMethod(editor.display, "deselectAllItems");
            QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier, onSquare);
        }
        ASSERT_EVENTUALLY(sameRect(shownSelection(editor), QRectF(square.topLeft() / 72.0, square.bottomRight() / 72.0), 0.03),
                          5000)
            << "the click chose " << inches(shownSelection(editor));
        displayKey(op, editor, Qt::Key_Delete);
        ASSERT_EVENTUALLY(!editor.info->property("hasSelectedItems").toBool(), 5000) << "Delete did nothing";
        jobs[1].engraves = false;
        ASSERT_TRUE(printedAndClosed(editor, "square-deleted"));
    }
    // Moved, undone, redone, nudged down.
    {
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, jobs[2].id, editor));
        QRectF box;
        ASSERT_TRUE(moveAllAcross(op, editor, 2.5, &box));
        const QRectF moved = shownSelection(editor);
        UndoRedoManager &undo = UndoRedoManager::inst();
        const int index = undo.index();
        displayKey(op, editor, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EVENTUALLY(undo.index() == index - 1, 5000) << "Ctrl+Z undid nothing";
        displayKey(op, editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EVENTUALLY(undo.index() == index, 5000) << "Ctrl+Shift+Z redid nothing";
        ASSERT_TRUE(selectEverything(op, editor));
        ASSERT_EVENTUALLY(sameRect(shownSelection(editor), moved, 0.01), 5000) << inches(shownSelection(editor));
        const double perInch = pixelsPerInch(editor);
        for (int i = 0; i < 8; ++i)
            displayKey(op, editor, Qt::Key_Down);
        ASSERT_EVENTUALLY(sameRect(shownSelection(editor), moved.translated(0, 8 / perInch), 0.01), 5000)
            << inches(shownSelection(editor));
        jobs[2].shift = QPointF((2.5 - box.center().x()) * 72.0, 8 * 72.0 / perInch);
        ASSERT_TRUE(printedAndClosed(editor, "undone-redone-nudged"));
    }
    // The first job again, from the job list.
    QmlJobModel *list = ListManager::inst()->jobsModel();
    ASSERT_TRUE(list);
    QQuickItem *quickPrint = nullptr;
    ASSERT_TRUE(listQuickPrintFor(op, list, jobs[0].id, &quickPrint));
    op.d.click(RoadShared::standingStill(quickPrint));
    senders.next();

    const std::vector<size_t> asked{0, 1, 2, 0};
    const bool allEnded = QTest::qWaitFor(
        [&] {
            return RoadShared::received().size() >= before + asked.size()
                   && printsEnded(jobs[0].job.stored.name, logged) >= 2 && printsEnded(jobs[1].job.stored.name, logged) >= 1
                   && printsEnded(jobs[2].job.stored.name, logged) >= 1;
        },
        180000);
    QStringList problems;
    const QStringList taken = senders.finish(&problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    QTest::qWait(3000); // a print arriving twice would come now
    const QByteArray log = RoadShared::dashboardOutput().mid(logged);
    QFile keepLog(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/edit-burst-dashboard.log"));
    if (keepLog.open(QIODevice::WriteOnly))
        keepLog.write(log);
    EXPECT_TRUE(allEnded) << RoadShared::received().size() - before << " prints arrived\n"
                          << log.right(4000).toStdString();

    const std::vector<std::string> all = RoadShared::received();
    QStringList order, expectedOrder;
    for (const size_t a : asked)
        expectedOrder << jobs[a].job.stored.name;
    for (size_t i = before; i < all.size(); ++i) {
        const Got g = got(all[i]);
        order << g.name;
        QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/edit-burst-%1.prn").arg(i - before + 1));
        if (keep.open(QIODevice::WriteOnly))
            keep.write(g.file);
        SCOPED_TRACE(g.name.toStdString());
        EXPECT_TRUE(g.whole) << g.problems.join(QLatin1Char('\n')).toStdString();
        const auto e = std::find_if(jobs.begin(), jobs.end(), [&](const Edited &j) { return j.job.stored.name == g.name; });
        ASSERT_NE(e, jobs.end()) << "a print of a job not asked for";
        const Printed p = printed(g.file);
        ASSERT_EQ(p.strokes, 1u) << "more or less is cut than the frame";
        expectSameBox("cut", p.cut, e->job.frame.translated(e->shift), 0.5);
        if (e->engraves) {
            ASSERT_GT(p.dots, 0) << "the square is not engraved";
            EXPECT_EQ(p.dots, p.boxDots) << "the engraved square is not whole";
            expectSameBox("engraved", p.engraved, e->job.square.translated(e->shift), 1.5);
        } else {
            EXPECT_EQ(p.dots, 0) << "the deleted square is engraved";
        }
    }
    EXPECT_EQ(order.join(QLatin1String(", ")).toStdString(), expectedOrder.join(QLatin1String(", ")).toStdString())
        << "the prints the machine got, in their order";

    // Every job that came in meanwhile is stored once.
    EXPECT_EQ(taken.size(), 6);
    for (const QString &title : taken) {
        const QString stored = QStringLiteral("SELECT (SELECT count(*) FROM NewJobs WHERE Name = '%1') + "
                                              "(SELECT count(*) FROM Jobs WHERE Name = '%1')")
                                   .arg(title);
        EXPECT_TRUE(QTest::qWaitFor([&] { return sql(stored) == QStringLiteral("1"); }, 120000))
            << title.toStdString() << " is stored " << sql(stored).toStdString() << " times";
    }
    // The edits are the jobs' own, as stored.
    for (const Edited &e : jobs) {
        SCOPED_TRACE(e.job.stored.name.toStdString());
        expectSameBox("stored frame", drawingBounds(savedDrawing(e.id), e.job.stroked), e.job.frame.translated(e.shift),
                      1.0);
    }
    op.d.closeAll();
}

namespace {

// Three Letter pages, each a filled square inside a stroked frame, placed
// otherwise on each page, under that title.
QByteArray threePages(const QString &title)
{
    const char *squares[3] = {"90 630", "306 630", "90 300"};
    const char *frames[3] = {"72 504", "288 504", "72 250"};
    QByteArray ps = QStringLiteral("%!PS-Adobe-3.0\n%%Title: %1\n%%BoundingBox: 0 0 612 792\n"
                                   "%%DocumentMedia: Letter 612 792 0 () ()\n%%Pages: 3\n%%EndComments\n")
                        .arg(title)
                        .toLatin1();
    for (int i = 0; i < 3; ++i)
        ps += QStringLiteral("%%Page: %1 %1\nnewpath %2 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\n"
                             "0.5 setlinewidth newpath %3 moveto 144 0 rlineto 0 216 rlineto -144 0 rlineto closepath "
                             "stroke\nshowpage\n")
                  .arg(i + 1)
                  .arg(QLatin1String(squares[i]), QLatin1String(frames[i]))
                  .toLatin1();
    return ps + "%%EOF\n";
}

} // namespace

// A job of three pages whose third page is moved in the job edit dialog and
// printed with its Quick Print at once, between a job of one page moved and
// closed with Save (its save made in the background) and that job printed
// from the job list, then the job of three pages printed again from the
// list, jobs coming in with lp all the while. The machine gets seven print
// files in the order asked, each whole: every page of the job of three
// pages, together and in page order, the third page moved and the others
// as they came, and the job of one page moved.
TEST(EditBurstRoad, AJobOfThreePagesWithItsLastPageMovedPrintedAmongOtherPrintsArrivesWholeInPageOrder)
{
    ASSERT_EDIT_BURST_ROAD_READY();
    const QString pagesName = QStringLiteral("burst three pages"), singleName = QStringLiteral("burst single page");
    const StoredJob pagesStored =
        printPostScriptIntoTheSuite(QStringLiteral("editburstpages.ps"), threePages(pagesName), pagesName);
    ASSERT_GT(pagesStored.id, 0);
    ASSERT_EQ(pagesStored.name, pagesName);
    struct Page {
        QStringList filled, stroked;
        QRectF square, frame;
    } pages[3];
    QString engraved, cut;
    for (int i = 0; i < 3; ++i) {
        pathIds(pagesStored.drawing, &pages[i].filled, &pages[i].stroked, i);
        ASSERT_EQ(pages[i].filled.size(), 1) << "page " << i;
        ASSERT_EQ(pages[i].stroked.size(), 1) << "page " << i;
        pages[i].square = drawingBounds(pagesStored.drawing, pages[i].filled);
        pages[i].frame = drawingBounds(pagesStored.drawing, pages[i].stroked);
        engraved += QStringLiteral("<processPage page=\"%1\">%2</processPage>").arg(i).arg(objectsOf(pages[i].filled));
        cut += QStringLiteral("<processPage page=\"%1\">%2</processPage>").arg(i).arg(objectsOf(pages[i].stroked));
    }
    const int pagesId = addLibraryJob(
        pagesStored, pagesStored.drawing,
        QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\"><objects>%1"
                       "</objects></process><process processName=\"V\" processType=\"2\" passes=\"1\" "
                       "vectorSpeed=\"50\"><objects>%2</objects></process></list>")
            .arg(engraved, cut));
    ASSERT_GT(pagesId, 0);
    DrawnJob single;
    ASSERT_NO_FATAL_FAILURE(printTheDrawingIntoTheSuite(
        QStringLiteral("editburstsingle.ps"), singleName, single,
        drawingOnLetter().replace("%%Title: Moved drawing", "%%Title: " + singleName.toLatin1())));
    ASSERT_EQ(single.stored.name, singleName);
    const int singleId = addLibraryJob(single.stored, single.stored.drawing, single.filled, single.stroked);
    ASSERT_GT(singleId, 0);
    ASSERT_TRUE(makeCurrentMachine(single.machineId));
    CloseAfterPrint closing;
    ASSERT_TRUE(closing.set(true));
    CloseAfterSave closingSave;
    ASSERT_TRUE(closingSave.set(true));
    OtherSenders senders(4);
    const size_t before = RoadShared::received().size();
    const int logged = RoadShared::dashboardOutput().size();
    JobManagerOperator op;

    // The job of one page moved and saved; the dialog closes.
    QPointF singleShift;
    {
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, singleId, editor));
        QRectF box;
        ASSERT_TRUE(moveAllAcross(op, editor, 5.0, &box));
        singleShift = QPointF((5.0 - box.center().x()) * 72.0, 0);
        QQuickItem *save = op.d.areaButton(false, QStringLiteral("saveButton"));
        ASSERT_TRUE(save);
        op.d.click(save);
        senders.next();
        ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 20000) << "the dialog stays open on Save";
    }
    // The third page moved and printed from the dialog.
    QPointF pageShift;
    {
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, pagesId, editor));
        ASSERT_TRUE(showPageByItsTab(op, editor, 2));
        QRectF box;
        ASSERT_TRUE(moveAllAcross(op, editor, 5.5, &box));
        EXPECT_NEAR(box.left() * 72.0, pages[2].frame.left(), 1.0) << "Ctrl+A on the third page took " << inches(box);
        pageShift = QPointF((5.5 - box.center().x()) * 72.0, 0);
        ASSERT_TRUE(showPageByItsTab(op, editor, 0));
        op.shot(QStringLiteral("edit-burst-third-page-moved"));
        ASSERT_TRUE(clickQuickPrint(op, editor));
        senders.next();
        ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 20000) << "the dialog stays open";
    }
    // Both printed from the list at once.
    QmlJobModel *list = ListManager::inst()->jobsModel();
    ASSERT_TRUE(list);
    for (const int id : {singleId, pagesId}) {
        QQuickItem *quickPrint = nullptr;
        ASSERT_TRUE(listQuickPrintFor(op, list, id, &quickPrint));
        op.d.click(RoadShared::standingStill(quickPrint));
        senders.next();
    }

    // Each page goes as a print of its own, named by the job and the page.
    QStringList asked;
    for (const bool ofPages : {true, false, true}) {
        if (!ofPages)
            asked << singleName;
        for (int page = 1; ofPages && page <= 3; ++page)
            asked << pagesName + QStringLiteral(" p%1").arg(page);
    }
    const bool allEnded = QTest::qWaitFor(
        [&] {
            return RoadShared::received().size() >= before + size_t(asked.size()) && printsEnded(pagesName, logged) >= 2
                   && printsEnded(singleName, logged) >= 1;
        },
        180000);
    QStringList problems;
    const QStringList taken = senders.finish(&problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    QTest::qWait(3000); // a print arriving twice would come now
    const QByteArray log = RoadShared::dashboardOutput().mid(logged);
    QFile keepLog(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/edit-burst-pages-dashboard.log"));
    if (keepLog.open(QIODevice::WriteOnly))
        keepLog.write(log);
    EXPECT_TRUE(allEnded) << RoadShared::received().size() - before << " print files arrived\n"
                          << log.right(4000).toStdString();

    const std::vector<std::string> all = RoadShared::received();
    QStringList order;
    int page = 0;
    for (size_t i = before; i < all.size(); ++i) {
        const Got g = got(all[i]);
        order << g.name;
        QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/edit-burst-pages-%1.prn").arg(i - before + 1));
        if (keep.open(QIODevice::WriteOnly))
            keep.write(g.file);
        SCOPED_TRACE(QStringLiteral("file %1, %2").arg(i - before + 1).arg(g.name).toStdString());
        EXPECT_TRUE(g.whole) << g.problems.join(QLatin1Char('\n')).toStdString();
        const Printed p = printed(g.file);
        ASSERT_EQ(p.strokes, 1u) << "more or less is cut than one frame";
        ASSERT_GT(p.dots, 0) << "the square is not engraved";
        EXPECT_EQ(p.dots, p.boxDots) << "the engraved square is not whole";
        if (g.name == singleName) {
            expectSameBox("cut", p.cut, single.frame.translated(singleShift), 0.5);
            expectSameBox("engraved", p.engraved, single.square.translated(singleShift), 1.5);
            continue;
        }
        // The pages of one print come one after another, in page order.
        ASSERT_EQ(g.name.toStdString(), (pagesName + QStringLiteral(" p%1").arg(page + 1)).toStdString())
            << "a print of a job or page not asked for";
        const QPointF shift = page == 2 ? pageShift : QPointF();
        expectSameBox("cut", p.cut, pages[page].frame.translated(shift), 0.5);
        expectSameBox("engraved", p.engraved, pages[page].square.translated(shift), 1.5);
        page = (page + 1) % 3;
    }
    EXPECT_EQ(order.join(QLatin1String(", ")).toStdString(), asked.join(QLatin1String(", ")).toStdString())
        << "the print files the machine got, in their order";
    EXPECT_EQ(taken.size(), 4);
    op.d.closeAll();
}
