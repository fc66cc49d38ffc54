/*
 * Keeps one calibration record in which a flag beside each group says whether the group holds a
 * value, and converts the record to and from OpenCV XML text. The setters store a value and raise
 * its flag together; data() writes the flagged groups, and updateData() checks a text and lets
 * read() pass its groups through the same setters. Loading merges: groups the text lacks keep
 * their former values, and groups read before or after a refused one are still applied, so a false
 * result does not mean that nothing changed. Door camera matrices are copied deeply in both
 * directions.
 */
#include "job-manager/vision/sorvek-vision/xmlcalibrationdata.h"

#include "common/utilities/vision/calibrationparamfields.h"
#include "common/utilities/vision/imageprocessing.h"
#include "common/utilities/vision/opencvstoragetext.h"
#include "job-manager/vision/sorvek-vision/cameradevice.h"
#include "job-manager/vision/sorvek-vision/opencvcompat.h"

#include <QDebug>

#include <cmath>
#include <set>
#include <string>

namespace {

using Settings = VideoCapture::CameraSettings;

// One camera control of a settings group: its key suffix, its member and the
// range a door group must respect. Listed in the order of the text.
struct SettingField
{
    const char *name;
    // A pointer to member lets one table drive writing, reading and the range check.
    qint32 Settings::*member;
    int min;
    int max;
};

// A control added here is written, read and, for the doors, range checked without further code.
// The names are part of the stored keys, so renaming one leaves the value in existing texts
// unread.
constexpr SettingField kSettingFields[] = {
    {"brightness", &Settings::brightness, -10, 10},
    {"contrast", &Settings::contrast, 0, 20},
    {"saturation", &Settings::saturation, -10, 10},
    {"hue", &Settings::hue, -5, 5},
    {"whiteBalanceAuto", &Settings::whiteBalanceAuto, 0, 1},
    {"gamma", &Settings::gamma, 100, 200},
    {"gain", &Settings::gain, 32, 48},
    {"powerLineFrequency", &Settings::powerLineFrequency, 0, 1},
    {"whiteBalanceTemp", &Settings::whiteBalanceTemperature, 2800, 6500},
    {"sharpness", &Settings::sharpness, 0, 10},
    {"backlightComp", &Settings::backlightCompensation, 0, 1},
    {"exposureAuto", &Settings::exposureAuto, 0, 3},
    {"exposure", &Settings::exposure, -10, 1},
    {"focusAuto", &Settings::focusAuto, 0, 1},
    {"focus", &Settings::focusAbsolute, 0, 20},
};

// Copying a cv::Mat shares its data, so later changes in place would show through. copyTo() into a
// fresh matrix ends the sharing, and an empty source gives an empty copy.
cv::Mat deepCopy(const cv::Mat &m)
{
    cv::Mat copy;
    m.copyTo(copy);
    return copy;
}

void writeSettings(cv::FileStorage &fs, const char *prefix, const Settings &settings)
{
    // The key is prefix plus name, for example Lens_Camera_Settings_gain; read() builds its keys
    // the same way.
    for (const SettingField &f : kSettingFields)
        cv::write(fs, std::string(prefix) + f.name, int(settings.*f.member));
}

void writeMat(cv::FileStorage &fs, const char *key, const cv::Mat &m)
{
    cv::write(fs, key, m);
}

// Reads the text's keys with the key list of the document, so that an empty
// element still counts as present.
class Reader
{
public:
    // The keys are collected once, here. The storage is held by reference and must outlive the
    // reader, which holds in read(), where the reader is a local.
    explicit Reader(const cv::FileStorage &fs) : m_fs(fs), m_keys(OpenCvCompat::topLevelKeys(fs)) {}

