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
    // The signals cross to the GUI thread with the save's type.
    qRegisterMetaType<JobSaveTypes::SaveType>("JobSaveTypes::SaveType");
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
    emit ready(m_saveType, m_bringToTop, m_updateFromColorModel, true, m_svgDocIsDirty, text, m_originalJobData);
    emit readyInSequence(m_sequence, m_jobId, m_saveType, m_bringToTop, m_updateFromColorModel, true,
                         m_svgDocIsDirty, text, m_originalJobData);
}
