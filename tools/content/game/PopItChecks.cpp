/*
 * Counts the bubbles that BubbleLayout fits on each model of the toy bodies' folder, and logs an
 * error for a count outside the layout's two limits, both of which are allowed.
 */
#include "engine/assets/Asset.h"
#include "engine/assets/Pipeline.h"
#include "engine/core/Log.h"
#include "engine/model/MeshData.h"
#include "minigames/popit/BubbleLayout.h"

using namespace engine;
using minigames::BubbleLayout;

namespace {

void CheckToys(const std::string&) {
    const Content& content = Content::Current();
    for (const std::string& address : content.Addresses("model", "minigames/popit/Bodies")) {
        const int count = static_cast<int>(BubbleLayout::For(*Asset<MeshData>(address)).bubbles.size());
        if (count >= BubbleLayout::fewestBubbles && count <= BubbleLayout::mostBubbles) continue;
        Log::Error("{}: {} has room for {} bubbles, but a toy needs {} to {}",
                   content.Written("model", address).Where(), address, count, BubbleLayout::fewestBubbles,
                   BubbleLayout::mostBubbles);
    }
}

// With an empty kind it runs once, with an empty address, so CheckToys looks its models up itself.
const Registered<ContentCheck> toyCheck({"", CheckToys});

}  // namespace
