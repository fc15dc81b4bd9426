/*
 * Stands in for what surrounds the banner with objects that answer from public fields and record
 * some of the calls they receive. A test fills the fields first, lets the code under test call
 * through the interfaces or the overridden methods, then reads the recorded calls back. No command
 * changes the state reported afterwards, so a test that needs a new state must set it itself.
 */
#pragma once
// The doubles of the banner tests: the database service a server answers with, the page host,
// a server whose locality the test sets, and the banner with the put-into-service command and
// the publication report the test gives.
#include <string>
#include <vector>

#include "AdminServeur/Application/FrameBandeauServeurHalvec.h"
#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "tests/AdminServeur/Serveurs/DoublesServeursAdministres.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"

// ChargerBase on "a.bvn" followed by FermerBase leaves FAppels as "charger a.bvn", "fermer", while
// FInfos stays as the test set it. Save-as, copy, the recent-list limit and archive decryption
// leave no trace there.
class TServiceBaseEssai : public TObjetInterfacable, public IServiceASFichierBase
{
  VN_CLASSE(TServiceBaseEssai, TObjetInterfacable, IServiceASFichierBase)
public:
  void GetInfos(TypeInfosBaseChargee& AInfos, TypeInfosDernieresBasesOuvertesAS& ADernieres) override
  {
    AInfos = FInfos;
    ADernieres = FDernieres;
  }
  // Only the name is recorded: the flags are dropped and the last string, an output, is left
  // untouched.
  void ChargerBase(const std::string& ANom, const std::string&, bool, bool, std::string&) override { FAppels.push_back("charger " + ANom); }
  void FermerBase() override { FAppels.push_back("fermer"); }
  void EnregistrerBase() override { FAppels.push_back("enregistrer"); }
  void EnregistrerBaseSous(const std::string&) override {}
  std::vector<uint8_t> CreerCopieDeLaBase() override { return {}; }
  void SetMaxDernieresBasesOuvertesVisibles(int32_t) override {}
  void DechiffrerArchiveBase(const std::string&, const std::string&) override {}
  TypeInfosBaseChargee FInfos;
  TypeInfosDernieresBasesOuvertesAS FDernieres;
  std::vector<std::string> FAppels;
};

class TFournisseurEssai : public TObjetInterfacable, public IFournisseurInfosFichier
{
  VN_CLASSE(TFournisseurEssai, TObjetInterfacable, IFournisseurInfosFichier)
public:
  std::string GetExtension() override { return ".bvn"; }
  TypeDefinitionsFiltre GetDefinitionsFiltre(bool) override { return {}; }
  TypeFichiersAnnexesArchives GetFichiersAnnexesArchives() override { return {}; }
  TypeFichiersAnnexesArchives GetFichiersAnnexesArchivesLocales() override { return {}; }
};

// Addresses are kept in call order, duplicates included; the other requests are ignored.
class THoteEssai : public TObjetInterfacable, public IControleCollectionAffichage
{
  VN_CLASSE(THoteEssai, TObjetInterfacable, IControleCollectionAffichage)
public:
  void OngletDeAdresse(const std::string& AAdresse) override { FAdresses.push_back(AAdresse); }
  void SetEnabled(bool) override {}
  void Invalidate() override {}
  void ReconstruireOnglets() override {}
  std::vector<std::string> FAdresses;
};

// The using-declaration makes SetLocal callable from a test without changing what it does.
class TServeurBandeauEssai : public TServeurEssai
{
  VN_CLASSE(TServeurBandeauEssai, TServeurEssai)
public:
  using TServeurEssai::SetLocal;
  using TServeurEssai::TServeurEssai;
};

// The banner with the server's put-into-service command and publication report of the test.
class TBandeauEssai : public TFrameBandeauServeurDonneesHlv
{
  VN_CLASSE(TBandeauEssai, TFrameBandeauServeurDonneesHlv)
public:
  using TFrameBandeauServeurDonneesHlv::TFrameBandeauServeurDonneesHlv;
  bool FProblemePublication = false;
  // Null until the test sets it, and handed to the banner as it is; this class neither creates nor
  // frees it.
  TAction* FMiseEnService = nullptr;

protected:
  TAction* ActionMiseEnServiceServeur() override { return FMiseEnService; }
  bool ProblemePublication() override { return FProblemePublication; }
  // Constant, so results do not depend on the account running the tests.
  bool EstAdministrateur() override { return true; }
};
