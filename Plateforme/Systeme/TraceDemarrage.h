#pragma once
// The start-up trace: with VN_TRACE_DEMARRAGE set (and not "0"), each step of a program's start
// writes one line on the error output,
//
//   VN_TRACE_DEMARRAGE 12.345 ms début module Dessin
//
// the time since the exec in milliseconds, then the step. The variable is read once, before
// main; unset, a step costs one test of a flag. The time since the exec is the monotonic clock's
// time since the program's first static initialiser plus the processor time the process had
// used by then (the exec and the dynamic loader, which wait for nothing when the files are in
// the page cache).

// True when the start-up trace writes.
bool TraceDemarrageActive();
// Writes the line of a step ("début module", with the module's name): nothing when the trace is off.
void TracerDemarrage(const char* AEtape, const char* ANom = nullptr);
