#pragma once
#include "shell/menu.h"
#include "lowlevel/painter.h"
#include "beta/beta_program.h"
