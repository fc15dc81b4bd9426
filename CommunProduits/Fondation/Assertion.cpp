/*
 * Routes failed assertions to a replaceable handler. EchecAssertion goes through Signaler to the
 * handler in force, by default AssertionParDefaut, which throws. If an installed handler returns,
 * execution continues after the assertion.
 */
#include "CommunProduits/Fondation/Assertion.h"

#include <atomic>

namespace
{
std::atomic<TAssertErrorProc> GGestionnaire{nullptr};

void Signaler(const std::string& AMessage, const char* AFichier, int32_t ALigne, const void* AAdresse)
{
  GetAssertErrorProc()(AMessage, AFichier ? AFichier : "", ALigne, AAdresse);
}
}  // namespace

TAssertErrorProc GetAssertErrorProc()
{
  // A single load into a local, so a change from another thread cannot come between the test and
  // the return.
  TAssertErrorProc LGestionnaire = GGestionnaire.load();
  return LGestionnaire ? LGestionnaire : &AssertionParDefaut;
}

void SetAssertErrorProc(TAssertErrorProc AGestionnaire)
{
  GGestionnaire.store(AGestionnaire == &AssertionParDefaut ? nullptr : AGestionnaire);
}

void AssertionParDefaut(const std::string& AMessage, const std::string& AFichier, int32_t ALigne, const void*)
{
  throw EAssertionFailed(Assertion_RS_ErreurAssertion_SSD, {AMessage, AFichier, ALigne});
}

void EchecAssertion(const char* AFichier, int32_t ALigne)
{
  // Read here because in Signaler it would no longer be the caller's address.
  Signaler(Assertion_RS_EchecAssertion.Texte(), AFichier, ALigne, __builtin_return_address(0));
}

void EchecAssertion(const std::string& AMessage, const char* AFichier, int32_t ALigne)
{
  Signaler(AMessage, AFichier, ALigne, __builtin_return_address(0));
}
