#pragma once

#include "common/gui/ui_overrides/graphicsdisplay.h"
#include "common/machine-control/machines/machine.h"

#include <QSizeF>

#include <memory>

// The job editor's display: artwork can be edited and construction lines
// drawn; it follows the undo stack (modified flag, revert) and exposes the
// current page's clip as the clipping rectangle.
class JobGraphicsDisplay : public GraphicsDisplay
{
    Q_OBJECT
    Q_PROPERTY(bool allowRevert READ allowRevert NOTIFY allowRevertChanged)
    Q_PROPERTY(QRectF clippingRect READ clippingRect WRITE setClippingRect NOTIFY clippingRectChanged)

public:
    explicit JobGraphicsDisplay(QQuickItem *parent = nullptr);
    ~JobGraphicsDisplay() override;

    QRectF clippingRect() const;
    void setClippingRect(const QRectF &rectInInches);
    void updateClippingRectFromReferences();

signals:
    void allowRevertChanged();
    void clippingRectChanged();

public slots:
    bool allowRevert() const { return svgDocIsDirtyFromOriginal(); }
    bool askToRevertToOriginalSvg();
    void revertToOriginalSvg();
    // Moves the pages for another machine's table (centre origin or not) and,
    // when anything moved, shows the new table.
    void repositionArtwork(Machine::MachineType machineTypeBefore, Machine::MachineType machineTypeAfter,
                           const QSizeF &machineSizeBefore, const QSizeF &machineSizeAfter);
    void prepareForUndoCommand();
    void finishUndoCommand(bool undoStackEmpty);
    void prepareForRedoCommand();
    void finishRedoCommand(bool undoStackEmpty);
    void finishAddUndoCommamd();
    void finishClearUndoStack();

private:
    void setModified(bool modified);

    // The drawing a revert replaces, kept until the original one is shown:
    // the job's processes point at its nodes until they are bound to the
    // reverted drawing (which the caller does once it is shown).
    std::shared_ptr<SvgDoc> m_replacedByRevert;
};
