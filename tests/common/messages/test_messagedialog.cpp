/*
 * Drives message windows through real widgets: a test asks MessageDialog for a message, turns the
 * event loop until the window appears, then clicks or types in it and checks what comes back
 * through the result object, its signal or the waiting call. The helpers find windows among the
 * application's top-level widgets, so a test has to close one window before it looks for the next.
 * Countdown access and automatic answering are settings shared by the whole process; the fixture
 * sets them anew before each of its tests and closes leftover windows afterwards. The last tests
 * do without windows and check automatic answers, HTML helpers and meta-type names.
 */
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"
#include "common/messages/messagedialog.h"
#include "common/messages/messagedialogprivate.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <unistd.h>

namespace {

// Returns the first visible message window, or null if there is none. Hidden ones are passed over,
// so a window that was closed but not yet deleted does not count. With two windows open, which one
// comes back depends on the order of topLevelWidgets.
MessageDialogPrivate *openWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<MessageDialogPrivate *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// The window does not exist yet when showMessage returns, so this turns the event loop in steps of
// 10 ms, at most 200 times, which gives it about two seconds. Null means it never came; callers
// assert on that before they touch the dialog.
MessageDialogPrivate *waitForWindow()
{
    MessageDialogPrivate *dialog = nullptr;
    for (int i = 0; i < 200 && !dialog; ++i) {
        QTest::qWait(10);
        dialog = openWindow();
    }
    return dialog;
}

// The loop ends because done() hides a window, after which openWindow no longer finds it.
// Deletions posted with deleteLater are then carried out at once, so that no closed dialog lives
// on into the next test.
void closeAllWindows()
{
    while (MessageDialogPrivate *d = openWindow())
        d->done(QDialog::Rejected);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Searches the whole tree below the dialog by object name and type. A renamed widget or another
// type gives null, and the tests use the pointer without asking, so names in the dialog's form and
// here have to change together.
template <typename T> T *child(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QString::fromLatin1(name));
}

class MessageDialogWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageDialog::inst(true);
        // With automatic answers on, no window would open and waitForWindow would run into its
        // limit.
        MessageDialog::setAutoAnswer(false);
        // Off by default, so that buttons can be clicked as soon as a window is up; the countdown
        // test switches it on for itself.
        s_countdown = false;
        MessageDialog::setCountdownSettingAccess([] { return s_countdown; },
                                                 [](bool on) { s_countdown = on; return true; });
    }
    // Static so that the two access functions need no captures and stay valid after the fixture
    // object of a test is gone.
    static inline bool s_countdown = false;
    void TearDown() override { closeAllWindows(); }
};

TEST_F(MessageDialogWindows, CountdownHoldsButtonsForTwoSecondsAndCanBeSwitchedOff)
{
    // Has to come before the message. The setter goes through the access installed in SetUp and so
    // ends in s_countdown.
    MessageDialog::setDoCountdownInMessages(true);
    auto result = MessageDialog::inst()->showMessage(QMessageBox::Information, "T", "counting");
    MessageDialogPrivate *dialog = waitForWindow();
    ASSERT_TRUE(dialog);
    auto *buttons = child<QDialogButtonBox>(dialog, "buttonBox");
    auto *label = child<QLabel>(dialog, "countdownLabel");
    EXPECT_FALSE(buttons->isEnabled());
    EXPECT_EQ(label->text(), "(2)");
    // The label runs from "(2)" over "(1)" to a single blank, and the buttons stay disabled until
    // that last step. The limits of 5000 ms are only upper bounds for slow machines.
    ASSERT_EVENTUALLY_EQ(label->text(), QString("(1)"), 5000);
    EXPECT_FALSE(buttons->isEnabled());
    ASSERT_EVENTUALLY(buttons->isEnabled(), 5000);
    EXPECT_EQ(label->text(), " ");

    // Switching the countdown off in this window stores the setting ...
    auto *box = child<QCheckBox>(dialog, "countdownCheckBox");
    EXPECT_TRUE(box->isChecked());
    box->setChecked(false);
    EXPECT_FALSE(MessageDialog::doCountdownInMessages());
    // Closed before the next message is asked for; otherwise waitForWindow could return this
    // window again.
    dialog->done(QDialog::Accepted);

    // ... and the next window has none.
    MessageDialog::inst()->showMessage(QMessageBox::Information, "T", "no countdown");
    dialog = waitForWindow();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(child<QDialogButtonBox>(dialog, "buttonBox")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(dialog, "countdownCheckBox")->isChecked());
}

