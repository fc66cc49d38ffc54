#pragma once

#include <QMutex>
#include <QString>

#include <functional>
#include <vector>

// The camera-server announcements heard on the listener's thread, waiting for
// the thread that takes them up. A repeat of one still waiting is not held
// again and no more than kCapacity wait, so a flood of announcements while
// the taking thread is busy costs a bounded amount of memory; the announcer
// that is linked repeats itself and is heard with the next one taken.
class AnnouncementMailbox
{
public:
    static constexpr int kCapacity = 64;

    struct Announcement
    {
        QString hostAddress;
        QString version;
        ushort commandPort = 0;
        ushort imagePort = 0;
        QString hostName;
        bool operator==(const Announcement &other) const;
    };

    // Holds `announcement` unless it already waits or the box is full. When
    // the box was empty, `wake` is called (under the box's lock, so never
    // after close) to have the taking thread come for what waits.
    void put(Announcement announcement, const std::function<void()> &wake);
    // What waits, in the order heard; the box is empty after. `dropped`
    // (when given) is told how many were let go since the last take because
    // the box was full.
    std::vector<Announcement> takeAll(int *dropped = nullptr);
    // Nothing more is held nor woken for.
    void close();

private:
    QMutex m_mutex;
    std::vector<Announcement> m_waiting;
    int m_dropped = 0;
    bool m_closed = false;
};
