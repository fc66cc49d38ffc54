// The temporary jobs of the job list while a burst of prints comes in, on
// the road's running programs: several senders print PostScript, PDF, text
// and pictures with lp into the road's private CUPS queue, the dashboard
// storing each and filing the one before it among the temporary jobs, while
// the operator, who has the temporary jobs shown in the job manager of this
// process (in their own folder, or with all job folders), deletes some of
// them with the list's button and drags a job of the library onto another
// folder. Every job the scheduler completed is stored once and whole (but
// those the operator deleted), the dragged job is in its folder, and the
// list the operator sees holds every temporary job stored, as the database
// holds them, without being read again by hand. A job that came in is
// printed and saved from its dialog while jobs come in on two queues, and
// jobs that came in are printed from the list while jobs come in on six,
// while the operator switches the current machine between three, and while
// another program holds the job database at times; and a seeded random walk
// through a day of the shop mixes all of these.
#include "lpdmachine.h"
#include "roadsenders.h"
#include "roadshared.h"
#include "roadsteps.h"

#include "common/database/databasenames.h"
#include "common/dialogtypes.h"
#include "common/messages/messagedialog.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "job-manager/mainwindowjm.h"

#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"
#include "tests/support/privatecupsd.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <vector>

using namespace RoadSteps;
using namespace RoadIntake;
using RoadShared::pathsPerPage;
using RoadShared::sql;

namespace {

constexpr int kSenders = 3;
constexpr int kJobsEach = 12;

// What a sender prints: each kind goes through other filters of the queue.
enum class Kind { PostScript, Pdf, Text, Picture };

// The file of that kind under the road's folder, titled `title` (its base
// name, and the title inside where the kind has one); empty when it could
// not be made.
QString burstFile(const QString &title, Kind kind)
{
    const QString base = RoadShared::workPath() + QLatin1Char('/') + title;
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() ? path : QString();
    };
    switch (kind) {
    case Kind::PostScript:
        return write(base + QStringLiteral(".ps"), twoPageJob(title));
    case Kind::Pdf: {
        const QString source = write(base + QStringLiteral(".source.ps"), twoPageJob(title));
        QProcess ps2pdf;
        ps2pdf.start(QStringLiteral("ps2pdf"), {source, base + QStringLiteral(".pdf")});
        return source.isEmpty() || !ps2pdf.waitForFinished(60000) || ps2pdf.exitCode() != 0
                   ? QString()
                   : base + QStringLiteral(".pdf");
    }
    case Kind::Text: {
        QByteArray text;
        for (int line = 1; line <= 30; ++line)
            text += title.toUtf8() + " line " + QByteArray::number(line) + " of the shop's notes.\n";
        return write(base + QStringLiteral(".txt"), text);
    }
    case Kind::Picture: {
        QImage picture(240, 160, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter p(&picture);
        p.fillRect(20, 20, 120, 80, QColor(qHash(title) % 200, 40, 90));
        p.end();
        return picture.save(base + QStringLiteral(".png")) ? base + QStringLiteral(".png") : QString();
    }
    }
    return {};
}

// The marks drawn on each page of a drawing: its paths, rectangles (a
// bitmap font's dots), shapes and pictures.
std::vector<int> marksPerPage(const QByteArray &svg, int *pictures)
{
    static const QStringList marks{QStringLiteral("path"), QStringLiteral("rect"), QStringLiteral("polygon"),
                                   QStringLiteral("polyline"), QStringLiteral("ellipse"), QStringLiteral("circle"),
                                   QStringLiteral("line"), QStringLiteral("image")};
    std::vector<int> pages;
    *pictures = 0;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (name == QLatin1String("page"))
            pages.push_back(0);
        else if (!pages.empty() && marks.contains(name)) {
            ++pages.back();
            *pictures += name == QLatin1String("image");
        }
    }
    return pages;
}

// The drawing of a job that came in is whole for its kind: both pages with
// their square, the text drawn, or the picture.
::testing::AssertionResult wholeFor(Kind kind, const QByteArray &drawing)
{
    int pictures = 0;
    const std::vector<int> pages = marksPerPage(drawing, &pictures);
    const bool marked = !pages.empty() && std::all_of(pages.begin(), pages.end(), [](int n) { return n > 0; });
    switch (kind) {
    case Kind::PostScript:
    case Kind::Pdf:
        if (marked && pathsPerPage(drawing) == std::vector<int>{1, 1})
            return ::testing::AssertionSuccess();
        break;
    case Kind::Text:
        // Thirty lines of some forty letters each.
        if (marked && pages[0] > 300)
            return ::testing::AssertionSuccess();
        break;
    case Kind::Picture:
        if (marked && pictures > 0)
            return ::testing::AssertionSuccess();
        break;
    }
    QString counts;
    for (const int n : pages)
        counts += QString::number(n) + QLatin1Char(' ');
    return ::testing::AssertionFailure() << "marks per page: " << counts.toStdString() << pictures << " pictures: "
                                         << drawing.left(1500).toStdString();
}

// The temporary jobs as stored, newest first by their place.
QStringList storedTemporaryJobs()
{
    return sql(QStringLiteral("SELECT ID FROM Jobs WHERE FolderID = -2 AND SubFolderID = -2 ORDER BY ID"))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList listedIds(QmlJobModel *list)
{
    std::set<int> ids;
    for (int i = 0; i < list->count(); ++i)
        if (!list->isFolderRow(i))
            ids.insert(list->dataAtIndex(i, "ID").toInt());
    QStringList out;
    for (const int id : ids)
        out << QString::number(id);
    return out;
}

// The temporary jobs shown in the folder column's `view` (their own folder,
// or all job folders) clicked there, and their group opened.
::testing::AssertionResult showTheTemporaryJobs(JobManagerOperator &op, const QString &view)
{
    QQuickItem *root = jobListShown(op);
    ListManager *lists = ListManager::inst();
    QQuickItem *folder = shownWithText(root, QStringLiteral("folderName"), view);
    if (!folder)
        return ::testing::AssertionFailure() << "the folder column shows no " << view.toStdString();
    op.d.click(folder);
    const int id = view == QLatin1String("Temporary Jobs") ? -2 : -1;
    if (!QTest::qWaitFor([&] { return lists->jobFolderModel()->currentId() == id; }, 5000))
        return ::testing::AssertionFailure() << "a click on " << view.toStdString() << " chose folder "
                                             << lists->jobFolderModel()->currentId();
    const bool open = QTest::qWaitFor(
        [&] {
            // A click may build the rows anew: the group is found again
            // after each.
            QQuickItem *group = shownWithText(root, QStringLiteral("groupRow"), QStringLiteral("Temporary Jobs"));
            if (group && group->property("isSelected").toBool())
                return true;
            if (group)
                op.d.click(group);
            return false;
        },
        10000);
    if (!open)
        return ::testing::AssertionFailure() << "the group of the temporary jobs does not open";
    return ::testing::AssertionSuccess();
}

// A temporary job the list shows that is not `but`, once there is one, on
// screen: the list turned toward it with the wheel over it, as the operator
// turns it, while none of them is.
int aListedTemporaryJob(JobManagerOperator &op, QmlJobModel *list, const std::set<int> &but)
{
    int found = 0;
    QQuickItem *view = shownBelow(jobManager()->view()->rootObject(), QStringLiteral("itemList"));
    (void)QTest::qWaitFor(
        [&] {
            QQuickItem *content = view ? view->property("contentItem").value<QQuickItem *>() : nullptr;
            if (!content)
                return false;
            const QRectF shown = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
            const auto wanted = [&](int row) {
                const int id = list->isFolderRow(row) ? 0 : list->dataAtIndex(row, "ID").toInt();
                return id > 0 && !but.count(id) && list->dataAtIndex(row, "FolderID").toInt() == -2 ? id : 0;
            };
            int firstShown = -1;
            for (QQuickItem *child : content->childItems()) {
                const int row = child->property("rowIndex").isValid() ? child->property("rowIndex").toInt() : -1;
                if (row < 0 || row >= list->count() || !child->isVisible()
                    || !shown.contains(child->mapRectToScene(QRectF(0, 0, child->width(), child->height()))))
                    continue;
                firstShown = firstShown < 0 ? row : std::min(firstShown, row);
                if (const int id = wanted(row))
                    found = id;
            }
            // Still stored there (not deleted, not filed elsewhere).
            if (found > 0 && sql(QStringLiteral("SELECT FolderID FROM Jobs WHERE ID = %1").arg(found)) != QLatin1String("-2"))
                found = 0;
            if (found > 0)
                return true;
            // Turned toward the first such job the list holds.
            int firstWanted = -1;
            for (int row = 0; row < list->count() && firstWanted < 0; ++row)
                if (wanted(row))
                    firstWanted = row;
            if (firstWanted < 0)
                return false;
            const QPointF over(shown.left() + 4, shown.center().y());
            turnTheWheel(op.window->view(), over, firstWanted < firstShown ? 120 : -120);
            QTest::qWait(100);
            return false;
        },
        60000);
    // A click on a list still moving from the wheel only stops it.
    (void)QTest::qWaitFor([&] { return view && !view->property("moving").toBool(); }, 5000);
    QTest::qWait(300);
    return found;
}

// While the burst comes in, the operator, who has the temporary jobs shown
// in `view`, deletes one of them, drags a job of the library onto another
// folder, goes back to the temporary jobs and deletes one more. Each
// completed job is stored once and whole but the two deleted; the dragged
// one is in the folder; the list shows the temporary jobs as stored.
void burstWhileTheListShows(const QString &view, const QString &prefix)
{
    ASSERT_TRUE(theShopIsOpen());
    int archive = 0, shelf = 0;
    ASSERT_TRUE(addJobFolder(prefix + QStringLiteral(" Archive"), prefix + QStringLiteral(" Shelf"), &archive, &shelf));
    ShelvedJobs shelved;
    ASSERT_NO_FATAL_FAILURE(shelveJobs(prefix + QStringLiteral(" Orders"), prefix + QStringLiteral(" Today"),
                                       {{QStringLiteral("Burst order A"), 0}, {QStringLiteral("Burst order B"), 144}},
                                       &shelved));

    std::vector<std::vector<QString>> files(kSenders);
    std::map<QString, Kind> kinds;
    for (int s = 0; s < kSenders; ++s)
        for (int j = 0; j < kJobsEach; ++j) {
            const QString title = QStringLiteral("%1-%2-%3").arg(prefix).arg(s + 1).arg(j + 1, 2, 10, QLatin1Char('0'));
            const Kind kind = Kind((s + j) % 4);
            kinds[title] = kind;
            const QString path = burstFile(title, kind);
            ASSERT_FALSE(path.isEmpty()) << title.toStdString();
            files[size_t(s)].push_back(path);
        }

    JobManagerOperator op;
    op.d.closeAll();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    auto answers = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    ASSERT_TRUE(showTheTemporaryJobs(op, view));
    QmlJobModel *list = lists->jobsModel();
    const std::set<int> before = [] {
        std::set<int> ids;
        for (const QString &id : storedTemporaryJobs())
            ids.insert(id.toInt());
        return ids;
    }();

    const int logged = RoadShared::dashboardOutput().size();
    RoadSenders senders(files, 120);

    // A temporary job that came in since the list was shown deleted from it.
    std::set<int> deleted;
    std::map<int, QString> deletedNames;
    int dragged = 0;
    const auto deleteOne = [&](std::set<int> but) {
        but.insert(before.begin(), before.end());
        but.insert(deleted.begin(), deleted.end());
        const int id = aListedTemporaryJob(op, list, but);
        ASSERT_GT(id, 0) << "no job that came in is listed among the temporary jobs";
        const ::testing::AssertionResult chosen = clickTheRowOf(op, list, id);
        if (!chosen) {
            op.shot(QStringLiteral("burst-list-click-missed-") + prefix);
            std::printf("burst list: the click missed row %d of %d (job %d)\n", listedRow(list, id), list->count(), id);
        }
        ASSERT_TRUE(chosen);
        deletedNames[id] = sql(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(id));
        ASSERT_TRUE(clickListButton(op, "deleteItem"));
        ASSERT_EVENTUALLY(listedRow(list, id) < 0, 10000) << "still listed after Delete";
        deleted.insert(id);
    };
    ASSERT_NO_FATAL_FAILURE(deleteOne({}));
    // A job of the library dragged onto another folder meanwhile.
    {
        QQuickItem *root = showTheShelf(op, prefix + QStringLiteral(" Orders"), prefix + QStringLiteral(" Today"), shelved);
        ASSERT_TRUE(root);
        dragged = shelved.idOf.at(QStringLiteral("Burst order A"));
        QQuickItem *row = rowItemOf(list, dragged);
        ASSERT_TRUE(row);
        QQuickItem *folder = shownWithText(root, QStringLiteral("folderName"), prefix + QStringLiteral(" Archive"));
        ASSERT_TRUE(folder);
        ASSERT_TRUE(dragRowOnto(op, row, folder, false));
        ASSERT_EVENTUALLY(storedPlace(dragged).rfind(std::to_string(archive) + ",", 0) == 0, 10000)
            << "the dragged job is stored at " << storedPlace(dragged);
    }
    ASSERT_TRUE(showTheTemporaryJobs(op, view));
    ASSERT_NO_FATAL_FAILURE(deleteOne({}));
    op.shot(QStringLiteral("burst-list-during-") + prefix);
    const bool overlapped = senders.requests().size() + size_t(senders.problems().size()) < size_t(kSenders * kJobsEach);
    senders.wait();
    EXPECT_TRUE(senders.problems().isEmpty()) << senders.problems().join(QLatin1Char('\n')).toStdString();

    const std::map<QString, QString> requests = senders.requests();
    const auto allCompleted = [&] {
        const QString done = completedInCups();
        for (const auto &[title, id] : requests)
            if (!done.contains(id + QLatin1Char(' ')))
                return false;
        return true;
    };
    EXPECT_TRUE(QTest::qWaitFor(allCompleted, 240000)) << completedInCups().toStdString();
    const QString done = completedInCups();
    // The names of the deleted jobs, read before they went, are not at hand:
    // a deleted job is one stored nowhere now, and there are as many of
    // those as the operator deleted.
    (void)QTest::qWaitFor(
        [&] {
            int missing = 0;
            for (const auto &[title, id] : requests)
                missing += done.contains(id + QLatin1Char(' ')) && storedCount(title) < 1;
            return missing <= int(deleted.size());
        },
        120000);
    QTest::qWait(2000); // a job stored twice would be now
    QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/burst-list-dashboard-%1.log").arg(prefix));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(RoadShared::dashboardOutput().mid(logged));

    for (const auto &[title, id] : requests) {
        if (!done.contains(id + QLatin1Char(' ')))
            continue;
        SCOPED_TRACE(title.toStdString());
        const bool wasDeleted = std::any_of(deletedNames.begin(), deletedNames.end(),
                                            [&](const auto &d) { return d.second == title; });
        EXPECT_EQ(storedCount(title), wasDeleted ? 0 : 1) << (wasDeleted ? "deleted, " : "") << "stored so many times";
        if (!wasDeleted)
            EXPECT_TRUE(wholeFor(kinds.at(title), drawingOf(title)));
    }
    EXPECT_EQ(requests.size(), size_t(kSenders * kJobsEach));
    for (const int id : deleted)
        EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM Jobs WHERE ID = %1").arg(id)), QStringLiteral("0"))
            << "deleted job " << id << " is stored";
    EXPECT_EQ(storedPlace(dragged).rfind(std::to_string(archive) + ",", 0), 0u) << storedPlace(dragged);

    // The list the operator sees, left as it is: the temporary jobs as
    // stored, every one that came in listed and none that went.
    EXPECT_TRUE(QTest::qWaitFor([&] { return listedIds(list) == storedTemporaryJobs(); }, 30000))
        << "listed: " << listedIds(list).join(QLatin1Char(' ')).toStdString()
        << "\nstored: " << storedTemporaryJobs().join(QLatin1Char(' ')).toStdString();
    op.shot(QStringLiteral("burst-list-after-") + prefix);
    ::testing::Test::RecordProperty("operatorOverlappedSenders", overlapped ? 1 : 0);
    op.d.closeAll();
}

} // namespace

