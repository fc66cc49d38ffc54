/*
 * Supplies the simulated lens, poses and calibration files that the preview tests share, and reads
 * back what the program asked of a camera. The calibration is built in memory as YAML and then
 * written out, each key being a parameter name followed by the camera's id. Requests are taken
 * from the fake's log, so only lines it has already read count.
 */
#include "tests/common/vision/classicpreviewsupport.h"

#include "tests/common/vision/fakecamerasystem.h"

#include <cstdio>
#include <sstream>

namespace ClassicPreviewSupport {

const cv::Matx33d kCamera(2500, 0, 1296.3, 0, 2500, 971.8, 0, 0, 1);
const cv::Matx<double, 1, 5> kDistortion(-0.05, 0.01, 0, 0, 0);

Pose above(const std::string &id, double x, double y)
{
    // Without rotation the table point (x, y) lies on the optical axis at depth 25, so it projects
    // onto the principal point.
    return {id, {0, 0, 0}, {-x, -y, 25}};
}

std::string writeCalibration(const QTemporaryDir &dir, const std::vector<Pose> &poses, bool extrinsics)
{
    cv::FileStorage fs(".yml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY);
    for (const Pose &p : poses) {
        if (extrinsics) {
            fs << "rvec" + p.id << cv::Mat(p.rvec);
            fs << "tvec" + p.id << cv::Mat(p.tvec);
        } else {
            fs << "camMat" + p.id << cv::Mat(kCamera);
            fs << "distCoeffs" + p.id << cv::Mat(kDistortion);
        }
    }
    const std::string text = fs.releaseAndGetString();
    const std::string path = dir.filePath(extrinsics ? "extrinsics.yml" : "intrinsics.yml").toStdString();
    FILE *f = std::fopen(path.c_str(), "w");
    if (!f)
        return path;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return path;
}

bool lastRegion(const FakeCameraSystem &fake, const std::string &camera, ::ROI &roi, int &mode, int &downscale,
                int filterId)
{
    const std::string line = fake.last("CALL setVisibleAreaControls " + std::to_string(filterId) + " " + camera);
    if (line.empty())
        return false;
    std::istringstream in(line);
    std::string call, name, filter, id;
    in >> call >> name >> filter >> id >> mode >> downscale >> roi.x >> roi.y >> roi.width >> roi.height >>
        roi.fullW >> roi.fullH;
    // A missing or malformed number fails the stream; the output arguments may then be partly
    // filled.
    return bool(in);
}

} // namespace ClassicPreviewSupport
