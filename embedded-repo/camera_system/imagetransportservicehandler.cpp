/*
 * Turns calls that arrive over the image transport into calls on the image relay. An incoming
 * image is first rebuilt by createImageData, which picks a buffer class from the blob's first
 * word, lets it read the blob and joins it with the camera data of the same record. The other
 * requests go on with their arguments unchanged. The relay is locked anew in each call, so the
 * handler does not keep it alive between calls.
 */
#include "embedded-repo/camera_system/imagetransportservicehandler.h"

#include "embedded-repo/camera_system/imagedata_generic.h"
#include "embedded-repo/camera_system/imagedata_roi.h"
#include "embedded-repo/camera_system/imagerelay.h"

#include <QDebug>

#include <algorithm>

using namespace talvex::camerasystem;

ImageData_Wrapper ImageTransportServiceHandler::createImageData(const ImageData &imageData)
{
    const std::string &bytes = imageData.imageData;
    std::shared_ptr<ImageData_I> buffer;
    // A blob shorter than its kind word has no kind: treated as unknown.
    const int32_t kind = bytes.size() >= 4 ? imagedata_bytes::word(bytes, 0) : -1;
    // Kinds 0 and 1 share one buffer class. A further kind needs a branch of its own here, or its
    // images arrive with camera data alone.
    if (kind == 0 || kind == 1)
        buffer = std::make_shared<ImageData_Generic>();
    else if (kind == ImageData_ROI::kKind)
        buffer = std::make_shared<ImageData_ROI>();
    else
        qDebug() << "Unknown image data type received";
    // The blob is handed over whole, so deserialize finds the kind word still at offset 0.
    if (buffer)
        buffer->deserialize(bytes);

    ImageMetadata metadata;
    metadata.sourceId = imageData.sourceId;
    metadata.rx = imageData.rx;
    metadata.ry = imageData.ry;
    metadata.rz = imageData.rz;
    metadata.tx = imageData.tx;
    metadata.ty = imageData.ty;
    metadata.tz = imageData.tz;
    metadata.f = imageData.f;
    metadata.cx = imageData.cx;
    metadata.cy = imageData.cy;
    // The record holds 14 coefficients; any more are ignored.
    const size_t count = std::min(imageData.distCoeffs.size(), size_t(ImageMetadata::kDistortionCount));
    // With 5 coefficients received, count is 5 and the later entries stay as ImageMetadata set
    // them up; with 20, count is 14 and the copy stays within the record.
    std::copy_n(imageData.distCoeffs.begin(), count, metadata.distCoeffs.begin());
    metadata.reserved = 0;
    metadata.cameraID = imageData.cameraID;
    metadata.interlock = imageData.interlock ? 1 : 0;
    metadata.timeSinceLastQR = imageData.timeSinceLastQR;
    metadata.cameraGamma = imageData.cameraGamma;

    ImageData_Wrapper wrapper;
    wrapper.setMetadata(metadata);
    // For an unknown kind the buffer is still null here, so users of the wrapper must allow for an
    // image without one.
    wrapper.setWrapped(buffer);
    return wrapper;
}

void ImageTransportServiceHandler::enqueueImage(const ImageData &imageData)
{
    ImageData_Wrapper image = createImageData(imageData);
    // The locked pointer keeps the relay alive until the call returns, even if its last other
    // owner lets go meanwhile.
    if (auto relay = m_relay.lock())
        relay->enqueueImage(image);
    else
        qDebug() << "Failed to get shared ptr for Image relay in enqueueImage";
}

void ImageTransportServiceHandler::disconnect(const std::string &message)
{
    if (auto relay = m_relay.lock())
        relay->disconnect(message);
    else
        qDebug() << "Failed to get shared ptr for Image relay in disconnect";
}

void ImageTransportServiceHandler::setJobState(const JobState::type jobState)
{
    if (auto relay = m_relay.lock())
        relay->setJobState(jobState);
    else
        qDebug() << "Failed to get shared ptr for Image relay in setJobState";
}

void ImageTransportServiceHandler::nextTilePreviewRoi(const MACHINE_ROI &machineRoi, const bool generatedRoi)
{
    if (auto relay = m_relay.lock())
        relay->nextTilePreviewRoi(machineRoi, generatedRoi);
    else
        qDebug() << "Failed to get shared ptr for Image relay in nextTilePreviewRoi";
}

void ImageTransportServiceHandler::tilePreviewStreamCancelled(const TilePreviewInfo &status)
{
    if (auto relay = m_relay.lock())
        relay->tilePreviewStreamCancelled(status);
    else
        qDebug() << "Failed to get shared ptr for Image relay in tilePreviewStreamCancelled";
}

void ImageTransportServiceHandler::clearTilePreviewRoi(const RoiClearType::type clearType, const MACHINE_ROI &roi)
{
    if (auto relay = m_relay.lock())
        relay->clearTilePreviewRoi(clearType, roi);
    else
        qDebug() << "Failed to get shared ptr for Image relay in clearTilePreviewRoi";
}
