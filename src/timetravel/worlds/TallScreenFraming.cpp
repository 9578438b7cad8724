#include <algorithm>

#include "engine/assets/ComponentRegistration.h"
#include "engine/render/Screen.h"
#include "framework/core/Namespaces.h"

namespace timetravel {
namespace {

/// On a screen taller than 9:16, backs the camera beside it away until the stage is as wide as ever. The
/// shelves come along and shrink, so that they keep their share of the width.
class TallScreenFraming : public Component {
public:
    static void Describe(Schema<TallScreenFraming>& schema) {
        schema.Required("subject", &TallScreenFraming::subject);
        schema.Required("shelves", &TallScreenFraming::shelves);
    }

private:
    void OnWake() override {
        const float tallness = std::max(Screen::Height() / Screen::defaultHeight, 1.0f);
        const float depth = glm::dot(subject->Position() - Owner().Position(), Owner().Forward());
        const Vec3 retreat = Owner().Forward() * depth * (1 - tallness);
        Owner().SetPosition(Owner().Position() + retreat);
        shelves->SetPosition(shelves->Position() + retreat);
        shelves->SetLocalScale(shelves->LocalScale() / tallness);
    }

    Handle<Object> subject;
    Handle<Object> shelves;
};

const ComponentRegistration<TallScreenFraming> registration;

}  // namespace
}  // namespace timetravel
