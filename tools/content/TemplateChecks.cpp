#include "engine/animation/Animator.h"
#include "engine/assets/Pipeline.h"
#include "engine/assets/Template.h"

using namespace engine;

namespace {

/// Building a template resolves all that it names; under an inactive parent none of it wakes.
void BuildUnseen(const Template& built) {
    Object& holder = Object::Create("Check");
    holder.SetActive(false);
    for (const Handle<Animator>& animator : built.Instantiate(holder).GetAllInChildren<Animator>()) {
        animator->CheckTargets();
    }
}

// A fragment refers to things outside itself, so it is checked where it is used.
const Registered<ContentCheck> templateCheck(
    {"template", [](const std::string& address) {
         if (!Content::Current().Written("template", address)["fragment"].AsBool(false)) {
             BuildUnseen(*Asset<Template>(address));
         }
     }});

const Registered<ContentCheck> sceneCheck({"scene", [](const std::string& address) {
                                               BuildUnseen(Template::LoadScene(address));
                                           }});

}  // namespace
