#include "job-manager/vision/sorvek-vision/sorvekvision.h"

#include <QQmlContext>

SorvekVision::SorvekVision(QObject *parent)
    : QObject(parent)
{
}

void SorvekVision::setOption(int option)
{
    m_option = option;
}

void SorvekVision::registerToQml(QQmlContext *context)
{
    if (context)
        context->setContextProperty(QStringLiteral("sorvek_vision"), this);
}

void SorvekVision::attemptConnect() {}
void SorvekVision::setReferencePoint(double, double) {}
void SorvekVision::setActiveSerial(const QString &) {}
void SorvekVision::setSorvekDevice(const std::shared_ptr<Sorvek> &) {}
void SorvekVision::refreshStreamingMode() {}

void SorvekVision::forceDisconnect()
{
    emit signal_forcedDisconnect();
}

void SorvekVision::setStreamingMode(int mode)
{
    m_streamingMode = mode;
}

int SorvekVision::getFocus(int camera) const
{
    return (camera == 0 || camera == 1) ? m_focus[camera] : 0;
}

void SorvekVision::setFocus(int value, int camera)
{
    if (camera == 0 || camera == 1)
        m_focus[camera] = value;
}

void SorvekVision::saveCurrentFocus() {}
void SorvekVision::resetDoorFocus() {}
void SorvekVision::recalibrateDoorCameras(const std::shared_ptr<Sorvek> &) {}
void SorvekVision::recalibrateLensCamera(const std::shared_ptr<Sorvek> &, const QList<QPointF> &) {}
void SorvekVision::stopWorkers(bool) {}
void SorvekVision::startOverheadPreview(Sorvek *, double) {}
void SorvekVision::huntForAllCircles(Sorvek *, int, const QList<QPointF> &, const QList<QPointF> &, double, double,
                                     double)
{
}
