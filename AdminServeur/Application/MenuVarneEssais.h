#pragma once
// For tests only: the internal-use switch read again.
#include "AdminServeur/Application/MenuVarne.h"

// The switch is read again at the next question.
void OublierVisibiliteMenuVarne();
