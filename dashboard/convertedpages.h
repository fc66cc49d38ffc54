#pragma once

#include <QByteArray>

#include <utility>
#include <vector>

// A converted drawing taken apart at its pages, so that the intake reads,
// corrects and writes one page at a time instead of holding the whole
// drawing's tree (a page of text holds thousands of letters). Each page
// becomes a document of its own: everything before the first page (the root
// element, the definitions, the page set's start), the page, and everything
// after the last. Only a drawing laid out as the converter writes it is
// taken apart: a root element whose content before the page set is only
// definitions, a page set of pages and nothing but white space between
// them, and nothing after it. Any other drawing, and one of more elements
// than a reader reads, has no pages here and is taken whole.
class ConvertedPages
{
public:
    explicit ConvertedPages(const QByteArray &svg);

    // The number of pages it was taken apart into (0: it is taken whole).
    int count() const { return int(m_pages.size()); }
    // Page i as a document of its own.
    QByteArray document(int page) const;

    // The elements of a drawing as a reader counts them (every start tag).
    static qint64 elementCount(const QByteArray &svg);
    // Whether a reader reads the whole drawing: it reads no more than
    // SvgParser::maxElements elements, and stops at that.
    static bool readWhole(const QByteArray &svg);

private:
    bool split();
    bool onlyDefinitions(int from, int to) const;
    int skipSpace(int at) const;
    int tagEnd(int at) const;
    bool startsElement(int at, const char *name) const;

    QByteArray m_svg;
    int m_headEnd = 0;   // where the first page starts
    int m_tailStart = 0; // where the page set ends
    std::vector<std::pair<int, int>> m_pages; // start, length
};
