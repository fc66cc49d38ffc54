#include "dashboard/printerdata.h"

#include "common/utilities/common/file_utils.h"
#include "common/utilities/common/sparedescriptors.h"
#include "common/utilities/logging/logfolder.h"

#include <QDateTime>
#include <QLocale>
#include <QDebug>
#include <QDir>
#include <QTextCodec>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The descriptors a spool file leaves to the rest of the process: the local
// servers take a client only with a few to spare, and the thread that then
// serves it makes its event loop's wakeup a moment later, on its own; a
// thread that finds no descriptor for it ends the whole program. Jobs come in
// on another thread than the servers', and a burst of them would otherwise
// take those last few between the count and the wakeup.
constexpr int kDescriptorsLeftToTheServers = 8;
// What copying a spool file into the troubleshooting folder takes for a
// moment (the two files, the copy's temporary file, the folder's listing).
constexpr int kDescriptorsForACopy = 4;

qint64 steadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Brings a file's (or a folder's) contents to the disk; false with errno set
// when that failed.
bool syncToDisk(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    int rc;
    do
        rc = ::fsync(fd);
    while (rc != 0 && errno == EINTR);
    const int error = errno;
    ::close(fd);
    errno = error;
    return rc == 0;
}

void deleteLaterFile(QFile *file)
{
    if (file)
        file->deleteLater();
}

// White space as a regular expression's \s reads it in ASCII text.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

PrinterData::Literal::Literal(const char *literal) : text(literal), fallback(size_t(text.size()), 0)
{
    // For each matched length, the longest proper prefix of the literal that
    // is also a suffix of what was matched.
    const char *t = text.constData();
    for (int i = 1, k = 0; i < text.size(); ++i) {
        while (k > 0 && t[i] != t[k])
            k = fallback[size_t(k - 1)];
        if (t[i] == t[k])
            ++k;
        fallback[size_t(i)] = k;
    }
}

bool PrinterData::Literal::feed(char byte)
{
    const char *t = text.constData();
    while (matched > 0 && t[matched] != byte)
        matched = fallback[size_t(matched - 1)];
    if (t[matched] == byte)
        ++matched;
    if (matched < text.size())
        return false;
    matched = 0; // matches do not overlap
    return true;
}

int PrinterData::Value::toInt() const
{
    return digits && !invalid ? int(sign * magnitude) : 0;
}

PrinterData::PrinterData(const QString &id, Machine::MachineType machineType, const QSizeF &tableSize)
    : m_file(nullptr, &deleteLaterFile), m_id(id), m_machineType(machineType), m_tableSize(tableSize)
{
    const QDir folder = FileUtil::appDataDirectory(spoolFolderName());
    FileUtil::ensurePathExists(folder);
    // Written the C way (the system's locale may write its own digits).
    const QDateTime now = QDateTime::currentDateTime();
    m_fileName = QStringLiteral("%1_job_%2.ps").arg(QLocale::c().toString(now, QStringLiteral("yyyy-MM-dd_hh.mm.ss.z")), id);
    // Each job later than the last, whatever the clock does meanwhile.
    static std::atomic<qint64> lastBegan{0};
    qint64 last = lastBegan.load();
    do {
        m_began = std::max(now.toMSecsSinceEpoch(), last + 1);
    } while (!lastBegan.compare_exchange_weak(last, m_began));
    m_lastDataAt = steadyMilliseconds();
    const QString path = folder.absoluteFilePath(m_fileName) + partialSuffix();
    m_file.reset(new QFile(path));
    // Short of descriptors the job is not spooled: its sender is told that
    // it was not taken, and sends it again.
    if (!SpareDescriptors::available(1 + kDescriptorsLeftToTheServers)) {
        qWarning() << "Too few file descriptors left to spool a print job; it is not taken:" << path;
        m_spoolFault = SpoolFault::OpenFiles;
        return;
    }
    m_open = m_file->open(QIODevice::WriteOnly | QIODevice::Truncate);
    const int error = errno;
    m_spoolOk = m_open;
    if (m_open) {
        qInfo() << "Opened ps file for writing:" << path;
    } else {
        noteFault(error, m_file->error());
        qCritical() << "Could not open file to write postscript data:" << path << m_file->error() << m_file->errorString();
    }
}

void PrinterData::noteFault(int error, QFileDevice::FileError fileError)
{
    // Qt names a process out of descriptors a resource error; a system out
    // of them (ENFILE) only shows in errno.
    const bool openFiles = error == EMFILE || error == ENFILE || fileError == QFileDevice::ResourceError;
    m_spoolFault = openFiles ? SpoolFault::OpenFiles : SpoolFault::Disk;
}

