#include "common/machine-control/serial/serialcommmanager.h"

#include <QDebug>
#include <QMetaMethod>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include <poll.h>

SerialCommManager *SerialCommManager::inst()
{
    static SerialCommManager manager;
    return &manager;
}

SerialCommManager::SerialCommManager(SerialPortEnumerator enumerator, QObject *parent)
    : QObject(parent), m_enumerator(std::move(enumerator))
{
    m_timeoutTimer = new QTimer(this);
    m_timeoutTimer->setSingleShot(true);
    m_timeoutTimer->setTimerType(Qt::PreciseTimer);
    connect(m_timeoutTimer, &QTimer::timeout, this, &SerialCommManager::requestTimedOut, Qt::DirectConnection);
    checkSerialPortConnections();
}

SerialCommManager::~SerialCommManager()
{
    stopWatching();
    QMutexLocker locker(&m_portsLock);
    for (auto &entry : m_ports) {
        entry.second->disconnect(this);
        if (entry.second->isOpen())
            entry.second->close();
        delete entry.second;
    }
    m_ports.clear();
}

void SerialCommManager::setPortEnumerator(SerialPortEnumerator enumerator)
{
    m_enumerator = std::move(enumerator);
}

void SerialCommManager::moveAllToThread(QThread *thread)
{
    moveToThread(thread);
    QMutexLocker locker(&m_portsLock);
    for (auto &entry : m_ports)
        entry.second->moveToThread(thread);
}

int SerialCommManager::queuedRequestCount() const
{
    return int(m_requests.size());
}

QSerialPort *SerialCommManager::port(int serialNumber) const
{
    QMutexLocker locker(&m_portsLock);
    auto it = m_ports.find(serialNumber);
    return it == m_ports.end() ? nullptr : it->second;
}

bool SerialCommManager::deviceIsOpen(int serialNumber)
{
    if (serialNumber == -1)
        return false;
    QMutexLocker locker(&m_portsLock);
    auto it = m_ports.find(serialNumber);
    return it != m_ports.end() && it->second->isOpen();
}

int SerialCommManager::serialNumberOf(const SerialPortEntry &entry, bool *ok)
{
    return entry.serialNumber.toInt(ok, 10);
}

bool SerialCommManager::isMachinePort(const SerialPortEntry &entry, int *serialNumber)
{
    bool ok = false;
    *serialNumber = serialNumberOf(entry, &ok);
    return ok && entry.hasVendorIdentifier && entry.vendorIdentifier == VendorId;
}

void SerialCommManager::checkSerialPortConnections()
{
    const QList<SerialPortEntry> available = m_enumerator ? m_enumerator() : QList<SerialPortEntry>();

    std::set<int> listed;
    for (const SerialPortEntry &entry : available) {
        bool ok = false;
        const int number = serialNumberOf(entry, &ok);
        if (ok)
            listed.insert(number);
    }

    std::vector<int> known;
    {
        QMutexLocker locker(&m_portsLock);
        for (auto &entry : m_ports)
            known.push_back(entry.first);
    }
    for (int number : known) {
        if (listed.count(number))
            continue;
        QSerialPort *p = port(number);
        if (p && p->isOpen())
            p->close();
        emit signal_deviceDisconnected(number);
        abandonRequestInFlight(number);
        // Unplugged: whatever it still owed is lost with it.
        forgetDevice(number);
    }

    for (const SerialPortEntry &entry : available) {
        int number = 0;
        if (!isMachinePort(entry, &number))
            continue;
        QSerialPort *p = port(number);
        if (p && p->isOpen())
            continue;
        if (!p) {
            p = new QSerialPort();
            p->setPortName(entry.portName);
            // Bytes that arrive while no request reads them are held up to
            // this much only.
            p->setReadBufferSize(MaxReplyBytes);
            if (thread() != p->thread())
                p->moveToThread(thread());
            connect(p, &QSerialPort::errorOccurred, this,
                    [this, number](QSerialPort::SerialPortError error) { handleSerialError(number, error); },
                    Qt::DirectConnection);
            QMutexLocker locker(&m_portsLock);
            m_ports[number] = p;
        } else if (p->portName() != entry.portName) {
            // A device plugged in again is often given another port.
            p->setPortName(entry.portName);
        }
        openDevice(number);
    }
}

