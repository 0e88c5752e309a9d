// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/persist/autosave.h"

#include <system_error>
#include <utility>

#include "base/say.h"
#include "game/history_file.h"
#include "game/save/autosave_names.h"
#include "game/save/autosave_ring.h"
#include "game/save/save_format.h"
#include "screens/module1.h"
#include "screens/persist/player_folders.h"
#include "ui/file_names.h"
#include "ui/program.h"

namespace {

// Turns the running game into autosave files and reports how that went. autosave first settles the
// previous run, then packs the save text and the history text into an AutosaveJob on the calling
// thread and hands it to run_autosave, directly or through std::async. The outcome comes back
// through tell, which shows a problem and corrects the record of what the history on disk holds.
// That record, the place counter and the pending future live in one shared state, so a pending run
// has to be settled before the next job is prepared.
AutosaveState& state() {
    return module1().autosave;
}

// The place after the highest of every game's autosaves: looked up once a run, then counted on.
std::uint64_t next_place(const std::string& root) {
    // With games whose newest places are 7 and 12, the loop ends at 13: this call returns 13 and
    // keeps 14. With no autosaves the first place is 1.
    auto& next = state().next_place;
    if (!next) {
        next = 1;
        for (const GameFolder& game : list_autosaves(root, {}, true).games)
            next = std::max(*next, game.newest() + 1);
    }
    return (*next)++;
}

// The history's rows since what the history on disk holds, or the whole history when it holds another
// game, another start of this one, or no more room.
void prepare_history(AutosaveJob& job, const GameState& s) {
    const History& h = history();
    auto& disk = state().disk;
    // Rows may be appended only to a file of the same game and the same start, and the record may
    // not count more snapshots than the history has, since the new rows begin at that count.
    const bool goes_on = disk && disk->game == h.identity() && disk->starts == h.starts() &&
                         disk->snapshots <= h.snapshots().size();
    if (goes_on) {
        // With 900 bytes on disk and 150 bytes of new rows, the offset is 900 and the record below
        // becomes 1050.
        job.history_text = history_rows_text(h.snapshots(), disk->snapshots, s, h.pending(s));
        job.history_offset = disk->bytes;
        job.whole_history = disk->bytes + job.history_text.size() > most_history_bytes();
    }
    if (!goes_on || job.whole_history) {
        job.history_text = history_file_text(h.snapshots(), s, h.pending(s), h.identity());
        job.history_offset = 0;
        job.whole_history = true;
    }
    // Recorded before anything is written; tell drops it again if the history was not written.
    disk = AutosaveState::DiskHistory{h.identity(), h.starts(), h.snapshots().size(),
                                      job.history_offset + job.history_text.size()};
}

AutosaveJob prepare(GameState& s) {
    AutosaveJob job;
    job.root = autosave_folder();
    job.game = history().identity();
    job.save_name = autosave_name(next_place(job.root), s);
    job.save_text = save_file_text(s);
    prepare_history(job, s);
    // The exchange also stores this game as the last one, so a second autosave of the same game
    // gives false.
    job.every_game = std::exchange(state().last_game, job.game) != job.game;
    return job;
}

void show_problem(const std::string& text) {
    ui::message_box(text, words::say("autosave", "Автосохранение"), ui::Icon::warning);
}

void tell(const AutosaveOutcome& outcome) {
    AutosaveState& st = state();
    // A history that did not take its rows is written whole the next time.
    if (!outcome.history_written) st.disk.reset();
    const bool failed = outcome.not_written || outcome.not_trimmed;
    // Two failures in a row show one message; a success clears the flag, and the next failure is
    // shown again. autosave_before_replacing reads the same flag as its result.
    if (!failed || st.failure_told) {
        st.failure_told = failed;
        return;
    }
    st.failure_told = true;
    const std::string folder =
        ui::shown_name(autosave_folder().empty() ? "~/.local/share/deltsar/autosave" : autosave_folder());
    if (outcome.not_written) {
        show_problem(
            words::say("autosave",
                       "Игра не сохранена автоматически в папку %1 (%2); она продолжается как обычно")
                .arg(folder)
                .arg(*outcome.not_written));
    } else {
        show_problem(words::say("autosave",
                                "Игра сохранена автоматически, но старые автосохранения в папке %1 "
                                "не убраны (%2)")
                         .arg(folder)
                         .arg(*outcome.not_trimmed));
    }
}

}  // namespace

void autosave() {
    // Must come before prepare: the last outcome may reset the history record that decides between
    // appending and writing whole.
    finish_autosaves();
    AutosaveState& st = state();
    if (autosave_folder().empty()) {
        tell({.not_written = words::say("autosave", "не задана домашняя папка"), .not_trimmed = {}});
        return;
    }
    AutosaveJob job = prepare(game());
    if (!st.background) {
        tell(run_autosave(job));
        return;
    }
    try {
        // The job is captured by copy, so the thread works on finished texts while the game
        // changes.
        st.running = std::async(std::launch::async, [job] { return run_autosave(job); });
    } catch (const std::system_error&) {
        // No thread to be had: the autosave is written here, as without the background.
        tell(run_autosave(job));
    }
}

void autosave_in_background(bool background) {
    finish_autosaves();
    state().background = background;
}

void finish_autosaves() {
    auto& running = state().running;
    // get() leaves the future invalid, so a second call does nothing, and the message appears on
    // the waiting thread.
    if (running.valid()) tell(running.get());
}

std::optional<std::string> newest_autosave(std::string& problem) {
    finish_autosaves();
    if (autosave_folder().empty()) return std::nullopt;
    return newest_autosave_in(autosave_folder(), problem);
}
