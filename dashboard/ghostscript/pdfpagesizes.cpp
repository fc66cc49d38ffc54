/*
 * Turns pdfinfo's text into one drawn size per page. Each line is matched as a page's size or
 * rotation and gathered by page number, so the two may come in either order; a final pass then
 * checks the numbering and swaps the sides of turned pages. One unusable value empties the whole
 * result.
 */
#include "dashboard/ghostscript/pdfpagesizes.h"

#include <QList>
#include <QMap>

#include <cmath>

namespace {

struct Page {
    QSizeF size;
    int rotation = 0;
    bool hasSize = false;
};

// "Page    2 size:  792 x 612 pts (letter)": the page
// number and what follows the key, or 0 when the line is not of that key.
int pageLine(const QByteArray &line, const QByteArray &key, QByteArray *rest)
{
    if (!line.startsWith("Page "))
        return 0;
    const QByteArray tail = line.mid(5).trimmed();
    int digits = 0;
    while (digits < tail.size() && tail[digits] >= '0' && tail[digits] <= '9')
        ++digits;
    // Nine digits at most keep the number within an int. Without a digit, as in "Page size:", the
    // line names no page.
    if (digits == 0 || digits > 9)
        return 0;
    const QByteArray after = tail.mid(digits).trimmed();
    if (!after.startsWith(key + ':'))
        return 0;
    *rest = after.mid(key.size() + 1).trimmed();
    return tail.left(digits).toInt();
}

} // namespace

QVector<QSizeF> PdfPageSizes::parse(const QByteArray &pdfinfoOutput)
{
    QMap<int, Page> pages;
    for (const QByteArray &raw : pdfinfoOutput.split('\n')) {
        const QByteArray line = raw.trimmed();
        QByteArray rest;
        if (const int n = pageLine(line, "size", &rest)) {
            // "612 x 792 pts (letter)"
            const QList<QByteArray> v = rest.simplified().split(' ');
            if (v.size() < 4 || v[1] != "x" || v[3] != "pts")
                return {};
            bool wOk = false, hOk = false;
            const double width = v[0].toDouble(&wOk), height = v[2].toDouble(&hOk);
            if (!wOk || !hOk || !std::isfinite(width) || !std::isfinite(height) || width <= 0 || height <= 0)
                return {};
            pages[n].size = QSizeF(width, height);
            pages[n].hasSize = true;
        } else if (const int r = pageLine(line, "rot", &rest)) {
            bool ok = false;
            const int degrees = rest.toInt(&ok);
            if (!ok)
                return {};
            // C++ keeps the sign in a remainder, hence the second step: -90 gives -90, then 270;
            // 450 gives 90.
            pages[r].rotation = ((degrees % 360) + 360) % 360;
        }
    }
    QVector<QSizeF> sizes;
    int expected = 1;
    for (auto it = pages.constBegin(); it != pages.constEnd(); ++it, ++expected) {
        // The map iterates in ascending page order, so a gap shows as a mismatch: with pages 1 and
        // 3, key 3 meets expected 2. A page known only by its rotation fails too.
        if (it.key() != expected || !it->hasSize)
            return {};
        const bool turned = it->rotation == 90 || it->rotation == 270;
        sizes.append(turned ? it->size.transposed() : it->size);
    }
    return sizes;
}
