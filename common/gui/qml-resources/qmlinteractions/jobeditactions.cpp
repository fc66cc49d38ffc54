/*
 * Carries out the edits, saves and estimates that dialogs request on a process list and the
 * drawing its display shows. Callers pass plain QObject pointers; modelOf, documentOf or a direct
 * cast turn them into working types, and a missing one ends the call before anything changes.
 * Splits and merges, and deletes and library imports over a drawing, end as a command handed to
 * UndoRedoManager, while saves, model set-up, restoring and estimates act at once. The undo
 * commands share one thread pool, which the destructor waits on. Storing estimates is a path of
 * its own: the stored text is read, compared with the processes on show, patched and written back.
 */
#include "common/gui/qml-resources/qmlinteractions/jobeditactions.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "common/database/dbmain.h"
#include "common/database/settingstable.h"
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/gui/ui_overrides/graphicsdisplay.h"
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/undo-commands/processcommanddelete.h"
#include "common/gui/undo-commands/processcommandimportmaterial.h"
#include "common/gui/undo-commands/processcommandimportsettings.h"
#include "common/gui/undo-commands/processcommandmerge.h"
#include "common/gui/undo-commands/processcommandsplitbycolors.h"
#include "common/gui/undo-commands/processcommandsplitbyhairlines.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/jobsavetypes.h"
#include "common/machine-control/machines/machine.h"
#include "common/modeltypes.h"
#include "common/messages/messagedialog.h"
#include "common/qmlmodels/qmljobmaterialmodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/qmlmodels/qmlstructure.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QPointer>
#include <QRegularExpression>
#include <QThreadPool>

// The pool is held by shared pointer because it is also passed to the undo commands built below,
// and a command can sit on the undo stack after this object is gone.
JobEditActions::JobEditActions(QObject *parent) : QObject(parent), pool(std::make_shared<QThreadPool>())
{
    // Signal to signal: a change in the program-wide count of open questions is passed on as this
    // object's own notification, so bindings on questionOpen are read again. Qt drops the
    // connection when this object is destroyed.
    connect(MessageDialog::questionsNotifier(), &MessageDialog::questionsOpenChanged, this, &JobEditActions::questionOpenChanged);
}

bool JobEditActions::questionOpen() const
{
    // Compared with zero because the source is a count: with two questions open, answering one
    // leaves 1 and the property stays true.
    return MessageDialog::questionsOpen() > 0;
}

JobEditActions::~JobEditActions()
{
    // The limit is in milliseconds, so this wait gives up after 10 seconds even if tasks are still
    // running. Where this object holds the last reference, the pool's own destructor then waits
    // for the rest.
    pool->waitForDone(10000);
}

// Gives null in three cases: the object is null or no GraphicsDisplay, the display has no info
// object, or that info has no document yet. Callers treat them alike, as "no drawing".
std::shared_ptr<SvgDoc> JobEditActions::documentOf(QObject *display)
{
    auto *graphics = qobject_cast<GraphicsDisplay *>(display);
    if (!graphics || !graphics->infoPointer())
        return nullptr;
    return graphics->infoPointer()->svgDoc();
}

// The cast yields null for a null pointer as well as for an object of another class, so callers
// need one test for both.
QmlJobMaterialModel *JobEditActions::modelOf(QObject *itemModel)
{
    return qobject_cast<QmlJobMaterialModel *>(itemModel);
}

// False does not by itself mean failure: it is returned when the model or drawing is missing, but
// also when the model was filled from the item's stored processes. A caller that must tell these
// apart has to check the drawing itself.
bool JobEditActions::createProcessModel(QObject *itemModel, QObject *display, bool setBlankValuesToDefaults,
                                        int machineType, int usage)
{
    QmlJobMaterialModel *model = modelOf(itemModel);
    const std::shared_ptr<SvgDoc> doc = documentOf(display);
    if (!model || !doc)
        return false;
    const bool created = model->createProcessModel(doc, setBlankValuesToDefaults, machineType,
                                                   static_cast<ModelTypes::Model_Types>(usage));
    // The display's context menu moves items to the processes of this model:
    // it gets the model whether it was just filled from defaults or from the
    // item's stored processes (true only for the former).
    if (auto *graphics = qobject_cast<GraphicsDisplay *>(display))
        graphics->registerProcessModel(model->processModel().get());
    return created;
}

