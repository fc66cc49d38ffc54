/*
 * Checks how a calibration record is read from OpenCV storage XML and written back. Text goes in
 * through updateData, which fills groups of fields, raises a flag for the groups it stores and
 * returns false when it meets something it refuses; data() turns the flagged groups back into
 * text. A false result has two forms: malformed or oversized text leaves the record as it was,
 * while a bad value inside readable text can still let other parts be stored. The tests therefore
 * look at the result, the flags and the fields separately.
 */
#include "job-manager/vision/sorvek-vision/cameradevice.h"
#include "job-manager/vision/sorvek-vision/xmlcalibrationdata.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <cmath>
#include <functional>

namespace {

// Adds the declaration and the root element, so that a case needs to spell out only the elements
// it is about.
QString document(const QString &body)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<opencv_storage>\n") + body + QStringLiteral("</opencv_storage>\n");
}

// A file as the camera server keeps it, written in the layout of the older
// OpenCV series (sixteen-digit reals, empty lists as empty elements).
const char *const kStoredFile = R"(<?xml version="1.0"?>
<opencv_storage>
<Left_Door_Camera_Rep_Err>2.1234567890123450e-01</Left_Door_Camera_Rep_Err>
<Left_Door_Camera_Tvec type_id="opencv-matrix">
  <rows>3</rows>
  <cols>1</cols>
  <dt>d</dt>
  <data>
    -6.0000000000000000e+00 5.0000000000000000e+00 2.4000000000000000e+01</data></Left_Door_Camera_Tvec>
<Left_Door_Camera_RVec type_id="opencv-matrix">
  <rows>3</rows>
  <cols>1</cols>
  <dt>d</dt>
  <data>
    2.8999999999999999e+00 1.4999999999999999e-01 -1.0000000000000001e-01</data></Left_Door_Camera_RVec>
<Left_Door_Camera_Camera_Matrix type_id="opencv-matrix">
  <rows>3</rows>
  <cols>3</cols>
  <dt>d</dt>
  <data>
    2.4428571400000002e+03 0. 9.7200000000000000e+02 0.
    2.4428571400000002e+03 1.2960000000000000e+03 0. 0. 1.</data></Left_Door_Camera_Camera_Matrix>
<Left_Door_Camera_Dist_Coeffs type_id="opencv-matrix">
  <rows>5</rows>
  <cols>1</cols>
  <dt>d</dt>
  <data>
    -1.2000000000000000e-01 5.0000000000000003e-02 0. 0. 0.</data></Left_Door_Camera_Dist_Coeffs>
<Left_Door_Camera_Warp type_id="opencv-matrix">
  <rows>3</rows>
  <cols>3</cols>
  <dt>d</dt>
  <data>
    1. 0. 0. 0. 1. 0. 0. 0. 1.</data></Left_Door_Camera_Warp>
<Left_Door_Camera_Pose type_id="opencv-matrix">
  <rows>4</rows>
  <cols>4</cols>
  <dt>d</dt>
  <data>
    1. 0. 0. 0. 0. 1. 0. 0. 0. 0. 1. 0. 0. 0. 0. 1.</data></Left_Door_Camera_Pose>
<Lens_Camera_PPI>6.5000000000000000e+02</Lens_Camera_PPI>
<Lens_Camera_Offset_X>-1.3810000000000000e+00</Lens_Camera_Offset_X>
<Lens_Camera_Offset_Y>2.2000000000000000e-01</Lens_Camera_Offset_Y>
<Right_Door_Camera_Settings_brightness>0</Right_Door_Camera_Settings_brightness>
<Right_Door_Camera_Settings_contrast>10</Right_Door_Camera_Settings_contrast>
<Right_Door_Camera_Settings_saturation>5</Right_Door_Camera_Settings_saturation>
<Right_Door_Camera_Settings_hue>0</Right_Door_Camera_Settings_hue>
<Right_Door_Camera_Settings_whiteBalanceAuto>1</Right_Door_Camera_Settings_whiteBalanceAuto>
<Right_Door_Camera_Settings_gamma>150</Right_Door_Camera_Settings_gamma>
<Right_Door_Camera_Settings_gain>34</Right_Door_Camera_Settings_gain>
<Right_Door_Camera_Settings_powerLineFrequency>1</Right_Door_Camera_Settings_powerLineFrequency>
<Right_Door_Camera_Settings_whiteBalanceTemp>6500</Right_Door_Camera_Settings_whiteBalanceTemp>
<Right_Door_Camera_Settings_sharpness>0</Right_Door_Camera_Settings_sharpness>
<Right_Door_Camera_Settings_backlightComp>0</Right_Door_Camera_Settings_backlightComp>
<Right_Door_Camera_Settings_exposureAuto>1</Right_Door_Camera_Settings_exposureAuto>
<Right_Door_Camera_Settings_exposure>-4</Right_Door_Camera_Settings_exposure>
<Right_Door_Camera_Settings_focusAuto>0</Right_Door_Camera_Settings_focusAuto>
<Right_Door_Camera_Settings_focus>12</Right_Door_Camera_Settings_focus>
<Center_Positions>
  0. 0.</Center_Positions>
