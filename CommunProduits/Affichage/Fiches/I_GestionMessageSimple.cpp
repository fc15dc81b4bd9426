/*
 * Carries each message request from the global functions to the handler on top of the registered
 * stack, and works out an answer when there is nobody to ask. The global functions get the stack
 * from PileCourante, and the stack's own methods get the handler from Sommet. Both levels fall
 * back on RepondreSansGestionnaire, which chooses the answer and traces it when it is a refusal.
 * The remaining functions convert button sets to and from 16-bit values and into the button kinds
 * of the dialogs.
 */
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"

#include <algorithm>

#include "CommunProduits/Fondation/Generics.Commun.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/TraceSimple.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
constexpr int32_t ReponseOui = 6;
constexpr int32_t ReponseAucune = 0;
constexpr size_t CaracteresTraces = 80;

// A refusal that nobody saw is worth a line: the caller went on as if the user had said no.
void TracerSansReponse(const char* AFonction, int32_t AReponse, const std::string& ATitre, const std::string& ATexte)
{
  // The limit counts characters but substr counts bytes, so the position is converted first;
  // cutting at byte 80 could split an accented letter.
  std::string LDebut = ATexte.substr(0, OctetDuCaractere(ATexte, CaracteresTraces));
  // Line breaks become spaces so that the quoted text stays on one trace line; a CR LF pair leaves
  // two spaces.
  std::replace_if(
    LDebut.begin(), LDebut.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  TTraceSimple::Tracer(NomTraceMessagesSansReponse,
                       Format(GestionMessageSimple_RS_TraceSansReponse_SDSS, {std::string(AFonction), AReponse, ATitre, LDebut}), 1);
}

int32_t RepondreSansGestionnaire(const char* AFonction, const TypeBoutonsMessage& ABoutons, int32_t AReponseSansRefus,
                                 const std::string& ATitre, const std::string& ATexte)
{
  const int32_t LReponse = ReponseSansGestionnaire(ABoutons, AReponseSansRefus);
  // An answer equal to the fallback means that nothing was refused, so no line is written:
  // {bmValider} with 6 gives 6 and stays silent, while {bmOui, bmNon} with 6 gives 7 and is
  // traced.
  if (LReponse != AReponseSansRefus)
    TracerSansReponse(AFonction, LReponse, ATitre, ATexte);
  return LReponse;
}

// The stack of handlers when one can answer on this thread: the registry and the boxes belong
// to the main thread.
IPtr<IPileGestionMessageSimple> PileCourante()
{
  // Tested before the registry is touched. Callers treat the nil result exactly like a missing
  // stack, so a worker thread gets the fallback answer at once instead of waiting for a box.
  if (!EstThreadPrincipal())
    return nullptr;
  return TSingletonDictionnaireExtensions::Get<IPileGestionMessageSimple>(true);
}

// AFonction serves only the trace. AAfficher is passed on to the stack but not looked at in the
// fallback, so a question asked with false is still answered, and traced, as a refusal when there
// is no stack.
int32_t AfficherParLaPile(const char* AFonction, bool AAfficher, const std::string& ATexte, const std::string& ATitre,
                          TypeGenreMessage AGenre, TypeBoutonsMessage ABoutons, TControl* AControle, bool AAjusterLargeur, bool AAttendre,
                          TypeEmpilement AEmpilement, TypeOptionsMessage AOptions)
{
  if (IPtr<IPileGestionMessageSimple> LPile = PileCourante())
    return LPile->Afficher(AAfficher, ATexte, ATitre, AGenre, ABoutons, AControle, AAjusterLargeur, AAttendre, AEmpilement, AOptions);
  return RepondreSansGestionnaire(AFonction, ABoutons, ReponseOui, ATitre, ATexte);
}

int32_t AfficherFormeCourte(const char* AFonction, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre,
                            TypeBoutonsMessage ABoutons, TypeOptionsMessage AOptions)
{
  // The short forms all ask for a shown text box without a body control or width adjustment, wait
  // for the answer and leave the queueing to the box.
  return AfficherParLaPile(AFonction, true, ATexte, ATitre, AGenre, ABoutons, nullptr, false, true, emDefaut, AOptions);
}
}  // namespace

