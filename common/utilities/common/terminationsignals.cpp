/*
 * Carries SIGTERM and SIGINT from a signal handler into the Qt event loop through a pipe. The
 * handler stores the number in signalArrived, which arrived() reads at once, and writes it as one
 * byte that the notifier brings to readSignal(). catchEarly() and the constructor share
 * catchSignals(), so whichever comes first makes the pipe and the other uses it.
 */
#include "common/utilities/common/terminationsignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

int pipeFds[2] = {-1, -1};
volatile std::sig_atomic_t signalArrived = 0;
const int kSignals[] = {SIGTERM, SIGINT};

extern "C" void onTerminationSignal(int signalNumber)
{
    // The handler may interrupt code between a failing call and its look at errno; write() can
    // change errno, so it is put back.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    signalArrived = signalNumber;
    if (pipeFds[1] >= 0) {
        // A full pipe already holds a pending signal: nothing is lost.
        [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], &byte, 1);
    }
    errno = savedErrno;
}

void restoreDefaults()
{
    for (int s : kSignals) {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        ::sigaction(s, &action, nullptr);
    }
}

// The pipe and the handlers, once per process; true when they are in place.
bool catchSignals()
{
    if (pipeFds[0] >= 0)
        return true;
    // Non-blocking on both ends: the handler cannot hang on a full pipe, and the loop in
    // readSignal() stops when the pipe is empty.
    if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "TerminationSignals: no pipe:" << std::strerror(errno);
        pipeFds[0] = pipeFds[1] = -1;
        return false;
    }
    for (int s : kSignals) {
        struct sigaction action {};
        action.sa_handler = &onTerminationSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        if (::sigaction(s, &action, nullptr) != 0)
            qWarning() << "TerminationSignals: cannot handle signal" << s << std::strerror(errno);
    }
    return true;
}

// Whether an instance reads the pipe.
bool instanceMade = false;

}

int TerminationSignals::arrived()
{
    return int(signalArrived);
}

void TerminationSignals::clearRequest()
{
    m_signal = 0;
    signalArrived = 0;
}

bool TerminationSignals::catchEarly()
{
    return catchSignals();
}

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    // A second instance keeps a null m_notifier, so its destructor leaves the first one's pipe and
    // handlers alone.
    if (instanceMade) {
        qWarning() << "TerminationSignals: handlers are already installed";
        return;
    }
    if (!catchSignals())
        return;
    instanceMade = true;
    // A signal that came before this is in the pipe already: it is read as
    // soon as the event loop runs.
    m_notifier = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    // The handlers go before the pipe: one still in place could write to a closed descriptor, or
    // to a file that got its number.
    restoreDefaults();
    delete m_notifier;
    m_notifier = nullptr;
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    pipeFds[0] = pipeFds[1] = -1;
    instanceMade = false;
}

void TerminationSignals::readSignal()
{
    unsigned char byte = 0;
    // Drains the pipe, so signals that piled up make one report with the last number: 15 then 2
    // gives 2.
    while (::read(pipeFds[0], &byte, 1) == 1)
        m_signal = byte;
    if (m_signal == 0)
        return;
    qDebug().noquote() << QString::fromLatin1(m_endsEventLoop ? "Received signal %1 (%2), leaving the event loop"
                                                              : "Received signal %1 (%2)")
                              .arg(m_signal)
                              .arg(QString::fromLocal8Bit(::strsignal(m_signal)));
    const int received = m_signal;
    emit signal_received(received);
    // Checked after the emit, so a directly connected receiver can still call
    // setEndsEventLoop(false) and keep the loop running.
    if (m_endsEventLoop)
        QCoreApplication::quit();
}
