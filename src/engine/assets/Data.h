#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/Schema.h"

namespace engine {

/// Reads `Name.data.yaml` into a record, a list or a map of records.
template <class T>
T LoadData(std::string_view address) {
    return ReadAs<T>(Content::Current().Definition("data", address));
}

/// A field whose value is written in a data file of its own, such as a long catalogue, or else in place.
/// It may refer to the objects of the template that uses it.
template <class T>
class Data {
public:
    const T& operator*() const { return value; }
    const T* operator->() const { return &value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

    void Read(const Node& node, ReadContext& context) {
        const Content& content = Content::Current();
        ReadValue(node.IsScalar() ? content.Definition("data", content.Resolve("data", node)) : node, value,
                  context);
    }

private:
    T value{};
};

}  // namespace engine
