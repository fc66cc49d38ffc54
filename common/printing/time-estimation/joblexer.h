#pragma once

#include "common/printing/time-estimation/joblexercontext.h"
#include "common/printing/time-estimation/processtimerecord.h"

#include <cstddef>
#include <string>
#include <vector>

// Splits a print job (PJL lines, PCL escape sequences with raster data,
// HP-GL/2 instructions, thumbnails, firmware records) into classified tokens
// and hands each to the output. At every step the longest text matching a
// rule of the current state wins, the rule listed first on a tie.
// Malformed input (a job that ends inside a command or inside raster data, a
// token beyond the size limit) gives the Error result; the lexer never ends
// the process.
class JobLexer
{
public:
    enum State { Document, PclCommand, PjlCommand, HpglCommand, HexRecords, ThumbnailData };
    static constexpr int Error = -100;
    // The longest single token accepted (raster data is streamed, not a token).
    static constexpr std::size_t MaxTokenSize = 1 << 20;

    explicit JobLexer(JobLexerContext context);
    ~JobLexer();

    // Scans up to the next token and returns the output's result; 0 at the
    // end of the input, Error on malformed input.
    int scanToken();
    State state() const { return m_state; }
    const std::string &errorText() const { return m_error; }
    int unmatchedCount() const { return m_context.unmatchedCount; }

    struct Rule;

private:
    bool more();
    int fail(const std::string &text);
    int pass(int tokenClass, std::size_t length);
    int rasterData(std::size_t commandLength);

    JobLexerContext m_context;
    State m_state = Document;
    std::string m_buffer;
    std::size_t m_position = 0;
    bool m_inputEnded = false;
    std::string m_error;
};

// Copies the print file in data to outputPath with the estimator's times
// inserted after every process marker. False (with the reason in error) when
// the file is malformed or the output cannot be written.
bool insertTimeTags(const char *data, std::size_t size, const std::string &outputPath,
                    const ProcessTimeRecords &records, std::string *error = nullptr);
