// The queue of actions that other threads hand to the main thread, apart from the window layer:
// a thread (TThread) and the message service use it in programs without windows too, which must
// not link the windows and the drawing libraries behind them. The window layer names the main
// thread and wakes it when an action is queued.
#pragma once

#include <cstdint>
#include <functional>
#include <future>

// ---- Synchronisation with the main thread -----------------------------------------------

// The main thread is the one that called InitialiserFenetres. AProprietaire names who queued an
// action (a worker thread), so that its actions still queued can be dropped when it goes.
bool EstThreadPrincipal();
// Runs AAction on the main thread and waits for it (at once when called on the main thread, or
// before any main thread exists); its exception comes back to the caller.
void Synchroniser(std::function<void()> AAction, const void* AProprietaire = nullptr);
// The same without waiting here: the caller waits on the result when it chooses.
std::future<void> SynchroniserPlusTard(std::function<void()> AAction, const void* AProprietaire = nullptr);
// Queues AAction for the main thread without waiting.
void Differer(std::function<void()> AAction, const void* AProprietaire = nullptr);
// Runs the queued actions; true when at least one ran (the idle step of the main loop).
[[nodiscard]] bool ExecuterSynchronisations();
// Drops the actions that AProprietaire queued and that have not run; one waited for raises
// std::future_error (broken promise) in its waiter instead of leaving it waiting.
void RetirerSynchronisations(const void* AProprietaire);

// The system id of the calling thread (gettid), the one the main thread is named by.
int64_t IdThreadSysteme();
// The main thread's system id; 0 before any window layer named one.
int64_t IdThreadPrincipal();

// For the window layer: AThread (a system thread id) becomes the main thread, and AReveiller wakes
// it when an action is queued.
void DefinirThreadPrincipalSynchronisations(int64_t AThread, void (*AReveiller)(int64_t AThread));
