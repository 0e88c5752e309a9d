// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace scenario {

// The desktop's places for the player's data and settings, fresh and empty for one script's run and
// gone after it, so that no script writes into the real home or reads what another left behind.
class PlayerPlaces {
  public:
    PlayerPlaces();
    ~PlayerPlaces();
    PlayerPlaces(const PlayerPlaces&) = delete;
    PlayerPlaces& operator=(const PlayerPlaces&) = delete;

    // What XDG_DATA_HOME names during the run, empty when no folder could be made.
    const std::string& data() const { return data_; }

  private:
    std::string root_;
    std::string data_;
    std::string saved_data_;
    std::string saved_config_;
    bool had_data_ = false;
    bool had_config_ = false;
};

}  // namespace scenario
