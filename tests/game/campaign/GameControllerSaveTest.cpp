// The level controller's save mirror: what saveGame writes, and that every Save member is mirrored
// or deliberately left to the code that changes it in the record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Record.h"
#include "engine/io/StorageFault.h"
#include "engine/io/Storage.h"
#include "game/campaign/GameController.h"
#include "game/campaign/SaveMirror.h"
#include "game/campaign/newEnemy/CivilHumans.h"
#include "game/campaign/newEnemy/Human_v2.h"
#include "game/foundation/SaveFile.h"
#include "game/foundation/setting/StaticSetting.h"
#include "tests/harness/TempFolder.h"

namespace {

// The file is opened as binary so that no line ending is translated. A file that can't be opened
// gives an empty vector, not an error, so callers have to allow for that.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class GameControllerSave : public ::testing::Test {
protected:
    // The data folder is redirected before the controller is created, so whatever it loads or
    // writes goes to the temporary folder and not to a real save.
    void SetUp() override {
        engine::io::Storage::SetDataFolder(temp_.path());
        gc_ = engine::GameObject::Create("GameController")->AddComponent<GameController>();
    }

    // A level in progress: every copy differs from the record's default, and a few members that
    // only live in the record are changed there.
    void PlayALittle() {
        // The values are assigned straight to the fields, without the setters and their events or
        // saves. They are fixed constants, since the bytes written from them are compared with a
        // stored file; changing any of them changes that file's contents too.
        GameController& gc = *gc_;
        gc._saveGame = Save{};  // the record as a fresh one, before the load's repairs
        gc._money = 1234;
        gc._moneyGold = 56;
        gc._currLevel = 17;
        gc._musicEnable = false;
        gc._vibroEnable = false;
        gc._timeToDamageHeroHelp = 0.6f;
        gc.timeToCloseStar = std::string("639000000000000000");
        // Null is a state of its own in the record, distinct from an empty text or list. This
        // member and openSkinRiffleThreeSlot make sure that the null form is written as well.
        gc.timeToShowPopUp = std::nullopt;
        gc.closeStar = true;
        gc.doNotShowStar = true;
        gc.setGDPR = true;
        gc.adsOff = true;
        gc.bulletRifl = 7;
        gc.queueBandle = engine::io::ArrayList{"skin,5", "gun,3"};
        gc.isHealUpdateBundle = true;
        gc.isReloadUpdateBundle = true;
        gc.isHealUpdateInUpdateWindows = true;
        // The arrays differ in length and pattern, so two of them written in each other's place
        // would change the bytes.
        gc.openSkinPers = std::vector<bool>{true, false, true};
        gc.openSkinRiffle = std::vector<bool>{true, true};
        gc.openSkinPersThreeSlot = std::vector<bool>{false, true};
        gc.openSkinRiffleThreeSlot = std::nullopt;
        gc.openSkinFace = std::vector<bool>{false, false, true, false};
        gc.currSkinPers = 3;
        gc.currSkinRiffle = 2;
        gc.currFace = 4;
        gc.maxHPHero = 140;
        gc.damageHero = 95;
        gc.heroHealthLevel = 5;
        gc.heroDamageLevel = 6;
        gc.aimSpeed = 24.5f;
        gc.reloadSpeed = 1.288f;
        gc.aimSpeedLevel = 5;
        gc.reloadSpeedLevel = 4;
        gc.damageLevelExp = 2, gc.damageLevelExpMax = 3, gc.damageLevelExpInner = 1;
        gc.healLevelExp = 3, gc.healLevelExpMax = 4, gc.healLevelExpInner = 2;
        gc.reloadSpeedLevelExp = 4, gc.reloadSpeedLevelExpMax = 5, gc.reloadSpeedLevelExpInner = 3;
        gc.aimSpeedLevelExp = 5, gc.aimSpeedLevelExpMax = 6, gc.aimSpeedLevelExpInner = 4;
        gc.multiMoney = 7.5f;
        gc.CurrCostUpdate = std::string("2400");
        gc.LastCostUpdate = std::string("1800");
        gc.levelCountForAds = 21;
        gc.showAdsXX = true;
        gc.canShowRateIs = true;
        gc.winLevelForQuest = true;

        // These values have no copy in the controller, so they are set in the record itself. That
        // has to come after the record was replaced above, or they would be lost, and saveGame
        // must carry them through unchanged.
        Save& record = gc._saveGame;
        record.CountCurveLevelPlay = 2;
        record.timeToPlayAllTime = 3600;
        record.Cards->SetCart(CardsData::CardTypeEnum::pink, 3);
    }

