/*
 * Reads and writes a machine's serial number, network settings, alignments and laser delays as
 * text commands over a shared serial link. A request goes out as a queued signal; its reply comes
 * back through processRequest, which recognises the value by the command text, stores it and
 * updates a mask of values still unread. A device counts as connected only once it has answered a
 * serial-number query, and failed checks are repeated by timer. A visit counter makes timers from
 * an earlier connection harmless. Writes are grouped into batches whose end and failure the link
 * reports by signal.
 */
#include "common/machine-control/serial/k5.h"
#include "common/machine-control/serial/serialcommmanager.h"

#include <QDebug>
#include <QHostAddress>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>
#include <iterator>

namespace {

// The last group has up to three digits like the others (read as one, the
// address 192.168.1.100 came back as 192.168.1.1, and a save wrote that).
const QString AddressPattern = QStringLiteral("((([0-9]{1,3}\\.){3,5})[0-9]{1,3})");
// Both offsets are unsigned whole numbers; only the angle may have a sign and a fraction, as in
// "Alignment[1]: 120 45 -0.5".
const QString AlignmentReplyPattern = QStringLiteral("Alignment\\[[0-9]\\]: (\\d+\\s+\\d+\\s+[-+]?\\d+\\.*\\d*)");
const QString DelaysReplyPattern = QStringLiteral(
    "(Delay\\s*\\(us\\):\\s*Jump:\\s*[0-9]*\\s*LaserOff:\\s*[0-9]*\\s*LaserOn:\\s*[0-9]*\\s*Mark:\\s*[0-9]*"
    "\\s*Poly:\\s*[0-9]*\\s*)");

// These texts are also keys: processRequest and valueBit compare a reply's command with them, so a
// command sent in any other spelling would not be recognised on its return.
const QString CommandSerialNumber = QStringLiteral("serialnumber");
const QString CommandAddress = QStringLiteral("ifconfig --address");
const QString CommandNetmask = QStringLiteral("ifconfig --netmask");
const QString CommandGateway = QStringLiteral("ifconfig --gateway");
const QString CommandDelays = QStringLiteral("laserdelays");

QString alignmentCommand(int index)
{
    return QStringLiteral("alignment %1").arg(index);
}

bool differs(double a, double b)
{
    return !(a == b);   // a NaN always differs
}

} // namespace

K5::K5(const EntryStructure &row) : ControllableMachine(row)
{
    if (!usbLinksEnabled())
        return;
    connectToLink();
    bool ok = false;
    int serial = rowValue(KeySerialNumber).toString().toInt(&ok, 10);
    // A row without a usable serial number falls back to 0.
    if (!ok)
        serial = 0;
    // Runs from the event loop, after construction has finished; with this as context the timer is
    // dropped if the object dies first.
    QTimer::singleShot(100, this, [this, serial]() { connectToSerialNumber(serial); });
}

// Listens to the link but selects no device; that takes a call to connectToSerialNumber.
K5::K5() : ControllableMachine()
{
    if (!usbLinksEnabled())
        return;
    connectToLink();
}

