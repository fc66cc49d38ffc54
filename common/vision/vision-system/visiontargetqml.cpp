#include "common/vision/vision-system/visiontargetqml.h"

#include <QDebug>
#include <QQmlContext>

VisionTargetQml::VisionTargetQml(const std::shared_ptr<VisionSystem> &system)
    : QObject(nullptr)
    , VisionTarget_I(system)
{
    connect(this, &VisionTargetQml::visionSystemRpcStatusChanged, this, &VisionTargetQml::checkForNewErrorMessages);
}

VisionTargetQml::~VisionTargetQml() = default;

void VisionTargetQml::registerToQml(QQmlContext *context, const QString &name)
{
    if (!context) {
        qCritical() << "Coult not register vision system with qml";
        return;
    }
    context->setContextProperty(name, this);
}

bool VisionTargetQml::showControls() const
{
    if (!isConnected())
        return false;
    const int overhead = overheadCameraCount();
    const int carriage = carriageCameraCount();
    switch (currentVisionState()) {
    case VisionGlobal::Idle: return overhead > 0 || carriage > 0;
    case VisionGlobal::StreamOverhead: return overhead > 0;
    case VisionGlobal::StreamCarriage: return carriage > 0;
    case VisionGlobal::StreamHighRes: return overhead > 0 && carriage > 0;
    default: return false;
    }
}

void VisionTargetQml::visionStateChanged() { emit visionSystemStateChanged(); }
void VisionTargetQml::pendingStateChanged() { emit visionSystemStateChanged(); }
void VisionTargetQml::connectionAttemptsChanged() { emit visionSystemStateChanged(); }
void VisionTargetQml::rpcStatusChanged() { emit visionSystemRpcStatusChanged(); }
void VisionTargetQml::cameraInfoChanged() { emit visionSystemCameraInfoChanged(); }
void VisionTargetQml::cameraExposureChanged() { emit visionSystemCameraExposureChanged(); }
void VisionTargetQml::cameraContrastChanged() { emit visionSystemCameraContrastChanged(); }
void VisionTargetQml::cameraAdaptiveAutoExposureChanged() { emit visionSystemCameraAdaptiveAutoExposureChanged(); }

QImage VisionTargetQml::toQImage(const cv::Mat &image)
{
    if (image.empty() || image.type() != CV_8UC3)
        return QImage();
    return QImage(image.data, image.cols, image.rows, int(image.step), QImage::Format_RGB888).copy();
}

void VisionTargetQml::newImage(const cv::Mat &image, double ppi)
{
    emit visionSystemSendImage(toQImage(image), ppi);
}

void VisionTargetQml::pendingHighResImage(double x, double y, double width, double height, bool isGeneratedRoi)
{
    emit visionSystemPendingHighResImagePosition(QRectF(x, y, width, height), isGeneratedRoi);
}

void VisionTargetQml::newHighResImage(const cv::Rect &rect, const cv::Mat &image, double ppi)
{
    emit visionSystemSendHighResImage(QRect(rect.x, rect.y, rect.width, rect.height), toQImage(image), ppi);
}

void VisionTargetQml::clearImage()
{
    emit visionSystemClearImage();
}

void VisionTargetQml::clearHighResolutionBuffer(VisionGlobal::VisionHighResInvalidateType type, const cv::Rect &rect)
{
    emit visionSystemClearHighResolutionBuffer(type, QRect(rect.x, rect.y, rect.width, rect.height));
}

void VisionTargetQml::stoppedHighResolutionStreaming(VisionGlobal::VisionHighResCancelReason reason,
                                                     const std::string &text)
{
    VisionTarget_I::stoppedHighResolutionStreaming(reason, text);
    emit visionSystemStoppedHighResolutionStreaming(reason, QString::fromStdString(text));
}

void VisionTargetQml::tryReconnect(bool promptUser)
{
    VisionTarget_I::tryReconnect(promptUser);
}

bool VisionTargetQml::setActive(VisionGlobal::TargetActivation active)
{
    const bool changed = VisionTarget_I::setActive(active);
    if (changed)
        emit activeChanged();
    return changed;
}

bool VisionTargetQml::setDesiredState(VisionGlobal::DesiredState desiredState)
{
    const bool changed = VisionTarget_I::setDesiredState(desiredState);
    if (changed)
        emit desiredStateChanged();
    return changed;
}

bool VisionTargetQml::setVisibleArea(double visibleX, double visibleY, double visibleWidth, double visibleHeight)
{
    return VisionTarget_I::setVisibleArea(visibleX, visibleY, visibleWidth, visibleHeight);
}

void VisionTargetQml::beginHuntingRoutineQt(int jobId, const QList<QPointF> &inputList,
                                            const QList<QPointF> &initialGuesses, double resolutionX,
                                            double resolutionY, double targetRadius)
{
    const auto toFloat = [](const QList<QPointF> &points) {
        std::vector<cv::Point2f> out;
        out.reserve(points.size());
        for (const QPointF &p : points)
            out.emplace_back(float(p.x()), float(p.y()));
        return out;
    };
    beginHuntingRoutine(jobId, toFloat(inputList), toFloat(initialGuesses), resolutionX, resolutionY, targetRadius);
}

void VisionTargetQml::checkForNewErrorMessages()
{
    QStringList messages;
    for (const talvex::camerasystem::VisionError &error : errors()) {
        const QString text = QString::fromStdString(error.errorMessage).trimmed();
        if (!messages.contains(text))
            messages << text;
    }
    if (messages == m_errorMessages)
        return;
    for (const QString &text : messages) {
        if (!m_errorMessages.contains(text))
            emit newErrorMessageEncountered(text);
    }
    m_errorMessages = messages;
    emit visionErrorMessagesChanged();
}
