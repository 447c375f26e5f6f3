/*
 * Reads, writes, appends, moves and deletes files by plain name inside one data folder, using
 * POSIX calls. Operations that touch a named file take the folder from CurrentFolder, which may
 * sweep it first, and turn the name into a path with PathIn; those that replace, delete or move a
 * file then ask CheckNotProtected. Reads meet in ReadWhole and whole-file writes in WriteFile,
 * where ReadAt and WriteAt enter directly with a caller's path. The folder, the sweep flag and the
 * protection tables are one process-wide State with a mutex, which is released before a sweep,
 * read or write begins.
 */
#include "engine/io/Storage.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <set>
#include <system_error>
#include <utility>

#include "engine/io/IoLog.h"
#include "engine/io/StorageFault.h"

namespace engine::io {
namespace {

using detail::IoLog;
using detail::IoLogLevel;
namespace fs = std::filesystem;

// Leaves room for the temporary file's prefix and suffix within NAME_MAX.
constexpr std::size_t kMaxNameLength = 200;
// WriteFile builds names with this mark and TemporaryOwner parses them by it, so a change to the
// name's layout has to be made in both.
constexpr std::string_view kTempMark = ".tmp-";
// Bounds the walk in WriteTarget, so links that form a cycle end in an error instead of a endless
// loop.
constexpr int kMaxLinkHops = 32;

// Takes the first usable source: an absolute XDG_DATA_HOME ("/data" gives "/data/sniper"), then
// HOME, then the password entry's home. A relative or empty XDG_DATA_HOME is passed over. With
// none of them the result is relative to the working directory.
fs::path DefaultFolderFromEnvironment() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / "sniper";
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        // The pointer refers to getpwuid's own static record, which a later call may overwrite; it
        // is turned into a path straight away below.
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    }
    if (home && *home) return fs::path(home) / ".local" / "share" / "sniper";
    return fs::path("sniper-data");
}

// Both protection tables are keyed by full path, so protecting a name in one data folder does not
// cover the same name after SetDataFolder picks another.
struct State {
    std::mutex mutex;
    fs::path folder = DefaultFolderFromEnvironment();
    bool swept = false;                              ///< Stale temporaries of this folder removed.
    std::map<fs::path, std::string> protectedPaths;  ///< Files kept as they are in this run, and why.
    std::set<fs::path> protectionReported;           ///< Of those, the ones whose refusal was logged.
};

// A function-local static is built on the first call, under the language's own lock, so it works
// whatever order other static objects are initialised in. The environment is read for the folder
// at that moment.
State& TheState() {
    static State state;
    return state;
}

StorageFaultHook& FaultHook() {
    static StorageFaultHook hook;
    return hook;
}

// Asks whether this step should pretend to fail; a true answer sends the caller down its ordinary
// failure path. With no hook set the first test ends it, and nothing is injected.
bool Injected(StorageStep step, std::string_view name) { return FaultHook() && FaultHook()(step, name); }

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

// Takes the error number by value, so the string building here cannot disturb it. "could not
// sync", "/d/save" and EIO give "could not sync /d/save: " followed by the system's text for EIO.
std::string Describe(std::string_view what, const fs::path& path, int err) {
    std::string text(what);
    text += " ";
    text += path.string();
    text += ": ";
    text += ErrnoText(err);
    return text;
}

// The message is logged before it is moved into the error; the other way round, the log would get
// a moved-from string.
Error Logged(ErrorCode code, std::string message) {
    IoLog(IoLogLevel::Error, message);
    return Fail(code, std::move(message));
}
Error Logged(std::string message) { return Logged(ErrorCode::IoFailed, std::move(message)); }

// Kept apart from RefusedName because ReadWhole and Append return this text without logging it.
std::string RefusedNameText(std::string_view name) { return "refused file name \"" + std::string(name) + "\""; }
Error RefusedName(std::string_view name) { return Logged(ErrorCode::InvalidArgument, RefusedNameText(name)); }

