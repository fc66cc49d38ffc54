/*
 * Reads and writes single calibration values through OpenCV's file storage, with one overload per
 * field type. Scalars and matrices go straight to cv::read and cv::write, while lists pass through
 * two shared templates that move their elements as raw blocks. The format string given for a list
 * must be the same in its reader and writer and must match the element's memory layout.
 */
#include "common/utilities/vision/calibrationparamfields.h"

namespace {

template <typename T> bool readSequence(std::vector<T> &field, const cv::FileNode &parent, const char *key,
                                        const char *format, int valuesPerElement)
{
    const cv::FileNode node = parent[key];
    if (node.empty())
        return false;
    // An odd count of values for two-value elements stops the read with
    // OpenCV's own error, as the raw reader checks it.
    CV_Assert(node.size() % size_t(valuesPerElement) == 0);
    // The node counts single values, not elements: ten stored floats with two per element give
    // five points.
    field.resize(node.size() / size_t(valuesPerElement));
    // The raw read takes its length in bytes, hence sizeof(T); an empty list has no buffer to
    // fill.
    if (!field.empty())
        node.readRaw(format, field.data(), field.size() * sizeof(T));
    return true;
}

template <typename T> void writeSequence(const std::vector<T> &field, cv::FileStorage &fs, const char *key,
                                         const char *format)
{
    // The colon asks for the compact, single-line form of a sequence.
    fs << key << "[:";
    // An empty list skips only the raw data; its brackets are still written.
    if (!field.empty())
        fs.writeRaw(format, field.data(), field.size() * sizeof(T));
    fs << "]";
}

} // namespace

bool readParam(int &field, const cv::FileNode &parent, const char *key)
{
    const cv::FileNode node = parent[key];
    if (node.empty())
        return false;
    // The default applies to an empty node, which is already ruled out here.
    cv::read(node, field, 0);
    return true;
}

bool readParam(double &field, const cv::FileNode &parent, const char *key)
{
    const cv::FileNode node = parent[key];
    if (node.empty())
        return false;
    cv::read(node, field, 0.0);
    return true;
}

bool readParam(std::vector<int> &field, const cv::FileNode &parent, const char *key)
{
    return readSequence(field, parent, key, "1i", 1);
}

bool readParam(std::vector<double> &field, const cv::FileNode &parent, const char *key)
{
    return readSequence(field, parent, key, "1d", 1);
}

bool readParam(std::vector<cv::Point2f> &field, const cv::FileNode &parent, const char *key)
{
    // A Point2f is two adjacent floats, which is what "2f" with two values per element describes.
    return readSequence(field, parent, key, "2f", 2);
}

bool readParam(cv::Mat &field, const cv::FileNode &parent, const char *key)
{
    const cv::FileNode node = parent[key];
    if (node.empty())
        return false;
    cv::read(node, field, cv::Mat());
    return true;
}

void writeParam(const int &field, cv::FileStorage &fs, const char *key)
{
    cv::write(fs, key, field);
}

void writeParam(const double &field, cv::FileStorage &fs, const char *key)
{
    cv::write(fs, key, field);
}

void writeParam(const std::vector<int> &field, cv::FileStorage &fs, const char *key)
{
    writeSequence(field, fs, key, "1i");
}

void writeParam(const std::vector<double> &field, cv::FileStorage &fs, const char *key)
{
    writeSequence(field, fs, key, "1d");
}

void writeParam(const std::vector<cv::Point2f> &field, cv::FileStorage &fs, const char *key)
{
    writeSequence(field, fs, key, "2f");
}

void writeParam(const cv::Mat &field, cv::FileStorage &fs, const char *key)
{
    cv::write(fs, key, field);
}