TypeBoutonsMessage BoutonsMessageDepuisValeur(uint16_t AValeur)
{
  // Low byte first, so bit n of the value is bit n % 8 of byte n / 8: 0x0140 gives the bytes 0x40
  // and 0x01, that is bits 6 and 8. Splitting by shifts keeps this independent of the machine's
  // byte order.
  const uint8_t LOctets[2] = {static_cast<uint8_t>(AValeur & 0xFF), static_cast<uint8_t>(AValeur >> 8)};
  return TypeBoutonsMessage::DepuisOctets(LOctets);
}

uint16_t ValeurBoutonsMessage(const TypeBoutonsMessage& ABoutons)
{
  // The inverse of BoutonsMessageDepuisValeur: bytes 0x40 and 0x01 give back 0x0140. The two must
  // keep the same byte order.
  return static_cast<uint16_t>(ABoutons.Octets()[0] | (ABoutons.Octets()[1] << 8));
}

// The test for the pair is an equality of whole sets: {bmAnnuler, bmValider} gives VnBCancel and
// VnBOK, but adding bmOui turns the last one into VnBFermer.
std::vector<TVnBDBouton> BoutonsDialogue(const TypeBoutonsMessage& ABoutons)
{
  // Valider is "Valider" only beside Annuler alone; anywhere else the box just closes.
  const bool LAnnulerValider = ABoutons == TypeBoutonsMessage{bmAnnuler, bmValider};
  std::vector<TVnBDBouton> LBoutons;
  auto Ajouter = [&](TVnBDBouton B) {
    if (std::find(LBoutons.begin(), LBoutons.end(), B) == LBoutons.end())
      LBoutons.push_back(B);
  };
  ABoutons.PourChaque([&](TypeBoutonMessage B) {
    switch (B) {
      case bmOui: Ajouter(VnBYes); break;
      case bmNon: Ajouter(VnBNo); break;
      case bmAnnuler: Ajouter(VnBCancel); break;
      case bmValider: Ajouter(LAnnulerValider ? VnBOK : VnBFermer); break;
      case bmReessayer: Ajouter(VnBRetry); break;
      case bmOuiPourTous: Ajouter(VnBYesToAll); break;
      case bmNonPourTous: Ajouter(VnBNoToAll); break;
      // Bits without a button are dropped silently, so a set made only of them gives an empty
      // list.
      default: break;
    }
  });
  return LBoutons;
}

int32_t ReponseSansGestionnaire(const TypeBoutonsMessage& ABoutons, int32_t AReponseSansRefus)
{
  // Cancel is tested before No, so {bmOui, bmNon, bmAnnuler} answers 2 and not 7.
  if (ABoutons.Contient(bmAnnuler))
    return mrCancel;
  if (ABoutons.Contient(bmNon))
    return mrNo;
  return AReponseSansRefus;
}

// ---- TPileGestionMessageSimple --------------------------------------------------------------

TPileGestionMessageSimple::TPileGestionMessageSimple(const IPtr<IGestionMessageSimple>& APremier)
{
  // A nil first handler leaves the stack empty, and a display call then raises; a nil handler
  // pushed by Empiler gets the fallback answer instead.
  if (APremier)
    FGestions.push_back(APremier);
}

IPtr<IGestionMessageSimple> TPileGestionMessageSimple::Sommet() const
{
  if (FGestions.empty())
    LeverErreurPileNonEquilibree();
  return FGestions.back();
}

int32_t TPileGestionMessageSimple::Afficher(bool AAfficher, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre,
                                            TypeBoutonsMessage ABoutons, TControl* AControle, bool AAjusterLargeur, bool AAttendre,
                                            TypeEmpilement AEmpilement, TypeOptionsMessage AOptions)
{
  // LGestion holds its own reference, so the handler outlives the call even if Depiler removes it
  // while its box is open.
  if (IPtr<IGestionMessageSimple> LGestion = Sommet())
    return LGestion->Afficher(AAfficher, ATexte, ATitre, AGenre, ABoutons, AControle, AAjusterLargeur, AAttendre, AEmpilement, AOptions);
  // The name traced here differs from the one given by AfficherMessageSimple, which tells a nil
  // handler on top from a stack that could not be reached.
  return RepondreSansGestionnaire("Afficher", ABoutons, ReponseOui, ATitre, ATexte);
}

