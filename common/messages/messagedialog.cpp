/*
 * Shows message windows on behalf of any thread and hands back a shared result object. The
 * showMessage, showModalMessage and showSynchronousMessage overloads all end in doShowMessage,
 * which first tries the automatic answer, then shows the window directly or passes it by queued
 * signal to showMessagePrivate in this object's thread. Synchronous callers wait for the answer;
 * the others get a result that finishes later. Automatic answer and countdown access are shared
 * state, each behind its own mutex. inst(true) has to come first, in the GUI thread, because the
 * object belongs to the thread that first asks for it.
 */
#include "common/messages/messagedialog.h"

#include "common/messages/messagedialogprivate.h"
#include "common/utilities/common/boundedeventwait.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QMetaEnum>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <atomic>
#include <mutex>

namespace {

// Set by inst(true) alone. questionsNotifier() can create the object without setting it, so it
// records that the start-up call was made, not that the object exists.
std::atomic<bool> constructedFlag{false};
// Changed and read in the GUI thread only.
int openQuestions = 0;

// Automatic answers: off, or on with a chosen button (NoButton: the default).
struct AutoAnswer
{
    bool enabled = false;
    QDialogButtonBox::StandardButton button = QDialogButtonBox::NoButton;
};

// Guards autoAnswer and the flag below, since messages may be requested from several threads.
QMutex autoAnswerMutex;
AutoAnswer autoAnswer;
// True once the environment may no longer change autoAnswer: it has been read, or setAutoAnswer
// has taken over.
bool autoAnswerFromEnvironmentRead = false;

// Unset, blank or "0" leaves automatic answers off; "1" or "default" turns them on with the
// default button; a button name such as "yes" selects that button in any letter case. An unknown
// word still turns them on, with a warning, so a misspelt name does not bring back windows that
// wait for a user.
AutoAnswer parseAutoAnswerEnvironment()
{
    AutoAnswer answer;
    const QString value = qEnvironmentVariable("TALVEX_MESSAGE_AUTOANSWER").trimmed();
    if (value.isEmpty() || value == QLatin1String("0"))
        return answer;
    answer.enabled = true;
    if (value == QLatin1String("1") || value.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0)
        return answer;
    // The accepted names come from Qt's own meta-object data, so they are the enumerator names,
    // such as Ok or YesToAll, and no table has to be kept here.
    const QMetaObject &meta = QDialogButtonBox::staticMetaObject;
    const QMetaEnum buttons = meta.enumerator(meta.indexOfEnumerator("StandardButtons"));
    for (int i = 0; i < buttons.keyCount(); ++i) {
        if (value.compare(QLatin1String(buttons.key(i)), Qt::CaseInsensitive) == 0) {
            answer.button = QDialogButtonBox::StandardButton(buttons.value(i));
            return answer;
        }
    }
    qWarning() << "Unknown automatic message answer, using the default button:" << value;
    return answer;
}

// Reads the environment on the first call only and returns a copy made under the lock, so a caller
// works with a matching pair of enabled and button even if setAutoAnswer runs at the same time.
AutoAnswer currentAutoAnswer()
{
    QMutexLocker lock(&autoAnswerMutex);
    if (!autoAnswerFromEnvironmentRead) {
        autoAnswerFromEnvironmentRead = true;
        const AutoAnswer fromEnvironment = parseAutoAnswerEnvironment();
        if (fromEnvironment.enabled)
            autoAnswer = fromEnvironment;
    }
    return autoAnswer;
}

// The button an automatic answer picks among the offered ones; NoButton
// when none fits (the window counts as closed without a button).
QDialogButtonBox::StandardButton pickButton(const AutoAnswer &answer, MessageDialog::Buttons buttons,
                                            MessageDialog::Button defaultButton)
{
    // A button counts only if the message offers it. With Yes chosen, a message offering Yes and
    // No gets Yes; one offering just Ok, with Ok as default, gets Ok; one offering Ok and Cancel
    // without a default gets NoButton.
    if (answer.button != QDialogButtonBox::NoButton && buttons.testFlag(answer.button))
        return answer.button;
    if (defaultButton != QDialogButtonBox::NoButton && buttons.testFlag(defaultButton))
        return defaultButton;
    return QDialogButtonBox::NoButton;
}

// Decides the accepted state of an automatic answer. Buttons not listed, such as No, Cancel or
// Close, count as not accepted.
bool isAcceptingButton(QDialogButtonBox::StandardButton button)
{
    switch (button) {
    case QDialogButtonBox::Ok:
    case QDialogButtonBox::Save:
    case QDialogButtonBox::SaveAll:
    case QDialogButtonBox::Open:
    case QDialogButtonBox::Yes:
    case QDialogButtonBox::YesToAll:
    case QDialogButtonBox::Retry:
    case QDialogButtonBox::Ignore:
        return true;
    default:
        return false;
    }
}

// Guards the two callbacks below, which are empty until setCountdownSettingAccess supplies them.
QMutex countdownMutex;
std::function<bool()> countdownRead;
std::function<bool(bool)> countdownWrite;

// A queued signal stores copies of its arguments and needs their types registered under the names
// used in the signature. Without this, doShowMessageSignal could not be delivered; a new argument
// type has to be added here too.
void registerTypes()
{
    qRegisterMetaType<MessageDialog::Icon>("MessageDialog::Icon");
    qRegisterMetaType<QVector<QWidget *>>("QVector<QWidget*>");
    qRegisterMetaType<QDialogButtonBox::StandardButtons>("QDialogButtonBox::StandardButtons");
    qRegisterMetaType<QDialogButtonBox::StandardButton>("QDialogButtonBox::StandardButton");
    qRegisterMetaType<MessageDialogResult *>("MessageDialogResult*");
    qRegisterMetaType<MessageDialogResultPtr>("std::shared_ptr<MessageDialogResult>");
    qRegisterMetaType<MessageDialogResultInfo>("MessageDialogResultInfo");
}

} // namespace

