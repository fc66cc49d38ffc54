#pragma once

#include <QByteArray>
#include <QThread>
#include <QTransform>

#include <chrono>
#include <memory>

class SvgDoc;

// Reads one drawing into a document on a thread of its own.
class SvgParserThread : public QThread {
    Q_OBJECT
public:
    SvgParserThread(std::shared_ptr<SvgDoc> doc, const QByteArray &bytes, const QTransform &transform,
                    QObject *parent = nullptr);
    SvgParserThread(std::shared_ptr<SvgDoc> doc, int jobDataId, bool useOriginal, const QTransform &transform,
                    QObject *parent = nullptr);

    void deleteWhenFinished();
    // Whether the drawing is read from the job store (the thread opens it).
    bool readsTheJobStore() const { return jobDataId >= 0 && bytes.isEmpty(); }
    // Whether the reading was given up because the drawing has more
    // elements than are read (set before parsingAborted).
    bool refusedAsTooLarge() const { return tooLarge; }
    // Whether the reading was given up because the drawing could not be
    // read from the job store (set before parsingAborted).
    bool refusedAsUnreadable() const { return unreadable; }

signals:
    void parsingFinished(std::shared_ptr<SvgDoc> doc, QByteArray backup);
    void parsingAborted();
    void progressUpdated(double progress);

protected:
    void run() override;

private:
    void reportProgress(qint64 offset);

    std::shared_ptr<SvgDoc> doc;
    QByteArray bytes;
    QByteArray backup;
    QTransform transform;
    int jobDataId = -1;
    bool useOriginal = false;
    bool aborted = false;
    bool tooLarge = false;
    bool unreadable = false;
    // Earliest time of the next progress report (a steady clock: cheap to read).
    std::chrono::steady_clock::time_point progressClock;
};
