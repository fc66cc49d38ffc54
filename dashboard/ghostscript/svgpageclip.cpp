#include "dashboard/ghostscript/svgpageclip.h"

#include <QRegularExpression>
#include <QVector>

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace {

struct Tag {
    enum Kind { Start, End, Empty, Other } kind = Other;
    QByteArray name;
    int begin = 0; // the '<'
    int end = 0;   // one past the '>'
    int nameEnd = 0; // one past the element's name (start tags)
};

bool isNameChar(char c)
{
    return c != '>' && c != '/' && c != ' ' && c != '\t' && c != '\r' && c != '\n';
}

// The tag that starts at the '<' at `at`; false when the text ends inside it.
bool readTag(const QByteArray &svg, int at, Tag &tag)
{
    const int n = svg.size();
    tag = Tag();
    tag.begin = at;
    auto skipTo = [&](const char *closing, int from) {
        const int found = svg.indexOf(closing, from);
        if (found < 0)
            return false;
        tag.end = found + int(qstrlen(closing));
        return true;
    };
    auto startsWith = [&](const char *text) {
        const int length = int(qstrlen(text));
        return at + length <= n && std::memcmp(svg.constData() + at, text, size_t(length)) == 0;
    };
    if (startsWith("<!--"))
        return skipTo("-->", at + 4);
    if (startsWith("<![CDATA["))
        return skipTo("]]>", at + 9);
    if (startsWith("<?"))
        return skipTo("?>", at + 2);
    if (startsWith("<!"))
        return skipTo(">", at + 2);
    int i = at + 1;
    const bool closing = i < n && svg[i] == '/';
    if (closing)
        ++i;
    const int nameBegin = i;
    while (i < n && isNameChar(svg[i]))
        ++i;
    tag.name = svg.mid(nameBegin, i - nameBegin);
    tag.nameEnd = i;
    tag.end = SvgPageClip::tagEnd(svg, i);
    if (tag.end < 0)
        return false;
    tag.kind = closing ? Tag::End : (svg[tag.end - 2] == '/' ? Tag::Empty : Tag::Start);
    return !tag.name.isEmpty();
}

QByteArray attribute(const QByteArray &tagText, const char *name)
{
    const QRegularExpression pattern(QStringLiteral("\\s%1\\s*=\\s*(\"([^\"]*)\"|'([^']*)')").arg(QLatin1String(name)));
    const QRegularExpressionMatch m = pattern.match(QString::fromLatin1(tagText));
    if (!m.hasMatch())
        return QByteArray();
    return (m.capturedLength(2) > 0 ? m.captured(2) : m.captured(3)).toLatin1();
}

QByteArray number(double v)
{
    return QByteArray::number(v, 'g', 10);
}

} // namespace

QRectF SvgPageClip::viewBox(const QByteArray &text)
{
    const QList<QByteArray> parts = text.simplified().replace(',', ' ').simplified().split(' ');
    if (parts.size() != 4)
        return QRectF();
    double v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].toDouble(&ok);
        if (!ok || !std::isfinite(v[i]))
            return QRectF();
    }
    if (v[2] <= 0 || v[3] <= 0)
        return QRectF();
    return QRectF(v[0], v[1], v[2], v[3]);
}

