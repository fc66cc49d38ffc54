// A raw print the machine has taken whole, given up by the program's end
// while the transmitter waits for the machine to end the connection: the
// machine has every byte and the end of the data and may still print it,
// though it never confirmed it. The print is neither sent (it would be
// recorded as printed) nor failed (told as not sent, it would be printed a
// second time): it is told as one that may have reached the machine, and
// the connection ends in order (a reset could have the machine print the
// part it had read). So is an LPD print whose machine took the whole data
// file and ended its side without an answer, given up while the transmitter
// watches whether the machine drops the connection.
#include "dashboard/print-generation/datatransmitter.h"

#include "tests/support/mannermachine.h"
#include "tests/support/shopmachine.h"

#include <QThreadPool>

#include <poll.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

QByteArray pattern(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 13 + 5) & 0xff);
    return b;
}

// How many pages the print has: the machine confirms each but the last.
class PrintRecordSending : public ::testing::TestWithParam<int>
{
};

} // namespace

TEST_P(PrintRecordSending, ARawPrintTakenWholeIsNotConfirmedWhenGivenUpInTheCloseWait)
{
    const int pageCount = GetParam();
    std::mutex lock;
    std::condition_variable changed;
    bool whole = false, letGo = false, ended = false, inOrder = false;
    std::string got;
    MannerMachine galvo("127.0.0.209", 0, [&](int c, int index, std::string &kept) {
        char buf[65536];
        for (;;) {
            const ssize_t r = ::read(c, buf, sizeof buf);
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0)
                break;
            kept.append(buf, size_t(r));
        }
        if (index + 1 < pageCount) {
            ::close(c); // confirmed
            return true;
        }
        {
            std::lock_guard<std::mutex> held(lock);
            got = kept;
            whole = true;
        }
        changed.notify_all();
        // Keeps the connection open, as a machine busy with the print it
        // just took may, until the test has seen the sender end; then looks
        // whether the sender reset it (a reset arrives at once on loopback;
        // an orderly end, after the end of the data it had, brings nothing).
        std::unique_lock<std::mutex> held(lock);
        changed.wait_for(held, std::chrono::seconds(60), [&] { return letGo; });
        held.unlock();
        pollfd p{c, 0, 0};
        const bool reset = ::poll(&p, 1, 2000) > 0 && (p.revents & (POLLERR | POLLHUP));
        held.lock();
        ended = true;
        inOrder = !reset;
        held.unlock();
        changed.notify_all();
        ::close(c);
        return true;
    });
    if (galvo.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.209";
    const QByteArray page = pattern(200000);
    auto ending = std::make_shared<DataTransmitter::EndingState>(DataTransmitter::Ending::Finishing);
    auto *t = new DataTransmitter(QStringLiteral("closewait_1_2"), Machine::GALVO_24, true,
                                  QStringLiteral("127.0.0.209"), std::vector<QByteArray>(size_t(pageCount), page),
                                  QStringLiteral("Close wait"));
    DataTransmitter::Timing timing;
    timing.port = galvo.port();
    timing.closeGraceMs = 30000;
    t->setTiming(timing);
    t->setEndingState(ending);
    t->setMachineName(QStringLiteral("Bench galvo"));
    std::atomic<int> outcome{-1};
    std::atomic<int> errors{0};
    QString notConfirmedOn;
    int at = 0, pages = 0, reached = -1;
    QObject::connect(
        t, &DataTransmitter::signal_transmissionEnded, t,
        [&outcome](const QString &, bool sent) { outcome = sent ? 1 : 0; }, Qt::DirectConnection);
    QObject::connect(
        t, &DataTransmitter::signal_error, t, [&errors] { ++errors; }, Qt::DirectConnection);
    QObject::connect(
        t, &DataTransmitter::signal_notConfirmed, t,
        [&](const QString &, const QString &machine, int page, int of) {
            notConfirmedOn = machine;
            at = page;
            pages = of;
        },
        Qt::DirectConnection);
    QObject::connect(
        t, &DataTransmitter::signal_partlySent, t, [&reached](const QString &, int pagesReached, int) {
            reached = pagesReached;
        }, Qt::DirectConnection);
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    pool.start(t);
    {
        std::unique_lock<std::mutex> held(lock);
        ASSERT_TRUE(changed.wait_for(held, std::chrono::seconds(60), [&] { return whole; }));
        EXPECT_TRUE(got == page.toStdString()) << got.size() << " of " << page.size() << " bytes";
    }
    // The end's bound passes now: what is under way is given up.
    ending->store(DataTransmitter::Ending::GiveUp);
    ASSERT_TRUE(pool.waitForDone(30000));
    EXPECT_EQ(outcome.load(), 0) << "a print the machine never confirmed was told as sent";
    EXPECT_EQ(notConfirmedOn.toStdString(), "\"Bench galvo\" (127.0.0.209)");
    EXPECT_EQ(at, pageCount);
    EXPECT_EQ(pages, pageCount);
    // The pages before it were confirmed.
    EXPECT_EQ(reached, pageCount > 1 ? pageCount - 1 : -1);
    EXPECT_EQ(errors.load(), 0) << "told as an error to print again";
    {
        std::lock_guard<std::mutex> held(lock);
        letGo = true;
    }
    changed.notify_all();
    std::unique_lock<std::mutex> held(lock);
    ASSERT_TRUE(changed.wait_for(held, std::chrono::seconds(60), [&] { return ended; }));
    EXPECT_TRUE(inOrder) << "the connection was reset";
}