// The connections are queued, so a handler may run after another device has been selected. That is
// why each one compares the serial number on arrival.
void K5::connectToLink()
{
    SerialCommManager *link = SerialCommManager::inst();
    connect(link, &SerialCommManager::signal_deviceConnected, this, [this](int serialNumber) {
        if (serialNumber == m_deviceSerialNumber)
            deviceCame();
    }, Qt::QueuedConnection);
    connect(link, &SerialCommManager::signal_deviceDisconnected, this, [this](int serialNumber) {
        if (serialNumber != m_deviceSerialNumber)
            return;
        // Makes a pending recheck timer stale. Clearing m_checkingDevice matters too: left set, it
        // would make deviceCame ignore the device when it is plugged in again.
        ++m_deviceVisit;
        m_checkingDevice = false;
        setUsbConnected(false);
    }, Qt::QueuedConnection);
    connect(link, &SerialCommManager::signal_requestFailed, this,
            [this](int serialNumber, const QString &, bool writeOnly) {
                // Only failed writes are noted here. A failed read shows in m_unread, where
                // request() has already marked the value.
                if (serialNumber == m_deviceSerialNumber && writeOnly)
                    m_updatesFailed = true;
            }, Qt::QueuedConnection);
    connect(link, &SerialCommManager::signal_requestQueueEmpty, this, [this](int serialNumber) {
        if (serialNumber != m_deviceSerialNumber)
            return;
        // Cleared before the signal goes out, so that a slot which starts new writes opens a fresh
        // batch. m_updatesFailed stays as it is, for listeners to read the outcome.
        m_updating = false;
        setUsbQueueEmpty(true);
    }, Qt::QueuedConnection);
    connect(link, &SerialCommManager::signal_requestComplete, this, &K5::processRequest, Qt::QueuedConnection);
    connect(this, &K5::signal_requestCommand, link,
            qOverload<int, QString, QString, QStringList, bool, int, int>(&SerialCommManager::sendCommand),
            Qt::QueuedConnection);
}

void K5::connectToSerialNumber(int serialNumber)
{
    if (!usbLinksEnabled())
        return;
    m_deviceSerialNumber = serialNumber;
    ++m_deviceVisit;
    m_checkingDevice = false;
    setUsbConnected(false);
    // A device that was opened earlier has already sent its connected signal, so its state has to
    // be asked for.
    if (SerialCommManager::inst()->deviceIsOpen(serialNumber))
        deviceCame();
}

void K5::deviceCame()
{
    // The same device can be reported twice, by connectToSerialNumber and by a queued signal; the
    // second report must not restart a running check.
    if (m_checkingDevice)
        return;
    ++m_deviceVisit;
    m_checksLeft = DeviceChecks;
    checkDevice();
}

void K5::checkDevice()
{
    // An open port is not yet a machine: a device that answers garbage, or
    // nothing, would show as connected and offer its control panel.
    if (m_checkingDevice)
        return;
    // Counts down the checks that are followed by the DeviceCheckPause. Checking does not end at
    // 0: from then on DeviceRecheckPause separates the attempts.
    if (m_checksLeft > 0)
        --m_checksLeft;
    m_checkingDevice = true;
    requestSerialNumber();
}

void K5::request(const QString &regexp, const QString &command, const QStringList &arguments, bool writeOnly,
                 int lines)
{
    // Reads hold the queue too: until the machine has answered them, the
    // control panel shows placeholders (0.0.0.0, alignments of 0), and a
    // save then would write those to the machine. Without a link nothing
    // will report back.
    if (usbLinksEnabled())
        setUsbQueueEmpty(false);
    // A read marks its value as unread until a valid reply arrives. Sending a write leaves the
    // mark alone, since the stored value does not change either.
    if (!writeOnly)
        setRead(command, false);
    emit signal_requestCommand(m_deviceSerialNumber, regexp, command, arguments, writeOnly, lines, RequestTimeout);
}

void K5::requestSerialNumber()
{
    request(QStringLiteral("Serial Number: ([0-9]+)"), CommandSerialNumber);
}

// m_deviceSerialNumber is not touched, so signals are still filtered by the previous number until
// connectToSerialNumber is called.
void K5::requestUpdateSerialNumber(int serialNumber)
{
    beginUpdate();
    request(QString(), CommandSerialNumber, {QString::number(serialNumber)}, true);
}

void K5::requestIpAddress()
{
    request(AddressPattern, CommandAddress);
}

void K5::requestNetmask()
{
    request(AddressPattern, CommandNetmask);
}

void K5::requestGateway()
{
    request(AddressPattern, CommandGateway);
}

void K5::beginUpdate()
{
    // Only the first write of a batch clears the failure flag; a write added while the batch is
    // running keeps a failure noted before it.
    if (!m_updating)
        m_updatesFailed = false;
    m_updating = true;
    setUsbQueueEmpty(false);
}

