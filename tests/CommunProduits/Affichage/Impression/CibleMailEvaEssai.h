#pragma once
// A report whose recipients' postal fields come from a table, and a postal-mail target that
// records what it asks of the service. The target's tests and its screenshot share them.
#include <map>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Impression/ImpressionCibleRapportMailEva.h"
#include "RapportEssai.h"

namespace essai_rapport
{
// The postal fields come from a table by recipient name; a recipient missing from it has no
// address.
class TRapportCourrierEssai : public TRapportEssai
{
  VN_CLASSE(TRapportCourrierEssai, TRapportEssai)
public:
  TypeDestinataireMaileva GetChampsIndividuMaileva(const TypeDestinataireImpressionCourrier& ADestImpression, int, bool) override
  {
    const auto i = Pays.find(ADestImpression.FNom);
    if (i == Pays.end())
      throw EExceptionImpression("Adresse incomplète");
    TypeDestinataireMaileva LChamps;
    LChamps.Civ = "M.";
    LChamps.Nom = ADestImpression.FNom;
    LChamps.Prenom = "Jean";
    LChamps.Pays = i->second;
    return LChamps;
  }
  std::map<std::string, std::string> Pays;
};

// Records what the target asks of the service.
class TCibleMailEvaEssai : public TCibleRapportMailEva
{
  VN_CLASSE(TCibleMailEvaEssai, TCibleRapportMailEva)
public:
  using TCibleRapportMailEva::TCibleRapportMailEva;
  void GetIdentifiantPli(std::string& AIdentifiant, TStream&, const TypeDestinataireMaileva& AChamps) override
  {
    AIdentifiant = "PLI-" + AChamps.Nom;
  }
  void SignalerRefus(const std::string& AIdentifiant, TypeRefusEnvoiVersMaileva ARefus) override
  {
    Refus.push_back(AIdentifiant + "|" + std::to_string(ARefus));
  }
  void EnvoyerManifestes(std::map<std::string, std::vector<uint8_t>>& AManifestes) override { Manifestes = AManifestes; }
  bool ValiderEnvoi() override
  {
    ++Validations;
    return true;
  }
  int32_t GetIdentifiantLettre(TStream&) override { return 7; }
  void GetNomLettre(std::string& ANom, TStream&) override { ANom = NomLettre; }
  void GetContexteEnvoi(IPtr<IContexteEnvoiMaileva>& AContexte) override { AContexte = Contexte; }
  void GetDestinatairesDejaEnvoyes(TypeListeDestinatairesCourrier& ADestinataires) override { ADestinataires = DejaEnvoyes; }
  void DemarrerEnvoi(const IPtr<IProgression>&) override {}

  struct TContexte : TObjetInterfacable, IContexteEnvoiMaileva
  {
    VN_CLASSE(TContexte, TObjetInterfacable, IContexteEnvoiMaileva)
  public:
    bool VerifierContexte(std::string& AProbleme) override { return Probleme; }
    bool Probleme = false;
  };
  IPtr<TContexte> ContexteEssai = Creer<TContexte>();
  IPtr<IContexteEnvoiMaileva> Contexte = IPtr<IContexteEnvoiMaileva>(ContexteEssai.get());
  std::vector<std::string> Refus;
  std::map<std::string, std::vector<uint8_t>> Manifestes;
  TypeListeDestinatairesCourrier DejaEnvoyes;
  std::string NomLettre;
  int Validations = 0;
};

}  // namespace essai_rapport
