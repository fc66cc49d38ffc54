/*
 * Turns an old job drawing into the current form while its tags are being read, then serialises
 * the changed tree. update() starts the parse; processCurrentTag() rewrites paths and groups on
 * the spot, but sets bitmap tiles aside in m_tiles. The end of a page merges those tiles into
 * images and adds the page's rectangle to m_bounds, from which the root gets its view box and
 * size. This relies on inner elements being handled before the ones around them: paths and tiles
 * still need the colour that their group then loses.
 */
#include "dashboard/migration/svgupdater.h"

#include "common/svg/svgwriter.h"

#include <QBuffer>
#include <QColor>
#include <QDebug>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

const QString kCharacters = QStringLiteral("_characters_");

double number(const std::shared_ptr<Tag> &tag, const QString &name)
{
    return tag->attribute(name).toDouble(); // missing or unreadable: 0
}

// Six significant digits, not six decimals: 10.16667 becomes "10.1667", and 1234567 becomes
// "1.23457e+06".
QString g6(double v)
{
    return QString::number(v, 'g', 6);
}

// Tiles larger than this are not painted (a damaged drawing must not make the
// migration allocate gigabytes).
constexpr qint64 kMaxCanvasPixels = qint64(20000) * 20000;

// Whether the element or one of its ancestors gives a stroke.
bool strokeGiven(const std::shared_ptr<Tag> &tag)
{
    // Presence decides, not the value: a stroke attribute that is there but empty also counts as
    // given.
    for (auto t = tag; t; t = t->parent.lock())
        if (t->attributes.contains(QStringLiteral("stroke")))
            return true;
    return false;
}

// The tiles of one page that share tilex and tiley. The canvas stays null until the first of them
// is painted, and for good when the bounds are unusable.
struct TileGroup
{
    int column = 0;
    int row = 0;
    // Marks "no tile yet". It differs from the 0 by 0 rectangle of a tile without position and
    // size.
    QRect bounds = QRect(0, 0, -1, -1);
    QImage canvas;
};

}

SvgUpdater::SvgUpdater(const QByteArray &document, double resolution) : TagReader(document), m_resolution(resolution)
{
}

SvgUpdater::SvgUpdater(const QString &document, double resolution) : SvgUpdater(document.toUtf8(), resolution) {}

QByteArray SvgUpdater::update()
{
    parse();
    // A drawing that is no XML, or that breaks off inside its elements
    // (damaged, cut short), is kept as it was: its rewrite would hold only
    // what came before the damage, and the rest of the job would be lost.
    if (!rootTag() || (reader.hasError() && !tagStack.isEmpty())) {
        if (!data.isEmpty())
            qWarning() << "A job drawing cannot be read and is kept unchanged:" << reader.errorString();
        return data;
    }
    SvgWriter writer(rootTag());
    return writer.toByteArray();
}

void SvgUpdater::beginParse()
{
    // Both collect over a parse, so each parse has to start without the pages and tiles of an
    // earlier one.
    m_bounds = QRectF();
    m_tiles.clear();
}

void SvgUpdater::processCurrentTag(std::shared_ptr<Tag> tag)
{
    const QString name = tag->name.toLower();
    if (name == QLatin1String("path")) {
        tag->setAttribute(QStringLiteral("stroke-width"), g6(0.1));
        tag->setAttribute(QStringLiteral("isVector"), QStringLiteral("1"));
        // The old form coloured a group's paths by the group's "color", which
        // the group loses below: without it as their stroke the paths would
        // be drawn in no colour, belong to no colour's settings and never be
        // cut. A stroke of their own (or of a group) stays as it is.
        if (!strokeGiven(tag))
            if (const auto parent = tag->parent.lock(); parent && !parent->attribute(QStringLiteral("color")).isEmpty())
                tag->setAttribute(QStringLiteral("stroke"), parent->attribute(QStringLiteral("color")));
        // Drops one space on either side of the command letters M, C and L; the spaces between
        // numbers stay. "M 10 20 L 30 40" becomes "M10 20 L30 40" after the first loop and "M10
        // 20L30 40" after the second.
        QString d = tag->attribute(QStringLiteral("d"));
        for (const char *from : {"M ", "C ", "L "})
            d.replace(QLatin1String(from), QString(QLatin1Char(from[0])));
        for (const char *from : {" M", " C", " L"})
            d.replace(QLatin1String(from), QString(QLatin1Char(from[1])));
        tag->setAttribute(QStringLiteral("d"), d);
    } else if (name == QLatin1String("image")) {
        const auto parent = tag->parent.lock();
        // Copied onto the tile now, because its group no longer has the colour when finishPage()
        // paints.
        tag->setAttribute(QStringLiteral("color"), parent ? parent->attribute(QStringLiteral("color")) : QString());
        m_tiles << tag->attributes;
        removeCurrentTag = true;
    } else if (name == QLatin1String("data")) {
        tag->name = QStringLiteral("g");
        for (const char *a : {"color", "settings", "x", "y", "width", "height"})
            tag->removeAttribute(QLatin1String(a));
    } else if (name == QLatin1String("page")) {
        finishPage(tag);
    } else if (name == QLatin1String("job")) {
        finishRoot(tag);
    }
}

