#pragma once

#include "common/jobsavetypes.h"

#include <QByteArray>
#include <QThread>

#include <memory>

class SvgDoc;

// Writes a clone of a job's drawing as SVG text on its own thread and hands
// the text back by signal; the save itself then runs on the GUI thread.
// Each worker carries the sequence number of its request, so that a save
// that finishes after a newer one of the same job can be dropped.
class DatabaseSaveWorker : public QThread
{
    Q_OBJECT
public:
    DatabaseSaveWorker(JobSaveTypes::SaveType saveType, bool bringToTop, bool updateFromColorModel,
                       const std::shared_ptr<SvgDoc> &doc, const QByteArray &originalJobData,
                       quint64 sequence = 0, int jobId = -1);
    ~DatabaseSaveWorker() override;

    quint64 sequence() const { return m_sequence; }
    int jobId() const { return m_jobId; }
    // Writes the SVG text and emits ready; what run does on the thread.
    void writeAndReport();

signals:
    void ready(JobSaveTypes::SaveType saveType, bool bringToTop, bool updateFromColorModel, bool updateJobData,
               bool svgDocIsDirty, QByteArray jobData, QByteArray originalJobData);
    // The same, with the request's sequence number and job.
    void readyInSequence(quint64 sequence, int jobId, JobSaveTypes::SaveType saveType, bool bringToTop,
                         bool updateFromColorModel, bool updateJobData, bool svgDocIsDirty, QByteArray jobData,
                         QByteArray originalJobData);

protected:
    void run() override;

private:
    JobSaveTypes::SaveType m_saveType;
    bool m_bringToTop;
    bool m_updateFromColorModel;
    bool m_svgDocIsDirty;
    std::shared_ptr<SvgDoc> m_document;
    QByteArray m_originalJobData;
    quint64 m_sequence;
    int m_jobId;
};
