#include "common/qmlmodels/databasesaveworker.h"

#include "common/svg/svgcreator.h"
#include "common/svg/svgdoc.h"

// A drawing opened with its first form kept (edited in an earlier session)
// still differs from that form, changed now or not: the save keeps the copy.
DatabaseSaveWorker::DatabaseSaveWorker(JobSaveTypes::SaveType saveType, bool bringToTop, bool updateFromColorModel,
                                       const std::shared_ptr<SvgDoc> &doc, const QByteArray &originalJobData,
                                       quint64 sequence, int jobId)
    : QThread(nullptr), m_saveType(saveType), m_bringToTop(bringToTop), m_updateFromColorModel(updateFromColorModel),
      m_svgDocIsDirty(doc && (doc->drawingModified || doc->hasOriginalJobData)), m_document(doc ? doc->clone() : nullptr),
      m_originalJobData(originalJobData), m_sequence(sequence), m_jobId(jobId)
{
    // The copy is let go on the worker's thread as soon as it is written.
    if (m_document)
        m_document->moveToThread(this);
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

DatabaseSaveWorker::~DatabaseSaveWorker()
{
    // Never joined from here: the thread deletes its worker once finished.
}

void DatabaseSaveWorker::run()
{
    writeAndReport();
}

void DatabaseSaveWorker::writeAndReport()
{
    QByteArray text;
    if (m_document) {
        SvgCreator creator(m_document);
        text = creator.createSvg(QString());
    }
    // Written: the copy of the drawing (as large as the drawing's tree) is
    // not held while the text is stored, nor while what follows the save
    // (a print of the stored job) reads the drawing again.
    m_document.reset();
    emit ready(m_saveType, m_bringToTop, m_updateFromColorModel, true, m_svgDocIsDirty, text, m_originalJobData);
    emit readyInSequence(m_sequence, m_jobId, m_saveType, m_bringToTop, m_updateFromColorModel, true,
                         m_svgDocIsDirty, text, m_originalJobData);
}
