/*
 * Checks Ed25519 verification with key pairs from the test support: one genuine signature passes,
 * and each case that differs in one respect is refused. A second test signs a file with the
 * openssl command and verifies the raw bytes it writes, so both sides must agree on the
 * signature's form.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "support/Signing.h"
#include "support/TempFolder.h"

namespace Vell {
namespace {

TEST(Signature, OnlyTheKeysOwnSignatureOfTheVeryBytesPasses) {
  const Testing::SigningKey key;
  const Testing::SigningKey stranger;
  const std::string message = "print('fixed')\n";
  const std::string signature = key.Sign(message);
  EXPECT_TRUE(VerifyEd25519(key.PublicKey(), message, signature));

  std::string flipped = signature;
  // One changed bit keeps the length right, so the refusal has to come from the check itself.
  flipped[10] = static_cast<char>(flipped[10] ^ 1);
  // An Ed25519 signature has 64 bytes and a public key 32, so the short cases lack one byte each.
  // Wrong lengths must give false, not an error.
  const struct {
    std::string key, message, signature;
    const char* why;
  } refused[] = {
      {key.PublicKey(), message + " ", signature, "altered message"},
      {key.PublicKey(), message, flipped, "altered signature"},
      {stranger.PublicKey(), message, signature, "another key"},
      {key.PublicKey(), message, stranger.Sign(message), "another signer"},
      {key.PublicKey(), message, signature.substr(0, 63), "short signature"},
      {key.PublicKey().substr(1), message, signature, "short key"},
      {"", message, "", "nothing"},
  };
  for (const auto& [publicKey, text, proof, why] : refused) EXPECT_FALSE(VerifyEd25519(publicKey, text, proof)) << why;
}

TEST(Signature, TheOpensslCommandSignsWhatPasses) {
  const Testing::TempFolder folder;
  const Testing::SigningKey key;
  folder.Write("key.pem", key.PrivateKeyPem());
  const std::string code = folder.Write("fixcode.lua", "QueryData = nil\n");
  // With -rawin, openssl takes the file as the message itself and not as a digest made beforehand.
  const std::string command =
      "cd '" + folder.Path() + "' && openssl pkeyutl -sign -rawin -inkey key.pem -in fixcode.lua -out fixcode.lua.sig";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(VerifyEd25519(key.PublicKey(), Files::Read(code), Files::Read(folder.Path("fixcode.lua.sig"))));
}

}  // namespace
}  // namespace Vell
