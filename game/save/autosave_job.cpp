// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/save/autosave_job.h"

#include <filesystem>

#include "game/save/appended_file.h"
#include "game/save/autosave_names.h"
#include "game/save/autosave_ring.h"
#include "ui/files/file_errors.h"
#include "ui/files/file_writer.h"

namespace {

// Both writers return a problem or nothing, so the negation makes true mean written.
// history_offset counts only when rows are added, not when the whole history is written.
bool write_history(const AutosaveJob& job, const std::string& folder) {
    const std::string path = folder + "/" + std::string(kGameHistoryName);
    if (job.whole_history) return !write_file(path, job.history_text);
    return !append_at(path, job.history_offset, job.history_text);
}

std::optional<std::string> trim(const AutosaveJob& job) {
    const AutosaveListing listing = list_autosaves(job.root, job.game, job.every_game);
    // What could not be listed whole is not known to be old: nothing goes.
    if (listing.problem) return listing.problem;
    return keep_ring(job.root, listing, job.game);
}

}  // namespace

// The folder must exist before either file is written; one that is already there is no error.
AutosaveOutcome run_autosave(const AutosaveJob& job) {
    AutosaveOutcome outcome;
    const std::string folder = job.root + "/" + job.game;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        outcome.not_written = ui::file_error_cause(error.value(), ui::FileAction::write_file);
        return outcome;
    }
    // A history that fails does not stop the autosave: the outcome records it, and the save file
    // is still written.
    outcome.history_written = write_history(job, folder);
    if (const auto failure = write_file(folder + "/" + job.save_name, job.save_text)) {
        outcome.not_written = failure->cause;
        return outcome;
    }
    // Reached only once the new save file is written, so a failed autosave never costs the player
    // an older one.
    outcome.not_trimmed = trim(job);
    return outcome;
}
