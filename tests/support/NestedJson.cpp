/*
 * Builds nested JSON arrays; a depth of 3 gives "[[[]]]".
 */
#include "tests/support/NestedJson.h"

namespace TestSupport {

std::string NestedArrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

}  // namespace TestSupport
