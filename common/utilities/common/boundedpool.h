#pragma once

#include <memory>

class QThreadPool;

// A thread pool whose end waits at most `waitMs` for its tasks. A pool that
// is not done by then (a task still running, or a thread of the pool that
// could not be started and so is counted as busy for ever) is left as it is
// rather than destroyed: its destructor would wait for ever, and the program
// would never end. The pool is ended on its own thread.
std::shared_ptr<QThreadPool> makeBoundedPool(int waitMs = 30000);
