#include "dashboard/print-generation/printjournal.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// A slot: magic, sequence number (the higher one of the two slots is the
// list), payload length, checksum of the payload, then the payload: one
// line per print, its fields separated by tabs, each percent-encoded.
constexpr char kMagic[4] = {'T', 'P', 'J', '1'};
constexpr int kHeaderSize = 4 + 8 + 4 + 8;
constexpr char kSeparator = '\t';

quint64 checksum(const QByteArray &payload)
{
    // FNV-1a, 64 bits.
    quint64 h = 14695981039346656037ULL;
    for (const char c : payload) {
        h ^= quint8(c);
        h *= 1099511628211ULL;
    }
    return h;
}

QByteArray field(const QString &text)
{
    return QUrl::toPercentEncoding(text);
}

QString text(const QByteArray &field)
{
    return QUrl::fromPercentEncoding(field);
}

// All `size` bytes at `at`, through pread or pwrite (each of which may
// take part of them).
template <typename Io, typename Bytes>
bool wholly(Io io, int fd, Bytes data, size_t size, off_t at)
{
    while (size > 0) {
        const ssize_t n = io(fd, data, size, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
        at += n;
    }
    return true;
}

} // namespace

PrintJournal::PrintJournal(QString path) : m_path(std::move(path))
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        qCritical() << "The list of prints being sent could not be opened:" << m_path << strerror(errno);
        return;
    }
    read();
    // Its room taken now, while there is room.
    const int rc = ::posix_fallocate(m_fd, 0, 2 * kSlotSize);
    if (rc != 0) {
        qCritical() << "No room for the list of prints being sent:" << m_path << strerror(rc);
        ::close(m_fd);
        m_fd = -1;
    }
}

PrintJournal::~PrintJournal()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void PrintJournal::read()
{
    QByteArray best;
    bool found = false;
    for (int slot = 0; slot < 2; ++slot) {
        char header[kHeaderSize];
        if (!wholly(::pread, m_fd, header, kHeaderSize, off_t(slot) * kSlotSize)
            || std::memcmp(header, kMagic, sizeof kMagic) != 0)
            continue;
        const quint64 sequence = qFromLittleEndian<quint64>(header + 4);
        const quint32 length = qFromLittleEndian<quint32>(header + 12);
        // Our own file, yet read as any file from the disk is: a length
        // beyond its slot, or a payload that does not match its checksum (a
        // write cut short), is no list.
        if (length > quint32(kSlotSize - kHeaderSize) || (found && sequence <= m_sequence))
            continue;
        QByteArray payload(int(length), Qt::Uninitialized);
        if (!wholly(::pread, m_fd, payload.data(), length, off_t(slot) * kSlotSize + kHeaderSize)
            || checksum(payload) != qFromLittleEndian<quint64>(header + 16))
            continue;
        best = payload;
        m_sequence = sequence;
        found = true;
    }
    for (const QByteArray &line : best.split('\n')) {
        const QList<QByteArray> fields = line.split(kSeparator);
        if (fields.size() != 6)
            continue;
        bool jobOk = false, machineOk = false, beganOk = false;
        Entry entry;
        entry.printId = text(fields[0]);
        entry.jobId = fields[1].toInt(&jobOk);
        entry.machineId = fields[2].toInt(&machineOk);
        entry.began = fields[3].toLongLong(&beganOk);
        entry.jobName = text(fields[4]);
        entry.machineName = text(fields[5]);
        if (jobOk && machineOk && beganOk && !entry.printId.isEmpty())
            m_left << entry;
    }
}

bool PrintJournal::begin(const Entry &entry)
{
    QMutexLocker lock(&m_lock);
    m_entries << entry;
    if (write())
        return true;
    // Not kept here either: a list that could not take it does not keep
    // the next ones from being written down.
    m_entries.removeLast();
    qCritical().noquote() << "The print being sent could not be written down:" << entry.printId;
    return false;
}

void PrintJournal::end(const QString &printId)
{
    QMutexLocker lock(&m_lock);
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const Entry &entry) { return entry.printId == printId; });
    if (it == m_entries.end())
        return;
    m_entries.erase(it);
    if (!write())
        qCritical().noquote() << "The print that ended could not be struck off the prints being sent:" << printId;
}

QList<PrintJournal::Entry> PrintJournal::left() const
{
    QMutexLocker lock(&m_lock);
    return m_left;
}

void PrintJournal::forgetLeft()
{
    QMutexLocker lock(&m_lock);
    if (m_left.isEmpty())
        return;
    m_left.clear();
    if (!write())
        qCritical() << "The prints left by the last run could not be struck off:" << m_path;
}

bool PrintJournal::write()
{
    if (m_fd < 0)
        return false;
    // What a run before this one left stays until it has been told.
    QByteArray payload;
    for (const Entry &entry : m_left + m_entries) {
        payload += field(entry.printId) + kSeparator + QByteArray::number(entry.jobId) + kSeparator
                   + QByteArray::number(entry.machineId) + kSeparator + QByteArray::number(entry.began) + kSeparator
                   + field(entry.jobName) + kSeparator + field(entry.machineName) + '\n';
    }
    if (payload.size() > kSlotSize - kHeaderSize)
        return false;
    const quint64 sequence = m_sequence + 1;
    QByteArray slot(kHeaderSize, '\0');
    std::memcpy(slot.data(), kMagic, sizeof kMagic);
    qToLittleEndian<quint64>(sequence, slot.data() + 4);
    qToLittleEndian<quint32>(quint32(payload.size()), slot.data() + 12);
    qToLittleEndian<quint64>(checksum(payload), slot.data() + 16);
    slot += payload;
    // The slot not holding the list now: should this write be cut short,
    // the list stays as it was.
    if (!wholly(::pwrite, m_fd, slot.constData(), size_t(slot.size()), off_t(sequence % 2) * kSlotSize)
        || ::fdatasync(m_fd) != 0)
        return false;
    m_sequence = sequence;
    return true;
}
