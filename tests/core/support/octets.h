// Helpers of the byte-exact tests: bytes from a hexadecimal text, counted strings as the formatters
// write them, and the check of an exception's class and message.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace nv::test {

// "03 00 00 00 61" -> the five bytes; blanks are ignored.
inline std::string H(std::string_view hex) {
  std::string r;
  for (size_t i = 0; i < hex.size(); ++i) {
    if (hex[i] == ' ') continue;
    r += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    ++i;
  }
  return r;
}

// The bytes preceded by their count as a 4-byte little-endian integer.
inline std::string Compte(std::string_view octets) {
  const auto n = static_cast<int32_t>(octets.size());
  return std::string(reinterpret_cast<const char*>(&n), 4) + std::string(octets);
}

// f must raise E with exactly this message.
template <class E, class F>
void AttendreErreur(F&& f, const std::string& message) {
  try {
    f();
    ADD_FAILURE() << "no exception, expected: " << message;
  } catch (const E& e) {
    EXPECT_EQ(e.Message(), message);
  }
}

}  // namespace nv::test
