// The user's own folders.
#include "platform/user_folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/platform.h"

namespace plat {

namespace {
// Set only through setFolderWritableHook; while it is null, the file system answers.
int (*writableHook)(const char*) = nullptr;
}  // namespace

void detail::setFolderWritableHook(int (*hook)(const char*)) { writableHook = hook; }

std::string userDataDir() {
  namespace fs = std::filesystem;
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  fs::path dir;
  // An empty XDG_DATA_HOME or HOME counts as unset.
  if (data && *data) dir = fs::path(data) / "lumi";
  else if (home && *home) dir = fs::path(home) / ".local" / "share" / "lumi";
  else return "";
  std::error_code ec;
  // Errors are ignored: the path is returned even when the folders could not be created.
  fs::create_directories(dir / "save", ec);  // settings and saves go in there
  return dir.string();
}

int folderWritable(const char* cp932Path) {
  if (!cp932Path) return 0;
  std::string path = cp932ToUtf8(cp932Path);
  // Backslashes in the game's paths become slashes before the check.
  for (char& c : path)
    if (c == '\\') c = '/';
  if (writableHook) return writableHook(path.c_str());
  return access(path.c_str(), W_OK) == 0 ? 1 : 0;
}

}  // namespace plat
