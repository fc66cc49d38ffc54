/*
 * Renders one tile of a page to grey pixels and applies an optional filter. run draws the selected
 * nodes on a canvas larger than the tile, so that the filter sees the artwork around it, then
 * inverts, filters and copies only the tile's own part to m_tile. When there is no document or no
 * area, the tile is left as it was.
 */
#include "common/printing/imageprocessor.h"

#include "common/printing/dithering/stampfilter.h"
#include "common/printing/graphicsrendererinfoengraving.h"
#include "common/svg/svgdoc.h"

#include <QImage>
#include <QPainter>

#include <opencv2/imgproc.hpp>

#include <algorithm>

// m_filter has to be declared before m_border, which reads the member after the parameter was
// moved from. The scales are pixels per source unit, so source must not have a zero width or
// height.
ImageProcessor::ImageProcessor(cv::Mat tile, std::shared_ptr<SvgDoc> document, int pageIndex,
                               std::set<SNode *> nodes, const QRectF &target, const QRectF &source,
                               std::shared_ptr<CvFilter> filter, const QRect &reach)
    : m_tile(tile), m_document(std::move(document)), m_pageIndex(pageIndex), m_nodes(std::move(nodes)),
      m_target(target), m_source(source), m_filter(std::move(filter)), m_reach(reach),
      m_border(m_filter ? m_filter->margin() : 0),
      m_scaleX(target.width() / source.width()), m_scaleY(target.height() / source.height())
{
}

void ImageProcessor::run()
{
    const int m = std::max(0, m_border);
    const int tileWidth = int(m_target.width());
    const int tileHeight = int(m_target.height());
    // The canvas's extra pixels on each side: the margin, but none past the
    // reach (a shoulder far wider than the artwork would otherwise ask for
    // a canvas of more memory than there is).
    int left = m, top = m, right = m, bottom = m;
    // With margin 20 and a reach starting at -5, left is 5. The + 1 is there because
    // QRect::right() is the last pixel inside: a tile 100 wide with right() at 109 gets 10 extra.
    if (m_reach.isValid()) {
        left = std::clamp(-m_reach.left(), 0, m);
        top = std::clamp(-m_reach.top(), 0, m);
        right = std::clamp(m_reach.right() + 1 - tileWidth, 0, m);
        bottom = std::clamp(m_reach.bottom() + 1 - tileHeight, 0, m);
    }
    const int width = tileWidth + left + right;
    const int height = tileHeight + top + bottom;
    if (width <= 0 || height <= 0 || !m_document)
        return;
    // The source grows by the same pixels divided by the scale, which keeps the scale and puts the
    // tile's corner at (left, top) on the canvas.
    const QRectF source(m_source.x() - left / m_scaleX, m_source.y() - top / m_scaleY,
                        m_source.width() + (left + right) / m_scaleX, m_source.height() + (top + bottom) / m_scaleY);
    QImage canvas(width, height, QImage::Format_RGB888);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        std::unique_ptr<GraphicsRendererInfo> info = std::make_unique<GraphicsRendererInfoEngraving>(
            &painter, QRectF(0, 0, width, height), source, m_document->hasPageClip(m_pageIndex),
            m_document->pageClipPolygon(m_pageIndex), &m_nodes, 0);
        GraphicsRendererInfo::renderTree(m_document.get(), info);
        painter.end();
    }
    // Paper becomes 0 and dark artwork high.
    canvas.invertPixels(QImage::InvertRgb);
    // Wraps the canvas memory without a copy, so canvas must outlive rgb. The stride is passed
    // because QImage pads its rows: 5 pixels take 15 bytes but 16 per line.
    const cv::Mat rgb(height, width, CV_8UC3, canvas.bits(), size_t(canvas.bytesPerLine()));
    cv::Mat grey;
    cv::cvtColor(rgb, grey, cv::COLOR_RGB2GRAY);
    if (m_filter) {
        m_filter->applyIfNotEmpty(grey);
        if (m_filter->kind() == 2) {
            const auto *stamp = static_cast<const StampFilter *>(m_filter.get());
            const double sx = m_document->scaleX();
            const double sy = m_document->scaleY();
            QImage fenceImage(width, height, QImage::Format_RGB888);
            fenceImage.fill(Qt::white);
            {
                QPainter painter(&fenceImage);
                painter.setWorldTransform(QTransform::fromScale(sx, sy) * stamp->fenceTransform());
                painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
                // A stroke is centred on its path, so double the margin reaches one margin
                // outwards. The path is divided by sx and sy to cancel the painter's scale, which
                // then affects only the pen width.
                painter.setPen(QPen(Qt::black, 2 * stamp->fenceMargin(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                const QPainterPath fence = stamp->fencePath().translated(-source.topLeft());
                painter.drawPath(QTransform::fromScale(1 / sx, 1 / sy).map(fence));
            }
            const cv::Mat fenceRgb(height, width, CV_8UC3, fenceImage.bits(), size_t(fenceImage.bytesPerLine()));
            cv::Mat fenceGrey;
            cv::cvtColor(fenceRgb, fenceGrey, cv::COLOR_RGB2GRAY);
            grey = cv::Scalar(255) - grey;
            // The subtraction saturates at 0: a grey of 40 becomes 215, stays 215 inside the black
            // fence and drops to 0 on the white outside.
            cv::subtract(grey, fenceGrey, grey);
        }
    }
    const int copyWidth = std::min(tileWidth, grey.cols - left);
    const int copyHeight = std::min(tileHeight, grey.rows - top);
    if (copyWidth <= 0 || copyHeight <= 0)
        return;
    // The target is a view into m_tile; copyTo writes through it only while size and type match,
    // so the tile needs the same pixel type as grey.
    grey(cv::Rect(left, top, copyWidth, copyHeight)).copyTo(m_tile(cv::Rect(0, 0, copyWidth, copyHeight)));
}
