#include "tests/support/fakecontroller/scriptingprocessor.h"

#include <thrift/TApplicationException.h>
#include <thrift/processor/TMultiplexedProcessor.h>
#include <thrift/protocol/TProtocol.h>
#include <thrift/transport/TTransportException.h>

#include <algorithm>

using apache::thrift::TApplicationException;
using apache::thrift::protocol::StoredMessageProtocol;
using apache::thrift::protocol::TMessageType;
using apache::thrift::protocol::TProtocol;
using apache::thrift::transport::TTransportException;

namespace talvex::test {

namespace {
// Writes the sequence id into a strict reply header at the start of bytes.
void putSequenceId(std::string& bytes, int32_t seqid)
{
    if (bytes.size() < 8 || uint8_t(bytes[0]) != 0x80 || uint8_t(bytes[1]) != 0x01)
        return;
    auto byte = [&](size_t i) { return uint32_t(uint8_t(bytes[i])); };
    const size_t at = 8 + size_t(byte(4) << 24 | byte(5) << 16 | byte(6) << 8 | byte(7));
    if (at + 4 > bytes.size())
        return;
    for (int i = 0; i < 4; ++i)
        bytes[at + size_t(i)] = char(uint32_t(seqid) >> (24 - 8 * i));
}
} // namespace

ScriptingProcessor::ScriptingProcessor(std::shared_ptr<apache::thrift::TProcessor> inner)
    : m_inner(std::move(inner))
{
}

void ScriptingProcessor::script(const std::string& method, const ScriptedAction& action)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripts[method] = action;
}

void ScriptingProcessor::clearScripts()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripts.clear();
}

void ScriptingProcessor::interrupt()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_interrupted = true;
    }
    m_wake.notify_all();
}

std::vector<std::string> ScriptingProcessor::calls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

int ScriptingProcessor::callCount(const std::string& method) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(std::count(m_calls.begin(), m_calls.end(), method));
}

void ScriptingProcessor::clearCalls()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
}

bool ScriptingProcessor::takeAction(const std::string& method, ScriptedAction& action)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(method);
    auto it = m_scripts.find(method);
    if (it == m_scripts.end())
        return false;
    action = it->second;
    if (it->second.times > 0 && --it->second.times == 0)
        m_scripts.erase(it);
    return true;
}

bool ScriptingProcessor::process(std::shared_ptr<TProtocol> in, std::shared_ptr<TProtocol> out,
                                 void* connectionContext)
{
    std::string name;
    TMessageType type;
    int32_t seqid = 0;
    in->readMessageBegin(name, type, seqid);

    const auto colon = name.find(':');
    const std::string method = colon == std::string::npos ? name : name.substr(colon + 1);

    ScriptedAction action;
    if (takeAction(method, action)) {
        if (action.echoSequenceId)
            putSequenceId(action.bytes, seqid);
        auto skipCall = [&] {
            in->skip(apache::thrift::protocol::T_STRUCT);
            in->readMessageEnd();
            in->getTransport()->readEnd();
        };
        switch (action.kind) {
        case ScriptedAction::Kind::Stall: {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait_for(lock, action.delay, [this] { return m_interrupted; });
            if (m_interrupted)
                throw TTransportException(TTransportException::INTERRUPTED, "fake controller stopped");
            break;
        }
        case ScriptedAction::Kind::Close:
            throw TTransportException(TTransportException::END_OF_FILE, "scripted close");
        case ScriptedAction::Kind::Exception: {
            skipCall();
            if (action.delay.count() > 0) {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait_for(lock, action.delay, [this] { return m_interrupted; });
                if (m_interrupted)
                    throw TTransportException(TTransportException::INTERRUPTED, "fake controller stopped");
            }
            TApplicationException x(TApplicationException::TApplicationExceptionType(action.exceptionType),
                                    action.text);
            out->writeMessageBegin(name, apache::thrift::protocol::T_EXCEPTION, seqid);
            x.write(out.get());
            out->writeMessageEnd();
            out->getTransport()->writeEnd();
            out->getTransport()->flush();
            return true;
        }
        case ScriptedAction::Kind::MissingResult:
            skipCall();
            out->writeMessageBegin(method, apache::thrift::protocol::T_REPLY, seqid);
            out->writeStructBegin("result");
            out->writeFieldStop();
            out->writeStructEnd();
            out->writeMessageEnd();
            out->getTransport()->writeEnd();
            out->getTransport()->flush();
            return true;
        case ScriptedAction::Kind::Raw:
        case ScriptedAction::Kind::RawThenClose:
            skipCall();
            out->getTransport()->write(reinterpret_cast<const uint8_t*>(action.bytes.data()),
                                       uint32_t(action.bytes.size()));
            out->getTransport()->flush();
            if (action.kind == ScriptedAction::Kind::RawThenClose)
                throw TTransportException(TTransportException::END_OF_FILE, "scripted close");
            return true;
        case ScriptedAction::Kind::Drip:
            skipCall();
            for (char byte : action.bytes) {
                {
                    std::unique_lock<std::mutex> lock(m_mutex);
                    m_wake.wait_for(lock, action.delay, [this] { return m_interrupted; });
                    if (m_interrupted)
                        throw TTransportException(TTransportException::INTERRUPTED, "fake controller stopped");
                }
                out->getTransport()->write(reinterpret_cast<const uint8_t*>(&byte), 1);
                out->getTransport()->flush();
            }
            return true;
        }
    }

    auto stored = std::make_shared<StoredMessageProtocol>(in, name, type, seqid);
    return m_inner->process(stored, out, connectionContext);
}

} // namespace talvex::test
