/*
 * Wraps one open hidapi handle from construction to destruction. The constructor takes the report
 * lengths and numbering from the descriptor, and read() sizes its buffer and places the id byte by
 * them. Reads and writes share one lock: a write waits for it, a read gives up at once.
 */
#include "common/machine-control/hid/hidapidevice.h"
#include "common/machine-control/hid/hidreportdescriptor.h"

#include <QFile>
#include <QFileInfo>

#include <hidapi/hidapi.h>

namespace {

std::optional<QString> wideString(int result, const wchar_t *buffer)
{
    // hidapi returns 0 on success; after a failure the buffer holds no text to use.
    if (result != 0)
        return std::nullopt;
    return QString::fromWCharArray(buffer);
}

constexpr int StringCapacity = 500;   // wide characters, 1000 bytes and more

} // namespace

HidApiDevice::HidApiDevice(hid_device_ *handle, const QString &deviceNode) : m_handle(handle)
{
    // The report descriptor tells the report lengths; hidraw shows it in sysfs.
    const QString name = QFileInfo(deviceNode).fileName();
    QFile file(QStringLiteral("/sys/class/hidraw/%1/device/report_descriptor").arg(name));
    if (!name.isEmpty() && file.open(QIODevice::ReadOnly)) {
        const HidReportDescriptor::Lengths lengths = HidReportDescriptor::reportLengths(file.read(4096));
        if (lengths.valid) {
            // The lengths count the id byte, so 1 means no data in that direction and the fallback
            // stays.
            if (lengths.input > 1)
                m_inputLength = lengths.input;
            if (lengths.output > 1)
                m_outputLength = lengths.output;
            m_numberedReports = lengths.numberedReports;
        }
    }
    hid_set_nonblocking(m_handle, 1);
}

HidApiDevice::~HidApiDevice()
{
    hid_close(m_handle);
}

std::optional<QString> HidApiDevice::manufacturerString()
{
    wchar_t buffer[StringCapacity] = {};
    return wideString(hid_get_manufacturer_string(m_handle, buffer, StringCapacity), buffer);
}

std::optional<QString> HidApiDevice::productString()
{
    wchar_t buffer[StringCapacity] = {};
    return wideString(hid_get_product_string(m_handle, buffer, StringCapacity), buffer);
}

std::optional<QString> HidApiDevice::serialNumberString()
{
    wchar_t buffer[StringCapacity] = {};
    return wideString(hid_get_serial_number_string(m_handle, buffer, StringCapacity), buffer);
}

int HidApiDevice::write(const QByteArray &report)
{
    // Waits for a read in progress, which is short since reads do not block.
    const std::lock_guard<std::mutex> locker(m_lock);
    const int written = hid_write(m_handle, reinterpret_cast<const unsigned char *>(report.constData()),
                                  size_t(report.size()));
    return written < 0 ? -1 : written;
}

int HidApiDevice::read(QByteArray &report)
{
    // A write on its way holds the device: nothing to read at this poll.
    std::unique_lock<std::mutex> locker(m_lock, std::try_to_lock);
    if (!locker.owns_lock())
        return 0;
    // Unnumbered reports come without their id byte; put the 0 back in front.
    const int offset = m_numberedReports ? 0 : 1;
    // For an unnumbered 64-byte report and m_inputLength 65, the buffer has 66 bytes and hidapi
    // fills it from index 1. It returns 64, so the caller gets 65 bytes with 0 in front.
    QByteArray buffer(m_inputLength + offset, '\0');
    const int got = hid_read_timeout(m_handle, reinterpret_cast<unsigned char *>(buffer.data()) + offset,
                                     size_t(buffer.size() - offset), 0);
    // Zero means no report was waiting; in both cases the caller's report is left untouched.
    if (got <= 0)
        return got < 0 ? -1 : 0;
    report = buffer.left(got + offset);
    return got + offset;
}
