#pragma once

// What the tests that hold a job edited in the job edit dialog against
// librsvg's rendering of its drawing share: the stored drawing of a job,
// the drawing as librsvg draws it, and the print and the dialog's view laid
// over librsvg's picture. The caller links librsvg and cairo.
#include "common/database/processes/qmlprocessmodel.h"
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/previewtypes.h"
#include "common/svg/svgcreator.h"
#include "common/svg/svgdoc.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/road/burneddots.h"
#include "tests/road/printfiledecoder.h"
#include "tests/road/rsvgdots.h"
#include "tests/support/artefactdir.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
namespace RsvgEditPrintTest {

using namespace EditSceneTest;
using namespace EditPrintTest;

inline QByteArray storedDrawing(const QString &job)
{
    QSqlQuery q(DBMain::inst().database());
    q.prepare(QStringLiteral("SELECT d.JobData FROM Jobs j JOIN JobData d ON d.ID = j.JobDataID WHERE j.Name = ?"));
    q.addBindValue(job);
    EXPECT_TRUE(q.exec() && q.next()) << "no stored drawing of " << job.toStdString();
    return q.value(0).toByteArray();
}

// The stored drawing as plain SVG: its page set and pages as the groups
// they draw as.
inline QByteArray plain(QByteArray svg)
{
    return svg.replace("<pageSet", "<g").replace("</pageSet>", "</g>").replace("<page ", "<g ").replace("<page>", "<g>")
        .replace("</page>", "</g>");
}

// A drawing as the job writes it made plain SVG for librsvg: the offset a
// group, page, path or picture keeps in its "x" and "y" (which the job
// applies after the node's transform) moved into the transform ahead of it.
inline QByteArray offsetsInTransforms(const QByteArray &svg)
{
    static const QRegularExpression element(QStringLiteral("<(image|g|path|page|pageSet)\\b[^>]*>"));
    static const QRegularExpression x(QStringLiteral("\\sx=\"([^\"]*)\""));
    static const QRegularExpression y(QStringLiteral("\\sy=\"([^\"]*)\""));
    static const QRegularExpression transform(QStringLiteral("\\stransform=\"([^\"]*)\""));
    QString in = QString::fromUtf8(svg), out;
    int done = 0;
    for (auto it = element.globalMatch(in); it.hasNext();) {
        const auto match = it.next();
        QString tag = match.captured(0);
        const auto mx = x.match(tag), my = y.match(tag);
        const double dx = mx.hasMatch() ? mx.captured(1).toDouble() : 0, dy = my.hasMatch() ? my.captured(1).toDouble() : 0;
        if (dx != 0 || dy != 0) {
            const QString shift = QStringLiteral("translate(%1,%2) ").arg(dx, 0, 'g', 12).arg(dy, 0, 'g', 12);
            const auto mt = transform.match(tag);
            const QString was = mt.hasMatch() ? mt.captured(1) : QString();
            tag.replace(x, QString()).replace(y, QString()).replace(transform, QString());
            tag.insert(match.capturedLength(1) + 1, QStringLiteral(" transform=\"") + shift + was + '"');
        }
        out += in.mid(done, match.capturedStart() - done) + tag;
        done = match.capturedEnd();
    }
    return (out + in.mid(done)).toUtf8();
}

// The drawing the dialog holds, written as the job's save writes it and made
// plain SVG for librsvg.
inline QByteArray drawingHeldForLibrsvg(EditAndPrint &m)
{
    auto *info = qobject_cast<GraphicsDisplayInfo *>(m.info);
    EXPECT_TRUE(info && info->svgDoc());
    return info && info->svgDoc() ? offsetsInTransforms(SvgCreator(info->svgDoc()).createSvg()) : QByteArray();
}

// A print file without the lines that name the print (every print has its
// own) and that carry the thumbnail of the job (drawn anew from the view,
// its smoothed edges may differ by a step of grey), and without the run
// time of each process (an estimate its thread stores when it is done).
inline QByteArray printedPart(QByteArray file)
{
    for (const char *line : {"@PJL UUID=", "@PJL THUMBNAIL_JOB="}) {
        const int at = file.indexOf(line);
        const int end = at < 0 ? -1 : file.indexOf('\r', at);
        if (end >= 0)
            file.remove(at, end + 1 - at);
    }
    static const QRegularExpression runTime(QStringLiteral("\x1b&t\\d+E"));
    return QString::fromLatin1(file).remove(runTime).toLatin1();
}

// How closely a print or a view must follow librsvg's picture: dots within
// `reach` of each other match, and fewer than one in `share` of the inked
// dots may be unmatched. Pictures that do not match are kept under `area`.
struct Match {
    const char *area;
    int reach = 1;
    int share = 500;
};

// The box of the dots librsvg inks, in inches.
QRectF inkedBox(const BurnedDots &dots, double dpi)
{
    int left = dots.width, top = dots.height, right = -1, bottom = -1;
    for (int y = 0; y < dots.height; ++y)
        for (int x = 0; x < dots.width; ++x)
            if (dots.at(x, y)) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? QRectF() : QRectF(left / dpi, top / dpi, (right + 1 - left) / dpi, (bottom + 1 - top) / dpi);
}

// The print file the machine got, decoded whole.
inline void decodePrint(const QByteArray &file, PrintFileDecoder::Decoded &d)
{
    ASSERT_FALSE(file.isEmpty()) << "the machine got nothing";
    d = PrintFileDecoder::decode(file);
    ASSERT_TRUE(d.problems.isEmpty()) << d.problems.join('\n').toStdString();
    ASSERT_GT(d.resolution, 0);
}

// The engraving of the print laid over librsvg's picture of the drawing
// (on a page of 9.5 by 9 inches) at the print's resolution: every dot the
// picture inks is burned and nothing else.
inline void expectBurnedAsRendered(const QByteArray &file, const QByteArray &svg, const char *what, const Match &match)
{
    SCOPED_TRACE(what);
    PrintFileDecoder::Decoded d;
    ASSERT_NO_FATAL_FAILURE(decodePrint(file, d));
    const BurnedDots drawn = rsvgMask(plain(svg), QSizeF(9.5 * 96, 9 * 96), d.resolution);
    const BurnedDots printed = BurnedDots::ofRows(d.rows, drawn.width, drawn.height);
    const qint64 ink = drawn.count();
    ASSERT_GT(ink, 1000);
    const qint64 missing = BurnedDots::unmatched(drawn, printed, match.reach);
    const qint64 extra = BurnedDots::unmatched(printed, drawn, match.reach) + printed.offPage;
    EXPECT_LT(missing, ink / match.share) << "dots drawn and not burned, of " << ink;
    EXPECT_LT(extra, ink / match.share) << "dots burned where nothing is drawn, of " << ink;
    if (missing >= ink / match.share || extra >= ink / match.share) {
        const QString name = testArtefactDir(QString::fromLatin1(match.area)) + '/'
                             + QString::fromLatin1(what).replace(' ', '-');
        drawn.image().save(name + QStringLiteral("-drawn.png"));
        printed.image().save(name + QStringLiteral("-printed.png"));
    }
}

// How densely the print burns within each box (inches) held against how
// dark librsvg draws it there: a part drawn faint is burned as sparsely as
// it is dark, to `within`. The print is kept when it is not.
inline void expectBurnedShadesAsRendered(const QByteArray &file, const QByteArray &svg, const char *what,
                                         const std::vector<QRectF> &boxes, double within, const char *area)
{
    SCOPED_TRACE(what);
    PrintFileDecoder::Decoded d;
    ASSERT_NO_FATAL_FAILURE(decodePrint(file, d));
    const QImage drawn = rsvgPicture(plain(svg), QSizeF(9.5 * 96, 9 * 96), d.resolution);
    ASSERT_FALSE(drawn.isNull());
    const BurnedDots printed = BurnedDots::ofRows(d.rows, drawn.width(), drawn.height());
    bool alike = true;
    for (const QRectF &box : boxes) {
        const QRect dots = QRectF(box.topLeft() * d.resolution, box.size() * d.resolution).toRect()
                               .intersected(drawn.rect());
        double dark = 0;
        qint64 burned = 0;
        for (int y = dots.top(); y <= dots.bottom(); ++y)
            for (int x = dots.left(); x <= dots.right(); ++x) {
                dark += 1.0 - qGray(drawn.pixel(x, y)) / 255.0;
                burned += printed.at(x, y);
            }
        const double n = double(dots.width()) * dots.height();
        ASSERT_GT(n, 100);
        EXPECT_NEAR(burned / n, dark / n, within)
            << "share of dots burned in the box at " << box.x() << ", " << box.y() << " inches";
        alike = alike && std::abs(burned / n - dark / n) <= within;
    }
    if (!alike)
        printed.image().save(testArtefactDir(QString::fromLatin1(area)) + '/' + QString::fromLatin1(what).replace(' ', '-')
                             + QStringLiteral("-shades-printed.png"));
}

// The preview's view radio button of that text clicked.
inline void showView(EditAndPrint &m, const char *text, PreviewTypes::Preview_Types shown)
{
    auto *model = qobject_cast<QmlProcessModel *>(m.dialog->property("processModel").value<QObject *>());
    ASSERT_TRUE(model);
    QQuickItem *button = firstItem(m.dialog, [&](QQuickItem *i) {
        return i->inherits("QQuickRadioButton") && i->property("text").toString() == QLatin1String(text);
    });
    ASSERT_TRUE(button) << text;
    click(button);
    ASSERT_EVENTUALLY(model->previewType() == shown, 5000) << text;
}

// The job's view grabbed from the window, nothing chosen.
inline void grabView(EditAndPrint &m, QImage &image)
{
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    // Repaints settle before the grab.
    QTest::qWait(200);
    image = view()->grabWindow();
    ASSERT_FALSE(image.isNull());
}

// The job's view in the dialog grabbed from the window and held against
// librsvg's picture of the drawing: within the boxes (inches), every window
// pixel whose neighbourhood the picture inks alike (edges aside) shows
// black where the picture inks and light where it does not. The grab is
// kept when it does not.
inline void expectShownAsRendered(EditAndPrint &m, const QByteArray &svg, const char *what,
                                  const std::vector<QRectF> &boxes, const Match &match)
{
    SCOPED_TRACE(what);
    QImage image;
    ASSERT_NO_FATAL_FAILURE(grabView(m, image));
    constexpr int dpi = 100;
    const BurnedDots drawn = rsvgMask(plain(svg), QSizeF(9.5 * 96, 9 * 96), dpi);
    const double ratio = image.devicePixelRatio();
    const QPointF origin = m.at({0, 0});
    const double pixel = QLineF(origin, m.at({1, 0})).length() * ratio;
    ASSERT_GT(pixel, 20);
    const int reach = int(std::ceil(2 * dpi / pixel)) + match.reach;
    // The drawing as far as the display's canvas shows it (the rulers and
    // scroll bars beside it are no drawing).
    QRectF canvas;
    for (QQuickItem *child : m.display->childItems())
        if (child->inherits("ZGraphicsView"))
            canvas = child->mapRectToScene(QRectF(0, 0, child->width(), child->height())).adjusted(2, 2, -2, -2);
    ASSERT_FALSE(canvas.isEmpty());
    // Counted box by box, so that a part of few pixels counts as much as a
    // large one.
    std::vector<qint64> compared(boxes.size()), wrong(boxes.size());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QPointF inWindow = QPointF(x + 0.5, y + 0.5) / ratio;
            if (!canvas.contains(inWindow))
                continue;
            const QPointF at = (inWindow - origin) / (pixel / ratio);
            size_t box = 0;
            while (box < boxes.size() && !boxes[box].adjusted(-0.25, -0.25, 0.25, 0.25).contains(at))
                ++box;
            if (box == boxes.size())
                continue;
            const int dx = int(at.x() * dpi), dy = int(at.y() * dpi);
            const bool ink = drawn.at(dx, dy);
            bool alike = true;
            for (int j = dy - reach; alike && j <= dy + reach; ++j)
                for (int i = dx - reach; alike && i <= dx + reach; ++i)
                    alike = drawn.at(i, j) == ink;
            if (!alike)
                continue;
            const int grey = qGray(image.pixel(x, y));
            ++compared[box];
            wrong[box] += ink ? grey > 90 : grey < 165;
        }
    bool allAlike = true;
    for (size_t box = 0; box < boxes.size(); ++box) {
        SCOPED_TRACE("box " + std::to_string(box));
        EXPECT_GT(compared[box], 200);
        EXPECT_LT(wrong[box], compared[box] / 100) << "window pixels shown otherwise than drawn, of " << compared[box];
        allAlike = allAlike && wrong[box] < compared[box] / 100;
    }
    if (!allAlike)
        image.save(testArtefactDir(QString::fromLatin1(match.area)) + '/' + QString::fromLatin1(what).replace(' ', '-')
                   + QStringLiteral("-shown.png"));
}

