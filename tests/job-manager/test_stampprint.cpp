// Stamp jobs set up on the "Advanced" page of the job edit dialog in the
// real scene (the shoulder's profile drawn in its control with the mouse and
// the keys, the shoulder and widening typed), printed with Quick Print
// through the dashboard's end of the link to a listener of the test on
// 127.0.0.1: the grey rows the machine got are decoded and held against a
// stamp built here from the artwork by the stamp's own rule, with OpenCV's
// morphology and distance transform, and the job as the SQLite file holds it.
#include "common/database/dbmain.h"
#include "common/gui/ui_overrides/stampcontrol.h"
#include "common/printing/stampprofile.h"
#include "tests/job-manager/advancedpagetestsupport.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/librarytestsupport.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/eventually.h"

#include <QFont>
#include <QPainterPath>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace AdvancedPageTest;
using namespace LibraryTest;

// The artwork of the stamps: a rectangle, in inches on the page.
const QRectF artwork(1.0, 1.0, 1.0, 0.5);

// The engraving's process, at full power (the rows' grey is then the
// stamp's own), taking the artwork (the object "engraved"); `query`, when
// given, is what the process takes in another job its settings are
// imported into.
QString engraving(const QString &query)
{
    return QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" "
                          "rasterPower=\"100\">%1<objects><processPage page=\"0\"><object id=\"engraved\"/>"
                          "</processPage></objects></process></list>")
        .arg(query);
}

// A job of this version of the drawing, the engraving taking its artwork,
// opened in the dialog.
void openStamp(EditAndPrint &m, const QString &name, const QByteArray &drawing, const QString &query = QString())
{
    ASSERT_NO_FATAL_FAILURE(openAsJobOfThisVersion(m, name, drawing, engraving(query)));
}

double unit(QQuickItem *page)
{
    return page->property("unitMultiply").toDouble();
}

StampControl *stampControl(QQuickItem *page)
{
    auto *control = qobject_cast<StampControl *>(named("stampControl", page));
    EXPECT_TRUE(control && control->isVisible() && control->height() > 50) << "no stamp control shown";
    return control;
}

// Where a point of the profile is drawn in the window.
QPoint shown(StampControl *control, const QPointF &profile)
{
    return control->mapToScene(control->toItem(profile)).toPoint();
}

// The stamp settings as the operator sets them: "Stamp" chosen, the fence
// round the bounding area with its margins, the shoulder and widening typed
// (inches, in the operator's unit).
void setUpStamp(QQuickItem *page, double shoulder, double widening, double fenceMargins)
{
    ASSERT_NO_FATAL_FAILURE(choose(page, "engraveTypeRow", QStringLiteral("Stamp")));
    nextFrame();
    ASSERT_NO_FATAL_FAILURE(choose(page, "stampFenceRow", QStringLiteral("Bounding Area")));
    typeInto(page, "stampFenceMarginsRow", QString::number(fenceMargins * unit(page)));
    typeInto(page, "stampShoulderRow", QString::number(shoulder * unit(page)));
    typeInto(page, "stampWideningRow", QString::number(widening * unit(page)));
    nextFrame();
}

// The "Advanced" page shown with the stamp set up on it (see setUpStamp);
// its profile control.
StampControl *stampSetUp(EditAndPrint &m, double shoulder, double widening, double fenceMargins)
{
    QQuickItem *page = advancedPage(m);
    EXPECT_TRUE(page);
    if (!page)
        return nullptr;
    setUpStamp(page, shoulder, widening, fenceMargins);
    return ::testing::Test::HasFatalFailure() ? nullptr : stampControl(page);
}

// A point put into the profile by a double click where it is to be.
void addPoint(StampControl *control, const QPointF &profile)
{
    QTest::mouseDClick(view(), Qt::LeftButton, Qt::NoModifier, shown(control, profile), 1000);
}

// The grey rows of a print file as one picture of the machine's dots, from
// its origin; what no row covers is 0.
struct GreyDots {
    cv::Mat dots;
    int resolution = 0;
};

GreyDots printedDots(const QByteArray &file)
{
    GreyDots p;
    EXPECT_FALSE(file.isEmpty()) << "the machine got nothing";
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join('\n').toStdString();
    p.resolution = d.resolution;
    int width = 0, height = 0;
    for (const PrintFileDecoder::RasterRow &row : d.rows) {
        EXPECT_TRUE(row.grey) << "a stamp's row of bits";
        width = std::max(width, row.x + int(row.bits.size()));
        height = std::max(height, row.y + 1);
    }
    p.dots = cv::Mat::zeros(height, width, CV_8U);
    for (const PrintFileDecoder::RasterRow &row : d.rows)
        for (int i = 0; i < row.bits.size(); ++i)
            p.dots.at<uchar>(row.y, row.x + i) = uchar(row.bits[i]);
    return p;
}

