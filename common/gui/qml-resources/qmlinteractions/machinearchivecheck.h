#pragma once

#include <QByteArray>
#include <QString>

// Whether bytes hold a whole archive of a kind a machine keeps its
// configuration and saved jobs in. A zip archive: its directory is found and
// agrees with its entries, and every entry reads back to its end with the
// checksum it was stored with. A tar archive: every header's checksum holds
// and every entry's data is there, up to the end blocks or the end of the
// bytes on a block boundary. Anything else (empty, cut short, damaged,
// another kind of file) is not one.
namespace MachineArchiveCheck {

// True for a whole archive; otherwise false, with what is wrong in `why`
// when given.
bool isWholeArchive(const QByteArray &bytes, QString *why = nullptr);

}
