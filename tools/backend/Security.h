#pragma once

#include <filesystem>
#include <string>

namespace Backend {

/// `bytes` random bytes from the system's generator, as hexadecimal text.
std::string RandomToken(int bytes);

/// Whether `signature` is the Base64 HMAC-SHA256 of `text` under `key`. Compares in constant time.
bool IsSignedWith(const std::string& key, const std::string& text, const std::string& signature);

/// Makes a private key and a self-signed certificate for 127.0.0.1, unless both files are there.
void EnsureCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile);

} // namespace Backend
