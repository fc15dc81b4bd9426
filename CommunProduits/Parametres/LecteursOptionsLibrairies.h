#pragma once
// The readers of the libraries' options that the lower subsystems declare (the developer
// options of the foundation, the maximum wait of the communication layer), registered over the
// process-wide working record for as long as the settings subsystem runs.

// After InitialiserOptionsLibrairies; FinaliserLecteursOptionsLibrairies before its shut-down.
void InitialiserLecteursOptionsLibrairies();
void FinaliserLecteursOptionsLibrairies();