int32_t TPileGestionMessageSimple::AfficherAvecDelai(const std::string& ATexte, const std::string& ATitre, uint32_t ADelai,
                                                     TypeGenreMessage AGenre, TypeBoutonsMessage ABoutons, bool AAttendre,
                                                     TypeEmpilement AEmpilement, TypeOptionsMessage AOptions)
{
  if (IPtr<IGestionMessageSimple> LGestion = Sommet())
    return LGestion->AfficherAvecDelai(ATexte, ATitre, ADelai, AGenre, ABoutons, AAttendre, AEmpilement, AOptions);
  // Only the answer without refusal changes to 0: {bmValider} gives 0, but a set with bmNon still
  // gives 7 and leaves a trace.
  return RepondreSansGestionnaire("AfficherAvecDelai", ABoutons, ReponseAucune, ATitre, ATexte);
}

// Nil is accepted, and while on top it hides the handlers below it until Depiler takes it off.
void TPileGestionMessageSimple::Empiler(const IPtr<IGestionMessageSimple>& AGestion) { FGestions.push_back(AGestion); }

void TPileGestionMessageSimple::Depiler()
{
  if (FGestions.empty())
    LeverErreurPileNonEquilibree();
  // Released outside the vector: a handler that goes may call back into the stack.
  IPtr<IGestionMessageSimple> LGestion = std::move(FGestions.back());
  FGestions.pop_back();
}

// ---- Global functions -----------------------------------------------------------------------

int32_t AfficherMessageSimple(bool AAfficher, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre,
                              TypeBoutonsMessage ABoutons, TControl* AControle, bool AAjusterLargeur, bool AAttendre,
                              TypeEmpilement AEmpilement, TypeOptionsMessage AOptions)
{
  return AfficherParLaPile("AfficherMessageSimple", AAfficher, ATexte, ATitre, AGenre, ABoutons, AControle, AAjusterLargeur, AAttendre,
                           AEmpilement, AOptions);
}

int32_t DemanderConfirmation(const std::string& ATexte, const std::string& ATitre, TypeOptionsMessage AOptions)
{
  // With nobody to ask, bmNon in the set makes the answer 7, so a caller that compares with mrYes
  // does not go ahead.
  return AfficherFormeCourte("DemanderConfirmation", ATexte, ATitre, gmConfirmation, {bmOui, bmNon}, AOptions);
}

int32_t AfficherInformation(const std::string& ATexte, const std::string& ATitre, TypeOptionsMessage AOptions)
{
  return AfficherFormeCourte("AfficherInformation", ATexte, ATitre, gmInformation, {bmValider}, AOptions);
}

int32_t AfficherAvertissement(const std::string& ATexte, TypeOptionsMessage AOptions)
{
  return AfficherFormeCourte("AfficherAvertissement", ATexte, "", gmAvertissement, {bmValider}, AOptions);
}

int32_t AfficherAvertissementAvecTitre(const std::string& ATexte, const std::string& ATitre, TypeOptionsMessage AOptions)
{
  return AfficherFormeCourte("AfficherAvertissementAvecTitre", ATexte, ATitre, gmAvertissement, {bmValider}, AOptions);
}

int32_t AfficherMessageAvecDelai(const std::string& ATexte, const std::string& ATitre, uint32_t ADelai, TypeGenreMessage AGenre,
                                 TypeBoutonsMessage ABoutons, bool AAttendre, TypeEmpilement AEmpilement, TypeOptionsMessage AOptions)
{
  if (IPtr<IPileGestionMessageSimple> LPile = PileCourante())
    return LPile->AfficherAvecDelai(ATexte, ATitre, ADelai, AGenre, ABoutons, AAttendre, AEmpilement, AOptions);
  // With no stack the fallback is 6, not the 0 that the stack's delayed form gives for a nil
  // handler, so {bmValider} can answer either way.
  return RepondreSansGestionnaire("AfficherMessageAvecDelai", ABoutons, ReponseOui, ATitre, ATexte);
}
