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

std::int64_t read_booked(const Snapshot& snap, std::size_t line) {
    return snap.booked.*kBookingLines[line].amount;
}

bool write_booked(Snapshot& snap, std::size_t line, std::int64_t value) {
    snap.booked.*kBookingLines[line].amount = value;
    return true;
}

std::vector<HistoryField> make_fields() {
    std::vector<HistoryField> fields{
        {"god", "Год", FieldKind::calendar, read_figure<&Snapshot::god>, write_figure<&Snapshot::god>},
        {"sezon", "Номер сезона", FieldKind::calendar, read_figure<&Snapshot::sezon>,
         write_figure<&Snapshot::sezon>},
        {"nalichnie", "Наличные", FieldKind::money, read_figure<&Snapshot::nalichnie>,
         write_figure<&Snapshot::nalichnie>},
        {"bank", "В банке", FieldKind::money, read_figure<&Snapshot::bank>, write_figure<&Snapshot::bank>},
        {"kredit", "Кредит", FieldKind::money, read_figure<&Snapshot::kredit>,
         write_figure<&Snapshot::kredit>},
        {"nedvizimost", "Недвижимость", FieldKind::money, read_figure<&Snapshot::nedvizimost>,
         write_figure<&Snapshot::nedvizimost>},
        {"sostoianie", "Состояние", FieldKind::money, read_figure<&Snapshot::sostoianie>,
         write_figure<&Snapshot::sostoianie>},
        {"akcii", "Акции", FieldKind::money, read_figure<&Snapshot::akcii>, write_figure<&Snapshot::akcii>},
        {"chistiikapital", "Чистый капитал", FieldKind::money, read_figure<&Snapshot::chistiikapital>,
         write_figure<&Snapshot::chistiikapital>},
        {"dohod", "Доход в сезон", FieldKind::outlook, read_figure<&Snapshot::dohod>,
         write_figure<&Snapshot::dohod>},
        {"rashod", "Расход в сезон", FieldKind::outlook, read_figure<&Snapshot::rashod>,
         write_figure<&Snapshot::rashod>},
        {"dividendy", "Дивиденды", FieldKind::outlook, read_figure<&Snapshot::dividendy>,
         write_figure<&Snapshot::dividendy>},
    };
    for (std::size_t line = 0; line < kBookingLines.size(); ++line) {
        const BookingLine& booking = kBookingLines[line];
        fields.push_back({"itog" + std::string(booking.name), booking.caption, FieldKind::booked, read_booked,
                          write_booked, line});
    }
    for (std::size_t c = 0; c < kCompanies; ++c) {
        const CompanyInfo& company = kCompanyInfo[c];
        fields.push_back({"stoimost" + std::string(company.key), "Стоимость " + std::string(company.shown),
                          FieldKind::company, read_stoimost, write_company<&Snapshot::stoimost>, c});
    }
    for (std::size_t c = 0; c < kCompanies; ++c) {
        const CompanyInfo& company = kCompanyInfo[c];
        fields.push_back({"pr" + std::string(company.key), "% " + std::string(company.shown),
                          FieldKind::company, read_pr, write_company<&Snapshot::pr>, c});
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