bool SerialCommManager::openDevice(int serialNumber)
{
    QSerialPort *p = port(serialNumber);
    if (!p)
        return false;
    if (p->isOpen()) {
        qWarning() << "Device with serial number" << serialNumber << "is already open.";
        return true;
    }
    p->setBaudRate(BaudRate, QSerialPort::AllDirections);
    p->setDataBits(QSerialPort::Data8);
    p->setParity(QSerialPort::NoParity);
    p->setStopBits(QSerialPort::OneStop);
    p->setFlowControl(QSerialPort::NoFlowControl);
    m_opening = serialNumber;
    const bool opened = p->open(QIODevice::ReadWrite);
    m_opening = -1;
    if (opened) {
        m_toldUnreachable.erase(serialNumber);
        m_toldUnopenable.erase(serialNumber);
        emit signal_deviceConnected(serialNumber);
        qDebug() << "Connected to serial port:" << serialNumber;
    }
    return p->isOpen();
}

void SerialCommManager::writeToDevice(int serialNumber, QByteArray data)
{
    QSerialPort *p = port(serialNumber);
    if (p && p->isOpen())
        p->write(data);
}

void SerialCommManager::writeToDevice(int serialNumber, QString data)
{
    writeToDevice(serialNumber, data.toLocal8Bit());
}

void SerialCommManager::writeToDevice(int serialNumber, const char *data)
{
    writeToDevice(serialNumber, QByteArray(data ? data : ""));
}

void SerialCommManager::sendCommand(int serialNumber, QString regexp, QString command,
                                    QStringList arguments, bool writeOnly, int lines, int timeout)
{
    SerialRequest request;
    request.serialNumber = serialNumber;
    request.regexp = regexp;
    request.command = command;
    request.arguments = arguments;
    request.writeOnly = writeOnly;
    request.lines = lines;
    request.timeout = timeout > 0 ? timeout : 0;
    m_requests.push_back(request);
    if (m_requests.size() == 1)
        startNextRequest();
}

void SerialCommManager::startNextRequest()
{
    // A request for a device that is not open is dropped at once, so that it
    // never holds up the requests behind it.
    while (!m_requests.empty() && !m_requestInFlight) {
        SerialRequest &head = m_requests.front();
        QSerialPort *p = port(head.serialNumber);
        if (!p || !p->isOpen()) {
            qWarning() << "Device with serial number" << head.serialNumber
                       << "is not open; dropping command" << head.command;
            const int number = head.serialNumber;
            emit signal_requestFailed(number, head.command, head.writeOnly);
            m_requests.pop_front();
            // The command never reaches the machine: the operator hears of
            // it (a panel that closes as its queue empties looks saved).
            tellUnreachable(number);
            if (!hasRequestFor(number))
                emit signal_requestQueueEmpty(number);
            continue;
        }

        // Whatever the device sent before this command (a greeting, a late or
        // repeated answer to an earlier one) is not its reply: left waiting,
        // its prompt would complete this request with the wrong text, and
        // every later one with the reply of the one before. Dropped before
        // the request is in flight: a port error on the way only closes the
        // port, and the request is then dropped as above.
        const QByteArray stray = p->readAll().trimmed();
        p->clear(QSerialPort::Input);
        if (!p->isOpen())
            continue;
        // Part of a late answer came before the command, its rest will come
        // after it: that rest is no reply either.
        auto owed = m_owedAnswers.find(head.serialNumber);
        head.afterPartOfAnAnswer = !stray.isEmpty() && !stray.endsWith('>') && owed != m_owedAnswers.end()
                                   && !owed->second.empty();

        m_requestInFlight = true;
        const QString line = head.commandLine();
        m_readConnection = connect(p, &QIODevice::readyRead, this,
                                   [this, p, line]() { handleSerialRead(p, line); },
                                   Qt::DirectConnection);
        m_timeoutTimer->setInterval(head.timeout);
        writeToDevice(head.serialNumber, line);
        m_timeoutTimer->start();
    }
}

