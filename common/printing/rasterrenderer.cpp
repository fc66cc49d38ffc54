#include "common/printing/rasterrenderer.h"

#include "common/printing/dithering/cvfilter.h"
#include "common/printing/imageprocessor.h"
#include "common/svg/graphics/imagenode.h"
#include "common/svg/nodes/nodebasics.h"

#include <QThread>

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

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
    std::vector<std::unique_ptr<ImageProcessor>> tiles;
    tiles.reserve(std::size_t(m_tilesAcross));
    for (int i = 0; i < m_tilesAcross; ++i) {
        const int x0 = i * TileWidth;
        const QRectF source((m_pixelRect.left() + x0) / m_scaleX,
                            (m_pixelRect.top() + band * BandHeight - 1) / m_scaleY, TileWidth / m_scaleX,
                            (BandHeight + 3) / m_scaleY);
        // All of the process's artwork lies in the pixel rectangle: a
        // filter's canvas needs to reach no further, but for room around it.
        const QPoint origin(m_pixelRect.left() + x0, m_pixelRect.top() + band * BandHeight - 1);
        const QRect reach = m_pixelRect.adjusted(-2, -2, 2, 2).translated(-origin);
        tiles.push_back(std::make_unique<ImageProcessor>(m_band.colRange(x0, x0 + TileWidth), m_document,
                                                         m_pageIndex, m_nodes, QRectF(0, 0, TileWidth, BandHeight + 3),
                                                         source, m_filter, reach));
    }
    // The tiles are painted by helper threads and by this one, each tile
    // into its own columns of the band. A helper that cannot be started
    // (the process at its limit of threads or of memory) leaves its tiles
    // to the others: a pool would count such a thread as busy for good and
    // never finish the band.
    // A tile that fails (no memory for its canvas) fails the band: the
    // first failure is handed to the caller once every thread has ended,
    // as a failure of the thread that asked for the row.
    std::atomic<std::size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto paintTiles = [&tiles, &next, &failureLock, &failure] {
        try {
            for (std::size_t i = next++; i < tiles.size(); i = next++)
                tiles[i]->run();
        } catch (...) {
            next = tiles.size();
            const std::lock_guard<std::mutex> lock(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    const int wanted = qMin(QThread::idealThreadCount(), m_tilesAcross) - 1;
    for (int i = 0; i < wanted; ++i) {
        try {
            helpers.emplace_back(paintTiles);
        } catch (const std::system_error &) {
            break;
        }
    }
    paintTiles();
    for (std::thread &helper : helpers)
        helper.join();
    if (failure) {
        m_bandHeld = -1;
        std::rethrow_exception(failure);
    }
    // Once every band is painted the pictures are let go; a band painted
    // again decodes them again.
    const int bands = (m_pixelRect.height() + BandHeight - 1) / BandHeight;
    if (m_bandsPainted >= bands)
        m_pictures.clear();
}