TEST_F(MessageDialogWindows, CountdownSettingGoesThroughTheProgramsAccess)
{
    bool stored = true;
    // Replaces the fixture's access with one on a local variable, so the test sees directly that
    // both reading and writing pass through the given functions.
    MessageDialog::setCountdownSettingAccess([&] { return stored; }, [&](bool on) { stored = on; return true; });
    EXPECT_TRUE(MessageDialog::doCountdownInMessages());
    EXPECT_TRUE(MessageDialog::setDoCountdownInMessages(false));
    EXPECT_FALSE(stored);
}

// The frame needs no database: without the program's access the countdown is
// on (the configuration's default) and a change is refused, not lost silently.
TEST_F(MessageDialogWindows, WithoutTheProgramsAccessCountdownIsOnAndNotStored)
{
    // Empty functions take away the access that SetUp installed; the SetUp of the next test puts
    // it back.
    MessageDialog::setCountdownSettingAccess({}, {});
    EXPECT_TRUE(MessageDialog::doCountdownInMessages());
    EXPECT_FALSE(MessageDialog::setDoCountdownInMessages(false));
    EXPECT_TRUE(MessageDialog::doCountdownInMessages());
}

TEST_F(MessageDialogWindows, ClickedButtonIsReportedThroughResultAndSignal)
{
    auto result = MessageDialog::inst()->showModalMessage(QMessageBox::Question, "Question", "a\r\nb\nc", true,
                                                          QDialogButtonBox::Yes | QDialogButtonBox::No,
                                                          QDialogButtonBox::No);
    // Connected before the click, so that the signal cannot be missed.
    QSignalSpy finished(result.get(), &MessageDialogResult::finished);
    MessageDialogPrivate *dialog = waitForWindow();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->windowTitle(), "Question");
    // "\r\n" and "\n" each become one line break; the carriage return adds no second one.
    EXPECT_EQ(child<QLabel>(dialog, "message")->text(), "a<br/>b<br/>c");
    auto *buttons = child<QDialogButtonBox>(dialog, "buttonBox");
    EXPECT_TRUE(buttons->button(QDialogButtonBox::No)->isDefault());
    child<QCheckBox>(dialog, "notAgainCheckBox")->setChecked(true);
    buttons->button(QDialogButtonBox::Yes)->click();

    const MessageDialogResultInfo info = result->info();
    EXPECT_TRUE(info.finished);
    EXPECT_TRUE(info.accepted);
    EXPECT_TRUE(info.doNotShowAgain);
    EXPECT_EQ(info.button, QDialogButtonBox::Yes);
    // wait() counts only signals that arrive while it runs. It therefore also checks that finished
    // comes later through the event loop and not inside click(), while info() already holds the
    // answer right after the click.
    ASSERT_TRUE(finished.wait(1000));
    EXPECT_EQ(finished.first().first().value<MessageDialogResultInfo>().button, QDialogButtonBox::Yes);
}

TEST_F(MessageDialogWindows, ClosingWithoutAButtonGivesCancel)
{
    auto result = MessageDialog::inst()->showMessage(QMessageBox::Warning, "W", "text", false,
                                                     QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    MessageDialogPrivate *dialog = waitForWindow();
    ASSERT_TRUE(dialog);
    // The not-again box is not offered: ticking it changes nothing.
    child<QCheckBox>(dialog, "notAgainCheckBox")->setChecked(true);
    // Escape rejects the dialog. The answer is Cancel although only Ok was offered, so callers
    // must expect Cancel whatever buttons they asked for.
    QTest::keyClick(dialog, Qt::Key_Escape);
    const auto info = result->info();
    EXPECT_TRUE(info.finished);
    EXPECT_FALSE(info.accepted);
    EXPECT_FALSE(info.doNotShowAgain);
    EXPECT_EQ(info.button, QDialogButtonBox::Cancel);

    // closeDialog closes a window from the caller's side.
    auto second = MessageDialog::inst()->showMessage(QMessageBox::Warning, "W", "again");
    // The first window is closed by now, so the one found here belongs to the second message, and
    // closeDialog meets a window that is really open.
    ASSERT_TRUE(waitForWindow());
    second->closeDialog();
    ASSERT_EVENTUALLY(second->isFinished(), 10000);
    EXPECT_EQ(second->info().button, QDialogButtonBox::Cancel);
}

TEST_F(MessageDialogWindows, CriticalMessagesAreForcedModalAndAMissingDefaultIsIgnored)
{
    LogCapture log;
    // The default button Yes is not among the offered buttons; it must not be added to the box
    // because of that.
    auto result = MessageDialog::inst()->showMessage(QMessageBox::Critical, "C", "bad", false,
                                                     QDialogButtonBox::Ok, QDialogButtonBox::Yes);
    MessageDialogPrivate *dialog = waitForWindow();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isModal());
    EXPECT_TRUE(log.lines().contains("Critical messages are forced to be modal dialogs!"));
    auto *buttons = child<QDialogButtonBox>(dialog, "buttonBox");
    EXPECT_FALSE(buttons->button(QDialogButtonBox::Yes));
}

