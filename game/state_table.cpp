// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/state_table.h"

#include <unordered_map>

namespace {

// Builds one ordered list of rows, each tying a variable's name to its kind, its save-file line
// and a function that finds it inside a given GameState. state_variables() builds the list once,
// saved rows first, and find_state_variable() answers from an index laid over that same list. Save
// lines are handed out by a running counter, so the order of calls in add_saved is the save-file
// format itself. The rows keep no address inside a game state: the state is passed in at each
// access, so one table serves any GameState.
class TableBuilder {
  public:
    template <class T>
    void scalar(std::string name, T GameState::*member, bool saved) {
        add(std::move(name), kind_of<T>(), saved, [member](GameState& s) -> VarRef { return &(s.*member); });
    }
    template <class T>
    void run_value(std::string name, T ProgramRun::*member) {
        // These values live in the nested s.run, and the fixed false keeps them out of the save
        // file.
        add(std::move(name), kind_of<T>(), false,
            [member](GameState& s) -> VarRef { return &(s.run.*member); });
    }
    // Adds one row per element, in index order: `group` picks the array and `field` the member
    // inside each item. When saved, an array of N items takes N consecutive save lines, so
    // changing N moves every line after it.
    template <class Item, class Index, std::size_t N, class T>
    void per_item(ItemArray<Index, Item, N> GameState::*group, T Item::*field, bool saved,
                  const std::function<std::string(std::size_t)>& name_of) {
        for (std::size_t i = 0; i < N; ++i) {
            // The name is made here, once, while the accessor keeps its own copy of i and runs
            // later, after the loop variable is gone.
            add(name_of(i), kind_of<T>(), saved,
                [group, field, i](GameState& s) -> VarRef { return &((s.*group).at(i).*field); });
        }
    }
    // The index is part of the name, in the form the lookup expects: slot 51 gives
    // "rabociizarplata(51)".
    void wage_slot(std::size_t slot, bool saved) {
        add("rabociizarplata(" + std::to_string(slot) + ")", VarKind::i16, saved,
            [slot](GameState& s) -> VarRef { return &s.rabociizarplata[slot]; });
    }
    // Empties the builder, so it is the last call made on it.
    std::vector<StateVariable> take() { return std::move(rows_); }

