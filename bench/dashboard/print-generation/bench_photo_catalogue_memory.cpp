// The dashboard's peak memory for a catalogue of photos: a drawing of 10, 20
// and 40 pages (each page a 2400 x 1800 JPEG photo, a column of small print
// of 2925 letters and a cut frame), as the dashboard handles it.
//  - Print: the drawing read as the print queue reads a stored job, then the
//    print job of the queue (an engrave process of every page's photo and a
//    vector process of its frame) run to its print file.
//  - Preview: the drawing read as the new-job preview reads it, then its
//    first page drawn at the size of a dialog's preview through the
//    preview's renderer.
// Reported: the peak resident memory of each run above the resident memory
// before it ("peak_MB", the drawing's text already in memory), the resident
// memory before it ("base_MB"), the print file's bytes, wall and CPU time.
// The print file's SHA-256 of each run (its job UUID written as zeros) is
// written to standard output, so that two builds can be compared for
// byte-identical output.
//
// The same for a sign maker's cut sheet of 12,500, 25,000 and 50,000 small
// letters on a 24 x 18 inch page (each an outline of lines and a curve, cut
// by one vector process): its print, and its preview drawn and drawn again
// after a zoom, as the dashboard's job preview shows it.
//
// The print beside the new-job dialog's reading: the catalogue read as the
// dialog's display reads a stored job (on a parser thread, its text kept
// with the tree) and its first page drawn, then the print queue's print of
// the same stored drawing run while the dialog's reading is held. Reported:
// the heap the dialog's reading holds ("dialog_MB"; the length of the text
// it keeps, "dialog_text_MB"; the wall and CPU time of that reading,
// "dialog_read_ms" and "dialog_read_cpu_ms"), the heap that a reading of
// the same drawing as the print makes it holds beside it
// ("print_reading_MB"), and the peak of the print above the resident memory
// before it, the dialog's reading already held ("peak_MB").
//
// A burst of prints of one stored catalogue (1, 4 and 16 prints of the
// 10-page catalogue, as the job manager asks for them one right after the
// other) through the printing manager's own path: each read from the job
// database, queued, generated and sent to a machine on 127.0.0.1 that takes
// each print file whole, its digest (job UUID as zeros) checked against the
// first's. Reported: the peak resident memory above that before the burst.
//
// TALVEX_BENCH_DRAWINGS may name SVG drawings (separated by ':'): each is
// printed the same way (every page engraved whole), and once more with every
// shape cut, and each print file's SHA-256 written, without a timing.
#include "common/gui/ui_overrides/graphicsrendererinfopreview.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/nodes/pagenode.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"
#include "common/svg/svgparserthread.h"
#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/pendingjob.h"
#include "dashboard/print-generation/printingmanager.h"

#include "bench/support/benchmarkmain.h"
#include "bench/support/processmemory.h"
#include "tests/support/loopbacklistener.h"
#include "tests/support/peakmemory.h"
#include "tests/support/processlistxml.h"
#include "tests/support/testenvironment.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <malloc.h>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace {

constexpr int kPhotoWidth = 2400, kPhotoHeight = 1800;

