#include "common/svg/sourcetext.h"

#include "common/svg/graphics/encodedimage.h"

#include <cstring>

namespace {

// Whether the text from `text` on (`available` bytes) starts with the Base64
// form of data as QByteArray::toBase64 writes it (the standard alphabet,
// padded with '='), compared as it is made, without making it.
bool startsWithBase64Of(const char *text, int available, const QByteArray &data)
{
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const int n = data.size();
    if (n == 0 || available / 4 < (n + 2) / 3)
        return false;
    const auto *d = reinterpret_cast<const uchar *>(data.constData());
    const char *t = text;
    int i = 0;
    for (; i + 3 <= n; i += 3, t += 4) {
        const uint v = uint(d[i]) << 16 | uint(d[i + 1]) << 8 | uint(d[i + 2]);
        if (t[0] != alphabet[v >> 18] || t[1] != alphabet[(v >> 12) & 63] || t[2] != alphabet[(v >> 6) & 63]
            || t[3] != alphabet[v & 63])
            return false;
    }
    if (i == n)
        return true;
    const bool two = i + 1 < n;
    const uint v = uint(d[i]) << 16 | (two ? uint(d[i + 1]) << 8 : 0u);
    return t[0] == alphabet[v >> 18] && t[1] == alphabet[(v >> 12) & 63]
        && t[2] == (two ? alphabet[(v >> 6) & 63] : '=') && t[3] == '=';
}

} // namespace

SourceText &SourceText::operator=(const QByteArray &text)
{
    kept = text;
    runs.clear();
    noted.clear();
    length = text.size();
    return *this;
}

QByteArray SourceText::text() const
{
    if (runs.empty())
        return kept;
    QByteArray out;
    out.reserve(length);
    int at = 0;
    for (const Run &run : runs) {
        out.append(kept.constData() + at, run.keptBefore);
        at += run.keptBefore;
        out += run.picture->data().toBase64();
    }
    out.append(kept.constData() + at, kept.size() - at);
    return out;
}

void SourceText::clear()
{
    *this = QByteArray();
}

void SourceText::notePicture(const std::shared_ptr<const EncodedImage> &picture)
{
    if (picture && !kept.isEmpty())
        noted.push_back(picture);
}

void SourceText::share()
{
    const std::vector<std::weak_ptr<const EncodedImage>> pictures = std::move(noted);
    noted.clear();
    if (!runs.empty() || pictures.empty())
        return;
    static const QByteArray marker("base64,");
    // A picture's run is looked for among the next few data URLs after the
    // run of the picture before it: a run written another way is passed over.
    constexpr int tries = 8;
    struct Found
    {
        int at, size;
        std::shared_ptr<const EncodedImage> picture;
    };
    std::vector<Found> found;
    int cursor = 0, held = 0;
    for (const std::weak_ptr<const EncodedImage> &noticed : pictures) {
        std::shared_ptr<const EncodedImage> picture = noticed.lock();
        if (!picture || picture->data().isEmpty())
            continue;
        const int size = (picture->data().size() + 2) / 3 * 4;
        int at = cursor;
        for (int attempt = 0; attempt < tries; ++attempt) {
            at = kept.indexOf(marker, at);
            if (at < 0)
                break;
            at += marker.size();
            if (startsWithBase64Of(kept.constData() + at, kept.size() - at, picture->data())) {
                found.push_back({at, size, std::move(picture)});
                cursor = at + size;
                held += size;
                break;
            }
        }
    }
    if (found.empty())
        return;
    // The rest of the text in one block of its own size.
    QByteArray rest(kept.size() - held, Qt::Uninitialized);
    char *to = rest.data();
    int from = 0;
    for (Found &f : found) {
        std::memcpy(to, kept.constData() + from, size_t(f.at - from));
        to += f.at - from;
        runs.push_back({f.at - from, std::move(f.picture)});
        from = f.at + f.size;
    }
    std::memcpy(to, kept.constData() + from, size_t(kept.size() - from));
    kept = rest;
}

qint64 SourceText::heldBytes() const
{
    return kept.size();
}
