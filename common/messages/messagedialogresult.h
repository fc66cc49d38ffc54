#pragma once

#include <QDialogButtonBox>
#include <QMetaType>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <memory>

// The answer to one message window.
struct MessageDialogResultInfo
{
    bool finished = false;       // the window has closed, in any way
    bool accepted = false;       // an accepting button closed it
    bool doNotShowAgain = false; // state of the not-again box (false when not offered)
    QDialogButtonBox::StandardButton button = QDialogButtonBox::Cancel;
};

Q_DECLARE_METATYPE(MessageDialogResultInfo)

// Holds the answer of one message. Always held by a shared pointer whose
// deleter uses deleteLater (see MessageDialogResult::create). The window
// writes the answer in the GUI thread; a caller in another thread may poll
// isFinished(), which turns true only after the button and accepted were
// stored.
class MessageDialogResult : public QObject
{
    Q_OBJECT

public:
    static std::shared_ptr<MessageDialogResult> create();

    MessageDialogResultInfo info() const;
    bool isFinished() const;

    void setAccepted(bool accepted);
    void setButton(QDialogButtonBox::StandardButton button);
    void setDoNotShowAgain(bool doNotShowAgain);
    void setFinished();
    // Accepted false, button Cancel (done when a window takes the result).
    void reset();

signals:
    void finished(MessageDialogResultInfo info);
    void forceClose();

public slots:
    void emitFinishedSignal();
    void closeDialog();

private:
    explicit MessageDialogResult(QObject *parent = nullptr);

    mutable QMutex m_mutex;
    MessageDialogResultInfo m_info;
    std::atomic<bool> m_finished{false};
};

using MessageDialogResultPtr = std::shared_ptr<MessageDialogResult>;

Q_DECLARE_METATYPE(MessageDialogResultPtr)