QByteArray SvgPageClip::apply(const QByteArray &svg, const QVector<QSizeF> &pageSizes)
{
    // The root element and its view box.
    Tag root;
    int at = 0;
    for (;;) {
        at = svg.indexOf('<', at);
        if (at < 0 || !readTag(svg, at, root))
            return svg;
        if (root.kind == Tag::Start || root.kind == Tag::Empty || root.kind == Tag::End)
            break;
        at = root.end;
    }
    if (root.kind != Tag::Start || root.name != "svg")
        return svg;
    const QRectF page = viewBox(attribute(svg.mid(root.begin, root.end - root.begin), "viewBox"));
    if (page.isNull())
        return svg;

    // The root's children: where the content starts and ends, and the page
    // set's pages.
    int contentBegin = -1, rootEnd = -1;
    bool pageSet = false;
    std::vector<int> pageNameEnds; // where a page's clip-path attribute goes
    std::vector<size_t> pageIndices; // which page of the set that page is
    size_t pagesSeen = 0;
    QVector<QByteArray> open{root.name};
    at = root.end;
    Tag tag;
    while (rootEnd < 0) {
        at = svg.indexOf('<', at);
        if (at < 0 || !readTag(svg, at, tag))
            return svg;
        at = tag.end;
        if (tag.kind == Tag::Other)
            continue;
        if (tag.kind == Tag::End) {
            if (open.isEmpty() || open.last() != tag.name)
                return svg; // not well formed: left to the reader as it is
            open.removeLast();
            if (open.isEmpty())
                rootEnd = tag.begin;
            continue;
        }
        if (open.size() == 1) {
            if (tag.name == "pageSet")
                pageSet = true;
            else if (contentBegin < 0 && tag.name != "defs")
                contentBegin = tag.begin;
        } else if (open.size() == 2 && open.last() == "pageSet" && tag.name == "page") {
            const size_t index = pagesSeen++;
            if (!attribute(svg.mid(tag.begin, tag.end - tag.begin), "clip-path").isNull()) {
                if (tag.kind == Tag::Start)
                    open.append(tag.name);
                continue;
            }
            pageNameEnds.push_back(tag.nameEnd);
            pageIndices.push_back(index);
        }
        if (tag.kind == Tag::Start)
            open.append(tag.name);
    }

    // The rectangle of each page: its own size scaled as the first page's
    // size is to the view box, else the view box.
    const bool sized = !pageSizes.isEmpty() && pageSizes.first().width() > 0 && pageSizes.first().height() > 0;
    const double sx = sized ? page.width() / pageSizes.first().width() : 1;
    const double sy = sized ? page.height() / pageSizes.first().height() : 1;
    const auto rectOf = [&](size_t index) {
        if (!sized || index >= size_t(pageSizes.size()) || pageSizes[int(index)].width() <= 0
            || pageSizes[int(index)].height() <= 0)
            return page;
        return QRectF(page.x(), page.y(), pageSizes[int(index)].width() * sx, pageSizes[int(index)].height() * sy);
    };
    // One clip path a rectangle, the view box's first; each under an id the
    // document does not use.
    std::vector<QRectF> rects{page};
    std::vector<QByteArray> ids;
    std::vector<size_t> clipOfPage;
    for (size_t i = 0; i < pageNameEnds.size(); ++i) {
        const QRectF r = rectOf(pageIndices[i]);
        size_t k = 0;
        while (k < rects.size() && rects[k] != r)
            ++k;
        if (k == rects.size())
            rects.push_back(r);
        clipOfPage.push_back(k);
    }
    QByteArray defs = "\n<defs>";
    for (int k = 0, n = 0; k < int(rects.size()); ++k) {
        QByteArray id;
        do {
            id = n == 0 ? QByteArray("page-clip") : "page-clip-" + QByteArray::number(n);
            ++n;
        } while (svg.contains("\"" + id + "\"") || svg.contains("'" + id + "'"));
        ids.push_back(id);
        const QRectF &r = rects[size_t(k)];
        defs += "<clipPath id=\"" + id + "\"><rect x=\"" + number(r.x()) + "\" y=\"" + number(r.y()) + "\" width=\""
                + number(r.width()) + "\" height=\"" + number(r.height()) + "\"/></clipPath>";
    }
    defs += "</defs>";
    const auto reference = [&](size_t k) { return " clip-path=\"url(#" + ids[k] + ")\""; };

    // The additions, by position, copied in between the original text.
    std::vector<std::pair<int, QByteArray>> inserts{{root.end, defs}};
    if (pageSet) {
        for (size_t i = 0; i < pageNameEnds.size(); ++i)
            inserts.emplace_back(pageNameEnds[i], reference(clipOfPage[i]));
    } else {
        inserts.emplace_back(contentBegin < 0 ? rootEnd : contentBegin, "<pageSet><page" + reference(0) + ">\n");
        inserts.emplace_back(rootEnd, "</page></pageSet>\n");
    }
    QByteArray out;
    int extra = 0;
    for (const auto &insert : inserts)
        extra += insert.second.size();
    out.reserve(svg.size() + extra);
    int from = 0;
    for (const auto &insert : inserts) {
        out.append(svg.constData() + from, insert.first - from);
        out.append(insert.second);
        from = insert.first;
    }
    out.append(svg.constData() + from, svg.size() - from);
    return out;
}

int SvgPageClip::tagEnd(const QByteArray &svg, int from)
{
    char quote = 0;
    for (int i = from; i < svg.size(); ++i) {
        const char c = svg[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return -1;
}
