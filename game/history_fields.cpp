#include "game/history_fields.h"

#include "game/season_names.h"

namespace {

template <auto Member>
std::int64_t read_figure(const Snapshot& snap, std::size_t) {
    return snap.*Member;
}

std::int64_t read_stoimost(const Snapshot& snap, std::size_t company) {
    return snap.stoimost[company];
}

std::int64_t read_pr(const Snapshot& snap, std::size_t company) {
    return snap.pr[company];
}

std::vector<HistoryField> make_fields() {
    std::vector<HistoryField> fields{
        {"god", "Год", read_figure<&Snapshot::god>},
        {"sezon", "Номер сезона", read_figure<&Snapshot::sezon>},
        {"nalichnie", "Наличные", read_figure<&Snapshot::nalichnie>},
        {"bank", "В банке", read_figure<&Snapshot::bank>},
        {"kredit", "Кредит", read_figure<&Snapshot::kredit>},
        {"nedvizimost", "Недвижимость", read_figure<&Snapshot::nedvizimost>},
        {"sostoianie", "Состояние", read_figure<&Snapshot::sostoianie>},
        {"dohod", "Доход в сезон", read_figure<&Snapshot::dohod>},
        {"rashod", "Расход в сезон", read_figure<&Snapshot::rashod>},
        {"dividendy", "Дивиденды", read_figure<&Snapshot::dividendy>},
    };
    for (std::size_t c = 0; c < kCompanies; ++c) {
        const CompanyInfo& company = kCompanyInfo[c];
        fields.push_back({"stoimost" + std::string(company.key), "Стоимость " + std::string(company.shown),
                          read_stoimost, c});
    }
    for (std::size_t c = 0; c < kCompanies; ++c) {
        const CompanyInfo& company = kCompanyInfo[c];
        fields.push_back({"pr" + std::string(company.key), "% " + std::string(company.shown), read_pr, c});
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
