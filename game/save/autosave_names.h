#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"

// The autosaves: one file a season, named by its year and season ("1999 Весна.dlr"), the newest kept.

inline constexpr std::size_t kAutosavesKept = 20;

std::string autosave_name(const GameState& s);

// A file of the autosave folder, and when it was last written.
struct AutosaveFile {
    std::string name;
    std::int64_t written_ns = 0;
};

// Only files named as autosaves count; newest first: by when they were written, and for files written
// within the same tick of the clock by their season.
std::vector<AutosaveFile> autosaves_newest_first(const std::vector<AutosaveFile>& files);

// The autosaves beyond the newest `kept`.
std::vector<std::string> autosaves_beyond(const std::vector<AutosaveFile>& files,
                                          std::size_t kept = kAutosavesKept);
