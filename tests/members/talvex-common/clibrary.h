#pragma once

#include <dlfcn.h>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

// A shared library of the engine opened the way a program binds it: by path,
// with RTLD_LOCAL, each function looked up on the library's own handle.
class CLibrary {
public:
    explicit CLibrary(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
    {
        if (!handle_)
            throw std::runtime_error(dlerror());
    }
    ~CLibrary()
    {
        if (handle_)
            dlclose(handle_);
    }
    CLibrary(const CLibrary&) = delete;
    CLibrary& operator=(const CLibrary&) = delete;

    template <class F>
    F* fn(const char* name) const
    {
        void* p = dlsym(handle_, name);
        if (!p)
            throw std::runtime_error(std::string("missing symbol ") + name);
        return reinterpret_cast<F*>(p);
    }
    bool has(const char* name) const { return dlsym(handle_, name) != nullptr; }

private:
    void* handle_;
};