// Makes a finished rename or a new folder entry durable; what it protects is already in place,
// so a failure here is logged, not returned.
void SyncFolder(const fs::path& folder) {
    // fsync on a folder's descriptor flushes its entries, which syncing the file itself need not
    // do.
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || fsync(fd) != 0) {
        // The short-circuit above means errno belongs to whichever call failed; it is read here
        // because the close below may change it.
        IoLog(IoLogLevel::Warning, Describe("could not sync folder", folder, errno));
    }
    if (fd >= 0) close(fd);
}

// Creates the folder and any missing parents, syncing the parent of each one created so the
// new folder survives a power cut along with the first file written into it.
Result<void> CreateFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return Ok();
    // Collected before anything is created, since afterwards new folders look like old ones. For
    // /a/b/c with only /a present the list is /a/b/c, /a/b.
    std::vector<fs::path> missing;
    for (fs::path p = folder; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        // The root is its own parent, so without this the walk up could not end there.
        if (p == p.parent_path()) break;
    }
    fs::create_directories(folder, ec);
    if (ec) return Logged("could not create folder " + folder.string() + ": " + ec.message());
    // Runs from the outermost new folder inwards: in the example /a is synced for b, then /a/b for
    // c. A relative single-part folder has an empty parent, which stands for the working
    // directory.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        const fs::path parent = it->parent_path().empty() ? fs::path(".") : it->parent_path();
        SyncFolder(parent);
    }
    return Ok();
}

// Repeats until everything is out, because write may accept only part of the data or be
// interrupted by a signal. On false, errno is still that of the failed write, and part of the data
// may be in the file.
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

// The file a write of `path` lands in: `path` itself, or where its symbolic links lead.
std::optional<fs::path> WriteTarget(const fs::path& path, std::string& error) {
    // Needed because rename would replace a link itself, not the file behind it. Only the last
    // component is followed here; links among the folders are left to the system.
    fs::path target = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code ec;
        const auto status = fs::symlink_status(target, ec);
        // A path that does not exist ends the walk too, so a new file, or the absent target of a
        // dangling link, comes back as the place to write.
        if (ec || status.type() != fs::file_type::symlink) return target;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) {
            error = "could not follow the link " + target.string() + ": " + ec.message();
            return std::nullopt;
        }
        // A relative link counts from the folder that holds it: /d/a pointing to ../b becomes
        // /d/../b.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    error = "too many symbolic links from " + path.string();
    return std::nullopt;
}

// A temporary of ours: "." + name + ".tmp-" + pid + "-" + six random characters; the pid of
// the process that made it, 0 for the older form without one ("." name ".tmp-XXXXXX").
std::optional<long> TemporaryOwner(std::string_view file) {
    if (file.size() < 2 || file[0] != '.') return std::nullopt;
    // Searching from the end lets the file's own name contain the mark. For ".save.tmp-412-aB3xY9"
    // the mark is at 5, the tail is "412-aB3xY9" with its dash at 3, six characters follow, and
    // the owner is 412.
    const auto mark = file.rfind(kTempMark);
    if (mark == std::string_view::npos || mark < 2) return std::nullopt;
    const std::string_view tail = file.substr(mark + kTempMark.size());
    if (tail.size() == 6 && tail.find('-') == std::string_view::npos) return 0;
    const auto dash = tail.find('-');
    if (dash == std::string_view::npos || tail.size() - dash - 1 != 6) return std::nullopt;
    long pid = 0;
    const auto [end, ec] = std::from_chars(tail.data(), tail.data() + dash, pid);
    // The number must fill everything up to the dash, so "12x-" is refused, as are an overflowing
    // value and zero; zero is reserved for the form without a pid.
    if (ec != std::errc() || end != tail.data() + dash || pid <= 0) return std::nullopt;
    return pid;
}

