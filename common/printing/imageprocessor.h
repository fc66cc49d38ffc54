#pragma once

#include <QRect>
#include <QRectF>
#include <QRunnable>

#include <opencv2/core.hpp>

#include <memory>
#include <set>

class CvFilter;
class SNode;
class SvgDoc;

// Paints one tile of a raster band: the process's nodes in grey, 255 full
// burn, with the image filter applied to a canvas that reaches the filter's
// margin beyond the tile, though not beyond `reach` (tile pixels) when it is
// given: the area that holds all of the process's artwork, with room around
// it, past which a wider canvas would change none of the tile's pixels.
class ImageProcessor : public QRunnable
{
public:
    ImageProcessor(cv::Mat tile, std::shared_ptr<SvgDoc> document, int pageIndex, std::set<SNode *> nodes,
                   const QRectF &target, const QRectF &source, std::shared_ptr<CvFilter> filter,
                   const QRect &reach = QRect());
    void run() override;

private:
    cv::Mat m_tile;
    std::shared_ptr<SvgDoc> m_document;
    int m_pageIndex;
    std::set<SNode *> m_nodes;
    QRectF m_target;
    QRectF m_source;
    std::shared_ptr<CvFilter> m_filter;
    QRect m_reach;
    int m_border;
    double m_scaleX;
    double m_scaleY;
};
