#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// For each character, whether a line may begin with it. Knows Thai words and East Asian punctuation.
std::vector<bool> FindLineBreaks(std::u32string_view paragraph);

/// True when the first letter of the paragraph is of a script written from right to left.
bool ReadsRightToLeft(std::u32string_view paragraph);

}  // namespace engine
