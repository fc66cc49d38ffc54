#pragma once

// A locale of the C library whose decimal sign is a comma, as a German
// shop's system has it, made for the test from the system's locale sources
// (the machine may have no such locale installed). Plain C++: engine tests
// use it too.
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace CommaLocale {

// The locale's name once it can be taken by setlocale (LOCPATH set to the
// folder it was made in), or an empty text when it cannot be made here.
inline std::string make()
{
    char folder[] = "/tmp/talvex-comma-locale-XXXXXX";
    if (!::mkdtemp(folder))
        return std::string();
    const std::string name = "de_DE.UTF-8";
    const std::string command = "localedef -i de_DE -f UTF-8 '" + std::string(folder) + "/" + name + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return std::string();
    ::setenv("LOCPATH", folder, 1);
    return name;
}

} // namespace CommaLocale