TEST(BurstListRoad, TemporaryJobsDeletedAndFiledDuringABurstAreStoredOnceAndListed)
{
    burstWhileTheListShows(QStringLiteral("Temporary Jobs"), QStringLiteral("Shown"));
}

// The same with all job folders shown: each job coming in opens the group
// of the temporary jobs again, and the list holds them as stored.
TEST(BurstListRoad, TemporaryJobsOfAllJobFoldersDeletedAndFiledDuringABurstAreStoredOnceAndListed)
{
    burstWhileTheListShows(QStringLiteral("All Job Folders"), QStringLiteral("Every"));
}

namespace {

// The sort places stored more than once among the temporary jobs.
QString sharedSortPlaces()
{
    return sql(QStringLiteral("SELECT SortID || ':' || group_concat(ID) FROM Jobs WHERE FolderID = -2 AND "
                              "SubFolderID = -2 GROUP BY SortID HAVING count(*) > 1"));
}

// The job chosen by a click on its row and its job edit dialog opened, its
// drawing loaded.
::testing::AssertionResult editFromTheList(JobManagerOperator &op, QmlJobModel *list, int jobId, OpenedEditor &e)
{
    // A row chosen already (as the one after a job deleted from the list
    // is) would be let go by a click on it.
    const ::testing::AssertionResult chosen =
        list->currentItemId() == jobId ? ::testing::AssertionSuccess() : clickTheRowOf(op, list, jobId);
    if (!chosen) {
        op.shot(QStringLiteral("burst-list-edit-click-missed"));
        return chosen;
    }
    // Its dialog opened as the list's Edit Job opens it.
    DialogCase edit;
    edit.type = DialogTypes::DialogEditJob;
    edit.name = QStringLiteral("DialogEditJob");
    QString why;
    if (!(e.dialog = op.d.open(edit, &why)))
        return ::testing::AssertionFailure() << why.toStdString();
    const bool loaded = QTest::qWaitFor([&] { return e.dialog->property("svgLoaded").toBool(); }, 30000);
    e.display = findItem(e.dialog, QStringLiteral("jobDisplay"));
    e.tools = findItem(e.dialog, QStringLiteral("previewTools"));
    e.info = e.display ? e.display->property("info").value<QObject *>() : nullptr;
    e.perInch = e.info ? e.info->property("resolution").toDouble() : 0;
    if (!e.tools || e.perInch <= 0)
        return ::testing::AssertionFailure() << "no display, tools panel or resolution in the dialog";
    if (!loaded)
        return ::testing::AssertionFailure() << "the job's drawing did not load in the dialog";
    return ::testing::AssertionSuccess();
}

// The job list read again and showing the temporary jobs in their own
// folder; the list, and the temporary jobs stored by then.
::testing::AssertionResult theTemporaryJobsListed(JobManagerOperator &op, QmlJobModel **list, std::set<int> *stored)
{
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    const ::testing::AssertionResult shown = showTheTemporaryJobs(op, QStringLiteral("Temporary Jobs"));
    *list = lists->jobsModel();
    for (const QString &id : storedTemporaryJobs())
        stored->insert(id.toInt());
    return shown;
}

} // namespace

// A temporary job opened in the job edit dialog, moved and saved while jobs
// come in, each of them put on top of the temporary jobs under the open
// dialog: the save stores the edit, every job that came in is stored once,
// and every temporary job keeps a place of its own in their order.
TEST(BurstListRoad, ATemporaryJobEditedWhileJobsComeInIsSavedWithEveryJobInAPlaceOfItsOwn)
{
    ASSERT_TRUE(theShopIsOpen());
    std::vector<std::vector<QString>> files;
    ASSERT_TRUE(writeSenderFiles(2, 8, QStringLiteral("Edited"), twoPageJob, &files));
    JobManagerOperator op;
    op.d.closeAll();
    QmlJobModel *list = nullptr;
    std::set<int> before;
    ASSERT_TRUE(theTemporaryJobsListed(op, &list, &before));

    RoadSenders senders(files, 400);
    // One of these jobs (the job shown before them is filed as they come).
    int id = 0;
    while ((id = aListedTemporaryJob(op, list, before)) > 0
           && !sql(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(id)).startsWith(QLatin1String("Edited-")))
        before.insert(id);
    ASSERT_GT(id, 0) << "no job that came in is listed among the temporary jobs";
    const QByteArray drawing = savedDrawing(id);
    // Ctrl+A takes the first page, the one the dialog shows.
    QStringList filled, stroked;
    pathIds(drawing, &filled, &stroked, 0);
    const QStringList paths = filled + stroked;
    ASSERT_FALSE(paths.isEmpty()) << drawing.left(1500).toStdString();
    const QRectF stored = drawingBounds(drawing, paths);
    OpenedEditor editor;
    ASSERT_TRUE(editFromTheList(op, list, id, editor));
    QRectF box;
    ASSERT_TRUE(moveAllAcross(op, editor, 5.0, &box));
    const QPointF shift((5.0 - box.center().x()) * 72.0, 0);
    // Jobs come in under the open dialog, each put on top.
    const int filedBefore = storedTemporaryJobs().size();
    ASSERT_EVENTUALLY(storedTemporaryJobs().size() >= filedBefore + 2, 60000) << "no job came in under the dialog";
    ASSERT_TRUE(saveAndClose(op));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sameRect(drawingBounds(savedDrawing(id), paths), stored.translated(shift), 1.0); },
                                20000))
        << "the save is not stored: " << inches(drawingBounds(savedDrawing(id), paths));
    senders.wait();
    EXPECT_TRUE(senders.problems().isEmpty()) << senders.problems().join(QLatin1Char('\n')).toStdString();
    const std::map<QString, QString> requests = senders.requests();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const auto &[title, request] : requests)
                if (storedCount(title) < 1)
                    return false;
            return true;
        },
        180000));
    QTest::qWait(2000);
    for (const auto &[title, request] : requests)
        EXPECT_EQ(storedCount(title), 1) << title.toStdString();

    EXPECT_EQ(sharedSortPlaces().toStdString(), "") << "temporary jobs sharing a place (SortID:IDs)";
    op.shot(QStringLiteral("burst-list-edited"));
    op.d.closeAll();
}

namespace {

// A page of a two-page job as it was printed, decoded: the square it
// engraves stands where the stored page holds it, moved by `shift`.
void expectPagePrinted(const QByteArray &file, const QByteArray &drawing, int page, const QPointF &shift)
{
    ASSERT_FALSE(file.isEmpty()) << "page " << page + 1 << " was not printed";
    QStringList filled, stroked;
    pathIds(drawing, &filled, &stroked, page);
    ASSERT_FALSE(filled.isEmpty()) << "page " << page + 1 << " holds no square";
    const Printed p = printed(file);
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(p.dots, 0) << "page " << page + 1 << " engraves nothing";
    expectSameBox("engraved", p.engraved, drawingBounds(drawing, filled).translated(shift), 1.5);
}

// Both pages of the job's next print as the machine got them, decoded;
// page 1 moved by `shift`.
void expectBothPagesPrinted(const QString &name, const QByteArray &drawing, const QPointF &shift, size_t sent,
                            int logged, const std::function<void()> &click)
{
    click();
    const std::vector<QByteArray> files = printOf(name, sent, logged, 2);
    ASSERT_EQ(files.size(), 2u) << "print files of " << name.toStdString() << "; the dashboard said:\n"
                                << RoadShared::dashboardOutput().mid(logged).right(3000).toStdString();
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(QStringLiteral("%1, page %2").arg(name).arg(page + 1).toStdString());
        QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/%1-page%2.prn").arg(name).arg(page + 1));
        if (keep.open(QIODevice::WriteOnly))
            keep.write(files[size_t(page)]);
        ASSERT_NO_FATAL_FAILURE(expectPagePrinted(files[size_t(page)], drawing, page, page == 0 ? shift : QPointF()));
    }
}

QString nameOf(int jobId)
{
    return sql(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(jobId));
}

// Once the senders' requests (by the job's title) are done on these queues:
// each the scheduler completed is stored once with both pages of its job,
// but that a job of `printed` (printed from the temporary jobs) may have gone
// once twenty newer ones are there; every request is completed in the end.
void expectCompletedStoredOnceButPrinted(const std::map<QString, QString> &requests, const QStringList &queues,
                                         const QStringList &printed)
{
    const auto done = [&] {
        QString completed;
        for (const QString &queue : queues)
            completed += completedInQueue(queue);
        return completed;
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QString completed = done();
            for (const auto &[title, request] : requests)
                if (!completed.contains(request + QLatin1Char(' ')))
                    return false;
            return true;
        },
        240000))
        << done().toStdString();
    const auto mayHaveGone = [&](const QString &title) {
        return printed.contains(title) && storedTemporaryJobs().size() >= 20;
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const auto &[title, request] : requests)
                if (!mayHaveGone(title) && storedCount(title) < 1)
                    return false;
            return true;
        },
        180000));
    QTest::qWait(2000); // a job stored twice would be now
    const QString completed = done();
    for (const auto &[title, request] : requests) {
        if (!completed.contains(request + QLatin1Char(' ')))
            continue;
        SCOPED_TRACE(title.toStdString());
        if (mayHaveGone(title) && storedCount(title) == 0)
            continue;
        EXPECT_EQ(storedCount(title), 1) << "stored so many times";
        EXPECT_EQ(pathsPerPage(drawingOf(title)), (std::vector<int>{1, 1})) << "paths per page";
    }
}

// The jobs named with `prefix` the list shows whose printed mark, shown or
// stored, is not as `printed` has it (printed just when among them).
QStringList notAsPrinted(QmlJobModel *list, const QString &prefix, const QStringList &printed)
{
    QStringList wrong;
    for (int row = 0; row < list->count(); ++row) {
        const QString name = list->isFolderRow(row) ? QString() : list->dataAtIndex(row, "Name").toString();
        if (!name.startsWith(prefix))
            continue;
        const bool shown = list->dataAtIndex(row, "Printed").toDouble() > 0;
        const bool stored =
            sql(QStringLiteral("SELECT Printed FROM Jobs WHERE ID = %1").arg(list->dataAtIndex(row, "ID").toInt()))
                .toDouble()
            > 0;
        if (shown != printed.contains(name) || stored != printed.contains(name))
            wrong << QStringLiteral("%1 (shown %2, stored %3)").arg(name).arg(shown).arg(stored);
    }
    return wrong;
}

// The queue the road made and `count - 1` more, added to the scheduler.
::testing::AssertionResult intakeQueues(int count, QStringList *queues)
{
    *queues = QStringList{QStringLiteral("TalvexLaser")};
    for (int q = 2; q <= count; ++q) {
        *queues << QStringLiteral("TalvexLaser%1").arg(q);
        if (!addIntakeQueue(queues->back()))
            return ::testing::AssertionFailure() << RoadShared::cupsd().error().toStdString();
    }
    return ::testing::AssertionSuccess();
}

// The dashboard's log from `logged` on, kept as the road's artefact `file`
// when the guard goes.
QScopeGuard<std::function<void()>> keepingTheDashboardLog(int logged, const QString &file)
{
    return qScopeGuard(std::function<void()>([logged, file] {
        QFile keep(testArtefactDir(QStringLiteral("road")) + QLatin1Char('/') + file);
        if (keep.open(QIODevice::WriteOnly))
            keep.write(RoadShared::dashboardOutput().mid(logged));
    }));
}

// The print files a machine took, each a page of a print asked of it (of
// a job of `asked`, by name, with its stored drawing), kept as artefacts
// named after `artefact`: each decoded whole, its square where the stored
// page holds it, the pages of a print one after the other; the pages each
// job got counted in `pagesOf`.
void expectPagesOfPrintsAsked(const std::vector<std::string> &taken, const std::map<QString, QByteArray> &asked,
                              const QString &artefact, std::map<QString, int> *pagesOf)
{
    for (size_t i = 0; i < taken.size(); ++i) {
        const Arrived a = arrived(taken[i]);
        SCOPED_TRACE(QStringLiteral("%1: print file %2 (%3)").arg(artefact).arg(i + 1).arg(a.name).toStdString());
        QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/%1-%2.prn").arg(artefact).arg(i + 1));
        if (keep.open(QIODevice::WriteOnly))
            keep.write(taken[i].data(), qint64(taken[i].size()));
        EXPECT_TRUE(a.whole) << a.problems.join(QStringLiteral("; ")).toStdString();
        // A page's print file is named after its job and page ("<job> p<n>").
        const QRegularExpressionMatch named = QRegularExpression(QStringLiteral("^(.+) p([12])$")).match(a.name);
        ASSERT_TRUE(named.hasMatch()) << "not a page of a job";
        const QString job = named.captured(1);
        const int page = named.captured(2).toInt() - 1;
        ASSERT_TRUE(asked.count(job)) << "a print of a job not asked of this machine";
        // The pages of a print come one after the other.
        EXPECT_EQ((*pagesOf)[job]++, page) << "pages out of order or printed twice";
        ASSERT_NO_FATAL_FAILURE(expectPagePrinted(QByteArray::fromStdString(taken[i]), asked.at(job), page, QPointF()));
    }
}

} // namespace