// A photo-like picture: a shaded sky and a few thousand coloured discs.
QByteArray photoJpeg(int page)
{
    QImage photo(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
    QPainter p(&photo);
    QLinearGradient sky(0, 0, kPhotoWidth, kPhotoHeight);
    sky.setColorAt(0, QColor(255, 204, 77));
    sky.setColorAt(1, QColor(26, 51, 128));
    p.fillRect(photo.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QRandomGenerator random(quint32(page * 7919));
    for (int i = 0; i < 2000; ++i) {
        p.setBrush(QColor(int(random.bounded(256)), int(random.bounded(256)), int(random.bounded(256))));
        const double r = 5 + random.bounded(60.0);
        p.drawEllipse(QPointF(random.bounded(double(kPhotoWidth)), random.bounded(double(kPhotoHeight))), r, r);
    }
    p.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG", 85);
    return jpeg;
}

// The catalogue as the dashboard stores it from the converter: one page a
// photo, 45 lines of small print as uses of glyph outlines (65 letters a
// line) and a frame, in the pages of a page set.
QByteArray catalogue(int pages)
{
    constexpr int glyphs = 40;
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                     "width=\"8.5in\" height=\"11in\" viewBox=\"0 0 612 792\"><defs><g>";
    for (int g = 0; g < glyphs; ++g) {
        const QByteArray w = QByteArray::number(2 + g % 3), h = QByteArray::number(-3 - g % 4);
        svg += "<symbol overflow=\"visible\" id=\"glyph0-" + QByteArray::number(g) + "\"><path d=\"M 0 0 L " + w
               + " 0 L " + w + " " + h + " L 1 " + h + " Q 0 -1 0 0 Z M 0.5 -1 L 1 -1 L 1 -2 Z\"/></symbol>";
    }
    svg += "</g></defs><pageSet>";
    for (int page = 1; page <= pages; ++page) {
        const QByteArray n = QByteArray::number(page);
        svg += "<page><image id=\"photo" + n
               + "\" x=\"56\" y=\"72\" width=\"500\" height=\"375\" xlink:href=\"data:image/jpeg;base64,"
               + photoJpeg(page).toBase64() + "\"/><g fill=\"#000000\">";
        for (int row = 0; row < 45; ++row)
            for (int letter = 0; letter < 65; ++letter)
                svg += "<use xlink:href=\"#glyph0-" + QByteArray::number((row * 7 + letter * 3) % glyphs) + "\" x=\""
                       + QByteArray::number(56 + letter * 3.6, 'f', 1) + "\" y=\"" + QByteArray::number(470 + 6 * row)
                       + "\"/>";
        svg += "</g><rect id=\"frame" + n
               + "\" x=\"50\" y=\"22\" width=\"512\" height=\"740\" fill=\"none\" stroke=\"#ff0000\" "
                 "stroke-width=\"0.5\"/></page>";
    }
    return svg + "</pageSet></svg>";
}

// A cut sheet as the converter stores one: a letter outline (an L with a
// curved top) for each letter, in rows over the sheet.
QByteArray cutSheet(int letters)
{
    const double width = 1728, height = 1296;
    const int columns = int(std::ceil(std::sqrt(letters * width / height)));
    const int rows = (letters + columns - 1) / columns;
    const double dx = width / columns, dy = height / rows, size = std::min(dx, dy) * 0.8;
    const auto n = [](double v) { return QByteArray::number(v, 'f', 2); };
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24in\" height=\"18in\" "
                     "viewBox=\"0 0 1728 1296\"><pageSet><page><g fill=\"none\" stroke=\"#000000\" "
                     "stroke-width=\"0.2\">";
    for (int i = 0; i < letters; ++i) {
        const double x = (i % columns) * dx + 1, y = (i / columns) * dy + 1;
        svg += "<path id=\"l" + QByteArray::number(i) + "\" d=\"M " + n(x) + " " + n(y + size) + " l " + n(size * 0.3)
               + " 0 0 " + n(-size * 0.7) + " c " + n(size * 0.4) + " " + n(-size * 0.3) + " " + n(size * 0.6) + " 0 "
               + n(size * 0.7) + " " + n(size * 0.2) + " l 0 " + n(-size * 0.2) + " " + n(-size) + " 0 z\"/>";
    }
    return svg + "</g></page></pageSet></svg>";
}

// A drawing made once for each size and kept for the runs after.
template <QByteArray (*make)(int)>
const QByteArray &madeOnce(int size)
{
    static std::map<int, QByteArray> made;
    auto it = made.find(size);
    if (it == made.end())
        it = made.emplace(size, make(size)).first;
    return it->second;
}

const QByteArray &cutSheetOf(int letters)
{
    return madeOnce<cutSheet>(letters);
}

const QByteArray &catalogueOf(int pages)
{
    return madeOnce<catalogue>(pages);
}

std::shared_ptr<SvgDoc> read(const QByteArray &svg)
{
    auto doc = std::make_shared<SvgDoc>();
    SvgParser parser(doc);
    parser.parse(svg);
    return doc;
}

// Every node under root, root first (the last child's tree before the
// others', as the process lists were made).
void forEachNode(SNode *root, const std::function<void(SNode *)> &visit)
{
    std::vector<SNode *> stack{root};
    while (!stack.empty()) {
        SNode *node = stack.back();
        stack.pop_back();
        if (!node)
            continue; // a page the drawing names but does not hold
        for (SNode *child : node->getChildren())
            stack.push_back(child);
        visit(node);
    }
}

// Every page: an engrave process of its pictures (and of its other drawn
// shapes unless only pictures are engraved, as the road engraves the
// catalogue), a vector process of its stroked rectangles (its frames).
QString processesOf(const std::shared_ptr<SvgDoc> &doc, bool picturesOnly)
{
    QString engraved, cutting;
    for (int i = 0; i < doc->getPageCount(); ++i) {
        engraved += QStringLiteral("<processPage page=\"%1\">").arg(i);
        cutting += QStringLiteral("<processPage page=\"%1\">").arg(i);
        forEachNode(doc->page(i), [&](SNode *node) {
            const bool cut = node->getType() == SNode::TypeRect;
            if (!(Nodes::isImage(node) || cut || (Nodes::isGraphicsNode(node) && !picturesOnly)))
                return;
            if (node->getId().isEmpty())
                doc->registerNewObjectId(node);
            const QString object = QStringLiteral("<object id=\"%1\"/>").arg(node->getId());
            (cut ? cutting : engraved) += object;
        });
        engraved += QStringLiteral("</processPage>");
        cutting += QStringLiteral("</processPage>");
    }
    return engraveAndCutProcesses(engraved, cutting);
}

// Each print file has a new job UUID: it is written as zeros, so that the
// files of two runs compare byte for byte.
void zeroUuid(std::vector<QByteArray> &pages)
{
    static const QByteArray key = "@PJL UUID=";
    for (QByteArray &page : pages)
        for (int at = page.indexOf(key); at >= 0; at = page.indexOf(key, at + 1)) {
            const int from = at + key.size(), to = page.indexOf('\r', from);
            for (int i = from; i < to; ++i)
                if (page[i] != '-')
                    page[i] = '0';
        }
}

// A vector process of every path of the first page.
QString cutEverythingProcesses(const std::shared_ptr<SvgDoc> &doc)
{
    QString cutting = QStringLiteral("<processPage page=\"0\">");
    forEachNode(doc->page(0), [&](SNode *node) {
        if (Nodes::isGraphicsNode(node) && !node->getId().isEmpty())
            cutting += QStringLiteral("<object id=\"%1\"/>").arg(node->getId());
    });
    return engraveAndCutProcesses(QString(), cutting + QStringLiteral("</processPage>"));
}

// The print queue's work on one stored drawing: its pages' print file.
std::vector<QByteArray> print(const QByteArray &svg, bool picturesOnly, bool cutEverything = false)
{
    const auto doc = read(svg);
    const auto pool = std::make_shared<QThreadPool>();
    pool->setMaxThreadCount(4);
    PendingJob job(QStringLiteral("bench"), QStringLiteral("Catalogue"), doc, {}, QString(),
                   cutEverything ? cutEverythingProcesses(doc) : processesOf(doc, picturesOnly), 1,
                   Machine::SORVEK_VANTA_48, QSizeF(48, 36), MachineRpcCapabilities(), {}, QString(), QTransform(),
                   false, true, QString(), QStringLiteral("3.0.0.0"), pool);
    job.setShowMessages(false);
    job.processToEnd();
    std::vector<QByteArray> pages = job.data();
    zeroUuid(pages);
    return pages;
}

// The print file also written to TALVEX_BENCH_PRINT_FILES/<name>.prn when
// that folder is given (to compare two builds' files byte by byte).
void keepPrintFile(const QString &name, const std::vector<QByteArray> &pages)
{
    const QString folder = qEnvironmentVariable("TALVEX_BENCH_PRINT_FILES");
    if (folder.isEmpty())
        return;
    QFile file(folder + QLatin1Char('/') + name + QStringLiteral(".prn"));
    if (file.open(QIODevice::WriteOnly))
        for (const QByteArray &page : pages)
            file.write(page);
}

QByteArray digest(const std::vector<QByteArray> &pages)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QByteArray &page : pages)
        hash.addData(page);
    return hash.result().toHex();
}

