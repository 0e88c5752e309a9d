#include "base/say.h"

#include <utility>

namespace words {
namespace {

Catalogue current_catalogue = nullptr;

constexpr std::size_t kUsualValues = 4;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

void use_catalogue(Catalogue catalogue) {
    current_catalogue = catalogue;
}

bool speaks_russian() {
    return current_catalogue == nullptr;
}

Sentence::Sentence(const char* context, const char* source)
    : text_(current_catalogue ? current_catalogue(context, source) : std::string(source)) {}

Sentence& Sentence::arg(std::string_view value) {
    // Room for the values of most sentences at once, instead of a move of them all at each new one.
    if (values_.empty()) values_.reserve(kUsualValues);
    values_.emplace_back(value);
    return *this;
}

std::string Sentence::str() && {
    if (values_.empty()) return std::move(text_);
    return std::as_const(*this).str();
}

std::string Sentence::str() const& {
    if (values_.empty()) return text_;
    std::string filled;
    filled.reserve(text_.size() + 16 * values_.size());
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const bool place = text_[i] == '%' && i + 1 < text_.size() && is_digit(text_[i + 1]);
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
