// Reading and writing large drawings, each beside references that do the same
// work in this process through their libraries:
// - parse: our reader building its node tree, QSvgRenderer::load building its
//   tree, libxml2's reader building its document tree (xmlReadMemory);
// - write: our writer printing a parsed document, libxml2 printing a parsed
//   tree with indentation (xmlDocDumpFormatMemory).
// Inputs: a dense drawing as another program writes it (a PDF with 100k paths
// turned into SVG by the system's converter, made at start-up in a temporary
// folder), and stored-job drawings of 25k to 400k rectangles (400k, 100k and
// 25k give the growth at 16x, 4x and 1x).
// - tag writing: a generic tag tree (as the tag reader builds it) printed with
//   its indentation, beside libxml2 printing an element tree of the same shape
//   with its indentation (xmlDocDumpFormatMemory), on groups nested 5,000,
//   10,000 and 20,000 levels deep (the last is the fuzzer's 64 KB input of
//   groups never closed, tests/common/svg/fuzz-corpus/deepgroups-64k.svg).
// Runs are repeated and interleaved at random (unless the command line says
// otherwise); min and median are reported. Peak memory of each phase is
// measured once per run in a fresh process of this program (its peak resident
// size above its size before the phase), reported as the counter peak_MiB;
// that process's one run also gives its wall and CPU time (once_ms,
// once_cpu_ms) and page faults (once_faults), where no earlier run has left
// its freed blocks in the heap. faults_per_run counts the page faults of each
// run in this process: a run that finds the memory an earlier run freed given
// back to the system faults it in again.
#include "common/svg/svgcreator.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"
#include "common/svg/tag/tagreader.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "bench/support/benchmarkmain.h"
#include "bench/support/processmemory.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>


#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

// The converter's output for a dense PDF.
struct Artwork {
    QTemporaryDir dir;
    QByteArray svg;
    bool ok = false;
};

const Artwork &artwork()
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
        const QString svgPath = art.dir.filePath(QStringLiteral("dense.svg"));
        QProcess::execute(QStringLiteral("pdftocairo"), {QStringLiteral("-svg"), pdf, svgPath});
        QFile f(svgPath);
        if (f.open(QIODevice::ReadOnly)) {
            art.svg = f.readAll();
            art.ok = !art.svg.isEmpty();
            std::fprintf(stderr, "artwork: %.1f MB of SVG\n", art.svg.size() / 1e6);
        }
    }
    return art;
}

// A stored job drawing of n rectangles, as our writer stores it.
const QByteArray &rectangles(int n)
{
    static std::map<int, QByteArray> made;
    auto it = made.find(n);
    if (it != made.end())
        return it->second;
    QByteArray svg = "<svg height=\"24in\" rotation=\"0\" transform=\"\" version=\"1.2\" viewBox=\"0 0 2304 2304\" "
                     "width=\"24in\" xmlns=\"http://www.w3.org/2000/svg\" "
                     "xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n\t<pageSet rotation=\"0\" transform=\"\">\n"
                     "\t\t<page ignore=\"0\" rotation=\"0\" transform=\"\" x=\"0\" y=\"0\">\n";
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> pos(0, 2200), size(1, 100);
    char line[512];
    for (int i = 0; i < n; ++i) {
        const int len = std::snprintf(
            line, sizeof line,
            "\t\t\t<rect fill=\"#%02x%02x%02x\" fill-opacity=\"1\" height=\"%.5g\" id=\"obj%d\" isVector=\"%d\" "
            "rotation=\"0\" stroke=\"#000000\" stroke-linecap=\"butt\" stroke-linejoin=\"miter\" "
            "stroke-miterlimit=\"4\" stroke-opacity=\"1\" stroke-width=\"%g\" transform=\"\" width=\"%.5g\" "
            "x=\"%.5g\" y=\"%.5g\"/>\n",
            int(rng() % 256), int(rng() % 256), int(rng() % 256), size(rng), i, i % 2, (i % 4) * 0.5 + 0.25,
            size(rng), pos(rng), pos(rng));
        svg.append(line, len);
    }
    svg += "\t\t</page>\n\t</pageSet>\n</svg>\n";
    return made.emplace(n, svg).first->second;
}

// Groups nested the given number of levels; 20,000 is the fuzzer's input.
const QByteArray &nestedGroups(int levels)
{
    static std::map<int, QByteArray> made;
    auto it = made.find(levels);
    if (it != made.end())
        return it->second;
    QByteArray svg;
    if (levels == 20000) {
        QFile f(QStringLiteral(TALVEX_SOURCE_DIR_DEFAULT "/tests/common/svg/fuzz-corpus/deepgroups-64k.svg"));
        if (f.open(QIODevice::ReadOnly))
            svg = f.readAll();
    } else {
        svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1in\" height=\"1in\">";
        for (int i = 0; i < levels; ++i)
            svg += "<g>";
        for (int i = 0; i < levels; ++i)
            svg += "</g>";
        svg += "</svg>";
    }
    return made.emplace(levels, svg).first->second;
}