<Image_To_Camera_Mat type_id="opencv-matrix">
  <rows>3</rows>
  <cols>3</cols>
  <dt>d</dt>
  <data>
    1.5384615384615385e-03 0. -1.2307692307692308e+00 0.
    1.5384615384615385e-03 -9.2307692307692313e-01 0. 0. 1.</data></Image_To_Camera_Mat>
<Calibration_Target_Nominal_Points>
  0. 0. 2. 0. 2. 2.</Calibration_Target_Nominal_Points>
<Calibration_Target_Measured_Points>
  7.5000000000000000e-01 7.5000000000000000e-01 2.75 0.75 2.75 2.75</Calibration_Target_Measured_Points>
</opencv_storage>
)";

} // namespace

// Reads the stored text, hands its left door calibration to a camera model, and then sends the
// record through data() and back.
TEST(XmlCalibrationData, FileOfTheOlderLayoutReadsAndWritesBack)
{
    XmlCalibrationData data;
    ASSERT_TRUE(data.updateData(QString::fromLatin1(kStoredFile)));
    EXPECT_TRUE(data.m_hasLeftDoorCalibration);
    // The text holds camera settings for the right door but no calibration for it; the two are
    // separate groups with separate flags.
    EXPECT_FALSE(data.m_hasRightDoorCalibration);
    EXPECT_DOUBLE_EQ(data.m_leftReprojectionError, 0.2123456789012345);
    EXPECT_DOUBLE_EQ(data.m_leftDistCoeffs.at<double>(0), -0.12);
    EXPECT_EQ(data.m_leftPose.size(), cv::Size(4, 4));
    EXPECT_DOUBLE_EQ(data.m_lensCameraPPI, 650.0);
    EXPECT_EQ(data.m_lensCameraOffset, QPointF(-1.381, 0.22));
    EXPECT_TRUE(data.m_hasRightDoorCameraSettings);
    EXPECT_EQ(data.m_rightDoorCameraSettings.focusAbsolute, 12);
    EXPECT_EQ(data.m_rightDoorCameraSettings.exposure, -4);
    // Point lists are stored as plain numbers taken in pairs, so "0. 0." is one point.
    EXPECT_EQ(data.m_centerPositions, PointList{cv::Point2f(0, 0)});
    EXPECT_TRUE(data.m_hasCHi);
    EXPECT_EQ(data.m_calibrationTargetMeasuredPoints.size(), 3u);
    // Six numbers make three points: (0.75, 0.75), (2.75, 0.75) and (2.75, 2.75). Index 1 is the
    // middle one.
    EXPECT_EQ(data.m_calibrationTargetMeasuredPoints[1], cv::Point2f(2.75f, 0.75f));

    // The camera model takes the left door calibration.
    CameraDevice camera(QSize(2592, 1944));
    // Loading returns the stored reprojection error and leaves the camera with a valid
    // calibration.
    EXPECT_DOUBLE_EQ(data.loadLeftDoorCamera(camera), 0.2123456789012345);
    EXPECT_TRUE(camera.hasValidCalibration());

    // Written back and read into a fresh record, every group survives.
    XmlCalibrationData copy;
    ASSERT_TRUE(copy.updateData(data.data()));
    EXPECT_TRUE(copy.m_hasLeftDoorCalibration && copy.m_hasLensCameraPPI && copy.m_hasLensCameraOffset &&
                copy.m_hasRightDoorCameraSettings && copy.m_hasCenterPositions && copy.m_hasCHi &&
                copy.m_hasCalibrationTarget);
    // The infinity norm is the largest difference between two cells, so 0 demands that the
    // matrices agree exactly. The writer must therefore put out enough digits to bring each double
    // back unchanged.
    EXPECT_EQ(cv::norm(copy.m_leftCameraMatrix, data.m_leftCameraMatrix, cv::NORM_INF), 0);
    EXPECT_EQ(cv::norm(copy.m_cHi, data.m_cHi, cv::NORM_INF), 0);
    EXPECT_EQ(copy.m_calibrationTargetNominalPoints, data.m_calibrationTargetNominalPoints);
    EXPECT_EQ(copy.m_rightDoorCameraSettings.whiteBalanceTemperature, 6500);
    // The stored text has no parameter elements, and the record does not add its default
    // parameters when it writes.
    EXPECT_FALSE(copy.data().contains("Chessboard_IP_Params_"));
}

