// The reading of a PostScript job's structure comments for how it ends:
// any bytes are read within bounds, and the same document with its lines
// ended by carriage return and line feed reads the same.
#include "dashboard/ghostscript/postscriptdocumentend.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool same(const PostScriptDocumentEnd::Reading &a, const PostScriptDocumentEnd::Reading &b)
{
    return a.structured == b.structured && a.announcedPages == b.announcedPages && a.countAtEnd == b.countAtEnd
        && a.trailerSeen == b.trailerSeen && a.ended == b.ended && a.pagesBefore == b.pagesBefore;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    const PostScriptDocumentEnd::Reading reading = PostScriptDocumentEnd::read(bytes, qint64(size));
    for (const int shown : {-1, 0, 1, 3, 1000})
        PostScriptDocumentEnd::cutOff(reading, shown);
    const QByteArray lines = QByteArray::fromRawData(bytes, int(size));
    if (!lines.contains('\r')) {
        QByteArray crlf = lines;
        crlf.replace("\n", "\r\n");
        if (!same(reading, PostScriptDocumentEnd::read(crlf.constData(), crlf.size())))
            std::abort();
    }
    return 0;
}
