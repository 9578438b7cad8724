/*
 * Gives the kitchen table one of two poses, depending on whether the blender view is open, and
 * hides objects that would be in the way there. The poses come from a table with one row for each
 * decor variant. The component follows a channel while enabled and reads the shared flag once at
 * the start.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "engine/assets/ComponentRegistration.h"
#include "engine/scene/Component.h"
#include "framework/core/Constants.h"
#include "house/kitchen/KitchenChannels.h"

namespace house {
namespace {

struct TablePose {
    Vec3 position;
    Vec3 rotation;
};

struct TablePoses {
    TablePose main;
    TablePose mixer;
};

/// By decor variant.
constexpr std::array<TablePoses, 4> tablePoses{{
    {{Constants::kitchenBarPositionMain, Constants::kitchenBarRotationMain},
     {Constants::kitchenBarPositionMixer, Constants::kitchenBarRotationMixer}},
    {{Constants::kitchenBarPositionMain_MF, Constants::kitchenBarRotationMain_MF},
     {Constants::kitchenBarPositionMixer_MF, Constants::kitchenBarRotationMixer_MF}},
    {{Constants::kitchenBarPositionMain_UTS, Constants::kitchenBarRotationMain_UTS},
     {Constants::kitchenBarPositionMixer_UTS, Constants::kitchenBarRotationMixer_UTS}},
    {{Constants::kitchenBarPositionMain_R, Constants::kitchenBarRotationMain_R},
     {Constants::kitchenBarPositionMixer_R, Constants::kitchenBarRotationMixer_R}},
}};

/// Moves a kitchen table under the plates as they go to the blender and back.
class KitchenTableMixerSettings : public Component {
public:
    static void Describe(Schema<KitchenTableMixerSettings>& schema) {
        schema.Field("decorId", &KitchenTableMixerSettings::decorId);
        schema.Field("interferingObjects", &KitchenTableMixerSettings::interferingObjects);
    }

private:
    void OnEnable() override {
        KitchenChannels::setKitchenTableMixerStateEvent.Add(this, &KitchenTableMixerSettings::SetKitchenBar);
        // The view may have changed while this table was disabled and not listening, so the
        // present state is applied at once.
        SetKitchenBar(Constants::isUsingMixer);
    }

    void OnDisable() override { KitchenChannels::setKitchenTableMixerStateEvent.Remove(this); }

    void SetKitchenBar(bool atMixer) {
        for (const Handle<Object>& inTheWay : interferingObjects) {
            // Entries left empty are skipped.
            if (inTheWay) inTheWay->SetActive(!atMixer);
        }
        // Numbers past the end use the last row: 7 becomes 3. A negative number turns into a huge
        // one when made unsigned, so -1 ends up at 3 as well.
        const TablePoses& poses = tablePoses[std::min(static_cast<size_t>(decorId), tablePoses.size() - 1)];
        const TablePose& pose = atMixer ? poses.mixer : poses.main;
        // The pose is relative to the table's parent.
        Owner().SetLocalPosition(pose.position);
        Owner().SetLocalEulerAngles(pose.rotation);
    }

    int decorId = 0;
    std::vector<Handle<Object>> interferingObjects;
};

const ComponentRegistration<KitchenTableMixerSettings> registration;

}  // namespace
}  // namespace house
