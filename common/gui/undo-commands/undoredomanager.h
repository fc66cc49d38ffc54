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

private:
    UndoRedoManager();

    QUndoStack undoStack;
    QByteArray clipboard;
};