// A tag reader that keeps every element.
class KeepingTagReader : public TagReader
{
public:
    using TagReader::TagReader;

protected:
    void beginParse() override {}
    void processCurrentTag(std::shared_ptr<Tag>) override {}
};

// The element tree of a tag tree, built by libxml2 (its parser stops at a
// depth far below these).
xmlNodePtr xmlTreeOf(const Tag &tag)
{
    xmlNodePtr top = xmlNewNode(nullptr, BAD_CAST tag.name.toUtf8().constData());
    std::vector<std::pair<const Tag *, xmlNodePtr>> pending{{&tag, top}};
    while (!pending.empty()) {
        const auto [from, to] = pending.back();
        pending.pop_back();
        for (auto it = from->attributes.cbegin(); it != from->attributes.cend(); ++it)
            xmlNewProp(to, BAD_CAST it.key().toUtf8().constData(), BAD_CAST it.value().toUtf8().constData());
        for (const auto &child : from->children)
            if (child)
                pending.push_back({child.get(), xmlNewChild(to, nullptr, BAD_CAST child->name.toUtf8().constData(), nullptr)});
    }
    return top;
}

const QByteArray &input(int which)
{
    static const QByteArray empty;
    if (which == 0) {
        const Artwork &art = artwork();
        return art.ok ? art.svg : empty;
    }
    return rectangles(which);
}

std::shared_ptr<SvgDoc> ourParse(const QByteArray &svg)
{
    auto doc = std::make_shared<SvgDoc>();
    SvgParser(doc).parse(svg);
    return doc;
}

xmlDocPtr xmlParse(const QByteArray &svg)
{
    return xmlReadMemory(svg.constData(), svg.size(), "input.svg", nullptr,
                         XML_PARSE_NONET | XML_PARSE_HUGE | XML_PARSE_NOBLANKS);
}

// CPU time of this process so far, in ms.
double cpuMs()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(r.ru_utime) + ms(r.ru_stime);
}

long statusKiB(const char *key)
{
    long value = -1;
    if (FILE *status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const size_t keyLength = std::strlen(key);
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, key, keyLength) == 0)
                value = std::atol(line + keyLength);
        std::fclose(status);
    }
    return value;
}

// The compared phases. A write phase prints a tree parsed beforehand.
enum Phase { ParseOurs, ParseQSvgRenderer, ParseLibxml2, WriteOurs, WriteLibxml2, WriteTagsOurs, WriteTagsLibxml2 };

int libxml2Dump(xmlDocPtr doc)
{
    xmlChar *text = nullptr;
    int size = 0;
    xmlDocDumpFormatMemory(doc, &text, &size, 1);
    xmlFree(text);
    return size;
}

// The input of one phase: the text, and for a write phase the parsed tree.
struct Prepared {
    Prepared(Phase phase, const QByteArray &svg)
        : phase(phase), svg(svg)
    {
        if (phase == WriteOurs)
            doc = ourParse(svg);
        if (phase == WriteLibxml2)
            xdoc = xmlParse(svg);
        if (phase == WriteTagsOurs || phase == WriteTagsLibxml2) {
            tags = std::make_unique<KeepingTagReader>(svg);
            tags->parse();
        }
        if (phase == WriteTagsLibxml2 && tags->rootTag()) {
            xdoc = xmlNewDoc(BAD_CAST "1.0");
            xmlDocSetRootElement(xdoc, xmlTreeOf(*tags->rootTag()));
            tags.reset();
        }
    }
    ~Prepared() { xmlFreeDoc(xdoc); }
    Prepared(const Prepared &) = delete;
    Prepared &operator=(const Prepared &) = delete;

    // Runs the phase once; returns the bytes written (0 for a parse). What a
    // parse built is handed to release, to be dropped outside the timing.
    qint64 run(std::function<void()> &release) const
    {
        switch (phase) {
        case ParseOurs: {
            auto built = ourParse(svg);
            release = [built]() mutable { built.reset(); };
            return 0;
        }
        case ParseQSvgRenderer: {
            auto renderer = std::make_shared<QSvgRenderer>();
            renderer->load(svg);
            benchmark::DoNotOptimize(renderer->isValid());
            release = [renderer]() mutable { renderer.reset(); };
            return 0;
        }
        case ParseLibxml2: {
            xmlDocPtr built = xmlParse(svg);
            release = [built] { xmlFreeDoc(built); };
            return 0;
        }
        case WriteOurs:
            return SvgCreator(doc).createSvg().size();
        case WriteLibxml2:
        case WriteTagsLibxml2:
            return libxml2Dump(xdoc);
        case WriteTagsOurs:
            return tags->rootTag() ? tags->rootTag()->serialize(QString()).size() : 0;
        }
        return 0;
    }

    Phase phase;
    const QByteArray &svg;
    std::shared_ptr<SvgDoc> doc;
    std::unique_ptr<KeepingTagReader> tags;
    xmlDocPtr xdoc = nullptr;
};

