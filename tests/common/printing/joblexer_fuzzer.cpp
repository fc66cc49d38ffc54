// Feeds arbitrary bytes to the job lexer through a counting output: the scan
// must end (tokens or an error result) without crashing or ending the process.
#include "common/printing/time-estimation/joblexer.h"
#include "common/printing/time-estimation/lexoutput.h"
#include "common/printing/time-estimation/timeestimationlexinput.h"

#include <cstddef>
#include <cstdint>

namespace {
class CountingOutput : public lexoutput
{
public:
    int output(int, const char *) override { return 1; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TimeEstimationLexInput input(reinterpret_cast<const char *>(data), size);
    CountingOutput output;
    JobLexer lexer(JobLexerContext{&input, &output, 0});
    // Every token consumes at least one byte, raster data bytes included.
    for (size_t guard = 0; guard <= 2 * size + 2; ++guard) {
        const int result = lexer.scanToken();
        if (result == 0 || result == JobLexer::Error)
            break;
    }
    return 0;
}
