/*
 * Opens the network library in the program's own directory, looks up its entry function by name
 * and returns what that function gives.
 */
#include "ui/shell/NetModuleFile.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QtGlobal>

#include "net/shell/NetModule.h"

namespace kw::shell {

const NetModule* LoadNetModuleBesideProgram() {
  const QByteArray path =
      QDir(QCoreApplication::applicationDirPath()).filePath(kNetModuleFile).toLocal8Bit();
  // RTLD_NOW makes an unresolved symbol fail here, not at a later call.
  void* library = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    qWarning("Network: %s", dlerror());
    return nullptr;
  }
  using Entry = const NetModule* (*)();
  auto entry = reinterpret_cast<Entry>(dlsym(library, kNetModuleEntry));
  if (!entry) {
    qWarning("Network: %s has no %s", path.constData(), kNetModuleEntry);
    return nullptr;
  }
  return entry();
}

}  // namespace kw::shell
