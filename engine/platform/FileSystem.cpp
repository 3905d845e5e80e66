/*
 * Reads files whole and replaces them through a temporary file, so the target name leads to the
 * old content or the new content and not to a half-written mix. The Try functions hand back an
 * error message, or nothing on success, and the bool versions log it. Writing and copying share
 * one temporary name form, which RemoveWriteTemporaries later recognises to clear leftovers. Tests
 * can queue one failure in failNextWriteAt, which the next write or copy that handles that step
 * uses up.
 */
#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// mkstemp replaces the six X with letters and digits.
constexpr std::string_view TEMPORARY_MARK = ".tmp-";
constexpr const char* TEMPORARY_PATTERN = "XXXXXX";
// Must equal the number of X in the pattern, since IsWriteTemporary measures the tail of a name
// with it.
constexpr size_t TEMPORARY_LETTERS = 6;

// The system may take fewer bytes than offered, so the loop moves on by what was taken: of 10
// bytes with 4 accepted, the next call offers the other 6. Size 0 succeeds without a call.
bool WriteFully(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            // A signal arrived before anything was written, so the same bytes are offered again.
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Reads errno, so it has to run before another system call can overwrite the reason.
std::string Explain(const std::string& what) { return what + ": " + std::strerror(errno); }

// A step chosen by the test seam fails the way the system call would, with errno set.
template <typename Call>
bool Succeeds(FileSystem::WriteStep step, std::optional<FileSystem::WriteStep> failAt, Call call) {
    // An empty failAt equals no step, so an ordinary write goes straight to the call.
    if (failAt == step) {
        errno = EIO;
        return false;
    }
    return call();
}

// Takes over the descriptor and closes it whether or not the write worked; the caller must not use
// it afterwards.
std::optional<std::string> WriteAndClose(int fd, const std::string& path, const std::vector<uint8_t>& bytes,
                                         std::optional<FileSystem::WriteStep> failAt) {
    std::optional<std::string> failure;
    if (!Succeeds(FileSystem::WriteStep::Write, failAt, [&] { return WriteFully(fd, bytes.data(), bytes.size()); })) {
        failure = Explain("cannot write the temporary file for " + path);
    } else if (!Succeeds(FileSystem::WriteStep::Flush, failAt, [&] { return ::fsync(fd) == 0; })) {
        failure = Explain("cannot flush the temporary file for " + path);
    }
    // The close stands first in the condition so that it runs even after a failure, while the
    // earlier message is kept as the real cause.
    if (::close(fd) != 0 && !failure) failure = Explain("cannot close the temporary file for " + path);
    return failure;
}

// A rename changes the folder's entries, which syncing the file does not cover. Errors are ignored
// because the new content is already under its final name by then. A bare file name has an empty
// parent, which means the current folder.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The mkstemp template of a temporary file beside the target; start-up removes what matches it.
std::string TemporaryTemplate(const std::string& target) {
    return target + std::string(TEMPORARY_MARK) + TEMPORARY_PATTERN;
}

// A free name beside the target in the form of the atomic write's temporary files.
std::optional<std::string> FreeTemporaryName(const std::string& target) {
    std::string temporary = TemporaryTemplate(target);
    int fd = ::mkstemp(temporary.data());
    // mkstemp has written the chosen letters into the string and created that file. link refuses a
    // name that exists, so the file is removed again and just the name is kept.
    if (fd < 0) return std::nullopt;
    ::close(fd);
    ::unlink(temporary.c_str());
    return temporary;
}

}  // namespace

