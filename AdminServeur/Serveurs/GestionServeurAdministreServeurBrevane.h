#pragma once
// The product's managed server: the family's server with the product's database files, its
// delegation page, the option words of two pages and its own option set.
//
//   IPtr<TGestionServeurAdministreSignale> LServeur(Creer<TGestionServeurAdministreServeurBrevane>(
//     LFabrique, LGUID, LVerrouillage, LTraitements, LApplication, LClientMaj, LSessionsHttp, LAttente,
//     LDescripteur, LMonsieurFiche, LCacheImages));
//   std::unique_ptr<TGestionOptionsDynamiques, TDestructeurObjet> LOptions(LServeur->CreerGestionOptionsDynamiques());

#include <cstdint>
#include <vector>

#include "AdminServeur/Serveurs/GestionServeurAdministreServeurHalvec.h"
#include "CommunProduits/Parametres/OptionsParametrables.h"

VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_ExplicationsDelegationBV,
                  "Les paramètres de délégations sont partagés entre le serveur BREVANE et BREVANE.net.");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_ExplicationActivationDelegationServeurBV,
                  "Cochez celle(s) à activer sur le serveur BREVANE afin de définir la délégation de chaque mode de connexion.");

// Handed unchanged to the backup and archive page and to the security page.
inline constexpr int32_t OptionsPageSauvegardeServeurBrevane = 153;
inline constexpr int32_t OptionsPageSecuriteServeurBrevane = 24;

// The family's sets, then the product's; the caller owns them.
std::vector<TOptionsWrapper*> CreerOptionsWrappersServeurBrevane();

class TGestionServeurAdministreServeurBrevane : public TGestionServeurAdministreServeurHalvec
{
  VN_CLASSE(TGestionServeurAdministreServeurBrevane, TGestionServeurAdministreServeurHalvec)
public:
  using TGestionServeurAdministreServeurHalvec::TGestionServeurAdministreServeurHalvec;

  IPtr<IFournisseurInfosFichier> CreerFournisseurInfosFichier() override;
  int32_t GetOptionsPageSauvegarde() override { return OptionsPageSauvegardeServeurBrevane; }
  int32_t GetOptionsPageSecurite() override { return OptionsPageSecuriteServeurBrevane; }
  std::vector<TOptionsWrapper*> GetOptionsWrappers() override { return CreerOptionsWrappersServeurBrevane(); }
  TypeInstanciateurPageServeurAdministre CreerInstanciateurFrameDelegation() override;
  // Made by the maker registered in the extension registry (IFabriqueInstanciateursDelegation);
  // nil without one, and for EduConnect.
  IPtr<IInstanciateurFournisseurInformationDelegation>
  GetInstanciateurFournisseurInformation(TypeDelegationAuthentification AProtocole) override;

  // A server that cannot be reached is reported as such, so that the page area shows what to
  // check instead of staying blank; the product has no other error of its own.
  uint8_t GetGenreErreur() override { return EstConnecteAuServeur() ? 0 : 1; }
  uint8_t GetEtatComplementaire() override { return 0; }
  std::string GetMessageHTMLErreur() override { return {}; }
  std::string GetMessageHTMLServeurLocal() override { return {}; }
};
