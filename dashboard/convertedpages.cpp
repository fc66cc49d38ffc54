#include "dashboard/convertedpages.h"

#include "dashboard/ghostscript/svgpageclip.h"

#include "common/svg/svgparser.h"

#include <algorithm>
#include <cstring>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// The quoted value that starts at "at" (after a '"' or '\''), up to "to".
QByteArray quotedAt(const QByteArray &svg, int at, int to)
{
    if (at >= to || (svg[at] != '"' && svg[at] != '\''))
        return QByteArray();
    const int end = svg.indexOf(svg[at], at + 1);
    return end < 0 || end > to ? QByteArray() : svg.mid(at + 1, end - at - 1);
}

// The ids the elements of svg[from, to) give themselves.
QSet<QByteArray> idsIn(const QByteArray &svg, int from, int to)
{
    QSet<QByteArray> ids;
    for (int at = svg.indexOf("id=", from); at >= 0 && at < to; at = svg.indexOf("id=", at + 3)) {
        if (at > 0 && isSpace(svg[at - 1])) {
            const QByteArray id = quotedAt(svg, at + 3, to);
            if (!id.isEmpty())
                ids.insert(id);
        }
    }
    return ids;
}

// The ids svg[from, to) refers to: by url(#id), the id in quotes or not,
// and by a link to "#id".
QSet<QByteArray> referencesIn(const QByteArray &svg, int from, int to)
{
    QSet<QByteArray> references;
    for (int at = svg.indexOf("url(", from); at >= 0 && at < to; at = svg.indexOf("url(", at + 4)) {
        int i = at + 4;
        while (i < to && (isSpace(svg[i]) || svg[i] == '"' || svg[i] == '\''))
            ++i;
        if (svg.mid(i, 6) == "&quot;" || svg.mid(i, 6) == "&apos;")
            i += 6;
        if (i >= to || svg[i] != '#')
            continue;
        int end = ++i;
        while (end < to && svg[end] != ')' && svg[end] != '"' && svg[end] != '\'' && svg[end] != '&' && !isSpace(svg[end]))
            ++end;
        if (end > i)
            references.insert(svg.mid(i, end - i));
    }
    for (int at = svg.indexOf("href=", from); at >= 0 && at < to; at = svg.indexOf("href=", at + 5)) {
        const QByteArray link = quotedAt(svg, at + 5, to);
        if (link.size() > 1 && link[0] == '#')
            references.insert(link.mid(1));
    }
    return references;
}

} // namespace

ConvertedPages::ConvertedPages(const QByteArray &svg) : m_svg(svg)
{
    if (!split()) {
        m_pages.clear();
        return;
    }
    m_headIds = idsIn(m_svg, 0, m_pageSetStart);
    m_shared.resize(m_pages.size());
    for (int page = 0; page < count(); ++page)
        findShared(page);
}

// The style sheets and definitions elements of a page, each with the ids it
// defines and refers to.
void ConvertedPages::findShared(int page)
{
    const auto &[start, length] = m_pages[size_t(page)];
    const int end = start + length;
    for (int at = m_svg.indexOf('<', start + 1); at >= 0 && at < end; at = m_svg.indexOf('<', at + 1)) {
        const bool definitions = startsElement(at, "defs");
        if (!definitions && !startsElement(at, "style"))
            continue;
        const int startEnd = tagEnd(at);
        if (startEnd < 0 || startEnd > end)
            return;
        if (m_svg[startEnd - 2] == '/')
            continue;
        const int close = m_svg.indexOf(definitions ? "</defs" : "</style", startEnd);
        const int closeEnd = close < 0 ? -1 : m_svg.indexOf('>', close);
        if (closeEnd < 0 || closeEnd >= end)
            return;
        Shared shared;
        shared.start = at;
        shared.length = closeEnd + 1 - at;
        shared.rules = !definitions || m_svg.mid(at, shared.length).contains("<style");
        shared.ids = idsIn(m_svg, at, closeEnd);
        shared.references = referencesIn(m_svg, at, closeEnd);
        m_shared[size_t(page)].push_back(std::move(shared));
        at = closeEnd;
    }
}