MessageDialog::MessageDialog()
{
    registerTypes();
    currentAutoAnswer();
    // Queued even for calls from the same thread: the window opens from the event loop, after the
    // caller has got its result object back and can connect to it.
    connect(this, &MessageDialog::doShowMessageSignal, this, &MessageDialog::showMessagePrivate,
            Qt::QueuedConnection);
}

MessageDialog *MessageDialog::questionsNotifier()
{
    static MessageDialog *instance = nullptr;
    static std::once_flag once;
    // call_once lets several threads race for the first call and still builds one object. The
    // winner's thread becomes the object's thread, where the queued slot runs.
    std::call_once(once, [] { instance = new MessageDialog; });
    return instance;
}

// A call before inst(true) is logged but still gets the object, so the message is not dropped.
MessageDialog *MessageDialog::inst(bool constructing)
{
    MessageDialog *instance = questionsNotifier();
    if (constructing) {
        constructedFlag.store(true);
    } else if (!constructedFlag.load()) {
        qCritical() << "Cannot show message dialog box. Not consrtucted properly yet.";
        qCritical() << "Call MessageDialog::inst(true); at the start of initialization in the main GUI thread.";
    }
    return instance;
}

MessageDialogResultInfo MessageDialog::showSynchronousMessage(Icon icon, const QString &title,
                                                              const QString &text, bool showNotAgainOption,
                                                              Buttons buttons, Button defaultButton)
{
    return showSynchronousMessage(icon, title, text, {}, showNotAgainOption, buttons, defaultButton);
}

MessageDialogResultInfo MessageDialog::showSynchronousMessage(Icon icon, const QString &title,
                                                              const QString &text,
                                                              const QList<QWidget *> &extraWidgets,
                                                              bool showNotAgainOption, Buttons buttons,
                                                              Button defaultButton)
{
    // info() is read while the temporary shared pointer still holds the result. The caller gets
    // just the answer, with no object to connect to.
    return doShowMessage(icon, title, text, extraWidgets, showNotAgainOption, buttons, defaultButton,
                         true, true)
        ->info();
}

