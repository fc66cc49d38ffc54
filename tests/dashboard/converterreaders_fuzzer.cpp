// The converter's readers of what a job brings and of what its steps wrote
// from it: the first byte picks the reader, the rest is its input. Each must
// read within bounds and end, whatever it is given; the SVG rewrites must
// keep to their size limit.
#include "dashboard/ghostscript/documentparts.h"
#include "dashboard/ghostscript/pdfpagesizes.h"
#include "dashboard/ghostscript/pdftypethreeglyphs.h"
#include "dashboard/ghostscript/postscriptmedia.h"
#include "dashboard/ghostscript/postscriptstrokedfonts.h"
#include "dashboard/ghostscript/svgimagemasks.h"
#include "dashboard/ghostscript/svgpageclip.h"
#include "dashboard/ghostscript/svguseresolver.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr qint64 kLimit = 1 << 20;

void checkLimit(const QByteArray &out)
{
    if (out.size() > kLimit)
        std::abort();
}

// A PDF's glyph check reads a file: the input written to one.
void typeThreeFile(const QByteArray &bytes)
{
    static QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("input.pdf"));
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    (void)PdfTypeThreeGlyphs::found(name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const char *rest = reinterpret_cast<const char *>(data + 1);
    const qint64 n = qint64(size - 1);
    const QByteArray bytes(rest, int(n));
    QByteArray out;
    QString error;
    switch (data[0] % 8) {
    case 0: {
        qint64 last = 0;
        for (const qint64 at : DocumentParts::boundaries(rest, n)) {
            if (at <= last || at >= n)
                std::abort();
            last = at;
        }
        break;
    }
    case 1:
        for (const QSizeF &s : PdfPageSizes::parse(bytes))
            if (!(s.width() > 0 && s.height() > 0))
                std::abort();
        break;
    case 2:
        (void)PostScriptMedia::requestedPageSize(bytes);
        break;
    case 3:
        (void)PdfTypeThreeGlyphs::beyondOneOutline(rest, n);
        (void)PostScriptStrokedFonts::definesStrokedFont(rest, n);
        break;
    case 4:
        typeThreeFile(bytes);
        break;
    case 5:
        SvgUseResolver::resolve(bytes, kLimit, out, error);
        checkLimit(out);
        break;
    case 6: {
        QSet<int> pages;
        SvgImageMasks::apply(bytes, kLimit, out, error, &pages);
        checkLimit(out);
        break;
    }
    default:
        (void)SvgPageClip::apply(bytes, {QSizeF(612, 792), QSizeF(792, 612)});
        (void)SvgPageClip::apply(bytes);
        break;
    }
    return 0;
}
