#pragma once

#include <QByteArray>
#include <QObject>
#include <QUndoStack>

class QQmlContext;
class QUndoCommand;

// The program's one undo stack ("undo_redo" in QML) and the editor's own
// clipboard. Pushing a command performs it.
class UndoRedoManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool allowUndo READ allowUndo NOTIFY undoStackChanged)
    Q_PROPERTY(bool allowRedo READ allowRedo NOTIFY undoStackChanged)
    Q_PROPERTY(QString undoText READ undoText NOTIFY undoStackChanged)
    Q_PROPERTY(QString redoText READ redoText NOTIFY undoStackChanged)
    // The stack stands where it stood when it was last marked saved (or
    // cleared).
    Q_PROPERTY(bool clean READ isClean NOTIFY cleanChanged)

public:
    static UndoRedoManager &inst();
    void registerToQml(QQmlContext *context);

    QByteArray clipboardContents() const { return clipboard; }
    // The stack itself, for tests and diagnostics.
    const QUndoStack &stack() const { return undoStack; }

signals:
    void aboutToDoUndoCommand();
    void aboutToDoRedoCommand();
    void didUndoCommand(bool undoStackEmpty);
    void didRedoCommand(bool undoStackEmpty);
    void didAddUndoCommand(bool isProcessCommand);
    void didClearUndoStack();
    void undoStackChanged(bool isClearing = false);
    void cleanChanged();

public slots:
    void doUndo();
    void doRedo();
    void addUndoCommand(QUndoCommand *command);
    void clearUndoStack(bool isReverting = false);
    void setClipboardContents(const QByteArray &contents);

public:
    Q_INVOKABLE bool allowUndo() const;
    Q_INVOKABLE bool allowRedo() const;
    Q_INVOKABLE QString undoText() const;
    Q_INVOKABLE QString redoText() const;
    Q_INVOKABLE bool isClean() const { return undoStack.isClean(); }
    // The position in the stack (the number of commands done).
    Q_INVOKABLE int index() const { return undoStack.index(); }
    // Marks the present position as the saved state.
    Q_INVOKABLE void setClean() { undoStack.setClean(); }

private:
    UndoRedoManager();

    QUndoStack undoStack;
    QByteArray clipboard;
};
