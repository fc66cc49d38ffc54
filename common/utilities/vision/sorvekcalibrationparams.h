#pragma once

#include <opencv2/core.hpp>

#include <optional>
#include <string>
#include <vector>

// The tunable values of the camera calibration and image-processing
// routines, with built-in defaults and an XML form (one mapping node of an
// OpenCV FileStorage document, one key per field; the keys are the field
// names, spelled as stored).
struct SorvekCalibrationParams
{
    // A matrix that copies its pixels when the record is copied.
    struct DeepMat : cv::Mat
    {
        DeepMat() = default;
        DeepMat(const cv::Mat &m) : cv::Mat(m) {}
        DeepMat(const DeepMat &other) : cv::Mat(other.clone()) {}
        DeepMat &operator=(const DeepMat &other)
        {
            cv::Mat::operator=(other.clone());
            return *this;
        }
        DeepMat &operator=(const cv::Mat &other)
        {
            cv::Mat::operator=(other);
            return *this;
        }
    };

    SorvekCalibrationParams();

    DeepMat IntrinsicGuess;
    int ExposureValueStart = 6;
    int ExposureValueMin = 0;
    int ExposureValueMax = 12;
    int NumErosionsMax = 4;
    int ExpectedCornersMin = 100;
    int ExpectedCornersMax = 500;
    double HomographyErrorThreshInit = 0.05;
    double HomographyErrorThreshMin = 0.02;
    double HomographyErrorThreshMax = 0.1;
    int HomographyInvalidFitMin = 8;
    double HomographyInvalidFitRatio = 0.5;
    double HomographyNextFitErrorStdDev = 5.0;
    double HomographyNextFitErrorScale = 1.5;
    int HomographyMaxFailures = 3;
    double HomographyErrorBoundScaleOnFailure = 1.5;
    int HomographyMinPointsAdded = 2;
    double HomographyMinPointsAddedRatio = 0.05;
    int CalibrateDistortionMinContours = 8;
    double CalibrateDistortionFailureErrorScale = 1.5;
    double TargetCoverage = 0.5;
    double AdaptiveThresholdOffset = 6.0;
    double AdaptiveThresholdWindowSizeFactor = 5.0;
    double AdaptiveThresholdWindowSizeMin = 150.0;
    double AdaptiveThresholdWindowSizeMax = 700.0;
    double ContourAreaRatioMin = 0.25;
    int CornerSubpixWindowSize = 13;
    int CornerSubpixIgnoreWindowSize = -1;
    double ContourApproximationEpsilon = 0.03;
    int ContourIntensitySampleRadius = 7;
    double AreaFilterWindowRatio = 0.5;
    double AreaFilterMinErrorIncrement = 0.5;
    double AreaFilterFitNumSampleFactor = 0.2;
    double AreaFilterNumStdDeviations = 5.0;
    double AreaFilterFitStatisticsFactor = 0.3;
    double AreaFilterRangeExtendFactor = 0.3;
    int MorphologyKernelSize = 5;
    double ParallelogramFilterRatio = 0.05;
    // Folder or name prefix of the routines' debug images; never stored.
    std::optional<std::string> mp_imageNamePrefix;
    std::vector<int> ExposureValues{-10, -7, -4, -1};
    std::vector<double> TableHeights{6.0, 0.0};
    double CarriageHomeX = -1.5;
    double CarriageHomeY = 0.0;
    int PatternMinX = 0;
    int PatternMaxX = 40;
    int PatternMinY = 0;
    int PatternMaxY = 28;
    double TableOffsetEstimateX = 0.75;
    double TableOffsetEstimateY = 0.75;
    double ChessboardTargetThickness = 0.025;
    double EngravedCircleDiameter = 0.125;
    double EngravedThresholdPercentile = 0.9;
    double EnvravedMinPerimeterFactor = 0.75;
    double EngravedMaxPerimeterFactor = 1.25;
    double EngravedMinAreaFactor = 0.75;
    double EngravedMaxAreaFactor = 1.25;
    double LensImagePPI = 650.0;
    int EngravedNumMedianFilterPasses = 9;
    int EngravedNumErosionPasses = 1;
    double EngravedEllipseAspectRatioMax = 1.2;
    std::vector<cv::Point2f> ChessboardBootstrapMeasurementPoints{{1, 1}, {6, 1}, {6, 6}, {1, 6}};
    int ChessboardMaxCornerSearchSteps = 10;
    std::vector<cv::Point2f> ChessboardTargetPointsToMeasure;
    double ChessboardCornerDistanceGoal = 2.0;
    double HomographyFitStdDevFilter = 5.0;
    std::vector<cv::Point2f> EngravedTargetPoints{{1.5f, 1.5f}, {4.5f, 1.5f}, {4.5f, 4.5f}, {1.5f, 4.5f}};
    double EngravedTargetThickness = 0.02;
    std::vector<cv::Point2f> ImageToCarriagePointsToMeasure{
        {-0.25f, -0.25f}, {0.25f, -0.25f}, {0.25f, 0.25f}, {-0.25f, 0.25f}};
    double LensCameraWarmupTime = 0.0;
    int ImageToCarriageNumMeasurementsPerPoint = 5;
    int CornerAdaptiveThresholdSize = 751;
    int CornerAdaptiveThresoldOffset = 0;
    int CornerMedianFilterSize = 19;
    int CornerMedianFilterIterations = 5;
    int CornerCannyThreshold1 = 150;
    int CornerCannyThreshold2 = 150;
    int CornerCannyApertureSize = 3;
    double CornerHoughRhoResolution = 3.0;
    double CornerHoughThetaResolution = 0.00872664626;
    double CornerHoughThreshold = 350.0;
    double CornerIntersectionMinDist = 100.0;
    double CornerIntersectionMinAngle = 1.0471975512;
    double CornerIntersectionMaxAngle = 2.0943951024;
    int LensCornerSubpixWindowSize = 25;
    int LensCornerSubpixZeroZone = -1;
    double LensCameraOffsetGuessX = -1.381;
    double LensCameraOffsetGuessY = 0.22;

    // Reads the fields present under the node; absent keys keep their value.
    void read(const cv::FileNode &node);
    void write(cv::FileStorage &fs, const char *name) const;
    // True when every real, every list element and the intrinsic guess is a
    // finite number; otherwise false with the first other key in key.
    bool isFinite(std::string *key = nullptr) const;
    // True when the values that size the chessboard search (its passes, the
    // expected square, the structuring element) can run it to an end; a
    // damaged value would divide by zero or keep the search going for hours.
    // Otherwise false with the first such key in key.
    bool hasWorkableSearch(std::string *key = nullptr) const;
    // The most erosion passes a search makes: beyond them every square of
    // the target has long been eroded away.
    static constexpr int kMaxErosionPasses = 50;

    // The node name of a machine type in "calibrationParams.xml": number 11
    // for a table 40 inches wide, 10 otherwise.
    static std::string nodeNameForTableWidth(double widthInches);
};
