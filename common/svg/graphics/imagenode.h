#pragma once

#include "common/svg/nodes/snode.h"

#include <QByteArray>
#include <QImage>
#include <QSizeF>

// An embedded raster image. The decoded image is held as a QImage so that
// documents can be read on one thread and painted on others.
class ImageNode : public SNode {
public:
    // Largest decoded image, in pixels (1 GiB as 32-bit pixels).
    static constexpr qint64 maxPixels = qint64(1) << 28;

    ImageNode(const QByteArray &data, bool predithered, const QSizeF &size, SNode *parent = nullptr);
    ImageNode(const QImage &image, bool predithered, SNode *parent = nullptr);

    SNode *clone(SNode *parent) const override;
    QRectF boundingRect(bool asRead, const QTransform &t) const override;
    bool isEmpty() const override;
    void paint(QPainter *p, int flags, const QTransform &t) override;
    QPainterPath shape() const override;

    const QImage &getImage() const { return image; }
    void setImage(const QImage &img)
    {
        image = img;
        // The picture is no longer the one it was read as.
        jpeg.clear();
        contentChanged();
    }
    // The JPEG data the image was read from while it is unchanged (empty
    // otherwise): written back as it came, a photo keeps its size, not the
    // several times larger size of its pixels written as PNG.
    const QByteArray &jpegData() const { return jpeg; }
    const QPointF &getPosition() const { return position; }
    bool isPredithered() const { return predithered; }

    void showAll();
    void showEngraveOnly();
    void showVectorOnly();

    // Outline of the image's non-white pixels, in pixel coordinates.
    QPainterPath outlinePath() const;

private:
    QImage image;
    QByteArray jpeg;
    QPointF position;
    bool predithered = false;
};
