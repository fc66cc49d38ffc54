#include "common/utilities/vision/sorvekcalibrationparams.h"

#include "common/utilities/vision/calibrationparamfields.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace {

std::vector<cv::Point2f> defaultTargetPoints()
{
    auto excluded = [](int x, int y) {
        auto in = [](int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); };
        return (in(x, {4, 5, 14, 15, 24, 25, 34, 35}) && in(y, {2, 3, 10, 11, 18, 19, 26, 27})) ||
               (in(x, {8, 9, 18, 19, 28, 29, 38, 39}) && in(y, {6, 7, 14, 15, 22, 23}));
    };
    std::vector<cv::Point2f> points;
    for (int x = 0; x < 40; x += 2)
        for (int y = 0; y < 28; y += 2)
            if (!excluded(x, y))
                points.emplace_back(float(x), float(y));
    return points;
}

// Every stored field, in the key order of the XML form. The two keys of the
// distortion calibration come before "HomographyMinPointsAddedRatio" there.
template <typename Params, typename Visit> void visitStoredFields(Params &p, Visit &&visit)
{
    visit(p.ExposureValueStart, "ExposureValueStart");
    visit(p.ExposureValueMin, "ExposureValueMin");
    visit(p.ExposureValueMax, "ExposureValueMax");
    visit(p.NumErosionsMax, "NumErosionsMax");
    visit(p.ExpectedCornersMin, "ExpectedCornersMin");
    visit(p.ExpectedCornersMax, "ExpectedCornersMax");
    visit(p.HomographyErrorThreshInit, "HomographyErrorThreshInit");
    visit(p.HomographyErrorThreshMin, "HomographyErrorThreshMin");
    visit(p.HomographyErrorThreshMax, "HomographyErrorThreshMax");
    visit(p.HomographyInvalidFitMin, "HomographyInvalidFitMin");
    visit(p.HomographyInvalidFitRatio, "HomographyInvalidFitRatio");
    visit(p.HomographyNextFitErrorStdDev, "HomographyNextFitErrorStdDev");
    visit(p.HomographyNextFitErrorScale, "HomographyNextFitErrorScale");
    visit(p.HomographyMaxFailures, "HomographyMaxFailures");
    visit(p.HomographyErrorBoundScaleOnFailure, "HomographyErrorBoundScaleOnFailure");
    visit(p.HomographyMinPointsAdded, "HomographyMinPointsAdded");
    visit(p.CalibrateDistortionMinContours, "CalibrateDistortionMinContours");
    visit(p.CalibrateDistortionFailureErrorScale, "CalibrateDistortionFailureErrorScale");
    visit(p.HomographyMinPointsAddedRatio, "HomographyMinPointsAddedRatio");
    visit(p.TargetCoverage, "TargetCoverage");
    visit(p.AdaptiveThresholdOffset, "AdaptiveThresholdOffset");
    visit(p.AdaptiveThresholdWindowSizeFactor, "AdaptiveThresholdWindowSizeFactor");
    visit(p.AdaptiveThresholdWindowSizeMin, "AdaptiveThresholdWindowSizeMin");
    visit(p.AdaptiveThresholdWindowSizeMax, "AdaptiveThresholdWindowSizeMax");
    visit(p.ContourAreaRatioMin, "ContourAreaRatioMin");
    visit(p.CornerSubpixWindowSize, "CornerSubpixWindowSize");
    visit(p.CornerSubpixIgnoreWindowSize, "CornerSubpixIgnoreWindowSize");
    visit(p.ContourApproximationEpsilon, "ContourApproximationEpsilon");
    visit(p.ContourIntensitySampleRadius, "ContourIntensitySampleRadius");
    visit(p.AreaFilterWindowRatio, "AreaFilterWindowRatio");
    visit(p.AreaFilterMinErrorIncrement, "AreaFilterMinErrorIncrement");
    visit(p.AreaFilterFitNumSampleFactor, "AreaFilterFitNumSampleFactor");
    visit(p.AreaFilterNumStdDeviations, "AreaFilterNumStdDeviations");
    visit(p.AreaFilterFitStatisticsFactor, "AreaFilterFitStatisticsFactor");
    visit(p.AreaFilterRangeExtendFactor, "AreaFilterRangeExtendFactor");
    visit(p.MorphologyKernelSize, "MorphologyKernelSize");
    visit(p.ParallelogramFilterRatio, "ParallelogramFilterRatio");
    visit(p.ExposureValues, "ExposureValues");
    visit(p.TableHeights, "TableHeights");
    visit(p.CarriageHomeX, "CarriageHomeX");
    visit(p.CarriageHomeY, "CarriageHomeY");
    visit(p.PatternMinX, "PatternMinX");
    visit(p.PatternMaxX, "PatternMaxX");
    visit(p.PatternMinY, "PatternMinY");
    visit(p.PatternMaxY, "PatternMaxY");
    visit(p.TableOffsetEstimateX, "TableOffsetEstimateX");
    visit(p.TableOffsetEstimateY, "TableOffsetEstimateY");
    visit(p.ChessboardTargetThickness, "ChessboardTargetThickness");
    visit(p.EngravedCircleDiameter, "EngravedCircleDiameter");
    visit(p.EngravedThresholdPercentile, "EngravedThresholdPercentile");
    visit(p.EnvravedMinPerimeterFactor, "EnvravedMinPerimeterFactor");
    visit(p.EngravedMaxPerimeterFactor, "EngravedMaxPerimeterFactor");
    visit(p.EngravedMinAreaFactor, "EngravedMinAreaFactor");
    visit(p.EngravedMaxAreaFactor, "EngravedMaxAreaFactor");
    visit(p.LensImagePPI, "LensImagePPI");
    visit(p.EngravedNumMedianFilterPasses, "EngravedNumMedianFilterPasses");
    visit(p.EngravedNumErosionPasses, "EngravedNumErosionPasses");
    visit(p.EngravedEllipseAspectRatioMax, "EngravedEllipseAspectRatioMax");
    visit(p.ChessboardBootstrapMeasurementPoints, "ChessboardBootstrapMeasurementPoints");
    visit(p.ChessboardMaxCornerSearchSteps, "ChessboardMaxCornerSearchSteps");
    visit(p.ChessboardTargetPointsToMeasure, "ChessboardTargetPointsToMeasure");
    visit(p.ChessboardCornerDistanceGoal, "ChessboardCornerDistanceGoal");
    visit(p.HomographyFitStdDevFilter, "HomographyFitStdDevFilter");
    visit(p.EngravedTargetPoints, "EngravedTargetPoints");
    visit(p.EngravedTargetThickness, "EngravedTargetThickness");
    visit(p.ImageToCarriagePointsToMeasure, "ImageToCarriagePointsToMeasure");
    visit(p.LensCameraWarmupTime, "LensCameraWarmupTime");
    visit(p.ImageToCarriageNumMeasurementsPerPoint, "ImageToCarriageNumMeasurementsPerPoint");
    visit(p.CornerAdaptiveThresholdSize, "CornerAdaptiveThresholdSize");
    visit(p.CornerAdaptiveThresoldOffset, "CornerAdaptiveThresoldOffset");
    visit(p.CornerMedianFilterSize, "CornerMedianFilterSize");
    visit(p.CornerMedianFilterIterations, "CornerMedianFilterIterations");
    visit(p.CornerCannyThreshold1, "CornerCannyThreshold1");
    visit(p.CornerCannyThreshold2, "CornerCannyThreshold2");
    visit(p.CornerCannyApertureSize, "CornerCannyApertureSize");
    visit(p.CornerHoughRhoResolution, "CornerHoughRhoResolution");
    visit(p.CornerHoughThetaResolution, "CornerHoughThetaResolution");
    visit(p.CornerHoughThreshold, "CornerHoughThreshold");
    visit(p.CornerIntersectionMinDist, "CornerIntersectionMinDist");
    visit(p.CornerIntersectionMinAngle, "CornerIntersectionMinAngle");
    visit(p.CornerIntersectionMaxAngle, "CornerIntersectionMaxAngle");
    visit(p.LensCornerSubpixWindowSize, "LensCornerSubpixWindowSize");
    visit(p.LensCornerSubpixZeroZone, "LensCornerSubpixZeroZone");
    visit(p.LensCameraOffsetGuessX, "LensCameraOffsetGuessX");
    visit(p.LensCameraOffsetGuessY, "LensCameraOffsetGuessY");
}

} // namespace

