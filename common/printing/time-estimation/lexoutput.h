#pragma once

#include <cstddef>

// Receives the tokens of the job lexer with their token class.
class lexoutput
{
public:
    virtual ~lexoutput() = default;
    // Counts the bytes, then hands the token on.
    virtual int output(int tokenClass, const char *text, std::size_t length)
    {
        m_byteCount += length;
        return output(tokenClass, text);
    }
    virtual int output(int tokenClass, const char *text) = 0;
    std::size_t byteCount() const { return m_byteCount; }

private:
    std::size_t m_byteCount = 0;
};