// The shades of the job's view at the points (inches) held against
// librsvg's picture: a part let through in part shows as grey as librsvg
// draws it (to a few steps of grey). The grab is kept when it does not.
inline void expectShadesShownAsRendered(EditAndPrint &m, const QByteArray &svg, const char *what,
                                        const std::vector<QPointF> &points, const char *area)
{
    SCOPED_TRACE(what);
    QImage image;
    ASSERT_NO_FATAL_FAILURE(grabView(m, image));
    constexpr int dpi = 100;
    const QImage drawn = rsvgPicture(plain(svg), QSizeF(9.5 * 96, 9 * 96), dpi);
    ASSERT_FALSE(drawn.isNull());
    bool alike = true;
    for (const QPointF &point : points) {
        const QPoint inWindow = (m.at(point) * image.devicePixelRatio()).toPoint();
        const int shown = qGray(image.pixel(inWindow));
        const int expected = qGray(drawn.pixel(int(point.x() * dpi), int(point.y() * dpi)));
        EXPECT_NEAR(shown, expected, 24) << "at " << point.x() << ", " << point.y() << " inches";
        alike = alike && std::abs(shown - expected) <= 24;
    }
    if (!alike)
        image.save(testArtefactDir(QString::fromLatin1(area)) + '/' + QString::fromLatin1(what).replace(' ', '-')
                   + QStringLiteral("-shades.png"));
}

