/*
 * Plays the user's part when hosting files are generated: one class answers the folder choice, the
 * other the message boxes, and both keep what they were asked. A test sets the answers first, runs
 * the dialog, then reads the records; the lists of boxes and of opened folders grow until the test
 * clears them. The message class is found through the extension registry, so its installer must be
 * alive during the run.
 */
#pragma once
// The folder chooser and the message handler of the hosting-files dialog's tests.

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Fondation/I_GUISystemeFichiers.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Vcl/Forms.h"

// Records the choice asked (with whether the proposed folder existed then) and answers with
// Reponse: the folder chosen, or nothing when Accepter is false.
class TChoixRepertoireHebergementEssai : public TObjetInterfacable, public IGUIChoixRepertoire
{
  VN_CLASSE(TChoixRepertoireHebergementEssai, TObjetInterfacable, IGUIChoixRepertoire)
public:
  bool ChoisirRepertoire(std::string& ARepertoire, bool, const std::string& ATitre, const std::string& ALibelleBouton) override
  {
    Depart = ARepertoire;
    // Looked up during the call, since the folder proposed may be deleted once the choice is over.
    DepartExistait = std::filesystem::is_directory(ARepertoire);
    Titre = ATitre;
    Bouton = ALibelleBouton;
    ++Choix;
    // On a refusal ARepertoire keeps the proposed folder, but the request has already been
    // recorded and counted.
    if (!Accepter)
      return false;
    ARepertoire = Reponse;
    return true;
  }
  bool TesterAcces(const std::string& AChemin, bool) override { return std::filesystem::is_directory(AChemin); }
  void OuvrirExplorateur(const std::string& AChemin) override { Ouverts.push_back(AChemin); }

  bool Accepter = true;
  std::string Reponse;
  int Choix = 0;
  std::string Depart, Titre, Bouton;
  bool DepartExistait = false;
  std::vector<std::string> Ouverts;
};

// Records every box as "kind|title|text"; questions take the next planned answer (Yes when none).
class TMessagesGenerationEssai : public TObjetInterfacable, public IGestionMessageSimple
{
  VN_CLASSE(TMessagesGenerationEssai, TObjetInterfacable, IGestionMessageSimple)
public:
  int32_t Afficher(bool, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre, TypeBoutonsMessage, TControl*, bool,
                   bool, TypeEmpilement, TypeOptionsMessage) override
  {
    Boites.push_back(std::to_string(AGenre) + "|" + ATitre + "|" + ATexte);
    // Another kind of box gets mrYes without using up an answer: with Reponses = {mrNo}, a report
    // shown first leaves mrNo for the next question.
    if (AGenre != gmConfirmation || Reponses.empty())
      return mrYes;
    const int32_t L = Reponses.front();
    Reponses.pop_front();
    return L;
  }
  int32_t AfficherAvecDelai(const std::string&, const std::string&, uint32_t, TypeGenreMessage, TypeBoutonsMessage, bool, TypeEmpilement,
                            TypeOptionsMessage) override
  {
    return mrOk;
  }
  bool EstInteractif() override { return true; }
  std::vector<std::string> Boites;
  std::deque<int32_t> Reponses;
};

// Registers AMessages as the message handler while it lives.
class TMessagesGenerationInstalles
{
public:
  explicit TMessagesGenerationInstalles(const IPtr<TMessagesGenerationEssai>& AMessages)
  {
    TSingletonDictionnaireExtensions::AjouterExtensions(
      {IPileGestionMessageSimple::IID},
      IPtr<IInterface>(static_cast<IPileGestionMessageSimple*>(
        Creer<TPileGestionMessageSimple>(IPtr<IGestionMessageSimple>(static_cast<IGestionMessageSimple*>(AMessages.get()))))));
  }
  // Removal goes by interface identifier, and no handler registered earlier is put back.
  ~TMessagesGenerationInstalles() { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
  // A copy would remove the registration when destroyed, while the first object still counts on
  // it.
  TMessagesGenerationInstalles(const TMessagesGenerationInstalles&) = delete;
  TMessagesGenerationInstalles& operator=(const TMessagesGenerationInstalles&) = delete;
};

// In the form recorded by Afficher: kind 1, an empty title between the two bars, then the text.
inline const std::string QuestionRemplacerHebergement = "1||Des fichiers générés pour la base existent déjà. Voulez-vous les remplacer ?";