// Unlike createProcessModel, this does not register a process model with the display.
bool JobEditActions::resetProcessModel(QObject *itemModel, QObject *display, int usage)
{
    QmlJobMaterialModel *model = modelOf(itemModel);
    const std::shared_ptr<SvgDoc> doc = documentOf(display);
    if (!model || !doc)
        return false;
    return model->resetProcessModel(doc, static_cast<ModelTypes::Model_Types>(usage));
}

// Needs a QmlJobModel, not just a material model, because the save request belongs to that class.
// A true result is the model's answer to the request.
bool JobEditActions::saveItemWithData(QObject *itemModel, QObject *display, int saveType, bool bringToTop)
{
    auto *model = qobject_cast<QmlJobModel *>(itemModel);
    auto *graphics = qobject_cast<GraphicsDisplay *>(display);
    const std::shared_ptr<SvgDoc> doc = documentOf(display);
    if (!model || !doc)
        return false;
    // The display pointer needs no test of its own: documentOf made the same cast, so a non-null
    // document proves that it succeeded. Besides the document, the save is given the SVG data the
    // display keeps as original.
    return model->requestDatabaseSaveItemWithData(static_cast<JobSaveTypes::SaveType>(saveType), bringToTop, true, doc,
                                                  graphics->originalSvgData());
}

bool JobEditActions::addItemWithData(QObject *itemModel, QObject *display)
{
    auto *model = qobject_cast<QmlJobModel *>(itemModel);
    const std::shared_ptr<SvgDoc> doc = documentOf(display);
    if (!model || !doc)
        return false;
    return model->requestDatabaseAddItemWithData(true, doc);
}

// Makes no change itself: it checks the input, builds a command and leaves the work to the undo
// manager. True therefore means that a command was handed over, not that the colors really gave
// several processes.
bool JobEditActions::splitProcessByColors(QObject *itemModel, QObject *display, int processIndex,
                                          bool separateWhiteNodes)
{
    QmlJobMaterialModel *model = modelOf(itemModel);
    const std::shared_ptr<SvgDoc> doc = documentOf(display);
    // Indices count from zero, so with three processes 0 to 2 pass while -1 and 3 are refused. The
    // test for a process model comes first because the count is read from it.
    if (!model || !doc || !model->processModel() || processIndex < 0 || processIndex >= model->processModel()->count())
        return false;
    // The command is created with new and not deleted here; the undo manager takes it over.
    UndoRedoManager::inst().addUndoCommand(new ProcessCommandSplitByColors(
        ZUndo::CommandId::unique(), model->processModel(), doc, processIndex, true, separateWhiteNodes, pool));
    return true;
}

// Works like splitProcessByColors, with the machine type handed to the command as well. The
// integer from QML is cast without a range check, so the caller must pass a valid
// Machine::MachineType value.
bool JobEditActions::splitProcessByHairlines(QObject *itemModel, QObject *display, int processIndex, int machineType,
                                             bool separateWhiteNodes)
{
    QmlJobMaterialModel *model = modelOf(itemModel);
    const std::shared_ptr<SvgDoc> doc = documentOf(display);
    if (!model || !doc || !model->processModel() || processIndex < 0 || processIndex >= model->processModel()->count())
        return false;
    UndoRedoManager::inst().addUndoCommand(new ProcessCommandSplitByHairlines(ZUndo::CommandId::unique(),
                                                                              model->processModel(), doc, processIndex,
                                                                              Machine::MachineType(machineType), true, separateWhiteNodes, pool));
    return true;
}

