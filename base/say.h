// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The game's own texts are written in Russian. `say` hands one to the catalogue of the language the player
// reads (none while the game speaks Russian) and fills in its arguments %1, %2, ... after the translation,
// so that a translation may order them as its language wants. A text that shows a count takes it as Qt's
// translate does, `say(context, source, nullptr, n)`: the catalogue picks the form the count's number
// needs (Qt's numerus forms, in Russian too) and %n shows the count.
namespace words {

// Gives the text of `source` in the player's language, in the form for `count` where it is not -1; the
// source itself where the catalogue has none. `disambiguation` tells apart two uses of one source.
using Catalogue = std::string (*)(const char* context, const char* source, const char* disambiguation,
                                  int count);
// The catalogue of every later `say`; nullptr for the Russian texts as written.
void use_catalogue(Catalogue catalogue);
// The Russian forms of the texts with a count, used while no other catalogue is.
void use_russian_counts(Catalogue catalogue);
bool speaks_russian();

class Sentence {
  public:
    Sentence(const char* context, const char* source, const char* disambiguation = nullptr, int count = -1);
    // The value of the next place: the first call's value goes to each %1, the second's to each %2, ...
    Sentence& arg(std::string_view value);
    Sentence& arg(const std::string& value) { return arg(std::string_view(value)); }
    Sentence& arg(const char* value) { return arg(std::string_view(value)); }
    template <class Number>
    requires std::is_integral_v<Number> Sentence& arg(Number value) {
        return arg(std::string_view(std::to_string(value)));
    }

    // The sentence with its values in place and its count at each %n, filled in one pass: a value's own
    // "%1" stays as it is. A sentence said and used at once hands over its text when it has no values.
    std::string str() const&;
    std::string str() &&;
    operator std::string() const& { return str(); }
    operator std::string() && { return std::move(*this).str(); }

  private:
    std::string text_;
    std::vector<std::string> values_;
    int count_;
};

// A text the player reads. Both arguments are string literals where lupdate is to find them; a text kept
// in a table is marked there with SAY_LATER and said with the same context where it is shown.
inline Sentence say(const char* context, const char* source, const char* disambiguation = nullptr,
                    int count = -1) {
    return {context, source, disambiguation, count};
}

}  // namespace words

// Marks a table's text for the catalogue; the table keeps the Russian text itself.
#define SAY_LATER(context, source) source
