#pragma once

#include "common/machine-control/machines/machine.h"

#include <QByteArray>
#include <QFile>
#include <QSizeF>
#include <QString>

#include <atomic>
#include <deque>
#include <memory>
#include <vector>

// One incoming PostScript job: spooled chunk by chunk to a file in the
// "temp-ps" folder while its title, embedded documents and viewing
// orientations are read from its structure comments (which chunk borders may
// cut anywhere). Outside embedded EPS documents a recognised orientation gets
// a setpagedevice command right after its comment. While the data comes in
// the file carries a ".part" ending; a job that was taken loses it, so that
// what is left in the folder after the program ended names the taken jobs
// that were not stored yet. The spool file goes with the object unless it is
// kept for the next start. Used on the new-job handler's thread only.
//
// The comments are read from the bytes as they pass, one byte at a time for
// each kind of comment, and every decision is taken at a fixed byte of the
// stream: the spool file and the title do not depend on where the chunks
// end, and each byte is looked at once, whatever the data holds (NUL bytes,
// binary image data, lines that never end).
class PrinterData
{
public:
    struct PsDoc {
        bool eps = false;
        qint64 start = 0;
        qint64 end = 0;
        bool closed = false;
    };

    // Longest title kept; the rest of a longer title line is read past.
    static constexpr int kMaximumTitleBytes = 4096;
    // The longest sender token kept.
    static constexpr int kMaximumTokenBytes = 256;
    // The most copies a job is taken with (the scheduler's own limit).
    static constexpr int kMostCopies = 9999;
    // The longest name its sender's scheduler gives a job, in UTF-8 bytes.
    static constexpr int kMaximumSenderNameBytes = 1024;

    // What the sender record beside a taken spool file holds: the sender's
    // token, the copies asked of the job and the name the sender's
    // scheduler showed for a job whose data names none.
    struct SenderRecord {
        QByteArray token;
        int copies = 1;
        bool collated = false;
        bool wholeData = false;
        QString name;
    };

    PrinterData(const QString &id, Machine::MachineType machineType, const QSizeF &tableSize);
    ~PrinterData();
    PrinterData(const PrinterData &) = delete;
    PrinterData &operator=(const PrinterData &) = delete;

    void appendData(QByteArray chunk);
    void finalize();
    // The job was taken: its spool file gets the given name in the spool
    // folder, in one step that replaces a file of that name (false when the
    // file could not be renamed). The sender's token goes beside it first
    // (the sender record), so that a start that takes the job in again
    // knows whose it is: its sender may still ask how it ended.
    bool markTaken(const QString &takenName);
    bool isTaken() const { return m_taken; }
    // The spool file stays when the object goes (the program ends before
    // the job was stored: the next start takes it in again).
    void keepSpoolFile() { m_keepFile = true; }
    // The job is stored: its spool file goes now, not only with the object.
    void removeSpoolFile();

    const QString &id() const { return m_id; }
    const QString &fileName() const { return m_fileName; }
    // When the job began to come in, in milliseconds since the epoch (UTC);
    // later in every job this program begins after it. The name's time is
    // the local one, which goes back an hour at the autumn clock change.
    qint64 began() const { return m_began; }
    // When the job's data last brought a byte, in milliseconds of the
    // steady clock (when it began, before its first): a sender whose data is
    // slow to come sends empty frames meanwhile, which do not count.
    qint64 lastDataAt() const { return m_lastDataAt; }
    QString filePath() const;
    // The job is still coming in: its end has not come (whether or not its
    // spool file could be made; one that could not is dropped at its end, or
    // when its connection ends).
    bool isOpen() const { return !m_finalized; }
    // The job's data is complete (finalize ran).
    bool isFinalized() const { return m_finalized; }
    // Every byte of the job reached the spool file and the file was closed
    // without error (known once finalize ran).
    bool isSpooled() const { return m_finalized && m_spoolOk; }
    // Why the job's spool file could not be made, written or taken: the
    // disk (full, refusing, failing), or too many files open at once in
    // this process or the system (the disk is fine then, and the job can be
    // sent again as soon as files are closed).
    enum class SpoolFault { None, Disk, OpenFiles };
    SpoolFault spoolFault() const { return m_spoolFault; }
    // The job holds more than white space and end-of-job bytes (0x04).
    bool hasContent() const { return m_hasContent; }
    // What the sender named the job by, to be told when the job is taken or
    // refused (empty for senders that do not ask).
    const QByteArray &senderToken() const { return m_senderToken; }
    void setSenderToken(const QByteArray &token) { m_senderToken = token; }
    Machine::MachineType machineType() const { return m_machineType; }
    QSizeF tableSize() const { return m_tableSize; }
    const QString &title() const { return m_title; }
    // Names a job whose data names no title (by the name its sender shows).
    void setTitle(const QString &title) { m_title = title; }
    // The copies its sender asked for (the printer's part: the data holds
    // each page once), in collated order (the document whole, again and
    // again) or not (each page so often in turn).
    int copies() const { return m_copies; }
    bool collated() const { return m_collated; }
    // Whether each copy is the job's data given again whole (collated),
    // in the copies the data asks for itself: a file a printer is sent again
    // for each copy, not the pages of a document left to it to repeat.
    bool copiesOfWholeData() const { return m_wholeData; }
    void setCopies(int copies, bool collated, bool wholeData = false);
    // Whether the copies not collated are made as the converter draws the
    // data (its pages may ask for copies of their own after the sender's),
    // not by repeating each page it draws; set as its conversion starts.
    bool copiesMadeOfData() const { return m_copiesMadeOfData; }
    void setCopiesMadeOfData(bool made) { m_copiesMadeOfData = made; }
    // The name the sender's scheduler showed for the job when its data
    // names none: kept in the sender record, so that a job taken in again
    // is named so when the scheduler no longer knows it.
    const QString &senderName() const { return m_senderName; }
    void setSenderName(const QString &name) { m_senderName = name; }
    qint64 bytesWritten() const { return m_bytesWritten; }
    const std::vector<std::shared_ptr<PsDoc>> &documents() const { return m_documents; }

