// Each file the platform services read, with something hostile in its place: the service goes on
// with one message naming the file; a FIFO, a folder or a file that cannot be read stays as it is
// (never waited on, never replaced); a file past its cap or not UTF-8 is refused before a parser
// sees it and set aside (the activated remote values are a cache: left for the next activation).
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "engine/io/Storage.h"
#include "engine/io/StorageFault.h"
#include "platform/PlatformSettings.h"
#include "platform/analytics/RemoteConfig.h"
#include "platform/device/SharedPreferences.h"
#include "platform/notifications/Notifications.h"
#include "tests/platform/PlatformFixture.h"

namespace fs = std::filesystem;

namespace {

enum class Hostile { Fifo, Folder, Brackets, Unreadable, NotUtf8 };

struct Reader {
    std::string file;
    std::function<void(const platform::PlatformSettings&)> start;  ///< Reads the file, then writes it if it would.
    bool setsAside;                                                ///< A damaged file goes to file ".bad".
};

class HostileFilesTest : public PlatformTest {
protected:
    [[nodiscard]] fs::path Path(const std::string& name) const { return temp_.path() / name; }

    void Empty() const {
        for (const auto& entry : fs::directory_iterator(temp_.path())) fs::remove_all(entry.path());
    }

    void Put(Hostile kind, const std::string& name) const {
        switch (kind) {
            case Hostile::Fifo:
                ASSERT_EQ(mkfifo(Path(name).c_str(), 0600), 0);
                break;
            case Hostile::Folder:
                fs::create_directory(Path(name));
                break;
            case Hostile::Brackets: {
                std::ofstream out(Path(name), std::ios::binary);
                const std::string chunk(1 << 20, '[');
                for (int i = 0; i < 50; ++i) out << chunk;
                break;
            }
            case Hostile::Unreadable:  // a read error as the disk gives it (root reads any mode)
                WriteData(name, "{}");
                break;
            case Hostile::NotUtf8:
                WriteData(name, "{\"ads\": {\"network\": \"Sim\xff\"}}");
                break;
        }
    }

    static const std::vector<Reader>& Readers() {
        static const std::vector<Reader> readers = {
            {"platform.json", [](const auto&) { (void)platform::PlatformSettings::LoadOrCreate(); }, true},
            {"default_shared_prefs.json",
             [](const auto&) {
                 platform::SharedPreferences prefs;
                 prefs.PutString("IABTCF_TCString", "C");
                 (void)prefs.Commit();
             },
             true},
            {"remote_config.json",
             [](const auto& s) { (void)platform::SimulatedRemoteConfig(s.remoteConfig).GetValue("k"); }, false},
            {"notifications.json",
             [](const auto& s) {
                 (void)platform::SimulatedNotifications(s.notifications, s.device.apiLevel).Scheduled();
             },
             true},
        };
        return readers;
    }
};

TEST_F(HostileFilesTest, EachServiceGoesOnWithOneMessageAndKeepsWhatItCannotRead) {
    struct Case {
        Hostile kind;
        const char* name;
        const char* says;  ///< In the one message.
        bool kept;         ///< Left in place as it was; else set aside by the readers that do.
    };
    for (const Case& c : {Case{Hostile::Fifo, "a FIFO", "it is a FIFO, not a regular file", true},
                          Case{Hostile::Folder, "a folder", "it is a folder, not a regular file", true},
                          Case{Hostile::Brackets, "50 MB of brackets", "larger than", false},
                          Case{Hostile::Unreadable, "an unreadable file", "Input/output error", true},
                          Case{Hostile::NotUtf8, "text that is not UTF-8", "ill-formed UTF-8 byte", false}}) {
        for (const Reader& reader : Readers()) {
            const std::string what = reader.file + " as " + c.name;
            Empty();
            engine::io::Storage::ClearProtection();
            Put(c.kind, reader.file);
            const auto before = fs::status(Path(reader.file)).type();
            const std::string file = reader.file;
            engine::io::SetStorageFaultHook([&](engine::io::StorageStep step, std::string_view name) {
                return c.kind == Hostile::Unreadable && step == engine::io::StorageStep::Read && name == file;
            });
            engine::LogCapture capture;
            reader.start(settings_);
            engine::io::SetStorageFaultHook({});

            int messages = 0;
            bool says = false;
            for (const auto& line : capture.lines()) {
                if (line.text.find(reader.file) == std::string::npos) continue;
                ++messages;
                says = says || line.text.find(c.says) != std::string::npos;
            }
            // Reading and then the write the service would make: one message for both.
            EXPECT_EQ(messages, 1) << what;
            EXPECT_TRUE(says) << what << ": " << (capture.lines().empty() ? "" : capture.lines().back().text);
            if (c.kept) {
                EXPECT_EQ(fs::status(Path(reader.file)).type(), before) << what;
                if (c.kind == Hostile::Unreadable) {
                    EXPECT_EQ(ReadData(reader.file), "{}") << what;
                }
                EXPECT_FALSE(fs::exists(Path(reader.file + ".bad"))) << what;
            } else if (reader.setsAside) {
                EXPECT_TRUE(fs::is_regular_file(Path(reader.file + ".bad"))) << what;
            }
        }
    }
}

}  // namespace
