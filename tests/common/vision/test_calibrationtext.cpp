// Calibration files read from the camera server reach OpenCV only once they
// are checked: damaged or oversized text gives a closed storage, never a
// crash or a huge allocation.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include <opencv2/core.hpp>

#include "common/vision/calibrationtext.h"

namespace {

std::string fixture(const char *name)
{
    // Binary mode hands over the bytes as stored, with no line-end translation.
    std::ifstream f(std::string(TALVEX_CALIBRATION_CORPUS) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string writtenByOpenCv()
{
    // With the MEMORY flag no file is written: ".xml" only selects the format, and
    // releaseAndGetString closes the document and returns its text.
    cv::FileStorage out(".xml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY);
    // Values fill row by row, so 640 lands at row 0, column 2, where WellFormedFileIsRead looks
    // for it.
    out << "cameraMatrix" << (cv::Mat_<double>(3, 3) << 1000, 0, 640, 0, 1000, 480, 0, 0, 1);
    return out.releaseAndGetString();
}

TEST(CalibrationText, WellFormedFileIsRead)
{
    const cv::FileStorage storage = openCalibrationText(writtenByOpenCv());
    ASSERT_TRUE(storage.isOpened());
    const cv::Mat m = readCalibrationMatrix(storage, "cameraMatrix");
    ASSERT_EQ(m.rows, 3);
    EXPECT_DOUBLE_EQ(m.at<double>(0, 2), 640.0);
    // A name absent from a readable file gives an empty matrix, not an error.
    EXPECT_TRUE(readCalibrationMatrix(storage, "distCoeffs").empty());
}

TEST(CalibrationText, YamlFileIsRead)
{
    cv::FileStorage out(".yml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY);
    out << "cameraMatrix" << cv::Mat::eye(3, 3, CV_64F);
    // Only the text is passed, with no file name or extension, so YAML has to be recognised from
    // the content.
    const cv::FileStorage storage = openCalibrationText(out.releaseAndGetString());
    ASSERT_TRUE(storage.isOpened());
    EXPECT_EQ(readCalibrationMatrix(storage, "cameraMatrix").rows, 3);
}

TEST(CalibrationText, DamagedOrOversizedXmlIsRefused)
{
    // Besides the two files, one string breaks off inside the XML declaration; the other starts
    // with blanks, has no declaration and never closes its root element.
    for (const std::string &text : {fixture("calibration-truncated.xml"), fixture("calibration-huge-matrix.xml"),
                                    std::string("<?xml vemion="), std::string("  <opencv_storage><m>[5</m>")}) {
        const cv::FileStorage storage = openCalibrationText(text);
        EXPECT_FALSE(storage.isOpened()) << text.substr(0, 60);
        // Reading from the closed storage must also be harmless and give an empty matrix.
        EXPECT_TRUE(readCalibrationMatrix(storage, "cameraMatrix").empty());
    }
    EXPECT_FALSE(openCalibrationText("").isOpened());
}

} // namespace
