#pragma once

#include <vector>

#include "engine/assets/Data.h"
#include "engine/render/Sprite.h"
#include "framework/assets/DynamicHelper.h"
#include "minigames/swingfall/Level.h"

namespace engine {
class Animator;
class ClickEffect;
class RopeCutter;
class SpriteRenderer;
}  // namespace engine

namespace minigames {

/// How the game looks when it is entered from one of the worlds.
struct SwingfallGraphics {
    static void Describe(Schema<SwingfallGraphics>& schema);

    WorldRefId worldRefId = WorldRefId::NoWorld;
    Asset<Sprite> backgroundSprite;
    Asset<Sprite> coverBackgroundSprite;
    Asset<Sprite> standSprite;
};

/// Runs Swingfall, the game of cutting ropes to feed Pibbo a candy: it loads one level at a time as its only
/// child, closes the covers between attempts, and keeps the player's records.
class SwingfallController : public DynamicHelper {
public:
    static inline Handle<SwingfallController> _instance;

    static void Describe(Schema<SwingfallController>& schema);
    /// Pieces take no taps or drags while this is false.
    static bool TakesPlayInput();
    /// To the world that the player came from, or home if there is none.
    static void LoadSelectedWorld();

    const Levels& AllLevels() const { return *levels; }
    int GetNumberOfLevels() const { return static_cast<int>(levels->size()); }
    /// The first that is not completed, or else the last.
    Level& LastLevelPlayed();
    /// None for a world without a look of its own.
    const SwingfallGraphics* GraphicsOf(WorldRefId world) const;

    void PlayLevel(Level& level);
    void PlayNextLevel() { PlayLevel(LastLevelPlayed()); }
    /// Drops the attempt that is running, whatever has become of it, for another level.
    void SwitchToLevel(int levelId);
    void LevelCompleted();
    void ResetLevel(bool fromLevelCompleted);
    /// Unloads the level. Its objects go at the end of the frame.
    void DeactivateLevel(const Level& level);

    void PauseGame(bool pause);
    void QuitSwingfall();

    /// It stays set while the level is unloaded.
    Level* currentLevel = nullptr;

private:
    void OnBuilt() override { _instance = this; }
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void SetGraphics(WorldRefId world);
    void ActivateLevel(const Level& level);
    void RemoveCompletedLevel(const Level& level);
    void ActivateQuitMiniGameDialog();
    void RefreshControls();
    void CloseCovers();

    Sequence PlayFirstLevel();
    Sequence InitLevel();
    Sequence OpenCovers();
    Sequence FetchLaterLevels();
    Sequence ShowLevelCompleted();
    Sequence ResetLevel_LevelCompleted();
    Sequence ResetCurrentLevel();
    Sequence PlayAgainOnceUnloaded();

    Data<Levels> levels;
    std::vector<SwingfallGraphics> swingfallGraphics;
    Handle<Animator> boxCoversAnim;
    Handle<SpriteRenderer> backgroundImage;
    Handle<SpriteRenderer> coverBackgroundImage;
    Handle<ClickEffect> effectController;
    Handle<RopeCutter> inputController;
    bool loadLevelFromAddressables = true;
    bool saveProgress = true;

    ItemCache activeLevels;
    bool paused = false;
};

}  // namespace minigames
