#pragma once

#include "embedded-repo/camera_system/imagedata_i.h"

#include <opencv2/core/mat.hpp>

// A buffer over an OpenCV matrix; copies share the matrix's pixels. Sizes come
// from the matrix; its size, data and dimension setters do nothing and it has
// no byte-string form.
class ImageData_CVMat : public ImageData_I
{
public:
    ImageData_CVMat() = default;
    ImageData_CVMat(const cv::Mat &mat, int32_t pixelFormat, int32_t extraA, int32_t extraB);

    int32_t pixelFormat() const override { return m_pixelFormat; }
    uint32_t byteSize() const override;
    int32_t extraA() const override { return m_extraA; }
    uint8_t *data() const override { return m_mat.data; }
    int32_t stride() const override { return int32_t(m_mat.step[0]); }
    int32_t cols() const override { return m_mat.cols; }
    int32_t rows() const override { return m_mat.rows; }
    int32_t extraB() const override { return m_extraB; }
    void setPixelFormat(int32_t format) override { m_pixelFormat = format; }
    void setByteSize(int32_t) override {}
    void setExtraA(int32_t value) override { m_extraA = value; }
    void setData(uint8_t *) override {}
    void setStride(int32_t) override {}
    void setCols(int32_t) override {}
    void setRows(int32_t) override {}
    std::string serialize() const override { return {}; }
    void deserialize(const std::string &) override {}

    const cv::Mat &mat() const { return m_mat; }

private:
    int32_t m_pixelFormat = 0;
    int32_t m_extraA = 0;
    int32_t m_extraB = 0;
    cv::Mat m_mat;
};
