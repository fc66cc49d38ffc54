#include "common/machine-control/hid/hidcomm.h"
#include "common/machine-control/hid/hiddevicepath.h"

#include <QDebug>
#include <QMutexLocker>

#include <set>
#include <system_error>
#include <thread>

namespace {

// Devices the operator was told could not be opened, by path.
QMutex notOpenedLock;
std::set<QString> &notOpened()
{
    static std::set<QString> paths;
    return paths;
}

constexpr int PresenceCheckInterval = 1000;
// A device that has refused every write for this long is told of.
constexpr int WriteRefusalToldAfter = 2000;

} // namespace

HidComm::HidComm(int vendorId, int productId, int serialNumber)
    : QObject(nullptr),
      m_vendorId(vendorId),
      m_productId(productId),
      m_serialNumber(serialNumber),
      m_transport(HidTransport::defaultTransport())
{
    connectToSerialNumber(serialNumber);
}

HidComm::~HidComm()
{
    close(false);
}

bool HidComm::matchesIds(const QString &path) const
{
    return HidDevicePath::matchesIds(path, m_vendorId, m_productId);
}

QStringList HidComm::findDevicePaths(int vendorId, int productId)
{
    QStringList result;
    if (!m_transport)
        return result;
    const QStringList paths = m_transport->devicePaths();
    for (const QString &path : paths)
        if (HidDevicePath::matchesIds(path, vendorId, productId))
            result.append(path);
    return result;
}

void HidComm::connectToSerialNumber(int serialNumber)
{
    close(true);
    m_serialNumber = serialNumber;
    const QStringList paths = findDevicePaths(m_vendorId, m_productId);
    for (const QString &path : paths)
        checkDevicePathToConnect(path);
}

void HidComm::checkDevicePathToConnect(QString devicePath)
{
    const QString path = devicePath.toLower();
    if (matchesIds(path))
        initialize(path);
}

void HidComm::checkDevicePathToDisconnect(QString devicePath)
{
    // Only the removal of this link's own device closes it: with two machines
    // of the family attached, unplugging one must leave the other open.
    const QString path = devicePath.toLower();
    if (!matchesIds(path))
        return;
    forgetNotOpened(path);
    if (m_initialized && path == m_devicePath)
        close(true);
}

bool HidComm::initialize(const QString &devicePath)
{
    if (m_initialized)
        return true;
    qDebug() << "Try Initialization" << m_serialNumber;

    m_device.reset();
    m_devicePath = devicePath;
    m_inputReportLength = 0;
    m_outputReportLength = 0;
    m_initialized = false;
    m_readFailing = false;
    m_writeFailing = false;
    m_toldWriteRefusal = false;
    m_inputBuffer.clear();

    QString error;
    if (m_transport)
        m_device = m_transport->open(devicePath, error);
    if (!m_device) {
        qDebug() << "Unable to connect to device:" << devicePath << error << "(" << m_serialNumber << ")";
        tellNotOpened(devicePath, error);
        return false;
    }
    forgetNotOpened(devicePath);
    m_presenceChecked.invalidate();
    m_inputReportLength = m_device->inputReportLength();
    m_outputReportLength = m_device->outputReportLength();
    if (auto text = m_device->manufacturerString())
        m_manufacturer = *text;
    if (auto text = m_device->productString())
        m_product = *text;
    // The serial number is what this device gives now: the string of the
    // device opened before would let a device without one pass for this
    // machine, and its requests go to another machine.
    m_serialNumberString = m_device->serialNumberString().value_or(QString());

    m_initialized = true;
    bool ok = false;
    int deviceSerial = m_serialNumberString.toInt(&ok, 10);
    if (!ok)
        deviceSerial = 0;
    if (deviceSerial == m_serialNumber) {
        m_readTimer.setInterval(PollIntervalMs);
        m_sendTimer.setInterval(PollIntervalMs);
        connect(&m_readTimer, &QTimer::timeout, this, &HidComm::readData, Qt::UniqueConnection);
        connect(&m_sendTimer, &QTimer::timeout, this, &HidComm::sendQueuedData, Qt::UniqueConnection);
        m_readTimer.start();
        m_sendTimer.start();
        qDebug() << "Connected to HID" << m_serialNumber;
        emit signal_initialized();
        return true;
    }
    close(false);
    return false;
}

