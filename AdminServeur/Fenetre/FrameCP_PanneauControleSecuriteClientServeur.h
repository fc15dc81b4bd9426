#pragma once
// The addresses that reached a managed server over TCP recently, as its security service
// reported them in the security cache: the suspended ones marked "S", their suspensions counted,
// and two buttons to redraw and to release the suspended addresses. The content of the tab
// "Voir les connexions" of the security settings page.
//
//   auto* LPanneau = Creer<TFrameCP_PanneauControleSecuriteClientServeur>(LOnglet);
//   LPanneau->Parent = LOnglet;
//   LPanneau->SurRafraichir = ...;                    // redraw from the cache
//   LPanneau->SurViderListeIPSuspendues = ...;        // LCache->EffacerBlackList()
//   LPanneau->FNiveau = LNiveau;                      // optional: Afficher takes the cache's
//   LPanneau->Afficher(LCache);
//
// The content changes only through Afficher. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/GestionCacheParametresSecurite.h"
#include "AdminServeur/Serveurs/Type_IPPosteConnecte.h"
#include "CommunProduits/Affichage/DonneesListe/I_PortionAffichage.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Affichage/Liste/VnInfoColonneClientGraphique.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TFrameCP_PanneauControleSecuriteClientServeur;
class TVnButton;
class TVnLabel;
class TVnSkinPanel;

VN_RESOURCESTRING(PanneauControleSecurite_RS_Rafraichir, "Rafraîchir");
VN_RESOURCESTRING(PanneauControleSecurite_RS_AdressesConnectees, "Adresses IP connectées");
VN_RESOURCESTRING(PanneauControleSecurite_RS_DebloquerSuspendues, "Débloquer les IP suspendues");
VN_RESOURCESTRING(PanneauControleSecurite_RS_Dernieres60, "Dernières connexions TCP (60 dernières minutes)");
VN_RESOURCESTRING(PanneauControleSecurite_RS_Dernieres30, "Dernières connexions TCP (30 dernières minutes)");
VN_RESOURCESTRING(PanneauControleSecurite_RS_Dernieres10, "Dernières connexions TCP (10 dernières minutes)");
VN_RESOURCESTRING(PanneauControleSecurite_RS_TitreHeure, "Heure");
VN_RESOURCESTRING(PanneauControleSecurite_RS_TitreIP, "IP");
VN_RESOURCESTRING(PanneauControleSecurite_RS_TitreEtat, "État");
VN_RESOURCESTRING(PanneauControleSecurite_RS_TitreNbSusp, "Nb. sus.");
VN_RESOURCESTRING(PanneauControleSecurite_RS_HintIP, "Adresse IP");
VN_RESOURCESTRING(PanneauControleSecurite_RS_HintEtat,
                  "S : Machine dont l'adresse IP est suspendue, elle n'a momentanément pas accès au serveur");
VN_RESOURCESTRING(PanneauControleSecurite_RS_HintNbSusp, "Nombre de suspensions");

// The four columns, in the order of the list.
enum TypeColListIPPosteConnecte : uint8_t { colPosteconnecteHeure, colPosteconnecteIP, colPosteconnecteEtat, colPosteconnecteNbSusp };

// The column's identifier ("ColPosteconnecteHeure"...), title, width at 96 DPI and title hint.
std::string NomColonnePosteConnecte(TypeColListIPPosteConnecte AColonne);
std::string TitreColonnePosteConnecte(TypeColListIPPosteConnecte AColonne);
int32_t LargeurColonnePosteConnecte(TypeColListIPPosteConnecte AColonne);
std::string HintColonnePosteConnecte(TypeColListIPPosteConnecte AColonne);
// The sort kind of the panel's table (1 time, 2 address, 3 state, 4 suspensions) for a column
// name; 0 for a name of no column of the list.
uint8_t TypeTriDeNomColonne(const std::string& ANom);

// One column of the list: draws the cells of its kind for the panel's rows.
class TInfoColonneKltSortedStringListIPPosteConnecte : public TVnInfoColonneSuppressionDefinirColonnesAEradiquer
{
  VN_CLASSE(TInfoColonneKltSortedStringListIPPosteConnecte, TVnInfoColonneSuppressionDefinirColonnesAEradiquer)
public:
  TInfoColonneKltSortedStringListIPPosteConnecte() = default;
  // Adds the column to AListe, named from AColonne's identifier, ALargeur at 96 DPI.
  void CreateCol(TFrameCP_PanneauControleSecuriteClientServeur* AFiche, TVnSkinListe* AListe, TypeColListIPPosteConnecte AColonne,
                 int32_t ALargeur, const std::string& ADefaultHintCelluleTitre);