// The profile's value at t, through (0, 0), the points as given and (1, 1).
double alongProfile(const QVector<QPointF> &points, double t)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    QVector<QPointF> all{QPointF(0, 0)};
    all << points << QPointF(1, 1);
    for (int i = 1; i < all.size(); ++i)
        if (t <= all[i].x())
            return all[i].x() == t ? all[i].y()
                                   : all[i - 1].y() + (t - all[i - 1].x()) / (all[i].x() - all[i - 1].x())
                                                          * (all[i].y() - all[i - 1].y());
    return -1;
}

// The stamp of an artwork (255 where it is, 0 elsewhere, in the machine's
// dots) as the stamp's rule builds it: grown by the widening with elliptic
// passes of at most 7 x 7, the shoulder falling from the artwork's edge to
// nothing at its width by the distance transform, shaped by the profile;
// what is burnt is the rest (255 the full power).
cv::Mat stampOf(cv::Mat art, int resolution, double shoulder, double widening, const QVector<QPointF> &profile)
{
    const int w = int(std::lround(widening * resolution));
    const int s = std::abs(int(std::lround(shoulder * resolution)));
    for (int n = 2 * std::abs(w) + 1; n > 1;) {
        const int size = n >= 11 ? 7 : n;
        const cv::Mat element = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(size, size));
        w >= 0 ? cv::dilate(art, art, element) : cv::erode(art, art, element);
        n = n >= 11 ? n - 6 : 1;
    }
    cv::Mat background = 255 - art, distance;
    cv::distanceTransform(background, distance, cv::DIST_L2, 3, CV_32F);
    cv::Mat stamp(art.size(), CV_8U);
    for (int y = 0; y < art.rows; ++y)
        for (int x = 0; x < art.cols; ++x) {
            const int falloff = s == 0 ? art.at<uchar>(y, x)
                                       : cv::saturate_cast<uchar>((s - distance.at<float>(y, x)) * (255.0f / s));
            const double height = profile.isEmpty() ? falloff / 255.0 : 1 - alongProfile(profile, 1 - falloff / 255.0);
            stamp.at<uchar>(y, x) = uchar(255 - std::clamp<long>(std::lround(height * 255), 0, 255));
        }
    return stamp;
}

// The artwork rectangle (inches) in the machine's dots on a picture of that
// size.
cv::Mat rectangleArt(const cv::Size &size, int resolution, const QRectF &r)
{
    cv::Mat art = cv::Mat::zeros(size, CV_8U);
    const cv::Rect dots(int(std::lround(r.left() * resolution)), int(std::lround(r.top() * resolution)),
                        int(std::lround(r.width() * resolution)), int(std::lround(r.height() * resolution)));
    art(dots & cv::Rect(0, 0, size.width, size.height)).setTo(255);
    return art;
}

// What a print of the job engraved "Standard" burns (its process dithers
// with none, burning every grey above 0, as the stamp takes any grey for
// artwork), on a picture of that size: the artwork as the stamp sees it.
cv::Mat artOfStandardPrint(const QByteArray &file, const cv::Size &size, QRectF *box)
{
    cv::Mat art = cv::Mat::zeros(size, CV_8U);
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    EXPECT_FALSE(d.rows.empty()) << "the standard engraving burns nothing";
    for (const PrintFileDecoder::RasterRow &row : d.rows) {
        EXPECT_FALSE(row.grey);
        for (int i = 0; i < row.bits.size() * 8; ++i)
            if ((uchar(row.bits[i / 8]) & (0x80 >> (i % 8))) && row.y < size.height && row.x + i < size.width)
                art.at<uchar>(row.y, row.x + i) = 255;
    }
    const cv::Rect r = cv::boundingRect(art);
    *box = QRectF(r.x, r.y, r.width, r.height);
    return art;
}

// The printed dots against the stamp expected inside the fence (the
// artwork's box, in dots, grown by the fence margins, less a dot for the
// fence's edge), and nothing burnt beyond it; the number of dots that differ
// and by how much at most.
struct Difference {
    int dots = 0;
    int most = 0;
    int outside = 0;
    std::string where;
};