TEST(XmlCalibrationData, EmptyRecordAndEmptyText)
{
    XmlCalibrationData data;
    // A record without data still writes text that updateData accepts, and reading that text
    // raises none of the flags checked below.
    const QString text = data.data();
    EXPECT_FALSE(text.contains("Table_Height"));
    XmlCalibrationData fresh;
    EXPECT_TRUE(fresh.updateData(text));
    EXPECT_FALSE(fresh.m_hasTableHeight || fresh.m_hasLeftDoorCalibration || fresh.m_hasCalibrationTarget);
    // Empty text is a failure, unlike a document whose root has no groups in it.
    EXPECT_FALSE(fresh.updateData(QString()));
    EXPECT_FALSE(fresh.updateData(QStringLiteral("no xml at all")));
    // Three numbers cannot be split into x and y pairs, so the list is refused.
    EXPECT_FALSE(fresh.updateData(document("<Center_Positions>1. 2. 3.</Center_Positions>\n")));
}

// One row of the table below: a piece of XML, the result expected from updateData, and a check of
// the record afterwards.
struct TextCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char *name;
    // Only the elements inside the root; the test wraps them with document().
    const char *body;
    bool result;
    // Runs for refused texts too, because a false result does not by itself tell what the record
    // holds.
    std::function<void(const XmlCalibrationData &)> check;
};

class XmlCalibrationText : public testing::TestWithParam<TextCase>
{
};

// Starts each case from a fresh record, so a raised flag or a changed field can come only from
// that case's text.
TEST_P(XmlCalibrationText, ReadsGroupsAndFlagsInvalidValues)
{
    XmlCalibrationData data;
    EXPECT_EQ(data.updateData(document(QString::fromLatin1(GetParam().body))), GetParam().result);
    GetParam().check(data);
}

// Left door settings without whiteBalanceTemp. DoorSettingsRangesDecideTheWholeGroup appends that
// element, so it is the only value that differs between its cases.
const char *const kLeftSettingsLow =
    "<Left_Door_Camera_Settings_brightness>-10</Left_Door_Camera_Settings_brightness>"
    "<Left_Door_Camera_Settings_contrast>0</Left_Door_Camera_Settings_contrast>"
    "<Left_Door_Camera_Settings_saturation>-10</Left_Door_Camera_Settings_saturation>"
    "<Left_Door_Camera_Settings_hue>-5</Left_Door_Camera_Settings_hue>"
    "<Left_Door_Camera_Settings_whiteBalanceAuto>0</Left_Door_Camera_Settings_whiteBalanceAuto>"
    "<Left_Door_Camera_Settings_gamma>100</Left_Door_Camera_Settings_gamma>"
    "<Left_Door_Camera_Settings_gain>32</Left_Door_Camera_Settings_gain>"
    "<Left_Door_Camera_Settings_powerLineFrequency>0</Left_Door_Camera_Settings_powerLineFrequency>"
    "<Left_Door_Camera_Settings_sharpness>0</Left_Door_Camera_Settings_sharpness>"
    "<Left_Door_Camera_Settings_backlightComp>0</Left_Door_Camera_Settings_backlightComp>"
    "<Left_Door_Camera_Settings_exposureAuto>0</Left_Door_Camera_Settings_exposureAuto>"
    "<Left_Door_Camera_Settings_exposure>-10</Left_Door_Camera_Settings_exposure>"
    "<Left_Door_Camera_Settings_focusAuto>0</Left_Door_Camera_Settings_focusAuto>"
    "<Left_Door_Camera_Settings_focus>0</Left_Door_Camera_Settings_focus>";

