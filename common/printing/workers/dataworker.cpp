/*
 * Runs a worker through numbered phases: initialize, repeated work steps, finish, done. A child
 * copies the job data of its parent when it is built and keeps a pointer to it. The stop flag is
 * looked up along that pointer, while aborts and the first abort and warning texts are passed up
 * it. An abort marks a worker and its ancestors, not its children or siblings, so a parent learns
 * of a child's failure from its own state.
 */
#include "common/printing/workers/dataworker.h"

#include "common/database/processes/qmlstructureprocess.h"
#include "common/messages/messagedialog.h"
#include "common/printing/printgeneration.h"
#include "common/svg/graphics/imagenode.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/common/sparedescriptors.h"
#include "common/utilities/common/threadstartwait.h"
#include "common/utilities/debugging/printdebugger.h"

#include <QDebug>
#include <QThreadPool>
#include <QVector>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <exception>

DataWorker::DataWorker(std::shared_ptr<SvgDoc> document, PrintOutputList outputs, PrintJobSettings jobSettings,
                       PrintMachineInfo machineInfo, bool diagnostics, int stepsPerCall)
    : m_document(std::move(document)), m_outputs(std::move(outputs)), m_diagnostics(diagnostics),
      m_jobSettings(std::move(jobSettings)), m_machineInfo(std::move(machineInfo))
{
    const bool rasterMode = PrintGeneration::isStampOr3D(m_jobSettings.settings, m_machineInfo.machineType);
    m_debugger = std::make_shared<Debug::PrintDebugger>(rasterMode, m_diagnostics, m_machineInfo.machineType,
                                                        m_machineInfo.tableSize);
    initCommon(stepsPerCall);
}

DataWorker::DataWorker(DataWorker *parent, int stepsPerCall) : m_parent(parent)
{
    // Without a parent the worker still gets built, with a null document and no outputs; only the
    // log tells of it.
    if (parent) {
        m_document = parent->m_document;
        m_outputs = parent->m_outputs;
        m_debugger = parent->m_debugger;
        m_diagnostics = parent->m_diagnostics;
        m_jobSettings = parent->m_jobSettings;
        m_machineInfo = parent->m_machineInfo;
    } else {
        qCritical().noquote() << "Incorrect use of DataWorker!" << "Please provide a parent or the necessary data.";
    }
    initCommon(stepsPerCall);
}

DataWorker::~DataWorker() = default;

void DataWorker::initCommon(int stepsPerCall)
{
    m_phase = 0;
    setStepsPerCall(stepsPerCall);
    m_yieldRequested = false;
    m_aborted = false;
    // Copied once: a later setShowMessages() on the parent does not reach children that exist
    // already, so it has to be called before they are built.
    m_showMessages = m_parent ? m_parent->m_showMessages : true;
}

const std::atomic<bool> *DataWorker::stopFlag() const
{
    // The flag is read at the root, so one set on a child has no effect.
    const DataWorker *root = this;
    while (root->m_parent)
        root = root->m_parent;
    return root->m_stopFlag.get();
}

bool DataWorker::stopRequested() const
{
    const std::atomic<bool> *flag = stopFlag();
    return flag && flag->load();
}

int DataWorker::advancePhase()
{
    // Phase 3 is the end state and is never left.
    if (m_phase != 3)
        ++m_phase;
    return m_phase;
}

bool DataWorker::process()
{
    m_yieldRequested = false;
    switch (m_phase) {
    case 0:
        try {
            // A false result means there is nothing to do: the phase stays 0, and neither doWork()
            // nor finish() runs.
            if (!initialize())
                return true;
            advancePhase();
            // Normally false, so that the caller comes back for the work phase; true when
            // initialize() aborted but still returned true.
            return m_aborted;
        } catch (const std::exception &e) {
            qCritical().noquote() << "Standard exception while initializing a print-file worker:" << e.what();
        } catch (...) {
            qCritical().noquote() << "Unknown exception while initializing a print-file worker.";
        }
        abortOnUnhandledError();
        advancePhase();
        return m_aborted;
    case 1:
        beforeWork();
        for (int i = 0; i < m_stepsPerCall; ++i) {
            try {
                // The last step returns false even when it aborted, because finish() still has to
                // run in the next call.
                if (doWork()) {
                    afterWork();
                    advancePhase();
                    return false;
                }
            } catch (const std::exception &e) {
                qCritical().noquote() << "Standard exception while running a print-file worker:" << e.what();
                abortOnUnhandledError();
            } catch (...) {
                qCritical().noquote() << "Unknown exception while running a print-file worker.";
                abortOnUnhandledError();
            }
            // A yield gives up the rest of the step budget: with 100 steps per call and a request
            // in the third, the other 97 are not run in this call.
            if (m_yieldRequested) {
                afterWork();
                return false;
            }
        }
        afterWork();
        // An abort seen here ends the worker with the phase still at 1, so a caller that stops at
        // true never gets to finish().
        return m_aborted;
    case 2:
        try {
            finish();
        } catch (const std::exception &e) {
            qCritical().noquote() << "Standard exception while finishing a print-file worker:" << e.what();
            abortOnUnhandledError();
        } catch (...) {
            qCritical().noquote() << "Unknown exception while finishing a print-file worker.";
            abortOnUnhandledError();
        }
        // The phase moves on even after a failed finish(), so a further call returns true without
        // finishing twice.
        advancePhase();
        return true;
    default:
        return true;
    }
}

