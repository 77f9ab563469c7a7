// tolvarn-cli decode / encode: the plain text of the game's enciphered files
// (saves, settings, data files), for players and modders who read or edit them.
#pragma once

#include <ostream>

#include "cli/cli.h"
#include "cli/commands.h"

namespace tolvarn::cli {

inline constexpr char kDecodeUsage[] =
    "decode FILE [--key TEXT]     print the plain text of an .edb file as UTF-8";
inline constexpr char kEncodeUsage[] =
    "encode IN OUT [--key TEXT]   encipher a UTF-8 text file as a GBK .edb file";

// Without --key both use the save_key of the tolvarn.ini the game reads for a
// program folder that is the .edb file's folder: the copy in that folder, else
// the one beside the installed game's data files; without either, the game's
// built-in key.
Command DecodeCommand();
Command EncodeCommand();
int RunDecode(const Args& args, std::ostream& out, std::ostream& err);
int RunEncode(const Args& args, std::ostream& out, std::ostream& err);

}  // namespace tolvarn::cli
