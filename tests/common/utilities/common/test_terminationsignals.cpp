#include "common/utilities/common/terminationsignals.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace {

class TerminationSignalsTest : public testing::TestWithParam<int>
{
};

// The event loop, ended with 99 where the signal never arrives.
int execBounded()
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(60000);
    return QCoreApplication::exec();
}

bool defaultAction(int signalNumber)
{
    struct sigaction current {};
    ::sigaction(signalNumber, nullptr, &current);
    return current.sa_handler == SIG_DFL;
}

}

// The signal ends a running event loop with 0, as the program's own quit.
TEST_P(TerminationSignalsTest, SignalLeavesTheEventLoop)
{
    const int signalNumber = GetParam();
    {
        TerminationSignals handlers;
        ASSERT_TRUE(handlers.installed());
        EXPECT_FALSE(handlers.requested());
        int seen = 0;
        QObject::connect(&handlers, &TerminationSignals::signal_received, [&](int s) { seen = s; });
        QTimer::singleShot(0, [signalNumber] { ::raise(signalNumber); });
        EXPECT_EQ(execBounded(), 0);
        EXPECT_TRUE(handlers.requested());
        EXPECT_EQ(handlers.receivedSignal(), signalNumber);
        EXPECT_EQ(seen, signalNumber);
        EXPECT_FALSE(defaultAction(signalNumber));
    }
    // The default actions are back once it is gone.
    EXPECT_TRUE(defaultAction(signalNumber));
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest, testing::Values(SIGTERM, SIGINT),
                         [](const testing::TestParamInfo<int> &info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

// A second instance installs nothing and leaves the first one working.
TEST(TerminationSignals, OneInstancePerProcess)
{
    TerminationSignals first;
    TerminationSignals second;
    EXPECT_TRUE(first.installed());
    EXPECT_FALSE(second.installed());
}

// Caught before any instance exists (a program that is still starting): the
// signal does not end the process; it waits and ends the event loop of the
// instance made later as soon as that loop runs.
TEST(TerminationSignals, ASignalCaughtEarlyEndsTheLaterEventLoop)
{
    ASSERT_TRUE(TerminationSignals::catchEarly());
    EXPECT_FALSE(defaultAction(SIGTERM));
    ASSERT_EQ(::raise(SIGTERM), 0);
    TerminationSignals handlers;
    ASSERT_TRUE(handlers.installed());
    EXPECT_EQ(execBounded(), 0);
    EXPECT_EQ(handlers.receivedSignal(), SIGTERM);
}

// A request the receiver declined (an editor the operator keeps) is
// forgotten also by what a later start asks: a restart in the same process
// that waits for descriptors would otherwise be ended by it at once.
TEST(TerminationSignals, ADeclinedRequestIsForgottenByALaterStart)
{
    TerminationSignals handlers;
    ASSERT_TRUE(handlers.installed());
    handlers.setEndsEventLoop(false);
    QObject::connect(&handlers, &TerminationSignals::signal_received, [&handlers] {
        handlers.clearRequest();
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    EXPECT_EQ(execBounded(), 0);
    EXPECT_FALSE(handlers.requested());
    EXPECT_EQ(TerminationSignals::arrived(), 0);
}