std::optional<std::vector<uint8_t>> FileSystem::ReadAll(const std::string& path) {
    std::error_code error;
    // Folders and missing paths end here; the error_code overload reports trouble as false instead
    // of throwing.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<uint8_t> bytes;
    char chunk[64 * 1024];
    // The last, shorter read sets the fail state yet still delivers bytes, hence the gcount test.
    // A file of 100 KiB gives 65536 bytes, then 36864 with the stream failed, then 0, which ends
    // the loop.
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        bytes.insert(bytes.end(), chunk, chunk + file.gcount());
    }
    // Reaching the end does not set the bad state; a real read error does, and then no partial
    // content is returned.
    if (file.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> FileSystem::ReadText(const std::string& path) {
    auto bytes = ReadAll(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool FileSystem::WriteAtomic(const std::string& path, const std::string& text) {
    return WriteAtomic(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool FileSystem::WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::optional<std::string> failure = TryWriteAtomic(path, bytes);
    if (failure) Log::Error(*failure);
    return !failure;
}

std::optional<std::string> FileSystem::TryWriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Cleared before any step runs, so a queued failure hits one write and not the following ones.
    std::optional<WriteStep> failAt = std::exchange(failNextWriteAt, std::nullopt);
    std::string temporary = TemporaryTemplate(path);
    // The temporary file lies in the target's folder because rename cannot move a file across file
    // systems.
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) return Explain("cannot create a temporary file for " + path);
    std::optional<std::string> failure = WriteAndClose(fd, path, bytes, failAt);
    // The rename comes after the sync: the other way round, a power loss could leave the target's
    // name on content that never reached the disk.
    if (!failure &&
        !Succeeds(WriteStep::Rename, failAt, [&] { return ::rename(temporary.c_str(), path.c_str()) == 0; })) {
        failure = Explain("cannot rename " + temporary + " over " + path);
    }
    if (failure) {
        ::unlink(temporary.c_str());
        return failure;
    }
    SyncFolder(std::filesystem::path(path).parent_path());
    return std::nullopt;
}

bool FileSystem::IsWriteTemporary(const std::string& fileName) {
    // The mark has 5 characters and the letters are 6, so the tail is 11 long.
    const size_t suffix = TEMPORARY_MARK.size() + TEMPORARY_LETTERS;
    // Something must precede the tail: "a.tmp-Ab3dE9" has 12 characters and passes, ".tmp-Ab3dE9"
    // has 11 and does not.
    if (fileName.size() <= suffix) return false;
    const std::string_view tail = std::string_view(fileName).substr(fileName.size() - suffix);
    return tail.starts_with(TEMPORARY_MARK) &&
           std::all_of(tail.begin() + TEMPORARY_MARK.size(), tail.end(),
                       [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) != 0; });
}

int FileSystem::RemoveWriteTemporaries(const std::string& folder) {
    std::error_code error;
    int removed = 0;
    // A folder that cannot be opened sets the error and gives 0; an error midway ends the loop
    // with the count so far.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code kindError;
        // is_regular_file follows links, so links are ruled out first and stay in place even when
        // their name matches.
        if (entry->is_symlink(kindError) || !entry->is_regular_file(kindError)) continue;
        if (!IsWriteTemporary(entry->path().filename().string())) continue;
        std::error_code removeError;
        if (std::filesystem::remove(entry->path(), removeError)) ++removed;
    }
    if (removed > 0) {
        Log::Info("removed " + std::to_string(removed) + " temporary files of interrupted saves from " + folder);
    }
    return removed;
}

std::optional<std::string> FileSystem::TryCopyAtomic(const std::string& existing, const std::string& target) {
    // Renaming one name of a file over another name of it would leave the temporary name behind.
    std::error_code error;
    if (std::filesystem::equivalent(existing, target, error)) return std::nullopt;
    // Just a Link request is used up here; another step stays queued for the TryWriteAtomic below
    // or a later write.
    const bool failLink = failNextWriteAt == WriteStep::Link;
    if (failLink) failNextWriteAt.reset();
    std::optional<std::string> temporary = FreeTemporaryName(target);
    if (!temporary) return Explain("cannot create a temporary name for " + target);
    // link cannot replace an existing name, so the link is made under the temporary name and then
    // renamed over the target. Both names then share one file: a write in place would show through
    // both, whereas WriteAtomic gives its target a new file.
    if (failLink || ::link(existing.c_str(), temporary->c_str()) != 0) {
        std::optional<std::vector<uint8_t>> bytes = ReadAll(existing);
        if (!bytes) return "cannot read " + existing + " to copy it as " + target;
        return TryWriteAtomic(target, *bytes);
    }
    if (::rename(temporary->c_str(), target.c_str()) != 0) {
        std::string failure = Explain("cannot rename " + *temporary + " over " + target);
        ::unlink(temporary->c_str());
        return failure;
    }
    SyncFolder(std::filesystem::path(target).parent_path());
    return std::nullopt;
}

bool FileSystem::Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool FileSystem::IsDirectory(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool FileSystem::Remove(const std::string& path) {
    std::error_code error;
    // False also when there was nothing to remove.
    return std::filesystem::remove(path, error);
}

bool FileSystem::CreateDirectories(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories itself returns false when the folders already exist, so success is judged
    // by the error instead.
    return !error;
}

}  // namespace Engine
