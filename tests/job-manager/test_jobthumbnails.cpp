// The job's pictures after edits: the thumbnail stored with the job (read
// back from the job database file with sqlite3) held against librsvg's
// rendering of the drawing stored beside it, and the job list's picture of
// the job held against what is stored. The real main window over private
// databases, the job opened from the job list and edited with clicks and
// keys, every edit undone, and a job deleted with another stored after it.
#include "common/database/database_table.h"
#include "common/database/databasenames.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/road/rsvgdots.h"
#include "tests/support/artefactdir.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"

#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QTest>

#include <cmath>
#include <map>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

QString sql(const QString &query)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"),
            {QStringLiteral("-cmd"), QStringLiteral(".timeout 20000"), DatabaseNames::jobDatabasePath(), query});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_TRUE(p.readAllStandardError().isEmpty());
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

struct Stored {
    QString thumbnailText; // the first page's picture, Base64 PNG
    QImage thumbnail;
    QByteArray drawing;
};

Stored storedJob(const QString &name)
{
    Stored s;
    const QString id = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name));
    EXPECT_FALSE(id.isEmpty()) << "no job " << name.toStdString();
    const QMap<QString, QString> pages =
        Table::xmlStringToStringMap(sql(QStringLiteral("SELECT DefaultThumbnail FROM Jobs WHERE ID = %1").arg(id)));
    s.thumbnailText = pages.value(QStringLiteral("0"));
    s.thumbnail = QImage::fromData(QByteArray::fromBase64(s.thumbnailText.toLatin1()), "PNG");
    s.drawing = sql(QStringLiteral("SELECT d.JobData FROM Jobs j JOIN JobData d ON d.ID = j.JobDataID WHERE j.ID = %1")
                        .arg(id))
                    .toUtf8();
    return s;
}

QByteArray plain(QByteArray svg)
{
    return svg.replace("<pageSet", "<g").replace("</pageSet>", "</g>").replace("<page ", "<g ").replace("<page>", "<g>")
        .replace("</page>", "</g>");
}

// The stored thumbnail held against librsvg's picture of the stored
// drawing: it frames the drawing's ink (the job's picture is 200 pixels on
// its longer side, the drawing inside a margin of 5 % on each side), and
// each of its pixels well inside or well outside the ink is dark or light
// as the drawing is there.
void expectThumbnailOfTheDrawing(const Stored &s, const char *what)
{
    SCOPED_TRACE(what);
    ASSERT_FALSE(s.thumbnail.isNull()) << "no stored thumbnail";
    s.thumbnail.save(testArtefactDir(QStringLiteral("thumbnails")) + '/' + QString::fromLatin1(what) + ".png");
    constexpr int dpi = 96;
    const BurnedDots drawn = rsvgMask(plain(s.drawing), QSizeF(9.5 * 96, 9 * 96), dpi);
    QRect ink;
    for (int y = 0; y < drawn.height; ++y)
        for (int x = 0; x < drawn.width; ++x)
            if (drawn.at(x, y))
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty()) << "the stored drawing has no ink";
    const double aspect = double(ink.width()) / ink.height();
    const QSize expected = aspect >= 1 ? QSize(200, int(std::round(200 / aspect))) : QSize(int(std::round(200 * aspect)), 200);
    EXPECT_NEAR(s.thumbnail.width(), expected.width(), 2);
    EXPECT_NEAR(s.thumbnail.height(), expected.height(), 2);
    if (std::abs(s.thumbnail.width() - expected.width()) > 2 || std::abs(s.thumbnail.height() - expected.height()) > 2)
        return;
    const QRectF inner = QRectF(0, 0, s.thumbnail.width(), s.thumbnail.height())
                             .adjusted(s.thumbnail.width() * 0.05, s.thumbnail.height() * 0.05,
                                       -s.thumbnail.width() * 0.05, -s.thumbnail.height() * 0.05);
    const double scale = std::min(inner.width() / ink.width(), inner.height() / ink.height());
    int wrong = 0, checked = 0;
    for (int y = 0; y < s.thumbnail.height(); ++y)
        for (int x = 0; x < s.thumbnail.width(); ++x) {
            const QPointF at = QPointF(x + 0.5 - inner.left(), y + 0.5 - inner.top()) / scale + QPointF(ink.topLeft());
            const int reach = int(std::ceil(2 / scale)) + 1;
            const bool dark = drawn.near(int(at.x()), int(at.y()), 0);
            bool alike = true;
            for (int j = -reach; j <= reach && alike; ++j)
                for (int i = -reach; i <= reach && alike; ++i)
                    alike = drawn.at(int(at.x()) + i, int(at.y()) + j) == dark;
            if (!alike)
                continue;
            ++checked;
            if ((qGray(s.thumbnail.pixel(x, y)) < 128) != dark)
                ++wrong;
        }
    EXPECT_GT(checked, s.thumbnail.width() * s.thumbnail.height() / 2);
    EXPECT_EQ(wrong, 0) << "pixels of the thumbnail unlike the stored drawing, of " << checked;
}

