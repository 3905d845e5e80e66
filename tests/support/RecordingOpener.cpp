/*
 * Writes a shell script into a temporary folder and reads back the lines it has appended, by
 * polling, since the script runs as a process of its own.
 */
#include "tests/support/RecordingOpener.h"

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace TestSupport {

RecordingOpener::RecordingOpener() {
    std::ofstream script(Path());
    script << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << folder.File("opened.txt") << "'\n";
    script.close();
    chmod(Path().c_str(), 0700);
}

std::vector<std::string> RecordingOpener::Opened() const {
    std::vector<std::string> lines;
    std::ifstream file(folder.File("opened.txt"));
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

bool RecordingOpener::WaitForOpened(size_t count) const {
    // Sleeps at most 1000 times for 10 ms. The file is read afresh on each pass, and one that does
    // not exist yet counts as zero lines.
    for (int i = 0; i < 1000 && Opened().size() < count; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return Opened().size() >= count;
}

}  // namespace TestSupport
