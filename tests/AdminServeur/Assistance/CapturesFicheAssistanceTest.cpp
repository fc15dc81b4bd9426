// What the user sees of the assistance window: a provider of test actions with three questions
// of the moment, seven answers in one row, three services and a footer of two icon buttons (one
// disabled) and two links, under the header with its title and the console's logo.
#include "tests/Commun/ComparaisonCaptures.h"

#include "AdminServeur/Assistance/FicheAssistance.h"
#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/AdminServeur/Application/FournisseurActionsAssistanceEssai.h"

namespace
{
HWND FicheAssistanceComplete()
{
  static IPtr<TGestionCacheImages> LCache(Creer<TGestionCacheImages>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID}, IPtr<IInterface>(InterfaceDeBase(LCache.get())));
  auto* LPrincipale = Creer<TForm>(Application);
  LPrincipale->SetBounds(0, 0, 1000, 760);
  Application->SetMainForm(LPrincipale);

  static IPtr<TFournisseurActionsAssistanceEssai> LFournisseur(Creer<TFournisseurActionsAssistanceEssai>());
  LFournisseur->Logo = "IconeLogoBvViewerGeogebra";
  LFournisseur->Questions = {{"Nouveautés de la version", 0xE9B9}, {"Rentrée : les étapes", 0xE963}, {"Sauvegarder ses bases", 0xEA3E}};
  LFournisseur->Reponses = {{"Base de connaissances", 0xF128}, {"Forum de discussion", 0xE933},  {"Vidéos", 0xE9AF},
                            {"Documentation", 0xE90B},         {"Questions fréquentes", 0xE989}, {"Sécurité", 0xE936},
                            {"Informations", 0xE99C}};
  LFournisseur->Services = {
    {"Contacter le service d'assistance technique", 0xE910}, {"Compte établissement", 0xF2BE}, {"Être rappelé", 0xE9FC}};
  LFournisseur->Footer = {{"Aide", 0xE99C, GVAA_Visible, TActionFooter::cfFlat},
                          {"Télécharger", 0xE9F9, GVAA_VisibleDisabled, TActionFooter::cfFlat},
                          {"Mentions légales", 0, GVAA_Visible, TActionFooter::cfLien},
                          {"Conditions d'utilisation", 0, GVAA_VisibleDisabled, TActionFooter::cfLien}};
  auto* f = Creer<TFicheAssistance>(LPrincipale, nullptr, IPtr<IFournisseurActionsAssistance>(LFournisseur.get()));
  f->SetBounds(20, 20, f->GetWidth(), f->GetHeight());
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesFicheAssistanceDeathTest, LaFenetreDAssistanceAvecSesBandesEtSonPied)
{
  VN_COMPARER_CAPTURE("Assistance/FicheAssistance", FicheAssistanceComplete, (TToleranceCapture{24, 0.002}));
}