SorvekCalibrationParams::SorvekCalibrationParams()
    : IntrinsicGuess(cv::Mat((cv::Mat_<double>(3, 3) << 2443, 0, 977, 0, 2443, 1296, 0, 0, 1))),
      ChessboardTargetPointsToMeasure(defaultTargetPoints())
{
}

void SorvekCalibrationParams::read(const cv::FileNode &node)
{
    readParam(IntrinsicGuess, node, "IntrinsicGuess");
    mp_imageNamePrefix.reset();
    visitStoredFields(*this, [&](auto &field, const char *key) { readParam(field, node, key); });
}

void SorvekCalibrationParams::write(cv::FileStorage &fs, const char *name) const
{
    fs << name << "{";
    writeParam(IntrinsicGuess, fs, "IntrinsicGuess");
    visitStoredFields(*this, [&](const auto &field, const char *key) { writeParam(field, fs, key); });
    fs << "}";
}

bool SorvekCalibrationParams::isFinite(std::string *key) const
{
    const char *bad = nullptr;
    const auto check = [&](const auto &field, const char *name) {
        using T = std::decay_t<decltype(field)>;
        bool ok = true;
        if constexpr (std::is_same_v<T, double>)
            ok = std::isfinite(field);
        else if constexpr (std::is_same_v<T, std::vector<double>>)
            ok = std::all_of(field.begin(), field.end(), [](double v) { return std::isfinite(v); });
        else if constexpr (std::is_same_v<T, std::vector<cv::Point2f>>)
            ok = std::all_of(field.begin(), field.end(),
                             [](const cv::Point2f &p) { return std::isfinite(p.x) && std::isfinite(p.y); });
        else if constexpr (std::is_same_v<T, cv::Mat>)
            ok = field.empty() || cv::checkRange(field);
        if (!ok && !bad)
            bad = name;
    };
    check(static_cast<const cv::Mat &>(IntrinsicGuess), "IntrinsicGuess");
    visitStoredFields(*this, check);
    if (bad && key)
        *key = bad;
    return !bad;
}

bool SorvekCalibrationParams::hasWorkableSearch(std::string *key) const
{
    const char *bad = nullptr;
    if (NumErosionsMax > kMaxErosionPasses)
        bad = "NumErosionsMax";
    else if (ExpectedCornersMax < 1)
        bad = "ExpectedCornersMax";
    else if (ExpectedCornersMin < 0)
        bad = "ExpectedCornersMin";
    else if (!(TargetCoverage > 0))
        bad = "TargetCoverage";
    else if (!(AdaptiveThresholdWindowSizeFactor > 0))
        bad = "AdaptiveThresholdWindowSizeFactor";
    else if (!(AreaFilterWindowRatio >= 0))
        bad = "AreaFilterWindowRatio";
    else if (MorphologyKernelSize < 1)
        bad = "MorphologyKernelSize";
    if (bad && key)
        *key = bad;
    return !bad;
}

std::string SorvekCalibrationParams::nodeNameForTableWidth(double widthInches)
{
    return "Machine_Type_" + std::to_string(widthInches == 40.0 ? 11 : 10);
}
