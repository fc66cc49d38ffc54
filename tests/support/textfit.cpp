/*
 * Walks the live Qt Quick item tree and turns geometry that does not fit into lines a test can
 * print. Text findings start at textFitProblems, where collect descends through visible items and
 * check measures each text; textFitLines then splits the findings into new and known ones. The
 * placement check compares the direct children of one container, and the tool tip search is a
 * separate walk from the window's root. Rectangles are compared in scene coordinates, so items at
 * different depths can be set against each other. Geometry is read as it stands at the call,
 * without waiting for a pending layout.
 */
#include "tests/support/textfit.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextLayout>
#include <QRegularExpression>

#include <algorithm>

namespace {

// In pixels. Comparisons are strict, so an excess of exactly 1.0 still passes; fractional text
// widths and positions would otherwise give findings nobody can see.
constexpr qreal tolerance = 1.0;

bool isTextItem(const QQuickItem *item)
{
    // Matching by class name also accepts types derived from these in QML, and needs no private Qt
    // headers.
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

// For a rotated item this is the upright box around it, which is larger than the item itself.
QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Where the item is in words: its class, its name and the nearest named
// ancestor.
QString whereIs(const QQuickItem *item)
{
    // A type extended in QML has a generated suffix after an underscore, which is cut here.
    // Without an underscore indexOf gives -1, and left(-1) keeps the whole name.
    QString where = QString::fromLatin1(item->metaObject()->className());
    where = where.left(where.indexOf(QLatin1Char('_')));
    if (!item->objectName().isEmpty())
        where += QLatin1Char(' ') + item->objectName();
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem())
        if (!up->objectName().isEmpty()) {
            where += QStringLiteral(" in ") + up->objectName();
            break;
        }
    return where;
}

// The part of the item's rectangle in which its text is painted.
QRectF paintedRect(const QQuickItem *item)
{
    const qreal left = item->property("leftPadding").toReal(), right = item->property("rightPadding").toReal();
    const qreal top = item->property("topPadding").toReal(), bottom = item->property("bottomPadding").toReal();
    const qreal contentWidth = item->property("contentWidth").toReal();
    const qreal contentHeight = item->property("contentHeight").toReal();
    // Negative when the text is larger than its room, which moves aligned text out on the proper
    // side: 120 px of text in a 100 px item without padding gives -20, so x is -20 when
    // right-aligned and -10 when centred.
    const qreal freeWidth = item->width() - left - right - contentWidth;
    const qreal freeHeight = item->height() - top - bottom - contentHeight;
    // The effective alignment has mirroring for right-to-left layouts already applied; the plain
    // property would put such texts on the wrong side.
    const int horizontal = item->property("effectiveHorizontalAlignment").toInt();
    const int vertical = item->property("verticalAlignment").toInt();
    qreal x = left, y = top;
    if (horizontal & Qt::AlignRight)
        x += freeWidth;
    else if (horizontal & Qt::AlignHCenter)
        x += freeWidth / 2;
    if (vertical & Qt::AlignBottom)
        y += freeHeight;
    else if (vertical & Qt::AlignVCenter)
        y += freeHeight / 2;
    return QRectF(x, y, contentWidth, contentHeight);
}

// How far `inner` runs out of `outer` on each side, as "left 3 px" terms.
QStringList overhangs(const QRectF &inner, const QRectF &outer, bool horizontal, bool vertical)
{
    QStringList out;
    // A positive distance means outside. With 3.2 px over on the left the term is "left 3 px"; 0.8
    // px gives none.
    auto add = [&](const char *side, qreal by) {
        if (by > tolerance)
            out << QStringLiteral("%1 %2 px").arg(QLatin1String(side)).arg(qRound(by));
    };
    if (horizontal) {
        add("left", outer.left() - inner.left());
        add("right", inner.right() - outer.right());
    }
    if (vertical) {
        add("top", outer.top() - inner.top());
        add("bottom", inner.bottom() - outer.bottom());
    }
    return out;
}

// A flickable clips its content only across the direction it scrolls in:
// rows scrolled half out of a list are normal, rows wider than it are not.
void scrollAxes(const QQuickItem *clip, bool *horizontal, bool *vertical)
{
    *horizontal = *vertical = true;
    // Any other clipping item does not scroll, so both directions stay checked.
    if (!clip->inherits("QQuickFlickable"))
        return;
    if (clip->inherits("QQuickListView")) {
        if (clip->property("orientation").toInt() == Qt::Horizontal)
            *horizontal = false;
        else
            *vertical = false;
    } else if (clip->inherits("QQuickGridView") || clip->inherits("QQuickPathView")) {
        *vertical = false;
    }
    // Content larger than the view can be scrolled to whatever the type, so that direction is
    // dropped as well. A flickable whose content exceeds it both ways is checked in neither.
    if (clip->property("contentWidth").toReal() > clip->width() + tolerance)
        *horizontal = false;
    if (clip->property("contentHeight").toReal() > clip->height() + tolerance)
        *vertical = false;
}

// Whether some installed font draws a character: the layout falls back
// through the fonts as the scene does, and a character none of them has
// keeps glyph 0 (a box on screen).
bool drawn(uint character, const QFont &font)
{
    static QHash<QPair<QString, uint>, bool> known;
    // Size and weight are not part of the key: the first answer for a family and character serves
    // all its variants for the rest of the process.
    const QPair<QString, uint> key(font.family(), character);
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    QTextLayout layout(QString::fromUcs4(&character, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // Stays true when the layout yields no glyphs at all; a single glyph 0 makes it false.
    bool has = true;
    for (const QGlyphRun &run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes())
            has = has && glyph != 0;
    known.insert(key, has);
    return has;
}

// The characters of a text that show as boxes.
QString boxedCharacters(const QString &text, const QFont &font)
{
    QString boxed;
    for (uint c : text.toUcs4()) {
        const auto category = QChar::category(c);
        // These have no shape of their own, such as a zero-width joiner, and a font without a
        // glyph for them is no fault on screen.
        if (QChar::isSpace(c) || category == QChar::Other_Format || category == QChar::Other_Control)
            continue;
        if (!drawn(c, font))
            boxed += QString::fromUcs4(&c, 1);
    }
    return boxed;
}

// Adds at most one problem per item, with all its faults joined. Texts that are blank, have no
// painted width or are wholly hidden by clips or the window leave early.
void check(QQuickItem *item, QList<TextFitProblem> &out)
{
    const QString text = item->property("text").toString();
    if (text.trimmed().isEmpty())
        return;
    const QRectF painted = item->mapRectToScene(paintedRect(item));
    if (painted.width() <= 0)
        return;
    // What no clip lets through is not seen.
    QRectF seen = item->window() ? QRectF(QPointF(0, 0), item->window()->size()) : painted;
    // Every clip counts in both directions here, unlike in the overhang test below: a row scrolled
    // fully away is unseen, one scrolled half out is still measured.
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem())
        if (up->clip())
            seen &= sceneRect(up);
    if (!seen.intersects(painted))
        return;

    QStringList faults;
    const qreal left = item->property("leftPadding").toReal(), right = item->property("rightPadding").toReal();
    const qreal room = item->width() - left - right;
    const qreal contentWidth = item->property("contentWidth").toReal();
    // Tested before the width, because an elided text reports the shortened width, which fits.
    // Otherwise, with 8 px padding each side of a 100 px item, room is 84: a content width of 90
    // is reported, 84.5 is not.
    if (item->property("truncated").toBool())
        faults << QStringLiteral("cut short (elided or lines dropped) in %1 px").arg(qRound(room));
    else if (contentWidth > room + tolerance)
        faults << QStringLiteral("%1 px wide in a %2 px item").arg(qRound(contentWidth)).arg(qRound(room));

    const QString boxed = boxedCharacters(text, item->property("font").value<QFont>());
    if (!boxed.isEmpty())
        faults << QStringLiteral("drawn as boxes: \"%1\"").arg(boxed);

    // The visible parent: the nearest ancestor with an area.
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        // Bare grouping items often have no size; measured against them, every text would count as
        // outside.
        if (up->width() <= 0 || up->height() <= 0)
            continue;
        const QStringList by = overhangs(painted, sceneRect(up), true, true);
        if (!by.isEmpty()) {
            const QString name = up->objectName().isEmpty() ? QString::fromLatin1(up->metaObject()->className())
                                                             : up->objectName();
            faults << QStringLiteral("out of its parent %1 (%2)").arg(name, by.join(QStringLiteral(", ")));
        }
        break;
    }
    // Ancestors that clip without cutting are passed over, and the first that cuts ends the
    // search, so nested clips do not repeat one fault.
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->clip())
            continue;
        bool horizontal = true, vertical = true;
        scrollAxes(up, &horizontal, &vertical);
        const QStringList by = overhangs(painted, sceneRect(up), horizontal, vertical);
        if (!by.isEmpty()) {
            const QString name = up->objectName().isEmpty() ? QString::fromLatin1(up->metaObject()->className())
                                                             : up->objectName();
            faults << QStringLiteral("cut by %1 (%2)").arg(name, by.join(QStringLiteral(", ")));
            break;
        }
    }
    if (item->window()) {
        const QStringList by = overhangs(painted, QRectF(QPointF(0, 0), item->window()->size()), true, true);
        if (!by.isEmpty())
            faults << QStringLiteral("out of the window (%1)").arg(by.join(QStringLiteral(", ")));
    }
    if (!faults.isEmpty())
        out.append({text, QStringLiteral("\"%1\" (%2): %3").arg(text, whereIs(item), faults.join(QStringLiteral("; ")))});
}

