#include "common/svg/graphics/encodedimage.h"

#include <QBuffer>
#include <QCache>
#include <QDebug>
#include <QHash>
#include <QImageReader>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <limits>
#include <unordered_map>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace {

using Pixels = std::shared_ptr<const QImage>;

// The decoded pixels of the pictures drawn last, by picture; the cost of an
// entry is its size in KiB. A picture larger than the whole cache is kept on
// its own, the last such one only: it is drawn again and again while shown,
// and decoding it at each drawing would be slow.
struct DecodedCache
{
    std::mutex lock;
    QCache<quint64, Pixels> images{int(EncodedImage::cacheBytes >> 10)};
    quint64 largeKey = 0;
    Pixels large;
};

DecodedCache &cache()
{
    // Never destroyed: pictures of documents destroyed at exit, after the
    // function's statics, still take themselves out of it.
    static auto *decoded = new DecodedCache;
    return *decoded;
}

std::atomic<quint64> decodes{0};

int costOf(const QImage &image)
{
    return int(std::min<qint64>(image.sizeInBytes() >> 10, std::numeric_limits<int>::max()));
}

// With c.lock held.
void keep(DecodedCache &c, quint64 key, const Pixels &pixels)
{
    if (costOf(*pixels) > c.images.maxCost()) {
        c.largeKey = key;
        c.large = pixels;
        return;
    }
    c.images.insert(key, new Pixels(pixels), costOf(*pixels));
}

// The pictures held by nodes, by the hash of their data: a drawing read
// again while a reading of it is alive (a print of the drawing a dialog
// shows) shares its pictures' data and decoded pixels instead of holding
// them twice.
struct HeldPictures
{
    std::mutex lock;
    std::unordered_multimap<uint, std::weak_ptr<const EncodedImage>> byHash;
    // The list is swept of pictures let go of when it has grown to this.
    std::size_t sweepAt = 64;
};

HeldPictures &heldPictures()
{
    static auto *held = new HeldPictures;
    return *held;
}

// The decoder's errors end the decode by a jump back to it; of its warnings,
// those that say it made up pixels are noted, the others (bytes it skipped
// between segments) are not.
struct JpegCheck
{
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    bool madeUp = false;
};

void jpegCheckFailed(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<JpegCheck *>(cinfo->err)->jump, 1);
}

void jpegCheckMessage(j_common_ptr cinfo, int level)
{
    if (level >= 0)
        return;
    switch (cinfo->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
        reinterpret_cast<JpegCheck *>(cinfo->err)->madeUp = true;
        break;
    default:
        break;
    }
}

quint64 newKey()
{
    static std::atomic<quint64> next{1};
    return next++;
}

} // namespace

EncodedImage::EncodedImage(const QByteArray &data, const QSize &size)
    : m_data(data), m_size(size), m_jpeg(data.startsWith("\xFF\xD8\xFF")), m_whole(endsWhole(data)),
      m_key(newKey())
{
}

bool EncodedImage::endsWhole(const QByteArray &data)
{
    if (!data.startsWith("\xFF\xD8"))
        return true;
    const auto *p = reinterpret_cast<const uchar *>(data.constData());
    const qsizetype n = data.size();
    qsizetype i = 2;
    while (i + 1 < n) {
        if (p[i] != 0xFF)
            return false; // no marker where one must stand
        const uchar marker = p[i + 1];
        if (marker == 0xFF) {
            ++i; // fill byte before a marker
            continue;
        }
        i += 2;
        if (marker == 0xD9)
            return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // markers without a segment
        if (i + 2 > n)
            return false;
        const qsizetype length = (qsizetype(p[i]) << 8) | p[i + 1];
        if (length < 2 || length > n - i)
            return false;
        i += length;
        if (marker != 0xDA)
            continue;
        // The coded data of a scan runs to the next marker: 0xFF followed by
        // anything but a stuffed 0 or a restart marker.
        while (i + 1 < n && !(p[i] == 0xFF && p[i + 1] != 0 && !(p[i + 1] >= 0xD0 && p[i + 1] <= 0xD7)))
            ++i;
    }
    return false;
}