Difference compare(const GreyDots &p, const cv::Mat &expected, const QRectF &inner, double fenceMargins)
{
    Difference d;
    const double res = p.resolution;
    const double margin = fenceMargins * res;
    for (int y = 0; y < expected.rows; ++y)
        for (int x = 0; x < expected.cols; ++x) {
            const QPointF c(x + 0.5, y + 0.5);
            const double dx = std::max({inner.left() - c.x(), 0.0, c.x() - inner.right()});
            const double dy = std::max({inner.top() - c.y(), 0.0, c.y() - inner.bottom()});
            const double out = std::hypot(dx, dy);
            const int got = y < p.dots.rows && x < p.dots.cols ? p.dots.at<uchar>(y, x) : 0;
            if (out > margin + 1.5) {
                d.outside += got != 0;
                continue;
            }
            if (out > margin - 1.5)
                continue;
            const int diff = std::abs(got - int(expected.at<uchar>(y, x)));
            if (diff > 1) {
                if (d.dots == 0)
                    d.where = "(" + std::to_string(x) + ", " + std::to_string(y) + "): got " + std::to_string(got)
                              + ", expected " + std::to_string(expected.at<uchar>(y, x));
                ++d.dots;
            }
            d.most = std::max(d.most, diff);
        }
    return d;
}

// The print file holds the stamp of a rectangle (inches) with that
// shoulder, widening and profile inside its fence round the bounding area.
void expectStamp(const QByteArray &file, const QRectF &box, double shoulder, double widening, double fenceMargins,
                 const QVector<QPointF> &profile)
{
    const GreyDots p = printedDots(file);
    ASSERT_GT(p.resolution, 0);
    const cv::Size size(int((box.right() + 1) * p.resolution), int((box.bottom() + 1) * p.resolution));
    const cv::Mat expected = stampOf(rectangleArt(size, p.resolution, box), p.resolution, shoulder, widening, profile);
    const Difference d =
        compare(p, expected, QRectF(box.topLeft() * p.resolution, box.bottomRight() * p.resolution), fenceMargins);
    EXPECT_EQ(d.dots, 0) << d.dots << " dots not as the stamp, by up to " << d.most << "; first " << d.where;
    EXPECT_EQ(d.outside, 0) << "dots burnt beyond the fence";
}

// Two profiles alike to the six digits the profile string keeps.
::testing::AssertionResult sameProfile(const QVector<QPointF> &a, const QVector<QPointF> &b)
{
    bool same = a.size() == b.size();
    for (int i = 0; same && i < a.size(); ++i)
        same = std::abs(a[i].x() - b[i].x()) < 1e-5 && std::abs(a[i].y() - b[i].y()) < 1e-5;
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << StampProfile(a).toString().toStdString() << " is not "
                                         << StampProfile(b).toString().toStdString();
}

// The stamp settings the SQLite file holds for the job, read through a
// connection of the test's own.
QMap<QString, QString> storedStampSettings(const QString &jobName)
{
    QMap<QString, QString> settings;
    const QString connection = QUuid::createUuid().toString();
    {
        QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        file.setDatabaseName(DBMain::inst().database().databaseName());
        EXPECT_TRUE(file.open());
        QSqlQuery q(file);
        q.prepare(QStringLiteral("SELECT s.GlobalSettings FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID "
                                 "WHERE j.Name = ?"));
        q.addBindValue(jobName);
        EXPECT_TRUE(q.exec() && q.next()) << "no job of that name stored";
        settings = Table::xmlStringToStringMap(q.value(0).toString());
    }
    QSqlDatabase::removeDatabase(connection);
    return settings;
}

// The profile the SQLite file holds for the job.
QVector<QPointF> storedProfile(const QString &jobName)
{
    return StampProfile::controlsFromString(storedStampSettings(jobName).value(QStringLiteral("stampProfile")));
}

} // namespace

