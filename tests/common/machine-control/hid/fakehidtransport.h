#pragma once

#include "common/machine-control/hid/hidtransport.h"

#include <QByteArrayList>
#include <QList>
#include <QMap>

#include <memory>
#include <optional>

// A HID device of the test: what the link wrote to it, and what it will
// answer to the next reads.
struct FakeHidState
{
    quint16 inputLength = 64;
    quint16 outputLength = 64;
    std::optional<QString> serialNumber;
    bool openFails = false;
    int writeFailures = 0;           // the next writes that fail
    QByteArrayList written;
    QList<QByteArray> pendingReads;  // each becomes one read result
    bool readError = false;
    int opens = 0;
    int handles = 0;
    bool isOpen() const { return handles > 0; }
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
    bool write(const QByteArray &report) override
    {
        if (m_state->writeFailures > 0) {
            --m_state->writeFailures;
            return false;
        }
        m_state->written.append(report);
        return true;
    }
    int read(QByteArray &report) override
    {
        if (m_state->readError)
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
    void remove(const QString &path)
    {
        m_paths.removeAll(path);
        m_devices.remove(path.toLower());
    }
    QStringList devicePaths() override { return m_paths; }
    std::unique_ptr<HidDevice> open(const QString &path) override
    {
        openedPaths.append(path);
        auto state = m_devices.value(path.toLower());
        if (!state || state->openFails)
            return nullptr;
        return std::make_unique<FakeHidDevice>(state);
    }
    QStringList openedPaths;

private:
    QStringList m_paths;
    QMap<QString, std::shared_ptr<FakeHidState>> m_devices;
};
