#pragma once

#include <string>
#include <string_view>

/// Brings one baked file up to date. Does nothing for a kind without a Baker.
///
/// Beside `baked/` a stamp records what each file was made from. If the environment names a folder in
/// PIBBO_BAKE_CACHE, results are also kept there, for other checkouts to reuse.
void Refresh(std::string_view kind, std::string_view address);

/// Bakes whatever has changed, in parallel, and removes what no longer has a source. False after a mistake.
bool BakeAll();
