#pragma once
// Doubles of the mail-profile dialog's tests: a profile service that notes its calls and refuses
// the ones it is told to, the in-place entry answering for the user, and the dialog's list rows
// as a user reaches them (select, create, rename, delete).

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "AdminServeur/Messagerie/FicheGestionProfilsMessagerie.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

// Calls are noted as "SupprimerProfil id", "AjouterProfil nom" and "ModifierProfil id nom".
class TServiceProfilsNotant : public TObjetInterfacable, public IServiceProfilsMessagerie
{
  VN_CLASSE(TServiceProfilsNotant, TObjetInterfacable, IServiceProfilsMessagerie)
public:
  TArrayProfilMessagerie Profils;
  std::vector<std::string> Appels;
  std::set<std::string> Refus;

  TArrayProfilMessagerie RecupererListe() override { return Profils; }
  void AjouterProfil(const TypeProfilMessagerie& AProfil) override { Noter("AjouterProfil " + AProfil.Nom); }
  void ModifierProfil(const std::string& AIdentifiant, const TypeProfilMessagerie& AProfil) override
  {
    Noter("ModifierProfil " + AIdentifiant + " " + AProfil.Nom);
  }
  void SupprimerProfil(const std::string& AIdentifiant) override { Noter("SupprimerProfil " + AIdentifiant); }

private:
  void Noter(const std::string& AAppel)
  {
    Appels.push_back(AAppel);
    if (Refus.count(AAppel))
      throw Exception("Refusé : " + AAppel);
  }
};

// Each entry takes the next answer (nullopt: cancelled) and notes what it was offered.
class TSaisiesProfilsEssai : public TObjetInterfacable, public ISaisiesSurPlace
{
  VN_CLASSE(TSaisiesProfilsEssai, TObjetInterfacable, ISaisiesSurPlace)
public:
  bool SaisirTexteDansRect(TControl*, const TRect&, int ALongueurMax, bool, bool, TypeFiltreToucheValidation,
                           TypeToucheDeValidation& AToucheFinale, std::string& ATexte, const TypeProcKeyOverride&, bool) override
  {
    Proposes.push_back(ATexte);
    LongueursMax.push_back(ALongueurMax);
    AToucheFinale = tvRetour;
    std::optional<std::string> LReponse;
    if (!Reponses.empty()) {
      LReponse = Reponses.front();
      Reponses.pop_front();
    }
    if (!LReponse)
      return false;
    ATexte = *LReponse;
    return true;
  }
  std::deque<std::optional<std::string>> Reponses;
  std::vector<std::string> Proposes;
  std::vector<int> LongueursMax;
};

inline TypeProfilMessagerie ProfilEssai(const std::string& AIdentifiant, const std::string& ANom, const std::string& AServeur)
{
  TypeProfilMessagerie p;
  p.Identifiant = AIdentifiant;
  p.Nom = ANom;
  p.ConfigSmtp.CompleterValeursParDefaut();
  p.ConfigSmtp.NomServeur = AServeur;
  p.ConfigSmtp.NomClient = "poste.lycee.fr";
  return p;
}

// The dialog's list as the user works it.
struct TListeProfilsEssai
{
  TFicheGestionProfilsMessagerie* Fiche;

  TVarneListe* Grille() const { return Fiche->ListeProfils->Grille(); }
  std::vector<std::string> Noms() const
  {
    std::vector<std::string> L;
    for (int32_t r = 1; r <= Fiche->AffichageProfils()->NombreArticles(); ++r)
      L.push_back(Article(r).Profil.Nom);
    return L;
  }
  TypeAffProfilMessagerie Article(int32_t ARang) const
  {
    TypeAffProfilMessagerie a;
    EXPECT_TRUE(Fiche->AffichageProfils()->LireArticle(Fiche->ArticleDeLigne(ARang), a)) << ARang;
    return a;
  }
  int32_t Rang(const std::string& ANom) const
  {
    const std::vector<std::string> L = Noms();
    for (size_t i = 0; i < L.size(); ++i)
      if (L[i] == ANom)
        return static_cast<int32_t>(i) + 1;
    ADD_FAILURE() << ANom;
    return 0;
  }
  TypeAffProfilMessagerie Article(const std::string& ANom) const { return Article(Rang(ANom)); }
  // A click on the row: the list's request, then its selection.
  void Selectionner(const std::string& ANom) const
  {
    Grille()->SelectionnerLigneSeule(TListCoord::Create(0, Grille()->FixedRows() + Rang(ANom) - 1));
  }
  void Creer() const { Grille()->ClicLigneCreation(0); }
  void Renommer(const std::string& ANom) const
  {
    Selectionner(ANom);
    (void)Grille()->EditerCellule(TListCoord::Create(0, Grille()->FixedRows() + Rang(ANom) - 1));
  }
  void Supprimer(const std::string& ANom) const
  {
    Selectionner(ANom);
    Grille()->DemanderSuppressionSelection();
  }
};
