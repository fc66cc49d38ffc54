#pragma once

#include "tests/support/fakecontroller/scriptedaction.h"

#include <thrift/TProcessor.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace talvex::test {

// Sits in front of the generated processor: records every call by method
// name and applies the scripted action for that method, if any.
class ScriptingProcessor : public apache::thrift::TProcessor
{
public:
    explicit ScriptingProcessor(std::shared_ptr<apache::thrift::TProcessor> inner);

    bool process(std::shared_ptr<apache::thrift::protocol::TProtocol> in,
                 std::shared_ptr<apache::thrift::protocol::TProtocol> out,
                 void* connectionContext) override;

    void script(const std::string& method, const ScriptedAction& action);
    void clearScripts();
    // Wakes every stalled call and makes later stalls return at once.
    void interrupt();

    // Method names as they arrived, without a "Service:" prefix.
    std::vector<std::string> calls() const;
    int callCount(const std::string& method) const;
    void clearCalls();

private:
    bool takeAction(const std::string& method, ScriptedAction& action);

    std::shared_ptr<apache::thrift::TProcessor> m_inner;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_interrupted = false;
    std::map<std::string, ScriptedAction> m_scripts;
    std::vector<std::string> m_calls;
};

} // namespace talvex::test