const std::map<QString, Printed> &parts()
{
    static const std::map<QString, Printed> p{{"left", {{1.0, 1.0, 1.5, 0.5}}}, {"right", {{7.0, 1.0, 1.0, 0.5}}},
                                              {"low", {{4.0, 6.0, 0.5, 2.0}}}};
    return p;
}

QByteArray drawing()
{
    QByteArray content;
    for (const auto &[id, part] : parts())
        content += rect(part.box, id.toLatin1());
    return page(content);
}

QString processes()
{
    return QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\"><objects>"
                          "<processPage page=\"0\"><object id=\"left\"/><object id=\"right\"/><object id=\"low\"/>"
                          "</processPage></objects></process></list>");
}

// The job's row in the job list; null when it does not show.
QQuickItem *listedRow(const QString &name)
{
    return firstItem(root(), [&](QQuickItem *i) {
        return i->objectName() == QLatin1String("itemRow") && i->property("model").value<QObject *>() == jobs()
               && i->property("name").toString() == name;
    });
}

// The job's row of the job list shows the thumbnail stored.
void expectListedWith(const QString &name, const Stored &stored)
{
    QQuickItem *row = nullptr;
    ASSERT_EVENTUALLY((row = listedRow(name)) != nullptr, 5000);
    QQuickItem *picture = named("thumbnail", row);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return picture->property("source").toString() == "image://jobs_img/" + stored.thumbnailText; }, 5000))
        << "the job list shows another picture than the one stored";
}

} // namespace

// A part deleted and the job saved at once: the thumbnail stored with the
// job shows the drawing saved, and the job list's row shows that thumbnail.
TEST_F(EditThenPrint, TheThumbnailStoredBySaveShowsTheDrawingSaved)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Thumbnail after a delete"), drawing(), processes()));
    ASSERT_NO_FATAL_FAILURE(m.choose(parts().at("right").box.center()));
    m.key(Qt::Key_Delete);
    ASSERT_NO_FATAL_FAILURE(m.save(false));
    const Stored after = storedJob(m.name);
    ASSERT_NO_FATAL_FAILURE(expectThumbnailOfTheDrawing(after, "after-delete"));
    ASSERT_NO_FATAL_FAILURE(expectListedWith(m.name, after));
}

