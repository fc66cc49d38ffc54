#pragma once

#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <set>
#include <unordered_set>

class QmlProcessModel;
class QThreadPool;
class SNode;
class SvgDoc;

// The process edits of an item's process list run as commands on the
// editor's undo stack, which lives in a higher library: the program installs
// the runner at start-up. Without one an edit changes nothing and says so.
class ProcessEditHooks
{
public:
    enum class Kind { SplitByColors, SplitByHairlines, CreateFromSelection, Merge, MoveItems, Delete };

    // One edit with everything its command is built from.
    struct Edit
    {
        Kind kind = Kind::Delete;
        std::shared_ptr<QmlProcessModel> processModel;
        std::shared_ptr<SvgDoc> document;
        std::shared_ptr<QThreadPool> threadPool;
        int processIndex = -1;         // the process split or deleted, or the target of a merge or move
        QVector<int> sourceIndices;    // merged processes
        std::set<SNode *> selection;   // selected nodes of a new process
        std::set<SNode *> whiteNodes;  // the document's white nodes, for a new process
        std::unordered_set<SNode *> items; // nodes moved to a process
        int machineType = -1;          // for the split into engrave and vector
        bool allowUserMessages = true;
        bool separateWhiteNodes = false;
    };

    // The runner pushes the edit's command onto the undo stack (pushing runs
    // it); an empty function removes it.
    static void setRunner(std::function<void(const Edit &)> runner);
    // Hands the edit to the runner; false, with a warning naming the edit,
    // when none is installed.
    static bool run(const Edit &edit);
    // The operator's name of an edit ("Split by Color", ...).
    static QString nameOf(Kind kind);

private:
    static std::function<void(const Edit &)> &runner();
};