  TypeColListIPPosteConnecte Colonne() const { return FColonne; }

  // Titles are the grid's (bold); cells are not edited.
  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;

private:
  TypeColListIPPosteConnecte FColonne = colPosteconnecteHeure;
  TFrameCP_PanneauControleSecuriteClientServeur* FFiche = nullptr;  // weak: the frame owns the list
};

// What a data cell shows: its text, font style and colours.
struct TypeRenduCellulePosteConnecte
{
  std::string Texte;
  bool Gras = false;
  bool Italique = false;
  bool TexteRouge = false;
  bool FondRouge = false;
};

class TFrameCP_PanneauControleSecuriteClientServeur : public TVnSkinFrame, public IAffichageTemporaire
{
  VN_CLASSE(TFrameCP_PanneauControleSecuriteClientServeur, TVnSkinFrame, IAffichageTemporaire)
public:
  explicit TFrameCP_PanneauControleSecuriteClientServeur(TComponent* AOwner = nullptr);
  ~TFrameCP_PanneauControleSecuriteClientServeur() override;

  // The cache's security level and workstations, then Construire. Nil: nothing changes.
  void Afficher(TGestionCacheParametresSecurite* ACache);
  // Label by level, sort kind from the list's first cursor, row count, columns, widths.
  void Construire();
  // Fills the table from AListe, dropping the anonymous duplicate of an address.
  void Charger(const std::vector<TypeIPPosteConnecte>& AListe);
  // The number of records of the table that have ARecord's address.
  int32_t NombreEnregistremenIPDansListeIPPosteConnecte(const TypeIPPosteConnecte& ARecord) const;

  // IAffichageTemporaire: the panel shows only what Afficher gave it.
  void Actualiser() override {}

  // The record shown at data row ARang of the list (from 1); nil when there is none.
  const TypeIPPosteConnecte* PosteAuRang(int32_t ARang) const;
  // What the cell of AColonne at data row ARang shows (empty when the row has no record).
  TypeRenduCellulePosteConnecte RenduCellule(TypeColListIPPosteConnecte AColonne, int32_t ARang) const;
  // The text of the top label, "" while the level named none.
  std::string LibelleDerniereConnexion() const;
  uint8_t TypeTri() const { return FTypeTri; }
  TXiIPPosteConnecte* Postes() const { return FPostes; }

  TVnSkinListe* ListeIPPosteConnecte() const { return KltSortedStringListIPPosteConnecte; }
  TVnButton* BoutonRafraichir() const { return KltSpeedButtonRafraichir; }
  TVnButton* BoutonViderListeIPSuspendues() const { return VnbsSkinButtonViderListeIPSuspendues1; }

  // The button handlers.
  void KltSpeedButtonRafraichirClick(TObject* ASender);
  void VnbsSkinButtonViderListeIPSuspendues1Click(TObject* ASender);

  // The security level shown in the label, 1 to 4; the owner may set it before Afficher.
  int32_t FNiveau = 0;
  TNotifyEvent SurRafraichir;
  TNotifyEvent SurViderListeIPSuspendues;

protected:
  void ConstruireFrame() override;

private:
  void LireTypeTri();
  void DefinirColonnes();
  void AjusterColonneIP();
  void ListeSurTrierColonnes(TObject* ASender, TypeTrisChanges AChangements);
  void VnSkinFramePostResize(TObject* ASender);

  TVnSkinPanel* PanelDerniereConnexion = nullptr;
  TVnSkinPanel* PanelEnTete = nullptr;
  TVnLabel* LabelDerniereConnexion = nullptr;
  TVnButton* KltSpeedButtonRafraichir = nullptr;
  TVnSkinPanel* KltPanelIPPosteConnecte = nullptr;
  TVnLabel* LabelIPPosteConnecte = nullptr;
  TVnSkinListe* KltSortedStringListIPPosteConnecte = nullptr;
  TVnSkinPanel* PanelBoutonsIPPosteConnecte = nullptr;
  TVnButton* VnbsSkinButtonViderListeIPSuspendues1 = nullptr;

  IPtr<IInterface> FGardePostes;  // keeps FPostes alive
  TXiIPPosteConnecte* FPostes = nullptr;
  uint8_t FTypeTri = 1;
};