MessageDialogResultPtr MessageDialog::showModalMessage(Icon icon, const QString &title, const QString &text,
                                                       bool showNotAgainOption, Buttons buttons,
                                                       Button defaultButton)
{
    return showModalMessage(icon, title, text, {}, showNotAgainOption, buttons, defaultButton);
}

MessageDialogResultPtr MessageDialog::showModalMessage(Icon icon, const QString &title, const QString &text,
                                                       const QList<QWidget *> &extraWidgets,
                                                       bool showNotAgainOption, Buttons buttons,
                                                       Button defaultButton)
{
    // Modal but not synchronous: the call returns without waiting, and the answer has to be taken
    // from the result once it has finished.
    return doShowMessage(icon, title, text, extraWidgets, showNotAgainOption, buttons, defaultButton,
                         true, false);
}

MessageDialogResultPtr MessageDialog::showMessage(Icon icon, const QString &title, const QString &text,
                                                  bool showNotAgainOption, Buttons buttons,
                                                  Button defaultButton)
{
    return showMessage(icon, title, text, {}, showNotAgainOption, buttons, defaultButton);
}

MessageDialogResultPtr MessageDialog::showMessage(Icon icon, const QString &title, const QString &text,
                                                  const QList<QWidget *> &extraWidgets,
                                                  bool showNotAgainOption, Buttons buttons,
                                                  Button defaultButton)
{
    return doShowMessage(icon, title, text, extraWidgets, showNotAgainOption, buttons, defaultButton,
                         false, false);
}

// Common path of all show functions. modal and synchronous are independent: showMessage passes
// false and false, showModalMessage true and false, showSynchronousMessage true and true.
MessageDialogResultPtr MessageDialog::doShowMessage(Icon icon, const QString &title, const QString &text,
                                                    const QList<QWidget *> &extraWidgets,
                                                    bool showNotAgainOption, Buttons buttons,
                                                    Button defaultButton, bool modal, bool synchronous)
{
    if (icon == QMessageBox::Critical && !modal) {
        qCritical() << "Critical messages are forced to be modal dialogs!";
        modal = true;
    }

    bool inOwnThread = true;
    if (synchronous) {
        // Compares with the thread this object lives in; only a synchronous call has to know, as
        // it must choose between showing directly and waiting for the other thread.
        inOwnThread = QThread::currentThread() == thread();
        if (!inOwnThread)
            qWarning() << "Synchronous message has been called from another thread." << title << text;
    }

    MessageDialogResultPtr result = MessageDialogResult::create();

    // Comes before any window or signal, so an automatic answer works from every thread and needs
    // no event loop to fill in the result.
    if (answerAutomatically(title, text, buttons, defaultButton, result))
        return result;

    // Must be a direct call: a queued signal could not arrive while this same thread sat in the
    // waiting loop below.
    if (synchronous && inOwnThread) {
        showMessagePrivate(icon, title, text, extraWidgets.toVector(), showNotAgainOption, buttons, defaultButton,
                           modal, synchronous, result);
        return result;
    }

    emit doShowMessageSignal(icon, title, text, extraWidgets.toVector(), showNotAgainOption, buttons, defaultButton,
                             modal, synchronous, result);
    // The calling thread sleeps in steps of 50 ms until the object's thread has finished the
    // result. That thread has to be running its event loop and must not itself be waiting for this
    // caller, or neither gets on.
    if (synchronous) {
        while (!result->isFinished())
            QThread::msleep(50);
    }
    return result;
}

