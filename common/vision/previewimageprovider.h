#pragma once

#include "embedded-repo/camera_system/camera_info.h"

#include "camerasystem_types.h"

#include <opencv2/core/types.hpp>

#include <memory>
#include <vector>

class CameraRPC;
class ImageRelay;
class VisionSystemImageReceiver;

// What the vision system asks of a preview image provider (the object that
// turns camera images into previews of the table).
class PreviewImageProvider
{
public:
    virtual ~PreviewImageProvider() = default;

    virtual bool init(const std::shared_ptr<CameraRPC> &cameraManager, const std::shared_ptr<ImageRelay> &imageRelay,
                      const std::vector<Camera_Info> &cameras) = 0;
    virtual void setVisionSystemReceiver(const std::weak_ptr<VisionSystemImageReceiver> &receiver) = 0;
    virtual bool isInitialized() = 0;
    virtual void setInterlocks(bool left, bool right) = 0;
    virtual void setAdaptiveAutoExposure(bool enabled) = 0;
    virtual void updateVisibleRect(const cv::Rect_<float> &rect) = 0;
    virtual void stopStreaming() = 0;
    virtual void startOverheadStreaming() = 0;
    virtual talvex::camerasystem::TilePreviewInfo startHighResStreaming(const cv::Rect_<float> &rect) = 0;
    virtual void startCarriageStreaming() = 0;
    virtual void pauseStreaming() = 0;
    virtual talvex::camerasystem::TilePreviewInfo tilePreviewInfo() = 0;
    virtual bool hasUncalibratedCameras() = 0;
    // True for the provider that streams high-resolution tiles.
    virtual bool supportsHighRes() const = 0;
};
