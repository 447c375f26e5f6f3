// The save file is interchangeable with the reference runtime's BinaryFormatter for the same
// classes (tests/data/interop/SaveRecords.cs), byte for byte.
#include <gtest/gtest.h>

#include "engine/io/nrbf/Nrbf.h"
#include "game/foundation/SaveFile.h"
#include "tests/engine/io/nrbf/CanonicalDump.h"
#include "tests/engine/io/nrbf/MonoInterop.h"
#include "tests/game/foundation/SaveSamples.h"

using nrbf_test::CanonicalDump;
using nrbf_test::MonoInterop;
namespace nrbf = engine::io::nrbf;

TEST(SaveInterop, DefaultAndFullSavesReadTheSameOnBothSides) {
    std::string why;
    const MonoInterop* mono = MonoInterop::Get(&why);
    if (!mono) {  // skip only where the runtime is not installed; a broken C# program fails
        ASSERT_TRUE(MonoInterop::BuildError().empty()) << MonoInterop::BuildError();
        GTEST_SKIP() << "interop skipped: " << why;
    }
    for (const Save& save : {Save{}, save_test::FullSave()}) {
        const auto ours = nrbf::Write(save, SaveFile::WriteOptions());
        const auto file = mono->Folder() / "sniper_relase";
        const auto again = mono->Folder() / "sniper_relase.net";
        MonoInterop::WriteBytes(file, ours);

        std::string dump;
        ASSERT_EQ(mono->Run({"dump", file.string()}, &dump), 0) << mono->LastError();
        EXPECT_EQ(dump, CanonicalDump(save));

        ASSERT_EQ(mono->Run({"rewrite", file.string(), again.string()}), 0) << mono->LastError();
        const auto theirs = MonoInterop::ReadBytes(again);
        const auto read = nrbf::Read<Save>(theirs, SaveFile::ReadOptions());
        ASSERT_TRUE(read) << read.status.error;
        EXPECT_EQ(*read.record, save);
        EXPECT_EQ(theirs, ours);
    }
}

TEST(SaveInterop, ANewSaveOfTheReferenceRuntimeIsOurNewSave) {
    std::string why;
    const MonoInterop* mono = MonoInterop::Get(&why);
    if (!mono) {  // skip only where the runtime is not installed; a broken C# program fails
        ASSERT_TRUE(MonoInterop::BuildError().empty()) << MonoInterop::BuildError();
        GTEST_SKIP() << "interop skipped: " << why;
    }
    const auto file = mono->Folder() / "new-save";
    ASSERT_EQ(mono->Run({"new", "Save", file.string()}), 0) << mono->LastError();
    const auto theirs = MonoInterop::ReadBytes(file);
    const auto read = nrbf::Read<Save>(theirs, SaveFile::ReadOptions());
    ASSERT_TRUE(read) << read.status.error;
    EXPECT_EQ(*read.record, Save{});
    EXPECT_EQ(theirs, nrbf::Write(Save{}, SaveFile::WriteOptions()));
}
