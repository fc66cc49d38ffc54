#pragma once

namespace cv {
class Mat;
}

// An image filter applied to grey tiles of the raster renderer. Tiles on
// several threads may share one filter: apply must not change it.
class CvFilter
{
public:
    virtual ~CvFilter() = default;
    // Pixels of context a tile needs on every side.
    virtual int margin() const = 0;
    virtual bool enabled() const = 0;
    // 1 a plain filter, 2 a filter that also carries a fence outline.
    virtual int kind() const { return 1; }
    virtual void apply(cv::Mat &image) const = 0;

    void applyIfNotEmpty(cv::Mat &image) const;
};