// The operator makes a stamp of a rectangle: "Stamp" chosen, the shoulder,
// widening and fence typed, and the shoulder's profile drawn in the control
// (two points put in by double clicks, one dragged, one moved by the keys).
// The machine gets the stamp the control shows, whose shoulder bends as the
// profile does. The print saved the profile it printed, a second print is
// the same, and the job opened again shows the profile and prints the same.
TEST_F(EditThenPrint, AStampDrawnInTheProfileControlIsPrintedAsShown)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(openStamp(m, QStringLiteral("Stamp drawn"), page(rect(artwork, "engraved"))));
    const double shoulder = 0.08, widening = 0.012, margins = 0.25;
    StampControl *control = stampSetUp(m, shoulder, widening, margins);
    ASSERT_TRUE(control);
    addPoint(control, QPointF(0.3, 0.7));
    addPoint(control, QPointF(0.7, 0.95));
    ASSERT_EQ(control->controls().size(), 2);
    // The first point dragged down and right on the screen (x grows to the
    // left, y downwards), the second moved by the keys.
    drag(shown(control, control->controls()[0]), QPoint(-20, 10));
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, shown(control, control->controls()[1]));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(view(), Qt::Key_Down);
    const QVector<QPointF> drawn = control->controls();
    ASSERT_EQ(drawn.size(), 2);
    EXPECT_GT(drawn[0].x(), 0.32) << "the drag did not move the point";
    EXPECT_GT(drawn[0].y(), 0.72) << "the drag did not move the point";
    EXPECT_LT(drawn[1].y(), 0.92) << "the keys did not move the point";
    previewPage(m);
    const QByteArray first = m.quickPrint();
    {
        SCOPED_TRACE("printed as set up");
        expectStamp(first, artwork, shoulder, widening, margins, drawn);
    }
    // The print saved what it printed; printed again, the machine gets the
    // same rows.
    EXPECT_TRUE(sameProfile(storedProfile(m.name), drawn));
    EXPECT_EQ(rowsOf(m.quickPrint()), rowsOf(first)) << "printed again, the stamp differs";
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    EXPECT_TRUE(sameProfile(storedProfile(m.name), drawn));
    QQuickItem *page = advancedPage(m);
    ASSERT_TRUE(page);
    control = stampControl(page);
    ASSERT_TRUE(control);
    EXPECT_TRUE(sameProfile(control->controls(), drawn)) << "the job opened again shows another profile";
    previewPage(m);
    {
        SCOPED_TRACE("saved, closed and opened again");
        expectStamp(m.quickPrint(), artwork, shoulder, widening, margins, drawn);
    }
}

// A job whose stored profile has its points out of order (as older
// versions stored it): opened, the control shows the curve through them by
// increasing x, the machine gets the stamp of that curve, and the job saved
// keeps the points in that order.
TEST_F(EditThenPrint, AProfileStoredOutOfOrderIsShownAndPrintedByIncreasingX)
{
    const double shoulder = 0.08, widening = 0.012, margins = 0.25;
    QMap<QString, QString> settings;
    {
        EditAndPrint source;
        ASSERT_NO_FATAL_FAILURE(openStamp(source, QStringLiteral("Stamp set up"), page(rect(artwork, "engraved"))));
        StampControl *control = stampSetUp(source, shoulder, widening, margins);
        ASSERT_TRUE(control);
        addPoint(control, QPointF(0.5, 0.5));
        ASSERT_NO_FATAL_FAILURE(source.save(false));
        settings = storedStampSettings(source.name);
    }
    settings[QStringLiteral("stampProfile")] = StampProfile({QPointF(0.7, 0.2), QPointF(0.3, 0.8)}).toString();
    const QVector<QPointF> byX{QPointF(0.3, 0.8), QPointF(0.7, 0.2)};
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(openAsJobOfThisVersion(m, QStringLiteral("Stamp stored out of order"),
                                                   page(rect(artwork, "engraved")), engraving(QString()), settings));
    QQuickItem *page = advancedPage(m);
    ASSERT_TRUE(page);
    StampControl *control = stampControl(page);
    ASSERT_TRUE(control);
    EXPECT_TRUE(sameProfile(control->controls(), byX)) << "the control shows a line doubling back";
    previewPage(m);
    expectStamp(m.quickPrint(), artwork, shoulder, widening, margins, byX);
    ASSERT_NO_FATAL_FAILURE(m.save(false));
    EXPECT_TRUE(sameProfile(storedProfile(m.name), byX));
}

// A shoulder typed far wider than the artwork (a rectangle across two of
// the renderer's tiles), with a profile that lifts its first few hundredths
// into view: the editor estimates the job and lives, and the machine gets
// the stamp by the rule, as for any shoulder.
TEST_F(EditThenPrint, AShoulderFarWiderThanTheArtworkIsPrintedByTheRule)
{
    EditAndPrint m;
    const QRectF wide(0.5, 1.0, 11.0, 0.5);
    ASSERT_NO_FATAL_FAILURE(openStamp(m, QStringLiteral("Stamp of a wide shoulder"), page(rect(wide, "engraved"))));
    const double shoulder = 40, margins = 0.25;
    StampControl *control = stampSetUp(m, shoulder, 0, margins);
    ASSERT_TRUE(control);
    addPoint(control, QPointF(0.03, 0.5));
    ASSERT_EQ(control->controls().size(), 1);
    previewPage(m);
    expectStamp(m.quickPrint(), wide, shoulder, 0, margins, control->controls());
}