void SerialCommManager::stopWatching()
{
    if (m_readConnection)
        disconnect(m_readConnection);
    m_readConnection = QMetaObject::Connection();
    if (m_timeoutTimer)
        m_timeoutTimer->stop();
}

void SerialCommManager::handleSerialRead(QSerialPort *p, const QString &commandLine)
{
    if (!m_requestInFlight || m_requests.empty())
        return;
    SerialRequest &head = m_requests.front();
    head.result.append(p->readAll());
    dropOwedAnswers(head, commandLine);

    bool complete = head.result.contains("\n>");
    if (head.writeOnly) {
        // The prompt that ends a write-only command comes after its echo.
        const int echo = head.result.indexOf(head.command.toLocal8Bit());
        complete = echo >= 0 && head.result.indexOf("\n>", echo) >= 0;
    }
    if (complete) {
        completeRequest(commandLine);
    } else if (head.result.size() > MaxReplyBytes) {
        // No machine answers at such length: a device that floods the line
        // ends its request as a failed read instead of filling memory until
        // the time-out.
        qCritical() << "Reply of device" << head.serialNumber << "to" << head.command << "exceeds"
                    << MaxReplyBytes << "bytes without a prompt";
        head.result.clear();
        handleSerialError(head.serialNumber, QSerialPort::ReadError);
    }
}

void SerialCommManager::completeRequest(const QString &commandLine)
{
    stopWatching();
    SerialRequest &head = m_requests.front();
    QByteArray result = head.result;

    const QByteArray echo = commandLine.toLocal8Bit();
    if (result.startsWith(echo))
        result.remove(0, echo.size());
    result = result.trimmed();
    while (result.endsWith('>'))
        result.chop(1);
    while (result.endsWith('\n'))
        result.chop(1);

    if (!head.regexp.isEmpty()) {
        const QRegularExpression expression(head.regexp);
        const QRegularExpressionMatch match = expression.match(QString::fromUtf8(result));
        if (expression.isValid() && match.hasMatch()) {
            result = match.captured(1).toLocal8Bit();
            m_toldUnreadable.erase(head.serialNumber);
        } else {
            qCritical().noquote() << "Could not match regex to result"
                                  << "\n\t" "Command:" << head.command
                                  << "\n\t" "Result:" << result
                                  << "\n\t" "Regex:" << head.regexp;
            result.clear();
            // The machine's value is not known: the operator hears of it
            // (once until an answer can be read again), else a panel shows
            // an empty or old value as the machine's.
            if (m_toldUnreadable.insert(head.serialNumber).second)
                tellError(head.serialNumber, QSerialPort::ReadError, QString());
        }
    }
    if (head.writeOnly && !echoedWhole(head.result, commandLine)) {
        // The machine echoes what it took: a line that came back otherwise
        // (bytes lost or changed on the way) did not reach it whole, and
        // the machine may now hold another value than the operator saved.
        qCritical().noquote() << "Device" << head.serialNumber << "did not take" << commandLine.trimmed()
                              << "as written; it echoed" << head.result;
        tellError(head.serialNumber, QSerialPort::WriteError, QString());
        emit signal_requestFailed(head.serialNumber, head.command, true);
    }
    head.result = result;
    rememberAnswered(head);
    deviceAnswered(head.serialNumber);

    if (!head.writeOnly)
        emit signal_requestComplete(head.serialNumber, head.command, head.result);
    finishRequest();
}

