#pragma once

#include "game/rule.h"
