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
    // The pixel count is checked before decoding: a small file can claim a
    // huge image.
    QBuffer source;
    source.setData(data);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source);
    const QSize claimed = reader.size();
    QImage decoded;
    if (claimed.isValid() && qint64(claimed.width()) * claimed.height() > maxPixels)
        qWarning() << "Image too large:" << claimed;
    else
        decoded = reader.read();
    if (decoded.isNull()) {
        qWarning() << "Could not create image from data:" << data;
        AppDataFile log(QStringLiteral("failedImage.log"), QString());
        if (log.open(QIODevice::WriteOnly | QIODevice::Truncate))
            log.write(data);
    }
    if (decoded.format() == QImage::Format_ARGB32)
        decoded = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double targetWidth = size.width();
    double targetHeight = size.height();
    if (!(targetWidth > 0))
        targetWidth = decoded.width();
    if (!(targetHeight > 0))
        targetHeight = decoded.height();
    const double sx = decoded.width() > 0 ? targetWidth / decoded.width() : 1.0;
    const double sy = decoded.height() > 0 ? targetHeight / decoded.height() : 1.0;
    if (decoded.width() > 0 || decoded.height() > 0)
        transform = QTransform::fromScale(sx, sy);
    image = decoded;
    if (!decoded.isNull() && data.startsWith("\xFF\xD8\xFF"))
        jpeg = data;
    contentChanged();
    requestUpdate();
}

ImageNode::ImageNode(const QImage &image, bool predithered, SNode *parent)
    : SNode(TypeImage, parent, true), image(image), predithered(predithered)
{
}

SNode *ImageNode::clone(SNode *newParent) const
{
    auto *copy = new ImageNode(image, predithered, newParent);
    copy->jpeg = jpeg;
    baseSNodeClone(copy, this);
    copy->position = position;
    return copy;
}

QRectF ImageNode::boundingRect(bool, const QTransform &t) const
{
    const double ratio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    const QSizeF size(std::round(image.width() / ratio), std::round(image.height() / ratio));
    return t.mapRect(QRectF(position, size));
}

bool ImageNode::isEmpty() const
{
    return image.isNull();
}

void ImageNode::paint(QPainter *p, int flags, const QTransform &t)
{
    p->drawImage(position, image);
    if (flags & Highlight) {
        const QRectF rect(position, QSizeF(image.size()));
        const QTransform r = Nodes::sceneTransform(this);
        p->setCompositionMode(QPainter::CompositionMode_Difference);
        p->fillRect(rect, Nodes::highlightBrush(QBrush(Qt::black, Qt::SolidPattern), r, t));
        p->setCompositionMode(QPainter::CompositionMode_DestinationOver);
        p->fillRect(rect, Qt::white);
    }
}

QPainterPath ImageNode::shape() const
{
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
    if (image.isNull())
        return result;
    QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    rgb.invertPixels();
    const cv::Mat wrapped(rgb.height(), rgb.width(), CV_8UC3, rgb.bits(), size_t(rgb.bytesPerLine()));
    cv::Mat grey;
    cv::cvtColor(wrapped, grey, cv::COLOR_RGB2GRAY);
    cv::Mat bordered;
    cv::copyMakeBorder(grey, bordered, 1, 1, 1, 1, cv::BORDER_CONSTANT, cv::Scalar(0));
    std::vector<std::vector<cv::Point>> contours;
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
    return result.translated(-1, -1);
}
