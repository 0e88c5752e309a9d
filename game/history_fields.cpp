// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/history_fields.h"

#include <limits>
#include <type_traits>
#include <utility>

#include "base/say.h"
#include "game/season_names.h"

namespace {

// A company's figures are named after it; the Russian caption stays as the table makes it, the shown one
// is said with the company's name in its place.
constexpr const char* kValueCaption = SAY_LATER("history_fields", "Стоимость %1");
// The first % is the percent sign itself; only %1 gives way to the company's name.
constexpr const char* kStakeCaption = SAY_LATER("history_fields", "% %1");

// The caption must hold %1: without it, find gives npos and replace throws. Only the first %1 is
// replaced.
std::string with_company(std::string_view caption, std::string_view company) {
    std::string text(caption);
    return text.replace(text.find("%1"), 2, company);
}

// Held as 64-bit numbers, because 4 * kMostI32 in the check below would overflow 32 bits.
constexpr std::int64_t kLeastI32 = std::numeric_limits<i32>::min();
constexpr std::int64_t kMostI32 = std::numeric_limits<i32>::max();

// Every line of every season, and every figure of worth over every season, sum without leaving 64 bits.
static_assert(kMostBooked * static_cast<std::int64_t>(kBookingLines.size() * kMostSnapshots) <
              std::numeric_limits<std::int64_t>::max() - 4 * kMostI32);
// 2^42 times 2^19 is 2^61, which leaves room below the 2^63 limit.
static_assert(kMostWorth * static_cast<std::int64_t>(kMostSnapshots) <
              std::numeric_limits<std::int64_t>::max());

// Tests a value while it is still 64 bits wide, before any narrowing could change it: 40000 fits
// an i32 but not an i16.
template <typename Figure>
bool fits(std::int64_t value) {
    return value >= std::numeric_limits<Figure>::min() && value <= std::numeric_limits<Figure>::max();
}

// The member is a template argument, so each figure gets a plain function that HistoryField::read
// can point to. The index goes unused, as such a figure is a single number.
template <auto Member>
std::int64_t read_figure(const Snapshot& snap, std::size_t) {
    return snap.*Member;
}

template <auto Member>
bool write_figure(Snapshot& snap, std::size_t, std::int64_t value) {
    using Figure = std::remove_reference_t<decltype(snap.*Member)>;
    // Tested before the assignment, so that a refused value leaves the snapshot as it was.
    if (!fits<Figure>(value)) return false;
    snap.*Member = static_cast<Figure>(value);
    return true;
}

// The whole range of the figure's type: every value the snapshot can hold.
template <auto Member>
constexpr std::pair<std::int64_t, std::int64_t> type_range() {
    using Figure = std::remove_reference_t<decltype(std::declval<Snapshot&>().*Member)>;
    // A 64-bit figure is held to kMostWorth either way and not to its type's range, since the sums
    // over all seasons checked above rely on that bound.
    if constexpr (std::is_same_v<Figure, std::int64_t>) {
        return {-kMostWorth, kMostWorth};
    } else {
        return {std::numeric_limits<Figure>::min(), std::numeric_limits<Figure>::max()};
    }
}

// Reader, writer and range all come from the one member, so they cannot disagree. The index stays
// 0, and without a `derive` a file that lacks the column leaves the figure at 0.
template <auto Member>
HistoryField figure(const char* name, const char* caption, FieldKind kind,
                    std::int64_t (*derive)(const Snapshot&) = nullptr) {
    const auto [lowest, highest] = type_range<Member>();
    return {.name = name,
            .caption = caption,
            .kind = kind,
            .read = read_figure<Member>,
            .write = write_figure<Member>,
            .lowest = lowest,
            .highest = highest,
            .derive = derive};
}

// The same sum as in take_snapshot: 900 and stakes of 300 less a loan of 200 make 1000. It reads
// three other figures of the snapshot, so those must be filled in before it is called.
std::int64_t net_worth(const Snapshot& snap) {
    return snap.sostoianie + snap.akcii - snap.kredit;
}

// The company index is not checked here; make_fields hands out only those from 0 to kCompanies -
// 1.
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

// Each booking line holds a pointer to its member of Bookings, so one reader and one writer serve
// the whole table, with the line number as the index.
std::int64_t read_booked(const Snapshot& snap, std::size_t line) {
    return snap.booked.*kBookingLines[line].amount;
}

// Refuses nothing itself: HistoryField::set tests the value against kMostBooked before it calls
// this.
bool write_booked(Snapshot& snap, std::size_t line, std::int64_t value) {
    snap.booked.*kBookingLines[line].amount = value;
    return true;
}

// The history file's header and its rows both walk this list, so its order is the order of the
// columns. Names are what a file's columns are matched by: a renamed figure needs an entry among
// the former columns, or files with the old name are no longer read.
std::vector<HistoryField> make_fields() {
    std::vector<HistoryField> fields{
        figure<&Snapshot::god>("god", SAY_LATER("history_fields", "Год"), FieldKind::calendar),
        // Any season a save can hold, within the calendar or not: the history keeps the game as it was.
        figure<&Snapshot::sezon>("sezon", SAY_LATER("history_fields", "Номер сезона"), FieldKind::calendar),
        figure<&Snapshot::nalichnie>("nalichnie", SAY_LATER("history_fields", "Наличные"), FieldKind::money),
        figure<&Snapshot::bank>("bank", SAY_LATER("history_fields", "В банке"), FieldKind::money),
        figure<&Snapshot::kredit>("kredit", SAY_LATER("history_fields", "Кредит"), FieldKind::money),
        figure<&Snapshot::nedvizimost>("nedvizimost", SAY_LATER("history_fields", "Недвижимость"),
                                       FieldKind::money),
        figure<&Snapshot::sostoianie>("sostoianie", SAY_LATER("history_fields", "Состояние"),
                                      FieldKind::money),
        figure<&Snapshot::akcii>("akcii", SAY_LATER("history_fields", "Акции"), FieldKind::money),
        figure<&Snapshot::chistiikapital>("chistiikapital", SAY_LATER("history_fields", "Чистый капитал"),
                                          FieldKind::money, net_worth),
        figure<&Snapshot::dohod>("dohod", SAY_LATER("history_fields", "Доход в сезон"), FieldKind::outlook),
        figure<&Snapshot::rashod>("rashod", SAY_LATER("history_fields", "Расход в сезон"),
                                  FieldKind::outlook),
        figure<&Snapshot::dividendy>("dividendy", SAY_LATER("history_fields", "Дивиденды"),
                                     FieldKind::outlook),
    };
    for (std::size_t line = 0; line < kBookingLines.size(); ++line) {
        const BookingLine& booking = kBookingLines[line];
        // The prefix keeps a booking line apart from a snapshot figure of the same name:
        // "itogdohod" is what was booked, "dohod" the outlook.
        fields.push_back({"itog" + std::string(booking.name), booking.caption, FieldKind::booked, read_booked,
                          write_booked, line, -kMostBooked, kMostBooked});
    }
    for (std::size_t c = 0; c < kCompanies; ++c) {
        const CompanyInfo& company = kCompanyInfo[c];
        fields.push_back({"stoimost" + std::string(company.key), with_company(kValueCaption, company.shown),
                          FieldKind::company, read_stoimost, write_company<&Snapshot::stoimost>, c, kLeastI32,
                          kMostI32});
    }
    // A loop of its own, so that all the values come before the first stake.
    for (std::size_t c = 0; c < kCompanies; ++c) {
        const CompanyInfo& company = kCompanyInfo[c];
        fields.push_back({"pr" + std::string(company.key), with_company(kStakeCaption, company.shown),
                          FieldKind::company, read_pr, write_company<&Snapshot::pr>, c, kLeastI32, kMostI32});
    }
    return fields;
}

}  // namespace

