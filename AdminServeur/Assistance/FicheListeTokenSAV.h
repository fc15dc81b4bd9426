#pragma once
// The temporary accesses to the establishment's data given to the support technicians, listed
// so that the user ticks the ones to revoke, or the ones to grant with a number of days and the
// ticket of the request. The rows come from a list manager the caller supplies, and the ticked
// rows go back to it: the dialog holds no access rule of its own.
//
//   if (EditerListeTokenSAV(this, LGestionnaire, true)) ...   // granted, LGestionnaire applied them
//
// No service of the console implements the manager: only a caller that has one offers the
// dialog. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/DonneesListe/XiTableAffListe.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Liste/VnInfoColonneClientGraphique.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Interface.h"

class TVnButton;
class TVnEdit;
class TVnLabel;
class TVnLabelPoliceLibre;
class TVnNumericEdit;
class TVnSkinListe;
class TVnSkinPanel;
class TFicheListeTokenSAV;

VN_RESOURCESTRING(FicheListeTokenSAV_RS_Valider, "&Valider");
VN_RESOURCESTRING(FicheListeTokenSAV_RS_Annuler, "&Annuler");
VN_RESOURCESTRING(FicheListeTokenSAV_RS_ChampObligatoire, "* Champ obligatoire");
VN_RESOURCESTRING(FicheListeTokenSAV_RS_Ticket, "Numéro de ticket concerné par votre demande *");
VN_RESOURCESTRING(FicheListeTokenSAV_RS_RevoqueApres, "Ce nouvel accès sera révoqué après");
VN_RESOURCESTRING(FicheListeTokenSAV_RS_Jours, "jours.");
VN_RESOURCESTRING(FicheListeTokenSAV_RS_TitreAttribution, "Attribuer de nouveaux droits d'accès à mes données");
VN_RESOURCESTRING(FicheListeTokenSAV_RS_ConsigneRevocation, "Cochez les accès que vous souhaitez révoquer");
VN_RESOURCESTRING(FicheListeTokenSAV_RS_TitreRevocation, "Révoquer l'accès à mes données");
VN_RESOURCESTRING(FicheListeTokenSAV_RS_AucuneLigneCochee, "Vous n'avez coché aucune ligne.");
VN_RESOURCESTRING(FicheListeTokenSAV_RS_Genre, "Genre");
VN_RESOURCESTRING(FicheListeTokenSAV_RS_Nom, "Nom");
VN_RESOURCESTRING(FicheListeTokenSAV_RS_Prenom, "Prenom");
VN_RESOURCESTRING(FicheListeTokenSAV_RS_Nature, "Nature");
VN_RESOURCESTRING(FicheListeTokenSAV_RS_Validite, "Validite");

// The days a new access lasts unless the user types another number.
inline constexpr int32_t NbJoursTokenSAVParDefaut = 5;
// The check column's title glyph.
inline constexpr TypeCodeChar GlypheColonneCocheTokenSAV = 0xF046;

// One temporary access.
struct TypeTokenSAV
{
  bool Visible = false;
  int32_t ChampTri = 0;  // rank in the current sort, kept by the display table
  uint32_t Numero = 0;  // the access's identifier
  std::string GenreRessource;  // kind of person or resource concerned
  std::string Nom;
  std::string Prenom;
  std::string Droits;  // nature of the rights given
  TDateTime DateFinValidite = 0;
  bool Coche = false;
};
VN_RECORD(TypeTokenSAV, VN_CHAMP(Visible), VN_CHAMP(ChampTri), VN_CHAMP(Numero), VN_CHAMP(GenreRessource), VN_CHAMP(Nom), VN_CHAMP(Prenom),
          VN_CHAMP(Droits), VN_CHAMP_TYPE(DateFinValidite, TTypeInfoDateTime), VN_CHAMP(Coche));

VN_ENUMERATION(TypeColonneListeTokenSAV, colCoche, colGenre, colNom, colPrenom, colNature, colValidite);

// What the user typed beside the ticked rows when new accesses are granted.
struct TypeAttributionTokenSAV
{
  int32_t NbJours = NbJoursTokenSAVParDefaut;
  std::string Ticket;  // trimmed, in a valid format
};

class TTableAffTokenSAV;

// The source of the rows and the executor of the ticked ones.
struct IGestionnaireListeTokenSAV : IInterface
{
  VN_IID(IGestionnaireListeTokenSAV, "{4E1B7C2A-93D5-4F60-8A2E-6C0B1D9F3A57}");
  // Puts the rows in the table; ARevocation: the dialog revokes (else it grants).
  virtual void Remplir(TTableAffTokenSAV* ATable, bool ARevocation) = 0;
  // Carries out the ticked rows: revoked without AAttribution, granted with it.
  virtual void Appliquer(TTableAffTokenSAV* ATable, const std::optional<TypeAttributionTokenSAV>& AAttribution) = 0;
  // Whether a caller should offer the dialog at all.
  virtual bool EstDisponible() = 0;
};

// The rows shown: the visible ones in the order of the sort column and the list's direction.
class TTableAffTokenSAV : public TXiTableAffListe<TypeTokenSAV>
{
  VN_CLASSE(TTableAffTokenSAV, TXiTableAffListe<TypeTokenSAV>)
public:
  TTableAffTokenSAV();

