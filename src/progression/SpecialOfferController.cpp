#include "engine/assets/ComponentRegistration.h"
#include "framework/core/Namespaces.h"

namespace progression {
namespace {

/// Marks the shop's hidden corner of special offers. Offers are shown, timed and sold to no one, so it
/// has nothing to do: the entries keep whatever the content gives them.
class SpecialOfferController : public Component {
public:
    static void Describe(Schema<SpecialOfferController>&) {}
};

const ComponentRegistration<SpecialOfferController> registration;

}  // namespace
}  // namespace progression