// A job that came in, opened from the temporary jobs of the list, moved and
// printed with the dialog's Quick Print while jobs keep coming in on two
// queues, moved again under the open dialog and saved: the machine gets the
// first move (decoded, both pages), the job is stored once with the second;
// another job that came in, printed from the list meanwhile, reaches the
// machine as stored; every job the scheduler completed on either queue is
// stored once and whole, and the list shows the temporary jobs as stored.
TEST(TwoQueueRoad, AJobThatCameInPrintedAndSavedFromItsDialogWhileJobsComeInOnTwoQueuesIsStoredOnceAsSaved)
{
    ASSERT_TRUE(theShopIsOpen());
    const QStringList queues{QStringLiteral("TalvexLaser"), QStringLiteral("TalvexLaser2")};
    ASSERT_TRUE(addIntakeQueue(queues[1])) << RoadShared::cupsd().error().toStdString();
    constexpr int kLeast = 14, kAtMost = 24;
    std::vector<std::vector<QString>> files;
    ASSERT_TRUE(writeSenderFiles(2, kAtMost, QStringLiteral("Queued"), twoPageJob, &files));
    JobManagerOperator op;
    op.d.closeAll();
    CloseAfterPrint closeAfterPrint;
    ASSERT_TRUE(closeAfterPrint.set(false));
    LogCapture log;
    QmlJobModel *list = nullptr;
    std::set<int> before;
    ASSERT_TRUE(theTemporaryJobsListed(op, &list, &before));

    const int logged = RoadShared::dashboardOutput().size();
    RoadSenders senders(files, 300, kLeast, queues);
    // One of the jobs that came in, opened, moved and printed from its
    // dialog, which stays open.
    int id = 0;
    while ((id = aListedTemporaryJob(op, list, before)) > 0 && !nameOf(id).startsWith(QLatin1String("Queued-")))
        before.insert(id);
    ASSERT_GT(id, 0) << "no job that came in is listed among the temporary jobs";
    const QString name = nameOf(id);
    const QByteArray drawing = savedDrawing(id);
    QStringList filled, stroked;
    pathIds(drawing, &filled, &stroked, 0);
    const QStringList paths = filled + stroked;
    ASSERT_FALSE(paths.isEmpty()) << drawing.left(1500).toStdString();
    OpenedEditor editor;
    ASSERT_TRUE(editFromTheList(op, list, id, editor));
    QRectF box;
    ASSERT_TRUE(moveAllAcross(op, editor, 5.0, &box));
    const QPointF shift((5.0 - box.center().x()) * 72.0, 0);
    ASSERT_NO_FATAL_FAILURE(expectBothPagesPrinted(name, drawing, shift, RoadShared::received().size(),
                                                   RoadShared::dashboardOutput().size(),
                                                   [&] { ASSERT_TRUE(clickQuickPrint(op, editor)); }));
    op.shot(QStringLiteral("two-queues-printed"));

    // Jobs come in under the open dialog; moved again and saved, the job
    // is stored once, with the second move.
    const int filedBefore = storedTemporaryJobs().size();
    ASSERT_EVENTUALLY(storedTemporaryJobs().size() >= filedBefore + 3, 60000) << "no job came in under the dialog";
    ASSERT_TRUE(moveAllAcross(op, editor, 3.0, &box));
    const QPointF saved((3.0 - box.center().x()) * 72.0, 0);
    const int told = log.count(QStringLiteral("Message answered automatically"));
    ASSERT_TRUE(saveAndClose(op));
    const auto storedWithTheEdit = [&] {
        return storedCount(name) == 1
               && sameRect(drawingBounds(drawingOf(name), paths), drawingBounds(drawing, paths).translated(shift + saved), 1.0);
    };
    EXPECT_TRUE(QTest::qWaitFor(storedWithTheEdit, 20000))
        << "the save is not stored: " << storedCount(name) << " stored, at "
        << inches(drawingBounds(drawingOf(name), paths)) << "; told: "
        << log.count(QStringLiteral("Message answered automatically")) - told;
    op.shot(QStringLiteral("two-queues-saved"));
    op.d.closeAll();

    // Another job that came in, printed from the list while jobs still come
    // in: the machine gets it as stored. (The list followed the saved job
    // to where it was filed.)
    ASSERT_TRUE(showTheTemporaryJobs(op, QStringLiteral("Temporary Jobs")));
    std::set<int> but = before;
    but.insert(id);
    int other = 0;
    while ((other = aListedTemporaryJob(op, list, but)) > 0 && !nameOf(other).startsWith(QLatin1String("Queued-")))
        but.insert(other);
    ASSERT_GT(other, 0) << "no other job that came in is listed";
    const QString otherName = nameOf(other);
    QQuickItem *quickPrint = nullptr;
    ASSERT_TRUE(listQuickPrintFor(op, list, other, &quickPrint));
    ASSERT_NO_FATAL_FAILURE(expectBothPagesPrinted(otherName, savedDrawing(other), QPointF(), RoadShared::received().size(),
                                                   RoadShared::dashboardOutput().size(),
                                                   [&] { op.d.click(RoadShared::standingStill(quickPrint)); }));
    const bool overlapped = senders.stopSending(size_t(2 * kAtMost));
    senders.wait();
    EXPECT_TRUE(senders.problems().isEmpty()) << senders.problems().join(QLatin1Char('\n')).toStdString();

    // Every job the scheduler completed on either queue is stored once and
    // whole; printed ones may have been let go.
    const std::map<QString, QString> requests = senders.requests();
    EXPECT_GE(requests.size(), size_t(2 * kLeast));
    // The one printed from the list stays among the temporary jobs and,
    // printed, goes once twenty newer ones are there.
    expectCompletedStoredOnceButPrinted(requests, queues, {otherName});
    QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/two-queues-dashboard.log"));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(RoadShared::dashboardOutput().mid(logged));
    // The list left as it is: the temporary jobs as stored.
    EXPECT_TRUE(QTest::qWaitFor([&] { return listedIds(list) == storedTemporaryJobs(); }, 30000))
        << "listed: " << listedIds(list).join(QLatin1Char(' ')).toStdString()
        << "\nstored: " << storedTemporaryJobs().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(sql(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    op.shot(QStringLiteral("two-queues-after"));
    ::testing::Test::RecordProperty("operatorOverlappedSenders", overlapped ? 1 : 0);
    op.d.closeAll();
}

// Jobs come in on six queues from two dozen senders while the operator, who
// has the temporary jobs shown in the job list, prints jobs that came in with
// the list's Quick Print to a machine of its own (an LPD listener on a
// loopback address, reading some pages slowly): every page of each print
// reaches the machine once, whole and of the job asked, each print is in the
// machine's job history once and nothing else is told sent; every job the
// scheduler completed is stored once with both pages, and the list, left as
// it is, shows the temporary jobs as stored, each once, the printed ones
// shown printed.
TEST(SixQueueRoad, JobsPrintedFromTheListWhileSixQueuesBurstArriveOnceWholeAndTheListHoldsEveryJobOnce)
{
    ASSERT_TRUE(theShopIsOpen());
    // It reads every other page slowly: prints wait behind one another.
    using A = LpdMachine::Answer;
    LpdMachine machine("127.0.0.242", {A::Take, A::TakeSlowly, A::Take, A::TakeSlowly, A::Take, A::TakeSlowly, A::Take,
                                       A::TakeSlowly, A::Take, A::TakeSlowly, A::Take, A::TakeSlowly});
    if (!machine.listening())
        GTEST_SKIP() << "cannot listen on 127.0.0.242 at the LPD port 515 (it takes the right to bind privileged ports)";
    const int laser = directMachine(QStringLiteral("Six laser"), QStringLiteral("127.0.0.242"));
    ASSERT_GT(laser, 0);
    ASSERT_NO_FATAL_FAILURE(bothProgramsReadTheMachinesAgain());
    ASSERT_TRUE(makeCurrentMachine(laser));
    auto shopLaserAgain = qScopeGuard([] { makeCurrentMachine(shopLaserId()); });

    QStringList queues;
    ASSERT_TRUE(intakeQueues(6, &queues));
    constexpr int kSenders = 24, kEach = 3, kPrints = 6;
    std::vector<std::vector<QString>> files;
    ASSERT_TRUE(writeSenderFiles(kSenders, kEach, QStringLiteral("Six"), twoPageJob, &files));
    JobManagerOperator op;
    op.d.closeAll();
    QmlJobModel *list = nullptr;
    std::set<int> before;
    ASSERT_TRUE(theTemporaryJobsListed(op, &list, &before));

    const int logged = RoadShared::dashboardOutput().size();
    RoadSenders senders(files, 300, -1, queues);
    const auto keepLog = keepingTheDashboardLog(logged, QStringLiteral("six-queues-dashboard.log"));

    // Jobs that came in, each printed from the list once it is listed, one
    // after another while the burst goes on (a few more come in between).
    std::set<int> but = before;
    QStringList printedNames;
    std::map<QString, QByteArray> printedDrawings;
    for (int p = 0; p < kPrints; ++p) {
        const int filed = storedTemporaryJobs().size();
        if (p > 0)
            (void)QTest::qWaitFor([&] { return storedTemporaryJobs().size() >= filed + 3; }, 10000);
        int id = 0;
        while ((id = aListedTemporaryJob(op, list, but)) > 0 && !nameOf(id).startsWith(QLatin1String("Six-")))
            but.insert(id);
        ASSERT_GT(id, 0) << "no job that came in is listed among the temporary jobs";
        but.insert(id);
        const QString name = nameOf(id);
        printedDrawings[name] = savedDrawing(id);
        QQuickItem *quickPrint = nullptr;
        ASSERT_TRUE(listQuickPrintFor(op, list, id, &quickPrint)) << name.toStdString();
        op.d.click(RoadShared::standingStill(quickPrint));
        printedNames << name;
    }
    op.shot(QStringLiteral("six-queues-printing"));
    const bool overlapped = senders.requests().size() + size_t(senders.problems().size()) < size_t(kSenders * kEach);

    // Both pages of every print, and nothing more.
    ASSERT_EVENTUALLY(machine.taken().size() >= size_t(2 * kPrints), 120000)
        << machine.taken().size() << " print files came; the dashboard said:\n"
        << RoadShared::dashboardOutput().mid(logged).right(3000).toStdString();
    senders.wait();
    EXPECT_TRUE(senders.problems().isEmpty()) << senders.problems().join(QLatin1Char('\n')).toStdString();
    const std::map<QString, QString> requests = senders.requests();
    EXPECT_EQ(requests.size(), size_t(kSenders * kEach));
    expectCompletedStoredOnceButPrinted(requests, queues, printedNames);

    const std::vector<std::string> taken = machine.taken();
    EXPECT_EQ(taken.size(), size_t(2 * kPrints)) << "print files the machine took";
    std::map<QString, int> pagesOf;
    ASSERT_NO_FATAL_FAILURE(expectPagesOfPrintsAsked(taken, printedDrawings, QStringLiteral("six-queues"), &pagesOf));
    for (const QString &name : printedNames)
        EXPECT_EQ(pagesOf[name], 2) << name.toStdString() << ": pages the machine took";
    const QByteArray log = RoadShared::dashboardOutput().mid(logged);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QString recorded = sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(laser));
            return std::all_of(printedNames.begin(), printedNames.end(), [&](const QString &name) {
                return recorded.count(QStringLiteral("val3=\"%1\"").arg(name)) >= 1;
            });
        },
        20000));
    const QString recorded = sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(laser));
    EXPECT_EQ(recorded.count(QStringLiteral("val3=\"")), kPrints) << "prints in the machine's job history";
    for (const QString &name : printedNames) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(recorded.count(QStringLiteral("val3=\"%1\"").arg(name)), 1) << "in the machine's job history";
        EXPECT_EQ(log.count("Removed print queue item: \"" + name.toUtf8()), 1) << "told sent";
    }
    EXPECT_EQ(log.count("Removed print queue item: \"Six-"), kPrints) << "prints told sent";

    // The list left as it is: the temporary jobs as stored, each once, and
    // the jobs printed shown printed, as stored, the others not.
    const auto printedAsShown = [&] { return notAsPrinted(list, QStringLiteral("Six-"), printedNames); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return printedAsShown().isEmpty(); }, 20000))
        << "printed as told: " << printedAsShown().join(QStringLiteral(", ")).toStdString();
    // The list left as it is: the temporary jobs as stored, each once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return listedIds(list) == storedTemporaryJobs(); }, 30000))
        << "listed: " << listedIds(list).join(QLatin1Char(' ')).toStdString()
        << "\nstored: " << storedTemporaryJobs().join(QLatin1Char(' ')).toStdString();
    QStringList names = listedNames(list).filter(QRegularExpression(QStringLiteral("^Six-")));
    names.sort();
    EXPECT_EQ(names.removeDuplicates(), 0) << "jobs listed twice: " << names.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(sql(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    op.shot(QStringLiteral("six-queues-after"));
    ::testing::Test::RecordProperty("operatorOverlappedSenders", overlapped ? 1 : 0);
    op.d.closeAll();
}

namespace {

// The machine named `name` made current as the operator makes it in the job
// list: its machine tile clicked, then the machine's row in the selector
// that opens in the tile's place.
::testing::AssertionResult chooseOnTheMachineTile(JobManagerOperator &op, const QString &name, int machineId)
{
    QQuickItem *root = jobManager()->view()->rootObject();
    QQuickItem *tile = shownBelow(root, QStringLiteral("machineTile"));
    if (!tile)
        return ::testing::AssertionFailure() << "the job list shows no machine tile";
    op.d.click(RoadShared::standingStill(tile));
    QQuickItem *row = nullptr;
    const std::function<void(QQuickItem *)> rowIn = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (row)
                return;
            if (child != tile && child->isVisible() && child->width() > 0 && child->property("bottomText").isValid()
                && child->property("title").toString() == name)
                row = child;
            else
                rowIn(child);
        }
    };
    const bool offered = QTest::qWaitFor(
        [&] {
            rowIn(root);
            return row != nullptr;
        },
        10000);
    if (!offered)
        return ::testing::AssertionFailure() << "the machine selector offers no " << name.toStdString();
    op.d.click(RoadShared::standingStill(row));
    std::shared_ptr<Machine> current;
    if (!QTest::qWaitFor(
            [&] {
                current = Machines::inst().currentMachine();
                return current && current->databaseId() == machineId && tile->isVisible();
            },
            10000))
        return ::testing::AssertionFailure() << "a click on " << name.toStdString() << " made machine "
                                             << (current ? current->databaseId() : 0) << " current";
    return ::testing::AssertionSuccess();
}

