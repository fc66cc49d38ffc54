#pragma once

#include "common/svg/graphics/encodedimage.h"
#include "common/svg/nodes/snode.h"

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include <memory>

// An embedded raster image. A picture read from data keeps that data and is
// decoded when it is drawn (EncodedImage), so that a drawing of many photos
// does not hold the pixels of all of them; a picture given as pixels (an
// edit, a split) holds them. Decoded images are QImages so that documents
// can be read on one thread and painted on others.
class ImageNode : public SNode {
public:
    // Largest decoded image, in pixels (1 GiB as 32-bit pixels).
    static constexpr qint64 maxPixels = EncodedImage::maxPixels;

    ImageNode(const QByteArray &data, bool predithered, const QSizeF &size, SNode *parent = nullptr);
    ImageNode(const QImage &image, bool predithered, SNode *parent = nullptr);

    SNode *clone(SNode *parent) const override;
    QRectF boundingRect(bool asRead, const QTransform &t) const override;
    bool isEmpty() const override;
    void paint(QPainter *p, int flags, const QTransform &t) override;
    QPainterPath shape() const override;

    // The decoded picture (decoded now when it is not in the cache).
    QImage getImage() const { return encoded ? encoded->image() : image; }
    // The decoded picture kept decoded while the pointer is held (one who
    // draws it again and again, band by band); null for a picture given as
    // pixels, which holds them anyway.
    std::shared_ptr<const QImage> keepDecoded() const { return encoded ? encoded->pixels() : nullptr; }
    // Its size in pixels, without decoding it.
    QSize pixelSize() const { return encoded ? encoded->size() : image.size(); }
    void setImage(const QImage &img)
    {
        image = img;
        // The picture is no longer the one it was read as.
        encoded.reset();
        unreadable = false;
        contentChanged();
    }
    // False for a picture read from data that does not decode (damaged,
    // too large) or decodes only in part (cut short): it shows nothing, or
    // less than it holds.
    bool decodesWhole() const { return !unreadable && (!encoded || encoded->isWhole()); }
    // The JPEG data the image was read from while it is unchanged (empty
    // otherwise): written back as it came, a photo keeps its size, not the
    // several times larger size of its pixels written as PNG.
    QByteArray jpegData() const { return encoded && encoded->isJpeg() ? encoded->data() : QByteArray(); }
    // The picture as read (shared with clones and with other readings of
    // the same data); null for one given as pixels.
    const std::shared_ptr<const EncodedImage> &encodedImage() const { return encoded; }
    const QPointF &getPosition() const { return position; }
    bool isPredithered() const { return predithered; }

    void showAll();
    void showEngraveOnly();
    void showVectorOnly();

    // Outline of the image's non-white pixels, in pixel coordinates.
    QPainterPath outlinePath() const;

private:
    // The picture as read, shared with clones; null for one given as pixels.
    std::shared_ptr<const EncodedImage> encoded;
    QImage image;
    QPointF position;
    bool predithered = false;
    // Read from data that gave no picture.
    bool unreadable = false;
};
