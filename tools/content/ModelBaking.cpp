/*
 * Registers the baker of models, which reads the definition once for the fingerprint and again to
 * bake. Raise `version` when the baked bytes change, or old outputs stay in use.
 */
#include "engine/assets/Content.h"
#include "engine/assets/Pipeline.h"
#include "engine/model/ModelBaker.h"

namespace engine {
namespace {

modeling::Model ReadModel(const std::string& address) {
    return modeling::Model::Read(Content::Current().Definition(MeshData::kind, address));
}

const Registered<Baker> baker({
    .kind = MeshData::kind,
    .version = 8,
    .fingerprint = [](const std::string& address) { return ReadModel(address).fingerprint; },
    .bake = [](const std::string& address) { return BakeModel(ReadModel(address)).ToBytes(); },
});

}  // namespace
}  // namespace engine
