// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/scenario/game_names.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "game/save/autosave_ring.h"
#include "screens/persist/player_folders.h"

namespace scenario {

namespace {

// front() needs list_autosaves to give a game for the identity even when it has no autosaves. In
// that case the path ends in "(no autosave)", so the placeholder still turns into a readable text.
std::string newest_autosave_of(const std::string& identity) {
    const std::string root = autosave_folder();
    const GameFolder game = list_autosaves(root, identity, false).games.front();
    if (game.autosaves.empty()) return root + "/" + identity + "/(no autosave)";
    return root + "/" + identity + "/" + std::ranges::max(game.autosaves).second;
}

}  // namespace

// An identity noted again keeps its first number, so %GAME1% does not shift when a game is noted
// twice. Empty identities get no number.
void PlayedGames::note(const std::string& identity) {
    if (!identity.empty() && std::ranges::find(identities_, identity) == identities_.end())
        identities_.push_back(identity);
}

// Nothing means the text is no placeholder and stays as written; an empty string means a
// well-formed number with no game behind it. Three digits at most keep std::stoul within range.
std::optional<std::string> PlayedGames::identity_of(std::string_view number,
                                                    const std::string& current) const {
    if (number.empty()) return current;
    if (number.size() > 3 || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const std::size_t n = std::stoul(std::string(number));
    return n >= 1 && n <= identities_.size() ? identities_[n - 1] : std::string();
}

std::string PlayedGames::with_games(std::string text, const std::string& current) const {
    constexpr std::array<std::string_view, 2> kNames{"%GAME", "%AUTOSAVE"};
    for (const std::string_view name : kNames) {
        // In "%GAME1%" the name is 5 long and the closing sign is at 6, which leaves "1" as the
        // number. The search goes on after the inserted value, so this pass does not read it
        // again.
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
            const std::size_t end = text.find('%', at + 1);
            const auto identity =
                end == std::string::npos
                    ? std::nullopt
                    : identity_of(std::string_view(text).substr(at + name.size(), end - at - name.size()),
                                  current);
            if (!identity) {
                at += name.size();
                continue;
            }
            const std::string value = name == kNames[0] ? *identity : newest_autosave_of(*identity);
            text.replace(at, end + 1 - at, value);
            at += value.size();
        }
    }
    return text;
}

}  // namespace scenario
