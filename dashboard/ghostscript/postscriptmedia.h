#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <optional>

// The page size a PostScript document asks for in its header comments: its
// media ("%%DocumentMedia:", or "%%DocumentPaperSizes:" by name), else the
// page that holds its bounding box from the origin ("%%BoundingBox:", or
// "%%HiResBoundingBox:"). Sizes in points; a medium named after a paper
// and of its size within the rounding to whole points is that paper's size
// as printer descriptions give it. In a header of the print queue's
// filters, a bounding box is the printable area of the job's paper (the
// document inside has no structure comments): that paper is the page. A
// document that sets its page size itself (setpagedevice) overrides what is
// found here.
class PostScriptMedia
{
public:
    // The header: the comments up to "%%EndComments" or the first line that
    // is not a comment, within the first kHeaderBytes bytes.
    // `boxPastOrigin`, when given, tells whether the header names no medium
    // and its bounding box reaches below or left of the origin (no page
    // from the origin holds it: none is found then).
    static std::optional<QSizeF> requestedPageSize(const QByteArray &documentStart, bool *boxPastOrigin = nullptr);
    static std::optional<QSizeF> requestedPageSize(const QString &file, bool *boxPastOrigin = nullptr);

    // The medium a document names in its own header comments, kept in the
    // header of the queue's filters, when the filters lay its first page out
    // as the document has it (its page setup empty: not turned, scaled or
    // set several to a sheet). The filters' setup asks for the queue's paper
    // whatever the document's medium is; a medium larger than that paper
    // would have its drawing cut at the paper's edges.
    static std::optional<QSizeF> documentMediumUnderQueuePaper(const QByteArray &documentStart);
    static std::optional<QSizeF> documentMediumUnderQueuePaper(const QString &file);

    static constexpr int kHeaderBytes = 64 * 1024;
};
