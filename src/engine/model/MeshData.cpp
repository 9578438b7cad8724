#include "engine/model/MeshData.h"

#include "engine/assets/Content.h"

namespace engine {

MeshData MeshData::Load(const std::string& address) {
    throw ContentError("the model " + address + " has not been baked");
}

}  // namespace engine