bool JobEditActions::mergeProcesses(QObject *itemModel, QObject *display, int sourceIndex, int targetIndex,
                                    bool separateWhiteNodes)
{
    QmlJobMaterialModel *model = modelOf(itemModel);
    const std::shared_ptr<SvgDoc> doc = documentOf(display);
    if (!model || !doc || !model->processModel())
        return false;
    const int count = model->processModel()->count();
    // Merging a process into itself is refused along with indices out of range, since the source
    // is removed by a merge and the target has to remain.
    if (sourceIndex < 0 || sourceIndex >= count || targetIndex < 0 || targetIndex >= count || sourceIndex == targetIndex)
        return false;
    // The command takes the target before the source, the reverse of this method's own parameter
    // order. Both are plain integers, so swapping them would compile and merge the wrong way
    // round.
    UndoRedoManager::inst().addUndoCommand(new ProcessCommandMerge(ZUndo::CommandId::unique(), model->processModel(),
                                                                   doc, targetIndex, sourceIndex, separateWhiteNodes,
                                                                   pool));
    return true;
}

// All or nothing: one bad entry in the list refuses the whole merge, and nothing reaches the undo
// stack. An empty list is refused too.
bool JobEditActions::mergeProcessesInto(QObject *itemModel, QObject *display, const QVariantList &sourceIndices,
                                        int targetIndex, bool separateWhiteNodes)
{
    QmlJobMaterialModel *model = modelOf(itemModel);
    const std::shared_ptr<SvgDoc> doc = documentOf(display);
    if (!model || !doc || !model->processModel() || sourceIndices.isEmpty())
        return false;
    const int count = model->processModel()->count();
    if (targetIndex < 0 || targetIndex >= count)
        return false;
    QVector<int> sources;
    for (const QVariant &value : sourceIndices) {
        bool ok = false;
        const int index = value.toInt(&ok);
        // Refuses values that are not numbers, indices out of range, the target itself and
        // repeats. A repeat matters because the index would be removed twice, the second time
        // hitting whichever process had moved into its place.
        if (!ok || index < 0 || index >= count || index == targetIndex || sources.contains(index))
            return false;
        sources.append(index);
    }
    // The merge removes each source as it goes: the highest first keeps the
    // other indices valid.
    std::sort(sources.begin(), sources.end(), std::greater<int>());
    UndoRedoManager::inst().addUndoCommand(new ProcessCommandMerge(ZUndo::CommandId::unique(), model->processModel(),
                                                                   doc, targetIndex, sources, separateWhiteNodes, pool));
    return true;
}

bool JobEditActions::deleteProcess(QObject *itemModel, QObject *display, int processIndex, bool separateWhiteNodes)
{
    QmlJobMaterialModel *model = modelOf(itemModel);
    if (!model || !model->processModel() || processIndex < 0 || processIndex >= model->processModel()->count())
        return false;
    // Looked up only after the index is checked, because a missing drawing is no refusal here: it
    // selects the plain list removal below instead of the undoable command.
    const std::shared_ptr<SvgDoc> doc = documentOf(display);
    if (!doc) {
        // Without a drawing (job-settings sets, materials) a process is a
        // list row with its settings and query: it is taken out of the list.
        if (model->processModel()->count() <= 1)
            return false;
        // This removal goes straight to the list and leaves no undo step; the list's own result is
        // passed back.
        return model->processModel()->doListRemove(processIndex);
    }
    UndoRedoManager::inst().addUndoCommand(new ProcessCommandDelete(ZUndo::CommandId::unique(), model->processModel(),
                                                                    doc, processIndex, separateWhiteNodes, pool));
    return true;
}

