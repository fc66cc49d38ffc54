#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <memory>
#include <mutex>

// A picture kept as the data it was read from (a JPEG or PNG file's bytes)
// and decoded when it is drawn. The decoded pixels go into a cache that all
// pictures of the process share, bounded in bytes (and the one picture drawn
// last that is larger than the whole cache): a drawing of many photos holds
// the pixels of the pictures drawn last, not those of every page. Pixels
// still held by someone (pixels(): a page being rasterised band by band)
// are handed out again without decoding, whether or not the cache still
// has them. A node and its clones share one EncodedImage, and so do the
// readings of one drawing alive at the same time (shared()).
class EncodedImage
{
public:
    // Largest decoded image, in pixels (1 GiB as 32-bit pixels).
    static constexpr qint64 maxPixels = qint64(1) << 28;
    // Bytes of decoded pixels the cache keeps: the photos of a page or two
    // (a 2400 x 1800 photo is 17 MB).
    static constexpr qint64 cacheBytes = qint64(64) << 20;

    // Data known to decode to a picture of this size.
    EncodedImage(const QByteArray &data, const QSize &size);
    ~EncodedImage();
    EncodedImage(const EncodedImage &) = delete;
    EncodedImage &operator=(const EncodedImage &) = delete;

    // Decodes data as the reader does: the format detected from the data,
    // the pixel count checked before decoding, 32-bit ARGB made
    // premultiplied. A null image when it cannot be decoded; *tooLarge is set
    // when the data claims more than maxPixels.
    static QImage decode(const QByteArray &data, bool *tooLarge = nullptr);

    // The picture of that data that a node of any drawing holds now, or
    // none.
    static std::shared_ptr<const EncodedImage> held(const QByteArray &data);
    // A picture of data known to decode to a picture of this size, found by
    // held() while someone holds it.
    static std::shared_ptr<const EncodedImage> shared(const QByteArray &data, const QSize &size);

    // Whether the data holds the picture to its end. A JPEG cut short still
    // decodes, the missing part made up (grey) and without a word: its data
    // must run through its markers to the end-of-image marker. Any other
    // picture cut short does not decode at all.
    static bool endsWhole(const QByteArray &data);
    // Whether a JPEG's coded data decodes without the decoder making up
    // what is damaged or missing (it goes on past such data, and the
    // picture comes out whatever it was); true for any other picture.
    // Decoded at an eighth of its size: the coded data is read whole all
    // the same.
    static bool decodesCleanly(const QByteArray &data);

    const QByteArray &data() const { return m_data; }
    QSize size() const { return m_size; }
    bool isJpeg() const { return m_jpeg; }
    // Ends whole and decodes cleanly; the decoding is done once, when asked
    // for first (the print asks for it, a drawing shown does not).
    bool isWhole() const;
    // The decoded pixels: from the cache or a holder of them, or decoded anew.
    QImage image() const;
    // The same, kept decoded for as long as the pointer is held.
    std::shared_ptr<const QImage> pixels() const;

    // Decodes done so far by the whole process (for tests and benchmarks).
    static quint64 decodeCount();

private:
    const QByteArray m_data;
    const QSize m_size;
    const bool m_jpeg;
    const bool m_whole;
    const quint64 m_key;
    // One decode at a time of this picture (bands of a page drawn on several
    // threads wait for it rather than decode it again); guards m_live.
    mutable std::mutex m_decoding;
    // The pixels decoded last, while the cache or anyone else holds them.
    mutable std::weak_ptr<const QImage> m_live;
    mutable std::once_flag m_checked;
    mutable bool m_clean = true;
};
