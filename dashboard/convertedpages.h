#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>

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
//
// Style sheets and definitions a page holds are not the page's alone: the
// rules of a style sheet paint every page, and a page may paint with a
// gradient or clip with a path another page defines. Each page's document
// carries the style sheets of the other pages (those of earlier pages
// before the page set, those of later ones after it, so that the rules keep
// their order) and the other pages' definitions it refers to. An element a
// page refers to that another page draws outside its definitions (a part
// another page shows and this one uses, a gradient or a clip written
// among the parts) comes along inside a definitions element of its own, so
// that it serves the page without being drawn on it. A page that needs
// nothing of the others is its document exactly as cut out.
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

    // A style sheet or a definitions element within a page.
    struct Shared {
        int start = 0, length = 0;
        bool rules = false; // holds a style sheet: every page takes it
        QSet<QByteArray> ids, references;
    };
    void findShared(int page);
    void takeFromOthers(int page, std::vector<std::vector<bool>> &taken, std::vector<std::pair<int, int>> &carried) const;
    std::pair<int, int> elementWithId(int page, const QByteArray &id) const;
    int elementEnd(int at, int limit) const;

    QByteArray m_svg;
    int m_pageSetStart = 0;
    QSet<QByteArray> m_headIds;
    std::vector<std::vector<Shared>> m_shared; // per page
    int m_headEnd = 0;   // where the first page starts
    int m_tailStart = 0; // where the page set ends
    std::vector<std::pair<int, int>> m_pages; // start, length
    // The ids of the parts the pages draw (outside their style sheets and
    // definitions): the page and where the id stands, the first of each.
    mutable bool m_partIdsFound = false;
    mutable QHash<QByteArray, std::pair<int, int>> m_partIds;
};