void MessageDialog::showMessagePrivate(Icon icon, const QString &title, const QString &text,
                                       const QVector<QWidget *> &extraWidgets, bool showNotAgainOption,
                                       QDialogButtonBox::StandardButtons buttons,
                                       QDialogButtonBox::StandardButton defaultButton, bool modal, bool synchronous,
                                       std::shared_ptr<MessageDialogResult> result)
{
    // Only synchronous messages count as open questions. It is a counter and not a flag because a
    // second question can open while the first is up: 0, 1, 2, 1, 0. The count changes before the
    // signal, so directly connected listeners read the new value.
    if (synchronous) {
        ++openQuestions;
        emit questionsOpenChanged();
    }
    MessageDialogPrivate::showMessage(icon, title, text, extraWidgets.toList(), showNotAgainOption, buttons,
                                      defaultButton, modal, synchronous, result, nullptr);
    if (synchronous) {
        --openQuestions;
        emit questionsOpenChanged();
    }
}

int MessageDialog::questionsOpen()
{
    return openQuestions;
}

namespace {

// The message windows on show, in the order of the top-level windows.
QList<MessageDialogPrivate *> shownMessageWindows()
{
    QList<MessageDialogPrivate *> shown;
    // topLevelWidgets() covers every window of the application and is for the GUI thread only; the
    // cast drops other kinds of window, and hidden dialogs are left out.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<MessageDialogPrivate *>(widget);
        if (dialog && dialog->isVisible())
            shown << dialog;
    }
    return shown;
}

} // namespace

// Brings the message windows to the front. With activate false the stacking changes but no window
// is asked to take the keyboard focus.
void MessageDialog::raiseOpenMessages(bool activate)
{
    const QList<MessageDialogPrivate *> shown = shownMessageWindows();
    for (MessageDialogPrivate *dialog : shown)
        dialog->raise();
    // A question waiting for its answer blocks the other messages: it goes
    // on top, where its buttons take clicks.
    QWidget *asking = QApplication::activeModalWidget();
    // Raised after the others so that it ends on top. It may be any modal window of the
    // application, not just a message. Without one, the last message raised is the topmost and
    // gets the activation.
    if (asking && asking->isVisible()) {
        asking->raise();
        if (activate)
            asking->activateWindow();
    } else if (!shown.isEmpty() && activate) {
        shown.last()->activateWindow();
    }
}

int MessageDialog::messagesShown()
{
    return int(shownMessageWindows().size());
}

void MessageDialog::letShownMessagesBeRead(int ms)
{
    // The condition counts the visible windows anew at each check, so it already holds when no
    // message is on show.
    BoundedEventWait::until([] { return messagesShown() == 0; }, ms);
}

// Returns false when automatic answers are off, and the caller then has to show the window. On
// true the result is complete. If no button fits, button and accepted keep the values the result
// was created with.
bool MessageDialog::answerAutomatically(const QString &title, const QString &text, Buttons buttons,
                                        Button defaultButton, const MessageDialogResultPtr &result)
{
    const AutoAnswer answer = currentAutoAnswer();
    if (!answer.enabled)
        return false;
    const Button button = pickButton(answer, buttons, defaultButton);
    if (button != QDialogButtonBox::NoButton) {
        result->setButton(button);
        result->setAccepted(isAcceptingButton(button));
    }
    // Set last, after button and accepted, so that code which sees the result finished also finds
    // the answer in it.
    result->setFinished();
    qInfo() << "Message answered automatically:" << title << text << "button" << result->info().button;
    // Queued so that the caller gets the result back and can connect to it before the signal
    // comes. Delivery needs a running event loop in the result's thread.
    QMetaObject::invokeMethod(result.get(), "emitFinishedSignal", Qt::QueuedConnection);
    return true;
}