// Marks in "taken" what the page takes from the other pages: every style
// sheet, and the definitions of the ids it (or what it takes) refers to and
// defines nowhere itself. An id that no definitions element of another page
// gives, but an element another page draws, puts that element's span into
// "carried" (in the order of the drawing).
void ConvertedPages::takeFromOthers(int page, std::vector<std::vector<bool>> &taken,
                                    std::vector<std::pair<int, int>> &carried) const
{
    bool others = false;
    for (size_t j = 0; j < m_shared.size(); ++j) {
        taken.emplace_back(m_shared[j].size(), false);
        others = others || (int(j) != page && !m_shared[j].empty());
    }
    const auto &[start, length] = m_pages[size_t(page)];
    QSet<QByteArray> needed = referencesIn(m_svg, start, start + length);
    if (!others && needed.isEmpty())
        return;
    const QSet<QByteArray> known = idsIn(m_svg, start, start + length) + m_headIds;
    needed -= known;
    // The ids what the page has and takes gives, and those no other page gives.
    QSet<QByteArray> given = known, missing;
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t j = 0; j < m_shared.size(); ++j) {
            if (int(j) == page)
                continue;
            for (size_t k = 0; k < m_shared[j].size(); ++k) {
                const Shared &shared = m_shared[j][k];
                if (taken[j][k] || (!shared.rules && !shared.ids.intersects(needed)))
                    continue;
                taken[j][k] = true;
                grew = true;
                given += shared.ids;
                needed += shared.references - known;
            }
        }
        if (grew)
            continue;
        for (const QByteArray &id : needed - given - missing) {
            const auto span = elementWithId(page, id);
            if (span.second <= 0) {
                missing.insert(id);
                continue;
            }
            const auto inside = [](std::pair<int, int> inner, std::pair<int, int> outer) {
                return inner.first >= outer.first && inner.first + inner.second <= outer.first + outer.second;
            };
            // An element within one already carried comes with it; one that
            // holds elements carried before takes their place.
            if (std::any_of(carried.begin(), carried.end(), [&](auto c) { return inside(span, c); })) {
                missing.insert(id);
                continue;
            }
            // One that would give the page a second element of an id it
            // gives itself stays where it is: the page's own keeps its id.
            const QSet<QByteArray> ids = idsIn(m_svg, span.first, span.first + span.second);
            if (ids.intersects(known)) {
                missing.insert(id);
                continue;
            }
            carried.erase(std::remove_if(carried.begin(), carried.end(), [&](auto c) { return inside(c, span); }),
                          carried.end());
            carried.push_back(span);
            given += ids;
            needed += referencesIn(m_svg, span.first, span.first + span.second) - known;
            grew = true;
            break;
        }
    }
    std::sort(carried.begin(), carried.end());
}

// The element of that id another page than the one given draws outside its
// style sheets and definitions (those come whole): its start and length,
// a length of 0 when there is none. The ids the pages give their parts are
// found once, when a page first needs one.
std::pair<int, int> ConvertedPages::elementWithId(int page, const QByteArray &id) const
{
    if (!m_partIdsFound) {
        m_partIdsFound = true;
        for (size_t j = 0; j < m_pages.size(); ++j) {
            const auto &[start, length] = m_pages[j];
            const int end = start + length;
            for (int at = m_svg.indexOf("id=", start); at >= 0 && at < end; at = m_svg.indexOf("id=", at + 3)) {
                if (!isSpace(m_svg[at - 1]))
                    continue;
                const bool shared = std::any_of(m_shared[j].begin(), m_shared[j].end(), [&](const Shared &s) {
                    return at > s.start && at < s.start + s.length;
                });
                const QByteArray found = shared ? QByteArray() : quotedAt(m_svg, at + 3, end);
                if (!found.isEmpty() && !m_partIds.contains(found))
                    m_partIds.insert(found, {int(j), at});
            }
        }
    }
    const auto it = m_partIds.constFind(id);
    if (it == m_partIds.constEnd() || it->first == page)
        return {0, 0};
    const auto &[start, length] = m_pages[size_t(it->first)];
    // Attribute values hold no '<': the tag starts at the one before.
    const int tag = m_svg.lastIndexOf('<', it->second);
    if (tag <= start || startsElement(tag, "page"))
        return {0, 0};
    const int end = elementEnd(tag, start + length);
    return end > 0 ? std::pair<int, int>(tag, end - tag) : std::pair<int, int>(0, 0);
}

// The position after the end of the element whose start tag is at "at"
// (its end tag, or its start tag when it closes itself), elements nested in
// it passed over; -1 when it does not end before "limit".
int ConvertedPages::elementEnd(int at, int limit) const
{
    int depth = 0;
    while (at >= 0 && at < limit) {
        const int end = tagEnd(at);
        if (end < 0 || end > limit)
            return -1;
        const char kind = m_svg[at + 1];
        if (kind == '/')
            --depth;
        else if (kind != '?' && m_svg[end - 2] != '/')
            ++depth;
        if (depth == 0)
            return end;
        at = m_svg.indexOf('<', end);
    }
    return -1;
}

QByteArray ConvertedPages::document(int page) const
{
    const auto &[start, length] = m_pages.at(size_t(page));
    std::vector<std::vector<bool>> taken;
    std::vector<std::pair<int, int>> carried;
    takeFromOthers(page, taken, carried);
    // Definitions go before the page set; style sheets of later pages after
    // it, so that the rules keep their order.
    QByteArray before, after;
    for (size_t j = 0; j < m_shared.size(); ++j)
        for (size_t k = 0; k < m_shared[j].size(); ++k) {
            if (!taken[j][k])
                continue;
            const Shared &shared = m_shared[j][k];
            (int(j) > page && shared.rules ? after : before).append(m_svg.constData() + shared.start, shared.length);
        }
    for (const auto &[from, size] : carried)
        before.append("<defs>").append(m_svg.constData() + from, size).append("</defs>");
    static const int closingLength = int(sizeof("</pageSet>")) - 1;
    const int tailEnd = m_tailStart + closingLength;
    QByteArray out;
    out.reserve(m_headEnd + before.size() + length + after.size() + (m_svg.size() - m_tailStart));
    out.append(m_svg.constData(), m_pageSetStart);
    out.append(before);
    out.append(m_svg.constData() + m_pageSetStart, m_headEnd - m_pageSetStart);
    out.append(m_svg.constData() + start, length);
    out.append(m_svg.constData() + m_tailStart, closingLength);
    out.append(after);
    out.append(m_svg.constData() + tailEnd, m_svg.size() - tailEnd);
    return out;
}

