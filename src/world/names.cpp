#include "world/names.h"

#include <cstdint>

#include "model/text.h"
#include "persistence/gbk.h"

namespace tolvarn {
namespace {

// The code points of a UTF-8 text one by one; false at the first byte that
// starts no well-formed character (overlong forms and surrogates included).
template <typename Visit>
bool ForEachCodePoint(std::string_view s, Visit visit) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
      n = 1, cp = c;
    } else if ((c >> 5) == 0x6) {
      n = 2, cp = c & 0x1F;
    } else if ((c >> 4) == 0xE) {
      n = 3, cp = c & 0x0F;
    } else if ((c >> 3) == 0x1E) {
      n = 4, cp = c & 0x07;
    } else {
      return false;
    }
    if (i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b >> 6) != 0x2) return false;
      cp = cp << 6 | (b & 0x3F);
    }
    static constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    if (!visit(cp)) return false;
    i += n;
  }
  return true;
}

bool IsControl(uint32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

bool TurnsDirection(uint32_t cp) {
  return cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
         (cp >= 0x2066 && cp <= 0x2069);
}

}  // namespace

bool IsLegalName(const Game& game, std::string_view name) {
  const bool plain =
      ForEachCodePoint(name, [](uint32_t cp) { return !IsControl(cp) && !TurnsDirection(cp); });
  if (!plain) return false;
  if (!game.reserved_name_char.empty() && Holds(name, game.reserved_name_char)) return false;
  // These would cut a save line or its fields apart when the game reads it back.
  for (std::string_view bad : {"|", "^", ","})
    if (Holds(name, bad)) return false;
  return FitsGbk(name);
}

std::optional<std::string_view> NameRefusal(const Game& game, std::string_view name) {
  if (!IsLegalName(game, name)) return kIllegalNameMessage;
  if (Utf8Length(name) > kMaxNameLength) return kNameTooLongMessage;
  return std::nullopt;
}

}  // namespace tolvarn
