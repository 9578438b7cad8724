#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"
#include "platform/services/AdService.h"

#include <map>
#include <optional>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace services {

/// Draws what the local ad service is showing: the banner, and the full-screen card, under which the game is
/// paused. A rewarded card pays if it is closed after its countdown.
class AdPlacard : public Component {
public:
    static void Describe(Schema<AdPlacard>& schema);

private:
    void OnWake() override;
    void OnUpdate() override;

    void Present(std::optional<platform::AdFormat> format);
    void ShowCountdown();
    void Close() { closing = true; }
    void ClickBanner();
    void ClickCard();

    Handle<Object> banner;
    Handle<Object> card;
    /// What only the card of one format shows.
    std::map<platform::AdFormat, Handle<Object>> faces;
    Handle<Object> countdown;
    Handle<Image> countdownRing;
    Handle<Text> countdownLabel;
    /// Takes the countdown's place when that has run out.
    Handle<Object> finished;
    /// The formats that have a countdown.
    std::map<platform::AdFormat, float> countdownSeconds;

    std::optional<platform::AdFormat> presented;
    float secondsInAll = 0;
    float secondsLeft = 0;
    bool closing = false;
};

}  // namespace services
