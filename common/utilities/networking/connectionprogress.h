#pragma once

#include <QtGlobal>

#include <atomic>
#include <chrono>

// What a connection's peer has done lately, written by the thread that reads
// the connection and read by its server's thread: when bytes last came from
// it, whether it has ever sent a whole frame and whether the last one ended
// a raw transfer. A server whose client slots are all held looks here for a
// client that has gone silent.
struct ConnectionProgress {
    static qint64 now()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    // How long the peer has sent nothing, in milliseconds.
    qint64 silentFor() const { return now() - lastActivity.load(); }
    // How long the peer has made no frame whole: silent, or sending one
    // frame all along (a byte now and then keeps a peer from being silent,
    // not from holding its slot as one that stopped would).
    qint64 idleFor() const
    {
        const qint64 begun = frameBegunAt.load();
        return qMax(silentFor(), begun > 0 ? now() - begun : 0);
    }

    // When the connection was made (accepted, on a server's end).
    const qint64 madeAt = now();
    std::atomic<qint64> lastActivity{madeAt};
    // When the frame the peer is inside began to come; 0 between frames
    // (and while what came waits for this end rather than for the peer).
    std::atomic<qint64> frameBegunAt{0};
    std::atomic<bool> frameDelivered{false};
    // Raw frames delivered that carried bytes after their command, counted
    // up to two: a sender of print data names its job in its first frame
    // and sends its data in the next, with only empty frames between.
    std::atomic<int> framesCarryingBytes{0};
    // The peer has taken every byte this end sent it, at least once after
    // something was sent: it listens (a link that only receives, as the job
    // manager's does between its commands), where a holder that reads
    // nothing leaves what it is sent unread.
    std::atomic<bool> readsWhatItIsSent{false};
    // A raw connection's last frame was the end of its transfer: the peer
    // has sent all it had and waits, at most, for an answer.
    std::atomic<bool> transferEnded{false};
    // Bytes of frames delivered to the owner's thread and not yet taken
    // there, and whether the reader waits for them to be taken.
    // (Kept by the owner's thread as much as by the reader's.)
    mutable std::atomic<qint64> untakenBytes{0};
    mutable std::atomic<bool> waitingForOwner{false};
    // Set by the reader from the moment it waits for the owner until its
    // silence counts again (the peer is not silent meanwhile: this end
    // does not read it).
    std::atomic<bool> readingHeld{false};
    // On a server's end, the connection's descriptor and the inode of its
    // socket as it was accepted (-1 and 0 elsewhere, and once it is
    // closed): the server looks there for bytes that came and wait for a
    // reader not yet given the time to take them.
    std::atomic<int> descriptor{-1};
    std::atomic<quint64> socketInode{0};
    // Bytes of the peer were taken in by the socket layer and wait for the
    // reader to look at them (it is told in a moment, on its own thread).
    std::atomic<bool> unreadInDevice{false};
};