const std::vector<HistoryField>& history_fields() {
    // Built at the first call and not changed afterwards, so pointers to its entries, such as
    // find_history_field returns, stay good.
    static const std::vector<HistoryField> fields = make_fields();
    return fields;
}

// The whole name must match, case included; an unknown one gives null.
const HistoryField* find_history_field(std::string_view name) {
    for (const HistoryField& field : history_fields()) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

std::string season_label(const Snapshot& snap) {
    return std::string(season_name(snap.sezon)) + " " + std::to_string(snap.god);
}

// The Russian name is the key from which the player's is found; the year stays in digits.
std::string shown_season_label(const Snapshot& snap) {
    return shown_season_name(season_name(snap.sezon)) + " " + std::to_string(snap.god);
}

std::string shown_caption(const HistoryField& field) {
    switch (field.kind) {
        case FieldKind::booked:
            // These captions come from the booking table, so they are looked up under its name and
            // not this file's.
            return words::say("bookings", kBookingLines[field.index].caption);
        case FieldKind::company: {
            // Both company figures share one kind, so the reader tells them apart. A third company
            // figure would get the stake's caption unless this choice grows with it.
            const char* caption = field.read == read_stoimost ? kValueCaption : kStakeCaption;
            // Starts again from the caption with %1 still in it, because `field.caption` already
            // has the company's name filled in and is not the text that was marked.
            return words::say("history_fields", caption).arg(kCompanyInfo[field.index].shown);
        }
        default:
            return words::say("history_fields", field.caption.c_str());
    }
}