// In the child: read the input file, prepare, run the phase once, print the
// peak resident size above the size before the phase.
int peakChild(int phase, const char *file)
{
    QFile f(QString::fromLocal8Bit(file));
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray svg = f.readAll();
    const Prepared prepared(Phase(phase), svg);
    if (!resetPeakResident())
        return 1;
    const long startKiB = statusKiB("VmRSS:");
    std::function<void()> release;
    const long faultsBefore = minorPageFaults();
    const double cpuBefore = cpuMs();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(prepared.run(release));
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double cpu = cpuMs() - cpuBefore;
    const long faults = minorPageFaults() - faultsBefore;
    const long peakKiB = statusKiB("VmHWM:");
    if (release)
        release();
    std::printf("%f %f %f %ld\n", double(peakKiB - startKiB) / 1024.0, wallMs, cpu, faults);
    return 0;
}

// What one run in a fresh process of this program measured; -1 where the
// child failed.
struct ChildRun
{
    double peakMiB = -1, wallMs = -1, cpuMs = -1, faults = -1;
};

// Runs one phase on the input in a fresh process of this program: its peak
// resident size above the size before the phase, in MiB, its time and faults.
ChildRun childRun(Phase phase, const QByteArray &svg)
{
    static QTemporaryDir dir;
    static std::map<const QByteArray *, QString> files;
    QString &file = files[&svg];
    if (file.isEmpty()) {
        file = dir.filePath(QStringLiteral("input%1.svg").arg(files.size()));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(svg) != svg.size())
            return {};
    }
    QProcess child;
    child.start(QStringLiteral("/proc/self/exe"),
                {QStringLiteral("--peak-child"), QString::number(int(phase)), file});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return {};
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 4)
        return {};
    ChildRun run;
    double *into[] = {&run.peakMiB, &run.wallMs, &run.cpuMs, &run.faults};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        *into[i] = fields[i].toDouble(&ok);
        if (!ok)
            return {};
    }
    return run;
}

void BM_Phase(benchmark::State &state, Phase phase)
{
    const bool tagPhase = phase == WriteTagsOurs || phase == WriteTagsLibxml2;
    const QByteArray &svg = tagPhase ? nestedGroups(int(state.range(0))) : input(int(state.range(0)));
    if (svg.isEmpty()) {
        state.SkipWithError("input missing (pdftocairo not installed?)");
        return;
    }
    const ChildRun once = childRun(phase, svg);
    const Prepared prepared(phase, svg);
    qint64 written = 0;
    const long faultsBefore = minorPageFaults();
    for (auto _ : state) {
        std::function<void()> release;
        written += prepared.run(release);
        if (release) {
            state.PauseTiming();
            release();
            state.ResumeTiming();
        }
    }
    state.SetBytesProcessed(written ? written : state.iterations() * svg.size());
    state.counters["faults_per_run"] = double(minorPageFaults() - faultsBefore) / double(state.iterations());
    state.counters["peak_MiB"] = once.peakMiB;
    state.counters["once_ms"] = once.wallMs;
    state.counters["once_cpu_ms"] = once.cpuMs;
    state.counters["once_faults"] = once.faults;
    state.counters["input_MB"] = svg.size() / 1e6;
}

double minimum(const std::vector<double> &v)
{
    return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
}

// 0 is the converter's 100k-path drawing; other arguments count rectangles.
void inputs(benchmark::internal::Benchmark *b)
{
    b->ArgName("input");
    for (int n : {0, 25000, 50000, 100000, 300000, 400000})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
    b->ComputeStatistics("min", minimum);
}

// Nesting depths of the tag-writing phases.
void depths(benchmark::internal::Benchmark *b)
{
    b->ArgName("levels");
    for (int n : {5000, 10000, 20000})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
    b->ComputeStatistics("min", minimum);
}

} // namespace

BENCHMARK_CAPTURE(BM_Phase, Parse_Ours, ParseOurs)->Apply(inputs);
BENCHMARK_CAPTURE(BM_Phase, Parse_QSvgRenderer, ParseQSvgRenderer)->Apply(inputs);
BENCHMARK_CAPTURE(BM_Phase, Parse_Libxml2, ParseLibxml2)->Apply(inputs);
BENCHMARK_CAPTURE(BM_Phase, Write_Ours, WriteOurs)->Apply(inputs);
BENCHMARK_CAPTURE(BM_Phase, Write_Libxml2, WriteLibxml2)->Apply(inputs);
BENCHMARK_CAPTURE(BM_Phase, WriteTags_Ours, WriteTagsOurs)->Apply(depths);
BENCHMARK_CAPTURE(BM_Phase, WriteTags_Libxml2, WriteTagsLibxml2)->Apply(depths);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    QGuiApplication app(argc, argv);
    xmlInitParser();
    if (argc == 4 && std::strcmp(argv[1], "--peak-child") == 0)
        return peakChild(std::atoi(argv[2]), argv[3]);
    runBenchmarks(argc, argv);
    xmlCleanupParser();
    return 0;
}
