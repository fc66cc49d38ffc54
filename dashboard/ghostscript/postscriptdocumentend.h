#pragma once

#include <QString>
#include <QtGlobal>

// What the structure comments of a job's PostScript announce of its end, so
// that a job cut off on its way (it simply stops after a page, with neither
// its trailer nor "%%EOF") is told from a whole shorter one: Ghostscript
// draws both alike. Read from the last document of the data (PostScript
// after PostScript: the documents that start with a "%!PS-Adobe-" line), and
// outside the documents embedded in it ("%%BeginDocument:" ...
// "%%EndDocument") and its resources. Only a document that claims the
// structure ("%!PS-Adobe-" and "%%Pages:") and ends without its "%%EOF"
// line can count as cut off; a document without the comments never does.
class PostScriptDocumentEnd
{
public:
    struct Reading {
        // The last document starts with a "%!PS-Adobe-" line.
        bool structured = false;
        // The pages it announces ("%%Pages:" in its header, or in its
        // trailer after "%%Pages: (atend)"); -1 when it gives no number.
        int announcedPages = -1;
        // Its header leaves the page count to the trailer.
        bool countAtEnd = false;
        bool trailerSeen = false;
        // Its "%%EOF" line came.
        bool ended = false;
        // The pages the documents before it in the data announce; -1 when
        // one of them gives no number (or there is data before it that is
        // no such document).
        int pagesBefore = 0;
    };

    static Reading read(const char *data, qint64 size);
    // False when the file cannot be read.
    static bool read(const QString &file, Reading &reading);

    // Why the last document is cut off, given the pages Ghostscript showed
    // of the data: it ends without its "%%EOF" line, and before the pages it
    // announces were shown, or before the trailer that was to count them.
    // Empty when it is whole, or does not tell.
    static QString cutOff(const Reading &reading, int pagesShown);
};
