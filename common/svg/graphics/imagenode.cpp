/*
 * Holds a raster picture either as shared encoded data or as plain pixels, and places, paints and
 * traces it. Reading from data reuses a picture already held elsewhere or decodes once to learn
 * the size, then scales the node so that the picture fills the size asked for. Bounds use the
 * recorded size, while paint() and outlinePath() fetch pixels through getImage(), which may
 * decode. The show modes change only the opacity.
 */
#include "common/svg/graphics/imagenode.h"

#include "common/svg/nodes/nodebasics.h"
#include "common/utilities/common/appdatafile.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>
#include <QPainter>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

ImageNode::ImageNode(const QByteArray &data, bool predithered, const QSizeF &size, SNode *parent)
    : SNode(TypeImage, parent, true), predithered(predithered)
{
    // Decoded once here, to know that it is a picture and its size; its
    // pixels are let go and decoded again when it is drawn. A picture that
    // another reading holds is known already.
    std::shared_ptr<const EncodedImage> same = EncodedImage::held(data);
    QSize pixels(0, 0);
    if (same) {
        pixels = same->size();
    } else {
        bool tooLarge = false;
        const QImage decoded = EncodedImage::decode(data, &tooLarge);
        if (tooLarge) {
            // decode() gives back just a null image and the flag, so the claimed size is read
            // again for the message.
            QBuffer source;
            source.setData(data);
            source.open(QIODevice::ReadOnly);
            qWarning() << "Image too large:" << QImageReader(&source).size();
        }
        if (decoded.isNull()) {
            // Empty data does not count as unreadable, so decodesWhole() stays true for it.
            unreadable = !data.isEmpty();
            qWarning() << "Could not create image from data:" << data;
            AppDataFile log(QStringLiteral("failedImage.log"), QString());
            if (log.open(QIODevice::WriteOnly | QIODevice::Truncate))
                log.write(data);
        } else {
            pixels = decoded.size();
            same = EncodedImage::shared(data, pixels);
        }
    }
    double targetWidth = size.width();
    double targetHeight = size.height();
    // Written as a negated test so that NaN, like zero or a negative size, falls back to the pixel
    // size and a scale of 1.
    if (!(targetWidth > 0))
        targetWidth = pixels.width();
    if (!(targetHeight > 0))
        targetHeight = pixels.height();
    // 200 x 100 pixels asked for at 50 x 50 give scales of 0.25 and 0.5: the proportions are not
    // kept. The test avoids dividing by zero when there is no picture.
    const double sx = pixels.width() > 0 ? targetWidth / pixels.width() : 1.0;
    const double sy = pixels.height() > 0 ? targetHeight / pixels.height() : 1.0;
    if (pixels.width() > 0 || pixels.height() > 0)
        transform = QTransform::fromScale(sx, sy);
    encoded = std::move(same);
    contentChanged();
    requestUpdate();
}

ImageNode::ImageNode(const QImage &image, bool predithered, SNode *parent)
    : SNode(TypeImage, parent, true), image(image), predithered(predithered)
{
}

SNode *ImageNode::clone(SNode *newParent) const
{
    // The pixel constructor serves both forms, so cloning decodes nothing; a picture read from
    // data has a null image here and shares its data through encoded.
    auto *copy = new ImageNode(image, predithered, newParent);
    copy->encoded = encoded;
    copy->unreadable = unreadable;
    baseSNodeClone(copy, this);
    copy->position = position;
    return copy;
}

QRectF ImageNode::boundingRect(bool, const QTransform &t) const
{
    // A decoded picture has a device-pixel ratio of 1.
    const double ratio = !encoded && image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    const QSize pixels = pixelSize();
    // 800 pixels at a ratio of 2 are 400 units wide.
    const QSizeF size(std::round(pixels.width() / ratio), std::round(pixels.height() / ratio));
    return t.mapRect(QRectF(position, size));
}

bool ImageNode::isEmpty() const
{
    return !encoded && image.isNull();
}

void ImageNode::paint(QPainter *p, int flags, const QTransform &t)
{
    // Fetched once, for both the drawing and the size of the highlight.
    const QImage shown = getImage();
    p->drawImage(position, shown);
    if (flags & Highlight) {
        const QRectF rect(position, QSizeF(shown.size()));
        const QTransform r = Nodes::sceneTransform(this);
        p->setCompositionMode(QPainter::CompositionMode_Difference);
        p->fillRect(rect, Nodes::highlightBrush(QBrush(Qt::black, Qt::SolidPattern), r, t));
        // Paints beneath what is there, so the white shows only where pixels are still wholly or
        // partly clear.
        p->setCompositionMode(QPainter::CompositionMode_DestinationOver);
        p->fillRect(rect, Qt::white);
    }
}

QPainterPath ImageNode::shape() const
{
    // No outline is offered here; outlinePath() traces one on request.
    return QPainterPath();
}

void ImageNode::showAll()
{
    opacity = 1.0;
    contentChanged();
    requestUpdate();
}

void ImageNode::showEngraveOnly()
{
    opacity = 1.0;
    contentChanged();
    requestUpdate();
}

void ImageNode::showVectorOnly()
{
    opacity = 0.0;
    contentChanged();
    requestUpdate();
}

QPainterPath ImageNode::outlinePath() const
{
    QPainterPath result;
    const QImage picture = getImage();
    if (picture.isNull())
        return result;
    // What the picture shows, laid over white as it is engraved: its clear
    // parts are white, not the black that dropping alpha would leave.
    QImage rgb;
    if (picture.hasAlphaChannel()) {
        rgb = QImage(picture.size(), QImage::Format_RGB888);
        rgb.fill(Qt::white);
        QPainter over(&rgb);
        over.drawImage(0, 0, picture);
    } else {
        rgb = picture.convertToFormat(QImage::Format_RGB888);
    }
    // Contours are traced around non-zero pixels, so white has to become 0. A pixel of 254, 254,
    // 254 turns into 1 and is still traced.
    rgb.invertPixels();
    // Shares the memory of rgb, which must stay alive and unchanged until the grey copy is made.
    // The line length is passed because QImage pads lines to 4 bytes: 5 pixels take 15 bytes in a
    // line of 16.
    const cv::Mat wrapped(rgb.height(), rgb.width(), CV_8UC3, rgb.bits(), size_t(rgb.bytesPerLine()));
    cv::Mat grey;
    cv::cvtColor(wrapped, grey, cv::COLOR_RGB2GRAY);
    cv::Mat bordered;
    // The frame of zeros keeps dark areas at the picture's edge off the edge of the traced matrix;
    // it also shifts all coordinates by 1.
    cv::copyMakeBorder(grey, bordered, 1, 1, 1, 1, cv::BORDER_CONSTANT, cv::Scalar(0));
    std::vector<std::vector<cv::Point>> contours;
    // Outer edges and holes come in one flat list, with straight runs cut down to their end
    // points.
    cv::findContours(bordered, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE, cv::Point(0, 0));
    for (const auto &contour : contours) {
        if (contour.empty())
            continue;
        QPainterPath sub;
        sub.moveTo(contour[0].x, contour[0].y);
        for (size_t i = 1; i < contour.size(); ++i)
            sub.lineTo(contour[i].x, contour[i].y);
        sub = sub.simplified();
        sub.closeSubpath();
        result.addPath(sub);
    }
    // Takes back the shift of the frame: pixel (0, 0) was traced at (1, 1).
    return result.translated(-1, -1);
}
