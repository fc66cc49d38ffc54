// Stand-in driver for libFuzzer targets when the build has no libFuzzer:
// feeds every file of the given folders (or files) to the target, then a
// fixed number of pseudo-random inputs from a fixed seed, and reports a
// summary line. A crash or sanitizer report fails the test.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

static int runFile(const std::filesystem::path &p)
{
    std::ifstream in(p, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    return 1;
}

int main(int argc, char **argv)
{
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        std::filesystem::path p(argv[i]);
        std::error_code ec;
        if (std::filesystem::is_directory(p, ec)) {
            for (auto &e : std::filesystem::recursive_directory_iterator(p, ec))
                if (e.is_regular_file())
                    files += runFile(e.path());
        } else if (std::filesystem::is_regular_file(p, ec)) {
            files += runFile(p);
        }
    }
    std::mt19937 rng(12345);
    const int randomRuns = 2000;
    for (int i = 0; i < randomRuns; ++i) {
        std::vector<uint8_t> data(rng() % 1024);
        for (auto &b : data)
            b = static_cast<uint8_t>(rng());
        LLVMFuzzerTestOneInput(data.data(), data.size());
    }
    std::printf("fuzz replay: %d corpus files and %d random inputs ran\n", files, randomRuns);
    return 0;
}
