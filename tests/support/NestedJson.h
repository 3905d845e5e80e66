#pragma once

#include <string>

namespace TestSupport {

// JSON text of `depth` arrays inside each other, the outermost included.
std::string NestedArrays(int depth);

}  // namespace TestSupport