    // The folder is a member of the fixture, so every test gets its own and starts without another
    // test's save.
    harness::TempFolder temp_{"sniper-save-mirror"};
    GameController* gc_ = nullptr;
};

TEST_F(GameControllerSave, WritesTheSameBytesForTheSameState) {
    PlayALittle();
    gc_->saveGame();
    const auto written = ReadBytes(temp_.path() / std::string(StaticSetting::GameFileName));
    const std::filesystem::path golden =
        std::filesystem::path(SNIPER_SOURCE_DIR) / "tests/data/campaign/save_mirror.bin";
    // With the variable set, the stored file is replaced first and then read back for the
    // comparison, so that run passes by design. Without it the test only reads the file.
    if (std::getenv("SNIPER_UPDATE_GOLDEN") != nullptr)
        std::ofstream(golden, std::ios::binary)
            .write(reinterpret_cast<const char*>(written.data()), static_cast<std::streamsize>(written.size()));
    // ReadBytes returns nothing for a missing file, so two missing files would compare as equal.
    // This check rules that out.
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written, ReadBytes(golden)) << "re-pin with SNIPER_UPDATE_GOLDEN=1 only when the file format changed";
}

// The record's own member list is walked and compared with the two tables, so a member newly added
// to Save fails here until someone decides whether the controller mirrors it.
TEST(SaveMirror, EveryRecordMemberIsMirroredOrKeptInTheRecord) {
    const Save save;
    const auto entries = SaveMirror::Entries();
    const auto recordOnly = SaveMirror::RecordOnly();
    auto listed = [&](std::string_view name) { return std::ranges::find(recordOnly, name) != recordOnly.end(); };
    std::vector<const SaveMirror::Entry*> matched;
    for (const engine::io::MemberInfo& m : engine::io::RecordTypeOf<Save>().Members()) {
        // Entries are matched by the address they point to inside one record and not by name, so
        // that the name can then be checked on its own below.
        const auto entry = std::ranges::find_if(
            entries, [&](const SaveMirror::Entry& e) { return e.inSave(save) == m.Address(&save); });
        if (entry == entries.end()) {
            EXPECT_TRUE(listed(m.name)) << "Save::" << m.name
                                        << " is neither mirrored by the level controller nor on the record-only "
                                           "list: add it to one of the two in game/campaign/SaveMirror.cpp";
            continue;
        }
        EXPECT_EQ(entry->name, m.name) << "the table names the member it copies";
        // A member belongs to exactly one of the two lists. On both, it would be copied from the
        // controller although it is declared as changed only in the record.
        EXPECT_FALSE(listed(m.name)) << m.name << " is mirrored and also on the record-only list";
        matched.push_back(&*entry);
    }
    // Each member picks at most one entry. The totals therefore differ if an entry points to
    // something that is no member of the file, or if two entries point to the same member.
    EXPECT_EQ(matched.size(), entries.size()) << "every entry copies a member of the file";
    // This is the opposite direction: a name left on the list after its member was renamed or
    // removed is found here.
    for (std::string_view name : recordOnly)
        EXPECT_NE(engine::io::RecordTypeOf<Save>().Find(name), nullptr) << name << " is no member of Save";

    // One copy per member: two entries on one controller field would write one value twice.
    GameController scratch;
    // Each pair is compared once by address, which is why the inner loop starts at i + 1. The
    // controller is only needed to have addresses to compare.
    for (std::size_t i = 0; i < entries.size(); ++i)
        for (std::size_t j = i + 1; j < entries.size(); ++j)
            EXPECT_NE(entries[i].inController(scratch), entries[j].inController(scratch))
                << entries[i].name << " and " << entries[j].name << " share a copy";
}