void collect(QQuickItem *item, QList<TextFitProblem> &out)
{
    // Leaves out the whole subtree, since children of a hidden or fully transparent item are not
    // seen either.
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
    if (isTextItem(item))
        check(item, out);
    for (QQuickItem *child : item->childItems())
        collect(child, out);
}

} // namespace

QList<TextFitProblem> textFitProblems(QQuickItem *from)
{
    QList<TextFitProblem> out;
    if (from)
        collect(from, out);
    return out;
}

// Both patterns must match, and each may match anywhere in its string unless anchored. The line is
// the full description, pixel figures included.
bool openFinding(const QString &screen, const QString &line)
{
    // Screens and items whose texts do not have room yet in some languages
    // or at the default window size; each line is a screen pattern and an
    // item pattern. Remove a line once its item is mended.
    static const QList<QPair<QRegularExpression, QRegularExpression>> open{
    };
    for (const auto &finding : open)
        if (finding.first.match(screen).hasMatch() && finding.second.match(line).hasMatch())
            return true;
    return false;
}

QStringList textFitLines(QQuickItem *from, const QString &screen, QStringList *open)
{
    QStringList lines;
    for (const TextFitProblem &problem : textFitProblems(from)) {
        // Without a list for known findings the lookup is skipped and they stay among the returned
        // lines, so none is lost silently.
        if (open && openFinding(screen, problem.description))
            *open << problem.description;
        else
            lines << problem.description;
    }
    // Repeated delegates with the same text and measures give equal lines. The caller's list is
    // appended to, not cleared, so its earlier entries are merged too.
    lines.removeDuplicates();
    if (open)
        open->removeDuplicates();
    return lines;
}