PrinterData::~PrinterData()
{
    if (!m_file || m_removed)
        return;
    if (m_file->isOpen())
        m_file->close();
    if (m_keepFile && m_taken) {
        qInfo() << "Keeping ps file of a job not stored yet:" << QFileInfo(*m_file).absoluteFilePath();
        return;
    }
    qInfo() << "Removing ps file:" << QFileInfo(*m_file).absoluteFilePath();
    m_file->remove();
    if (m_taken)
        QFile::remove(senderRecordPath(filePath()));
}

void PrinterData::removeSpoolFile()
{
    if (!m_file || m_removed)
        return;
    if (m_file->isOpen())
        m_file->close();
    qInfo() << "Removing ps file:" << QFileInfo(*m_file).absoluteFilePath();
    m_file->remove();
    if (m_taken)
        QFile::remove(senderRecordPath(filePath()));
    m_removed = true;
}

QByteArray PrinterData::senderTokenOfSpoolFile(const QString &spoolPath)
{
    return senderRecordOfSpoolFile(spoolPath).token;
}

namespace {
// The record's lines after the token: "copies" with the count and
// "collated", "uncollated" or "whole" (the data given again whole for each
// copy), and "name" with the name.
constexpr int kMaximumSenderRecordBytes =
    PrinterData::kMaximumTokenBytes + 3 * PrinterData::kMaximumSenderNameBytes + 64;
} // namespace

PrinterData::SenderRecord PrinterData::senderRecordOfSpoolFile(const QString &spoolPath)
{
    QFile file(senderRecordPath(spoolPath));
    SenderRecord record;
    if (file.size() > kMaximumSenderRecordBytes || !file.open(QIODevice::ReadOnly))
        return record;
    // A record of an earlier version holds the token alone.
    const QList<QByteArray> lines = file.readAll().split('\n');
    record.token = lines.first();
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        if (line.startsWith("copies ")) {
            const QList<QByteArray> fields = line.split(' ');
            bool ok = false;
            const int copies = fields.value(1).toInt(&ok);
            if (ok && fields.size() == 3 && copies >= 1 && copies <= kMostCopies) {
                record.copies = copies;
                record.wholeData = fields[2] == "whole";
                record.collated = record.wholeData || fields[2] == "collated";
            }
        } else if (line.startsWith("name ")) {
            record.name = QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(5)));
        }
    }
    return record;
}

void PrinterData::setCopies(int copies, bool collated, bool wholeData)
{
    m_copies = std::clamp(copies, 1, kMostCopies);
    m_wholeData = m_copies > 1 && wholeData;
    m_collated = m_copies > 1 && (collated || wholeData);
}

bool PrinterData::markTaken(const QString &takenName)
{
    if (m_taken)
        return true;
    const QString source = QFileInfo(*m_file).absoluteFilePath();
    const QString target = QFileInfo(*m_file).absoluteDir().absoluteFilePath(takenName);
    // One rename: the taken file is there under one name at every moment,
    // and a file it replaces (the job's own, taken in again) is gone in the
    // same step.
    if (m_file->isOpen())
        m_file->close();
    // Written before the spool file takes its name: a taken file always has
    // its record (a record without its file is left over, and goes at the
    // next start).
    if (!m_senderToken.isEmpty()) {
        const QString recordPath = senderRecordPath(target);
        QFile record(recordPath);
        // The token is its first line (a line feed in it would end it).
        QByteArray token = m_senderToken.left(kMaximumTokenBytes);
        token.replace('\n', ' ');
        if (m_copies > 1)
            token += "\ncopies " + QByteArray::number(m_copies)
                + (m_wholeData ? " whole" : m_collated ? " collated" : " uncollated");
        if (!m_senderName.isEmpty()) {
            // Percent-encoded: the name as the scheduler shows it, line feeds
            // and all, cut at a whole letter.
            QByteArray name = m_senderName.toUtf8();
            if (name.size() > kMaximumSenderNameBytes) {
                int cut = kMaximumSenderNameBytes;
                while (cut > 0 && (static_cast<unsigned char>(name.at(cut)) & 0xc0) == 0x80)
                    --cut;
                name.truncate(cut);
            }
            token += "\nname " + name.toPercentEncoding();
        }
        const bool opened = record.open(QIODevice::WriteOnly | QIODevice::Truncate);
        const int openError = errno;
        if (!opened || record.write(token) != token.size() || !record.flush()) {
            noteFault(opened ? 0 : openError, opened ? QFileDevice::NoError : record.error());
            qCritical() << "Could not write the sender record of a taken job:" << recordPath << record.errorString();
            record.remove();
            return false;
        }
        record.close();
        if (!syncToDisk(recordPath, O_RDONLY)) {
            noteFault(errno);
            qCritical() << "Could not bring the sender record of a taken job to the disk:" << recordPath
                        << std::strerror(errno);
            QFile::remove(recordPath);
            return false;
        }
    }
    // Its sender is told next that the job was taken and lets its own copy
    // go (CUPS completes it): the data and its name must be on the disk by
    // then, or a power cut soon after would lose the job.
    if (!syncToDisk(source, O_RDONLY)) {
        noteFault(errno);
        qCritical() << "Could not bring the ps file of a job to the disk:" << source << std::strerror(errno);
        return false;
    }
    if (::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0) {
        noteFault(errno);
        qCritical() << "Could not name the ps file of a taken job:" << target << std::strerror(errno);
        return false;
    }
    m_file->setFileName(target);
    m_fileName = takenName;
    // The file is under its new name now, and the file it replaced is gone:
    // going back is no longer possible, so a folder that cannot be synced is
    // only logged.
    if (!syncToDisk(QFileInfo(target).absolutePath(), O_RDONLY | O_DIRECTORY))
        qCritical() << "Could not bring the name of a taken job's ps file to the disk:" << target
                    << std::strerror(errno);
    m_taken = true;
    return true;
}

