#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Fonts.h"

namespace engine {

class Node;
template <class T>
class Schema;

/// A font of the content: the typefaces a label prefers, best first. What none of them has, such as the Latin
/// letters in an Arabic text, the label takes from the face that Fonts chooses by itself.
struct Font {
    static constexpr std::string_view kind = "font";

    static void Describe(Schema<Font>& schema);
    static Font Load(const std::string& address);

    /// Labels that are to change font with the language are told apart by it.
    std::string name;
    std::vector<Face> faces;
};

}  // namespace engine
