#include "engine/assets/ComponentRegistration.h"
#include "minigames/swingfall/PieceMotion.h"

namespace minigames {

/// Slides or turns a row of spikes. The harm that they do is the candy's business.
class Spikes : public Component {
public:
    enum class MoveEnum { Static, Move, Rotate };
    enum class RotateEnum { Clockwise, CounterClockwise };

    static void Describe(Schema<Spikes>& schema) {
        schema.Field("moveType", &Spikes::moveType);
        schema.Field("rotateType", &Spikes::rotateType);
        schema.Field("endPos", &Spikes::endPos);
        schema.Field("speed", &Spikes::speed);
    }

private:
    void OnEnable() override { MoveSpikes(); }

    void MoveSpikes() {
        if (moveType == MoveEnum::Move) {
            Start(Shuttle(Owner(), endPos, speed));
        } else if (moveType == MoveEnum::Rotate) {
            Start(Turn(Owner(), rotateType == RotateEnum::Clockwise ? -speed : speed));
        }
    }

    MoveEnum moveType = MoveEnum::Static;
    RotateEnum rotateType = RotateEnum::Clockwise;
    Vec2 endPos{0};
    /// When they turn, in degrees per frame.
    float speed = 0;
};

namespace {

const ComponentRegistration<Spikes> registration;

}  // namespace
}  // namespace minigames
