#pragma once
// The seven option sets compiled into the system, registered for the start-up read of their
// override files in this order: libraries, console, shared, web front end, BREVANE, HALVEC,
// server HALVEC.

void EnregistrerJeuxOptions();
