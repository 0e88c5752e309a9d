// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/scenario/script.h"

#include <filesystem>
#include <fstream>

namespace scenario {

namespace {

// Turns a scenario file into numbered lines of tokens. read_script goes through the text line by
// line, passes over blank and # lines, and hands the rest to tokenize, which cuts at blanks and
// fills in the placeholders. The first line that cannot be split ends the reading: its number and
// the reason are kept, and the lines before it stay in the script.
void replace_all(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the placeholder
    // itself cannot loop forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// '\r' counts as a blank because the file is read in binary: with CRLF endings it would otherwise
// stick to the last token.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

std::optional<std::vector<Token>> tokenize(const std::string& text, const std::string& dir,
                                           std::string& error, const std::string& data) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        if (is_blank(text[i])) {
            ++i;
            continue;
        }
        Token token;
        // A quote opens a string only at the start of a token; inside a bare token it is an
        // ordinary character, so a"b c" gives a"b and c".
        if (text[i] == '"') {
            token.quoted = true;
            bool closed = false;
            for (++i; i < text.size(); ++i) {
                if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
                    token.text += text[++i];
                } else if (text[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    token.text += text[i];
                }
            }
            if (!closed) {
                error = "a string is not closed";
                return std::nullopt;
            }
            if (i < text.size() && !is_blank(text[i])) {
                error = "a string runs into the next token";
                return std::nullopt;
            }
            // Placeholders are filled in only in quoted tokens, after the escapes are resolved, so
            // backslashes in a folder's path are not taken for escapes.
            replace_all(token.text, "%DIR%", dir);
            replace_all(token.text, "%DATA%", data);
        } else {
            while (i < text.size() && !is_blank(text[i])) token.text += text[i++];
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

Script read_script(const std::string& path, bool& readable, const std::string& data) {
    Script script;
    script.file = path;
    std::ifstream in(path, std::ios::binary);
    // Taken before the first read, since reaching the end of the file also puts the stream in a
    // failed state.
    readable = static_cast<bool>(in);
    // The dialog's lists hold canonical paths; "./x.scn" must not leave a "/." behind.
    const std::string dir =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path)).parent_path().string();
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        const auto first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos || text[first] == '#') continue;
        std::string error;
        auto tokens = tokenize(text, dir, error, data);
        if (!tokens) {
            if (!script.broken) {
                // The number counts blank and comment lines too, so it matches what an editor
                // shows.
                script.broken = Line{number, {}};
                script.broken_reason = error;
            }
            break;
        }
        script.lines.push_back({number, std::move(*tokens)});
    }
    return script;
}

}  // namespace scenario
