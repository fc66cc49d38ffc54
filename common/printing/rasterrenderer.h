#pragma once

#include <QRect>
#include <QRectF>

#include <opencv2/core.hpp>

#include <memory>
#include <set>
#include <vector>

class CvFilter;
class QImage;
class SNode;
class SvgDoc;

// Grey rows (one byte per pixel, 255 full burn) of one process's nodes on
// one page at device resolution, painted on demand in bands of 1000 rows,
// each band in tiles of 5000 columns on a thread pool.
class RasterRenderer
{
public:
    static constexpr int TileWidth = 5000;
    static constexpr int BandHeight = 1000;

    RasterRenderer(std::shared_ptr<SvgDoc> document, int pageIndex, const QPointF &scale, const QRectF &region,
                   std::set<SNode *> nodes, std::shared_ptr<CvFilter> filter);

    QRect rect() const { return m_pixelRect; }
    // The row's grey values; empty outside the pixel rectangle.
    std::vector<unsigned char> line(int row);
    bool isLastRowOfBand(int row) const;
    bool isBandStart(int row) const;
    int bandsPainted() const { return m_bandsPainted; }

private:
    void paintBand(int band);

    std::shared_ptr<SvgDoc> m_document;
    int m_pageIndex;
    std::set<SNode *> m_nodes;
    double m_scaleX;
    double m_scaleY;
    QRect m_pixelRect;
    int m_tilesAcross;
    cv::Mat m_band;
    int m_bandHeld = -1;
    int m_bandsPainted = 0;
    std::shared_ptr<CvFilter> m_filter;
    // The decoded pictures among the nodes, held from the first band painted
    // to the last one: each band draws them again.
    std::vector<std::shared_ptr<const QImage>> m_pictures;
};
