#pragma once

#include "common/messages/messagedialogresult.h"

#include <QDialogButtonBox>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QWidget;

// The one service through which the operator sees messages. A process-wide
// singleton, callable from any thread; every window is built and run in the
// singleton's thread (the GUI thread: call MessageDialog::inst(true) there
// early in start-up).
//
// Answering by itself (tests, headless runs): when automatic answers are on,
// no window is shown; the call is answered at once in the calling thread and
// the message is logged (info) as "Message answered automatically:".
// The answer is the chosen button when the call offers it, else the call's
// default button when offered, else the window counts as closed without a
// button (button Cancel, accepted false). Accepted is true for buttons of
// the accept and yes roles.
// Switch it on with MessageDialog::setAutoAnswer, or by the environment
// variable TALVEX_MESSAGE_AUTOANSWER, read once when the singleton is built
// and by showPlainMessageBox: "1" or "default" answers with the default
// button, a button name ("Ok", "Cancel", "Yes", "No", ... as in
// QDialogButtonBox::StandardButton) answers with that button; empty or "0"
// leaves it off. The plain message box follows the same rule.
class MessageDialog : public QObject
{
    Q_OBJECT

public:
    using Icon = QMessageBox::Icon;
    using Buttons = QDialogButtonBox::StandardButtons;
    using Button = QDialogButtonBox::StandardButton;

    static MessageDialog *inst(bool constructing = false);

    MessageDialogResultInfo showSynchronousMessage(Icon icon, const QString &title, const QString &text,
                                                   bool showNotAgainOption = false,
                                                   Buttons buttons = QDialogButtonBox::Ok,
                                                   Button defaultButton = QDialogButtonBox::Ok);
    MessageDialogResultInfo showSynchronousMessage(Icon icon, const QString &title, const QString &text,
                                                   const QList<QWidget *> &extraWidgets,
                                                   bool showNotAgainOption = false,
                                                   Buttons buttons = QDialogButtonBox::Ok,
                                                   Button defaultButton = QDialogButtonBox::Ok);

    MessageDialogResultPtr showModalMessage(Icon icon, const QString &title, const QString &text,
                                            bool showNotAgainOption = false,
                                            Buttons buttons = QDialogButtonBox::Ok,
                                            Button defaultButton = QDialogButtonBox::Ok);
    MessageDialogResultPtr showModalMessage(Icon icon, const QString &title, const QString &text,
                                            const QList<QWidget *> &extraWidgets,
                                            bool showNotAgainOption = false,
                                            Buttons buttons = QDialogButtonBox::Ok,
                                            Button defaultButton = QDialogButtonBox::Ok);

    MessageDialogResultPtr showMessage(Icon icon, const QString &title, const QString &text,
                                       bool showNotAgainOption = false,
                                       Buttons buttons = QDialogButtonBox::Ok,
                                       Button defaultButton = QDialogButtonBox::Ok);
    MessageDialogResultPtr showMessage(Icon icon, const QString &title, const QString &text,
                                       const QList<QWidget *> &extraWidgets,
                                       bool showNotAgainOption = false,
                                       Buttons buttons = QDialogButtonBox::Ok,
                                       Button defaultButton = QDialogButtonBox::Ok);

    MessageDialogResultPtr doShowMessage(Icon icon, const QString &title, const QString &text,
                                         const QList<QWidget *> &extraWidgets, bool showNotAgainOption,
                                         Buttons buttons, Button defaultButton, bool modal,
                                         bool synchronous);

    // A plain QMessageBox without parent, run until closed. Returns the
    // button that closed it (the automatic answer when that mode is on).
    static QMessageBox::StandardButton showPlainMessageBox(Icon icon, const QString &title,
                                                           const QString &text,
                                                           QMessageBox::StandardButtons buttons,
                                                           QMessageBox::StandardButton defaultButton,
                                                           bool blocking = true);

    // The questions open now that run their own event loop in the GUI thread
    // (the synchronous ones): whatever opened one waits for its answer, and
    // what it works on must outlive it. questionsOpenChanged tells of each
    // change, in the GUI thread.
    static int questionsOpen();
    // The singleton whose questionsOpenChanged tells of it, also before
    // start-up has made it the message service.
    static MessageDialog *questionsNotifier();

    static QString htmlCriticalText(const QString &text);
    static QString htmlLink(const QString &text, const QString &url);
    static QString htmlListItem(const QString &text, bool bold = false);
    static QString htmlOrderedList(const QStringList &items);
    static QString htmlUnorderedList(const QStringList &items);

    // Automatic answers (see the class comment). NoButton answers with the
    // call's default button.
    static void setAutoAnswer(bool enabled, Button button = QDialogButtonBox::NoButton);
    static bool autoAnswerEnabled();

    // Puts the message windows that are open above every other window of
    // the program, the last opened one active: a program that brings its own
    // window to the front calls it after, so that an open message is never
    // left behind the window it blocks. Without `activate` they are raised
    // only, and the keyboard stays where it is.
    static void raiseOpenMessages(bool activate = true);
    // The message windows on show now, of every kind (a program about to
    // end lets the operator read them first).
    static int messagesShown();
    // Events handled until no message window is on show any more or `ms`
    // have passed: a program about to end lets the operator read what it
    // told, for a while.
    static void letShownMessagesBeRead(int ms);

    // The countdown setting ("CountdownMessages") of the program
    // configuration, which lies above this library: the program's start-up
    // passes the accessors in (tests may put others in their place). Without
    // them the countdown is on, the configuration's default, and a change
    // is not stored (setDoCountdownInMessages returns false).
    static void setCountdownSettingAccess(std::function<bool()> read, std::function<bool(bool)> write);
    static bool doCountdownInMessages();
    static bool setDoCountdownInMessages(bool on);

signals:
    void questionsOpenChanged();
    // Queued to the GUI thread: the argument types are spelled as they are
    // registered with the meta-type system.
    void doShowMessageSignal(MessageDialog::Icon icon, const QString &title, const QString &text,
                             const QVector<QWidget *> &extraWidgets, bool showNotAgainOption,
                             QDialogButtonBox::StandardButtons buttons, QDialogButtonBox::StandardButton defaultButton,
                             bool modal, bool synchronous, std::shared_ptr<MessageDialogResult> result);

private slots:
    void showMessagePrivate(MessageDialog::Icon icon, const QString &title, const QString &text,
                            const QVector<QWidget *> &extraWidgets, bool showNotAgainOption,
                            QDialogButtonBox::StandardButtons buttons, QDialogButtonBox::StandardButton defaultButton,
                            bool modal, bool synchronous, std::shared_ptr<MessageDialogResult> result);

private:
    MessageDialog();
    static QString htmlList(const QString &tag, const QStringList &items);
    bool answerAutomatically(const QString &title, const QString &text, Buttons buttons,
                             Button defaultButton, const MessageDialogResultPtr &result);
};

Q_DECLARE_METATYPE(QVector<QWidget *>)
