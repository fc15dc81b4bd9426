#pragma once
// Dialogs described in JSON: a resource of kind HTML (RessourcesHtml.h) holds one JSON object
// that gives an HTML body, a title, the kind of box, a width and the buttons; the editor reads it
// and builds the skinned box around an HTML viewer. TMonsieurFiche is the help-sheet service over
// it (IMonsieurFiche): a sheet shown by resource name, and its title.
//
//   {"type": 3, "titre": "Supprimer ?", "width": 500, "boutons": {"_T": 18, "V": "10"},
//    "html": {"_T": 23, "V": "<p>La base sera <b>supprimée</b>.</p>"}}
//
//   IPtr<IMonsieurFiche> LFiches(Creer<TMonsieurFiche>());
//   if (LFiches->AfficherFiche("MFicheParametresSecurite") == mrYes) ...
//
// A sheet is outside input (a language module can be downloaded): anything but a JSON object is
// no sheet, its numbers are bounded, and the HTML viewer's link rules decide what a link opens.
// Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"
#include "CommunProduits/Affichage/Fiches/TypesBoutonsDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

class TVnHTMLViewer;
class TVnCustomBoiteDeDialogue;

// The kinds of box a sheet asks for.
enum : int32_t { tfBoiteGenerale = 1, tfInformation = 2, tfConfirmation = 3, tfMonsieurFiche = 4 };

// Lengths at 96 DPI: the default layout width of the body and the highest body shown.
inline constexpr int32_t LargeurFicheParDefaut = 800;
inline constexpr int32_t HauteurFicheParDefaut = 600;
inline constexpr int HauteurMaxFiche = 768;
// A width read from a sheet is kept within these bounds, so that a sheet cannot ask for a
// layout surface of any size.
inline constexpr int32_t LargeurMinFiche = 50;
inline constexpr int32_t LargeurMaxFiche = 4000;

// What a sheet's JSON gives, its defaults where a member is absent or unreadable.
struct TypeFicheJson
{
  std::string Html;
  std::string Titre;
  int32_t Type = tfMonsieurFiche;
  int32_t Largeur = LargeurFicheParDefaut;
  int32_t Hauteur = HauteurFicheParDefaut;
  TVnBDBoutons Boutons{VnBFermer};
};

// False for a text that is not a JSON object: no sheet.
[[nodiscard]] bool LireFicheJson(std::string_view ATexte, TypeFicheJson& AFiche);

// The global library option that shows the resource name of a JSON-described dialog before its
// title, read when a sheet loads. The settings register its reader; without one it is off.
struct ILecteurInspectionStructure : IInterface
{
  VN_IID(ILecteurInspectionStructure, "{0B8C6E2D-3F71-4A95-8D14-6E9A2C5B7F30}");
  virtual bool InspectionStructure() = 0;
};

// The information box, the confirmation and the Monsieur Fiche box of the message boxes, made by
// their module, which registers this maker (TInscriptionService<IFabriqueBoitesFiches>); until
// one is registered sheets of those kinds build no box.
struct IFabriqueBoitesFiches : IInterface
{
  VN_IID(IFabriqueBoitesFiches, "{8E41A7D3-6C2B-4F05-B9E8-1D3F5A7C2E96}");
  // The box of kind AType (tfInformation, tfConfirmation, tfMonsieurFiche) around ACorps, owned
  // by AOwner; nil for another kind. The buttons are the confirmation's, the title the Monsieur
  // Fiche box's.
  virtual TVnCustomBoiteDeDialogue* CreerBoiteFiche(TComponent* AOwner, int32_t AType, TVnBDBoutons ABoutons, const std::string& ATitre,
                                                    TControl* ACorps) = 0;
};

class TVnTraductionEditeur : public TVnSkinPanel
{
  VN_CLASSE(TVnTraductionEditeur, TVnSkinPanel)
public:
  explicit TVnTraductionEditeur(TComponent* AOwner = nullptr);
  ~TVnTraductionEditeur() override;
  void BeforeDestruction() override;

  // Reads the sheet and builds its box; false when there is none (no resource, not a JSON
  // object, a kind that builds no box).
  bool ChargerFiche(const std::string& ANomRessource);

  const std::string& NomRessource() const { return FNomRessource; }
  const TypeFicheJson& Fiche() const { return FFiche; }
  uint8_t Genre() const { return static_cast<uint8_t>(FFiche.Type); }
  TVnHTMLViewer* Visionneuse() const { return FVisionneuse; }
  TVnCustomBoiteDeDialogue* Boite() const { return FBoite; }

private:
  TVnCustomBoiteDeDialogue* CreerBoite(TComponent* AOwner);

  std::string FNomRessource;
  TypeFicheJson FFiche;
  TVnHTMLViewer* FVisionneuse = nullptr;  // owned by the editor
  TVnCustomBoiteDeDialogue* FBoite = nullptr;  // owned by the editor
};

class TMonsieurFiche : public TObjetInterfacable, public IMonsieurFiche
{
  VN_CLASSE(TMonsieurFiche, TObjetInterfacable, IMonsieurFiche)
public:
  // The modal result of the pressed button; 0 for an empty identifier, no sheet, no box or an
  // error while showing.
  int AfficherFiche(const std::string& AIdentifiant) override;
  std::string TitreFiche(const std::string& AIdentifiant) override;
};
