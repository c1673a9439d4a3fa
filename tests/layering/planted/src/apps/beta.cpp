#include "beta/beta_program.h"
#include "platform/screen.h"
#include "shell/menu.h"