QString PrinterData::filePath() const
{
    return QFileInfo(*m_file).absoluteFilePath();
}

void PrinterData::appendData(QByteArray chunk)
{
    if (!m_open)
        return;
    if (!chunk.isEmpty())
        m_lastDataAt = steadyMilliseconds();
    if (!m_hasContent) {
        m_hasContent = std::any_of(chunk.cbegin(), chunk.cend(), [](char c) { return !isSpace(c) && c != '\x04'; });
    }
    QByteArray out;
    scan(chunk, out);
    m_bytesWritten += out.size();
    if (!m_spoolOk)
        return; // none of it is kept: the job is not taken
    if (m_file->write(out) != out.size()) {
        noteFault(errno, m_file->error());
        qCritical() << "Could not write postscript data:" << m_file->errorString();
        m_spoolOk = false;
    }
}

bool PrinterData::scannersIdle() const
{
    return (m_titleFound || (m_titleReading == Reading::Comment && m_titleComment.idle()))
           && m_beginReading == Reading::Comment && m_beginComment.idle() && m_endComment.idle()
           && m_orientationReading == Reading::Comment && m_orientationComment.idle();
}

bool PrinterData::onlyTitleLineRead() const
{
    return !m_titleFound && m_titleReading == Reading::Line && m_beginReading == Reading::Comment
           && m_beginComment.idle() && m_endComment.idle() && m_orientationReading == Reading::Comment
           && m_orientationComment.idle();
}

// Copies the chunk to out, with the orientation commands put in. Every
// comment starts with "%": while no comment is under way, runs of other
// bytes are copied at once.
void PrinterData::scan(const QByteArray &chunk, QByteArray &out)
{
    out.reserve(chunk.size());
    const char *data = chunk.constData();
    const qsizetype size = chunk.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (scannersIdle()) {
            const void *percent = std::memchr(data + i, '%', size_t(size - i));
            const qsizetype next = percent ? static_cast<const char *>(percent) - data : size;
            out.append(data + i, int(next - i));
            i = next;
            if (i == size)
                break;
        } else if (onlyTitleLineRead()) {
            // The title's text up to the end of its line or the next comment.
            qsizetype next = i;
            while (next < size && data[next] != '%' && !isLineEnd(data[next]))
                ++next;
            m_titleText.append(data + i, int(qMin<qsizetype>(next - i, kMaximumTitleBytes - m_titleText.size())));
            out.append(data + i, int(next - i));
            i = next;
            if (i == size)
                break;
        }
        const char byte = data[i];
        const qsizetype before = out.size();
        insertOrientation(byte, out);
        parseTitle(byte);
        parseIncommingDataForDocument(byte, m_bytesWritten + out.size(), out.size() - before);
        out.append(byte);
    }
}

namespace {

// A title cut at its limit ends with whole UTF-8 characters: the bytes of
// the one the cut split are left out, so that the title is still read as
// UTF-8 (not in the code page of older drivers).
QByteArray withoutSplitCharacter(const QByteArray &bytes)
{
    int start = bytes.size();
    while (start > 0 && bytes.size() - start < 3 && (uchar(bytes[start - 1]) & 0xc0) == 0x80)
        --start;
    if (start == 0)
        return bytes;
    const uchar lead = uchar(bytes[start - 1]);
    const int length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
    if (length == 1 || bytes.size() - (start - 1) >= length)
        return bytes;
    return bytes.left(start - 1);
}

} // namespace

