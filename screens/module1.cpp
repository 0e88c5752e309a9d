// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/module1.h"

#include <memory>

namespace {
// Keeps the program's one Module1, made on first use, and the effects target that
// show_effects_on() must set before effects() is called.
std::unique_ptr<Module1>& instance() {
    static auto module = std::make_unique<Module1>();
    return module;
}
}  // namespace

Module1& module1() {
    return *instance();
}

namespace {
Effects* shown_on = nullptr;
}  // namespace

Effects& effects() {
    return *shown_on;
}

void show_effects_on(Effects& screens) {
    shown_on = &screens;
}

void reset_module1() {
    // The old module is destroyed here, so references taken from it earlier must not be used
    // again.
    instance() = std::make_unique<Module1>();
}
