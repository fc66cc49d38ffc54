/*
 * Scans a PostScript job's structuring comments to tell whether its last document arrived whole.
 * The file overload maps the file and hands it to the scanner, which goes line by line, starts a
 * fresh state at each document header and carries the page counts of earlier documents along. The
 * resulting reading describes the last document, and cutOff weighs it against the number of pages
 * shown for the whole job. Counts use -1 for unknown.
 */
#include "dashboard/ghostscript/postscriptdocumentend.h"

#include <QFile>

#include <cstring>

namespace {

bool lineStartsWith(const char *line, qint64 length, const char *text)
{
    const qint64 n = qint64(std::strlen(text));
    return length >= n && std::memcmp(line, text, size_t(n)) == 0;
}

// The line's text after the comment's keyword, without the blanks around it
// (its start: a count is short).
QByteArray valueAfter(const char *line, qint64 length, qint64 keyword)
{
    // The caller has already matched the keyword, so the length left is not negative; the cap also
    // keeps it within an int.
    return QByteArray(line + keyword, int(qMin<qint64>(length - keyword, 256))).trimmed();
}

// "%%Pages:" gives a count (and possibly a page order after it), or
// "(atend)".
void readPages(const QByteArray &value, int &pages, bool *atEnd)
{
    if (value.startsWith("(atend)")) {
        if (atEnd)
            *atEnd = true;
        return;
    }
    bool ok = false;
    // Only the first word counts: "12 1" gives 12. A word that is no number, or a negative one,
    // leaves the count as it was.
    const int count = value.split(' ').value(0).toInt(&ok);
    if (ok && count >= 0)
        pages = count;
}

struct Document {
    bool structured = false;
    // Lines that belong to no document with the comments (data before the
    // first header other than printer-language lines).
    bool unstructuredContent = false;
    bool inHeader = false;
    bool inTrailer = false;
    int pages = -1;
    bool atEnd = false;
    bool trailer = false;
    bool ended = false;
};

} // namespace

PostScriptDocumentEnd::Reading PostScriptDocumentEnd::read(const char *data, qint64 size)
{
    Reading reading;
    if (!data || size <= 0)
        return reading;
    Document current;
    int pagesBefore = 0;
    // Embedded documents and resources are read past: their own comments
    // are not the job's.
    int embedded = 0;
    qint64 at = 0;
    while (at < size) {
        qint64 end = at;
        // Either CR or LF ends a line; a CRLF pair yields an extra empty line, which is skipped
        // below.
        while (end < size && data[end] != '\n' && data[end] != '\r')
            ++end;
        const char *line = data + at;
        qint64 length = end - at;
        at = end + 1;
        // The end-of-job byte and the printer-language escape that lead a
        // document in.
        while (length > 0 && *line == '\x04') {
            ++line;
            --length;
        }
        if (lineStartsWith(line, length, "\x1b%-12345X")) {
            line += 9;
            length -= 9;
        }
        if (length == 0)
            continue;
        // Nested begins and ends are counted, so an inner end does not resume reading too early. A
        // header or %%EOF inside an embedded document therefore leaves the outer state alone.
        if (embedded > 0) {
            if (lineStartsWith(line, length, "%%EndDocument") || lineStartsWith(line, length, "%%EndResource"))
                --embedded;
            else if (lineStartsWith(line, length, "%%BeginDocument") || lineStartsWith(line, length, "%%BeginResource"))
                ++embedded;
            continue;
        }
        if (lineStartsWith(line, length, "%!PS-Adobe-")) {
            // A document of its own begins: the one before counts with the
            // pages it announced.
            if (current.structured)
                pagesBefore = pagesBefore < 0 || current.pages < 0 ? -1 : pagesBefore + current.pages;
            else if (current.unstructuredContent)
                pagesBefore = -1;
            // The sum must be taken before this reset. Documents of 3 and 5 pages followed by a
            // third leave 8 pages before it; one unknown count makes the sum -1 for the rest of
            // the job.
            current = Document();
            current.structured = true;
            current.inHeader = true;
            continue;
        }
        if (lineStartsWith(line, length, "%%BeginDocument") || lineStartsWith(line, length, "%%BeginResource")) {
            current.inHeader = false;
            ++embedded;
            continue;
        }
        if (!current.structured) {
            if (!lineStartsWith(line, length, "@PJL"))
                current.unstructuredContent = true;
            continue;
        }
        if (current.inHeader) {
            // Empty lines were skipped above, so the first byte can be read. A line that ends the
            // header goes on to the checks below, as it may itself be a trailer or end comment.
            if (lineStartsWith(line, length, "%%EndComments") || *line != '%') {
                current.inHeader = false;
            } else if (lineStartsWith(line, length, "%%Pages:")) {
                // The header's first count is the one that holds.
                if (current.pages < 0 && !current.atEnd)
                    readPages(valueAfter(line, length, 8), current.pages, &current.atEnd);
                continue;
            }
        }
        if (lineStartsWith(line, length, "%%Trailer")) {
            current.trailer = true;
            current.inTrailer = true;
        } else if (current.inTrailer && lineStartsWith(line, length, "%%Pages:")) {
            // The trailer's count is taken only if the header deferred to it. A further "(atend)"
            // here changes nothing, which leaves the count unknown.
            if (current.atEnd)
                readPages(valueAfter(line, length, 8), current.pages, nullptr);
        } else if (lineStartsWith(line, length, "%%EOF")) {
            current.ended = true;
            current.inTrailer = false;
        }
    }
    reading.structured = current.structured;
    reading.announcedPages = current.pages;
    reading.countAtEnd = current.atEnd;
    reading.trailerSeen = current.trailer;
    reading.ended = current.ended;
    reading.pagesBefore = current.structured ? pagesBefore : -1;
    return reading;
}

bool PostScriptDocumentEnd::read(const QString &file, Reading &reading)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = f.size();
    // An empty file has nothing to map, yet counts as read: the caller gets a default reading and
    // true, whereas a failed open or mapping returns false and leaves the reading untouched.
    if (size == 0) {
        reading = Reading();
        return true;
    }
    const uchar *mapped = f.map(0, size);
    if (!mapped)
        return false;
    reading = read(reinterpret_cast<const char *>(mapped), size);
    return true;
}

QString PostScriptDocumentEnd::cutOff(const Reading &reading, int pagesShown)
{
    if (!reading.structured || reading.ended)
        return QString();
    // A deferred count that never came, with no trailer either, shows the cut without comparing
    // pages, so this precedes the check that gives up on unknown counts.
    if (reading.countAtEnd && reading.announcedPages < 0 && !reading.trailerSeen)
        return QStringLiteral("the document ends before its trailer, which was to count its pages: it was cut off");
    if (reading.announcedPages <= 0 || reading.pagesBefore < 0 || pagesShown < 0)
        return QString();
    // The pages shown cover the whole job. With 3 pages before and 5 announced, 6 shown means 3 of
    // 5; 2 shown gives -1, which the message reports as 0.
    const int shown = pagesShown - reading.pagesBefore;
    if (shown >= reading.announcedPages)
        return QString();
    return QStringLiteral("the document ends after %1 of the %2 pages it announces: it was cut off")
        .arg(qMax(0, shown))
        .arg(reading.announcedPages);
}
