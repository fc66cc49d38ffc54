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

QByteArray SvgPageClip::apply(const QByteArray &svg)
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
            if (!attribute(svg.mid(tag.begin, tag.end - tag.begin), "clip-path").isNull())
                continue;
            pageNameEnds.push_back(tag.nameEnd);
        }
        if (tag.kind == Tag::Start)
            open.append(tag.name);
    }

    QByteArray id = "page-clip";
    for (int k = 1; svg.contains("\"" + id + "\"") || svg.contains("'" + id + "'"); ++k)
        id = "page-clip-" + QByteArray::number(k);
    const QByteArray defs = "\n<defs><clipPath id=\"" + id + "\"><rect x=\"" + number(page.x()) + "\" y=\""
                            + number(page.y()) + "\" width=\"" + number(page.width()) + "\" height=\""
                            + number(page.height()) + "\"/></clipPath></defs>";
    const QByteArray reference = " clip-path=\"url(#" + id + ")\"";

    // The additions, by position, copied in between the original text.
    std::vector<std::pair<int, QByteArray>> inserts{{root.end, defs}};
    if (pageSet) {
        for (int position : pageNameEnds)
            inserts.emplace_back(position, reference);
    } else {
        inserts.emplace_back(contentBegin < 0 ? rootEnd : contentBegin, "<pageSet><page" + reference + ">\n");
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
