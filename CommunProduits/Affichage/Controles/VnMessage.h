#pragma once
// The message boxes of the toolkit: the skinned dialog turned into a borderless box with a
// coloured title band and a glyph (TVnCustomMessage), in three kinds: information (queued behind
// the messages on screen), confirmation (shown at once) and the Monsieur Fiche box. Queued boxes
// wait in TPileMessagesEnAttente, first in first out, and are shown one after the other.
//
//   auto* LBoite = Creer<TVnConfirmation>(FicheProprietaireParDefaut(), TVnBDBoutons{VnBYes, VnBNo}, LCadre);
//   LBoite->Afficher(true);
//   const int LResultat = TVnCustomBoiteDeDialogue::ResultatDuBouton(LBoite->BoutonEnfonce());
//   LBoite->Free();
//
// A queued box shown with AAttendre false frees itself when it closes. Main thread only.

#include <deque>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Fondation/ClasseFinalisable.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"

class TVnPanelTitre;

VN_RESOURCESTRING(VnMessage_RS_Information, "Information");
VN_RESOURCESTRING(VnMessage_RS_Confirmation, "Confirmation");

// Colours of the title bands (platform colour values) and the glyphs of the kinds.
inline constexpr TColor CouleurTitreInformation = TColor(0x65941B);
inline constexpr TColor CouleurTitreConfirmation = TColor(0x5555E5);
inline constexpr TColor CouleurTitreMrFiche = TColor(0x198FF3);
inline constexpr TypeCodeChar GlypheInformation = 0xF05A;
inline constexpr TypeCodeChar GlypheConfirmation = 0xF06A;
inline constexpr TypeCodeChar GlypheMrFiche = 0xF059;

struct IGestionEmpilable : IInterface
{
  VN_IID(IGestionEmpilable, "{026E9895-F86C-4C04-83E3-C974CDAEFD62}");
  virtual void SetEmpilable(bool AValeur) = 0;
};

// The application name of the captions: the identity's display name when it is registered, else
// the executable's file name without extension.
std::string NomApplicationMessages();

class TVnCustomMessage : public TVnCustomBoiteDeDialogue, public IGestionEmpilable
{
  VN_CLASSE(TVnCustomMessage, TVnCustomBoiteDeDialogue, IGestionEmpilable)
public:
  using TVnCustomBoiteDeDialogue::TVnCustomBoiteDeDialogue;
  void BeforeDestruction() override;

  void SetEmpilable(bool AValeur) override { FEmpilable = AValeur; }
  bool GetEmpilable() const { return FEmpilable; }
  void SetGlyphe(const TypeInfoChar& AGlyphe);
  void SetCouleurTitre(TColor ACouleur);
  TColor GetCouleurTitre() const { return FCouleurTitre; }
  TVnPanelTitre* PanelTitre() const { return FTitre; }
  // Whether the box frees itself when it closes (a queued box not awaited).
  bool LibereALaFermeture() const { return FLibererALaFermeture; }

  void CreerEntete() override;
  int HauteurEntete() override;
  void MettreAJourAide() override;
  void SetTitre(const std::string& ATitre) override;
  // Queued: behind the boxes waiting (AAttendre false: returns at once, the box frees itself when
  // closed); else shown now. Then every waiting box is shown in turn, oldest first.
  void Afficher(bool AAttendre) override;
  bool EstModale() override { return false; }

  virtual void InitialiserGenre() {}
  virtual void SurAffichage(TObject* ASender);
  virtual void FocaliserBoutonParDefaut();

  TNotifyEvent SurAide;

protected:
  void ConstruireFiche() override;
  void Paint() override;
  void DoClose(TCloseAction& AAction) override;
  // The title colour, the white glyph and the stacking of a kind.
  void AppliquerGenre(TColor ACouleur, TypeCodeChar AGlyphe, bool AEmpilable);

private:
  void SurAideTitre(TObject* ASender);
  void SurSourisTitre(TObject* ASender, TMouseButton AButton, TShiftState AShift, int X, int Y);

  TVnPanelTitre* FTitre = nullptr;  // owned by the box
  bool FEmpilable = false;
  bool FLibererALaFermeture = false;
  TColor FCouleurTitre = CouleurTitreInformation;
};

class TVnInformation : public TVnCustomMessage
{
  VN_CLASSE(TVnInformation, TVnCustomMessage)
public:
  TVnInformation(TComponent* AOwner, TControl* AControle);
  // The boxes of this kind built on a set of their own (the boxes with check boxes).
  TVnInformation(TComponent* AOwner, TVnBDBoutons ABoutons, TControl* AControle);
  void InitialiserGenre() override;
};

class TVnConfirmation : public TVnCustomMessage
{
  VN_CLASSE(TVnConfirmation, TVnCustomMessage)
public:
  TVnConfirmation(TComponent* AOwner, TVnBDBoutons ABoutons, TControl* AControle);
  void InitialiserGenre() override;
};

class TVnMrFiche : public TVnCustomMessage
{
  VN_CLASSE(TVnMrFiche, TVnCustomMessage)
public:
  TVnMrFiche(TComponent* AOwner, const std::string& ATitre, TControl* AControle);
  void InitialiserGenre() override;
};

// The queue of the boxes waiting to be shown and the list of the boxes shown (neither owns
// them; a box leaves both when it is freed). At each idle step, when no shown box is visible,
// the waiting boxes are shown in turn.
class TPileMessagesEnAttente : public TServiceVarneNonReentrant
{
  VN_CLASSE(TPileMessagesEnAttente, TServiceVarneNonReentrant)
public:
  void Mettre(TVnCustomMessage* ABoite) { FEnAttente.push_back(ABoite); }
  // Shows the box modally, as a shown box.
  void AfficherMaintenant(TVnCustomMessage* ABoite);
  // Shows every waiting box in turn, oldest first.
  void AfficherEnAttente();
  bool UneBoiteAfficheeVisible() const;
  // While a shown box is visible and the application is not terminating: a shown box that has
  // its answer already is hidden, and the messages are handled.
  void AttendreBoitesAffichees();
  void Oublier(TVnCustomMessage* ABoite);
  size_t NombreEnAttente() const { return FEnAttente.size(); }
  const std::vector<TVnCustomMessage*>& Affichees() const { return FAffichees; }

  [[nodiscard]] bool Executer() override;

private:
  std::deque<TVnCustomMessage*> FEnAttente;
  std::vector<TVnCustomMessage*> FAffichees;
};

// The one queue, made on first use and registered as an idle service (first priority, active);
// unregistered and freed at exit.
class TSingletonPileMessagesEnAttente : public TClasseFinalisable
{
  VN_CLASSE(TSingletonPileMessagesEnAttente, TClasseFinalisable)
public:
  static TPileMessagesEnAttente& Instance();
  // Nil before the first use.
  static TPileMessagesEnAttente* InstanceExistante();
  static void Finaliser();
};
