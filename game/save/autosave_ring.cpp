// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/save/autosave_ring.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "game/game_identity.h"
#include "game/history_file.h"
#include "ui/files/file_errors.h"
#include "ui/files/file_remover.h"

namespace {

// Turns the autosave folder on disk into an AutosaveListing and works from that: keep_ring deletes
// what ring_removals picks from the listing, and newest_autosave_in chooses the file to load.
// list_autosaves therefore has to run before keep_ring, with the same root. A failure to read does
// not throw a listing away; what was found so far stays in it, and the first cause travels beside
// it in `problem`.
std::string read_cause(int error_number) {
    return ui::file_error_cause(error_number, ui::FileAction::read_folder);
}

struct Entry {
    std::string name;
    bool folder = false;
};

// The regular files and folders of `folder`, never through a link; nothing at all for a folder that is
// not there.
std::optional<std::string> entries_of(const std::string& folder, std::vector<Entry>& entries) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return errno == ENOENT ? std::nullopt : std::optional(read_cause(errno));
    for (;;) {
        // readdir gives null both at the end of the folder and on a failure, and only errno tells
        // them apart; the lstat below may have left it set, so it is cleared before each call.
        errno = 0;
        const dirent* entry = ::readdir(dir.get());
        if (!entry) return errno == 0 ? std::nullopt : std::optional(read_cause(errno));
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat info {};
        // lstat looks at the link itself, so a symbolic link is neither a regular file nor a
        // folder and drops out. An entry that vanished since readdir is skipped too.
        if (::lstat((folder + "/" + name).c_str(), &info) != 0) continue;
        if (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)) entries.push_back({name, S_ISDIR(info.st_mode)});
    }
}

std::optional<std::string> list_game(const std::string& root, const std::string& name, GameFolder& game) {
    game.name = name;
    std::vector<Entry> entries;
    auto problem = entries_of(root + "/" + name, entries);
    for (const Entry& entry : entries) {
        if (entry.folder) continue;
        if (entry.name == kGameHistoryName) game.history = true;
        if (const auto place = autosave_place(entry.name)) game.autosaves.emplace_back(*place, entry.name);
    }
    return problem;
}

// The histories that the former autosaves kept beside them, whose autosave is gone.
std::vector<std::string> former_orphans(const std::vector<Entry>& root_entries) {
    std::vector<std::string> orphans;
    constexpr std::string_view kBeside = ".history";
    for (const Entry& entry : root_entries) {
        if (entry.folder || !entry.name.ends_with(kBeside)) continue;
        // For "1999 Лето.dlr.history" the save is "1999 Лето.dlr"; the history is an orphan only
        // when that is a former autosave's name and no regular file in the listing bears it.
        const std::string save = entry.name.substr(0, entry.name.size() - kBeside.size());
        if (!former_autosave_season(save)) continue;
        if (std::ranges::none_of(root_entries, [&](const Entry& e) { return !e.folder && e.name == save; }))
            orphans.push_back(entry.name);
    }
    return orphans;
}

}  // namespace

AutosaveListing list_autosaves(const std::string& root, const std::string& game, bool every_game) {
    AutosaveListing listing;
    // One game alone leaves `former` and `former_orphans` empty, so keep_ring removes no former
    // histories on such a listing.
    if (!every_game) {
        listing.games.emplace_back();
        listing.problem = list_game(root, game, listing.games.back());
        return listing;
    }
    std::vector<Entry> entries;
    listing.problem = entries_of(root, entries);
    std::vector<std::pair<std::int64_t, std::string>> former;
    for (const Entry& entry : entries) {
        if (entry.folder && is_game_identity(entry.name)) {
            listing.games.emplace_back();
            if (auto problem = list_game(root, entry.name, listing.games.back()); problem && !listing.problem)
                listing.problem = problem;
        } else if (const auto season = former_autosave_season(entry.name); season && !entry.folder) {
            former.emplace_back(*season, entry.name);
        }
    }
    // Largest season first, names breaking a tie, since newest_autosave_in takes front() as the
    // newest.
    std::ranges::sort(former, std::greater{});
    for (auto& [season, name] : former) listing.former.push_back(std::move(name));
    listing.former_orphans = former_orphans(entries);
    return listing;
}

std::optional<std::string> keep_ring(const std::string& root, const AutosaveListing& listing,
                                     const std::string& current) {
    const RingRemovals removals = ring_removals(listing.games, current);
    std::optional<std::string> problem;
    // A failed removal does not hold up the rest; only the first cause is kept for the caller.
    const auto remove = [&](const std::string& name) {
        if (auto failed = remove_own_file(root + "/" + name); failed && !problem) problem = failed;
    };
    for (const std::string& orphan : listing.former_orphans) remove(orphan);
    for (const std::string& file : removals.files) remove(file);
    // A folder that still holds something not the game's own stays, as that file does.
    for (const std::string& folder : removals.folders) ::rmdir((root + "/" + folder).c_str());
    return problem;
}

std::optional<std::string> newest_autosave_in(const std::string& root, std::string& problem) {
    const AutosaveListing listing = list_autosaves(root, {}, true);
    const GameFolder* newest = nullptr;
    for (const GameFolder& game : listing.games) {
        if (!game.autosaves.empty() && (!newest || game.newest() > newest->newest())) newest = &game;
    }
    if (newest) {
        // Pairs compare by place first, so of places 41 and 42 the file of 42 wins, whatever order
        // readdir gave.
        const auto last = std::ranges::max(newest->autosaves);
        return root + "/" + newest->name + "/" + last.second;
    }
    if (!listing.former.empty()) return root + "/" + listing.former.front();
    // The cause is handed over only here, with nothing to load; `problem` becomes empty when the
    // folder was simply empty or absent.
    problem = listing.problem.value_or("");
    return std::nullopt;
}
