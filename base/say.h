#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The game's own texts are written in Russian. `say` hands one to the catalogue of the language the player
// reads (none while the game speaks Russian) and fills in its arguments %1, %2, ... after the translation,
// so that a translation may order them as its language wants.
namespace words {

// Gives the text of `source` in the player's language; the source itself where the catalogue has none.
using Catalogue = std::string (*)(const char* context, const char* source);
// The catalogue of every later `say`; nullptr for the Russian texts as written.
void use_catalogue(Catalogue catalogue);
bool speaks_russian();

class Sentence {
  public:
    Sentence(const char* context, const char* source);
    // The value of the next place: the first call's value goes to each %1, the second's to each %2, ...
    Sentence& arg(std::string_view value);
    Sentence& arg(const std::string& value) { return arg(std::string_view(value)); }
    Sentence& arg(const char* value) { return arg(std::string_view(value)); }
    template <class Number>
    requires std::is_integral_v<Number> Sentence& arg(Number value) {
        return arg(std::string_view(std::to_string(value)));
    }

    // The sentence with its values in place, filled in one pass: a value's own "%1" stays as it is. A
    // sentence said and used at once hands over its text when it has no values.
    std::string str() const&;
    std::string str() &&;
    operator std::string() const& { return str(); }
    operator std::string() && { return std::move(*this).str(); }

  private:
    std::string text_;
    std::vector<std::string> values_;
};

// A text the player reads. Both arguments are string literals where lupdate is to find them; a text kept
// in a table is marked there with SAY_LATER and said with the same context where it is shown.
inline Sentence say(const char* context, const char* source) {
    return {context, source};
}

}  // namespace words

// Marks a table's text for the catalogue; the table keeps the Russian text itself.
#define SAY_LATER(context, source) source
