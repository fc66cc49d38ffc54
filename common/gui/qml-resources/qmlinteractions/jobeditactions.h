#pragma once

#include <QObject>
#include <QVariantList>

#include <memory>

class GraphicsDisplay;
class QmlJobMaterialModel;
class QThreadPool;
class SvgDoc;

// What the job and material edit dialogs do with the open drawing: the
// item models take the drawing as a document object, which QML cannot hold,
// so the dialogs pass the display that shows it. Process edits on a drawing
// go onto the editor's undo stack. Without a display (or before its drawing
// has loaded) the edits that need the drawing report false.
class JobEditActions : public QObject
{
    Q_OBJECT
    // A question of the program is open and waits for the operator (it runs
    // its own event loop): the dialog it was asked from, and the job it
    // shows, stay as they are until the answer.
    Q_PROPERTY(bool questionOpen READ questionOpen NOTIFY questionOpenChanged)
public:
    explicit JobEditActions(QObject *parent = nullptr);
    ~JobEditActions() override;

    // The process model of the model's current item over the display's
    // drawing; false without a loaded drawing.
    Q_INVOKABLE bool createProcessModel(QObject *itemModel, QObject *display, bool setBlankValuesToDefaults,
                                        int machineType, int usage);
    Q_INVOKABLE bool resetProcessModel(QObject *itemModel, QObject *display, int usage);
    // Saves (or adds) the current item with the display's drawing.
    Q_INVOKABLE bool saveItemWithData(QObject *itemModel, QObject *display, int saveType, bool bringToTop);
    Q_INVOKABLE bool addItemWithData(QObject *itemModel, QObject *display);
    // Undoable process edits over the drawing.
    Q_INVOKABLE bool splitProcessByColors(QObject *itemModel, QObject *display, int processIndex,
                                          bool separateWhiteNodes);
    Q_INVOKABLE bool splitProcessByHairlines(QObject *itemModel, QObject *display, int processIndex, int machineType,
                                             bool separateWhiteNodes);
    // The source process's objects and query join the target process.
    Q_INVOKABLE bool mergeProcesses(QObject *itemModel, QObject *display, int sourceIndex, int targetIndex,
                                    bool separateWhiteNodes);
    // Several processes (indices in the order given) join the target
    // process in one undoable step; the target is the one that remains.
    Q_INVOKABLE bool mergeProcessesInto(QObject *itemModel, QObject *display, const QVariantList &sourceIndices,
                                        int targetIndex, bool separateWhiteNodes);
    // Without a drawing the process row is removed; the last one stays.
    Q_INVOKABLE bool deleteProcess(QObject *itemModel, QObject *display, int processIndex, bool separateWhiteNodes);
    // The processes of a backup (the item's stored process XML) over the drawing.
    Q_INVOKABLE bool restoreProcesses(QObject *itemModel, QObject *display, const QString &backup);
    // Starts the print-time estimates of every process over the drawing for
    // the machine (a Machine object); false without drawing or machine.
    Q_INVOKABLE bool refreshTimeEstimations(QObject *itemModel, QObject *display, QObject *machine,
                                            bool stitchVectors);
    // The estimates made for the processes of the job as it is stored (it
    // was saved while they were made, or they were never made for it) stored
    // with it, and its list row read again: the job list shows the run time
    // of the job as stored. For a job with no unsaved change: nothing is
    // written while a save runs, or while the stored processes differ from
    // those on show in their settings or order, or hold an estimate that
    // those on show lack.
    Q_INVOKABLE bool storeTimeEstimations(QObject *itemModel);
    // Asks the operator what becomes of the unsaved changes of a job that is
    // being closed: 0 save them, 1 discard them, 2 keep editing (offered
    // only when the caller can stay open).
    Q_INVOKABLE int askAboutUnsavedChanges(const QString &jobName, bool allowKeepEditing);
    // Delivers the keys and clicks the operator gave while this thread was
    // busy (a save waiting for the database held by another program): a
    // dialog that closes once its save is done first takes what was typed
    // into it meanwhile. Bounded; nested in the caller's step.
    Q_INVOKABLE void takeInputGivenMeanwhile();
    bool questionOpen() const;
    // The current item's processes as the text they are stored as.
    Q_INVOKABLE QString currentProcessData(QObject *itemModel) const;
    // Job settings of a library entry applied to the current job's drawing,
    // made fit for the machine when one is given; one undo step.
    Q_INVOKABLE bool importSettings(QObject *itemModel, QObject *entry, QObject *display, bool separateWhiteNodes,
                                    QObject *machine = nullptr);
    // A material of the library (its list entry) taken into the process of
    // that index: one undo step over the display's drawing; without a
    // drawing (a set of job settings) no step is kept. False when nothing
    // was imported (the operator has been told why).
    Q_INVOKABLE bool importMaterial(QObject *itemModel, QObject *entry, QObject *display, int processIndex,
                                    int machineType, bool separateWhiteNodes);

signals:
    void questionOpenChanged();

private:
    static std::shared_ptr<SvgDoc> documentOf(QObject *display);
    static QmlJobMaterialModel *modelOf(QObject *itemModel);

    std::shared_ptr<QThreadPool> pool;
};
