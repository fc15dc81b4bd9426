#pragma once
// The sending protection of the maker's own accounts: mails sent from an address of the
// maker's domains must not reach outside addresses by accident. The strict form refuses a batch
// with any outside recipient; the case-by-case form lists them and asks the user.
//
//   IPtr<IInstanciateurProtectionEnvoi> LInst(Creer<TInstanciateurProtectionEnvoiCasParCas>());
//   IPtr<IProtectionEnvoi> LProtection = LInst->Creer(LParametres);   // nil: not a maker's account
//
// An address belongs to the maker when its domain (after its last "@") is one of the domains,
// compared whole and without case: a display name or a longer domain that holds one of them
// does not count.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Messagerie/I_InstanciateurProtectionEnvoi.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(ProtectionEnvoi_RS_Confirmation_S,
                  "Veuillez confirmer ou annuler l'envoi de courriers électroniques à ces adresses : %s");
VN_RESOURCESTRING(ProtectionEnvoi_RS_TitreConfirmation,
                  "Message interne : confirmation d'envoi de courriers électroniques à des adresses hors Varneth");

// Three forms of the maker's name and one of the product's.
using TypeDomainesEditeur = std::array<std::string, 4>;
inline const TypeDomainesEditeur DomainesEditeurParDefaut = {"varneth.fr", "varneth.com", "varneth-sa.fr", "brevane.fr"};

// Whether the address's domain is one of ADomaines (without case).
bool EstAdresseEditeur(std::string_view AAdresse, const TypeDomainesEditeur& ADomaines);

class TProtectionEnvoi : public TObjetInterfacable, public IProtectionEnvoi
{
  VN_CLASSE(TProtectionEnvoi, TObjetInterfacable, IProtectionEnvoi)
public:
  explicit TProtectionEnvoi(bool AStrict, TypeDomainesEditeur ADomaines = DomainesEditeurParDefaut)
      : FStrict(AStrict), FDomaines(std::move(ADomaines))
  {}
  bool Verifier() override;
  void SetCourriers(const TListeCourriersHtml* ACourriers) override { FCourriers = ACourriers; }

protected:
  // The outside recipients' text forms, sorted; true: send.
  virtual bool Confirmer(const std::vector<std::string>& ADestinatairesExternes) { return true; }

private:
  const TListeCourriersHtml* FCourriers = nullptr;  // borrowed from the batch
  bool FStrict;
  TypeDomainesEditeur FDomaines;
};

// Asks through the message service; a question that cannot be shown is answered Cancel.
class TProtectionEnvoiCasParCas : public TProtectionEnvoi
{
  VN_CLASSE(TProtectionEnvoiCasParCas, TProtectionEnvoi)
public:
  explicit TProtectionEnvoiCasParCas(TypeDomainesEditeur ADomaines = DomainesEditeurParDefaut)
      : TProtectionEnvoi(false, std::move(ADomaines))
  {}

protected:
  bool Confirmer(const std::vector<std::string>& ADestinatairesExternes) override;
};

class TInstanciateurProtectionEnvoi : public TObjetInterfacable, public IInstanciateurProtectionEnvoi
{
  VN_CLASSE(TInstanciateurProtectionEnvoi, TObjetInterfacable, IInstanciateurProtectionEnvoi)
public:
  explicit TInstanciateurProtectionEnvoi(TypeDomainesEditeur ADomaines = DomainesEditeurParDefaut) : FDomaines(std::move(ADomaines)) {}
  // A protection only for an account in use of the maker's domains.
  IPtr<IProtectionEnvoi> Creer(const TypeParametresSmtp& AParametres) override;

protected:
  virtual IPtr<IProtectionEnvoi> CreerProtection();
  TypeDomainesEditeur FDomaines;
};

class TInstanciateurProtectionEnvoiCasParCas : public TInstanciateurProtectionEnvoi
{
  VN_CLASSE(TInstanciateurProtectionEnvoiCasParCas, TInstanciateurProtectionEnvoi)
public:
  using TInstanciateurProtectionEnvoi::TInstanciateurProtectionEnvoi;

protected:
  IPtr<IProtectionEnvoi> CreerProtection() override;
};