// The names in a machine's job history, each as often as recorded.
QStringList recordedAt(int machineId)
{
    const QString history = sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(machineId));
    QStringList names;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("val3=\"([^\"]*)\"")).globalMatch(history);
    while (it.hasNext())
        names << it.next().captured(1);
    return names;
}

// Machines of their own on loopback addresses, taking LPD jobs, each added
// to the shop like its laser and read by both programs; empty (and why in
// `why`) when one cannot listen.
struct ShopMachines {
    std::vector<std::unique_ptr<LpdMachine>> listeners;
    std::vector<int> ids;
    QStringList names;
    QStringList addresses; // of each listener
    int resetting = -1;    // the listener that resets its first connection
    int gone = -1;         // the listener of the machines added to be removed
};
::testing::AssertionResult addShopMachines(const std::vector<std::pair<QString, std::vector<LpdMachine::Answer>>> &wanted,
                                           const QString &prefix, ShopMachines *out)
{
    for (const auto &[address, script] : wanted) {
        out->listeners.push_back(std::make_unique<LpdMachine>(address.toLatin1().constData(), script));
        if (!out->listeners.back()->listening())
            return ::testing::AssertionFailure() << "cannot listen on " << address.toStdString() << " at the LPD port 515";
        out->addresses << address;
        out->names << QStringLiteral("%1 laser %2").arg(prefix).arg(out->names.size() + 1);
        out->ids.push_back(directMachine(out->names.back(), address));
        if (out->ids.back() <= 0)
            return ::testing::AssertionFailure() << "the machine at " << address.toStdString() << " was not added";
    }
    return ::testing::AssertionSuccess();
}

// A job that came in, not `but`, listed among the temporary jobs, named
// with `prefix`; added to `but`. 0 when none is listed.
int aJobThatCameIn(JobManagerOperator &op, QmlJobModel *list, std::set<int> &but, const QString &prefix)
{
    int id = 0;
    while ((id = aListedTemporaryJob(op, list, but)) > 0 && !nameOf(id).startsWith(prefix))
        but.insert(id);
    if (id > 0)
        but.insert(id);
    return id;
}

} // namespace

