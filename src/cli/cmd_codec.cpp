#include "cli/cmd_codec.h"

#include <filesystem>
#include <optional>
#include <string>

#include "cli/program_folder.h"
#include "persistence/cipher.h"
#include "persistence/files.h"
#include "persistence/gbk.h"
#include "persistence/program_config.h"
#include "persistence/save.h"
#include "persistence/settings.h"

namespace tolvarn::cli {
namespace {

// The key for a file: --key, else the one the game reads for a program folder
// that is the file's folder (its tolvarn.ini, else the installed game's).
std::optional<std::string> KeyFor(const ParsedArgs& args, const std::filesystem::path& file,
                                  std::ostream& err) {
  std::string key = args.Value("--key");
  if (key.empty()) {
    std::filesystem::path folder = file.parent_path();
    return ReadProgramConfig(FoldersFor(folder.empty() ? "." : folder)).save_key_text;
  }
  if (!FitsGbk(key)) {
    err << "error: the key \"" << key << "\" cannot be written in GBK\n";
    return std::nullopt;
  }
  return key;
}

// Length of the UTF-8 sequence at the start of text, 0 when it is not a
// well-formed sequence (a stray or cut-off byte).
std::size_t SequenceLength(std::string_view text) {
  unsigned char lead = static_cast<unsigned char>(text[0]);
  std::size_t length = lead < 0x80             ? 1
                       : (lead & 0xE0) == 0xC0 ? 2
                       : (lead & 0xF0) == 0xE0 ? 3
                       : (lead & 0xF8) == 0xF0 ? 4
                                               : 0;
  if (length == 0 || length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
  return length;
}

// Says where a text that GBK cannot hold goes wrong: the first character
// (or broken byte sequence) that does not convert, with its line number.
std::string FirstUnwritable(std::string_view text) {
  int line = 1;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = SequenceLength(text.substr(at));
    if (length == 0) return "line " + std::to_string(line) + ": the text is not valid UTF-8";
    std::string_view piece = text.substr(at, length);
    if (!FitsGbk(piece))
      return "line " + std::to_string(line) + ": \"" + std::string(piece) +
             "\" cannot be written in GBK";
    if (text[at] == '\n') ++line;
    at += length;
  }
  return "the text cannot be written in GBK";
}

bool IsPlayersFile(std::string_view name) {
  for (std::string_view file : {kSaveFile, kBackupFile, kManualSaveFile, kSettingsFile})
    if (name == file) return true;
  return false;
}

bool HasBareLineFeed(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return true;
  return false;
}

int Decode(const ParsedArgs& args, std::ostream& out, std::ostream& err) {
  const Args& files = args.operands();
  const std::filesystem::path path = PathOfUtf8(files[0]);
  std::optional<std::string> key = KeyFor(args, path, err);
  if (!key) return 1;
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) {
    err << "error: cannot read " << files[0] << "\n";
    return 1;
  }
  std::string plain = DecryptBytes(*bytes, *key);
  if (plain.empty()) {
    err << "error: " << files[0]
        << " does not decrypt: it is damaged, not one of the game's files, or enciphered "
           "with another key (--key)\n";
    return 1;
  }
  out << GbkToUtf8(plain);
  return 0;
}

int Encode(const ParsedArgs& args, std::ostream& out, std::ostream& err) {
  const Args& files = args.operands();
  const std::filesystem::path in_path = PathOfUtf8(files[0]);
  const std::filesystem::path out_path = PathOfUtf8(files[1]);
  std::optional<std::string> key = KeyFor(args, out_path, err);
  if (!key) return 1;
  std::optional<std::string> text = ReadWholeFile(in_path);
  if (!text) {
    err << "error: cannot read " << files[0] << "\n";
    return 1;
  }
  // Editors like to start UTF-8 files with a byte order mark; the game never does.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text->rfind(kByteOrderMark, 0) == 0) text->erase(0, kByteOrderMark.size());
  if (text->empty()) {
    err << "error: " << files[0] << " is empty; the game reads an empty file as no file\n";
    return 1;
  }
  std::optional<std::string> gbk = Utf8ToGbk(*text);
  if (!gbk) {
    err << "error: " << files[0] << " " << FirstUnwritable(*text) << "\n";
    return 1;
  }
  if (HasBareLineFeed(*text))
    err << "warning: " << files[0]
        << " has line breaks without \\r; the game separates its lines with \\r\\n\n";
  std::string cipher = EncryptBytes(*gbk, *key);
  // A save or the settings of a game folder are written only while no game
  // window holds the folder (it would overwrite them, or be overwritten).
  std::optional<FolderLock> lock;
  if (IsPlayersFile(Utf8OfPath(out_path.filename()))) {
    const std::filesystem::path folder = out_path.parent_path();
    lock = LockForWriting(folder.empty() ? "." : folder, "encode", err);
    if (!lock) return 1;
  }
  if (!WriteFileAtomic(out_path, cipher)) {
    err << "error: cannot write " << files[1] << "\n";
    return 1;
  }
  out << "wrote " << files[1] << " (" << cipher.size() << " bytes)\n";
  return 0;
}

constexpr OptionForm kKeyOption = {
    .name = "--key",
    .value = "TEXT",
    .help =
        "the cipher key (default: save_key= of the tolvarn.ini the game reads for the\n"
        "file's folder, else the game's built-in key)"};

}  // namespace

Command DecodeCommand() {
  return {{.name = "decode",
           .usage = kDecodeUsage,
           .summary = "Prints the plain text of one of the game's enciphered files (a save, the\n"
                      "settings, a data file) as UTF-8, byte for byte as the game reads it.",
           .options = {kKeyOption},
           .operands = "FILE",
           .min_operands = 1,
           .max_operands = 1},
          Decode};
}

Command EncodeCommand() {
  return {
      {.name = "encode",
       .usage = kEncodeUsage,
       .summary = "Converts the UTF-8 text file IN to GBK and writes it enciphered to OUT, which\n"
                  "is replaced only once the new file is complete.",
       .options = {kKeyOption},
       .operands = "IN OUT",
       .min_operands = 2,
       .max_operands = 2},
      Encode};
}

int RunDecode(const Args& args, std::ostream& out, std::ostream& err) {
  return RunCommand(DecodeCommand(), args, out, err);
}

int RunEncode(const Args& args, std::ostream& out, std::ostream& err) {
  return RunCommand(EncodeCommand(), args, out, err);
}

}  // namespace tolvarn::cli
