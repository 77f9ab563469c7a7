// The game's cipher against OpenSSL's DES-ECB through libcrypto (legacy
// provider), on the same buffer, in interleaved rounds: MB/s of each and the
// ratio game / OpenSSL.
//
//   build/bench/des_bench [ROUNDS] [MIB]
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/game.h"
#include "paired.h"
#include "persistence/cipher.h"

namespace tolvarn::bench {
namespace {

class OpensslDes {
 public:
  OpensslDes() {
    legacy_ = OSSL_PROVIDER_load(nullptr, "legacy");
    default_ = OSSL_PROVIDER_load(nullptr, "default");
    cipher_ = EVP_CIPHER_fetch(nullptr, "DES-ECB", nullptr);
    ctx_ = EVP_CIPHER_CTX_new();
  }
  ~OpensslDes() {
    EVP_CIPHER_CTX_free(ctx_);
    EVP_CIPHER_free(cipher_);
    if (default_) OSSL_PROVIDER_unload(default_);
    if (legacy_) OSSL_PROVIDER_unload(legacy_);
  }
  bool ok() const { return legacy_ && cipher_ && ctx_; }

  // Encrypts or decrypts `in` (a multiple of 8 bytes) into `out`, as
  // `openssl speed -evp des-ecb` does: one init per key, then updates.
  void Run(const std::string& in, std::string& out, const unsigned char* key, bool encrypt) {
    out.resize(in.size() + 8);
    int n = 0;
    EVP_CipherInit_ex2(ctx_, cipher_, key, nullptr, encrypt ? 1 : 0, nullptr);
    EVP_CIPHER_CTX_set_padding(ctx_, 0);
    EVP_CipherUpdate(ctx_, reinterpret_cast<unsigned char*>(out.data()), &n,
                     reinterpret_cast<const unsigned char*>(in.data()),
                     static_cast<int>(in.size()));
    out.resize(static_cast<std::size_t>(n));
  }

 private:
  OSSL_PROVIDER* legacy_ = nullptr;
  OSSL_PROVIDER* default_ = nullptr;
  EVP_CIPHER* cipher_ = nullptr;
  EVP_CIPHER_CTX* ctx_ = nullptr;
};

int Main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
  const std::size_t mib = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 4;
  OpensslDes openssl;
  if (!openssl.ok()) {
    std::fprintf(stderr, "OpenSSL's DES-ECB is not available (legacy provider missing?)\n");
    return 1;
  }
  // A frame's worth less its 4-byte length, so the game's cipher text is
  // exactly the buffer OpenSSL gets.
  const std::size_t bytes = mib << 20;
  std::string plain(bytes - 4, '\0');
  for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<char>(i * 131 + 7);
  const std::string key_text(kDefaultSaveKeyText);
  const DesKey key = ReverseKeyBits(FoldedKey(key_text));

  std::string game_cipher = EncryptBytes(plain, key_text);
  std::string frame(bytes, '\0');
  std::string openssl_out;
  // The same bytes through both: checks that the two ciphers agree.
  openssl.Run(game_cipher, openssl_out, key.data(), false);
  if (openssl_out.size() != bytes || openssl_out.compare(4, plain.size(), plain) != 0) {
    std::fprintf(stderr, "the game's cipher and OpenSSL's disagree\n");
    return 1;
  }
  frame = openssl_out;

  const double mb = static_cast<double>(bytes) / 1e6;
  std::printf("DES-ECB over %zu MiB; figures in MB/s, ratio = game / OpenSSL (>= 0.8 wanted)\n",
              mib);
  std::string sink;
  PairedResult enc = Interleave(
      rounds, [&] { return mb / SecondsOf([&] { sink = EncryptBytes(plain, key_text); }); },
      [&] { return mb / SecondsOf([&] { openssl.Run(frame, sink, key.data(), true); }); });
  PrintPaired("encrypt", "game EncryptBytes", "OpenSSL EVP des-ecb", enc, "MB/s");
  PairedResult dec = Interleave(
      rounds, [&] { return mb / SecondsOf([&] { sink = DecryptBytes(game_cipher, key_text); }); },
      [&] { return mb / SecondsOf([&] { openssl.Run(game_cipher, sink, key.data(), false); }); });
  PrintPaired("decrypt", "game DecryptBytes", "OpenSSL EVP des-ecb", dec, "MB/s");
  return 0;
}

}  // namespace
}  // namespace tolvarn::bench

int main(int argc, char** argv) { return tolvarn::bench::Main(argc, argv); }
