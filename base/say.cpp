// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/say.h"

#include <utility>

#include "base/number_text.h"

namespace words {
namespace {

// Turns a Russian source text into the sentence the player reads, in two stages. Constructing a
// Sentence picks its text at once, from the catalogue set at that moment; arg then collects values
// in call order, and str puts them in. A later change of catalogue leaves existing sentences as
// they are.
Catalogue current_catalogue = nullptr;
Catalogue russian_counts = nullptr;

constexpr std::size_t kUsualValues = 4;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

void use_catalogue(Catalogue catalogue) {
    current_catalogue = catalogue;
}

void use_russian_counts(Catalogue catalogue) {
    russian_counts = catalogue;
}

bool speaks_russian() {
    return current_catalogue == nullptr;
}

namespace {

// The player's catalogue wins even for counts; the Russian forms serve only a count of 0 or more.
std::string said(const char* context, const char* source, const char* disambiguation, int count) {
    if (current_catalogue) return current_catalogue(context, source, disambiguation, count);
    if (count >= 0 && russian_counts) return russian_counts(context, source, disambiguation, count);
    return source;
}

}  // namespace

Sentence::Sentence(const char* context, const char* source, const char* disambiguation, int count)
    : text_(said(context, source, disambiguation, count)), count_(count) {}

Sentence& Sentence::arg(std::string_view value) {
    // Room for the values of most sentences at once, instead of a move of them all at each new one.
    if (values_.empty()) values_.reserve(kUsualValues);
    values_.emplace_back(value);
    return *this;
}

std::string Sentence::str() && {
    if (values_.empty() && count_ < 0) return std::move(text_);
    return std::as_const(*this).str();
}

std::string Sentence::str() const& {
    if (values_.empty() && count_ < 0) return text_;
    std::string filled;
    filled.reserve(text_.size() + 16 * values_.size());
    for (std::size_t i = 0; i < text_.size(); ++i) {
        // Without a count, %n stays in the text as written.
        if (count_ >= 0 && text_[i] == '%' && i + 1 < text_.size() && text_[i + 1] == 'n') {
            filled.append(base::figure_text(count_));
            ++i;
            continue;
        }
        const bool place = text_[i] == '%' && i + 1 < text_.size() && is_digit(text_[i + 1]);
        // A place is one digit, so %10 gives the first value followed by "0". Zero here means no
        // place: %0, like a number beyond the values given, stays as written.
        const std::size_t number = place ? static_cast<std::size_t>(text_[i + 1] - '0') : 0;
        if (number == 0 || number > values_.size()) {
            filled.push_back(text_[i]);
            continue;
        }
        filled.append(values_[number - 1]);
        ++i;
    }
    return filled;
}

}  // namespace words