    bool has(const std::string &key) const { return m_keys.count(key) > 0; }
    double real(const std::string &key) const
    {
        // NaN is the default for a value that cannot be found. The callers test for a finite
        // number, so such a group is refused, whereas a default of 0 would pass as a measurement.
        double value = std::nan("");
        cv::read(m_fs[key], value, std::nan(""));
        return value;
    }
    int integer(const std::string &key) const
    {
        // A missing value reads as 0 and cannot be told from a stored 0. For the doors the range
        // check catches it where 0 is not allowed, as for gamma (100 to 200), but not for
        // brightness.
        int value = 0;
        cv::read(m_fs[key], value, 0);
        return value;
    }
    cv::Mat mat(const std::string &key) const
    {
        // Starts empty and stays so when the element holds no matrix. A key that is present
        // therefore does not guarantee a usable matrix.
        cv::Mat m;
        cv::read(m_fs[key], m);
        return m;
    }
    PointList points(const std::string &key) const { return OpenCvCompat::readPointList(m_fs[key]); }
    cv::FileNode root() const { return m_fs.root(); }

private:
    const cv::FileStorage &m_fs;
    std::set<std::string> m_keys;
};

// The matrices follow the order of kMatKeys, and read() passes them on to the setters by index. A
// change of order has to be made in both places. error has no value until readDoorGroup() has set
// it.
struct DoorGroup
{
    double error;
    cv::Mat mats[6];
};

// All seven keys of a door calibration, or nothing.
bool readDoorGroup(const Reader &r, const std::string &prefix, DoorGroup &group)
{
    // The spelling must match the keys in data(), down to RVec beside Tvec. The order need not
    // match, because keys are looked up by name.
    static const char *const kMatKeys[6] = {"RVec", "Tvec", "Camera_Matrix", "Dist_Coeffs", "Warp", "Pose"};
    if (!r.has(prefix + "Rep_Err"))
        return false;
    group.error = r.real(prefix + "Rep_Err");
    for (int i = 0; i < 6; ++i) {
        // On this exit the group may be partly filled, so its contents count only when the
        // function returns true.
        if (!r.has(prefix + kMatKeys[i]))
            return false;
        group.mats[i] = r.mat(prefix + kMatKeys[i]);
    }
    return true;
}

} // namespace

XmlCalibrationData::XmlCalibrationData() = default;

// Lowers the flags but leaves the values, so a value may be read only after its flag has been
// checked. The right camera's relative offset and the table height list keep their flags. The
// calibration parameters have no flag and are not touched.
void XmlCalibrationData::clearFlags()
{
    const bool relative = m_hasRightCameraRelativeOffset;
    const bool heights = m_hasCalibrationTableHeightList;
    m_hasTableHeight = m_hasCenterPositions = m_hasLensCameraOffset = m_hasLensFiducialOffset = false;
    m_hasCenterPairLeft = m_hasCenterPairRight = false;
    m_hasLeftDoorCameraSettings = m_hasRightDoorCameraSettings = m_hasLensCameraSettings = false;
    m_hasLensCameraPPI = m_hasLensCameraRotation = m_hasDoorCameraFiducialPPI = false;
    m_hasLeftDoorCalibration = m_hasRightDoorCalibration = false;
    m_hasCHi = m_hasIHc = m_hasCalibrationTarget = false;
    m_hasRightCameraRelativeOffset = relative;
    m_hasCalibrationTableHeightList = heights;
}

