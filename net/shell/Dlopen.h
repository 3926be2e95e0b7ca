// Functions of a shared library that the program loads only when it first needs it, typed from
// the library's own headers. Nothing is ever unloaded: a thread may still be inside.
#pragma once

#include <dlfcn.h>

#include <QtGlobal>
#include <type_traits>

namespace kw::shell {

class LoadedLibrary {
 public:
  // Loads the library by its soname; found() is false, with a warning, when it is missing.
  LoadedLibrary(const char* soname, const char* user) : soname_(soname), user_(user) {
    handle_ = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
    if (!handle_) qWarning("%s: %s", user, dlerror());
  }
  template <class Function>
  void Get(Function& function, const char* name) {
    function = handle_ ? reinterpret_cast<Function>(dlsym(handle_, name)) : nullptr;
    if (!function && handle_) qWarning("%s: %s lacks %s", user_, soname_, name);
    complete_ = complete_ && function;
  }
  // The library was found and had every function asked for.
  bool found() const { return handle_ && complete_; }

  // Whether the process has the library loaded now, by whomever.
  static bool IsLoaded(const char* soname) {
    void* handle = dlopen(soname, RTLD_LAZY | RTLD_NOLOAD);
    if (handle) dlclose(handle);  // only the reference just taken
    return handle != nullptr;
  }

 private:
  const char* soname_;
  const char* user_;
  void* handle_ = nullptr;
  bool complete_ = true;
};

}  // namespace kw::shell
