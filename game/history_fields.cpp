#include "game/history_fields.h"

#include <limits>
#include <type_traits>

#include "game/season_names.h"

namespace {

template <typename Figure>
bool fits(std::int64_t value) {
    return value >= std::numeric_limits<Figure>::min() && value <= std::numeric_limits<Figure>::max();
}

template <auto Member>
std::int64_t read_figure(const Snapshot& snap, std::size_t) {
    return snap.*Member;
}

template <auto Member>
bool write_figure(Snapshot& snap, std::size_t, std::int64_t value) {
    using Figure = std::remove_reference_t<decltype(snap.*Member)>;
    if (!fits<Figure>(value)) return false;
    snap.*Member = static_cast<Figure>(value);
    return true;
}

template <auto Member>
bool write_company(Snapshot& snap, std::size_t company, std::int64_t value) {
    if (!fits<i32>(value)) return false;
    (snap.*Member)[company] = static_cast<i32>(value);
    return true;
}

std::int64_t read_stoimost(const Snapshot& snap, std::size_t company) {
    return snap.stoimost[company];
}

std::int64_t read_pr(const Snapshot& snap, std::size_t company) {
    return snap.pr[company];
}

std::vector<HistoryField> make_fields() {
    std::vector<HistoryField> fields{
        {"god", "Год", read_figure<&Snapshot::god>, write_figure<&Snapshot::god>},
        {"sezon", "Номер сезона", read_figure<&Snapshot::sezon>, write_figure<&Snapshot::sezon>},
        {"nalichnie", "Наличные", read_figure<&Snapshot::nalichnie>, write_figure<&Snapshot::nalichnie>},
        {"bank", "В банке", read_figure<&Snapshot::bank>, write_figure<&Snapshot::bank>},
        {"kredit", "Кредит", read_figure<&Snapshot::kredit>, write_figure<&Snapshot::kredit>},
        {"nedvizimost", "Недвижимость", read_figure<&Snapshot::nedvizimost>,
         write_figure<&Snapshot::nedvizimost>},
        {"sostoianie", "Состояние", read_figure<&Snapshot::sostoianie>, write_figure<&Snapshot::sostoianie>},
        {"dohod", "Доход в сезон", read_figure<&Snapshot::dohod>, write_figure<&Snapshot::dohod>},
        {"rashod", "Расход в сезон", read_figure<&Snapshot::rashod>, write_figure<&Snapshot::rashod>},
        {"dividendy", "Дивиденды", read_figure<&Snapshot::dividendy>, write_figure<&Snapshot::dividendy>},
    };
    for (std::size_t c = 0; c < kCompanies; ++c) {
        const CompanyInfo& company = kCompanyInfo[c];
        fields.push_back({"stoimost" + std::string(company.key), "Стоимость " + std::string(company.shown),
                          read_stoimost, write_company<&Snapshot::stoimost>, c});
    }
    for (std::size_t c = 0; c < kCompanies; ++c) {
        const CompanyInfo& company = kCompanyInfo[c];
        fields.push_back({"pr" + std::string(company.key), "% " + std::string(company.shown), read_pr,
                          write_company<&Snapshot::pr>, c});
    }
    return fields;
}

}  // namespace

const std::vector<HistoryField>& history_fields() {
    static const std::vector<HistoryField> fields = make_fields();
    return fields;
}

const HistoryField* find_history_field(std::string_view name) {
    for (const HistoryField& field : history_fields()) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

std::string season_label(const Snapshot& snap) {
    return std::string(season_name(snap.sezon)) + " " + std::to_string(snap.god);
}
