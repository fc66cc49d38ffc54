#include "embedded-repo/camera_system/camera_info.h"

std::string cameraTypeToString(int32_t type)
{
    switch (type) {
    case CARRIAGE_4_A: return "CARRIAGE_4_A";
    case OVERHEAD_13_A: return "OVERHEAD_13_A";
    case OVERHEAD_8_A: return "OVERHEAD_8_A";
    case CARRIAGE_4_B: return "CARRIAGE_4_B";
    case OVERHEAD_13_B: return "OVERHEAD_13_B";
    case OVERHEAD_8_B: return "OVERHEAD_8_B";
    case GALVO_4_A: return "GALVO_4_A";
    case GALVO_6_A: return "GALVO_6_A";
    default: return "UNKNOWN_CAMERA_TYPE";
    }
}

bool Camera_Info::isCarriageCamera() const
{
    return cameraType == CARRIAGE_4_A || cameraType == CARRIAGE_4_B;
}

bool Camera_Info::isOverheadCamera() const
{
    switch (cameraType) {
    case OVERHEAD_13_A:
    case OVERHEAD_8_A:
    case OVERHEAD_13_B:
    case OVERHEAD_8_B:
    case GALVO_4_A:
    case GALVO_6_A:
        return true;
    default:
        return false;
    }
}