// A drawing opened as a job in the job edit dialog, shown and printed with
// its Quick Print as librsvg draws it (or, where given, the drawing as it
// is meant to be drawn: its parts within the boxes, inches); saved, opened
// again and printed, the same and the print file alike, and the stored job
// draws as the drawing did.
inline void expectEditedAndStoredAsRendered(const char *name, const QByteArray &svg, const std::vector<QRectF> &boxes,
                                            const Match &match, const QByteArray &drawnAs = QByteArray())
{
    const QByteArray &drawn = drawnAs.isEmpty() ? svg : drawnAs;
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QString::fromLatin1(name), svg, QStringLiteral("<list/>")));
    const std::string label = name;
    expectShownAsRendered(m, drawn, (label + " shown").c_str(), boxes, match);
    const QByteArray first = m.quickPrint();
    expectBurnedAsRendered(first, drawn, (label + " printed").c_str(), match);
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectShownAsRendered(m, drawn, (label + " shown again").c_str(), boxes, match);
    const QByteArray again = m.quickPrint();
    expectBurnedAsRendered(again, drawn, (label + " printed again").c_str(), match);
    expectBurnedAsRendered(again, offsetsInTransforms(storedDrawing(m.name)), (label + " stored").c_str(), match);
    EXPECT_TRUE(printedPart(again) == printedPart(first)) << label << ": the print file differs once saved and opened again";
}

