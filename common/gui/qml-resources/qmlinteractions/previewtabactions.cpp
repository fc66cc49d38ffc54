/*
 * Joins a graphics display to the job's process list for QML. The setters keep guarded pointers,
 * so a display or model that is destroyed elsewhere reads as null instead of dangling. The
 * display's paste and move signals are passed on to the process model or the job's item model, and
 * the callable functions look up the document and the models afresh on each call.
 */
#include "common/gui/qml-resources/qmlinteractions/previewtabactions.h"

#include "common/database/processes/qmlprocessmodel.h"
#include "common/gui/ui_overrides/graphicsdisplay.h"
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/qmlmodels/qmljobmaterialmodel.h"

#include <vector>

PreviewTabActions::PreviewTabActions(QObject *parent) : QObject(parent)
{
}

QObject *PreviewTabActions::display() const
{
    return m_display.data();
}

void PreviewTabActions::setDisplay(QObject *display)
{
    // An object of another type casts to null and so clears the display.
    auto *graphics = qobject_cast<GraphicsDisplay *>(display);
    if (graphics == m_display.data())
        return;
    // The old display is let go first; otherwise its pastes and moves would still arrive here.
    // Disconnecting a connection that was never made does nothing.
    disconnect(m_pasted);
    disconnect(m_moved);
    m_display = graphics;
    if (graphics) {
        m_pasted = connect(graphics, &GraphicsDisplay::itemsHaveBeenPasted, this, &PreviewTabActions::itemsPasted);
        m_moved = connect(graphics, &GraphicsDisplay::moveItemsToSelection, this, &PreviewTabActions::itemsMoved);
    }
    emit displayChanged();
}

QObject *PreviewTabActions::itemModel() const
{
    return m_itemModel.data();
}

void PreviewTabActions::setItemModel(QObject *model)
{
    if (model == m_itemModel.data())
        return;
    m_itemModel = model;
    emit itemModelChanged();
}

QObject *PreviewTabActions::processModelObject() const
{
    return m_processModel.data();
}

void PreviewTabActions::setProcessModel(QObject *model)
{
    if (model == m_processModel.data())
        return;
    m_processModel = model;
    emit processModelChanged();
}

void PreviewTabActions::setJobDataId(int id)
{
    if (id == m_jobDataId)
        return;
    m_jobDataId = id;
    emit jobDataIdChanged();
}

void PreviewTabActions::setSeparateWhitespace(bool value)
{
    if (value == m_separateWhitespace)
        return;
    m_separateWhitespace = value;
    emit separateWhitespaceChanged();
}

std::shared_ptr<SvgDoc> PreviewTabActions::document() const
{
    if (!m_display || !m_display->infoPointer())
        return nullptr;
    return m_display->infoPointer()->svgDoc();
}

// Null also when the item model set from QML is of another type, which is how itemsPasted and
// itemsMoved know to leave an edit alone.
QmlJobMaterialModel *PreviewTabActions::model() const
{
    return qobject_cast<QmlJobMaterialModel *>(m_itemModel.data());
}

std::shared_ptr<QmlProcessModel> PreviewTabActions::processModel() const
{
    // The models are shared; the one set here is found among them by address.
    QmlJobMaterialModel *m = model();
    std::shared_ptr<QmlProcessModel> own = m ? m->processModel() : nullptr;
    // With no process model set, or one destroyed since, the item model's own is used.
    if (!m_processModel || (own && own.get() == m_processModel.data()))
        return own;
    // A set object of another type gives null; there is no falling back to the item model's own
    // list.
    auto *set = qobject_cast<QmlProcessModel *>(m_processModel.data());
    if (!set)
        return nullptr;
    // Not owned by a model we know: borrow it for the call.
    return std::shared_ptr<QmlProcessModel>(set, [](QmlProcessModel *) {});
}

bool PreviewTabActions::createProcessBySelection()
{
    QmlJobMaterialModel *m = model();
    const std::shared_ptr<SvgDoc> doc = document();
    // A non-null doc already proves that m_display and its info object exist, so the selection
    // test must stay after it.
    if (!m || !doc || m_display->infoPointer()->selectedSet().empty())
        return false;
    m->createProcessBySelection(m_display->infoPointer()->selectedItemSet(), doc, m_separateWhitespace);
    return true;
}

bool PreviewTabActions::hasRegistrationMarkProcess() const
{
    const std::shared_ptr<QmlProcessModel> processes = processModel();
    return processes && processes->hasRegistrationMarkProcess();
}

QVariant PreviewTabActions::registrationCentersForCurrentPage() const
{
    const std::shared_ptr<QmlProcessModel> processes = processModel();
    const std::shared_ptr<SvgDoc> doc = document();
    std::vector<QPointF> centres;
    if (processes && doc)
        centres = processes->registrationCentersForCurrentPage(doc);
    // Wrapped even when empty, so the variant always holds a std::vector<QPointF>, the type
    // registrationMarksShown() takes out again.
    return QVariant::fromValue(centres);
}

bool PreviewTabActions::registrationMarksShown() const
{
    // With no display the answer is true, not false as in the other calls.
    if (!m_display)
        return true;
    return m_display->infoPointer()->showsRegistrationMarks(
        registrationCentersForCurrentPage().value<std::vector<QPointF>>());
}

bool PreviewTabActions::updateThumbnails()
{
    const std::shared_ptr<QmlProcessModel> processes = processModel();
    const std::shared_ptr<SvgDoc> doc = document();
    if (!processes || !doc)
        return false;
    processes->doThumbnailUpdate(doc);
    return true;
}

void PreviewTabActions::itemsPasted(const std::unordered_set<SNode *> &items, int fromJobDataId)
{
    // Only the object that edits the job (the one with its item model) gives
    // a paste to the processes: one that only reads the process list must
    // not give it a second time, which would renew the pasted nodes' ids
    // (a copy within the job then finds no process of its original) and
    // file them as pasted from another job.
    if (!model())
        return;
    const std::shared_ptr<QmlProcessModel> processes = processModel();
    const std::shared_ptr<SvgDoc> doc = document();
    if (!processes || !doc)
        return;
    // Both job ids go along, the source and this one, so that the process model can tell a copy
    // within the job from a paste out of another.
    processes->assignItemsToProcesses(items, doc, fromJobDataId, m_jobDataId, m_separateWhitespace);
    processes->forceUiTimeEstimationUpdate();
    // Comes last, so receivers find the items already assigned.
    emit itemsAssigned();
}

void PreviewTabActions::itemsMoved(const std::unordered_set<SNode *> &items, int processIndex)
{
    QmlJobMaterialModel *m = model();
    const std::shared_ptr<SvgDoc> doc = document();
    if (!m || !doc)
        return;
    // Moves go to the item model, not to processModel(), so a process model set here has no part
    // in them.
    m->moveItemsToProcess(items, processIndex, doc, m_separateWhitespace);
}
