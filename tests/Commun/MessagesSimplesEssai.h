#pragma once
// A message service that records the texts of its boxes as "kind|text", and each box whole to show
// it afterwards without its modal loop (every box answers Reponse, 1 unless the test sets it),
// and its registration for the life of a test.

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

class TMessagesSimplesEssai : public TObjetInterfacable, public IGestionMessageSimple
{
  VN_CLASSE(TMessagesSimplesEssai, TObjetInterfacable, IGestionMessageSimple)
public:
  struct TBoite
  {
    std::string Texte, Titre;
    TypeGenreMessage Genre = gmInformation;
    TypeBoutonsMessage Boutons;
  };

  int32_t Afficher(bool, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre, TypeBoutonsMessage ABoutons,
                   TControl*, bool, bool, TypeEmpilement, TypeOptionsMessage) override
  {
    Textes.push_back(std::to_string(AGenre) + "|" + ATexte);
    Titres.push_back(ATitre);
    Boites.push_back({ATexte, ATitre, AGenre, ABoutons});
    return Reponse;
  }
  int32_t AfficherAvecDelai(const std::string&, const std::string&, uint32_t, TypeGenreMessage, TypeBoutonsMessage, bool, TypeEmpilement,
                            TypeOptionsMessage) override
  {
    return 1;
  }
  bool EstInteractif() override { return true; }
  std::vector<std::string> Textes;
  std::vector<std::string> Titres;
  std::vector<TBoite> Boites;
  int32_t Reponse = 1;
};

// Registered for the test's life.
class TInscriptionMessagesSimplesEssai
{
public:
  explicit TInscriptionMessagesSimplesEssai(const IPtr<TMessagesSimplesEssai>& AMessages)
      : FPile(Creer<TPileGestionMessageSimple>(IPtr<IGestionMessageSimple>(AMessages.get())))
  {
    TSingletonDictionnaireExtensions::AjouterExtensions({IPileGestionMessageSimple::IID},
                                                        IPtr<IInterface>(static_cast<IPileGestionMessageSimple*>(FPile.get())));
  }
  ~TInscriptionMessagesSimplesEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }

private:
  IPtr<TPileGestionMessageSimple> FPile;
};