void fair(benchmark::internal::Benchmark *b)
{
    b->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1);
}

// Starts the peak anew; the resident memory now, in MB. What the runs before
// freed is handed back first, so that each run starts from the same ground.
double startPeak()
{
    ::malloc_trim(0);
    resetPeakMemory();
    return processStatusMb(QStringLiteral("self"), "VmRSS:");
}

// One print of the drawing in the timed loop, its peak and print file
// reported; the print file, its bytes counted.
std::vector<QByteArray> measuredPrint(benchmark::State &state, const QByteArray &svg, bool picturesOnly,
                                      bool cutEverything, qint64 *bytes)
{
    double base = 0, peak = 0;
    std::vector<QByteArray> file;
    for (auto _ : state) {
        base = startPeak();
        file = print(svg, picturesOnly, cutEverything);
        peak = processStatusMb(QStringLiteral("self"), "VmHWM:");
    }
    *bytes = 0;
    for (const QByteArray &page : file)
        *bytes += page.size();
    state.counters["base_MB"] = base;
    state.counters["peak_MB"] = peak - base;
    state.counters["print_file_bytes"] = double(*bytes);
    return file;
}

void BM_PrintPathPeak(benchmark::State &state)
{
    const int pages = int(state.range(0));
    qint64 bytes = 0;
    const std::vector<QByteArray> file = measuredPrint(state, catalogueOf(pages), true, false, &bytes);
    if (int(file.size()) != pages)
        state.SkipWithError("not every page printed");
    keepPrintFile(QStringLiteral("catalogue-%1").arg(pages), file);
    std::printf("print file of %d pages: %lld bytes, SHA-256 %s\n", pages, static_cast<long long>(bytes),
                digest(file).constData());
}
BENCHMARK(BM_PrintPathPeak)->Apply(fair);

