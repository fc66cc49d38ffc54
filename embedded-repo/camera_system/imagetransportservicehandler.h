#pragma once

#include "embedded-repo/camera_system/imagedata_wrapper.h"
#include "ImageTransportService.h"

#include <memory>

class ImageRelay;

// The program's side of the camera system's image transport: each call goes
// to the image relay, which it holds weakly (a call after the relay is gone is
// logged and answered all the same).
class ImageTransportServiceHandler : virtual public talvex::camerasystem::ImageTransportServiceIf
{
public:
    explicit ImageTransportServiceHandler(std::weak_ptr<ImageRelay> relay) : m_relay(std::move(relay)) {}

    void enqueueImage(const talvex::camerasystem::ImageData &imageData) override;
    void disconnect(const std::string &message) override;
    void setJobState(const talvex::camerasystem::JobState::type jobState) override;
    void nextTilePreviewRoi(const talvex::camerasystem::MACHINE_ROI &machineRoi, const bool generatedRoi) override;
    void tilePreviewStreamCancelled(const talvex::camerasystem::TilePreviewInfo &status) override;
    void clearTilePreviewRoi(const talvex::camerasystem::RoiClearType::type clearType,
                             const talvex::camerasystem::MACHINE_ROI &roi) override;

    // The received image as a wrapped buffer with its camera data; an unknown
    // buffer kind gives no buffer but keeps the camera data.
    static ImageData_Wrapper createImageData(const talvex::camerasystem::ImageData &imageData);

private:
    std::weak_ptr<ImageRelay> m_relay;
};