// The groups differ in what they need before their flag goes up. A door calibration needs its
// parts together and the lens offset needs X as well as Y, while one list is enough for the
// calibration target. A missing part is no error and still returns true, whereas a NaN, an
// infinity or an empty list in these groups returns false.
INSTANTIATE_TEST_SUITE_P(
    Groups, XmlCalibrationText,
    testing::Values(
        TextCase{"TableHeight", "<Table_Height>2.5</Table_Height>\n", true,
                 [](const XmlCalibrationData &d) { EXPECT_TRUE(d.m_hasTableHeight); EXPECT_EQ(d.m_tableHeight, 2.5); }},
        TextCase{"TableHeightNaN", "<Table_Height>.Nan</Table_Height>\n", false,
                 [](const XmlCalibrationData &d) {
                     // The NaN is not stored: the height reads -1.0 and the flag stays down, so a
                     // reader has to look at the flag before using the height.
                     EXPECT_FALSE(d.m_hasTableHeight); EXPECT_EQ(d.m_tableHeight, -1.0);
                 }},
        // Infinities are no values a calibration can hold: refused as NaN is.
        TextCase{"LensOffsetInfinite",
                 "<Lens_Camera_Offset_X>.Inf</Lens_Camera_Offset_X><Lens_Camera_Offset_Y>0.2</Lens_Camera_Offset_Y>\n",
                 false, [](const XmlCalibrationData &d) { EXPECT_FALSE(d.m_hasLensCameraOffset); }},
        TextCase{"LensPpiInfinite", "<Lens_Camera_PPI>-.Inf</Lens_Camera_PPI>\n", false,
                 [](const XmlCalibrationData &d) {
                     // Negative infinity ends the same way, with the flag down and -1.0 in the
                     // field.
                     EXPECT_FALSE(d.m_hasLensCameraPPI); EXPECT_EQ(d.m_lensCameraPPI, -1.0);
                 }},
        TextCase{"OffsetYWithoutX", "<Lens_Camera_Offset_Y>1.</Lens_Camera_Offset_Y>\n", true,
                 [](const XmlCalibrationData &d) { EXPECT_FALSE(d.m_hasLensCameraOffset); }},
        TextCase{"IncompleteDoorGroup",
                 "<Left_Door_Camera_Rep_Err>0.1</Left_Door_Camera_Rep_Err>"
                 "<Left_Door_Camera_RVec type_id=\"opencv-matrix\"><rows>1</rows><cols>1</cols><dt>d</dt><data>1.</data>"
                 "</Left_Door_Camera_RVec>\n",
                 true, [](const XmlCalibrationData &d) { EXPECT_FALSE(d.m_hasLeftDoorCalibration); }},
        TextCase{"EmptyCentrePositions", "<Center_Positions></Center_Positions>\n", false,
                 [](const XmlCalibrationData &d) { EXPECT_FALSE(d.m_hasCenterPositions); }},
        TextCase{"CentrePairWithEmptyMatches",
                 "<Center_Matches_Left></Center_Matches_Left><Center_Actual_Left>1. 2. 3. 4. 5. 6.</Center_Actual_Left>\n",
                 false,
                 [](const XmlCalibrationData &d) {
                     // The empty list makes the result false, yet the pair is kept because its
                     // other half holds six numbers, that is three points. The flag therefore does
                     // not promise that both halves are filled or equally long.
                     EXPECT_TRUE(d.m_hasCenterPairLeft);
                     EXPECT_TRUE(d.m_centerPairLeft.first.empty());
                     EXPECT_EQ(d.m_centerPairLeft.second.size(), 3u);
                 }},
        TextCase{"MeasuredTargetPointsAlone",
                 "<Calibration_Target_Measured_Points>1. 2.</Calibration_Target_Measured_Points>\n", true,
                 [](const XmlCalibrationData &d) {
                     // The measured points alone raise the flag and the nominal list stays empty,
                     // so code that walks both lists together must compare their sizes first.
                     EXPECT_TRUE(d.m_hasCalibrationTarget);
                     EXPECT_TRUE(d.m_calibrationTargetNominalPoints.empty());
                     EXPECT_EQ(d.m_calibrationTargetMeasuredPoints.size(), 1u);
                 }},
        TextCase{"LensSettingsUnchecked", "<Lens_Camera_Settings_gamma>250</Lens_Camera_Settings_gamma>\n", true,
                 [](const XmlCalibrationData &d) {
                     // A single lens value is enough to raise the flag, and it is stored without
                     // the range check that the door settings go through.
                     EXPECT_TRUE(d.m_hasLensCameraSettings); EXPECT_EQ(d.m_lensCameraSettings.gamma, 250);
                 }},
        TextCase{"ParameterOverrideResetsOthers",
                 "<Chessboard_IP_Params_TargetCoverage>0.75</Chessboard_IP_Params_TargetCoverage>"
                 "<Chessboard_IP_Params_TableHeightList>1. 2. 3.</Chessboard_IP_Params_TableHeightList>\n",
                 true,
                 [](const XmlCalibrationData &d) {
                     // Table heights are a plain list of numbers, not pairs, so three numbers are
                     // valid here. PatternMaxX is absent from the text and shows its default of
                     // 40.
                     EXPECT_EQ(d.m_calibrationParams.TargetCoverage, 0.75);
                     EXPECT_EQ(d.m_calibrationParams.TableHeights, (std::vector<double>{1, 2, 3}));
                     EXPECT_EQ(d.m_calibrationParams.PatternMaxX, 40);
                 }}),
    [](const testing::TestParamInfo<TextCase> &info) { return std::string(info.param.name); });

