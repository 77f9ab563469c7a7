#include "shell/performance/image_plugins.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <mutex>

namespace tolvarn {
namespace {

struct HeldBack {
  std::mutex mutex;
  QStringList paths;  // Qt's library paths as they were; empty while nothing is held back
};

HeldBack& Held() {
  static auto* held = new HeldBack;  // never destroyed: it may be used while the program ends
  return *held;
}

}  // namespace

void HoldBackImagePlugins() {
  HeldBack& held = Held();
  std::lock_guard lock(held.mutex);
  if (!held.paths.isEmpty()) return;
  const QStringList paths = QCoreApplication::libraryPaths();
  const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
  if (!paths.contains(plugins)) return;
  held.paths = paths;
  QCoreApplication::removeLibraryPath(plugins);
}

void AllowImagePlugins() {
  HeldBack& held = Held();
  std::lock_guard lock(held.mutex);
  if (held.paths.isEmpty()) return;
  QCoreApplication::setLibraryPaths(held.paths);
  held.paths.clear();
}

}  // namespace tolvarn
