#pragma once

#include <opencv2/core.hpp>

#include <vector>

// Typed reads and writes of one field of the calibration parameters under its
// key. A read leaves the field unchanged and returns false when the key is
// absent; a present list replaces the field's list.
bool readParam(int &field, const cv::FileNode &parent, const char *key);
bool readParam(double &field, const cv::FileNode &parent, const char *key);
bool readParam(std::vector<int> &field, const cv::FileNode &parent, const char *key);
bool readParam(std::vector<double> &field, const cv::FileNode &parent, const char *key);
bool readParam(std::vector<cv::Point2f> &field, const cv::FileNode &parent, const char *key);
bool readParam(cv::Mat &field, const cv::FileNode &parent, const char *key);

void writeParam(const int &field, cv::FileStorage &fs, const char *key);
void writeParam(const double &field, cv::FileStorage &fs, const char *key);
void writeParam(const std::vector<int> &field, cv::FileStorage &fs, const char *key);
void writeParam(const std::vector<double> &field, cv::FileStorage &fs, const char *key);
void writeParam(const std::vector<cv::Point2f> &field, cv::FileStorage &fs, const char *key);
void writeParam(const cv::Mat &field, cv::FileStorage &fs, const char *key);
