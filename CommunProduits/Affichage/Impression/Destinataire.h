#pragma once
// The recipient of a mailing as the report engine sees it: what channels it accepts and how it
// names itself. The system has no recipient of its own: each client supplies its recipient kinds.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Impression/ImpressionOptions.h"
#include "CommunProduits/Affichage/Impression/Type_RefusDestinataire.h"

// What a generation attaches to a recipient; the recipient owns it.
class TContexteGeneration
{
public:
  virtual ~TContexteGeneration() = default;
};

class TDestinataire
{
public:
  // The person a document is about.
  struct TypeInfosCible
  {
    std::string NomCible;
    std::string NomClasseCible;
    uint32_t NumeroEleveCible = 0;
  };

  virtual ~TDestinataire() = default;

  uint32_t NumeroSupportType() const { return FNumeroSupportType; }
  void SetNumeroSupportType(uint32_t AValeur) { FNumeroSupportType = AValeur; }
  uint32_t NumeroRessource() const { return FNumeroRessource; }
  virtual void SetNumeroRessource(uint32_t AValeur) { FNumeroRessource = AValeur; }
  void AjouterContexte(std::unique_ptr<TContexteGeneration> AContexte) { FListContexte.push_back(std::move(AContexte)); }
  const std::vector<std::unique_ptr<TContexteGeneration>>& Contextes() const { return FListContexte; }

  virtual bool AccepteLettre() const { return true; }
  virtual std::string EMail() const = 0;
  virtual bool AccepteEmail() const { return true; }
  virtual std::string TelSMSIndicatif() const = 0;
  virtual std::string TelSMSNumero() const = 0;
  virtual bool AccepteSMS() const = 0;
  virtual bool SMSAutoriseCaracteresSpeciaux() const { return true; }
  virtual bool AUnMotDePassePersonnalise() const { return false; }
  virtual bool SMSValide() const { return AccepteSMS() && EstNumeroDeTelephoneValide(TelSMSIndicatif(), TelSMSNumero()); }
  virtual std::string Nom() const = 0;
  virtual uint32_t DeterminerEtablissementLie() const = 0;
  virtual bool EstUtilisateurConnecte() const { return false; }
  virtual bool EstCible() const { return false; }
  virtual bool EstDestinataireRefuse(TypeCibleRapport ATypeCible, std::vector<TypeRefusDestinataire>& ARaisonsRefus) const
  {
    ARaisonsRefus.clear();
    return false;
  }
  virtual int32_t GenreDestinataireMessageConverti() const = 0;
  virtual int32_t GenreIndividuConverti() const = 0;
  virtual std::string StrGenreDestinataire() const = 0;
  virtual bool TryGetInfosCible(TypeInfosCible& AInfosCible) const
  {
    AInfosCible = {};
    return false;
  }

  // A number is valid when it keeps a non-zero value once reduced to its last 12 digits.
  static bool EstNumeroDeTelephoneValide(const std::string& ATelIndicatif, const std::string& ATelNumero);

private:
  uint32_t FNumeroSupportType = 0;
  uint32_t FNumeroRessource = 0;
  std::vector<std::unique_ptr<TContexteGeneration>> FListContexte;
};