void BM_PreviewPeak(benchmark::State &state)
{
    const int pages = int(state.range(0));
    const QByteArray &svg = catalogueOf(pages);
    double base = 0, peak = 0;
    for (auto _ : state) {
        base = startPeak();
        const auto doc = read(svg);
        doc->showPage(0);
        QImage shown(800, 1035, QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::white);
        QPainter p(&shown);
        std::unique_ptr<GraphicsRendererInfo> info = std::make_unique<GraphicsRendererInfoPreview>(
            &p, doc, QTransform::fromScale(shown.width() / 612.0, shown.height() / 792.0), false);
        GraphicsRendererInfo::renderTree(doc.get(), info);
        p.end();
        if (shown.pixelColor(shown.width() / 4, shown.height() / 4) == QColor(Qt::white))
            state.SkipWithError("the first page's photo was not drawn");
        benchmark::DoNotOptimize(shown.constBits());
        peak = processStatusMb(QStringLiteral("self"), "VmHWM:");
    }
    state.counters["base_MB"] = base;
    state.counters["peak_MB"] = peak - base;
}
BENCHMARK(BM_PreviewPeak)->Apply(fair);

// CPU time of the whole process so far, in ms.
double processCpuMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void BM_PrintBesideDialogPeak(benchmark::State &state)
{
    const int pages = int(state.range(0));
    const QByteArray &svg = catalogueOf(pages);
    const auto heapMb = [] {
        ::malloc_trim(0);
        const struct mallinfo2 info = ::mallinfo2();
        return double(info.uordblks + info.hblkhd) / (1024 * 1024);
    };
    double base = 0, peak = 0, dialog = 0, reading = 0, dialogText = 0, readWall = 0, readCpu = 0;
    std::vector<QByteArray> file;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = heapMb();
        // The text as the dialog's reader gets it from the job's row, read
        // on a parser thread as the dialog's display reads it.
        const auto shown = std::make_shared<SvgDoc>();
        {
            QByteArray text(svg.constData(), svg.size());
            QElapsedTimer clock;
            clock.start();
            const double cpuBefore = processCpuMs();
            SvgParserThread thread(shown, text, QTransform());
            text.clear();
            thread.start();
            thread.wait();
            readWall = double(clock.nsecsElapsed()) / 1e6;
            readCpu = processCpuMs() - cpuBefore;
        }
        shown->showPage(0);
        QImage preview(800, 1035, QImage::Format_ARGB32_Premultiplied);
        preview.fill(Qt::white);
        {
            QPainter p(&preview);
            std::unique_ptr<GraphicsRendererInfo> info = std::make_unique<GraphicsRendererInfoPreview>(
                &p, shown, QTransform::fromScale(preview.width() / 612.0, preview.height() / 792.0), false);
            GraphicsRendererInfo::renderTree(shown.get(), info);
        }
        dialog = heapMb() - before;
        dialogText = double(shown->sourceData.size()) / (1024 * 1024);
        {
            // A second reading of the same text beside it, as the print reads
            // it: the heap it holds of its own.
            const double beside = heapMb();
            const auto second = read(QByteArray(svg.constData(), svg.size()));
            second->sourceData = QByteArray();
            reading = heapMb() - beside;
        }
        state.ResumeTiming();
        base = startPeak();
        file = print(svg, true);
        peak = processStatusMb(QStringLiteral("self"), "VmHWM:");
        benchmark::DoNotOptimize(preview.constBits());
    }
    state.counters["dialog_MB"] = dialog;
    state.counters["dialog_text_MB"] = dialogText;
    state.counters["dialog_read_ms"] = readWall;
    state.counters["dialog_read_cpu_ms"] = readCpu;
    state.counters["print_reading_MB"] = reading;
    state.counters["base_MB"] = base;
    state.counters["peak_MB"] = peak - base;
    if (int(file.size()) != pages)
        state.SkipWithError("not every page printed");
    std::printf("print beside the dialog, %d pages: SHA-256 %s\n", pages, digest(file).constData());
}
BENCHMARK(BM_PrintBesideDialogPeak)->Apply(fair);