// Where librsvg inks the drawing stored for the job, on a page of `page`
// pixels, as the dots a print of it at `dpi` would burn.
inline std::vector<Ink> inkOfStoredDrawing(const QString &job, int dpi, QSizeF page = QSizeF(9.5 * 96, 9 * 96))
{
    const BurnedDots dots = rsvgMask(plain(offsetsInTransforms(storedDrawing(job))), page, dpi);
    std::vector<Ink> ink;
    for (int y = 0; y < dots.height; ++y)
        for (int x = 0; x < dots.width; ++x)
            if (dots.at(x, y))
                ink.push_back({QPointF((x + 0.5) / dpi, (y + 0.5) / dpi)});
    return ink;
}

// The dialog closed, the job chosen in the list and printed with its Quick
// Print: the print file the machine got for it.
inline QByteArray quickPrintedFromTheList(EditAndPrint &m)
{
    const size_t before = m.received().size();
    closeTheDialog();
    EXPECT_NO_FATAL_FAILURE(quickPrintFromTheList(m.name, sceneFolder()));
    std::vector<std::string> got;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (got = m.received()).size() > before; }, 60000))
        << "the machine got no print file";
    return got.size() > before ? QByteArray::fromStdString(got[before]) : QByteArray();
}

} // namespace RsvgEditPrintTest
} // namespace