// Value and flag change together, here and in the setters below. A member assigned without its
// flag would be missing from data().
void XmlCalibrationData::setTableHeight(double value) { m_tableHeight = value, m_hasTableHeight = true; }
void XmlCalibrationData::setCalibrationTableHeightList(PointList list)
{
    m_calibrationTableHeightList = std::move(list), m_hasCalibrationTableHeightList = true;
}
void XmlCalibrationData::setCenterPositions(PointList list)
{
    m_centerPositions = std::move(list), m_hasCenterPositions = true;
}
// first holds the matched points and second the actual ones; data() and read() depend on that
// order.
void XmlCalibrationData::setCenterPairLeft(PointListPair pair) { m_centerPairLeft = pair, m_hasCenterPairLeft = true; }
void XmlCalibrationData::setCenterPairRight(PointListPair pair)
{
    m_centerPairRight = pair, m_hasCenterPairRight = true;
}
void XmlCalibrationData::setLensCameraOffset(QPointF offset)
{
    m_lensCameraOffset = offset, m_hasLensCameraOffset = true;
}
void XmlCalibrationData::setLensFiducialOffset(QPointF offset)
{
    m_lensFiducialOffset = offset, m_hasLensFiducialOffset = true;
}
void XmlCalibrationData::setRightCameraRelativeOffset(QPointF offset)
{
    m_rightCameraRelativeOffset = offset, m_hasRightCameraRelativeOffset = true;
}
void XmlCalibrationData::setLeftDoorCameraSettings(const Settings &settings)
{
    m_leftDoorCameraSettings = settings, m_hasLeftDoorCameraSettings = true;
}
void XmlCalibrationData::setRightDoorCameraSettings(const Settings &settings)
{
    m_rightDoorCameraSettings = settings, m_hasRightDoorCameraSettings = true;
}
void XmlCalibrationData::setLensCameraSettings(const Settings &settings)
{
    m_lensCameraSettings = settings, m_hasLensCameraSettings = true;
}
void XmlCalibrationData::setLensCameraPPI(double value) { m_lensCameraPPI = value, m_hasLensCameraPPI = true; }
void XmlCalibrationData::setLensCameraRotation(double value)
{
    m_lensCameraRotation = value, m_hasLensCameraRotation = true;
}
void XmlCalibrationData::setDoorCameraFiducialPPI(double value)
{
    m_doorCameraFiducialPPI = value, m_hasDoorCameraFiducialPPI = true;
}

void XmlCalibrationData::setLeftDoorCamera(double reprojectionError, cv::Mat rvec, cv::Mat tvec, cv::Mat cameraMatrix,
                                           cv::Mat distCoeffs, cv::Mat warp, cv::Mat pose)
{
    // The parameters are passed by value but still share their data with the caller, hence the
    // deep copies. The record then stays as it is while the camera goes on changing its own
    // matrices.
    m_leftReprojectionError = reprojectionError;
    m_leftRvec = deepCopy(rvec), m_leftTvec = deepCopy(tvec), m_leftCameraMatrix = deepCopy(cameraMatrix);
    m_leftDistCoeffs = deepCopy(distCoeffs), m_leftWarp = deepCopy(warp), m_leftPose = deepCopy(pose);
    m_hasLeftDoorCalibration = true;
}

void XmlCalibrationData::setRightDoorCamera(double reprojectionError, cv::Mat rvec, cv::Mat tvec, cv::Mat cameraMatrix,
                                            cv::Mat distCoeffs, cv::Mat warp, cv::Mat pose)
{
    m_rightReprojectionError = reprojectionError;
    m_rightRvec = deepCopy(rvec), m_rightTvec = deepCopy(tvec), m_rightCameraMatrix = deepCopy(cameraMatrix);
    m_rightDistCoeffs = deepCopy(distCoeffs), m_rightWarp = deepCopy(warp), m_rightPose = deepCopy(pose);
    m_hasRightDoorCalibration = true;
}

void XmlCalibrationData::setLeftDoorCamera(double reprojectionError, const CameraDevice &camera)
{
    // Records the matrices the camera holds at this moment; later changes to the camera need
    // another call.
    setLeftDoorCamera(reprojectionError, camera.m_rvec, camera.m_tvec, camera.m_cameraMatrix, camera.m_distCoeffs,
                      camera.m_warp, camera.m_pose);
}

void XmlCalibrationData::setRightDoorCamera(double reprojectionError, const CameraDevice &camera)
{
    setRightDoorCamera(reprojectionError, camera.m_rvec, camera.m_tvec, camera.m_cameraMatrix, camera.m_distCoeffs,
                       camera.m_warp, camera.m_pose);
}

// The two lists are paired by index. Their lengths are not compared here, so keeping them equal is
// up to the caller.
void XmlCalibrationData::setCalibrationTarget(PointList nominal, PointList measured)
{
    m_calibrationTargetNominalPoints = std::move(nominal);
    m_calibrationTargetMeasuredPoints = std::move(measured);
    m_hasCalibrationTarget = true;
}

