#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

// The documents a job's data holds one after the other: the files of a job
// printed raw reach the intake as one stream. Ghostscript reads a PDF as a
// file of its own (whatever follows the PDF is not read, or is taken for a
// damaged part of it) and reads a PDF that follows PostScript as
// PostScript: such a job is run as the files of its documents, in order.
// PostScript after PostScript stays in one part, which Ghostscript runs on.
// A document ends at a "%%EOF" line; the next one begins after white space
// and end-of-job bytes with "%PDF-", or with "%!" after a PDF. What else
// follows a PDF's "%%EOF" (an update of the PDF, trailing bytes) is the
// PDF's.
class DocumentParts
{
public:
    // Where each document after the first begins; empty for one part.
    static QVector<qint64> boundaries(const char *data, qint64 size);

    // The files to run for the job's file: the file itself when it is one
    // part, else its parts written as files into `folder`. Empty, with the
    // reason in `error`, when the parts could not be written.
    static QStringList files(const QString &input, const QString &folder, QString &error);
};
