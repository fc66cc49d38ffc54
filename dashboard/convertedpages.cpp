#include "dashboard/convertedpages.h"

#include "dashboard/ghostscript/svgpageclip.h"

#include "common/svg/svgparser.h"

#include <cstring>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

} // namespace

ConvertedPages::ConvertedPages(const QByteArray &svg) : m_svg(svg)
{
    if (!split())
        m_pages.clear();
}

QByteArray ConvertedPages::document(int page) const
{
    const auto &[start, length] = m_pages.at(size_t(page));
    QByteArray out;
    out.reserve(m_headEnd + length + (m_svg.size() - m_tailStart));
    out.append(m_svg.constData(), m_headEnd);
    out.append(m_svg.constData() + start, length);
    out.append(m_svg.constData() + m_tailStart, m_svg.size() - m_tailStart);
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
