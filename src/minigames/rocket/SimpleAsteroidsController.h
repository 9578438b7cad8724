#pragma once

#include <array>
#include <vector>

#include "engine/assets/Template.h"
#include "minigames/framework/ArcadeGame.h"

namespace minigames {

class SimpleCollisionObject;

/// The rocket game. Asteroids and rewards fall from this object's height, ever closer together, until the
/// rocket has lost its lives. Everything that falls is made once and waits in a pool between falls.
class SimpleAsteroidsController : public ArcadeGame {
public:
    static inline Handle<SimpleAsteroidsController> instance;

    static void Describe(Schema<SimpleAsteroidsController>& schema);

    SimpleAsteroidsController();

    int GetGoldBalance() const { return goldCounter; }
    int GetLivesBalance() const { return amountOfLives; }

    void ObjectHitRocket(SimpleCollisionObject& spawned);

    Channel<> goldBalanceChanged;
    Channel<> livesBalanceChanged;

private:
    static constexpr int startLives = 3;

    void OnWake() override { instance = this; }
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisable() override;

    void StartGame() override;
    void RestartGame() override;
    void PauseGame() override;
    void UnpauseGame() override;
    void SuccessfulRevival() override;
    void UnsuccessfulRevival() override { ShowGameOver(); }

    void CreatePoolOfObjects() const;
    void StartFalling();
    Sequence SpawnItems();
    Object& NextReward() const;
    void SpawnOnX(Object& pooled, float x);
    void ReturnToPool(SimpleCollisionObject& spawned);

    void Crash(Vec3 position);
    void Collect(const SimpleCollisionObject& reward);
    void EndRound();
    void ShowGameOver() const;

    std::vector<Asset<Template>> asteroids;
    /// The nugget, the chest and the life.
    std::array<Asset<Template>, 3> rewards;
    /// The first child of each is the next to fall.
    Handle<Object> asteroidsPool;
    Handle<Object> rewardsPool;
    Asset<Template> explosionEffect;
    Asset<Template> goldCollectEffect;
    Asset<Template> chestCollectEffect;
    /// Seconds between the first two rows.
    float spawnTime = 1;
    /// Units a second.
    float laneSpeed = 5;

    float xBorder = 0;
    float spawnGap = 0;
    SequenceHandle spawning;
    std::vector<Handle<SimpleCollisionObject>> spawnedObjects;
    bool gameActive = false;
    /// From the last crash to the revival or the restart.
    bool roundIsOver = false;
    int goldCounter = 0;
    int amountOfLives = startLives;
};

}  // namespace minigames
