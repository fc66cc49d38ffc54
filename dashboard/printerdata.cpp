#include "dashboard/printerdata.h"

#include "common/utilities/common/file_utils.h"
#include "common/utilities/logging/logfolder.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>

#include <algorithm>
#include <map>

namespace {

// The scans read the bytes as Latin-1 so that every offset in the text is
// the same offset in the bytes, whatever the data holds.
QString asText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

constexpr auto kPartial = QRegularExpression::PartialPreferCompleteMatch;

void deleteLaterFile(QFile *file)
{
    if (file)
        file->deleteLater();
}

} // namespace

PrinterData::PrinterData(const QString &id, Machine::MachineType machineType, const QSizeF &tableSize)
    : m_file(nullptr, &deleteLaterFile),
      m_id(id),
      m_machineType(machineType),
      m_tableSize(tableSize),
      m_titlePattern(QStringLiteral("%%Title: (.*)[\r\n]")),
      m_orientationPattern(QStringLiteral("%%ViewingOrientation: (\\S+) (\\S+) (\\S+) (\\S+)")),
      m_beginPattern(QStringLiteral("%%BeginDocument: (.*)[\r\n]")),
      m_endPattern(QStringLiteral("%%EndDocument"))
{
    const QDir folder = FileUtil::appDataDirectory(spoolFolderName());
    FileUtil::ensurePathExists(folder);
    m_fileName = QStringLiteral("%1_job_%2.ps")
                     .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh.mm.ss.z")), id);
    const QString path = folder.absoluteFilePath(m_fileName);
    m_file.reset(new QFile(path));
    m_open = m_file->open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (m_open)
        qInfo() << "Opened ps file for writing:" << path;
    else
        qCritical() << "Could not open file to write postscript data:" << path << m_file->error() << m_file->errorString();
}

PrinterData::~PrinterData()
{
    if (!m_file)
        return;
    qInfo() << "Removing ps file:" << QFileInfo(*m_file).absoluteFilePath();
    if (m_file->isOpen())
        m_file->close();
    m_file->remove();
}

QString PrinterData::filePath() const
{
    return QFileInfo(*m_file).absoluteFilePath();
}

void PrinterData::appendData(QByteArray chunk)
{
    if (!m_open)
        return;
    parseTitle(chunk);
    parseIncommingDataForDocument(chunk);
    insertOrientation(chunk);
    m_bytesWritten += static_cast<int>(chunk.size());
    if (m_file->write(chunk) != chunk.size())
        qCritical() << "Could not write postscript data:" << m_file->errorString();
}

void PrinterData::parseTitle(const QByteArray &chunk)
{
    if (m_titleFound)
        return;
    const QByteArray data = m_titleCarry + chunk;
    const QRegularExpressionMatch m = m_titlePattern.match(asText(data), 0, kPartial);
    if (m.hasMatch()) {
        m_title = QString::fromUtf8(data.mid(m.capturedStart(1), m.capturedLength(1)));
        m_titleFound = true;
        m_titleCarry.clear();
    } else if (m.hasPartialMatch()) {
        m_titleCarry = data.mid(m.capturedStart(0));
    } else {
        m_titleCarry.clear();
    }
}

void PrinterData::parseIncommingDataForDocument(const QByteArray &chunk)
{
    const QByteArray data = m_documentCarry + chunk;
    const QString text = asText(data);
    const int carryLength = static_cast<int>(m_documentCarry.size());
    int cut = static_cast<int>(data.size());

    struct Event {
        bool begin;
        bool eps;
        int position;
    };
    std::multimap<int, Event> events; // by start offset

    auto scan = [&](const QRegularExpression &pattern, bool begin) {
        QRegularExpressionMatchIterator it = pattern.globalMatch(text, 0, kPartial);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            if (m.hasPartialMatch()) {
                cut = std::min(cut, static_cast<int>(m.capturedStart(0)));
            } else if (m.hasMatch()) {
                const int start = static_cast<int>(m.capturedStart(0));
                if (begin)
                    events.emplace(start, Event{true, m.captured(1).trimmed().endsWith(QLatin1String(".eps")), start});
                else
                    events.emplace(start, Event{false, false, static_cast<int>(m.capturedEnd(0))});
            }
        }
    };
    scan(m_beginPattern, true);
    scan(m_endPattern, false);

    const int base = m_bytesWritten - carryLength;
    for (const auto &[start, e] : events) {
        const int absolute = base + e.position;
        if (e.begin) {
            auto doc = std::make_shared<PsDoc>();
            doc->eps = e.eps;
            doc->start = doc->end = absolute;
            m_documents.push_back(doc);
            m_openDocuments.push_back(doc);
        } else if (m_openDocuments.empty()) {
            qCritical() << "Document mismatch in postscript file";
        } else {
            m_openDocuments.back()->end = absolute;
            m_openDocuments.back()->closed = true;
            m_openDocuments.pop_back();
        }
    }

    if (cut < data.size()) {
        // A comment that may go on in the next chunk: keep it (with whatever
        // of it the old carry held), and nothing that was already handled.
        m_documentCarry = cut < carryLength ? data : chunk.mid(cut - carryLength);
    } else {
        m_documentCarry.clear();
    }
}

bool PrinterData::insideEpsDocument(int position) const
{
    return std::any_of(m_documents.begin(), m_documents.end(), [position](const std::shared_ptr<PsDoc> &d) {
        return d->eps && d->start <= position && (d->end > position || !d->closed);
    });
}

void PrinterData::insertOrientation(QByteArray &chunk)
{
    const int carryLength = static_cast<int>(m_orientationCarry.size());
    const QByteArray data = m_orientationCarry + chunk;
    std::map<int, QByteArray> insertions; // by insertion point in the chunk

    m_orientationCarry.clear();
    QRegularExpressionMatchIterator it = m_orientationPattern.globalMatch(asText(data), 0, kPartial);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.hasPartialMatch()) {
            m_orientationCarry = data.mid(m.capturedStart(0));
            continue;
        }
        if (!m.hasMatch())
            continue;
        m_orientationCarry.clear();
        int v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = m.captured(i + 1).toInt(); // not an integer: 0
        int orientation = -1;
        if (v[0] == 1 && v[1] == 0 && v[2] == 0 && v[3] == 1)
            orientation = 0;
        else if (v[0] == 0 && v[1] == 1 && v[2] == -1 && v[3] == 0)
            orientation = 3;
        const int point = std::max(0, static_cast<int>(m.capturedEnd(0)) - carryLength);
        if (orientation < 0 || insideEpsDocument(m_bytesWritten + point))
            continue;
        insertions[point] = QStringLiteral("\r\n<</Orientation %1>> setpagedevice\r\n").arg(orientation).toLatin1();
    }

    for (auto i = insertions.rbegin(); i != insertions.rend(); ++i) {
        chunk.insert(i->first, i->second);
        const int absolute = m_bytesWritten + i->first;
        const int length = static_cast<int>(i->second.size());
        for (const auto &doc : m_documents) {
            if (doc->start > absolute)
                doc->start += length;
            if (doc->end > absolute)
                doc->end += length;
        }
    }
}

void PrinterData::finalize()
{
    qInfo() << "Closing ps file:" << m_fileName;
    m_open = false;
    m_file->close();
    LogFolder folder(QStringLiteral("gs-ps"), 10);
    if (!folder.copyFile(m_fileName, *m_file, true))
        qCritical() << "Could not copy ps file to be tracked for troubleshooting:" << m_fileName;
}
