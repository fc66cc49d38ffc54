#pragma once

#include "common/machine-control/hid/hidtransport.h"

#include <QByteArrayList>
#include <QList>
#include <QMap>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

// A HID device of the test: what the link wrote to it, and what it will
// answer to the next reads. Writes may come from another thread than the
// test's, so what they touch is guarded.
struct FakeHidState
{
    quint16 inputLength = 64;
    quint16 outputLength = 64;
    std::optional<QString> serialNumber;
    bool openFails = false;
    std::atomic<int> writeFailures {0};   // the next writes that fail
    std::atomic<int> shortWrites {0};     // the next writes that take only the first half of the report
    QList<QByteArray> pendingReads;       // each becomes one read result
    bool readError = false;
    std::atomic<int> opens {0};
    std::atomic<int> handles {0};   // a write on its way holds one too
    bool isOpen() const { return handles > 0; }

    // What reached the device, report by report (a short write leaves the
    // part it took).
    QByteArrayList writes() const
    {
        std::lock_guard<std::mutex> locker(lock);
        return written;
    }
    // Whole reports only, in the order they reached the device.
    QByteArrayList wholeWrites() const
    {
        QByteArrayList whole;
        for (const QByteArray &report : writes())
            if (report.size() == outputLength)
                whole.append(report);
        return whole;
    }
    // Threads whose write the device has taken and not finished.
    int writesHeld() const
    {
        std::lock_guard<std::mutex> locker(lock);
        return held;
    }
    // Whether a write ran on the given thread.
    bool wroteOn(QThread *thread) const
    {
        std::lock_guard<std::mutex> locker(lock);
        return writers.contains(thread);
    }

    // A wedged device takes a write and does not finish it until it is
    // freed or unplugged, or until the time the kernel gives a write has
    // passed; then the write fails.
    void wedge()
    {
        std::lock_guard<std::mutex> locker(lock);
        wedged = true;
    }
    void free()
    {
        {
            std::lock_guard<std::mutex> locker(lock);
            wedged = false;
        }
        wake.notify_all();
    }
    // Unplugged: every read and write fails from now on.
    void vanish()
    {
        {
            std::lock_guard<std::mutex> locker(lock);
            gone = true;
        }
        wake.notify_all();
    }
    bool isGone() const
    {
        std::lock_guard<std::mutex> locker(lock);
        return gone;
    }

    int write(const QByteArray &report)
    {
        std::unique_lock<std::mutex> locker(lock);
        writers.append(QThread::currentThread());
        if (gone)
            return -1;
        if (wedged) {
            ++held;
            const bool freed = wake.wait_for(locker, std::chrono::seconds(5), [this]() { return !wedged || gone; });
            --held;
            if (!freed || gone)
                return -1;
        }
        if (writeFailures > 0) {
            --writeFailures;
            return -1;
        }
        if (shortWrites > 0) {
            --shortWrites;
            written.append(report.left(report.size() / 2));
            return report.size() / 2;
        }
        written.append(report);
        return report.size();
    }

private:
    mutable std::mutex lock;
    std::condition_variable wake;
    QByteArrayList written;
    QList<QThread *> writers;
    bool wedged = false;
    bool gone = false;
    int held = 0;
};

class FakeHidDevice : public HidDevice
{
public:
    explicit FakeHidDevice(std::shared_ptr<FakeHidState> state) : m_state(std::move(state))
    {
        ++m_state->handles;
        ++m_state->opens;
    }
    ~FakeHidDevice() override { --m_state->handles; }
    quint16 inputReportLength() const override { return m_state->inputLength; }
    quint16 outputReportLength() const override { return m_state->outputLength; }
    std::optional<QString> manufacturerString() override { return QStringLiteral("Maker"); }
    std::optional<QString> productString() override { return QStringLiteral("Engraver"); }
    std::optional<QString> serialNumberString() override { return m_state->serialNumber; }
    int write(const QByteArray &report) override { return m_state->write(report); }
    int read(QByteArray &report) override
    {
        if (m_state->readError || m_state->isGone())
            return -1;
        if (m_state->pendingReads.isEmpty())
            return 0;
        report = m_state->pendingReads.takeFirst();
        return report.size();
    }

private:
    std::shared_ptr<FakeHidState> m_state;
};

class FakeHidTransport : public HidTransport
{
public:
    std::shared_ptr<FakeHidState> add(const QString &path, std::optional<QString> serial)
    {
        auto state = std::make_shared<FakeHidState>();
        state->serialNumber = std::move(serial);
        m_paths.append(path);
        m_devices.insert(path.toLower(), state);
        return state;
    }
    // Unplugged: gone from the list, and the open device fails.
    void remove(const QString &path)
    {
        if (auto state = m_devices.value(path.toLower()))
            state->vanish();
        m_paths.removeAll(path);
        m_devices.remove(path.toLower());
    }
    QStringList devicePaths() override { return m_paths; }
    std::unique_ptr<HidDevice> open(const QString &path, QString &error) override
    {
        openedPaths.append(path);
        auto state = m_devices.value(path.toLower());
        if (!state || state->openFails) {
            error = openError;
            return nullptr;
        }
        return std::make_unique<FakeHidDevice>(state);
    }
    QStringList openedPaths;
    QString openError = QStringLiteral("No such device");   // why an open fails

private:
    QStringList m_paths;
    QMap<QString, std::shared_ptr<FakeHidState>> m_devices;
};
