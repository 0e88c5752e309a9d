// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing to run: a program made of one layer's whole library and the layers below it, which links only
// while the layer calls nothing above it.
int main() {
    return 0;
}