void SerialCommManager::requestTimedOut()
{
    if (!m_requestInFlight || m_requests.empty())
        return;
    const int number = m_requests.front().serialNumber;
    m_requests.front().result.clear();
    const int silentRun = ++m_silentRuns[number];
    if (silentRun == 1) {
        // The silent device is closed, which ends the request.
        handleSerialError(number, QSerialPort::TimeoutError);
    } else {
        // Told at the first time-out of the run: a machine asked again and
        // again as it comes back (its K5 checks it) is one error box, not
        // one at every attempt.
        qWarning() << "Device with serial number" << number << "is still silent";
        m_toldUnreachable.insert(number);
        QSerialPort *p = port(number);
        if (p && p->isOpen())
            p->close();
        emit signal_deviceDisconnected(number);
        abandonRequestInFlight(number);
    }
    // A machine that was only slow is still plugged in, and no USB arrival
    // or removal will come to open it again: it is opened once more a little
    // later (its late answer is dropped before the next request). One that
    // stays silent is opened again less often, for as long as it is listed.
    QTimer::singleShot(silentRun <= MaxSilentReopens ? ReopenDelay : SilentReopenDelay, this,
                       [this, number]() { reopenIfStillListed(number); });
}

void SerialCommManager::reopenIfStillListed(int serialNumber)
{
    QSerialPort *p = port(serialNumber);
    if (!p || p->isOpen())
        return;
    const QList<SerialPortEntry> available = m_enumerator ? m_enumerator() : QList<SerialPortEntry>();
    for (const SerialPortEntry &entry : available) {
        int number = 0;
        if (!isMachinePort(entry, &number) || number != serialNumber)
            continue;
        if (p->portName() != entry.portName)
            p->setPortName(entry.portName);
        openDevice(serialNumber);
        return;
    }
}

void SerialCommManager::closeLostDevice(int serialNumber)
{
    m_losing.erase(serialNumber);
    QSerialPort *p = port(serialNumber);
    if (!p || !p->isOpen())
        return;
    qWarning() << "Device with serial number" << serialNumber << "is gone from its port" << p->portName();
    p->close();
    emit signal_deviceDisconnected(serialNumber);
    abandonRequestInFlight(serialNumber);
    forgetDevice(serialNumber);
    // Its arrival may have been polled before the loss was seen here.
    QTimer::singleShot(ReopenDelay, this, [this, serialNumber]() { reopenIfStillListed(serialNumber); });
}

bool SerialCommManager::lineHungUp(const QSerialPort *p)
{
    const int fd = int(p->handle());
    if (fd < 0)
        return false;
    pollfd entry {fd, POLLIN, 0};
    return ::poll(&entry, 1, 0) > 0 && (entry.revents & POLLHUP) != 0;
}

void SerialCommManager::abandonRequestInFlight(int serialNumber)
{
    // A request left waiting on a closed device would time out later and
    // close the device again once it is back (plugged in again meanwhile).
    if (!m_requestInFlight || m_requests.empty() || m_requests.front().serialNumber != serialNumber)
        return;
    stopWatching();
    rememberOwedAnswer(m_requests.front());
    tellUnreachable(serialNumber);
    emit signal_requestFailed(serialNumber, m_requests.front().command, m_requests.front().writeOnly);
    finishRequest();
}

void SerialCommManager::finishRequest()
{
    if (m_requests.empty())
        return;
    const int number = m_requests.front().serialNumber;
    m_requests.pop_front();
    if (!hasRequestFor(number))
        emit signal_requestQueueEmpty(number);
    m_requestInFlight = false;
    startNextRequest();
}

void SerialCommManager::rememberOwedAnswer(const SerialRequest &request)
{
    static constexpr std::size_t MaxOwed = 8;
    std::deque<QByteArray> &owed = m_owedAnswers[request.serialNumber];
    owed.push_back(request.commandLine().toLocal8Bit());
    while (owed.size() > MaxOwed)
        owed.pop_front();
}