INSTANTIATE_TEST_SUITE_P(Pages, PrintRecordSending, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return info.param == 1 ? std::string("OnePage") : std::string("LastOfTwoPages");
                         });

TEST(PrintRecordSendingLpd, AnLpdPrintEndedWithoutAnAnswerIsNotConfirmedWhenGivenUpInTheWatch)
{
    std::mutex lock;
    std::condition_variable changed;
    bool whole = false, letGo = false, ended = false, inOrder = false;
    std::string got;
    MannerMachine sorvek("127.0.0.80", 0, [&](int c, int, std::string &kept) {
        const std::string zero(1, '\0');
        const auto ack = [&] { return ::send(c, zero.data(), 1, MSG_NOSIGNAL) == 1; };
        std::string line, control;
        bool ok = ShopMachine::readLine(c, line) && ack() && ShopMachine::readLine(c, line);
        const size_t controlSize = ok ? std::stoul(line.substr(1)) : 0;
        ok = ok && ack() && ShopMachine::readExactly(c, control, controlSize + 1) && ack()
             && ShopMachine::readLine(c, line);
        const size_t dataSize = ok ? std::stoul(line.substr(1)) : 0;
        ok = ok && ack() && ShopMachine::readExactly(c, kept, dataSize);
        // Ends its side without a word on the data file and keeps the
        // connection, until the test has seen the sender end.
        ::shutdown(c, SHUT_WR);
        {
            std::lock_guard<std::mutex> held(lock);
            got = kept;
            whole = ok;
        }
        changed.notify_all();
        std::unique_lock<std::mutex> held(lock);
        changed.wait_for(held, std::chrono::seconds(60), [&] { return letGo; });
        held.unlock();
        char b;
        const ssize_t r = ::recv(c, &b, 1, 0);
        held.lock();
        ended = true;
        inOrder = r == 0;
        held.unlock();
        changed.notify_all();
        ::close(c);
        return ok;
    });
    if (sorvek.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.80";
    const QByteArray page = pattern(150000);
    auto ending = std::make_shared<DataTransmitter::EndingState>(DataTransmitter::Ending::Finishing);
    auto *t = new DataTransmitter(QStringLiteral("lpdwatch_1_2"), Machine::SORVEK_32, true,
                                  QStringLiteral("127.0.0.80"), {page}, QStringLiteral("Watched"));
    DataTransmitter::Timing timing;
    timing.port = sorvek.port();
    timing.finalAckTimeoutMs = 40000;
    t->setTiming(timing);
    t->setEndingState(ending);
    t->setMachineName(QStringLiteral("Bench sorvek"));
    std::atomic<int> outcome{-1};
    std::atomic<int> errors{0};
    QString notConfirmedOn;
    QObject::connect(
        t, &DataTransmitter::signal_transmissionEnded, t,
        [&outcome](const QString &, bool sent) { outcome = sent ? 1 : 0; }, Qt::DirectConnection);
    QObject::connect(
        t, &DataTransmitter::signal_error, t, [&errors] { ++errors; }, Qt::DirectConnection);
    QObject::connect(
        t, &DataTransmitter::signal_notConfirmed, t,
        [&](const QString &, const QString &machine, int, int) { notConfirmedOn = machine; }, Qt::DirectConnection);
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    pool.start(t);
    {
        std::unique_lock<std::mutex> held(lock);
        ASSERT_TRUE(changed.wait_for(held, std::chrono::seconds(60), [&] { return whole; }));
        EXPECT_TRUE(got == page.toStdString()) << got.size() << " of " << page.size() << " bytes";
    }
    ending->store(DataTransmitter::Ending::GiveUp);
    ASSERT_TRUE(pool.waitForDone(30000));
    EXPECT_EQ(outcome.load(), 0) << "a print the machine never confirmed was told as sent";
    EXPECT_EQ(notConfirmedOn.toStdString(), "\"Bench sorvek\" (127.0.0.80)");
    EXPECT_EQ(errors.load(), 0) << "told as an error to print again";
    {
        std::lock_guard<std::mutex> held(lock);
        letGo = true;
    }
    changed.notify_all();
    std::unique_lock<std::mutex> held(lock);
    ASSERT_TRUE(changed.wait_for(held, std::chrono::seconds(60), [&] { return ended; }));
    EXPECT_TRUE(inOrder) << "the connection was reset";
}