void K5::requestUpdateAddress(const QString &command, const QString &address, const char *refusal)
{
    // Both values are saved before beginUpdate() overwrites them, so that a refusal can put them
    // back.
    const bool wasEmpty = m_usbQueueEmpty;
    const bool wasUpdating = m_updating;
    beginUpdate();
    if (!isIpFormat(address)) {
        qCritical() << refusal << address;
        // Set before the queue state is restored: if the queue was empty, restoring it emits a
        // signal, and its listeners should already see the failure.
        m_updatesFailed = true;
        // Nothing went out: the control panel must not wait for a queue that
        // will never report back.
        m_updating = wasUpdating;
        setUsbQueueEmpty(wasEmpty);
        return;
    }
    request(QString(), command, {address}, true);
}

void K5::requestUpdateIpAddress(QString ipAddress)
{
    requestUpdateAddress(CommandAddress, ipAddress, "Invalid format for IP address!");
}

void K5::requestUpdateNetmask(QString netmask)
{
    requestUpdateAddress(CommandNetmask, netmask, "Invalid format for netmask!");
}

void K5::requestUpdateGateway(QString gateway)
{
    requestUpdateAddress(CommandGateway, gateway, "Invalid format for gateway!");
}

void K5::requestAlignment(int index)
{
    request(AlignmentReplyPattern, alignmentCommand(index));
}

void K5::requestAlignment0() { requestAlignment(0); }
void K5::requestAlignment1() { requestAlignment(1); }
void K5::requestAlignment2() { requestAlignment(2); }

// The angle is sent without AngleOffset, which setAlignment adds again on reading; the two must
// stay opposite. Numbers go out with six significant digits, so 12.34567 is sent as 12.3457.
void K5::requestUpdateAlignment(int index, double offsetX, double offsetY, double angleAdjust)
{
    beginUpdate();
    request(QString(), alignmentCommand(index),
            {QString::number(offsetX, 'g', 6), QString::number(offsetY, 'g', 6),
             QString::number(angleAdjust - AngleOffset, 'g', 6)},
            true);
}

void K5::requestUpdateAlignment0(double offsetX, double offsetY, double angleAdjust)
{
    requestUpdateAlignment(0, offsetX, offsetY, angleAdjust);
}

void K5::requestUpdateAlignment1(double offsetX, double offsetY, double angleAdjust)
{
    requestUpdateAlignment(1, offsetX, offsetY, angleAdjust);
}

void K5::requestUpdateAlignment2(double offsetX, double offsetY, double angleAdjust)
{
    requestUpdateAlignment(2, offsetX, offsetY, angleAdjust);
}

void K5::requestDelays()
{
    // The reply spans several lines, hence the explicit line count, which the other reads leave at
    // its default.
    request(DelaysReplyPattern, CommandDelays, {}, false, 6);
}

// The machine gets the values by position, without labels. The order is the one in which
// storeDelays keeps them.
void K5::requestUpdateDelays(int jump, int laserOff, int laserOn, int mark, int poly)
{
    beginUpdate();
    request(QString(), CommandDelays,
            {QString::number(jump), QString::number(laserOff), QString::number(laserOn), QString::number(mark),
             QString::number(poly)},
            true);
}

// Gives each readable value one bit by its place in the list: serial number 1, address 2, netmask
// 4, gateway 8, alignments 16, 32 and 64, delays 128. Reordering the list changes the meaning of
// the mask. An unknown command gives 0, so setRead then changes nothing.
unsigned K5::valueBit(const QString &command)
{
    const QString commands[] = {CommandSerialNumber, CommandAddress,      CommandNetmask,      CommandGateway,
                                alignmentCommand(0), alignmentCommand(1), alignmentCommand(2), CommandDelays};
    for (unsigned i = 0; i < std::size(commands); ++i)
        if (command == commands[i])
            return 1u << i;
    return 0;
}

