// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "screens/view.h"
