// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One season's autosave as the game's thread prepares it, so that the files can be written on any thread:
// the game's history first, then the save file that makes the autosave whole, then the ring. A crash
// at any point leaves the autosave before it as it was, or this one whole.
struct AutosaveJob {
    std::string root;  // the autosave folder
    std::string game;  // the game's folder in it, named by its identity
    std::string save_name;
    std::string save_text;
    std::string history_text;  // rows to add to the history, or the whole history
    bool whole_history = true;
    std::uint64_t history_offset = 0;  // where the rows go: how far the history is whole
    bool every_game = false;           // whether the other games' folders are trimmed too
};

// How it went: the cause when the autosave could not be written, or when it was but the old ones could not
// be found or removed; and whether the history has the rows it was given.
struct AutosaveOutcome {
    std::optional<std::string> not_written;
    std::optional<std::string> not_trimmed;
    bool history_written = false;
};

AutosaveOutcome run_autosave(const AutosaveJob& job);
