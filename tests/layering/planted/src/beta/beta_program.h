#pragma once
#include "shell/menu.h"
#include "platform/screen.h"
