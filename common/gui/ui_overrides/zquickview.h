#pragma once

#include <QQuickView>

// The view that hosts the main QML scene; turns Ctrl+S, Ctrl+Shift+S,
// Ctrl+P and Escape into signals after the scene has seen them (a field
// being typed into has taken its value by then).
class ZQuickView : public QQuickView
{
    Q_OBJECT
public:
    ZQuickView(QQmlEngine *engine, QWindow *parent);
    explicit ZQuickView(QWindow *parent = nullptr);

    // A value being typed into a field is finished: the field takes it on
    // losing the keyboard, as a click elsewhere finishes it.
    void finishTyping();

signals:
    void signal_mouseMove();
    void signal_saveItems();
    void signal_saveAsItems();
    void signal_printItems();
    void signal_escapePressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool controlHeld = false;
    bool shiftHeld = false;
};
