/*
 * Tests how command ids match and how UndoRedoManager adds, merges, undoes and clears commands. A
 * command carries an id and a type, and two neighbours become one step when both agree. Signal
 * spies check what the manager reports on the way. The manager is a singleton, so the fixture
 * empties its stack around each test.
 */
#include "common/gui/undo-commands/undocommandglobal.h"
#include "common/gui/undo-commands/undoredomanager.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A command that counts its redos and undos.
class CountingCommand : public ZUndo::Command
{
public:
    CountingCommand(const ZUndo::CommandId &id, int type, QString text, bool obsolete = false)
        : ZUndo::Command(id, text), type(type)
    {
        setObsolete(obsolete);
    }
    // The type doubles as the command's id() for merging, separate from the CommandId handed to
    // the base class.
    int id() const override { return type; }
    void redo() override { ++redos; }
    void undo() override { ++undos; }
    int type;
    int redos = 0, undos = 0;
};

QDateTime at(qint64 ms)
{
    // Counts from a fixed moment, so the tests do not depend on the real time.
    return QDateTime::fromMSecsSinceEpoch(1700000000000LL + ms);
}

class UndoRedoManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { UndoRedoManager::inst().clearUndoStack(); }
    void TearDown() override
    {
        // The injected clock may hold a reference to a local of the test that has ended, so it
        // must be removed before anything asks for the time again.
        ZUndo::CommandId::setClock({});
        UndoRedoManager::inst().clearUndoStack();
    }
    UndoRedoManager &m = UndoRedoManager::inst();
};

} // namespace

TEST(CommandId, TimedIdsMatchWithinOneSecond)
{
    struct Row { qint64 a, b; bool match; };
    // The limit is exclusive and works in both directions: 999 ms apart still matches, 1000 ms
    // does not.
    for (const Row &r : {Row{0, 999, true}, Row{999, 0, true}, Row{0, 1000, false}, Row{1000, 0, false}}) {
        ZUndo::CommandId a(1, QUuid(), at(r.a)), b(1, QUuid(), at(r.b));
        EXPECT_EQ(a.matches(b), r.match) << r.a << " " << r.b;
    }
    const auto u = ZUndo::CommandId::unique();
    EXPECT_TRUE(u.matches(u));
    EXPECT_FALSE(u.matches(ZUndo::CommandId::unique()));
    // An id from none() does not even match another none(), so such commands stay separate steps.
    EXPECT_FALSE(ZUndo::CommandId::none().matches(ZUndo::CommandId::none()));
}

TEST_F(UndoRedoManagerTest, EmptyStackUndoAndRedoEmitNothing)
{
    QSignalSpy changed(&m, SIGNAL(undoStackChanged(bool)));
    QSignalSpy about(&m, &UndoRedoManager::aboutToDoUndoCommand);
    m.doUndo();
    m.doRedo();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(about.count(), 0);
}

TEST_F(UndoRedoManagerTest, UndoReportsWhenStackBecomesEmpty)
{
    m.addUndoCommand(new CountingCommand(ZUndo::CommandId::unique(), 8, "a"));
    m.addUndoCommand(new CountingCommand(ZUndo::CommandId::unique(), 8, "b"));
    QSignalSpy undone(&m, &UndoRedoManager::didUndoCommand);
    QSignalSpy redone(&m, &UndoRedoManager::didRedoCommand);
    m.doUndo();
    m.doUndo();
    ASSERT_EQ(undone.count(), 2);
    // The argument tells whether nothing is left to undo: false while "a" remains, true after the
    // second undo.
    EXPECT_FALSE(undone.at(0).at(0).toBool());
    EXPECT_TRUE(undone.at(1).at(0).toBool());
    m.doRedo();
    ASSERT_EQ(redone.count(), 1);
    EXPECT_FALSE(redone.at(0).at(0).toBool());
    EXPECT_EQ(m.undoText(), "a");
    EXPECT_EQ(m.redoText(), "b");
}