void K5::setRead(const QString &command, bool read)
{
    // With a mask of 6 (address and netmask unread), a valid address clears bit 2 and leaves 4.
    const unsigned unread = read ? m_unread & ~valueBit(command) : m_unread | valueBit(command);
    if (unread == m_unread)
        return;
    m_unread = unread;
    emit signal_resultsReceieved();
}

// Values are stored before their read mark is set, so a listener that sees a value marked as read
// also finds the new value. The setter may emit first, while the mark still says unread.
void K5::processRequest(int serialNumber, QString command, QByteArray result)
{
    if (serialNumber != m_deviceSerialNumber)
        return;
    QString text = QString::fromUtf8(result);
    static const QRegularExpression alignmentPattern(QStringLiteral("(\\d+)\\s*(\\d+)\\s*([-+]?\\d+\\.*\\d*)"));
    if (command == CommandSerialNumber) {
        text.remove(QStringLiteral("Serial Number: "), Qt::CaseInsensitive);
        bool ok = false;
        const int number = text.toInt(&ok, 10);
        // "Serial Number: 4711" gives 4711; a reply that is no number is stored as 0 and stays
        // marked as unread.
        setReceivedSerialNumber(ok ? number : 0);
        setRead(command, ok);
        // Any serial-number reply ends a running check, whoever asked for it. Outside a check, a
        // reply does not change the connection state.
        if (m_checkingDevice) {
            m_checkingDevice = false;
            setUsbConnected(ok);
            // Copied into the timer. If the check ran in visit 4 and the device is then unplugged,
            // the counter is 5 when the timer fires and nothing is sent.
            const unsigned visit = m_deviceVisit;
            if (!ok)
                QTimer::singleShot(m_checksLeft > 0 ? DeviceCheckPause : DeviceRecheckPause, this, [this, visit]() {
                    if (visit == m_deviceVisit && !m_usbConnected)
                        checkDevice();
                });
        }
    } else if (command == CommandAddress) {
        // The text is stored even when it is no address; only the read mark tells whether it can
        // be used.
        setIpAddress(text);
        setRead(command, isIpFormat(text));
    } else if (command == CommandNetmask) {
        setNetmask(text);
        setRead(command, isIpFormat(text));
    } else if (command == CommandGateway) {
        setGateway(text);
        setRead(command, isIpFormat(text));
    } else if (command == alignmentCommand(0) || command == alignmentCommand(1) || command == alignmentCommand(2)) {
        // The last character of the command is the index, which works as long as indexes have one
        // digit.
        setAlignment(command.right(1).toInt(), text);
        // Must accept the same text as the pattern in setAlignment, or a value could be marked as
        // read without having been stored.
        setRead(command, alignmentPattern.match(text.simplified()).hasMatch());
    } else if (command == CommandDelays) {
        setRead(command, storeDelays(text));
    } else {
        qWarning() << "Invalid result signal:" << command << "->" << result;
    }
}

void K5::setUsbConnected(bool usbConnected)
{
    if (m_usbConnected == usbConnected)
        return;
    m_usbConnected = usbConnected;
    emit signal_connectedChanged();
}

void K5::setUsbQueueEmpty(bool queueEmpty)
{
    if (m_usbQueueEmpty == queueEmpty)
        return;
    m_usbQueueEmpty = queueEmpty;
    // Emitted on both changes, when the queue fills and when it empties, so a listener has to read
    // the flag.
    emit signal_usbQueueEmpty();
}

void K5::setReceivedSerialNumber(int serialNumber)
{
    if (m_receivedSerialNumber == serialNumber)
        return;
    m_receivedSerialNumber = serialNumber;
    emit signal_resultsReceieved();
}

void K5::setIpAddress(QString ipAddress)
{
    storeText(m_ipAddress, ipAddress);
}

void K5::setGateway(QString gateway)
{
    storeText(m_gateway, gateway);
}

void K5::setNetmask(QString netmask)
{
    storeText(m_netmask, netmask);
}

void K5::storeText(QString &field, const QString &value)
{
    if (field == value)
        return;
    field = value;
    emit signal_resultsReceieved();
}

