#pragma once

// The season's health drift: one die in twenty moves health a level, up with a doctor, down without.
void health_drift();
