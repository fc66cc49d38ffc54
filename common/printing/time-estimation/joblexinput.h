#pragma once

#include "common/printing/time-estimation/lexinput.h"

#include <cstddef>

// A lexer input with seven further operations reserved for job readers;
// nothing in this program implements them.
class JobLexInput : public LexInput
{
public:
    ~JobLexInput() override = 0;
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool rewind() = 0;
    virtual std::size_t position() const = 0;
    virtual std::size_t size() const = 0;
    virtual bool seek(std::size_t position) = 0;
    virtual const char *name() const = 0;
};

inline JobLexInput::~JobLexInput() = default;