void PrinterData::parseTitle(char byte)
{
    if (m_titleFound)
        return;
    if (m_titleReading == Reading::Comment) {
        if (m_titleComment.feed(byte))
            m_titleReading = Reading::Line;
        return;
    }
    if (!isLineEnd(byte)) {
        if (m_titleText.size() < kMaximumTitleBytes)
            m_titleText.append(byte);
        return;
    }
    m_title = titleFromComment(m_titleText, m_titleText.size() >= kMaximumTitleBytes);
    m_titleFound = true;
    m_titleText = QByteArray();
}

namespace {

// A title's bytes as text: UTF-8 where they are UTF-8; else the Windows
// code page older drivers write (its letters outside ASCII are Latin-1's),
// so that "Caf\xe9" is "Café", not a replacement character.
QString titleText(const QByteArray &bytes)
{
    QTextCodec::ConverterState state;
    const QString utf8 = QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return utf8;
    if (QTextCodec *windows = QTextCodec::codecForName("windows-1252"))
        return windows->toUnicode(bytes);
    return QString::fromLatin1(bytes);
}

} // namespace

QString PrinterData::titleFromComment(const QByteArray &text, bool cut)
{
    // A text in one pair of parentheses is a string: its contents. Its
    // inner parentheses need not pair up: CUPS writes a job's name so,
    // escaping backslashes and the bytes outside ASCII but no parenthesis
    // of the name (the name "a) (b" comes as "(a) (b)").
    const QByteArray trimmed = text.trimmed();
    const int last = trimmed.size() - 1;
    const bool opens = trimmed.size() >= 2 && trimmed.startsWith('(');
    bool closesAtEnd = false;
    for (int i = 0; opens && i <= last; ++i) {
        const char c = trimmed[i];
        if (c == '\\')
            ++i;
        else if (c == ')')
            closesAtEnd = i == last;
    }
    if (!opens || (!closesAtEnd && !cut))
        return titleText(cut ? withoutSplitCharacter(text) : text);
    // Cut before its closing parenthesis: the string runs to the cut (an
    // escape the cut split is left out).
    const int stringEnd = closesAtEnd ? last : trimmed.size();

    // The escapes of a PostScript string: \n \r \t \b \f, \ddd (one to
    // three octal digits, a byte), a backslash before a line end joins the
    // lines, before any other character it is dropped.
    QByteArray inner;
    inner.reserve(trimmed.size() - 2);
    for (int i = 1; i < stringEnd; ++i) {
        const char c = trimmed[i];
        if (c == '\\' && i + 1 >= stringEnd && !closesAtEnd)
            break;
        if (c != '\\' || i + 1 >= stringEnd) {
            inner.append(c);
            continue;
        }
        const char next = trimmed[++i];
        switch (next) {
        case 'n': inner.append('\n'); break;
        case 'r': inner.append('\r'); break;
        case 't': inner.append('\t'); break;
        case 'b': inner.append('\b'); break;
        case 'f': inner.append('\f'); break;
        case '\r':
            if (i + 1 < stringEnd && trimmed[i + 1] == '\n')
                ++i;
            break;
        case '\n': break;
        default:
            if (next >= '0' && next <= '7') {
                int value = next - '0';
                int digits = 1;
                for (; digits < 3 && i + 1 < stringEnd && trimmed[i + 1] >= '0' && trimmed[i + 1] <= '7'; ++digits)
                    value = value * 8 + (trimmed[++i] - '0');
                if (digits < 3 && i + 1 >= stringEnd && !closesAtEnd)
                    break; // its digits may go on past the cut
                inner.append(char(value & 0xff));
            } else {
                inner.append(next);
            }
        }
    }
    return titleText(closesAtEnd ? inner : withoutSplitCharacter(inner));
}

