// The PostScript intake's spooling, one chunk against many: the bytes go to
// one job whole and to others in chunks of 1, 7 and 4096 bytes and of a size
// the first byte picks; the spool files, titles and embedded documents must
// be the same.
#include "dashboard/printerdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct Spooled {
    QByteArray bytes;
    QString title;
    QString documents;
};

Spooled spool(const QByteArray &data, int chunk)
{
    Spooled s;
    {
        PrinterData job(QStringLiteral("fuzz"), Machine::SORVEK_32, QSizeF());
        for (int at = 0; at < data.size(); at += chunk)
            job.appendData(data.mid(at, chunk));
        const QString path = job.filePath();
        job.finalize();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            s.bytes = f.readAll();
        s.title = job.title();
        for (const auto &d : job.documents())
            s.documents += QStringLiteral("%1-%2-%3-%4 ").arg(d->start).arg(d->end).arg(d->eps).arg(d->closed);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return s;
}

void setUp()
{
    // Each input makes a few spool files and copies of them: in memory when
    // the system has a memory file system.
    static QTemporaryDir folder(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                    ? QStringLiteral("/dev/shm/fuzz-intake-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/fuzz-intake-XXXXXX"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path()));
    static int argc = 1;
    static char name[] = "fuzz_intake_printerdata";
    static char *argv[] = {name, nullptr};
    qputenv("QT_LOGGING_RULES", "*.info=false;*.debug=false");
    static QCoreApplication app(argc, argv);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool ready = (setUp(), true);
    (void)ready;
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    const Spooled whole = spool(input, qMax(1, input.size()));
    const int picked = size > 0 ? 1 + data[0] : 1;
    for (int chunk : {1, 7, 4096, picked}) {
        const Spooled cut = spool(input, chunk);
        if (cut.bytes != whole.bytes || cut.title != whole.title || cut.documents != whole.documents) {
            std::fprintf(stderr, "chunks of %d differ from one chunk (spool %d/%d bytes, title \"%s\"/\"%s\")\n",
                         chunk, int(cut.bytes.size()), int(whole.bytes.size()), qPrintable(cut.title),
                         qPrintable(whole.title));
            std::abort();
        }
    }
    return 0;
}
