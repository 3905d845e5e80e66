#pragma once

#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace TestSupport {

// A stand-in for the system's URL opener: a script that appends its first
// argument as a line to a file. Point the "urlOpener" setting at Path().
class RecordingOpener {
public:
    RecordingOpener();

    std::string Path() const { return folder.File("opener.sh"); }
    // The arguments received so far, in order.
    std::vector<std::string> Opened() const;
    // False when that many have not arrived within 10 s.
    bool WaitForOpened(size_t count) const;

private:
    TempFolder folder;
};

}  // namespace TestSupport
