/*
 * Splits a job's data into the documents it holds. files() maps the input, has boundaries() find
 * the offsets where later documents begin, and writes the range between each two offsets to a file
 * of its own; a job without such offsets is returned as the input itself, uncopied.
 */
#include "dashboard/ghostscript/documentparts.h"

#include <QFile>

#include <cstring>
#include <string.h>

namespace {

bool startsWith(const char *data, qint64 size, qint64 at, const char *text)
{
    const qint64 length = qint64(std::strlen(text));
    // The length is compared first, so that memcmp never reads past the data.
    return size - at >= length && std::memcmp(data + at, text, size_t(length)) == 0;
}

bool isGap(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0' || c == '\x04';
}

qint64 afterGap(const char *data, qint64 size, qint64 at)
{
    while (at < size && isGap(data[at]))
        ++at;
    return at;
}

} // namespace

QVector<qint64> DocumentParts::boundaries(const char *data, qint64 size)
{
    QVector<qint64> found;
    if (!data || size <= 0)
        return found;
    bool inPdf = startsWith(data, size, afterGap(data, size, 0), "%PDF-");
    static const char kEnd[] = "%%EOF";
    const qint64 endLength = qint64(sizeof kEnd - 1);
    qint64 at = 0;
    while (at < size) {
        // memmem rather than strstr: the data is binary and may hold zero bytes.
        const void *hit = ::memmem(data + at, size_t(size - at), kEnd, size_t(endLength));
        if (!hit)
            break;
        const qint64 end = static_cast<const char *>(hit) - data;
        at = end + endLength;
        if (end > 0 && data[end - 1] != '\n' && data[end - 1] != '\r')
            continue; // not a line of its own
        const qint64 next = afterGap(data, size, at);
        // In "%PDF-1.4\n%%EOF\n%!PS" the marker stands at 9 and the gap ends at 15, so 15 is the
        // boundary. When neither header follows, inPdf stays as it was and the search goes on to
        // the next marker.
        if (startsWith(data, size, next, "%PDF-")) {
            found << next;
            inPdf = true;
        } else if (inPdf && startsWith(data, size, next, "%!")) {
            found << next;
            inPdf = false;
        }
    }
    return found;
}

QStringList DocumentParts::files(const QString &input, const QString &folder, QString &error)
{
    QFile file(input);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(input, file.errorString());
        return {};
    }
    const qint64 size = file.size();
    // An empty file cannot be mapped, so it is passed on before that.
    if (size == 0)
        return {input};
    const uchar *mapped = file.map(0, size);
    if (!mapped) {
        error = QStringLiteral("cannot read %1: %2").arg(input, file.errorString());
        return {};
    }
    const char *data = reinterpret_cast<const char *>(mapped);
    QVector<qint64> starts = boundaries(data, size);
    if (starts.isEmpty())
        return {input};
    // With 0 in front, each part runs to the next start: 0 and 15 in 40 bytes give bytes 0 to 14
    // and 15 to 39.
    starts.prepend(0);
    QStringList parts;
    for (int i = 0; i < starts.size(); ++i) {
        const qint64 from = starts[i];
        const qint64 to = i + 1 < starts.size() ? starts[i + 1] : size;
        QFile part(QStringLiteral("%1/part%2").arg(folder).arg(i + 1));
        // QFile buffers its writes; without the flush, a full disk might go unnoticed here.
        if (!part.open(QIODevice::WriteOnly) || part.write(data + from, to - from) != to - from || !part.flush()) {
            error = QStringLiteral("cannot write document %1 of the job: %2").arg(i + 1).arg(part.errorString());
            return {};
        }
        parts << part.fileName();
    }
    return parts;
}
