#pragma once

#include "common/printing/time-estimation/lexinput.h"

// Lexer input over a caller-owned byte buffer.
class TimeEstimationLexInput : public LexInput
{
public:
    TimeEstimationLexInput(const char *data, std::size_t size) : m_data(data), m_size(size) {}
    char *read(char *destination, std::size_t &count, std::size_t maximum) override;
    bool atEnd() override { return m_position >= m_size; }

private:
    const char *m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};
