#include "AdminServeur/Serveurs/DialoguesAuthentification.h"

#include <algorithm>

#include "AdminServeur/Serveurs/DlgVerificationMDP.h"
#include "AdminServeur/Serveurs/FicheCreationNouvelUtilisateur.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEditMask.h"
#include "CommunProduits/Fondation/Chaine.h"

TypeMotDePasseOffusque MotDePasseOffusqueTelQueSaisi(std::string_view ATexte)
{
  TypeMotDePasseOffusque LRes;
  LRes.ValeurOffusquee = OffusquerTexte(ATexte);
  return LRes;
}

namespace
{
std::string EnClair(const TypeValeurOffusquee& AValeur)
{
  return AValeur.ValeurOffusquee.empty() ? std::string() : AValeur.ValeurEnClair();
}
}  // namespace

bool ExecuterCreationNouvelUtilisateur(const std::string& ATitre, const std::string& AExplication, TypeOptionsGenerationMotDePasse AOptions,
                                       int32_t ATailleMin, const IPtr<IInformationApplication>& ALienPolitique, std::string& ANom,
                                       std::string& APrenom, TypeLoginOffusque& ALogin, TypeMotDePasseOffusque& AMotDePasse)
{
  TObjetPossede<TFicheCreationNouvelUtilisateur> LFiche = CreerPossede<TFicheCreationNouvelUtilisateur>(nullptr, AOptions, ATailleMin);
  LFiche->SetCaption(ATitre.empty() ? Fiche_CreationNouvelUtilisateur_RS_TitreFenetre.Texte() : ATitre);
  LFiche->Preparer(AExplication, ALienPolitique);
  LFiche->EditNom()->SetText(ANom);
  LFiche->EditPrenom()->SetText(APrenom);
  LFiche->EditLogin()->SetText(EnClair(ALogin));
  std::string LMotDePasse = EnClair(AMotDePasse);
  LFiche->EditMotDePasse()->SetText(LMotDePasse);
  LFiche->EditMotDePasseConf()->SetText(LMotDePasse);
  std::fill(LMotDePasse.begin(), LMotDePasse.end(), '\0');
  if (LFiche->ShowModal() != mrOk)
    return false;
  ANom = std::string(Trim(LFiche->EditNom()->GetText()));
  APrenom = std::string(Trim(LFiche->EditPrenom()->GetText()));
  ALogin = TypeLoginOffusque::Create(Trim(LFiche->EditLogin()->GetText()));
  AMotDePasse = LFiche->MotDePasseValide();
  return true;
}

bool ExecuterVerificationMDP(const std::string& ATitre, const std::string& AExplication, const std::string& ALogin,
                             std::string& ALoginSaisi, TypeMotDePasseOffusque& AMotDePasseSaisi)
{
  ALoginSaisi.clear();
  AMotDePasseSaisi = TypeMotDePasseOffusque();
  TObjetPossede<TDlgVerificationMDP> LFiche = CreerPossede<TDlgVerificationMDP>(nullptr);
  LFiche->SetCaption(ATitre.empty() ? UtilitairesFicheVerificationMDP_RS_TitreFenetre.Texte() : ATitre);
  LFiche->PreparerAffichage(true, AExplication);
  if (!ALogin.empty())
    LFiche->PUserName()->SetText(ALogin);
  LFiche->PUserName()->SetEnabled(true);
  LFiche->EditMotDePasse()->SetText("");
  LFiche->AffecterEditInitial(ALogin.empty() ? static_cast<TWinControl*>(LFiche->PUserName()) : LFiche->EditMotDePasse());
  LFiche->AutoriserSaisie();
  if (LFiche->ShowModal() != mrOk)
    return false;
  ALoginSaisi = LFiche->GetLoginSaisi();
  AMotDePasseSaisi = LFiche->GetMotDePasseSaisi();
  return true;
}