std::shared_ptr<const EncodedImage> EncodedImage::held(const QByteArray &data)
{
    if (data.isEmpty())
        return nullptr;
    const uint hash = qHash(data);
    HeldPictures &h = heldPictures();
    std::lock_guard<std::mutex> lock(h.lock);
    const auto [from, to] = h.byHash.equal_range(hash);
    for (auto it = from; it != to; ++it)
        if (std::shared_ptr<const EncodedImage> picture = it->second.lock(); picture && picture->data() == data)
            return picture;
    return nullptr;
}

std::shared_ptr<const EncodedImage> EncodedImage::shared(const QByteArray &data, const QSize &size)
{
    auto picture = std::make_shared<const EncodedImage>(data, size);
    if (data.isEmpty())
        return picture;
    const uint hash = qHash(data);
    HeldPictures &h = heldPictures();
    std::lock_guard<std::mutex> lock(h.lock);
    if (h.byHash.size() >= h.sweepAt) {
        for (auto it = h.byHash.begin(); it != h.byHash.end();)
            it = it->second.expired() ? h.byHash.erase(it) : std::next(it);
        h.sweepAt = std::max<std::size_t>(64, 2 * h.byHash.size());
    }
    h.byHash.emplace(hash, picture);
    return picture;
}

EncodedImage::~EncodedImage()
{
    DecodedCache &c = cache();
    std::lock_guard<std::mutex> lock(c.lock);
    c.images.remove(m_key);
    if (c.largeKey == m_key) {
        c.largeKey = 0;
        c.large.reset();
    }
}

bool EncodedImage::decodesCleanly(const QByteArray &data)
{
    if (!data.startsWith("\xFF\xD8"))
        return true;
    jpeg_decompress_struct cinfo;
    JpegCheck check;
    cinfo.err = jpeg_std_error(&check.mgr);
    check.mgr.error_exit = jpegCheckFailed;
    check.mgr.emit_message = jpegCheckMessage;
    std::vector<JSAMPLE> row; // before the jump point: freed after a jump too
    if (setjmp(check.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(data.constData()), static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.scale_num = 1;
    cinfo.scale_denom = 8;
    jpeg_start_decompress(&cinfo);
    row.resize(std::size_t(cinfo.output_width) * std::size_t(cinfo.output_components));
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW at = row.data();
        jpeg_read_scanlines(&cinfo, &at, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return !check.madeUp;
}

bool EncodedImage::isWhole() const
{
    if (!m_whole)
        return false;
    if (!m_jpeg)
        return true;
    std::call_once(m_checked, [this] { m_clean = decodesCleanly(m_data); });
    return m_clean;
}

QImage EncodedImage::decode(const QByteArray &data, bool *tooLarge)
{
    ++decodes;
    // The pixel count is checked before decoding: a small file can claim a
    // huge image.
    QBuffer source;
    source.setData(data);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source);
    const QSize claimed = reader.size();
    const bool large = claimed.isValid() && qint64(claimed.width()) * claimed.height() > maxPixels;
    if (tooLarge)
        *tooLarge = large;
    if (large)
        return QImage();
    QImage decoded = reader.read();
    if (decoded.format() == QImage::Format_ARGB32)
        decoded = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return decoded;
}

quint64 EncodedImage::decodeCount()
{
    return decodes;
}

QImage EncodedImage::image() const
{
    const Pixels held = pixels();
    return held ? *held : QImage();
}

std::shared_ptr<const QImage> EncodedImage::pixels() const
{
    std::lock_guard<std::mutex> decoding(m_decoding);
    if (Pixels live = m_live.lock()) {
        // Drawn again: the last to leave the cache.
        DecodedCache &c = cache();
        std::lock_guard<std::mutex> lock(c.lock);
        if (!c.images.object(m_key) && c.largeKey != m_key)
            keep(c, m_key, live);
        return live;
    }
    const QImage decoded = decode(m_data);
    if (decoded.size() != m_size)
        qWarning() << "EncodedImage: the picture decoded as" << decoded.size() << "instead of" << m_size;
    if (decoded.isNull())
        return nullptr;
    auto live = std::make_shared<const QImage>(decoded);
    m_live = live;
    DecodedCache &c = cache();
    std::lock_guard<std::mutex> lock(c.lock);
    keep(c, m_key, live);
    return live;
}
