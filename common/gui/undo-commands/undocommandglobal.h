#pragma once

#include <QDateTime>
#include <QUndoCommand>
#include <QUuid>

#include <functional>

namespace ZUndo {

// Decides whether two successive commands collapse into one undo step:
// by identifier (mode 0), by time within a second (mode 1), or never (-1).
class CommandId
{
public:
    enum MatchMode { MatchNothing = -1, MatchByUuid = 0, MatchByTime = 1 };

    CommandId() = default;
    CommandId(int mode, const QUuid &uuid, const QDateTime &time);

    // A fresh identifier that only matches copies of itself.
    static CommandId unique();
    // An id stamped with the current time (see setClock): timed ids less than
    // a second apart match.
    static CommandId timed();
    // An id that matches nothing.
    static CommandId none();

    bool matches(const CommandId &other) const;
    // The id a merged command keeps: the same uuid, or the later time.
    CommandId combinedWith(const CommandId &other) const;

    int matchMode() const { return mode; }
    const QUuid &uuid() const { return id; }
    const QDateTime &time() const { return stamp; }

    // The clock behind timed(); tests install their own. An empty function
    // restores the system clock.
    static void setClock(std::function<QDateTime()> clock);

    bool operator==(const CommandId &other) const
    {
        return mode == other.mode && id == other.id && stamp == other.stamp;
    }
    bool operator!=(const CommandId &other) const { return !(*this == other); }

private:
    int mode = MatchNothing;
    QUuid id;
    QDateTime stamp;
};

// The command ids of the editor's undo commands.
enum CommandType {
    ReferenceCommandId = 1,
    TransformCommandId = 2,
    GroupCommandId = 3,
    MoveCommandId = 4,
    ResizeCommandId = 5,
    RotateCommandId = 6,
    PasteCommandId = 7,
    DeleteCommandId = 8,
    CreateConstructionCommandId = 9,
    SetGrabNodeCommandId = 10,
    ProcessSplitByColorsId = 11,
    ProcessSplitByHairlinesId = 12,
    ProcessCreateFromSelectionId = 13,
    ProcessMergeId = 14,
    ProcessMoveItemsId = 15,
    ProcessDeleteId = 16,
    ProcessImportSettingsId = 17,
    ProcessImportMaterialId = 18,
};

inline bool isProcessCommandId(int id) { return id >= ProcessSplitByColorsId && id <= ProcessImportMaterialId; }

// Base of every undo command of the editor: a QUndoCommand with a merge key.
class Command : public QUndoCommand
{
public:
    explicit Command(const CommandId &commandId, const QString &text = QString());
    ~Command() override = default;

    bool mergeWith(const QUndoCommand *other) override;

    const CommandId &commandId() const { return cmdId; }

protected:
    CommandId cmdId;
};

} // namespace ZUndo
