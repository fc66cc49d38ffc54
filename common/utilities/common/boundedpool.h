#pragma once

#include <memory>

class QThreadPool;

// A thread pool whose end waits at most `waitMs` for its tasks. A pool that
// is not done by then (a task still running, or a thread of the pool that
// could not be started and so is counted as busy for ever) is left as it is
// rather than destroyed: its destructor would wait for ever, and the program
// would never end. The pool is ended on its own thread.
std::shared_ptr<QThreadPool> makeBoundedPool(int waitMs = 30000);

// Waits for the tasks of every pool made by makeBoundedPool that is still in
// use, queued ones included, at most `waitMs` in all. Called as the program
// ends while the application object still exists: a task that paints (a
// time estimation, a thumbnail) must not run on once it is gone, as the
// pools end with the program's last objects. False when a pool is not done
// in time.
bool endBoundedPoolTasks(int waitMs);
