/*
 * Gives the table tests a four-field record, a holder that keeps its table alive, and a hook that
 * can refuse operations. Station builds a record from its name alone when the other fields do not
 * matter. The hook logs a question to Journal before it answers, so a test can check the order of
 * the calls and also those made for a refused operation.
 */
#pragma once
// A small record and its table for the tests of the Xi tables.

#include <string>
#include <vector>

#include "CommunProduits/Xi/Xi.h"

struct TypeStationTest
{
  std::string Nom;
  uint32_t Poste = 0;
  bool Active = false;
  int32_t Groupe = 0;
};
VN_RECORD(TypeStationTest, VN_CHAMP(Nom), VN_CHAMP(Poste), VN_CHAMP(Active), VN_CHAMP(Groupe));

inline TypeStationTest Station(std::string ANom, uint32_t APoste = 0, bool AActive = false, int32_t AGroupe = 0)
{
  return TypeStationTest{std::move(ANom), APoste, AActive, AGroupe};
}

using TXiStationsTest = TXi<TypeStationTest>;

// Tables are counted objects: the holder releases them.
struct TTableTest
{
  // Xi is a plain pointer, valid as long as Garde holds its reference. It stands first because
  // Garde is initialised from it.
  TXiStationsTest* Xi = Creer<TXiStationsTest>();
  IPtr<IAvecConteneur> Garde{Xi};

  TXiStationsTest* operator->() const { return Xi; }
  std::vector<uint32_t> Numeros() const { return Xi->ListeNumeros().EnVecteur(); }
};

inline std::vector<uint32_t> Vecteur(const TTableauCardinaux& ATableau) { return ATableau.EnVecteur(); }

// A hook that refuses what it is told to and records what it was told.
class THookTest : public THookXi
{
public:
  using THookXi::THookXi;
  bool RefuserAjout = false;
  bool RefuserModification = false;
  bool RefuserSuppression = false;
  std::vector<std::string> Journal;

  bool PeutAjouter(uint32_t ANumero, const void*) override
  {
    Journal.push_back("PeutAjouter " + std::to_string(ANumero));
    return !RefuserAjout;
  }
  void ApresAjout(uint32_t ANumero) override { Journal.push_back("ApresAjout " + std::to_string(ANumero)); }
  bool PeutModifier(uint32_t ANumero, const void*, const void*) override
  {
    Journal.push_back("PeutModifier " + std::to_string(ANumero));
    return !RefuserModification;
  }
  void ApresModification(uint32_t ANumero) override { Journal.push_back("ApresModification " + std::to_string(ANumero)); }
  bool PeutSupprimer(std::span<const uint32_t> ANumeros, int32_t ADernier) override
  {
    // ADernier is the index of the last number in use, so + 1 makes it a count: four numbers with
    // ADernier 1 log "PeutSupprimer 2 4".
    Journal.push_back("PeutSupprimer " + std::to_string(ADernier + 1) + " " + std::to_string(ANumeros.size()));
    return !RefuserSuppression;
  }
  void AvantSuppression(std::span<const uint32_t>, int32_t ADernier) override
  {
    Journal.push_back("AvantSuppression " + std::to_string(ADernier + 1));
  }
  void ApresSuppression(std::span<const uint32_t>, int32_t ADernier) override
  {
    Journal.push_back("ApresSuppression " + std::to_string(ADernier + 1));
  }
  void AvantVidage() override { Journal.push_back("AvantVidage"); }
  // A null hook here and two empty methods below: a transaction changes neither the refusal flags
  // nor Journal.
  THookXi* DebutTransaction() override { return nullptr; }
  void AnnulationTransaction(THookXi*) override {}
  void ValidationTransaction(THookXi*) override {}
};
