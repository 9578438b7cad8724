#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/Identifiers.h"
#include "house/bathroom/Carousel.h"
#include "house/bathroom/SinkChannels.h"

namespace engine {
class ParticleSystem;
}

namespace house {

/// One brush of the sink's carousel.
struct Toothbrush {
    static void Describe(Schema<Toothbrush>& schema);

    /// Its name in the spend log.
    std::string toothbrushName;
    /// Ends the name of the key under which the start of its rental is saved.
    int constantID = 0;
    /// Its first child's first child is the head.
    Handle<Object> toothbrushObj;
    Handle<ParticleSystem> toothpasteFX;
    CurrencyType currencyType = CurrencyType::Coins;
    int price = 0;
    /// The length of a rental, in seconds.
    int timeRemaining = 0;

    /// Free, or rented now.
    bool isUnlocked = false;
};

/// The toothbrushes on their carousel. The one in front can be rented for coins or a video; a rental runs on
/// the device's clock, and is found to be over when its brush is next looked at.
class ToothbrushRental : public Component {
public:
    ToothbrushRental();

    static void Describe(Schema<ToothbrushRental>& schema);

    void SetShown(bool shown);
    /// The brush that `collider` belongs to, if it may be used; otherwise null.
    const Toothbrush* FindUsable(const Object& collider) const;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnPause(bool paused) override;
    void OnDisable() override;

    void SetRCData();
    void LoadUnlocked();
    void SaveUnlocked() const;

    Toothbrush& GetCurrentToothbrush() { return toothbrush[carousel.FrontItem()]; }
    void MoveToothbrush(ToothbrushMoveDirection direction);
    Sequence DelayToothbrushMovement();
    void ShowNextButton();
    void ShowOffer();

    void UnlockToothbrush();
    void ToothbrushUnlocked();
    void SetTimer();
    Sequence Timer(int64_t timeLeft);

    std::vector<Toothbrush> toothbrush;
    Handle<Object> toothbrushHolder;

    Carousel carousel;
    SequenceHandle clock;
    bool blockSwipe = false;
};

}  // namespace house
