/*
 * Ties the editable job display to the shared undo stack and to the page clip. Undo signals drop
 * the selection before a command runs and set the document's modified flag after it, which in turn
 * announces that the revert state may have changed. The clip travels in a loop: a new rectangle is
 * scaled, trimmed and passed to the references in the info object, and their update signal writes
 * it to the document and asks for a redraw. A revert loads the original data again while holding
 * on to the drawing it replaces.
 */
#include "common/gui/ui_overrides/jobgraphicsdisplay.h"

#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/messages/messagedialog.h"
#include "common/printing/printgeneration.h"
#include "common/svg/svgdoc.h"

#include <QDebug>
#include <QPointer>

JobGraphicsDisplay::JobGraphicsDisplay(QQuickItem *parent)
    : GraphicsDisplay(true, true, parent)
{
    info->setUserMode(GraphicsDisplayInfo::MODE_FULL_EDIT);
    connect(this, &GraphicsDisplay::svgBackupChanged, this, &JobGraphicsDisplay::allowRevertChanged);
    // Let go of a drawing replaced by a revert once the original is shown:
    // its release deletes it only later, after the handlers of this change
    // have bound the processes to the drawing now shown.
    connect(this, &GraphicsDisplay::svgChanged, this, [this] {
        // A change that leaves nothing loaded keeps the old drawing alive, so pointers to its
        // nodes stay valid until a later change does show one.
        if (svgLoaded())
            m_replacedByRevert.reset();
    });
    // Connected before clippingRectChanged on the same signal: slots run in connection order, so
    // the page clip is stored by the time listeners read clippingRect().
    connect(info.get(), &GraphicsDisplayInfo::referencesUpdated, this,
            &JobGraphicsDisplay::updateClippingRectFromReferences);
    connect(info.get(), &GraphicsDisplayInfo::referencesUpdated, this, &JobGraphicsDisplay::clippingRectChanged);
    connect(info.get(), &GraphicsDisplayInfo::svgDocChanged, this, &JobGraphicsDisplay::allowRevertChanged);
    auto &undo = UndoRedoManager::inst();
    // Direct connections run the slot inside the emit, so the selection is cleared before the
    // command starts to change the drawing.
    connect(&undo, &UndoRedoManager::aboutToDoUndoCommand, this, &JobGraphicsDisplay::prepareForUndoCommand,
            Qt::DirectConnection);
    connect(&undo, &UndoRedoManager::didUndoCommand, this, &JobGraphicsDisplay::finishUndoCommand,
            Qt::DirectConnection);
    connect(&undo, &UndoRedoManager::aboutToDoRedoCommand, this, &JobGraphicsDisplay::prepareForRedoCommand,
            Qt::DirectConnection);
    connect(&undo, &UndoRedoManager::didRedoCommand, this, &JobGraphicsDisplay::finishRedoCommand,
            Qt::DirectConnection);
    connect(&undo, &UndoRedoManager::didAddUndoCommand, this, &JobGraphicsDisplay::finishAddUndoCommamd,
            Qt::DirectConnection);
    connect(&undo, &UndoRedoManager::didClearUndoStack, this, &JobGraphicsDisplay::finishClearUndoStack,
            Qt::DirectConnection);
}

// The null signal and slot act as wildcards, so this drops every connection from the undo manager
// to this object, whichever class made it.
JobGraphicsDisplay::~JobGraphicsDisplay()
{
    // The base destructor clears the shared undo stack; its signals must not
    // reach this part, which is gone by then.
    disconnect(&UndoRedoManager::inst(), nullptr, this, nullptr);
}

void JobGraphicsDisplay::setModified(bool modified)
{
    // The flag lives in the document, so without one there is nothing to mark, yet the signal
    // still goes out.
    if (auto doc = info->svgDoc())
        doc->drawingModified = modified;
    emit allowRevertChanged();
}

void JobGraphicsDisplay::prepareForUndoCommand()
{
    info->clearSelectedItems();
}

void JobGraphicsDisplay::finishUndoCommand(bool undoStackEmpty)
{
    // An empty stack means every recorded change has been taken back, so the drawing counts as
    // unmodified again.
    setModified(!undoStackEmpty);
}

void JobGraphicsDisplay::prepareForRedoCommand()
{
    info->clearSelectedItems();
}

void JobGraphicsDisplay::finishRedoCommand(bool undoStackEmpty)
{
    setModified(!undoStackEmpty);
}

void JobGraphicsDisplay::finishAddUndoCommamd()
{
    setModified(true);
}

