// Reading and writing a large drawing as another program writes it: a dense
// PDF made at start-up is turned into SVG by the system's converter (about
// 100k paths). Beside our reader and writer: QSvgRenderer loading the same
// file, and xmllint streaming through it and reformatting it, each run as a
// process. The file is made in a temporary folder and never kept.
#include "common/svg/svgcreator.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

namespace {

struct Artwork {
    QTemporaryDir dir;
    QString svgPath;
    QByteArray svg;
    std::shared_ptr<SvgDoc> doc;
    bool ok = false;
};

Artwork &artwork()
{
    static Artwork art;
    static bool made = false;
    if (!made) {
        made = true;
        const QString pdf = art.dir.filePath(QStringLiteral("dense.pdf"));
        {
            QPdfWriter writer(pdf);
            writer.setResolution(72);
            writer.setPageSize(QPageSize(QPageSize::A3));
            QPainter p(&writer);
            std::mt19937 rng(7);
            std::uniform_real_distribution<double> pos(0, 800), size(2, 40), hue(0, 359);
            for (int i = 0; i < 100000; ++i) {
                QPainterPath path;
                const double x = pos(rng), y = pos(rng), s = size(rng);
                path.moveTo(x, y);
                path.cubicTo(x + s, y, x + s, y + s, x, y + s);
                path.lineTo(x - s / 2, y + s / 2);
                path.closeSubpath();
                p.setPen(QPen(QColor::fromHsv(int(hue(rng)), 200, 200), 0.5));
                p.setBrush(i % 3 == 0 ? QBrush(QColor::fromHsv(int(hue(rng)), 150, 220)) : QBrush());
                p.drawPath(path);
            }
        }
        art.svgPath = art.dir.filePath(QStringLiteral("dense.svg"));
        QProcess::execute(QStringLiteral("pdftocairo"), {QStringLiteral("-svg"), pdf, art.svgPath});
        QFile f(art.svgPath);
        if (f.open(QIODevice::ReadOnly)) {
            art.svg = f.readAll();
            art.doc = std::make_shared<SvgDoc>();
            SvgParser(art.doc).parse(art.svg);
            art.ok = !art.svg.isEmpty();
            std::fprintf(stderr, "artwork: %.1f MB of SVG\n", art.svg.size() / 1e6);
        }
    }
    return art;
}

void runProcess(benchmark::State &state, const QStringList &args)
{
    const Artwork &art = artwork();
    if (!art.ok || QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty()) {
        state.SkipWithError("artwork or xmllint missing");
        return;
    }
    for (auto _ : state) {
        QProcess proc;
        proc.setStandardOutputFile(QProcess::nullDevice());
        proc.start(QStringLiteral("xmllint"), args + QStringList{art.svgPath});
        proc.waitForFinished(-1);
    }
}

void BM_SvgParserParse(benchmark::State &state)
{
    const Artwork &art = artwork();
    if (!art.ok) {
        state.SkipWithError("pdftocairo missing");
        return;
    }
    for (auto _ : state) {
        auto doc = std::make_shared<SvgDoc>();
        SvgParser(doc).parse(art.svg);
        benchmark::DoNotOptimize(doc.get());
    }
    state.SetBytesProcessed(state.iterations() * art.svg.size());
}

void BM_QSvgRendererLoad(benchmark::State &state)
{
    const Artwork &art = artwork();
    if (!art.ok) {
        state.SkipWithError("pdftocairo missing");
        return;
    }
    for (auto _ : state) {
        QSvgRenderer renderer;
        renderer.load(art.svg);
        benchmark::DoNotOptimize(renderer.isValid());
    }
    state.SetBytesProcessed(state.iterations() * art.svg.size());
}

void BM_XmllintStream(benchmark::State &state)
{
    runProcess(state, {QStringLiteral("--stream"), QStringLiteral("--noout")});
}

void BM_SvgCreatorWrite(benchmark::State &state)
{
    const Artwork &art = artwork();
    if (!art.ok) {
        state.SkipWithError("pdftocairo missing");
        return;
    }
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray out = SvgCreator(art.doc).createSvg();
        bytes += out.size();
        benchmark::DoNotOptimize(out.constData());
    }
    state.SetBytesProcessed(bytes);
}

void BM_XmllintFormat(benchmark::State &state)
{
    runProcess(state, {QStringLiteral("--format")});
}

} // namespace

BENCHMARK(BM_SvgParserParse)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QSvgRendererLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_XmllintStream)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SvgCreatorWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_XmllintFormat)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
