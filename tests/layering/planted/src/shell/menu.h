#pragma once
#include "lowlevel/painter.h"
#include "alpha/alpha_series.h"
