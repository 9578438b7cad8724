#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// A named group of objects that rays and cameras can pick or leave out. Naming a layer makes it.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    explicit Layer(std::string_view name);

    std::string_view Name() const;
    uint64_t Bit() const { return uint64_t{1} << index; }
    bool operator==(const Layer&) const = default;

private:
    uint8_t index = 0;
};

/// A set of layers; all of them at first. In content: `all`, a list of names, or `{except: [names]}`.
struct LayerMask {
    uint64_t bits = ~uint64_t{0};

    static LayerMask Only(std::initializer_list<std::string_view> names);
    static LayerMask Except(std::initializer_list<std::string_view> names) { return {~Only(names).bits}; }

    bool Contains(Layer layer) const { return (bits & layer.Bit()) != 0; }
};

}  // namespace engine
