// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/save/save_format.h"

#include <array>
#include <limits>
#include <vector>

#include "base/cp1251.h"
#include "base/say.h"
#include "game/state_table.h"

namespace {

// Writes a game as text and reads it back, both driven by saved_rows(), which puts the state
// table's rows in the order of their lines. Each row's where() gives a pointer to its variable,
// and the pointer's type picks the form: text, True or False, or a number. Reading splits the
// bytes into lines, parses each straight into the target state and stops at the first problem, so
// a failed read can leave that state partly overwritten. The reader also uses the written form, to
// tell a cut last line and to bound the size.
constexpr std::string_view kLineEnd = "\r\n";

// Values that fit their kind but would still break the game: the worker count indexes the wage stack.
struct Limit {
    std::string_view name;
    std::int64_t low;
    std::int64_t high;
};
constexpr std::array<Limit, 1> kLimits{{{"rabociitop", 0, 50}}};

// Built once, on first use. Line n of the file sits in slot n - 1, and a row with save_line 0 is
// not saved. Each slot must be claimed by a row, since writer and reader follow the pointers
// without a null test.
const std::vector<const StateVariable*>& saved_rows() {
    static const std::vector<const StateVariable*> rows = [] {
        std::vector<const StateVariable*> in_line_order(kSaveFileLines, nullptr);
        for (const auto& row : state_variables()) {
            if (row.save_line != 0) in_line_order.at(static_cast<std::size_t>(row.save_line - 1)) = &row;
        }
        return in_line_order;
    }();
    return rows;
}

std::string number_form(std::int64_t v) {
    return (v < 0 ? "-" : " ") + std::to_string(v < 0 ? -v : v) + " ";
}

std::string value_form(const VarRef& where) {
    return std::visit(
        [](auto* value) -> std::string {
            using T = std::remove_pointer_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return to_cp1251(*value);
            } else if constexpr (std::is_same_v<T, bool>) {
                return *value ? "True" : "False";
            } else {
                return number_form(*value);
            }
        },
        where);
}

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

// Digits with an optional minus, blanks around them ignored; anything else is no number.
std::optional<std::int64_t> whole_number(std::string_view line) {
    std::string_view s = trimmed(line);
    const bool negative = !s.empty() && s.front() == '-';
    if (negative) s.remove_prefix(1);
    // A lone minus or a blank line is no number; neither is "- 5", as blanks were trimmed only
    // outside the sign.
    if (s.empty()) return std::nullopt;
    constexpr std::int64_t kBeyondEveryKind = std::int64_t{1} << 40;
    std::int64_t value = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        // From 2^40 on the value stops growing, so a long run of digits cannot overflow, while the
        // loop still checks each character. What is left is still too large for an i32, and
        // read_number refuses it.
        if (value < kBeyondEveryKind) value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// The lines of the file: each ends at LF, the last one may end with the file instead, and a CR before
// either end belongs to the end.
// More than one line beyond the 166 is never needed to tell what is wrong.
struct FileLines {
    std::vector<std::string_view> lines;
    bool last_line_ended = true;
};

FileLines file_lines(std::string_view bytes) {
    FileLines file;
    // The `<=` lets one line beyond the last be read, enough for the reader to see that there are
    // too many. Nothing after a final LF means no further line, so "a\n" is one line, not two.
    while (!bytes.empty() && file.lines.size() <= kSaveFileLines) {
        const auto end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        file.lines.push_back(line);
        file.last_line_ended = end != std::string_view::npos;
        bytes = file.last_line_ended ? bytes.substr(end + 1) : std::string_view();
    }
    return file;
}

template <class T>
std::optional<std::string> read_number(std::string_view line, const StateVariable& row, T& into) {
    const auto value = whole_number(line);
    if (!value) return words::say("save_format", "здесь должно стоять целое число");
    // The variable's own type sets the range unless kLimits names the row: rabociitop takes 50 and
    // refuses 51.
    Limit range{row.name, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()};
    for (const Limit& limit : kLimits) {
        if (limit.name == row.name) range = limit;
    }
    if (*value < range.low || *value > range.high) {
        return words::say("save_format", "число вне пределов от %1 до %2").arg(range.low).arg(range.high);
    }
    into = static_cast<T>(*value);
    return std::nullopt;
}

std::optional<std::string> read_text(std::string_view line, std::string& into) {
    for (const char c : line) {
        // Cyrillic letters are bytes above 0x7F, negative where char is signed; without the cast
        // they would count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
            return words::say("save_format", "в тексте есть управляющие символы");
    }
    into = from_cp1251(line);
    return std::nullopt;
}

std::optional<std::string> read_flag(std::string_view line, bool& into) {
    const std::string_view word = trimmed(line);
    if (word != "True" && word != "False")
        return words::say("save_format", "здесь должно стоять True или False");
    into = word == "True";
    return std::nullopt;
}

std::optional<std::string> read_line(std::string_view line, const StateVariable& row, GameState& into) {
    return std::visit(
        [&](auto* value) -> std::optional<std::string> {
            using T = std::remove_pointer_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return read_text(line, *value);
            } else if constexpr (std::is_same_v<T, bool>) {
                return read_flag(line, *value);
            } else {
                return read_number(line, row, *value);
            }
        },
        row.where(into));
}

}  // namespace

std::string save_file_text(GameState& s) {
    std::string text;
    for (const StateVariable* row : saved_rows()) {
        text += value_form(row->where(s));
        text += kLineEnd;
    }
    return text;
}

std::optional<SaveFileProblem> read_save_file_text(std::string_view bytes, GameState& into) {
    const std::string too_large = words::say("save_format", "файл слишком велик для записанной игры");
    if (bytes.size() > kMaxSaveFileBytes) return SaveFileProblem{0, too_large};
    const FileLines file = file_lines(bytes);
    for (std::size_t i = 0; i < kSaveFileLines; ++i) {
        const int line = static_cast<int>(i) + 1;
        if (i >= file.lines.size()) {
            return SaveFileProblem{
                line, words::say("save_format", "строки нет: файл кончается раньше 166-й строки")};
        }
        const StateVariable& row = *saved_rows()[i];
        if (auto what = read_line(file.lines[i], row, into)) return SaveFileProblem{line, *what};
        // A file cut inside its last value would otherwise load with a shorter number.
        const bool cut = i + 1 == file.lines.size() && !file.last_line_ended;
        // If a last line " 1234 " is cut after the 2, " 12" still parses as 12, but the writer's
        // form is " 12 ", so the two differ and the file is refused.
        if (cut && file.lines[i] != value_form(row.where(into))) {
            return SaveFileProblem{
                line, words::say("save_format", "строка оборвана: нет конца строки, а значение неполное")};
        }
    }
    if (file.lines.size() > kSaveFileLines) {
        return SaveFileProblem{kSaveFileLines + 1,
                               words::say("save_format", "лишняя строка: в записанной игре ровно 166 строк")};
    }
    // Written again in the game's own form, a compact file grows; what loads must also save.
    if (save_file_text(into).size() > kMaxSaveFileBytes) return SaveFileProblem{0, too_large};
    return std::nullopt;
}