// Jobs come in on four queues from sixteen senders while the operator, who
// has the temporary jobs shown in the job list, switches the current machine
// with the list's machine tile between three machines of the shop (LPD
// listeners on loopback addresses, the second reading every page slowly, so
// that prints wait for it while the operator has chosen another, the third
// shutting out one connection) and prints a job that came in to each with
// the list's Quick Print. Every print reaches the machine it was asked of
// once, both pages whole and of the job asked, and no other machine, and is
// in that machine's job history once and in no other's; the one shut out
// reaches no machine, is told, and is not recorded; the list shows as
// printed just the prints that arrived; every job the scheduler completed is
// stored once with both pages.
TEST(MachineSwitchRoad, PrintsAskedWhileTheOperatorSwitchesMachinesDuringABurstReachTheMachineAskedOnce)
{
    ASSERT_TRUE(theShopIsOpen());
    using A = LpdMachine::Answer;
    ShopMachines shop;
    {
        const ::testing::AssertionResult added =
            addShopMachines({{QStringLiteral("127.0.0.215"), {A::Take}},
                             {QStringLiteral("127.0.0.216"), {A::TakeSlowly}},
                             {QStringLiteral("127.0.0.217"), {A::Take, A::Take, A::CloseAtOnce, A::Take, A::TakeSlowly}}},
                            QStringLiteral("Switch"), &shop);
        if (!added && !shop.listeners.empty() && !shop.listeners.back()->listening())
            GTEST_SKIP() << added.message();
        ASSERT_TRUE(added);
    }
    ASSERT_NO_FATAL_FAILURE(bothProgramsReadTheMachinesAgain());
    auto shopLaserAgain = qScopeGuard([] { makeCurrentMachine(shopLaserId()); });
    QStringList queues;
    ASSERT_TRUE(intakeQueues(4, &queues));
    constexpr int kSenders = 16, kEach = 3;
    // Each print's machine, the one before it another: the slow one's
    // prints are still on their way as the next machine is chosen.
    const std::vector<int> order{1, 0, 2, 1, 2, 0, 1, 0, 2};
    // The third machine shuts out its third connection: the first page of
    // its second print, the fifth asked.
    constexpr size_t kShutOut = 4;
    std::vector<std::vector<QString>> files;
    ASSERT_TRUE(writeSenderFiles(kSenders, kEach, QStringLiteral("Switch"), twoPageJob, &files));
    JobManagerOperator op;
    op.d.closeAll();
    QmlJobModel *list = nullptr;
    std::set<int> but;
    ASSERT_TRUE(theTemporaryJobsListed(op, &list, &but));

    const int logged = RoadShared::dashboardOutput().size();
    RoadSenders senders(files, 300, -1, queues);
    const auto keepLog = keepingTheDashboardLog(logged, QStringLiteral("machine-switch-dashboard.log"));

    std::vector<std::map<QString, QByteArray>> askedOf(shop.ids.size());
    QStringList printedNames;
    for (size_t p = 0; p < order.size(); ++p) {
        const size_t m = size_t(order[p]);
        SCOPED_TRACE(QStringLiteral("print %1 to %2").arg(p + 1).arg(shop.names[int(m)]).toStdString());
        ASSERT_TRUE(chooseOnTheMachineTile(op, shop.names[int(m)], shop.ids[m]));
        if (p == 0)
            op.shot(QStringLiteral("machine-switch-chosen"));
        const int id = aJobThatCameIn(op, list, but, QStringLiteral("Switch-"));
        ASSERT_GT(id, 0) << "no job that came in is listed among the temporary jobs";
        const QString name = nameOf(id);
        askedOf[m][name] = savedDrawing(id);
        QQuickItem *quickPrint = nullptr;
        ASSERT_TRUE(listQuickPrintFor(op, list, id, &quickPrint)) << name.toStdString();
        op.d.click(RoadShared::standingStill(quickPrint));
        printedNames << name;
    }
    op.shot(QStringLiteral("machine-switch-printing"));
    const bool overlapped = senders.requests().size() + size_t(senders.problems().size()) < size_t(kSenders * kEach);

    // Every print's row ends (sent, or its failure told).
    const auto ended = [&] {
        return RoadShared::dashboardOutput().mid(logged).count("Removed print queue item: \"Switch-");
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended() >= int(order.size()); }, 120000))
        << ended() << " rows ended; the dashboard said:\n"
        << RoadShared::dashboardOutput().mid(logged).right(3000).toStdString();
    senders.wait();
    EXPECT_TRUE(senders.problems().isEmpty()) << senders.problems().join(QLatin1Char('\n')).toStdString();
    const std::map<QString, QString> requests = senders.requests();
    EXPECT_EQ(requests.size(), size_t(kSenders * kEach));
    expectCompletedStoredOnceButPrinted(requests, queues, printedNames);

    // Both pages of each print at the machine it was asked of, and nothing
    // anywhere else; the one whose first page the third machine shut out
    // not at all.
    const QByteArray log = RoadShared::dashboardOutput().mid(logged);
    QStringList arrivedWhole, notSent;
    for (size_t m = 0; m < shop.ids.size(); ++m) {
        SCOPED_TRACE(shop.names[int(m)].toStdString());
        const std::vector<std::string> taken = shop.listeners[m]->taken();
        std::map<QString, int> pagesOf;
        ASSERT_NO_FATAL_FAILURE(
            expectPagesOfPrintsAsked(taken, askedOf[m], QStringLiteral("machine-switch-%1").arg(m + 1), &pagesOf));
        for (const auto &[name, drawing] : askedOf[m]) {
            EXPECT_TRUE(pagesOf[name] == 0 || pagesOf[name] == 2) << name.toStdString() << ": " << pagesOf[name]
                                                                  << " of its two pages taken";
            (pagesOf[name] == 2 ? arrivedWhole : notSent) << name;
        }
    }
    EXPECT_EQ(notSent.join(QStringLiteral(", ")).toStdString(), printedNames[int(kShutOut)].toStdString())
        << "prints that did not reach their machine";
    // A print not sent is told, once; each print that arrived is in the job
    // history of the machine it was asked of, once, and in no other's.
    EXPECT_EQ(log.count("Error message recieved: Print Error"), notSent.size()) << log.right(4000).toStdString();
    const auto allRecorded = [&] {
        for (size_t m = 0; m < shop.ids.size(); ++m) {
            const QStringList recorded = recordedAt(shop.ids[m]);
            for (const auto &[name, drawing] : askedOf[m])
                if (arrivedWhole.contains(name) && !recorded.contains(name))
                    return false;
        }
        return true;
    };
    EXPECT_TRUE(QTest::qWaitFor(allRecorded, 20000));
    QTest::qWait(2000); // a record made twice would be now
    for (size_t m = 0; m < shop.ids.size(); ++m) {
        const QStringList recorded = recordedAt(shop.ids[m]);
        for (const QString &name : printedNames)
            EXPECT_EQ(recorded.count(name), int(askedOf[m].count(name) && arrivedWhole.contains(name)))
                << name.toStdString() << " in the job history of " << shop.names[int(m)].toStdString();
        EXPECT_EQ(recorded.filter(QRegularExpression(QStringLiteral("^Switch-"))).size(),
                  int(std::count_if(askedOf[m].begin(), askedOf[m].end(),
                                    [&](const auto &asked) { return arrivedWhole.contains(asked.first); })))
            << shop.names[int(m)].toStdString() << ": prints recorded " << recorded.join(QStringLiteral(", ")).toStdString();
    }
    for (const QString &name : printedNames)
        EXPECT_EQ(log.count("Removed print queue item: \"" + name.toUtf8()), 1) << name.toStdString() << " ended";
    EXPECT_EQ(log.count("Removed print queue item: \"Switch-"), int(order.size())) << "print rows ended";
    // The list left as it is: the prints that arrived shown printed, the
    // one not sent not; the temporary jobs as stored.
    EXPECT_TRUE(QTest::qWaitFor([&] { return notAsPrinted(list, QStringLiteral("Switch-"), arrivedWhole).isEmpty(); },
                                20000))
        << "printed as told: " << notAsPrinted(list, QStringLiteral("Switch-"), arrivedWhole).join(", ").toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return listedIds(list) == storedTemporaryJobs(); }, 30000))
        << "listed: " << listedIds(list).join(QLatin1Char(' ')).toStdString()
        << "\nstored: " << storedTemporaryJobs().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(sql(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    op.shot(QStringLiteral("machine-switch-after"));
    ::testing::Test::RecordProperty("operatorOverlappedSenders", overlapped ? 1 : 0);
    op.d.closeAll();
}

namespace {

// Another program (Debian's sqlite3) holding the job database for writing
// (BEGIN IMMEDIATE) for each of `seconds` in turn, with `gap` seconds free
// between; it says "held <n>" and "free <n>" as it goes. True once it runs.
bool holdTheDatabaseAtTimes(QProcess &holder, const std::vector<int> &seconds, int gap)
{
    holder.setProcessChannelMode(QProcess::MergedChannels);
    holder.start(QStringLiteral("sqlite3"), {DatabaseNames::jobDatabasePath()});
    if (!holder.waitForStarted(10000))
        return false;
    QByteArray script = ".bail on\n.timeout 30000\n";
    for (size_t n = 0; n < seconds.size(); ++n)
        script += QStringLiteral("BEGIN IMMEDIATE;\nSELECT 'held %1';\n.shell sleep %2\nCOMMIT;\nSELECT 'free %1';\n"
                                 ".shell sleep %3\n")
                      .arg(n + 1)
                      .arg(seconds[n])
                      .arg(gap)
                      .toUtf8();
    script += "SELECT 'done';\n";
    holder.write(script);
    holder.closeWriteChannel();
    return true;
}

} // namespace

// Jobs come in on three queues from a dozen senders while another program
// holds the job database for writing at times, for six, twelve and eighteen
// seconds (the last two past the programs' busy time-out), and the operator
// prints jobs that came in from the list with Quick Print meanwhile, to a
// machine of the shop. Nothing is lost, doubled or told wrongly: every job
// the scheduler completed is stored once with both pages, every print
// reaches the machine once and whole, told sent once, and is in its job
// history once or told as not recorded there (never both), and the list
// holds the temporary jobs as stored, the recorded prints shown printed.
TEST(SlowDatabaseRoad, JobsAndPrintsWhileAnotherProgramHoldsTheDatabaseAreStoredAndRecordedOnce)
{
    ASSERT_TRUE(theShopIsOpen());
    ShopMachines shop;
    {
        const ::testing::AssertionResult added =
            addShopMachines({{QStringLiteral("127.0.0.218"), {LpdMachine::Answer::Take}}}, QStringLiteral("Held"), &shop);
        if (!added && !shop.listeners.empty() && !shop.listeners.back()->listening())
            GTEST_SKIP() << added.message();
        ASSERT_TRUE(added);
    }
    ASSERT_NO_FATAL_FAILURE(bothProgramsReadTheMachinesAgain());
    ASSERT_TRUE(makeCurrentMachine(shop.ids[0]));
    auto shopLaserAgain = qScopeGuard([] { makeCurrentMachine(shopLaserId()); });
    QStringList queues;
    ASSERT_TRUE(intakeQueues(3, &queues));
    constexpr int kSenders = 12, kEach = 4, kPrints = 8;
    std::vector<std::vector<QString>> files;
    ASSERT_TRUE(writeSenderFiles(kSenders, kEach, QStringLiteral("Slow"), twoPageJob, &files));
    JobManagerOperator op;
    op.d.closeAll();
    QmlJobModel *list = nullptr;
    std::set<int> but;
    ASSERT_TRUE(theTemporaryJobsListed(op, &list, &but));

    const int logged = RoadShared::dashboardOutput().size();
    RoadSenders senders(files, 400, -1, queues);
    const auto keepLog = keepingTheDashboardLog(logged, QStringLiteral("slow-database-dashboard.log"));
    // The first jobs in before the holds begin.
    ASSERT_EVENTUALLY(storedTemporaryJobs().size() >= but.size() + 3, 60000) << "no job came in";
    QProcess holder;
    ASSERT_TRUE(holdTheDatabaseAtTimes(holder, {6, 12, 18}, 3));
    auto endTheHolds = qScopeGuard([&] {
        holder.kill();
        holder.waitForFinished(5000);
    });
    QByteArray said;
    const auto holderSaid = [&](const char *what) {
        said += holder.readAll();
        return said.contains(what);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return holderSaid("held 1"); }, 40000)) << said.toStdString();

    // Prints asked through the holds, one every few seconds.
    std::map<QString, QByteArray> asked;
    QStringList printedNames;
    for (int p = 0; p < kPrints; ++p) {
        SCOPED_TRACE(QStringLiteral("print %1").arg(p + 1).toStdString());
        const int id = aJobThatCameIn(op, list, but, QStringLiteral("Slow-"));
        ASSERT_GT(id, 0) << "no job that came in is listed among the temporary jobs; listed: "
                         << listedIds(list).join(QLatin1Char(' ')).toStdString()
                         << "\nstored: " << storedTemporaryJobs().join(QLatin1Char(' ')).toStdString()
                         << "\nnew jobs: " << sql(QStringLiteral("SELECT group_concat(Name) FROM NewJobs")).toStdString()
                         << "\nthe holder said: " << [&] {
                                holderSaid("");
                                return said.toStdString();
                            }();
        const QString name = nameOf(id);
        asked[name] = savedDrawing(id);
        QQuickItem *quickPrint = nullptr;
        ASSERT_TRUE(listQuickPrintFor(op, list, id, &quickPrint)) << name.toStdString();
        op.d.click(RoadShared::standingStill(quickPrint));
        printedNames << name;
        if (p == 4)
            op.shot(QStringLiteral("slow-database-printing"));
        QTest::qWait(4000);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return holderSaid("done"); }, 120000)) << said.toStdString();
    EXPECT_EQ(holder.exitCode(), 0) << said.toStdString();
    const bool overlapped = senders.requests().size() + size_t(senders.problems().size()) < size_t(kSenders * kEach);

    EXPECT_TRUE(QTest::qWaitFor([&] { return shop.listeners[0]->taken().size() >= size_t(2 * kPrints); }, 120000))
        << shop.listeners[0]->taken().size() << " print files came; the dashboard said:\n"
        << RoadShared::dashboardOutput().mid(logged).right(3000).toStdString();
    senders.wait();
    EXPECT_TRUE(senders.problems().isEmpty()) << senders.problems().join(QLatin1Char('\n')).toStdString();
    const std::map<QString, QString> requests = senders.requests();
    EXPECT_EQ(requests.size(), size_t(kSenders * kEach));
    expectCompletedStoredOnceButPrinted(requests, queues, printedNames);

    const std::vector<std::string> taken = shop.listeners[0]->taken();
    EXPECT_EQ(taken.size(), size_t(2 * kPrints)) << "print files the machine took";
    std::map<QString, int> pagesOf;
    ASSERT_NO_FATAL_FAILURE(expectPagesOfPrintsAsked(taken, asked, QStringLiteral("slow-database"), &pagesOf));
    // Each print in the machine's job history once, or told as sent but
    // not recorded (its record refused past the busy time-out): one or the
    // other, never both, never neither.
    // Told alone, or in a list of such prints with its machine.
    const auto toldNotRecorded = [&](const QString &name) {
        const QByteArray told = RoadShared::dashboardOutput().mid(logged);
        return told.contains("Print Not Recorded")
               && (told.contains("The job \"" + name.toUtf8() + "\" was sent to the machine")
                   || told.contains("\"" + name.toUtf8() + "\" (" + shop.names[0].toUtf8() + ")"));
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QStringList recorded = recordedAt(shop.ids[0]);
            return std::all_of(printedNames.begin(), printedNames.end(),
                               [&](const QString &name) { return recorded.contains(name) || toldNotRecorded(name); });
        },
        30000));
    QTest::qWait(2000); // a record made late, or twice, would be now
    const QStringList recorded = recordedAt(shop.ids[0]);
    const QByteArray log = RoadShared::dashboardOutput().mid(logged);
    QStringList recordedPrints;
    for (const QString &name : printedNames) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(pagesOf[name], 2) << "pages the machine took";
        EXPECT_EQ(log.count("Removed print queue item: \"" + name.toUtf8()), 1) << "told sent";
        if (toldNotRecorded(name)) {
            EXPECT_EQ(recorded.count(name), 0) << "told not recorded, but in the machine's job history";
        } else {
            EXPECT_EQ(recorded.count(name), 1) << "in the machine's job history";
            recordedPrints << name;
        }
    }
    EXPECT_EQ(recorded.size(), recordedPrints.size()) << recorded.join(QStringLiteral(", ")).toStdString();
    std::printf("slow database: %lld of %d prints told sent but not recorded\n",
                static_cast<long long>(printedNames.size() - recordedPrints.size()), kPrints);

    // The list left as it is: the temporary jobs as stored, each once, the
    // ones whose print was recorded shown printed, the others not.
    const auto printedAsShown = [&] { return notAsPrinted(list, QStringLiteral("Slow-"), recordedPrints); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return printedAsShown().isEmpty(); }, 20000))
        << "printed as told: " << printedAsShown().join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return listedIds(list) == storedTemporaryJobs(); }, 30000))
        << "listed: " << listedIds(list).join(QLatin1Char(' ')).toStdString()
        << "\nstored: " << storedTemporaryJobs().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(sql(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    // What the dashboard could not write was told.
    const int refused = log.count("Handle Error") + log.count("Could not move the new job");
    const int told = log.count("Message answered automatically") + log.count("Error message recieved");
    EXPECT_TRUE(refused == 0 || told > 0) << "the dashboard was refused and told nobody";
    std::printf("slow database: writes refused in the dashboard %d, told %d\n", refused, told);
    op.shot(QStringLiteral("slow-database-after"));
    ::testing::Test::RecordProperty("operatorOverlappedSenders", overlapped ? 1 : 0);
    op.d.closeAll();
}

namespace {

// What the operator or the shop does at a step of the walk below.
enum class WalkStep {
    LpOne,           // a job printed into the suite with lp
    LpBurst,         // a burst of them from two senders on both queues
    ListPrint,       // a job that came in printed with the job list's Quick Print
    SwitchMachine,   // the other machine chosen on the job list's machine tile
    EditSave,        // a job that came in opened, its drawing moved, saved
    EditCancelSave,  // the same left by Cancel, the question answered Save
    EditCancelDrop,  // the same left by Cancel, the question answered Discard
    EditQuickPrint,  // the same printed with the dialog's Quick Print, then kept
    HeldPrint,       // the job database held by another program while a job prints from the list
    OtherJobManager, // a job manager of its own edits a job, clicks Quick Print and is ended
    RestartDashboard, // the dashboard ended as a logout ends it and started again
    MoveMachine,      // the current machine's address moved to a listener no machine uses
    DeleteQueued,     // a job printed from the list deleted from it while its print waits
    RenameQueued,     // a job printed from the list renamed in its dialog and saved while its print waits
    RemoveMachine,    // a machine added, printed to from the list and deleted in the machine tab while they wait
    RealJobManager,   // the dashboard's job manager program opened, killed, opened again and ended
};
const char *const kWalkStepNames[] = {"lp one",          "lp burst",           "list print",
                                      "switch machine",  "edit save",          "edit cancel save",
                                      "edit cancel drop", "edit quick print",  "held print",
                                      "other job manager", "restart dashboard", "move machine",
                                      "delete queued",   "rename queued",      "remove machine",
                                      "real job manager"};

// A box (points) carried along with the selection from `before` to
// `after` (inches), as moving and scaling the selection carries it.
QRectF walkCarried(const QRectF &from, const QRectF &before, const QRectF &after)
{
    if (before.isEmpty() || after.isEmpty())
        return from;
    const double sx = after.width() / before.width(), sy = after.height() / before.height();
    const QPointF b = before.topLeft() * 72.0, a = after.topLeft() * 72.0;
    return QRectF(a.x() + (from.left() - b.x()) * sx, a.y() + (from.top() - b.y()) * sy, from.width() * sx,
                  from.height() * sy);
}

// A print asked of a machine: the job's drawing as stored when it was
// asked, its first page carried from `before` to `after` (the selection,
// inches) where the dialog's edit was printed; `mayBeLost` where the program
// that asked ended right after.
struct WalkPrint {
    size_t machine = 0;
    std::set<size_t> listeners; // where its pages may go
    int copies = 1;
    std::set<int> pagesSeen;
    QByteArray drawing;
    QRectF before, after;
    bool mayBeLost = false;
    int pagesTaken = 0;
};

// A save the operator was told of: the paths of its first page and where
// they are stored.
struct WalkSave {
    QStringList paths;
    QRectF stored;
};

// A seeded walk through the shop's day (TALVEX_SHOP_WALK_SEED,
// TALVEX_SHOP_WALK_STEPS), each step told on the error stream so that a
// failure replays, and after each what the programs did held against what
// came from outside: the scheduler's completed jobs, the listeners' print
// files decoded, the job database file.
class ShopWalk
{
public:
    ShopWalk(unsigned seed, JobManagerOperator &op, ShopMachines &shop, const QStringList &queues, const DrawnJob &library,
             int libraryId)
        : m_random(seed), m_op(op), m_shop(shop), m_queues(queues), m_library(library), m_libraryId(libraryId)
    {
    }

    void step(WalkStep what, int index)
    {
        m_index = index;
        // The job manager of this process lost its link with the dashboard
        // that ended: from then on jobs come in and job managers of their
        // own print.
        const bool here = what != WalkStep::LpOne && what != WalkStep::LpBurst && what != WalkStep::OtherJobManager
                          && what != WalkStep::RealJobManager;
        if (!m_linked && here)
            what = m_random() % 2 ? WalkStep::OtherJobManager : WalkStep::LpOne;
        switch (what) {
        case WalkStep::LpOne: return send(1, 1);
        case WalkStep::LpBurst: return send(2, 3);
        case WalkStep::ListPrint: return listPrint(false);
        case WalkStep::SwitchMachine: return switchMachine();
        case WalkStep::EditSave: return edit(Close::Save);
        case WalkStep::EditCancelSave: return edit(Close::CancelSave);
        case WalkStep::EditCancelDrop: return edit(Close::CancelDiscard);
        case WalkStep::EditQuickPrint: return edit(Close::QuickPrintThenCancelSave);
        case WalkStep::HeldPrint: return listPrint(true);
        case WalkStep::OtherJobManager: return otherJobManager();
        case WalkStep::RestartDashboard: return restartTheDashboard(m_random() % 2 == 0);
        case WalkStep::MoveMachine: return moveMachine();
        case WalkStep::DeleteQueued: return deleteQueued();
        case WalkStep::RenameQueued: return renameQueued();
        case WalkStep::RemoveMachine: return removeMachine();
        case WalkStep::RealJobManager: return realJobManager();
        }
    }

    // What must hold after every step.
    void check()
    {
        for (size_t m = 0; m < m_shop.listeners.size(); ++m)
            ASSERT_NO_FATAL_FAILURE(checkTaken(m));
        // No job that came in is stored twice.
        const QStringList counts =
            sql(QStringLiteral("SELECT Name || '=' || COUNT(*) FROM (SELECT Name FROM NewJobs UNION ALL SELECT Name FROM Jobs) "
                               "WHERE Name LIKE 'Walk-%' GROUP BY Name"))
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &c : counts)
            EXPECT_EQ(c.section(QLatin1Char('='), 1).toInt(), 1) << c.toStdString() << " stored so many times";
        // A job deleted stays deleted, whatever became of its print.
        for (const QString &name : m_deleted)
            EXPECT_EQ(storedCount(name), 0) << name.toStdString() << " is stored again after its Delete";
        for (const auto &[name, save] : m_saved)
            EXPECT_TRUE(sameRect(drawingBounds(drawingOf(name), save.paths), save.stored, 1.0))
                << name.toStdString() << " told saved at " << inches(save.stored) << ", stored at "
                << inches(drawingBounds(drawingOf(name), save.paths));
    }

    // The end of the day: every print asked reached its machine, whole,
    // and is in that machine's job history once; every job the scheduler
    // completed is stored once with both pages.
    void finish(bool restart)
    {
        if (restart) {
            ++m_index;
            ASSERT_NO_FATAL_FAILURE(restartTheDashboard());
        } else {
            ASSERT_NO_FATAL_FAILURE(printsEnded());
        }
        std::map<QString, QString> requests;
        QStringList problems;
        for (auto &s : m_senders) {
            s->wait();
            requests.merge(s->requests());
            problems << s->problems();
        }
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(requests.size(), size_t(m_sent));
        ASSERT_NO_FATAL_FAILURE(completedStoredOnce(requests));
        ASSERT_NO_FATAL_FAILURE(check());
        const auto recordedWhere = [&](const QString &name) {
            std::vector<int> times;
            for (const int id : m_shop.ids)
                times.push_back(recordedAt(id).count(name));
            return times;
        };
        bool resetSeen = false;
        for (const auto &[name, print] : m_asked) {
            SCOPED_TRACE(name.toStdString());
            const int pages = std::max(1, int(RoadShared::pathsPerPage(print.drawing).size()));
            // The listener a machine was moved to resets its first
            // connection in the middle of the page: the print it cut off
            // ends there, told so by its name and page.
            const QRegularExpressionMatch told =
                m_shop.resetting < 0 ? QRegularExpressionMatch()
                                     : QRegularExpression(QStringLiteral("Not all of page (\\d+) of \\d+ of the print \"%1\" was sent "
                                                                         "to \"[^\"]*\" \\(%2\\)")
                                                              .arg(QRegularExpression::escape(name),
                                                                   QRegularExpression::escape(m_shop.addresses.value(m_shop.resetting))))
                                           .match(QString::fromUtf8(RoadShared::dashboardOutput()));
            if (told.hasMatch()) {
                EXPECT_FALSE(resetSeen) << "a second print cut off where one connection was reset";
                resetSeen = true;
                EXPECT_TRUE(print.listeners.count(size_t(m_shop.resetting))) << "told cut off where it was not asked";
                EXPECT_EQ(print.pagesTaken, told.captured(1).toInt() - 1) << "pages taken before the one cut off";
            } else if (m_removed.count(print.machine) && print.pagesTaken != pages) {
                // Asked of a machine deleted meanwhile: sent whole, or the
                // operator told, by the job's name, that it was not.
                EXPECT_TRUE(toldNotSent(name)) << "a print of the deleted " << m_shop.names[int(print.machine)].toStdString()
                                               << " took " << print.pagesTaken << " of its " << pages
                                               << " pages and nobody was told";
            } else if (!print.mayBeLost) {
                EXPECT_EQ(print.pagesTaken, pages) << "pages taken by " << m_shop.names[int(print.machine)].toStdString();
            } else if (print.pagesTaken != 0 && print.pagesTaken != pages) {
                ADD_FAILURE() << "a print cut off after " << print.pagesTaken << " of its " << pages << " pages";
            }
            // A machine deleted has no job history left.
            std::vector<int> expected(m_shop.ids.size(), 0);
            expected[print.machine] = print.pagesTaken == pages && !m_removed.count(print.machine) ? 1 : 0;
            EXPECT_TRUE(QTest::qWaitFor([&] { return recordedWhere(name) == expected; }, 20000))
                << "in the machines' job histories " << ::testing::PrintToString(recordedWhere(name));
        }
        EXPECT_EQ(sql(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    }

private:
    enum class Close { Save, CancelSave, CancelDiscard, QuickPrintThenCancelSave };

    // Each request the scheduler completed is stored once with both pages
    // of its job, but that a job that came in and was printed from the
    // temporary jobs unsaved may have gone (the newest twenty of them are
    // kept, and those not printed); every request is completed.
    void completedStoredOnce(const std::map<QString, QString> &requests)
    {
        const auto completed = [&] {
            QString done;
            for (const QString &queue : m_queues)
                done += completedInQueue(queue);
            return done;
        };
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const QString done = completed();
                for (const auto &[title, request] : requests)
                    if (!done.contains(request + QLatin1Char(' ')))
                        return false;
                return true;
            },
            240000))
            << completed().toStdString();
        const auto mayHaveGone = [&](const QString &title) { return m_asked.count(title) && !m_saved.count(nowNamed(title)); };
        const auto stored = [&](const QString &title) { return storedCount(nowNamed(title)) >= 1 || mayHaveGone(title); };
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                for (const auto &[title, request] : requests)
                    if (!stored(title))
                        return false;
                return true;
            },
            180000));
        QTest::qWait(2000); // a job stored twice would be now
        const QString done = completed();
        for (const auto &[title, request] : requests) {
            SCOPED_TRACE(title.toStdString());
            EXPECT_TRUE(done.contains(request + QLatin1Char(' '))) << "not completed";
            const QString now = nowNamed(title);
            if (mayHaveGone(title) && storedCount(now) == 0)
                continue;
            EXPECT_EQ(storedCount(now), 1) << now.toStdString() << " stored so many times";
            if (now != title) {
                EXPECT_EQ(storedCount(title), 0) << "stored under its name before it was renamed";
            }
            EXPECT_EQ(pathsPerPage(drawingOf(now)), (std::vector<int>{1, 1})) << "paths per page";
        }
    }

    // Every print asked that must reach its machine has left the dashboard's
    // queue.
    void printsEnded()
    {
        const auto ended = [&](const QString &name) {
            return RoadShared::dashboardOutput().contains("Removed print queue item: \"" + name.toUtf8());
        };
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                for (const auto &[name, print] : m_asked)
                    if (!print.mayBeLost && !ended(name))
                        return false;
                return true;
            },
            120000))
            << RoadShared::dashboardOutput().right(3000).toStdString();
    }

    // Once the prints asked have left, as the operator ends the day; or
    // while a burst of jobs comes in (`midBurst`: once the first of it is
    // stored).
    void restartTheDashboard(bool midBurst = false)
    {
        ASSERT_NO_FATAL_FAILURE(printsEnded());
        if (midBurst) {
            const int stored = walkJobsStored();
            ASSERT_NO_FATAL_FAILURE(send(2, 3));
            ASSERT_TRUE(QTest::qWaitFor([&] { return walkJobsStored() > stored; }, 120000)) << "no job of the burst came in";
        }
        told(QStringLiteral("the dashboard ended%1 and started again").arg(midBurst ? QStringLiteral(" mid-burst") : QString()));
        ChildProcess &dashboard = RoadShared::dashboard();
        dashboard.terminate();
        ASSERT_TRUE(dashboard.waitForFinished(60000)) << "the dashboard did not end on SIGTERM";
        EXPECT_EQ(dashboard.exitCode(), 0);
        ASSERT_TRUE(dashboardStartedAgain());
        m_linked = false;
    }

    // The operator was told of the print of that job, by its name, in a
    // message of the dashboard.
    static bool toldNotSent(const QString &name)
    {
        for (const QByteArray &line : RoadShared::dashboardOutput().split('\n'))
            if ((line.contains("Message answered automatically") || line.contains("Error message recieved"))
                && line.contains(name.toUtf8()))
                return true;
        return false;
    }

    int walkJobsStored()
    {
        return sql(QStringLiteral("SELECT (SELECT COUNT(*) FROM Jobs WHERE Name LIKE 'Walk-%') + "
                                  "(SELECT COUNT(*) FROM NewJobs WHERE Name LIKE 'Walk-%')"))
            .toInt();
    }

    // Where a machine's prints go now: the listener at its address.
    size_t listenerOf(size_t machine) const
    {
        const auto at = m_listenerOf.find(machine);
        return at == m_listenerOf.end() ? machine : at->second;
    }
    QString listenerName(size_t listener) const
    {
        for (size_t m = 0; m < m_shop.ids.size(); ++m)
            if (listenerOf(m) == listener)
                return m_shop.names[int(m)];
        return QStringLiteral("the listener at %1").arg(m_shop.addresses.value(int(listener)));
    }

    // The current machine's address moved to the listener no machine uses:
    // the programs read the machines again, and the pages printed from then
    // on go there (those of prints still under way may go to either).
    void moveMachine()
    {
        std::set<size_t> used;
        for (size_t m = 0; m < m_shop.ids.size(); ++m)
            used.insert(listenerOf(m));
        size_t spare = 0;
        while (used.count(spare))
            ++spare;
        ASSERT_LT(spare, m_shop.listeners.size()) << "no listener is spare";
        told(QStringLiteral("%1 moved to %2").arg(m_shop.names[int(m_current)], m_shop.addresses.value(int(spare))));
        // Those under way as it moves (they may end before the dashboard
        // reads the machines again).
        for (auto &[name, print] : m_asked)
            if (print.machine == m_current
                && !RoadShared::dashboardOutput().contains("Removed print queue item: \"" + name.toUtf8()))
                print.listeners.insert(spare);
        sql(QStringLiteral("UPDATE Machines SET IPAddress = '%1' WHERE ID = %2").arg(m_shop.addresses.value(int(spare))).arg(m_shop.ids[m_current]));
        m_listenerOf[m_current] = spare;
        ASSERT_NO_FATAL_FAILURE(bothProgramsReadTheMachinesAgain());
    }

    // A job printed from the list to the current machine, deleted with the
    // list's Delete while its print waits behind the prints before it: it
    // is stored nowhere and listed no more, and its print, which holds all
    // it needs once asked, reaches the machine whole as asked.
    void deleteQueued()
    {
        const int id = aJob();
        ASSERT_GT(id, 0) << "no job that came in is listed";
        const QString name = nameOf(id);
        QQuickItem *quickPrint = nullptr;
        QmlJobModel *list = ListManager::inst()->jobsModel();
        ASSERT_TRUE(listQuickPrintFor(m_op, list, id, &quickPrint)) << name.toStdString();
        ASSERT_NO_FATAL_FAILURE(asked(name, savedDrawing(id)));
        told(QStringLiteral("%1 printed from the list to %2 and deleted from the list at once").arg(name, m_shop.names[int(m_current)]));
        m_op.d.click(RoadShared::standingStill(quickPrint));
        if (listedRow(list, id) < 0) {
            told(QStringLiteral("%1 went from the list before its Delete").arg(name));
            return;
        }
        // The row's Quick Print chose its job: a click on the row now
        // would let go of it.
        if (list->currentItemId() != id)
            ASSERT_TRUE(clickTheRowOf(m_op, list, id));
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
        const auto answers = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
        ASSERT_TRUE(clickListButton(m_op, "deleteItem"));
        ASSERT_EVENTUALLY(listedRow(list, id) < 0, 10000) << name.toStdString() << " still listed after Delete";
        EXPECT_TRUE(QTest::qWaitFor([&] { return sql(QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE ID = %1").arg(id)) == QLatin1String("0"); }, 20000))
            << name.toStdString() << " is stored after Delete";
        m_deleted << name;
    }

    // A job printed from the list to the current machine, renamed in its
    // dialog and saved while its print waits behind the prints before it:
    // stored once under its new name and no more under the old one; its
    // print, which holds all it needs once asked, reaches the machine as
    // asked, under the name it had then.
    void renameQueued()
    {
        const int id = aJob();
        ASSERT_GT(id, 0) << "no job that came in is listed";
        const QString name = nameOf(id);
        const QString renamed = name + QStringLiteral(" renamed");
        const QByteArray drawing = savedDrawing(id);
        QStringList filled, stroked;
        pathIds(drawing, &filled, &stroked, 0);
        QQuickItem *quickPrint = nullptr;
        QmlJobModel *list = ListManager::inst()->jobsModel();
        ASSERT_TRUE(listQuickPrintFor(m_op, list, id, &quickPrint)) << name.toStdString();
        ASSERT_NO_FATAL_FAILURE(asked(name, drawing));
        told(QStringLiteral("%1 printed from the list to %2 and renamed %3 in its dialog at once")
                 .arg(name, m_shop.names[int(m_current)], renamed));
        m_op.d.click(RoadShared::standingStill(quickPrint));
        if (listedRow(list, id) < 0) {
            told(QStringLiteral("%1 went from the list before its dialog opened").arg(name));
            return;
        }
        OpenedEditor editor;
        ASSERT_TRUE(editFromTheList(m_op, list, id, editor));
        ASSERT_TRUE(typeIntoRow(m_op, editor, QStringLiteral("nameField"), renamed));
        ASSERT_TRUE(saveAndClose(m_op));
        EXPECT_TRUE(QTest::qWaitFor([&] { return storedCount(renamed) == 1 && storedCount(name) == 0; }, 20000))
            << "stored as " << name.toStdString() << " " << storedCount(name) << " times, as " << renamed.toStdString()
            << " " << storedCount(renamed) << " times";
        EXPECT_EQ(nameOf(id), renamed) << "the job's own row";
        m_renamed[name] = renamed;
        WalkSave save;
        save.paths = filled + stroked;
        save.stored = drawingBounds(drawing, save.paths);
        m_saved[renamed] = save;
    }

    // The name a job that came in under `title` is stored under now.
    QString nowNamed(const QString &title) const
    {
        const auto at = m_renamed.find(title);
        return at == m_renamed.end() ? title : at->second;
    }

    // A machine of the shop added for this step (at the address of a
    // listener that reads slowly), chosen on the machine tile, a job or two
    // printed to it from the list, and the machine deleted in the machine
    // tab while they wait, the question answered Yes: it is stored no more
    // and listed in neither program; each print asked of it reaches its
    // listener whole, or the operator is told it was not (never lost
    // unseen), and none goes elsewhere. The walk goes on with the first
    // machine of the shop.
    void removeMachine()
    {
        ASSERT_GE(m_shop.gone, 0) << "no listener for a machine to remove";
        const QString name = QStringLiteral("Walk laser gone %1").arg(m_index);
        const int id = directMachine(name, m_shop.addresses.value(m_shop.gone));
        ASSERT_GT(id, 0) << "the machine was not added";
        ASSERT_NO_FATAL_FAILURE(bothProgramsReadTheMachinesAgain());
        const size_t machine = m_shop.ids.size();
        m_shop.ids.push_back(id);
        m_shop.names << name;
        m_listenerOf[machine] = size_t(m_shop.gone);
        told(QStringLiteral("%1 added at %2 and chosen").arg(name, m_shop.addresses.value(m_shop.gone)));
        ASSERT_TRUE(jobListShown(m_op));
        ASSERT_TRUE(chooseOnTheMachineTile(m_op, name, id));
        m_current = machine;
        const int prints = 1 + int(m_random() % 2);
        for (int i = 0; i < prints; ++i)
            ASSERT_NO_FATAL_FAILURE(listPrint(false));
        told(QStringLiteral("%1 deleted in the machine tab").arg(name));
        QQuickItem *root = m_op.window->view()->rootObject();
        QQuickItem *tab = findItem(root, QStringLiteral("tabArea_0"));
        ASSERT_TRUE(tab);
        m_op.d.click(RoadShared::standingStill(tab));
        // The machine list's rows show their machine's name as their title.
        QQuickItem *entry = nullptr;
        const std::function<QQuickItem *(QQuickItem *)> rowOf = [&](QQuickItem *item) -> QQuickItem * {
            for (QQuickItem *child : item->childItems()) {
                if (child->isVisible() && child->property("selected").isValid() && child->property("title").toString() == name)
                    return child;
                if (QQuickItem *found = rowOf(child))
                    return found;
            }
            return nullptr;
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return (entry = rowOf(root)) != nullptr; }, 10000))
            << "the machine tab does not list " << name.toStdString();
        m_op.d.click(RoadShared::standingStill(entry));
        ASSERT_EVENTUALLY(Machines::inst().currentMachine() && Machines::inst().currentMachine()->databaseId() == id, 10000)
            << "a click on " << name.toStdString() << " in the machine tab did not choose it";
        QQuickItem *remove = shownBelow(root, QStringLiteral("deleteButton"));
        ASSERT_TRUE(remove && remove->isEnabled()) << "no Delete Laser System";
        {
            MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
            const auto answers = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
            m_op.d.click(RoadShared::standingStill(remove));
            ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM Machines WHERE ID = %1").arg(id)) == QLatin1String("0"),
                              20000)
                << name.toStdString() << " is stored after its Delete";
        }
        m_removed.insert(machine);
        ASSERT_EVENTUALLY(!Machines::inst().machineFromId(id), 10000) << name.toStdString() << " is still listed";
        // The dashboard is told the list changed and reads it again.
        const size_t first = 0;
        ASSERT_TRUE(jobListShown(m_op));
        ASSERT_TRUE(chooseOnTheMachineTile(m_op, m_shop.names[int(first)], m_shop.ids[first]));
        m_current = first;
    }

    void told(const QString &what)
    {
        std::fprintf(stderr, "shop walk: step %d: %s\n", m_index, qPrintable(what));
    }

    void send(int senders, int each)
    {
        std::vector<std::vector<QString>> files;
        // A step that sends twice (a job wanted twice where none was
        // stored) names its second sending apart.
        const int again = m_sendsAt[m_index]++;
        const QString prefix = QStringLiteral("Walk-%1").arg(m_index) + (again ? QString(QChar(QLatin1Char('a' + again))) : QString());
        ASSERT_TRUE(writeSenderFiles(senders, each, prefix, twoPageJob, &files));
        QStringList queues = m_queues;
        if (m_random() % 2)
            std::rotate(queues.begin(), queues.begin() + 1, queues.end());
        told(QStringLiteral("lp: %1 job(s) from %2 sender(s), first on %3").arg(senders * each).arg(senders).arg(queues[0]));
        m_senders.push_back(std::make_unique<RoadSenders>(files, 200, -1, queues));
        m_sent += senders * each;
    }

    // A job that came in and has not been taken by a step before; one is
    // printed in when none is stored.
    int aJob()
    {
        const QString others = QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE FolderID = -2 AND SubFolderID = -2 AND Name LIKE "
                                              "'Walk-%' AND ID NOT IN (%1)");
        QStringList taken{QStringLiteral("0")};
        for (const int id : m_but)
            taken << QString::number(id);
        if (sql(others.arg(taken.join(QLatin1Char(',')))).toInt() == 0) {
            send(1, 1);
            if (!QTest::qWaitFor([&] { return sql(others.arg(taken.join(QLatin1Char(',')))).toInt() > 0; }, 120000))
                return 0;
        }
        if (!temporaryJobsShown()) {
            const ::testing::AssertionResult shown = showTheTemporaryJobs(m_op, QStringLiteral("Temporary Jobs"));
            if (!shown) {
                ADD_FAILURE() << shown.message();
                return 0;
            }
        }
        return aJobThatCameIn(m_op, ListManager::inst()->jobsModel(), m_but, QStringLiteral("Walk-"));
    }

    // The job list shows the temporary jobs, their group open, as a step
    // before left it (the group's bar may have scrolled out of view).
    bool temporaryJobsShown()
    {
        (void)jobListShown(m_op);
        if (ListManager::inst()->jobFolderModel()->currentId() != -2)
            return false;
        QmlJobModel *list = ListManager::inst()->jobsModel();
        for (int row = 0; row < list->count(); ++row)
            if (!list->isFolderRow(row) && list->dataAtIndex(row, "FolderID").toInt() == -2)
                return true;
        return false;
    }

    void asked(const QString &name, const QByteArray &drawing, const QRectF &before = {}, const QRectF &after = {},
               bool mayBeLost = false, int copies = 1)
    {
        ASSERT_EQ(m_asked.count(name), 0u) << "the walk prints a job once";
        WalkPrint p;
        p.machine = m_current;
        p.listeners = {listenerOf(m_current)};
        p.copies = copies;
        p.drawing = drawing;
        p.before = before;
        p.after = after;
        p.mayBeLost = mayBeLost;
        m_asked[name] = p;
    }

    void listPrint(bool held)
    {
        const int id = aJob();
        ASSERT_GT(id, 0) << "no job that came in is listed";
        const QString name = nameOf(id);
        QQuickItem *quickPrint = nullptr;
        ASSERT_TRUE(listQuickPrintFor(m_op, ListManager::inst()->jobsModel(), id, &quickPrint)) << name.toStdString();
        ASSERT_NO_FATAL_FAILURE(asked(name, savedDrawing(id)));
        // Held for writing by another program for a second or three from
        // before the click on; it lets go by itself.
        QProcess holder;
        const int holdSeconds = 1 + int(m_random() % 3);
        if (held) {
            ASSERT_TRUE(holdTheDatabaseAtTimes(holder, {holdSeconds}, 0)) << "no sqlite3";
            ASSERT_TRUE(QTest::qWaitFor([&] { return holder.peek(4096).contains("held 1"); }, 20000))
                << "the job database could not be held: " << holder.readAll().toStdString();
        }
        told(QStringLiteral("%1 printed from the list to %2%3")
                 .arg(name, m_shop.names[int(m_current)],
                      held ? QStringLiteral(", the database held %1 s").arg(holdSeconds) : QString()));
        m_op.d.click(RoadShared::standingStill(quickPrint));
        if (held) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return holder.state() == QProcess::NotRunning; }, 60000))
                << "the other program still holds the job database";
        }
    }

    void switchMachine()
    {
        size_t next = (m_current + 1) % m_shop.ids.size();
        while (m_removed.count(next))
            next = (next + 1) % m_shop.ids.size();
        told(QStringLiteral("switched to %1").arg(m_shop.names[int(next)]));
        ASSERT_TRUE(jobListShown(m_op));
        ASSERT_TRUE(chooseOnTheMachineTile(m_op, m_shop.names[int(next)], m_shop.ids[next]));
        m_current = next;
    }

    void edit(Close close)
    {
        const int id = aJob();
        ASSERT_GT(id, 0) << "no job that came in is listed";
        const QString name = nameOf(id);
        const QByteArray drawing = savedDrawing(id);
        QStringList filled, stroked;
        pathIds(drawing, &filled, &stroked, 0);
        const QStringList paths = filled + stroked;
        ASSERT_FALSE(paths.isEmpty()) << drawing.left(1500).toStdString();
        const double centre = 2.0 + double(m_random() % 9) * 0.5;
        // Scaled as well at times, by typing its width.
        const double scales[] = {1.0, 1.0, 0.75, 1.5};
        const double scale = scales[m_random() % 4];
        // The job database held by another program at times as the dialog
        // is left.
        const int holdSeconds = m_random() % 3 == 0 ? 1 + int(m_random() % 3) : 0;
        const char *const how[] = {"Save", "Cancel answered Save", "Cancel answered Discard", "Quick Print, then Cancel answered Save"};
        told(QStringLiteral("%1 moved to x %2, its width scaled by %3 in its dialog, then %4%5")
                 .arg(name)
                 .arg(centre)
                 .arg(scale)
                 .arg(QLatin1String(how[int(close)]),
                      holdSeconds ? QStringLiteral(", the database held %1 s").arg(holdSeconds) : QString()));
        OpenedEditor editor;
        ASSERT_TRUE(editFromTheList(m_op, ListManager::inst()->jobsModel(), id, editor));
        QRectF before;
        ASSERT_TRUE(moveAllAcross(m_op, editor, centre, &before));
        if (scale != 1.0) {
            const double wanted = shownSelection(editor).width() * scale;
            ASSERT_TRUE(typeIntoTool(m_op, editor.tools, "widthField", wanted));
            ASSERT_EVENTUALLY(std::fabs(shownSelection(editor).width() - wanted) < 0.02, 10000) << inches(shownSelection(editor));
        }
        const QRectF after = shownSelection(editor);
        if (close == Close::QuickPrintThenCancelSave) {
            // Copies typed on the Advanced tab at times.
            const int copies = 1 + int(m_random() % 3);
            if (copies > 1) {
                told(QStringLiteral("%1 copies typed").arg(copies));
                ASSERT_TRUE(showEditTab(m_op, editor, 2));
                ASSERT_TRUE(typeIntoRow(m_op, editor, QStringLiteral("copiesRow"), QString::number(copies)));
                ASSERT_TRUE(showEditTab(m_op, editor, 0));
            }
            ASSERT_NO_FATAL_FAILURE(asked(name, drawing, before, after, false, copies));
            ASSERT_TRUE(clickQuickPrint(m_op, editor));
        }
        QProcess holder;
        if (holdSeconds) {
            ASSERT_TRUE(holdTheDatabaseAtTimes(holder, {holdSeconds}, 0)) << "no sqlite3";
            ASSERT_TRUE(QTest::qWaitFor([&] { return holder.peek(4096).contains("held 1"); }, 20000))
                << "the job database could not be held: " << holder.readAll().toStdString();
        }
        const auto let = qScopeGuard([&] { (void)QTest::qWaitFor([&] { return holder.state() == QProcess::NotRunning; }, 60000); });
        if (close == Close::Save) {
            ASSERT_TRUE(saveAndClose(m_op));
        } else {
            QQuickItem *cancel = m_op.d.areaButton(false, QStringLiteral("cancelButton"));
            ASSERT_TRUE(cancel);
            MessageDialog::setAutoAnswer(true, close == Close::CancelDiscard ? QDialogButtonBox::Discard : QDialogButtonBox::Save);
            m_op.d.click(cancel);
            MessageDialog::setAutoAnswer(true);
            ASSERT_EVENTUALLY(m_op.d.shownType(false) == DialogTypes::DialogNone, 20000) << "the dialog stays open";
        }
        WalkSave save;
        save.paths = paths;
        save.stored = close == Close::CancelDiscard ? drawingBounds(drawing, paths)
                                                    : walkCarried(drawingBounds(drawing, paths), before, after);
        // Once saved, the job is no longer among the temporary jobs: it
        // may not go by itself once printed, and must stay as saved.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return storedCount(name) == 1 && sameRect(drawingBounds(drawingOf(name), paths), save.stored, 1.0); }, 20000))
            << name.toStdString() << " stored " << storedCount(name) << " times, at "
            << inches(drawingBounds(drawingOf(name), paths)) << ", expected at " << inches(save.stored);
        if (close != Close::CancelDiscard)
            m_saved[name] = save;
    }

    // A job manager of its own (another process, linked to the dashboard
    // as the job manager links) opens a copy of the library's job, nudges
    // its drawing and renames it; then it clicks Quick Print and is ended
    // (SIGTERM, as at a logout), or clicks Save and is killed in the middle
    // of the save (at a write past a given size, or by SIGKILL as the save
    // reports itself made), or is killed (SIGKILL) before any click, in the
    // middle of the edit. The job is stored as before or as
    // saved (as before when killed mid-edit); a print, if one left, is of
    // the job as saved.
    void otherJobManager()
    {
        const QString before = QStringLiteral("Walk round %1").arg(m_index);
        const QString saved = QStringLiteral("Walk printed %1").arg(m_index);
        const int id = copyOfLibraryJob(m_libraryId, before);
        ASSERT_GT(id, m_libraryId);
        sql(QStringLiteral("UPDATE Jobs SET DeleteAfterPrint = 0 WHERE ID = %1").arg(id));
        const QRectF frameBefore = drawingBounds(savedDrawing(id), m_library.stroked);
        enum class End { PrintTerm, KillMidSave, KillMidEdit };
        const End end = End(m_random() % 3);
        // Killed in the middle of the save at its first write past that
        // many bytes into a file (the database's pages, its journal, the
        // drawing's copy), as the kernel ends a program at a full quota.
        const int room = int(m_random() % 400000);
        const QString how = end == End::PrintTerm     ? QStringLiteral("prints it to %1 and is ended").arg(m_shop.names[int(m_current)])
                            : end == End::KillMidSave ? QStringLiteral("clicks Save and is killed at a write past %1 bytes").arg(room)
                                                      : QStringLiteral("is killed before it saves");
        told(QStringLiteral("a job manager of its own nudges %1, renames it %2, %3").arg(before, saved, how));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TALVEX_SAVE_KILL_CHILD_LINKED"), QStringLiteral("1"));
        environment.insert(QStringLiteral("TALVEX_SAVE_KILL_CHILD_MACHINE"), QString::number(m_shop.ids[m_current]));
        ChildProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        const QString endArgument = end == End::PrintTerm     ? QStringLiteral("printterm")
                                    : end == End::KillMidSave ? QStringLiteral("room")
                                                              : QStringLiteral("editkill");
        ChildProcesses::start(child,
                              qEnvironmentVariable("TALVEX_BINARY_DIR") + QStringLiteral("/tests/job-manager/talvex_save_kill_child"),
                              {QString::number(id), saved, QStringLiteral("3"), QString::number(end == End::KillMidSave ? room : 0),
                               QStringLiteral("-1"), endArgument});
        ASSERT_TRUE(child.waitForStarted(30000));
        ASSERT_TRUE(child.waitForFinished(180000));
        const QByteArray out = child.readAll();
        if (end == End::PrintTerm) {
            EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.right(3000).toStdString();
        } else {
            // Killed, whatever it did by then (a save that got through
            // kills it at once as well).
            EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << out.right(3000).toStdString();
        }
        const int at = out.indexOf("moved ");
        const double nudged = at < 0 ? 0 : out.mid(at + 6, out.indexOf('\n', at) - at - 6).toDouble();
        ASSERT_GT(nudged, 0.0) << out.right(3000).toStdString();
        // Stored as before or as saved; a print, if one left, is of the
        // job as saved.
        const QString name = sql(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(id));
        const QRectF frame = drawingBounds(savedDrawing(id), m_library.stroked);
        const bool asBefore = name == before && sameRect(frame, frameBefore, 0.5);
        const bool asSaved = name == saved && sameRect(frame, frameBefore.translated(nudged * 72.0, 0), 0.5);
        EXPECT_TRUE(asBefore || asSaved) << "stored as " << name.toStdString() << " at " << inches(frame);
        if (end == End::KillMidEdit) {
            EXPECT_TRUE(asBefore) << "an edit never saved is stored";
        }
        if (end == End::KillMidSave)
            told(QStringLiteral("%1 stored %2").arg(before, asSaved ? QStringLiteral("as saved") : QStringLiteral("as before")));
        if (asSaved && end == End::PrintTerm) {
            ASSERT_NO_FATAL_FAILURE(asked(saved, savedDrawing(id), {}, {}, true));
        }
        // The walk's other prints never carry its name unsaved, nor, but
        // where it printed, its name saved.
        m_never << before;
        if (end != End::PrintTerm)
            m_never << saved;
        EXPECT_EQ(sql(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    }

    // The job manager program the dashboard started (its child), 0 when
    // none runs.
    static qint64 jobManagerOf(qint64 dashboardPid)
    {
        const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &entry : entries) {
            bool number = false;
            const qint64 pid = entry.toLongLong(&number);
            if (!number)
                continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            // "pid (comm) state ppid ...": the name may hold blanks.
            const QByteArray line = stat.readAll();
            const QList<QByteArray> after = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (after.size() < 2 || after[0] == "Z" || after[1].toLongLong() != dashboardPid)
                continue;
            if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget().endsWith(QLatin1String("/TalvexJobManager")))
                return pid;
        }
        return 0;
    }

    // The operator opens the job manager from a second dashboard (as from
    // the desktop), which hands the request to the running one and ends.
    static ::testing::AssertionResult askForTheJobManager()
    {
        ChildProcess &running = RoadShared::dashboard();
        ChildProcess second;
        second.setProcessEnvironment(running.processEnvironment());
        second.setWorkingDirectory(running.workingDirectory());
        second.setProcessChannelMode(QProcess::MergedChannels);
        // The running one is started bound to the test: its own program and
        // arguments follow the test's process id.
        const QStringList started = running.arguments();
        const bool bound = started.size() >= 2 && started[0] == QString::number(QCoreApplication::applicationPid());
        QStringList arguments = bound ? QStringList(started.mid(2)) : started;
        arguments << QStringLiteral("--open-jm");
        ChildProcesses::start(second, bound ? started[1] : running.program(), arguments);
        if (!second.waitForFinished(60000))
            return ::testing::AssertionFailure() << "the second dashboard did not end";
        if (second.exitStatus() != QProcess::NormalExit || second.exitCode() != 0)
            return ::testing::AssertionFailure() << "the second dashboard ended with " << second.exitCode() << ": "
                                                 << second.readAll().right(2000).toStdString();
        return ::testing::AssertionSuccess();
    }

    // The job manager program is up and linked: asked for again, the
    // dashboard tells it to come forward, and it does (its console goes to
    // the dashboard's).
    ::testing::AssertionResult linkedJobManager(qint64 pid)
    {
        const auto forward = [] { return RoadShared::dashboardOutput().count("Job Manager asked to come forward"); };
        for (int tries = 0; tries < 30; ++tries) {
            const int before = forward();
            const ::testing::AssertionResult asked = askForTheJobManager();
            if (!asked)
                return asked;
            if (QTest::qWaitFor([&] { return forward() > before; }, 2000))
                return ::testing::AssertionSuccess();
            if (jobManagerOf(RoadShared::dashboard().processId()) != pid)
                return ::testing::AssertionFailure() << "the job manager " << pid << " ended before it linked";
        }
        return ::testing::AssertionFailure() << "the job manager " << pid << " never came forward";
    }

    // The dashboard's job manager (the program, as the dashboard starts
    // it) opened at a second dashboard's request and killed (SIGKILL) a
    // moment after its start (in its start-up) or after it linked, while
    // jobs come in and prints go on; opened again the same way, the
    // dashboard starts a new one (not told that one is open), which comes up
    // and links, and ends on SIGTERM as at a logout, with the code 0. The
    // edits and saves of a job manager killed are the steps of the job
    // managers of their own (the same program's code in a process of the
    // test's): this one shows no dialog of the test's to click in.
    void realJobManager()
    {
        const qint64 dashboardPid = RoadShared::dashboard().processId();
        ASSERT_EQ(jobManagerOf(dashboardPid), 0) << "a job manager program runs already";
        const bool whenLinked = m_random() % 2;
        const int killAfter = int(m_random() % 2000);
        told(QStringLiteral("the dashboard's job manager opened, killed %1 ms after it %2, opened again and ended")
                 .arg(killAfter)
                 .arg(whenLinked ? QStringLiteral("linked") : QStringLiteral("started")));
        ASSERT_TRUE(askForTheJobManager());
        qint64 first = 0;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (first = jobManagerOf(dashboardPid)) > 0; }, 30000))
            << "the dashboard started no job manager";
        if (whenLinked)
            ASSERT_TRUE(linkedJobManager(first));
        // A moment of the program's own: its start-up, or its first work
        // once linked.
        QTest::qWait(killAfter);
        ASSERT_EQ(::kill(pid_t(first), SIGKILL), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return jobManagerOf(dashboardPid) == 0; }, 20000))
            << "the job manager killed is still there";
        const int ended = RoadShared::dashboardOutput().count("End Program");
        ASSERT_TRUE(askForTheJobManager());
        qint64 again = 0;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (again = jobManagerOf(dashboardPid)) > 0 && again != first; }, 30000))
            << "the dashboard did not start the job manager again: "
            << RoadShared::dashboardOutput().right(2000).toStdString();
        ASSERT_TRUE(linkedJobManager(again));
        ASSERT_EQ(::kill(pid_t(again), SIGTERM), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return jobManagerOf(dashboardPid) == 0; }, 60000))
            << "the job manager did not end on SIGTERM";
        ASSERT_TRUE(QTest::qWaitFor([&] { return RoadShared::dashboardOutput().count("End Program") > ended; }, 10000));
        const QByteArray log = RoadShared::dashboardOutput();
        const int at = log.lastIndexOf("End Program");
        EXPECT_EQ(log.mid(at, log.indexOf('\n', at) - at).trimmed().toStdString(), "End Program 0");
        EXPECT_EQ(sql(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    }

    // The print files the machine took since the last look: each a page of
    // a print asked of it, the pages of a print in order, once, each
    // engraving its page's square where the stored drawing holds it.
    void checkTaken(size_t m)
    {
        const std::vector<std::string> taken = m_shop.listeners[m]->taken();
        size_t &seen = m_seen[m];
        for (; seen < taken.size(); ++seen) {
            const std::string &file = taken[seen];
            const Arrived a = arrived(file);
            SCOPED_TRACE(QStringLiteral("%1: print file %2 (%3)").arg(listenerName(m)).arg(seen + 1).arg(a.name).toStdString());
            QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/shop-walk-%1-%2.prn").arg(m + 1).arg(seen + 1));
            if (keep.open(QIODevice::WriteOnly))
                keep.write(file.data(), qint64(file.size()));
            EXPECT_TRUE(a.whole) << a.problems.join(QStringLiteral("; ")).toStdString();
            // A page of a job of several pages is named "<job> p<n>".
            const QRegularExpressionMatch paged = QRegularExpression(QStringLiteral("^(.+) p(\\d+)$")).match(a.name);
            const QString job = paged.hasMatch() && m_asked.count(paged.captured(1)) ? paged.captured(1) : a.name;
            const int page = job == a.name ? 0 : paged.captured(2).toInt() - 1;
            ASSERT_FALSE(m_never.contains(job)) << "printed unsaved";
            const auto print = m_asked.find(job);
            ASSERT_TRUE(print != m_asked.end()) << "a print nobody asked for";
            ASSERT_TRUE(print->second.listeners.count(m))
                << "asked of " << m_shop.names[int(print->second.machine)].toStdString() << " at "
                << m_shop.addresses.value(int(*print->second.listeners.begin())).toStdString();
            // This machine (of the older header) counts the copies itself.
            EXPECT_EQ(valuesIn(QByteArray::fromStdString(file), QStringLiteral("\\x1b&l([0-9]+)X")),
                      QList<double>{double(print->second.copies)})
                << "copies";
            // Pages of a print whose machine moved meanwhile are read
            // here listener by listener: their order is not seen.
            if (print->second.listeners.size() == 1)
                EXPECT_EQ(print->second.pagesTaken, page) << "pages out of order or printed twice";
            EXPECT_TRUE(print->second.pagesSeen.insert(page).second) << "page " << page + 1 << " printed twice";
            ++print->second.pagesTaken;
            QStringList filled, stroked;
            pathIds(print->second.drawing, &filled, &stroked, page);
            ASSERT_FALSE(filled.isEmpty()) << "page " << page + 1 << " holds nothing engraved";
            const Printed p = printed(QByteArray::fromStdString(file));
            EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
            ASSERT_GT(p.dots, 0) << "page " << page + 1 << " engraves nothing";
            const QRectF stored = drawingBounds(print->second.drawing, filled);
            expectSameBox("engraved", p.engraved,
                          page == 0 ? walkCarried(stored, print->second.before, print->second.after) : stored, 1.5);
        }
    }

    std::mt19937 m_random;
    JobManagerOperator &m_op;
    ShopMachines &m_shop;
    QStringList m_queues;
    const DrawnJob &m_library;
    int m_libraryId = 0;
    int m_index = 0;
    size_t m_current = 0;
    int m_sent = 0;
    bool m_linked = true;
    std::vector<std::unique_ptr<RoadSenders>> m_senders;
    std::set<int> m_but;
    std::map<QString, WalkPrint> m_asked;
    std::map<QString, WalkSave> m_saved;
    QStringList m_never;
    std::map<size_t, size_t> m_seen;
    std::map<size_t, size_t> m_listenerOf;
    QStringList m_deleted;
    std::map<QString, QString> m_renamed; // a job's name as it came in, and as renamed
    std::set<size_t> m_removed;           // machines deleted
    std::map<int, int> m_sendsAt;         // the sendings of each step
};

