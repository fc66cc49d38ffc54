#pragma once
// A private folder of the test's own under /tmp, removed with whatever is in
// it when the test ends, and TMPDIR pointed at places in or beside it for a
// while: the caller's TMPDIR comes back however the test ends.
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

namespace talvex::test {

class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& prefix)
    {
        std::string name = "/tmp/" + prefix + "-XXXXXX";
        if (mkdtemp(name.data()))
            dir_ = name;
        if (const char* env = std::getenv("TMPDIR"))
            tmpdir_ = env;
    }
    ~TemporaryFolder()
    {
        if (tmpdir_)
            setenv("TMPDIR", tmpdir_->c_str(), 1);
        else
            unsetenv("TMPDIR");
        std::error_code ec;
        if (!dir_.empty())
            std::filesystem::remove_all(dir_, ec);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Empty when the folder could not be made.
    const std::filesystem::path& dir() const { return dir_; }
    // The folder itself, and a place in it that does not exist.
    std::string usable() const { return dir_.string(); }
    std::string missing() const { return (dir_ / "missing").string(); }
    static void use_as_tmpdir(const std::string& place) { setenv("TMPDIR", place.c_str(), 1); }

private:
    std::filesystem::path dir_;
    std::optional<std::string> tmpdir_;
};

} // namespace talvex::test
