#pragma once

// What the tests that hold a print against Ghostscript's own rendering of a
// document share: Debian's gs and the dashboard's converter run as the
// intake runs it, and the decoded print laid over gs's picture of the
// document at the print's resolution.
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/road/burneddots.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/artefactdir.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <algorithm>

namespace {
namespace GhostscriptOracle {

inline QByteArray run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(120000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

inline QString writeFile(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size());
    return f.fileName();
}

inline QStringList gsRun(const QString &device, const QString &out)
{
    return {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"), QStringLiteral("-dSAFER"),
            QStringLiteral("-sDEVICE=") + device, QStringLiteral("-sOutputFile=") + out};
}

// The drawing the converter makes of the document, with the command line
// the intake gives it.
inline QByteArray converted(const QDir &dir, const QByteArray &pdf)
{
    return run(qEnvironmentVariable("TALVEX_BINARY_DIR") + QStringLiteral("/dashboard/ghostscript/gswin64c"),
               {QStringLiteral("-q"), QStringLiteral("-dQUIET"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                QStringLiteral("-dNOCACHE"), QStringLiteral("-dSAFER"), QStringLiteral("-r1200"),
                QStringLiteral("-sDEVICE=svg"), QStringLiteral("-sOutputFile=-"), QStringLiteral("-sstdout=nul"),
                QStringLiteral("-f"), writeFile(dir, QStringLiteral("job.pdf"), pdf)});
}

// The print laid over Ghostscript's rendering of the document (PDF or
// PostScript): every dot darker than mid grey burned (within two dots),
// nothing burned where the document is white. The pictures are kept as
// test artefacts.
inline void expectAsDrawn(const QByteArray &file, const QByteArray &document, const QDir &dir, const char *what)
{
    SCOPED_TRACE(what);
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    ASSERT_TRUE(d.problems.isEmpty()) << d.problems.join('\n').toStdString();
    ASSERT_GT(d.resolution, 0) << "nothing engraved";
    const QString pgm = dir.filePath(QStringLiteral("oracle.pgm"));
    run(QStringLiteral("gs"), gsRun(QStringLiteral("pgmraw"), pgm)
                                  << QStringLiteral("-r%1").arg(d.resolution)
                                  << writeFile(dir, QString::fromLatin1(document.startsWith("%PDF") ? "oracle.pdf" : "oracle.ps"),
                                               document));
    const QImage drawn(pgm);
    ASSERT_FALSE(drawn.isNull());
    BurnedDots ink, light;
    for (BurnedDots *b : {&ink, &light}) {
        b->width = drawn.width();
        b->height = drawn.height();
        b->ink.assign(size_t(b->width) * size_t(b->height), 0);
    }
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const int v = qGray(drawn.pixel(x, y));
            ink.ink[size_t(y) * size_t(drawn.width()) + size_t(x)] = v < 96;
            light.ink[size_t(y) * size_t(drawn.width()) + size_t(x)] = v < 250;
        }
    const BurnedDots printed = BurnedDots::ofRows(d.rows, ink.width, ink.height);
    const QString stem = testArtefactDir(QStringLiteral("job-manager")) + QStringLiteral("/imports-")
                         + QString::fromLatin1(what).replace(QLatin1Char(' '), QLatin1Char('-'));
    printed.image().save(stem + QStringLiteral("-printed.png"));
    ink.image().save(stem + QStringLiteral("-drawn.png"));
    const qint64 inked = ink.count();
    ASSERT_GT(inked, 10000);
    const qint64 tolerance = std::max<qint64>(40, inked / 200);
    EXPECT_LT(BurnedDots::unmatched(ink, printed, 2), tolerance) << "dots drawn and not burned (of " << inked << ")";
    EXPECT_LT(BurnedDots::unmatched(printed, light, 2) + printed.offPage, tolerance)
        << "dots burned where the document is white (of " << inked << ")";
}

} // namespace GhostscriptOracle
} // namespace