// The job saved, a part deleted and the job kept as a copy with Save As at
// once: the copy's stored thumbnail shows the copy's drawing, the job's
// stays that of its own, and each row of the job list shows its job's.
TEST_F(EditThenPrint, SaveAsStoresTheCopyWithItsOwnThumbnailAndLeavesTheJobs)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Thumbnail before a copy"), drawing(), processes()));
    ASSERT_NO_FATAL_FAILURE(m.save(false));
    ASSERT_NO_FATAL_FAILURE(expectThumbnailOfTheDrawing(storedJob(m.name), "job-before-copy"));
    ASSERT_NO_FATAL_FAILURE(m.choose(parts().at("left").box.center()));
    m.key(Qt::Key_Delete);
    const QString copy = QStringLiteral("Thumbnail of the copy");
    QQuickItem *saveAs = areaButton("saveAsButton");
    ASSERT_TRUE(saveAs);
    click(saveAs);
    QQuickItem *secondary = named("secondaryArea", qobject_cast<QQuickItem *>(frame()));
    ASSERT_TRUE(secondary);
    QQuickItem *nameRow = nullptr, *keep = nullptr;
    ASSERT_EVENTUALLY((nameRow = named("nameRow", secondary)) && (keep = named("saveButton", secondary))
                          && nameRow->isVisible() && keep->isVisible() && keep->isEnabled(),
                      10000);
    nameRow->setProperty("text", copy);
    // The copy's dialog is clicked once it stands still where it is shown.
    DialogFrameDriver(view(), root(), frame()).click(keep);
    ASSERT_EVENTUALLY(!sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(copy)).isEmpty(), 10000)
        << sql(QStringLiteral("SELECT group_concat(Name, ', ') FROM Jobs")).toStdString();
    Stored job, kept;
    ASSERT_EVENTUALLY(!(kept = storedJob(copy)).thumbnailText.isEmpty() && !kept.drawing.isEmpty(), 10000);
    ASSERT_NO_FATAL_FAILURE(expectThumbnailOfTheDrawing(kept, "copy"));
    ASSERT_NO_FATAL_FAILURE(expectThumbnailOfTheDrawing(job = storedJob(m.name), "job-after-copy"));
    EXPECT_NE(job.thumbnailText, kept.thumbnailText);
    for (const auto &[name, stored] : {std::pair{m.name, job}, std::pair{copy, kept}}) {
        SCOPED_TRACE(name.toStdString());
        ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), sceneFolder(), true);
        ASSERT_NO_FATAL_FAILURE(expectListedWith(name, stored));
    }
}

// A part deleted and the job saved, then every step undone and the job
// saved again: the thumbnail stored shows the whole drawing once more (not
// the picture of the edit undone), and the job list's row follows each save.
TEST_F(EditThenPrint, UndoingEveryEditAndSavingStoresTheThumbnailOfTheDrawingAgain)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Thumbnail after an undo"), drawing(), processes()));
    ASSERT_NO_FATAL_FAILURE(m.save(false));
    const Stored whole = storedJob(m.name);
    ASSERT_NO_FATAL_FAILURE(expectThumbnailOfTheDrawing(whole, "undo-before-edit"));
    ASSERT_NO_FATAL_FAILURE(m.choose(parts().at("right").box.center()));
    m.key(Qt::Key_Delete);
    ASSERT_NO_FATAL_FAILURE(m.save(false));
    const Stored edited = storedJob(m.name);
    ASSERT_NO_FATAL_FAILURE(expectThumbnailOfTheDrawing(edited, "undo-edited"));
    EXPECT_NE(edited.thumbnailText, whole.thumbnailText);
    ASSERT_NO_FATAL_FAILURE(expectListedWith(m.name, edited));
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    m.undoAll();
    ASSERT_NO_FATAL_FAILURE(m.save(false));
    const Stored undone = storedJob(m.name);
    ASSERT_NO_FATAL_FAILURE(expectThumbnailOfTheDrawing(undone, "undo-all-saved"));
    EXPECT_NE(undone.thumbnailText, edited.thumbnailText) << "the thumbnail of the edit undone is still stored";
    ASSERT_NO_FATAL_FAILURE(expectListedWith(m.name, undone));
}

