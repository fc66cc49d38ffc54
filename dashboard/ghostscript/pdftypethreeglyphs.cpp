#include "dashboard/ghostscript/pdftypethreeglyphs.h"

#include <QByteArray>
#include <QFile>

#include <cctype>
#include <cstring>

#include <zlib.h>

namespace {

// A glyph procedure starts with d0 or d1: two or six numbers and the
// operator. This many bytes of a stream hold that.
constexpr int kHeadBytes = 160;
// The most of one glyph procedure that is read.
constexpr int kMostGlyphBytes = 1 << 20;
// How far before "stream" its dictionary is looked for.
constexpr qint64 kDictionaryReach = 2048;

const char *find(const char *from, const char *end, const char *what, size_t length)
{
    if (from >= end)
        return nullptr;
    return static_cast<const char *>(::memmem(from, size_t(end - from), what, length));
}

bool contains(const char *from, const char *end, const char *what)
{
    return find(from, end, what, std::strlen(what)) != nullptr;
}

// What the Flate-compressed data inflates to, `most` bytes at most (less
// when it ends or is broken).
QByteArray inflated(const char *data, qint64 size, int most)
{
    QByteArray out(most, Qt::Uninitialized);
    z_stream z {};
    if (inflateInit(&z) != Z_OK)
        return {};
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
    z.avail_in = uInt(qMin<qint64>(size, 64 << 20));
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(most);
    while (z.avail_out > 0 && inflate(&z, Z_NO_FLUSH) == Z_OK) {
    }
    out.truncate(most - int(z.avail_out));
    inflateEnd(&z);
    return out;
}

bool isSpace(char c)
{
    return c == '\0' || std::isspace(static_cast<unsigned char>(c));
}

bool isDelimiter(char c)
{
    return std::strchr("()<>[]{}/%", c) != nullptr && c != '\0';
}

// The next token of content from `i` on (white space and comments
// skipped); empty at the end. Strings, names, arrays and dictionaries come
// as single characters or words and are of no interest here.
QByteArray nextToken(const char *data, qint64 size, qint64 &i)
{
    for (;;) {
        while (i < size && isSpace(data[i]))
            ++i;
        if (i < size && data[i] == '%') {
            while (i < size && data[i] != '\n' && data[i] != '\r')
                ++i;
            continue;
        }
        break;
    }
    if (i >= size)
        return {};
    if (data[i] == '(') {
        // A string, with its nested parentheses and escapes.
        int depth = 0;
        const qint64 start = i;
        for (; i < size; ++i) {
            if (data[i] == '\\') {
                ++i;
            } else if (data[i] == '(') {
                ++depth;
            } else if (data[i] == ')' && --depth == 0) {
                ++i;
                break;
            }
        }
        return QByteArray(data + start, 1);
    }
    if (isDelimiter(data[i])) {
        const qint64 start = i++;
        if (data[start] == '/') {
            while (i < size && !isSpace(data[i]) && !isDelimiter(data[i]))
                ++i;
        }
        return QByteArray(data + start, 1);
    }
    const qint64 start = i;
    while (i < size && !isSpace(data[i]) && !isDelimiter(data[i]))
        ++i;
    return QByteArray(data + start, int(i - start));
}

bool isNumber(const QByteArray &token)
{
    bool ok = false;
    token.toDouble(&ok);
    return ok;
}

} // namespace

bool PdfTypeThreeGlyphs::beyondOneOutline(const char *data, qint64 size)
{
    qint64 i = 0;
    int numbers = 0;
    QByteArray token = nextToken(data, size, i);
    while (isNumber(token)) {
        ++numbers;
        token = nextToken(data, size, i);
    }
    if (token == "d0")
        return numbers == 2;
    if (token != "d1" || numbers != 6)
        return false;
    for (token = nextToken(data, size, i); !token.isEmpty(); token = nextToken(data, size, i)) {
        if (token == "f*" || token == "B*" || token == "b*" || token == "W" || token == "W*")
            return true;
        if (token == "ID") {
            // An inline picture's data, up to its EI.
            qint64 end = i + 1;
            while (end + 2 <= size
                   && !(data[end] == 'E' && data[end + 1] == 'I' && isSpace(data[end - 1])
                        && (end + 2 == size || isSpace(data[end + 2]) || isDelimiter(data[end + 2]))))
                ++end;
            i = end + 2;
        }
    }
    return false;
}

bool PdfTypeThreeGlyphs::found(const QString &pdf)
{
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size <= 0)
        return false;
    QByteArray read;
    const char *data = reinterpret_cast<const char *>(file.map(0, size));
    if (!data) {
        read = file.readAll();
        if (read.size() != size)
            return false;
        data = read.constData();
    }
    const char *const end = data + size;
    for (const char *at = find(data, end, "stream", 6); at; at = find(at + 6, end, "stream", 6)) {
        // "endstream" closes a stream; a stream's data starts at the end of
        // the line of its keyword.
        if (at - data >= 3 && std::memcmp(at - 3, "end", 3) == 0)
            continue;
        const char *body = at + 6;
        if (body < end && *body == '\r')
            ++body;
        if (body >= end || *body != '\n')
            continue;
        ++body;
        // The stream's dictionary: from its object's start on.
        const char *reach = at - qMin<qint64>(at - data, kDictionaryReach);
        const char *objectStart = reach;
        for (const char *o = find(reach, at, " obj", 4); o; o = find(o + 4, at, " obj", 4))
            objectStart = o;
        // Pictures and forms are no glyph procedures.
        if (contains(objectStart, at, "/Image") || contains(objectStart, at, "/XObject"))
            continue;
        const bool flate = contains(objectStart, at, "/FlateDecode");
        if (!flate && contains(objectStart, at, "/Filter"))
            continue;
        // The stream's data ends at its "endstream" (or where the next
        // stream begins, in a damaged file): each byte of the file is read
        // as part of one stream only.
        const char *next = find(body, end, "stream", 6);
        const char *dataEnd = !next ? end : next - body >= 3 && std::memcmp(next - 3, "end", 3) == 0 ? next - 3 : next;
        auto content = [&](int most) {
            return flate ? inflated(body, dataEnd - body, most)
                         : QByteArray::fromRawData(body, int(qMin<qint64>(dataEnd - body, most)));
        };
        // Only a glyph procedure starts with d0 or d1: the rest of a stream
        // is read only then.
        const QByteArray head = content(kHeadBytes);
        if (!head.contains("d0") && !head.contains("d1"))
            continue;
        const QByteArray glyph = content(kMostGlyphBytes);
        if (beyondOneOutline(glyph.constData(), glyph.size()))
            return true;
    }
    return false;
}
