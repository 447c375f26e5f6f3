#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/io/IoLog.h"
#include "engine/io/Storage.h"
#include "engine/io/StorageFault.h"
#include "engine/io/nrbf/Nrbf.h"
#include "game/foundation/SaveFile.h"
#include "game/foundation/setting/StaticSetting.h"
#include "tests/game/foundation/SaveSamples.h"
#include "tests/harness/TempFolder.h"

namespace fs = std::filesystem;
using engine::io::Storage;

namespace {

struct Stranger {
    int moneyGold = 5;
    static void Describe(engine::io::RecordInfo<Stranger>& r) {
        r.Name("SaveArcade");
        r.Member("moneyGold", &Stranger::moneyGold);
    }
};

class SaveFileTest : public ::testing::Test {
protected:
    // The harness's reset after the test restores the folder, the log's route and the fault hook.
    void SetUp() override {
        Storage::SetDataFolder(folder_);
        engine::io::detail::SetIoLogSink([this](engine::io::detail::IoLogLevel level, std::string_view text) {
            if (level == engine::io::detail::IoLogLevel::Warning) warnings_.emplace_back(text);
        });
    }
    void TearDown() override { engine::io::detail::SetIoLogSink({}); }  // the capture refers to this fixture
    [[nodiscard]] fs::path File() const { return folder_ / StaticSetting::GameFileName; }
    [[nodiscard]] fs::path Bad() const { return folder_ / SaveFile::DamagedFileName(); }
    void Put(const std::vector<std::uint8_t>& bytes) const {
        std::ofstream(File(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    [[nodiscard]] std::vector<std::uint8_t> Get(const fs::path& p) const {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    /// Loads a damaged file: a new record, the file moved aside, one warning.
    void ExpectMovedAside(const std::vector<std::uint8_t>& bytes, const std::string& what) {
        Put(bytes);
        warnings_.clear();
        EXPECT_EQ(SaveFile::Load(), Save{}) << what;
        EXPECT_FALSE(fs::exists(File())) << what;
        EXPECT_EQ(Get(Bad()), bytes) << what;
        ASSERT_EQ(warnings_.size(), 1u) << what;
        EXPECT_NE(warnings_[0].find("sniper_relase.bad"), std::string::npos) << warnings_[0];
    }

    harness::TempFolder temp_{"sniper-savefile"};
    fs::path folder_ = temp_.path();
    std::vector<std::string> warnings_;
};

}  // namespace

TEST_F(SaveFileTest, MissingFileGivesANewRecordAndWritesNothing) {
    EXPECT_FALSE(SaveFile::Exists());
    EXPECT_FALSE(SaveFile::TryLoad());
    EXPECT_EQ(SaveFile::Load(), Save{});
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SaveFileTest, WriteThenLoad) {
    const Save full = save_test::FullSave();
    ASSERT_TRUE(SaveFile::Write(full));
    EXPECT_TRUE(SaveFile::Exists());
    EXPECT_EQ(SaveFile::Load(), full);
    EXPECT_EQ(Get(File()), engine::io::nrbf::Write(full, SaveFile::WriteOptions()));
}

TEST_F(SaveFileTest, DamagedFilesAreMovedAsideAndTheGameGoesOn) {
    const auto good = engine::io::nrbf::Write(save_test::FullSave());
    ExpectMovedAside(engine::io::nrbf::Write(Stranger{}), "wrong root class");
    ExpectMovedAside({}, "empty file");
    std::mt19937 rng(7);
    std::vector<std::uint8_t> noise(3000);
    for (auto& b : noise) b = std::uint8_t(rng());
    ExpectMovedAside(noise, "random bytes");
    // A string length far beyond the file, right after the header and library.
    std::vector<std::uint8_t> longString(good.begin(), good.begin() + 93);
    for (std::uint8_t b : {6, 3, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0x07}) longString.push_back(b);
    ExpectMovedAside(longString, "huge declared length");
}

TEST_F(SaveFileTest, TruncationAtEveryOffsetIsDamage) {
    const auto good = engine::io::nrbf::Write(save_test::FullSave());
    // Every offset through the reader; through the file (rename and folder sync each time) at a stride.
    for (std::size_t n = 0; n < good.size(); ++n) {
        const std::vector<std::uint8_t> cut(good.begin(), good.begin() + std::ptrdiff_t(n));
        ASSERT_FALSE(engine::io::nrbf::Read<Save>(cut, SaveFile::ReadOptions())) << "cut at " << n;
    }
    std::vector<std::size_t> offsets;
    for (std::size_t n = 0; n < good.size(); n += 97) offsets.push_back(n);
    offsets.push_back(good.size() - 1);
    std::size_t files = 0;
    for (std::size_t n : offsets) {
        Put({good.begin(), good.begin() + std::ptrdiff_t(n)});
        const auto read = engine::io::nrbf::ReadRecordFile<Save>(StaticSetting::GameFileName, SaveFile::ReadOptions());
        ASSERT_EQ(read.status.outcome, engine::io::nrbf::FileOutcome::Damaged) << "cut at " << n;
        ASSERT_FALSE(fs::exists(File())) << "cut at " << n;
        ++files;
    }
    EXPECT_EQ(warnings_.size(), files);
    EXPECT_EQ(Get(Bad()).size(), good.size() - 1) << "the last damaged file is the one kept";
}

TEST_F(SaveFileTest, OversizedFileIsRefusedWithoutReadingIt) {
    {
        std::ofstream f(File(), std::ios::binary);
        f.seekp(std::streamoff(SaveFile::ReadOptions().maxBytes) + 1);
        f.put('\0');
    }
    warnings_.clear();
    EXPECT_FALSE(SaveFile::TryLoad());
    EXPECT_TRUE(fs::exists(Bad()));
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("too large"), std::string::npos) << warnings_[0];
}

TEST_F(SaveFileTest, OneTextReferencedManyTimesIsRefusedWithinTheBudget) {
    // 1 MB referenced 1000 times: a gigabyte if every reference were copied.
    const auto hostile = save_test::SharedTextSave(1u << 20, 1000);
    ASSERT_LT(hostile.size(), SaveFile::ReadOptions().maxBytes);
    const auto read = engine::io::nrbf::Read<Save>(hostile, SaveFile::ReadOptions());
    ASSERT_FALSE(read);
    EXPECT_EQ(read.status.failure, engine::io::nrbf::ReadFailure::Malformed);
    EXPECT_NE(read.status.error.find("MiB in memory"), std::string::npos) << read.status.error;
    EXPECT_NE(read.status.error.find("queueBandle"), std::string::npos) << read.status.error;
    ExpectMovedAside(hostile, "shared text");
    // The same shape within reason, and a long-time player's save, still read.
    const auto fine = engine::io::nrbf::Read<Save>(save_test::SharedTextSave(1000, 1000), SaveFile::ReadOptions());
    ASSERT_TRUE(fine) << fine.status.error;
    EXPECT_EQ(fine.record->queueBandle->size(), 1000u);
    EXPECT_EQ(fine.record->queueBandle->back(), std::string(1000, 'x'));
    EXPECT_TRUE(engine::io::nrbf::Read<Save>(engine::io::nrbf::Write(save_test::FullSave()), SaveFile::ReadOptions()));
}

TEST_F(SaveFileTest, AnUnreadableSaveStaysAndIsNotWrittenOver) {
    const Save progress = save_test::FullSave();
    ASSERT_TRUE(SaveFile::Write(progress));
    const auto bytes = Get(File());
    engine::io::SetStorageFaultHook(
        [](engine::io::StorageStep s, std::string_view) { return s == engine::io::StorageStep::Read; });
    warnings_.clear();
    const auto read = engine::io::nrbf::ReadRecordFile<Save>(StaticSetting::GameFileName, SaveFile::ReadOptions());
    EXPECT_EQ(read.status.outcome, engine::io::nrbf::FileOutcome::Unreadable);
    EXPECT_EQ(SaveFile::Load(), Save{});  // the game goes on with a fresh record...
    engine::io::SetStorageFaultHook({});
    ASSERT_EQ(warnings_.size(), 2u);
    EXPECT_NE(warnings_[0].find("left in place"), std::string::npos) << warnings_[0];
    // ...but never writes it over the progress it could not read.
    EXPECT_FALSE(SaveFile::Write(Save{}));
    EXPECT_FALSE(SaveFile::Write(Save{}));
    EXPECT_EQ(Get(File()), bytes);
    EXPECT_FALSE(fs::exists(Bad()));
    EXPECT_EQ(SaveFile::Load(), progress);  // readable again, still all there
}

TEST_F(SaveFileTest, ThreeDamagedStartsKeepThreeDamagedFiles) {
    const std::vector<std::vector<std::uint8_t>> starts = {{1}, {2, 2}, {3, 3, 3}, {4, 4, 4, 4}};
    for (const auto& bytes : starts) {
        Put(bytes);
        EXPECT_EQ(SaveFile::Load(), Save{});
    }
    EXPECT_EQ(Get(Bad()), starts[3]);
    EXPECT_EQ(Get(folder_ / "sniper_relase.bad.1"), starts[2]);
    EXPECT_EQ(Get(folder_ / "sniper_relase.bad.2"), starts[1]);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder_)) ++files;
    EXPECT_EQ(files, 3u);
}

TEST_F(SaveFileTest, AFailedWriteLeavesTheOldFileReadable) {
    const Save old = save_test::FullSave();
    ASSERT_TRUE(SaveFile::Write(old));
    for (auto step : {engine::io::StorageStep::Write, engine::io::StorageStep::Sync, engine::io::StorageStep::Rename}) {
        engine::io::SetStorageFaultHook([step](engine::io::StorageStep s, std::string_view) { return s == step; });
        Save changed = old;
        changed.money = 1;
        EXPECT_FALSE(SaveFile::Write(changed));
        engine::io::SetStorageFaultHook({});
        EXPECT_EQ(SaveFile::Load(), old);
    }
    for (const auto& e : fs::directory_iterator(folder_)) EXPECT_EQ(e.path().filename(), StaticSetting::GameFileName);
}

TEST_F(SaveFileTest, ARecordPastWhatAReadTakesIsNotWritten) {
    // Written, it would be refused as damaged at the next start and moved aside with the progress.
    const Save progress = save_test::FullSave();
    ASSERT_TRUE(SaveFile::Write(progress));
    Save huge = progress;
    huge.timeToCloseStar = std::string(SaveFile::ReadOptions().maxBytes, '7');
    const engine::Result<void> refused = SaveFile::Write(huge);
    EXPECT_EQ(refused.code(), engine::ErrorCode::TooLarge);
    EXPECT_NE(refused.message().find("more than the 16 MiB a read takes; the previous file is kept"), std::string::npos)
        << refused.message();
    EXPECT_EQ(SaveFile::Load(), progress);
    EXPECT_FALSE(fs::exists(Bad()));
    static_assert(engine::io::nrbf::WriteOptions{}.maxBytes == engine::io::nrbf::ReadOptions{}.maxBytes);
}