namespace {

// The dialog's own picture of the job (on its settings tab), as the
// dialog's image reads it: through the engine's picture source of the
// processes, which the dialog reads again after each rendering.
QImage shownJobPicture(QQuickItem *dialog)
{
    QQmlEngine *engine = qmlEngine(dialog);
    auto *pictures =
        engine ? dynamic_cast<QQuickImageProvider *>(engine->imageProvider(QStringLiteral("process_thumbnail"))) : nullptr;
    EXPECT_TRUE(pictures);
    if (!pictures)
        return QImage();
    QSize size;
    return pictures->requestPixmap(QStringLiteral("-1"), &size, QSize()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The share of pixels of two pictures of one size that differ clearly.
double unlike(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 1;
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differ += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64;
    return double(differ) / (a.width() * a.height());
}

QImage whiteLike(const QImage &picture)
{
    QImage white(picture.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    return white;
}

} // namespace

// The dialog's picture of the job follows a delete and its undo: the part
// deleted leaves it, and comes back with Ctrl+Z.
TEST_F(EditThenPrint, TheDialogsPictureOfTheJobFollowsADeleteAndItsUndo)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Dialog picture after an undo"), drawing(), processes()));
    const QString dir = testArtefactDir(QStringLiteral("thumbnails")) + '/';
    QImage drawn;
    // The first picture is made once the drawing is shown.
    ASSERT_EVENTUALLY(!(drawn = shownJobPicture(m.dialog)).isNull() && unlike(drawn, whiteLike(drawn)) > 0.01, 10000)
        << "the dialog has no picture of the drawing";
    drawn.save(dir + "dialog-drawn.png");
    ASSERT_NO_FATAL_FAILURE(m.choose(parts().at("right").box.center()));
    m.key(Qt::Key_Delete);
    QImage edited;
    ASSERT_EVENTUALLY(unlike(edited = shownJobPicture(m.dialog), drawn) > 0.01, 10000)
        << "the dialog still shows the part deleted";
    edited.save(dir + "dialog-edited.png");
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    m.undoAll();
    QImage undone;
    EXPECT_TRUE(QTest::qWaitFor([&] { return unlike(undone = shownJobPicture(m.dialog), drawn) < 0.005; }, 10000))
        << "the dialog shows the drawing with its delete undone unlike the drawing: "
        << unlike(undone, drawn);
    undone.save(dir + "dialog-undone.png");
}

// A job with its thumbnail deleted from the job list and another job
// stored at once (the freed id may be taken again): the new job's row shows
// no picture of the job deleted.
TEST_F(EditThenPrint, ANewJobInTheRowOfADeletedOneShowsNoPictureOfIt)
{
    QString gone;
    Stored deleted;
    {
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Thumbnail of a job deleted"), drawing(), processes()));
        ASSERT_NO_FATAL_FAILURE(m.save(false));
        gone = m.name;
        deleted = storedJob(gone);
        ASSERT_FALSE(deleted.thumbnailText.isEmpty());
    }
    ASSERT_TRUE(chooseJobInTheList(gone, sceneFolder()));
    // Deleted as the operator who asked not to be asked again deletes.
    const bool notAsked = Config::inst().noDelConfirmItems();
    Config::inst().setNoDelConfirmItems(true);
    const auto askAgain = qScopeGuard([notAsked] { Config::inst().setNoDelConfirmItems(notAsked); });
    bool removed = false;
    ASSERT_TRUE(QMetaObject::invokeMethod(jobs(), "requestRemoveItem", Q_RETURN_ARG(bool, removed)));
    EXPECT_TRUE(removed);
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT count(*) FROM Jobs WHERE Name = '%1'").arg(gone)) == "0", 10000);
    const QString arrived = QStringLiteral("Job after a deleted one");
    addJobRows(arrived, sceneFolder(), drawing(), processes());
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), sceneFolder(), true);
    QQuickItem *row = nullptr;
    ASSERT_EVENTUALLY((row = listedRow(arrived)) != nullptr, 5000);
    QQuickItem *picture = named("thumbnail", row);
    ASSERT_TRUE(picture);
    // The new job has no thumbnail stored yet: its row shows none.
    EXPECT_TRUE(QTest::qWaitFor([&] { return picture->property("source").toString().isEmpty(); }, 5000))
        << (picture->property("source").toString().contains(deleted.thumbnailText)
                ? "the new job shows the picture of the job deleted"
                : "the new job shows a picture");
    EXPECT_EQ(listedRow(gone), nullptr);
}