// A door group at the ends of its ranges is stored whole; one value outside
// stores nothing of it.
TEST(XmlCalibrationData, DoorSettingsRangesDecideTheWholeGroup)
{
    // Both limits belong to the range: 2800 and 6500 are stored, while 2799 and 6501, one step
    // outside, are not.
    const struct
    {
        const char *temperature;
        bool stored;
    } cases[] = {{"2800", true}, {"6500", true}, {"2799", false}, {"6501", false}};
    for (const auto &c : cases) {
        XmlCalibrationData data;
        // The shared settings plus this one element make up the complete group.
        const QString body = QString::fromLatin1(kLeftSettingsLow) +
                             QStringLiteral("<Left_Door_Camera_Settings_whiteBalanceTemp>%1"
                                            "</Left_Door_Camera_Settings_whiteBalanceTemp>\n")
                                 .arg(QLatin1String(c.temperature));
        // The other values are the same in all four cases, so the temperature alone decides both
        // the result and whether the group is stored.
        EXPECT_EQ(data.updateData(document(body)), c.stored) << c.temperature;
        EXPECT_EQ(data.m_hasLeftDoorCameraSettings, c.stored) << c.temperature;
        if (c.stored) {
            // Negative values come through with their sign.
            EXPECT_EQ(data.m_leftDoorCameraSettings.brightness, -10);
            EXPECT_EQ(data.m_leftDoorCameraSettings.exposure, -10);
        }
    }
}

// Parameters set by the caller survive a text that has no parameter elements, but a single such
// element replaces the whole set.
TEST(XmlCalibrationData, OverridesReplaceOnlyWhenPresent)
{
    XmlCalibrationData data;
    SorvekCalibrationParams params;
    params.TargetCoverage = 0.9;
    params.PatternMaxX = 30;
    data.setCalibrationParams(params);
    // This text has only a table height, so the caller's 30 stays.
    EXPECT_TRUE(data.updateData(document("<Table_Height>1.</Table_Height>\n")));
    EXPECT_EQ(data.m_calibrationParams.PatternMaxX, 30);
    // One parameter element is enough to start again from the defaults: TargetCoverage goes from
    // 0.9 to the 0.75 in the text, and PatternMaxX goes from 30 back to 40 although the text does
    // not mention it.
    EXPECT_TRUE(data.updateData(document(
        "<Chessboard_IP_Params_TargetCoverage>0.75</Chessboard_IP_Params_TargetCoverage>\n")));
    EXPECT_EQ(data.m_calibrationParams.TargetCoverage, 0.75);
    EXPECT_EQ(data.m_calibrationParams.PatternMaxX, 40);
}

