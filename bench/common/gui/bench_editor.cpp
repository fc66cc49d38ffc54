// The editor's hot paths on large drawings: the content layer's repaint of
// 20,000 paths at 1600 x 1000, on one painting thread and on eight, beside
// QSvgRenderer (one thread) drawing the same SVG at the same size; one step of dragging 5,000 selected items (a move command
// merged into the drag's undo step); a hover hit test among 10,000 items;
// undo and redo of a process change on a 20,000-node drawing.
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/ui_overrides/zgraphicsview.h"
#include "common/gui/undo-commands/movecommand.h"
#include "common/gui/undo-commands/processcommandcreatefromselection.h"
#include "common/messages/messagedialog.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>

#include "bench/support/benchmarkmain.h"
#include "bench/support/ratioreporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <unordered_set>

namespace {

// A drawing of `count` closed curved paths on a 24 x 12 inch page (72 units
// per inch), a third of them filled.
QByteArray drawing(int count)
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24in\" height=\"12in\" "
                     "viewBox=\"0 0 1728 864\"><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">";
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> x(0, 1700), y(0, 840), s(3, 25);
    for (int i = 0; i < count; ++i) {
        const double px = x(rng), py = y(rng), sz = s(rng);
        svg += QString("<path d=\"M %1 %2 C %3 %2 %3 %4 %1 %4 L %5 %6 Z\" fill=\"%7\" stroke=\"#2040e0\" "
                       "stroke-width=\"0.5\"/>")
                   .arg(px)
                   .arg(py)
                   .arg(px + sz)
                   .arg(py + sz)
                   .arg(px - sz / 2)
                   .arg(py + sz / 2)
                   .arg(i % 3 == 0 ? "#d02020" : "none")
                   .toUtf8();
    }
    svg += "</page></pageSet></svg>";
    return svg;
}

std::shared_ptr<SvgDoc> parsed(const QByteArray &bytes)
{
    auto doc = std::make_shared<SvgDoc>();
    SvgParser(doc).parse(bytes);
    doc->showPage(0);
    return doc;
}

struct Editor {
    std::shared_ptr<GraphicsDisplayInfo> info = std::make_shared<GraphicsDisplayInfo>(true, false);
    std::unique_ptr<ZGraphicsView> view;
    std::shared_ptr<SvgDoc> doc;

    explicit Editor(const QByteArray &bytes)
    {
        doc = parsed(bytes);
        info->setSvgDoc(doc);
        info->setMachineTableRect(QRectF(0, 0, 1728, 864));
        view = std::make_unique<ZGraphicsView>(info, nullptr);
        view->setSize(QSizeF(1600, 1000));
        view->fitSceneRect(info->machineTableRect(), 0, 0, 0, 0, 10);
    }
};

// The content layer paints into a transparent raster image, as the Qt
// Quick painted item does (its fill colour is transparent); the reference
// draws into the same kind of image at the same placement.
QImage layerImage()
{
    return QImage(1600, 1000, QImage::Format_ARGB32_Premultiplied);
}

void paintLayer(Editor &editor, QImage &image)
{
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    editor.view->paint(&painter);
}

bool lastPaintWas(benchmark::State &state, const Editor &editor, ZContentRenderCache::Last expected)
{
    if (editor.view->lastContentPaint() == expected)
        return true;
    state.SkipWithError("the layer did not paint the way this benchmark measures");
    return false;
}

void countThreads(benchmark::State &state)
{
    // The painting thread works beside the pool's threads.
    state.counters["threads"] = QThreadPool::globalInstance()->maxThreadCount() + 1;
}

// Limits the painting to `threads` threads (the caller and threads - 1 of
// the pool) for the life of the object.
class PaintThreads
{
public:
    explicit PaintThreads(int threads) : m_saved(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(threads - 1);
    }
    ~PaintThreads() { QThreadPool::globalInstance()->setMaxThreadCount(m_saved); }

private:
    int m_saved;
};

