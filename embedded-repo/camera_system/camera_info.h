#pragma once

#include <cstdint>
#include <string>

// Camera type codes of the camera system: 1 and 4 carriage cameras; 2, 3, 5
// and 6 overhead cameras; 7 and 8 galvo cameras, which count as overhead.
enum CameraType : int32_t {
    CARRIAGE_4_A = 1,
    OVERHEAD_13_A = 2,
    OVERHEAD_8_A = 3,
    CARRIAGE_4_B = 4,
    OVERHEAD_13_B = 5,
    OVERHEAD_8_B = 6,
    GALVO_4_A = 7,
    GALVO_6_A = 8,
};

std::string cameraTypeToString(int32_t type);

// One camera of a camera system.
struct Camera_Info
{
    std::string uniqueId;
    int32_t cameraType = 0;

    bool isCarriageCamera() const;
    bool isOverheadCamera() const;
    std::string cameraTypeName() const { return cameraTypeToString(cameraType); }
};
