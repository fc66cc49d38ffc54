#include "common/messages/messagedialogresult.h"

#include <QCoreApplication>
#include <QMutexLocker>

MessageDialogResult::MessageDialogResult(QObject *parent) : QObject(parent) {}

std::shared_ptr<MessageDialogResult> MessageDialogResult::create()
{
    // Let go of when the last holder does: later, by its thread's event
    // loop; at once while the application ends, since then the last holder
    // can be a waiting call dropped with the application's queued events,
    // and a deletion posted to that queue from there never returns.
    return std::shared_ptr<MessageDialogResult>(new MessageDialogResult, [](MessageDialogResult *result) {
        if (!QCoreApplication::instance() || QCoreApplication::closingDown())
            delete result;
        else
            result->deleteLater();
    });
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