  TypeColonneListeTokenSAV GetColonneTri() const { return FColonneTri; }
  // Re-sorts on that column.
  void SetColonneTri(TypeColonneListeTokenSAV AColonne);
  // Recomputes the visible rows and their order, after a filling or a change of direction.
  void Actualiser();
  // The comparison on the sort column alone, before the direction; the check and nature
  // columns hold every pair equal.
  static int32_t ComparerSurColonne(const TypeTokenSAV& A, const TypeTokenSAV& B, TypeColonneListeTokenSAV AColonne);
  int32_t ComparerLignesT(const TypeTokenSAV& A, const TypeTokenSAV& B) override;

  // The row shown at rank ARang (from 1); nil when none.
  TypeTokenSAV* LigneAuRang(int32_t ARang);
  // Ticks or unticks the row of that article; false when there is none.
  bool InverserCoche(uint32_t ANumero);
  // The identifiers of the ticked rows, in display order.
  std::vector<uint32_t> NumerosCoches();

private:
  TypeColonneListeTokenSAV FColonneTri = colValidite;
};

// The name, width and title of a column.
std::string NomColonneTokenSAV(TypeColonneListeTokenSAV AColonne);
bool ColonneTokenSAVDeNom(const std::string& ANom, TypeColonneListeTokenSAV& AColonne);

// One column of the list; only the check column is editable, by a click.
class TInfoColonneToken : public TVnInfoColonneClientGraphique
{
  VN_CLASSE(TInfoColonneToken, TVnInfoColonneClientGraphique)
public:
  TInfoColonneToken() = default;
  // Adds the column to the dialog's list.
  void CreateCol(TFicheListeTokenSAV* AFiche, TTableAffTokenSAV* ATable, TypeColonneListeTokenSAV ACol);

  TypeColonneListeTokenSAV Col() const { return FCol; }
  bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell) override;
  TypeActionEdition GetActionEdition(uint32_t ANumero, int32_t ARang) override { return aeClick; }
  void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition) override;

private:
  TypeColonneListeTokenSAV FCol = colCoche;
  TTableAffTokenSAV* FTableAff = nullptr;  // weak: the dialog owns it and outlives its columns
  TFicheListeTokenSAV* FFiche = nullptr;  // weak
};

class TFicheListeTokenSAV : public TVnSkinForm
{
  VN_CLASSE(TFicheListeTokenSAV, TVnSkinForm)
public:
  // AAttribution: the dialog grants new accesses (else it revokes).
  TFicheListeTokenSAV(TComponent* AOwner, const IPtr<IGestionnaireListeTokenSAV>& AGestionnaire, bool AAttribution);

  // Hands the table to the manager, with the days and the ticket when granting; the caller runs
  // it once the dialog closed with OK.
  void Appliquer();
  // Re-sorts and shows the table's rows.
  void Actualiser();

  // The handlers, public so that the tests drive them as the controls do.
  void ListeTokenSAVSurTrierColonnes(TObject* ASender, TypeTrisChanges AChangements);
  void BtnValiderClick(TObject* ASender);
  // The tick of the row shown at data row ARang (from 1).
  void InverserCocheAuRang(int32_t ARang);

  bool ModeAttribution() const { return FAttribution; }
  TTableAffTokenSAV* Table() const { return FTable.get(); }
  TVnLabelPoliceLibre* LabelConsignes() const { return FLabelConsignes; }
  TVnSkinListe* ListeTokenSAV() const { return FListeTokenSAV; }
  TVnSkinPanel* PanelDureeValidite() const { return FPanelDureeValidite; }
  TVnLabel* LabelNbJours1() const { return FLabelNbJours1; }
  TVnNumericEdit* EditNbJours() const { return FEditNbJours; }
  TVnLabel* LabelNbJours2() const { return FLabelNbJours2; }
  TVnSkinPanel* PanelTicketSAV() const { return FPanelTicketSAV; }
  TVnLabel* LabelTicket() const { return FLabelTicket; }
  TVnEdit* EditTicketSAV() const { return FEditTicketSAV; }
  TVnButton* BtnValider() const { return FBtnValider; }
  TVnButton* BtnAnnuler() const { return FBtnAnnuler; }

protected:
  void ConstruireFiche() override;
  void DoShow() override;
  void DoClose(TCloseAction& AAction) override;
  void BeforeDestruction() override;

private:
  void CreerPanneauDuree();
  void CreerPanneauTicket();
  void CreerColonnes();
  void FormPostResize(TObject* ASender);

  IPtr<IGestionnaireListeTokenSAV> FGestionnaire;
  bool FAttribution;
  TObjetPossede<TTableAffTokenSAV> FTable;
  // Owned by the form.
  TVnLabelPoliceLibre* FLabelConsignes = nullptr;
  TVnSkinListe* FListeTokenSAV = nullptr;
  TVnSkinPanel* FPanelDureeValidite = nullptr;
  TVnLabel* FLabelNbJours1 = nullptr;
  TVnNumericEdit* FEditNbJours = nullptr;
  TVnLabel* FLabelNbJours2 = nullptr;
  TVnSkinPanel* FPanelTicketSAV = nullptr;
  TVnLabel* FLabelTicket = nullptr;
  TVnEdit* FEditTicketSAV = nullptr;
  TVnSkinPanel* FPanelBouton = nullptr;
  TVnButton* FBtnValider = nullptr;
  TVnButton* FBtnAnnuler = nullptr;
};

// Shows the dialog modally over AOwner and, when it closes with OK, has the manager apply it.
// False without a manager, when the manager is not available, when the user cancelled, or when
// applying failed (its message shown in a warning box; an abort silently).
bool EditerListeTokenSAV(TComponent* AOwner, const IPtr<IGestionnaireListeTokenSAV>& AGestionnaire, bool AAttribution);
