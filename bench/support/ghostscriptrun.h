#pragma once

// One run of Ghostscript through libgs, in this process, on a PDF page at
// 600 dpi: the reference of the print-file benchmarks. The output goes to
// memory (/dev/shm; TIFF output must be seekable) and is removed again.
// Returns an error text, empty on success; a run that wrote next to nothing
// did no work and fails. `antialias`: shapes and text drawn anti-aliased
// (4 bits of coverage), as the print engine draws them. `minimumBytes`: what
// a run that did its work writes at least (a small page's compressed TIFF
// is small).
#include <ghostscript/iapi.h>
#include <ghostscript/ierrors.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

inline std::string runGhostscriptOnce(const std::string &pdf, const char *device, bool packBits, long long &written,
                                      bool antialias = false, long long minimumBytes = 100000)
{
    void *gs = nullptr;
    if (gsapi_new_instance(&gs, nullptr) < 0)
        return "gsapi_new_instance failed";
    const auto quiet = [](void *, const char *, int length) { return length; };
    gsapi_set_stdio(gs, nullptr, quiet, quiet);
    const std::string out = "/dev/shm/talvex-bench-gs-" + std::to_string(getpid()) + ".out";
    std::vector<std::string> args{"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", std::string("-sDEVICE=") + device,
                                  "-r600", "-sOutputFile=" + out};
    if (packBits)
        args.push_back("-sCompression=pack");
    if (antialias) {
        args.push_back("-dGraphicsAlphaBits=4");
        args.push_back("-dTextAlphaBits=4");
    }
    args.push_back(pdf);
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    const int code = gsapi_init_with_args(gs, int(argv.size()), argv.data());
    const int exitCode = gsapi_exit(gs);
    gsapi_delete_instance(gs);
    std::ifstream file(out, std::ios::binary | std::ios::ate);
    written = file ? static_cast<long long>(file.tellg()) : -1;
    std::remove(out.c_str());
    if (code < 0 && code != gs_error_Quit)
        return "gsapi_init_with_args failed: " + std::to_string(code);
    if (exitCode < 0)
        return "gsapi_exit failed";
    if (written < minimumBytes)
        return "Ghostscript wrote only " + std::to_string(written) + " bytes";
    return {};
}