void SerialCommManager::rememberAnswered(const SerialRequest &request)
{
    static constexpr std::size_t MaxAnswered = 16;
    std::deque<QByteArray> &answered = m_answered[request.serialNumber];
    const QByteArray line = request.commandLine().toLocal8Bit();
    answered.erase(std::remove(answered.begin(), answered.end(), line), answered.end());
    answered.push_back(line);
    while (answered.size() > MaxAnswered)
        answered.pop_front();
}

void SerialCommManager::deviceAnswered(int serialNumber)
{
    m_silentRuns.erase(serialNumber);
}

void SerialCommManager::forgetDevice(int serialNumber)
{
    m_owedAnswers.erase(serialNumber);
    m_answered.erase(serialNumber);
    m_silentRuns.erase(serialNumber);
    m_toldUnopenable.erase(serialNumber);
}

bool SerialCommManager::beginsWithEcho(const QByteArray &bytes, const QByteArray &commandLine)
{
    const QByteArray text = commandLine.endsWith('\n') ? commandLine.chopped(1) : commandLine;
    if (!bytes.startsWith(text) || bytes.size() <= text.size())
        return false;
    const char end = bytes.at(text.size());
    return end == '\n' || end == '\r';
}

bool SerialCommManager::echoedWhole(const QByteArray &result, const QString &commandLine)
{
    const QByteArray line = commandLine.toLocal8Bit();
    for (int at = result.indexOf(line.trimmed()); at >= 0; at = result.indexOf(line.trimmed(), at + 1))
        if ((at == 0 || result.at(at - 1) == '\n' || result.at(at - 1) == '\r' || result.at(at - 1) == '>')
            && beginsWithEcho(result.mid(at), line))
            return true;
    return false;
}

void SerialCommManager::dropOwedAnswers(SerialRequest &head, const QString &commandLine)
{
    // An answer that comes after its wait ended is the echo of its own
    // command, its text and the prompt. Taken for the reply of the command
    // now in flight, it would give this one the earlier one's value, and the
    // real reply left behind would answer the command after it.
    static const std::deque<QByteArray> none;
    auto it = m_owedAnswers.find(head.serialNumber);
    auto answeredIt = m_answered.find(head.serialNumber);
    if (it == m_owedAnswers.end() && answeredIt == m_answered.end())
        return;
    std::deque<QByteArray> &owed = m_owedAnswers[head.serialNumber];
    const std::deque<QByteArray> &answered = answeredIt == m_answered.end() ? none : answeredIt->second;
    const QByteArray line = commandLine.toLocal8Bit();
    if (head.afterPartOfAnAnswer) {
        const int prompt = head.result.indexOf("\n>");
        if (prompt < 0)
            return;
        head.afterPartOfAnAnswer = false;
        if (!head.result.trimmed().startsWith(line.trimmed())) {
            qWarning() << "Device" << head.serialNumber << "sent the rest of a late answer; dropped";
            head.result.remove(0, prompt + 2);
        }
    }
    while (!owed.empty() || !answered.empty()) {
        int start = 0;
        while (start < head.result.size() && (head.result.at(start) == '>' || std::isspace(uchar(head.result.at(start)))))
            ++start;
        const int prompt = head.result.indexOf("\n>", start);
        if (prompt < 0)
            return;
        const QByteArray answer = head.result.mid(start, prompt + 2 - start);
        // The same command asked again takes the earlier answer as its own.
        const auto isEchoOf = [&](const QByteArray &earlier) {
            return earlier != line && beginsWithEcho(answer, earlier);
        };
        const auto stale = std::find_if(owed.begin(), owed.end(), isEchoOf);
        if (stale != owed.end()) {
            qWarning() << "Device" << head.serialNumber << "answered" << stale->trimmed() << "late; answer dropped";
            owed.erase(stale);
        } else if (const auto again = std::find_if(answered.begin(), answered.end(), isEchoOf);
                   again != answered.end()) {
            // Answered once already: a repeat is no reply to this command.
            qWarning() << "Device" << head.serialNumber << "answered" << again->trimmed() << "again; answer dropped";
        } else {
            return;
        }
        head.result.remove(0, prompt + 2);
    }
}