void HidComm::close(bool emitRemoved)
{
    if (!m_initialized)
        return;
    m_readTimer.stop();
    m_sendTimer.stop();
    disconnect(&m_readTimer, &QTimer::timeout, this, &HidComm::readData);
    disconnect(&m_sendTimer, &QTimer::timeout, this, &HidComm::sendQueuedData);
    m_device.reset();
    m_inputBuffer.clear();
    m_initialized = false;
    if (emitRemoved)
        emit signal_deviceRemoved();
}

void HidComm::readData()
{
    if (!m_initialized || !m_device)
        return;
    QByteArray bytes;
    const int got = m_device->read(bytes);
    if (got < 0) {
        // Once per run of failed reads: a device on its way out fails every
        // poll until its removal is announced.
        if (!m_readFailing)
            qDebug() << "Something bad happened";
        m_readFailing = true;
        closedAsGone();
        return;
    }
    m_readFailing = false;
    // A completed read shorter than one input report is dropped.
    if (got == 0 || m_inputReportLength == 0 || bytes.size() < m_inputReportLength)
        return;
    m_inputBuffer.append(bytes.left(m_inputReportLength));
    const QByteArray report = m_inputBuffer.left(m_inputReportLength);
    m_inputBuffer.clear();
    if (!report.isEmpty())
        emit signal_dataRecieved(report);
}

bool HidComm::sendData(QByteArray &data)
{
    // A request that cannot be written is tried again at every tick for as
    // long as the device refuses it: that is logged once per run of failed
    // writes (at every tick the program's log grew by 200 lines a second).
    if (!m_writeFailing)
        qDebug() << "In HidComm::sendData";
    if (!m_initialized || !m_device) {
        qDebug() << "Not initialized, returning false";
        return false;
    }
    if (!collectWrite())
        return false;
    // Every output report is written at its full length, zero-padded.
    QByteArray report(m_outputReportLength, '\0');
    std::copy(data.constBegin(), data.constBegin() + qMin(data.size(), report.size()), report.begin());
    auto taken = std::make_shared<std::atomic<int>>(WriteOnItsWay);
    try {
        // The device is let go before the outcome is told: a link closed
        // meanwhile leaves the device closed by the time it sees the outcome.
        std::thread([device = m_device, report, taken]() mutable {
            const int count = device->write(report);
            device.reset();
            taken->store(count < 0 ? -1 : count);
        }).detach();
    } catch (const std::system_error &error) {
        if (!m_writeFailing) {
            qDebug() << "Last error: no thread to write on:" << error.what();
            m_writeFailingSince.start();
        }
        m_writeFailing = true;
        return false;
    }
    QMutexLocker locker(&m_queueLock);
    m_write = Write {data, report.size(), std::move(taken), false};
    return true;
}

bool HidComm::collectWrite()
{
    int taken = 0, length = 0;
    {
        QMutexLocker locker(&m_queueLock);
        if (!m_write)
            return true;
        taken = m_write->taken->load();
        if (taken == WriteOnItsWay)
            return false;
        length = m_write->reportLength;
        // Only a report the device took whole was sent; one it took in part
        // or not at all goes again, ahead of every later request.
        if (taken != length && !m_write->cancelled)
            m_sendQueue.prepend(m_write->request);
        m_write.reset();
    }
    if (taken == length) {
        m_writeFailing = false;
        m_toldWriteRefusal = false;
        qDebug() << "Command sent";
        return true;
    }
    if (!m_writeFailing) {
        m_writeFailingSince.start();
        if (taken < 0)
            qDebug() << "Last error: write failed";
        else
            qDebug() << "Last error: the device took" << taken << "of" << length << "bytes";
    }
    m_writeFailing = true;
    return true;
}

