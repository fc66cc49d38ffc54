#pragma once

#include <array>
#include <cstdint>
#include <string>

// A region of a camera frame: x, y, width, height within the full frame of
// fullW by fullH pixels.
struct ROI
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t fullW = 0;
    int32_t fullH = 0;
};

// The camera data that travels with each image.
struct ImageMetadata
{
    static constexpr int kDistortionCount = 14;

    int32_t sourceId = 0;
    double rx = 0, ry = 0, rz = 0; // rotation vector
    double tx = 0, ty = 0, tz = 0; // translation
    double f = 0, cx = 0, cy = 0;  // focal length, principal point
    std::array<double, kDistortionCount> distCoeffs{};
    int32_t reserved = 0;
    std::string cameraID;
    int32_t interlock = 0;
    int32_t timeSinceLastQR = -1;
    double cameraGamma = 2.5;
};