    static QString spoolFolderName() { return QStringLiteral("temp-ps"); }
    // The file beside a taken spool file that holds its sender's token.
    static QString senderRecordPath(const QString &spoolPath) { return spoolPath + QStringLiteral(".sender"); }
    // The token in the sender record of a spool file (empty when there is
    // none, or it is no record of ours).
    static QByteArray senderTokenOfSpoolFile(const QString &spoolPath);
    // The whole sender record of a spool file (empty when there is none, or
    // it is no record of ours).
    static SenderRecord senderRecordOfSpoolFile(const QString &spoolPath);
    // The ending of a spool file whose job is still coming in.
    static QString partialSuffix() { return QStringLiteral(".part"); }
    // The job name a title comment's text gives: a text in parentheses
    // (the comment's string form) without them and its escapes read. A text
    // `cut` at the limit of a title may have lost its closing parenthesis:
    // a string it opens is read as far as it goes.
    static QString titleFromComment(const QByteArray &text, bool cut = false);

private:
    // Finds one literal in a byte stream, across chunk borders.
    struct Literal {
        explicit Literal(const char *text);
        bool feed(char byte); // true when the literal ends at this byte
        void reset() { matched = 0; }
        bool idle() const { return matched == 0; }
        QByteArray text;
        std::vector<int> fallback;
        int matched = 0;
    };
    enum class Reading { Comment, Line, Value, Separator };

    void scan(const QByteArray &chunk, QByteArray &out);
    void parseTitle(char byte);
    void parseIncommingDataForDocument(char byte, qint64 position, qint64 inserted);
    void insertOrientation(char byte, QByteArray &out);
    bool insideEpsDocument(qint64 position) const;
    bool scannersIdle() const;
    bool onlyTitleLineRead() const;
    // Notes why the spool file failed, by the error of the call that failed
    // (errno), or the file's own error.
    void noteFault(int error, QFileDevice::FileError fileError = QFileDevice::NoError);

    QString m_fileName;
    qint64 m_began = 0;
    qint64 m_lastDataAt = 0;
    std::unique_ptr<QFile, void (*)(QFile *)> m_file;
    bool m_open = false;
    bool m_finalized = false;
    bool m_spoolOk = false;
    SpoolFault m_spoolFault = SpoolFault::None;
    bool m_hasContent = false;
    std::atomic<bool> m_taken{false}; // read by the end on another thread
    bool m_removed = false;
    std::atomic<bool> m_keepFile{false};
    QByteArray m_senderToken;
    int m_copies = 1;
    bool m_collated = false;
    bool m_wholeData = false;
    bool m_copiesMadeOfData = false;
    QString m_senderName;
    QString m_id;
    qint64 m_bytesWritten = 0;
    Machine::MachineType m_machineType;
    QSizeF m_tableSize;
    QString m_title;

    // "%%Title: " up to the end of its line.
    bool m_titleFound = false;
    Literal m_titleComment{"%%Title: "};
    Reading m_titleReading = Reading::Comment;
    QByteArray m_titleText;

    // "%%BeginDocument: " up to the end of its line, and "%%EndDocument".
    std::deque<std::shared_ptr<PsDoc>> m_openDocuments;
    std::vector<std::shared_ptr<PsDoc>> m_documents;
    Literal m_beginComment{"%%BeginDocument: "};
    Reading m_beginReading = Reading::Comment;
    qint64 m_beginStart = 0;
    QByteArray m_beginNameEnd;  // last bytes of the name up to its last non-space byte
    QByteArray m_beginNameGap;  // spaces read after them (at most four kept)
    Literal m_endComment{"%%EndDocument"};

    // "%%ViewingOrientation: " and four values, one space between them, the
    // last ended by white space.
    Literal m_orientationComment{"%%ViewingOrientation: "};
    Reading m_orientationReading = Reading::Comment;
    int m_valueIndex = 0;
    int m_valueLength = 0;
    struct Value {
        int sign = 1;
        qint64 magnitude = 0;
        bool digits = false, invalid = false;
        int toInt() const; // as a text's integer reading: 0 when it is none
    } m_values[4];
};
