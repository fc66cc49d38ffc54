#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace talvex::test {

// How the fake controller answers one call instead of its normal reply. The
// call's method name is known (the message header was read); its arguments
// are skipped unless the action lets the normal processing go on.
struct ScriptedAction
{
    enum class Kind {
        Stall,          // wait (interruptibly), then answer normally
        Close,          // drop the connection without an answer
        Exception,      // answer with an application exception (type, text), after the delay
        MissingResult,  // answer with a reply whose result struct is empty
        Raw,            // write these bytes as the answer, then keep serving
        RawThenClose,   // write these bytes, then drop the connection
        Drip,           // write these bytes one at a time, a delay before each
    };

    Kind kind = Kind::Stall;
    std::chrono::milliseconds delay{0};
    int32_t exceptionType = 0;
    std::string text;   // exception text
    std::string bytes;  // raw answer
    int times = -1;     // how many calls it applies to; -1: all
    // Raw and dripped answers: the call's sequence id is written into the
    // bytes' message header, as a machine answers its calls.
    bool echoSequenceId = false;

    static ScriptedAction stall(std::chrono::milliseconds d, int times = -1)
    {
        ScriptedAction a;
        a.kind = Kind::Stall;
        a.delay = d;
        a.times = times;
        return a;
    }
    static ScriptedAction close(int times = -1)
    {
        ScriptedAction a;
        a.kind = Kind::Close;
        a.times = times;
        return a;
    }
    static ScriptedAction exception(int32_t type, std::string text, int times = -1,
                                    std::chrono::milliseconds delay = std::chrono::milliseconds(0))
    {
        ScriptedAction a;
        a.kind = Kind::Exception;
        a.exceptionType = type;
        a.text = std::move(text);
        a.times = times;
        a.delay = delay;
        return a;
    }
    static ScriptedAction missingResult(int times = -1)
    {
        ScriptedAction a;
        a.kind = Kind::MissingResult;
        a.times = times;
        return a;
    }
    // A machine that answers, but slower than any reader can wait for.
    static ScriptedAction drip(std::string bytes, std::chrono::milliseconds interval, int times = -1,
                               bool echoSequenceId = false)
    {
        ScriptedAction a;
        a.kind = Kind::Drip;
        a.bytes = std::move(bytes);
        a.delay = interval;
        a.times = times;
        a.echoSequenceId = echoSequenceId;
        return a;
    }
    static ScriptedAction raw(std::string bytes, bool thenClose = false, int times = -1, bool echoSequenceId = false)
    {
        ScriptedAction a;
        a.kind = thenClose ? Kind::RawThenClose : Kind::Raw;
        a.bytes = std::move(bytes);
        a.times = times;
        a.echoSequenceId = echoSequenceId;
        return a;
    }
};

} // namespace talvex::test