TEST_F(MessageDialogWindows, WaitingCallFromAnotherThreadBlocksUntilTheWindowCloses)
{
    std::atomic<bool> returned{false};
    MessageDialogResultInfo answer;
    // The worker writes answer before it sets returned, and the test reads answer only after
    // worker->wait(), so the plain struct needs no lock.
    QThread *worker = QThread::create([&] {
        answer = MessageDialog::inst()->showSynchronousMessage(
            QMessageBox::Question, "From worker", "wait", false, QDialogButtonBox::Yes | QDialogButtonBox::No,
            QDialogButtonBox::Yes);
        returned = true;
    });
    LogCapture log;
    // The window runs in this thread's nested event loop: answer it from a
    // timer, after checking that the worker is still waiting.
    bool sawWindow = false, workerWaited = false;
    QTimer clicker;
    clicker.setInterval(20);
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        MessageDialogPrivate *dialog = openWindow();
        if (!dialog)
            return;
        if (!sawWindow) {
            sawWindow = true;
            return; // give the worker a few rounds of waiting first
        }
        workerWaited = !returned.load();
        // Stopped before the click: a further tick that still found the window would overwrite
        // workerWaited and click again.
        clicker.stop();
        child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::No)->click();
    });
    clicker.start();
    worker->start();
    ASSERT_EVENTUALLY(returned.load(), 5000);
    EXPECT_TRUE(workerWaited);
    // A QThread must not be deleted while it runs, and returned is set slightly before the thread
    // has ended.
    ASSERT_TRUE(worker->wait(5000));
    delete worker;
    EXPECT_TRUE(returned.load());
    EXPECT_TRUE(answer.finished);
    EXPECT_FALSE(answer.accepted);
    EXPECT_EQ(answer.button, QDialogButtonBox::No);
    EXPECT_FALSE(log.lines().filter("Synchronous message has been called from another thread.").isEmpty());
}

