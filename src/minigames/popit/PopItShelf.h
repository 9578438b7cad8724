#pragma once

#include <string>

#include "framework/assets/DynamicHelper.h"
#include "framework/input/RaycastFunctions.h"

namespace minigames {

/// A toy that can be taken from the shelf on which this hangs.
struct PopItObject : Component {
    static void Describe(Schema<PopItObject>& schema);

    int itemId = 0;
    std::string addressablePath;
};

/// What both kinds of pop-it share: a shelf that scrolls, from which one toy at a time is loaded and shown.
class PopItShelf : public DynamicHelper {
public:
    static void Describe(Schema<PopItShelf>& schema);

    /// Puts the toy away, or leaves for the house when the shelf is shown.
    void ClosePopIt();

protected:
    struct Rules {
        float lowestScroll;
        /// From putting a toy away until the shelf is back.
        float shelfDelay;
    };

    explicit PopItShelf(Rules shelfRules) : rules(shelfRules) {}

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    /// A tap while the shelf is shown.
    virtual void ClickedOn3DObject(Object& hit) = 0;
    /// An id that is not on the shelf changes nothing.
    void LoadItem(int itemId);

    Handle<Object> itemsHolder;
    /// The present touch has scrolled.
    bool disableClick = false;

private:
    void RaycastFunction_OnRaycastHit(const RaycastData& data);
    void Scroll();
    void DeleteItem();
    void RemoveItems();
    void DelayShelfActivation();

    Rules rules;
    Handle<Object> shelf;
    Handle<Camera> mainCameraRef;
    /// What the scrolling moves.
    Handle<Object> target;
    float camScrollSpeed = 0;

    ItemCache activeItems;
    Vec2 lastPanPosition;
    bool movingCamera = false;
    bool itemLoaded = false;
};

}  // namespace minigames