TEST(XmlCalibrationData, ClearFlagsKeepsTwoGroupsAndSettersCopyDeeply)
{
    XmlCalibrationData data;
    ASSERT_TRUE(data.updateData(QString::fromLatin1(kStoredFile)));
    // These two groups are the ones clearFlags leaves standing. The stored text has neither, so
    // they are set here by hand.
    data.setRightCameraRelativeOffset(QPointF(0.1, 0.2));
    data.setCalibrationTableHeightList({cv::Point2f(1, 2)});
    data.clearFlags();
    EXPECT_TRUE(data.m_hasRightCameraRelativeOffset && data.m_hasCalibrationTableHeightList);
    EXPECT_FALSE(data.m_hasLeftDoorCalibration || data.m_hasCHi || data.m_hasRightDoorCameraSettings);
    // Writing follows the flags, so the groups cleared above are gone from the text even if their
    // values are still in memory.
    const QString text = data.data();
    EXPECT_TRUE(text.contains("Right_Camera_Relative_Offset_X"));
    EXPECT_TRUE(text.contains("Calibration_Table_Height_List"));
    // The prefix is left out on purpose of the search: this one string covers the settings of the
    // lens and of both door cameras.
    EXPECT_FALSE(text.contains("Settings_"));
    EXPECT_FALSE(text.contains("Left_Door_Camera"));

    cv::Mat m = cv::Mat::eye(3, 3, CV_64F);
    data.setCHi(m);
    // Copying a record copies its cv::Mat headers, which share their pixels with the original. The
    // setter must therefore give the record new storage: if it kept the caller's buffer or wrote
    // into the old one, the 5 put into m would also show up in this earlier copy, which has to
    // keep its 1.
    const XmlCalibrationData before = data;
    m.at<double>(0, 0) = 5;
    data.setCHi(m);
    EXPECT_EQ(before.m_cHi.at<double>(0, 0), 1.0);
    EXPECT_EQ(data.m_cHi.at<double>(0, 0), 5.0);
}