TEST(SaveMirror, LoadAndSaveCopyEveryMemberBothWays) {
    // A record whose every mirrored member differs from its default and from each other.
    Save source;
    // The running number makes the values distinct: the third entry becomes 1003 if it is an
    // integer, 3.25 if it is a float and "text 3" if it is a string.
    int n = 0;
    for (const SaveMirror::Entry& e : SaveMirror::Entries()) {
        // The result is dereferenced without a check, so every entry must carry the name of a real
        // member, which the test above verifies.
        const engine::io::MemberInfo& m = *engine::io::RecordTypeOf<Save>().Find(e.name);
        ++n;
        switch (m.kind) {
            case engine::io::MemberKind::Int32:
                m.Value<std::int32_t>(&source) = 1000 + n;
                break;
            case engine::io::MemberKind::Single:
                // A quarter added to a small whole number is exact in a float, so the equality at
                // the end needs no tolerance.
                m.Value<float>(&source) = 0.25f + static_cast<float>(n);
                break;
            case engine::io::MemberKind::Boolean:
                // A flag has only two values, so it can be moved off its default but not made
                // unique like the other kinds.
                m.Value<bool>(&source) = !m.Value<bool>(&source);
                break;
            case engine::io::MemberKind::String:
                m.Value<engine::io::NullableString>(&source) = "text " + std::to_string(n);
                break;
            case engine::io::MemberKind::BooleanArray:
                // The length of the array carries the number, as the elements alone could not tell
                // many arrays apart.
                m.Value<std::optional<std::vector<bool>>>(&source) =
                    std::vector<bool>(static_cast<std::size_t>(n), true);
                break;
            case engine::io::MemberKind::StringArrayList:
                m.Value<std::optional<engine::io::ArrayList>>(&source) =
                    engine::io::ArrayList{"skin," + std::to_string(n)};
                break;
            default:
                // A kind without a case must fail here. Left at its default, the member would
                // compare equal at the end even if it was never copied.
                ADD_FAILURE() << e.name << ": a kind this test does not fill yet";
                break;
        }
    }
    ASSERT_NE(source, Save{});

    GameController gc;
    // A few copies are checked between the two directions, because a table that exchanged two
    // fields both ways would still return every value to its place. The names differ in places,
    // such as maxHPHero and heroHealth.
    SaveMirror::FromSave(source, gc);
    EXPECT_EQ(gc.Money(), source.money);
    EXPECT_EQ(gc.MusicEnable(), source.musucEnable);
    EXPECT_EQ(gc.MaxHPHero(), source.heroHealth);
    EXPECT_EQ(gc.damageHero, source.heroDamage);
    EXPECT_EQ(gc.CurrCostUpdate, source.currCostUpdata);

    // The target starts as a default record. Members that are not mirrored hold their defaults on
    // both sides, so the comparison of whole records rests on the mirrored ones.
    Save written;
    SaveMirror::ToSave(gc, written);
    EXPECT_EQ(written, source) << "each copy goes back to the member it came from";
}

TEST_F(GameControllerSave, AFailedWriteIsLoggedAndKeepsThePreviousFile) {
    // A good save comes first, so there is a previous file to lose.
    gc_->saveGame();
    const auto before = ReadBytes(temp_.path() / std::string(StaticSetting::GameFileName));
    // The state is changed after that save, so a write that did go through would leave other bytes
    // in the file.
    PlayALittle();
    // Returning true makes a step fail, and only the rename is chosen. By then the new content has
    // been prepared under another name, and the old file is still in place.
    engine::io::SetStorageFaultHook(
        [](engine::io::StorageStep step, std::string_view) { return step == engine::io::StorageStep::Rename; });
    engine::LogCapture log;
    gc_->saveGame();
    // The hook is global and would otherwise break the save below and those of later tests.
    engine::io::SetStorageFaultHook({});
    EXPECT_EQ(log.Count(engine::LogType::Error, "saveGame: the save file was not written"), 1);
    EXPECT_EQ(ReadBytes(temp_.path() / std::string(StaticSetting::GameFileName)), before);

    gc_->saveGame();
    // The search text is shorter than the one above and matches any saveGame error. A count that
    // is still 1 means the good write added none.
    EXPECT_EQ(log.Count(engine::LogType::Error, "saveGame"), 1) << "a good write says nothing";
}

TEST(GameControllerPeople, EachPersonRegistersOnceInItsList) {
    auto* gc = engine::GameObject::Create("GameController")->AddComponent<GameController>();
    auto* bandit = engine::GameObject::Create("bandit")->AddComponent<Human>();
    auto* soldier = engine::GameObject::Create("soldier")->AddComponent<Human_v2>();
    auto* ally = engine::GameObject::Create("ally")->AddComponent<Human_v2>();
    // Two fields make a Human_v2 an ally here. The soldier keeps the defaults of both and is
    // therefore listed as an enemy.
    ally->_typeTargetAttack = Human_v2::TypeTargetAttackEnum::enemy;
    ally->_typePiuPiu = Human_v2::TypePiuPiuEnum::good;
    auto* civilian = engine::GameObject::Create("civil")->AddComponent<CivilHumans>();

    for (int pass = 0; pass < 2; ++pass) {  // a second registration changes nothing
        gc->Register(bandit);
        gc->Register(soldier);
        gc->Register(ally);
        gc->Register(civilian);
    }
    // An empty reference must be accepted and add nothing, which the sizes below confirm.
    gc->Register(engine::Ref<Human>());

    ASSERT_EQ(gc->AllEnemy().size(), 2u);
    // The list keeps the order of registration, and people of both classes share it.
    EXPECT_EQ(gc->AllEnemy()[0], bandit);
    EXPECT_EQ(gc->AllEnemy()[1], soldier);
    ASSERT_EQ(gc->AllFriends().size(), 1u) << "an ally is a friend and never an enemy";
    EXPECT_EQ(gc->AllFriends()[0], ally);
    ASSERT_EQ(gc->AllCivil().size(), 1u);
    EXPECT_EQ(gc->AllCivil()[0], civilian);
    EXPECT_FALSE(gc->AllShelters()) << "no shelters until one registers";
    EXPECT_TRUE(gc->EnemiesPacks().empty());
}

}  // namespace

