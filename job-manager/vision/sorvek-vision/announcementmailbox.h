#pragma once

#include <QMutex>
#include <QString>

#include <functional>
#include <vector>

// The camera-server announcements heard on the listener's thread, waiting for
// the thread that takes them up. A repeat of one still waiting is not held
// again and no more than kCapacity wait, so a flood of announcements while
// the taking thread is busy costs a bounded amount of memory; the announcer
// that is linked repeats itself and is heard with the next one taken. Only
// the announcements of the camera server wanted (the active machine's) are
// held: those of other servers would be ignored once taken, and a flood of
// them took every place, so that the wanted server was not heard (and its
// link dropped as one that no longer announced itself).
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

    // The number a camera server's host name ("r7-" and the machine's
    // serial number) names, as `number`; false for a name that names none.
    static bool hostNumber(const QString &hostName, int &number);
    // The serial number of the machine whose camera server is wanted; none
    // is wanted (nothing is held) for one that is no number.
    void setWantedSerial(const QString &serial);

    // Holds `announcement` unless it already waits, names another camera
    // server than the one wanted, or the box is full. When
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
    bool m_anyWanted = false;
    int m_wanted = 0;
};