// Text that OpenCV's reader would crash on or allocate without bound for is
// refused before it gets there, and the record stays as it was.
TEST(XmlCalibrationData, MalformedOrOversizedTextIsRefusedBeforeOpenCv)
{
    // Reads a sample below the directory named by TALVEX_SOURCE_DIR. A file that fails to open
    // yields empty text, which updateData refuses as well, so without the check on open the case
    // would pass without testing its sample. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    auto fixture = [](const char *name) {
        QFile f(qEnvironmentVariable("TALVEX_SOURCE_DIR") + "/tests/job-manager/vision/sorvek-vision/calibration-corpus/" + name);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        return QString::fromUtf8(f.readAll());
    };
    // Size, type and numbers are given separately, so a case can declare a matrix that its data
    // does not match.
    auto matrix = [](const char *rows, const char *cols, const char *dt, const char *data) {
        return document(QStringLiteral("<Image_To_Camera_Mat type_id=\"opencv-matrix\"><rows>%1</rows><cols>%2</cols>"
                                       "<dt>%3</dt><data>%4</data></Image_To_Camera_Mat>\n")
                            .arg(rows, cols, dt, data));
    };
    // The matrix cases set the declared size against the data. 100000000 rows of doubles would
    // take 800 MB for a single number. 65536 * 65536 is 2^32, which wraps to 0 in 32 bits and
    // would then seem to agree with the empty data. A 3 by 3 matrix needs nine numbers and gets
    // three. Outside the matrices, 99999999999 does not fit a 32-bit integer, whose largest value
    // is 2147483647.
    const struct
    {
        const char *name;
        QString text;
    } cases[] = {
        {"CutDeclaration", fixture("calibration-truncated.xml")},
        {"BracketInRows", fixture("calibration-huge-matrix.xml")},
        {"NoRoot", QStringLiteral("<?xml version=\"1.0\"?>\n<other><Table_Height>1.</Table_Height></other>\n")},
        {"Unclosed", QStringLiteral("<?xml version=\"1.0\"?>\n<opencv_storage><Table_Height>1.")},
        {"Doctype", QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE opencv_storage [<!ENTITY a \"1.\">]>"
                                   "<opencv_storage><Table_Height>&a;</Table_Height></opencv_storage>")},
        {"NestedElement", document("<Table_Height><x>1.</x></Table_Height>\n")},
        {"WordAsValue", document("<Table_Height>high</Table_Height>\n")},
        {"OtherAttribute", document("<Table_Height type_id=\"opencv-nd-matrix\">1.</Table_Height>\n")},
        {"IntegerBeyondRange", document("<Lens_Camera_Settings_gamma>99999999999</Lens_Camera_Settings_gamma>\n")},
        {"HugeRows", matrix("100000000", "1", "d", "1.")},
        {"TooManyElements", matrix("65536", "65536", "d", "")},
        {"NegativeRows", matrix("-3", "1", "d", "1. 2. 3.")},
        {"FewerNumbersThanCells", matrix("3", "3", "d", "1. 0. 0.")},
        {"UnknownType", matrix("1", "1", "q", "1.")},
        {"MissingPart", document("<Image_To_Camera_Mat type_id=\"opencv-matrix\"><rows>1</rows><cols>1</cols>"
                                 "<data>1.</data></Image_To_Camera_Mat>\n")},
    };
    for (const auto &c : cases) {
        XmlCalibrationData data;
        // Some of the texts carry a table height of 1, so finding 3.5 afterwards shows that
        // nothing was taken over before the refusal.
        data.setTableHeight(3.5);
        EXPECT_FALSE(data.updateData(c.text)) << c.name;
        EXPECT_EQ(data.m_tableHeight, 3.5) << c.name;
        EXPECT_FALSE(data.m_hasLeftDoorCalibration || data.m_hasCHi || data.m_hasLensCameraSettings) << c.name;
    }
}

// What OpenCV's writer makes (and older files hold) still reads: comments,
// quoted multi-channel types, empty matrices, leading zeros, the words for
// not-a-number and infinity.
TEST(XmlCalibrationData, WriterFormsPassTheCheck)
{
    // The counterpart of the refusals above: one document gathers the unusual forms that must be
    // accepted, so a check made too strict fails here.
    XmlCalibrationData data;
    EXPECT_TRUE(data.updateData(document(
        "<!-- written by the camera server -->\n"
        "<Camera_To_Image_Mat type_id=\"opencv-matrix\">\n  <rows>1</rows>\n  <cols>2</cols>\n  <dt>\"3f\"</dt>\n"
        "  <data>\n    1. 2. 3. 4. 5. 6.</data></Camera_To_Image_Mat>\n"
        "<Image_To_Camera_Mat type_id=\"opencv-matrix\"><rows>0</rows><cols>0</cols><dt>u</dt><data></data>"
        "</Image_To_Camera_Mat>\n"
        "<Lens_Camera_Settings_focus>007</Lens_Camera_Settings_focus>\n"
        "<Chessboard_IP_Params_TargetCoverage>-.Inf</Chessboard_IP_Params_TargetCoverage>\n")));
    // The type "3f" means three float channels, so one row of two cells needs 1 * 2 * 3 = 6
    // numbers, and the second cell holds the last three.
    EXPECT_EQ(data.m_iHc.type(), CV_32FC3);
    EXPECT_EQ(data.m_iHc.at<cv::Vec3f>(0, 1), cv::Vec3f(4, 5, 6));
    // A matrix of 0 by 0 counts as present. The flag is up while the matrix is empty, so code that
    // reads cells must check for that too.
    EXPECT_TRUE(data.m_hasCHi);
    EXPECT_TRUE(data.m_cHi.empty());
    EXPECT_EQ(data.m_lensCameraSettings.focusAbsolute, 7);
    // An infinity reaches the record where no check refuses it.
    EXPECT_TRUE(std::isinf(data.m_calibrationParams.TargetCoverage));
}