// A forced repaint of everything: what a pan or a zoom costs, since the
// whole picture changes then. The argument is the number of painting
// threads.
void BM_ContentLayerFullRepaint20k(benchmark::State &state)
{
    PaintThreads threads(int(state.range(0)));
    Editor editor(drawing(20000));
    QImage image = layerImage();
    paintLayer(editor, image); // the first paint of a fresh drawing (both sides) is not timed
    for (auto _ : state) {
        editor.view->dropCachedContent();
        paintLayer(editor, image);
    }
    lastPaintWas(state, editor, ZContentRenderCache::Last::Full);
    countThreads(state);
}

// A repaint with nothing changed (the overlay's hover feedback, a repaint
// request without changes).
void BM_ContentLayerUnchangedRepaint20k(benchmark::State &state)
{
    Editor editor(drawing(20000));
    QImage image = layerImage();
    paintLayer(editor, image);
    for (auto _ : state)
        paintLayer(editor, image);
    lastPaintWas(state, editor, ZContentRenderCache::Last::Reused);
}

// A selection change of ten items followed by the repaint: only where
// those items lie is drawn again.
void BM_ContentLayerSelectionRepaint20k(benchmark::State &state)
{
    Editor editor(drawing(20000));
    QImage image = layerImage();
    paintLayer(editor, image);
    const auto children = editor.doc->page(-1)->getChildren();
    std::unordered_set<SNode *> sets[2];
    for (int i = 0; i < 10; ++i) {
        sets[0].insert(children[size_t(i) * 1999]);
        sets[1].insert(children[size_t(i) * 1999 + 1000]);
    }
    int turn = 0;
    for (auto _ : state) {
        editor.info->setSelectedItems(sets[turn++ % 2]);
        paintLayer(editor, image);
    }
    lastPaintWas(state, editor, ZContentRenderCache::Last::Partial);
    countThreads(state);
}

// The same drawing painted straight through in one pass on one thread: the
// layer's plain way of painting, for comparison.
void BM_ContentLayerSerialPaint20k(benchmark::State &state)
{
    Editor editor(drawing(20000));
    QImage image = layerImage();
    paintLayer(editor, image);
    const ZContentRenderCache::Scene scene = editor.view->contentScene();
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        ZContentRenderCache::paintDirect(&painter, scene);
    }
}

struct Reference {
    QSvgRenderer renderer{drawing(20000)};
    QImage image = layerImage();
    // The same placement as the content layer: the table fitted with a 10 pixel margin.
    QRectF target()
    {
        const double scale = std::min((1000.0 - 20) / 864, (1600.0 - 20) / 1728);
        return QRectF((1600 - 1728 * scale) / 2, (1000 - 864 * scale) / 2, 1728 * scale, 864 * scale);
    }
    void render(QImage &into)
    {
        into.fill(Qt::transparent);
        QPainter painter(&into);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, target());
    }
};

void BM_QSvgRendererRender20k(benchmark::State &state)
{
    Reference reference;
    reference.render(reference.image);
    for (auto _ : state)
        reference.render(reference.image);
}