void JobGraphicsDisplay::finishClearUndoStack()
{
    // The selection goes here too, as it does before each undo and redo. The drawing counts as
    // unmodified from this point on.
    info->clearSelectedItems();
    setModified(false);
}

bool JobGraphicsDisplay::askToRevertToOriginalSvg()
{
    const QString text = tr("Are you sure you want to revert the graphics and all processes to their original state?")
                         + QStringLiteral("\n\n")
                         + tr("All previous changes to the graphics will be lost. The graphics will return to their "
                              "original positions from when the job was first sent to the %1")
                               .arg(tr("Dashboard"));
    // The display can be destroyed while the message is open, and the guarded pointer then turns
    // null. That case answers false, the same as No, without touching any member.
    const QPointer<JobGraphicsDisplay> self(this);
    const auto result = MessageDialog::inst()->showSynchronousMessage(
        QMessageBox::Warning, tr("Revert Confirmation"), text, false, QDialogButtonBox::Yes | QDialogButtonBox::No,
        QDialogButtonBox::No);
    if (!self)
        return false;
    return result.button == QDialogButtonBox::Yes;
}

void JobGraphicsDisplay::revertToOriginalSvg()
{
    // The backup is preferred. The document's own source text is used only when the backup is
    // empty and a document exists; with neither, the data is empty.
    const QByteArray data =
        (!backupData().isEmpty() || !info->svgDoc()) ? backupData() : info->svgDoc()->sourceData.text();
    // Must come before loadSvg(): this extra reference keeps the old drawing alive when the load
    // replaces it.
    m_replacedByRevert = info->svgDoc();
    loadSvg(data, QTransform(), true);
    emit allowRevertChanged();
}

void JobGraphicsDisplay::repositionArtwork(Machine::MachineType before, Machine::MachineType after,
                                           const QSizeF &sizeBefore, const QSizeF &sizeAfter)
{
    // A false result ends the call here, with the table size and page references left as they
    // were.
    if (!PrintGeneration::recenterPagesForTableChange(info->svgDoc(), int(before), int(after), sizeBefore, sizeAfter))
        return;
    loadTableSize(sizeAfter, Machine::originInInches(after, sizeAfter), false);
    info->updatePageReferences();
}

QRectF JobGraphicsDisplay::clippingRect() const
{
    auto doc = info->svgDoc();
    // No document and a document without pages both give a null rectangle, so the current page is
    // only asked for when there is one.
    if (!doc || doc->getPageCount() < 1)
        return QRectF();
    return doc->getCurrentPageClip();
}

void JobGraphicsDisplay::setClippingRect(const QRectF &inches)
{
    auto doc = info->svgDoc();
    if (!doc)
        return;
    // Turns a rectangle with negative width or height, such as one dragged up or left, into the
    // same area with positive sizes.
    const QRectF n = inches.normalized();
    // Inches become document units, per axis. With a scale of 72 on both axes, (1, 0.5) sized 2 x
    // 1 becomes (72, 36) sized 144 x 72.
    QRectF r(n.x() * doc->scaleX(), n.y() * doc->scaleY(), n.width() * doc->scaleX(), n.height() * doc->scaleY());
    // Moves from coordinates counted from the machine's origin to ones counted from the table's
    // top left corner. With the origin 360 units right of that corner, x = -72 becomes 288.
    r.translate(info->machineTableOrigin() - info->machineTableRect().topLeft());
    const QRectF bounds = info->itemBounds();
    // Each setter moves one edge and leaves the opposite one, so an overhang is cut off and the
    // rest is not shifted: left -10 and right 90 become 0 and 90.
    r.setLeft(std::max(r.left(), 0.0));
    r.setRight(std::min(r.right(), bounds.width()));
    r.setTop(std::max(r.top(), 0.0));
    r.setBottom(std::min(r.bottom(), bounds.height()));
    // An area wholly outside the bounds ends up with its edges crossed or touching. It is ignored
    // and the previous clip stays.
    if (r.isEmpty())
        return;
    // The page clip is not written here; updateClippingRectFromReferences() does that when the
    // references report their update.
    info->updateReferences(r);
}

void JobGraphicsDisplay::updateClippingRectFromReferences()
{
    auto doc = info->svgDoc();
    if (!doc) {
        qWarning() << "Could not update clipping rect, svg doc does not exist";
        return;
    }
    doc->setCurrentPageClip(info->referencesRect());
    // The artwork is drawn clipped to the page boundary: drawn again now, a
    // part beyond a new edge leaves the view as it leaves the print.
    emit info->requestViewUpdate(QRectF());
}