// ----- the load's repairs -----

namespace {

// Counts the save file's writes while it lives.
class WriteCounter {
public:
    // A write is counted at its rename step, which it reaches once, and only if the name contains
    // that of the save file. The hook returns false, so the write goes on as usual.
    WriteCounter() {
        engine::io::SetStorageFaultHook([this](engine::io::StorageStep step, std::string_view name) {
            if (step == engine::io::StorageStep::Rename &&
                name.find(StaticSetting::GameFileName) != std::string_view::npos)
                ++writes;
            return false;
        });
    }
    // There is one hook for the whole process, so a counter has to remove its own; otherwise the
    // hook would go on using a destroyed object.
    ~WriteCounter() { engine::io::SetStorageFaultHook({}); }
    // The hook holds this object's address, so a copy would not receive any counts and its
    // destructor would remove the hook of the original.
    WriteCounter(const WriteCounter&) = delete;
    WriteCounter& operator=(const WriteCounter&) = delete;
    int writes = 0;
};

// A record as the load leaves it: nothing left to repair.
Save Repaired() {
    // A separate controller runs the load, so gc_ keeps its state. The record is returned as a
    // copy, since the controller ends with this function.
    GameController gc;
    gc.loadGame();
    return gc._saveGame;
}

}  // namespace

// Creating the controller in SetUp may already have left a file, so it is deleted first and the
// load has to build the record from nothing.
TEST_F(GameControllerSave, AFreshRecordGetsItsListsAndIsWrittenOnce) {
    (void)engine::io::Storage::Delete(StaticSetting::GameFileName);
    WriteCounter counter;
    gc_->loadGame();
    // Several repairs are made during this load, but they are gathered into a single write.
    EXPECT_EQ(counter.writes, 1);
    const Save saved = SaveFile::Load();
    EXPECT_EQ(saved.FaceOpenData->size(), 8u);
    EXPECT_EQ(saved.HeroSkinsData->size(), 12u);
    EXPECT_EQ(saved.HeroRifflesData->size(), 12u);
    // Of the twelve skins only the first is open, so something is still to be won and the bundle
    // queue gets filled.
    EXPECT_TRUE((*saved.HeroSkinsData)[0].Open) << "skin 1 is owned";
    EXPECT_FALSE((*saved.HeroSkinsData)[1].Open);
    ASSERT_EQ(saved.UpgradeSystemSaveData->size(), 2u);
    EXPECT_EQ((*saved.UpgradeSystemSaveData)[0], UpgradeSystemDescription(TypeUpgradeEnum::rewBonus, 1));
    EXPECT_EQ((*saved.UpgradeSystemSaveData)[1], UpgradeSystemDescription(TypeUpgradeEnum::fortuneCrit, 1));
    EXPECT_FALSE(saved.QueueEquips->IsEmpty()) << "the bundle queue is filled while something is not owned";

    // This counter takes over the hook from the first, so writes of the second load go to it
    // alone. It shows that the repairs settle: a second pass finds nothing to mend.
    WriteCounter again;
    gc_->loadGame();
    EXPECT_EQ(again.writes, 0) << "a repaired file is not written again";
}