void cutSheetSizes(benchmark::internal::Benchmark *b)
{
    b->Arg(12500)->Arg(25000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1);
}

void BM_CutSheetPrintPeak(benchmark::State &state)
{
    const int letters = int(state.range(0));
    qint64 bytes = 0;
    const std::vector<QByteArray> file = measuredPrint(state, cutSheetOf(letters), false, true, &bytes);
    if (file.size() != 1 || bytes < letters * 20)
        state.SkipWithError("the sheet was not cut");
    keepPrintFile(QStringLiteral("cut-sheet-%1").arg(letters), file);
    std::printf("print file of a cut sheet of %d letters: %lld bytes, SHA-256 %s\n", letters,
                static_cast<long long>(bytes), digest(file).constData());
}
BENCHMARK(BM_CutSheetPrintPeak)->Apply(cutSheetSizes);

// Also reported: the heap still in use once both are drawn ("kept_MB"), what
// the drawing holds after it was shown.
void BM_CutSheetPreviewPeak(benchmark::State &state)
{
    const int letters = int(state.range(0));
    const QByteArray &svg = cutSheetOf(letters);
    double base = 0, peak = 0, kept = 0;
    const auto heapMb = [] {
        ::malloc_trim(0);
        const struct mallinfo2 info = ::mallinfo2();
        return double(info.uordblks + info.hblkhd) / (1024 * 1024);
    };
    for (auto _ : state) {
        base = startPeak();
        const auto doc = read(svg);
        doc->showPage(0);
        const double read = heapMb();
        for (const double zoom : {1.0, 1.37}) {
            QImage shown(900, 675, QImage::Format_ARGB32_Premultiplied);
            shown.fill(Qt::white);
            QPainter p(&shown);
            p.setRenderHint(QPainter::Antialiasing);
            std::unique_ptr<GraphicsRendererInfo> info = std::make_unique<GraphicsRendererInfoPreview>(
                &p, doc, QTransform::fromScale(zoom * shown.width() / 1728.0, zoom * shown.height() / 1296.0), false);
            GraphicsRendererInfo::renderTree(doc.get(), info);
            p.end();
            int ink = 0;
            for (int y = 0; y < shown.height(); y += 3)
                for (int x = 0; x < shown.width(); x += 3)
                    ink += shown.pixel(x, y) != qRgb(255, 255, 255);
            if (ink < 1000)
                state.SkipWithError("the sheet was not drawn");
            benchmark::DoNotOptimize(shown.constBits());
        }
        kept = heapMb() - read;
        peak = processStatusMb(QStringLiteral("self"), "VmHWM:");
    }
    state.counters["base_MB"] = base;
    state.counters["peak_MB"] = peak - base;
    state.counters["kept_MB"] = kept;
}
BENCHMARK(BM_CutSheetPreviewPeak)->Apply(cutSheetSizes);

