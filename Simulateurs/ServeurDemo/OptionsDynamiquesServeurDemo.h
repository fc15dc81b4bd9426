#pragma once
// The dynamic options of the demonstration server: the six option sets of a product server
// (those the console's managed server edits), with this server's values, as the flux the
// console asks for. The server's values are the sets' declared defaults; what the console
// saves comes back after a restart through the server's state.

#include <string>
#include <vector>

class TOptionsWrapper;

// New wrappers of the six sets, zero-filled; the caller frees them.
std::vector<TOptionsWrapper*> CreerJeuxOptionsServeurDemo();

// The flux of the six sets at the server's values.
std::string FluxOptionsDynamiquesServeurDemo();
