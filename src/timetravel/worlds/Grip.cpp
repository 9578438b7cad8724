#include "engine/assets/ComponentRegistration.h"
#include "framework/core/Namespaces.h"

namespace timetravel {
namespace {

/// Keeps a prop at one of the pet's bones without making it the bone's child. The prop stays with the rest of
/// its performance, and its clip can aim it whichever way the wrist happens to be turned.
class Grip : public Component {
public:
    static void Describe(Schema<Grip>& schema) {
        schema.Required("bone", &Grip::bone);
        schema.Field("turnsWithBone", &Grip::turnsWithBone);
    }

private:
    void OnLateUpdate() override {
        Owner().SetPosition(bone->Position());
        if (turnsWithBone) Owner().SetRotation(bone->Rotation());
    }

    Handle<Object> bone;
    bool turnsWithBone = false;
};

const ComponentRegistration<Grip> registration;

}  // namespace
}  // namespace timetravel
