#include "common/utilities/common/debuglogging.h"

#include <QDebug>
#include <QFile>

#include <map>

namespace Debug {

namespace {

struct Registry
{
    std::mutex mutex;
    std::map<QString, std::pair<std::shared_ptr<Log>, std::shared_ptr<std::mutex>>> logs;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

}

Log::Log(const QString &fileName)
    : m_fileName(fileName)
    , m_buffer(std::make_unique<QByteArray>())
    , m_stream(std::make_unique<QTextStream>(m_buffer.get(), QIODevice::WriteOnly))
{
}

std::pair<std::shared_ptr<Log>, std::shared_ptr<std::mutex>> Log::forName(const QString &name)
{
    // Guarded, so that several threads may ask for new names at once.
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.logs.find(name);
    if (it == r.logs.end())
        it = r.logs.emplace(name, std::make_pair(std::make_shared<Log>(name + QStringLiteral(".log")),
                                                 std::make_shared<std::mutex>()))
                 .first;
    return it->second;
}

bool Log::checkIsValid() const
{
    if (!m_stream) {
        qCritical() << "Debug::Log null stream";
        return false;
    }
    if (!m_buffer) {
        qCritical() << "Debug::Log null data array";
        return false;
    }
    return true;
}

void Log::write(const QString &text, bool blank)
{
    if (!checkIsValid())
        return;
    *m_stream << text;
    if (blank)
        *m_stream << ' ';
}

QByteArray Log::contents()
{
    if (m_stream)
        m_stream->flush();
    return m_buffer ? *m_buffer : QByteArray();
}

void Log::save()
{
    if (!checkIsValid()) {
        qCritical() << "Unable to save log output";
        return;
    }
    m_stream->flush();
    QFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCritical() << QStringLiteral("Could not open file for writing (") + m_fileName + QStringLiteral(") because:")
                    << file.errorString();
        return;
    }
    file.write(*m_buffer);
    file.close();
}

Log &Log::operator<<(char value) { write(QString(QChar::fromLatin1(value)), true); return *this; }
Log &Log::operator<<(short value) { write(QString::number(value), true); return *this; }
Log &Log::operator<<(unsigned short value) { write(QString::number(value), true); return *this; }
Log &Log::operator<<(int value) { write(QString::number(value), true); return *this; }
Log &Log::operator<<(unsigned int value) { write(QString::number(value), true); return *this; }
Log &Log::operator<<(long value) { write(QString::number(value), true); return *this; }
Log &Log::operator<<(unsigned long value) { write(QString::number(value), true); return *this; }
Log &Log::operator<<(long long value) { write(QString::number(value), true); return *this; }
Log &Log::operator<<(unsigned long long value) { write(QString::number(value), true); return *this; }
Log &Log::operator<<(float value) { write(number(value), true); return *this; }
Log &Log::operator<<(double value) { write(number(value), true); return *this; }
Log &Log::operator<<(const char *value) { write(QString::fromUtf8(value), true); return *this; }
Log &Log::operator<<(const QString &value) { write(value, true); return *this; }
Log &Log::operator<<(bool value) { write(value ? QStringLiteral("true") : QStringLiteral("false"), true); return *this; }

Log &Log::operator<<(const void *value)
{
    // At least eight hexadecimal digits; wider addresses show all their digits.
    write(QStringLiteral("0x%1").arg(reinterpret_cast<quintptr>(value), 8, 16, QLatin1Char('0')), true);
    return *this;
}

Log &Log::operator<<(const QPoint &value)
{
    write(QStringLiteral("Pt(%1, %2)").arg(value.x()).arg(value.y()), true);
    return *this;
}

Log &Log::operator<<(const QPointF &value)
{
    write(QStringLiteral("Pt(%1, %2)").arg(number(value.x()), number(value.y())), true);
    return *this;
}

Log &Log::operator<<(const QRect &value)
{
    write(QStringLiteral("Rect(pt=%1,%2 size=%3x%4)").arg(value.x()).arg(value.y()).arg(value.width()).arg(value.height()),
          true);
    return *this;
}

Log &Log::operator<<(const QRectF &value)
{
    write(QStringLiteral("Rect(pt=%1,%2 size=%3x%4)")
              .arg(number(value.x()), number(value.y()), number(value.width()), number(value.height())),
          true);
    return *this;
}

Log &Log::operator<<(const QTransform &t)
{
    auto row = [](double a, double b, double c) {
        return QStringLiteral("[%1, %2, %3]").arg(number(a), number(b), number(c));
    };
    write(QStringLiteral("Transform(type=%1 matrix=[%2, %3, %4])")
              .arg(int(t.type()))
              .arg(row(t.m11(), t.m12(), t.m13()), row(t.m21(), t.m22(), t.m23()), row(t.dx(), t.dy(), t.m33())),
          true);
    return *this;
}

LogLine::LogLine(const QString &name)
{
    auto entry = Log::forName(name);
    m_log = entry.first;
    m_mutex = entry.second;
    m_mutex->lock();
}

LogLine::~LogLine()
{
    m_log->write(QStringLiteral("\n"), false);
    m_mutex->unlock();
}

}
