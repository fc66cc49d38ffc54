#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <array>

// Checks firmware files before they are sent to a machine. Series 0 files
// carry a "FLASHPIC:" tag with the version; series 4 files are records
// (":" count address type data checksum, one per line) that start with a
// header record (type 06) and end with a whole-file checksum record. The
// outcome of the last load is kept in fileValid and header (GUI thread).
namespace HexUtilities {

struct HexHeader
{
    std::array<quint16, 4> version{{0, 0, 0, 0}};
    qint32 series = -1;
    qint32 machineType = -1;
};

extern bool fileValid;
extern HexHeader header;

void loadFile(const QByteArray &file, int series, int machineType);

quint8 lineChecksum(const QByteArray &line);
bool checkLine(const QByteArray &line);
quint32 fileChecksum(const QList<QByteArray> &lines);
bool checkFile(const QByteArray &file);
bool validateFile(const QByteArray &file);

bool hasHeaderTag(const QByteArray &file);
std::array<quint16, 4> headerVersion(const QByteArray &file);
HexHeader parseHeader(const QByteArray &file);

}
