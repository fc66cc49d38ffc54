/*
 * Decides which successive commands become one undo step. A CommandId holds a mode and the key for
 * it; Command::mergeWith demands the same command type and matching ids, then stores the combined
 * id. Derived classes call it before merging their own data.
 */
#include "common/gui/undo-commands/undocommandglobal.h"

#include <QDebug>

#include <cstdlib>

namespace ZUndo {

namespace {
// Built on first use, so the order of static initialisation does not matter; empty until setClock
// fills it.
std::function<QDateTime()> &clockFunction()
{
    static std::function<QDateTime()> clock;
    return clock;
}
} // namespace

CommandId::CommandId(int mode, const QUuid &uuid, const QDateTime &time)
    : mode(mode), id(uuid), stamp(time)
{
}

CommandId CommandId::unique()
{
    return CommandId(MatchByUuid, QUuid::createUuid(), QDateTime());
}

CommandId CommandId::timed()
{
    const auto &clock = clockFunction();
    return CommandId(MatchByTime, QUuid(), clock ? clock() : QDateTime::currentDateTime());
}

CommandId CommandId::none()
{
    return CommandId();
}

void CommandId::setClock(std::function<QDateTime()> clock)
{
    clockFunction() = std::move(clock);
}

bool CommandId::matches(const CommandId &other) const
{
    if (mode != other.mode)
        return false;
    if (mode == MatchByUuid)
        return id == other.id;
    if (mode == MatchByTime) {
        if (!stamp.isValid() || !other.stamp.isValid())
            return false;
        // 999 ms apart match, 1000 do not, whichever came first.
        return std::llabs(stamp.msecsTo(other.stamp)) < 1000;
    }
    // MatchNothing ends here: such an id does not match even itself.
    return false;
}

CommandId CommandId::combinedWith(const CommandId &other) const
{
    if (mode == MatchByUuid)
        return CommandId(MatchByUuid, id, QDateTime());
    // Keeping the later time lets a chain go on: commands at 0, 800 and 1600 ms merge into one,
    // though the last is over a second from the first.
    if (mode == MatchByTime)
        return CommandId(MatchByTime, QUuid(), std::max(stamp, other.stamp));
    return *this;
}

Command::Command(const CommandId &commandId, const QString &text)
    : QUndoCommand(text, nullptr), cmdId(commandId)
{
}

bool Command::mergeWith(const QUndoCommand *other)
{
    if (!other) {
        qCritical() << "Cannot merge with null undo command";
        return false;
    }
    const auto *cmd = dynamic_cast<const Command *>(other);
    if (!cmd || other->id() != id() || !cmdId.matches(cmd->cmdId))
        return false;
    cmdId = cmdId.combinedWith(cmd->cmdId);
    return true;
}

} // namespace ZUndo
