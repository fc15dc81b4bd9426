#pragma once
// The platform's assertions: a failed VN_ASSERT goes to the assertion handler in force, with
// its message, source file, line and the code address of the assertion; the default handler
// raises EAssertionFailed "message (fichier, ligne n)". A developer aid may install its own
// handler (the assertion interceptor does).
//
//   VN_ASSERT(LIndex < LCount, "Index hors limites");
//   VN_ASSERT(LListe != nullptr);             // message "Echec de l'assertion"

#include <cstdint>
#include <string>

#include "Plateforme/Systeme/Exception.h"

VN_DECLARER_EXCEPTION(EAssertionFailed, Exception);

VN_RESOURCESTRING(Assertion_RS_EchecAssertion, "Echec de l'assertion");
VN_RESOURCESTRING(Assertion_RS_ErreurAssertion_SSD, "%s (%s, ligne %d)");

using TAssertErrorProc = void (*)(const std::string& AMessage, const std::string& AFichier, int32_t ALigne, const void* AAdresse);

// The handler in force (never nil: the default one when none was installed).
TAssertErrorProc GetAssertErrorProc();
// Nil puts the default back.
void SetAssertErrorProc(TAssertErrorProc AGestionnaire);
void AssertionParDefaut(const std::string& AMessage, const std::string& AFichier, int32_t ALigne, const void* AAdresse);

// Called at the failed assertion; the return address is the assertion's code address.
[[gnu::noinline]] void EchecAssertion(const char* AFichier, int32_t ALigne);
[[gnu::noinline]] void EchecAssertion(const std::string& AMessage, const char* AFichier, int32_t ALigne);

#define VN_ASSERT(Condition_, ...) ((Condition_) ? static_cast<void>(0) : EchecAssertion(__VA_ARGS__ __VA_OPT__(, ) __FILE__, __LINE__))
