// Where the system keeps a program and its user's files, as paths in the
// system's own encoding (any bytes on Linux), never through a text conversion.
#pragma once

#include <filesystem>

namespace tolvarn {

// The folder of the running executable; the current folder when the system
// cannot say.
std::filesystem::path ExecutableFolder();

// The per-user data folder of an installed game: "Tolvarn" under
// $XDG_DATA_HOME when it is an absolute path, else under $HOME/.local/share
// (an unset or relative HOME reads the account's home folder instead). Empty
// when there is no home at all. Nothing is created.
std::filesystem::path UserDataFolder();

// The per-user cache folder of an installed game, for what it can make again
// (the unpacked pictures): "Tolvarn" under $XDG_CACHE_HOME when it is an
// absolute path, else under $HOME/.cache. Empty when there is no home at all.
// Nothing is created.
std::filesystem::path UserCacheFolder();

}  // namespace tolvarn
