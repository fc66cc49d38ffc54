#include "dashboard/ghostscript/postscriptmedia.h"

#include <QFile>
#include <QList>
#include <QRectF>

namespace {

constexpr double kLargestPage = 14400; // 200 inches

std::optional<QSizeF> pageOf(double width, double height)
{
    if (!(width >= 1 && width <= kLargestPage && height >= 1 && height <= kLargestPage))
        return std::nullopt;
    return QSizeF(width, height);
}

struct Paper {
    const char *name;
    double width, height;
};

// The papers by their names, in points as printer descriptions give them.
constexpr Paper kPapers[] = {{"letter", 612, 792}, {"legal", 612, 1008}, {"executive", 522, 756},
                             {"tabloid", 792, 1224}, {"ledger", 1224, 792}, {"a3", 842, 1191},
                             {"a4", 595, 842}, {"a5", 420, 595}, {"b5", 499, 709}};

const Paper *paperNamed(const QByteArray &value)
{
    const QByteArray name = value.simplified().split(' ').value(0).toLower();
    for (const Paper &p : kPapers)
        if (name == p.name)
            return &p;
    return nullptr;
}

std::optional<QSizeF> paperSize(const QByteArray &value)
{
    const Paper *p = paperNamed(value);
    return p ? std::optional<QSizeF>(QSizeF(p->width, p->height)) : std::nullopt;
}

// Whole points either side of a paper's size that a medium's own numbers
// may be off it by: the scheduler writes a medium's size cut to whole
// points (A3 as 842 by 1190), where the document's page, and the printer's,
// is that paper's size rounded (842 by 1191).
constexpr double kRoundedPoints = 1.5;

// "name width height weight (colour) (type)": the first medium. A medium
// named after a paper, of its size give or take the rounding (either way
// round), is that paper's size: the document then sets that page for its
// pages without a change (a page setup of the document's within a few
// points of the page it is on keeps that page, and the drawing would stand
// a point off where it is drawn, its last point cut off).
std::optional<QSizeF> documentMedia(const QByteArray &value)
{
    const QList<QByteArray> fields = value.simplified().split(' ');
    if (fields.size() < 3)
        return std::nullopt;
    bool w = false, h = false;
    const double width = fields[1].toDouble(&w), height = fields[2].toDouble(&h);
    if (!w || !h)
        return std::nullopt;
    if (const Paper *p = paperNamed(fields[0])) {
        const auto near = [](double a, double b) { return qAbs(a - b) <= kRoundedPoints; };
        if (near(width, p->width) && near(height, p->height))
            return QSizeF(p->width, p->height);
        if (near(width, p->height) && near(height, p->width))
            return QSizeF(p->height, p->width);
    }
    return pageOf(width, height);
}

// "llx lly urx ury": the box, when it is one.
std::optional<QRectF> boundingBox(const QByteArray &value)
{
    const QList<QByteArray> fields = value.simplified().split(' ');
    if (fields.size() != 4)
        return std::nullopt;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = fields[i].toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (v[2] <= v[0] || v[3] <= v[1])
        return std::nullopt;
    return QRectF(QPointF(v[0], v[1]), QPointF(v[2], v[3]));
}

// The page from the origin to the box's upper right corner, so that the
// drawing stays where it is on the page; none for a box that reaches below
// or left of the origin, which no such page holds.
std::optional<QSizeF> boundingBoxPage(const std::optional<QRectF> &box)
{
    if (!box || box->left() < 0 || box->top() < 0)
        return std::nullopt;
    return pageOf(box->right(), box->bottom());
}

// The queue's filters write the bounding box of a document that has no
// structure comments of its own as the printable area of the paper the job
// is printed on, margins all round: the paper is that area with its margins
// on the far sides as on the near ones (a named paper when within the
// rounding of one, either way round).
std::optional<QSizeF> paperOfPrintableArea(const std::optional<QRectF> &area)
{
    if (!area || area->left() < 0 || area->top() < 0)
        return std::nullopt;
    const double width = area->left() + area->right(), height = area->top() + area->bottom();
    const auto near = [](double a, double b) { return qAbs(a - b) <= kRoundedPoints; };
    for (const Paper &p : kPapers) {
        if (near(width, p.width) && near(height, p.height))
            return QSizeF(p.width, p.height);
        if (near(width, p.height) && near(height, p.width))
            return QSizeF(p.height, p.width);
    }
    return pageOf(width, height);
}

bool pastOrigin(const std::optional<QRectF> &box)
{
    return box && (box->left() < 0 || box->top() < 0) && pageOf(box->width(), box->height());
}

} // namespace

