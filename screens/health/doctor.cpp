// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/health/doctor.h"

#include "screens/health/zdorov.h"
#include "ui/program.h"

// Opens the health screen modally, so callers need not know zdorov.
void consult_doctor() {
    ui::screen<zdorov>().show_modal();
}