// The order is fixed: build the undo step, import, adapt to the machine, then hand the step over.
// Building it later would record processes that are already changed, and Undo could not bring the
// earlier ones back.
bool JobEditActions::importSettings(QObject *itemModel, QObject *entry, QObject *display, bool separateWhiteNodes,
                                    QObject *machine)
{
    QmlJobMaterialModel *model = modelOf(itemModel);
    auto *structure = qobject_cast<QmlStructure *>(entry);
    const std::shared_ptr<SvgDoc> doc = documentOf(display);
    if (!model || !structure || !doc)
        return false;
    // One step the operator can take back: the processes and the job-wide
    // values as they were before, taken now.
    QPointer<QmlJobMaterialModel> owner(model);
    // The callbacks hold the model through a QPointer, which turns null when the model is
    // destroyed. The step may stay on the undo stack longer than the model lives, and then the
    // callbacks return null or do nothing.
    auto step = std::make_unique<ProcessCommandImportSettings>(
        ZUndo::CommandId::unique(), model->processModel(), doc, separateWhiteNodes, pool,
        [owner]() -> QmlStructure * { return owner ? owner->currentListItemObject() : nullptr; },
        [owner] {
            if (owner)
                emit owner->updateDialogValues();
        });
    // On failure the unique_ptr deletes the prepared step, so the operator gets no undo entry for
    // an import that did not happen.
    if (!model->importSettings(structure, doc, separateWhiteNodes))
        return false;
    // A set made on another kind of machine may hold kinds of process this
    // one cannot run: made fit for it within the same step.
    if (auto *target = qobject_cast<Machine *>(machine); target && model->processModel())
        model->processModel()->correctProcessTypes(
            Machine::supportsEngraveProcesses(static_cast<Machine::MachineType>(target->type())),
            Machine::supportsHatchingProcesses(static_cast<Machine::MachineType>(target->type())));
    // Ownership passes to the undo manager only here, once the import has succeeded and the types
    // are corrected.
    UndoRedoManager::inst().addUndoCommand(step.release());
    return true;
}

// The process index is not checked here but passed on to the model and, with a drawing, to the
// undo step.
bool JobEditActions::importMaterial(QObject *itemModel, QObject *entry, QObject *display, int processIndex,
                                    int machineType, bool separateWhiteNodes)
{
    QmlJobMaterialModel *model = modelOf(itemModel);
    auto *structure = qobject_cast<QmlStructure *>(entry);
    if (!model || !structure)
        return false;
    const std::shared_ptr<SvgDoc> doc = documentOf(display);
    if (!doc)
        return model->importMaterialSettings(structure, processIndex, machineType);
    // The processes as they were before, taken now: Undo takes the import
    // back, Redo brings it again.
    auto step = std::make_unique<ProcessCommandImportMaterial>(ZUndo::CommandId::unique(), model->processModel(), doc,
                                                               processIndex, separateWhiteNodes, pool);
    // The step already exists at this point, so it holds the state before the import; if the
    // import is refused it is deleted unused.
    if (!model->importMaterialSettings(structure, processIndex, machineType))
        return false;
    UndoRedoManager::inst().addUndoCommand(step.release());
    return true;
}

// Replaces the processes through the model directly, with no undo command. True says that the
// model and drawing were there and the text was handed over; how the parsing went is not reported.
bool JobEditActions::restoreProcesses(QObject *itemModel, QObject *display, const QString &backup)
{
    QmlJobMaterialModel *model = modelOf(itemModel);
    const std::shared_ptr<SvgDoc> doc = documentOf(display);
    if (!model || !doc)
        return false;
    model->parseProcessXmlData(backup, doc);
    return true;
}

// Hands the work to the process model and returns, so true does not say that any estimate is
// ready.
bool JobEditActions::refreshTimeEstimations(QObject *itemModel, QObject *display, QObject *machine, bool stitchVectors)
{
    QmlJobMaterialModel *model = modelOf(itemModel);
    auto *target = qobject_cast<Machine *>(machine);
    const std::shared_ptr<SvgDoc> doc = documentOf(display);
    if (!model || !target || !doc || !model->processModel())
        return false;
    auto *job = qobject_cast<QmlJobModel *>(itemModel);
    // The same object is tried as a job first, because a job supplies its own global settings; any
    // other material model gives them through its base call. For such a model the later "prior to
    // version 2" argument is false.
    const QMap<QString, QString> globals = job ? job->getGlobalSettings() : model->getGlobalSettings(false);
    model->processModel()->refreshTimeEstimations(doc, globals, target->id(),
                                                  static_cast<Machine::MachineType>(target->type()),
                                                  target->currentTableSize(), target->rpcCapabilities(),
                                                  target->forcedLaserType(), job && job->isPriorToVersion2(),
                                                  stitchVectors);
    return true;
}

