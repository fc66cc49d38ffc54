#include "job-manager/vision/sorvek-vision/announcementmailbox.h"

#include <QMutexLocker>

#include <algorithm>
#include <utility>

bool AnnouncementMailbox::Announcement::operator==(const Announcement &other) const
{
    return commandPort == other.commandPort && imagePort == other.imagePort && hostAddress == other.hostAddress
        && hostName == other.hostName && version == other.version;
}

void AnnouncementMailbox::put(Announcement announcement, const std::function<void()> &wake)
{
    QMutexLocker lock(&m_mutex);
    if (m_closed || std::find(m_waiting.begin(), m_waiting.end(), announcement) != m_waiting.end())
        return;
    if (int(m_waiting.size()) >= kCapacity) {
        ++m_dropped;
        return;
    }
    m_waiting.push_back(std::move(announcement));
    if (m_waiting.size() == 1 && wake)
        wake();
}

std::vector<AnnouncementMailbox::Announcement> AnnouncementMailbox::takeAll(int *dropped)
{
    QMutexLocker lock(&m_mutex);
    if (dropped)
        *dropped = m_dropped;
    m_dropped = 0;
    return std::exchange(m_waiting, {});
}

void AnnouncementMailbox::close()
{
    QMutexLocker lock(&m_mutex);
    m_closed = true;
    m_waiting.clear();
}
