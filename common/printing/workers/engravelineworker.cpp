/*
 * Produces raster rows by sliding a window of rendered rows over the region. initialize() must
 * settle the region, ditherer, renderer and row order first, since the window's size and starting
 * row depend on them. Each doWork() call then adds the row farthest ahead, drops rows that fell
 * out of the window, dithers the current row and passes it on. advance() moves to the next row and
 * decides the travel direction, which depends on whether the row was sent.
 */
#include "common/printing/workers/engravelineworker.h"

#include "common/database/processes/qmlstructureprocess.h"
#include "common/printing/dithering/ditherinterface.h"
#include "common/printing/dithering/stampfilter.h"
#include "common/printing/printgeneration.h"
#include "common/printing/rasterrenderer.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/debugging/debugsettings.h"
#include "common/utilities/debugging/printdebugger.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace PG = PrintGeneration;

// The fence is held by plain pointer and copied in initialize(), so the caller must keep it alive
// until then.
EngraveLineWorker::EngraveLineWorker(DataWorker *parent, int pageIndex, ProcessPtr process,
                                     const QPainterPath *fencePath, double fenceMargin)
    : SmartWorker(parent), m_pageIndex(pageIndex), m_process(std::move(process)), m_fencePath(fencePath),
      m_fenceMargin(fenceMargin)
{
}

EngraveLineWorker::~EngraveLineWorker() = default;

bool EngraveLineWorker::initialize()
{
    m_totalTimer.restart();
    m_logTimer.restart();
    const SettingsMap processMap = m_process ? m_process->settingsMap() : SettingsMap();
    const SettingsMap &jobMap = m_jobSettings.settings;
    const int type = m_machineInfo.machineType;
    const QPointF resolution = PG::resolution(jobMap, processMap, type);
    const QPointF scale = PG::getSvgToEngraveScale(m_document, resolution);
    const std::set<SNode *> processNodes = m_process ? m_process->svgNodes(m_pageIndex) : std::set<SNode *>();
    if (m_document) {
        DebugSettings debug;
        m_region = m_document->getContentRect(m_pageIndex, true, !debug.disablePageClip(), true, processNodes);
    }
    const QPainterPath fence = m_fencePath ? *m_fencePath : QPainterPath();
    if (fence.elementCount() > 0) {
        m_region = m_region.united(fence.boundingRect());
        // The margin is multiplied by the resolution to match the region: a margin of 2 at a
        // resolution of 20 adds 40 on each side. Without a fence the margin is ignored.
        const double mx = m_fenceMargin * resolution.x();
        const double my = m_fenceMargin * resolution.y();
        m_region.adjust(-mx, -my, mx, my);
    }
    const int dither = PG::ditherType(jobMap, processMap, type, m_jobSettings.oldFirmware);
    const QTransform transform = PG::svgToEngraveTransform(m_document, resolution);
    const std::shared_ptr<StampFilter> filter =
        PG::createStampFilter(jobMap, processMap, fence, transform, type, dither);
    m_ditherer = createDitherer(dither, processMap, type);
    m_renderer = std::make_unique<RasterRenderer>(m_document, m_pageIndex, scale, m_region,
                                                  m_process ? m_process->allNodesOfPage(m_pageIndex)
                                                            : std::set<SNode *>(),
                                                  filter);
    m_topRow = m_renderer->rect().top();
    m_bottomRow = m_renderer->rect().bottom();
    m_bottomUp = PG::rasterOrder(jobMap, processMap, type);
    m_forward = true;
    m_unidirectional = PG::engraveUnidirectional(processMap, type);
    m_fullWidth = PG::settingValue(processMap, "engraveHighQuality", "0") == QLatin1String("1");
    m_step = m_bottomUp ? -1 : 1;
    m_currentRow = m_bottomUp ? m_bottomRow : m_topRow;
    m_neighbours = m_ditherer->lookAheadLines();
    // A ditherer that looks ahead needs its neighbours before the first row. With 2 look-ahead
    // lines and a start at top row 0, rows 0, 1 and 2 are loaded here; rows outside the raster are
    // left out. With 0 lines doWork() loads the current row itself.
    if (m_neighbours > 0) {
        setRow(m_currentRow);
        for (int i = 1; i <= m_neighbours; ++i) {
            if (m_currentRow - i >= m_topRow && !(i == m_neighbours && !m_bottomUp))
                setRow(m_currentRow - i);
            if (m_currentRow + i <= m_bottomRow && !(i == m_neighbours && m_bottomUp))
                setRow(m_currentRow + i);
        }
    }
    if (m_debugger)
        m_debugger->beginEngraving(m_region, resolution, m_process ? m_process->processName() : QString());
    DebugSettings debug;
    if (debug.hasSkipRasterLines()) {
        m_skipping = true;
        m_skipLines = debug.skipRasterLines();
        m_skipOffset = debug.skipRasterOffset();
    }
    return true;
}