bool ProcessRunning(long pid) {
    if (pid == static_cast<long>(getpid())) return true;
    // Signal 0 delivers nothing and only tests for existence; EPERM means the process exists but
    // belongs to someone else. The pid > 0 test makes ownerless temporaries count as stale and
    // keeps kill from addressing a process group. A pid reused by another program counts as
    // running, so that file stays.
    return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

int SweepFolder(const fs::path& folder) {
    std::error_code ec;
    int removed = 0;
    fs::directory_iterator it(folder, ec);
    if (ec) return 0;  // not there yet: nothing to sweep
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const std::string file = it->path().filename().string();
        const auto owner = TemporaryOwner(file);
        // Files of running processes, this one included, are passed over because a WriteFile may
        // still be filling them.
        if (!owner || ProcessRunning(*owner)) continue;
        std::error_code typeError;
        // is_regular_file follows links, so the second test is what leaves a link to a regular
        // file alone.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        if (unlink(it->path().c_str()) == 0) {
            ++removed;
        } else if (errno != ENOENT) {
            IoLog(IoLogLevel::Warning, Describe("could not remove the stale temporary", it->path(), errno));
        }
    }
    if (removed > 0) {
        IoLog(IoLogLevel::Info, "removed " + std::to_string(removed) +
                                    " temporary file(s) that an earlier run left in " + folder.string());
        SyncFolder(folder);
    }
    return removed;
}

// The folder as it is now, swept of stale temporaries on its first use.
fs::path CurrentFolder() {
    State& state = TheState();
    std::unique_lock lock(state.mutex);
    // A copy, so an operation keeps to one folder from start to end even if SetDataFolder runs
    // meanwhile.
    fs::path folder = state.folder;
    if (!state.swept) {
        // Set before the lock is released, so only one thread sweeps. Others go on without waiting
        // for it, and the lock is not held during the disk work.
        state.swept = true;
        lock.unlock();
        SweepFolder(folder);
    }
    return folder;
}

std::optional<fs::path> PathIn(const fs::path& folder, std::string_view name) {
    // ".." is refused anywhere in the name, so "a..b" fails as well. A name of 200 bytes passes
    // and one of 201 does not. The explicit length 3 is what brings the NUL into the set of
    // refused characters.
    if (name.empty() || name.size() > kMaxNameLength || name == "." || name.find("..") != std::string_view::npos ||
        name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        return std::nullopt;
    }
    return folder / fs::path(std::string(name));
}

// Refuses changing a protected file, logging the first refusal of each.
Result<void> CheckNotProtected(const fs::path& path, std::string_view what) {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    // The lookup compares paths as written; links are not resolved.
    const auto it = state.protectedPaths.find(path);
    if (it == state.protectedPaths.end()) return Ok();
    std::string message = "did not " + std::string(what) + " " + path.string() + ": " + it->second +
                          "; it is kept as it is until the game restarts";
    // insert reports true only for a path not yet in the set, so later refusals still fail but
    // stay out of the log. Protect puts the path in beforehand when the refusal is not to be
    // logged.
    if (state.protectionReported.insert(path).second) IoLog(IoLogLevel::Error, message);
    return Fail(ErrorCode::Failed, std::move(message));
}

// What a non-regular file is, for the message that refuses it.
std::string_view KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    return "not a regular file";
}

std::string NotRegular(std::string_view what, const fs::path& path, mode_t mode) {
    return std::string(what) + " " + path.string() + ": it is " + std::string(KindOf(mode)) + ", not a regular file";
}