// The flag goes up for an empty matrix as well, so users of m_cHi and m_iHc test the matrix in
// addition to the flag.
void XmlCalibrationData::setCHi(cv::Mat m) { m_cHi = deepCopy(m), m_hasCHi = true; }
void XmlCalibrationData::setIHc(cv::Mat m) { m_iHc = deepCopy(m), m_hasIHc = true; }
// data() does not write the parameters: they can come in with a text but do not go out with one.
void XmlCalibrationData::setCalibrationParams(SorvekCalibrationParams params) { m_calibrationParams = params; }

// The reverse of setLeftDoorCamera(). The pose goes through setPose() after the other matrices are
// in place. The flag is not consulted, so without a stored calibration the camera receives
// whatever the members hold.
double XmlCalibrationData::loadLeftDoorCamera(CameraDevice &camera) const
{
    camera.m_rvec = deepCopy(m_leftRvec), camera.m_tvec = deepCopy(m_leftTvec);
    camera.m_cameraMatrix = deepCopy(m_leftCameraMatrix), camera.m_distCoeffs = deepCopy(m_leftDistCoeffs);
    camera.m_warp = deepCopy(m_leftWarp);
    camera.setPose(m_leftPose);
    return m_leftReprojectionError;
}

double XmlCalibrationData::loadRightDoorCamera(CameraDevice &camera) const
{
    camera.m_rvec = deepCopy(m_rightRvec), camera.m_tvec = deepCopy(m_rightTvec);
    camera.m_cameraMatrix = deepCopy(m_rightCameraMatrix), camera.m_distCoeffs = deepCopy(m_rightDistCoeffs);
    camera.m_warp = deepCopy(m_rightWarp);
    camera.setPose(m_rightPose);
    return m_rightReprojectionError;
}

