/*
 * Runs the rocket game's rounds. StartFalling launches SpawnItems, which takes hidden objects out
 * of two pools. OnUpdate moves them, and ReturnToPool takes each back when it arrives or meets the
 * rocket. ObjectHitRocket sorts hits into Collect and Crash, and the crash that costs the last
 * life calls EndRound, which leads to a revive offer or to the game-over dialog. The flag
 * roundIsOver bars further crashes and unpausing, while gameActive lets things move.
 */
#include "minigames/rocket/SimpleAsteroidsController.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/core/Random.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Chance.h"
#include "framework/ui/UIManager.h"
#include "minigames/framework/InstantiateAt.h"
#include "minigames/framework/MiniGamesController.h"
#include "minigames/rocket/SimpleCollisionObject.h"
#include "minigames/rocket/SimpleRocketController.h"

namespace minigames {
namespace {

const ComponentRegistration<SimpleAsteroidsController> registration;

constexpr int poolSize = 100;
constexpr float edgeMargin = 0.2f;
constexpr float finishHeight = -10;
constexpr float speedSpread = 0.2f;
constexpr int goldInChest = 10;
constexpr int goldPerCoin = 10;

constexpr float firstRowDelay = 1.1f;
constexpr float reviveOfferDelay = 0.5f;
constexpr float gameOverDelay = 1;

SoundList RandomGoldSound() {
    const int roll = Random::Range(0, 100);
    if (roll < 33) return SoundList::Rocket_Game_Pickup_Gold_Single;
    return roll < 66 ? SoundList::Rocket_Pickup_Gold_Single_2 : SoundList::Rocket_Pickup_Gold_Single_3;
}

}  // namespace

void SimpleAsteroidsController::Describe(Schema<SimpleAsteroidsController>& schema) {
    schema.Required("asteroids", &SimpleAsteroidsController::asteroids);
    schema.Required("rewards", &SimpleAsteroidsController::rewards);
    schema.Required("asteroidsPool", &SimpleAsteroidsController::asteroidsPool);
    schema.Required("rewardsPool", &SimpleAsteroidsController::rewardsPool);
    schema.Required("explosionEffect", &SimpleAsteroidsController::explosionEffect);
    schema.Required("goldCollectEffect", &SimpleAsteroidsController::goldCollectEffect);
    schema.Required("chestCollectEffect", &SimpleAsteroidsController::chestCollectEffect);
    schema.Field("spawnTime", &SimpleAsteroidsController::spawnTime);
    schema.Field("laneSpeed", &SimpleAsteroidsController::laneSpeed);
}

SimpleAsteroidsController::SimpleAsteroidsController()
    : ArcadeGame(UserInterfaceReferenceId::MiniGamesSpaceTravelUI,
                 MusicList::Rocket_Game_Beyond_the_Stars_Loop) {}

void SimpleAsteroidsController::ObjectHitRocket(SimpleCollisionObject& spawned) {
    if (spawned.collisionObjectType != CollisionObjectType::Asteroid) {
        Collect(spawned);
    } else if (!roundIsOver) {
        // Skipped once the round is over, or a late asteroid would take the lives below zero and
        // end the round a second time.
        Crash(spawned.Owner().Position());
    }
    ReturnToPool(spawned);
}

void SimpleAsteroidsController::OnFirstFrame() {
    ArcadeGame::OnFirstFrame();
    // Keeps everything that falls 0.2 units inside the edge of the screen.
    xBorder = SimpleRocketController::ScreenEdge() - edgeMargin;
    spawnGap = spawnTime;
    CreatePoolOfObjects();
    PlaySound(SoundList::Rocket_Game_Environment_Loop);
}

void SimpleAsteroidsController::OnUpdate() {
    if (!gameActive) return;
    // A copy, as those that arrive leave the list.
    for (const Handle<SimpleCollisionObject>& spawned : std::vector(spawnedObjects)) {
        if (spawned->MoveToTarget(Time::Delta())) ReturnToPool(*spawned);
    }
}

// No other sound ends the hum, and the audio manager outlives the scene.
void SimpleAsteroidsController::OnDisable() {
    StopSound(SoundList::Rocket_Game_Environment_Loop);
}

void SimpleAsteroidsController::StartGame() {
    ShowScreen();
    StartFalling();
    ShowBanner();
}

void SimpleAsteroidsController::RestartGame() {
    ShowScreen();
    roundIsOver = false;
    amountOfLives = startLives;
    goldCounter = 0;
    // Raised after the counters are set, because the listeners read the new values back through
    // the getters.
    livesBalanceChanged.Raise();
    goldBalanceChanged.Raise();
    while (!spawnedObjects.empty()) ReturnToPool(*spawnedObjects.front());
    // A restart begins with the full gap again, whereas unpausing goes on with the gap already
    // reached.
    spawnGap = spawnTime;
    StartFalling();
    SimpleRocketController::instance->RestartGame();
}

void SimpleAsteroidsController::PauseGame() {
    spawning.Stop();
    gameActive = false;
    SimpleRocketController::instance->Pause();
}

void SimpleAsteroidsController::UnpauseGame() {
    // The pause button can be reached between the last crash and its dialog.
    if (roundIsOver) return;
    StartFalling();
    SimpleRocketController::instance->Unpause();
    ShowScreen();
    UIManager::Instance()->DeactivateDialog(DialogReferenceId::MiniGamesContinueDialog,
                                            DialogDeactivation::WithDelay);
    Log::Info("REVIVE PLAYER");
}

void SimpleAsteroidsController::SuccessfulRevival() {
    // Has to be cleared before UnpauseGame, which returns early while it is set.
    roundIsOver = false;
    amountOfLives = 1;
    livesBalanceChanged.Raise();
    SimpleRocketController::instance->InvincibleAfterRevive();
    UnpauseGame();
}

// The odds of DrawReward are applied here, once for each pooled reward. During play the order of
// the pool decides what falls, so the mix stays as it was drawn.
void SimpleAsteroidsController::CreatePoolOfObjects() const {
    const auto hide = [](Object& made) { made.SetActive(false); };
    for (int count = 0; count < poolSize; ++count) {
        AnyOf(asteroids)->Instantiate(asteroidsPool, hide);
        // The list of rewards leaves out the first type, the asteroid.
        rewards[static_cast<int>(AsteroidShower::DrawReward()) - 1]->Instantiate(rewardsPool, hide);
    }
}

void SimpleAsteroidsController::StartFalling() {
    // A sequence may still be running, as after a round that ended without a revive offer. Two at
    // once would double the rows.
    spawning.Stop();
    spawning = Start(SpawnItems());
    gameActive = true;
}

Sequence SimpleAsteroidsController::SpawnItems() {
    // Runs again after each unpause, so the player gets this pause before new objects appear.
    co_await Seconds(firstRowDelay);
    while (true) {
        spawnGap = AsteroidShower::ShortenGap(spawnGap);
        const AsteroidShower::Row row = AsteroidShower::DrawRow(xBorder);
        // SpawnOnX takes the object out of the pool, so Child(0) is another asteroid for the
        // second x of a pair.
        for (const float x : row.asteroids) SpawnOnX(asteroidsPool->Child(0), x);
        if (row.reward) SpawnOnX(NextReward(), *row.reward);
        co_await Seconds(spawnGap);
    }
}

// With full lives, picks the first pooled reward that is not a life. Otherwise, or if only lives
// are left, the first child falls. The count can exceed startLives, since lives already falling
// can still be collected.
Object& SimpleAsteroidsController::NextReward() const {
    if (amountOfLives >= startLives) {
        for (const Handle<Object>& reward : rewardsPool->Children()) {
            const CollisionObjectType type = reward->Get<SimpleCollisionObject>()->collisionObjectType;
            if (type != CollisionObjectType::LifeReward) return *reward;
        }
    }
    return rewardsPool->Child(0);
}

void SimpleAsteroidsController::SpawnOnX(Object& pooled, float x) {
    const Vec3 start{x, Owner().Position().y, Owner().Position().z};
    pooled.SetParent(nullptr);
    pooled.SetPosition(start);

    const Handle<SimpleCollisionObject> spawned = pooled.Get<SimpleCollisionObject>();
    // The target lies straight below the start. At the default laneSpeed of 5 the speeds range
    // from 4.8 to 5.2, so the objects of a row do not fall quite level.
    spawned->SetTarget({x, finishHeight, start.z}, laneSpeed + Random::Range(-speedSpread, speedSpread));
    spawnedObjects.push_back(spawned);
    // Comes last, so that the object appears with its place, target and look already set.
    pooled.SetActive(true);
}

void SimpleAsteroidsController::ReturnToPool(SimpleCollisionObject& spawned) {
    const bool isAsteroid = spawned.collisionObjectType == CollisionObjectType::Asteroid;
    spawned.Owner().SetActive(false);
    spawned.Owner().SetParent(isAsteroid ? asteroidsPool : rewardsPool);
    // RestartGame empties the list by calling this method until nothing is left, so its loop ends
    // only because the entry is removed here.
    std::erase(spawnedObjects, Handle<SimpleCollisionObject>(&spawned));
}

void SimpleAsteroidsController::Crash(Vec3 position) {
    InstantiateAt(explosionEffect, position);
    Log::Info("ObjectHitRocket");
    PlaySound(SoundList::Rocket_Pickup_Bomb);
    --amountOfLives;
    livesBalanceChanged.Raise();
    if (amountOfLives > 0) {
        SimpleRocketController::instance->AnimateLife();
    } else {
        EndRound();
    }
}

void SimpleAsteroidsController::Collect(const SimpleCollisionObject& reward) {
    const CollisionObjectType type = reward.collisionObjectType;
    const bool isNugget = type == CollisionObjectType::GoldReward;
    PlaySound(isNugget ? RandomGoldSound() : SoundList::Rocket_Game_Pickup_Gold_Chest);
    InstantiateAt(isNugget ? goldCollectEffect : chestCollectEffect, reward.Owner().Position());

    if (type == CollisionObjectType::LifeReward) {
        ++amountOfLives;
        livesBalanceChanged.Raise();
    } else {
        // A nugget adds 1 and a chest 10. A life does not reach this branch and leaves the gold as
        // it is.
        goldCounter += isNugget ? 1 : goldInChest;
    }
    goldBalanceChanged.Raise();
}

void SimpleAsteroidsController::EndRound() {
    roundIsOver = true;
    if (MiniGamesController::IsReviveReady()) {
        // Freezes the falling objects where they are, so that a revived player continues the same
        // round. Without an offer only the rocket is stopped.
        PauseGame();
        CallAfter(reviveOfferDelay, ShowReviveScreen);
    } else {
        SimpleRocketController::instance->GameOver();
        CallAfter(gameOverDelay, [this] { ShowGameOver(); });
    }
}

void SimpleAsteroidsController::ShowGameOver() const {
    PlaySound(SoundList::Rocket_Game_Game_Over);
    // Integer division drops the remainder: 27 gold give 2, and fewer than 10 give 0.
    ShowGameOverDialog(goldCounter / goldPerCoin);
}

}  // namespace minigames
