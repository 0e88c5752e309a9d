#pragma once

#include <QString>

#include "screens/view.h"
