#pragma once

#include "common/gui/undo-commands/undocommandglobal.h"

#include "common/database/database_entrystructure.h"

#include <QString>

#include <functional>

#include <memory>
#include <set>
#include <vector>

class INodeQuery;
class QmlProcessModel;
class QmlStructureProcess;
class QThreadPool;
class SNode;
class SvgDoc;

// Base of the commands that change a job's print processes: the first redo
// does the work, later undos and redos restore XML snapshots of the whole
// process list. Settings the operator gave the processes since the command
// last set the list (they are no step of their own) are carried into the
// snapshot restored, onto the process of the same name, so that a step taken
// back takes back that step alone.
class ProcessCommand : public ZUndo::Command
{
public:
    ProcessCommand(const ZUndo::CommandId &id, const QString &text, std::shared_ptr<QmlProcessModel> processModel,
                   std::shared_ptr<SvgDoc> document, int processIndex, const std::set<SNode *> &nodes,
                   bool separateWhiteNodes, std::shared_ptr<QThreadPool> threadPool, bool documentOptional);
    ~ProcessCommand() override = default;

    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand *) override { return false; }

    // The process list of a model as XML ("" for a null model).
    static QString serializeProcesses(const std::shared_ptr<QmlProcessModel> &model);
    // The rows of a model as processes.
    static std::vector<std::shared_ptr<QmlStructureProcess>> processes(const std::shared_ptr<QmlProcessModel> &model);
    // The source query when it is "all" or the target's is "selection" or
    // "pasted"; else the target query when it is "all" or the source's is
    // "selection" or "pasted"; else the union of both (target first).
    static std::shared_ptr<INodeQuery> combinedQuery(const std::shared_ptr<INodeQuery> &source,
                                                     const std::shared_ptr<INodeQuery> &target);
    // Whether every node of the process's page sets is deleted or has no size.
    static bool isEmptyOfVisibleNodes(const QmlStructureProcess &process);

protected:
    virtual void doRedo() = 0;
    void restore(const QString &xml);
    // The snapshot with the settings changed since the command last set the
    // list written onto its processes of the same names (unchanged when the
    // list has since changed otherwise than in settings).
    QString withSettingsChangedSince(const QString &snapshot) const;
    // Replaces the model's rows by the given processes (rebuilt from XML).
    void replaceProcesses(const std::vector<std::shared_ptr<QmlStructureProcess>> &list);
    int pageCount() const;
    // The model's default row entries (copied under the row's lock).
    EntryStructure defaultEntries() const;
    // For every page record of `from`: `to`'s node set of the page = the
    // nodes of `from` on that page that `keep` accepts. Returns their union.
    static std::set<SNode *> assignPageNodes(const QmlStructureProcess &from, QmlStructureProcess &to,
                                             const std::function<bool(SNode *)> &keep);

    bool firstRedo = true;
    std::shared_ptr<QmlProcessModel> processModel;
    std::shared_ptr<SvgDoc> document;
    QString beforeXml;
    QString afterXml;
    // The process list as the command last left it.
    QString leftXml;
    int processIndex = -1;
    std::set<SNode *> nodes;
    bool separateWhiteNodes = true;
    std::shared_ptr<QThreadPool> threadPool;
};
