#pragma once

#include <QString>
#include <QStringList>

// Collects every Qt log message (any thread) while it lives, in place of the
// installed handler. Captures may be nested or overlap: each keeps the lines
// logged in its own lifetime, and the handler installed before the first one
// comes back when the last one goes. Fatal messages are still passed on to
// that handler.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines() const;
    QStringList messages() const { return lines(); }
    bool contains(const QString &text) const { return count(text) > 0; }
    int count(const QString &text) const;
    void clear();

private:
    friend void logCaptureHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
    QStringList m_lines;
};