// Builds a QMessageBox in the calling thread, without the hand-over that doShowMessage makes, so
// it belongs in the GUI thread.
QMessageBox::StandardButton MessageDialog::showPlainMessageBox(Icon icon, const QString &title,
                                                               const QString &text,
                                                               QMessageBox::StandardButtons buttons,
                                                               QMessageBox::StandardButton defaultButton,
                                                               bool blocking)
{
    const AutoAnswer answer = currentAutoAnswer();
    if (answer.enabled) {
        // QMessageBox and QDialogButtonBox use the same numbers for their standard buttons (Yes is
        // 0x4000 in both), which is what lets the casts through int carry a button across and
        // back.
        const auto button = pickButton(answer, Buttons(int(buttons)), Button(int(defaultButton)));
        qInfo() << "Message answered automatically:" << title << text << "button" << button;
        return QMessageBox::StandardButton(int(button));
    }
    QMessageBox box(icon, title, text, buttons, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setDefaultButton(defaultButton);
    if (blocking)
        return QMessageBox::StandardButton(box.exec());
    box.show();
    return QMessageBox::NoButton;
}

// The text is inserted as it stands, so it may carry markup of its own; plain text containing
// characters special to HTML has to be escaped by the caller.
QString MessageDialog::htmlCriticalText(const QString &text)
{
    return QStringLiteral("<b><font color='") + QStringLiteral("#C11B17") + QStringLiteral("'>") + text
        + QStringLiteral("</font></b>");
}

QString MessageDialog::htmlLink(const QString &text, const QString &url)
{
    return QStringLiteral("<a href='") + url + QStringLiteral("'>") + text + QStringLiteral("</a>");
}

// bold also brings the red of htmlCriticalText. The list functions below always pass false, so
// emphasis is for callers that build their items themselves.
QString MessageDialog::htmlListItem(const QString &text, bool bold)
{
    return QStringLiteral("<li>") + (bold ? htmlCriticalText(text) : text) + QStringLiteral("</li>");
}

QString MessageDialog::htmlOrderedList(const QStringList &items)
{
    return htmlList(QStringLiteral("ol"), items);
}

QString MessageDialog::htmlUnorderedList(const QStringList &items)
{
    return htmlList(QStringLiteral("ul"), items);
}

// The tag name goes in without brackets, as "ol" or "ul". Two items give two li elements inside
// it; an empty list gives just the opening and closing tag.
QString MessageDialog::htmlList(const QString &tag, const QStringList &items)
{
    QString list = QStringLiteral("<") + tag + QStringLiteral(">");
    for (const QString &item : items)
        list += htmlListItem(item, false);
    return list + QStringLiteral("</") + tag + QStringLiteral(">");
}

void MessageDialog::setAutoAnswer(bool enabled, Button button)
{
    QMutexLocker lock(&autoAnswerMutex);
    // Marks the environment as dealt with, so a setting made before the first message is not
    // overwritten by the variable later.
    autoAnswerFromEnvironmentRead = true;
    autoAnswer.enabled = enabled;
    // Ignored while enabled is false; NoButton means each message's own default button.
    autoAnswer.button = button;
}

bool MessageDialog::autoAnswerEnabled()
{
    return currentAutoAnswer().enabled;
}

// Both callbacks are swapped under one lock, so a reader never meets the new one beside the old.
// They are also called with this lock held, and the mutex is not recursive: neither may call back
// into the countdown functions.
void MessageDialog::setCountdownSettingAccess(std::function<bool()> read, std::function<bool(bool)> write)
{
    QMutexLocker lock(&countdownMutex);
    countdownRead = std::move(read);
    countdownWrite = std::move(write);
}

bool MessageDialog::doCountdownInMessages()
{
    QMutexLocker lock(&countdownMutex);
    // Without the program's setting: the configuration's default (on).
    return countdownRead ? countdownRead() : true;
}

// Returns what the write callback reports. Without one nothing is stored and the answer is false,
// so doCountdownInMessages goes on as before.
bool MessageDialog::setDoCountdownInMessages(bool on)
{
    QMutexLocker lock(&countdownMutex);
    if (countdownWrite)
        return countdownWrite(on);
    qWarning() << "MessageDialog: no countdown setting to store" << on << "in";
    return false;
}