// Position: where this byte goes in the spool file; inserted: the length of
// a command put in right before it.
void PrinterData::parseIncommingDataForDocument(char byte, qint64 position, qint64 inserted)
{
    if (m_endComment.feed(byte)) {
        if (m_openDocuments.empty()) {
            qCritical() << "Document mismatch in postscript file";
        } else {
            m_openDocuments.back()->end = position + 1;
            m_openDocuments.back()->closed = true;
            m_openDocuments.pop_back();
        }
    }

    if (m_beginReading == Reading::Comment) {
        if (m_beginComment.feed(byte)) {
            // The comment started this many bytes before, in the data as it
            // came (a command can be put in only before its closing space).
            m_beginStart = position + 1 - m_beginComment.text.size() - inserted;
            m_beginReading = Reading::Line;
            m_beginNameEnd.clear();
            m_beginNameGap.clear();
        }
        return;
    }
    if (!isLineEnd(byte)) {
        // Only whether the name, without the white space around it, ends
        // with ".eps" counts: its last four bytes are kept.
        if (isSpace(byte)) {
            if (m_beginNameGap.size() < 4)
                m_beginNameGap.append(byte);
        } else {
            m_beginNameEnd = (m_beginNameEnd + m_beginNameGap + byte).right(4);
            m_beginNameGap.clear();
        }
        return;
    }
    auto doc = std::make_shared<PsDoc>();
    doc->eps = m_beginNameEnd == ".eps";
    doc->start = doc->end = m_beginStart;
    m_documents.push_back(doc);
    m_openDocuments.push_back(doc);
    m_beginReading = Reading::Comment;
}

bool PrinterData::insideEpsDocument(qint64 position) const
{
    return std::any_of(m_documents.begin(), m_documents.end(), [position](const std::shared_ptr<PsDoc> &d) {
        return d->eps && d->start <= position && (d->end > position || !d->closed);
    });
}

void PrinterData::insertOrientation(char byte, QByteArray &out)
{
    switch (m_orientationReading) {
    case Reading::Comment:
    case Reading::Line:
        if (m_orientationComment.feed(byte)) {
            m_orientationReading = Reading::Value;
            m_valueIndex = 0;
            m_valueLength = 0;
            m_values[0] = Value();
        }
        return;
    case Reading::Separator:
        // After a value's first byte: more of it, or the one space before
        // the next value.
        if (!isSpace(byte)) {
            break;
        }
        if (m_valueIndex == 3) {
            // The comment is complete; its command goes right after it.
            int v[4];
            for (int i = 0; i < 4; ++i)
                v[i] = m_values[i].toInt();
            int orientation = -1;
            if (v[0] == 1 && v[1] == 0 && v[2] == 0 && v[3] == 1)
                orientation = 0;
            else if (v[0] == 0 && v[1] == 1 && v[2] == -1 && v[3] == 0)
                orientation = 3;
            const qint64 position = m_bytesWritten + out.size();
            if (orientation >= 0 && !insideEpsDocument(position))
                out.append(QStringLiteral("\r\n<</Orientation %1>> setpagedevice\r\n").arg(orientation).toLatin1());
            m_orientationReading = Reading::Comment;
            return;
        }
        if (byte != ' ') {
            m_orientationReading = Reading::Comment;
            return;
        }
        ++m_valueIndex;
        m_valueLength = 0;
        m_values[m_valueIndex] = Value();
        m_orientationReading = Reading::Value;
        return;
    case Reading::Value:
        if (isSpace(byte)) { // a value has at least one byte
            m_orientationReading = Reading::Comment;
            return;
        }
        m_orientationReading = Reading::Separator;
        break;
    }

    // One more byte of the value: read as a decimal integer with a sign.
    Value &value = m_values[m_valueIndex];
    if (m_valueLength++ == 0 && (byte == '-' || byte == '+')) {
        value.sign = byte == '-' ? -1 : 1;
    } else if (byte >= '0' && byte <= '9' && !value.invalid) {
        value.digits = true;
        value.magnitude = value.magnitude * 10 + (byte - '0');
        if (value.magnitude > qint64(std::numeric_limits<int>::max()) + 1)
            value.invalid = true; // beyond an int: not an integer
        else if (value.sign > 0 && value.magnitude > std::numeric_limits<int>::max())
            value.invalid = true;
    } else {
        value.invalid = true;
    }
}

void PrinterData::finalize()
{
    qInfo() << "Closing ps file:" << m_fileName;
    m_open = false;
    m_finalized = true;
    if (m_file->isOpen() && !m_file->flush()) {
        noteFault(errno, m_file->error());
        qCritical() << "Could not write postscript data:" << m_file->errorString();
        m_spoolOk = false;
    }
    m_file->close();
    if (!m_file->exists())
        return; // never opened: nothing to look at later
    if (!SpareDescriptors::available(kDescriptorsForACopy + kDescriptorsLeftToTheServers)) {
        qWarning() << "Too few file descriptors left to copy the ps file for troubleshooting:" << m_fileName;
        return;
    }
    LogFolder folder(QStringLiteral("gs-ps"), 10);
    if (!folder.copyFile(m_fileName, *m_file, true))
        qCritical() << "Could not copy ps file to be tracked for troubleshooting:" << m_fileName;
}
