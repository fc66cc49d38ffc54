#pragma once

#include "common/printing/printjobsettings.h"
#include "common/printing/printmachineinfo.h"
#include "common/printing/printoutput.h"

#include <QCoreApplication>
#include <QString>

#include <atomic>
#include <memory>

class SvgDoc;
namespace Debug {
class PrintDebugger;
}

// One node of the print worker tree. The tree is driven by repeated calls of
// process() on its root; every call does a bounded amount of work, so the
// caller can report progress and cancel between calls. No exception leaves
// process(): a failing phase aborts the whole tree.
class DataWorker
{
    Q_DECLARE_TR_FUNCTIONS(DataWorker)

public:
    // The root of a tree.
    DataWorker(std::shared_ptr<SvgDoc> document, PrintOutputList outputs, PrintJobSettings jobSettings,
               PrintMachineInfo machineInfo, bool diagnostics, int stepsPerCall);
    // A child that copies document, outputs, debugger and records from its parent.
    DataWorker(DataWorker *parent, int stepsPerCall);
    virtual ~DataWorker();

    DataWorker(const DataWorker &) = delete;
    DataWorker &operator=(const DataWorker &) = delete;

    // One call of the phase machine: true when done (finished, nothing to do
    // or aborted).
    bool process();
    void processToEnd();

    void abortProcessing(const QString &message);
    void abortOnUnhandledError();
    // Gives up because `step`, a pipeline of its own that this worker runs,
    // was aborted: with the step's reason (the unhandled-error text when it
    // gave none), told once (not again when the step has shown it).
    void abortAfterStep(const DataWorker &step);
    // Why the tree was aborted (the first reason given in it); empty when it
    // was not, or was aborted without a reason.
    QString abortMessage() const { return m_abortMessage; }
    // A print that goes on but not as the operator may expect it (what the
    // tree was warned of first): logged, shown when the tree shows messages,
    // and kept on the root for a caller that tells the operator itself.
    void warnOperator(const QString &message);
    QString warningMessage() const { return m_warningMessage; }
    // The title and text of the message box of an abort with that reason.
    static QString abortTitle();
    static QString abortNotice(const QString &message);
    // The reason given for an error that no step foresaw.
    static QString unhandledErrorText();
    static QString joinProgressText(const QString &first, const QString &second);

    // A flag that another thread sets to have the tree given up (the program
    // ending): a long step that checks it ends part way, and the tree is
    // aborted without a message. Set on the root; its children read it there.
    void setStopFlag(std::shared_ptr<const std::atomic<bool>> flag) { m_stopFlag = std::move(flag); }
    // The root's flag; null when none was set.
    const std::atomic<bool> *stopFlag() const;
    bool stopRequested() const;

    void setStepsPerCall(int steps) { m_stepsPerCall = steps < 2 ? 1 : steps; }
    int stepsPerCall() const { return m_stepsPerCall; }
    void requestYield() { m_yieldRequested = true; }
    bool yieldRequested() const { return m_yieldRequested; }
    void setShowMessages(bool show) { m_showMessages = show; }
    bool showMessages() const { return m_showMessages; }

    std::shared_ptr<SvgDoc> document() const { return m_document; }
    PrintOutputList outputs() const { return m_outputs; }
    std::shared_ptr<Debug::PrintDebugger> debugger() const { return m_debugger; }
    PrintJobSettings jobSettings() const { return m_jobSettings; }
    PrintMachineInfo machineInfo() const { return m_machineInfo; }
    bool diagnostics() const { return m_diagnostics; }
    bool aborted() const { return m_aborted; }
    DataWorker *parent() const { return m_parent; }

    virtual double progress() = 0;
    virtual QString progressText() = 0;

protected:
    virtual bool initialize() = 0;
    virtual void finish() = 0;
    virtual void beforeWork() {}
    virtual bool doWork() = 0;
    virtual void afterWork() {}
    // Gives up when a picture among the process's nodes of the page decodes
    // only in part or not at all: rendered, it would be engraved or filled
    // short, or left out, without a word. True when it gave up.
    bool abortOnBrokenPicture(const ProcessPtr &process, int pageIndex);

    std::shared_ptr<SvgDoc> m_document;
    PrintOutputList m_outputs;
    std::shared_ptr<Debug::PrintDebugger> m_debugger;
    bool m_diagnostics = true;
    PrintJobSettings m_jobSettings;
    PrintMachineInfo m_machineInfo;
    bool m_aborted = false;

private:
    int advancePhase();
    void initCommon(int stepsPerCall);

    int m_phase = 0;
    DataWorker *m_parent = nullptr;
    int m_stepsPerCall = 1;
    bool m_yieldRequested = false;
    bool m_showMessages = true;
    QString m_abortMessage;
    QString m_warningMessage;
    std::shared_ptr<const std::atomic<bool>> m_stopFlag;
};
