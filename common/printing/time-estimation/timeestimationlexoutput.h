#pragma once

#include "common/printing/time-estimation/lexoutput.h"
#include "common/printing/time-estimation/processtimerecord.h"

#include <fstream>
#include <string>

// Copies a print file token by token and inserts, after the marker that
// opens each process, the time the external estimator reported for it.
class TimeEstimationLexOutput : public lexoutput
{
public:
    TimeEstimationLexOutput(const std::string &path, ProcessTimeRecords records);

    bool isOpen() const { return m_stream.is_open() && m_stream.good(); }
    // Writes what is still held back and closes the file.
    void close();
    int output(int tokenClass, const char *text, std::size_t length) override;
    int output(int tokenClass, const char *text) override;

    static int processIdFromPcl(const std::string &text);
    static int processIdFromHpgl(const std::string &text);

private:
    const ProcessTimeRecord *recordOf(int processId) const;
    void flushPending();

    // The first part of a possible pair token, held back until it is clear
    // whether the whole pair follows (which is then written once).
    std::string m_pending;

    std::ofstream m_stream;
    ProcessTimeRecords m_records;
};
