#pragma once

#include <string>
#include <vector>

namespace TestSupport {

struct ProgramResult {
    // -1 when the program did not exit by itself.
    int exitCode = -1;
    // Its standard output and error, interleaved as written.
    std::string output;
};

// Runs the game's program as a person would, with these arguments and these extra "NAME=value" variables.
ProgramResult RunProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment);

}  // namespace TestSupport