namespace {

// Prefers what a reader can find on screen: the text, then the object name, then the class name
// without its QML suffix.
QString childName(const QQuickItem *item)
{
    const QString text = item->property("text").toString();
    if (!text.isEmpty())
        return QStringLiteral("\"%1\"").arg(text);
    if (!item->objectName().isEmpty())
        return item->objectName();
    QString name = QString::fromLatin1(item->metaObject()->className());
    return name.left(name.indexOf(QLatin1Char('_')));
}

} // namespace

QStringList placementProblems(QQuickItem *container, bool apart)
{
    QStringList out;
    if (!container)
        return out;
    const QRectF outer = sceneRect(container);
    const QString where = container->objectName().isEmpty() ? whereIs(container) : container->objectName();
    QList<QQuickItem *> shown;
    // Children without an area, such as a Repeater, take no place and would only add noise.
    for (QQuickItem *child : container->childItems())
        if (child->isVisible() && child->opacity() > 0.01 && child->width() > 0 && child->height() > 0)
            shown << child;
    for (int i = 0; i < shown.size(); ++i) {
        const QRectF rect = sceneRect(shown.at(i));
        const QStringList by = overhangs(rect, outer, true, true);
        if (!by.isEmpty())
            out << QStringLiteral("%1 out of %2 (%3)").arg(childName(shown.at(i)), where, by.join(QStringLiteral(", ")));
        if (!apart)
            continue;
        // Starting after i takes each pair once and never compares a child with itself.
        for (int j = i + 1; j < shown.size(); ++j) {
            const QRectF over = rect & sceneRect(shown.at(j));
            // Both sides must exceed the tolerance, so neighbours sharing an edge pass. Children
            // spanning x 0 to 50 and 45 to 100 at equal heights of 20 are reported as 5 x 20 px.
            if (over.width() > tolerance && over.height() > tolerance)
                out << QStringLiteral("%1 and %2 overlap in %3 (%4 x %5 px)")
                           .arg(childName(shown.at(i)), childName(shown.at(j)), where)
                           .arg(qRound(over.width()))
                           .arg(qRound(over.height()));
        }
    }
    return out;
}

namespace {

void collectToolTips(QQuickItem *item, QStringList &out)
{
    if (!item->isVisible())
        return;
    // A popup is not itself an item: what stands in the tree is its popup item, whose QObject
    // parent is the tool tip holding the text.
    if (item->inherits("QQuickPopupItem") && item->parent() && item->parent()->inherits("QQuickToolTip"))
        out << item->parent()->property("text").toString();
    for (QQuickItem *child : item->childItems())
        collectToolTips(child, out);
}

} // namespace

QStringList openToolTips(QQuickWindow *window)
{
    QStringList out;
    // The walk starts at the root because open popups hang in the window's overlay, not below the
    // item they belong to.
    if (window && window->contentItem())
        collectToolTips(window->contentItem(), out);
    return out;
}
