/*
 * Exercises Result as a value-or-error return type, from a plain failure through chained steps to
 * a forced abort. ReadName and NameLength form a small call chain in which the inner error gains
 * context on its way out. The other tests cover Map and AndThen, which run their function only on
 * success and otherwise pass the first error along, then void results, move-only values and
 * value() on a failure.
 */
#include "engine/base/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace engine;

namespace {

Result<std::string> ReadName(bool present) {
    if (!present) return Fail(ErrorCode::NotFound, "name.txt is missing; run the set-up again");
    return "sniper";
}

// Propagates the read's error with context; a second step that can fail on its own.
Result<int> NameLength(bool present, std::size_t limit) {
    Result<std::string> name = ReadName(present);
    // The error converts to a Result of another value type, and In puts its text and a colon
    // before the message while the code stays the same.
    if (!name) return std::move(name).error().In("reading the profile");
    if (name->size() > limit) return Fail(ErrorCode::TooLarge, "the name is longer than " + std::to_string(limit));
    return static_cast<int>(name->size());
}

TEST(ResultTest, ValueOrErrorWithCodeAndMessage) {
    struct Case {
        bool present;
        std::size_t limit;
        ErrorCode code;
        std::string message;
    };
    // "sniper" has six characters, so it passes a limit of 10 and fails a limit of 3.
    for (const Case& c :
         {Case{true, 10, ErrorCode::None, ""},
          Case{false, 10, ErrorCode::NotFound, "reading the profile: name.txt is missing; run the set-up again"},
          Case{true, 3, ErrorCode::TooLarge, "the name is longer than 3"}}) {
        const Result<int> r = NameLength(c.present, c.limit);
        EXPECT_EQ(r.ok(), c.code == ErrorCode::None) << c.message;
        EXPECT_EQ(r.code(), c.code) << c.message;
        EXPECT_EQ(r.message(), c.message);
        EXPECT_EQ(r.value_or(-1), r ? 6 : -1) << c.message;
        if (r) {
            EXPECT_EQ(*r, 6);
        } else {
            EXPECT_EQ(r.error().code, c.code);
        }
    }
}

TEST(ResultTest, MapAndAndThenCarryTheFirstError) {
    auto twice = [](int n) { return n * 2; };
    auto positive = [](int n) -> Result<int> {
        if (n <= 0) return Fail(ErrorCode::InvalidArgument, "expected a positive count");
        return n;
    };
    EXPECT_EQ(Result<int>(4).Map(twice).value(), 8);
    EXPECT_EQ(Result<int>(4).AndThen(positive).Map(twice).value(), 8);
    // positive refuses -1, so twice never runs and the refusal comes out unchanged.
    const Result<int> refused = Result<int>(-1).AndThen(positive).Map(twice);
    EXPECT_EQ(refused.code(), ErrorCode::InvalidArgument);
    EXPECT_EQ(refused.message(), "expected a positive count");
    const Result<int> missing = Result<int>(Fail(ErrorCode::NotFound, "no file")).AndThen(positive).Map(twice);
    EXPECT_EQ(missing.message(), "no file");
    // To a Result<void> and back.
    int seen = 0;
    // A function that returns nothing turns the result into a Result<void>, whose own Map then
    // takes a function without arguments.
    const Result<void> done = Result<int>(3).Map([&](int n) { seen = n; });
    EXPECT_TRUE(done.ok());
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(done.Map([] { return 7; }).value(), 7);
}

TEST(ResultTest, VoidResultsAndMoveOnlyValues) {
    const Result<void> fine = Ok();
    EXPECT_TRUE(fine);
    EXPECT_EQ(fine.code(), ErrorCode::None);
    EXPECT_TRUE(fine.message().empty());
    const Result<void> full = Fail(ErrorCode::IoFailed, "the disk is full; free some space and save again");
    EXPECT_FALSE(full);
    EXPECT_EQ(full.error().In("saving").message, "saving: the disk is full; free some space and save again");
    // The lambda is skipped, and the failure is carried over into a Result<int>.
    EXPECT_EQ(full.AndThen([] { return Result<int>(1); }).code(), ErrorCode::IoFailed);

    Result<std::unique_ptr<int>> owned = std::make_unique<int>(5);
    // A unique_ptr can't be copied, so the result must be moved from for value() to give up
    // ownership.
    std::unique_ptr<int> taken = std::move(owned).value();
    EXPECT_EQ(*taken, 5);
    auto made =
        Result<std::unique_ptr<int>>(std::make_unique<int>(2)).AndThen([](std::unique_ptr<int> p) -> Result<int> {
            // AndThen on a temporary moves the pointer into the by-value parameter: 2 + 1 = 3.
            return *p + 1;
        });
    EXPECT_EQ(made.value(), 3);
}

TEST(ResultDeathTest, ValueOfAFailureStopsWithItsMessage) {
    // This style runs the test binary again for the child process instead of continuing from a
    // bare fork, which matters if other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Result<int> r = Fail(ErrorCode::Damaged, "save.dat is damaged");
    // The expected text is a regular expression matched against the child's stderr, so the literal
    // parentheses are escaped.
    EXPECT_DEATH((void)r.value(), "value\\(\\) of a failed result \\(save.dat is damaged\\)");
}

}  // namespace
