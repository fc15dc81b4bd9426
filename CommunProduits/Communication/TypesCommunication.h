#pragma once
// Value types shared by the connectors, the service communications, the communication threads
// and the channel intermediaries.

#include <cstdint>

#include "Plateforme/Rtti/Rtti.h"

// How serious a communication error is; the interlocutor turns it into error genres (whether
// reconnecting is worth it, whether the peer's protocol is older or newer).
VN_ENUMERATION(TypeGraviteErreurCommunication, gecPonctuelle, gecFatale, gecIncompatibilite, gecProtocoleCommunicationVarneObsolete,
               gecProtocoleCommunicationVarneNonEncoreSupporte);

// When a deferred request runs within a step of the service communication: before the events of
// the communication thread are replayed (batch flushes) or after them (reflected messages).
VN_ENUMERATION(TypeOptionExecutionDemandeDiffereeService, oedExecuterAvantTraitements, oedExecuterApresTraitements);

// A channel is known by a handle of its end point; this one stands for "no channel" (errors of
// the end point as a whole, a detached intermediary).
inline constexpr uint64_t CanalCommunicationAucun = UINT64_MAX;
