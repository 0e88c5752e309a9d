// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/scenario/russian_texts.h"

#include <algorithm>

#include "game/new_game.h"
#include "ui/automation.h"
#include "ui/chart.h"
#include "ui/program.h"

namespace scenario {

namespace {

// The commands whose quoted words the script hands to the game as the player's own.
bool gives_texts(const std::string& verb) {
    return verb == "input" || verb == "type" || verb == "set" || verb == "new-game" || verb == "start-with" ||
           verb == "pick";
}

// The fields that show nothing but a player's name (his own, the one in a save, or those of the hall of
// fame): only the name the game gives a player who typed none is the game's text there.
bool shows_players_name(const ui::Control& control) {
    const std::string& form = control.form().name();
    const std::string& name = control.name();
    return (form == "Kapitor" && name == "txtname") ||
           ((form == "itogiigri" || form == "savegame") && name == "txtimia") ||
           (form == "zalslavy" && name.starts_with("imia("));
}

bool names_players_files(ui::ControlKind kind) {
    return kind == ui::ControlKind::drive_list || kind == ui::ControlKind::dir_list ||
           kind == ui::ControlKind::file_list;
}

std::string without(std::string text, const std::vector<std::string>& parts) {
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
            text.erase(at, part.size());
    }
    return text;
}

// One line per text: its line breaks written as "\n".
std::string on_one_line(const std::string& text) {
    std::string line;
    for (char c : text) line += c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

// "zalslavy konec(3) text" → "zalslavy konec text": the elements of an array say the same texts.
std::string without_index(const std::string& subject) {
    const auto open = subject.find('(');
    const auto close = subject.find(')', open);
    if (open == std::string::npos || close == std::string::npos) return subject;
    return subject.substr(0, open) + subject.substr(close + 1);
}

}  // namespace

bool has_cyrillic(const std::string& text) {
    // U+0400..U+04FF: the lead bytes D0..D3 of UTF-8, each followed by a continuation byte.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (lead >= 0xD0 && lead <= 0xD3 && (next & 0xC0) == 0x80) return true;
    }
    return false;
}

void RussianTexts::begin_script(const Script& script) {
    typed_.clear();
    for (const Line& line : script.lines) {
        if (line.tokens.empty() || !gives_texts(line.tokens[0].text)) continue;
        for (const Token& token : line.tokens)
            if (token.quoted && !token.text.empty()) typed_.push_back(token.text);
    }
    // The longest first, so that a name is taken out whole before a shorter text inside it.
    std::ranges::sort(typed_, [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

void RussianTexts::look_at(const std::string& subject, const std::string& text, const std::string& where) {
    if (!has_cyrillic(text) || !has_cyrillic(without(text, typed_))) return;
    const std::string shown = " «" + on_one_line(text) + "»";
    found_.try_emplace(without_index(subject) + shown, Sighting{subject + shown, where});
}

void RussianTexts::look_at_control(ui::PlayerSide& player, ui::Control& control, const std::string& where) {
    const std::string subject = control.form().name() + " " + control.name();
    look_at(subject + " hint", control.hint(), where);
    look_at(subject + " accessible name", control.accessible_name(), where);
    look_at(subject + " accessible description", control.accessible_description(), where);
    if (names_players_files(control.kind())) return;
    const std::string text = player.text(control);
    if (!shows_players_name(control) || text.find(kNamelessPlayer) != std::string::npos)
        look_at(subject + " text", text, where);
    for (const std::string& item : player.items(control)) look_at(subject + " item", item, where);
    if (control.kind() != ui::ControlKind::chart) return;
    const auto& chart = static_cast<const ui::Chart&>(control);
    for (const std::string& point : chart.points()) look_at(subject + " point", point, where);
    look_at(subject + " summary", chart.summary_text(), where);
}

void RussianTexts::look_at_screens(ui::PlayerSide& player, const std::string& where) {
    for (ui::Form* form : ui::Program::current().forms()) {
        if (!player.shown(*form)) continue;
        look_at(form->name() + " caption", player.caption(*form), where);
        for (const auto& control : form->controls())
            if (player.visible(*control)) look_at_control(player, *control, where);
    }
}

void RussianTexts::look_at_box(const std::string& kind, const std::string& text, const std::string& title,
                               const std::string& answer, const std::string& where) {
    // The headless stand-in for the desktop's own file dialog, which a player never sees.
    if (text == ui::kSaveFilePrompt) return;
    look_at(kind + " title", title, where);
    look_at(kind, text, where);
    look_at(kind + " answer", answer, where);
}

void RussianTexts::report(std::ostream& out) const {
    for (const auto& [key, seen] : found_) out << seen.where << ": Russian " << seen.subject << "\n";
    out << found_.size() << " Russian texts" << std::endl;
}

}  // namespace scenario
