#pragma once

#include <cstdint>
#include <string>

// Reads and writes the camera system's data files (by data-file number).
class Parameters_I
{
public:
    virtual void writeDataToFile(int32_t fileNumber, std::string data) = 0;
    virtual std::string readFile(int32_t fileNumber) = 0;
    virtual std::string readCameraSpecificFile(int32_t fileNumber, std::string cameraId) = 0;

protected:
    ~Parameters_I() = default;
};
