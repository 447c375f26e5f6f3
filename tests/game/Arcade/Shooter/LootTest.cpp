#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "game/Arcade/Shooter/Scripts/World/Chest.h"
#include "game/Arcade/Shooter/Scripts/World/Gates.h"
#include "tests/game/Arcade/Shooter/FightRoom.h"

using namespace engine;
using Types = ParticleManager::ParticleTypes;

namespace {

// Steps until the coins of every kind are gone or `seconds` ran out; the seconds it took.
float CollectAll(FightRoom& f, float seconds) {
    float t = 0;
    for (; t < seconds && f.coins->CountAllEmmitedPrticles() > 0; t += harness::Harness::kFrame) f.StepFrames(1);
    return t;
}

TEST(Coins, EmitLandsOnTheManagersFloorAndStaysUntilCollected) {
    FightRoom f;
    f.coins->Emit(0, {0, 2, 0}, Types::ChestMoney, 1, nullptr);
    ASSERT_NE(f.coins->SystemOf(Types::ChestMoney), nullptr) << "made on first use, even for 0 coins";
    EXPECT_EQ(f.coins->CountAllEmmitedPrticles(), 0);
    f.coins->Emit(2, {0, 2, 0}, Types::Money, 0, nullptr);
    std::vector<Particle> still;
    f.coins->SystemOf(Types::Money)->GetParticles(still);
    for (const Particle& p : still) EXPECT_EQ(p.velocity, Vector3{}) << "no randomness, no start velocity";
    f.coins->Emit(3, {0, 2, 0}, Types::Money, 1, nullptr);
    f.Step(5);
    std::vector<Particle> lying;
    f.coins->SystemOf(Types::Money)->GetParticles(lying);
    ASSERT_EQ(lying.size(), 5u);
    for (const Particle& p : lying) EXPECT_NEAR(p.position.y, 0, 0.05f) << "on the floor, not through it";
    EXPECT_EQ(f.coins->CountAllEmmitedPrticles(), 5);
    f.coins->CollectAllParticlesOfType(Types::ChestMoney);  // nothing of that kind lies about
    f.StepFrames(2);
    EXPECT_EQ(f.coins->SystemsCurrentlyCollecting(), 0);
}

// Each coin that reaches the hero pays 10; at any speed a coin arrives (it stops at the hero
// instead of hopping over him), and the speed grows 5 m/s per second of collecting.
TEST(Coins, CollectionPaysTenPerCoinAtAnySpeed) {
    struct Case {
        float moveSpeed;
        Vector3 from;
    };
    for (auto [moveSpeed, from] : {Case{10, {0, 0.5f, 8}}, Case{200, {0, 0.5f, 8}}, Case{1000, {3, 0.5f, -7}}}) {
        FightRoom f;
        f.HeroAt({0, 0, 0});
        f.coins->moveSpeed = moveSpeed;
        f.coins->Emit(3, from, Types::Money, 0.4f, nullptr);
        f.Step(1);
        f.coins->CollectAllParticlesOfType(Types::Money);
        f.StepFrames(1);
        EXPECT_EQ(f.coins->SystemsCurrentlyCollecting(), 1);
        const float took = CollectAll(f, 5);
        EXPECT_LT(took, 5) << moveSpeed << ": every coin arrived";
        EXPECT_EQ(f.lm->MoneyLoot(), 30) << moveSpeed;
        f.StepFrames(3);
        EXPECT_EQ(f.coins->SystemsCurrentlyCollecting(), 0) << moveSpeed;
        EXPECT_NEAR(f.coins->moveSpeed, moveSpeed + 5 * (took + 3 * harness::Harness::kFrame), 0.2f) << moveSpeed;
    }
}

TEST(Coins, AKillDropsThreeCoinsWorthThirty) {
    FightRoom f;
    f.HeroAt({0, 0, -6});
    Enemy* e = f.Spawn("Pistol", {0, 0, 0});
    f.StepFrames(1);
    e->SetDamage(1000, {0, 0, 1});
    EXPECT_EQ(f.coins->CountAllEmmitedPrticles(), 3);
    f.Step(1);
    f.coins->CollectAllParticlesOfType(Types::Money);
    CollectAll(f, 5);
    EXPECT_EQ(f.lm->MoneyLoot(), 30);
}

// A chest opens its lid 1 s after the room is empty, pays out when the hero comes within 1.5,
// collects its coins 1.5 s later and shrinks away; the gate waits for it and for every coin.
TEST(ChestAndGates, TheGateWaitsForEveryChestAndEveryCoin) {
    FightRoom f;
    f.HeroAt({0, 0, 0});
    auto* chest = f.LoadInto<Chest>("prebaf/Shooter/Chest", f.room->transform());
    chest->transform()->setPosition({6, 0, 6});
    auto* gates = f.LoadInto<Gates>("prebaf/Shooter/Gates", f.room->transform());
    gates->transform()->setPosition({0, 0, 15});
    f.StepFrames(1);
    ASSERT_EQ(f.lm->Chests().size(), 1u);
    EXPECT_FALSE(gates->arrowHint->activeSelf());
    const Quaternion closed = gates->fence1->localRotation();
    f.coins->Emit(3, {-4, 1, 3}, Types::Money, 0.4f, nullptr);  // the last kill's coins
    gates->OpenGates();
    f.Step(1.1f);
    EXPECT_TRUE(chest->effect->gameObject()->activeSelf()) << "the room is empty: the lid opened";
    f.Step(2);
    EXPECT_TRUE(chest->IsClosed()) << "the hero is not near";
    EXPECT_EQ(gates->fence1->localRotation(), closed);
    f.HeroAt({6, 0, 5});
    f.Step(0.2f);
    EXPECT_FALSE(chest->IsClosed());
    EXPECT_EQ(f.coins->CountAllEmmitedPrticles(), 3 + 1);
    f.Step(3);
    EXPECT_EQ(f.coins->CountAllEmmitedPrticles(), 3) << "the chest collected its own coin";
    EXPECT_EQ(f.lm->MoneyLoot(), 10);
    f.Step(0.5f);
    EXPECT_NEAR(chest->transform()->localScale().x, 0, 1e-4f) << "shrunk to nothing";
    f.Step(0.5f);
    EXPECT_EQ(gates->fence1->localRotation(), closed) << "the kill's coins still lie about";
    f.coins->CollectAllParticlesOfType(Types::Money);
    CollectAll(f, 5);
    f.Step(1.5f);
    EXPECT_EQ(f.lm->MoneyLoot(), 40);
    EXPECT_TRUE(gates->arrowHint->activeSelf());
    EXPECT_NEAR(Quaternion::Angle(gates->fence1->localRotation(), Quaternion::Euler(-90, 0, 120)), 0, 0.5f);
    EXPECT_NEAR(Quaternion::Angle(gates->fence2->localRotation(), Quaternion::Euler(-90, 0, -120)), 0, 0.5f);
}

}  // namespace
