#pragma once

#include "common/machine-control/machines/machine.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>

#include <deque>
#include <memory>
#include <vector>

// One incoming PostScript job: spooled chunk by chunk to a file in the
// "temp-ps" folder while its title, embedded documents and viewing
// orientations are read from its structure comments (which chunk borders may
// cut anywhere). Outside embedded EPS documents a recognised orientation gets
// a setpagedevice command right after its comment. The spool file goes with
// the object. Used on the new-job handler's thread only.
class PrinterData
{
public:
    struct PsDoc {
        bool eps = false;
        int start = 0;
        int end = 0;
        bool closed = false;
    };

    PrinterData(const QString &id, Machine::MachineType machineType, const QSizeF &tableSize);
    ~PrinterData();
    PrinterData(const PrinterData &) = delete;
    PrinterData &operator=(const PrinterData &) = delete;

    void appendData(QByteArray chunk);
    void finalize();

    const QString &id() const { return m_id; }
    const QString &fileName() const { return m_fileName; }
    QString filePath() const;
    bool isOpen() const { return m_open; }
    Machine::MachineType machineType() const { return m_machineType; }
    QSizeF tableSize() const { return m_tableSize; }
    const QString &title() const { return m_title; }
    int bytesWritten() const { return m_bytesWritten; }
    const std::vector<std::shared_ptr<PsDoc>> &documents() const { return m_documents; }

    static QString spoolFolderName() { return QStringLiteral("temp-ps"); }

private:
    void parseTitle(const QByteArray &chunk);
    void parseIncommingDataForDocument(const QByteArray &chunk);
    void insertOrientation(QByteArray &chunk);
    bool insideEpsDocument(int position) const;

    QString m_fileName;
    std::unique_ptr<QFile, void (*)(QFile *)> m_file;
    bool m_open = false;
    QString m_id;
    int m_bytesWritten = 0;
    Machine::MachineType m_machineType;
    QSizeF m_tableSize;
    QString m_title;
    bool m_titleFound = false;
    QByteArray m_titleCarry;
    QRegularExpression m_titlePattern;
    QByteArray m_orientationCarry;
    QRegularExpression m_orientationPattern;
    std::deque<std::shared_ptr<PsDoc>> m_openDocuments;
    std::vector<std::shared_ptr<PsDoc>> m_documents;
    QByteArray m_documentCarry;
    QRegularExpression m_beginPattern;
    QRegularExpression m_endPattern;
};
