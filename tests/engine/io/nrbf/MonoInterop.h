#pragma once
// Builds and runs the interop program (tests/data/interop/*.cs) with the reference runtime.
// CTest runs every test in its own process, so the compiled program is cached in the build tree
// (or the temp folder) under a hash of its sources: it is compiled once per change of the C#
// files, not once per test. Its name is "Assembly-CSharp.exe", so the assembly name in its files
// is the one our records use.

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nrbf_test {

class MonoInterop {
public:
    /// The shared instance, or null with `whyNot` set when mcs or mono is missing. A program
    /// that does not build is a test failure, not a reason to skip: `BuildError` says why.
    static const MonoInterop* Get(std::string* whyNot) {
        const State& s = Shared();
        if (!s.instance && whyNot) *whyNot = s.reason;
        return s.instance.get();
    }
    /// Empty, or why the interop program could not be built although mcs and mono are there.
    static const std::string& BuildError() { return Shared().buildError; }

    MonoInterop() = default;
    MonoInterop(MonoInterop&& o) noexcept : folder_(std::move(o.folder_)), exe_(std::move(o.exe_)) {
        o.folder_.clear();
    }
    MonoInterop& operator=(MonoInterop&&) = delete;
    ~MonoInterop() {
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }

    /// Temporary folder for the files a test exchanges with the program.
    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }

    /// Runs the program with the arguments (each quoted); stdout into `out`. Returns the exit code.
    int Run(const std::vector<std::string>& args, std::string* out = nullptr) const {
        std::string command = "mono ";
        command += Quote(exe_.string());
        for (const auto& a : args) (command += ' ') += Quote(a);
        command += " 2>";
        command += Quote((folder_ / "stderr.txt").string());
        return Shell(command, out);
    }
    /// The runtime's error output of the last Run.
    [[nodiscard]] std::string LastError() const { return ReadText(folder_ / "stderr.txt"); }

    static std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& p) {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& b) {
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    }

private:
    static std::string Quote(const std::string& s) {
        std::string q = "'";
        for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    }
    static std::string ReadText(const std::filesystem::path& p) {
        std::ifstream f(p);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static int Shell(const std::string& command, std::string* out) {
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return -1;
        std::array<char, 4096> buf{};
        std::size_t n = 0;
        while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0)
            if (out) out->append(buf.data(), n);
        const int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    struct State {
        std::unique_ptr<MonoInterop> instance;
        std::string reason;      ///< Why there is no instance.
        std::string buildError;  ///< Set when the tools are there but the program did not build.
    };
    static const State& Shared() {
        static const State state = [] {
            State s;
            if (auto built = Build(s.reason, s.buildError))
                s.instance = std::make_unique<MonoInterop>(std::move(*built));
            return s;
        }();
        return state;
    }

    static std::filesystem::path CacheRoot() {
#ifdef SNIPER_BINARY_DIR
        return std::filesystem::path(SNIPER_BINARY_DIR) / "interop-cache";
#else
        return std::filesystem::temp_directory_path() / "sniper-interop-cache";
#endif
    }

    /// The compiled program for the current sources, compiling it when the cache lacks it.
    /// Concurrent test processes each compile into their own folder and rename it into place;
    /// the loser of the race uses the winner's copy.
    static std::optional<std::filesystem::path> CompiledProgram(std::string& error) {
        namespace fs = std::filesystem;
        const fs::path sources = fs::path(SNIPER_SOURCE_DIR) / "tests/data/interop";
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(sources))
            if (e.path().extension() == ".cs") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        std::uint64_t hash = 14695981039346656037ull;  // FNV-1a over names and contents
        auto mix = [&hash](const std::string& text) {
            for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
        };
        for (const auto& f : files) {
            mix(f.filename().string());
            mix(ReadText(f));
        }
        char name[32];
        std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
        const fs::path cached = CacheRoot() / name;
        const fs::path exe = cached / "Assembly-CSharp.exe";
        std::error_code ec;
        if (fs::exists(exe, ec)) return exe;

        fs::create_directories(CacheRoot(), ec);
        std::string pattern = (CacheRoot() / "build-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            error = "cannot create a folder in " + CacheRoot().string();
            return std::nullopt;
        }
        const fs::path work = pattern;
        std::string command = "mcs -nologo -nowarn:169,414,649 -out:";
        command += Quote((work / "Assembly-CSharp.exe").string());
        for (const auto& f : files) (command += ' ') += Quote(f.string());
        std::string output;
        if (Shell(command + " 2>&1", &output) != 0) {
            fs::remove_all(work, ec);
            error = "the interop program does not build: " + output;
            return std::nullopt;
        }
        fs::rename(work, cached, ec);
        if (ec) fs::remove_all(work, ec);  // another process got there first
        if (!fs::exists(exe, ec)) {
            error = "the compiled interop program is missing from " + cached.string();
            return std::nullopt;
        }
        return exe;
    }

    static std::optional<MonoInterop> Build(std::string& whyNot, std::string& buildError) {
        if (Shell("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1", nullptr) != 0) {
            whyNot = "mcs or mono is not installed (scripts/deps installs mono-mcs and mono-runtime)";
            return std::nullopt;
        }
        auto exe = CompiledProgram(buildError);
        if (!exe) {
            whyNot = buildError;
            return std::nullopt;
        }
        MonoInterop m;
        char pattern[] = "/tmp/sniper-interop-XXXXXX";
        if (!mkdtemp(pattern)) {
            whyNot = buildError = "cannot create a temporary folder";
            return std::nullopt;
        }
        m.folder_ = pattern;
        m.exe_ = *exe;
        return m;
    }

    std::filesystem::path folder_;
    std::filesystem::path exe_;
};

}  // namespace nrbf_test
