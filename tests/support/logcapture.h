#pragma once

#include <QString>
#include <QStringList>

// Collects every Qt log message (any thread) while it lives, in place of the
// installed handler; the previous handler comes back when it goes. Fatal
// messages are still passed on to the previous handler.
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
};
