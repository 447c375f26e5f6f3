#include "engine/io/Storage.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/io/IoLog.h"
#include "engine/io/StorageFault.h"

namespace engine::io {
namespace {

using detail::IoLog;
using detail::IoLogLevel;

// Leaves room for the temporary file's prefix and suffix within NAME_MAX.
constexpr std::size_t kMaxNameLength = 200;

std::filesystem::path DefaultFolderFromEnvironment() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "sniper";
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    }
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "sniper";
    return std::filesystem::path("sniper-data");
}

std::filesystem::path& Folder() {
    static std::filesystem::path folder = DefaultFolderFromEnvironment();
    return folder;
}

StorageFaultHook& FaultHook() {
    static StorageFaultHook hook;
    return hook;
}

bool Injected(StorageStep step, std::string_view name) {
    return FaultHook() && FaultHook()(step, name);
}

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

std::string Describe(std::string_view what, const std::filesystem::path& path, int err) {
    std::string text(what);
    text += " ";
    text += path.string();
    text += ": ";
    text += ErrnoText(err);
    return text;
}

// Makes a finished rename durable; the new file is already in place, so a failure here is
// logged, not returned.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || fsync(fd) != 0) {
        IoLog(IoLogLevel::Warning, Describe("could not sync folder", folder, errno));
    }
    if (fd >= 0) close(fd);
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

template <class Buffer>
std::optional<Buffer> ReadWhole(std::string_view name) {
    const auto path = Storage::PathFor(name);
    if (!path) {
        IoLog(IoLogLevel::Error, "refused file name \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    const int fd = open(path->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) IoLog(IoLogLevel::Warning, Describe("could not open", *path, errno));
        return std::nullopt;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        IoLog(IoLogLevel::Warning, "not a regular file: " + path->string());
        close(fd);
        return std::nullopt;
    }
    Buffer buffer;
    buffer.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            IoLog(IoLogLevel::Warning, Describe("could not read", *path, errno));
            close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        buffer.insert(buffer.end(), chunk, chunk + n);
    }
    close(fd);
    return buffer;
}

}  // namespace

void SetStorageFaultHook(StorageFaultHook hook) { FaultHook() = std::move(hook); }

void Storage::SetDataFolder(std::filesystem::path folder) { Folder() = std::move(folder); }

const std::filesystem::path& Storage::DataFolder() { return Folder(); }

std::filesystem::path Storage::DefaultDataFolder() { return DefaultFolderFromEnvironment(); }

std::optional<std::filesystem::path> Storage::PathFor(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name == "." ||
        name.find("..") != std::string_view::npos ||
        name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        return std::nullopt;
    }
    return Folder() / std::filesystem::path(std::string(name));
}

bool Storage::Exists(std::string_view name) {
    const auto path = PathFor(name);
    if (!path) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(*path, ec);
}

std::optional<std::vector<std::uint8_t>> Storage::ReadBytes(std::string_view name) {
    return ReadWhole<std::vector<std::uint8_t>>(name);
}

std::optional<std::string> Storage::ReadText(std::string_view name) { return ReadWhole<std::string>(name); }

IoResult Storage::WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes) {
    const auto target = PathFor(name);
    if (!target) return IoResult::Fail("refused file name \"" + std::string(name) + "\"");
    const std::filesystem::path& folder = Folder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return IoResult::Fail("could not create folder " + folder.string() + ": " + ec.message());

    std::string tempName = ".";
    tempName.append(name).append(".tmp-XXXXXX");
    std::string temp = (folder / tempName).string();
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return IoResult::Fail(Describe("could not create a temporary file in", folder, errno));

    auto fail = [&](std::string what, int err) {
        if (fd >= 0) close(fd);
        unlink(temp.c_str());
        std::string message = Describe(what, *target, err);
        IoLog(IoLogLevel::Error, message);
        return IoResult::Fail(std::move(message));
    };

    if (Injected(StorageStep::Write, name)) {
        WriteAll(fd, bytes.data(), bytes.size() / 2);
        return fail("could not write", ENOSPC);
    }
    if (!WriteAll(fd, bytes.data(), bytes.size())) return fail("could not write", errno);
    if (Injected(StorageStep::Sync, name)) return fail("could not sync", EIO);
    if (fsync(fd) != 0) return fail("could not sync", errno);
    const int closed = close(fd);
    fd = -1;
    if (closed != 0) return fail("could not close", errno);
    if (Injected(StorageStep::Rename, name)) return fail("could not replace", EIO);
    if (rename(temp.c_str(), target->c_str()) != 0) return fail("could not replace", errno);
    SyncFolder(folder);
    return IoResult::Ok();
}

IoResult Storage::WriteText(std::string_view name, std::string_view text) {
    return WriteBytes(name, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

IoResult Storage::Delete(std::string_view name) {
    const auto path = PathFor(name);
    if (!path) return IoResult::Fail("refused file name \"" + std::string(name) + "\"");
    if (unlink(path->c_str()) != 0 && errno != ENOENT) {
        return IoResult::Fail(Describe("could not delete", *path, errno));
    }
    return IoResult::Ok();
}

IoResult Storage::MoveAside(std::string_view name, std::string_view newName) {
    const auto from = PathFor(name);
    const auto to = PathFor(newName);
    if (!from || !to) {
        return IoResult::Fail("refused file name \"" + std::string(from ? newName : name) + "\"");
    }
    if (rename(from->c_str(), to->c_str()) != 0) {
        return IoResult::Fail(Describe("could not move aside", *from, errno));
    }
    SyncFolder(Folder());
    return IoResult::Ok();
}

}  // namespace engine::io