TEST_F(MessageDialogWindows, WaitingCallInTheGuiThreadRunsTheWindowInPlace)
{
    // Armed before the call, because the call does not return until the window is closed; the
    // timer fires in the event loop that runs inside it.
    QTimer::singleShot(50, [] {
        if (MessageDialogPrivate *d = openWindow())
            child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    const auto info = MessageDialog::inst()->showSynchronousMessage(QMessageBox::Information, "I", "x");
    EXPECT_TRUE(info.finished);
    EXPECT_TRUE(info.accepted);
    EXPECT_EQ(info.button, QDialogButtonBox::Ok);
}

TEST_F(MessageDialogWindows, ExtraWidgetsAndOptionsChangeTheHeight)
{
    // Created without a parent. The window takes it as its child, so it is deleted along with the
    // window and the test does not delete it.
    auto *extra = new QLabel("extra\nlines\nhere");
    MessageDialog::inst()->showMessage(QMessageBox::NoIcon, "E", "text", QList<QWidget *>{extra});
    MessageDialogPrivate *dialog = waitForWindow();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(extra->parentWidget(), dialog);
    EXPECT_FALSE(child<QLabel>(dialog, "icon")->isVisible());
    // Measured before the options are unfolded, for the comparison below; only the height may
    // grow, the width stays at 400.
    const int folded = dialog->height();
    child<QToolButton>(dialog, "showOptionsButton")->click();
    EXPECT_TRUE(child<QWidget>(dialog, "optionsGroupBox")->isVisible());
    EXPECT_GT(dialog->height(), folded);
    EXPECT_EQ(dialog->width(), 400);
}

// A message asked for and still waiting to be shown when the program ends:
// the program ends (the waiting call is dropped with the application's
// events; its result must not be handed back to that same queue then).
TEST_F(MessageDialogWindows, AMessageStillWaitingWhenTheProgramEndsLetsItEnd)
{
    ::testing::FLAGS_gtest_death_test_style = "fast";
    // The block runs in a forked child, so ending the application object there leaves the one of
    // the other tests alone. No event loop turns between the request and the destructor, which
    // keeps the message waiting. If the alarm ends the child, that is a signal and not exit code
    // 0, and the test fails. _Exit skips static destructors and exit handlers.
    EXPECT_EXIT(
        {
            ::alarm(20); // a hang ends the child
            MessageDialog::inst()->showMessage(QMessageBox::Warning, "Waiting", "not shown yet");
            qApp->~QApplication(); // as main's own application object ends
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(MessageDialogAuto, AnswersWithoutAWindow)
{
    MessageDialog::inst(true);
    // The chosen button wins if it is offered, then the default button if that is offered, and
    // otherwise the answer is Cancel. Retry with only Ok offered falls back to the default Ok; no
    // choice with only Ok offered and Yes as default gives Cancel, which is not accepted.
    struct Case {
        QDialogButtonBox::StandardButton chosen;
        MessageDialog::Buttons buttons;
        QDialogButtonBox::StandardButton defaultButton;
        QDialogButtonBox::StandardButton expected;
        bool accepted;
    } cases[] = {
        {QDialogButtonBox::NoButton, QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No,
         QDialogButtonBox::No, false},
        {QDialogButtonBox::Yes, QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No,
         QDialogButtonBox::Yes, true},
        {QDialogButtonBox::Retry, QDialogButtonBox::Ok, QDialogButtonBox::Ok, QDialogButtonBox::Ok, true},
        {QDialogButtonBox::NoButton, QDialogButtonBox::Ok, QDialogButtonBox::Yes, QDialogButtonBox::Cancel, false},
    };
    for (const auto &c : cases) {
        MessageDialog::setAutoAnswer(true, c.chosen);
        // A new capture for each case, so that the line logged for an earlier case cannot satisfy
        // the check of a later one.
        LogCapture log;
        const auto info = MessageDialog::inst()->showSynchronousMessage(QMessageBox::Question, "Q", "text", false,
                                                                        c.buttons, c.defaultButton);
        EXPECT_TRUE(info.finished);
        EXPECT_EQ(info.button, c.expected);
        EXPECT_EQ(info.accepted, c.accepted);
        EXPECT_FALSE(log.lines().filter("Message answered automatically:").isEmpty());
        EXPECT_FALSE(openWindow());
    }

    MessageDialog::setAutoAnswer(true);
    auto result = MessageDialog::inst()->showMessage(QMessageBox::Information, "I", "x");
    // Connected only after showMessage has returned, and still in time: an automatic answer is
    // also announced later, from the event loop.
    QSignalSpy finished(result.get(), &MessageDialogResult::finished);
    EXPECT_TRUE(finished.wait(1000));
    EXPECT_EQ(MessageDialog::showPlainMessageBox(QMessageBox::Critical, "Crash Detected", "x",
                                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok),
              QMessageBox::Ok);
    // The setting outlives this test, which has no fixture to reset it.
    MessageDialog::setAutoAnswer(false);
}

// The expected strings are compared exactly, down to the quotes and the nesting of the tags. An
// empty list still gives its opening and closing tag.
TEST(MessageDialogHtml, Helpers)
{
    EXPECT_EQ(MessageDialog::htmlCriticalText("x"), "<b><font color='#C11B17'>x</font></b>");
    EXPECT_EQ(MessageDialog::htmlLink("t", "http://u"), "<a href='http://u'>t</a>");
    EXPECT_EQ(MessageDialog::htmlListItem("i", false), "<li>i</li>");
    EXPECT_EQ(MessageDialog::htmlListItem("i", true), "<li><b><font color='#C11B17'>i</font></b></li>");
    EXPECT_EQ(MessageDialog::htmlOrderedList({"a", "b"}), "<ol><li>a</li><li>b</li></ol>");
    EXPECT_EQ(MessageDialog::htmlUnorderedList({}), "<ul></ul>");
}

}

// The types that travel in the queued call to the GUI thread are known to
// the meta-type system under the names other code looks them up by.
TEST(MessageDialogTypes, AreRegisteredUnderTheirQualifiedNames)
{
    // Comes before the lookups, since a name is found only once it has been registered.
    MessageDialog::inst();
    for (const char *name : {"MessageDialog::Icon", "QVector<QWidget*>", "QDialogButtonBox::StandardButtons",
                             "QDialogButtonBox::StandardButton", "MessageDialogResult*",
                             "std::shared_ptr<MessageDialogResult>", "MessageDialogResultInfo"})
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
    // The written-out name and the alias used in code must lead to the same id, or values stored
    // under one would not be recognised under the other.
    EXPECT_EQ(QMetaType::type("std::shared_ptr<MessageDialogResult>"), qMetaTypeId<MessageDialogResultPtr>());
    // Lookup goes by the spelling of the name, so a type can be known under one name and unknown
    // under another. These two spellings are expected to stay unregistered.
    EXPECT_EQ(QMetaType::type("QList<QWidget*>"), QMetaType::UnknownType);
    EXPECT_EQ(QMetaType::type("MessageDialog::Buttons"), QMetaType::UnknownType);
}