// A text as the outlines of its letters (height in inches, the baseline's
// start at `at`), a path the engraving takes like any other.
QByteArray lettering(const QString &text, const QPointF &at, double height)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(100);
    QPainterPath glyphs;
    glyphs.addText(QPointF(0, 0), font, text);
    const QTransform place = QTransform::fromScale(height * 72 / 100, height * 72 / 100)
                             * QTransform::fromTranslate(at.x() * 72, at.y() * 72);
    const QPainterPath placed = place.map(glyphs);
    QByteArray d;
    for (int i = 0; i < placed.elementCount(); ++i) {
        const QPainterPath::Element e = placed.elementAt(i);
        d += e.isMoveTo() ? " M" : e.isLineTo() ? " L" : e.type == QPainterPath::CurveToElement ? " C" : " ";
        d += QByteArray::number(e.x, 'f', 3) + ' ' + QByteArray::number(e.y, 'f', 3);
    }
    return "<path id=\"engraved\" fill=\"#000000\" d=\"" + d.trimmed() + "\"/>";
}

// Stamps of a text and of a picture (half black, half white): each is the
// stamp of what the same job engraved "Standard" burns, the text's glyphs
// and the picture's black half standing raised in their shoulders.
TEST_F(EditThenPrint, StampsOfTextAndOfAPictureAreThoseOfTheirArtwork)
{
    struct Case {
        const char *name;
        QByteArray drawing;
    };
    const std::vector<Case> cases{
        {"text", page(lettering("Ag&8", QPointF(1.1, 1.5), 0.55))},
        {"picture", page(picture(QRectF(1.0, 1.0, 1.2, 0.6), "engraved", true, 20))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(openStamp(m, QStringLiteral("Stamp of a ") + QLatin1String(c.name), c.drawing));
        const QByteArray standard = m.quickPrint();
        const double shoulder = 0.05, widening = 0.004, margins = 0.2;
        StampControl *control = stampSetUp(m, shoulder, widening, margins);
        ASSERT_TRUE(control);
        addPoint(control, QPointF(0.4, 0.8));
        ASSERT_EQ(control->controls().size(), 1);
        previewPage(m);
        const GreyDots p = printedDots(m.quickPrint());
        ASSERT_GT(p.resolution, 0);
        QRectF box;
        const cv::Mat art = artOfStandardPrint(standard, cv::Size(4 * p.resolution, 3 * p.resolution), &box);
        ASSERT_GT(box.width(), 100) << "the artwork is not engraved";
        const Difference d = compare(p, stampOf(art, p.resolution, shoulder, widening, control->controls()), box,
                                     margins);
        EXPECT_EQ(d.dots, 0) << d.dots << " dots not as the stamp, by up to " << d.most << "; first " << d.where;
    }
}

// A stamp's job settings, its profile drawn in the control, exported to the
// library and imported into a job engraved "Standard": that job shows the
// stamp settings and profile and prints the stamp; so too once saved,
// closed and opened again.
TEST_F(EditThenPrint, AStampsSettingsFromTheLibraryPrintTheStampInAnotherJob)
{
    const double shoulder = 0.06, widening = 0, margins = 0.25;
    QVector<QPointF> drawn;
    {
        EditAndPrint source;
        ASSERT_NO_FATAL_FAILURE(openStamp(source, QStringLiteral("Stamp settings source"),
                                          page(rect(artwork, "engraved")), colourQuery(Qt::black)));
        StampControl *control = stampSetUp(source, shoulder, widening, margins);
        ASSERT_TRUE(control);
        addPoint(control, QPointF(0.6, 0.2));
        drawn = control->controls();
        ASSERT_EQ(drawn.size(), 1);
        ASSERT_NO_FATAL_FAILURE(exportSettings(source, QStringLiteral("Rubber stamp")));
    }
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(openStamp(m, QStringLiteral("Stamp settings taken"), page(rect(artwork, "engraved"))));
    ASSERT_NO_FATAL_FAILURE(importSettings(m, QStringLiteral("Rubber stamp")));
    ASSERT_EVENTUALLY(!secondaryArea() || !secondaryArea()->isVisible(), 10000) << "the import dialog stays";
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "saved, closed and opened again" : "imported");
        if (reopened) {
            ASSERT_NO_FATAL_FAILURE(m.save(true));
        }
        QQuickItem *page = advancedPage(m);
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->property("showStampSettings").toBool()) << "the job is not shown as a stamp";
        StampControl *control = stampControl(page);
        ASSERT_TRUE(control);
        EXPECT_TRUE(sameProfile(control->controls(), drawn)) << "the control shows another profile";
        previewPage(m);
        expectStamp(m.quickPrint(), artwork, shoulder, widening, margins, drawn);
    }
    driver().closeAll();
}