unsigned walkNumber(const char *variable, unsigned otherwise)
{
    bool ok = false;
    const unsigned n = qEnvironmentVariable(variable).toUInt(&ok);
    return ok ? n : otherwise;
}

} // namespace

// A day of the shop as a seeded random walk over what happens in it: jobs
// printed into the suite with lp (one, or a burst on both queues), jobs that
// came in printed from the job list, opened in the job edit dialog, moved
// and saved, left by Cancel (the question answered Save or Discard) or
// printed with the dialog's Quick Print, the current machine switched on the
// job list's machine tile between two machines of the shop (LPD listeners on
// loopback addresses, the second reading slowly), a job printed while
// another program holds the job database, a job manager of its own that
// edits a job and prints it and is ended at once, or is killed in the middle
// of its save or of its edit, a job printed from the list and renamed in its
// dialog while its print waits, a machine added, printed to and deleted in
// the machine tab while its prints wait, copies typed on the dialog's
// Advanced tab before its Quick Print, the current machine's address moved
// to a listener no machine used (which resets its first connection in the
// middle of the data: the print it cuts off ends there, told), a job deleted
// from the list while its print waits, and the dashboard ended and started again, at the end of the prints
// or in the middle of a burst (after which jobs come in and job managers of
// their own print: this one has lost its link). After each step no job is stored
// twice, every print file a machine took is a page of a print asked of that
// machine, once and in order, engraving the drawing as it was stored when it
// was asked, with the copies asked, every job deleted stays deleted, and
// every save the operator was told of is stored (a job renamed under its new
// name alone); at the end every print asked reached its machine whole and is
// in its job history once (a print of a machine deleted reached it whole or
// was told not sent), and every job the scheduler completed is stored once
// with both pages. TALVEX_SHOP_WALK_SEED and TALVEX_SHOP_WALK_STEPS choose the walk.
TEST(ShopWalkRoad, ASeededWalkThroughTheShopsDayLosesNoJobNoSaveAndNoPrint)
{
    ASSERT_TRUE(theShopIsOpen());
    using A = LpdMachine::Answer;
    // The walk's four addresses: its two machines, the spare listener and
    // that of the machines added to be removed; TALVEX_SHOP_WALK_ADDRESSES
    // (four, comma-separated) moves them, so that two walks run side by side.
    QStringList addresses{QStringLiteral("127.0.0.243"), QStringLiteral("127.0.0.244"), QStringLiteral("127.0.135.1"),
                          QStringLiteral("127.0.144.1")};
    if (const QStringList asked = qEnvironmentVariable("TALVEX_SHOP_WALK_ADDRESSES").split(QLatin1Char(','), Qt::SkipEmptyParts);
        !asked.isEmpty()) {
        ASSERT_EQ(asked.size(), 4) << "TALVEX_SHOP_WALK_ADDRESSES holds four addresses";
        addresses = asked;
    }
    ShopMachines shop;
    {
        const ::testing::AssertionResult added =
            addShopMachines({{addresses[0], {A::Take}}, {addresses[1], {A::TakeSlowly}}}, QStringLiteral("Walk"), &shop);
        if (!added && !shop.listeners.empty() && !shop.listeners.back()->listening())
            GTEST_SKIP() << added.message();
        ASSERT_TRUE(added);
    }
    // A listener no machine uses yet, for a machine's address moved; it
    // resets its first connection in the middle of the data.
    shop.listeners.push_back(std::make_unique<LpdMachine>(addresses[2].toLatin1().constData(), std::vector<A>{A::ResetInData, A::Take}));
    shop.addresses << addresses[2];
    shop.resetting = int(shop.listeners.size()) - 1;
    if (!shop.listeners.back()->listening())
        GTEST_SKIP() << "cannot listen on " << addresses[2].toStdString() << " at the LPD port 515";
    // The listener of the machines added to be deleted: it reads slowly, so
    // that their prints wait as the machine goes.
    shop.listeners.push_back(std::make_unique<LpdMachine>(addresses[3].toLatin1().constData(), std::vector<A>{A::TakeSlowly}));
    shop.addresses << addresses[3];
    shop.gone = int(shop.listeners.size()) - 1;
    if (!shop.listeners.back()->listening())
        GTEST_SKIP() << "cannot listen on " << addresses[3].toStdString() << " at the LPD port 515";
    ASSERT_NO_FATAL_FAILURE(bothProgramsReadTheMachinesAgain());
    auto shopLaserAgain = qScopeGuard([] { makeCurrentMachine(shopLaserId()); });
    DrawnJob library;
    int libraryId = 0;
    ASSERT_NO_FATAL_FAILURE(
        libraryJobOfTheDrawing(QStringLiteral("shop-walk-library.ps"), QStringLiteral("shop walk library"), library, &libraryId));
    ASSERT_GT(libraryId, 0);
    QStringList queues;
    ASSERT_TRUE(intakeQueues(2, &queues));
    JobManagerOperator op;
    op.d.closeAll();
    CloseAfterPrint closeAfterPrint;
    ASSERT_TRUE(closeAfterPrint.set(false));
    QmlJobModel *list = nullptr;
    std::set<int> before;
    ASSERT_TRUE(theTemporaryJobsListed(op, &list, &before));
    ASSERT_TRUE(chooseOnTheMachineTile(op, shop.names[0], shop.ids[0]));
    const int logged = RoadShared::dashboardOutput().size();
    const auto keepLog = keepingTheDashboardLog(logged, QStringLiteral("shop-walk-dashboard.log"));

    const unsigned seed = walkNumber("TALVEX_SHOP_WALK_SEED", 3);
    const int steps = int(walkNumber("TALVEX_SHOP_WALK_STEPS", 20));
    ::testing::Test::RecordProperty("shopWalkSeed", int(seed));
    std::fprintf(stderr, "shop walk: seed %u, %d steps\n", seed, steps);
    std::mt19937 choose(seed);
    ShopWalk walk(seed * 7919u + 1u, op, shop, queues, library, libraryId);
    // The weights of the steps, in the order of WalkStep.
    std::discrete_distribution<int> next({4, 4, 8, 6, 4, 2, 2, 4, 4, 2, 1, 2, 2, 2, 1, 1});
    walk.step(WalkStep::LpBurst, 1);
    for (int i = 2; i <= steps && !::testing::Test::HasFatalFailure(); ++i) {
        WalkStep what = WalkStep(next(choose));
        // The dashboard ends late in the day: after it, this job manager
        // has lost its link.
        if (what == WalkStep::RestartDashboard && i < steps * 2 / 3)
            what = WalkStep::ListPrint;
        SCOPED_TRACE(QStringLiteral("seed %1, step %2 (%3)").arg(seed).arg(i).arg(QLatin1String(kWalkStepNames[int(what)])).toStdString());
        walk.step(what, i);
        if (::testing::Test::HasFatalFailure())
            op.shot(QStringLiteral("shop-walk-step-%1").arg(i));
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ASSERT_NO_FATAL_FAILURE(walk.check());
    }
    op.shot(QStringLiteral("shop-walk-end"));
    walk.finish(choose() % 2 == 0);
    op.d.closeAll();
}
