#include "common/messages/messagedialogresult.h"

#include <QMutexLocker>

MessageDialogResult::MessageDialogResult(QObject *parent) : QObject(parent) {}

std::shared_ptr<MessageDialogResult> MessageDialogResult::create()
{
    return std::shared_ptr<MessageDialogResult>(new MessageDialogResult,
                                                [](MessageDialogResult *result) { result->deleteLater(); });
}

MessageDialogResultInfo MessageDialogResult::info() const
{
    QMutexLocker lock(&m_mutex);
    MessageDialogResultInfo copy = m_info;
    copy.finished = m_finished.load();
    return copy;
}

bool MessageDialogResult::isFinished() const
{
    return m_finished.load();
}

void MessageDialogResult::setAccepted(bool accepted)
{
    QMutexLocker lock(&m_mutex);
    m_info.accepted = accepted;
}

void MessageDialogResult::setButton(QDialogButtonBox::StandardButton button)
{
    QMutexLocker lock(&m_mutex);
    m_info.button = button;
}

void MessageDialogResult::setDoNotShowAgain(bool doNotShowAgain)
{
    QMutexLocker lock(&m_mutex);
    m_info.doNotShowAgain = doNotShowAgain;
}

void MessageDialogResult::setFinished()
{
    QMutexLocker lock(&m_mutex);
    m_info.finished = true;
    m_finished.store(true);
}

void MessageDialogResult::reset()
{
    QMutexLocker lock(&m_mutex);
    m_info.accepted = false;
    m_info.button = QDialogButtonBox::Cancel;
}

void MessageDialogResult::emitFinishedSignal()
{
    emit finished(info());
}

void MessageDialogResult::closeDialog()
{
    emit forceClose();
}
