// libFuzzer target: the cipher's frame and key. The first byte says how many
// of the following bytes are the key text; the rest is the data. Decrypting
// never reads out of bounds and gives a frame's bytes or nothing; encrypting
// and decrypting with any key gives the bytes back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "persistence/cipher.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::size_t key_size = std::min<std::size_t>(data[0] % 16, size - 1);
  const std::string_view key(reinterpret_cast<const char*>(data + 1), key_size);
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1 + key_size),
                               size - 1 - key_size);
  tolvarn::FoldedKey(key);
  const std::string plain = tolvarn::DecryptBytes(bytes, key);
  if (!plain.empty()) Check(bytes.size() % 8 == 0 && plain.size() + 4 <= bytes.size());
  if (!bytes.empty()) {
    const std::string cipher = tolvarn::EncryptBytes(bytes, key);
    Check(cipher.size() % 8 == 0 && cipher.size() >= bytes.size() + 4);
    Check(tolvarn::DecryptBytes(cipher, key) == bytes);
  }
  return 0;
}
