// SPDX-License-Identifier: GPL-3.0-or-later
// The README lists the history's fields and the statement's lines by name for the writers of scenarios, and
// the glossary explains every variable's name: both are checked against the tables they describe, so that a
// new field, line or variable cannot leave them stale.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "game/bookings.h"
#include "game/history_fields.h"
#include "game/items.h"
#include "game/state_table.h"
#include "game/statement.h"

namespace {

using Names = std::set<std::string>;

std::string source_file(const char* name) {
    std::ifstream in(std::string(DELTSAR_SOURCE_DIR "/") + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The paragraph that begins with `opening`, up to the blank line after it.
std::string paragraph(const std::string& text, const std::string& opening) {
    const std::size_t start = text.find(opening);
    if (start == std::string::npos) return {};
    return text.substr(start, text.find("\n\n", start) - start);
}

Names quoted_names(const std::string& text) {
    static const std::regex quoted("`([^`]+)`");
    Names names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1].str());
    return names;
}

}  // namespace

TEST(ReadmeLists, TheHistoryFieldsAndTheStatementLinesAreTheTables) {
    const std::string history =
        paragraph(source_file("README.md"), "Besides the game's variables a script reads the history");
    const std::size_t statement_start = history.find("`itogi.LINE(i)`");
    ASSERT_NE(statement_start, std::string::npos);

    // The fields by name; a booked line's and a company's fields by the pattern the README gives them.
    Names fields;
    for (const HistoryField& field : history_fields()) {
        if (field.kind == FieldKind::booked) {
            EXPECT_EQ(field.name, "itog" + std::string(kBookingLines[field.index].name));
        } else if (field.kind == FieldKind::company) {
            const std::string key(info(kAllCompanies[field.index]).key);
            EXPECT_TRUE(field.name == "stoimost" + key || field.name == "pr" + key) << field.name;
        } else {
            fields.insert(field.name);
        }
    }
    Names listed = quoted_names(history.substr(0, statement_start));
    for (const char* pattern :
         {"historia.count", "historia.FIELD(i)", "itogLINE", "stoimost<company>", "pr<company>"})
        EXPECT_EQ(listed.erase(pattern), 1u) << pattern;
    EXPECT_EQ(listed, fields);

    Names lines;
    for (const StatementLine& line : statement_lines()) lines.insert(line.name);
    Names listed_lines = quoted_names(history.substr(statement_start));
    EXPECT_EQ(listed_lines.erase("itogi.LINE(i)"), 1u);
    EXPECT_EQ(listed_lines, lines);
}

// A variable is explained by its own name, or by a stem and the key of the item or company it belongs to
// (`cena<item>` or `kupleno` for "kuplenobar").
TEST(ReadmeLists, TheGlossaryExplainsEveryVariableOfTheState) {
    Names stems;
    for (std::string name : quoted_names(source_file("GLOSSARY.md"))) {
        if (const std::size_t angle = name.find('<'); angle != std::string::npos) name.resize(angle);
        stems.insert(name);
    }
    Names keys;
    const auto add_keys = [&keys](const auto& all) {
        for (auto index : all) keys.insert(std::string(info(index).key));
    };
    add_keys(kAllBuildings);
    add_keys(kAllPossessions);
    add_keys(kAllStaff);
    add_keys(kAllCompanies);
    const auto explained = [&](std::string name) {
        name = name.substr(0, name.find('('));  // an array's element by its array
        if (stems.contains(name)) return true;
        for (const std::string& key : keys) {
            if (name.ends_with(key) && stems.contains(name.substr(0, name.size() - key.size()))) return true;
        }
        return false;
    };
    for (const StateVariable& variable : state_variables())
        EXPECT_TRUE(explained(variable.name)) << variable.name;
}
