/*
 * Passes an image on to apply() unless both its dimensions are zero.
 */
#include "common/printing/dithering/cvfilter.h"

#include <opencv2/core.hpp>

void CvFilter::applyIfNotEmpty(cv::Mat &image) const
{
    if (image.rows != 0 || image.cols != 0)
        apply(image);
}
