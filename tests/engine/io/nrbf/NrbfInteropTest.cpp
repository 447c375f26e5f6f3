// Our files and the reference runtime's BinaryFormatter files for the same classes are
// interchangeable, and for graphs built the same way they are the same bytes.
#include <gtest/gtest.h>

#include "engine/io/nrbf/Nrbf.h"
#include "tests/engine/io/nrbf/CanonicalDump.h"
#include "tests/engine/io/nrbf/MonoInterop.h"
#include "tests/engine/io/nrbf/NrbfProbe.h"

using namespace engine::io;
using nrbf_test::CanonicalDump;
using nrbf_test::MonoInterop;

// Skips only where the reference runtime is not installed; a C# program that does not build fails.
// The argument names the variable the macro declares, so it cannot be parenthesised.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define REQUIRE_MONO(mono)                                                           \
    std::string why;                                                                 \
    const MonoInterop* mono = MonoInterop::Get(&why);                                \
    if (!mono) {                                                                     \
        ASSERT_TRUE(MonoInterop::BuildError().empty()) << MonoInterop::BuildError(); \
        GTEST_SKIP() << "interop skipped: " << why;                                  \
    }
// NOLINTEND(bugprone-macro-parentheses)

TEST(NrbfInterop, ReferenceRuntimeReadsOurFilesAndWritesTheSameBytes) {
    REQUIRE_MONO(mono);
    for (const NrbfProbe& probe : {NrbfProbe{}, FullProbe()}) {
        const auto ours = nrbf::Write(probe);
        const auto file = mono->Folder() / "probe.bin";
        const auto again = mono->Folder() / "probe-again.bin";
        MonoInterop::WriteBytes(file, ours);

        std::string dump;
        ASSERT_EQ(mono->Run({"dump", file.string()}, &dump), 0) << mono->LastError();
        EXPECT_EQ(dump, CanonicalDump(probe));

        ASSERT_EQ(mono->Run({"rewrite", file.string(), again.string()}), 0) << mono->LastError();
        const auto theirs = MonoInterop::ReadBytes(again);
        const auto read = nrbf::Read<NrbfProbe>(theirs);
        ASSERT_TRUE(read) << read.status.error;
        EXPECT_EQ(*read.record, probe);
        EXPECT_EQ(theirs, ours) << "the runtime laid out the same graph differently";
    }
}

TEST(NrbfInterop, ConstructorDefaultsAgreeWithTheReferenceClasses) {
    REQUIRE_MONO(mono);
    const auto file = mono->Folder() / "probe-new.bin";
    ASSERT_EQ(mono->Run({"new", "NrbfProbe", file.string()}), 0) << mono->LastError();
    const auto theirs = MonoInterop::ReadBytes(file);
    const auto read = nrbf::Read<NrbfProbe>(theirs);
    ASSERT_TRUE(read) << read.status.error;
    EXPECT_EQ(*read.record, NrbfProbe{});
    EXPECT_EQ(theirs, nrbf::Write(NrbfProbe{}));
}
