#pragma once
// Builds and runs the interop program (tests/data/interop/*.cs) with the reference runtime.
// The program is compiled once per test process into a temporary folder, as
// "Assembly-CSharp.exe", so the assembly name in its files is the one our records use.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace nrbf_test {

class MonoInterop {
public:
    /// The shared instance, or null with `whyNot` set when mcs or mono is missing or the build fails.
    static const MonoInterop* Get(std::string* whyNot) {
        static std::string reason;
        static const std::optional<MonoInterop> instance = Build(reason);
        if (!instance && whyNot) *whyNot = reason;
        return instance ? &*instance : nullptr;
    }

    MonoInterop() = default;
    MonoInterop(MonoInterop&& o) noexcept : folder_(std::move(o.folder_)), exe_(std::move(o.exe_)) { o.folder_.clear(); }
    MonoInterop& operator=(MonoInterop&&) = delete;
    ~MonoInterop() {
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }

    /// Temporary folder for the files a test exchanges with the program.
    const std::filesystem::path& Folder() const { return folder_; }

    /// Runs the program with the arguments (each quoted); stdout into `out`. Returns the exit code.
    int Run(const std::vector<std::string>& args, std::string* out = nullptr) const {
        std::string command = "mono " + Quote(exe_.string());
        for (const auto& a : args) command += " " + Quote(a);
        command += " 2>";
        command += Quote((folder_ / "stderr.txt").string());
        return Shell(command, out);
    }
    /// The runtime's error output of the last Run.
    std::string LastError() const { return ReadText(folder_ / "stderr.txt"); }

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

    static std::optional<MonoInterop> Build(std::string& whyNot) {
        if (Shell("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1", nullptr) != 0) {
            whyNot = "mcs or mono is not installed (scripts/deps installs mono-mcs and mono-runtime)";
            return std::nullopt;
        }
        MonoInterop m;
        char pattern[] = "/tmp/sniper-interop-XXXXXX";
        if (!mkdtemp(pattern)) {
            whyNot = "cannot create a temporary folder";
            return std::nullopt;
        }
        m.folder_ = pattern;
        m.exe_ = m.folder_ / "Assembly-CSharp.exe";
        const std::filesystem::path sources = std::filesystem::path(SNIPER_SOURCE_DIR) / "tests/data/interop";
        std::string command = "mcs -nologo -nowarn:169,414,649 -out:" + Quote(m.exe_.string());
        for (const auto& e : std::filesystem::directory_iterator(sources))
            if (e.path().extension() == ".cs") command += " " + Quote(e.path().string());
        std::string output;
        if (Shell(command + " 2>&1", &output) != 0) {
            whyNot = "the interop program does not build: " + output;
            return std::nullopt;
        }
        return m;
    }

    std::filesystem::path folder_;
    std::filesystem::path exe_;
};

}  // namespace nrbf_test
