#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>

// The prints of stored jobs that are being sent and not yet recorded, kept
// in a small file beside the job database: each is written down before its
// first byte goes to its machine and struck off once it has ended (recorded,
// told as not recorded, or not sent). A dashboard that was killed or lost
// its power meanwhile finds at its next start the prints that may have
// reached their machines without being recorded, and the operator is told.
//
// The file's room is taken once, when it is opened: two slots of a fixed
// size, written in turn, each with its sequence number and checksum, so that
// a write that is cut short leaves the other slot whole, and a full disk
// (which refuses the record of such a print too) still takes the list.
// Safe to use from any thread.
class PrintJournal
{
public:
    struct Entry {
        QString printId;
        int jobId = -1;
        int machineId = -1;
        // When it began to be sent, in seconds since the epoch.
        qint64 began = 0;
        QString jobName;
        QString machineName;
    };

    explicit PrintJournal(QString path);
    ~PrintJournal();
    PrintJournal(const PrintJournal &) = delete;
    PrintJournal &operator=(const PrintJournal &) = delete;

    // False when it could not be written down (no room for the file when
    // it was opened, or more prints under way than a slot holds): the print
    // goes all the same.
    bool begin(const Entry &entry);
    void end(const QString &printId);

    // The prints a run before this one left written down, and forgetting
    // them once they have been told.
    QList<Entry> left() const;
    void forgetLeft();

    // The room of one slot, header included.
    static constexpr int kSlotSize = 64 * 1024;

private:
    void read();
    bool write();
    QString m_path;
    int m_fd = -1;
    quint64 m_sequence = 0;
    mutable QMutex m_lock;
    QList<Entry> m_entries;
    QList<Entry> m_left;
};