QString XmlCalibrationData::data() const
{
    qDebug() << "Calling XmlCalibrationData::data()";
    // With MEMORY no file is created; the name .xml only selects the format.
    cv::FileStorage fs(".xml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY, std::string());
    if (m_hasLeftDoorCalibration) {
        // These keys are the prefix and suffixes that readDoorGroup() joins again. It needs all
        // seven, so leaving one out would make the whole group unreadable.
        cv::write(fs, "Left_Door_Camera_Rep_Err", m_leftReprojectionError);
        writeMat(fs, "Left_Door_Camera_Tvec", m_leftTvec);
        writeMat(fs, "Left_Door_Camera_RVec", m_leftRvec);
        writeMat(fs, "Left_Door_Camera_Camera_Matrix", m_leftCameraMatrix);
        writeMat(fs, "Left_Door_Camera_Dist_Coeffs", m_leftDistCoeffs);
        writeMat(fs, "Left_Door_Camera_Warp", m_leftWarp);
        writeMat(fs, "Left_Door_Camera_Pose", m_leftPose);
    }
    if (m_hasRightDoorCalibration) {
        cv::write(fs, "Right_Door_Camera_Rep_Err", m_rightReprojectionError);
        writeMat(fs, "Right_Door_Camera_Tvec", m_rightTvec);
        writeMat(fs, "Right_Door_Camera_RVec", m_rightRvec);
        writeMat(fs, "Right_Door_Camera_Camera_Matrix", m_rightCameraMatrix);
        writeMat(fs, "Right_Door_Camera_Dist_Coeffs", m_rightDistCoeffs);
        writeMat(fs, "Right_Door_Camera_Warp", m_rightWarp);
        writeMat(fs, "Right_Door_Camera_Pose", m_rightPose);
    }
    if (m_hasTableHeight)
        cv::write(fs, "Table_Height", m_tableHeight);
    if (m_hasDoorCameraFiducialPPI)
        cv::write(fs, "Door_Camera_Fiducial_PPI", m_doorCameraFiducialPPI);
    if (m_hasLensCameraPPI)
        cv::write(fs, "Lens_Camera_PPI", m_lensCameraPPI);
    if (m_hasLensCameraRotation)
        cv::write(fs, "Lens_Camera_Rotation", m_lensCameraRotation);
    if (m_hasLensCameraOffset) {
        // Each point is stored as two keys, and read() takes the point only when both are present.
        cv::write(fs, "Lens_Camera_Offset_X", m_lensCameraOffset.x());
        cv::write(fs, "Lens_Camera_Offset_Y", m_lensCameraOffset.y());
    }
    if (m_hasLensFiducialOffset) {
        cv::write(fs, "Lens_Fiducial_Offset_X", m_lensFiducialOffset.x());
        cv::write(fs, "Lens_Fiducial_Offset_Y", m_lensFiducialOffset.y());
    }
    if (m_hasRightCameraRelativeOffset) {
        cv::write(fs, "Right_Camera_Relative_Offset_X", m_rightCameraRelativeOffset.x());
        cv::write(fs, "Right_Camera_Relative_Offset_Y", m_rightCameraRelativeOffset.y());
    }
    if (m_hasLeftDoorCameraSettings) {
        writeSettings(fs, "Left_Door_Camera_Settings_", m_leftDoorCameraSettings);
        qDebug() << "Writing left camera focus to XML: " << m_leftDoorCameraSettings.focusAbsolute;
    }
    if (m_hasRightDoorCameraSettings) {
        writeSettings(fs, "Right_Door_Camera_Settings_", m_rightDoorCameraSettings);
        qDebug() << "Writing right camera focus to XML: " << m_rightDoorCameraSettings.focusAbsolute;
    }
    if (m_hasLensCameraSettings)
        writeSettings(fs, "Lens_Camera_Settings_", m_lensCameraSettings);
    if (m_hasCalibrationTableHeightList)
        cv::write(fs, "Calibration_Table_Height_List", m_calibrationTableHeightList);
    if (m_hasCenterPositions)
        cv::write(fs, "Center_Positions", m_centerPositions);
    if (m_hasCenterPairLeft) {
        cv::write(fs, "Center_Matches_Left", m_centerPairLeft.first);
        cv::write(fs, "Center_Actual_Left", m_centerPairLeft.second);
    }
    if (m_hasCenterPairRight) {
        cv::write(fs, "Center_Matches_Right", m_centerPairRight.first);
        cv::write(fs, "Center_Actual_Right", m_centerPairRight.second);
    }
    if (m_hasIHc)
        writeMat(fs, "Camera_To_Image_Mat", m_iHc);
    if (m_hasCHi) {
        writeMat(fs, "Image_To_Camera_Mat", m_cHi);
        qDebug() << "In xmlcalibrationData.data()  Writing Image_To_Camera_Mat (m_cHi):";
        // The flag can be set with an empty matrix, which has no third column to print.
        if (m_cHi.cols >= 3)
            printH(m_cHi);
    }
    if (m_hasCalibrationTarget) {
        cv::write(fs, "Calibration_Target_Nominal_Points", m_calibrationTargetNominalPoints);
        cv::write(fs, "Calibration_Target_Measured_Points", m_calibrationTargetMeasuredPoints);
    }
    // Releasing the storage closes the XML document, so the text is complete only from here on.
    return QString::fromStdString(fs.releaseAndGetString());
}

// Returns false for an empty text, a failed check, an exception or any refused group. The flags
// are not cleared first, so a caller that wants the contents of this text alone has to call
// clearFlags() before.
bool XmlCalibrationData::updateData(const QString &text)
{
    if (text.isEmpty())
        return false;
    qDebug() << "Opening XML file from odroid:";
    // OpenCV's reader neither survives malformed text nor bounds what a
    // matrix header asks it to allocate: it gets the checked text only.
    std::string checked;
    if (const QString problem = OpenCvStorageText::check(text, checked); !problem.isEmpty()) {
        qCritical().noquote() << "Unreadable XML calibration text:" << problem;
        qDebug() << "Invalid XML Calibration File";
        return false;
    }
    try {
        // With MEMORY the first argument is the text itself and not a file name.
        cv::FileStorage fs(checked, cv::FileStorage::READ | cv::FileStorage::MEMORY);
        if (!fs.isOpened()) {
            qDebug() << "Invalid XML Calibration File";
            return false;
        }
        // Runs inside the try block because OpenCV reports bad nodes by throwing cv::Exception,
        // which derives from std::exception. Groups set before the exception stay set.
        return read(fs);
    } catch (const std::exception &e) {
        qCritical().noquote() << "Unreadable XML calibration text:" << QString::fromUtf8(e.what());
        qDebug() << "Invalid XML Calibration File";
        return false;
    }
}

bool XmlCalibrationData::read(const cv::FileStorage &fs)
{
    const Reader r(fs);
    // Collects refusals in place of an early return, so one bad group does not keep the later ones
    // from loading.
    bool invalid = false;

    // A real that is not finite (NaN or an infinity) is no value of a
    // calibration: its group is refused.
    DoorGroup door;
    // A group with a missing key is passed over without making the text invalid: six of the seven
    // keys load nothing and raise no error.
    if (readDoorGroup(r, "Left_Door_Camera_", door)) {
        if (!std::isfinite(door.error))
            invalid = true;
        else
            setLeftDoorCamera(door.error, door.mats[0], door.mats[1], door.mats[2], door.mats[3], door.mats[4],
                              door.mats[5]);
    }
    if (readDoorGroup(r, "Right_Door_Camera_", door)) {
        if (!std::isfinite(door.error))
            invalid = true;
        else
            setRightDoorCamera(door.error, door.mats[0], door.mats[1], door.mats[2], door.mats[3], door.mats[4],
                               door.mats[5]);
    }

    // Going through the setters raises the matching flags. A further single number needs only a
    // row here and its lines in data().
    const struct
    {
        const char *key;
        void (XmlCalibrationData::*set)(double);
    } reals[] = {{"Table_Height", &XmlCalibrationData::setTableHeight},
                 {"Door_Camera_Fiducial_PPI", &XmlCalibrationData::setDoorCameraFiducialPPI},
                 {"Lens_Camera_PPI", &XmlCalibrationData::setLensCameraPPI},
                 {"Lens_Camera_Rotation", &XmlCalibrationData::setLensCameraRotation}};
    for (const auto &real : reals) {
        // An absent key is no error; the earlier value and its flag stay.
        if (!r.has(real.key))
            continue;
        const double value = r.real(real.key);
        if (!std::isfinite(value))
            invalid = true;
        else
            (this->*real.set)(value);
    }

    const struct
    {
        const char *x;
        const char *y;
        void (XmlCalibrationData::*set)(QPointF);
    } pairs[] = {{"Lens_Camera_Offset_X", "Lens_Camera_Offset_Y", &XmlCalibrationData::setLensCameraOffset},
                 {"Lens_Fiducial_Offset_X", "Lens_Fiducial_Offset_Y", &XmlCalibrationData::setLensFiducialOffset},
                 {"Right_Camera_Relative_Offset_X", "Right_Camera_Relative_Offset_Y",
                  &XmlCalibrationData::setRightCameraRelativeOffset}};
    for (const auto &pair : pairs) {
        // Half a pair is ignored and not treated as an error.
        if (!r.has(pair.x) || !r.has(pair.y))
            continue;
        const double x = r.real(pair.x), y = r.real(pair.y);
        if (!std::isfinite(x) || !std::isfinite(y)) {
            invalid = true;
            // If either coordinate is refused, neither is stored, so a point never mixes a new x
            // with an old y.
            continue;
        }
        (this->*pair.set)(QPointF(x, y));
        if (pair.set == &XmlCalibrationData::setLensCameraOffset)
            qDebug() << "Loading XML data Lens offset (" << x << "," << y << ")";
    }

    const struct
    {
        const char *prefix;
        void (XmlCalibrationData::*set)(const Settings &);
        bool door;
    } groups[] = {{"Left_Door_Camera_Settings_", &XmlCalibrationData::setLeftDoorCameraSettings, true},
                  {"Right_Door_Camera_Settings_", &XmlCalibrationData::setRightDoorCameraSettings, true},
                  {"Lens_Camera_Settings_", &XmlCalibrationData::setLensCameraSettings, false}};
    for (const auto &group : groups) {
        // Built anew for each group. Controls the text leaves out get the defaults of the
        // structure and not the values stored before, because the whole record is replaced below.
        Settings settings;
        bool any = false;
        for (const SettingField &f : kSettingFields) {
            const std::string key = std::string(group.prefix) + f.name;
            if (r.has(key)) {
                settings.*f.member = r.integer(key);
                any = true;
            }
        }
        if (!any)
            continue;
        if (group.set == &XmlCalibrationData::setRightDoorCameraSettings)
            qDebug() << "Read focus value from XML: " << settings.focusAbsolute << " auto: " << settings.focusAuto;
        bool inRange = true;
        // One value outside its range refuses the whole door group: a gain of 50 is above 48, so
        // the other controls are not taken either. Defaults of missing controls are tested too.
        // The lens camera group is accepted without this test.
        if (group.door)
            for (const SettingField &f : kSettingFields) {
                const double v = double(settings.*f.member);
                if (v < f.min || v > f.max)
                    inRange = false;
            }
        if (inRange)
            (this->*group.set)(settings);
        else
            invalid = true;
    }

    if (r.has("Center_Positions")) {
        PointList list = r.points("Center_Positions");
        // An empty list is refused and leaves the earlier one in place; a text without the key is
        // fine.
        if (list.empty())
            invalid = true;
        else
            setCenterPositions(list);
    }
    if (r.has("Calibration_Table_Height_List")) {
        PointList list = r.points("Calibration_Table_Height_List");
        if (list.empty())
            invalid = true;
        else
            setCalibrationTableHeightList(list);
    }
    const struct
    {
        const char *matches;
        const char *actual;
        void (XmlCalibrationData::*set)(PointListPair);
    } centres[] = {{"Center_Matches_Left", "Center_Actual_Left", &XmlCalibrationData::setCenterPairLeft},
                   {"Center_Matches_Right", "Center_Actual_Right", &XmlCalibrationData::setCenterPairRight}};
    for (const auto &centre : centres) {
        // Matches decide whether a side is looked at. Actual points without matches are ignored,
        // and matches without actual points set nothing.
        if (!r.has(centre.matches))
            continue;
        PointList matches = r.points(centre.matches);
        if (matches.empty())
            invalid = true;
        if (!r.has(centre.actual))
            continue;
        PointList actual = r.points(centre.actual);
        if (actual.empty())
            invalid = true;
        else
            (this->*centre.set)(PointListPair(matches, actual));
    }

    // Parameter overrides: any one key replaces the whole parameter record,
    // starting from the defaults.
    {
        static const std::string P = "Chessboard_IP_Params_";
        const cv::FileNode root = r.root();
        // An override from an earlier text does not survive a later one that lacks it. If the
        // first text set TargetCoverage and the next sets only PatternMinX, TargetCoverage returns
        // to its default.
        SorvekCalibrationParams p;
        bool any = false;
        // The operator |= evaluates readParam() each time. With a short-circuiting || the first
        // key found would stop the rest from being read. The parameter is auto because the fields
        // differ in type.
        auto rd = [&](auto &field, const char *name) { any |= readParam(field, root, (P + name).c_str()); };
        cv::Mat guess;
        // Read into a local first, so that the default guess is replaced only when the key was
        // really read.
        if (readParam(guess, root, (P + "IntrinsicGuess").c_str())) {
            p.IntrinsicGuess = guess;
            any = true;
        }
        rd(p.ExposureValueStart, "ExposureValueStart");
        rd(p.ExposureValueMin, "ExposureValueMin");
        rd(p.ExposureValueMax, "ExposureValueMax");
        rd(p.ExpectedCornersMin, "ExpectedCornersMin");
        rd(p.ExpectedCornersMax, "ExpectedCornersMax");
        rd(p.HomographyErrorThreshInit, "HomographyErrorThreshInit");
        rd(p.HomographyErrorThreshMin, "HomographyErrorThreshMin");
        rd(p.HomographyErrorThreshMax, "HomographyErrorThreshMax");
        rd(p.HomographyInvalidFitMin, "HomographyInvalidFitMin");
        rd(p.HomographyInvalidFitRatio, "HomographyInvalidFitRatio");
        rd(p.HomographyNextFitErrorStdDev, "HomographyNextFitErrorStdDev");
        rd(p.HomographyNextFitErrorScale, "HomographyNextFitErrorScale");
        rd(p.HomographyMaxFailures, "HomographyMaxFailures");
        rd(p.HomographyErrorBoundScaleOnFailure, "HomographyErrorBoundScaleOnFailure");
        rd(p.HomographyMinPointsAdded, "HomographyMinPointsAdded");
        rd(p.HomographyMinPointsAddedRatio, "HomographyMinPointsAddedRatio");
        rd(p.CalibrateDistortionMinContours, "CalibrateDistortionMinContours");
        rd(p.CalibrateDistortionFailureErrorScale, "CalibrateDistortionFailureErrorScale");
        rd(p.TargetCoverage, "TargetCoverage");
        rd(p.AdaptiveThresholdOffset, "AdaptiveThresholdOffset");
        rd(p.AdaptiveThresholdWindowSizeFactor, "AdaptiveThresholdWindowSizeFactor");
        rd(p.AdaptiveThresholdWindowSizeMin, "AdaptiveThresholdWindowSizeMin");
        rd(p.AdaptiveThresholdWindowSizeMax, "AdaptiveThresholdWindowSizeMax");
        rd(p.ContourAreaRatioMin, "ContourAreaRatioMin");
        rd(p.CornerSubpixWindowSize, "CornerSubpixWindowSize");
        rd(p.CornerSubpixIgnoreWindowSize, "CornerSubpixIgnoreWindowSize");
        rd(p.ContourApproximationEpsilon, "ContourApproximationEpsilon");
        rd(p.ContourIntensitySampleRadius, "ContourIntensitySampleRadius");
        rd(p.AreaFilterWindowRatio, "AreaFilterWindowRatio");
        rd(p.AreaFilterMinErrorIncrement, "AreaFilterMinErrorIncrement");
        rd(p.AreaFilterFitNumSampleFactor, "AreaFilterFitNumSampleFactor");
        rd(p.AreaFilterNumStdDeviations, "AreaFilterNumStdDeviations");
        rd(p.AreaFilterFitStatisticsFactor, "AreaFilterFitStatisticsFactor");
        rd(p.AreaFilterRangeExtendFactor, "AreaFilterRangeExtendFactor");
        rd(p.MorphologyKernelSize, "MorphologyKernelSize");
        rd(p.ParallelogramFilterRatio, "ParallelogramFilterRatio");
        rd(p.CarriageHomeX, "CarriageHomeX");
        rd(p.CarriageHomeY, "CarriageHomeY");
        rd(p.PatternMinX, "PatternMinX");
        rd(p.PatternMaxX, "PatternMaxX");
        rd(p.PatternMinY, "PatternMinY");
        rd(p.PatternMaxY, "PatternMaxY");
        // The key differs from the member's name, and texts that carry it depend on this spelling.
        rd(p.TableHeights, "TableHeightList");
        rd(p.ExposureValues, "ExposureValues");
        // Without an override the current record stays untouched. Fields with no line above, such
        // as LensCameraWarmupTime, cannot be set from the text and return to their defaults as
        // soon as one other field is overridden.
        if (any)
            m_calibrationParams = p;
    }

    // The key alone is enough: an empty element stores an empty matrix, raises the flag and does
    // not make the text invalid.
    if (r.has("Camera_To_Image_Mat"))
        setIHc(r.mat("Camera_To_Image_Mat"));
    if (r.has("Image_To_Camera_Mat"))
        setCHi(r.mat("Image_To_Camera_Mat"));

    const bool hasNominal = r.has("Calibration_Target_Nominal_Points");
    const bool hasMeasured = r.has("Calibration_Target_Measured_Points");
    // One of the two lists is enough. The other then becomes empty, so lists from two different
    // texts are never paired with each other.
    if (hasNominal || hasMeasured)
        setCalibrationTarget(hasNominal ? r.points("Calibration_Target_Nominal_Points") : PointList(),
                             hasMeasured ? r.points("Calibration_Target_Measured_Points") : PointList());

    // Reached after the groups have been tried, so false here means that at least one was refused
    // while the accepted ones are already in effect.
    if (invalid) {
        qDebug() << "Invalid XML Calibration File";
        return false;
    }
    return true;
}
