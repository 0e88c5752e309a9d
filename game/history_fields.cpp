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

std::int64_t read_booked(const Snapshot& snap, std::size_t line) {
    return snap.booked.*kBookingLines[line].amount;
}

std::vector<HistoryField> make_fields() {
    std::vector<HistoryField> fields{
        {"god", "Год", FieldKind::calendar, read_figure<&Snapshot::god>},
        {"sezon", "Номер сезона", FieldKind::calendar, read_figure<&Snapshot::sezon>},
        {"nalichnie", "Наличные", FieldKind::money, read_figure<&Snapshot::nalichnie>},
        {"bank", "В банке", FieldKind::money, read_figure<&Snapshot::bank>},
        {"kredit", "Кредит", FieldKind::money, read_figure<&Snapshot::kredit>},
        {"nedvizimost", "Недвижимость", FieldKind::money, read_figure<&Snapshot::nedvizimost>},
        {"sostoianie", "Состояние", FieldKind::money, read_figure<&Snapshot::sostoianie>},
        {"akcii", "Акции", FieldKind::money, read_figure<&Snapshot::akcii>},
        {"chistiikapital", "Чистый капитал", FieldKind::money, read_figure<&Snapshot::chistiikapital>},
        {"dohod", "Доход в сезон", FieldKind::outlook, read_figure<&Snapshot::dohod>},
        {"rashod", "Расход в сезон", FieldKind::outlook, read_figure<&Snapshot::rashod>},
        {"dividendy", "Дивиденды", FieldKind::outlook, read_figure<&Snapshot::dividendy>},
    };
    for (std::size_t line = 0; line < kBookingLines.size(); ++line) {
        const BookingLine& booking = kBookingLines[line];
        fields.push_back(
            {"itog" + std::string(booking.name), booking.caption, FieldKind::booked, read_booked, line});
    }
    for (std::size_t c = 0; c < kCompanies; ++c) {
        const CompanyInfo& company = kCompanyInfo[c];
        fields.push_back({"stoimost" + std::string(company.key), "Стоимость " + std::string(company.shown),
                          FieldKind::company, read_stoimost, c});
    }
    for (std::size_t c = 0; c < kCompanies; ++c) {
        const CompanyInfo& company = kCompanyInfo[c];
        fields.push_back({"pr" + std::string(company.key), "% " + std::string(company.shown),
                          FieldKind::company, read_pr, c});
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
