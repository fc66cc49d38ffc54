#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

#include <memory>

class QSemaphore;
class QTemporaryDir;

// Converts one spooled PostScript job to SVG with the suite's converter
// program (the "ghostscript" folder beside the dashboard program). Lives on
// a thread of its own; at most five conversions run in the process at once.
// Every run ends once: with signal_svgReady then signal_finished, or with
// one signal_terminateJob (after signal_keepJob when the job is to be kept
// until there is room for it).
class GSManager : public QObject
{
    Q_OBJECT
public:
    GSManager(const QString &jobId, const QString &spoolFile, QObject *parent = nullptr);
    ~GSManager() override;

    // The converter: "ghostscript/gswin64c" in the program's own folder.
    static QString ghostscriptFolder();
    static QString ghostscriptProgram();
    // Tests point the converter elsewhere; an empty folder restores the
    // program's own.
    static void setGhostscriptFolder(const QString &folder);

    static QSemaphore &conversionSemaphore();

    // The job's name (its title), by which the operator's messages name it;
    // set before the run starts.
    void setJobTitle(const QString &title) { m_jobTitle = title; }
    // Whether the copies the document asks of the printer itself (its
    // NumCopies) become pages of the drawing; set before the run starts.
    void setDocumentCopies(bool made) { m_documentCopies = made; }
    // With those made: the printer's copies until the document asks for
    // its own (copies its sender left to the printer); set before the run
    // starts.
    void setPrinterCopies(int copies) { m_printerCopies = copies; }

signals:
    void signal_svgReady(QString jobId, QByteArray data);
    void signal_finished(QString jobId);
    void signal_warning(QString title, QString message);
    void signal_error(QString title, QString message);
    void signal_terminateJob(QString jobId);
    // The job could not be converted for want of room, through no fault of
    // its own: its spool file stays, to be taken in again once there is
    // room (or at the next start).
    void signal_keepJob(QString jobId);

public slots:
    void start();
    void finishSvgProcess(int exitCode, QProcess::ExitStatus exitStatus);
    void handleSvgProcessError(QProcess::ProcessError error);
    void killProcess();

private:
    void releasePermit();

    std::unique_ptr<QProcess, void (*)(QObject *)> m_process;
    // The temporary folder of the run's converter, removed when the run
    // ends: a converter ended outright cannot remove what it made there.
    std::unique_ptr<QTemporaryDir> m_workFolder;
    bool m_cancelled = false;
    bool m_permitHeld = false;
    QString m_jobId;
    QString m_spoolFile;
    QString m_jobTitle;
    bool m_documentCopies = false;
    int m_printerCopies = 1;
};