// A machine on 127.0.0.1 that takes raw print files (a page each) one
// connection after the other and keeps only each file's digest (its job
// UUID as zeros).
class DigestingMachine
{
public:
    DigestingMachine()
    {
        m_fd = listenOnLoopback(&port, 8);
        m_thread = std::thread([this] {
            for (;;) {
                const int c = acceptConnection(m_fd);
                if (c < 0)
                    return;
                std::vector<QByteArray> file{QByteArray::fromStdString(readUntilClosed(c))};
                zeroUuid(file);
                const QByteArray sum = digest(file);
                std::lock_guard<std::mutex> lock(m_lock);
                m_digests.push_back(sum);
            }
        });
    }
    ~DigestingMachine()
    {
        ::shutdown(m_fd, SHUT_RDWR);
        m_thread.join();
        ::close(m_fd);
    }
    std::vector<QByteArray> digests()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_digests;
    }
    std::uint16_t port = 0;

private:
    int m_fd = -1;
    std::thread m_thread;
    std::mutex m_lock;
    std::vector<QByteArray> m_digests;
};

int addRow(const QString &tableName, const QList<QPair<QString, QVariant>> &values)
{
    const std::shared_ptr<Table> table = DBMain::inst().table(tableName);
    EntryStructure row = table->unpackStructure();
    row.setAllNull();
    for (const auto &value : values)
        row.set(value.first, value.second);
    return table->add(row, false) > 0 ? table->getInsertID() : -1;
}

// The bench's machine (raw TCP, its printing type direct): its row id.
int benchMachine()
{
    static int id = -1;
    if (id > 0)
        return id;
    Machines &list = Machines::inst();
    if (!list.table())
        list.setTable(QStringLiteral("Machines"), QStringLiteral("Name"));
    auto item = list.defaultItem();
    item->set(Machine::KeyName, QStringLiteral("Bench laser"));
    item->set(Machine::KeyType, int(Machine::SORVEK_VANTA_48));
    item->set(Machine::KeyLaserType1, QStringLiteral("CO2"));
    item->set(Machine::KeyLaserPower1, QStringLiteral("60"));
    item->set(Machine::KeyPrintingType, 0);
    item->set(Machine::KeyIPAddress, QStringLiteral("127.0.0.1"));
    if (!list.requestDatabaseAddFromQml() || !list.activeMachine())
        return -1;
    id = list.activeMachine()->get(QStringLiteral("ID")).toInt();
    return id;
}

// The catalogue of that many pages stored as a library job whose processes
// engrave every photo and cut every frame: its job id.
int storedCatalogue(int pages)
{
    static std::map<int, int> stored;
    if (const auto it = stored.find(pages); it != stored.end())
        return it->second;
    const QByteArray &svg = catalogueOf(pages);
    const int machine = benchMachine();
    const std::shared_ptr<Machine> m = Machines::inst().machineFromId(machine);
    if (!m)
        return -1;
    const int data = addRow(QStringLiteral("JobData"), {{QStringLiteral("JobData"), svg},
                                                        {QStringLiteral("OriginalJobData"), QByteArray("")}});
    const int settings = addRow(QStringLiteral("Settings"), {{QStringLiteral("Name"), QString("")},
                                                            {QStringLiteral("ProcessSettings"), processesOf(read(svg), true)},
                                                            {QStringLiteral("GlobalSettings"), QString("")}});
    const int job = addRow(QStringLiteral("Jobs"),
                           {{QStringLiteral("Name"), QStringLiteral("Catalogue %1").arg(pages)},
                            {QStringLiteral("SettingsID"), settings},
                            {QStringLiteral("JobDataID"), data},
                            {QStringLiteral("MachineTypeAtLastSave"), int(m->machineType())},
                            {QStringLiteral("TableSizeAtLastSave"),
                             Machines::getTableSizeStringForDatabase(m->currentTableSize())},
                            {QStringLiteral("Version"), QStringLiteral("3.0.0.0")},
                            {QStringLiteral("DeleteAfterPrint"), 0}});
    stored[pages] = job;
    return job;
}

