/*
 * Builds a bare root with one child that carries only the food's model. Position and rotation are
 * set before the parent is, so they are given in world space.
 */
#include "house/kitchen/FoodCopy.h"

#include "engine/render/MeshRenderer.h"

namespace house {

Object& CopyFood(const Object& food, Handle<Object> parent) {
    const Handle<MeshRenderer> original = food.GetInChildren<MeshRenderer>();
    Object& copy = Object::Create("Morsel");
    copy.SetPosition(food.Position());
    copy.SetRotation(food.Rotation());

    Object& look = Object::Create("Look", &copy);
    look.SetPosition(original->Owner().Position());
    look.Add<MeshRenderer>().SetModel(original->Model());

    copy.SetParent(std::move(parent));
    return copy;
}

}  // namespace house
