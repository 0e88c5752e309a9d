/*
 * Writes at strokaitogov before advancing it, so successive calls fill successive lines.
 */
#include "game/season/report_line.h"

#include <utility>

void report_line(GameState& s, Effects& fx, std::string text) {
    fx.report_line(s.strokaitogov, std::move(text));
    s.strokaitogov = saturate<i16>(s.strokaitogov + 1);
}
