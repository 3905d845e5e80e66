#pragma once

#include <cstdint>
#include <string>

namespace TestSupport {

// The bytes of a PNG file of one colour, as a server would send them.
std::string SolidPng(int width, int height, uint8_t red, uint8_t green, uint8_t blue);

}  // namespace TestSupport
