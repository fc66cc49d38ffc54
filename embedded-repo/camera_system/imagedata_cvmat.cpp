/*
 * Stores the matrix header with its format and extra values, and derives the byte size from
 * OpenCV's data pointers, 0 when empty.
 */
#include "embedded-repo/camera_system/imagedata_cvmat.h"

ImageData_CVMat::ImageData_CVMat(const cv::Mat &mat, int32_t pixelFormat, int32_t extraA, int32_t extraB)
    : m_pixelFormat(pixelFormat), m_extraA(extraA), m_extraB(extraB), m_mat(mat)
{
}

uint32_t ImageData_CVMat::byteSize() const
{
    return m_mat.empty() ? 0 : uint32_t(m_mat.dataend - m_mat.datastart);
}