namespace {
// How long the input given while the thread was held may take to be
// delivered, at most.
constexpr int kInputGivenMeanwhileMs = 200;

// The same name is spelled out in the search pattern and in the replacement text of
// withEstimatesOf; the three must stay alike, or the estimates would no longer be found or read
// back.
const QString kTimeEstimationColumn = QStringLiteral("timeEstimation");

// The stored process list with the estimates of the processes on show in
// place of its own, or nothing when they are not the same processes (other
// settings, another order) or the stored list is not as this program writes
// it. Only the settings are compared and only the estimates written: the
// drawing objects of the processes on show are not read.
std::optional<QString> withEstimatesOf(const QString &stored,
                                       const std::vector<std::shared_ptr<QmlStructureProcess>> &shown)
{
    const auto kept = QmlStructureProcess::parseProcessXmlDataSharedPtrs(stored, nullptr, nullptr, false);
    // The leading space keeps the pattern from matching a longer attribute name that merely ends
    // the same way. It is part of the match, so the replacement has to put it back.
    static const QRegularExpression attribute(QStringLiteral(" timeEstimation=\"[^\"]*\""));
    QList<QRegularExpressionMatch> places;
    for (auto it = attribute.globalMatch(stored); it.hasNext();)
        places.append(it.next());
    // One attribute per process is required because match i is later taken to belong to process i.
    // With three processes and only two matches the pairing would slip, so nothing is returned.
    if (kept.empty() || kept.size() != shown.size() || places.size() != int(kept.size()))
        return std::nullopt;
    for (size_t i = 0; i < kept.size(); ++i) {
        if (!shown[i])
            return std::nullopt;
        // Values are compared as text, column by column, and the estimate column is left out since
        // it is the one expected to differ. A single other difference rejects the whole list, so
        // estimates are not attached to settings they were not made for.
        for (const EntryColumn &column : kept[i]->entries())
            if (column.name != kTimeEstimationColumn
                && kept[i]->get(column.name).toString() != shown[i]->get(column.name).toString())
                return std::nullopt;
        // Every estimate stored is among those on show (a machine chosen
        // since has the estimates made afresh for it alone: those of the
        // others stay as stored).
        const auto before = QmlStructureProcess::timeEstimatesFromText(kept[i]->get(kTimeEstimationColumn).toString());
        // The estimates are nested, an outer key and then a machine key; each stored pair must
        // have a valid counterpart on show, or the replacement would lose it.
        for (const auto &page : before)
            for (const auto &machine : page.second)
                if (!shown[i]->hasValidTimeEstimation(page.first, machine.first))
                    return std::nullopt;
    }
    QString result = stored;
    // Goes from the last match to the first because the positions refer to the unchanged text.
    // With matches at 40 and 200, a replacement at 40 that is 10 characters longer would move the
    // second to 210; starting at 200 leaves 40 correct.
    for (int i = places.size() - 1; i >= 0; --i) {
        const QString text = shown[size_t(i)]->get(kTimeEstimationColumn).toString();
        // Escaping turns a quotation mark in the estimate into an entity, so the value cannot end
        // the attribute early; parsing turns it back.
        result.replace(places[i].capturedStart(), places[i].capturedLength(),
                       QStringLiteral(" timeEstimation=\"%1\"").arg(text.toHtmlEscaped()));
    }
    // Read back, the list holds the estimates on show and nothing else
    // changed.
    const auto written = QmlStructureProcess::parseProcessXmlDataSharedPtrs(result, nullptr, nullptr, false);
    if (written.size() != kept.size())
        return std::nullopt;
    for (size_t i = 0; i < written.size(); ++i)
        if (written[i]->get(kTimeEstimationColumn).toString() != shown[i]->get(kTimeEstimationColumn).toString())
            return std::nullopt;
    return result;
}
} // namespace

