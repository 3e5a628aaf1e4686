// The user's own folders, for what the game writes when its data folder is read-only.
#pragma once
#include <string>

namespace plat {

// $XDG_DATA_HOME/lumi, else ~/.local/share/lumi (UTF-8; created with its save/ folder when
// missing). "" without a home.
std::string userDataDir();
// 1 when files can be created in the folder (CP932 path, as the game builds them).
int folderWritable(const char* cp932Path);

namespace detail {
// Test seam: answers folderWritable instead of the file system (root may write anywhere). Null in
// the game.
void setFolderWritableHook(int (*hook)(const char* utf8Path));
}  // namespace detail

}  // namespace plat