// The reference timed the way of an unchanged repaint: its picture, drawn
// once, is shown again.
void BM_QSvgRendererUnchangedRepaint20k(benchmark::State &state)
{
    Reference reference;
    QImage picture = layerImage();
    reference.render(picture);
    for (auto _ : state) {
        reference.image.fill(Qt::transparent);
        QPainter painter(&reference.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawImage(QPointF(0, 0), picture);
    }
}

void BM_DragStep5k(benchmark::State &state)
{
    Editor editor(drawing(5000));
    const auto children = editor.doc->page(-1)->getChildren();
    editor.info->setSelectedItems(std::unordered_set<SNode *>(children.begin(), children.end()));
    auto &undo = UndoRedoManager::inst();
    undo.clearUndoStack();
    const auto id = ZUndo::CommandId::unique();
    int step = 0;
    for (auto _ : state) {
        const double d = (step++ % 200) < 100 ? 0.5 : -0.5;
        undo.addUndoCommand(new MoveCommand(id, editor.info->selectedItemSet(), Qt::NoModifier, QPointF(d, 0),
                                            editor.info));
    }
    undo.clearUndoStack();
}
BENCHMARK(BM_DragStep5k)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(5)->ReportAggregatesOnly(true)->Apply(addMinimum);

void BM_HoverHitTest10k(benchmark::State &state)
{
    Editor editor(drawing(10000));
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> x(0, 1600), y(0, 1000);
    for (auto _ : state) {
        const QPointF p(x(rng), y(rng));
        const QRectF hit(editor.info->mapToScene(p - QPointF(6, 6)), editor.info->mapToScene(p + QPointF(6, 6)));
        benchmark::DoNotOptimize(editor.doc->firstChildTouchingRect(hit, -1));
    }
}
BENCHMARK(BM_HoverHitTest10k)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)->Apply(addMinimum);

// A new process made from half of the drawing's nodes: one undo and one redo.
void BM_ProcessUndoRedo20k(benchmark::State &state)
{
    MessageDialog::setAutoAnswer(true);
    Editor editor(drawing(20000));
    auto pool = std::make_shared<QThreadPool>();
    auto model = std::make_shared<QmlProcessModel>(nullptr, QmlStructureProcess::defaultSettingsEntry(), pool);
    model->resetProcessList(editor.doc, true);
    const auto children = editor.doc->page(-1)->getChildren();
    const std::set<SNode *> half(children.begin(), children.begin() + children.size() / 2);
    auto &undo = UndoRedoManager::inst();
    undo.clearUndoStack();
    undo.addUndoCommand(new ProcessCommandCreateFromSelection(ZUndo::CommandId::unique(), model, editor.doc, half, {},
                                                              true, pool));
    if (model->count() != 2)
        state.SkipWithError("the process change did not happen");
    for (auto _ : state) {
        undo.doUndo();
        undo.doRedo();
    }
    undo.clearUndoStack();
}
BENCHMARK(BM_ProcessUndoRedo20k)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->Apply(addMinimum);

void registerRepaints()
{
    // On one thread and on eight; CPU time of the whole process beside the
    // wall time, since the reference paints on one thread.
    auto *full = benchmark::RegisterBenchmark("BM_ContentLayerFullRepaint20k", BM_ContentLayerFullRepaint20k);
    full->Arg(1)->Arg(8)->MeasureProcessCPUTime();
    for (auto *b : {full, benchmark::RegisterBenchmark("BM_QSvgRendererRender20k", BM_QSvgRendererRender20k),
                    benchmark::RegisterBenchmark("BM_ContentLayerUnchangedRepaint20k",
                                                 BM_ContentLayerUnchangedRepaint20k),
                    benchmark::RegisterBenchmark("BM_QSvgRendererUnchangedRepaint20k",
                                                 BM_QSvgRendererUnchangedRepaint20k),
                    benchmark::RegisterBenchmark("BM_ContentLayerSelectionRepaint20k",
                                                 BM_ContentLayerSelectionRepaint20k),
                    benchmark::RegisterBenchmark("BM_ContentLayerSerialPaint20k", BM_ContentLayerSerialPaint20k)}) {
        b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->ReportAggregatesOnly(true);
        addMinimum(b);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerRepaints();
    RatioReporter reporter({{"full repaint (arg: painting threads)", "BM_ContentLayerFullRepaint20k",
                             "BM_QSvgRendererRender20k"},
                            {"unchanged repaint", "BM_ContentLayerUnchangedRepaint20k",
                             "BM_QSvgRendererUnchangedRepaint20k"},
                            {"one-pass paint on one thread", "BM_ContentLayerSerialPaint20k",
                             "BM_QSvgRendererRender20k"}});
    runBenchmarks(argc, argv, {"--benchmark_repetitions=5"}, &reporter);
    return 0;
}
