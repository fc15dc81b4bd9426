#pragma once
// Message digests of bytes and texts, over OpenSSL's libcrypto.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

std::array<uint8_t, 16> EmpreinteMd5(const void* AOctets, size_t ATaille);
std::array<uint8_t, 32> EmpreinteSha256(const void* AOctets, size_t ATaille);
// Of the bytes of a UTF-8 text.
inline std::array<uint8_t, 16> EmpreinteMd5(std::string_view ATexte) { return EmpreinteMd5(ATexte.data(), ATexte.size()); }
inline std::array<uint8_t, 32> EmpreinteSha256(std::string_view ATexte) { return EmpreinteSha256(ATexte.data(), ATexte.size()); }
