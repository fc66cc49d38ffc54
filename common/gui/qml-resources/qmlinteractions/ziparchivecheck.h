#pragma once

#include <QByteArray>
#include <QString>

// Whether bytes hold a whole zip archive: its directory is found and agrees
// with its entries, and every entry reads back to its end with the checksum
// it was stored with. What a machine keeps its configuration and saved jobs
// in; anything else (empty, cut short, damaged, another kind of file) is not
// one.
namespace ZipArchiveCheck {

// True for a whole archive; otherwise false, with what is wrong in `why`
// when given.
bool isWholeArchive(const QByteArray &bytes, QString *why = nullptr);

}
