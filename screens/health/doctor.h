// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Консультация у врача": the doctor's verdict screen.
void consult_doctor();
