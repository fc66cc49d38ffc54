/*
 * Runs in three stages: checks, raster lines, done. The checks come before the line worker exists,
 * so a refused job sends no raster row from here. After that each step makes one process() call on
 * the line worker, which lets control return to the caller between its parts.
 */
#include "common/printing/workers/engraveworker.h"

#include "common/printing/printgeneration.h"
#include "common/printing/workers/engravelineworker.h"

namespace PG = PrintGeneration;

// The base constructor has already copied the job settings and machine info from the parent, so
// usesStampFence() can read them in this list.
EngraveWorker::EngraveWorker(DataWorker *parent, int pageIndex, ProcessPtr process, bool severalProcesses,
                             const QRectF &pageRect, const QPainterPath *fencePath)
    : DataWorker(parent, 1), m_pageIndex(pageIndex), m_process(std::move(process)),
      m_severalProcesses(severalProcesses), m_pageRect(pageRect),
      m_stampFence(PG::usesStampFence(m_jobSettings.settings, m_machineInfo.machineType, m_jobSettings.oldFirmware)),
      m_fencePath(fencePath)
{
}

EngraveWorker::~EngraveWorker() = default;

bool EngraveWorker::initialize()
{
    if (m_machineInfo.machineType == Machine::GALVO_24) {
        abortProcessing(tr("Cannot generate %1 data for this laser system.").arg(tr("Engrave")));
        return false;
    }
    return true;
}

bool EngraveWorker::doWork()
{
    switch (m_stage) {
    case 0: {
        // The abort is already recorded, so returning true merely ends the work phase.
        if (abortOnBrokenPicture(m_process, m_pageIndex))
            return true;
        // A fence without area counts as none: a single horizontal line has a bounding box of
        // height 0.
        const bool fenceEmpty = !m_fencePath || m_fencePath->isEmpty() || m_fencePath->boundingRect().isEmpty();
        if (m_stampFence && fenceEmpty) {
            const int fenceType = PG::settingValue(m_jobSettings.settings, "stampFence", "0").toInt();
            const QString reason =
                fenceType == 0 ? tr("To provide a fence, there must be at least one vector process.") : QString();
            QString message = tr("Please provide a valid fence for this stamp job.");
            if (!reason.isEmpty())
                message += "\n\n" + reason;
            abortProcessing(message);
            return true;
        }
        const double margin =
            m_stampFence ? PG::settingValue(m_jobSettings.settings, "stampFenceMargins", "0").toDouble() : 0.0;
        m_lineWorker = std::make_unique<EngraveLineWorker>(this, m_pageIndex, m_process, m_fencePath, margin);
        m_stage = 1;
        return false;
    }
    case 1:
        // True means finished or aborted alike. An abort needs no handling here, because the line
        // worker has passed it to this worker as its parent.
        if (m_lineWorker->process())
            m_stage = 2;
        return false;
    default:
        return true;
    }
}

double EngraveWorker::progress()
{
    // The raster lines fill the upper half: a line worker at 0.5 gives 0.75.
    if (m_stage == 1 && m_lineWorker)
        return 0.5 + 0.5 * m_lineWorker->progress();
    return m_stage * 0.5;
}

QString EngraveWorker::progressText()
{
    return m_stage == 1 && m_lineWorker ? m_lineWorker->progressText() : QString();
}
