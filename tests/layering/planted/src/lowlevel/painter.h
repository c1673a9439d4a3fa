#pragma once
#include "platform/screen.h"
#include "shell/menu.h"