qint64 ConvertedPages::elementCount(const QByteArray &svg)
{
    // Text and attribute values hold no '<' in well-formed XML; end tags,
    // declarations, comments and processing instructions are no elements.
    qint64 elements = 0;
    for (int at = svg.indexOf('<'); at >= 0 && at + 1 < svg.size(); at = svg.indexOf('<', at + 1)) {
        const char next = svg[at + 1];
        elements += next != '/' && next != '?' && next != '!';
    }
    return elements;
}

bool ConvertedPages::readWhole(const QByteArray &svg)
{
    return elementCount(svg) <= SvgParser::maxElements;
}

int ConvertedPages::skipSpace(int at) const
{
    while (at < m_svg.size() && isSpace(m_svg[at]))
        ++at;
    return at;
}

// The position after the '>' of the tag that starts at "at", or -1. A tag
// holds no '>' in its attribute values in what the converter writes; a
// quoted '>' would make the split fail its checks, never cut a page.
int ConvertedPages::tagEnd(int at) const
{
    return SvgPageClip::tagEnd(m_svg, at);
}

// Whether an element of this name starts at "at" ("<name" and then white
// space, '>' or '/').
bool ConvertedPages::startsElement(int at, const char *name) const
{
    const int length = int(std::strlen(name));
    if (at + 1 + length >= m_svg.size() || m_svg[at] != '<' || std::strncmp(m_svg.constData() + at + 1, name, size_t(length)) != 0)
        return false;
    const char next = m_svg[at + 1 + length];
    return isSpace(next) || next == '>' || next == '/';
}

// Whether the text from..to holds only white space and definitions.
bool ConvertedPages::onlyDefinitions(int from, int to) const
{
    int at = skipSpace(from);
    while (at < to) {
        if (!startsElement(at, "defs"))
            return false;
        const int end = tagEnd(at);
        if (end < 0 || end > to)
            return false;
        if (m_svg[end - 2] != '/') {
            const int close = m_svg.indexOf("</defs>", end);
            if (close < 0 || close + 7 > to)
                return false;
            // Definitions do not nest.
            const int nested = m_svg.indexOf("<defs", end);
            if (nested >= 0 && nested < close)
                return false;
            at = close + 7;
        } else {
            at = end;
        }
        at = skipSpace(at);
    }
    return true;
}

bool ConvertedPages::split()
{
    // Comments, character data and declarations could hide or make tags.
    if (m_svg.contains("<!"))
        return false;
    // A drawing of more elements than a reader reads is taken whole, as
    // before: read a page at a time it would be stored whole, and then not
    // be read.
    if (!readWhole(m_svg))
        return false;
    const int root = m_svg.indexOf("<svg");
    if (root < 0 || !startsElement(root, "svg"))
        return false;
    const int rootEnd = tagEnd(root);
    if (rootEnd < 0 || m_svg[rootEnd - 2] == '/')
        return false;
    const int pageSet = m_svg.indexOf("<pageSet", rootEnd);
    if (pageSet < 0 || !startsElement(pageSet, "pageSet") || !onlyDefinitions(rootEnd, pageSet))
        return false;
    m_pageSetStart = pageSet;
    const int pageSetEnd = tagEnd(pageSet);
    if (pageSetEnd < 0 || m_svg[pageSetEnd - 2] == '/')
        return false;
    // Pages, and white space between them, up to the page set's end.
    int at = skipSpace(pageSetEnd);
    m_headEnd = at;
    while (at < m_svg.size() && startsElement(at, "page")) {
        const int startEnd = tagEnd(at);
        if (startEnd < 0)
            return false;
        int end = startEnd;
        if (m_svg[startEnd - 2] != '/') {
            const int close = m_svg.indexOf("</page>", startEnd);
            if (close < 0)
                return false;
            // Pages do not nest.
            for (int inner = m_svg.indexOf("<page", startEnd); inner >= 0 && inner < close;
                 inner = m_svg.indexOf("<page", inner + 5)) {
                if (startsElement(inner, "page"))
                    return false;
            }
            end = close + 7;
        }
        m_pages.emplace_back(at, end - at);
        at = skipSpace(end);
    }
    if (m_pages.empty())
        return false;
    // The page set's end, the root's end and nothing after it.
    static const char closing[] = "</pageSet>";
    if (std::strncmp(m_svg.constData() + at, closing, sizeof(closing) - 1) != 0)
        return false;
    m_tailStart = at;
    at = skipSpace(at + int(sizeof(closing)) - 1);
    if (std::strncmp(m_svg.constData() + at, "</svg>", 6) != 0)
        return false;
    return skipSpace(at + 6) == m_svg.size();
}
