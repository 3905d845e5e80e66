#pragma once

#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it when this goes.
class TemporaryFolder {
public:
    // The folder's name starts with prefix; GetError says why it could not be made.
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Empty when the folder could not be made.
    const std::string& GetPath() const { return path; }
    const std::string& GetError() const { return error; }

private:
    std::string path;
    std::string error;
};