// Opened without blocking (a FIFO with no writer would wait for ever) and checked by type before
// a byte is read.
template <class Buffer>
Result<void> ReadWhole(const fs::path& path, std::string_view hookName, std::size_t maxBytes, Buffer& buffer) {
    auto failed = [](std::string message) { return Fail(ErrorCode::IoFailed, std::move(message)); };
    auto missing = [&] { return Fail(ErrorCode::NotFound, "no file " + path.string()); };
    if (Injected(StorageStep::Read, hookName)) {
        // An absent file still reports NotFound under an injected fault, so only files that are
        // there appear unreadable.
        if (access(path.c_str(), F_OK) != 0) return missing();
        return failed(Describe("could not open", path, EIO));
    }
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return missing();
        return failed(Describe("could not open", path, errno));
    }
    struct stat st {};
    // Asks the open descriptor, not the path, so the type and size belong to the very file that is
    // read even if the name is replaced meanwhile.
    if (fstat(fd, &st) != 0) {
        // Saved first because close may overwrite errno.
        const int err = errno;
        close(fd);
        return failed(Describe("could not read", path, err));
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        return failed(NotRegular("did not read", path, st.st_mode));
    }
    // A file of exactly maxBytes is accepted.
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        close(fd);
        return Fail(ErrorCode::TooLarge, "file too large (" + std::to_string(st.st_size) + " bytes, at most " +
                                             std::to_string(maxBytes) + ")");
    }
    try {
        // Inside the try because a large size can already exhaust memory here. The size only sets
        // the capacity; the loop reads until end of file.
        buffer.reserve(static_cast<std::size_t>(st.st_size));
        char chunk[64 * 1024];
        for (;;) {
            const ssize_t n = read(fd, chunk, sizeof chunk);
            if (n < 0) {
                if (errno == EINTR) continue;
                const int err = errno;
                close(fd);
                return failed(Describe("could not read", path, err));
            }
            if (n == 0) break;
            // With a limit of 100, a file of 90 bytes at the check that has since grown to 110 is
            // refused here.
            if (buffer.size() + static_cast<std::size_t>(n) > maxBytes) {  // grew while we read
                close(fd);
                buffer.clear();
                return Fail(ErrorCode::TooLarge, "file too large (more than " + std::to_string(maxBytes) + " bytes)");
            }
            buffer.insert(buffer.end(), chunk, chunk + n);
        }
    } catch (const std::bad_alloc&) {
        close(fd);
        // Assigning an empty buffer gives its memory back, where clear() could keep the capacity,
        // before the message needs some.
        buffer = Buffer();
        return failed("not enough memory to read " + path.string());
    }
    close(fd);
    return Ok();
}

// Resolves a plain name in the data folder and passes that name to the hook. Failures are returned
// unlogged.
template <class Buffer>
Result<void> ReadWhole(std::string_view name, std::size_t maxBytes, Buffer& buffer) {
    const auto path = PathIn(CurrentFolder(), name);
    if (!path) return Fail(ErrorCode::InvalidArgument, RefusedNameText(name));
    return ReadWhole(*path, name, maxBytes, buffer);
}