void HidComm::sendQueuedData()
{
    // The last write first: while it is on its way nothing more goes, and
    // one that failed is back at the head of the queue.
    if (!collectWrite())
        return;
    if (m_writeFailing && closedAsGone())
        return;
    if (m_writeFailing && !m_toldWriteRefusal && m_writeFailingSince.hasExpired(WriteRefusalToldAfter)) {
        // Still tried at every tick, for the device may take the request
        // yet; but the operator hears that the machine gets nothing.
        m_toldWriteRefusal = true;
        qWarning() << "HID device" << m_devicePath << "of serial number" << m_serialNumber << "refuses every write";
        tellError({tr("Serial Number") + QStringLiteral(": ") + QString::number(m_serialNumber)});
    }
    QByteArray request;
    {
        QMutexLocker locker(&m_queueLock);
        if (m_sendQueue.isEmpty())
            return;
        request = m_sendQueue.takeFirst();
    }
    if (m_initialized && request.size() > m_outputReportLength) {
        qWarning() << "HID request of" << request.size() << "bytes is longer than the output report ("
                   << m_outputReportLength << "bytes); dropped";
        return;
    }
    if (!sendData(request)) {
        QMutexLocker locker(&m_queueLock);
        m_sendQueue.prepend(request);
    }
}

void HidComm::enqueue(const QByteArray &request)
{
    QMutexLocker locker(&m_queueLock);
    m_sendQueue.append(request);
}

void HidComm::clearQueue()
{
    QMutexLocker locker(&m_queueLock);
    m_sendQueue.clear();
    if (m_write)
        m_write->cancelled = true;
}

int HidComm::queuedCount() const
{
    QMutexLocker locker(&m_queueLock);
    return m_sendQueue.size();
}

bool HidComm::isWriting() const
{
    QMutexLocker locker(&m_queueLock);
    return m_write.has_value();
}

bool HidComm::closedAsGone()
{
    if (!m_initialized || !m_transport)
        return false;
    if (m_presenceChecked.isValid() && !m_presenceChecked.hasExpired(PresenceCheckInterval))
        return false;
    m_presenceChecked.start();
    const QStringList paths = m_transport->devicePaths();
    for (const QString &path : paths)
        if (path.compare(m_devicePath, Qt::CaseInsensitive) == 0)
            return false;
    qWarning() << "HID device" << m_devicePath << "of serial number" << m_serialNumber
               << "is no longer listed; its link is closed";
    close(true);
    return true;
}

void HidComm::tellNotOpened(const QString &path, const QString &reason)
{
    {
        QMutexLocker locker(&notOpenedLock);
        if (!notOpened().insert(path.toLower()).second)
            return;
    }
    const QString text = reason.isEmpty() ? HidDevicePath::deviceNode(path) : reason;
    tellError({tr("Error Text") + QStringLiteral(": ") + text});
}

void HidComm::tellError(const QStringList &lines)
{
    QString list = QStringLiteral("<ul>");
    for (const QString &line : lines)
        list += QStringLiteral("<li>") + line.toHtmlEscaped() + QStringLiteral("</li>");
    list += QStringLiteral("</ul>");
    const QString title = tr("Connection Error");
    const QString message = tr("An error occured in communicating with an engraver.") + list;
    // Told from the event loop: the link opens its device as it is made,
    // before its owner has connected to it.
    QMetaObject::invokeMethod(this, [this, title, message]() { emit signal_error(title, message); },
                              Qt::QueuedConnection);
}

void HidComm::forgetNotOpened(const QString &path)
{
    QMutexLocker locker(&notOpenedLock);
    notOpened().erase(path.toLower());
}

QString HidComm::deviceDescription() const
{
    return m_manufacturer + QLatin1Char(' ') + m_product + QLatin1Char(' ') + m_serialNumberString;
}
