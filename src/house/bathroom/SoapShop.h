#pragma once

#include <vector>

#include "house/bathroom/BathroomChannels.h"
#include "house/bathroom/Carousel.h"
#include "house/bathroom/Sponge.h"

namespace house {

/// The soaps beside the bathtub, on their carousel. A special soap is bought for coins or a video, and lasts
/// until the end of the first bath in which it is picked up. The tutorial has a bottle of its own.
class SoapShop : public Component {
public:
    SoapShop();

    static void Describe(Schema<SoapShop>& schema);

    void SetSpongeHolders(bool shown);
    /// The bottle on show that `collider` belongs to, or null.
    Sponge* FindSponge(const Object& collider);
    /// `button` is the tapped part of a soap's shop button.
    void BuySoap(const Object& button);
    void SaveOnBathtubExit();

    /// Set while a bottle is away from its place.
    bool arrowsDisabled = false;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void MoveSponge(SpongeMoveDirection direction);
    void VideoWatchedRewardUser();
    void Grant(Sponge& sponge);
    void LoadSoapState();
    void SaveSoapState() const;
    void SetSoapButtons() const;

    std::vector<Sponge> sponges;
    std::vector<Sponge> tutorialSponge;
    Handle<Object> spongeHolder;
    Handle<Object> spongeTutorialHolder;
    Handle<Object> spongeButtonHolder;

    Carousel carousel;
    Sponge* soapForVideo = nullptr;
};

}  // namespace house