// False covers both a refusal and having nothing to write. True is returned only after the
// settings row was written and the list row was asked to refresh.
bool JobEditActions::storeTimeEstimations(QObject *itemModel)
{
    auto *job = qobject_cast<QmlJobModel *>(itemModel);
    // A running save could write the same row, so the stored text is not touched until both kinds
    // of save are over.
    if (!job || !job->processModel() || job->savingInProgress() || job->backgroundSaveRunning())
        return false;
    const std::shared_ptr<QmlStructure> item = job->currentListItem();
    const QString column = QStringLiteral("Settings_ProcessSettings");
    const QString settingsIdColumn = QStringLiteral("SettingsID");
    // A job's row with its settings row joined (a settings set has neither).
    if (!item || job->currentItemId() <= 0 || !item->has(settingsIdColumn) || !item->has(column))
        return false;
    const QVariant settingsId = item->get(settingsIdColumn);
    const auto settings = DBMain::inst().settingsTable();
    const QString processSettings = QStringLiteral("ProcessSettings");
    // Loads the matching row into the table object, whose structure is read next. The text is thus
    // taken from the database and not from the list item, whose joined copy may be older.
    if (!settings || !settings->selectFirst(QStringLiteral("ID"), settingsId, WHERE_EQUAL))
        return false;
    const QString stored = settings->structure().get(processSettings).toString();
    std::vector<std::shared_ptr<QmlStructureProcess>> shown;
    // Keeps one entry per row, null where the row is no process, so that positions still agree
    // with the stored list; withEstimatesOf refuses a list containing a null.
    for (const auto &row : job->processModel()->items())
        shown.push_back(qobject_cast<QmlStructureProcess *>(row.get())
                            ? std::static_pointer_cast<QmlStructureProcess>(row)
                            : nullptr);
    const std::optional<QString> withEstimates = withEstimatesOf(stored, shown);
    // Unchanged text ends the call here, which spares a database write and a refresh of the list
    // row.
    if (!withEstimates || *withEstimates == stored)
        return false;
    if (!settings->setFieldValuesToValue(processSettings, *withEstimates, QStringLiteral("ID"), settingsId,
                                         WHERE_EQUAL))
        return false;
    // Done only after the table accepted the text, so a failed write leaves the item in memory as
    // it was. The joined column is set first, then the job re-reads its stored row.
    item->set(column, *withEstimates);
    job->takeStoredRow(job->currentItemId());
    return true;
}

// Handlers set off by these events run before this call returns. What the caller read earlier,
// such as the text of a field, may have changed and should be read again afterwards.
void JobEditActions::takeInputGivenMeanwhile()
{
    // The window system's events queued while the thread was held are
    // turned into input events and delivered over a few passes of the loop
    // (each pass hands on what the one before read); it ends once nothing
    // more is pending.
    QCoreApplication::processEvents(QEventLoop::AllEvents, kInputGivenMeanwhileMs);
}

int JobEditActions::askAboutUnsavedChanges(const QString &jobName, bool allowKeepEditing)
{
    const QString text = tr("The job \"%1\" has changes that have not been saved.").arg(jobName) + QStringLiteral("\n\n")
                         + tr("Do you want to save them?");
    MessageDialog::Buttons buttons = QDialogButtonBox::Save | QDialogButtonBox::Discard;
    if (allowKeepEditing)
        buttons |= QDialogButtonBox::Cancel;
    // Blocks the caller until there is an answer, while events are still handled. Save is the
    // default button, so confirming without choosing keeps the changes.
    const auto result = MessageDialog::inst()->showSynchronousMessage(QMessageBox::Question, tr("Unsaved Changes"), text,
                                                                      false, buttons, QDialogButtonBox::Save);
    switch (result.button) {
    case QDialogButtonBox::Save: return 0;
    case QDialogButtonBox::Discard: return 1;
    // Covers Cancel and any other way the question ends. If the dialog can stay open, that means
    // keep editing; if it cannot, the answer becomes 0, so changes are discarded only on an
    // explicit Discard.
    default: return allowKeepEditing ? 2 : 0;
    }
}

// Needs no drawing. An empty string is returned when there is no process model to serialize.
QString JobEditActions::currentProcessData(QObject *itemModel) const
{
    QmlJobMaterialModel *model = modelOf(itemModel);
    if (!model || !model->processModel())
        return QString();
    return QmlJobMaterialModel::serializeProcesses(model->processModel().get());
}
