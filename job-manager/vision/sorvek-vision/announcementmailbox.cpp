/*
 * Passes announcements between two threads, with one mutex over the waiting list, the drop count
 * and the wanted number. A put into an empty box wakes the taker; later ones wake nobody until
 * takeAll has emptied the box.
 */
#include "job-manager/vision/sorvek-vision/announcementmailbox.h"

#include <QMutexLocker>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

bool AnnouncementMailbox::Announcement::operator==(const Announcement &other) const
{
    return commandPort == other.commandPort && imagePort == other.imagePort && hostAddress == other.hostAddress
        && hostName == other.hostName && version == other.version;
}

bool AnnouncementMailbox::hostNumber(const QString &hostName, int &number)
{
    // Asked of every announcement heard, a flood of them too: a plain look
    // for a digit.
    if (std::none_of(hostName.cbegin(), hostName.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    bool ok = false;
    // "r7-0042" and a bare "42" both give 42; "r7-4x" fails and leaves 0 in number.
    number = QString(hostName).remove(QStringLiteral("r7-")).toInt(&ok, 10);
    return ok;
}

void AnnouncementMailbox::setWantedSerial(const QString &serial)
{
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    bool ok = false;
    const int number = serial.toInt(&ok, 10);
    QMutexLocker lock(&m_mutex);
    // Applies to later puts only: what already waits for the former number stays until taken.
    m_anyWanted = ok && serial.contains(digits);
    m_wanted = number;
}

void AnnouncementMailbox::put(Announcement announcement, const std::function<void()> &wake)
{
    int host = 0;
    const bool named = hostNumber(announcement.hostName, host);
    QMutexLocker lock(&m_mutex);
    if (m_closed || !m_anyWanted || !named || host != m_wanted
        || std::find(m_waiting.begin(), m_waiting.end(), announcement) != m_waiting.end())
        return;
    // Repeats have returned above, so they never count as dropped, even when the box is full.
    if (int(m_waiting.size()) >= kCapacity) {
        ++m_dropped;
        return;
    }
    m_waiting.push_back(std::move(announcement));
    // The mutex is not recursive: a wake that calls back into this mailbox directly would
    // deadlock.
    if (m_waiting.size() == 1 && wake)
        wake();
}

std::vector<AnnouncementMailbox::Announcement> AnnouncementMailbox::takeAll(int *dropped)
{
    QMutexLocker lock(&m_mutex);
    if (dropped)
        *dropped = m_dropped;
    // Starts again from zero even when the caller passed no pointer.
    m_dropped = 0;
    return std::exchange(m_waiting, {});
}

void AnnouncementMailbox::close()
{
    QMutexLocker lock(&m_mutex);
    m_closed = true;
    m_waiting.clear();
}
