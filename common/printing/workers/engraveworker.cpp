#include "common/printing/workers/engraveworker.h"

#include "common/database/processes/qmlstructureprocess.h"
#include "common/printing/printgeneration.h"
#include "common/printing/workers/engravelineworker.h"
#include "common/svg/graphics/imagenode.h"
#include "common/svg/nodes/nodebasics.h"

namespace PG = PrintGeneration;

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
        // A picture that decodes in part or not at all would be engraved
        // short, or left out, without a word.
        if (m_process) {
            for (SNode *node : m_process->allNodesOfPage(m_pageIndex)) {
                const ImageNode *image = Nodes::asImageNode(node);
                if (image && !image->decodesWhole()) {
                    abortProcessing(tr("A picture on page %1 of the job \"%2\" could not be read whole: its data is "
                                       "damaged or cut short.")
                                        .arg(m_pageIndex + 1)
                                        .arg(m_jobSettings.jobName));
                    return true;
                }
            }
        }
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
        if (m_lineWorker->process())
            m_stage = 2;
        return false;
    default:
        return true;
    }
}

double EngraveWorker::progress()
{
    if (m_stage == 1 && m_lineWorker)
        return 0.5 + 0.5 * m_lineWorker->progress();
    return m_stage * 0.5;
}

QString EngraveWorker::progressText()
{
    return m_stage == 1 && m_lineWorker ? m_lineWorker->progressText() : QString();
}
