/*
 * Keeps a list of effect groups, each with its own on/off flag, and flips those that carry the
 * requested id. The scene supplies the groups, and SetActiveItemEffect is registered as an
 * operation under its name.
 */
#include "engine/assets/ComponentRegistration.h"
#include "framework/core/Namespaces.h"

namespace timetravel {
namespace {

/// Switches groups of a world's decorative effects on and off, at the call of a clip or a button.
class ItemEffectActivator : public Component {
public:
    enum class EffectItemsReferenceId {
        TorchFire,
        PillarFire,
        TubeSink,
        FuturePortals,
        BowAndArrow,
        Trident
    };

    struct EffectItem {
        static void Describe(Schema<EffectItem>& schema) {
            schema.Required("referenceId", &EffectItem::referenceId);
            schema.Required("effectItemObj", &EffectItem::effectItemObj);
            schema.Field("isActive", &EffectItem::isActive);
        }

        EffectItemsReferenceId referenceId{};
        std::vector<Handle<Object>> effectItemObj;
        // Has to match how the objects stand in the scene, because nothing applies it on loading.
        // If it starts false, the first call switches the objects on and the second switches them
        // off.
        bool isActive = false;
    };

    static void Describe(Schema<ItemEffectActivator>& schema) {
        schema.Required("effectItems", &ItemEffectActivator::effectItems);
        schema.Operation("SetActiveItemEffect", &ItemEffectActivator::SetActiveItemEffect);
    }

    /// Switches the group over.
    void SetActiveItemEffect(EffectItemsReferenceId referenceId) {
        for (EffectItem& item : effectItems) {
            // The search goes on after a match, so groups that share an id are all flipped, each
            // from its own flag.
            if (item.referenceId != referenceId) continue;
            item.isActive = !item.isActive;
            for (const Handle<Object>& object : item.effectItemObj) object->SetActive(item.isActive);
        }
    }

private:
    std::vector<EffectItem> effectItems;
};

const ComponentRegistration<ItemEffectActivator> registration;

}  // namespace
}  // namespace timetravel
