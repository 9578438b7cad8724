#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

#include <string>
#include <vector>

namespace services {

/// Looks emojis up by their number in content/Emoji/Emoji.xml.
class Emojis : public Component {
public:
    /// Each UTF-8 byte comes as "%" and two hexadecimal digits. Empty for a number that the table lacks.
    std::string VratiEmoji(int emojiType);

private:
    std::vector<std::string> table;
};

}  // namespace services
