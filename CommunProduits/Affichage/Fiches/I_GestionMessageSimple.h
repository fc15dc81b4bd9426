#pragma once
// The simple-message service: every part of the program that tells the user something or asks
// a question goes through it instead of making a window itself. The handler is found in the
// extension registry through a stack of handlers (IPileGestionMessageSimple); the graphical
// application pushes the skinned handler at its start and pops it at its end.
//
//   if (DemanderConfirmation(LTexte, LTitre) == mrYes) Supprimer();
//   AfficherInformation(LTexte, LTitre);
//   AfficherMessageAvecDelai(LTexte, LTitre, 10000, gmAvertissement, {bmValider}, true, emDefaut, {});
//
// Where nobody can answer (no handler, a nil handler on top of the stack, or a call from
// another thread than the main one) nothing is shown and the answer is the one that commits to
// nothing: Cancel (2) when the buttons asked include Cancel, else No (7) when they include No;
// each such refusal leaves one line in the trace NomTraceMessagesSansReponse. Boxes that only
// inform answer 6 (0 for the delayed form on a nil handler), as the toolkit always did.

#include <cstdint>
#include <string>
#include <vector>

#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Vcl/Forms.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Affichage/Fiches/TypesBoutonsDialogue.h"

// The box that shows the message (one byte); any other value is shown as gmGeneral (callers
// use 5 for a general box with Annuler and Valider).
enum TypeGenreMessage : uint8_t { gmInformation, gmConfirmation, gmGeneral, gmAvertissement, gmMrFiche };

// One bit per button kind of the skinned dialog; bits 5 and 8 to 15 give no button. bmValider is
// "&Valider" in the pair {bmAnnuler, bmValider}, "&Fermer" otherwise.
VN_ENUMERATION(TypeBoutonMessage, bmOui, bmNon, bmAnnuler, bmValider, bmReessayer, bmSansBouton5, bmOuiPourTous, bmNonPourTous,
               bmSansBouton8, bmSansBouton9, bmSansBouton10, bmSansBouton11, bmSansBouton12, bmSansBouton13, bmSansBouton14,
               bmSansBouton15);
// 16 bits, as the callers pass them ({bmOui, bmNon} is 3, {bmValider} is 8).
using TypeBoutonsMessage = TEnsemble<TypeBoutonMessage>;
static_assert(TypeBoutonsMessage::TailleStockage == 2);
TypeBoutonsMessage BoutonsMessageDepuisValeur(uint16_t AValeur);
uint16_t ValeurBoutonsMessage(const TypeBoutonsMessage& ABoutons);

// The button kinds of the skinned dialogs that a set of the simple service shows (its bits
// translated one by one, bit 0 first up to bit 8).
std::vector<TVnBDBouton> BoutonsDialogue(const TypeBoutonsMessage& ABoutons);

// emDefaut keeps the box's own choice, emNonEmpile shows it at once, emEmpile queues it behind
// the messages already on screen.
enum TypeEmpilement : uint8_t { emDefaut, emNonEmpile, emEmpile };

// omHtml: the text is HTML and shown as such; without it the text is shown plain. The other
// bits of the byte are ignored.
VN_ENUMERATION(TypeOptionMessage, omHtml);
using TypeOptionsMessage = TEnsemble<TypeOptionMessage>;

struct IGestionMessageSimple : IInterface
{
  VN_IID(IGestionMessageSimple, "{EA0808FA-1677-44C4-83C8-C5A7B6E6B68E}");
  // The modal result. With AControle (a frame, an HTML viewer...) as the body, the text,
  // AAjusterLargeur, AEmpilement and AOptions are not used. AAttendre false: a queued box frees
  // itself when it closes and the call returns at once.
  virtual int32_t Afficher(bool AAfficher, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre,
                           TypeBoutonsMessage ABoutons, TControl* AControle, bool AAjusterLargeur, bool AAttendre,
                           TypeEmpilement AEmpilement, TypeOptionsMessage AOptions) = 0;
  // The same without a control, closed by itself after ADelai ms (0: no delay).
  virtual int32_t AfficherAvecDelai(const std::string& ATexte, const std::string& ATitre, uint32_t ADelai, TypeGenreMessage AGenre,
                                    TypeBoutonsMessage ABoutons, bool AAttendre, TypeEmpilement AEmpilement,
                                    TypeOptionsMessage AOptions) = 0;
  // Whether the handler shows its messages to a user.
  virtual bool EstInteractif() = 0;
};

