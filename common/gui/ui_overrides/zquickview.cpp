#include "common/gui/ui_overrides/zquickview.h"

#include <QKeyEvent>
#include <QQuickItem>

ZQuickView::ZQuickView(QQmlEngine *engine, QWindow *parent)
    : QQuickView(engine, parent)
{
}

ZQuickView::ZQuickView(QWindow *parent)
    : QQuickView(parent)
{
}

void ZQuickView::keyPressEvent(QKeyEvent *event)
{
    QQuickView::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Control: controlHeld = true; break;
    case Qt::Key_Shift: shiftHeld = true; break;
    case Qt::Key_P:
        if (controlHeld && !shiftHeld) {
            finishTyping();
            emit signal_printItems();
        }
        break;
    case Qt::Key_S:
        if (controlHeld) {
            finishTyping();
            shiftHeld ? emit signal_saveAsItems() : emit signal_saveItems();
        }
        break;
    case Qt::Key_Escape:
        // An editor that used the key (deselecting its artwork) keeps it.
        if (event->isAccepted() && activeFocusItem() && activeFocusItem()->inherits("GraphicsDisplay"))
            break;
        if (!controlHeld && !shiftHeld)
            emit signal_escapePressed();
        break;
    default:
        break;
    }
}

// A value being typed into a field is finished first, as a click on a
// button finishes it: the field takes it on losing the keyboard, so that the
// save or print holds what the field shows.
void ZQuickView::finishTyping()
{
    QQuickItem *item = activeFocusItem();
    if (item && item->inherits("QQuickTextInput"))
        item->setFocus(false);
}

void ZQuickView::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Shift)
        shiftHeld = false;
    else if (event->key() == Qt::Key_Control)
        controlHeld = false;
    QQuickView::keyReleaseEvent(event);
}

// A key let go while another window has the keyboard (a message shown
// meanwhile, another program) never reaches this view: it is not held any
// more once the view has lost the keyboard.
void ZQuickView::focusOutEvent(QFocusEvent *event)
{
    controlHeld = false;
    shiftHeld = false;
    QQuickView::focusOutEvent(event);
}

void ZQuickView::mouseMoveEvent(QMouseEvent *event)
{
    QQuickView::mouseMoveEvent(event);
    emit signal_mouseMove();
}
