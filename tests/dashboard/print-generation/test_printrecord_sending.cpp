// A raw print the machine has taken whole, given up by the program's end
// while the transmitter waits for the machine to end the connection: the
// machine has every byte and the end of the data, so the print is sent (and
// recorded as such), not told as not sent to be printed a second time.
#include "dashboard/print-generation/datatransmitter.h"

#include "tests/support/mannermachine.h"

#include <QThreadPool>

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

} // namespace

TEST(PrintRecordSending, ARawPrintTakenWholeIsSentWhenGivenUpInTheCloseWait)
{
    std::mutex lock;
    std::condition_variable changed;
    bool whole = false, letGo = false;
    std::string got;
    MannerMachine galvo("127.0.0.209", 0, [&](int c, int, std::string &kept) {
        char buf[65536];
        for (;;) {
            const ssize_t r = ::read(c, buf, sizeof buf);
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0)
                break;
            kept.append(buf, size_t(r));
        }
        std::unique_lock<std::mutex> held(lock);
        got = kept;
        whole = true;
        changed.notify_all();
        // Keeps the connection open a while, as a machine busy with the
        // print it just took may.
        changed.wait_for(held, std::chrono::seconds(20), [&] { return letGo; });
        ::close(c);
        return true;
    });
    if (galvo.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.209";
    const QByteArray page = pattern(200000);
    auto ending = std::make_shared<DataTransmitter::EndingState>(DataTransmitter::Ending::Finishing);
    auto *t = new DataTransmitter(QStringLiteral("closewait_1_2"), Machine::GALVO_24, true,
                                  QStringLiteral("127.0.0.209"), {page}, QStringLiteral("Close wait"));
    DataTransmitter::Timing timing;
    timing.port = galvo.port();
    timing.closeGraceMs = 3000;
    t->setTiming(timing);
    t->setEndingState(ending);
    std::atomic<int> outcome{-1};
    QObject::connect(
        t, &DataTransmitter::signal_transmissionEnded, t,
        [&outcome](const QString &, bool sent) { outcome = sent ? 1 : 0; }, Qt::DirectConnection);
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
    {
        std::lock_guard<std::mutex> held(lock);
        letGo = true;
    }
    changed.notify_all();
    EXPECT_EQ(outcome.load(), 1) << "a print the machine has whole was told as not sent";
}