void EngraveLineWorker::setRow(int row)
{
    m_buffer.set(row, BufferLine(m_renderer->line(row)));
}

bool EngraveLineWorker::advance(bool changeDirection)
{
    m_currentRow += m_step;
    // Only a row that was sent turns the head around. If row 0 goes forward and row 1 is blank,
    // row 2 goes backward, so the rows sent keep alternating.
    if (changeDirection && !m_unidirectional)
        m_forward = !m_forward;
    return m_currentRow < m_topRow || m_currentRow > m_bottomRow;
}

bool EngraveLineWorker::doWork()
{
    // Also covers an empty raster, whose bottom row lies above its top row: it ends without
    // output.
    if (m_currentRow < m_topRow || m_currentRow > m_bottomRow)
        return true;
    // At either edge of a renderer band the process() call ends after this row, whatever is left
    // of its step budget.
    if (m_renderer->isLastRowOfBand(m_currentRow) || m_renderer->isBandStart(m_currentRow))
        requestYield();
    const int n = m_neighbours;
    // Near the end this row lies past the raster: with n = 2 and a last row of 99, row 98 asks for
    // row 100, so the renderer has to answer for rows outside its rectangle.
    const int ahead = m_bottomUp ? m_currentRow - n : m_currentRow + n;
    setRow(ahead);
    m_buffer.removeBefore(m_currentRow - n);
    m_buffer.removeAfter(m_currentRow + n);
    const BufferLine dithered = m_ditherer->dither(m_buffer, m_currentRow);
    const int length = int(dithered.data.size());
    int left = dithered.leadingBlank;
    int right = dithered.trailingBlank;
    if (length - left - right <= 0)
        return advance(false);
    if (m_fullWidth) {
        left = 0;
        // In full-width mode the left blank stays and only bytes beyond the raster width may go. A
        // width of 800 needs 100 bytes at one bit per pixel, so of 104 bytes with 10 blank at the
        // end only 4 are cut.
        right = std::max(0, std::min(right, length - int(std::ceil(m_renderer->rect().width() * 0.125))));
    }
    std::vector<unsigned char> line(dithered.data.begin() + left, dithered.data.end() - right);
    // Written before the reversal below, so the debugger gets the bytes from left to right for
    // both directions.
    if (m_debugger)
        m_debugger->writeEngravingLine(QByteArray(reinterpret_cast<const char *>(line.data()), int(line.size())),
                                       left, m_currentRow);
    if (!m_forward)
        std::reverse(line.begin(), line.end());
    if (m_skipping) {
        const int start = m_bottomUp ? m_bottomRow : m_topRow;
        const int period = m_skipLines + 1;
        // The second modulo keeps the phase from going negative, as it would before the offset or
        // when rows run upward. Going down with 2 skipped lines and offset 1, the first row gives
        // -1, then 2, and is blanked; the rows 1, 4 and 7 after the start keep their data.
        const int phase = ((m_currentRow - m_skipOffset - start) % period + period) % period;
        // A skipped row is still sent, as zeros, so row positions and the alternation of direction
        // do not change.
        if (phase != 0)
            std::fill(line.begin(), line.end(), 0);
    }
    // Blanks are counted in bytes, and at one bit per pixel a byte spans 8 pixels: 5 blank bytes
    // move x by 40. x is the left end of the data for backward rows too.
    const double x = m_renderer->rect().left() + left * (m_ditherer->bitsPerPixel() == 1 ? 8 : 1);
    const double y = m_currentRow;
    for (const auto &output : m_outputs)
        output->addRasterLine(m_jobSettings, m_machineInfo, x, y, line, m_forward, m_process);
    if (!m_diagnostics) {
    } else if (m_logTimer.elapsed() > 500) {
        const int done = m_bottomUp ? (m_bottomRow - m_currentRow) + 1 : (m_currentRow - m_topRow) + 1;
        const int total = m_bottomRow - m_topRow + 1;
        qDebug() << "Raster progress:" << done << "of" << total << "->" << double(done) / total << "in"
                 << m_totalTimer.elapsed() << "ms";
        m_logTimer.restart();
    }
    return advance(true);
}

void EngraveLineWorker::finish()
{
    if (!m_aborted && m_diagnostics)
        qDebug() << "Time in processing raster:" << m_totalTimer.elapsed() << "ms";
    if (m_debugger)
        m_debugger->endEngraving();
}

double EngraveLineWorker::progress()
{
    const int total = m_bottomRow - m_topRow + 1;
    if (total <= 0)
        return 1;
    // Counts the rows already passed: row 25 of 0 to 99, going down, gives 0.25.
    const int done = m_bottomUp ? m_bottomRow - m_currentRow : m_currentRow - m_topRow;
    return std::clamp(double(done) / total, 0.0, 1.0);
}

QString EngraveLineWorker::progressText()
{
    return tr("Generating engrave data.");
}
