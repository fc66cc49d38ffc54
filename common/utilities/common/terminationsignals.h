#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT (a desktop logout, the dashboard stopping the
// program, Ctrl+C) into a normal end of the event loop, so that the program
// shuts down as after its own quit: windows closed, databases flushed, "End
// Program" logged. The signal handler only writes the signal number to a
// pipe; the GUI thread reads it and quits the application. One instance per
// process; the default actions come back when it is destroyed.
//
// A program whose start takes a while (its libraries, its application
// object, its databases) catches the signals first thing in main() with
// catchEarly(): a signal that arrives before the instance exists waits in
// the pipe and ends the event loop as soon as it runs, where the default
// action would have killed the program in its start.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // Installs the handlers before any instance exists (no application
    // object is needed); the instance made later takes them over. False
    // when they could not be installed.
    static bool catchEarly();
    // The last signal caught since the handlers were installed, 0 for none;
    // known at once, also where no event loop runs to read the pipe (a start
    // that waits).
    static int arrived();

    // Whether the handlers are in place.
    bool installed() const { return m_notifier != nullptr; }
    // Whether a signal has arrived. A quit asked for before the event loop
    // runs is lost, so the caller does not enter the loop once this is set.
    bool requested() const { return m_signal != 0; }
    // The last signal received, 0 for none.
    int receivedSignal() const { return m_signal; }
    // Off: a signal is only reported (signal_received); the receiver decides
    // whether the program ends. On by default.
    void setEndsEventLoop(bool ends) { m_endsEventLoop = ends; }
    // A request the receiver declined is forgotten, also by arrived(): a
    // later start in the same process (a restart) is not ended by it.
    void clearRequest();

signals:
    void signal_received(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
    int m_signal = 0;
    bool m_endsEventLoop = true;
};