void K5::setAlignment(int index, QString alignment)
{
    // Keeps the index inside m_alignments.
    if (index < 0 || index > 2)
        return;
    static const QRegularExpression pattern(QStringLiteral("(\\d+)\\s*(\\d+)\\s*([-+]?\\d+\\.*\\d*)"));
    const QString simplified = alignment.simplified();
    const QRegularExpressionMatch match = pattern.match(simplified);
    if (!match.hasMatch()) {
        qCritical() << "Invalid alignment result:" << alignment;
        // An unreadable reply leaves the previous alignment in place.
        return;
    }
    const double offsetX = match.captured(1).toDouble();
    const double offsetY = match.captured(2).toDouble();
    const double angle = match.captured(3).toDouble() + AngleOffset;
    Alignment &record = m_alignments[index];
    // A NaN in the record counts as different, so the first valid reply replaces it.
    if (differs(record.offsetX, offsetX) || differs(record.offsetY, offsetY) || differs(record.angleAdjust, angle)) {
        record = Alignment {offsetX, offsetY, angle};
        emit signal_resultsReceieved();
    }
}

void K5::setAlignment0(QString alignment) { setAlignment(0, alignment); }
void K5::setAlignment1(QString alignment) { setAlignment(1, alignment); }
void K5::setAlignment2(QString alignment) { setAlignment(2, alignment); }

void K5::setDelays(QString delays)
{
    storeDelays(delays);
}

// Returns true if at least one delay was found, even when it equals the stored one. New values are
// collected in a copy and stored only after the last line has passed, so a rejected reply changes
// nothing.
bool K5::storeDelays(const QString &delays)
{
    static const QRegularExpression header(QStringLiteral("Delay \\(us\\):"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression values[5] = {
        QRegularExpression(QStringLiteral("\\s*Jump:(\\d+)"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("\\s*Laser\\s*Off:(\\d+)"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("\\s*Laser\\s*On:(\\d+)"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("\\s*Mark:(\\d+)"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("\\s*Poly:(\\d+)"), QRegularExpression::CaseInsensitiveOption),
    };

    // A value the reply does not carry keeps its stored value.
    int parsed[5];
    std::copy(std::begin(m_delays), std::end(m_delays), parsed);
    const QStringList lines = delays.split(QLatin1Char('\n'));
    bool anyValue = false;
    for (const QString &line : lines) {
        bool matched = false;
        // Takes one value from each line, the first label that matches: "Mark:250" sets the fourth
        // entry and leaves the others.
        for (int i = 0; i < 5 && !matched; ++i) {
            const QRegularExpressionMatch match = values[i].match(line);
            if (match.hasMatch()) {
                // Digits beyond any delay (no int holds them) are no value:
                // read as 0, a save would write 0 to the machine.
                bool ok = false;
                parsed[i] = match.captured(1).toInt(&ok, 10);
                if (!ok) {
                    qCritical() << "Invalid delay result:" << line;
                    return false;
                }
                matched = true;
            }
        }
        anyValue = anyValue || matched;
        // A heading without a value on its line rejects the whole reply; other lines without a
        // value are skipped.
        if (!matched && header.match(line).hasMatch()) {
            qCritical() << "Invalid delay result:" << line;
            return false;
        }
    }
    if (!std::equal(std::begin(parsed), std::end(parsed), std::begin(m_delays))) {
        std::copy(std::begin(parsed), std::end(parsed), m_delays);
        emit signal_resultsReceieved();
    }
    return anyValue;
}

// Decides both which replies count as read and which addresses may be sent. It checks only that
// the text parses as IPv4 or IPv6, so a netmask is not tested for being a sensible mask.
bool K5::isIpFormat(QString ip)
{
    if (ip.isEmpty())
        return false;
    QHostAddress address;
    if (!address.setAddress(ip))
        return false;
    return address.protocol() == QAbstractSocket::IPv4Protocol || address.protocol() == QAbstractSocket::IPv6Protocol;
}