void DataWorker::processToEnd()
{
    while (!process()) {
    }
}

void DataWorker::abortProcessing(const QString &message)
{
    m_aborted = true;
    if (!message.isEmpty()) {
        // The text is stored up the whole chain before the parents are aborted. Each worker keeps
        // the first one it got, so a later abort cannot hide the cause.
        qCritical().noquote() << "Aborting process:" << message;
        // The root keeps why the tree was aborted: a caller that shows no
        // message box of the tree tells the operator itself.
        for (DataWorker *worker = this; worker; worker = worker->m_parent)
            if (worker->m_abortMessage.isEmpty())
                worker->m_abortMessage = message;
        if (m_showMessages)
            MessageDialog::inst()->showModalMessage(QMessageBox::Critical, abortTitle(), abortNotice(message), false,
                                                    QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    }
    // The empty text marks the parents as aborted without logging or showing the message again at
    // each level.
    if (m_parent)
        m_parent->abortProcessing(QString());
}

void DataWorker::warnOperator(const QString &message)
{
    bool first = false;
    for (DataWorker *worker = this; worker; worker = worker->m_parent)
        if (worker->m_warningMessage.isEmpty()) {
            worker->m_warningMessage = message;
            first = true;
        }
    // The time estimates run the same steps for every edit: logged once a
    // tree, at debug level; the caller that prints tells the operator.
    if (first)
        qDebug().noquote() << "Print warning:" << message;
    if (first && m_showMessages)
        MessageDialog::inst()->showMessage(QMessageBox::Warning, tr("Warning"), message);
}

QString DataWorker::abortTitle()
{
    return tr("Print Generation Error");
}

QString DataWorker::abortNotice(const QString &message)
{
    return message + "\n\n" + "<font color=\"dimgray\">" +
           tr("Note: Job printing has been canceled. This job will not be printed to the laser system.") + "</font>";
}

QString DataWorker::unhandledErrorText()
{
    return tr("Unhandled error occurred.") + " " + tr("If this error persists, contact Talvex Support.");
}

bool DataWorker::abortOnBrokenPicture(const ProcessPtr &process, int pageIndex)
{
    if (!process)
        return false;
    QVector<const ImageNode *> images;
    for (SNode *node : process->allNodesOfPage(pageIndex))
        if (const ImageNode *image = Nodes::asImageNode(node))
            images.append(image);
    // A JPEG's check reads its coded data whole, once for each picture (its
    // answer is kept with the picture): the pictures are checked side by
    // side, the answers then taken in order. A thread the pool makes for
    // that takes a descriptor for its wakeup, and one that finds none ends
    // the program: short of them, this thread checks them all in the loop.
    const int helpers = std::min(int(images.size()) - 1, QThreadPool::globalInstance()->maxThreadCount());
    // This thread takes part in the work, hence one helper fewer than pictures: 3 pictures and a
    // pool of 8 give 2 helpers, and a single picture gives 0 and goes straight to the loop.
    if (helpers > 0) {
        if (SpareDescriptors::available(helpers + ThreadStartWait::kForAThread))
            QtConcurrent::blockingMap(images, [](const ImageNode *image) { image->decodesWhole(); });
        else
            qInfo() << "Too few file descriptors left to check the pictures of page" << pageIndex + 1
                    << "side by side; they are checked one after the other";
    }
    for (const ImageNode *image : qAsConst(images)) {
        if (!image->decodesWhole()) {
            abortProcessing(tr("A picture on page %1 of the job \"%2\" could not be read whole: its data is damaged "
                               "or cut short.")
                                .arg(pageIndex + 1)
                                .arg(m_jobSettings.jobName));
            return true;
        }
    }
    return false;
}

void DataWorker::abortOnUnhandledError()
{
    abortProcessing(unhandledErrorText());
}

void DataWorker::abortAfterStep(const DataWorker &step)
{
    // The step is not a child of this worker, so its abort has not reached this tree and is raised
    // here anew.
    const QString reason = step.abortMessage();
    const bool shown = !reason.isEmpty() && step.showMessages();
    const bool show = m_showMessages;
    // Messages are switched off only while the abort is raised, and only if the step has already
    // shown its reason. A step without a reason has shown nothing, so this worker then shows the
    // general text itself.
    m_showMessages = show && !shown;
    if (reason.isEmpty())
        abortOnUnhandledError();
    else
        abortProcessing(reason);
    m_showMessages = show;
}

QString DataWorker::joinProgressText(const QString &first, const QString &second)
{
    // "A" and "B" become two lines; if either is empty or the first already ends in a line break,
    // none is added, so no blank line appears.
    const bool separate = !first.isEmpty() && !second.isEmpty() && !first.endsWith('\n');
    return first + (separate ? QStringLiteral("\n") : QString()) + second;
}
