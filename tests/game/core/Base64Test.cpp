#include "game/core/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Game::Utils::Base64;

namespace {

std::vector<std::uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

TEST(Base64Test, KnownVectorsEncodeAndDecode) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(BytesOf(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), BytesOf(plain)) << encoded;
    }
}

TEST(Base64Test, EveryByteValueRoundTripsWithTheStandardAlphabet) {
    std::vector<std::uint8_t> bytes;
    for (int value = 0; value < 256; ++value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    const std::string text = Base64::Encode(bytes);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), bytes);
}

TEST(Base64Test, RejectsTextThatIsNotCanonicalBase64) {
    const std::vector<std::string> cases = {
        "Zg",        // missing padding
        "Zg=",       // short padding
        "Zm9vY",     // length not a multiple of four
        "Zg=a",      // padding inside a group
        "Zg==Zm8=",  // padding before the last group
        "Z===",      // three padding characters
        "====",      // padding only
        "Zh==",      // unused bits set
        "Zm9=",      // unused bits set
        "Zm9v\n",    // line break
        "Zm 9v",     // space
        "Zm9-",      // URL-safe alphabet
        "Zm9_",
        "Zm9\xC3\xA4",  // non-ASCII
    };
    for (const auto& text : cases) {
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
    }
}

}  // namespace