// The atomic write of `path` (in an existing folder); `hookName` is what the fault hook is asked.
Result<void> WriteFile(const fs::path& path, std::string_view hookName, std::span<const std::uint8_t> bytes) {
    std::string linkError;
    const auto target = WriteTarget(path, linkError);
    if (!target) return Logged("could not write " + path.string() + ": " + linkError);
    const fs::path targetFolder = target->parent_path().empty() ? fs::path(".") : target->parent_path();

    // A FIFO, a folder or a device in the file's place is not ours to replace.
    struct stat old {};
    // stat follows links and fails for an absent file, in which case there is no mode to carry
    // over.
    const bool replacing = stat(target->c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) return Logged(NotRegular("did not write", *target, old.st_mode));

    // Placed in the target's folder because rename cannot cross file systems. For /d/save and pid
    // 412 the template is /d/.save.tmp-412-XXXXXX; the pid tells a sweep in another process
    // whether the writer is alive.
    std::string temp = (targetFolder / ("." + target->filename().string() + std::string(kTempMark) +
                                        std::to_string(getpid()) + "-XXXXXX"))
                           .string();
    // mkostemp replaces the X's inside the string, so from here on temp holds the real name used
    // by unlink and rename.
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return Logged(Describe("could not create a temporary file in", targetFolder, errno));

    // Clears up after any failure once the temporary exists. The caller's errno arrives as an
    // argument, read before close and unlink can change it.
    auto fail = [&](const std::string& what, int err) {
        if (fd >= 0) close(fd);
        unlink(temp.c_str());
        return Logged(Describe(what, *target, err));
    };

    // The new file keeps the mode of the one it replaces (mkostemp makes 0600).
    if (replacing && fchmod(fd, old.st_mode & 07777) != 0) return fail("could not set the mode of the new", errno);
    if (Injected(StorageStep::Write, hookName)) {
        // Leaves half the bytes behind, as a filling disk might, before the temporary is removed.
        WriteAll(fd, bytes.data(), bytes.size() / 2);
        return fail("could not write", ENOSPC);
    }
    if (!WriteAll(fd, bytes.data(), bytes.size())) return fail("could not write", errno);
    if (Injected(StorageStep::Sync, hookName)) return fail("could not sync", EIO);
    // Must come before the rename; otherwise a power cut could leave the final name on data that
    // never reached the disk.
    if (fsync(fd) != 0) return fail("could not sync", errno);
    const int closed = close(fd);
    // Marks the descriptor as spent even when close failed, so fail does not close a number that
    // another thread may since have been given.
    fd = -1;
    if (closed != 0) return fail("could not close", errno);
    if (Injected(StorageStep::Rename, hookName)) return fail("could not replace", EIO);
    // The point where the new contents take effect: before it the old file is untouched, and after
    // it the write counts as done.
    if (rename(temp.c_str(), target->c_str()) != 0) return fail("could not replace", errno);
    SyncFolder(targetFolder);
    return Ok();
}

}  // namespace

void SetStorageFaultHook(StorageFaultHook hook) { FaultHook() = std::move(hook); }

void Storage::SetDataFolder(fs::path folder, bool removeStaleTemporaries) {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    // Decided before the folder is moved into place. A different folder with removal on gets a
    // sweep at its next access; the same folder with removal on keeps its flag, so it is not swept
    // twice; removal off marks it as swept.
    if (folder != state.folder || !removeStaleTemporaries) state.swept = !removeStaleTemporaries;
    state.folder = std::move(folder);
}

// Refers to the live member, so a reference kept by a caller shows the folder of a later
// SetDataFolder.
const fs::path& Storage::DataFolder() { return TheState().folder; }

fs::path Storage::DefaultDataFolder() { return DefaultFolderFromEnvironment(); }

// Goes through DataFolder, not CurrentFolder, so asking for a path does not trigger a sweep.
std::optional<fs::path> Storage::PathFor(std::string_view name) { return PathIn(DataFolder(), name); }

// Links are followed. A folder, a FIFO, a dangling link or a refused name gives false.
bool Storage::Exists(std::string_view name) {
    const auto path = PathIn(CurrentFolder(), name);
    if (!path) return false;
    std::error_code ec;
    return fs::is_regular_file(*path, ec);
}

Result<std::vector<std::uint8_t>> Storage::Read(std::string_view name, std::size_t maxBytes) {
    std::vector<std::uint8_t> bytes;
    if (Result<void> read = ReadWhole(name, maxBytes, bytes); !read) return std::move(read).error();
    return bytes;
}

// An empty file gives an empty vector, not nullopt. An absent one gives nullopt without a log
// line.
std::optional<std::vector<std::uint8_t>> Storage::ReadBytes(std::string_view name) {
    Result<std::vector<std::uint8_t>> file = Read(name);
    if (file) return std::move(file).value();
    if (file.code() != ErrorCode::NotFound) IoLog(IoLogLevel::Warning, file.message());
    return std::nullopt;
}