std::optional<QSizeF> PostScriptMedia::requestedPageSize(const QByteArray &documentStart, bool *boxPastOrigin)
{
    std::optional<QSizeF> media, paper;
    std::optional<std::optional<QRectF>> box, hiResBox;
    const QByteArray header = documentStart.left(kHeaderBytes);
    int at = 0;
    bool first = true;
    // The header is the queue's filters' (they count the copies they leave
    // to the printer in a comment of their own).
    bool queueFilters = false;
    while (at < header.size()) {
        int end = at;
        while (end < header.size() && header[end] != '\r' && header[end] != '\n')
            ++end;
        if (end == header.size() && end - at > 0 && header.size() == kHeaderBytes)
            break; // a line cut by the end of what was read
        const QByteArray line = header.mid(at, end - at);
        at = end + 1;
        if (end < header.size() && header[end] == '\r' && at < header.size() && header[at] == '\n')
            ++at;
        if (first) {
            first = false;
            if (line.startsWith("%!"))
                continue;
        }
        if (line.isEmpty())
            continue;
        if (!line.startsWith('%') || line.startsWith("%%EndComments"))
            break;
        auto valueOf = [&line](const char *key) -> std::optional<QByteArray> {
            if (!line.startsWith(key))
                return std::nullopt;
            return line.mid(int(qstrlen(key)));
        };
        if (auto v = valueOf("%%DocumentMedia:"); v && !media)
            media = documentMedia(*v);
        else if (auto v = valueOf("%%DocumentPaperSizes:"); v && !paper)
            paper = paperSize(*v);
        else if (auto v = valueOf("%%BoundingBox:"); v && !box)
            box = boundingBox(*v);
        else if (auto v = valueOf("%%HiResBoundingBox:"); v && !hiResBox)
            hiResBox = boundingBox(*v);
        else if (line.startsWith("%RBINumCopies:"))
            queueFilters = true;
    }
    if (queueFilters && !media && !paper) {
        if (boxPastOrigin)
            *boxPastOrigin = false;
        return paperOfPrintableArea(box ? *box : std::nullopt);
    }
    if (boxPastOrigin)
        *boxPastOrigin = !media && !paper && pastOrigin(box ? *box : hiResBox ? *hiResBox : std::nullopt);
    if (media)
        return media;
    if (paper)
        return paper;
    const std::optional<QSizeF> boxPage = box ? boundingBoxPage(*box) : std::nullopt;
    return boxPage ? boxPage : hiResBox ? boundingBoxPage(*hiResBox) : std::nullopt;
}

std::optional<QSizeF> PostScriptMedia::requestedPageSize(const QString &file, bool *boxPastOrigin)
{
    if (boxPastOrigin)
        *boxPastOrigin = false;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return requestedPageSize(f.read(kHeaderBytes), boxPastOrigin);
}

std::optional<QSizeF> PostScriptMedia::documentMediumUnderQueuePaper(const QByteArray &documentStart)
{
    const QByteArray start = documentStart.left(kHeaderBytes);
    const int headerEnd = start.indexOf("\n%%EndComments");
    if (headerEnd < 0)
        return std::nullopt;
    const QByteArray header = start.left(headerEnd + 1);
    if (!header.contains("\n%RBINumCopies:"))
        return std::nullopt;
    const int mediaAt = header.indexOf("\n%%DocumentMedia:");
    if (mediaAt < 0)
        return std::nullopt;
    const int mediaEnd = header.indexOf('\n', mediaAt + 1);
    const std::optional<QSizeF> medium
        = documentMedia(header.mid(mediaAt + 18, (mediaEnd < 0 ? header.size() : mediaEnd) - mediaAt - 18).trimmed());
    // The first page's setup of the filters, empty when they leave the page
    // as it is.
    const int page = start.indexOf("\n%%Page:", headerEnd);
    const int setup = page < 0 ? -1 : start.indexOf("\n%%BeginPageSetup", page);
    if (setup < 0)
        return std::nullopt;
    const int setupEnd = start.indexOf('\n', setup + 1);
    if (setupEnd < 0 || !start.mid(setupEnd + 1).startsWith("%%EndPageSetup"))
        return std::nullopt;
    return medium;
}

std::optional<QSizeF> PostScriptMedia::documentMediumUnderQueuePaper(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return documentMediumUnderQueuePaper(f.read(kHeaderBytes));
}
