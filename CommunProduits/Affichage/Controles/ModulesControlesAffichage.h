#pragma once
// The start-up of the controls over the HTML renderer: the toolkit's hint window becomes the
// class library's hint displayer.

#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesControlesAffichage();