void SvgUpdater::finishPage(const std::shared_ptr<Tag> &page)
{
    // Has to be read before the attributes are removed and renamed below.
    const QRectF rect(number(page, QStringLiteral("x")) + number(page, QStringLiteral("xAdjust")),
                      number(page, QStringLiteral("y")) + number(page, QStringLiteral("yAdjust")),
                      number(page, QStringLiteral("width")), number(page, QStringLiteral("height")));
    m_bounds = m_bounds.isNull() ? rect : m_bounds.united(rect);
    for (const char *a : {"x", "y", "width", "height"})
        page->removeAttribute(QLatin1String(a));
    // The old x and y must be gone first: removed after the renaming, they would take the adjusted
    // position with them.
    page->renameAttribute(QStringLiteral("xAdjust"), QStringLiteral("x"));
    page->renameAttribute(QStringLiteral("yAdjust"), QStringLiteral("y"));

    QList<TileGroup> groups;
    // Finds or adds the tile's group. The reference is good only until another group is appended,
    // so callers fetch it anew for each tile.
    auto groupOf = [&groups](const QMap<QString, QString> &tile) -> TileGroup & {
        const int c = tile.value(QStringLiteral("tilex")).toInt(), r = tile.value(QStringLiteral("tiley")).toInt();
        for (TileGroup &g : groups)
            if (g.column == c && g.row == r)
                return g;
        groups.append(TileGroup{c, r});
        return groups.last();
    };
    auto rectOf = [](const QMap<QString, QString> &tile) {
        return QRect(tile.value(QStringLiteral("x")).toInt(), tile.value(QStringLiteral("y")).toInt(),
                     tile.value(QStringLiteral("width")).toInt(), tile.value(QStringLiteral("height")).toInt());
    };
    // A pass of its own, since the canvas size and the paint offsets need the final bounds. Tiles
    // 50 wide at x 100 and 150 give a group 100 wide starting at 100, and the second is painted at
    // 50.
    for (const auto &tile : m_tiles) {
        TileGroup &g = groupOf(tile);
        const QRect r = rectOf(tile);
        g.bounds = g.bounds == QRect(0, 0, -1, -1) ? r : g.bounds.united(r);
    }
    for (const auto &tile : m_tiles) {
        QImage image = QImage::fromData(QByteArray::fromBase64(tile.value(kCharacters).toLocal8Bit()));
        TileGroup &g = groupOf(tile);
        if (g.canvas.isNull()) {
            // Widened to 64 bits before multiplying: 50000 by 50000 would overflow an int and
            // could slip under the limit.
            if (g.bounds.width() <= 0 || g.bounds.height() <= 0
                || qint64(g.bounds.width()) * g.bounds.height() > kMaxCanvasPixels) {
                qWarning() << "Tile group with an unusable size skipped:" << g.bounds;
                continue;
            }
            g.canvas = QImage(g.bounds.size(), QImage::Format_RGB888);
            g.canvas.fill(Qt::white);
        }
        // Tested after the canvas is made, so a group whose tiles cannot be decoded still yields a
        // white image of its size.
        if (image.isNull())
            continue;
        // In a one-bit tile, index 0 becomes the group's colour, made opaque, and index 1 fully
        // transparent. Tiles of several colours can so lie over each other without the later one
        // blanking out the earlier.
        if (image.depth() == 1) {
            QColor colour(tile.value(QStringLiteral("color")));
            image.setColorTable({colour.rgba() | 0xFF000000u, 0x00FFFFFFu});
        }
        QPainter painter(&g.canvas);
        const QRect r = rectOf(tile);
        // Drawn at the picture's own pixel size; the tile's width and height count for the bounds
        // only, and the canvas clips what goes beyond them.
        painter.drawImage(QPoint(r.x() - g.bounds.left(), r.y() - g.bounds.top()), image);
    }
    for (const TileGroup &g : groups) {
        if (g.canvas.isNull())
            continue;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        g.canvas.save(&buffer, "PNG");
        auto img = Tag::make_tag(page, QStringLiteral("image"), true, {});
        // The canvas began at the bounds' top left corner, so placing the image there puts each
        // tile back where it was.
        img->setAttribute(QStringLiteral("x"), QString::number(g.bounds.left()));
        img->setAttribute(QStringLiteral("y"), QString::number(g.bounds.top()));
        img->setAttribute(QStringLiteral("width"), QString::number(g.bounds.width()));
        img->setAttribute(QStringLiteral("height"), QString::number(g.bounds.height()));
        img->setAttribute(QStringLiteral("predithered"), QStringLiteral("1"));
        img->setAttribute(QStringLiteral("xlink:href"),
                          QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
    }
    // Otherwise the next page would paint these tiles again.
    m_tiles.clear();
}

void SvgUpdater::finishRoot(const std::shared_ptr<Tag> &root)
{
    root->name = QStringLiteral("svg");
    auto pageSet = Tag::make_tag(nullptr, QStringLiteral("pageSet"), false, {});
    // A copy, so that moving the children cannot disturb the loop. It is taken before pageSet
    // joins the root, or pageSet would be made its own child.
    const auto children = root->children;
    for (const auto &child : children)
        child->setParent(pageSet, false);
    pageSet->setParent(root, false);
    root->removeAttribute(QStringLiteral("combinepages"));
    // The far edges, not the width and height of the bounds, because the view box starts at 0 0. A
    // page at x 0 with xAdjust 100 and width 6000 gives 6100.
    const double right = m_bounds.isNull() ? 0 : m_bounds.right();
    const double bottom = m_bounds.isNull() ? 0 : m_bounds.bottom();
    root->setAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 ") + g6(right) + QLatin1Char(' ') + g6(bottom));
    // Keeps zero, negative, infinite and NaN resolutions out of the division. With 600, a right
    // edge of 6100 is written as "10.1667in".
    if (std::isfinite(m_resolution) && m_resolution > 0) {
        root->setAttribute(QStringLiteral("width"), g6(right / m_resolution) + QStringLiteral("in"));
        root->setAttribute(QStringLiteral("height"), g6(bottom / m_resolution) + QStringLiteral("in"));
    } else {
        // Without the job's resolution the size in inches is unknown: the
        // drawing keeps its view box only, rather than an "inf" size.
        qWarning() << "Job drawing without a resolution: no size in inches written";
    }
}