void BM_QueuedPrintsPeak(benchmark::State &state)
{
    constexpr int pages = 10;
    const int prints = int(state.range(0));
    const int job = storedCatalogue(pages);
    if (job <= 0) {
        state.SkipWithError("the catalogue could not be stored");
        return;
    }
    DigestingMachine machine;
    DataTransmitter::Timing timing;
    timing.port = machine.port;
    timing.connectTimeoutMs = 3000;
    DataTransmitter::setDefaultTiming(timing);
    double base = 0, peak = 0;
    std::vector<QByteArray> digests;
    for (auto _ : state) {
        base = startPeak();
        {
            PrintingManager manager;
            manager.setThreadPool([] {
                auto pool = std::make_shared<QThreadPool>();
                pool->setMaxThreadCount(4);
                return pool;
            }());
            for (int i = 0; i < prints; ++i)
                manager.printJob(job, benchMachine());
            QElapsedTimer waited;
            waited.start();
            while (int(machine.digests().size()) < prints * pages && waited.elapsed() < 600000) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                QThread::msleep(5);
            }
            manager.waitForTransfers(60000);
            QCoreApplication::processEvents();
        }
        peak = processStatusMb(QStringLiteral("self"), "VmHWM:");
    }
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
    digests = machine.digests();
    // Each print's pages, page by page the same as the first print's.
    bool same = int(digests.size()) == prints * pages;
    for (size_t i = pages; same && i < digests.size(); ++i)
        same = digests[i] == digests[i % pages];
    if (int(digests.size()) != prints * pages)
        state.SkipWithError("not every page of every print arrived");
    else if (!same)
        state.SkipWithError("the prints differ");
    state.counters["base_MB"] = base;
    state.counters["peak_MB"] = peak - base;
    if (int(digests.size()) >= pages) {
        QCryptographicHash all(QCryptographicHash::Sha256);
        for (int i = 0; i < pages; ++i)
            all.addData(QByteArray::fromHex(digests[size_t(i)]));
        std::printf("%d queued prints of the %d-page catalogue: SHA-256 of the page digests %s\n", prints, pages,
                    all.result().toHex().constData());
    }
}
BENCHMARK(BM_QueuedPrintsPeak)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(1);

// The print file's digest of each drawing named in TALVEX_BENCH_DRAWINGS.
void digestsOfDrawings()
{
    for (const QString &path : qEnvironmentVariable("TALVEX_BENCH_DRAWINGS").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::printf("%s: cannot be read\n", qPrintable(path));
            continue;
        }
        const QByteArray svg = file.readAll();
        for (const bool cut : {false, true}) {
            const std::vector<QByteArray> pages = print(svg, false, cut);
            const QString name = QFileInfo(path).completeBaseName() + (cut ? QStringLiteral("-cut") : QString());
            keepPrintFile(name, pages);
            qint64 bytes = 0;
            for (const QByteArray &page : pages)
                bytes += page.size();
            std::printf("print file of %s%s: %zu pages, %lld bytes, SHA-256 %s\n", qPrintable(path),
                        cut ? " cut" : "", pages.size(), static_cast<long long>(bytes), digest(pages).constData());
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    TestEnvironment::isolate();
    QGuiApplication app(argc, argv);
    digestsOfDrawings();
    runBenchmarks(argc, argv);
    return 0;
}
