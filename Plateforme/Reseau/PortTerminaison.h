#pragma once
// Overlapped input and output around a completion port, over epoll. A channel (a local socket
// standing for a named pipe, or a TCP socket) is a handle of this layer; attached to a port,
// each read, write or connection started on it with an OVERLAPPED block either ends at once
// (its result is returned, and no packet is queued: the caller finishes it itself), fails at
// once, or answers CErreurESEnCours and later queues one packet on the port carrying the
// block's address, the code and the byte count. Closing a channel or cancelling its work
// queues CErreurOperationAbandonnee for every operation still running.
//
//   uint32_t LCode;
//   uint64_t LPort = CreerPortTerminaison(LCode);
//   AttacherAuPort(LCanal, LPort, 0);
//   TOverlapped LOverlapped{};
//   uint32_t LLus;
//   if (LireCanal(LCanal, LTampon, sizeof(LTampon), &LOverlapped, LLus) == CErreurESEnCours)
//     AttendrePaquet(LPort, -1, LPaquet);   // LPaquet.Overlapped == &LOverlapped
//
// Every function may be called from any thread; a port is waited on by one thread.

#include <cstdint>

#include "Plateforme/Reseau/ErreursWindows.h"

inline constexpr uint64_t CHandleInvalide = ~uint64_t(0);

// The platform's block, 32 bytes; this layer uses only its address.
struct TOverlapped
{
  uint64_t Internal = 0;
  uint64_t InternalHigh = 0;
  uint32_t Offset = 0;
  uint32_t OffsetHigh = 0;
  void* Evenement = nullptr;
};
static_assert(sizeof(TOverlapped) == 32);

struct TypePaquetTerminaison
{
  TOverlapped* Overlapped = nullptr;  // nil: no packet (time-out or failed wait)
  uint32_t NbOctets = 0;
  uint64_t Cle = 0;
  uint32_t Code = 0;  // the operation's code; CErreurDelaiAttente when none came in time
};

// CHandleInvalide on failure, with the code.
uint64_t CreerPortTerminaison(uint32_t& ACode);
// A channel joins one port for good; its later operations report there.
uint32_t AttacherAuPort(uint64_t ACanal, uint64_t APort, uint64_t ACle);
// AAttenteMs < 0: no limit. True when a packet of a successful operation came; false with a
// packet of a failed one (Overlapped set) or without a packet (Overlapped nil, Code 258 when
// the time ran out).
[[nodiscard]] bool AttendrePaquet(uint64_t APort, int64_t AAttenteMs, TypePaquetTerminaison& APaquet);
// Queues a packet that did not come from an operation (a wake-up, a command).
uint32_t PosterPaquet(uint64_t APort, uint32_t ANbOctets, uint64_t ACle, TOverlapped* AOverlapped);

// 0 with ANbOctets when done at once; CErreurDonneesSupplementaires (a message longer than the
// buffer, on a message-mode channel: the rest comes with the next reads); CErreurESEnCours; or
// the failure. The end of a byte stream is 0 with 0 bytes on a TCP socket and
// CErreurTubeRompu on a pipe, as on the platform.
uint32_t LireCanal(uint64_t ACanal, void* ATampon, uint32_t ATaille, TOverlapped* AOverlapped, uint32_t& ANbOctets);
// Done only once every byte is written: a message-mode channel writes a message whole.
uint32_t EcrireCanal(uint64_t ACanal, const void* ADonnees, uint32_t ATaille, TOverlapped* AOverlapped, uint32_t& ANbOctets);
// Writes what the channel takes now, on the calling thread, and never queues anything: 0 once
// every byte is out; CErreurESEnCours when the channel is full or a write of it is running
// (ANbOctets says how many bytes went, the caller writes the rest with EcrireCanal); or the
// failure, after ANbOctets bytes. The bytes go without the layer's lock held, so that the
// thread that the write wakes does not wait for it; the caller asks for no other write of the
// channel before this one and its rest.
uint32_t EcrireCanalSansAttente(uint64_t ACanal, const void* ADonnees, uint32_t ATaille, uint32_t& ANbOctets);
// Every running operation of the channel ends with CErreurOperationAbandonnee.
uint32_t AnnulerES(uint64_t ACanal);
// Channels and ports; what was running ends as AnnulerES says.
uint32_t FermerHandle(uint64_t AHandle);