TEST_F(GameControllerSave, EachRepairMendsOnlyItsValueAndDecidesTheWrite) {
    // Both functions are plain pointers, which works because none of the lambdas below captures
    // anything. What a case needs therefore has to come through its argument.
    struct Case {
        const char* what;
        void (*damage)(Save&);
        void (*check)(const GameController&);
        bool written;
    };
    // A repair is not always a write: opening skin 1 again happens in memory and leaves the file
    // alone. For the number repairs 1.0 is the boundary and is kept. NaN needs care because every
    // ordered comparison with it is false, so a plain "less than 1" would let it through.
    const Case cases[] = {
        {"heroDamage 0", [](Save& s) { s.heroDamage = 0, s.heroDamageLevel = 7, s.heroHealth = 150; },
         [](const GameController& gc) {
             // A damage of 0 resets the damage value together with its level and its three
             // experience fields, because a level of 7 would not fit the base damage of 80.
             EXPECT_EQ(gc.damageHero, 80);
             EXPECT_EQ(gc.HeroDamageLevel(), 1);
             EXPECT_EQ(gc.damageLevelExp, 1);
             EXPECT_EQ(gc.damageLevelExpMax, 1);
             EXPECT_EQ(gc.damageLevelExpInner, 0);
             EXPECT_EQ(gc.MaxHPHero(), 150) << "the other hero values stay";
         },
         true},
        {"reloadSpeed 0.5", [](Save& s) { s.reloadSpeed = 0.5f, s.reloadSpeedLevel = 9; },
         [](const GameController& gc) {
             EXPECT_FLOAT_EQ(gc.reloadSpeed, 1);
             // The level goes back to 1 along with the speed. In the next case a speed of exactly
             // 1 is valid, and level 9 stays.
             EXPECT_EQ(gc.reloadSpeedLevel, 1);
         },
         true},
        {"reloadSpeed 1.0", [](Save& s) { s.reloadSpeed = 1, s.reloadSpeedLevel = 9; },
         [](const GameController& gc) { EXPECT_EQ(gc.reloadSpeedLevel, 9); }, false},
        {"multiMoney 0.5", [](Save& s) { s.multiMoney = 0.5f; },
         [](const GameController& gc) { EXPECT_FLOAT_EQ(gc.multiMoney, 5); }, true},
        {"multiMoney 1.0", [](Save& s) { s.multiMoney = 1; },
         [](const GameController& gc) { EXPECT_FLOAT_EQ(gc.multiMoney, 1); }, false},
        {"multiMoney NaN", [](Save& s) { s.multiMoney = std::numeric_limits<float>::quiet_NaN(); },
         [](const GameController& gc) { EXPECT_FLOAT_EQ(gc.multiMoney, 5); }, true},
        {"multiMoney 1e30", [](Save& s) { s.multiMoney = 1e30f; },
         [](const GameController& gc) { EXPECT_FLOAT_EQ(gc.multiMoney, 1e30f) << "no upper bound"; }, false},
        {"currLevel 0", [](Save& s) { s.currLevel = 0, s.money = 70; },
         [](const GameController& gc) {
             // The level is raised to 1 while the money of the same record is kept, so one bad
             // value does not cost the player the rest.
             EXPECT_EQ(gc._currLevel, 1);
             EXPECT_EQ(gc._money, 70);
         },
         true},
        {"currLevel -5", [](Save& s) { s.currLevel = -5; },
         [](const GameController& gc) { EXPECT_EQ(gc._currLevel, 1); }, true},
        {"skin 1 not owned", [](Save& s) { (*s.openSkinPers)[0] = false; },
         [](const GameController& gc) { EXPECT_TRUE((*gc.openSkinPers)[0]); }, false},
        {"timeToShowPopUp null", [](Save& s) { s.timeToShowPopUp.reset(); },
         [](const GameController& gc) { EXPECT_EQ(gc.timeToShowPopUp, std::string()); }, true},
        {"empty queue, all owned",
         [](Save& s) {
             // With every skin and rifle owned there is nothing left to offer, so an empty queue
             // is correct here and must not trigger a refill or a write.
             for (auto& skin : *s.HeroSkinsData) skin.Open = true;
             for (auto& rifle : *s.HeroRifflesData) rifle.Open = true;
             s.QueueEquips->Queue->clear();
         },
         [](const GameController& gc) { EXPECT_TRUE(gc.GetSave().QueueEquips->IsEmpty()); }, false},
        {"no upgrade list", [](Save& s) { s.UpgradeSystemSaveData.reset(); },
         [](const GameController& gc) { EXPECT_EQ(gc.GetSave().UpgradeSystemSaveData->size(), 2u); }, true},
    };
    for (const Case& c : cases) {
        // The record comes from the file as the case before left it, so a new case has to set
        // every value that its check reads.
        Save record = Repaired();
        c.damage(record);
        ASSERT_TRUE(SaveFile::Write(record));
        // The counter is created after the damaged record has been written, so only a write made
        // by the load itself is counted.
        WriteCounter counter;
        gc_->loadGame();
        c.check(*gc_);
        EXPECT_EQ(counter.writes, c.written ? 1 : 0) << c.what;
    }
}
