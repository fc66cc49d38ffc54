/*
 * Finds a stroked font by scanning the raw bytes of a document for the key and its value, without
 * interpreting the PostScript; found() opens the file and hands its bytes to definesStrokedFont().
 */
#include "dashboard/ghostscript/postscriptstrokedfonts.h"

#include <QFile>

#include <cctype>
#include <cstring>

bool PostScriptStrokedFonts::definesStrokedFont(const char *data, qint64 size)
{
    static const char key[] = "/PaintType";
    constexpr qint64 keyLength = sizeof(key) - 1;
    const char *const end = data + size;
    const char *at = data;
    while (at < end) {
        at = static_cast<const char *>(::memmem(at, size_t(end - at), key, size_t(keyLength)));
        if (!at)
            return false;
        const char *value = at + keyLength;
        at = value;
        // A longer name such as /PaintTypes is no match; the search goes on behind the key, so a
        // later font still counts after one of PaintType 0.
        if (value >= end || !std::isspace(static_cast<unsigned char>(*value)))
            continue;
        while (value < end && std::isspace(static_cast<unsigned char>(*value)))
            ++value;
        // The value 2 itself, not 20 or 2.5; what follows it delimits it.
        if (value < end && *value == '2'
            && (value + 1 == end
                || (!std::isalnum(static_cast<unsigned char>(value[1])) && value[1] != '.' && value[1] != '#')))
            return true;
    }
    return false;
}

bool PostScriptStrokedFonts::found(const QString &postScript)
{
    QFile file(postScript);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size <= 0)
        return false;
    if (const uchar *mapped = file.map(0, size))
        return definesStrokedFont(reinterpret_cast<const char *>(mapped), size);
    // Reached when the file cannot be mapped: it is then read whole into memory.
    const QByteArray bytes = file.readAll();
    return definesStrokedFont(bytes.constData(), bytes.size());
}