struct IPileGestionMessageSimple : IGestionMessageSimple
{
  VN_IID(IPileGestionMessageSimple, "{14D6721D-98EB-431A-AE2A-FBA1A83AA75E}");
  virtual void Empiler(const IPtr<IGestionMessageSimple>& AGestion) = 0;
  // Pops and releases the top handler; an empty stack raises the container's error.
  virtual void Depiler() = 0;
};

// The stack of handlers: each operation goes to the top handler. It holds its handlers' references.
class TPileGestionMessageSimple : public TObjetInterfacable, public IPileGestionMessageSimple
{
  VN_CLASSE(TPileGestionMessageSimple, TObjetInterfacable, IPileGestionMessageSimple, IGestionMessageSimple)
public:
  // The first handler, pushed when not nil.
  explicit TPileGestionMessageSimple(const IPtr<IGestionMessageSimple>& APremier = nullptr);

  int32_t Afficher(bool AAfficher, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre,
                   TypeBoutonsMessage ABoutons, TControl* AControle, bool AAjusterLargeur, bool AAttendre, TypeEmpilement AEmpilement,
                   TypeOptionsMessage AOptions) override;
  int32_t AfficherAvecDelai(const std::string& ATexte, const std::string& ATitre, uint32_t ADelai, TypeGenreMessage AGenre,
                            TypeBoutonsMessage ABoutons, bool AAttendre, TypeEmpilement AEmpilement, TypeOptionsMessage AOptions) override;
  // The stack itself shows nothing.
  bool EstInteractif() override { return false; }
  void Empiler(const IPtr<IGestionMessageSimple>& AGestion) override;
  void Depiler() override;

  size_t Nombre() const { return FGestions.size(); }

private:
  // The top handler (may be nil); raises when the stack is empty.
  IPtr<IGestionMessageSimple> Sommet() const;

  std::vector<IPtr<IGestionMessageSimple>> FGestions;
};

// The answer when nobody can answer: 2 with Cancel among the buttons, else 7 with No, else
// AReponseSansRefus.
int32_t ReponseSansGestionnaire(const TypeBoutonsMessage& ABoutons, int32_t AReponseSansRefus);

// The trace that receives one line for each question refused because nobody could answer it
// (TTraceSimple; nothing is written while no trace of that name exists).
inline constexpr const char* NomTraceMessagesSansReponse = "MessagesSansReponse";
VN_RESOURCESTRING(GestionMessageSimple_RS_TraceSansReponse_SDSS, "%s : réponse %d sans affichage - [%s] %s");

// The global functions (main thread; see the head of this file for the others).
int32_t AfficherMessageSimple(bool AAfficher, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre,
                              TypeBoutonsMessage ABoutons, TControl* AControle, bool AAjusterLargeur, bool AAttendre,
                              TypeEmpilement AEmpilement, TypeOptionsMessage AOptions);
// gmConfirmation, {bmOui, bmNon}.
int32_t DemanderConfirmation(const std::string& ATexte, const std::string& ATitre, TypeOptionsMessage AOptions = {});
// gmInformation, {bmValider}.
int32_t AfficherInformation(const std::string& ATexte, const std::string& ATitre, TypeOptionsMessage AOptions = {});
// No title, gmAvertissement, {bmValider}.
int32_t AfficherAvertissement(const std::string& ATexte, TypeOptionsMessage AOptions = {});
int32_t AfficherAvertissementAvecTitre(const std::string& ATexte, const std::string& ATitre, TypeOptionsMessage AOptions = {});
int32_t AfficherMessageAvecDelai(const std::string& ATexte, const std::string& ATitre, uint32_t ADelai, TypeGenreMessage AGenre,
                                 TypeBoutonsMessage ABoutons, bool AAttendre, TypeEmpilement AEmpilement, TypeOptionsMessage AOptions);
