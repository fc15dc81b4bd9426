#pragma once
// For tests only: what opens the addresses the spelling edit lets through (the desktop's
// opener otherwise). Nil puts the desktop's back.
#include <functional>
#include <string>

void DefinirOuvreurLiensSpellRichEdit(std::function<bool(const std::string&)> AOuvreur);
