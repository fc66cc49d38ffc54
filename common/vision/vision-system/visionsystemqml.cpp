#include "common/vision/vision-system/visionsystemqml.h"

#include "common/messages/messagedialog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlContext>
#include <QThread>

#include <chrono>
#include <thread>

VisionSystemQml::VisionSystemQml()
    : QObject(nullptr)
{
    setConflictQuestion([](const std::string &otherUser, const std::atomic<bool> &abandon) {
        MessageDialogResultPtr result = MessageDialog::inst()->showModalMessage(
            QMessageBox::Warning, QObject::tr("User Already Connected"),
            QObject::tr("Do you want to disconnect user \"%1\" from vision system?")
                .arg(QString::fromStdString(otherUser)),
            false, QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
        if (!result)
            return false;
        // The vision thread waits for the answer, but gives up (as a refusal)
        // when the vision system stops, so shutdown never waits for the user.
        while (!result->isFinished()) {
            if (abandon.load()) {
                QMetaObject::invokeMethod(result.get(), "closeDialog", Qt::QueuedConnection);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return result->info().button == QDialogButtonBox::Yes;
    });
    setNotice([](const QString &title, const QString &text) {
        MessageDialog::inst()->showModalMessage(QMessageBox::Warning, title, text);
    });
}

VisionSystemQml::~VisionSystemQml()
{
    // No notification may reach this object while it is being destroyed.
    stop();
}

void VisionSystemQml::registerToQml(QQmlContext *context, const QString &name)
{
    if (!context) {
        qCritical() << "Coult not register vision system with qml";
        return;
    }
    context->setContextProperty(name, this);
}

void VisionSystemQml::notifyStateChanged(const VisionState &newState, VisionState previousState)
{
    VisionSystem::notifyStateChanged(newState, previousState);
    emit currentStateChanged();
    const VisionState current = currentVisionState();
    if (current == VisionGlobal::TryConnect)
        emit currentStateChangedTryConnecting();
    else if (current == VisionGlobal::ForcedDisconnect)
        emit currentStateChangedForcedDisconnect();
}

void VisionSystemQml::notifyRpcStatusChanged()
{
    VisionSystem::notifyRpcStatusChanged();
    emit currentRpcStatusChanged();
}

QTransform VisionSystemQml::toQTransform(const Transform &m)
{
    return QTransform(m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]);
}

void VisionSystemQml::reportHuntingCompleted(int jobId, const Transform &transform)
{
    if (!isHuntReportCurrent(jobId))
        return;
    VisionSystem::reportHuntingCompleted(jobId, transform);
    emit huntingRoutineCompleted(jobId, toQTransform(transform));
}

void VisionSystemQml::reportHuntingFailed(HuntFailure::Reason reason)
{
    if (!isHuntReportCurrent(-1))
        return;
    const bool cancelled = huntCancelled();
    VisionSystem::reportHuntingFailed(reason);
    if (cancelled)
        emit huntingRoutineCanceled();
    else
        emit huntingRoutineFailed(reason);
}

void VisionSystemQml::notifyHuntAbandoned()
{
    VisionSystem::notifyHuntAbandoned();
    emit huntingRoutineCanceled();
}

void VisionSystemQml::reportHuntingCanceled()
{
    if (!isHuntReportCurrent(-1))
        return;
    VisionSystem::reportHuntingCanceled();
    emit huntingRoutineCanceled();
}