TEST_F(UndoRedoManagerTest, ProcessCommandsAreReportedAsSuchAlsoAfterMerging)
{
    QSignalSpy added(&m, &UndoRedoManager::didAddUndoCommand);
    const auto id = ZUndo::CommandId::unique();
    m.addUndoCommand(new CountingCommand(ZUndo::CommandId::unique(), 13, "p"));
    m.addUndoCommand(new CountingCommand(id, 4, "m"));
    m.addUndoCommand(new CountingCommand(id, 4, "m")); // merges
    ASSERT_EQ(added.count(), 3);
    // Type 13 counts as a process command, type 4 does not. The merged third command is still
    // announced, with its own kind, though the stack holds two steps.
    EXPECT_TRUE(added.at(0).at(0).toBool());
    EXPECT_FALSE(added.at(1).at(0).toBool());
    EXPECT_FALSE(added.at(2).at(0).toBool());
    EXPECT_EQ(m.stack().count(), 2);
}

TEST_F(UndoRedoManagerTest, TimedCommandsWithInjectedClockMergeWhileTheyFollowClosely)
{
    qint64 now = 0;
    ZUndo::CommandId::setClock([&] { return at(now); });
    // 1600 is too far from the first command at 0 but only 800 after the second, so a merge must
    // carry the newer time forward. At 2600 exactly 1000 ms have passed since the last one, and a
    // new step begins.
    for (qint64 t : {0, 800, 1600}) {
        now = t;
        m.addUndoCommand(new CountingCommand(ZUndo::CommandId::timed(), 4, "nudge"));
    }
    EXPECT_EQ(m.stack().count(), 1);
    now = 2600;
    m.addUndoCommand(new CountingCommand(ZUndo::CommandId::timed(), 4, "nudge"));
    EXPECT_EQ(m.stack().count(), 2);
}

TEST_F(UndoRedoManagerTest, EqualIdsOfDifferentCommandTypesStaySeparate)
{
    // The shared id alone would match; the differing types 4 and 5 keep the commands apart.
    const auto id = ZUndo::CommandId::unique();
    m.addUndoCommand(new CountingCommand(id, 4, "move"));
    m.addUndoCommand(new CountingCommand(id, 5, "resize"));
    EXPECT_EQ(m.stack().count(), 2);
}

TEST_F(UndoRedoManagerTest, ClearReportsWhetherItWasARevert)
{
    QSignalSpy changed(&m, SIGNAL(undoStackChanged(bool)));
    m.clearUndoStack(true);
    m.clearUndoStack();
    ASSERT_EQ(changed.count(), 2);
    // The signal carries the opposite of the argument: clearing with true reports false, and the
    // default clear reports true.
    EXPECT_FALSE(changed.at(0).at(0).toBool());
    EXPECT_TRUE(changed.at(1).at(0).toBool());
}

// A command that does nothing is no step and keeps the steps undone before
// it to redo, also where the last step is of its kind (a Delete with nothing
// chosen after a Delete, an angle entered again unchanged after an entry).
TEST_F(UndoRedoManagerTest, ObsoleteCommandIsNeitherRunNorAddedAndKeepsRedoSteps)
{
    // Type 8 equals that of the step left on the stack, type 9 differs, so both the mergeable and
    // the separate case are covered.
    for (const int type : {8, 9}) {
        SCOPED_TRACE(type);
        m.clearUndoStack();
        m.addUndoCommand(new CountingCommand(ZUndo::CommandId::unique(), 8, "first"));
        m.addUndoCommand(new CountingCommand(ZUndo::CommandId::unique(), 8, "second"));
        m.doUndo();
        // The spies start after the setup, so any signal they count comes from the obsolete
        // command.
        QSignalSpy added(&m, &UndoRedoManager::didAddUndoCommand);
        QSignalSpy changed(&m, SIGNAL(undoStackChanged(bool)));
        m.addUndoCommand(new CountingCommand(ZUndo::CommandId::unique(), type, "obsolete", true));
        EXPECT_EQ(added.count(), 0);
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(m.undoText(), "first");
        EXPECT_TRUE(m.allowRedo());
        EXPECT_EQ(m.redoText(), "second");
    }
}

TEST_F(UndoRedoManagerTest, NullCommandIsRefusedSilently)
{
    QSignalSpy added(&m, &UndoRedoManager::didAddUndoCommand);
    m.addUndoCommand(nullptr);
    EXPECT_EQ(added.count(), 0);
    CountingCommand c(ZUndo::CommandId::unique(), 4, "x");
    // Merging with null must answer false rather than read the missing command's id.
    EXPECT_FALSE(c.mergeWith(nullptr));
}
