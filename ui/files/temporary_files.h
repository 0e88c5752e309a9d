// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "ui/files/file_system_calls.h"

// A fresh name beside the target for the file that will replace it: the process's number, so that a
// later save can tell whose it was, and a random part, so that no two names ever meet.
std::string temporary_name(const std::string& folder);

// Removes the temporary files that a process left in the folder when it ended in the middle of a write:
// those of processes that are gone, and this process's own, since it writes one file at a time.
void remove_stale_temporaries(const std::string& folder, FileSystemCalls& calls);
