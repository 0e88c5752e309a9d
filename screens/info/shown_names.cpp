/*
 * Turns the names in the game's tables into the player's language by looking them up with
 * words::say. The first argument names the group of words, and each kind of field or line has its
 * own.
 */
#include "screens/info/shown_names.h"

#include "game/items.h"
#include "game/season_names.h"
#include "game/words/say.h"

std::string shown_season_name(i16 sezon) {
    return words::say("season_names", std::string(season_name(sezon)).c_str());
}

std::string shown_season_label(const Snapshot& snap) {
    return shown_season_name(snap.sezon) + " " + std::to_string(snap.god);
}

// A company's name stays as it is in every language; only the words around it are said.
std::string shown_caption(const HistoryField& field) {
    switch (field.kind) {
        case FieldKind::booked:
            return words::say("bookings", field.caption.c_str());
        case FieldKind::company: {
            const std::string company(kCompanyInfo[field.index].shown);
            // Company fields come in two sorts, told apart only by the start of the name: "pr"
            // gives the percent caption, any other the value caption.
            if (field.name.starts_with("pr")) return words::say("shown_names", "% %1").arg(company);
            return words::say("shown_names", "Стоимость %1").arg(company);
        }
        default:
            return words::say("history_fields", field.caption.c_str());
    }
}

std::string shown_caption(const StatementLine& line) {
    return words::say(line.own ? "statement" : "bookings", line.caption);
}