bool SerialCommManager::hasRequestFor(int serialNumber) const
{
    return std::any_of(m_requests.cbegin(), m_requests.cend(),
                       [serialNumber](const SerialRequest &request) { return request.serialNumber == serialNumber; });
}

void SerialCommManager::tellError(int serialNumber, QSerialPort::SerialPortError error, const QString &errorText)
{
    QStringList lines;
    lines << tr("Serial Number") + QStringLiteral(": ") + QString::number(serialNumber);
    lines << tr("Error Code") + QStringLiteral(": ") + QString::number(int(error));
    if (!errorText.isEmpty())
        lines << tr("Error Text") + QStringLiteral(": ") + errorText;
    const QString title = tr("Connection Error");
    const QString message = tr("An error occured in communicating with an engraver.") + htmlUnorderedList(lines);
    // The first poll runs while the manager is made, before the window
    // listens: a port that cannot be opened then is told once it does.
    if (!isSignalConnected(QMetaMethod::fromSignal(&SerialCommManager::signal_error))) {
        if (m_untold.size() < MaxUntoldErrors)
            m_untold.append({title, message});
        return;
    }
    emit signal_error(title, message);
}

void SerialCommManager::connectNotify(const QMetaMethod &signal)
{
    if (signal != QMetaMethod::fromSignal(&SerialCommManager::signal_error))
        return;
    // Told on the manager's thread, where the errors are kept.
    QMetaObject::invokeMethod(this, [this]() {
        const QList<std::pair<QString, QString>> untold = std::exchange(m_untold, {});
        for (const auto &[title, message] : untold)
            emit signal_error(title, message);
    }, Qt::QueuedConnection);
}

void SerialCommManager::tellUnreachable(int serialNumber)
{
    // Once until the device is open again: one save of a control panel sends
    // several commands, and the operator hears of them once.
    if (m_toldUnreachable.count(serialNumber) == 0)
        tellError(serialNumber, QSerialPort::NotOpenError, QString());
    m_toldUnreachable.insert(serialNumber);
}

QString SerialCommManager::htmlUnorderedList(const QStringList &items)
{
    QString html = QStringLiteral("<ul>");
    for (const QString &item : items)
        html += QStringLiteral("<li>") + item + QStringLiteral("</li>");
    html += QStringLiteral("</ul>");
    return html;
}

void SerialCommManager::handleSerialError(int serialNumber, QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::NoError)
        return;
    QSerialPort *p = port(serialNumber);
    const bool reportedByPort = error != QSerialPort::TimeoutError;
    if (error == QSerialPort::ResourceError || (reportedByPort && p && p->isOpen() && lineHungUp(p))) {
        // Unplugged, or the machine restarted its USB side (its line hangs
        // up, and reading it then fails as a read error): not a failure to
        // show the operator. But the dead port must not stay open: a poll
        // that runs once the device is back lists it and would keep the
        // dead port, so that nothing reached the machine again.
        if (m_losing.insert(serialNumber).second)
            QMetaObject::invokeMethod(this, [this, serialNumber]() { closeLostDevice(serialNumber); },
                                      Qt::QueuedConnection);
        return;
    }

    // A port that cannot be opened is tried again at every poll, that is at
    // every USB arrival or removal of any device: told once until it opens.
    const bool opening = serialNumber == m_opening;
    if (!opening || m_toldUnopenable.insert(serialNumber).second)
        tellError(serialNumber, error, p ? p->errorString() : QString());
    m_toldUnreachable.insert(serialNumber);

    if (p && p->isOpen())
        p->close();
    emit signal_deviceDisconnected(serialNumber);
    abandonRequestInFlight(serialNumber);
}
