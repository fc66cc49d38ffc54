#include "common/gui/undo-commands/undoredomanager.h"

#include "common/gui/undo-commands/undocommandglobal.h"

#include <QDebug>
#include <QQmlContext>

UndoRedoManager::UndoRedoManager()
    : QObject(nullptr)
{
    connect(&undoStack, &QUndoStack::cleanChanged, this, &UndoRedoManager::cleanChanged);
}

UndoRedoManager &UndoRedoManager::inst()
{
    static UndoRedoManager manager;
    return manager;
}

void UndoRedoManager::registerToQml(QQmlContext *context)
{
    if (!context) {
        qCritical() << "Cannot register undo manager to null QML context";
        return;
    }
    context->setContextProperty("undo_redo", this);
}

void UndoRedoManager::doUndo()
{
    if (!undoStack.canUndo())
        return;
    emit aboutToDoUndoCommand();
    undoStack.undo();
    emit didUndoCommand(undoStack.index() == 0);
    emit undoStackChanged(false);
}

void UndoRedoManager::doRedo()
{
    if (!undoStack.canRedo())
        return;
    emit aboutToDoRedoCommand();
    undoStack.redo();
    emit didRedoCommand(undoStack.index() == 0);
    emit undoStackChanged(false);
}

void UndoRedoManager::addUndoCommand(QUndoCommand *command)
{
    if (!command) {
        qCritical() << "Cannot add null undo command";
        return;
    }
    // The push may delete the command (merged or obsolete): read it first.
    const bool isProcess = ZUndo::isProcessCommandId(command->id());
    // A command that does nothing (Delete with nothing chosen, an angle
    // entered again unchanged) is no step: pushed, it would still drop every
    // step undone before it, and a redo then brought nothing back; so too
    // where the last step is of its kind and could take it in (a Delete
    // after a Delete), which adds nothing to that step. With nothing to
    // redo, such a command still goes to the last step of its kind.
    const QUndoCommand *last = undoStack.index() > 0 ? undoStack.command(undoStack.index() - 1) : nullptr;
    const bool stepsToRedo = undoStack.index() < undoStack.count();
    if (command->isObsolete() && (stepsToRedo || !last || last->id() == -1 || last->id() != command->id())) {
        delete command;
        return;
    }
    undoStack.push(command);
    emit didAddUndoCommand(isProcess);
    emit undoStackChanged(false);
}

void UndoRedoManager::clearUndoStack(bool isReverting)
{
    undoStack.clear();
    emit didClearUndoStack();
    emit undoStackChanged(!isReverting);
}

void UndoRedoManager::setClipboardContents(const QByteArray &contents)
{
    clipboard = contents;
}

bool UndoRedoManager::allowUndo() const
{
    return undoStack.canUndo();
}

bool UndoRedoManager::allowRedo() const
{
    return undoStack.canRedo();
}

QString UndoRedoManager::undoText() const
{
    return undoStack.undoText();
}

QString UndoRedoManager::redoText() const
{
    return undoStack.redoText();
}
