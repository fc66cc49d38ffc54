#pragma once

class LexInput;
class lexoutput;

// What the job lexer reads from and writes to, and how many single
// characters matched no command.
struct JobLexerContext
{
    LexInput *input = nullptr;
    lexoutput *output = nullptr;
    int unmatchedCount = 0;
};
