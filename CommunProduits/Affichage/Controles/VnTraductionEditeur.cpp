#include "CommunProduits/Affichage/Controles/VnTraductionEditeur.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "CommunProduits/Affichage/Controles/RessourcesHtml.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Fondation/JSONUtilitaire.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// The decimal text of a 32-bit mask of button kinds; anything else is no button.
TVnBDBoutons BoutonsDuTexte(std::string_view ATexte)
{
  uint32_t LMasque = 0;
  const char* LFin = ATexte.data() + ATexte.size();
  auto [LPos, LErreur] = std::from_chars(ATexte.data(), LFin, LMasque);
  if (ATexte.empty() || LErreur != std::errc() || LPos != LFin)
    LMasque = 0;
  uint8_t LOctets[4];
  std::memcpy(LOctets, &LMasque, sizeof(LOctets));  // little-endian: bit n is kind n
  return TVnBDBoutons::DepuisOctets(LOctets);
}
}  // namespace

bool LireFicheJson(std::string_view ATexte, TypeFicheJson& AFiche)
{
  AFiche = TypeFicheJson{};
  std::unique_ptr<TJsonObject> LJson = TJSONUtilitaire::Parse(ATexte);
  if (!LJson)
    return false;
  (void)TJSONUtilitaire::GetStringBrute(LJson.get(), "html", AFiche.Html);
  (void)TJSONUtilitaire::GetString(LJson.get(), "titre", AFiche.Titre, -1);
  int32_t LEntier = 0;
  if (TJSONUtilitaire::GetInteger(LJson.get(), "type", LEntier))
    AFiche.Type = LEntier;
  if (TJSONUtilitaire::GetInteger(LJson.get(), "width", LEntier))
    AFiche.Largeur = std::clamp(LEntier, LargeurMinFiche, LargeurMaxFiche);
  if (TJSONUtilitaire::GetInteger(LJson.get(), "height", LEntier))
    AFiche.Hauteur = LEntier;
  std::string LBoutons;
  if (TJSONUtilitaire::GetVariable(LJson.get(), "boutons", TypeHttpSetOf_MrFiche, LBoutons))
    AFiche.Boutons = BoutonsDuTexte(LBoutons);
  return true;
}

TVnTraductionEditeur::TVnTraductionEditeur(TComponent* AOwner) : TVnSkinPanel(AOwner) {}

TVnTraductionEditeur::~TVnTraductionEditeur() = default;

void TVnTraductionEditeur::BeforeDestruction()
{
  // The viewer first, while the box still parents it; then the box.
  if (TVnHTMLViewer* LVue = std::exchange(FVisionneuse, nullptr))
    LVue->Free();
  if (TVnCustomBoiteDeDialogue* LBoite = std::exchange(FBoite, nullptr))
    LBoite->Free();
  TVnSkinPanel::BeforeDestruction();
}

TVnCustomBoiteDeDialogue* TVnTraductionEditeur::CreerBoite(TComponent* AOwner)
{
  if (FFiche.Type == tfBoiteGenerale)
    return TVnCustomBoiteDeDialogue::CreateDialogue<TVnBoiteDeDialogueGenerale>(AOwner, FFiche.Boutons, FFiche.Titre, FVisionneuse);
  if (FFiche.Type < tfInformation || FFiche.Type > tfMonsieurFiche)
    return nullptr;
  IPtr<IFabriqueBoitesFiches> LFabrique = TServiceInscrit<IFabriqueBoitesFiches>::Courant();
  return LFabrique ? LFabrique->CreerBoiteFiche(AOwner, FFiche.Type, FFiche.Boutons, FFiche.Titre, FVisionneuse) : nullptr;
}

bool TVnTraductionEditeur::ChargerFiche(const std::string& ANomRessource)
{
  FNomRessource = ANomRessource;
  FFiche = TypeFicheJson{};
  std::string LTexte;
  if (!TrouverRessourceHtml(ANomRessource, LTexte) || LTexte.empty())
    return false;
  if (!LireFicheJson(LTexte, FFiche))
    return false;
  if (IPtr<ILecteurInspectionStructure> LLecteur = TServiceInscrit<ILecteurInspectionStructure>::Courant();
      LLecteur && LLecteur->InspectionStructure())
    FFiche.Titre = Format("[%s] %s", {FNomRessource, FFiche.Titre});

  if (!FVisionneuse) {
    FVisionneuse = Creer<TVnHTMLViewer>(this);
    FVisionneuse->SetParentColor(true);
    FVisionneuse->SetAutoScroll(true);
  }
  FVisionneuse->Document().SetLineSpacing(lsTiny);
  FVisionneuse->Document().SetHTMLString(FFiche.Html);
  FVisionneuse->SetCompactMode(true);

  const int LPPI = GetCurrentPPI();
  TRect LZone;
  const TRect LTaille = FVisionneuse->CalculerTailleDocument(LZone, ::AdapterAuDPI(FFiche.Largeur, LPPI), nullptr, false);
  const int LLargeur = LTaille.Width();
  const int LHauteur = std::min(LTaille.Height(), ::AdapterAuDPI(HauteurMaxFiche, LPPI));

  FBoite = CreerBoite(FichePremierPlan(nullptr));
  if (!FBoite)
    return false;
  FBoite->FixerTaille(LLargeur + GetSystemMetricsForDpi(SM_CXVSCROLL, LPPI), LHauteur);
  (void)FVisionneuse->ChargerHTML(FFiche.Html);
  return true;
}

int TMonsieurFiche::AfficherFiche(const std::string& AIdentifiant)
{
  if (AIdentifiant.empty())
    return 0;
  TComponent* LProprietaire = FicheProprietaireParDefaut();
  TObjetPossede<TVnTraductionEditeur> LEditeur(Creer<TVnTraductionEditeur>(LProprietaire));
  try {
    if (!LEditeur->ChargerFiche(AIdentifiant))
      return 0;
    return LEditeur->Boite()->ShowModal();
  } catch (const std::exception&) {
    return 0;
  }
}

std::string TMonsieurFiche::TitreFiche(const std::string& AIdentifiant)
{
  std::string LTexte;
  TypeFicheJson LFiche;
  if (!TrouverRessourceHtml(AIdentifiant, LTexte) || LTexte.empty() || !LireFicheJson(LTexte, LFiche))
    return {};
  return LFiche.Titre;
}
