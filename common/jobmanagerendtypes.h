#pragma once

// The job manager's answer to the end request that the dashboard sends it
// (SIGTERM) before it backs up, compresses or restores the job database: a
// command on "TalvexDriver" with one int argument. The command handler of
// the programs takes codes up to 33 only; the dashboard reads this one off
// its job-manager server itself.
namespace JobManagerEnd {

constexpr int kAnswerCode = 34;

enum Answer {
    // An open editor has unsaved changes: the operator is asked what becomes
    // of them. The job manager ends (after a save, if so chosen) or answers
    // KeepsRunning.
    AskingTheOperator = 0,
    // The operator keeps editing (or the changes could not be saved): the
    // job manager does not end.
    KeepsRunning = 1,
};

} // namespace JobManagerEnd
