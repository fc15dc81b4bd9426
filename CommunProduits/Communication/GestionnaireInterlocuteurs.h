#pragma once
// The interlocutors that the application publishes, one per role bit, so that any code can
// find the end point of a role, or a peer of that role reached through another one:
//
//   IPtr<IInterlocuteur> LServeur = TrouverInterlocuteurDeRoleObligatoire(2, 1);

#include <cstdint>
#include <vector>

#include "CommunProduits/Communication/Interlocuteur.h"

VN_RESOURCESTRING(GestionnaireInterlocuteurs_RS_RoleDejaPublie,
                  "Deux interlocuteurs partageant le même rôle ne peuvent pas être publiés simultanément.");
VN_RESOURCESTRING(GestionnaireInterlocuteurs_RS_InterlocuteurNonTrouve, "Interlocuteur non trouvé.");

struct IGestionnaireInterlocuteurs : IInterface
{
  VN_IID(IGestionnaireInterlocuteurs, "{6AAF7AC2-78F7-4884-A0F7-A18F86661A73}");
  // Refused when a published one shares a role bit with it.
  virtual void PublierInterlocuteur(const IPtr<TInterlocuteur>& AInterlocuteur) = 0;
  virtual IPtr<TInterlocuteur> GetInterlocuteurPublieDeRole(uint32_t ARole) = 0;
  // Empties the registry first, so that it is empty even when a closing fails.
  virtual void FermerInterlocuteurs() = 0;
};

class TGestionnaireInterlocuteurs : public TObjetInterfacable, public IGestionnaireInterlocuteurs
{
  VN_CLASSE(TGestionnaireInterlocuteurs, TObjetInterfacable, IGestionnaireInterlocuteurs)
public:
  TGestionnaireInterlocuteurs() : TObjetInterfacable(true) {}
  ~TGestionnaireInterlocuteurs() override;
  void PublierInterlocuteur(const IPtr<TInterlocuteur>& AInterlocuteur) override;
  IPtr<TInterlocuteur> GetInterlocuteurPublieDeRole(uint32_t ARole) override;
  void FermerInterlocuteurs() override;

private:
  std::vector<IPtr<TInterlocuteur>> FInterlocuteurs;
};

// Nil when no registry is installed in the process-wide extensions.
IPtr<TInterlocuteur> GetInterlocuteurDeRole(uint32_t ARole);
IPtr<TInterlocuteur> TrouverInterlocuteurDeRole(uint32_t ARole, uint32_t ARoleIntermediaire);
IPtr<TInterlocuteur> TrouverInterlocuteurDeRoleObligatoire(uint32_t ARole, uint32_t ARoleIntermediaire);
IPtr<TInterlocuteur> TrouverInterlocuteurConnecteDeRole(const IPtr<TInterlocuteur>& AInterlocuteur, uint32_t ARole);
