#pragma once

#include <QByteArray>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTextStream>
#include <QTransform>

#include <memory>
#include <mutex>

namespace Debug {

// Text collected in memory under a name and written to "<name>.log" (in the
// working directory unless the name holds a folder) on request. One log per
// name, shared by everyone who asks for that name.
class Log
{
public:
    explicit Log(const QString &fileName);

    // The registry entry of the name, made on first use.
    static std::pair<std::shared_ptr<Log>, std::shared_ptr<std::mutex>> forName(const QString &name);

    // Writes text, and a blank after it when asked.
    void write(const QString &text, bool blank);
    bool checkIsValid() const;
    // Writes the whole buffer to the file, replacing it.
    void save();

    QString fileName() const { return m_fileName; }
    QByteArray contents();

    Log &operator<<(char value);
    Log &operator<<(short value);
    Log &operator<<(unsigned short value);
    Log &operator<<(int value);
    Log &operator<<(unsigned int value);
    Log &operator<<(long value);
    Log &operator<<(unsigned long value);
    Log &operator<<(long long value);
    Log &operator<<(unsigned long long value);
    Log &operator<<(float value);
    Log &operator<<(double value);
    Log &operator<<(const char *value);
    Log &operator<<(const QString &value);
    Log &operator<<(bool value);
    Log &operator<<(const void *value);
    Log &operator<<(const QPoint &value);
    Log &operator<<(const QPointF &value);
    Log &operator<<(const QRect &value);
    Log &operator<<(const QRectF &value);
    Log &operator<<(const QTransform &value);

private:
    QString m_fileName;
    std::unique_ptr<QByteArray> m_buffer;
    std::unique_ptr<QTextStream> m_stream;
};

// One line of a named log: holds the log's lock while it exists and ends the
// line with a line feed when it goes.
class LogLine
{
public:
    explicit LogLine(const QString &name);
    ~LogLine();
    LogLine(const LogLine &) = delete;
    LogLine &operator=(const LogLine &) = delete;

    template<typename T>
    LogLine &operator<<(const T &value)
    {
        *m_log << value;
        return *this;
    }

private:
    std::shared_ptr<Log> m_log;
    std::shared_ptr<std::mutex> m_mutex;
};

}