std::optional<std::string> Storage::ReadText(std::string_view name) {
    std::string text;
    const Result<void> read = ReadWhole(name, kNoLimit, text);
    if (read) return text;
    if (read.code() != ErrorCode::NotFound) IoLog(IoLogLevel::Warning, read.message());
    return std::nullopt;
}

// The protection check precedes CreateFolder, so a refused write creates nothing on disk. The
// helpers called here log their own failures.
Result<void> Storage::WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes) {
    const fs::path folder = CurrentFolder();
    const auto path = PathIn(folder, name);
    if (!path) return RefusedName(name);
    if (Result<void> p = CheckNotProtected(*path, "write"); !p) return p;
    if (Result<void> created = CreateFolder(folder); !created) return created;
    return WriteFile(*path, name, bytes);
}

Result<void> Storage::WriteText(std::string_view name, std::string_view text) {
    return WriteBytes(name, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

Result<void> Storage::Append(std::string_view name, std::string_view text) {
    const fs::path folder = CurrentFolder();
    const auto path = PathIn(folder, name);
    if (!path) return Fail(ErrorCode::InvalidArgument, RefusedNameText(name));
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) return Fail(ErrorCode::IoFailed, "could not create folder " + folder.string() + ": " + ec.message());
    }
    // Checked before the open too: opening a FIFO for writing would fail with a less clear error.
    struct stat st {};
    if (stat(path->c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return Fail(ErrorCode::IoFailed, NotRegular("did not append to", *path, st.st_mode));
    // Read too, for the last byte; a log the player made write-only is appended to unchecked.
    constexpr int kFlags = O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    // O_APPEND makes the system place each write at the current end of the file.
    int fd = open(path->c_str(), O_RDWR | kFlags, 0600);
    if (fd < 0 && errno == EACCES) fd = open(path->c_str(), O_WRONLY | kFlags, 0600);
    if (fd < 0) return Fail(ErrorCode::IoFailed, Describe("could not append to", *path, errno));
    auto fail = [&](std::string message) {
        close(fd);
        return Fail(ErrorCode::IoFailed, std::move(message));
    };
    // Checked again on the descriptor, since the path may have changed after the first stat. The
    // size found here is used below to read the last byte and to cut back a failed write.
    if (fstat(fd, &st) != 0) return fail(Describe("could not append to", *path, errno));
    if (!S_ISREG(st.st_mode)) return fail(NotRegular("did not append to", *path, st.st_mode));

    std::string record;
    char last = '\n';
    // With "a\nb" the size is 3 and the byte at offset 2 is 'b', so appending "c\n" writes
    // "\nc\n". An empty file is skipped, as it has no last byte.
    if (st.st_size > 0 && pread(fd, &last, 1, st.st_size - 1) != 1) last = '\n';  // unknown: trust it
    record.reserve(text.size() + 1);
    if (last != '\n') record += '\n';  // the tail was torn: the record starts its own line
    record += text;

    const auto* data = reinterpret_cast<const std::uint8_t*>(record.data());
    const bool full = Injected(StorageStep::Append, name);
    // The comma expression writes half the record and then yields false, which leads into the same
    // repair as a real failure.
    const bool written = full ? (WriteAll(fd, data, record.size() / 2), false) : WriteAll(fd, data, record.size());
    if (!written) {
        // Read before ftruncate, which may set errno itself.
        const int err = full ? ENOSPC : errno;
        // Cut the torn part off again, so the file keeps whole lines; if the cut fails too, the
        // line break the next record starts with mends it.
        const bool cut = ftruncate(fd, st.st_size) == 0;
        (void)cut;
        return fail(Describe("could not append to", *path, err));
    }
    // Returns directly because fail would close the descriptor a second time.
    if (close(fd) != 0) return Fail(ErrorCode::IoFailed, Describe("could not append to", *path, errno));
    return Ok();
}

// Uses the path as given: no name rules, no data folder and so no sweep. The hook is asked with
// the last component.
Result<std::vector<std::uint8_t>> Storage::ReadAt(const fs::path& path, std::size_t maxBytes) {
    std::vector<std::uint8_t> bytes;
    if (Result<void> read = ReadWhole(path, path.filename().string(), maxBytes, bytes); !read)
        return std::move(read).error();
    return bytes;
}

Result<void> Storage::WriteAt(const fs::path& path, std::span<const std::uint8_t> bytes) {
    // A path such as "dir/" has no file name to build a temporary from. The folder must already
    // exist, because it is not created here as WriteBytes does.
    if (path.filename().empty()) return Logged("could not write " + path.string() + ": not a file name");
    if (Result<void> p = CheckNotProtected(path, "write"); !p) return p;
    return WriteFile(path, path.filename().string(), bytes);
}

Result<void> Storage::Delete(std::string_view name) {
    const auto path = PathIn(CurrentFolder(), name);
    if (!path) return RefusedName(name);
    if (Result<void> p = CheckNotProtected(*path, "delete"); !p) return p;
    // unlink removes a link itself and leaves the file behind it, unlike a write, which goes
    // through the link.
    if (unlink(path->c_str()) != 0 && errno != ENOENT) return Logged(Describe("could not delete", *path, errno));
    return Ok();
}

Result<void> Storage::MoveAside(std::string_view name, std::string_view newName, int keep) {
    const fs::path folder = CurrentFolder();
    const auto from = PathIn(folder, name);
    const auto to = PathIn(folder, newName);
    if (!from || !to) return RefusedName(from ? newName : name);
    if (Result<void> p = CheckNotProtected(*from, "move aside"); !p) return p;
    // Tested before the shifting, so an absent source leaves the numbered older files where they
    // are.
    if (access(from->c_str(), F_OK) != 0) return Logged(Describe("could not move aside", *from, errno));
    // Oldest first: newName.(keep-2) -> newName.(keep-1), ..., newName -> newName.1.
    auto numbered = [&](int n) { return n == 0 ? *to : fs::path(to->string() + "." + std::to_string(n)); };
    // With keep 3, ".1" moves to ".2", then newName to ".1", and the source takes the freed name;
    // going downwards keeps a file from overwriting one not yet moved. With keep 1 the loop does
    // not run and newName is replaced. Gaps in the numbering are passed over as ENOENT.
    for (int n = keep - 2; n >= 0; --n) {
        if (rename(numbered(n).c_str(), numbered(n + 1).c_str()) != 0 && errno != ENOENT) {
            IoLog(IoLogLevel::Warning, Describe("could not keep the older", numbered(n), errno));
        }
    }
    if (rename(from->c_str(), to->c_str()) != 0) return Logged(Describe("could not move aside", *from, errno));
    SyncFolder(folder);
    return Ok();
}

void Storage::Protect(std::string_view name, std::string_view reason, bool logRefusal) {
    const auto path = PathFor(name);
    if (!path) return;
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    // A repeated call replaces the reason.
    state.protectedPaths[*path] = std::string(reason);
    // Erasing the record lets the next refusal be logged again, even after an earlier one;
    // inserting it silences the log from the start.
    if (logRefusal)
        state.protectionReported.erase(*path);
    else
        state.protectionReported.insert(*path);
}

bool Storage::IsProtected(std::string_view name) {
    const auto path = PathFor(name);
    if (!path) return false;
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    return state.protectedPaths.contains(*path);
}

void Storage::ClearProtection() {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    state.protectedPaths.clear();
    state.protectionReported.clear();
}

// Sweeps even when SetDataFolder turned automatic removal off. The flag is set first so the next
// CurrentFolder does not repeat the work, and the inner block releases the lock before the disk is
// touched.
int Storage::RemoveStaleTemporaries() {
    const fs::path folder = DataFolder();
    {
        std::lock_guard lock(TheState().mutex);
        TheState().swept = true;
    }
    return SweepFolder(folder);
}

}  // namespace engine::io