  private:
    // Settled at compile time from the member's type, so a row's kind cannot disagree with the
    // pointer its accessor returns. A further type needs a branch here, a VarKind value and a
    // VarRef alternative together.
    template <class T>
    static VarKind kind_of() {
        if constexpr (std::is_same_v<T, i16>) return VarKind::i16;
        if constexpr (std::is_same_v<T, i32>) return VarKind::i32;
        if constexpr (std::is_same_v<T, std::string>) return VarKind::text;
        if constexpr (std::is_same_v<T, bool>) return VarKind::boolean;
    }
    void add(std::string name, VarKind kind, bool saved, std::function<VarRef(GameState&)> where) {
        rows_.push_back({std::move(name), kind, saved ? ++saved_lines_ : 0, std::move(where)});
    }
    std::vector<StateVariable> rows_;
    int saved_lines_ = 0;
};

// The lambda keeps a view of the prefix, not a copy. The callers below pass string literals, which
// outlive it; a temporary string would leave the view dangling. The key is read at the item's own
// index, so the info table and the state's array must share one order. The three builders after
// this one work the same way.
auto company_name(std::string_view prefix) {
    return [prefix](std::size_t i) { return std::string(prefix) + std::string(kCompanyInfo[i].key); };
}
auto building_name(std::string_view prefix) {
    return [prefix](std::size_t i) { return std::string(prefix) + std::string(kBuildingInfo[i].key); };
}
auto possession_name(std::string_view prefix) {
    return [prefix](std::size_t i) { return std::string(prefix) + std::string(kPossessionInfo[i].key); };
}
auto staff_name(std::string_view prefix) {
    return [prefix](std::size_t i) { return std::string(prefix) + std::string(kStaffInfo[i].key); };
}
// Price variables have whole names in the info table instead of a prefix and a key, so this
// function is passed to per_item as it is.
std::string building_price_name(std::size_t i) {
    return std::string(kBuildingInfo[i].price_var);
}

void add_saved(TableBuilder& t) {
    constexpr bool S = true;
    t.scalar("sloznost", &GameState::sloznost, S);
    t.scalar("imia", &GameState::imia, S);
    t.scalar("vozrast", &GameState::vozrast, S);
    t.scalar("nalichnie", &GameState::nalichnie, S);
    t.scalar("nedvizimost", &GameState::nedvizimost, S);
    t.scalar("bank", &GameState::bank, S);
    t.scalar("procenti", &GameState::procenti, S);
    t.scalar("kredit", &GameState::kredit, S);
    t.scalar("godikredita", &GameState::godikredita, S);
    t.scalar("rabocii", &GameState::rabocii, S);
    t.scalar("dohod", &GameState::dohod, S);
    t.scalar("sostoianie", &GameState::sostoianie, S);
    t.scalar("god", &GameState::god, S);
    t.scalar("sezon", &GameState::sezon, S);
    t.scalar("vremia", &GameState::vremia, S);
    t.scalar("rashod", &GameState::rashod, S);
    t.scalar("rabociitop", &GameState::rabociitop, S);
    t.scalar("cenarabochego", &GameState::cenarabochego, S);
    t.per_item(&GameState::staff, &Staff::cena, S, staff_name("cena"));
    t.scalar("normakredita", &GameState::normakredita, S);
    t.per_item(&GameState::staff, &Staff::est, S, staff_name("est"));
    t.per_item(&GameState::companies, &Company::krizis, S, company_name("krizis"));
    t.scalar("kubiknovosti", &GameState::kubiknovosti, S);
    t.scalar("dolgojitie", &GameState::dolgojitie, S);
    t.scalar("zdorovie", &GameState::zdorovie, S);
    t.scalar("kubik", &GameState::kubik, S);
    t.scalar("polozenie", &GameState::polozenie, S);
    t.scalar("godiposle", &GameState::godiposle, S);
    t.scalar("kubikdraka", &GameState::kubikdraka, S);
    t.scalar("dostignuto", &GameState::dostignuto, S);
    t.per_item(&GameState::buildings, &Building::est, S, building_name("est"));
    // The one wage slot that is saved; slots 0 to 50 are added with the unsaved rows.
    t.wage_slot(51, S);
    t.per_item(&GameState::staff, &Staff::zarplata, S, staff_name("zarplata"));
    t.per_item(&GameState::buildings, &Building::cena, S, building_price_name);
    t.per_item(&GameState::buildings, &Building::rashod, S, building_name("rashod"));
    t.per_item(&GameState::buildings, &Building::dohod, S, building_name("dohod"));
    t.per_item(&GameState::buildings, &Building::kupleno, S, building_name("kupleno"));
    t.per_item(&GameState::possessions, &Possession::est, S, possession_name("est"));
    t.per_item(&GameState::possessions, &Possession::rashod, S, possession_name("rashod"));
    t.per_item(&GameState::possessions, &Possession::kupleno, S, possession_name("kupleno"));
    t.per_item(&GameState::possessions, &Possession::cena, S, possession_name("cena"));
    t.per_item(&GameState::companies, &Company::stoimost, S, company_name("stoimost"));
    t.per_item(&GameState::companies, &Company::stoimostakcii, S, company_name("stoimostakcii"));
    t.per_item(&GameState::companies, &Company::prodazaakcii, S, company_name("prodazaakcii"));
    t.per_item(&GameState::companies, &Company::dahod, S, company_name("dahod"));
    t.per_item(&GameState::companies, &Company::pr, S, company_name("pr"));
}

void add_unsaved(TableBuilder& t) {
    constexpr bool N = false;
    t.scalar("nachvozrast", &GameState::nachvozrast, N);
    // The bound is inclusive and stops at 50 because slot 51 already has its saved row; a second
    // one would repeat the name.
    for (std::size_t slot = 0; slot <= 50; ++slot) t.wage_slot(slot, N);
    t.per_item(&GameState::staff, &Staff::flag, N, staff_name("flag"));
    t.per_item(&GameState::buildings, &Building::flag, N, building_name("flag"));
    t.per_item(&GameState::possessions, &Possession::flag, N, possession_name("flag"));
    t.scalar("novost1", &GameState::novost1, N);
    t.scalar("novost1text", &GameState::novost1text, N);
    t.scalar("novost2", &GameState::novost2, N);
    t.scalar("novost2text", &GameState::novost2text, N);
    t.scalar("novost3", &GameState::novost3, N);
    t.scalar("novost3text", &GameState::novost3text, N);
    t.scalar("strokaitogov", &GameState::strokaitogov, N);
    t.run_value("zanovo", &ProgramRun::zanovo);
    t.run_value("otvetvozrast", &ProgramRun::otvetvozrast);
    t.run_value("nomerfaila", &ProgramRun::nomerfaila);
    t.run_value("putsave", &ProgramRun::putsave);
    t.run_value("putload", &ProgramRun::putload);
    t.run_value("rezim1", &ProgramRun::rezim1);
    t.run_value("rezim2", &ProgramRun::rezim2);
}

}  // namespace

const std::vector<StateVariable>& state_variables() {
    // Built on the first call and constant afterwards, so references and pointers to its rows stay
    // good between calls.
    static const std::vector<StateVariable> table = [] {
        TableBuilder t;
        // Saved rows must go in first: the row at index n then carries save line n + 1 for as long
        // as the saved part lasts.
        add_saved(t);
        add_unsaved(t);
        return t.take();
    }();
    return table;
}

const StateVariable* find_state_variable(std::string_view name) {
    // The keys are views of the names inside the table's rows, which works because that table is
    // never resized or changed. Calling state_variables() in this initializer also completes the
    // table before the index, so it is destroyed after it.
    static const std::unordered_map<std::string_view, const StateVariable*> by_name = [] {
        std::unordered_map<std::string_view, const StateVariable*> map;
        // emplace keeps the first row if a name ever occurs twice, so a repeated name would hide
        // the later row without any error.
        for (const auto& row : state_variables()) map.emplace(row.name, &row);
        return map;
    }();
    // The match is exact, index and parentheses included; an unknown name gives nullptr, which
    // callers must expect.
    const auto it = by_name.find(name);
    return it == by_name.end() ? nullptr : it->second;
}
