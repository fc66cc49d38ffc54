#pragma once

#include <QString>

// Whether a spooled PostScript job asks the printer for copies of its own
// in its code (NumCopies, #copies) beyond what the queue's filters set up:
// the filters' own request of the copies lp asked for (their marked
// feature block) and comment lines do not count.
class DocumentCopies
{
public:
    static bool askedInCode(const QString &spoolFile);
    static bool askedInCode(const char *data, qint64 size);
};
