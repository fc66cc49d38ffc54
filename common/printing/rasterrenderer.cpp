#include "common/printing/rasterrenderer.h"

#include "common/printing/dithering/cvfilter.h"
#include "common/printing/imageprocessor.h"
#include "common/svg/graphics/imagenode.h"
#include "common/svg/nodes/nodebasics.h"

#include <QThreadPool>

#include <cmath>

RasterRenderer::RasterRenderer(std::shared_ptr<SvgDoc> document, int pageIndex, const QPointF &scale,
                               const QRectF &region, std::set<SNode *> nodes, std::shared_ptr<CvFilter> filter)
    : m_document(std::move(document)), m_pageIndex(pageIndex), m_nodes(std::move(nodes)), m_scaleX(scale.x()),
      m_scaleY(scale.y()), m_filter(std::move(filter))
{
    const QPoint topLeft(int(std::floor(region.left() * m_scaleX)), int(std::floor(region.top() * m_scaleY)));
    const QPoint bottomRight(int(std::ceil(region.right() * m_scaleX)), int(std::ceil(region.bottom() * m_scaleY)));
    m_pixelRect = QRect(topLeft, bottomRight).adjusted(-1, -1, 1, 1);
    m_tilesAcross = int(std::ceil(m_pixelRect.width() / double(TileWidth)));
}

bool RasterRenderer::isLastRowOfBand(int row) const
{
    const int a = row - m_pixelRect.top();
    return ((a % BandHeight) + BandHeight) % BandHeight == BandHeight - 1;
}

bool RasterRenderer::isBandStart(int row) const
{
    const int a = row - m_pixelRect.top();
    if (((a % BandHeight) + BandHeight) % BandHeight == 0)
        return true;
    return a / BandHeight != m_bandHeld;
}

std::vector<unsigned char> RasterRenderer::line(int row)
{
    const int a = row - m_pixelRect.top();
    if (a < 0 || a >= m_pixelRect.height() || m_tilesAcross <= 0)
        return {};
    const int band = a / BandHeight;
    if (band != m_bandHeld)
        paintBand(band);
    const unsigned char *data = m_band.ptr<unsigned char>(a - band * BandHeight + 1);
    return std::vector<unsigned char>(data, data + m_band.cols);
}

void RasterRenderer::paintBand(int band)
{
    m_bandHeld = band;
    ++m_bandsPainted;
    if (m_bandsPainted == 1)
        for (SNode *node : m_nodes)
            if (const ImageNode *image = Nodes::asImageNode(node))
                if (auto pixels = image->keepDecoded())
                    m_pictures.push_back(std::move(pixels));
    m_band = cv::Mat::zeros(BandHeight + 3, m_tilesAcross * TileWidth, CV_8U);
    QThreadPool pool;
    for (int i = 0; i < m_tilesAcross; ++i) {
        const int x0 = i * TileWidth;
        const QRectF source((m_pixelRect.left() + x0) / m_scaleX,
                            (m_pixelRect.top() + band * BandHeight - 1) / m_scaleY, TileWidth / m_scaleX,
                            (BandHeight + 3) / m_scaleY);
        auto *task = new ImageProcessor(m_band.colRange(x0, x0 + TileWidth), m_document, m_pageIndex, m_nodes,
                                        QRectF(0, 0, TileWidth, BandHeight + 3), source, m_filter);
        task->setAutoDelete(true);
        pool.start(task, 0);
    }
    pool.waitForDone();
    // Once every band is painted the pictures are let go; a band painted
    // again decodes them again.
    const int bands = (m_pixelRect.height() + BandHeight - 1) / BandHeight;
    if (m_bandsPainted >= bands)
        m_pictures.clear();
}
