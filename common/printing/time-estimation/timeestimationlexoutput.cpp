#include "common/printing/time-estimation/timeestimationlexoutput.h"

#include <cstdio>
#include <cstring>

TimeEstimationLexOutput::TimeEstimationLexOutput(const std::string &path, ProcessTimeRecords records)
    : m_stream(path, std::ios::binary | std::ios::out | std::ios::trunc), m_records(std::move(records))
{
}

int TimeEstimationLexOutput::processIdFromPcl(const std::string &text)
{
    int id = -1;
    return std::sscanf(text.c_str(), "&p%iI", &id) == 1 ? id : -1;
}

int TimeEstimationLexOutput::processIdFromHpgl(const std::string &text)
{
    int id = -1;
    return std::sscanf(text.c_str(), "PI%i", &id) == 1 ? id : -1;
}

const ProcessTimeRecord *TimeEstimationLexOutput::recordOf(int processId) const
{
    for (const auto &record : m_records)
        if (record.processId == processId)
            return &record;
    return nullptr;
}

void TimeEstimationLexOutput::flushPending()
{
    if (!m_pending.empty())
        m_stream.write(m_pending.data(), std::streamsize(m_pending.size()));
    m_pending.clear();
}

void TimeEstimationLexOutput::close()
{
    flushPending();
    m_stream.close();
}

int TimeEstimationLexOutput::output(int tokenClass, const char *text, std::size_t length)
{
    const std::string token(text, length);
    const bool pairPart = tokenClass == 51 || tokenClass == 73;
    const bool pairWhole = (tokenClass == 54 || tokenClass == 76) && !m_pending.empty() && token.size() > m_pending.size() &&
                           token.compare(token.size() - m_pending.size(), m_pending.size(), m_pending) == 0;
    if (pairWhole)
        m_pending.clear();
    else
        flushPending();
    if (pairPart) {
        m_pending = token;
        return 1;
    }
    if (tokenClass == 67 || tokenClass == 98) {
        const bool pcl = tokenClass == 67;
        const int pid = pcl ? processIdFromPcl(token) : processIdFromHpgl(token);
        if (pid == -1)
            return -2;
        m_stream.write(token.data(), std::streamsize(token.size()));
        // A PCL marker is followed by the ESC that introduces the tag (the
        // file's own ESC then introduces the next command); an HP-GL/2
        // marker already ends with its ";", and the tag gets its own.
        if (pcl)
            m_stream.put(char(27));
        else if (token.empty() || token.back() != ';')
            m_stream.put(';');
        if (const ProcessTimeRecord *record = recordOf(pid)) {
            const std::string seconds = std::to_string(record->time / 1000000u);
            m_stream << (pcl ? "&t" : "TE") << seconds << (pcl ? "E" : ";");
        }
        return 1;
    }
    if (length)
        m_stream.write(text, std::streamsize(length));
    return 1;
}

int TimeEstimationLexOutput::output(int tokenClass, const char *text)
{
    return output(tokenClass, text, std::strlen(text));
}
