#pragma once

#include <cstddef>

// Where the job lexer reads its bytes from.
class LexInput
{
public:
    virtual ~LexInput() = default;
    // Copies at most maximum bytes to destination; count receives how many.
    virtual char *read(char *destination, std::size_t &count, std::size_t maximum) = 0;
    virtual bool atEnd() = 0;
};
